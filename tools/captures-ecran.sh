#!/usr/bin/env bash
# Starts the program's windows on a virtual X server and saves pictures of
# them (PNG) for review.  Usage: tools/captures-ecran.sh [build folder] [output folder]
# The screen is 1280x800 unless RORUR_ECRAN gives another size (RORUR_ECRAN=1024x768).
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

demarrer_xvfb
trap 'kill "$serveur" 2>/dev/null || true' EXIT
mkdir -p "$sortie"
DISPLAY="$ecran" QT_QPA_PLATFORM=xcb "$programme" "$sortie"
echo "Captures dans $sortie"
