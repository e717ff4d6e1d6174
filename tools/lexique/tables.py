"""The hand-made tables of tools/lexique/tables/: tab-separated, '#' starts a comment."""

import os

DOSSIER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "tables")


def lire(nom, colonnes):
    """Rows of tables/<nom> as lists of `colonnes` fields (missing trailing fields are empty)."""
    r = []
    with open(os.path.join(DOSSIER, nom), encoding="utf-8") as f:
        for n, ligne in enumerate(f, 1):
            ligne = ligne.rstrip("\n")
            if not ligne or ligne.startswith("#"):
                continue
            champs = ligne.split("\t")
            if len(champs) > colonnes:
                raise ValueError(f"{nom}:{n}: {len(champs)} colonnes, {colonnes} au plus")
            r.append(champs + [""] * (colonnes - len(champs)))
    return r


def entier_ou_rien(s):
    return None if s in ("", "-") else int(s)
