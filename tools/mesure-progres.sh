#!/usr/bin/env bash
# Measures « Mes progrès » on a virtual X server over a history of N answers
# (100,000 by default): the window built, shown and painted, with the
# history open and opened anew, and the summary alone.
# Usage: tools/mesure-progres.sh [build folder] [N]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
. "$racine/tools/lib/commun.sh"
lancer_mesure rorur-mesure-progres "${1:-$racine/build}" "${2:-100000}" 10000 600
