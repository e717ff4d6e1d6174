#!/usr/bin/env python3
"""Checks the grammar of the program's own French texts (the string literals of
src/, app/ and cli/) with Grammalecte, from the builders' cache (see
tools/lexique/sources.py; the package is the one the lexicon builder fetches).

    python3 tools/francais/verifier.py

Typographic rules are left out: the windows keep the conventions they chose.
A finding that a reviewer judged right French stays in EXCEPTIONS, with why.
Exit status 0 when no other finding remains, 1 otherwise, 77 when Grammalecte
is not in the cache (the test is then skipped).
"""

import os
import re
import subprocess
import sys

ICI = os.path.dirname(os.path.abspath(__file__))
RACINE = os.path.dirname(os.path.dirname(ICI))
sys.path.insert(0, os.path.join(RACINE, "tools", "lexique"))
import sources  # noqa: E402

# Options of Grammalecte that are typography, not spelling or grammar.
TYPOGRAPHIE = ["typo", "apos", "esp", "nbsp", "tab", "unit", "num", "nf", "liga", "mapos", "chim", "ocr",
               "maj", "html", "latex", "idrule", "datepast", "date", "redon1", "redon2", "bs", "pleo",
               "poncfin", "virg"]

# (text found, beginning of the sentence): findings reviewed as right French.
EXCEPTIONS = {
    ("ai", "1- forme en ..ai.."),          # a spelling pattern, not a verb
    ("puis", "/ne puis pas"),             # a form quoted for the negative
    ("accent(s", ". Vérifiez le(s) accent(s)"),  # one or more accents
    ("le", ". Vérifiez le(s) accent(s)"),
    ("A", "A propos de Rorur"),           # capital without its accent, as the menu writes it
    ("affichée", "Valider -> vue par temps affichée"),  # a measuring tool's label: the view is shown
    # Words quoted as words: « en », « nous » et « vous », se, ne.
    ("en » se", "Dans « s'en aller », « en » se place"),
    ("prennent", "Au passé simple, « nous » et « vous » prennent"),
    ("se s'", "Devant une voyelle ou un h muet, je, me, te, se s'élident"),
    ("se ne", "je, me, te, se ne s'élident que"),
    ("seuls", "Au présent, seuls être, avoir, aller et faire"),  # seuls ces verbes
    ("convient", "ne convient pas : on demande"),  # « Le pronom X ne convient pas »: X is put in between
    # %1 is a number put in by the window, never 1 where the plural is written.
    ("verbes", "Livret de %1 verbes"),
    ("verbes", "Les options ne laissent que %1 verbes"),
    ("réponses", "Vos %1 réponses ont été exportées"),
    ("réponses", "vos %1 réponses enregistrées"),
    ("erreurs", "les %1 erreurs qui attendaient"),
    ("réponse", "Semaine du %1 : %2 réponse%3"),  # %3 is the plural's s
    ("repartira", "Effacer l'historique supprime définitivement"),  # « Mes progrès » is one window
    ("enregistrées", "rorur-cli progres [--format"),  # a help line: columns, not a sentence
    ("HOME", "Vos réponses ne peuvent pas être enregistrées"),  # the variable named HOME
    ("la", "Vos réponses ne peuvent pas être enregistrées"),
    ("libellé", "section libellé réponses"),  # the header line of a table
    ("réponses", "section libellé réponses"),
}

LITTERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"(?:_w)?')


def textes(chemin):
    """(line, text) of the string literals, adjacent ones joined, comments left out."""
    with open(chemin, encoding="utf-8") as f:
        s = f.read()
    s = re.sub(r"//[^\n]*", lambda m: " " * len(m.group(0)), s)
    for m in re.finditer(r'(?:"(?:[^"\\\n]|\\.)*"(?:_w)?\s*)+', s):
        t = "".join(LITTERAL.findall(m.group(0)))
        t = t.replace("\\r", " ").replace("\\n", " ").replace('\\"', '"').replace("\\t", " ").replace("&", "")
        if re.search(r"[a-zà-ÿ]{3,} [a-zà-ÿ]{2,}", t):
            yield s.count("\n", 0, m.start()) + 1, t


def main():
    paquet = os.path.join(sources.dossier_cache(), "x", "python3-grammalecte", "usr", "lib", "python3",
                          "dist-packages")
    if not os.path.isdir(os.path.join(paquet, "grammalecte")):
        print(f"Grammalecte absent du cache ({paquet}) : vérification sautée", file=sys.stderr)
        return 77
    sys.path.insert(0, paquet)
    import grammalecte
    correcteur = grammalecte.GrammarChecker("fr")
    moteur = correcteur.getGCEngine()
    options = dict(moteur.getOptions())
    for o in TYPOGRAPHIE:
        options[o] = False
    moteur.setOptions(options)

    fichiers = subprocess.run(["git", "-C", RACINE, "ls-files", "src/*.cpp", "src/*.h", "app/*.cpp", "app/*.h",
                               "cli/*.cpp", "cli/*.h"], stdout=subprocess.PIPE, check=True, text=True)
    fautes = 0
    for nom in fichiers.stdout.split():
        for ligne, texte in textes(os.path.join(RACINE, nom)):
            erreurs, _ = correcteur.getParagraphErrors(texte)
            for e in erreurs:
                trouve = texte[e["nStart"]:e["nEnd"]]
                if any(trouve == a and texte.strip().startswith(b) for a, b in EXCEPTIONS):
                    continue
                fautes += 1
                print(f"{nom}:{ligne} : « {trouve} » {e['sMessage']} — {texte.strip()[:120]}")
    print(f"français : {fautes} faute(s)")
    return 1 if fautes else 0


if __name__ == "__main__":
    sys.exit(main())
