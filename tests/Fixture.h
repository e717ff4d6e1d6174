// Shared helpers of the tests: the fixture lexicon, UTF-8 <-> Windows-1252,
// and a one-call conjugation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Globals.h"
#include "engine/FlechirVb.h"
#include "lexicon/LstVerbe.h"

namespace rorur::test {

// The fixture lexicon (tests/fixtures/lexique.tsv), loaded once and sorted.
const TLexique& Lexique();
std::string CheminLexique();
// The program's own lexicon (data/vorav00.dat), loaded once and sorted.
const TLexique& LexiqueComplet();

// Windows-1252 -> UTF-8 and back (a test's literal is UTF-8).
std::string U(std::string_view cp1252);
std::string W(std::string_view utf8);

// Writes an enciphered data file whose lines are `lignes` (UTF-8) as they
// stand: in version 1 by default (no header nor CRC), or in version 2 with
// its header and CRC (each verb line then ends with its usage fields).
void EcrireDonnees(const std::string& chemin, const std::vector<std::string>& lignes, int version = 1);
// A lexicon loaded and sorted from a data file of these lines, written as
// EcrireDonnees does.
TLexique LexiqueEcrit(const std::vector<std::string>& lignes, int version = 1);
// A fresh temporary folder for one test, ending with '/'.
std::string DossierTemporaire();

struct TReglages {
  TVoix voix = vActive;
  int genre = 0;  // 0 or 3
  bool nouvOrtho = false;
  int aux = -1;  // -1: the verb's own auxiliary
};

// Looks the infinitive up in the fixture lexicon (defaults when absent) and
// conjugates it; the passive conjugates the active first, as callers do.
TInfoVerbe Conjuguer(TMoteurCnj& m, std::string_view infinitifUtf8, const TReglages& r = {});
// A cell of the grid, in UTF-8.
std::string Cel(const TMoteurCnj& m, int t, int p);

}  // namespace rorur::test
