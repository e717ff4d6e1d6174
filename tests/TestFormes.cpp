// Negative, interrogative and interro-negative forms.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "engine/DataCnj.h"

namespace rorur::test {
namespace {

// Conjugates a verb and fills a display grid with one sentence form, as the
// views do.
struct TVue {
  TMoteurCnj m;
  // Declared after m, so m is constructed first and data is built on that engine; these two
  // members must keep this order.
  TDataCnj data{m};
  // Indexed [tense][person] by operator(); only SetDesinence in the constructor fills it.
  TGrilleAffichage g{};

  // The default TReglages gives the settings the Actif rows use. The engine's current verb, the
  // elision flag and the accent character are all set before SetDesinence fills g with the chosen
  // form, as the views do.
  TVue(const char* verbe, int forme, TReglages r = {}) {
    TInfoVerbe v = Conjuguer(m, verbe, r);
    m.VerbeCourant = v;
    data.bElision = VerbeElide(v.VbNom, v.VbEmploi.VbStatut);
    // With the reformed spelling on, è replaces é: chanter in the interrogative gives 'chantè-je
    // ?' instead of 'chanté-je ?', as RectificationsDonnentChanteJe checks.
    data.CarEAccent = r.nouvOrtho ? Car1252<"è">() : Car1252<"é">();
    data.SetDesinence(forme, g);
  }
  std::string operator()(int t, int p) const {
    // Both indices are cast to size_t for the grid. The cell goes through U and is compared as it
    // stands, still holding the spacing the builders left, as 'je    chante' shows.
    return U(g[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)]);
  }
};

// The order gives Aff 0, Neg 1, Int 2 and IntNeg 3. These ints are passed as the form to
// SetDesinence, so reordering them changes every case.
enum { Aff, Neg, Int, IntNeg };

// One row of the table. nom becomes the gtest instance name, so each must be unique and made only
// of letters, digits and underscores.
struct TCas {
  const char* nom;
  const char* verbe;
  int forme;
  TReglages r;
  // Row and column of the grid cell that is read; in the expected strings person 0 is je, 1 tu, 2
  // il and 3 nous.
  int temps, personne;
  const char* attendu;
};

// The fields go in TReglages order: the voice comes first, and the third field turns on the
// reformed spelling (true in RectificationsDonnentChanteJe). Actif value-initializes every field.
constexpr TReglages Actif{};
constexpr TReglages Pronominal{vPronominale, 0, false, -1};
constexpr TReglages Passif{vPassive, 0, false, -1};

// Each expected string is a grid cell as it stands, for example the space after n' in 'je n' aime
// pas'. Where the interrogative does not exist, person 0 holds the explanatory sentence and the
// other persons are empty, as the two interrogatif_subjonctif rows show.
const TCas kCas[] = {
    {"negatif_elide", "aimer", Neg, Actif, TpIndPre, 0, "je n' aime pas"},
    {"negatif_simple", "chanter", Neg, Actif, TpIndPre, 0, "je ne chante pas"},
    {"negatif_compose", "chanter", Neg, Actif, TpIndPco, 0, "je n' ai pas chanté"},
    {"negatif_subjonctif", "aimer", Neg, Actif, TpSubPre, 0, "que je n' aime pas"},
    {"negatif_pronominal", "laver", Neg, Pronominal, TpIndPco, 0, "je ne me suis pas lavé"},
    {"negatif_s_en_aller", "aller", Neg, Pronominal, TpIndPco, 0, "je ne m' en suis pas allé"},
    {"negatif_imperatif_pronominal", "laver", Neg, Pronominal, TpImpPre, 1, "ne te lave pas"},
    {"negatif_imperatif_s_en_aller", "aller", Neg, Pronominal, TpImpPre, 3, "ne nous en allons pas"},
    {"negatif_imperatif_va_t_en", "aller", Neg, Pronominal, TpImpPre, 1, "ne t' en va pas"},
    // The "en" of s'en aller, not the "-en" of a hyphenated verb.
    {"negatif_imperatif_co_encadrer", "co-encadrer", Neg, Pronominal, TpImpPre, 1, "ne te co-encadre pas"},
    {"negatif_imperatif_sous_entendre", "sous-entendre", Neg, Pronominal, TpImpPre, 3,
     "ne nous sous-entendons pas"},
    {"negatif_imperatif", "chanter", Neg, Actif, TpImpPre, 1, "ne chante pas"},
    {"negatif_imperatif_passe", "chanter", Neg, Actif, TpImpPas, 1, "n' aie pas chanté"},
    {"negatif_infinitif", "chanter", Neg, Actif, TpInfPre, 0, "ne pas chanter"},
    {"negatif_infinitif_passe", "chanter", Neg, Actif, TpInfPas, 0, "ne pas avoir chanté"},
    {"negatif_participe_present", "chanter", Neg, Actif, TpParPre, 0, "ne chantant pas"},
    {"negatif_participe_compose", "chanter", Neg, Actif, TpParPas, 5, "n' ayant pas chanté"},
    {"negatif_participe_pronominal", "laver", Neg, Pronominal, TpParPas, 5, "ne s'étant pas lavé"},
    {"negatif_participe_passif", "aimer", Neg, Passif, TpParPas, 0, "n' ayant pas été aimé"},
    {"negatif_participe_present_passif", "aimer", Neg, Passif, TpParPre, 0, "n' étant pas aimé"},
    {"negatif_passif", "aimer", Neg, Passif, TpIndPre, 0, "je ne suis pas aimé"},
    {"negatif_pouvoir", "pouvoir", Neg, Actif, TpIndPre, 0, "je ne peux pas /ne puis pas"},
    {"negatif_h_aspire", "haïr", Neg, Actif, TpIndPre, 0, "je ne hais pas"},
    {"negatif_h_muet", "habiter", Neg, Actif, TpIndPre, 0, "je n' habite pas"},
    {"interrogatif_avoir", "avoir", Int, Actif, TpIndPre, 0, "ai-je ?"},
    {"interrogatif_finir", "finir", Int, Actif, TpIndPre, 0, "Est-ce que je finis ?"},
    {"interrogatif_prendre", "prendre", Int, Actif, TpIndPre, 0, "Est-ce que je prends ?"},
    {"interrogatif_pouvoir", "pouvoir", Int, Actif, TpIndPre, 0, "puis-je ?"},
    {"interrogatif_chanter", "chanter", Int, Actif, TpIndPre, 0, "chanté-je ?"},
    {"interrogatif_chanter_il", "chanter", Int, Actif, TpIndPre, 2, "chante-t-il ?"},
    {"interrogatif_futur_il", "finir", Int, Actif, TpIndFsi, 2, "finira-t-il ?"},
    {"interrogatif_finit_il", "finir", Int, Actif, TpIndPre, 2, "finit-il ?"},
    {"interrogatif_compose", "chanter", Int, Actif, TpIndPco, 0, "ai-je chanté ?"},
    {"interrogatif_a_t_il", "chanter", Int, Actif, TpIndPco, 2, "a-t-il chanté ?"},
    {"interrogatif_est_il_alle", "aller", Int, Actif, TpIndPco, 2, "est-il allé ?"},
    {"interrogatif_va_t_il", "aller", Int, Actif, TpIndPre, 2, "va-t-il ?"},
    {"interrogatif_alla_t_il", "aller", Int, Actif, TpIndPsi, 2, "alla-t-il ?"},
    // "-t-" after any form that ends in a vowel, in every tense and voice.
    {"interrogatif_ficha_t_il", "fiche", Int, Actif, TpIndPsi, 2, "ficha-t-il ?"},
    {"interrogatif_avoir_a_t_il", "avoir", Int, Actif, TpIndPre, 2, "a-t-il ?"},
    {"interrogatif_vainc_t_il", "vaincre", Int, Actif, TpIndPre, 2, "vainc-t-il ?"},
    {"interrogatif_convainc_t_il", "convaincre", Int, Actif, TpIndPre, 2, "convainc-t-il ?"},
    {"interrogatif_vainquit_il", "vaincre", Int, Actif, TpIndPsi, 2, "vainquit-il ?"},
    {"interrogatif_passif_est_il", "aimer", Int, Passif, TpIndPre, 2, "est-il aimé ?"},
    {"interrogatif_passif_sera_t_il", "aimer", Int, Passif, TpIndFsi, 2, "sera-t-il aimé ?"},
    {"interrogatif_passif_a_t_il_ete", "aimer", Int, Passif, TpIndPco, 2, "a-t-il été aimé ?"},
    {"interrogatif_pronominal_lava_t_il", "laver", Int, Pronominal, TpIndPsi, 2, "se lava-t-il ?"},
    {"interrogatif_pronominal_se_sera_t_il", "laver", Int, Pronominal, TpIndFan, 2, "se sera-t-il lavé ?"},
    {"interrogatif_s_en_est_il_alle", "aller", Int, Pronominal, TpIndPco, 2, "s' en est-il allé ?"},
    {"interronegatif_ficha_t_il", "fiche", IntNeg, Actif, TpIndPsi, 2, "ne ficha-t-il pas ?"},
    // œ elides like any other vowel.
    {"negatif_oeuvrer", "œuvrer", Neg, Actif, TpIndPre, 0, "je n' œuvre pas"},
    {"negatif_participe_oeuvrant", "œuvrer", Neg, Actif, TpParPre, 0, "n' œuvrant pas"},
    {"interrogatif_futur_anterieur", "chanter", Int, Actif, TpIndFan, 2, "aura-t-il chanté ?"},
    {"interrogatif_eusse", "chanter", Int, Actif, TpCndPf2, 0, "eussé-je chanté ?"},
    {"interrogatif_pronominal", "laver", Int, Pronominal, TpIndPre, 0, "me lavé-je ?"},
    {"interrogatif_pronominal_compose", "laver", Int, Pronominal, TpIndPco, 2, "s' est-il lavé ?"},
    {"interrogatif_passif", "aimer", Int, Passif, TpIndPre, 0, "suis-je aimé ?"},
    {"interrogatif_subjonctif", "chanter", Int, Actif, TpSubPre, 0,
     "La forme n'existe pas pour ce mode et ce temps."},
    {"interrogatif_subjonctif_vide", "chanter", Int, Actif, TpSubPre, 1, ""},
    {"interrogatif_imperatif", "chanter", Int, Actif, TpImpPre, 0,
     "La forme n'existe pas pour ce mode et ce temps."},
    {"interronegatif_chanter", "chanter", IntNeg, Actif, TpIndPre, 0, "ne chanté-je pas ?"},
    {"interronegatif_il", "chanter", IntNeg, Actif, TpIndPre, 2, "ne chante-t-il pas ?"},
    {"interronegatif_finir", "finir", IntNeg, Actif, TpIndPre, 0, "Est-ce que je ne finis pas ?"},
    {"interronegatif_compose", "chanter", IntNeg, Actif, TpIndPco, 0, "n' ai-je pas chanté ?"},
    {"interronegatif_a_t_il", "chanter", IntNeg, Actif, TpIndPco, 2, "n' a-t-il pas chanté ?"},
    {"affirmatif_garde_les_colonnes", "chanter", Aff, Actif, TpIndPre, 0, "je    chante"},
    {"affirmatif_temps_vide", "pleuvoir", Aff, Actif, TpImpPre, 0, "Ce verbe ne se conjugue pas à ce temps."},
};

class FormePhrase : public ::testing::TestWithParam<TCas> {};

TEST_P(FormePhrase, DonneLaForme) {
  const TCas& c = GetParam();
  // Each case builds its own engine and grid, so no state carries from one row to the next.
  TVue v(c.verbe, c.forme, c.r);
  EXPECT_EQ(v(c.temps, c.personne), c.attendu);
}

// Each instance is named after TCas::nom, so a failure reports for example
// Formes/FormePhrase.DonneLaForme/negatif_elide.
INSTANTIATE_TEST_SUITE_P(Formes, FormePhrase, ::testing::ValuesIn(kCas),
                         [](const ::testing::TestParamInfo<TCas>& i) { return std::string(i.param.nom); });

TEST(FormePhrase, RectificationsDonnentChanteJe) {
  // Same as the interrogatif_chanter row except that the third setting is true, which turns the é
  // of the inverted first person into è.
  TVue v("chanter", Int, {vActive, 0, true, -1});
  EXPECT_EQ(v(TpIndPre, 0), "chantè-je ?");
}

// The builders before the spaces are reduced keep the column layout.
TEST(FormePhrase, ColonnesDesBuilders) {
  TMoteurCnj m;
  TInfoVerbe v = Conjuguer(m, "chanter");
  // Calls FormeNegative directly on the engine's grid, before any space reduction. The padding
  // that aligns the columns is therefore part of the expected result: 'je    n' ai       pas
  // chanté'.
  auto neg = [&](int t, int p) {
    return U(FormeNegative(m.GrilleCnj[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)], p, t, false,
                           m.Voix, m.TabPronoms));
  };
  EXPECT_EQ(neg(TpIndPco, 0), "je    n' ai       pas  chanté");
  EXPECT_EQ(neg(TpImpPas, 1), "n' aie      pas  chanté");
  EXPECT_EQ(neg(TpIndPre, 0), "je    ne chante pas ");
  EXPECT_EQ(neg(TpParPas, 5), "n' ayant pas  chanté");
  // A copy of one grid cell. The interrogative builders also take the conjugated verb info v, the
  // tense and 'e' as their last argument.
  auto cell = m.GrilleCnj[TpIndPco][0];
  EXPECT_EQ(U(FormeInterrogative(v, cell, 0, false, m.Voix, TpIndPco, m.TabPronoms, 'e')),
            "ai      -je     chanté ?");
  EXPECT_EQ(U(FormeInterroNegative(v, cell, 0, false, m.Voix, TpIndPco, m.TabPronoms, 'e')),
            "n' ai      -je     pas chanté ?");

  // Conjuguer on the same engine replaces GrilleCnj, so each block that follows reads the grid of
  // the verb just conjugated; the returned info is not needed here.
  Conjuguer(m, "aller", {vPronominale, 0, false, -1});
  EXPECT_EQ(U(FormeNegative(m.GrilleCnj[TpImpPre][3], 3, TpImpPre, true, vPronominale, m.TabPronoms)),
            "ne nous en allons pas ");
  EXPECT_EQ(U(FormeNegative(m.GrilleCnj[TpImpPre][1], 1, TpImpPre, true, vPronominale, m.TabPronoms)),
            "ne t'   en va pas ");
  Conjuguer(m, "laver", {vPronominale, 0, false, -1});
  EXPECT_EQ(U(FormeNegative(m.GrilleCnj[TpImpPre][1], 1, TpImpPre, false, vPronominale, m.TabPronoms)),
            "ne te   lave pas ");
  EXPECT_EQ(U(FormeNegative(m.GrilleCnj[TpParPas][5], 5, TpParPas, false, vPronominale, m.TabPronoms)),
            "ne s'étant pas  lavé");
  Conjuguer(m, "aimer", {vPassive, 0, false, -1});
  EXPECT_EQ(U(FormeNegative(m.GrilleCnj[TpParPre][0], 0, TpParPre, true, vPassive, m.TabPronoms)),
            "n' étant pas  aimé");
  EXPECT_EQ(U(FormeNegative(m.GrilleCnj[TpParPas][0], 0, TpParPas, true, vPassive, m.TabPronoms)),
            "n' ayant  pas été aimé");
}

TEST(FormePhrase, ReduireEspaces) {
  // Runs of spaces shrink to one, leading and trailing spaces go, and spaces before a hyphen go
  // too: 'a       -t-il' gives 'a-t-il'.
  EXPECT_EQ(U(ReduireEspaces(W("  je    n' ai       pas  chanté  "))), "je n' ai pas chanté");
  EXPECT_EQ(U(ReduireEspaces(W("a       -t-il   chanté ?"))), "a-t-il chanté ?");
  // Empty and all-blank input both give an empty string.
  EXPECT_EQ(U(ReduireEspaces("")), "");
  EXPECT_EQ(U(ReduireEspaces("     ")), "");
}

TEST(FormePhrase, NeOuN) {
  // A form starting with a vowel takes n'. 'hais' with false takes ne, while 'habite' with true
  // takes n'. 'yodle' and an empty form take ne even with true.
  EXPECT_EQ(NeOuN("aime", false), "n' ");
  EXPECT_EQ(NeOuN("hais", false), "ne ");
  EXPECT_EQ(NeOuN("habite", true), "n' ");
  EXPECT_EQ(NeOuN("yodle", true), "ne ");
  EXPECT_EQ(NeOuN("", true), "ne ");
}

}  // namespace
}  // namespace rorur::test
