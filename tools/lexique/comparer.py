#!/usr/bin/env python3
"""Compares the forms of the lexicon's verbs with four independent references:

  verbiste      the simple tenses and both participles (Debian verbiste);
  lefff         the same cells, from the Lefff (npm french-verbs-lefff);
  hunspell      every verb form of the French hunspell dictionary (Dicollecte,
                "toutes variantes": the traditional spelling and that of 1990),
                both ways: each form the engine writes must be one hunspell
                knows for that cell, and each form hunspell knows must be one
                the engine writes (in either spelling, with either conjugation);
  french-verbs  the compound tenses, the passive and the pronominal voice (npm
                french-verbs on french-verbs-lefff), cell by cell.

    python3 tools/lexique/comparer.py

Conjugates every entry of data/lexique.tsv with the built engine, prints the
figures of each reference, and writes the reviewed list of the remaining
differences (data/ecarts-references.tsv), one line per verb, reference and
reason (tables/ecarts.tsv gives the reasons).  Exit status 1 when a
difference has no reason, 77 when the sources are missing.

What each reference is worth, and how it is read (its known errors):
- verbiste and the Lefff give one traditional conjugation per verb; a few of
  their participles are wrong (crûe, reclu); the Lefff lists some verbs by
  their infinitive only.
- hunspell gives the forms of its lemmas; it writes the 1990 forms beside the
  traditional ones, and marks invariable participles ("nui", "plu") by giving
  no feminine or plural.
- french-verbs conjugates every verb of the Lefff in every voice and leaves the
  agreement to its caller: the comparison asks the participle to agree with the
  subject whenever the auxiliary is être, so that the verbs whose pronominal
  participle never agrees stand out (each is listed with its reason).  Its
  auxiliary comes from a short list of verbs that take être and from a list of
  transitive verbs that take avoir; for the other verbs it knows no auxiliary
  and gives no compound tense, and a verb that takes both gets only avoir.  It
  elides the reflexive pronoun before the auxiliary of a verb with a mute h
  ("m'suis habillé"), places it before the affirmative imperative ("te lave",
  not compared) and takes its participles from the Lefff, errors included.
"""

import argparse
import collections
import fnmatch
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import hunspell  # noqa: E402
import moteur  # noqa: E402
import sources  # noqa: E402
import tables  # noqa: E402
from sources import CELLULES  # noqa: E402

ICI = os.path.dirname(os.path.abspath(__file__))
RACINE = os.path.dirname(os.path.dirname(ICI))
REFERENCES = ("verbiste", "lefff", "hunspell", "french-verbs")

NOMS_TEMPS = {0: "infinitif", 1: "participe présent", 2: "impératif présent", 3: "indicatif présent",
              4: "indicatif imparfait", 5: "indicatif passé simple", 6: "indicatif futur simple",
              7: "subjonctif présent", 8: "subjonctif imparfait", 9: "conditionnel présent",
              10: "infinitif passé", 11: "participe passé", 12: "impératif passé",
              13: "indicatif passé composé", 14: "indicatif plus-que-parfait",
              15: "indicatif passé antérieur", 16: "indicatif futur antérieur", 17: "subjonctif passé",
              18: "subjonctif plus-que-parfait", 19: "conditionnel passé 1re forme",
              20: "conditionnel passé 2e forme"}
PERSONNES = {"M": ["je", "tu", "il", "nous", "vous", "ils"],
             "F": ["je (f.)", "tu (f.)", "elle", "nous (f.)", "vous (f.)", "elles"]}
COLONNES_SANS_PERSONNE = ["masculin singulier", "féminin singulier", "masculin pluriel", "féminin pluriel",
                          "", "composé"]
VOIX = {"a": "", "p": "passif, ", "r": "pronominal, "}
SANS_PERSONNE = (0, 1, 10, 11)


def nom_cellule(voix, genre, t, col):
    if t in SANS_PERSONNE:
        nom = NOMS_TEMPS[t]
        if t in (10, 11) or voix == "p":
            nom += ", " + COLONNES_SANS_PERSONNE[col]
    else:
        nom = f"{NOMS_TEMPS[t]}, {PERSONNES[genre][col]}"
    return VOIX[voix] + nom


def sans_marque(nom):
    return nom[: nom.index(" (")] if " (" in nom else nom


def lire_lexique(chemin):
    r = []
    with open(chemin, encoding="utf-8") as f:
        for ligne in f:
            if ligne.startswith("#") or not ligne.strip():
                continue
            m, e, nom = ligne.rstrip("\n").split("\t")[:3]  # then the usage rank, class and crude mark
            r.append((int(m), int(e), nom))
    return r


def lire_emplois(chemin):
    """Usage rows: number -> (aux, persons, simple, compound, agreement class, status)."""
    r = {}
    with open(chemin, encoding="utf-8") as f:
        for ligne in f:
            if ligne.startswith("#"):
                continue
            champs = ligne.rstrip("\n").split("\t")
            debut, _, fin = champs[0].partition("-")
            valeurs = tuple(map(int, champs[1:7]))
            for n in range(int(debut), int(fin or debut) + 1):
                r[n] = valeurs
    return r


class Raisons:
    """tables/ecarts.tsv: infinitive patterns, references, cell-name patterns,
    category, reason.  The first matching row gives the reason of a difference.
    An infinitive pattern is a list of shell patterns separated by "|", or
    "modèle:N,M" (models), "statut:N" (entries having the status flags N),
    "accord:N" (entries of participle class N)."""

    def __init__(self):
        self.regles = tables.lire("ecarts.tsv", 5)
        self.servies = collections.Counter()

    def raison(self, inf, modele, emploi, reference, cellule):
        for i, (motif, refs, temps, categorie, raison) in enumerate(self.regles):
            if refs not in ("*", "") and reference not in refs.split("|"):
                continue
            if motif.startswith("modèle:"):
                if str(modele) not in motif[7:].split(","):
                    continue
            elif motif.startswith("statut:"):
                if emploi[5] & int(motif[7:]) != int(motif[7:]):
                    continue
            elif motif.startswith("accord:"):
                if emploi[4] not in map(int, motif[7:].split(",")):
                    continue
            elif not any(fnmatch.fnmatchcase(inf, x) for x in motif.split("|")):
                continue
            if temps not in ("*", "") and not any(fnmatch.fnmatchcase(cellule, t.strip())
                                                  for t in temps.split("|")):
                continue
            self.servies[i] += 1
            return categorie, raison
        return None, None


# ---------------------------------------------------------------------------
# The engine's cells, read as the references write them.

_PRONOMS = ("je    ", "j'    ", "tu    ", "il    ", "elle  ", "nous  ", "vous  ", "ils   ", "elles ")


def lecture(t, cellule):
    """A cell without its subject pronoun and "que", spaces reduced, no space
    after an apostrophe: "que je    me   sois     lavé" -> "me sois lavé"."""
    c = cellule
    if t not in SANS_PERSONNE and t not in (2, 12):
        if c.startswith(("que ", "qu' ")):
            c = c[4:]
        if c[:6] in _PRONOMS:
            c = c[6:]
    c = " ".join(c.split())
    return c.replace("' ", "'")


def grille(cli, lignes, options, rangs):
    """The lines "n<TAB>tense<TAB>column<TAB>cell" of "rorur-cli grille" with
    these options on the lines of these ranks, n being the rank."""
    entree = "".join("%03d\t%d\t%s\n" % lignes[n] for n in rangs)
    r = subprocess.run([cli, "grille", *options, "-"], input=entree.encode("utf-8"),
                       stdout=subprocess.PIPE, check=True)
    for ligne in r.stdout.decode("utf-8").splitlines():
        n, reste = ligne.split("\t", 1)
        yield rangs[int(n)], reste


def formes_voix(cli, lignes, emplois):
    """{(line, voice, gender, tense, column): set of readings} of the compound
    tenses, the passive and the pronominal voice, with either auxiliary and
    either conjugation; and the voices each line has.  The feminine of the
    active voice and the auxiliary être are asked of the verbs that may take
    être only: with avoir nothing else changes."""
    r = collections.defaultdict(set)
    voix = collections.defaultdict(set)
    tous = list(range(len(lignes)))
    simples = [n for n in tous if " (" not in lignes[n][2]]
    avec_etre = [n for n in simples if emplois[lignes[n][1]][0] != 0]
    for v, options_voix, rangs in (("a", [], simples), ("p", ["--voix", "passive"], simples),
                                   ("r", ["--voix", "pronominale"], tous)):
        for genre, options_genre in (("M", []), ("F", ["--feminin"])):
            for aux in (["--auxiliaire", "avoir"], ["--auxiliaire", "etre"]) if v == "a" else ([],):
                choisis = avec_etre if v == "a" and (genre == "F" or aux[1] == "etre") else rangs
                for seconde in ([], ["--seconde-forme"]):
                    for n, reste in grille(cli, lignes, options_voix + options_genre + aux + seconde, choisis):
                        t, p, cellule = reste.split("\t", 2)
                        t = int(t)
                        if v == "a" and t < 10:
                            continue  # the simple tenses are compared with the Lefff
                        voix[n].add(v)
                        if t in SANS_PERSONNE:
                            if genre == "M":
                                r[(n, v, "-", t, int(p))].add(lecture(t, cellule))
                        else:
                            r[(n, v, genre, t, int(p))].add(lecture(t, cellule))
    return r, voix


def french_verbs(cache, demandes):
    """demandes: [(infinitive, voices)].  {(n, voice, gender, tense, column): form}
    and the set of lines whose auxiliary the package does not know."""
    entree = "".join(f"{inf}\t{v}\n" for inf, v in demandes)
    env = dict(os.environ, NODE_PATH=sources.modules_node(cache))
    r = subprocess.run(["node", os.path.join(ICI, "french_verbs.js")], input=entree.encode("utf-8"),
                       stdout=subprocess.PIPE, check=True, env=env)
    formes, inconnus = {}, set()
    for ligne in r.stdout.decode("utf-8").splitlines():
        n, v, g, t, col, f = ligne.split("\t")
        if t == "-":
            inconnus.add(int(n))
            continue
        formes[(int(n), v, g, int(t), int(col))] = f
    return formes, inconnus


# ---------------------------------------------------------------------------

class Comparaison:
    def __init__(self, raisons):
        self.raisons = raisons
        self.compte = collections.Counter()
        self.groupes = collections.OrderedDict()

    def cellule(self, reference, ok):
        self.compte["cellules " + reference] += 1
        self.compte["accord " + reference] += ok

    def ecart(self, entree, modele, emploi, reference, cellule, nous, eux):
        inf = sans_marque(entree)
        categorie, raison = self.raisons.raison(inf, modele, emploi, reference, cellule)
        if raison is None:
            categorie, raison = "À REVOIR", ""
            self.compte["sans raison"] += 1
        self.compte[f"écart {reference} : {categorie}"] += 1
        cle = (entree, reference, categorie, raison)
        if cle not in self.groupes:
            self.groupes[cle] = [modele, 0, cellule, nous, eux]
        self.groupes[cle][1] += 1

    def ecrire(self, chemin):
        with open(chemin, "w", encoding="utf-8", newline="\n") as f:
            f.write("# The differences between the lexicon's forms and the four references, each with its\n"
                    "# reason (reviewed; written by tools/lexique/comparer.py from tables/ecarts.tsv).\n"
                    "# One line per verb, reference and reason: the number of cells, then the first of them.\n"
                    "# « — » : the form is missing.\n"
                    "#infinitif\tmodèle\tréférence\tcellules\texemple\trorur\tréférence\tcatégorie\traison\n")
            for (entree, reference, categorie, raison), (modele, n, cellule, nous, eux) in self.groupes.items():
                f.write("\t".join(map(str, (entree, modele, reference, n, cellule, nous or "—", eux or "—",
                                            categorie, raison))) + "\n")


def comparer_simples(comp, lignes, emplois, vb, vb_modeles, lf, hs, cli):
    """verbiste and the Lefff against the traditional forms; hunspell against
    the forms in both spellings."""
    trad = moteur.conjuguer(cli, lignes)
    trad2 = moteur.conjuguer(cli, lignes, seconde_forme=True)
    rect = moteur.conjuguer(cli, lignes, rectifications=True)
    rect2 = moteur.conjuguer(cli, lignes, rectifications=True, seconde_forme=True)
    for (m, e, nom), f1, f2, r1, r2 in zip(lignes, trad, trad2, rect, rect2):
        inf = sans_marque(nom)
        emploi = emplois[e]
        refs = []
        if inf in vb:
            refs.append(("verbiste", sources.formes_verbiste(inf, vb[inf], vb_modeles)))
        if inf in lf:
            refs.append(("lefff", sources.formes_lefff(lf[inf])))
        h = hs.get(inf)
        infinitif_seul = inf in hs.infinitif_seul
        inf_1990 = r1.get((0, 0))
        if h is not None and inf_1990 not in (None, inf) and inf_1990 in hs:
            # hunspell gives the 1990 spelling of a verb (abimer) as a lemma of its own
            h = {cle: h.get(cle, set()) | hs[inf_1990].get(cle, set()) for cle in h.keys() | hs[inf_1990].keys()}
            infinitif_seul = infinitif_seul and inf_1990 in hs.infinitif_seul
        for cle in CELLULES:
            nous = {f for f in (f1.get(cle), f2.get(cle)) if f}
            for nom_ref, r in refs:
                eux = r.get(cle, set())
                if not nous and not eux:
                    continue
                ok = (not nous and not eux) or bool(nous & eux)
                comp.cellule(nom_ref, ok)
                if not ok:
                    comp.ecart(nom, m, emploi, nom_ref, nom_cellule("a", "M", *cle),
                               "/".join(sorted(nous)), "/".join(sorted(eux)))
            if h is not None and not (infinitif_seul and cle != (0, 0)):
                tous = nous | {f for f in (r1.get(cle), r2.get(cle)) if f}
                eux = h.get(cle, set())
                if not tous and not eux:
                    continue
                comp.cellule("hunspell", tous == eux)
                comp.compte["formes rorur"] += len(tous)
                comp.compte["formes rorur connues de hunspell"] += len(tous & eux)
                comp.compte["formes hunspell"] += len(eux)
                comp.compte["formes hunspell écrites par rorur"] += len(tous & eux)
                if tous != eux:
                    comp.ecart(nom, m, emploi, "hunspell", nom_cellule("a", "M", *cle),
                               "/".join(sorted(tous)), "/".join(sorted(eux)))


def comparer_voix(comp, lignes, emplois, lf, cli, cache, taille=2500):
    """french-verbs: the compound tenses, the passive and the pronominal voice."""
    for debut in range(0, len(lignes), taille):
        bloc = lignes[debut:debut + taille]
        nous, voix = formes_voix(cli, bloc, emplois)
        demandes = []
        for n, (m, e, nom) in enumerate(bloc):
            v = "".join(sorted(voix[n]))
            demandes.append((sans_marque(nom), v if sans_marque(nom) in lf else ""))
        eux, inconnus = french_verbs(cache, demandes)
        comp.compte["auxiliaire inconnu de french-verbs"] += len(inconnus)
        for cle, forme in sorted(eux.items()):
            n, v, g, t, col = cle
            m, e, nom = bloc[n]
            if v == "r" and t in (2, 12):
                continue  # the reference puts the pronoun before the imperative
            miens = nous.get(cle, set())
            ok = forme in miens
            comp.cellule("french-verbs", ok)
            if not ok:
                comp.ecart(nom, m, emplois[e], "french-verbs", nom_cellule(v, g, t, col),
                           "/".join(sorted(miens)), forme)


def main():
    p = argparse.ArgumentParser(description="Compare les formes du lexique avec quatre références.")
    p.add_argument("--cache", default=sources.dossier_cache())
    p.add_argument("--build", default=os.path.join(RACINE, "build"))
    p.add_argument("--lexique", default=os.path.join(RACINE, "data", "lexique.tsv"))
    p.add_argument("--sortie", default=os.path.join(RACINE, "data", "ecarts-references.tsv"))
    p.add_argument("--sans-voix", action="store_true",
                   help="sans french-verbs (les temps simples seulement, pour aller vite)")
    a = p.parse_args()
    try:
        sources.preparer(a.cache, sources.donnees_partagees(RACINE))
    except sources.SourcesAbsentes as e:
        print(e, file=sys.stderr)
        return 77
    if not a.sans_voix and not shutil.which("node"):
        print("node est introuvable (paquet Debian npm) : french-verbs ne peut pas être lancé", file=sys.stderr)
        return 77
    cli = os.path.join(a.build, "bin", "rorur-cli")
    vb, _, vb_modeles = sources.lire_verbiste(a.cache)
    lf = sources.lire_lefff(a.cache)
    hs = hunspell.lire(a.cache)
    lexique = lire_lexique(a.lexique)
    emplois = lire_emplois(os.path.join(os.path.dirname(a.lexique), "emplois.tsv"))

    # The simple forms: one comparison per infinitive, its plain entry, or its
    # reflexive entry when it has no other (the references conjugate the verb
    # without "se").
    simples = {nom for _, _, nom in lexique if " (" not in nom}
    vus, lignes = set(), []
    for m, e, nom in lexique:
        inf = sans_marque(nom)
        if (nom != inf and inf in simples) or inf in vus:
            continue
        vus.add(inf)
        lignes.append((m, e, nom))

    raisons = Raisons()
    comp = Comparaison(raisons)
    comparer_simples(comp, lignes, emplois, vb, vb_modeles, lf, hs, cli)
    if not a.sans_voix:
        comparer_voix(comp, lexique, emplois, lf, cli, a.cache)
    comp.ecrire(a.sortie)

    c = comp.compte
    for ref in REFERENCES:
        n = c["cellules " + ref]
        print(f"{ref} : {c['accord ' + ref]} cellules en accord sur {n} ({100 * c['accord ' + ref] / max(n, 1):.2f} %)")
        for k in sorted(k for k in c if k.startswith(f"écart {ref} : ")):
            print(f"  {k[len(ref) + 9:]} : {c[k]}")
    print(f"hunspell : {c['formes rorur connues de hunspell']} des {c['formes rorur']} formes simples écrites par "
          f"le programme sont connues de hunspell ; {c['formes hunspell écrites par rorur']} des "
          f"{c['formes hunspell']} formes de hunspell sont écrites par le programme")
    print(f"french-verbs ne connaît pas l'auxiliaire de {c['auxiliaire inconnu de french-verbs']} verbes "
          "(ni dans sa liste des verbes avec être, ni dans sa liste des verbes transitifs)")
    print(f"lignes relues : {len(comp.groupes)} ; cellules sans raison : {c['sans raison']}")
    for i, r in enumerate(raisons.regles):
        if not raisons.servies[i]:
            print("règle sans écart :", "\t".join(r[:3]), file=sys.stderr)
    return 1 if c["sans raison"] else 0


if __name__ == "__main__":
    sys.exit(main())
