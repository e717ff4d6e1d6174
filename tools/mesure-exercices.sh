#!/usr/bin/env bash
# Measures the exercise windows on a virtual X server: the time from
# "Autre" to the next question shown and painted, in the three exercises,
# with the largest lexicon at hand (as tools/mesure-consultation.sh does).
# Usage: tools/mesure-exercices.sh [build folder] [questions] [N]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
. "$racine/tools/lib/commun.sh"
lancer_mesure rorur-mesure-exercices "${1:-$racine/build}" "${2:-100}" "${3:-10000}" 300
