#!/usr/bin/env bash
# Screenshots of a new user's main road: builds the road test and runs it on a virtual X
# display with the real platform plugin and a window manager, saving one PNG per step in the
# folder given (docs/screenshots by default). Installs xvfb and openbox when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
carpeta="$(realpath -m "${1:-docs/screenshots}")"
# The locale whose run is taken (en_US or es_ES).
locale="${LOCALE_CAPTURAS:-es_ES}"

missing=()
command -v xvfb-run >/dev/null 2>&1 || missing+=(xvfb xauth)
command -v openbox >/dev/null 2>&1 || missing+=(openbox)
dpkg-query -W -f='${Status}' fonts-dejavu-core 2>/dev/null | grep -q "install ok installed" ||
  missing+=(fonts-dejavu-core)
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi

scripts/build.sh
mkdir -p "$carpeta"
rm -f "$carpeta"/[0-9][0-9]-*.png

export VELUMBRA_CAPTURAS="$carpeta" QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1280x900x24" bash -c '
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 1
  status=0
  build/tests/frame/test_camino_usuario \
    --gtest_filter="*CasoNuevoCorridaGuardadoYReapertura/'"$locale"'" || status=$?
  kill $wm 2>/dev/null || true
  exit $status'
ls "$carpeta"/*.png
