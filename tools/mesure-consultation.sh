#!/usr/bin/env bash
# Measures the consultation windows on a virtual X server: the verb list's
# response to a typed letter and the time from "Valider" to the view by tense
# shown, with the largest lexicon at hand: the data file of the build when it
# holds at least 5,000 verbs, otherwise a synthetic one of N lines made from
# data/lexique.tsv (as tools/mesure-demarrage.sh does).
# Usage: tools/mesure-consultation.sh [build folder] [verbs validated] [N]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
. "$racine/tools/lib/commun.sh"
lancer_mesure rorur-mesure-consultation "${1:-$racine/build}" "${2:-40}" "${3:-10000}"
