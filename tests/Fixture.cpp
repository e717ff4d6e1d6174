/*
 * Test helpers: the fixture lexicon is loaded once, texts are converted between UTF-8 and
 * Windows-1252, and lines are written as an enciphered data file that is then loaded into a sorted
 * lexicon. A verb is conjugated into the engine's grid, and Cel reads one cell of it. A static
 * initialiser points XDG_DATA_HOME at a fresh temporary folder before any test runs.
 */
#include "Fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/Cp1252.h"
#include "lexicon/Chiffre.h"
#include "lexicon/FormatDonnees.h"

namespace rorur::test {

namespace {
// No test writes into the history of the user who runs it: the data folder
// is a fresh one of the test run.
[[maybe_unused]] const bool kDonneesDeTest = [] {
  std::string d = ::testing::TempDir();
  // The folder TempDir gives may lack a trailing slash. mkdtemp needs a template ending in XXXXXX
  // and rewrites it in place, hence the writable, null-terminated buffer.
  if (d.empty() || d.back() != '/') d += '/';
  d += "rorur-donnees-XXXXXX";
  std::vector<char> buf(d.begin(), d.end());
  buf.push_back('\0');
  // When mkdtemp fails, XDG_DATA_HOME stays as it was and nothing throws.
  if (mkdtemp(buf.data())) setenv("XDG_DATA_HOME", buf.data(), 1);
  return true;
}();
}  // namespace

std::string CheminLexique() { return RORUR_FIXTURE_LEXIQUE; }

const TLexique& Lexique() {
  // A function-local static is initialised once, on the first call, and every later call returns
  // the same lexicon.
  static const TLexique lexique = [] {
    TLexique l;
    l.Charger(CheminLexique());
    return l;
  }();
  return lexique;
}

#ifdef RORUR_LEXIQUE_DAT
const TLexique& LexiqueComplet() {
  static const TLexique lexique = [] {
    TLexique l;
    l.Charger(RORUR_LEXIQUE_DAT);
    return l;
  }();
  return lexique;
}
#endif

std::string U(std::string_view cp1252) { return VersUtf8(cp1252); }

std::string W(std::string_view utf8) {
  auto r = DepuisUtf8(utf8);
  // Throws for a text holding any character that Windows-1252 cannot encode.
  if (!r) throw std::runtime_error("texte hors Windows-1252");
  return *r;
}

void EcrireDonnees(const std::string& chemin, const std::vector<std::string>& lignes, int version) {
  std::vector<std::string> c;
  for (const auto& l : lignes) c.push_back(W(l));
  const auto octets = ComposerDonnees(c, version);
  if (!octets) throw std::runtime_error("ligne impossible à chiffrer");
  std::ofstream out(chemin, std::ios::binary);
  out << *octets;
}

TLexique LexiqueEcrit(const std::vector<std::string>& lignes, int version) {
  const std::string d = DossierTemporaire();
  // The file is written as vorav00.dat into a folder of its own, and ChargerLexique then receives
  // that folder.
  EcrireDonnees(d + "vorav00.dat", lignes, version);
  TLexique l;
  TGenerateur g(GraineChiffre);
  l.ChargerLexique(d, g);
  l.Trier();
  return l;
}

std::string DossierTemporaire() {
  std::string modele = ::testing::TempDir();
  if (modele.empty() || modele.back() != '/') modele += '/';
  modele += "rorurXXXXXX";
  std::vector<char> buf(modele.begin(), modele.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp");
  return std::string(buf.data()) + "/";
}

TInfoVerbe Conjuguer(TMoteurCnj& m, std::string_view infinitifUtf8, const TReglages& r) {
  // The engine takes the fixture lexicon's InfoEtre before each conjugation.
  m.InfoEtre = Lexique().InfoEtre();
  TRequeteCnj q;
  q.Verbe = Lexique().ChercheVerbe(W(infinitifUtf8));
  // An aux of -1 keeps the verb's own auxiliary; any other value is cast to TAuxiliaire and
  // replaces it.
  if (r.aux >= 0) q.Verbe.VbEmploi.VbAux = static_cast<TAuxiliaire>(r.aux);
  q.Voix = r.voix;
  // Only genre 3 means feminine; every other value conjugates as masculine.
  q.Feminin = r.genre == 3;
  q.Rectifications = r.nouvOrtho;
  m.Conjuguer(q);
  return m.VerbeCourant;
}

std::string Cel(const TMoteurCnj& m, int t, int p) {
  // t and p must be a valid row and column of GrilleCnj; the cell's view is converted to UTF-8.
  return U(m.GrilleCnj[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)].Vue());
}

}  // namespace rorur::test
