"""The program's own engine, through "rorur-cli grille": the forms it writes
for plain lexicon lines."""

import subprocess

from sources import CELLULES, T_IMP, T_INF, T_PPA, T_PPR

_CELLULES = set(CELLULES)


def forme_de_cellule(t, cellule):
    """The verb form of a grid cell: the last word, without the pronoun of a
    pronominal imperative ("lave-toi" -> "lave")."""
    mots = cellule.split()
    if not mots:
        return ""
    f = mots[-1]
    if t in (T_INF, T_PPR) and f.startswith("s'"):
        f = f[2:]  # "s'absenter", "s'absentant"
    if t == T_IMP:
        for s in ("-toi", "-nous", "-vous", "-t'en", "-nous-en", "-vous-en"):
            if f.endswith(s):
                return f[: -len(s)]
    return f


def conjuguer(cli, lignes, rectifications=False, seconde_forme=False):
    """lignes: (model, usage row, infinitive).  Returns, per line, {cell: form}
    for the cells the comparison looks at."""
    args = [cli, "grille"]
    if rectifications:
        args.append("--rectifications")
    if seconde_forme:
        args.append("--seconde-forme")
    args.append("-")
    entree = "".join(f"{m:03d}\t{e}\t{inf}\n" for m, e, inf in lignes)
    r = subprocess.run(args, input=entree.encode("utf-8"), stdout=subprocess.PIPE, check=True)
    resultat = [dict() for _ in lignes]
    for ligne in r.stdout.decode("utf-8").splitlines():
        n, t, p, cellule = ligne.split("\t", 3)
        cle = (int(t), int(p))
        if cle in _CELLULES:
            resultat[int(n)][cle] = forme_de_cellule(cle[0], cellule)
    return resultat


def cellules_pp(formes):
    return {k: v for k, v in formes.items() if k[0] == T_PPA}
