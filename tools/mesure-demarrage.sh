#!/usr/bin/env bash
# Measures the time from the launch of the program to its main window shown,
# and to every window ready, on a virtual X server, with the largest lexicon at hand: the data file of
# the build when it holds at least 5,000 verbs, otherwise a synthetic one of
# N lines made from data/lexique.tsv.
# Usage: tools/mesure-demarrage.sh [build folder] [runs] [N]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
. "$racine/tools/lib/commun.sh"
construction="${1:-$racine/build}"
essais="${2:-15}"
lignes="${3:-10000}"
bin="$construction/bin"
for f in rorur rorur-chiffreur; do
  [ -x "$bin/$f" ] || { echo "$bin/$f introuvable : construisez d'abord" >&2; exit 1; }
done

travail="$(mktemp -d)"
trap 'kill "${serveur:-}" 2>/dev/null || true; rm -rf "$travail"' EXIT

cp "$bin/rorur" "$travail/"
preparer_lexique "$bin" "$racine" "$travail" "$lignes"

demarrer_xvfb

mesures=()
pretes=()
for _ in $(seq "$essais"); do
  sortie=$(cd "$travail" && DISPLAY="$ecran" QT_QPA_PLATFORM=xcb RORUR_MESURE_DEMARRAGE=$(date +%s%N) \
        timeout 20 ./rorur 2>/dev/null || true)
  m=$(awk '/^fenetre-principale-affichee-ms/ {print $2}' <<<"$sortie")
  p=$(awk '/^fenetres-pretes-ms/ {print $2}' <<<"$sortie")
  [ -n "$m" ] || { echo "le programme n'a pas affiché sa fenêtre" >&2; exit 1; }
  mesures+=("$m")
  pretes+=("${p:-0}")
  # RORUR_ETAPES=1: the milestones of each run, for profiling.
  [ -z "${RORUR_ETAPES:-}" ] || awk '/^etape/ {printf "%s %s  ", $2, $3} END {print ""}' <<<"$sortie"
done
resumer() {
  sort -n | awk -v n="$essais" -v titre="$1" '
    { v[NR] = $1 }
    END { printf "%s (%d essais) : min %.1f ms, médiane %.1f ms, max %.1f ms\n",
          titre, n, v[1], v[int((n + 1) / 2)], v[n] }'
}
printf '%s\n' "${mesures[@]}" | resumer "Lancement -> fenêtre principale affichée"
# The rest of the start-up, done once the main window shows: the list
# sorted, the other windows created, the menu enabled.
printf '%s\n' "${pretes[@]}" | resumer "Lancement -> toutes les fenêtres prêtes"
