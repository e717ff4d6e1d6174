"""The verb forms of the French hunspell dictionary (Dicollecte), cell by cell.

A verb of fr.dic is a lemma with a "po:v…" tag and affix flags; its forms are
the suffixes of fr.aff that those flags name and whose condition the lemma
meets, each with its own tags (po:ipre po:3sg, po:ppas is:fem is:pl…).  The
dictionary declares two-letter flags (FLAG long) and is written in UTF-8:
unmunch of hunspell-tools reads one-letter flags and counts bytes, so that on
this dictionary it mixes affix classes (it writes "yoctonuire" for nuire).
The expansion below applies the suffix rules exactly as hunspell does; the
elision prefixes that the rules allow (n', l', j'…) are not verb forms and
are left out, and so are the inverted forms ("aimé-je", "allons-y").
"""

import collections
import os
import re

from sources import (T_IIM, T_IFU, T_IMP, T_INF, T_IPR, T_IPS, T_PPA, T_PPR, T_CPR, T_SIM,
                     T_SPR, _extrait)

_TEMPS = {"po:ipre": T_IPR, "po:iimp": T_IIM, "po:ipsi": T_IPS, "po:ifut": T_IFU,
          "po:cond": T_CPR, "po:spre": T_SPR, "po:simp": T_SIM}
_PERSONNES = {"po:1sg": 0, "po:2sg": 1, "po:3sg": 2, "po:1pl": 3, "po:2pl": 4, "po:3pl": 5}
_IMPERATIF = {"po:2sg": 1, "po:1pl": 3, "po:2pl": 4}


class Regle:
    __slots__ = ("retrait", "ajout", "condition", "tags")

    def __init__(self, retrait, ajout, condition, tags):
        self.retrait, self.ajout, self.tags = retrait, ajout, tags
        self.condition = re.compile("(?:" + condition + ")$") if condition != "." else None


def _lire_suffixes(chemin):
    regles = collections.defaultdict(list)
    with open(chemin, encoding="utf-8") as f:
        for ligne in f:
            champs = ligne.split()
            if len(champs) < 5 or champs[0] != "SFX":
                continue
            retrait = "" if champs[2] == "0" else champs[2]
            ajout = champs[3].split("/")[0]
            ajout = "" if ajout == "0" else ajout
            regles[champs[1]].append(Regle(retrait, ajout, champs[4], champs[5:]))
    return regles


def _drapeaux(texte):
    return [texte[i:i + 2] for i in range(0, len(texte), 2)]


def _cellules(tags):
    """The cells of one form from its tags (a form may fill several cells)."""
    tags = [t.rstrip("!") for t in tags]
    if "po:1isg" in tags or "po:1jsg" in tags and "po:ppas" not in tags:
        return []
    r = []
    if "po:infi" in tags:
        r.append((T_INF, 0))
    if "po:ppre" in tags:
        r.append((T_PPR, 0))
    if "po:ppas" in tags:
        if "is:inv" in tags and "is:epi" in tags:
            r.append((T_PPA, 0))  # "nui", "plu": an invariable participle
        else:
            # is:inv alone: the same form in the singular and the plural ("pris").
            fem = "is:fem" in tags or "is:epi" in tags
            mas = "is:mas" in tags or "is:epi" in tags
            sg = "is:sg" in tags or "is:pl" not in tags
            pl = "is:pl" in tags or "is:inv" in tags
            for genre, nombre, col in ((mas, sg, 0), (fem, sg, 1), (mas, pl, 2), (fem, pl, 3)):
                if genre and nombre:
                    r.append((T_PPA, col))
    personnes = [p for t, p in _PERSONNES.items() if t in tags]
    for t, tp in _TEMPS.items():
        if t in tags:
            r += [(tp, p) for p in personnes]
    if "po:impe" in tags:
        r += [(T_IMP, p) for t, p in _IMPERATIF.items() if t in tags]
    return r


class Dictionnaire(dict):
    """{lemma: {cell: set of forms}}; `infinitif_seul` holds the lemmas that the
    dictionary lists by their infinitive only (its rare verbs): of them it
    knows no other form, and that of no other cell."""

    def __init__(self):
        super().__init__()
        self.infinitif_seul = set()


def lire(cache, variante="comprehensive"):
    """The verbs of the dictionary; the entries of one lemma (sortir "quitter"
    and sortir "obtenir") are merged."""
    dossier = os.path.join(_extrait(cache, "hunspell-fr-" + variante), "usr/share/hunspell")
    regles = _lire_suffixes(os.path.join(dossier, "fr.aff"))
    r = collections.defaultdict(lambda: collections.defaultdict(set))
    infinitifs, complets = set(), set()
    with open(os.path.join(dossier, "fr.dic"), encoding="utf-8") as f:
        next(f)
        for ligne in f:
            if "po:v" not in ligne:
                continue
            champs = ligne.split()
            lemme, _, drapeaux = champs[0].partition("/")
            cellules = r[lemme]
            cellules[(T_INF, 0)].add(lemme)
            (infinitifs if "po:infi" in champs[1:] else complets).add(lemme)
            for d in _drapeaux(drapeaux):
                for regle in regles.get(d, ()):
                    if regle.retrait and not lemme.endswith(regle.retrait):
                        continue
                    if regle.condition and not regle.condition.search(lemme):
                        continue
                    forme = lemme[: len(lemme) - len(regle.retrait)] + regle.ajout
                    if "-" in forme[len(lemme) - len(regle.retrait):]:
                        continue  # "allons-y", "va-t'en"
                    for cle in _cellules(regle.tags):
                        cellules[cle].add(forme)
    d = Dictionnaire()
    d.update((lemme, dict(c)) for lemme, c in r.items())
    d.infinitif_seul = infinitifs - complets
    return d


def lire_non_verbaux(cache, variante="comprehensive"):
    """{form: set of "po:" tags} of every word of the dictionary that is not a
    verb (nouns, adjectives, adverbs, pronouns, determiners, prepositions,
    names…), with the forms its suffix flags give (plural, feminine); a name
    is also found in lower case."""
    dossier = os.path.join(_extrait(cache, "hunspell-fr-" + variante), "usr/share/hunspell")
    regles = _lire_suffixes(os.path.join(dossier, "fr.aff"))
    r = collections.defaultdict(set)
    with open(os.path.join(dossier, "fr.dic"), encoding="utf-8") as f:
        next(f)
        for ligne in f:
            champs = ligne.split()
            tags = {c for c in champs[1:] if c.startswith("po:") and not c.startswith("po:v")}
            if not tags or "po:v" in ligne:
                continue
            lemme, _, drapeaux = champs[0].partition("/")
            r[lemme] |= tags
            if lemme[:1].isupper():
                r[lemme.lower()] |= tags  # the word list is in lower case: "marie", "pierre"
            for d in _drapeaux(drapeaux):
                for regle in regles.get(d, ()):
                    if regle.retrait and not lemme.endswith(regle.retrait):
                        continue
                    if regle.condition and not regle.condition.search(lemme):
                        continue
                    r[lemme[: len(lemme) - len(regle.retrait)] + regle.ajout] |= tags
    return r
