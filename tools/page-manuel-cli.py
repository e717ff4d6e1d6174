#!/usr/bin/env python3
"""The manual page of rorur-cli, written from what the tool itself says.

    tools/page-manuel-cli.py RORUR_CLI SORTIE [--version V]

Reads « rorur-cli --help », then « rorur-cli COMMANDE --help » for each
command of its « Utilisation » that answers one of its own, and writes the
page in roff (UTF-8).  The page follows the help, so a change of the help
changes the page at the next build; only the sections the help has no place
for (files, see also) are written here.

Layout of a help text: blocks parted by blank lines; a line at the margin
that ends with « : » opens a section whose indented lines are items (a term,
two spaces or more, its description; a deeper line goes on with the
description); other lines are paragraphs.
"""
import argparse
import re
import subprocess
import sys

ENTETES = {
    "utilisation": "SYNOPSIS",
    "codes de sortie": "CODE DE RETOUR",
}


def lancer(cli, args):
    r = subprocess.run([cli] + args, capture_output=True, text=True, check=False)
    return r.returncode, r.stdout


def roff(texte):
    """Text as roff prints it: backslashes, hyphens of options, dots."""
    texte = texte.replace("\\", "\\e")
    texte = re.sub(r"(?<![\w])-", r"\\-", texte)
    # French quotes keep their words on the line.
    texte = texte.replace("« ", "«\\ ").replace(" »", "\\ »")
    if texte.startswith((".", "'")):
        texte = "\\&" + texte
    return texte


def blocs(texte):
    bloc = []
    for ligne in texte.splitlines():
        if ligne.strip():
            bloc.append(ligne.rstrip())
        elif bloc:
            yield bloc
            bloc = []
    if bloc:
        yield bloc


def retrait(ligne):
    return len(ligne) - len(ligne.lstrip(" "))


def elements(lignes):
    """Items of indented lines: (term, description)."""
    items = []
    base = None
    for ligne in lignes:
        r = retrait(ligne)
        if base is None:
            base = r
        if r > base and items:
            terme, desc = items[-1]
            items[-1] = (terme, (desc + " " + ligne.strip()).strip())
            continue
        morceaux = re.split(r"\s{2,}", ligne.strip(), maxsplit=1)
        items.append((morceaux[0], morceaux[1] if len(morceaux) > 1 else ""))
    return items


def ecrire_items(sortie, items):
    for terme, desc in items:
        sortie.append(".TP")
        sortie.append(".B " + roff(terme))
        if desc:
            sortie.append(roff(desc))


def ecrire_aide(sortie, texte, premiere):
    """The blocks of one help text; `premiere` for the tool's own help."""
    description = False
    for bloc in blocs(texte):
        tete = bloc[0]
        if premiere and " — " in tete and not tete.startswith(" "):
            nom, quoi = tete.split(" — ", 1)
            sortie += [".SH NOM", roff(nom) + " \\- " + roff(quoi)]
            bloc = bloc[1:]
            if not bloc:
                continue
            tete = bloc[0]
        m = re.match(r"^(\S.*?)\s*:\s*(.*)$", tete)
        suite_indentee = len(bloc) > 1 and retrait(bloc[1]) > 0
        if m and not m.group(2) and (suite_indentee or len(bloc) == 1):
            titre = m.group(1)
            cle = titre.lower()
            if cle in ENTETES:
                sortie.append(".SH " + ENTETES[cle])
            else:
                if not description:
                    sortie.append(".SH DESCRIPTION")
                    description = True
                sortie.append('.SS "' + roff(titre) + '"')
            indentees = [l for l in bloc[1:] if retrait(l) > 0]
            ecrire_items(sortie, elements(indentees))
            reste = [l for l in bloc[1:] if retrait(l) == 0]
            if reste:
                sortie += [".PP", roff(" ".join(reste))]
            continue
        if tete.startswith(" "):
            # Indented lines without a heading: items of the section above.
            ecrire_items(sortie, elements(bloc))
            continue
        if tete.lower().startswith("codes de sortie"):
            sortie += [".SH " + ENTETES["codes de sortie"], roff(" ".join(l.strip() for l in bloc))]
            continue
        if not description:
            sortie.append(".SH DESCRIPTION")
            description = True
        sortie += [".PP", roff(" ".join(l.strip() for l in bloc))]


def main():
    p = argparse.ArgumentParser()
    p.add_argument("cli")
    p.add_argument("sortie")
    p.add_argument("--version", default="")
    a = p.parse_args()

    code, aide = lancer(a.cli, ["--help"])
    if code != 0 or not aide.strip():
        sys.exit(f"page-manuel-cli.py : « {a.cli} --help » n'a rien donné ({code})")

    sortie = [
        '.\\" -*- coding: UTF-8 -*-',
        '.\\" Écrite par tools/page-manuel-cli.py d\'après « rorur-cli --help » : ne pas modifier.',
        f'.TH RORUR\\-CLI 1 "" "Rorur {a.version}" "Commandes"',
        # French words, English hyphenation patterns: no hyphenation.
        ".nh",
        ".ad l",
    ]
    ecrire_aide(sortie, aide, True)

    # The commands that have a help of their own.
    commandes = []
    for ligne in aide.splitlines():
        m = re.match(r"^\s+rorur-cli\s+([a-zé]+)\b", ligne)
        if m and m.group(1) not in commandes:
            commandes.append(m.group(1))
    for c in commandes:
        code, texte = lancer(a.cli, [c, "--help"])
        if code != 0 or not texte.strip() or texte == aide:
            continue
        sortie.append(f'.SH "RORUR\\-CLI {c.upper()}"')
        lignes = texte.splitlines()
        # Its first line is its synopsis.
        if lignes and lignes[0].startswith("rorur-cli"):
            sortie += [".PP", ".B " + roff(lignes[0].strip())]
            texte = "\n".join(lignes[1:])
        corps = []
        ecrire_aide(corps, texte, False)
        # Inside a command's section, its own headings are subsections.
        sortie += [l for l in corps if l != ".SH DESCRIPTION"]

    sortie += [
        ".SH FICHIERS",
        ".TP",
        ".I /usr/share/rorur/vorav00.dat",
        "Le fichier des verbes, cherché à côté du programme, puis dans",
        ".I ../share/rorur/",
        "par rapport à son dossier, puis dans le dossier de données de l'installation.",
        ".TP",
        ".I ~/.config/Zazuda/Vaziv7/rorur.svg",
        "Les options du programme de bureau, que",
        ".B rorur\\-cli exercice",
        "lit (ou le fichier",
        ".I rorur.svg",
        "à côté du programme).",
        "Il ne l'écrit jamais.",
        '.SH "VOIR AUSSI"',
        ".BR rorur (1)",
    ]
    with open(a.sortie, "w", encoding="utf-8") as f:
        f.write("\n".join(sortie) + "\n")


if __name__ == "__main__":
    main()
