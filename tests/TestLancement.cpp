// From the typed verb to the conjugation the views show, and the preferences.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "consultation/Lancement.h"
#include "consultation/Preferences.h"
#include "consultation/Validation.h"
#include "consultation/VueTemps.h"

namespace rorur::test {
namespace {

// One row of the table that ControleTest checks: the typed text, the expected normalised entry,
// the voice, the model number, whether a second spelling exists, and the refusal message. An empty
// message means the text is accepted.
struct TCasControle {
  const char* nom;
  const char* texte;
  const char* entree;  // "" when refused
  TVoix voix;
  int modele;
  bool deuxFormes;
  const char* message;
};

// Pronominal input is normalised with its mark after the verb: "se méfier" gives "méfier (se)",
// and "absenter" gives "absenter (s')". The invented "zapouiller" is accepted with model 7, while
// "zapouillir" is refused.
const TCasControle kControles[] = {
    {"aimer", "aimer", "aimer", vActive, 7, false, ""},
    {"payer", "payer", "payer", vActive, 7, true, ""},
    {"fleurir", "fleurir", "fleurir", vActive, 22, true, ""},
    {"finir", "finir", "finir", vActive, 22, false, ""},
    {"asseoir", "asseoir", "asseoir", vActive, 50, true, ""},
    {"se_mefier", "se méfier", "méfier (se)", vPronominale, 7, false, ""},
    {"absenter", "absenter", "absenter (s')", vPronominale, 7, false, ""},
    {"zapouiller", "zapouiller", "zapouiller", vActive, 7, false, ""},
    {"vide", "", "", vActive, 0, false, "Vous devez choisir un verbe"},
    {"hors_liste", "zapouillir", "", vActive, 0, false, "Ce type de verbe doit appartenir à la liste"},
};

class ControleTest : public ::testing::TestWithParam<TCasControle> {};

TEST_P(ControleTest, Saisie) {
  const auto& c = GetParam();
  TVerbeChoisi v = ControlerSaisie(W(c.texte), Lexique());
  EXPECT_EQ(U(v.Message), c.message);
  // Ok must be true exactly when no message is given. This is an ASSERT because the later fields
  // only mean something for accepted text.
  ASSERT_EQ(v.Ok, std::string(c.message).empty());
  if (!v.Ok) return;
  EXPECT_EQ(U(v.s), c.entree);
  EXPECT_EQ(v.Voix, c.voix);
  EXPECT_EQ(v.Verbe.VbEmploi.VbType, c.modele);
  EXPECT_EQ(v.ChoixMorphologique, c.deuxFormes);
}

// Each test is named after the row's nom, so every nom must be unique and made only of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Lancement, ControleTest, ::testing::ValuesIn(kControles),
                         [](const ::testing::TestParamInfo<TCasControle>& i) {
                           return std::string(i.param.nom);
                         });

// The engine stores the verb without "se", and the pronoun appears only in the cells. InfoEtre is
// set first because the passé composé is built on être ("nous sommes méfiés").
TEST(ConjuguerVerbeChoisi, PronominalSansSaMarque) {
  TMoteurCnj m;
  m.InfoEtre = Lexique().InfoEtre();
  TVerbeChoisi v = ControlerSaisie(W("se méfier"), Lexique());
  ConjuguerVerbeChoisi(m, v);
  EXPECT_EQ(U(m.VerbeCourant.VbNom.Vue()), "méfier");
  EXPECT_EQ(m.Voix, vPronominale);
  EXPECT_EQ(Cel(m, TpIndPre, pJe), "je    me   méfie");
  EXPECT_EQ(Cel(m, TpIndPco, pNous), "nous  nous sommes   méfiés");
}

// AppliquerMorphologie changes the spelling only in v. The cell moves from "paie" to "paye" only
// after v is conjugated again.
TEST(ConjuguerVerbeChoisi, SecondeForme) {
  TMoteurCnj m;
  TVerbeChoisi v = ControlerSaisie("payer", Lexique());
  ConjuguerVerbeChoisi(m, v);
  EXPECT_EQ(Cel(m, TpIndPre, pJe), "je    paie");
  AppliquerMorphologie(v.Verbe, 1);
  ConjuguerVerbeChoisi(m, v);
  EXPECT_EQ(Cel(m, TpIndPre, pJe), "je    paye");
}

// A GenrePronom set before conjugation survives it: 3 turns the pIl cell into "elle".
TEST(ConjuguerVerbeChoisi, GenreGarde) {
  TMoteurCnj m;
  m.GenrePronom = 3;
  ConjuguerVerbeChoisi(m, ControlerSaisie("aimer", Lexique()));
  EXPECT_EQ(Cel(m, TpIndPre, pIl), "elle  aime");
}

// A stored view index from 0 to 2 opens as is. Any other value, such as 7, falls back to view 0.
TEST(Lancement, VueSelonLaPreference) {
  for (int v : {0, 1, 2}) EXPECT_EQ(VueOuverte(v), v);
  EXPECT_EQ(VueOuverte(7), 0);
}

// The switches of the view by tense.
struct TBanc {
  // Rebuilds the state a view holds after a verb is typed, in this order: InfoEtre, check,
  // conjugate, then OuvrirVue.
  TMoteurCnj m;
  explicit TBanc(const char* tape) {
    m.InfoEtre = Lexique().InfoEtre();
    TVerbeChoisi v = ControlerSaisie(W(tape), Lexique());
    ConjuguerVerbeChoisi(m, v);
    OuvrirVue(m);
  }
};

// The view commands offered per verb. Pleuvoir offers none. "se méfier" and aller offer only
// gender. Passer is the only one that also offers the auxiliary.
TEST(CommandesVue, SelonLeVerbe) {
  struct {
    const char* verbe;
    bool voix, passif, aux, genre;
  } cas[] = {
      {"aimer", true, true, false, true},       {"obéir", true, true, false, true},
      {"pleuvoir", false, false, false, false}, {"se méfier", false, false, false, true},
      {"passer", true, true, true, true},       {"aller", false, false, false, true},
  };
  for (auto c : cas) {
    TBanc b(c.verbe);
    TCommandesVue v = CommandesVue(b.m);
    EXPECT_EQ(v.Voix, c.voix) << c.verbe;
    EXPECT_EQ(v.Passif, c.passif) << c.verbe;
    EXPECT_EQ(v.Auxiliaire, c.aux) << c.verbe;
    EXPECT_EQ(v.Genre, c.genre) << c.verbe;
  }
}

// The steps depend on each other. Each Changer call returns false when nothing changes or the
// command is not allowed, and the auxiliary chosen in the active voice is kept across voice
// changes.
TEST(CommandesVue, VoixEtAuxiliaire) {
  TBanc b("passer");
  EXPECT_EQ(Cel(b.m, TpIndPco, pJe), "j'    ai       passé");
  EXPECT_TRUE(ChangerAuxiliaire(b.m, auxEtre));
  EXPECT_EQ(Cel(b.m, TpIndPco, pJe), "je    suis     passé");
  EXPECT_FALSE(ChangerAuxiliaire(b.m, auxEtre));  // already
  EXPECT_TRUE(ChangerVoix(b.m, vPassive));
  EXPECT_EQ(Cel(b.m, TpIndPre, pJe), "je    suis     passé");
  EXPECT_FALSE(ChangerAuxiliaire(b.m, auxAvoir));  // only in the active voice
  EXPECT_TRUE(ChangerVoix(b.m, vPronominale));
  EXPECT_EQ(Cel(b.m, TpIndPre, pJe), "je    me   passe");
  EXPECT_FALSE(ChangerVoix(b.m, vPronominale));
  EXPECT_TRUE(ChangerVoix(b.m, vActive));
  EXPECT_EQ(Cel(b.m, TpIndPco, pJe), "je    suis     passé");  // the auxiliary chosen before
}

// The passive voice can be reached straight from the pronominal voice, giving "il est lavé".
TEST(CommandesVue, PassifDepuisLePronominal) {
  TBanc b("se laver");
  ASSERT_EQ(b.m.Voix, vPronominale);
  EXPECT_TRUE(ChangerVoix(b.m, vPassive));
  EXPECT_EQ(Cel(b.m, TpIndPre, pIl), "il    est      lavé");
}

// A refused command leaves the state as it was: GenrePronom stays 0 and the voice stays active.
TEST(CommandesVue, RefusDesBoutonsAbsents) {
  TBanc pleuvoir("pleuvoir");
  EXPECT_FALSE(ChangerGenre(pleuvoir.m));
  EXPECT_EQ(pleuvoir.m.GenrePronom, 0);
  EXPECT_FALSE(ChangerVoix(pleuvoir.m, vPassive));
  TBanc plaire("plaire");  // transitive indirect, no passive
  EXPECT_TRUE(CommandesVue(plaire.m).Voix);
  EXPECT_FALSE(CommandesVue(plaire.m).Passif);
  EXPECT_FALSE(ChangerVoix(plaire.m, vPassive));
  EXPECT_EQ(plaire.m.Voix, vActive);
  TBanc aimer("aimer");
  EXPECT_FALSE(ChangerAuxiliaire(aimer.m, auxEtre));
}

// ChangerGenre toggles GenrePronom between 0 and 3. The third argument of LignesTemps reorders the
// rows: with 0, row 3 is "ils", and with 1, row 3 is "nous".
TEST(CommandesVue, GenreEtOrdre) {
  TBanc b("aimer");
  EXPECT_TRUE(ChangerGenre(b.m));
  EXPECT_EQ(b.m.GenrePronom, 3);
  EXPECT_EQ(Cel(b.m, TpIndPre, pIls), "elles aiment");
  EXPECT_TRUE(ChangerGenre(b.m));
  EXPECT_EQ(b.m.GenrePronom, 0);
  EXPECT_EQ(U(LignesTemps(b.m, TpIndPre, 0)[3]), "ils   aiment");
  EXPECT_EQ(U(LignesTemps(b.m, TpIndPre, 1)[3]), "nous  aimons");
}

// Opening a verb in the pronominal voice sets its auxiliary to être, while the active passer keeps
// avoir.
TEST(CommandesVue, OuvertureALaVoixPronominale) {
  TBanc b("se passer");
  EXPECT_EQ(b.m.VerbeCourant.VbEmploi.VbAux, auxEtre);
  TBanc actif("passer");
  EXPECT_EQ(actif.m.VerbeCourant.VbEmploi.VbAux, auxAvoir);
}

// "se laver" is titled "laver", unlike "se méfier", which keeps its "se". Passing true drops the
// circumflex, giving "accroitre".
TEST(TitreVerbe, Pronominaux) {
  EXPECT_EQ(TitreVerbe(TBanc("se méfier").m.VerbeCourant), W("se méfier"));
  EXPECT_EQ(TitreVerbe(TBanc("absenter").m.VerbeCourant), "s'absenter");
  EXPECT_EQ(TitreVerbe(TBanc("se laver").m.VerbeCourant), "laver");
  EXPECT_EQ(TitreVerbe(TBanc("accroître").m.VerbeCourant), W("accroître"));
  EXPECT_EQ(TitreVerbe(TBanc("accroître").m.VerbeCourant, true), "accroitre");
}

// Width thresholds: 640 px offers 1 view, 800 px offers 2, and 1024 px or more offers 3.
// IndexVueOfferte(preferred, count) gives at most count - 1, so (2, 2) gives 1 and (2, 1) gives 0.
TEST(Preferences, VuesOffertes) {
  EXPECT_EQ(NombreVuesOffertes(ClasseEcran(640)), 1);
  EXPECT_EQ(NombreVuesOffertes(ClasseEcran(800)), 2);
  EXPECT_EQ(NombreVuesOffertes(ClasseEcran(1024)), 3);
  EXPECT_EQ(NombreVuesOffertes(ClasseEcran(1920)), 3);
  EXPECT_EQ(IndexVueOfferte(2, 2), 1);  // 800 px: the global view falls back to the view by mode
  EXPECT_EQ(IndexVueOfferte(2, 1), 0);
  EXPECT_EQ(IndexVueOfferte(1, 1), 0);
  EXPECT_EQ(IndexVueOfferte(1, 3), 1);
  EXPECT_EQ(IndexVueOfferte(2, 3), 2);
  EXPECT_EQ(IndexVueOfferte(0, 3), 0);
}

// Preferences are copied into both the options and the engine. NouvOrtho 1 makes CarEAccentDe give
// è, and 0 gives é.
TEST(Preferences, Valider) {
  TOptionsProgramme o;
  TMoteurCnj m;
  TChoixPreferences c;
  c.Preferences.PrNouvOrtho = 1;
  c.Preferences.PrAffichage = 2;
  c.Preferences.PrSauveClasser = 1;
  c.CarSpeciaux = 1;
  AppliquerPreferences(c, o, m);
  EXPECT_EQ(o.Preferences, c.Preferences);
  EXPECT_EQ(o.NouvOrtho, 1);
  EXPECT_EQ(m.NouvOrtho, 1);
  EXPECT_EQ(o.CarSpeciauxPref, 1);
  EXPECT_EQ(o.CarSpeciauxVisibles, 1);
  EXPECT_EQ(CarEAccentDe(o.NouvOrtho), W("è")[0]);
  // Resetting every choice to zero checks that a second AppliquerPreferences overwrites the
  // earlier values instead of keeping them.
  c = {};
  AppliquerPreferences(c, o, m);
  EXPECT_EQ(m.NouvOrtho, 0);
  EXPECT_EQ(o.CarSpeciauxVisibles, 0);
  EXPECT_EQ(CarEAccentDe(o.NouvOrtho), W("é")[0]);
}

}  // namespace
}  // namespace rorur::test
