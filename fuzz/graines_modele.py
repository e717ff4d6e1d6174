#!/usr/bin/env python3
"""Seeds for the pattern fuzz target: patterns of every kind, each against a few
infinitives of the lexicon, as one byte for the pattern's length, the pattern and
the word, in Windows-1252.

    fuzz/graines_modele.py RORUR_CLI DOSSIER [--lexique CHEMIN]
"""
import argparse
import hashlib
import pathlib
import subprocess

MODELES = ["*er", "*cer", "re*", "?ou*", "[a-c]*", "[a-e]*", "[!aeiou]*er", "[xa-f]", "[a-fx]*",
           "[!a-f]*", "a-b", "*-*", "*'*", "entr'*", "ai*?", "ai*?*", "?????", "[é-z]*", "*œ*",
           "[n-p]*", "[!]", "[]", "[ab", "a]b", "]a[", "**er", "[c-a]", "[a-c-e]", "a!b", "[a!]",
           "ai mer", "*[a-c]", "*a*b*c", "[a-b-]*"]


def main():
    p = argparse.ArgumentParser()
    p.add_argument("cli")
    p.add_argument("dossier")
    p.add_argument("--lexique")
    a = p.parse_args()
    args = [a.cli, "lister", "--format", "infinitifs"]
    if a.lexique:
        args += ["--lexique", a.lexique]
    mots = subprocess.run(args, capture_output=True, text=True, check=True).stdout.splitlines()
    choisis = mots[:: max(1, len(mots) // 40)]
    dossier = pathlib.Path(a.dossier)
    dossier.mkdir(parents=True, exist_ok=True)
    n = 0
    for i, modele in enumerate(MODELES):
        m = modele.encode("cp1252")
        for mot in choisis[i % 4 :: 8]:
            graine = bytes([len(m)]) + m + mot.encode("cp1252")
            (dossier / hashlib.sha1(graine).hexdigest()).write_bytes(graine)
            n += 1
    print(f"{n} graines dans {dossier}")


if __name__ == "__main__":
    main()
