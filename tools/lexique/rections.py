"""Construction lists (TableRections) of the verbs, derived from the
lexicon-grammar tables.

Every row of a table is one use of a verb.  The table fixes the skeleton of
the use (N0 V N1, N0 V à N1, N0 V N1 à N2, ...); the row's features, or the
table's constant features (tdt/tdt-verbes.csv), tell whether a complement is
a person (Nhum), a thing (N-hum), a clause in the indicative (Qu Pind) or the
subjunctive (Qu Psubj), an infinitive, and which preposition introduces it.
Only the skeletons below are translated into the numbered construction
texts of data/constructions.tsv; a use whose table, clitic or complement
cannot be translated soundly gives nothing (no construction is invented).
"""

import csv
import os

# Pronominal constructions of the plain ones (the clitic "se" frozen with the verb).
PRONOMINALES = {
    None: 500, 2: 501, 6: 502, 13: 503, 15: 504, 17: 505, 18: 506, 21: 507, 23: 508, 24: 509,
    27: 511, 30: 519, 31: 520, 33: 521, 34: 522, 40: 527, 41: 528, 42: 529, 43: 530, 44: 531,
    45: 532, 47: 533, 48: 534, 50: 535, 52: 537, 60: 549, 61: 550, 67: 552, 69: 553, 71: 554,
    72: 555, 73: 556, 74: 557, 80: 558, 81: 559, 82: 560, 83: 561, 84: 562, 85: 564, 86: 565,
    87: 566, 89: 568, 90: 569, 91: 570, 92: 571, 107: 572, 110: 573, 119: 574, 123: 575,
    125: 576, 129: 577, 135: 578, 156: 579, 160: 580, 200: 582, 202: 583, 212: 585, 214: 586,
    217: 588, 218: 589, 219: 591, 220: 592, 222: 595, 223: 596, 224: 597, 225: 598,
}

# Preposition + one complement: (person, thing, either).
UN_COMPLEMENT = {
    "à": (13, 6, 5), "de": (60, 50, 49), "avec": (34, 33, 32), "contre": (42, 41, None),
    "dans": (44, 43, None), "sur": (222, 220, 219), "pour": (90, 89, None), "par": (88, 87, None),
    "chez": (40, None, None), "vers": (225, 224, None), "après": (24, 23, None), "en": (84, 83, 82),
    "auprès de": (27, None, None), "autour de": (31, 30, None), "derrière": (72, 71, None),
    "devant": (74, 73, None), "sous": (None, 218, None), "d'avec": (46, 45, None),
    "en faveur de": (81, 80, None), "au-devant de": (26, 25, None), "à travers": (None, 20, None),
}
# An infinitive or a clause after a preposition.
INFINITIF = {"de": 67, "à": 21, "<E>": 223, "pour": 92}

# Direct object + preposition + complement: {prep: {(object, complement): number}}, where
# object and complement are "qn" or "qch".
DEUX_COMPLEMENTS = {
    "à": {("qch", "qn"): 111, ("qch", "qch"): 110, ("qn", "qn"): 164, ("qn", "qch"): 162},
    "de": {("qch", "qch"): 129, ("qch", "qn"): 130, ("qn", "qch"): 176, ("qn", "qn"): 177},
    "avec": {("qch", "qch"): 119, ("qch", "qn"): 120, ("qn", "qn"): 171, ("qn", "qch"): 170},
    "contre": {("qch", "qch"): 123, ("qch", "qn"): 124, ("qn", "qch"): 172, ("qn", "qn"): 173},
    "dans": {("qch", "qch"): 125, ("qn", "qch"): 174},
    "sur": {("qch", "qch"): 156, ("qch", "qn"): 157, ("qn", "qch"): 195, ("qn", "qn"): 196},
    "pour": {("qch", "qch"): 146, ("qch", "qn"): 147, ("qn", "qch"): 188, ("qn", "qn"): 189},
    "par": {("qch", "qch"): 144, ("qch", "qn"): 145, ("qn", "qch"): 186, ("qn", "qn"): 187},
    "en": {("qch", "qch"): 135, ("qch", "qn"): 136, ("qn", "qch"): 181, ("qn", "qn"): 182},
    "vers": {("qch", "qch"): 158, ("qch", "qn"): 159, ("qn", "qch"): 198, ("qn", "qn"): 199},
    "chez": {("qch", "qn"): 121},
    "d'avec": {("qch", "qch"): 127},
    "devant": {("qch", "qch"): 133, ("qch", "qn"): 134, ("qn", "qch"): 179, ("qn", "qn"): 180},
    "auprès de": {("qch", "qn"): 117, ("qn", "qn"): 169},
    "entre": {("qch", "qch"): 137, ("qch", "qn"): 139, ("qn", "qch"): 183},
    "sous": {("qch", "qch"): 154, ("qn", "qch"): 194},
}

# Tables whose direct object is a thing by definition (apparition, disappearance,
# abstract noun, plural, part of the body...) when the row does not say.
OBJET_CHOSE = {"32A", "32D", "32R2", "32PL", "32CL", "32CV", "32NM", "32C", "38L0", "38L1"}


class Traits:
    """The features of the tables, with the constant values of each table."""

    def __init__(self, donnees):
        chemin = os.path.join(donnees, "lexicon-grammar", "tdt", "tdt-verbes.csv")
        with open(chemin, encoding="utf-8", newline="") as f:
            lignes = list(csv.reader(f, delimiter=";"))
        tables = [t[2:] for t in lignes[1][2:]]
        self.constantes = {}
        for ligne in lignes[2:]:
            if len(ligne) < 3:
                continue
            for table, valeur in zip(tables, ligne[2:]):
                v = valeur.strip()
                if v in ("+", "++"):
                    self.constantes[(table, ligne[1])] = "+"
                elif v in ("-", "--"):
                    self.constantes[(table, ligne[1])] = "-"

    def valeur(self, table, emploi, trait):
        if trait in emploi:
            return emploi[trait].strip()
        return self.constantes.get((table, trait))

    def oui(self, table, emploi, trait):
        return self.valeur(table, emploi, trait) == "+"


def nature(traits, table, emploi, n, defaut=None):
    """"qn", "qch", "qa" (either) or None for complement Nn."""
    hum = traits.oui(table, emploi, f"N{n} =: Nhum")
    chose = traits.oui(table, emploi, f"N{n} =: N-hum")
    if hum and chose:
        return "qa"
    if hum:
        return "qn"
    if chose:
        return "qch"
    return defaut


def un_complement(prep, nat):
    r = UN_COMPLEMENT.get(prep)
    if not r or not nat:
        return []
    if nat == "qa":
        return [r[2]] if r[2] else [x for x in r[:2] if x]
    x = r[0] if nat == "qn" else r[1]
    return [x] if x else []


def deux_complements(prep, objet, complement):
    table = DEUX_COMPLEMENTS.get(prep, {})
    r = []
    for o in (("qn", "qch") if objet == "qa" else (objet,)):
        for c in (("qn", "qch") if complement == "qa" else (complement,)):
            if (o, c) in table:
                r.append(table[(o, c)])
    return r


def constructions_de_l_emploi(traits, table, e):
    """The construction numbers of one use (a row of a table), without the
    clitic; None when the use cannot be translated."""
    t = traits
    oui = lambda trait: t.oui(table, e, trait)  # noqa: E731
    r = []
    if table in ("31H", "31R"):
        return [None]
    if table.startswith("32") or table in ("38L0", "38L1", "4"):
        nat = nature(t, table, e, 1, "qch" if table in OBJET_CHOSE else None)
        if table == "4":
            nat = "qn"
        return [{"qn": 160, "qch": 107, "qa": 93}[nat]] if nat else []
    if table == "1":
        prep = e.get("Prép1", "").strip()
        return [INFINITIF[prep]] if prep in INFINITIF else []
    if table in ("2", "2T"):
        return [223]
    if table == "3":
        return [197] if nature(t, table, e, 1) in ("qn", "qa") else []
    if table == "6":
        if oui("N1 =: Qu Pind"):
            r.append(200)
        if oui("N1 =: Qu Psubj"):
            r.append(212)
        if oui("N1 =: si P ou si P"):
            r.append(217)
        if oui("N1 =: Qu P = Aux V0-inf W"):
            r.append(223)
        nat = nature(t, table, e, 1)
        if nat:
            r.append({"qn": 160, "qch": 107, "qa": 93}[nat])
        return r
    if table == "12":
        r = [212, 178]
        nat = nature(t, table, e, 1)
        if nat:
            r.append({"qn": 160, "qch": 107, "qa": 93}[nat])
        return r
    if table in ("5", "35R"):
        prep = e.get("Prép1", "").strip()
        r = un_complement(prep, nature(t, table, e, 1))
        if table == "35R" and oui("N1 =: V0-inf W") and prep in INFINITIF and prep != "<E>":
            r.append(INFINITIF[prep])
        return r
    if table in ("7", "8", "33"):
        prep = {"7": "à", "8": "de", "33": "à"}[table]
        r = un_complement(prep, nature(t, table, e, 1))
        if table == "7":
            if oui("N1 =: Qu Psubj"):
                r.append(2)
            if oui("N1 =: V0-inf W"):
                r.append(21)
        if table == "8":
            if oui("N1 =: Qu Pind"):
                r.append(47)
            if oui("N1 =: Qu Psubj"):
                r.append(48)
            if oui("N1 =: V0-inf W"):
                r.append(67)
        return r
    if table == "35S":
        nat = nature(t, table, e, 1)
        r = un_complement("avec", nat)
        for prep in ("à", "contre", "dans", "de", "d'avec"):
            if oui(f"Prép1 =: {prep}"):
                r += un_complement(prep, nat)
        return r
    if table == "9":
        if oui("N1 =: Qu Pind"):
            r.append(17)
        if oui("N1 =: Qu Psubj"):
            r.append(18)
        if oui("N1 =: Qu P = Aux V0-inf W"):
            r.append(15)
        if oui("N1 =: N-hum"):
            r.append(111)
        if oui("N0 V à N2"):
            r.append(13)
        return r
    if table == "10":
        if e.get("Prép2", "").strip() == "de" and nature(t, table, e, 2) in ("qn", "qa"):
            if oui("N1 =: Qu Pind"):
                r.append(208)
            if oui("N1 =: N-hum"):
                r.append(130)
        return r
    if table == "11":
        if nature(t, table, e, 1) not in ("qn", "qa"):
            return []
        if oui("N2 =: V1-inf W"):
            r.append(165)
        if oui("N2 =: Qu Pind"):
            r.append(161)
        r += deux_complements("à", "qn", nature(t, table, e, 2))
        return r
    if table == "13":
        if nature(t, table, e, 1) not in ("qn", "qa"):
            return []
        if oui("N2 =: V1-inf W"):
            r.append(178)
        r += deux_complements("de", "qn", nature(t, table, e, 2))
        return r
    if table == "36DT":
        return deux_complements("à", nature(t, table, e, 1, "qch"), "qn")
    if table == "36R":
        return deux_complements("à", nature(t, table, e, 1), nature(t, table, e, 2))
    if table in ("36S", "36SL"):
        objet = nature(t, table, e, 1)
        compl = nature(t, table, e, 2) or objet
        for prep in ("à", "de", "avec", "d'avec"):
            if oui(f"Prép2 =: {prep}"):
                r += deux_complements(prep, objet, compl)
        return r
    if table == "37E" or table.startswith("37M"):
        return deux_complements("de", nature(t, table, e, 1), nature(t, table, e, 2))
    if table == "38R":
        return deux_complements(e.get("Prép2", "").strip(), nature(t, table, e, 1), nature(t, table, e, 2))
    if table in ("38PL", "32CV"):
        return deux_complements("en", nature(t, table, e, 1, "qch"), "qch")
    return []


def constructions(traits, table, e):
    """(plain constructions, pronominal constructions) of one use."""
    verbe = e.get("<ENT>V", "").strip()
    ppv = e.get("<ENT>Ppv", "").strip()
    if not verbe or " " in verbe or traits.oui(table, e, "Neg") or traits.oui(table, e, "Ppv =: Neg"):
        return set(), set()
    pronominal = ppv in ("se", "s'") and traits.oui(table, e, "Ppv =: se figé")
    if ppv not in ("", "<E>") and not pronominal:
        return set(), set()
    liste = constructions_de_l_emploi(traits, table, e)
    if pronominal:
        return set(), {PRONOMINALES[c] for c in liste if c in PRONOMINALES}
    simples = {c for c in liste if c is not None}
    if None in liste or traits.oui(table, e, "N0 V"):
        simples.add(1)  # used without complement too
    return simples, set()


def deriver(constructeur):
    """Sets the construction list of every entry from the uses of its verb."""
    traits = Traits(constructeur.donnees)
    simples, pronominales = {}, {}
    for table, emploi in constructeur.lg:
        verbe = emploi.get("<ENT>V", "").strip()
        s, p = constructions(traits, table, emploi)
        simples.setdefault(verbe, set()).update(s)
        pronominales.setdefault(verbe, set()).update(p)
    for e in constructeur.entrees:
        inf = e.verbe.inf
        liste = set(pronominales.get(inf, ()))
        if " (" not in e.nom:
            liste |= simples.get(inf, set())
        liste = sorted(regrouper(liste))
        while len(texte(liste)) > LONGUEUR_MAX:
            liste.pop()  # a list is at most 100 characters
        e.rection = tuple(liste) if set(liste) - {1} else ()


LONGUEUR_MAX = 100

# (someone, something, either): the third says what the first two say together.
TRIPLETS = [(160, 107, 93)] + [r for r in UN_COMPLEMENT.values() if all(r)]


def regrouper(liste):
    """"qn" and "qch" of the same construction become "qa"; "qa" makes them redundant."""
    liste = set(liste)
    for qn, qch, qa in TRIPLETS:
        if qn in liste and qch in liste:
            liste -= {qn, qch}
            liste.add(qa)
        if qa in liste:
            liste -= {qn, qch}
    return liste



def texte(liste):
    return "".join(f"{c};" for c in liste)


def ecrire(chemin, listes):
    with open(chemin, "w", encoding="utf-8", newline="\n") as f:
        f.write("# TableRections: the construction lists that the usage rows name by number.\n"
                "# A list holds numbers of data/constructions.tsv, each followed by \";\"; 1 marks a use\n"
                "# without complement and shows nothing.  Built by tools/lexique/construire.py; do not edit.\n"
                "#numero\tliste\n")
        for liste, n in sorted(listes.items(), key=lambda x: x[1]):
            f.write(f"{n}\t{texte(liste)}\n")
