#!/usr/bin/env bash
# Makes sure the locales the tests run under exist: es_ES.UTF-8 (the program's own language,
# decimal comma), en_US.UTF-8, ar_EG.UTF-8 (a decimal mark that is not ASCII) and tr_TR.UTF-8
# (a dotless i in its case folding) (Debian package "locales"). C.UTF-8 is built in.
#
# It only adds. Each missing locale is compiled into the locale archive by localedef, which
# keeps what the archive holds, and is listed in /etc/locale.gen so that a later locale-gen
# keeps it too. It never runs locale-gen itself: Debian's deletes the archive and rebuilds only
# what /etc/locale.gen lists, so the locales a machine made with localedef alone (as container
# images do) would be gone, and with them the tests of whoever runs under them at that moment.
#
# From the environment, so that a test can run it on a scratch copy:
#   VELUMBRA_LOCALES     the locales to make sure of, separated by blanks, each as locale.gen
#                        names it with ".UTF-8" (default: the four above);
#   VELUMBRA_LOCALE_GEN  the locale.gen to list them in (default: /etc/locale.gen); none is
#                        written where the file does not exist.
set -euo pipefail

read -ra locales <<<"${VELUMBRA_LOCALES:-es_ES.UTF-8 en_US.UTF-8 ar_EG.UTF-8 tr_TR.UTF-8}"
locale_gen="${VELUMBRA_LOCALE_GEN:-/etc/locale.gen}"

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

# locale -a lists "es_ES.utf8".
existe() { locale -a 2>/dev/null | grep -qix "${1%.UTF-8}.utf8"; }

missing=()
for loc in "${locales[@]}"; do
  existe "$loc" || missing+=("$loc")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Generating locales: ${missing[*]}"
for loc in "${missing[@]}"; do
  # As locale-gen calls it. localedef exits 1 on a warning about the glibc sources, with the
  # locale written all the same (-c): whether it exists is checked below.
  "${sudo_cmd[@]}" localedef -i "${loc%.UTF-8}" -c -f UTF-8 -A /usr/share/locale/locale.alias \
    "$loc" || true
  if [ -f "$locale_gen" ]; then
    line="$loc UTF-8"
    patron="${line//./\\.}"
    if grep -qE "^$patron\$" "$locale_gen"; then
      :
    elif grep -qE "^# *$patron\$" "$locale_gen"; then
      "${sudo_cmd[@]}" sed -i -E "s/^# *($patron)\$/\1/" "$locale_gen"
    else
      echo "$line" | "${sudo_cmd[@]}" tee -a "$locale_gen" >/dev/null
    fi
  fi
done

fallan=()
for loc in "${missing[@]}"; do existe "$loc" || fallan+=("$loc"); done
if [ ${#fallan[@]} -gt 0 ]; then
  echo "Could not generate the locales ${fallan[*]} (is the Debian package \"locales\" installed?)" >&2
  exit 1
fi
