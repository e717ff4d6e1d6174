#!/usr/bin/env bash
# Measures the infinitive search window on a virtual X server: the time from
# "Rechercher" to the details shown, for forms of three, two and one words
# written by the engine, with the largest lexicon at hand (as
# tools/mesure-consultation.sh does).
# Usage: tools/mesure-recherche.sh [build folder] [verbs] [N]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
. "$racine/tools/lib/commun.sh"
lancer_mesure rorur-mesure-recherche "${1:-$racine/build}" "${2:-60}" "${3:-10000}"
