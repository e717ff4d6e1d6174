// The drawing of questions, with the clock that seeds the generator fixed:
// every question lies inside the options, and a draw ends, without giving up
// while the list holds a verb with a question.
#include <gtest/gtest.h>

#include <set>

#include "Fixture.h"
#include "exercises/OptionsTest.h"
#include "exercises/Tirage.h"
#include "lexicon/Chiffre.h"

namespace rorur::test {
namespace {

// A clock that gives `graine`, then the following numbers.
THorloge HorlogeFixe(std::uint32_t graine) {
  // Each call returns the captured counter and then increments it, so HorlogeFixe(5) yields 5, 6,
  // 7 and so on; `mutable` lets the lambda's own copy of `n` advance between calls.
  return [n = graine]() mutable { return n++; };
}

// Bundles a draw with the engine and generator it is built from; members are initialised in
// declaration order, so `moteur` and `generateur` exist before `tirage` receives them, and that
// order must stay.
struct TBanc {
  explicit TBanc(const TLexique& l, std::uint32_t graine = 1)
      : tirage(l, moteur, generateur, HorlogeFixe(graine)) {
    // Runs in the constructor body, after `tirage` is built, and hands the engine the lexicon's
    // être entry.
    moteur.InfoEtre = l.InfoEtre();
  }
  TMoteurCnj moteur;
  TGenerateur generateur;
  TTirage tirage;
};

// Starts from a copy of `p`, deselects all 256 models of each of groups 1 to 3, then selects only
// the listed models in the group GroupeModele gives them; an empty list leaves no model selected,
// as ListeVide relies on.
TParamTest Modeles(TParamTest p, std::initializer_list<int> modeles) {
  for (int g = 1; g <= 3; ++g)
    for (int m = 0; m < 256; ++m) p.ChoisirModele(g, m, false);
  for (int m : modeles) p.ChoisirModele(GroupeModele(m), m);
  return p;
}

// Before any list is built, TirerVerbe gives -1, TirerQuestion gives TirageSansVerbe and the
// classifying draw is empty; a list built with every model cleared is empty and gives the same
// result.
TEST(Tirage, ListeVide) {
  TBanc b(Lexique());
  EXPECT_EQ(b.tirage.TirerVerbe(), -1);
  EXPECT_EQ(b.tirage.TirerQuestion(ParamTestCnDefaut(), true), TirageSansVerbe);
  EXPECT_TRUE(b.tirage.TirerVerbesClasser(7).empty());
  b.tirage.ConstruireListeTest(Modeles(ParamTestIdDefaut(), {}));
  EXPECT_TRUE(b.tirage.ListeTest().empty());
  EXPECT_EQ(b.tirage.TirerQuestion(ParamTestIdDefaut(), false), TirageSansVerbe);
}

TEST(Tirage, ConstruireListeTest) {
  TBanc b(Lexique());
  const TParamTest defaut = ParamTestClDefaut();
  b.tirage.ConstruireListeTest(defaut);
  std::vector<int> attendu;
  // The expected list holds lexicon indices in increasing order whose model the defaults select;
  // comparing whole vectors also checks that order.
  for (int i = 0; i < Lexique().Nombre(); ++i)
    if (ModeleSelectionne(defaut, Lexique().ParamVerbe(i).VbType)) attendu.push_back(i);
  EXPECT_EQ(b.tirage.ListeTest(), attendu);

  // In the 1990 spelling the -eler and -eter verbs follow geler and acheter.
  b.moteur.NouvOrtho = 1;
  // NouvOrtho is set on the engine before the list is built, and with it models 251 and 253 must
  // give exactly acheter and épeler.
  b.tirage.ConstruireListeTest(Modeles(defaut, {251, 253}));
  std::set<std::string> noms;
  for (int i : b.tirage.ListeTest()) noms.insert(U(Lexique().Infinitif(i)));
  EXPECT_EQ(noms, (std::set<std::string>{"acheter", "épeler"}));
  b.moteur.NouvOrtho = 0;
  // Back in the traditional spelling, models 250 and 252 must give three verbs.
  b.tirage.ConstruireListeTest(Modeles(defaut, {250, 252}));
  EXPECT_EQ(b.tirage.ListeTest().size(), 3u);  // appeler, rappeler, jeter

  // A list that no verb of the lexicon carries is no condition: it does not
  // empty the draws.
  TParamTest frequent = defaut;
  // A required-frequency byte that no entry matches must leave the list equal to `attendu`, not
  // empty.
  frequent.DefinirOctet(TParamTest::OfsFreqExigees, FqEducNationale);
  b.tirage.ConstruireListeTest(frequent);
  EXPECT_EQ(b.tirage.ListeTest(), attendu);
}

// One parameter set: a test name, a function building the options, and the flag passed as
// TirerQuestion's second argument.
struct TOptionsTirage {
  const char* nom;
  TParamTest (*options)();
  bool personneSeule;
};

TParamTest CnDefaut() { return ParamTestCnDefaut(); }
TParamTest CnTu() {
  TParamTest p = ParamTestCnDefaut();
  // Person byte as a bit mask: only the bit of tu is set.
  p.DefinirOctet(TParamTest::OfsPersonnes, 1u << pTu);
  return p;
}
TParamTest CnIlSubjonctifImparfait() {
  TParamTest p = ParamTestCnDefaut();
  p.DefinirOctet(TParamTest::OfsPersonnes, 1u << pIl);
  // Only the subjunctive mode, only its imperfect among simple tenses, and no compound tense; with
  // il alone this leaves a single kind of cell.
  p.DefinirMot(TParamTest::OfsModes, 1u << ModeSub);
  p.DefinirMot(TParamTest::OfsTpSimples, 1u << CtImparfait);
  p.DefinirMot(TParamTest::OfsTpComposes, 0);
  return p;
}
TParamTest CnImperatifSeul() {
  TParamTest p = ParamTestCnDefaut();
  p.DefinirMot(TParamTest::OfsModes, 1u << ModeImp);
  return p;
}
TParamTest IdDefaut() { return ParamTestIdDefaut(); }
TParamTest IdImpersonnels() {
  TParamTest p = ParamTestIdDefaut();
  // Only the infinitive and participle modes, which have no persons.
  p.DefinirMot(TParamTest::OfsModes, (1u << ModeInf) | (1u << ModePar));
  return p;
}
TParamTest IdImperatifGroupe2() {
  TParamTest p = ParamTestIdDefaut();
  p.DefinirMot(TParamTest::OfsModes, 1u << ModeImp);
  // The group word is a bit mask (1 first group, 2 second, 4 third), so 2 keeps only the second
  // group.
  p.DefinirMot(TParamTest::OfsGroupes, 2);
  return p;
}

// The identification defaults appear twice, once asking for one person and once not, so both
// branches of TirerQuestion's flag are drawn.
const TOptionsTirage kOptions[] = {
    {"conjugaison", CnDefaut, true},
    {"conjugaison_tu", CnTu, true},
    {"conjugaison_il_subjonctif_imparfait", CnIlSubjonctifImparfait, true},
    {"conjugaison_imperatif", CnImperatifSeul, true},
    {"identification_une_personne", IdDefaut, true},
    {"identification_toutes", IdDefaut, false},
    {"identification_infinitif_participe", IdImpersonnels, true},
    {"identification_imperatif_groupe_2", IdImperatifGroupe2, true},
};

class QuestionTiree : public ::testing::TestWithParam<TOptionsTirage> {};

TEST_P(QuestionTiree, DansLesOptions) {
  const TParamTest p = GetParam().options();
  const bool seule = GetParam().personneSeule;
  // The OfsTest byte tells a conjugation test from an identification test; the checks below differ
  // between them.
  const bool cn = p.Octet(TParamTest::OfsTest) == otCn;
  // Every option set runs on both lexicons with the same seed, 1000.
  for (const TLexique* lex : {&Lexique(), &LexiqueComplet()}) {
    TBanc b(*lex, 1000);
    b.tirage.ConstruireListeTest(p);
    const auto& liste = b.tirage.ListeTest();
    std::set<int> verbes;
    for (int k = 0; k < 300; ++k) {
      ASSERT_EQ(b.tirage.TirerQuestion(p, seule), TirageReussi);
      const int v = b.tirage.VerbeQuestion;
      verbes.insert(v);
      const TParamVerbe& e = lex->ParamVerbe(v);
      const int t = b.tirage.TempsQuestion, per = b.tirage.PersonneQuestion;
      const auto& g = b.moteur.GrilleCnj;
      // binary_search needs `liste` sorted; ConstruireListeTest keeps lexicon order, as the
      // ConstruireListeTest test checks.
      EXPECT_TRUE(std::binary_search(liste.begin(), liste.end(), v));
      EXPECT_TRUE(GroupePermis(p.Mot(TParamTest::OfsGroupes), GroupeModele(e.VbType)));
      EXPECT_TRUE(TempsPermis(p, t)) << LibTempsMode[static_cast<std::size_t>(t)].Temps;
      EXPECT_EQ(b.moteur.VerbeCourant.VbNom.Vue(), lex->Infinitif(v));
      EXPECT_EQ(b.moteur.Voix, vActive);
      // With one person asked, the drawn cell itself must be filled; in every case the drawn
      // tense's row must hold at least one filled cell.
      if (seule) {
        EXPECT_FALSE(g[static_cast<std::size_t>(t)][static_cast<std::size_t>(per)].Vide());
      }
      bool ligne = false;
      for (const auto& c : g[static_cast<std::size_t>(t)]) ligne = ligne || !c.Vide();
      EXPECT_TRUE(ligne);
      // A conjugation question needs an allowed person in a personal mode and no essentially
      // pronominal verb; identification also excludes defective and impersonal verbs.
      if (cn) {
        EXPECT_TRUE(ContientPersonne(p.Octet(TParamTest::OfsPersonnes), per));
        EXPECT_TRUE(EstModePersonnel(t));
        EXPECT_FALSE(e.VbStatut & StEssPronominal);
      } else {
        EXPECT_FALSE(e.VbStatut & (StEssPronominal | StDefectif | StImpersonnel)) << U(lex->Infinitif(v));
      }
    }
    // Over 300 draws more than one verb must come up, so the draw does not stick to a single
    // entry.
    EXPECT_GT(verbes.size(), 1u);
  }
}

// Each test is named after `nom`, which must therefore hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Options, QuestionTiree, ::testing::ValuesIn(kOptions),
                         [](const ::testing::TestParamInfo<TOptionsTirage>& i) {
                           return std::string(i.param.nom);
                         });

TEST(Tirage, ImpersonnelSeulementAvecIl) {
  TBanc b(Lexique());
  TParamTest p = Modeles(CnTu(), {48});  // pleuvoir, which has only il
  b.tirage.ConstruireListeTest(p);
  ASSERT_EQ(b.tirage.ListeTest().size(), 1u);
  // With tu the only person allowed, pleuvoir has no question and the draw reports no verb.
  EXPECT_EQ(b.tirage.TirerQuestion(p, true), TirageSansVerbe);
  // Once il is allowed as well, every one of 50 draws must land on il.
  p.DefinirOctet(TParamTest::OfsPersonnes, (1u << pTu) | (1u << pIl));
  for (int k = 0; k < 50; ++k) {
    ASSERT_EQ(b.tirage.TirerQuestion(p, true), TirageReussi);
    EXPECT_EQ(b.tirage.PersonneQuestion, pIl);
  }
}

TEST(Tirage, UneSeulePersonneJamaisSurUneCaseVide) {
  // The imperative has only tu, nous and vous.
  TBanc b(Lexique());
  const TParamTest p = IdImperatifGroupe2();
  b.tirage.ConstruireListeTest(p);
  std::set<int> personnes;
  for (int k = 0; k < 200; ++k) {
    ASSERT_EQ(b.tirage.TirerQuestion(p, true), TirageReussi);
    personnes.insert(b.tirage.PersonneQuestion);
  }
  // Over 200 draws the second-group imperative must produce exactly tu, nous and vous, never an
  // empty cell.
  EXPECT_EQ(personnes, (std::set<int>{pTu, pNous, pVous}));
}

TEST(Tirage, MemeHorlogeMemeQuestion) {
  // The clock is the only seed, so two benches with the same seed must draw the same verb, tense
  // and person twenty times over.
  TBanc a(LexiqueComplet(), 77), b(LexiqueComplet(), 77);
  a.tirage.ConstruireListeTest(ParamTestCnDefaut());
  b.tirage.ConstruireListeTest(ParamTestCnDefaut());
  for (int k = 0; k < 20; ++k) {
    ASSERT_EQ(a.tirage.TirerQuestion(ParamTestCnDefaut(), true), TirageReussi);
    ASSERT_EQ(b.tirage.TirerQuestion(ParamTestCnDefaut(), true), TirageReussi);
    EXPECT_EQ(a.tirage.VerbeQuestion, b.tirage.VerbeQuestion);
    EXPECT_EQ(a.tirage.TempsQuestion, b.tirage.TempsQuestion);
    EXPECT_EQ(a.tirage.PersonneQuestion, b.tirage.PersonneQuestion);
  }
}

TEST(Tirage, TrouveLeSeulVerbeQuiConvient) {
  // Every verb of the first group, and aller, the only verb of its model;
  // only the third group is asked: eleven thousand random draws miss aller
  // about once in four, the draw never does.
  const TLexique& lex = LexiqueComplet();
  TParamTest p = ParamTestIdDefaut();
  p.DefinirOctet(TParamTest::OfsFreqExigees, 0);  // the whole lexicon
  // Deselects every third-group model, then selects only model 25; the group mask 4 asks only the
  // third group.
  for (int m = 0; m < 256; ++m) p.ChoisirModele(3, m, false);
  p.ChoisirModele(3, 25);
  p.DefinirMot(TParamTest::OfsGroupes, 4);
  for (std::uint32_t graine = 0; graine < 40; ++graine) {
    TBanc b(lex, graine);
    b.tirage.ConstruireListeTest(p);
    // The list still holds over 5000 first-group verbs, yet every one of 40 seeds must reach aller
    // on its first question.
    ASSERT_GT(b.tirage.ListeTest().size(), 5000u);
    ASSERT_EQ(b.tirage.TirerQuestion(p, true), TirageReussi) << graine;
    EXPECT_EQ(lex.Infinitif(b.tirage.VerbeQuestion), "aller");
  }
}

TEST(Tirage, PasseUnVerbeSansQuestion) {
  // pleuvoir fits the options (il is allowed) but has no imperative; finir
  // has one.  The draw never stops at pleuvoir.
  TParamTest p = Modeles(CnImperatifSeul(), {48, 22});
  // Allowing tu and il keeps pleuvoir in the list, so the draw must pass over it to finir's
  // imperative.
  p.DefinirOctet(TParamTest::OfsPersonnes, (1u << pTu) | (1u << pIl));
  for (std::uint32_t graine = 0; graine < 30; ++graine) {
    TBanc b(Lexique(), graine);
    b.tirage.ConstruireListeTest(p);
    ASSERT_EQ(b.tirage.TirerQuestion(p, true), TirageReussi);
    EXPECT_EQ(ModeDuTemps(b.tirage.TempsQuestion), ModeImp);
    EXPECT_EQ(b.tirage.PersonneQuestion, pTu);
    EXPECT_EQ(GroupeModele(Lexique().ParamVerbe(b.tirage.VerbeQuestion).VbType), 2);
  }
}

TEST(Tirage, AucuneQuestionPossible) {
  // Each case builds a non-empty list and names the failure TirageSansVerbe or TirageSansForme
  // that TirerQuestion must then return.
  struct {
    const char* nom;
    TParamTest options;
    int attendu;
  } cas[] = {
      // Only defective verbs, which identification never asks.
      {"identification_defectifs", Modeles(ParamTestIdDefaut(), {102, 103, 104}), TirageSansVerbe},
      // A group that none of the selected models belongs to.
      {"groupe_absent",
       [] {
         TParamTest p = Modeles(ParamTestIdDefaut(), {22, 23});
         p.DefinirMot(TParamTest::OfsGroupes, 1);
         return p;
       }(),
       TirageSansVerbe},
      // pleuvoir fits, but the imperative has no il.
      {"impersonnel_a_l_imperatif",
       [] {
         TParamTest p = Modeles(CnImperatifSeul(), {48});
         p.DefinirOctet(TParamTest::OfsPersonnes, 1u << pIl);
         return p;
       }(),
       TirageSansForme},
  };
  for (const auto& c : cas) {
    TBanc b(Lexique());
    b.tirage.ConstruireListeTest(c.options);
    // The list is non-empty in every case, so the failure comes from the draw and not from an
    // empty list.
    EXPECT_FALSE(b.tirage.ListeTest().empty()) << c.nom;
    EXPECT_EQ(b.tirage.TirerQuestion(c.options, true), c.attendu) << c.nom;
  }
}

TEST(Tirage, VerbesAClasser) {
  for (std::uint32_t graine = 0; graine < 50; ++graine) {
    TBanc b(LexiqueComplet(), graine);
    const TParamTest p = ParamTestClDefaut();
    b.tirage.ConstruireListeTest(p);
    const auto verbes = b.tirage.TirerVerbesClasser(p.Mot(TParamTest::OfsGroupes));
    // Each of 50 seeds gives ten distinct entries whose infinitive is at most 18 letters and whose
    // name and parameters match the lexicon.
    ASSERT_EQ(verbes.size(), 10u);
    std::set<int> entrees;
    for (const auto& v : verbes) {
      EXPECT_LE(v.Infinitif.size(), 18u);
      EXPECT_TRUE(entrees.insert(v.Index).second) << "verbe tiré deux fois";
      EXPECT_EQ(v.Infinitif, LexiqueComplet().Infinitif(v.Index));
      EXPECT_EQ(v.Objet.O_VbParam, LexiqueComplet().ParamVerbe(v.Index));
    }
  }
  // Groups left out of PtGroupes are never drawn.
  TBanc b(LexiqueComplet(), 5);
  b.tirage.ConstruireListeTest(ParamTestClDefaut());
  for (int k = 0; k < 20; ++k)
    for (const auto& v : b.tirage.TirerVerbesClasser(2)) EXPECT_EQ(GroupeModele(v.Objet.O_VbParam.VbType), 2);
}

TEST(Tirage, VerbesAClasserPeuNombreux) {
  // Five short verbs and four of more than 18 letters: the test holds the
  // five short ones, each once.
  const std::string d = DossierTemporaire();
  // Writes a small lexicon into a temporary folder; it is loaded with a generator seeded from
  // GraineChiffre and then sorted before use.
  EcrireDonnees(d + "vorav00.dat",
                {"0010001avoir", "0020002être", "2550001aimer", "2550001chanter", "0220001finir",
                 "2550001anticonstitutionnaliser", "2550001désenchevêtrementiser",
                 "2550001surinterprétationner", "2550001superintellectualiser"});
  TLexique l;
  TGenerateur g(GraineChiffre);
  l.ChargerLexique(d, g);
  l.Trier();
  for (std::uint32_t graine = 0; graine < 20; ++graine) {
    TBanc b(l, graine);
    b.tirage.ConstruireListeTest(ParamTestClDefaut());
    // All nine entries enter the list; the length limit applies only to the classifying draw.
    ASSERT_EQ(b.tirage.ListeTest().size(), 9u);
    const auto verbes = b.tirage.TirerVerbesClasser(7);
    std::set<std::string> noms;
    for (const auto& v : verbes) noms.insert(U(v.Infinitif));
    // Seven are asked but only five are short enough, so the draw returns five, each once, rather
    // than repeating an entry.
    EXPECT_EQ(verbes.size(), 5u);  // avoir and être are short too
    EXPECT_EQ(noms, (std::set<std::string>{"aimer", "avoir", "chanter", "finir", "être"}));
  }
}

// In the 1990 spelling the infinitives to classify are written in it, and
// the two entries of one verb (connaître, connaitre) are not both drawn.
TEST(Tirage, VerbesAClasserOrthographe1990) {
  const std::string d = DossierTemporaire();
  EcrireDonnees(d + "vorav00.dat", {"0010001avoir", "0020002être", "0770001connaître", "0960001connaitre",
                                    "2550001entraîner", "2550001entrainer", "2550001aimer"});
  TLexique l;
  TGenerateur g(GraineChiffre);
  l.ChargerLexique(d, g);
  l.Trier();
  for (const bool nouvOrtho : {false, true}) {
    for (std::uint32_t graine = 0; graine < 20; ++graine) {
      TBanc b(l, graine);
      b.moteur.NouvOrtho = nouvOrtho ? 1 : 0;
      b.tirage.ConstruireListeTest(ParamTestClDefaut());
      std::multiset<std::string> noms;
      for (const auto& v : b.tirage.TirerVerbesClasser(7)) noms.insert(U(v.Infinitif));
      // A multiset catches an infinitive drawn twice: in the 1990 spelling each verb appears once,
      // written in that spelling, and otherwise all seven entries come back.
      const std::multiset<std::string> attendus =
          nouvOrtho ? std::multiset<std::string>{"aimer", "avoir", "connaitre", "entrainer", "être"}
                    : std::multiset<std::string>{"aimer",     "avoir",     "connaitre", "connaître",
                                                 "entrainer", "entraîner", "être"};
      EXPECT_EQ(noms, attendus) << (nouvOrtho ? "rectifications" : "traditionnelle") << ", graine " << graine;
    }
  }
}

// Sets the question state directly, then IndiceQuestion builds TexteIndice as lines separated by
// "\r\r"; its argument adds the singular or plural person line.
TEST(Tirage, Indice) {
  TBanc b(Lexique());
  TInfoVerbe finir = Lexique().ChercheVerbe("finir");
  b.moteur.VerbeCourant = finir;
  b.tirage.TempsQuestion = TpIndPco;
  b.tirage.PersonneQuestion = pNous;
  b.tirage.QuestionPersonne = true;
  b.tirage.IndiceQuestion(true);
  EXPECT_EQ(U(b.tirage.TexteIndice),
            "C'est un verbe du 2° groupe.\r\rC'est un mode personnel.\r\rC'est un temps composé.\r\r"
            "C'est une personne du pluriel.\r\r");
  b.tirage.IndiceQuestion(false);
  EXPECT_EQ(U(b.tirage.TexteIndice),
            "C'est un verbe du 2° groupe.\r\rC'est un mode personnel.\r\rC'est un temps composé.\r\r");
  // A present participle gives "mode impersonnel" and "temps simple", and with the flag set the
  // person line is still written, singulier for je.
  b.tirage.TempsQuestion = TpParPre;
  b.tirage.PersonneQuestion = pJe;
  b.tirage.IndiceQuestion(true);
  EXPECT_EQ(U(b.tirage.TexteIndice),
            "C'est un verbe du 2° groupe.\r\rC'est un mode impersonnel.\r\rC'est un temps simple.\r\r"
            "C'est une personne du singulier.\r\r");
}

}  // namespace
}  // namespace rorur::test
