#!/usr/bin/env bash
# Measures the infinitive search window on a virtual X server: the time from
# "Rechercher" to the details shown, for forms of three, two and one words
# written by the engine, with the largest lexicon at hand (as
# tools/mesure-consultation.sh does).
# Usage: tools/mesure-recherche.sh [build folder] [verbs] [N]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
. "$racine/tools/lib/commun.sh"
construction="${1:-$racine/build}"
verbes="${2:-60}"
lignes="${3:-10000}"
bin="$construction/bin"
for f in rorur-mesure-recherche rorur-chiffreur; do
  [ -x "$bin/$f" ] || { echo "$bin/$f introuvable : construisez d'abord" >&2; exit 1; }
done

travail="$(mktemp -d)"
trap 'kill "${serveur:-}" 2>/dev/null || true; rm -rf "$travail"' EXIT

preparer_lexique "$bin" "$racine" "$travail" "$lignes"

demarrer_xvfb
DISPLAY="$ecran" QT_QPA_PLATFORM=xcb timeout 120 "$bin/rorur-mesure-recherche" "$travail" "$verbes"
