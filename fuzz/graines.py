#!/usr/bin/env python3
"""Seeds for the identification fuzz target: forms the engine writes, as a
learner types them (no pronoun, single blanks), in Windows-1252, each behind
the byte that chooses the spelling.

    fuzz/graines.py RORUR_CLI DOSSIER [--lexique CHEMIN] [--verbes N]
"""
import argparse
import hashlib
import pathlib
import re
import subprocess

PRONOMS = re.compile(r"^(que |qu' )?(j'|je|tu|il|elle|nous|vous|ils|elles) +"
                     r"((me|te|se|nous|vous|m'|t'|s') +)?")


def lancer(cli, args, lexique):
    if lexique:
        args = args + ["--lexique", lexique]
    r = subprocess.run([cli] + args, capture_output=True, text=True, check=False)
    return r.stdout


def main():
    p = argparse.ArgumentParser()
    p.add_argument("cli")
    p.add_argument("dossier")
    p.add_argument("--lexique")
    p.add_argument("--verbes", type=int, default=300)
    a = p.parse_args()
    sortie = pathlib.Path(a.dossier)
    sortie.mkdir(parents=True, exist_ok=True)

    entrees = [l.split("\t")[0] for l in lancer(a.cli, ["lister"], a.lexique).splitlines()
               if l and not l.startswith("#")]
    pas = max(1, len(entrees) // a.verbes)
    verbes = []
    for e in entrees[::pas]:
        m = re.match(r"^(.*) \((se|s')\)$", e)
        verbes.append(("se " if m.group(2) == "se" else "s'") + m.group(1) if m else e)

    formes = set()
    for voix in ("active", "passive"):
        tsv = subprocess.run(
            [a.cli, "conjuguer", "--format", "tsv", "--voix", voix, "-"]
            + (["--lexique", a.lexique] if a.lexique else []),
            input="\n".join(verbes), capture_output=True, text=True, check=False).stdout
        for ligne in tsv.splitlines():
            champs = ligne.split("\t")
            if len(champs) < 4:
                continue
            forme = " ".join(PRONOMS.sub("", champs[3]).split())
            if forme:
                formes.add(forme)

    n = 0
    for f in sorted(formes):
        try:
            octets = f.encode("cp1252")
        except UnicodeEncodeError:
            continue
        for ortho in (b"\x00", b"\x01"):
            donnee = ortho + octets
            (sortie / hashlib.sha1(donnee).hexdigest()).write_bytes(donnee)
            n += 1
    print(f"{n} graines dans {sortie}")


if __name__ == "__main__":
    main()
