"""Model numbers: the catalogue number of a first-group verb from its spelling,
and the model of the other verbs chosen by conjugating each candidate with the
engine and keeping the one whose forms the references confirm."""

import unicodedata

# The catalogue verb of every model a lexicon entry may carry (second and
# third groups).  Models 20, 86, 88, 89 and 99 are reached only through the
# choice between two conjugations and never stand in the lexicon.
CATALOGUE = {
    1: "avoir", 2: "être", 22: "finir", 23: "haïr", 24: "bruire", 25: "aller", 26: "venir",
    27: "sentir", 28: "vêtir", 29: "courir", 30: "mourir", 31: "ouvrir", 32: "servir", 33: "gésir",
    34: "cueillir", 35: "assaillir", 36: "fuir", 37: "conquérir", 38: "bouillir", 39: "prévoir",
    40: "voir", 41: "pourvoir", 42: "apercevoir", 43: "pouvoir", 44: "vouloir", 45: "devoir",
    46: "savoir", 47: "chaloir", 48: "pleuvoir", 49: "valoir", 50: "asseoir", 51: "surseoir",
    52: "messeoir", 53: "mouvoir", 54: "choir", 55: "répondre", 56: "apprendre", 57: "peindre",
    58: "rompre", 59: "accroître", 60: "vaincre", 61: "faire", 62: "distraire", 63: "plaire",
    64: "mettre", 65: "battre", 66: "suivre", 67: "vivre", 68: "frire", 69: "dire", 70: "lire",
    71: "écrire", 72: "rire", 73: "conduire", 74: "boire", 75: "croire", 76: "croître",
    77: "connaître", 78: "naître", 79: "repaître", 80: "résoudre", 81: "coudre", 82: "moudre",
    83: "conclure", 84: "clore", 85: "apparoir", 87: "ouïr", 90: "ramentevoir", 91: "fiche",
    92: "chauvir", 93: "circuir", 94: "taire", 95: "accroitre", 96: "connaitre", 97: "naitre",
    98: "repaitre", 100: "comparoir", 101: "courre", 102: "férir", 103: "issir", 104: "rassir",
    105: "ravoir", 106: "tistre", 107: "souloir", 108: "enquerre", 109: "douloir", 110: "ardoir",
}

# Models tried on a verb: those whose catalogue verb ends with the same two
# letters (ï counting as i), and the regular second group for every -ir and -ire verb.
MODELES_ESSAYES = [m for m in CATALOGUE if 22 <= m <= 98]


def _fin(mot):
    return mot[-2:].replace("ï", "i")


def candidats(inf):
    r = {m for m in MODELES_ESSAYES if _fin(inf) == _fin(CATALOGUE[m])}
    if inf.endswith(("ir", "ïr")):
        r.add(22)
    if inf.endswith("ire"):
        r.add(24)
    return sorted(r)


def prefixe_commun(a, b):
    n = 0
    while n < min(len(a), len(b)) and a[n] == b[n]:
        n += 1
    return n


def preference(inf, m):
    """Order among models that fit a verb equally well: the catalogue verb
    that ends (then begins) like it, then the lower number."""
    v = CATALOGUE[m]
    return (-suffixe_commun(inf, v), -prefixe_commun(inf, v), m)


def suffixe_commun(a, b):
    n = 0
    while n < min(len(a), len(b)) and a[-1 - n] == b[-1 - n]:
        n += 1
    return n


# ---------------------------------------------------------------------------
# First group: the catalogue number from the spelling of the infinitive.

CONSONNES = set("bcdfghjklmnpqrstvwxz")


def premier_groupe(inf, e_grave):
    """Catalogue number (210-255) of a first-group verb; e_grave tells that an
    -eler/-eter verb takes è instead of doubling its consonant (traditional spelling)."""
    v = inf
    if v in ("envoyer", "renvoyer"):
        return 236
    if v.endswith("éger"):
        return 241
    if v.endswith("écer"):
        return 243
    if v.endswith("ecer") and not v.endswith("scer") and len(v) > 4 and v[-5] in CONSONNES:
        return 244
    if v.endswith("scer"):
        return 245
    if v.endswith("cer"):
        return 246
    if v.endswith("ger"):
        return 242
    if v.endswith("égner"):
        return 248
    if v.endswith("gner"):
        return 247
    if v.endswith("équer"):
        return 225
    if v.endswith("quer"):
        return 224
    if v.endswith("éguer"):
        return 227
    if v.endswith("guer"):
        return 226
    if v.endswith("ouer"):
        return 228
    if v.endswith("uer"):
        return 229
    if v.endswith("ailler"):
        return 230
    if v.endswith("eiller"):
        return 231
    if v.endswith("ouiller"):
        return 232
    if v.endswith("iller"):
        return 233
    if v.endswith("llier"):
        return 234
    if v.endswith("ier"):
        return 235
    if v.endswith("ayer"):
        return 240
    if v.endswith("oyer"):
        return 238
    if v.endswith("uyer"):
        return 237
    if v.endswith("yer"):
        return 239
    if v.endswith("éer"):
        return 254
    L = len(v)
    c1 = v[L - 3] if L >= 3 else ""
    c2 = v[L - 4] if L >= 4 else ""
    c3 = v[L - 5] if L >= 5 else ""
    if c2 == "é" or (c3 == "é" and c2 in CONSONNES and c1 != "u"):
        return 210
    if (c1 in "lt" and c2 == "e"):
        if c1 == "l":
            return 251 if e_grave else 250
        return 253 if e_grave else 252
    if v.endswith("ller"):
        return 249
    if (c1 in "cmnprsv" and c2 == "e") or (c3 == "e" and c2 == "v"):
        return 220
    return 255


def sans_accents(s):
    return "".join(c for c in unicodedata.normalize("NFD", s) if unicodedata.category(c) != "Mn")
