// How common a verb is, where it counts: the lists of verbs an exercise
// draws from (common verbs by default, crude verbs only on request), the
// options dialog (lists without data disabled, models hidden by the common
// verbs kept), the classification tests that mix the groups, options files
// of an earlier format, the criteria, the verb's description, and the draws
// a new user gets from the real lexicon.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "Fixture.h"
#include "consultation/Criteres.h"
#include "consultation/Description.h"
#include "core/Options.h"
#include "exercises/OptionsTest.h"
#include "exercises/Tirage.h"
#include "lexicon/Chiffre.h"
#include "lexicon/Usage.h"

namespace rorur::test {
namespace {

// A lexicon of version 2 (lines in UTF-8, usage fields after a tab).
TLexique LexiqueUsage(const std::vector<std::string>& lignes) { return LexiqueEcrit(lignes, 2); }

// Common verbs of the three groups, rare ones, crude ones, and a model
// (peindre, 57) whose only verb is rare.
const TLexique& Lexique1() {
  static const TLexique l = LexiqueUsage({
      "0010001avoir\t2\t20",
      "0020002être\t1\t20",
      "2550001aimer\t16\t20",
      "2550001chanter\t120\t20",
      "2550001démochristianiser\t1721\t00",
      "2550001culer\t1721\t00",
      "2550001emmerder\t400\t11",
      "2550001niquer\t900\t11",
      "0220001finir\t59\t20",
      "0220001fleurir\t700\t10",
      "0220001abasourdir\t1721\t00",
      "0560001prendre\t14\t20",
      "0560001apprendre\t95\t20",
      "0610001faire\t3\t20",
      "0550001répondre\t99\t20",
      "0550001fondre\t800\t10",
      "0550001pondre\t1721\t00",
      "0570001astreindre\t1721\t00",
  });
  return l;
}

// The same verbs in a data file of version 1, which carries no usage data.
const TLexique& LexiqueSansUsage() {
  static const TLexique l = LexiqueEcrit({"0010001avoir", "0020002être", "2550001aimer", "2550001culer",
                                          "0220001finir", "0560001prendre", "0570001astreindre"});
  return l;
}

std::set<std::string> Noms(const TLexique& l, const std::vector<int>& positions) {
  std::set<std::string> r;
  for (int i : positions) r.insert(U(l.Infinitif(i)));
  return r;
}

THorloge HorlogeDe(std::uint32_t& graine) {
  return [&graine] { return graine++; };
}

struct TBanc {
  explicit TBanc(const TLexique& l) : tirage(l, moteur, generateur, HorlogeDe(graine)) {
    moteur.InfoEtre = l.InfoEtre();
  }
  std::uint32_t graine = 1;
  TMoteurCnj moteur;
  TGenerateur generateur;
  TTirage tirage;
};

TEST(Usage, OptionsDeDepart) {
  for (const TParamTest& p : {ParamTestIdDefaut(), ParamTestCnDefaut(), ParamTestClDefaut()}) {
    EXPECT_EQ(p.Octet(TParamTest::OfsFreqExigees), FqCourant) << int(p.Octet(TParamTest::OfsTest));
    EXPECT_EQ(p.Octet(TParamTest::OfsFreqExclues), FqGrossier) << int(p.Octet(TParamTest::OfsTest));
  }
}

// The verbs an exercise draws from, as the frequency boxes leave them.
TEST(Usage, VerbesTirables) {
  const std::set<std::string> courants = {"avoir",   "être",      "aimer", "chanter",  "finir", "fleurir",
                                          "prendre", "apprendre", "faire", "répondre", "fondre"};
  const std::set<std::string> rares = {"démochristianiser", "culer", "abasourdir", "pondre", "astreindre"};
  const std::set<std::string> grossiers = {"emmerder", "niquer"};
  auto unir = [](std::initializer_list<std::set<std::string>> ensembles) {
    std::set<std::string> r;
    for (const auto& e : ensembles) r.insert(e.begin(), e.end());
    return r;
  };
  struct {
    const char* nom;
    std::uint8_t exigees, exclues;
    std::set<std::string> attendus;
  } cas[] = {
      {"courants sans grossiers (au départ)", FqCourant, FqGrossier, courants},
      {"courants et grossiers", FqCourant, 0, unir({courants, grossiers})},
      {"tout le lexique sans grossiers", 0, FqGrossier, unir({courants, rares})},
      {"rares seulement", 0, FqCourant | FqGrossier, rares},
      {"grossiers seulement", FqGrossier, 0, grossiers},
  };
  TBanc b(Lexique1());
  for (const auto& c : cas) {
    TParamTest p = ParamTestClDefaut();
    p.ChoisirModele(3, 57);
    p.DefinirOctet(TParamTest::OfsFreqExigees, c.exigees);
    p.DefinirOctet(TParamTest::OfsFreqExclues, c.exclues);
    b.tirage.ConstruireListeTest(p);
    EXPECT_EQ(Noms(Lexique1(), b.tirage.ListeTest()), c.attendus) << c.nom;
  }
}

// A lexicon without usage data (an older data file): the common-verb box is
// no condition, and no list without data empties a draw.
TEST(Usage, ListesSansDonneesSansEffet) {
  EXPECT_EQ(LexiqueSansUsage().ListesPresentes(), 0);
  EXPECT_EQ(Lexique1().ListesPresentes(), FqCourant | FqGrossier);
  EXPECT_EQ(Lexique().ListesPresentes(), FqCourant);  // the fixture: every verb common
  TBanc b(LexiqueSansUsage());
  TParamTest sans = ParamTestClDefaut();
  sans.DefinirOctet(TParamTest::OfsFreqExigees, 0);
  sans.DefinirOctet(TParamTest::OfsFreqExclues, 0);
  b.tirage.ConstruireListeTest(sans);
  const std::vector<int> tout = b.tirage.ListeTest();
  ASSERT_FALSE(tout.empty());
  TParamTest p = ParamTestClDefaut();
  for (std::uint8_t exigees : {std::uint8_t{FqCourant}, std::uint8_t{FqDictFondamental | FqEducNationale}}) {
    p.DefinirOctet(TParamTest::OfsFreqExigees, exigees);
    b.tirage.ConstruireListeTest(p);
    EXPECT_EQ(b.tirage.ListeTest(), tout) << int(exigees);
  }
}

TEST(Usage, DialogueDesOptions) {
  TEditeurOptionsTest e(Lexique1());
  TParamTest stocke = ParamTestCnDefaut();
  e.Ouvrir(otCn, stocke, false);
  EXPECT_EQ(e.Frequences[3], TEtatFrequence::Exigee);
  EXPECT_FALSE(e.AccepterGrossiers);
  for (int b = 0; b < 3; ++b) {
    EXPECT_FALSE(e.ListeDisponible(b)) << b;
    EXPECT_EQ(e.Frequences[static_cast<std::size_t>(b)], TEtatFrequence::Indifferente) << b;
  }
  EXPECT_TRUE(e.ListeDisponible(3));
  auto modeles = [&](int g) {
    std::set<int> r;
    for (const auto& l : e.LignesModeles(g)) r.insert(l.Modele);
    return r;
  };
  // Peindre's only verb is rare: no row while only common verbs are asked.
  EXPECT_EQ(modeles(3).count(57), 0u);
  EXPECT_EQ(e.Valider(stocke), "");
  EXPECT_EQ(stocke.Octet(TParamTest::OfsListeModifiee), 0);
  EXPECT_TRUE(stocke.ModeleChoisi(3, 57));  // hidden, still selected

  // The whole lexicon, crude verbs accepted: the model is back, checked.
  e.Ouvrir(otCn, stocke, false);
  e.Frequences[3] = TEtatFrequence::Indifferente;
  e.AccepterGrossiers = true;
  ASSERT_EQ(e.QuitterPage(PageFrequence), "");
  bool coche = false;
  for (const auto& l : e.LignesModeles(3)) coche = coche || (l.Modele == 57 && l.Cochee);
  EXPECT_TRUE(coche);
  EXPECT_EQ(e.Valider(stocke), "");
  EXPECT_EQ(stocke.Octet(TParamTest::OfsFreqExigees), 0);
  EXPECT_EQ(stocke.Octet(TParamTest::OfsFreqExclues), 0);
  EXPECT_EQ(stocke.Octet(TParamTest::OfsListeModifiee), 1);

  // Rare verbs only, in a group whose verbs are all common: the group is empty.
  e.Ouvrir(otCl, ParamTestClDefaut(), false);
  e.Frequences[3] = TEtatFrequence::Exclue;
  ASSERT_EQ(e.QuitterPage(PageFrequence), "");
  EXPECT_FALSE(e.GroupeVide(1));
  EXPECT_FALSE(e.GroupeVide(2));  // abasourdir
  e.CocherModele(2, "finir", false);
  EXPECT_TRUE(e.GroupeVide(2));
  EXPECT_EQ(e.IconeGroupe(2), 1);
}

TEST(Usage, DialogueSansDonneesDUsage) {
  // Without usage data the common-verb box is disabled and grey, whatever
  // the record says; the record's models all show.
  TEditeurOptionsTest e(LexiqueSansUsage());
  e.Ouvrir(otId, ParamTestIdDefaut(), false);
  for (int b = 0; b < NbListesFrequence; ++b) {
    EXPECT_FALSE(e.ListeDisponible(b)) << b;
    EXPECT_EQ(e.Frequences[static_cast<std::size_t>(b)], TEtatFrequence::Indifferente) << b;
  }
  for (int g = 1; g <= 3; ++g)
    for (const auto& l : e.LignesModeles(g)) EXPECT_TRUE(l.Cochee) << l.VerbeType;
}

// A classification test holds verbs of every group the options allow, even
// from a list where nearly every verb is of the first group.
TEST(Usage, ClassementMeleLesGroupes) {
  std::vector<std::string> lignes = {"0010001avoir\t2\t20", "0020002être\t1\t20", "0220001finir\t59\t20",
                                     "0220001choisir\t60\t20", "0560001prendre\t14\t20"};
  for (const char* v : {"aimer",  "chanter", "danser",  "parler", "jouer",    "marcher", "donner",
                        "porter", "garder",  "laisser", "passer", "trouver",  "penser",  "regarder",
                        "tomber", "rester",  "entrer",  "monter", "chercher", "gagner"})
    lignes.push_back(std::string("2550001") + v + "\t100\t20");
  const TLexique l = LexiqueUsage(lignes);
  TBanc b(l);
  b.tirage.ConstruireListeTest(ParamTestClDefaut());
  ASSERT_EQ(b.tirage.ListeTest().size(), 25u);
  struct {
    std::uint16_t groupes;
    std::map<int, int> minimum;  // group -> verbs at least
  } cas[] = {{7, {{1, 2}, {2, 2}, {3, 2}}}, {5, {{1, 3}, {3, 3}}}, {6, {{2, 2}, {3, 2}}}};
  for (const auto& c : cas) {
    int premierDuGroupe1 = 0;
    for (int essai = 0; essai < 200; ++essai) {
      const auto verbes = b.tirage.TirerVerbesClasser(c.groupes);
      std::map<int, int> parGroupe;
      std::set<int> distincts;
      for (const auto& v : verbes) {
        ++parGroupe[GroupeModele(v.Objet.O_VbParam.VbType)];
        distincts.insert(v.Index);
      }
      EXPECT_EQ(distincts.size(), verbes.size());
      for (const auto& [g, n] : parGroupe) EXPECT_TRUE(GroupePermis(c.groupes, g)) << g;
      for (const auto& [g, n] : c.minimum)
        EXPECT_GE(parGroupe[g], n) << "groupes " << c.groupes << ", groupe " << g;
      if (!verbes.empty() && GroupeModele(verbes[0].Objet.O_VbParam.VbType) == 1) ++premierDuGroupe1;
    }
    // The order is drawn too: the first verb does not give its group away.
    if (c.groupes & 1) {
      EXPECT_GT(premierDuGroupe1, 20) << c.groupes;
      EXPECT_LT(premierDuGroupe1, 190) << c.groupes;
    }
  }
  // With groups 2 and 3 only, the list holds 5 such verbs: all of them.
  EXPECT_EQ(b.tirage.TirerVerbesClasser(6).size(), 5u);
}

// An options file written before the common verbs existed: what it holds is
// the user's, the two new boxes take their defaults; a file of the current
// format keeps the user's choice of them.
TEST(Usage, OptionsDUnFormatAnterieur) {
  const std::string dossier = DossierTemporaire();
  auto ecrire = [&](std::uint32_t etiquette, const TParamTest& cn) {
    TOptionsProgramme o;
    o.FichierOptions = dossier + "rorur.svg";
    o.OptionsParDefaut();
    o.Preferences.PrSauveConjuguer = 1;
    o.ParamTestCn = cn;
    auto image = o.Image();
    for (int i = 0; i < 4; ++i)
      image[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(etiquette >> (8 * i));
    for (int i = 0; i < 4; ++i) image[static_cast<std::size_t>(i)] = 0;
    const std::uint32_t crc = CrcOptions(image.data(), image.size());
    for (int i = 0; i < 4; ++i)
      image[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (8 * i));
    std::ofstream(o.FichierOptions, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
  };
  auto relire = [&] {
    TOptionsProgramme o;
    o.FichierOptions = dossier + "rorur.svg";
    EXPECT_TRUE(o.ChargerOptions());
    o.AppliquerOptions();
    return o.ParamTestCn;
  };
  // An earlier user who kept Dubois-Buyse verbs and the second person only.
  TParamTest ancien = ParamTestCnDefaut();
  ancien.DefinirOctet(TParamTest::OfsFreqExigees, FqDuboisBuyse);
  ancien.DefinirOctet(TParamTest::OfsFreqExclues, 0);
  ancien.DefinirOctet(TParamTest::OfsPersonnes, 1u << pTu);
  ecrire(0x31524F52, ancien);  // "ROR1"
  TParamTest lu = relire();
  EXPECT_EQ(lu.Octet(TParamTest::OfsFreqExigees), FqDuboisBuyse | FqCourant);
  EXPECT_EQ(lu.Octet(TParamTest::OfsFreqExclues), FqGrossier);
  EXPECT_EQ(lu.Octet(TParamTest::OfsPersonnes), 1u << pTu);

  // The same record saved now: the user's "whole lexicon, crude verbs too" stays.
  ecrire(EtiquetteFormat, ancien);
  lu = relire();
  EXPECT_EQ(lu.Octet(TParamTest::OfsFreqExigees), FqDuboisBuyse);
  EXPECT_EQ(lu.Octet(TParamTest::OfsFreqExclues), 0);
}

TEST(Usage, CriteresVerbesCourants) {
  TChoixCriteres choix;
  choix.Frequences[3] = TEtatCase::Exige;
  const TControleCriteres c = ControlerChoix(choix);
  ASSERT_TRUE(c.Ok);
  EXPECT_EQ(c.Critere.FreqExigees(), FqCourant);
  EXPECT_EQ(ChoixDeCritere(c.Critere).Frequences[3], TEtatCase::Exige);
  // The criteria keep crude verbs: they list the lexicon, they draw nothing.
  EXPECT_EQ(Noms(Lexique1(), TFiltreCriteres(Lexique1()).Filtrer(c.Critere)),
            (std::set<std::string>{"avoir", "être", "aimer", "chanter", "emmerder", "niquer", "finir",
                                   "fleurir", "prendre", "apprendre", "faire", "répondre", "fondre"}));
  // Without usage data the box changes nothing.
  EXPECT_EQ(TFiltreCriteres(LexiqueSansUsage()).Filtrer(c.Critere).size(),
            static_cast<std::size_t>(LexiqueSansUsage().Nombre()));
}

TEST(Usage, DescriptionDuVerbe) {
  const struct {
    const char* verbe;
    const char* frequence;
  } cas[] = {{"faire", "très courant (rang 3)"},
             {"fleurir", "courant (rang 700)"},
             {"pondre", "rare"},
             {"niquer", "courant (rang 900), grossier"},
             {"zigzaguer", ""}};
  for (const auto& c : cas)
    EXPECT_EQ(U(DecrireVerbe(Lexique1().ChercheVerbe(W(c.verbe))).DvFrequence), c.frequence) << c.verbe;
  // A lexicon without usage data says nothing of it.
  EXPECT_EQ(DecrireVerbe(LexiqueSansUsage().ChercheVerbe("aimer")).DvFrequence, "");
}

// What a new user's options draw from the real lexicon: common verbs, never
// a crude one.
TEST(UsageReel, TiragesDUnNouvelUtilisateur) {
  const TLexique& l = LexiqueComplet();
  TBanc b(l);
  int tires = 0, courants = 0;
  auto compter = [&](int index) {
    const TObjVerbe& o = l.Objet(index);
    ++tires;
    courants += RangUsage(o) >= 1 && RangUsage(o) <= 1500;
    EXPECT_FALSE(EstGrossier(o)) << U(l.Infinitif(index));
  };
  for (const auto& [test, param] :
       {std::pair{otCn, ParamTestCnDefaut()}, std::pair{otId, ParamTestIdDefaut()}}) {
    b.tirage.ConstruireListeTest(param);
    for (int k = 0; k < 300; ++k) {
      ASSERT_EQ(b.tirage.TirerQuestion(param, test == otCn), TirageReussi);
      compter(b.tirage.VerbeQuestion);
    }
  }
  b.tirage.ConstruireListeTest(ParamTestClDefaut());
  for (int k = 0; k < 60; ++k) {
    const auto verbes = b.tirage.TirerVerbesClasser(ParamTestClDefaut().Mot(TParamTest::OfsGroupes));
    ASSERT_EQ(verbes.size(), 10u);
    std::set<int> groupes;
    for (const auto& v : verbes) {
      compter(v.Index);
      groupes.insert(GroupeModele(v.Objet.O_VbParam.VbType));
    }
    EXPECT_EQ(groupes.size(), 3u);
  }
  EXPECT_EQ(courants, tires);
}

}  // namespace
}  // namespace rorur::test
