// The real lexicon of the program (data/vorav00.dat and its plain text
// data/lexique.tsv): it loads, it is the plain text enciphered, and its
// entries are consistent with the engine and the usage table.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Fixture.h"
#include "lexicon/Chiffre.h"
#include "lexicon/Emplois.h"
#include "lexicon/Rections.h"

namespace rorur::test {
namespace {

struct TLigneLexique {
  int modele, emploi;
  std::string infinitif;  // UTF-8
};

std::vector<TLigneLexique> LireLexiqueEnClair() {
  std::ifstream in(RORUR_LEXIQUE_TSV);
  std::vector<TLigneLexique> r;
  std::string ligne;
  while (std::getline(in, ligne)) {
    if (ligne.empty() || ligne[0] == '#') continue;
    std::istringstream l(ligne);
    std::string m, e, inf;
    std::getline(l, m, '\t');
    std::getline(l, e, '\t');
    std::getline(l, inf);
    r.push_back({std::stoi(m), std::stoi(e), inf});
  }
  return r;
}

const TLexique& LexiqueReel() {
  static const TLexique lexique = [] {
    TLexique l;
    l.Charger(RORUR_LEXIQUE_DAT);
    return l;
  }();
  return lexique;
}

const std::vector<TLigneLexique>& EnClair() {
  static const auto lignes = LireLexiqueEnClair();
  return lignes;
}

TEST(LexiqueReel, SeChargeAvecAuMoins9500Entrees) {
  EXPECT_GE(LexiqueReel().Nombre(), 9500);
  EXPECT_EQ(LexiqueReel().Nombre(), static_cast<int>(EnClair().size()));
}

TEST(LexiqueReel, SeDechiffreEnLexiqueEnClair) {
  std::ifstream in(RORUR_LEXIQUE_DAT, std::ios::binary);
  std::stringstream tout;
  tout << in.rdbuf();
  std::vector<std::string> dechiffrees;
  TGenerateur g(GraineChiffre);
  std::string ligne;
  for (char c : tout.str()) {
    if (c == '\r') continue;
    if (c == '\n') {
      TLexique::DecrypteLigne(ligne.data(), static_cast<int>(ligne.size()), g);
      dechiffrees.push_back(ligne);
      ligne.clear();
    } else {
      ligne.push_back(c);
    }
  }
  EXPECT_TRUE(ligne.empty()) << "dernière ligne sans fin de ligne";
  ASSERT_EQ(dechiffrees.size(), EnClair().size());
  for (std::size_t i = 0; i < dechiffrees.size(); ++i) {
    const auto& e = EnClair()[i];
    char tete[16];
    std::snprintf(tete, sizeof tete, "%03d%04d", e.modele, e.emploi);
    EXPECT_EQ(U(dechiffrees[i]), tete + e.infinitif) << "ligne " << i + 1;
  }
}

// Model numbers a lexicon entry may carry: the catalogue of the models
// (the engine's internal numbers 6-21, 86, 88, 89 and 99 are reached only
// through the spelling classification and the choice between two conjugations).
bool ModeleDuCatalogue(int m) {
  if (m == 1 || m == 2 || (m >= 22 && m <= 85) || m == 87 || (m >= 90 && m <= 98) || (m >= 100 && m <= 110))
    return true;
  return m == 210 || m == 220 || (m >= 224 && m <= 255);
}

TEST(LexiqueReel, ModelesEtLignesDEmploiConnus) {
  for (const auto& e : EnClair()) {
    EXPECT_TRUE(ModeleDuCatalogue(e.modele)) << e.infinitif << " : modèle " << e.modele;
    EXPECT_GE(e.emploi, 0) << e.infinitif;
    EXPECT_LT(e.emploi, NbLignesEmplois) << e.infinitif;
    EXPECT_LE(e.infinitif.size(), 25u + 8u) << e.infinitif;  // 25 letters, some of two bytes
  }
}

TEST(LexiqueReel, PronominauxMarquesEtConjuguesAvecEtre) {
  int n = 0;
  for (int i = 0; i < LexiqueReel().Nombre(); ++i) {
    const std::string nom(LexiqueReel().Infinitif(i));
    const auto& p = LexiqueReel().ParamVerbe(i);
    const bool se = nom.size() > 5 && nom.compare(nom.size() - 5, 5, " (se)") == 0;
    const bool s = nom.size() > 5 && nom.compare(nom.size() - 5, 5, " (s')") == 0;
    EXPECT_EQ(se || s, (p.VbStatut & StEssPronominal) != 0) << U(nom);
    if (!se && !s) continue;
    ++n;
    EXPECT_EQ(p.VbTypeAux, 2) << U(nom);
    // "s'" before a vowel or a mute h, "se" otherwise.
    EXPECT_EQ(s, VerbeElide(SansMarquePronominale(nom), p.VbStatut)) << U(nom);
  }
  EXPECT_GE(n, 200);
}

TEST(LexiqueReel, VerbesTemoins) {
  struct TTemoin {
    const char* verbe;
    int modele;
    int aux;  // VbTypeAux
  };
  const TTemoin temoins[] = {
      {"avoir", 1, 0},       {"être", 2, 0},         {"aimer", 255, 0},    {"finir", 22, 0},
      {"aller", 25, 2},      {"venir", 26, 2},       {"tenir", 26, 0},     {"partir", 27, 2},
      {"dormir", 27, 0},     {"sortir", 27, 1},      {"mourir", 30, 2},    {"naître", 78, 2},
      {"tomber", 255, 2},    {"monter", 255, 1},     {"passer", 255, 1},   {"rester", 255, 2},
      {"devenir", 26, 2},    {"arriver", 255, 2},    {"descendre", 55, 1}, {"entrer", 255, 1},
      {"céder", 210, 0},     {"appeler", 250, 0},    {"geler", 251, 0},    {"jeter", 252, 0},
      {"acheter", 253, 0},   {"payer", 240, 0},      {"asseoir", 50, 0},   {"voir", 40, 0},
      {"prendre", 56, 0},    {"faire", 61, 0},       {"dire", 69, 0},      {"haïr", 23, 0},
      {"falloir", 47, 0},    {"pleuvoir", 48, 0},    {"gésir", 33, 0},     {"ouïr", 87, 0},
  };
  for (const auto& t : temoins) {
    const TInfoVerbe v = LexiqueReel().ChercheVerbe(W(t.verbe));
    EXPECT_TRUE(LexiqueReel().VerbeExiste(W(t.verbe))) << t.verbe;
    EXPECT_EQ(v.VbEmploi.VbType, t.modele) << t.verbe;
    EXPECT_EQ(v.VbEmploi.VbTypeAux, t.aux) << t.verbe;
  }
  const auto etre = LexiqueReel().InfoEtre().VbEmploi;
  EXPECT_EQ(etre.VbType, 2);
  EXPECT_EQ(etre.VbPersonne, 63);
  EXPECT_EQ(etre.VbTpSimple, TousTpSimple);
  const auto falloir = LexiqueReel().ChercheVerbe("falloir").VbEmploi;
  EXPECT_EQ(falloir.VbPersonne, 1u << pIl);
  EXPECT_TRUE(falloir.VbStatut & StImpersonnel);
  EXPECT_TRUE(LexiqueReel().ChercheVerbe(W("acheter")).VbEmploi.VbStatut & StEleterE);
  EXPECT_FALSE(LexiqueReel().ChercheVerbe(W("jeter")).VbEmploi.VbStatut & StEleterE);
  EXPECT_TRUE(LexiqueReel().ChercheVerbe(W("haïr")).VbEmploi.VbStatut & StHAspire);
  EXPECT_FALSE(LexiqueReel().ChercheVerbe(W("habiter")).VbEmploi.VbStatut & StHAspire);
  EXPECT_TRUE(LexiqueReel().VerbeExiste(W("évanouir (s')")));
  EXPECT_TRUE(LexiqueReel().VerbeExiste(W("souvenir (se)")));
  EXPECT_TRUE(LexiqueReel().ChercheVerbe(W("aller")).VbEmploi.VbFrequence & 4);
}

// The constructions of the verbs: every list exists; the most frequent verbs
// have some; a few are checked by their texts.
TEST(LexiqueReel, Constructions) {
  int avec = 0, frequents = 0, frequentsAvec = 0;
  for (int i = 0; i < LexiqueReel().Nombre(); ++i) {
    const auto& p = LexiqueReel().ParamVerbe(i);
    EXPECT_LE(p.VbRection, NbRections) << U(LexiqueReel().Infinitif(i));
    if (p.VbRection) ++avec;
    if (p.VbFrequence & 4) {
      ++frequents;
      if (p.VbRection) ++frequentsAvec;
    }
  }
  EXPECT_GE(avec, 1000);
  EXPECT_GE(frequentsAvec * 10, frequents * 9);  // nine in ten Dubois-Buyse verbs at least
  auto textes = [](const char* verbe) {
    std::vector<std::string> r;
    for (int n : NumerosListe(ListeRection(LexiqueReel().ChercheVerbe(W(verbe)).VbEmploi.VbRection)))
      r.push_back(U(TexteConstruction(n)));
    return r;
  };
  auto contient = [](const std::vector<std::string>& v, const char* t) {
    return std::find(v.begin(), v.end(), t) != v.end();
  };
  EXPECT_TRUE(contient(textes("obéir"), "à qa"));
  EXPECT_TRUE(contient(textes("dire"), "qch à qn"));
  EXPECT_TRUE(contient(textes("commencer"), "à V inf."));
  EXPECT_TRUE(contient(textes("méfier (se)"), "se de V inf."));
  for (const auto& t : textes("méfier (se)")) EXPECT_EQ(t.substr(0, 2), "se") << t;
}

// Every entry conjugates: its infinitive comes back in the grid, and a verb
// with persons and a present tense has a present form.
TEST(LexiqueReel, ChaqueEntreeSeConjugue) {
  TMoteurCnj m;
  m.InfoEtre = LexiqueReel().InfoEtre();
  for (int i = 0; i < LexiqueReel().Nombre(); ++i) {
    TInfoVerbe v = LexiqueReel().InfoVerbeIndex(i);
    const bool pronominal = (v.VbEmploi.VbStatut & StEssPronominal) != 0;
    if (pronominal) v.VbNom = SansMarquePronominale(v.VbNom);
    m.Voix = pronominal ? vPronominale : vActive;
    m.ConjuguerVerbe(v);
    EXPECT_NE(m.GrilleCnj[TpInfPre][0].Vue().find(v.VbNom.Vue()), std::string_view::npos)
        << U(LexiqueReel().Infinitif(i));
    const auto& e = v.VbEmploi;
    if (e.VbPersonne != 0 && ContientSimple(e.VbTpSimple, TpIndPre)) {
      bool une = false;
      for (int p = 0; p < NbPersonnes; ++p) une = une || !m.GrilleCnj[TpIndPre][static_cast<std::size_t>(p)].Vide();
      EXPECT_TRUE(une) << U(LexiqueReel().Infinitif(i));
    }
  }
}

}  // namespace
}  // namespace rorur::test
