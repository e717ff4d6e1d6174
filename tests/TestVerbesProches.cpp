// The verbs proposed for a typed verb that the lexicon lacks: the spelling
// distance, the search over the real lexicon, the voice of the verbs
// proposed, bad input, and what rorur-cli says.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "Commandes.h"
#include "Fixture.h"
#include "LancerCli.h"
#include "consultation/Validation.h"
#include "consultation/VerbesProches.h"
#include "core/Cp1252.h"

namespace rorur::test {
namespace {

// ---------------------------------------------------------------------------
// The distance, in half mistakes

struct TCasDistance {
  // plafond is the cap passed to the distance; distance is the result expected in both directions.
  const char* nom;
  const char* a;
  const char* b;
  int plafond;
  int distance;
};

// Accent, cedilla, a doubled or single letter, and oe against œ each cost 1. A changed, added,
// dropped or swapped letter costs 2. Past the cap the result is plafond + 1: aimer/finir under cap
// 2 gives 3, and aimer/a under cap 4 gives 5. Two letters against an empty word cost 2 × 2 = 4.
const TCasDistance kDistances[] = {
    {"identiques", "aimer", "aimer", 4, 0},
    {"accent_oublie", "manger", "mangér", 4, 1},
    {"accent_errone", "célèbrer", "célébrer", 4, 1},
    {"deux_accents", "eleve", "élève", 4, 2},
    {"circonflexe", "connaitre", "connaître", 4, 1},
    {"trema", "hair", "haïr", 4, 1},
    {"cedille", "placons", "plaçons", 4, 1},
    {"u_grave", "ou", "où", 4, 1},
    {"lettre_doublee", "aimmer", "aimer", 4, 1},
    {"lettre_simple", "apeler", "appeler", 4, 1},
    {"doublee_et_simple", "apeller", "appeler", 4, 2},
    {"oe_pour_oe_lie", "oeuvrer", "œuvrer", 4, 1},
    {"oe_au_milieu", "manoeuvrer", "manœuvrer", 4, 1},
    {"oe_et_accent", "désoeuvrer", "désœuvrer", 4, 1},
    {"lettre_changee", "finor", "finir", 4, 2},
    {"lettre_ajoutee", "recevoire", "recevoir", 4, 2},
    {"lettre_oubliee", "boir", "boire", 4, 2},
    {"voisines_echangees", "fiare", "faire", 4, 2},
    {"accent_sur_autre_lettre", "aimé", "aimi", 4, 2},
    {"au_dela_du_plafond", "aimer", "finir", 2, 3},
    {"plafond_nul", "aimer", "aimez", 0, 1},
    {"longueurs_trop_loin", "aimer", "a", 4, 5},
    {"vide", "", "", 4, 0},
    {"vide_et_mot", "", "ai", 4, 4},
};

class DistanceTest : public ::testing::TestWithParam<TCasDistance> {};

// The distance is checked both ways, so it must not depend on which word is typed.
TEST_P(DistanceTest, DemiFautes) {
  const auto& c = GetParam();
  const std::string a = W(c.a), b = W(c.b);
  EXPECT_EQ(DistanceOrthographique(a, b, c.plafond), c.distance);
  EXPECT_EQ(DistanceOrthographique(b, a, c.plafond), c.distance) << "dans l'autre sens";
}

INSTANTIATE_TEST_SUITE_P(VerbesProches, DistanceTest, ::testing::ValuesIn(kDistances),
                         [](const ::testing::TestParamInfo<TCasDistance>& i) {
                           return std::string(i.param.nom);
                         });

// The cut-off gives the same answer as the whole table wherever the
// distance is within it.
TEST(VerbesProches, LePlafondNeChangePasLaDistance) {
  // Every ordered pair, empty and repeated words included, is compared with a cap of 100 taken as
  // exact. For each cap from 0 to 8 the capped result must equal the exact one, or cap + 1 beyond
  // it. For example, aimmer/aimer is exactly 1, so cap 0 gives 1 and every larger cap gives 1.
  const char* mots[] = {"aimer", "aimmer", "apeller",    "appeler",   "œuvrer",   "oeuvrer",
                        "fiare", "faire",  "s'en aller", "recevoire", "célébrer", "celebrer",
                        "abc",   "",       "eeeeee",     "ee"};
  for (const char* x : mots)
    for (const char* y : mots) {
      const std::string a = W(x), b = W(y);
      const int exacte = DistanceOrthographique(a, b, 100);
      for (int plafond = 0; plafond <= 8; ++plafond) {
        const int d = DistanceOrthographique(a, b, plafond);
        EXPECT_EQ(d, exacte <= plafond ? exacte : plafond + 1) << x << " / " << y << " plafond " << plafond;
      }
    }
}

// ---------------------------------------------------------------------------
// The search over the real lexicon

struct TCasProches {
  const char* nom;
  const char* tape;
  std::vector<const char*> proches;  // the whole answer, in order
};

// Each list is the whole answer in order, so extra or reordered verbs fail. Pronominal texts get
// proposals written with their pronoun, and mefier, typed without se, is offered as se méfier.
const TCasProches kProches[] = {
    {"aimmer", "aimmer", {"aimer"}},
    {"finnir", "finnir", {"finir"}},
    {"recevoire", "recevoire", {"recevoir"}},
    {"apeller", "apeller", {"appeler"}},
    {"plusieurs", "apler", {"aller", "appeler", "ailler"}},
    {"manger_accent", "mangér", {"manger"}},
    {"manger_circonflexe", "mangêr", {"manger"}},
    {"manjer", "manjer", {"manger", "manier", "mander"}},
    {"conaitre", "conaitre", {"connaitre", "connaître"}},
    {"oeuvrer", "œuvrrer", {"œuvrer", "oeuvrer"}},
    {"s_en_aler", "s'en aler", {"s'en aller"}},
    {"se_lavver", "se lavver", {"se laver"}},
    {"s_absanter", "s'absanter", {"s'absenter"}},
    {"mefier", "mefier", {"se méfier"}},
    {"se_mefiier", "se mefiier", {"se méfier"}},
    {"majuscules", "AIMMER", {"aimer"}},
    {"rien_de_proche", "zyxwvutir", {}},
};

class ProchesTest : public ::testing::TestWithParam<TCasProches> {};

TEST_P(ProchesTest, LexiqueReel) {
  const auto& c = GetParam();
  std::vector<std::string> attendus;
  for (const char* p : c.proches) attendus.push_back(p);
  std::vector<std::string> obtenus;
  // Proposals are converted with U before comparison, since the expected lists are written as
  // plain literals.
  for (const auto& p : VerbesProches(W(c.tape), LexiqueComplet())) obtenus.push_back(U(p));
  EXPECT_EQ(obtenus, attendus);
}

INSTANTIATE_TEST_SUITE_P(VerbesProches, ProchesTest, ::testing::ValuesIn(kProches),
                         [](const ::testing::TestParamInfo<TCasProches>& i) {
                           return std::string(i.param.nom);
                         });

// Across the lexicon: an infinitive with one slip (a letter doubled, its
// accents dropped) or one mistake (two letters swapped) finds the
// infinitive again, unless verbs as near or nearer take its place.
TEST(VerbesProches, UneFauteRetrouveLeVerbe) {
  const TLexique& lex = LexiqueComplet();
  // The two strings run in parallel: the accented letter at index k becomes the letter at index k
  // of nus. This needs W to give one byte per letter.
  const std::string accents = W("éèêëàâîïôûùüç"), nus = "eeeeaaiiouuuc";
  // tige strips a leading se or s' so that a pronominal proposal is measured by its infinitive
  // alone.
  auto tige = [](std::string_view verbe) {
    if (verbe.rfind("se ", 0) == 0) verbe.remove_prefix(3);
    if (verbe.rfind("s'", 0) == 0) verbe.remove_prefix(2);
    return std::string(verbe);
  };
  int essais = 0;
  // Only one entry in eleven is tried. Entries with a space, apostrophe or hyphen, or shorter than
  // five bytes, are skipped, so indexes 1 and 2 exist and the edits stay simple.
  for (int p = 0; p < lex.Nombre(); p += 11) {
    const std::string entree(lex.Infinitif(p));
    if (entree.find_first_of(" '-") != std::string::npos || entree.size() < 5) continue;
    std::string sansAccents = entree;
    for (char& c : sansAccents)
      if (auto k = accents.find(c); k != std::string::npos) c = nus[k];
    std::string doublee = entree;
    // The third letter is doubled (aimer gives aimmer) and the second and third are swapped (faire
    // gives fiare).
    doublee.insert(2, 1, entree[2]);
    std::string echange = entree;
    std::swap(echange[1], echange[2]);
    for (const std::string& tape : {doublee, sansAccents, echange}) {
      // A variant that is itself a verb is skipped and not counted as an attempt.
      if (lex.VerbeExiste(tape)) continue;
      ++essais;
      const auto r = VerbesProches(tape, lex);
      // When the infinitive is missing, the list must not be empty, and every proposal must be no
      // farther from the typed text than the infinitive is.
      if (std::find(r.begin(), r.end(), entree) != r.end()) continue;
      ASSERT_FALSE(r.empty()) << U(tape);
      const int d = DistanceOrthographique(tape, entree, 100);
      for (const auto& x : r)
        EXPECT_LE(DistanceOrthographique(tape, tige(x), 100), d)
            << U(entree) << " / " << U(tape) << " -> " << U(LigneVerbesProches(r));
    }
  }
  // The floor of 1500 attempts keeps the sampling and skips from hollowing out the test.
  EXPECT_GT(essais, 1500);
}

// A pronominal text gets only verbs that the selection accepts at the
// pronominal voice, written with their reflexive pronoun; a text without
// "se" gets verbs that the selection accepts as typed.
TEST(VerbesProches, LaVoixDemandeeEstAdmise) {
  // Every proposal for a pronominal text must begin with se or s', and must itself be accepted at
  // the pronominal voice as a lexicon verb.
  for (const char* tape : {"se lavver", "se pleuvoire", "s'en alller", "se finnir", "s'abstennir",
                           "se rapeller", "se mourrir", "s'hahbiller", "se zapouiller", "se plaindr"}) {
    for (const auto& p : VerbesProches(W(tape), LexiqueComplet())) {
      EXPECT_TRUE(p.rfind("se ", 0) == 0 || p.rfind("s'", 0) == 0) << tape << " : " << U(p);
      const TVerification v = VerifierSaisie(p, LexiqueComplet());
      EXPECT_TRUE(v.Ok && v.Voix == vPronominale && !v.HorsLexique) << tape << " : " << U(p);
    }
  }
  // For texts without se, proposals only need to be accepted lexicon verbs, since mefier may yield
  // se méfier.
  for (const char* tape : {"aimmer", "pleuvoire", "finnir", "mefier", "falloire", "alller"}) {
    for (const auto& p : VerbesProches(W(tape), LexiqueComplet())) {
      const TVerification v = VerifierSaisie(p, LexiqueComplet());
      EXPECT_TRUE(v.Ok && !v.HorsLexique) << tape << " : " << U(p);
    }
  }
}

// At most five by default. The third argument lowers the limit, and 0 gives nothing. The nearest
// verb, aller for aler, comes first.
TEST(VerbesProches, AuPlusCinqEtLesPlusProchesDAbord) {
  EXPECT_LE(VerbesProches("ter", LexiqueComplet()).size(), 5u);
  const auto proches = VerbesProches("aler", LexiqueComplet(), 3);
  ASSERT_FALSE(proches.empty());
  EXPECT_LE(proches.size(), 3u);
  EXPECT_EQ(proches.front(), "aller");
  EXPECT_TRUE(VerbesProches("aimmer", LexiqueComplet(), 0).empty());
}

// Long or strange text: an answer, at once, and never more than five verbs.
TEST(VerbesProches, TexteLongOuEtrange) {
  // The texts cover empty and prefix-only strings, very long runs, NUL bytes kept by the length
  // constructor, and every byte from 1 to 255. Only the size bound is asserted for them.
  std::vector<std::string> textes = {"",
                                     " ",
                                     "se ",
                                     "s'",
                                     "s'en ",
                                     "'",
                                     "-",
                                     "--er",
                                     "  se   ",
                                     std::string(25, 'e'),
                                     std::string(33, 'a') + "er",
                                     std::string(100000, 'a'),
                                     std::string(100000, ' ') + "aimmer",
                                     "se " + std::string(5000, 'l'),
                                     std::string(64, '\x9C'),
                                     std::string("\0\0er", 4),
                                     "aimer aimer aimer aimer aimer aimer"};
  std::string octets;
  for (int c = 1; c < 256; ++c) octets.push_back(static_cast<char>(c));
  textes.push_back(octets);
  textes.push_back(octets.substr(0x80));
  for (const auto& t : textes) {
    const auto proches = VerbesProches(t, LexiqueComplet());
    EXPECT_LE(proches.size(), 5u);
  }
  EXPECT_TRUE(VerbesProches(std::string(100000, 'a'), LexiqueComplet()).empty());
  // Despite a length gap of nearly 100000, the result stops at cap + 1 = 5.
  EXPECT_EQ(DistanceOrthographique(std::string(100000, 'a'), "aimer", 4), 5);
}

// An empty list gives an empty line. One verb gets the singular label, and several are joined with
// commas after the plural label.
TEST(VerbesProches, Ligne) {
  EXPECT_EQ(LigneVerbesProches({}), "");
  EXPECT_EQ(LigneVerbesProches({"aimer"}), "Verbe proche : aimer");
  EXPECT_EQ(U(LigneVerbesProches({"appeler", W("épeler"), "se laver"})),
            "Verbes proches : appeler, épeler, se laver");
}

// Which typed verbs are not in the lexicon: those refused for their ending or
// their kind, and the -er verbs accepted as regular ones; not a verb of the
// lexicon refused at the pronominal voice.
TEST(VerbesProches, HorsLexique) {
  // Ok and HorsLexique vary independently. aimmer is accepted yet absent from the lexicon, se
  // pleuvoir is refused yet known, and faire venir and ier are refused without being marked
  // absent.
  struct {
    const char* tape;
    bool ok, horsLexique;
  } cas[] = {{"aimer", true, false},     {"aimmer", true, true},        {"finnir", false, true},
             {"recevoi", false, true},   {"se lavver", false, true},    {"se pleuvoir", false, false},
             {"se laver", true, false},  {"faire venir", false, false}, {"ier", false, false},
             {"se méfier", true, false}, {"s'en aler", false, true},    {"s'en aller", true, false}};
  for (const auto& c : cas) {
    const TVerification v = VerifierSaisie(W(c.tape), LexiqueComplet());
    EXPECT_EQ(v.Ok, c.ok) << c.tape;
    EXPECT_EQ(v.HorsLexique, c.horsLexique) << c.tape;
  }
}

// ---------------------------------------------------------------------------
// rorur-cli

TResultatCli Lancer(std::vector<std::string> args, const std::string& lexique,
                    const std::string& entree = {}) {
  // --lexique and its path are appended after the caller's arguments; entree is sent to standard
  // input.
  args.push_back("--lexique");
  args.push_back(lexique);
  return ExecuterCli(args, entree);
}

TEST(VerbesProchesCli, VerbeRefuse) {
  // A refused verb exits with code 1 and writes nothing on standard output; its message and
  // proposal go to the error stream.
  auto r = Lancer({"conjuguer", "finnir"}, CheminLexique());
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.erreurs, "finnir : Ce type de verbe doit appartenir à la liste. Verbe proche : finir.\n");
  EXPECT_EQ(r.sortie, "");
  r = Lancer({"conjuguer", "se lavver"}, CheminLexique());
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.erreurs, "se lavver : Ce type de verbe doit appartenir à la liste. Verbe proche : se laver.\n");
  // With --voix pronominale, the bare text lavver is proposed as se laver, with its pronoun.
  r = Lancer({"conjuguer", "--voix", "pronominale", "lavver"}, CheminLexique());
  EXPECT_EQ(r.erreurs, "lavver : Ce type de verbe doit appartenir à la liste. Verbe proche : se laver.\n");
  r = Lancer({"conjuguer", "s'en aler"}, CheminLexique());
  EXPECT_EQ(r.erreurs, "s'en aler : Ce verbe n'est pas correctement saisi. Verbe proche : s'en aller.\n");
  // A verb of the lexicon without a pronominal voice: its message alone.
  r = Lancer({"conjuguer", "se pleuvoir"}, CheminLexique());
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.erreurs, "se pleuvoir : Ce verbe ne se conjugue pas à la voix pronominale.\n");
}

// An -er verb absent from the lexicon is conjugated as a regular one, as
// before; the verbs near it are said on the error stream.
TEST(VerbesProchesCli, VerbeEnErAbsent) {
  // The absent -er verb is still conjugated with exit code 0, and the warning with its proposal
  // goes to the error stream. zapouiller gets no error line at all.
  auto r = Lancer({"conjuguer", "aimmer"}, CheminLexique());
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.sortie.find("aimmer — voix active"), std::string::npos);
  EXPECT_EQ(r.erreurs,
            "aimmer : Ce verbe n'est pas dans la liste ; il est conjugué comme un verbe régulier du premier "
            "groupe. Verbe proche : aimer.\n");
  r = Lancer({"conjuguer", "zapouiller"}, CheminLexique());
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.erreurs, "");
}

TEST(VerbesProchesCli, UneLigneParVerbeEnTsv) {
  // The text - makes the verbs come from standard input, one per line. The blank line adds no
  // error line, and the CR before the LF does not appear in the text echoed. One refused verb is
  // enough for code 1, yet aimer and aimmer are still written as tab-separated rows.
  auto r = Lancer({"conjuguer", "--format", "tsv", "-"}, CheminLexique(),
                  "finnir\naimer\n\nse lavver\r\naimmer\nzapouillir\n");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.erreurs,
            "finnir : Ce type de verbe doit appartenir à la liste. Verbe proche : finir.\n"
            "se lavver : Ce type de verbe doit appartenir à la liste. Verbe proche : se laver.\n"
            "aimmer : Ce verbe n'est pas dans la liste ; il est conjugué comme un verbe régulier du premier "
            "groupe. Verbe proche : aimer.\n"
            "zapouillir : Ce type de verbe doit appartenir à la liste.\n");
  EXPECT_NE(r.sortie.find("aimer\t3\t0\tj'    aime\n"), std::string::npos);
  EXPECT_NE(r.sortie.find("aimmer\t3\t0\tj'    aimme\n"), std::string::npos);
}

TEST(VerbesProchesCli, LexiqueReel) {
  // RORUR_LEXIQUE_DAT points at the real lexicon. find checks only that these two lines are
  // present in the error stream.
  auto r = Lancer({"conjuguer", "recevoire", "apeller"}, RORUR_LEXIQUE_DAT);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(
      r.erreurs.find("recevoire : Ce type de verbe doit appartenir à la liste. Verbe proche : recevoir.\n"),
      std::string::npos);
  EXPECT_NE(
      r.erreurs.find("apeller : Ce verbe n'est pas dans la liste ; il est conjugué comme un verbe régulier "
                     "du premier groupe. Verbe proche : appeler.\n"),
      std::string::npos);
}

}  // namespace
}  // namespace rorur::test
