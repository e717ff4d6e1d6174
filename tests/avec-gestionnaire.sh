#!/usr/bin/env bash
# Runs a test program on a virtual X server with a window manager (Xvfb and
# openbox): the windows get frames and title bars as on a desktop, added
# after the program placed them, which the offscreen platform does not show.
# Skipped (77) when either program is missing.
set -u
command -v Xvfb >/dev/null && command -v openbox >/dev/null || exit 77
racine="$(cd "$(dirname "$0")/.." && pwd)"
. "$racine/tools/lib/commun.sh"
demarrer_xvfb
DISPLAY="$ecran" openbox >/dev/null 2>&1 &
gestionnaire=$!
trap 'kill "$gestionnaire" "$serveur" 2>/dev/null || true' EXIT
sleep 1
DISPLAY="$ecran" QT_QPA_PLATFORM=xcb "$@"
