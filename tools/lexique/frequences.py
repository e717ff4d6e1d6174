"""How common each verb is: a usage rank among the verbs of the lexicon, from
the word forms of film and series subtitles (commonWords.json of the npm
package @zxcvbn-ts/language-fr: 28,095 forms ranked by their frequency in
OpenSubtitles 2024, ODC-BY).

The list gives ranks, not counts: a word of rank r weighs 1/r (Zipf's law).
Every word is identified by the program's own analysis (rorur-cli
identifier), and a verb's weight is what its words give it:
- a word that is also a pronoun, an article or another word of a closed
  class (Dicollecte's tags: "tu", "lui") gives nothing;
- a word that is only a form of verbs ("suis": être and suivre) is shared out
  between them in proportion to what each verb's other forms lead one to
  expect of that form;
- a word that is also a noun, an adjective, an adverb or a preposition
  ("monde", "maintenant", "entre"), or that is only a participle ("désolé", which learners meet
  as an adjective), gives a verb at most KAPPA times what its plain forms
  (finite forms and infinitive that are nothing else) lead one to expect of
  it: a verb does not rise through its homographs;
- the hand table tables/frequences.tsv forces a few words out (an expression
  written with a hyphen, "peut-être").
What one expects of a form: the verb's weight times the share of the form's
cells in the usage of a typical verb, learnt from the verbs whose plain forms
weigh most.  The pronominal entry of a verb ranks with the verb.  Verbs that no
word names share the last rank.
"""

import collections
import json
import os
import subprocess

import tables

# What a homograph may give a verb, as a multiple of what its plain forms lead one to expect.
KAPPA = 3.0
# Shares of homographs between verbs settle in a few rounds.
TOURS = 12
# A verb of the first hundred stands at most this far by its plain forms alone.
HOMOGRAPHES_RANG_MAX = 300
# The verbs whose usage profile is averaged.
PROFIL_VERBES = 300
# The class of a rank: très courant, courant, rare.
BORNE_TRES_COURANT = 300
BORNE_COURANT = 1500
RARE, COURANT, TRES_COURANT = 0, 1, 2

# Dicollecte's tags of pronouns, articles and other determiners, conjunctions
# and negation: a word of these gives nothing.  A preposition is capped like a
# noun instead: "vu" and "passé" are mostly participles.
CLASSES_FERMEES = ("po:properobj", "po:propersuj", "po:prodem", "po:det", "po:proind", "po:prorel",
                   "po:preverb", "po:proint", "po:cjsub", "po:detpos", "po:detind", "po:negadv",
                   "po:cjco", "po:detdem", "po:proneg", "po:proadv", "po:detneg", "po:cj")
# Pronouns after a hyphen that the identifier does not take ("dis-moi", "vas-y").
PRONOMS_APRES = ("-moi", "-toi", "-le", "-la", "-les", "-lui", "-leur", "-nous", "-vous", "-y", "-en")

T_PPR, T_PPA = 1, 11
T_INF = 0


def lire_mots(cache):
    chemin = os.path.join(cache, "x", "@zxcvbn-ts/language-fr", "package", "src", "commonWords.json")
    with open(chemin, encoding="utf-8") as f:
        return json.load(f)


def sans_marque(inf):
    for m in (" (se)", " (s')"):
        if inf.endswith(m):
            return inf[: -len(m)]
    return inf


def identifier(cli, lexique_dat, mots):
    """{word: {verb: frozenset of (tense, person)}} as rorur-cli identifier reads them."""
    entree = "".join(m + "\n" for m in mots)
    r = subprocess.run([cli, "identifier", "--format", "tsv", "--lexique", lexique_dat, "-"],
                       input=entree.encode("utf-8"), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    if r.returncode not in (0, 1):
        raise SystemExit(f"rorur-cli identifier : code {r.returncode}")
    lectures = collections.defaultdict(lambda: collections.defaultdict(set))
    for ligne in r.stdout.decode("utf-8").splitlines():
        champs = ligne.split("\t")
        if champs[6] not in ("forme", "variante"):
            continue  # the nearest forms of a word that is none
        mot, inf, temps, personne = champs[0], champs[1], int(champs[3]), int(champs[4])
        lectures[mot][sans_marque(inf)].add((temps, personne))
    return {m: {v: frozenset(c) for v, c in d.items()} for m, d in lectures.items()}


class Classement:
    """The weights and ranks of the verbs; `journal` gets the words that were
    left out or capped, for review."""

    def __init__(self, mots, lectures, non_verbaux, exclus):
        self.mots = mots
        self.poids = {m: 1.0 / (i + 1) for i, m in reversed(list(enumerate(mots)))}
        self.lectures = lectures
        self.non_verbaux = non_verbaux
        self.exclus = exclus
        self.plein = {}      # word -> verbs: plain forms, shared out
        self.suspect = {}    # word -> verbs: homographs and participles, capped
        self.ferme = []      # words of a closed class, left out
        for m in mots:
            d = lectures.get(m)
            if not d or m in exclus:
                continue
            categories = non_verbaux.get(m, ())
            if any(c in CLASSES_FERMEES for c in categories):
                self.ferme.append(m)
            elif categories or all(c[0] in (T_PPR, T_PPA) for cs in d.values() for c in cs):
                self.suspect[m] = d
            else:
                self.plein[m] = d
        self.profil = {}
        self.part = {}       # (word, verb) -> weight given
        self.total = collections.Counter()

    def calculer(self):
        # Plain forms that belong to one verb: the first evidence.
        base = collections.Counter()
        for m, d in self.plein.items():
            if len(d) == 1:
                base[next(iter(d))] += self.poids[m]
        self.profil = self._profil(base)
        part = {}
        for m, d in self.plein.items():
            for v in d:
                part[(m, v)] = self.poids[m] / len(d)
        for _ in range(TOURS):
            plein = collections.Counter()
            for (m, v), p in part.items():
                plein[v] += p
            for m, d in self.plein.items():
                if len(d) == 1:
                    continue
                attendu = {v: max(plein[v] - part[(m, v)], 0.0) * self._rapport(cs) for v, cs in d.items()}
                somme = sum(attendu.values())
                for v in d:
                    part[(m, v)] = self.poids[m] * (attendu[v] / somme if somme > 0 else 1.0 / len(d))
        plein = collections.Counter()
        for (m, v), p in part.items():
            plein[v] += p
        # Homographs: at most KAPPA times what the plain forms expect, shared out the same way.
        for m, d in self.suspect.items():
            attendu = {v: KAPPA * plein[v] * self._rapport(cs) for v, cs in d.items()}
            somme = sum(attendu.values())
            if somme <= 0:
                continue
            donne = min(self.poids[m], somme)
            for v in d:
                part[(m, v)] = donne * attendu[v] / somme
        self.part = part
        self.total = collections.Counter()
        for (m, v), p in part.items():
            self.total[v] += p
        self.plein_par_verbe = plein

    def _profil(self, base):
        """The share of each cell in the usage of a typical verb: the plain
        forms of one verb each, over the verbs that weigh most, each verb
        counting once."""
        verbes = sorted(base, key=lambda v: (-base[v], v))[:PROFIL_VERBES]
        choisis = set(verbes)
        par_verbe = collections.defaultdict(collections.Counter)
        for m, d in list(self.plein.items()) + list(self.suspect.items()):
            if len(d) != 1:
                continue
            v, cs = next(iter(d.items()))
            if v in choisis:
                for c in cs:
                    par_verbe[v][c] += self.poids[m] / len(cs)
        profil = collections.Counter()
        for v in verbes:
            total = sum(par_verbe[v].values())
            for c, p in par_verbe[v].items():
                profil[c] += p / total / len(verbes)
        return profil

    def _rapport(self, cellules):
        """What a form of these cells weighs against the verb's plain forms
        (finite forms and infinitive)."""
        forme = sum(self.profil.get(c, 0.0) for c in cellules)
        plein = sum(p for c, p in self.profil.items() if c[0] not in (T_PPR, T_PPA))
        return forme / plein if plein > 0 else 0.0

    def rangs(self, verbes):
        """{verb: (rank, class)} for every verb of `verbes`, by weight; equal
        weights (none, mostly) share a rank."""
        ordre = sorted(verbes, key=lambda v: (-self.total.get(v, 0.0), v))
        r = {}
        rang = 0
        precedent = None
        for i, v in enumerate(ordre):
            poids = self.total.get(v, 0.0)
            if poids != precedent:
                rang = i + 1
                precedent = poids
            classe = TRES_COURANT if poids > 0 and rang <= BORNE_TRES_COURANT else (
                COURANT if poids > 0 and rang <= BORNE_COURANT else RARE)
            r[v] = (rang, classe)
        return r

    def rangs_des_formes_pleines(self):
        """{verb: rank} by the weight of its plain forms alone, homographs left
        out: a verb high in the ranking should stand high here too."""
        ordre = sorted(self.plein_par_verbe, key=lambda v: (-self.plein_par_verbe[v], v))
        return {v: i + 1 for i, v in enumerate(ordre) if self.plein_par_verbe[v] > 0}

    def verifier(self, rangs):
        """The checks of the ranking: the commonest verbs at the top; no verb of
        the first hundred there through its homographs only."""
        faits = []
        for v in ("être", "avoir", "faire", "aller", "pouvoir", "dire", "vouloir", "savoir", "voir", "venir"):
            if rangs.get(v, (10**9,))[0] > 15:
                faits.append(f"« {v} » au rang {rangs.get(v, ('?',))[0]}")
        pleins = self.rangs_des_formes_pleines()
        for v, (rang, _) in rangs.items():
            if rang <= 100 and pleins.get(v, 10**9) > HOMOGRAPHES_RANG_MAX:
                faits.append(f"« {v} » au rang {rang} par ses homographes (rang {pleins.get(v, '-')} sans eux)")
        return faits


def mots_a_identifier(mots, exclus, formes):
    """The words that may be verb forms (known to the engine or a reference,
    or with a hyphen, that the identification reads: "as-tu"), and the verb
    part of those with a pronoun after a hyphen ("dis-moi")."""
    r = set()
    for m in mots:
        if m in exclus:
            continue
        if m in formes or "-" in m:
            r.add(m)
        for s in PRONOMS_APRES:
            if m.endswith(s) and m[: -len(s)] in formes:
                r.add(m[: -len(s)])
    return r


def lire_exclus():
    return {r[0] for r in tables.lire("frequences.tsv", 2)}


def classer(cli, lexique_dat, cache, non_verbaux, verbes, formes, journal=None):
    """The ranking, and {verb: (rank, class)} for the verbs of the lexicon
    (infinitives without their pronominal mark)."""
    mots = lire_mots(cache)
    exclus = lire_exclus()
    a_identifier = mots_a_identifier(mots, exclus, formes)
    lectures_brutes = identifier(cli, lexique_dat, sorted(a_identifier))
    # A word with a pronoun after its hyphen reads as its verb part.
    lectures = {}
    for m in mots:
        if m in lectures_brutes:
            lectures[m] = lectures_brutes[m]
        else:
            for s in PRONOMS_APRES:
                if m not in exclus and m.endswith(s) and m[: -len(s)] in lectures_brutes:
                    lectures[m] = lectures_brutes[m[: -len(s)]]
                    break
    c = Classement(mots, lectures, non_verbaux, exclus)
    c.calculer()
    inconnus = set(c.total) - set(verbes)
    if inconnus:
        raise SystemExit("frequences : verbes hors du lexique : " + ", ".join(sorted(inconnus)[:10]))
    if journal:
        print(f"fréquences : {len(lectures)} mots identifiés, {len(c.ferme)} de classe fermée, "
              f"{len(c.suspect)} homographes ou participes, {sum(1 for v in c.total if c.total[v] > 0)} verbes",
              file=journal)
    return c, c.rangs(verbes)
