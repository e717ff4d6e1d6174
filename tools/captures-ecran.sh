#!/usr/bin/env bash
# Starts the program's windows on a virtual X server and saves pictures of
# them (PNG) for review.  Usage: tools/captures-ecran.sh [build folder] [output folder]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="${1:-$racine/build}"
sortie="${2:-$construction/captures}"
programme="$construction/bin/rorur-captures"
if [ ! -x "$programme" ]; then
  echo "rorur-captures introuvable : construisez d'abord le programme (cmake --build $construction)" >&2
  exit 1
fi
command -v Xvfb >/dev/null || { echo "Xvfb est nécessaire (paquet xvfb)" >&2; exit 1; }

ecran=:$(( 90 + RANDOM % 500 ))
Xvfb "$ecran" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
serveur=$!
trap 'kill "$serveur" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${ecran#:}" ] && break
  sleep 0.1
done
mkdir -p "$sortie"
DISPLAY="$ecran" QT_QPA_PLATFORM=xcb "$programme" "$sortie"
echo "Captures dans $sortie"
