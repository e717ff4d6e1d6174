#!/usr/bin/env python3
"""Compares the forms of the lexicon's verbs with two independent conjugation
references, verbiste and the Lefff (npm french-verbs-lefff).

    python3 tools/lexique/comparer.py

Conjugates every entry of data/lexique.tsv with the built engine (both
conjugations of the verbs that have two), compares the simple tenses, the
imperative, the present participle and the four forms of the past participle
with each reference, prints the agreement figures, and writes the reviewed
list of the remaining differences (data/ecarts-references.tsv): every cell
that no reference confirms, with its reason from tables/ecarts.tsv.  Exit
status 1 when a difference has no reason, 77 when the sources are missing.
"""

import argparse
import collections
import fnmatch
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import moteur  # noqa: E402
import sources  # noqa: E402
import tables  # noqa: E402
from sources import CELLULES  # noqa: E402

RACINE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

NOMS_TEMPS = {0: "infinitif", 1: "participe présent", 2: "impératif présent", 3: "indicatif présent",
              4: "indicatif imparfait", 5: "indicatif passé simple", 6: "indicatif futur simple",
              7: "subjonctif présent", 8: "subjonctif imparfait", 9: "conditionnel présent",
              11: "participe passé"}
NOMS_PERSONNES = ["je", "tu", "il", "nous", "vous", "ils"]
NOMS_PARTICIPE = ["masculin singulier", "féminin singulier", "masculin pluriel", "féminin pluriel"]


def nom_cellule(cle):
    t, p = cle
    if t == 11:
        return f"{NOMS_TEMPS[t]}, {NOMS_PARTICIPE[p]}"
    if t in (0, 1):
        return NOMS_TEMPS[t]
    return f"{NOMS_TEMPS[t]}, {NOMS_PERSONNES[p]}"


def sans_marque(nom):
    return nom[: nom.index(" (")] if " (" in nom else nom


def lire_lexique(chemin):
    r = []
    with open(chemin, encoding="utf-8") as f:
        for ligne in f:
            if ligne.startswith("#") or not ligne.strip():
                continue
            m, e, nom = ligne.rstrip("\n").split("\t")
            r.append((int(m), int(e), nom))
    return r


class Raisons:
    """tables/ecarts.tsv: infinitive patterns, cell-name patterns (both
    separated by "|"), category, reason.  The first matching row gives the
    reason of a difference."""

    def __init__(self):
        self.regles = []
        for motif, temps, categorie, raison in tables.lire("ecarts.tsv", 4):
            self.regles.append((motif, temps, categorie, raison))
        self.servies = collections.Counter()

    def raison(self, inf, modele, cle, nous, ref_v, ref_l):
        for i, (motif, temps, categorie, raison) in enumerate(self.regles):
            if motif.startswith("modèle:"):
                if str(modele) not in motif[7:].split(","):
                    continue
            elif not any(fnmatch.fnmatchcase(inf, x) for x in motif.split("|")):
                continue
            if temps not in ("*", "") and not any(fnmatch.fnmatchcase(nom_cellule(cle), t.strip())
                                                  for t in temps.split("|")):
                continue
            self.servies[i] += 1
            return categorie, raison
        return None, None


def main():
    p = argparse.ArgumentParser(description="Compare les formes du lexique avec verbiste et le Lefff.")
    p.add_argument("--cache", default=sources.dossier_cache())
    p.add_argument("--build", default=os.path.join(RACINE, "build"))
    p.add_argument("--lexique", default=os.path.join(RACINE, "data", "lexique.tsv"))
    p.add_argument("--sortie", default=os.path.join(RACINE, "data", "ecarts-references.tsv"))
    a = p.parse_args()
    try:
        sources.preparer(a.cache, os.path.join(os.path.dirname(RACINE), "shared", "data"))
    except sources.SourcesAbsentes as e:
        print(e, file=sys.stderr)
        return 77
    cli = os.path.join(a.build, "bin", "rorur-cli")
    vb, _, vb_modeles = sources.lire_verbiste(a.cache)
    lf = sources.lire_lefff(a.cache)
    lexique = lire_lexique(a.lexique)

    # One comparison per infinitive: its plain entry, or its reflexive entry
    # when it has no other (the references conjugate the verb without "se").
    simples = {nom for _, _, nom in lexique if " (" not in nom}
    vus, lignes = set(), []
    for m, e, nom in lexique:
        inf = sans_marque(nom)
        if (nom != inf and inf in simples) or inf in vus:
            continue
        vus.add(inf)
        lignes.append((m, e, nom))
    premieres = moteur.conjuguer(cli, lignes)
    secondes = moteur.conjuguer(cli, lignes, seconde_forme=True)

    raisons = Raisons()
    compte = collections.Counter()
    ecarts = []
    par_verbe = set()
    for (m, e, nom), f1, f2 in zip(lignes, premieres, secondes):
        inf = sans_marque(nom)
        if inf not in vb and inf not in lf:
            continue
        rv = sources.formes_verbiste(inf, vb[inf], vb_modeles) if inf in vb else None
        rl = sources.formes_lefff(lf[inf]) if inf in lf else None
        for cle in CELLULES:
            nous = {f for f in (f1.get(cle), f2.get(cle)) if f}
            v = rv.get(cle, set()) if rv is not None else None
            l_ = rl.get(cle, set()) if rl is not None else None
            if not nous and not v and not l_:
                continue
            compte["cellules"] += 1

            def accord(ref):
                return ref is not None and ((not nous and not ref) or bool(nous & ref))
            av, al = accord(v), accord(l_)
            for nom, ref, ok in (("verbiste", rv, av), ("lefff", rl, al)):
                if ref is not None:
                    compte["cellules " + nom] += 1
                    compte["accord " + nom] += ok
            if av and (al or rl is None) or al and rv is None:
                compte["toutes"] += 1
            if av or al:
                compte["une au moins"] += 1
                continue
            deux = rv is not None and rl is not None
            refs_d_accord = deux and v == l_
            if refs_d_accord:
                compte["les deux contre nous"] += 1
            categorie, raison = raisons.raison(inf, m, cle, nous, v, l_)
            if raison is None:
                compte["sans raison"] += 1
                categorie, raison = "À REVOIR", ""
            compte["écart : " + categorie] += 1
            par_verbe.add(inf)
            ecarts.append((inf, m, nom_cellule(cle), "/".join(sorted(nous)) or "—",
                           "—" if v is None else ("/".join(sorted(v)) or "(aucune)"),
                           "—" if l_ is None else ("/".join(sorted(l_)) or "(aucune)"),
                           "oui" if refs_d_accord else "non", categorie, raison))

    with open(a.sortie, "w", encoding="utf-8", newline="\n") as f:
        f.write("# The forms of the lexicon that neither verbiste nor the Lefff confirms, with the reason\n"
                "# of each difference (reviewed; written by tools/lexique/comparer.py from tables/ecarts.tsv).\n"
                "# « — » : the reference does not have the verb ; « (aucune) » : it has the verb but not this form.\n"
                "#infinitif\tmodèle\tforme\trorur\tverbiste\tlefff\trefs d'accord\tcatégorie\traison\n")
        for x in ecarts:
            f.write("\t".join(map(str, x)) + "\n")
    n = compte["cellules"]
    print(f"cellules comparées : {n}")
    print(f"en accord avec les deux références (ou la seule qui a le verbe) : {compte['toutes']} "
          f"({100 * compte['toutes'] / n:.2f} %)")
    print(f"en accord avec au moins une référence : {compte['une au moins']} "
          f"({100 * compte['une au moins'] / n:.3f} %)")
    for nom in ("verbiste", "lefff"):
        print(f"en accord avec {nom} : {compte['accord ' + nom]} des {compte['cellules ' + nom]} cellules "
              f"des verbes qu'il conjugue ({100 * compte['accord ' + nom] / compte['cellules ' + nom]:.2f} %)")
    print(f"écarts : {len(ecarts)} cellules de {len(par_verbe)} verbes, "
          f"dont {compte['les deux contre nous']} où les deux références s'accordent entre elles")
    for k in sorted(k for k in compte if k.startswith("écart : ")):
        print(f"  {k[8:]} : {compte[k]}")
    inutiles = [r for i, r in enumerate(raisons.regles) if not raisons.servies[i]]
    for r in inutiles:
        print("règle sans écart :", "\t".join(r[:2]), file=sys.stderr)
    return 1 if compte["sans raison"] else 0


if __name__ == "__main__":
    sys.exit(main())
