"""Construction lists (TableRections) of the verbs."""


def deriver(constructeur):
    """Sets the construction list of the entries (none yet)."""


def ecrire(chemin, listes):
    with open(chemin, "w", encoding="utf-8", newline="\n") as f:
        f.write("# TableRections: the construction lists that the usage rows name by number.\n"
                "# Built by tools/lexique/construire.py; do not edit.\n"
                "#numero\tliste\n")
        for liste, n in sorted(listes.items(), key=lambda x: x[1]):
            f.write(f"{n}\t" + "".join(f"{c};" for c in liste) + "\n")
