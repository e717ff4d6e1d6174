// Suggestions for a text that reads as nothing, on the real lexicon: the
// table of learners' mistakes and its rates by kind.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "Fixture.h"
#include "identification/Identifieur.h"

namespace rorur::test {
namespace {

using ident::TIdentifieur;

TIdentifieur& Id() {
  static TIdentifieur id(LexiqueComplet());
  return id;
}

struct TErreur {
  std::string classe, saisie;
  std::vector<std::string> attendus;
};

std::vector<TErreur> Erreurs(const std::string& fichier) {
  std::vector<TErreur> r;
  std::ifstream f(fichier);
  std::string ligne;
  while (std::getline(f, ligne)) {
    if (ligne.empty() || ligne[0] == '#') continue;
    std::istringstream l(ligne);
    TErreur e;
    std::string attendus;
    std::getline(l, e.classe, '\t');
    std::getline(l, e.saisie, '\t');
    std::getline(l, attendus);
    for (std::size_t p = 0;;) {
      const std::size_t q = attendus.find(" | ", p);
      e.attendus.push_back(attendus.substr(p, q - p));
      if (q == std::string::npos) break;
      p = q + 3;
    }
    r.push_back(e);
  }
  return r;
}

// The rank of the first suggestion the learner meant (1 for the first), 0 when none is offered.
int Rang(const TErreur& e, const ident::TIdentification& r) {
  for (std::size_t i = 0; i < r.Suggestions.size(); ++i)
    for (const auto& a : e.attendus)
      if (U(r.Suggestions[i].Texte) == a) return static_cast<int>(i) + 1;
  return 0;
}

// The rates of one table, by kind; the misses are printed.
void Mesurer(const std::string& fichier) {
  const auto erreurs = Erreurs(fichier);
  ASSERT_GE(erreurs.size(), 150u);
  struct TTaux {
    int n = 0, premier = 0, cinq = 0;
  };
  std::map<std::string, TTaux> taux;
  TTaux total;
  std::string manques;
  for (const auto& e : erreurs) {
    const auto r = Id().Identifier(W(e.saisie));
    EXPECT_TRUE(r.Lectures.empty()) << e.saisie << " se lit tel quel";
    const int rang = Rang(e, r);
    for (TTaux* t : {&taux[e.classe], &total}) {
      ++t->n;
      t->premier += rang == 1;
      t->cinq += rang >= 1;
    }
    if (rang != 1) {
      manques += "  " + e.saisie + " -> " + (r.Suggestions.empty() ? "(rien)" : U(r.Suggestions[0].Texte)) +
                 (rang ? " (rang " + std::to_string(rang) + ")" : "") + "\n";
    }
  }
  auto ligne = [](const std::string& nom, const TTaux& t) {
    char b[160];
    std::snprintf(b, sizeof b, "  %-18s %3d  premier %5.1f %%  cinq premiers %5.1f %%\n", nom.c_str(), t.n,
                  100.0 * t.premier / t.n, 100.0 * t.cinq / t.n);
    return std::string(b);
  };
  std::string rapport;
  for (const auto& [nom, t] : taux) rapport += ligne(nom, t);
  rapport += ligne("ensemble", total);
  std::printf("%s", rapport.c_str());
  std::printf("Attendu absent ou pas en premier :\n%s", manques.c_str());
}

TEST(Suggestions, TableDesApprenants) { Mesurer(RORUR_FIXTURES "/fautes-suggestions.tsv"); }
// Written after the suggestions were tuned on the first table.
TEST(Suggestions, TableTemoin) { Mesurer(RORUR_FIXTURES "/fautes-suggestions-temoin.tsv"); }

}  // namespace
}  // namespace rorur::test
