// The options of the exercises without their dialog: the tenses a record
// allows, the verbs per model, the rules of the mood and tense boxes, and
// the checks of "Valider".
#include <gtest/gtest.h>

#include "Fixture.h"
#include "exercises/OptionsTest.h"

namespace rorur::test {
namespace {

// A frequency list that some verbs of the real lexicon belong to (bit
// number), whatever lists its sources fill.
int ListeRenseignee() {
  // Bits are tried in order 0, 1, 2, and for each one every verb is scanned, so the lowest bit
  // that any verb carries wins even if a higher bit is far more common.
  for (int b = 0; b < 3; ++b)
    for (int i = 0; i < LexiqueComplet().Nombre(); ++i)
      if ((LexiqueComplet().ParamVerbe(i).VbFrequence >> b) & 1u) return b;
  // No verb carries any of the three low bits; the callers assert against this value before
  // building a mask from it.
  return -1;
}

TEST(OptionsTest, TempsPermis) {
  const TParamTest cn = ParamTestCnDefaut();
  EXPECT_TRUE(TempsPermis(cn, TpIndPre));
  EXPECT_TRUE(TempsPermis(cn, TpCndPf2));
  EXPECT_FALSE(TempsPermis(cn, TpInfPre));  // no infinitive in the conjugation defaults
  EXPECT_FALSE(TempsPermis(cn, TpParPas));

  TParamTest p = ParamTestIdDefaut();
  // Clearing every simple box and keeping only the Passé box of the composed word, whose bits are
  // counted from NbCasesSimples, so CtPasse sits at bit CtPasse - NbCasesSimples.
  p.DefinirMot(TParamTest::OfsTpSimples, 0);
  p.DefinirMot(TParamTest::OfsTpComposes, 1u << (CtPasse - NbCasesSimples));
  // With only the Passé box set, exactly the four past tenses of the infinitive, participle,
  // imperative and subjunctive must pass, and every other tense must fail.
  for (int t = 0; t < NbTemps; ++t) {
    const bool passe = t == TpInfPas || t == TpParPas || t == TpImpPas || t == TpSubPas;
    EXPECT_EQ(TempsPermis(p, t), passe) << LibTempsMode[static_cast<std::size_t>(t)].Temps;
  }
  // The subjunctive imperfect is named Imparfait, its pluperfect Plus-que-parfait.
  EXPECT_EQ(TempsOption(TpSubImp).Nom, CtImparfait);
  EXPECT_EQ(TempsOption(TpSubPqp).Nom, CtPlusQueParfait);
  // TempsOption also gives the mood: the second conditional past belongs to the conditional.
  EXPECT_EQ(TempsOption(TpCndPf2).Mode, ModeCnd);
}

TEST(OptionsTest, ModeleEnOrthographeRectifiee) {
  struct {
    const char* infinitif;
    int modele, rectifie;
  } cas[] = {
      {"atteler", 250, 251},           {"cacheter", 252, 253}, {"appeler", 250, 250},  {"rappeler", 250, 250},
      {"entr'appeler (s')", 250, 250}, {"jeter", 252, 252},    {"projeter", 252, 252}, {"geler", 251, 251},
  };
  // Each case is run twice: with the rectified flag the expected model is returned, and without it
  // the given model comes back unchanged, as for geler, whose pair is equal anyway.
  for (const auto& c : cas) {
    EXPECT_EQ(ModeleDesOptions(c.infinitif, c.modele, true), c.rectifie) << c.infinitif;
    EXPECT_EQ(ModeleDesOptions(c.infinitif, c.modele, false), c.modele) << c.infinitif;
  }
}

TEST(OptionsTest, FrequenceAdmise) {
  TParamTest p;
  // One list is required and another excluded: a verb passes when it carries the required list,
  // extra lists do no harm, and carrying the excluded one rejects it.
  p.DefinirOctet(TParamTest::OfsFreqExigees, FqDictFondamental);
  p.DefinirOctet(TParamTest::OfsFreqExclues, FqDuboisBuyse);
  EXPECT_TRUE(FrequenceAdmise(p, FqDictFondamental));
  EXPECT_TRUE(FrequenceAdmise(p, FqDictFondamental | FqEducNationale));
  EXPECT_FALSE(FrequenceAdmise(p, FqEducNationale));
  EXPECT_FALSE(FrequenceAdmise(p, FqDictFondamental | FqDuboisBuyse));
}

TEST(OptionsTest, CompterVerbesModeles) {
  const TLexique& lex = LexiqueComplet();
  const int liste = ListeRenseignee();
  ASSERT_GE(liste, 0);
  // Mask of the one list that some verb is known to carry, so the count below cannot be empty for
  // want of data.
  const auto bit = static_cast<std::uint8_t>(1u << liste);
  TParamTest p = ParamTestClDefaut();
  p.DefinirOctet(TParamTest::OfsFreqExigees, bit);
  p.DefinirOctet(TParamTest::OfsFreqExclues, 0);
  // Copy taken before counting, because CompterVerbesModeles also edits the model selection of p.
  const TParamTest avant = p;
  TNbVerbesModele nb{};
  CompterVerbesModeles(p, lex, false, nb);
  TNbVerbesModele attendu{};
  // The expected counts are rebuilt by hand: a verb counts once, under its VbType, when its
  // frequency byte has the required bit.
  for (int i = 0; i < lex.Nombre(); ++i)
    if (lex.ParamVerbe(i).VbFrequence & bit) ++attendu[lex.ParamVerbe(i).VbType];
  EXPECT_EQ(nb, attendu);
  int retires = 0;
  // The counts are indexed by model alone, so the same nb entry decides for that model number in
  // every group.
  for (int g = 1; g <= 3; ++g)
    for (int m = 0; m < 256; ++m) {
      // A model leaves the selection exactly when it has no verb left.
      EXPECT_EQ(p.ModeleChoisi(g, m), avant.ModeleChoisi(g, m) && nb[static_cast<std::size_t>(m)] > 0) << m;
      retires += avant.ModeleChoisi(g, m) && !p.ModeleChoisi(g, m);
    }
  // At least one model must have been dropped, or the check above would only prove that nothing
  // changes.
  EXPECT_GT(retires, 0);
}

// The mood and tense boxes.
bool Coche(const TCasesModesTemps& c, TCaseTemps t) { return c.Temps(t).Cochee; }
// Cochee is the check mark and Active whether the box can be used; the tests read them separately
// because a box can be enabled yet unchecked.
bool Actif(const TCasesModesTemps& c, TCaseTemps t) { return c.Temps(t).Active; }

TEST(CasesModesTemps, SansIndicatif) {
  TCasesModesTemps c;
  c.Charger(ParamTestIdDefaut(), otId);
  c.CocherMode(ModeInd, false);
  // These tenses belong to the indicative alone, so losing the mood both unchecks and disables
  // them.
  for (TCaseTemps t : {CtPasseSimple, CtFuturSimple, CtPasseCompose, CtPasseAnterieur, CtFuturAnterieur}) {
    EXPECT_FALSE(Coche(c, t)) << LibCasesTemps[t];
    EXPECT_FALSE(Actif(c, t)) << LibCasesTemps[t];
  }
  // The subjunctive keeps its imperfect and pluperfect...
  EXPECT_TRUE(Coche(c, CtImparfait) && Actif(c, CtImparfait));
  EXPECT_TRUE(Coche(c, CtPlusQueParfait));
  // ...until it goes too.
  c.CocherMode(ModeSub, false);
  EXPECT_FALSE(Coche(c, CtImparfait) || Actif(c, CtImparfait) || Coche(c, CtPlusQueParfait));
  // Présent and Passé survive the loss of both moods, since other moods still use them.
  EXPECT_TRUE(Coche(c, CtPresent) && Coche(c, CtPasse));
}

TEST(CasesModesTemps, SansPresentNiPasse) {
  // Run for both exercises; in the conjugation defaults the infinitive and participle start
  // unchecked, so those two checks hold there from the start.
  for (TOptionTest test : {otId, otCn}) {
    TCasesModesTemps c;
    c.Charger(test == otId ? ParamTestIdDefaut() : ParamTestCnDefaut(), test);
    c.CocherTemps(CtPresent, false);
    EXPECT_TRUE(c.Mode(ModeImp).Cochee);  // the imperative still has its past
    c.CocherTemps(CtPasse, false);
    // Once Passé is gone too, the imperative, infinitive and participle have no tense left and are
    // unchecked, while the three personal moods keep other tenses.
    EXPECT_FALSE(c.Mode(ModeImp).Cochee);
    EXPECT_FALSE(c.Mode(ModeInf).Cochee);
    EXPECT_FALSE(c.Mode(ModePar).Cochee);
    EXPECT_TRUE(c.Mode(ModeInd).Cochee && c.Mode(ModeSub).Cochee && c.Mode(ModeCnd).Cochee);
  }
}

TEST(CasesModesTemps, ConditionnelRecoche) {
  TEditeurOptionsTest e(Lexique());
  e.Ouvrir(otId, ParamTestIdDefaut(), false);
  e.Cases.CocherMode(ModeCnd, false);
  // The Passé 1 box serves the conditional only, so it is disabled and unchecked with it.
  EXPECT_FALSE(Actif(e.Cases, CtPasse1) || Coche(e.Cases, CtPasse1));
  e.Cases.CocherMode(ModeCnd, true);
  EXPECT_TRUE(Actif(e.Cases, CtPasse1) && Actif(e.Cases, CtPasse2));
  // Rechecking the mood enables its past boxes but does not check them again, leaving the
  // conditional with Présent alone.
  EXPECT_FALSE(Coche(e.Cases, CtPasse1) || Coche(e.Cases, CtPasse2));
  e.Cases.CocherTemps(CtPresent, false);
  // Unchecking Présent re-tests the moods: the conditional has no tense left.
  EXPECT_FALSE(e.Cases.Mode(ModeCnd).Cochee);
  e.Cases.CocherMode(ModeCnd, true);
  TParamTest stocke = ParamTestIdDefaut();
  EXPECT_EQ(U(e.Valider(stocke)),
            "Conditionnel sélectionné, mais vous n'avez pas choisi de temps lui correspondant.");
  // A refused validation must leave the stored record exactly as it was.
  EXPECT_EQ(stocke, ParamTestIdDefaut());
}

TEST(CasesModesTemps, CaseDesactiveeSansEffet) {
  TCasesModesTemps c;
  c.Charger(ParamTestCnDefaut(), otCn);
  // The conjugation defaults disable the infinitive, and the calls below show that checking a
  // disabled mode or tense is ignored.
  EXPECT_FALSE(c.Mode(ModeInf).Cochee || c.Mode(ModeInf).Active);
  c.CocherMode(ModeInf, true);
  EXPECT_FALSE(c.Mode(ModeInf).Cochee);
  c.CocherMode(ModeInd, false);
  c.CocherTemps(CtPasseSimple, true);
  EXPECT_FALSE(Coche(c, CtPasseSimple));
}

TEST(CasesModesTemps, ChargeeDepuisLEnregistrement) {
  TParamTest p = ParamTestIdDefaut();
  p.DefinirMot(TParamTest::OfsModes, 1u << ModeSub);
  p.DefinirMot(TParamTest::OfsTpSimples, 0x0F);
  p.DefinirMot(TParamTest::OfsTpComposes, 0x7F);
  TCasesModesTemps c;
  // The record asks for the subjunctive only while setting many tense bits, and Charger keeps only
  // the tenses that mood uses.
  c.Charger(p, otId);
  EXPECT_EQ(c.Modes(), 1u << ModeSub);
  // Only the subjunctive's tenses stay checked; the others are disabled.
  EXPECT_EQ(c.TpSimples(), (1u << CtPresent) | (1u << CtImparfait));
  EXPECT_EQ(c.TpComposes(), (1u << (CtPlusQueParfait - NbCasesSimples)) | (1u << (CtPasse - NbCasesSimples)));
}

// The dialog.
TEST(EditeurOptions, ValiderSansRienChangerNeReconstruitPas) {
  // Each lexicon is paired with each of the three exercises, reusing one dialog across every
  // opening.
  for (const TLexique* lex : {&Lexique(), &LexiqueComplet()}) {
    TEditeurOptionsTest e(*lex);
    for (TOptionTest test : {otId, otCn, otCl}) {
      TParamTest stocke = test == otId   ? ParamTestIdDefaut()
                          : test == otCn ? ParamTestCnDefaut()
                                         : ParamTestClDefaut();
      e.Ouvrir(test, stocke, false);
      // An empty string means the validation passed.
      EXPECT_EQ(e.Valider(stocke), "");
      // Validating an untouched dialog must not flag the verb list as modified.
      EXPECT_EQ(stocke.Octet(TParamTest::OfsListeModifiee), 0) << int(test);
      // A model of the selection with verbs, unchecked: the list changes.
      e.Ouvrir(test, stocke, false);
      // The return value stays false because group 2 still has other rows checked.
      EXPECT_FALSE(e.CocherModele(2, "finir", false));
      EXPECT_EQ(e.Valider(stocke), "");
      EXPECT_EQ(stocke.Octet(TParamTest::OfsListeModifiee), 1);
      // The finir row is model 22 of group 2.
      EXPECT_FALSE(stocke.ModeleChoisi(2, 22));
    }
  }
}

TEST(EditeurOptions, ModesEtTempsNeReconstruisentPas) {
  TEditeurOptionsTest e(Lexique());
  TParamTest stocke = ParamTestCnDefaut();
  e.Ouvrir(otCn, stocke, false);
  e.Cases.CocherMode(ModeSub, false);
  // Personnes is a bit mask indexed by person.
  e.Personnes = 1u << pTu;
  EXPECT_EQ(e.Valider(stocke), "");
  EXPECT_EQ(stocke.Octet(TParamTest::OfsListeModifiee), 0);
  // The subjunctive is gone and the other three moods of the conjugation defaults remain.
  EXPECT_EQ(stocke.Mot(TParamTest::OfsModes), (1u << ModeInd) | (1u << ModeCnd) | (1u << ModeImp));
  EXPECT_EQ(stocke.Octet(TParamTest::OfsPersonnes), 1u << pTu);
}

TEST(EditeurOptions, Groupes) {
  TEditeurOptionsTest e(Lexique());
  e.Ouvrir(otId, ParamTestIdDefaut(), false);
  for (int g = 1; g <= 3; ++g) {
    bool icone = false;
    // The result is ORed over the rows, so it reports whether any unchecking in the group returned
    // true.
    for (const auto& l : e.LignesModeles(g)) icone = e.CocherModele(g, l.VerbeType, false) || icone;
    EXPECT_TRUE(icone);  // the last row unchecked empties the group
    EXPECT_TRUE(e.GroupeVide(g));
    // An empty group shows icon 1.
    EXPECT_EQ(e.IconeGroupe(g), 1);
  }
  EXPECT_EQ(U(e.QuitterPage(PageGroupe)), "Vous devez choisir au moins un groupe.");
  // Checking one row brings group 3 back, so the call returns true.
  EXPECT_TRUE(e.CocherModele(3, "courir", true));
  EXPECT_EQ(e.QuitterPage(PageGroupe), "");
  // The groups word is 4, a single bit 1 << 2: group g is stored at bit g - 1, and only group 3 is
  // left.
  EXPECT_EQ(e.Courant().Mot(TParamTest::OfsGroupes), 4);

  // The classification needs two groups.
  e.Ouvrir(otCl, ParamTestClDefaut(), false);
  for (int g = 1; g <= 2; ++g)
    for (const auto& l : e.LignesModeles(g)) e.CocherModele(g, l.VerbeType, false);
  // The classification refuses even though group 3 still has rows.
  EXPECT_EQ(U(e.QuitterPage(PageGroupe)), "Vous devez choisir au moins deux groupes.");
}

TEST(EditeurOptions, ListeDesModeles) {
  TEditeurOptionsTest e(LexiqueComplet());
  e.Ouvrir(otCl, ParamTestClDefaut(), false);
  const auto cl = e.LignesModeles(3);
  EXPECT_LE(cl.size(), 84u);
  e.Ouvrir(otCn, ParamTestCnDefaut(), false);
  const auto cn = e.LignesModeles(3);
  EXPECT_LE(cn.size(), 73u);
  EXPECT_GT(cl.size(), cn.size());  // the defective verbs of the classification
  for (const auto& l : cn) {
    // Every row of the conjugation list has at least one verb and shows the same count as
    // NbVerbesModele.
    EXPECT_GE(l.Nombre, 1);
    EXPECT_EQ(l.Nombre, e.NbVerbesModele()[static_cast<std::size_t>(l.Modele)]);
    EXPECT_LT(l.Modele, 100);
    EXPECT_TRUE(l.Cochee);
  }
  // The real lexicon has no verb of model 90: no row.
  for (const auto& l : cl) EXPECT_NE(l.Modele, 90);
  const auto g2 = e.LignesModeles(2);
  ASSERT_EQ(g2.size(), 3u);
  // Rows follow the order of the list, with finir first in group 2.
  EXPECT_EQ(g2[0].VerbeType, "finir");
  EXPECT_EQ(g2[0].Caracteristiques, W("Régulier"));
}

TEST(EditeurOptions, CocherToutGardeSonEtat) {
  TEditeurOptionsTest e(Lexique());
  e.Ouvrir(otId, ParamTestIdDefaut(), false);
  // Off at first: the first use checks every row, even a fully checked list.
  EXPECT_TRUE(e.BasculerCocherTout(1));
  for (const auto& l : e.LignesModeles(1)) EXPECT_TRUE(l.Cochee);
  // The second use unchecks every row and leaves the group empty.
  EXPECT_FALSE(e.BasculerCocherTout(1));
  EXPECT_TRUE(e.GroupeVide(1));
  // The state outlives a new opening.
  e.Ouvrir(otId, ParamTestIdDefaut(), false);
  EXPECT_TRUE(e.BasculerCocherTout(2));
}

// A lexicon of common verbs only: asking for rare verbs leaves none.
const TLexique& LexiqueDeVerbesCourants() {
  // Static, so the lexicon is built once and the returned reference stays valid across tests.
  static const TLexique l = LexiqueEcrit({"0010001avoir\t2\t20", "0020002être\t1\t20", "2550001aimer\t16\t20",
                                          "2550001abaisser\t900\t10", "0220001finir\t59\t20"},
                                         2);
  return l;
}

TEST(EditeurOptions, FrequenceSansVerbe) {
  TEditeurOptionsTest e(LexiqueDeVerbesCourants());
  const TParamTest stocke = ParamTestIdDefaut();
  e.Ouvrir(otId, stocke, false);
  // This unchecking is undone by the refusal below.
  e.CocherModele(1, "abaisser", false);
  // Excluding list 3 leaves this lexicon with no verb, as the message shows.
  e.Frequences[3] = TEtatFrequence::Exclue;
  EXPECT_EQ(e.QuitterPage(PageFrequence), MsgAucunVerbeOptions);
  // The model sets come back as they were at the opening; the box keeps the choice.
  for (int g = 1; g <= 3; ++g)
    for (int m = 0; m < 256; ++m) EXPECT_EQ(e.Courant().ModeleChoisi(g, m), stocke.ModeleChoisi(g, m));
  EXPECT_EQ(e.Frequences[3], TEtatFrequence::Exclue);
  TParamTest s = stocke;
  // Valider repeats the same check and, refusing, leaves the copy untouched.
  EXPECT_EQ(e.Valider(s), MsgAucunVerbeOptions);
  EXPECT_EQ(s, stocke);
}

// Records a settings file may hold that allow no verb: the dialog lets the
// learner mend them instead of refusing every page.
TEST(EditeurOptions, EnregistrementSansModele) {
  TEditeurOptionsTest e(Lexique());
  TParamTest stocke = ParamTestCnDefaut();
  // Every model of every group is removed from the record before opening.
  for (int g = 1; g <= 3; ++g)
    for (int m = 0; m < 256; ++m) stocke.ChoisirModele(g, m, false);
  e.Ouvrir(otCn, stocke, false);
  // The frequency page passes here: a record with no model is not refused, so the learner can
  // reach the group page and mend it.
  EXPECT_EQ(e.QuitterPage(PageFrequence), "");
  EXPECT_EQ(U(e.QuitterPage(PageGroupe)), "Vous devez choisir au moins un groupe.");
  TParamTest s = stocke;
  EXPECT_EQ(U(e.Valider(s)), "Vous devez choisir au moins un groupe.");
  EXPECT_EQ(s, stocke);
  // Checking finir returns true because group 2 was empty.
  EXPECT_TRUE(e.CocherModele(2, "finir", true));
  EXPECT_EQ(e.Valider(s), "");
  EXPECT_TRUE(s.ModeleChoisi(2, 22));
  // The repaired selection differs from the record, so the list is flagged as modified.
  EXPECT_EQ(s.Octet(TParamTest::OfsListeModifiee), 1);
}

TEST(EditeurOptions, FiltreQuiNeLaissaitAucunVerbe) {
  TEditeurOptionsTest e(LexiqueDeVerbesCourants());
  TParamTest stocke = ParamTestIdDefaut();
  stocke.DefinirOctet(TParamTest::OfsFreqExigees, 0);
  stocke.DefinirOctet(TParamTest::OfsFreqExclues, FqCourant);
  e.Ouvrir(otId, stocke, false);
  // Excluding FqCourant leaves this lexicon with no verb, so every group opens empty.
  for (int g = 1; g <= 3; ++g) EXPECT_EQ(e.IconeGroupe(g), 1);
  // Still too narrow: the message, and the record's models kept.
  EXPECT_EQ(e.QuitterPage(PageFrequence), MsgAucunVerbeOptions);
  e.Ouvrir(otId, stocke, false);
  // Widened: the page is left at once, with the record's models.
  e.Frequences[3] = TEtatFrequence::Indifferente;
  EXPECT_EQ(e.QuitterPage(PageFrequence), "");
  // The record's model selection is back once a verb passes the filter.
  EXPECT_FALSE(e.GroupeVide(1) || e.GroupeVide(2) || e.GroupeVide(3));
  EXPECT_EQ(e.Valider(stocke), "");
  // The verb list is flagged as modified even though the record's models were kept.
  EXPECT_EQ(stocke.Octet(TParamTest::OfsListeModifiee), 1);
}

TEST(EditeurOptions, FiltreRetireLesModelesPourDeBon) {
  TEditeurOptionsTest e(LexiqueComplet());
  TParamTest stocke = ParamTestIdDefaut();
  e.Ouvrir(otId, stocke, false);
  const int liste = ListeRenseignee();
  ASSERT_GE(liste, 0);
  // Requiring a list that some verb carries is expected to drop at least one model of group 3 with
  // no verb on that list.
  e.Frequences[static_cast<std::size_t>(liste)] = TEtatFrequence::Exigee;
  ASSERT_EQ(e.QuitterPage(PageFrequence), "");
  std::vector<int> retires;
  for (int m = 0; m < 256; ++m)
    if (stocke.ModeleChoisi(3, m) && !e.Courant().ModeleChoisi(3, m) && m != 90 && m != 93)
      retires.push_back(m);
  ASSERT_FALSE(retires.empty());
  // Setting all four boxes to Indifferente drops every frequency condition.
  e.Frequences = {TEtatFrequence::Indifferente, TEtatFrequence::Indifferente, TEtatFrequence::Indifferente,
                  TEtatFrequence::Indifferente};
  ASSERT_EQ(e.QuitterPage(PageFrequence), "");
  // The rows come back, unchecked.
  for (int m : retires) {
    bool vu = false;
    for (const auto& l : e.LignesModeles(3))
      if (l.Modele == m) vu = !l.Cochee;
    EXPECT_TRUE(vu) << m;
  }
  EXPECT_EQ(e.Valider(stocke), "");
  EXPECT_EQ(stocke.Octet(TParamTest::OfsListeModifiee), 1);
}

TEST(EditeurOptions, VerificationsDeValider) {
  TEditeurOptionsTest e(Lexique());
  struct {
    const char* nom;
    TOptionTest test;
    void (*modifier)(TEditeurOptionsTest&);
    const char* message;
  } cas[] = {
      {"aucun_mode", otId,
       [](TEditeurOptionsTest& x) {
         for (int m = 0; m < NbModes; ++m) x.Cases.CocherMode(static_cast<TMode>(m), false);
       },
       "Vous devez choisir au moins un mode."},
      {"aucun_temps", otId,
       [](TEditeurOptionsTest& x) {
         // Unchecking the tenses unchecks the moods as they empty, so the
         // last moods standing are checked again by hand.
         for (int t = 0; t < NbCasesTemps; ++t) x.Cases.CocherTemps(static_cast<TCaseTemps>(t), false);
         x.Cases.CocherMode(ModeInd, true);
       },
       "Vous devez choisir au moins un temps."},
      {"aucune_personne", otCn, [](TEditeurOptionsTest& x) { x.Personnes = 0; },
       "Vous devez choisir au moins une personne."},
      {"imperatif_sans_ses_personnes", otCn,
       [](TEditeurOptionsTest& x) {
         for (TMode m : {ModeInd, ModeSub, ModeCnd}) x.Cases.CocherMode(m, false);
         // Je, il and ils only, which leaves out the three imperative persons listed in the
         // message.
         x.Personnes = (1u << pJe) | (1u << pIl) | (1u << pIls);
       },
       "Vous avez choisi le mode impératif mais \rvous avez exclu les personnes correspondantes: \r"
       "- 2° personne du singulier: tu\r- 1° personne du pluriel: nous\r- 2° personne du pluriel: vous."},
  };
  // Each case reopens from its defaults, so the edits of one case never reach the next.
  for (const auto& c : cas) {
    const TParamTest defaut = c.test == otId ? ParamTestIdDefaut() : ParamTestCnDefaut();
    e.Ouvrir(c.test, defaut, false);
    c.modifier(e);
    TParamTest stocke = defaut;
    EXPECT_EQ(U(e.Valider(stocke)), c.message) << c.nom;
    // A refusal must leave the stored record untouched.
    EXPECT_EQ(stocke, defaut) << c.nom;
  }
  // The imperative alone with a person of its own passes.
  e.Ouvrir(otCn, ParamTestCnDefaut(), false);
  for (TMode m : {ModeInd, ModeSub, ModeCnd}) e.Cases.CocherMode(m, false);
  // Vous is an imperative person, so the imperative keeps at least one of its persons.
  e.Personnes = (1u << pJe) | (1u << pVous);
  TParamTest stocke = ParamTestCnDefaut();
  EXPECT_EQ(e.QuitterPage(PagePersonne), "");
  EXPECT_EQ(e.Valider(stocke), "");
  EXPECT_EQ(stocke.Mot(TParamTest::OfsModes), 1u << ModeImp);
}

TEST(EditeurOptions, UnePersonneEtAspect) {
  TEditeurOptionsTest e(Lexique());
  TParamTest stocke = ParamTestIdDefaut();
  e.Ouvrir(otId, stocke, false);
  EXPECT_FALSE(e.UnePersonne);
  e.UnePersonne = true;
  EXPECT_EQ(e.Valider(stocke), "");
  // The flag is stored as a word set to 1 and, as the reopening shows, read back from the record.
  EXPECT_EQ(stocke.Mot(TParamTest::OfsUnePersonne), 1);
  e.Ouvrir(otId, stocke, false);
  EXPECT_TRUE(e.UnePersonne);

  EXPECT_EQ(e.Titre(), "Options identifier");
  EXPECT_EQ(e.AideDialogue(), 15);
  EXPECT_EQ(e.AidePage(PageModeTemps), 57);
  // The impersonal moods are shown when identifying and hidden when conjugating.
  EXPECT_TRUE(e.ModesImpersonnelsVisibles());
  e.Ouvrir(otCn, ParamTestCnDefaut(), false);
  EXPECT_EQ(e.Titre(), "Options conjuguer");
  EXPECT_EQ(e.AidePage(PagePersonne), 47);
  EXPECT_FALSE(e.ModesImpersonnelsVisibles());
  e.Ouvrir(otCl, ParamTestClDefaut(), false);
  EXPECT_EQ(e.Titre(), "Options classer");
  EXPECT_EQ(e.AideDialogue(), 14);
  EXPECT_TRUE(e.PageVisible(PageGroupe));
  // The classification shows the group page but hides the mood and tense page.
  EXPECT_FALSE(e.PageVisible(PageModeTemps));
}

}  // namespace
}  // namespace rorur::test
