// What the view by tense shows for one tense.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "consultation/VueTemps.h"

namespace rorur::test {
namespace {

// Each caption joins tense, mood and voice; the expected strings show "de l'" before a mood
// starting with a vowel (Indicatif, Impératif) and "du" before the others, and the second past
// conditional keeps "2° forme" in its tense name.
TEST(VueTemps, Legendes) {
  EXPECT_EQ(U(LegendeTemps(TpIndPre, vActive)), "Présent de l'Indicatif à la voix active");
  EXPECT_EQ(U(LegendeTemps(TpSubPqp, vPassive)), "Plus-que-parfait du Subjonctif à la voix passive");
  EXPECT_EQ(U(LegendeTemps(TpImpPas, vPronominale)), "Passé de l'Impératif à la voix pronominale");
  EXPECT_EQ(U(LegendeTemps(TpParPre, vActive)), "Présent du Participe à la voix active");
  EXPECT_EQ(U(LegendeTemps(TpCndPf2, vActive)), "Passé 2° forme du Conditionnel à la voix active");
}

// OrdreLignes gives, for each of the six view lines, the person index shown there. Order 1 keeps
// the persons as numbered, while order 0 on the present indicative gives {0, 1, 2, 5, 3, 4}, so
// the third plural (index 5) follows the third singular. The imperative and the past participle
// give the identity whatever the order.
TEST(VueTemps, OrdreDesPersonnes) {
  using O = std::array<int, 6>;
  EXPECT_EQ(OrdreLignes(TpIndPre, 1), (O{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(OrdreLignes(TpIndPre, 0), (O{0, 1, 2, 5, 3, 4}));
  EXPECT_EQ(OrdreLignes(TpImpPre, 0), (O{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(OrdreLignes(TpParPas, 0), (O{0, 1, 2, 3, 4, 5}));
}

TEST(VueTemps, LignesEtBulles) {
  TMoteurCnj m;
  // Conjuguer fills the engine's current verb, and LignesTemps and BullesTemps read it from the
  // engine, so it must be set before they are called.
  m.VerbeCourant = Conjuguer(m, "pouvoir");
  auto l = LignesTemps(m, TpIndPre, 0);
  // A person with two forms shows both on one line, joined by a slash, after the pronoun padded to
  // a fixed column.
  EXPECT_EQ(U(l[0]), "je    peux/puis");
  EXPECT_EQ(U(l[3]), "ils   peuvent");
  auto b = BullesTemps(m, TpIndPre, 0, false);
  // The bubbles hold negative sentences: each alternative of "peux/puis" gets its own ne ... pas,
  // and a single blank replaces the pronoun padding.
  EXPECT_EQ(U(b[0]), "je ne peux pas /ne puis pas");
  EXPECT_EQ(U(b[2]), "il ne peut pas");
  EXPECT_EQ(U(b[3]), "ils ne peuvent pas");
  m.VerbeCourant = Conjuguer(m, "pleuvoir");
  EXPECT_EQ(U(LignesTemps(m, TpImpPre, 0)[0]), "Ce verbe ne se conjugue pas à ce temps.");
}

// After the tense come the order, the sentence form (1 negative, 2 interrogative, 3
// interro-negative, as the expected texts show), the elision flag and the character written for
// the accented e of an inverted first person.
TEST(VueTemps, LignesDesFormes) {
  TMoteurCnj m;
  m.VerbeCourant = Conjuguer(m, "chanter");
  EXPECT_EQ(U(LignesForme(m, TpSubPre, 1, 2, false, 'e')[0]),
            "La forme n'existe pas pour ce mode et ce temps.");
  EXPECT_EQ(U(LignesForme(m, TpSubPre, 1, 1, false, 'e')[0]), "que je ne chante pas");
  EXPECT_EQ(U(LignesForme(m, TpIndPre, 1, 2, false, W("é")[0])[2]), "chante-t-il ?");
  // The inverted first person ends the verb with the given character: "chante" becomes
  // "chanté-je".
  EXPECT_EQ(U(LignesForme(m, TpIndPre, 1, 3, false, W("é")[0])[0]), "ne chanté-je pas ?");
}

// The lines of a sentence form are tidied as the display grid is: no blank
// before the hyphen of an inverted pronoun after an auxiliary, one blank
// between words, whatever the voice.
struct TCasForme {
  // Used as the instance name, so each must be unique and made only of letters, digits and
  // underscores, as googletest requires of parameter names.
  const char* nom;
  const char* verbe;
  TVoix voix;
  // forme uses the numbering of LignesForme, and ligne indexes the returned lines, which follow
  // OrdreLignes for order 1.
  int temps, forme, ligne;
  const char* texte;
};

// The expected texts keep one blank after an elided "n'" or "s'" and none between an auxiliary and
// the hyphen of its inverted pronoun.
const TCasForme kFormes[] = {
    {"passe_compose_je", "aimer", vActive, TpIndPco, 2, 0, "ai-je aimé ?"},
    {"passe_compose_il", "aimer", vActive, TpIndPco, 2, 2, "a-t-il aimé ?"},
    {"plus_que_parfait_nous", "aimer", vActive, TpIndPqp, 3, 3, "n' avions-nous pas aimé ?"},
    {"futur_anterieur_il", "finir", vActive, TpIndFan, 2, 2, "aura-t-il fini ?"},
    {"conditionnel_passe_2", "chanter", vActive, TpCndPf2, 2, 0, "eussé-je chanté ?"},
    {"pronominal_passe_compose", "laver", vPronominale, TpIndPco, 3, 0, "ne me suis-je pas lavé ?"},
    {"pronominal_interrogatif", "laver", vPronominale, TpIndPco, 2, 2, "s' est-il lavé ?"},
    {"passif_present", "aimer", vPassive, TpIndPre, 2, 2, "est-il aimé ?"},
    {"passif_passe_compose", "aimer", vPassive, TpIndPco, 3, 0, "n' ai-je pas été aimé ?"},
    {"negatif_passif", "aimer", vPassive, TpIndPqp, 1, 0, "je n' avais pas été aimé"},
    {"negatif_elision", "aimer", vActive, TpIndPre, 1, 0, "je n' aime pas"},
};

class FormeTest : public ::testing::TestWithParam<TCasForme> {};

TEST_P(FormeTest, TexteRange) {
  const TCasForme& c = GetParam();
  TMoteurCnj m;
  // The voice goes into the conjugation itself, so passive and pronominal lines come from the
  // engine, not from the view.
  m.VerbeCourant = Conjuguer(m, c.verbe, {.voix = c.voix});
  // The elision flag is derived from the verb name and status as the views derive it; for aimer it
  // turns "ne" into "n'".
  const bool elision = VerbeElide(m.VerbeCourant.VbNom.Vue(), m.VerbeCourant.VbEmploi.VbStatut);
  EXPECT_EQ(U(LignesForme(m, c.temps, 1, c.forme, elision, W("é")[0])[static_cast<std::size_t>(c.ligne)]),
            c.texte);
}

// The name generator returns each case's nom, so the instances are reported under the case names
// instead of indices.
INSTANTIATE_TEST_SUITE_P(VueTemps, FormeTest, ::testing::ValuesIn(kFormes),
                         [](const ::testing::TestParamInfo<TCasForme>& i) {
                           return std::string(i.param.nom);
                         });

// The view by tense and the display grid of the other views give the same
// text for every tense, form, voice and person order.
TEST(VueTemps, FormesCommeLaGrille) {
  for (const char* verbe : {"aimer", "finir", "aller", "laver", "pouvoir", "avoir", "pleuvoir", "habiter"}) {
    for (TVoix voix : {vActive, vPassive, vPronominale}) {
      TMoteurCnj m;
      m.VerbeCourant = Conjuguer(m, verbe, {.voix = voix});
      const bool elision = VerbeElide(m.VerbeCourant.VbNom.Vue(), m.VerbeCourant.VbEmploi.VbStatut);
      // TDataCnj fills the display grid of the other views; its elision flag and accented e get
      // the values LignesForme receives, so both sides build the same text.
      TDataCnj data(m);
      data.bElision = elision;
      data.CarEAccent = W("é")[0];
      for (int forme = 1; forme < 4; ++forme) {
        // The grid is filled once per form and read for both orders, since the order only decides
        // which grid row each view line comes from.
        TGrilleAffichage g{};
        data.SetDesinence(forme, g);
        for (std::uint8_t ordre : {0, 1}) {
          for (int t = 0; t < NbTemps; ++t) {
            const auto l = LignesForme(m, t, ordre, forme, elision, W("é")[0]);
            const auto o = OrdreLignes(t, ordre);
            // View line i must equal the cell of tense t at grid row o[i]: the grid keeps the
            // persons in their numbered order, and OrdreLignes maps the view lines onto them.
            for (std::size_t i = 0; i < l.size(); ++i)
              EXPECT_EQ(l[i], g[static_cast<std::size_t>(t)][static_cast<std::size_t>(o[i])].Texte())
                  << verbe << " voix " << voix << " forme " << forme << " temps " << t << " ligne " << i;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace rorur::test
