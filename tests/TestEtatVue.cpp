// What the conjugation views share without their widgets: the switches kept
// beside the engine, the lines of the boxes of the views by mood and of all
// tenses, the status texts, and a line read as a sentence.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "consultation/EtatVue.h"
#include "consultation/Lancement.h"

namespace rorur::test {
namespace {

// The engine as the launch leaves it, and the view opened on it.
struct TBanc {
  TMoteurCnj m;
  TEtatVue etat{m};
  explicit TBanc(const char* tape) {
    m.InfoEtre = Lexique().InfoEtre();
    ConjuguerVerbeChoisi(m, ControlerSaisie(W(tape), Lexique()));
    etat.Ouvrir();
  }
  std::string Ligne(int t, int i) const { return U(etat.Lignes(t)[static_cast<std::size_t>(i)]); }
  std::vector<std::string> Globales(int t) const {
    std::vector<std::string> r;
    for (const auto& l : LignesGlobales(etat, t)) r.push_back(U(l));
    return r;
  }
};

struct TCasPhrase {
  const char* nom;
  const char* ligne;
  const char* phrase;
};

const TCasPhrase kPhrases[] = {
    {"colonnes", "je    chante", "je chante"},
    {"elision", "je    n' aime pas ", "je n'aime pas"},
    {"est_ce_que", "Est-ce que je    ne finis pas  ?", "Est-ce que je ne finis pas ?"},
    {"imperatif_en", "ne t'   en va pas ", "ne t'en va pas"},
    {"puis", "je    ne peux pas /ne puis pas", "je ne peux pas /ne puis pas"},
    {"vide", "   ", ""},
};

class PhraseTest : public ::testing::TestWithParam<TCasPhrase> {};

TEST_P(PhraseTest, Lisible) { EXPECT_EQ(U(PhraseLisible(W(GetParam().ligne))), GetParam().phrase); }

INSTANTIATE_TEST_SUITE_P(EtatVue, PhraseTest, ::testing::ValuesIn(kPhrases),
                         [](const ::testing::TestParamInfo<TCasPhrase>& i) {
                           return std::string(i.param.nom);
                         });

TEST(EtatVue, FormeSurLaGrilleDuMoteur) {
  TBanc b("finir");
  EXPECT_EQ(b.etat.Forme(), FpAffirmative);
  EXPECT_EQ(b.Ligne(TpIndPre, 0), "je    finis");
  b.etat.ChangerForme(FpInterroNegative);
  EXPECT_EQ(b.Ligne(TpIndPre, 0), "Est-ce que je ne finis pas ?");
  EXPECT_EQ(b.Ligne(TpSubPre, 0), "La forme n'existe pas pour ce mode et ce temps.");
  // The gender recomputes the conjugation; the form stays.
  EXPECT_TRUE(b.etat.ChangerGenre());
  EXPECT_EQ(b.etat.Forme(), FpInterroNegative);
  EXPECT_EQ(b.Ligne(TpIndPre, 2), "ne finit-elle pas ?");
  b.etat.ChangerOrdre();
  EXPECT_EQ(b.Ligne(TpIndPre, 3), "ne finissent-elles pas ?");
  b.etat.ChangerForme(7);  // no such form: the affirmative
  EXPECT_EQ(b.etat.Forme(), FpAffirmative);
}

TEST(EtatVue, PuisSeulementALAffirmativeActive) {
  TBanc b("pouvoir");
  EXPECT_EQ(b.Ligne(TpIndPre, 0), "je    peux/puis");
  EXPECT_EQ(b.Ligne(TpIndImp, 0), "je    pouvais");
  b.etat.ChangerForme(FpNegative);
  EXPECT_EQ(b.Ligne(TpIndPre, 0), "je ne peux pas /ne puis pas");
}

TEST(EtatVue, AuxiliaireRetrouveALaVoixActive) {
  TBanc b("passer");
  EXPECT_TRUE(b.etat.AuxAvoirSel());
  EXPECT_TRUE(b.etat.ChangerAuxiliaire(auxEtre));
  EXPECT_FALSE(b.etat.AuxAvoirSel());
  EXPECT_TRUE(b.etat.ChangerVoix(vPassive));
  EXPECT_FALSE(b.etat.ChangerAuxiliaire(auxAvoir));  // only in the active voice
  EXPECT_TRUE(b.etat.ChangerVoix(vActive));
  EXPECT_EQ(b.Ligne(TpIndPco, 0), "je    suis     passé");
  // Opened in the pronominal voice, the verb comes to the active voice with être.
  TBanc p("se passer");
  EXPECT_FALSE(p.etat.AuxAvoirSel());
  EXPECT_TRUE(p.etat.ChangerVoix(vActive));
  EXPECT_EQ(p.Ligne(TpIndPco, 0), "je    suis     passé");
  EXPECT_TRUE(p.etat.ChangerAuxiliaire(auxAvoir));
  EXPECT_TRUE(p.etat.ChangerVoix(vPronominale));
  EXPECT_EQ(p.m.VerbeCourant.VbEmploi.VbAux, auxEtre);
  EXPECT_TRUE(p.etat.ChangerVoix(vActive));
  EXPECT_EQ(p.Ligne(TpIndPco, 0), "j'    ai       passé");
}

TEST(EtatVue, DispositionDesModes) {
  struct {
    TMode mode;
    std::array<int, NbBoitesMode> temps;
    const char* titre5;
    const char* titre6;
  } cas[] = {
      {ModeInd,
       {TpIndPre, TpIndImp, TpIndPsi, TpIndFsi, TpIndPco, TpIndPqp, TpIndPan, TpIndFan},
       "Passé composé",
       "Plus-que-parfait"},
      {ModeSub, {TpSubPre, TpSubImp, -1, -1, TpSubPas, TpSubPqp, -1, -1}, "Passé", "Plus-que-parfait"},
      {ModeCnd, {TpCndPre, -1, -1, -1, TpCndPf1, TpCndPf2, -1, -1}, "Passé 1° forme", "Passé 2° forme"},
      {ModeImp, {TpImpPre, -1, -1, -1, TpImpPas, -1, -1, -1}, "Passé", "Plus-que-parfait"},
      {ModeInf, {TpInfPre, -1, -1, -1, TpInfPas, -1, -1, -1}, "Passé", "Plus-que-parfait"},
      {ModePar, {TpParPre, -1, -1, -1, TpParPas, -1, -1, -1}, "Passé", "Plus-que-parfait"},
  };
  for (const auto& c : cas) {
    const TDispositionMode d = DispositionMode(c.mode);
    EXPECT_EQ(d.Temps, c.temps) << int(c.mode);
    EXPECT_EQ(U(d.Titres[0]), "Présent");
    EXPECT_EQ(U(d.Titres[4]), c.titre5) << int(c.mode);
    EXPECT_EQ(U(d.Titres[5]), c.titre6) << int(c.mode);
  }
}

TEST(EtatVue, TextesDeLaBarreDEtat) {
  const auto t = TextesEtat(vPronominale, ModeCnd, FpInterroNegative, 3);
  EXPECT_EQ(U(t[0]), " Voix pronominale");
  EXPECT_EQ(U(t[1]), " Mode Conditionnel");
  EXPECT_EQ(U(t[2]), " Forme interronégative");
  EXPECT_EQ(U(t[3]), " Genre féminin");
}

TEST(LignesGlobales, ImperatifEtParticipesCompactes) {
  TBanc b("aimer");
  using L = std::vector<std::string>;
  EXPECT_EQ(b.Globales(TpImpPre), (L{"aime", "aimons", "aimez", "", "", ""}));
  EXPECT_EQ(b.Globales(TpParPas), (L{"aimé", "aimée", "aimés", "aimées", "ayant aimé", ""}));
  EXPECT_EQ(b.Globales(TpInfPas), (L{"avoir aimé", "", "", "", "", ""}));
  // A first line that is not empty keeps the imperative as it is.
  b.etat.ChangerForme(FpInterrogative);
  EXPECT_EQ(b.Globales(TpImpPre)[0], "La forme n'existe pas pour ce mode et ce temps.");
  b.etat.ChangerForme(FpNegative);
  EXPECT_EQ(b.Globales(TpImpPre), (L{"n' aime pas", "n' aimons pas", "n' aimez pas", "", "", ""}));
}

// The three views share one state: the order of the persons stays from one
// view to the next, and the launch of another verb sets it back.
TEST(EtatVue, OrdreGardeDUneVueALAutreRemisAuLancement) {
  TBanc b("aimer");
  b.etat.ChangerOrdre();
  b.etat.Ouvrir();  // the next view opens on the same verb
  EXPECT_EQ(b.etat.OrdrePronom(), 0);
  EXPECT_EQ(b.Ligne(TpIndPre, 3), "ils   aiment");
  b.etat.Lancer(ControlerSaisie("chanter", Lexique()));
  b.etat.Ouvrir();
  EXPECT_EQ(b.etat.OrdrePronom(), 1);
  EXPECT_EQ(b.Ligne(TpIndPre, 3), "nous  chantons");
}

TEST(LignesGlobales, OrdreSeulementDesModesPersonnels) {
  TBanc b("aimer");
  b.etat.ChangerOrdre();
  EXPECT_EQ(b.Globales(TpCndPre)[3], "ils   aimeraient");
  EXPECT_EQ(b.Globales(TpImpPre)[1], "aimons");
}

TEST(LignesGlobales, BullesDesInfinitifs) {
  TBanc b("laver");
  EXPECT_EQ(BulleInfinitif(b.etat, TpInfPre), "");
  ASSERT_TRUE(b.etat.ChangerVoix(vPronominale));
  EXPECT_EQ(BulleInfinitif(b.etat, TpInfPre), "");
  EXPECT_EQ(U(BulleInfinitif(b.etat, TpInfPas)), "s'être lavé\rs'être lavée\rs'être lavés\rs'être lavées");
  ASSERT_TRUE(b.etat.ChangerVoix(vPassive));
  EXPECT_EQ(U(BulleInfinitif(b.etat, TpInfPre)), "être lavé\rêtre lavée\rêtre lavés\rêtre lavées");
  EXPECT_EQ(BulleInfinitif(b.etat, TpIndPre), "");
}

}  // namespace
}  // namespace rorur::test
