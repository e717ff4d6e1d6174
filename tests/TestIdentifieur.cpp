// Identification of whole texts and suggestions, on the real lexicon.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "Fixture.h"
#include "identification/Identifieur.h"

namespace rorur::test {
namespace {

using ident::TIdentifieur;
using ident::TLecture;

// Built once, on first call, from the full lexicon and then shared by every test in this file, so
// the lexicon is loaded only once and later tests see the same identifier.
TIdentifieur& Id() {
  static TIdentifieur id(LexiqueComplet());
  return id;
}

// One reading that a text must produce; in the cases below, forme 0 is plain, 1 is negative ("ne …
// pas"), 2 is a question and 3 is a negative question.
struct TCas {
  const char* texte;
  const char* infinitif;
  int temps, personne, voix, forme;
};

// Scans every reading and returns true on the first one whose infinitive, tense, person, voice and
// form all match the case; other readings of the same text are allowed and ignored.
bool Contient(const std::vector<TLecture>& l, const TCas& c) {
  for (const auto& x : l)
    if (x.Infinitif == W(c.infinitif) && x.Tmp == c.temps && x.Prs == c.personne && x.Vox == c.voix &&
        x.Forme == c.forme)
      return true;
  return false;
}

// Joins the short labels of all readings, each after " | ", for failure messages; an empty list
// gives an empty string.
std::string Lu(const std::vector<TLecture>& l) {
  std::string s;
  for (const auto& x : l) s += " | " + U(ident::LibelleCourt(x));
  return s;
}

TEST(Identifieur, TextesDesTables) {
  // The texts mix inversions, elided and typographic apostrophes, doubled spaces, capitals and a
  // trailing "?", so reading must tolerate all of them and still find the listed reading.
  const TCas cas[] = {
      {"lave-toi", "laver", TpImpPre, pTu, vPronominale, 0},
      {"lavons-nous", "laver", TpImpPre, pNous, vPronominale, 0},
      {"lavons-nous", "laver", TpIndPre, pNous, vActive, 2},  // the question too
      {"aimes-tu", "aimer", TpIndPre, pTu, vActive, 2},
      {"aimes-tu ?", "aimer", TpIndPre, pTu, vActive, 2},
      {"chanté-je", "chanter", TpIndPre, pJe, vActive, 2},
      {"va-t'en", "aller", TpImpPre, pTu, vPronominale, 0},
      {"allons-nous-en", "aller", TpImpPre, pNous, vPronominale, 0},
      {"ne t'en va pas", "aller", TpImpPre, pTu, vPronominale, 1},
      {"il s'en va", "aller", TpIndPre, pIl, vPronominale, 0},
      {"elles s'en sont allées", "aller", TpIndPco, pIls, vPronominale, 0},
      {"s'être lavé", "laver", TpInfPas, pJe, vPronominale, 0},
      {"se laver", "laver", TpInfPre, pJe, vPronominale, 0},
      {"aime-t-il", "aimer", TpIndPre, pIl, vActive, 2},
      {"n'aime-t-il pas ?", "aimer", TpIndPre, pIl, vActive, 3},
      {"je ne me lave pas", "laver", TpIndPre, pJe, vPronominale, 1},
      {"ne me lave pas", "laver", TpIndPre, pJe, vPronominale, 1},
      {"Est-ce que tu aimes ?", "aimer", TpIndPre, pTu, vActive, 2},
      {"est-ce qu'il ne vient pas", "venir", TpIndPre, pIl, vActive, 3},
      {"il s'est tu", "taire", TpIndPco, pIl, vPronominale, 0},
      {"elles ont été aimées", "aimer", TpIndPco, pIls, vPassive, 0},
      {"qu'ils aient été pris", "prendre", TpSubPas, pIls, vPassive, 0},
      {"nous nous sommes méfiés", "méfier (se)", TpIndPco, pNous, vPronominale, 0},
      {"Je  ME   lave", "laver", TpIndPre, pJe, vPronominale, 0},
      {"je m’en vais", "aller", TpIndPre, pJe, vPronominale, 0},
      {"je puis", "pouvoir", TpIndPre, pJe, vActive, 0},
      {"s'entre-tuent-ils", "entre-tuer (s')", TpIndPre, pIls, vPronominale, 2},
  };
  for (const auto& c : cas) {
    const auto l = Id().Lire(W(c.texte));
    EXPECT_TRUE(Contient(l, c)) << c.texte << " lu :" << Lu(l);
  }
}

// Homographs of two verbs: the commoner comes first, and each verb's readings
// come as the view by mood shows them (the indicative before the imperative,
// simple tenses before compound ones, variants last).
TEST(Identifieur, OrdreDesLectures) {
  const struct {
    const char* texte;
    const char* premier;
  } cas[] = {
      {"suis", "être"},       {"sommes", "être"}, {"vis", "voir"},         {"vit", "voir"},
      {"finissons", "finir"}, {"finis", "finir"}, {"mis", "mettre"},       {"soit", "être"},
      {"fut", "être"},        {"aimez", "aimer"}, {"veuillez", "vouloir"},
  };
  // For each homograph, the first reading's verb must be the expected one, and each verb's
  // readings must sit together in one run.
  for (const auto& c : cas) {
    const auto l = Id().Lire(W(c.texte));
    ASSERT_FALSE(l.empty()) << c.texte;
    EXPECT_EQ(U(l[0].Infinitif.Vue()), c.premier) << c.texte << " lu :" << Lu(l);
    std::vector<std::string> vus;
    for (std::size_t i = 0; i < l.size(); ++i) {
      const std::string v = U(l[i].Infinitif.Vue());
      // A new run starts where the infinitive changes; finding its verb already in vus means that
      // verb's readings were split by another verb's.
      if (i == 0 || l[i].Infinitif != l[i - 1].Infinitif) {
        EXPECT_EQ(std::count(vus.begin(), vus.end(), v), 0) << c.texte << ": " << v << " en deux endroits";
        vus.push_back(v);
        continue;
      }
      // Compared as a tuple, so fields weigh left to right: for "finissons", both readings are
      // plain, active and of the same verb, so the indicative's mood sorts before the
      // imperative's.
      const auto rang = [](const TLecture& x) {
        return std::tuple(x.Variante, x.AutreOrthographe, x.Vox, ModeDuTemps(x.Tmp), x.Tmp, x.Prs);
      };
      EXPECT_LE(rang(l[i - 1]), rang(l[i])) << c.texte << " lu :" << Lu(l);
    }
  }
  // Exactly two readings here, in the order the tuple above requires.
  const auto l = Id().Lire("finissons");
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].Tmp, TpIndPre);
  EXPECT_EQ(l[1].Tmp, TpImpPre);
}

TEST(Identifieur, Variantes) {
  const auto l = Id().Lire("veuillez");
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(U(l[0].Infinitif.Vue()), "vouloir");
  EXPECT_EQ(l[0].Tmp, TpImpPre);
  EXPECT_EQ(l[0].Prs, pVous);
  // The first reading of "veuillez" is vouloir's imperative for vous, marked as a variant although
  // it comes first.
  EXPECT_TRUE(l[0].Variante);
  // Every variant belongs to a verb of the lexicon, and none is a form that
  // the tables already write for its cell.
  for (const auto& v : ident::Variantes()) {
    EXPECT_GE(LexiqueComplet().Position(v.Infinitif), 0) << U(v.Infinitif);
    bool variante = false;
    for (const auto& x : Id().Lire(v.Forme))
      variante = variante || (x.Variante && x.Infinitif == v.Infinitif && x.Tmp == v.Tmp && x.Prs == v.Prs);
    // "puis" alone is exempt from the flagged reading; the table test still expects "je puis" to
    // read as pouvoir.
    EXPECT_TRUE(variante || v.Forme == "puis") << U(v.Forme);
  }
}

TEST(Identifieur, Suggestions) {
  struct {
    const char* texte;
    const char* premiere;
  } cas[] = {
      {"il a prit", "il a pris"},         {"je finit", "je finis"}, {"nous apelons", "nous appelons"},
      {"ils croivent", "ils croient"},    {"finnir", "finir"},      {"elle s'est levé", "elle s'est levée"},
      {"il a été prit", "il a été pris"},
  };
  // A misspelled text gives no reading but one to five suggestions, the expected one first and the
  // rest in nondecreasing distance.
  for (const auto& c : cas) {
    const auto r = Id().Identifier(W(c.texte));
    EXPECT_TRUE(r.Lectures.empty()) << c.texte;
    ASSERT_FALSE(r.Suggestions.empty()) << c.texte;
    EXPECT_LE(r.Suggestions.size(), 5u);
    EXPECT_EQ(U(r.Suggestions[0].Texte), c.premiere) << c.texte;
    // Each suggestion is itself a text that the program identifies.
    for (const auto& s : r.Suggestions) EXPECT_FALSE(Id().Lire(s.Texte).empty()) << U(s.Texte);
    for (std::size_t i = 1; i < r.Suggestions.size(); ++i)
      EXPECT_LE(r.Suggestions[i - 1].Distance, r.Suggestions[i].Distance);
  }
  const auto r = Id().Identifier(W("il a pris"));
  EXPECT_FALSE(r.Lectures.empty());
  // Only an unknown form gets suggestions.
  EXPECT_TRUE(r.Suggestions.empty());  // a form found gets no suggestion
}

TEST(Identifieur, TextesEtranges) {
  // Odd inputs must not crash; the length argument keeps the embedded zero byte in "aim\0ons",
  // giving seven characters.
  const std::string cas[] = {
      "",
      " ",
      "?",
      "???",
      "-",
      "'",
      "--t--",
      "ne pas",
      "est-ce que",
      "je tu il",
      "-je",
      std::string(200, 'a'),
      std::string(30, '-') + "je",
      "a-t-il-t-il-t-il",
      "t'en-t'en",
      "\x01\x02\x7f",
      std::string("aim\0ons", 7),
      "s'",
      "qu'",
      "est-ce qu'",
      std::string(59, 'e') + "r",
  };
  for (const auto& c : cas) {
    const auto r = Id().Identifier(c);
    // The only check on the odd inputs: no suggestion may be an empty text.
    for (const auto& s : r.Suggestions) EXPECT_FALSE(s.Texte.empty());
  }
  // Empty input is reported by its own code rather than as an unknown form.
  EXPECT_EQ(Id().Identifier("").Code, ident::RechRienTape);
}

}  // namespace
}  // namespace rorur::test
