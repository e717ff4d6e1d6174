#!/usr/bin/env python3
"""Seeds for the validator's fuzz target: five bytes that choose a question
(verb, tense and person, voice and switches) followed by an answer in
Windows-1252, for a spread of questions and of answers a learner types.

    fuzz/graines-validation.py DOSSIER
"""
import hashlib
import pathlib
import sys

REPONSES = ["j'aime", "je aime", "qu'il parte", "que il parte", "je suis allée", "j'ai allé",
            "nous avons fini", "elle est partie", "lave-toi", "je me suis lavé", "j'ai été aimé",
            "tu chantés", "", "   ", "aime", "je j'aime", "'''", "sois passé"]


def main():
    sortie = pathlib.Path(sys.argv[1])
    sortie.mkdir(parents=True, exist_ok=True)
    n = 0
    for k, reponse in enumerate(REPONSES):
        for verbe in (0, 1000, 4321, 9000):
            for question in (3, 3 + 21, 13, 13 + 42, 7 + 21 * 2, 2 + 21):
                for switches in (0, 1, 2, 4):
                    donnee = bytes([verbe & 255, (verbe >> 8) & 255, 0, question, switches]) + reponse.encode("cp1252")
                    (sortie / hashlib.sha1(donnee).hexdigest()).write_bytes(donnee)
                    n += 1
    print(f"{n} graines dans {sortie}")


if __name__ == "__main__":
    main()
