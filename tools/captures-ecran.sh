#!/usr/bin/env bash
# Starts the program's windows on a virtual X server and saves pictures of
# them (PNG) for review, on a screen of the given size (1280x800 by default,
# or RORUR_ECRAN) and dots per inch (96; at 120 the fonts are larger, as on
# such a screen).
# Usage: tools/captures-ecran.sh [build folder] [output folder] [WIDTHxHEIGHT] [DPI]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
. "$racine/tools/lib/commun.sh"
construction="${1:-$racine/build}"
sortie="${2:-$construction/captures}"
programme="$construction/bin/rorur-captures"
if [ ! -x "$programme" ]; then
  echo "rorur-captures introuvable : construisez d'abord le programme (cmake --build $construction)" >&2
  exit 1
fi

taille="${3:-${RORUR_ECRAN:-1280x800}}"
dpi="${4:-96}"
demarrer_xvfb "$taille" "$dpi"
trap 'kill "$serveur" 2>/dev/null || true' EXIT
mkdir -p "$sortie"
DISPLAY="$ecran" QT_QPA_PLATFORM=xcb QT_FONT_DPI="$dpi" "$programme" "$sortie"
echo "Captures dans $sortie"
