#!/usr/bin/env python3
"""Seeds of the fuzz targets, one folder each under DOSSIER:

  identification/  forms the engine writes, as a learner types them (no
                   pronoun, single blanks), behind the byte of the spelling;
  verbe-tape/      infinitives of the lexicon as typed in the selection
                   window ("se méfier"), behind a byte of settings;
  lexique/         small plain lexicons cut from data/lexique.tsv;
  options/         settings files of zeros behind each steering byte (the
                   target makes their CRC and exercise kinds right).

    fuzz/graines.py RORUR_CLI DOSSIER [--lexique CHEMIN] [--verbes N]

Stops with a message when rorur-cli fails or gives nothing to seed with.
"""
import argparse
import hashlib
import pathlib
import re
import subprocess
import sys

RACINE = pathlib.Path(__file__).resolve().parent.parent
PRONOMS = re.compile(r"^(que |qu' )?(j'|je|tu|il|elle|nous|vous|ils|elles) +"
                     r"((me|te|se|nous|vous|m'|t'|s') +)?")


def lancer(cli, args, lexique, entree=None):
    if lexique:
        args = args + ["--lexique", lexique]
    r = subprocess.run([cli] + args, input=entree, capture_output=True, text=True, check=False)
    if r.returncode not in (0, 1):
        sys.exit(f"graines.py : « {' '.join([cli] + args)} » a échoué ({r.returncode}) :\n{r.stderr}")
    return r.stdout


def ecrire(dossier, donnees):
    dossier.mkdir(parents=True, exist_ok=True)
    for d in donnees:
        (dossier / hashlib.sha1(d).hexdigest()).write_bytes(d)
    if not donnees:
        sys.exit(f"graines.py : aucune graine pour {dossier}")
    print(f"{len(donnees)} graines dans {dossier}")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("cli")
    p.add_argument("dossier")
    p.add_argument("--lexique")
    p.add_argument("--verbes", type=int, default=300)
    a = p.parse_args()
    sortie = pathlib.Path(a.dossier)

    entrees = [l.split("\t")[0] for l in lancer(a.cli, ["lister"], a.lexique).splitlines()
               if l and not l.startswith("#")]
    if not entrees:
        sys.exit("graines.py : « rorur-cli lister » n'a donné aucun verbe")
    pas = max(1, len(entrees) // a.verbes)
    verbes = []
    for e in entrees[::pas]:
        m = re.match(r"^(.*) \((se|s')\)$", e)
        verbes.append(("se " if m.group(2) == "se" else "s'") + m.group(1) if m else e)

    formes = set()
    for voix in ("active", "passive"):
        tsv = lancer(a.cli, ["conjuguer", "--format", "tsv", "--voix", voix, "-"], a.lexique,
                     "\n".join(verbes))
        for ligne in tsv.splitlines():
            champs = ligne.split("\t")
            if len(champs) < 4:
                continue
            forme = " ".join(PRONOMS.sub("", champs[3]).split())
            if forme:
                formes.add(forme)

    def cp1252(texte):
        try:
            return texte.encode("cp1252")
        except UnicodeEncodeError:
            return None

    identification = [o + b for f in sorted(formes) if (b := cp1252(f)) for o in (b"\x00", b"\x01")]
    # Whole texts (bit 1) and their nearest forms (bit 2): sentence forms,
    # inverted and imperative pronouns, "?", and a few mistakes.
    phrases = ["lave-toi", "lavons-nous", "aimes-tu ?", "chanté-je", "va-t'en", "allons-nous-en",
               "ne t'en va pas", "s'être lavé", "s'étant lavé", "il s'en va", "veuillez", "je puis",
               "est-ce que tu aimes ?", "n'aime-t-il pas ?", "elles se sont lavées", "il s'est tu",
               "il a prit", "je finit", "nous apelons", "ils croivent", "finnir", "s'entre-tuent-ils",
               "qu'ils aient été pris", "j'entr'aperçois", "ne me lave pas"]
    identification += [o + b for f in phrases if (b := cp1252(f)) for o in (b"\x02", b"\x06", b"\x07")]
    ecrire(sortie / "identification", identification)

    # Settings byte: 1990 spellings, feminine, the four sentence forms.
    tapes = [bytes([r]) + b for v in verbes if (b := cp1252(v)) for r in (0x00, 0x07, 0x0A, 0x1C)]
    ecrire(sortie / "verbe-tape", tapes)

    lignes, lignes2 = [], []
    for l in (RACINE / "data" / "lexique.tsv").read_text(encoding="utf-8").splitlines():
        champs = l.split("\t")  # model, usage row, infinitive, usage rank, class, crude mark
        if l.startswith("#") or len(champs) != 6:
            continue
        b = cp1252(f"{int(champs[0]):03d}{int(champs[1]):04d}{champs[2]}")
        if b:
            lignes.append(b)
            lignes2.append(b + f"\t{champs[3]}\t{champs[4]}{champs[5]}".encode())
    lexiques = []
    for debut in range(0, len(lignes), max(1, len(lignes) // 40)):
        lot = lignes[debut:debut + 12]
        lexiques.append(b"\x01" + b"\n".join(lot) + b"\n")
        lexiques.append(b"\x00" + b"\n".join(lot[:3]) + b"\n")
        # The current format: its header and CRC are written by the target.
        lexiques.append(b"\x03" + b"\n".join(lignes2[debut:debut + 12]) + b"\n")
    ecrire(sortie / "lexique", lexiques)

    # The steering byte of fuzz-options: language, CRC and kinds kept as
    # they are, the settings used on the lexicon.
    ecrire(sortie / "options", [bytes([p]) + bytes(697) for p in (0x00, 0x01, 0x02, 0x04, 0x08, 0x09)])


if __name__ == "__main__":
    main()
