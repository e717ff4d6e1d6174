#!/usr/bin/env python3
"""Checks the help of Rorur.

  verifier_aide.py projet DOSSIER_AIDE
      the Qt Help project: every file listed exists and every page is listed, every
      reference of the contents, of the index, of the links between pages and of
      contextes.tsv points to an existing page and anchor; French spacing in the text.
  verifier_aide.py compilation DOSSIER_AIDE QHELPGENERATOR DOSSIER_TRAVAIL
      compiles a copy of the project and checks what qhelpgenerator wrote.
  verifier_aide.py exemples DOSSIER_AIDE RORUR_CLI
      every conjugated form shown in a page is one that rorur-cli produces.

Exit status 0 when everything holds, 1 otherwise; each fault is printed on its own line.
"""

import html.parser
import os
import shlex
import shutil
import sqlite3
import subprocess
import sys
import xml.etree.ElementTree as ET

ESPACES_INSECABLES = "\u00a0\u202f"
NAMESPACE = "org.rorur.aide"
DOSSIER_VIRTUEL = "doc"


class Page(html.parser.HTMLParser):
    """What the checks need from one page: anchors, links, text and the checked forms."""

    SANS_TYPO = {"code", "kbd", "pre", "samp", "script", "style"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.ancres = set()
        self.liens = []          # (href, line)
        self.textes = []         # (text, line) outside code
        self.titre = ""
        self.exemples = []       # (verb, options, form, line)
        self._pile = []          # open elements: (tag, attrs)
        self._dans_titre = False
        self._collecte = None    # form being collected: [verb, options, text, line]

    def _verbe_courant(self):
        for tag, attrs in reversed(self._pile):
            if "data-verbe" in attrs:
                return attrs["data-verbe"], attrs.get("data-options", "")
        return None

    def handle_starttag(self, tag, attrs):
        a = {k: (v or "") for k, v in attrs}
        if "id" in a:
            self.ancres.add(a["id"])
        if tag == "a" and "name" in a:
            self.ancres.add(a["name"])
        if tag == "a" and "href" in a:
            self.liens.append((a["href"], self.getpos()[0]))
        if tag == "title":
            self._dans_titre = True
        if tag in ("br", "meta", "link", "img", "hr", "input"):
            return
        self._pile.append((tag, a))
        classes = a.get("class", "").split()
        # A form to check: an element of class "f", or a cell of a table of forms.
        if self._collecte is None and ("f" in classes or tag == "td"):
            contexte = self._verbe_courant()
            if "f" in classes or (tag == "td" and contexte is not None):
                self._collecte = [contexte, len(self._pile), "", self.getpos()[0]]

    def handle_endtag(self, tag):
        if tag == "title":
            self._dans_titre = False
        while self._pile:
            t, _ = self._pile.pop()
            if self._collecte is not None and len(self._pile) < self._collecte[1]:
                contexte, _, texte, ligne = self._collecte
                self._collecte = None
                texte = " ".join(texte.split())
                if texte:
                    self.exemples.append((contexte, texte, ligne))
            if t == tag:
                break

    def handle_data(self, data):
        if self._dans_titre:
            self.titre += data
        if self._collecte is not None:
            self._collecte[2] += data
        if not any(t in self.SANS_TYPO or "msg" in a.get("class", "").split() for t, a in self._pile):
            self.textes.append((data, self.getpos()[0]))


def lire_page(chemin):
    p = Page()
    with open(chemin, encoding="utf-8") as f:
        p.feed(f.read())
    p.close()
    return p


def fautes_typo(texte):
    """French spacing: a non-breaking space before ; : ! ? », after «."""
    fautes = []
    for i, c in enumerate(texte):
        avant = texte[i - 1] if i > 0 else ""
        if c in ";:!?»":
            if avant == " ":
                fautes.append(f"espace ordinaire avant « {c} »")
            elif avant and avant not in ESPACES_INSECABLES and avant not in "?!»)" and c != "»":
                fautes.append(f"pas d'espace insécable avant « {c} »")
            elif c == "»" and avant not in ESPACES_INSECABLES:
                fautes.append("pas d'espace insécable avant « » »")
        if c == "«":
            apres = texte[i + 1] if i + 1 < len(texte) else ""
            if apres not in ESPACES_INSECABLES:
                fautes.append("pas d'espace insécable après « « »")
    return fautes


def charger_projet(dossier):
    arbre = ET.parse(os.path.join(dossier, "rorur.qhp"))
    return arbre.getroot()


def verifier_projet(dossier):
    fautes = []
    racine = charger_projet(dossier)
    if racine.findtext("namespace") != NAMESPACE:
        fautes.append(f"rorur.qhp : l'espace de noms doit être {NAMESPACE}")
    if racine.findtext("virtualFolder") != DOSSIER_VIRTUEL:
        fautes.append(f"rorur.qhp : le dossier virtuel doit être {DOSSIER_VIRTUEL}")

    fichiers = [f.text.strip() for f in racine.iter("file")]
    for f in fichiers:
        if not os.path.isfile(os.path.join(dossier, f)):
            fautes.append(f"rorur.qhp : le fichier {f} n'existe pas")
    if len(set(fichiers)) != len(fichiers):
        fautes.append("rorur.qhp : un fichier est listé deux fois")
    for f in sorted(os.listdir(dossier)):
        if f.endswith((".html", ".css")) and f not in fichiers:
            fautes.append(f"rorur.qhp : {f} n'est pas listé dans <files>")

    pages = {}
    for f in fichiers:
        if f.endswith(".html") and os.path.isfile(os.path.join(dossier, f)):
            pages[f] = lire_page(os.path.join(dossier, f))

    def cible(ref, origine):
        page, _, ancre = ref.partition("#")
        if page not in pages:
            return f"{origine} : la page {page} n'existe pas ou n'est pas listée"
        if ancre and ancre not in pages[page].ancres:
            return f"{origine} : l'ancre {ancre} manque dans {page}"
        return None

    dans_sommaire = set()
    for s in racine.iter("section"):
        ref = s.get("ref", "")
        if not s.get("title"):
            fautes.append(f"table des matières : l'entrée {ref} n'a pas de titre")
        faute = cible(ref, "table des matières")
        if faute:
            fautes.append(faute)
        dans_sommaire.add(ref.partition("#")[0])
    for p in pages:
        if p not in dans_sommaire:
            fautes.append(f"table des matières : la page {p} n'y figure pas")

    noms = set()
    for k in racine.iter("keyword"):
        nom, ref = k.get("name", ""), k.get("ref", "")
        if not nom:
            fautes.append(f"index : une entrée vers {ref} n'a pas de nom")
        if (nom, ref) in noms:
            fautes.append(f"index : « {nom} » est en double")
        noms.add((nom, ref))
        faute = cible(ref, f"index « {nom} »")
        if faute:
            fautes.append(faute)

    for nom, page in pages.items():
        if not page.titre.strip():
            fautes.append(f"{nom} : la page n'a pas de titre")
        for href, ligne in page.liens:
            if "://" in href or href.startswith("mailto:"):
                continue
            ref = href if not href.startswith("#") else nom + href
            faute = cible(ref, f"{nom}:{ligne}")
            if faute:
                fautes.append(faute)
        for texte, ligne in page.textes:
            for faute in fautes_typo(texte):
                fautes.append(f"{nom}:{ligne} : {faute} dans « {texte.strip()[:60]} »")
        for contexte, forme, ligne in page.exemples:
            if contexte is None:
                fautes.append(f"{nom}:{ligne} : la forme « {forme} » n'a pas de verbe (data-verbe)")

    numeros = set()
    with open(os.path.join(dossier, "contextes.tsv"), encoding="utf-8") as f:
        for n, ligne in enumerate(f, 1):
            ligne = ligne.rstrip("\n")
            if not ligne or ligne.startswith("#"):
                continue
            champs = ligne.split("\t")
            if len(champs) != 3 or not champs[0].isdigit() or not champs[2].strip():
                fautes.append(f"contextes.tsv:{n} : trois colonnes attendues (numéro, page, description)")
                continue
            if champs[0] in numeros:
                fautes.append(f"contextes.tsv:{n} : le numéro {champs[0]} est en double")
            numeros.add(champs[0])
            faute = cible(champs[1], f"contextes.tsv:{n}")
            if faute:
                fautes.append(faute)
    if not numeros:
        fautes.append("contextes.tsv : aucun numéro")
    return fautes


def verifier_compilation(dossier, qhelpgenerator, travail):
    fautes = []
    if os.path.isdir(travail):
        shutil.rmtree(travail)
    shutil.copytree(dossier, travail)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    r = subprocess.run([qhelpgenerator, "rorur.qhcp", "-o", "rorur.qhc"], cwd=travail,
                       capture_output=True, text=True, env=env)
    if r.returncode != 0:
        return [f"qhelpgenerator a échoué ({r.returncode}) : {r.stdout}{r.stderr}"]
    for f in ("rorur.qch", "rorur.qhc"):
        if not os.path.isfile(os.path.join(travail, f)):
            fautes.append(f"qhelpgenerator n'a pas écrit {f}")
    if fautes:
        return fautes

    racine = charger_projet(dossier)
    attendus = {f.text.strip() for f in racine.iter("file")}
    mots = {(k.get("name"), k.get("ref")) for k in racine.iter("keyword")}
    with sqlite3.connect(os.path.join(travail, "rorur.qch")) as qch:
        espaces = [r[0] for r in qch.execute("SELECT Name FROM NamespaceTable")]
        if espaces != [NAMESPACE]:
            fautes.append(f"rorur.qch : espace de noms {espaces}")
        presents = {r[0] for r in qch.execute("SELECT Name FROM FileNameTable")}
        for f in sorted(attendus - presents):
            fautes.append(f"rorur.qch : {f} manque")
        n = qch.execute("SELECT COUNT(*) FROM IndexTable").fetchone()[0]
        if n != len(mots):
            fautes.append(f"rorur.qch : {n} entrées d'index au lieu de {len(mots)}")
    with sqlite3.connect(os.path.join(travail, "rorur.qhc")) as qhc:
        lignes = list(qhc.execute("SELECT Name, FilePath FROM NamespaceTable"))
        if len(lignes) != 1 or lignes[0][0] != NAMESPACE:
            fautes.append(f"rorur.qhc : documentation enregistrée {lignes}")
        elif os.path.isabs(lignes[0][1]):
            fautes.append(f"rorur.qhc : chemin absolu {lignes[0][1]}, la collection ne pourrait pas être déplacée")
    return fautes


def normaliser(forme):
    for c in ESPACES_INSECABLES:
        forme = forme.replace(c, " ")
    forme = " ".join(forme.split())
    return forme.replace("' ", "'").replace(" -", "-").strip()


def verifier_exemples(dossier, cli):
    fautes = []
    par_demande = {}
    for f in sorted(os.listdir(dossier)):
        if f.endswith(".html"):
            for contexte, forme, ligne in lire_page(os.path.join(dossier, f)).exemples:
                if contexte is not None:
                    par_demande.setdefault(contexte, []).append((forme, f, ligne))
    for (verbe, options), formes in sorted(par_demande.items()):
        r = subprocess.run([cli, "conjuguer", "--format", "tsv", *shlex.split(options), verbe],
                           capture_output=True, text=True)
        if r.returncode != 0:
            fautes.append(f"rorur-cli refuse « {verbe} » {options} : {r.stderr.strip()}")
            continue
        connues = set()
        for ligne in r.stdout.splitlines():
            champs = ligne.split("\t")
            if len(champs) == 4 and champs[3].strip():
                connues.add(normaliser(champs[3]))
        for forme, page, ligne in formes:
            if normaliser(forme) not in connues:
                fautes.append(f"{page}:{ligne} : « {forme} » n'est pas une forme de « {verbe} » {options}")
    if not par_demande:
        fautes.append("aucun exemple à vérifier")
    n = sum(len(f) for f in par_demande.values())
    print(f"{n} formes vérifiées ({len(par_demande)} demandes à rorur-cli)")
    return fautes


def main(argv):
    if len(argv) >= 3 and argv[1] == "projet":
        fautes = verifier_projet(argv[2])
    elif len(argv) >= 5 and argv[1] == "compilation":
        fautes = verifier_compilation(argv[2], argv[3], argv[4])
    elif len(argv) >= 4 and argv[1] == "exemples":
        fautes = verifier_exemples(argv[2], argv[3])
    else:
        print(__doc__)
        return 2
    for f in fautes:
        print(f)
    print(f"{argv[1]} : {len(fautes)} faute(s)")
    return 1 if fautes else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
