#!/usr/bin/env bash
# scripts/locales.sh on a scratch copy of locale.gen, with localedef, locale-gen, locale and sudo
# replaced on PATH by stand-ins in a scratch folder, so that the machine's locales are never
# touched: the stand-in localedef only notes what it was asked to make, and the stand-in locale
# lists the machine's locales and those. The script must only add: it makes each missing locale
# and lists it in locale.gen, leaves every line it does not need alone, never writes a locale.gen
# where there is none, and never calls locale-gen, whose Debian form deletes the locales that
# locale.gen does not list. Without VELUMBRA_LOCALES it makes the four locales the tests take.
# test_locales.sh SCRIPT
set -euo pipefail

script="$1"
fallos=0
falla() {
  echo "FAIL: $*" >&2
  fallos=1
}

locale_real="$(command -v locale)"
maquina_antes="$("$locale_real" -a | sort)"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/bin"
hechos="$tmp/hechos"      # locales the stand-in localedef made, as locale -a names them
llamadas="$tmp/llamadas"  # every call to a stand-in that changes locales
: >"$hechos"
: >"$llamadas"

cat >"$tmp/bin/localedef" <<EOF
#!/usr/bin/env bash
echo "localedef \$*" >>"$llamadas"
# The locale is the last argument; FALLA_LOCALEDEF makes none, as a localedef without the
# locale's sources does.
[ -n "\${FALLA_LOCALEDEF:-}" ] && exit 1
nombre="\${*: -1}"
echo "\${nombre%.UTF-8}.utf8" >>"$hechos"
EOF
cat >"$tmp/bin/locale-gen" <<EOF
#!/usr/bin/env bash
echo "locale-gen \$*" >>"$llamadas"
EOF
# Only "locale -a" is asked for. One write, and a reader that stops early (grep -q) is no
# failure. SIN_LOCALES_MAQUINA leaves out the machine's own, as on a machine that has none of
# the script's.
cat >"$tmp/bin/locale" <<EOF
#!/usr/bin/env bash
trap '' PIPE
lista="\$([ -n "\${SIN_LOCALES_MAQUINA:-}" ] || "$locale_real" -a; cat "$hechos")"
printf '%s\n' "\$lista" 2>/dev/null || true
EOF
cat >"$tmp/bin/sudo" <<'EOF'
#!/usr/bin/env bash
exec "$@"
EOF
chmod +x "$tmp/bin/"*

# A scratch locale.gen as Debian ships it: every locale commented out, the active ones not.
if [ -f /etc/locale.gen ]; then
  cp /etc/locale.gen "$tmp/locale.gen"
else
  printf '%s\n' '# This file lists locales that you wish to have built.' '# en_GB.UTF-8 UTF-8' \
    >"$tmp/locale.gen"
fi
# Three locales no machine has (so the stand-in localedef makes them): one listed and active,
# one listed but commented out, one not listed.
grep -v '^# *x[xyz]_' "$tmp/locale.gen" >"$tmp/base"
printf '%s\n' 'xx_XX.UTF-8 UTF-8' '# xy_XY.UTF-8 UTF-8' >>"$tmp/base"
cp "$tmp/base" "$tmp/locale.gen"

correr() {
  PATH="$tmp/bin:$PATH" VELUMBRA_LOCALE_GEN="$tmp/locale.gen" VELUMBRA_LOCALES="$1" \
    bash "$script" >"$tmp/salida" 2>&1
}

# 1. Only locales the machine has: nothing runs, nothing is written.
tiene="$(printf '%s\n' "$maquina_antes" | grep -ix 'C.utf8' || true)"
[ -n "$tiene" ] || tiene="$(printf '%s\n' "$maquina_antes" | grep -i -m1 '\.utf-\?8$' || true)"
if [ -n "$tiene" ]; then
  correr "${tiene%.*}.UTF-8" || falla "with the machine's own ${tiene%.*}.UTF-8: $(cat "$tmp/salida")"
  [ -s "$llamadas" ] && falla "with the machine's own locales it ran: $(cat "$llamadas")"
  cmp -s "$tmp/base" "$tmp/locale.gen" || falla "with the machine's own locales locale.gen changed"
fi

# 2. Three missing locales beside one the machine has: each made by localedef and listed in
# locale.gen (active once; uncommented; appended), no other line touched.
: >"$llamadas"
cp "$tmp/base" "$tmp/locale.gen"
correr "${tiene:+${tiene%.*}.UTF-8 }xx_XX.UTF-8 xy_XY.UTF-8 xz_XZ.UTF-8" ||
  falla "missing locales: exit status $?: $(cat "$tmp/salida")"
esperadas="$(printf 'localedef -i %s -c -f UTF-8 -A /usr/share/locale/locale.alias %s.UTF-8\n' \
  xx_XX xx_XX xy_XY xy_XY xz_XZ xz_XZ)"
[ "$(cat "$llamadas")" = "$esperadas" ] ||
  falla "calls: expected
$esperadas
got
$(cat "$llamadas")"
grep -q '^locale-gen' "$llamadas" && falla "the script called locale-gen"
{ sed 's/^# xy_XY\.UTF-8 UTF-8$/xy_XY.UTF-8 UTF-8/' "$tmp/base"; echo 'xz_XZ.UTF-8 UTF-8'; } \
  >"$tmp/esperado"
diff "$tmp/esperado" "$tmp/locale.gen" >&2 || falla "locale.gen is not the copy with the three listed"

# 3. A locale localedef cannot make: the script says so and fails.
: >"$llamadas"
cp "$tmp/base" "$tmp/locale.gen"
if FALLA_LOCALEDEF=1 correr "xw_XW.UTF-8"; then
  falla "a locale localedef did not make passed"
elif ! grep -q 'Could not generate the locales xw_XW.UTF-8' "$tmp/salida"; then
  falla "a locale localedef did not make: $(cat "$tmp/salida")"
fi
grep -q '^locale-gen' "$llamadas" && falla "the script called locale-gen"

# 4. Without VELUMBRA_LOCALES, on a machine that has none of them: the default list, each of
# its four locales made and listed.
: >"$llamadas"
: >"$hechos"
cp "$tmp/base" "$tmp/locale.gen"
PATH="$tmp/bin:$PATH" VELUMBRA_LOCALE_GEN="$tmp/locale.gen" SIN_LOCALES_MAQUINA=1 \
  env -u VELUMBRA_LOCALES bash "$script" >"$tmp/salida" 2>&1 ||
  falla "the default list: $(cat "$tmp/salida")"
for loc in es_ES en_US ar_EG tr_TR; do
  grep -qx "$loc.utf8" "$hechos" || falla "the default list does not make $loc.UTF-8"
  grep -qx "$loc.UTF-8 UTF-8" "$tmp/locale.gen" || falla "the default list leaves $loc.UTF-8 unlisted"
done

# 5. A locale.gen that does not exist: the locale is made, and no file is written in its place.
: >"$llamadas"
PATH="$tmp/bin:$PATH" VELUMBRA_LOCALE_GEN="$tmp/ausente.gen" VELUMBRA_LOCALES="xv_XV.UTF-8" \
  bash "$script" >"$tmp/salida" 2>&1 || falla "without locale.gen: $(cat "$tmp/salida")"
grep -q 'localedef .* xv_XV\.UTF-8$' "$llamadas" || falla "without locale.gen xv_XV.UTF-8 was not made"
[ -e "$tmp/ausente.gen" ] && falla "without locale.gen the script wrote one"

# Whatever ran, the machine has every locale it had.
maquina_despues="$("$locale_real" -a | sort)"
perdidas="$(comm -23 <(printf '%s\n' "$maquina_antes") <(printf '%s\n' "$maquina_despues"))"
[ -z "$perdidas" ] || falla "locales the machine had are gone: $perdidas"

exit $fallos
