#!/usr/bin/env bash
# The manual pages: groff reads them without a warning, and rorur-cli's page
# names every option its help names (the page is written from the help).
#   tests/manuels.sh DOSSIER_DES_PAGES RORUR_CLI
set -eu
pages=$1
cli=$2
command -v groff >/dev/null && command -v preconv >/dev/null ||
  { echo "manuels.sh : groff manque (paquet groff-base)" >&2; exit 1; }
echec=0
for page in "$pages"/*.1; do
  avertissements=$(preconv "$page" | groff -man -ww -z -Tutf8 2>&1) || true
  if [ -n "$avertissements" ]; then
    echo "$page : $avertissements" >&2
    echec=1
  fi
done
texte=$(preconv "$pages/rorur-cli.1" | groff -man -Tutf8 -P-cbou 2>/dev/null)
aides=$("$cli" --help)
for commande in $(grep -oE '^  rorur-cli [a-z]+' <<<"$aides" | awk '{print $2}' | sort -u); do
  aides+=$'\n'$("$cli" "$commande" --help 2>/dev/null || true)
done
for option in $(grep -oE -- '--[a-z][a-z-]+' <<<"$aides" | sort -u); do
  # groff writes an option's hyphens as the minus sign.
  grep -qF -- "$option" <<<"$(sed 's/−/-/g' <<<"$texte")" || { echo "rorur-cli.1 : $option manque" >&2; echec=1; }
done
exit $echec
