#!/usr/bin/env bash
# Makes sure the locales the tests run under exist: es_ES.UTF-8 (the program's own language,
# decimal comma), en_US.UTF-8, ar_EG.UTF-8 (a decimal mark that is not ASCII) and tr_TR.UTF-8
# (a dotless i in its case folding) (Debian package "locales", locale-gen). C.UTF-8 is built in.
set -euo pipefail

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

missing=()
for loc in es_ES.UTF-8 en_US.UTF-8 ar_EG.UTF-8 tr_TR.UTF-8; do
  # locale -a lists "es_ES.utf8".
  locale -a 2>/dev/null | grep -qix "${loc%.UTF-8}.utf8" || missing+=("$loc")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Generating locales: ${missing[*]}"
for loc in "${missing[@]}"; do
  line="$loc UTF-8"
  if grep -qE "^#? *$line" /etc/locale.gen 2>/dev/null; then
    "${sudo_cmd[@]}" sed -i -E "s/^# *($line)/\1/" /etc/locale.gen
  else
    echo "$line" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  fi
done
"${sudo_cmd[@]}" locale-gen
