#!/usr/bin/env bash
# The Debian package as a user gets it: made by cpack from the build tree,
# unpacked into a scratch root with dpkg -x (no installation), its control
# fields, its files, its menu entry and metainfo checked, and rorur-cli run
# from there on its own data file.
#   tests/paquet-debian.sh DOSSIER_DE_CONSTRUCTION DOSSIER_DE_TRAVAIL
set -eu
construction=$1
travail=$2
for outil in cpack dpkg-deb dpkg-shlibdeps file desktop-file-validate appstreamcli; do
  command -v "$outil" >/dev/null || { echo "paquet-debian.sh : $outil manque (paquets cmake, dpkg-dev, file, desktop-file-utils, appstream)" >&2; exit 1; }
done
rm -rf "$travail"
mkdir -p "$travail"
cpack --config "$construction/CPackConfig.cmake" -B "$travail/paquet" > "$travail/cpack.txt" 2>&1 || {
  cat "$travail/cpack.txt" >&2
  exit 1
}
paquets=("$travail"/paquet/rorur_*.deb)
[ ${#paquets[@]} -eq 1 ] && [ -f "${paquets[0]}" ] || { echo "un seul paquet attendu : ${paquets[*]}" >&2; exit 1; }
deb=${paquets[0]}

echec=0
erreur() { echo "paquet-debian.sh : $*" >&2; echec=1; }

# The control fields: the libraries found by dpkg-shlibdeps, and what Qt
# loads at run time.
[ "$(dpkg-deb -f "$deb" Package)" = rorur ] || erreur "nom du paquet"
depend=$(dpkg-deb -f "$deb" Depends)
for d in libc6 libstdc++6 libicu libqt6core6 libqt6widgets6 libqt6help6 qt6-qpa-plugins libqt6sql6-sqlite; do
  case "$depend" in *"$d"*) ;; *) erreur "dépendance $d absente de « $depend »" ;; esac
done

racine="$travail/racine"
dpkg -x "$deb" "$racine"
for f in usr/bin/rorur usr/bin/rorur-cli usr/share/rorur/vorav00.dat usr/share/rorur/rorur.qhc \
  usr/share/rorur/rorur.qch usr/share/applications/rorur.desktop \
  usr/share/metainfo/org.rorur.Rorur.metainfo.xml usr/share/icons/hicolor/48x48/apps/rorur.png \
  usr/share/icons/hicolor/256x256/apps/rorur.png usr/share/man/man1/rorur.1.gz \
  usr/share/man/man1/rorur-cli.1.gz usr/share/man/fr/man1/rorur.1.gz usr/share/man/fr/man1/rorur-cli.1.gz \
  usr/share/doc/rorur/copyright usr/share/doc/rorur/NOTICE; do
  [ -s "$racine/$f" ] || erreur "$f manque"
done
for f in usr/bin/rorur usr/bin/rorur-cli; do
  [ -x "$racine/$f" ] || erreur "$f n'est pas exécutable"
done
desktop-file-validate "$racine/usr/share/applications/rorur.desktop" || erreur "entrée de menu refusée"
appstreamcli validate-tree --no-net "$racine" > "$travail/appstream.txt" 2>&1 || {
  cat "$travail/appstream.txt" >&2
  erreur "métadonnées AppStream refusées"
}

# rorur-cli from the scratch root finds its data file there (share/rorur
# beside its bin folder), with no settings of the user's.
sortie=$(cd "$travail" && HOME="$travail" XDG_CONFIG_HOME="$travail/config" "$racine/usr/bin/rorur-cli" conjuguer aimer) ||
  erreur "rorur-cli conjuguer aimer a échoué"
for ligne in "aimer — voix active, auxiliaire avoir, forme affirmative" "    j'aime" "    nous aimerions" \
  "    que vous eussiez aimé"; do
  grep -qxF -- "$ligne" <<<"$sortie" || erreur "« $ligne » manque à la sortie de rorur-cli"
done
exit $echec
