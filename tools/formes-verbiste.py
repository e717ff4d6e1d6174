#!/usr/bin/env python3
"""Writes one-word conjugated forms drawn from verbiste's tables, one a line
(UTF-8), to time `rorur-cli identifier -` against `french-deconjugator` on the
same file.

verbiste is an open peer, installed for measuring only (apt-get install
verbiste); none of its data is kept in this repository.  The draw is seeded,
so that two runs on the same verbiste write the same file.

  tools/formes-verbiste.py [--nombre 20000] [--graine 1] [--verbiste DIR] FICHIER
"""

import argparse
import os
import random
import sys
import xml.etree.ElementTree as ET


def formes(dossier):
    """Every one-word form of verbiste's tables, each once, in a stable order."""
    modeles = {}
    for t in ET.parse(os.path.join(dossier, "conjugation-fr.xml")).getroot():
        fins = []
        for mode in t:
            for temps in mode:
                for p in temps.findall("p"):
                    fins.extend(i.text or "" for i in p.findall("i"))
        modeles[t.get("name")] = fins
    vues = set()
    r = []
    for v in ET.parse(os.path.join(dossier, "verbs-fr.xml")).getroot():
        inf, modele = v.findtext("i"), v.findtext("t")
        fin = modele.partition(":")[2]
        if not inf.endswith(fin) or modele not in modeles:
            continue
        radical = inf[: len(inf) - len(fin)]
        for f in modeles[modele]:
            forme = radical + f
            if " " in forme or "'" in forme or forme in vues:
                continue
            vues.add(forme)
            r.append(forme)
    return r


def main():
    a = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    a.add_argument("fichier")
    a.add_argument("--nombre", type=int, default=20000)
    a.add_argument("--graine", type=int, default=1)
    a.add_argument("--verbiste", default="/usr/share/verbiste-0.1")
    o = a.parse_args()
    if not os.path.isfile(os.path.join(o.verbiste, "verbs-fr.xml")):
        sys.exit(f"{o.verbiste} : tables de verbiste introuvables (apt-get install verbiste)")
    tout = formes(o.verbiste)
    random.Random(o.graine).shuffle(tout)
    with open(o.fichier, "w", encoding="utf-8") as f:
        for x in tout[: o.nombre]:
            f.write(x + "\n")
    print(f"{min(o.nombre, len(tout))} formes sur {len(tout)} dans {o.fichier}", file=sys.stderr)


if __name__ == "__main__":
    main()
