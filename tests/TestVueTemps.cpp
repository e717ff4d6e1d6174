// What the view by tense shows for one tense.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "consultation/VueTemps.h"

namespace rorur::test {
namespace {

TEST(VueTemps, Legendes) {
  EXPECT_EQ(U(LegendeTemps(TpIndPre, vActive)), "Présent de l'Indicatif à la voix active");
  EXPECT_EQ(U(LegendeTemps(TpSubPqp, vPassive)), "Plus-que-parfait du Subjonctif à la voix passive");
  EXPECT_EQ(U(LegendeTemps(TpImpPas, vPronominale)), "Passé de l'Impératif à la voix pronominale");
  EXPECT_EQ(U(LegendeTemps(TpParPre, vActive)), "Présent du Participe à la voix active");
  EXPECT_EQ(U(LegendeTemps(TpCndPf2, vActive)), "Passé 2° forme du Conditionnel à la voix active");
}

TEST(VueTemps, OrdreDesPersonnes) {
  using O = std::array<int, 6>;
  EXPECT_EQ(OrdreLignes(TpIndPre, 1), (O{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(OrdreLignes(TpIndPre, 0), (O{0, 1, 2, 5, 3, 4}));
  EXPECT_EQ(OrdreLignes(TpImpPre, 0), (O{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(OrdreLignes(TpParPas, 0), (O{0, 1, 2, 3, 4, 5}));
}

TEST(VueTemps, LignesEtBulles) {
  TMoteurCnj m;
  m.VerbeCourant = Conjuguer(m, "pouvoir");
  auto l = LignesTemps(m, TpIndPre, 0);
  EXPECT_EQ(U(l[0]), "je    peux/puis");
  EXPECT_EQ(U(l[3]), "ils   peuvent");
  auto b = BullesTemps(m, TpIndPre, 0, false);
  EXPECT_EQ(U(b[0]), "je    ne peux pas /ne puis pas");
  EXPECT_EQ(U(b[2]), "il    ne peut pas ");
  m.VerbeCourant = Conjuguer(m, "pleuvoir");
  EXPECT_EQ(U(LignesTemps(m, TpImpPre, 0)[0]), "Ce verbe ne se conjugue pas à ce temps.");
}

TEST(VueTemps, LignesDesFormes) {
  TMoteurCnj m;
  m.VerbeCourant = Conjuguer(m, "chanter");
  EXPECT_EQ(U(LignesForme(m, TpSubPre, 1, 2, false, 'e')[0]),
            "La forme n'existe pas pour ce mode et ce temps.");
  EXPECT_EQ(U(LignesForme(m, TpSubPre, 1, 1, false, 'e')[0]), "que je    ne chante pas ");
  EXPECT_EQ(U(LignesForme(m, TpIndPre, 1, 2, false, W("é")[0])[2]), "chante-t-il ?");
  EXPECT_EQ(U(LignesForme(m, TpIndPre, 1, 3, false, W("é")[0])[0]), "ne chanté-je pas ?");
}

}  // namespace
}  // namespace rorur::test
