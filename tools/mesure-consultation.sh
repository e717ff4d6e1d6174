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
construction="${1:-$racine/build}"
verbes="${2:-40}"
lignes="${3:-10000}"
bin="$construction/bin"
for f in rorur-mesure-consultation rorur-chiffreur; do
  [ -x "$bin/$f" ] || { echo "$bin/$f introuvable : construisez d'abord" >&2; exit 1; }
done

travail="$(mktemp -d)"
trap 'kill "${serveur:-}" 2>/dev/null || true; rm -rf "$travail"' EXIT

preparer_lexique "$bin" "$racine" "$travail" "$lignes"

demarrer_xvfb
DISPLAY="$ecran" QT_QPA_PLATFORM=xcb timeout 120 "$bin/rorur-mesure-consultation" "$travail" "$verbes"
