#!/usr/bin/env python3
"""Checks that the lexicon builder and the comparison reproduce the committed
files byte for byte (run by ctest).

    python3 tools/lexique/verifier.py [--build build]

Exit status 0 when every file is reproduced, 1 when one differs, 77 when the
sources are not in the cache (the test is then skipped).
"""

import argparse
import os
import subprocess
import sys
import tempfile

ICI = os.path.dirname(os.path.abspath(__file__))
RACINE = os.path.dirname(os.path.dirname(ICI))
FICHIERS = ["lexique.tsv", "emplois.tsv", "rections.tsv", "vorav00.dat", "ecarts-references.tsv"]


def premiere_difference(a, b):
    la, lb = a.split(b"\n"), b.split(b"\n")
    for i, (x, y) in enumerate(zip(la, lb)):
        if x != y:
            return f"ligne {i + 1} : {y.decode('utf-8', 'replace')!r} au lieu de {x.decode('utf-8', 'replace')!r}"
    return f"{len(lb)} lignes au lieu de {len(la)}"


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--build", default=os.path.join(RACINE, "build"))
    a = p.parse_args()
    with tempfile.TemporaryDirectory(prefix="rorur-lexique-") as tmp:
        r = subprocess.run([sys.executable, os.path.join(ICI, "construire.py"), "--build", a.build,
                            "--sortie", tmp, "--silence"])
        if r.returncode != 0:
            return r.returncode
        r = subprocess.run([sys.executable, os.path.join(ICI, "comparer.py"), "--build", a.build,
                            "--lexique", os.path.join(tmp, "lexique.tsv"),
                            "--sortie", os.path.join(tmp, "ecarts-references.tsv")],
                           stdout=subprocess.DEVNULL)
        if r.returncode == 77:
            return 77
        ok = r.returncode == 0
        if not ok:
            print("comparer.py : des écarts sans raison", file=sys.stderr)
        for nom in FICHIERS:
            with open(os.path.join(RACINE, "data", nom), "rb") as f:
                attendu = f.read()
            with open(os.path.join(tmp, nom), "rb") as f:
                obtenu = f.read()
            if attendu != obtenu:
                ok = False
                print(f"data/{nom} n'est pas reproduit : {premiere_difference(attendu, obtenu)}", file=sys.stderr)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
