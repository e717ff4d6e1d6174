// The validation of a typed verb and the two conjugations of some verbs.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "consultation/Validation.h"

namespace rorur::test {
namespace {

// Extra blanks around and between words are dropped. s keeps the bare infinitive, c moves the
// reflexive pronoun into a parenthesis after it, and c stays empty for a text without a pronoun.
TEST(NormaliserSaisie, PrefixesPronominaux) {
  auto n = NormaliserSaisie(W("  se  méfier "));
  EXPECT_TRUE(n.Ok);
  EXPECT_EQ(U(n.s), "méfier");
  EXPECT_EQ(U(n.c), "méfier (se)");
  EXPECT_EQ(n.Voix, vPronominale);

  // With s'en, the particle en stays in c before the infinitive, and the parenthesis keeps the
  // elided form s'.
  n = NormaliserSaisie("s'en aller");
  EXPECT_TRUE(n.Ok);
  EXPECT_EQ(n.s, "aller");
  EXPECT_EQ(n.c, "en aller (s')");
  EXPECT_EQ(n.Voix, vPronominale);

  n = NormaliserSaisie("aimer");
  EXPECT_EQ(n.Voix, vActive);
  EXPECT_TRUE(n.c.empty());
}

// Only Ok is checked. An elided prefix and a hyphenated word can pass, while two words, a leading
// hyphen, an elided article or a second apostrophe are refused.
TEST(NormaliserSaisie, Graphies) {
  struct {
    const char* texte;
    bool ok;
  } cas[] = {{"entr'apercevoir", true}, {"arc-en-ciel", true},  {"a-b-c-der", false},
             {"--er", false},           {"-ter", false},        {"l'aimer", false},
             {"faire venir", false},    {"entr'a'voir", false}, {"aimer", true}};
  // The text is streamed into the failure message so that a failing row can be told apart from the
  // others in the loop.
  for (auto c : cas) EXPECT_EQ(NormaliserSaisie(c.texte).Ok, c.ok) << c.texte;
}

// One row of the table: the text typed, the infinitive and voice expected on success, and the
// exact message expected on refusal.
struct TCasVerif {
  const char* nom;
  const char* texte;
  const char* s;  // resolved infinitive ("" when refused)
  TVoix voix;
  const char* message;  // "" when accepted
};

// Rows compare the message verbatim, \r separators included. mefier_seul shows that a verb known
// only at the pronominal voice resolves to its pronominal entry even without se. The two
// hors_lexique rows show that an absent -er verb is accepted while an absent -ir verb is refused.
const TCasVerif kVerifs[] = {
    {"vide", "", "", vActive, "Vous devez choisir un verbe"},
    {"blancs", "   ", "", vActive, "Vous devez choisir un verbe"},
    {"mal_saisi", "faire venir", "", vActive, "Ce verbe n'est pas correctement saisi"},
    {"trop_court", "ier", "", vActive, "Ce n'est probablement pas un verbe"},
    {"terminaison", "arc-en-ciel", "", vActive,
     "Un verbe se termine généralement par : \r er\r ir\r ïr\r re"},
    {"se_mefier", "  se  méfier ", "méfier (se)", vPronominale, ""},
    {"mefier_seul", "méfier", "méfier (se)", vPronominale, ""},
    {"s_en_aller", "s'en aller", "aller", vPronominale, ""},
    {"absenter", "absenter", "absenter (s')", vPronominale, ""},
    {"aimer", "aimer", "aimer", vActive, ""},
    {"se_laver", "se laver", "laver", vPronominale, ""},
    {"hors_lexique_er", "zapouiller", "zapouiller", vActive, ""},
    {"hors_lexique_ir", "zapouillir", "", vActive, "Ce type de verbe doit appartenir à la liste"},
    {"se_pleuvoir", "se pleuvoir", "", vPronominale, "Ce verbe ne se conjugue pas \rà la voix pronominale"},
    {"entretuer", "entretuer", "entretuer (s')", vPronominale, ""},
    {"majuscules", "Aimer", "Aimer", vActive, ""},
};

class VerifierSaisieTest : public ::testing::TestWithParam<TCasVerif> {};

TEST_P(VerifierSaisieTest, Resout) {
  const auto& c = GetParam();
  TVerification v = VerifierSaisie(W(c.texte), Lexique());
  EXPECT_EQ(U(v.Message), c.message);
  // Ok must be true exactly when the expected message is empty, so a row cannot pass with both a
  // message and Ok set.
  EXPECT_EQ(v.Ok, std::string(c.message).empty());
  // s and Voix are compared only on success; refused rows are judged by their message alone.
  if (v.Ok) {
    EXPECT_EQ(U(v.s), c.s);
    EXPECT_EQ(v.Voix, c.voix);
  }
}

// Each row is named by its nom field, which must be unique and a valid test-name fragment for
// gtest.
INSTANTIATE_TEST_SUITE_P(Validation, VerifierSaisieTest, ::testing::ValuesIn(kVerifs),
                         [](const ::testing::TestParamInfo<TCasVerif>& i) {
                           return std::string(i.param.nom);
                         });

// A verb absent from the lexicon still comes back with an emploi filled in: model 7, and every
// person allowed.
TEST(VerifierSaisie, VerbeHorsLexiqueRecoitLesParametresParDefaut) {
  TVerification v = VerifierSaisie("zapouiller", Lexique());
  ASSERT_TRUE(v.Ok);
  EXPECT_EQ(v.Verbe.VbEmploi.VbType, 7);
  EXPECT_EQ(v.Verbe.VbEmploi.VbPersonne, ToutesPersonnes);
}

// The third argument names the lexicon entry chosen, and s comes back as that entry text.
TEST(VerifierSaisie, VerbeDeListe) {
  TVerification v = VerifierSaisie(W("se méfier"), Lexique(), W("méfier (se)"));
  ASSERT_TRUE(v.Ok);
  EXPECT_EQ(U(v.s), "méfier (se)");
}

TEST(ChercherPronominal, SeOuSApostrophe) {
  EXPECT_EQ(ChercherPronominal("absenter", Lexique()), "absenter (s')");
  EXPECT_EQ(U(ChercherPronominal(W("méfier"), Lexique())), "méfier (se)");
  EXPECT_EQ(ChercherPronominal("habituer", Lexique()), "habituer (s')");
  EXPECT_EQ(ChercherPronominal("aimer", Lexique()), "");
}

// The lambda builds a default verb and forces only its model number. Equal models give different
// answers (payer/aimer at 7, partir/sentir at 27), so DeuxFormes depends on the name as well as
// the model.
TEST(DeuxFormes, VerbesConcernes) {
  auto verbe = [](const char* nom, int modele) {
    TInfoVerbe v = TLexique::VerbeParDefaut(W(nom));
    v.VbEmploi.VbType = static_cast<std::uint8_t>(modele);
    return v;
  };
  EXPECT_TRUE(DeuxFormes(verbe("payer", 7)));
  EXPECT_FALSE(DeuxFormes(verbe("aimer", 7)));
  EXPECT_TRUE(DeuxFormes(verbe("fleurir", 22)));
  EXPECT_FALSE(DeuxFormes(verbe("finir", 22)));
  EXPECT_TRUE(DeuxFormes(verbe("asseoir", 50)));
  EXPECT_TRUE(DeuxFormes(verbe("partir", 27)));
  EXPECT_FALSE(DeuxFormes(verbe("sentir", 27)));
  EXPECT_TRUE(DeuxFormes(verbe("choir", 54)));
  EXPECT_FALSE(DeuxFormes(verbe("déchoir", 54)));
  EXPECT_TRUE(DeuxFormes(verbe("ouïr", 87)));
  EXPECT_TRUE(DeuxFormes(verbe("saillir", 35)));
  EXPECT_TRUE(DeuxFormes(verbe("chauvir", 92)));
  EXPECT_EQ(U(ChoixMorphologie(verbe("payer", 7)).Second), "2- forme en ..ay..");
  EXPECT_EQ(U(ChoixMorphologie(verbe("partir", 27)).Premier), "1- S'en aller");
}

// The second argument picks the form: 1 moves payer from model 7 to 6 and asseoir from 50 to 89,
// while 0 leaves asseoir at 50.
TEST(AppliquerMorphologie, SecondeForme) {
  TInfoVerbe v = TLexique::VerbeParDefaut("payer");
  AppliquerMorphologie(v, 1);
  EXPECT_EQ(v.VbEmploi.VbType, 6);
  v = TLexique::VerbeParDefaut("asseoir");
  v.VbEmploi.VbType = 50;
  AppliquerMorphologie(v, 1);
  EXPECT_EQ(v.VbEmploi.VbType, 89);
  v.VbEmploi.VbType = 50;
  AppliquerMorphologie(v, 0);
  EXPECT_EQ(v.VbEmploi.VbType, 50);

  // The second form of partir rewrites the whole emploi: status 33, no person, only the present
  // infinitive among simple tenses, and no compound tense.
  v = TLexique::VerbeParDefaut("partir");
  v.VbEmploi.VbType = 27;
  AppliquerMorphologie(v, 1);
  EXPECT_EQ(v.VbEmploi.VbStatut, 33u);
  EXPECT_EQ(v.VbEmploi.VbPersonne, 0);
  EXPECT_EQ(v.VbEmploi.VbTpSimple, BitSimple(TpInfPre));
  EXPECT_EQ(v.VbEmploi.VbTpCompose, 0);

  // The second form of sortir moves it to model 22 and keeps only the third persons, il and ils.
  v = TLexique::VerbeParDefaut("sortir");
  v.VbEmploi.VbType = 27;
  AppliquerMorphologie(v, 1);
  EXPECT_EQ(v.VbEmploi.VbType, 22);
  EXPECT_EQ(v.VbEmploi.VbPersonne, (1 << pIl) | (1 << pIls));

  // For saillir, form 0 makes the verb intransitive and clears VbAccordPp. Form 1 moves it to
  // model 22 and sets VbAccordPp back to 1.
  v = TLexique::VerbeParDefaut("saillir");
  v.VbEmploi.VbType = 35;
  v.VbEmploi.VbAccordPp = 1;
  AppliquerMorphologie(v, 0);
  EXPECT_EQ(v.VbEmploi.VbStatut, static_cast<std::uint32_t>(StIntransitif));
  EXPECT_EQ(v.VbEmploi.VbAccordPp, 0);
  // v carries over from the previous call, so its model is put back to 35 before form 1 is
  // applied.
  v.VbEmploi.VbType = 35;
  AppliquerMorphologie(v, 1);
  EXPECT_EQ(v.VbEmploi.VbType, 22);
  EXPECT_EQ(v.VbEmploi.VbAccordPp, 1);
}

}  // namespace
}  // namespace rorur::test
