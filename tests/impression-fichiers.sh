#!/bin/sh
# rorur-cli writing PDF files where a teacher's machine may fail it: no
# display at all, a full disk, a read-only folder.  Each case checks the exit
# status, the French message, and that no file (whole or half-written) is left.
# The disk cases need a mount namespace of their own (unshare); without one
# they are skipped (77).
#   impression-fichiers.sh RORUR-CLI LEXIQUE CAS
set -u
cli=$1
lexique=$2
cas=$3
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT

echoue() {
  echo "ÉCHEC ($cas) : $*" >&2
  exit 1
}

# Nothing but what the case left on purpose.
case $cas in
sans-ecran)
  # No X server, no Wayland, no platform named: the tool picks one itself.
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$cli" imprimer aimer finir --lexique "$lexique" \
    --pdf "$dossier/verbes.pdf" >"$dossier/sortie" 2>"$dossier/erreurs" || echoue "code $? : $(cat "$dossier/erreurs")"
  [ ! -s "$dossier/erreurs" ] || echoue "messages inattendus : $(cat "$dossier/erreurs")"
  pdfinfo "$dossier/verbes.pdf" | grep -q '^Pages: *2$' || echoue "le PDF n'a pas deux pages"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$cli" fiche classer --questions 10 --graine 3 \
    --lexique "$lexique" --pdf "$dossier/fiche.pdf" >/dev/null 2>&1 || echoue "fiche : code $?"
  pdftotext "$dossier/fiche.pdf" - | grep -q 'Corrigé' || echoue "la fiche n'a pas de corrigé"
  ;;
disque-plein | lecture-seule)
  if ! unshare -r -m true 2>/dev/null; then
    echo "pas d'espace de noms de montage : cas sauté"
    exit 77
  fi
  if [ "$cas" = disque-plein ]; then
    options=size=48k
    attendu='plus de place sur le disque'
  else
    options=ro,size=1m
    attendu='disque en lecture seule'
  fi
  # A booklet far larger than the disk: the writing fails on the way.
  mkdir "$dossier/disque"
  unshare -r -m sh -c '
    mount -t tmpfs -o "$1" tmpfs "$2" || exit 77
    "$3" imprimer --liste --lexique "$4" --pdf "$2/livret.pdf"
    code=$?
    ls -A "$2" >"$2/../reste"
    exit $code' sh "$options" "$dossier/disque" "$cli" "$lexique" 2>"$dossier/erreurs" >/dev/null
  code=$?
  [ $code -eq 77 ] && exit 77
  [ $code -eq 4 ] || echoue "code $code au lieu de 4 : $(cat "$dossier/erreurs")"
  grep -q "$attendu" "$dossier/erreurs" || echoue "message : $(cat "$dossier/erreurs")"
  [ ! -s "$dossier/reste" ] || echoue "il reste sur le disque : $(cat "$dossier/reste")"
  ;;
*)
  echoue "cas inconnu"
  ;;
esac
exit 0
