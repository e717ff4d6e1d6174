#!/usr/bin/env bash
# Measures the consultation windows on a virtual X server: the verb list's
# response to a typed letter and the time from "Valider" to the view by tense
# shown, with the largest lexicon at hand: the data file of the build when it
# holds at least 5,000 verbs, otherwise a synthetic one of N lines made from
# data/lexique.tsv (as tools/mesure-demarrage.sh does).
# Usage: tools/mesure-consultation.sh [build folder] [verbs validated] [N]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="${1:-$racine/build}"
verbes="${2:-40}"
lignes="${3:-10000}"
bin="$construction/bin"
for f in rorur-mesure-consultation rorur-chiffreur; do
  [ -x "$bin/$f" ] || { echo "$bin/$f introuvable : construisez d'abord" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb est nécessaire (paquet xvfb)" >&2; exit 1; }

travail="$(mktemp -d)"
ecran=:$(( 90 + RANDOM % 500 ))
trap 'kill "${serveur:-}" 2>/dev/null || true; rm -rf "$travail"' EXIT

nombre=$("$bin/rorur-chiffreur" dechiffrer "$bin/vorav00.dat" | grep -vc '^#' || true)
if [ "$nombre" -ge 5000 ]; then
  cp "$bin/vorav00.dat" "$travail/"
else
  python3 - "$racine/data/lexique.tsv" "$lignes" > "$travail/lexique.tsv" <<'PY'
import itertools, sys
source, n = sys.argv[1], int(sys.argv[2])
bases = [l.rstrip("\n").split("\t") for l in open(source, encoding="utf-8")
         if l.strip() and not l.startswith("#")]
prefixes = ("".join(p) for k in (2, 3) for p in itertools.product("bcdfglmnprstv", "aeiou", repeat=k // 2 + k % 2))
sortie = list(bases)
vus = {b[2] for b in bases}
for prefixe in prefixes:
    for modele, emploi, infinitif in bases:
        if len(sortie) >= n:
            break
        nom = prefixe + infinitif
        if " " in infinitif or len(nom) > 25 or nom in vus:
            continue
        vus.add(nom)
        sortie.append((modele, emploi, nom))
    if len(sortie) >= n:
        break
for l in sortie:
    print("\t".join(l))
PY
  "$bin/rorur-chiffreur" chiffrer "$travail/lexique.tsv" "$travail/vorav00.dat" >/dev/null
  echo "Lexique synthétique : $(wc -l < "$travail/lexique.tsv") verbes"
fi

Xvfb "$ecran" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
serveur=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${ecran#:}" ] && break; sleep 0.1; done
DISPLAY="$ecran" QT_QPA_PLATFORM=xcb timeout 120 "$bin/rorur-mesure-consultation" "$travail" "$verbes"
