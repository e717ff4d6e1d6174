# Shared by the measuring and screenshot scripts (sourced, not run).

# Puts into the folder $3 the largest lexicon at hand: the data file of the
# build ($1/vorav00.dat) when it holds at least 5,000 verbs, otherwise a
# synthetic one of $4 lines made from data/lexique.tsv of the sources ($2).
preparer_lexique() {
  local bin="$1" racine="$2" travail="$3" lignes="$4" nombre
  nombre=$("$bin/rorur-chiffreur" dechiffrer "$bin/vorav00.dat" | grep -vc '^#' || true)
  if [ "$nombre" -ge 5000 ]; then
    cp "$bin/vorav00.dat" "$travail/"
    echo "Lexique du programme : $nombre verbes"
    return
  fi
  python3 - "$racine/data/lexique.tsv" "$lignes" > "$travail/lexique.tsv" <<'PY'
import itertools, sys
source, n = sys.argv[1], int(sys.argv[2])
bases = [l.rstrip("\n").split("\t")[:3] for l in open(source, encoding="utf-8")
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
}

# Starts a virtual X server of the size $1 ($RORUR_ECRAN, or 1280x800, when not given) and
# the dots per inch $2 (96); sets $ecran (the display) and $serveur (its pid).
demarrer_xvfb() {
  command -v Xvfb >/dev/null || { echo "Xvfb est nécessaire (paquet xvfb)" >&2; exit 1; }
  ecran=:$(( 90 + RANDOM % 500 ))
  Xvfb "$ecran" -screen 0 "${1:-${RORUR_ECRAN:-1280x800}}x24" -dpi "${2:-96}" -nolisten tcp >/dev/null 2>&1 &
  serveur=$!
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X${ecran#:}" ] && break
    sleep 0.1
  done
}

# Runs the timing program $1 of the build folder $2 on a virtual X server
# with the largest lexicon at hand ($4 lines when it is synthetic), passing
# it the count $3; gives it $5 seconds at most (120).
lancer_mesure() {
  local programme="$1" construction="$2" nombre="$3" lignes="$4" limite="${5:-120}"
  local bin="$construction/bin" f
  for f in "$programme" rorur-chiffreur; do
    [ -x "$bin/$f" ] || { echo "$bin/$f introuvable : construisez d'abord" >&2; exit 1; }
  done
  travail="$(mktemp -d)"
  trap 'kill "${serveur:-}" 2>/dev/null || true; rm -rf "$travail"' EXIT
  preparer_lexique "$bin" "$racine" "$travail" "$lignes"
  demarrer_xvfb
  DISPLAY="$ecran" QT_QPA_PLATFORM=xcb timeout "$limite" "$bin/$programme" "$travail" "$nombre"
}
