// A form typed as a learner types it, pronouns included, and the verb that
// "Conjuguer" then hands to the verb selection.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "identification/LibellesRecherche.h"
#include "identification/RechercheSaisie.h"

namespace rorur::test {
namespace {

// One row per typed input. Rows whose code is not RechTrouve leave premier and aConjuguer empty
// and nbCorrespondances at 0, because the test returns before reading them.
struct TCasSaisie {
  const char* nom;
  const char* texte;
  int code;
  const char* forme;       // as the learner reads it
  const char* premier;     // first verb found
  const char* aConjuguer;  // what the selection receives for it
  int nbCorrespondances;   // of the first verb
  // Expected PronomsSansAccord: true when the typed pronoun does not agree with the ending, as in
  // "je chantons" or "que nous chantâmes", which are still found.
  bool sansAccord;
};

class RechercheSaisie : public ::testing::TestWithParam<TCasSaisie> {};

TEST_P(RechercheSaisie, CommeLaFenetreLaMontre) {
  const TCasSaisie& c = GetParam();
  // A fresh search object over the shared lexicon for each case, so no case sees state left by
  // another.
  ident::TRechercheInfinitif recherche(Lexique());
  const ident::TReponseRecherche r = ident::ChercherSaisie(recherche, W(c.texte));
  EXPECT_EQ(r.Code, c.code);
  EXPECT_EQ(U(r.Forme), c.forme);
  EXPECT_EQ(r.PronomsSansAccord, c.sansAccord);
  // Even after "je me lave" has set the reflexive voice during the search, the flag must be false
  // once ChercherSaisie returns; otherwise the pronoun would leak into the next search.
  EXPECT_FALSE(recherche.VoixPronominaleSaisie);  // the next search starts afresh
  // Every failure code (nothing typed, nothing found, too many words) comes with no readings at
  // all.
  if (c.code != ident::RechTrouve) {
    EXPECT_TRUE(r.Lectures.empty());
    return;
  }
  ASSERT_FALSE(r.Lectures.empty());
  for (const auto& l : r.Lectures) EXPECT_FALSE(l.Infinitif.Vide());
  EXPECT_EQ(U(r.Lectures[0].Infinitif), c.premier);
  EXPECT_EQ(r.Lectures[0].Desinences.Nombre(), c.nbCorrespondances);
  // Turns a reading into what the selection receives. The entry "méfier (se)" becomes "se méfier",
  // and "laver" read from "je me lave" becomes "se laver", because the typed pronoun is carried by
  // the reading.
  EXPECT_EQ(U(ident::InfinitifAConjuguer(r.Lectures[0], Lexique())), c.aConjuguer);
}

// Each case is named by its nom field, so a failure names the typed form.
INSTANTIATE_TEST_SUITE_P(
    Cas, RechercheSaisie,
    ::testing::Values(
        TCasSaisie{"simple", "eûmes", 0, "eûmes", "avoir", "avoir", 1, false},
        TCasSaisie{"blancs_rognes", "  ont   été  prises ", 0, "ont été prises", "prendre", "prendre", 1,
                   false},
        TCasSaisie{"sujet", "nous eûmes", 0, "nous eûmes", "avoir", "avoir", 1, false},
        TCasSaisie{"sujet_choisit", "je finis", 0, "je finis", "finir", "finir", 2, false},
        TCasSaisie{"sujet_sans_accord", "je chantons", 0, "je chantons", "chanter", "chanter", 2, true},
        TCasSaisie{"que_sans_accord", "que nous chantâmes", 0, "que nous chantâmes", "chanter", "chanter", 1,
                   true},
        TCasSaisie{"marque_en_tete", "méfiions", 0, "méfiions", "méfier (se)", "se méfier", 2, false},
        TCasSaisie{"marque_elidee", "absentes", 0, "absentes", "absenter (s')", "s'absenter", 2, false},
        TCasSaisie{"reflechi_tape", "je me lave", 0, "je me lave", "laver", "se laver", 2, false},
        TCasSaisie{"reflechi_elide", "je m'habille", 0, "je m'habille", "habiller", "s'habiller", 2, false},
        TCasSaisie{"rien", "   ", ident::RechRienTape, "", "", "", 0, false},
        TCasSaisie{"pronom_seul", "nous", ident::RechInfructueuse, "nous", "", "", 0, false},
        TCasSaisie{"apostrophe_seule", "'", ident::RechInfructueuse, "'", "", "", 0, false},
        TCasSaisie{"trop_de_mots", "ils auraient été pris hier", ident::RechTropDeMots,
                   "ils auraient été pris hier", "", "", 0, false}),
    [](const ::testing::TestParamInfo<TCasSaisie>& i) { return std::string(i.param.nom); });

}  // namespace
}  // namespace rorur::test
