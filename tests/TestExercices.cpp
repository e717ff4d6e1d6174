// The three exercises without their windows: what a question shows, how an
// answer is corrected, and what the frame counts.
#include <gtest/gtest.h>

#include <set>

#include "Fixture.h"
#include "exercises/ExClassement.h"
#include "exercises/ExConjugaison.h"
#include "exercises/ExIdentification.h"
#include "exercises/OptionsTest.h"
#include "exercises/Saisie.h"
#include "lexicon/Chiffre.h"

namespace rorur::test {
namespace {

// A small lexicon written for one test.
TLexique LexiqueDe(const std::vector<std::string>& lignes) {
  const std::string d = DossierTemporaire();
  // Every data file holds avoir, as the loader demands.
  std::vector<std::string> toutes = lignes;
  if (std::none_of(toutes.begin(), toutes.end(),
                   [](const std::string& l) { return l.ends_with("7avoir") || l.ends_with("1avoir"); }))
    toutes.push_back("0010001avoir");
  EcrireDonnees(d + "vorav00.dat", toutes);
  TLexique l;
  TGenerateur g(GraineChiffre);
  l.ChargerLexique(d, g);
  l.Trier();
  return l;
}

struct TBanc {
  explicit TBanc(const TLexique& l) : tirage(l, moteur, generateur, [this] { return graine++; }) {
    moteur.InfoEtre = l.InfoEtre();
  }
  std::uint32_t graine = 0;
  TMoteurCnj moteur;
  TGenerateur generateur;
  TTirage tirage;
};

TEST(Compteur, Textes) {
  TCompteurExercice c;
  c.IncCptTest(1);
  c.IncCptPoint(8);
  c.IncCptPoint(6);
  EXPECT_EQ(c.GetTextCptTest(), "1");
  EXPECT_EQ(c.GetTextCptPoint(), "14");
  c.InitCompteur();
  EXPECT_EQ(c.GetTextCptPoint(), "0");
}

// The conjugation exercise.
TEST(ExerciceConjugaison, UnPointUneSeuleFois) {
  TBanc b(Lexique());
  TExerciceConjugaison ex(b.tirage);
  ex.Cadre.Ouvrir();
  const TParamTest options = ParamTestCnDefaut();
  ASSERT_EQ(ex.NouveauTest(options), TirageReussi);
  EXPECT_EQ(ex.Cadre.Compteur.GetTextCptTest(), "1");
  EXPECT_EQ(ex.Cadre.Compteur.GetTextCptPoint(), "0");
  EXPECT_FALSE(b.tirage.ListeTest().empty());
  EXPECT_EQ(ex.Attendue().RepVoix, "active");
  EXPECT_EQ(ex.Attendue().RepInfinitif, b.moteur.VerbeCourant.VbNom.Vue());
  EXPECT_EQ(ex.Attendue().RepPersonne, LibPersonne(b.tirage.PersonneQuestion));
  EXPECT_EQ(ex.TexteAttendu(),
            CompacterEspaces(b.moteur.GrilleCnj[b.tirage.TempsQuestion][b.tirage.PersonneQuestion]));
  EXPECT_EQ(ex.TexteIndice().find("une personne"), std::string::npos);

  const TCorrection vide = ex.Corriger("   ");
  EXPECT_FALSE(vide.Juste);
  EXPECT_EQ(U(vide.Message), "Vous devez écrire la conjugaison du verbe.");
  EXPECT_FALSE(ex.Corriger("zzz zzz").Juste);
  const TCorrection juste = ex.Corriger(ex.TexteAttendu());
  EXPECT_TRUE(juste.Juste);
  EXPECT_EQ(juste.Message, "Tout est juste.");
  EXPECT_TRUE(ex.Cadre.Autre);
  ex.Corriger(ex.TexteAttendu());
  EXPECT_EQ(ex.Cadre.Compteur.CptPoint, 1);

  // The solution earns nothing.
  ASSERT_EQ(ex.NouveauTest(options), TirageReussi);
  EXPECT_FALSE(ex.Cadre.Autre);
  const std::string solution = ex.Solution();
  EXPECT_EQ(solution, ex.TexteAttendu());
  EXPECT_TRUE(ex.Cadre.Autre);
  EXPECT_EQ(ex.Cadre.Compteur.CptPoint, 1);
  EXPECT_EQ(ex.Cadre.Compteur.CptTest, 2);

  // Closing releases the list; the next opening starts again at zero.
  ex.Cadre.Fermer();
  EXPECT_TRUE(b.tirage.ListeTest().empty());
  ex.Cadre.Ouvrir();
  ASSERT_EQ(ex.NouveauTest(options), TirageReussi);
  EXPECT_EQ(ex.Cadre.Compteur.CptTest, 1);
  EXPECT_EQ(ex.Cadre.Compteur.CptPoint, 0);
}

TEST(ExerciceConjugaison, SolutionAvecLEspaceDeLaGrille) {
  const TLexique l = LexiqueDe({"0020002être", "2550001aimer"});
  TBanc b(l);
  TExerciceConjugaison ex(b.tirage);
  ex.Cadre.Ouvrir();
  TParamTest p = ParamTestCnDefaut();
  p.DefinirOctet(TParamTest::OfsPersonnes, 1u << pJe);
  p.DefinirMot(TParamTest::OfsModes, 1u << ModeInd);
  p.DefinirMot(TParamTest::OfsTpSimples, 1u << CtPresent);
  p.DefinirMot(TParamTest::OfsTpComposes, 0);
  p.ChoisirModele(3, 1, false);  // neither avoir
  p.ChoisirModele(3, 2, false);  // nor être
  ASSERT_EQ(ex.NouveauTest(p), TirageReussi);
  EXPECT_EQ(ex.TexteAttendu(), "j' aime");
  EXPECT_EQ(ex.Corriger("j'aime").Message, "Tout est juste.");
}

TEST(ExerciceConjugaison, OptionsChangeesGardentLaQuestion) {
  TBanc b(Lexique());
  TExerciceConjugaison ex(b.tirage);
  ex.Cadre.Ouvrir();
  ASSERT_EQ(ex.NouveauTest(ParamTestCnDefaut()), TirageReussi);
  const std::string attendu = ex.TexteAttendu();
  TParamTest nouvelles = ParamTestCnDefaut();
  nouvelles.ChoisirModele(2, 22, false);  // after "Valider", which sets PtListeModifiee
  ex.Cadre.ApresOptions(nouvelles);
  EXPECT_EQ(ex.TexteAttendu(), attendu);
  EXPECT_TRUE(ex.Corriger(attendu).Juste);
  for (int i : b.tirage.ListeTest()) EXPECT_NE(Lexique().ParamVerbe(i).VbType, 22);
}

TEST(ExerciceConjugaison, AucuneQuestion) {
  TBanc b(Lexique());
  TExerciceConjugaison ex(b.tirage);
  ex.Cadre.Ouvrir();
  TParamTest p = ParamTestCnDefaut();
  for (int g = 1; g <= 3; ++g)
    for (int m = 0; m < 256; ++m) p.ChoisirModele(g, m, false);
  EXPECT_EQ(ex.NouveauTest(p), TirageSansVerbe);
  EXPECT_EQ(ex.Cadre.Compteur.CptTest, 0);
  EXPECT_EQ(U(MsgAbandonExercice),
            "Il n'y a pas de verbes correspondant aux options choisies.\rVoulez-vous modifier les options?");
}

// The identification exercise, on finir alone.
class ExerciceIdentification : public ::testing::Test {
 protected:
  ExerciceIdentification()
      : lexique_(LexiqueDe({"0020002être", "0220001finir"})), banc_(lexique_), ex_(banc_.tirage) {
    ex_.Cadre.Ouvrir();
  }

  // Draws until the question is at tense t and person p (one person).
  void Poser(TTemps t, TPersonne p, bool unePersonne = true) {
    TParamTest o = ParamTestIdDefaut();
    o.DefinirMot(TParamTest::OfsUnePersonne, unePersonne ? 1 : 0);
    o.ChoisirModele(3, 1, false);
    o.ChoisirModele(3, 2, false);
    for (int k = 0; k < 20000; ++k) {
      ASSERT_EQ(ex_.NouveauTest(o), TirageReussi);
      if (banc_.tirage.TempsQuestion == t && (!unePersonne || banc_.tirage.PersonneQuestion == p)) return;
    }
    FAIL() << "question jamais tirée";
  }

  TCorrectionId Corriger(const char* inf, const char* mode, const char* temps, const char* personne,
                         std::vector<std::string> liste = {}) {
    for (auto& x : liste) x = W(x);
    const std::vector<std::string_view> vues(liste.begin(), liste.end());
    return ex_.Corriger({W(inf), W(mode), W(temps), W(personne), ""}, vues);
  }

  TLexique lexique_;
  TBanc banc_;
  TExerciceIdentification ex_;
};

TEST_F(ExerciceIdentification, UnePersonne) {
  Poser(TpIndPre, pJe);
  EXPECT_TRUE(ex_.QuestionPersonne());
  EXPECT_EQ(ex_.Flexion()[0], "je    finis");
  EXPECT_EQ(ex_.Flexion()[1], "");
  EXPECT_EQ(ex_.Cadre.NbDePoints, 8);
  EXPECT_EQ(U(ex_.LigneStatut()),
            "Entrez l'infinitif, le mode, le temps et la personne correspondant à la conjugaison.");
  EXPECT_NE(ex_.TexteIndice().find("personne du singulier"), std::string::npos);

  struct {
    const char* nom;
    const char *inf, *mode, *temps, *personne;
    std::vector<std::string> liste;
    bool juste;
    const char* message;
    TChampId champ;
  } cas[] = {
      {"infinitif_vide",
       "",
       "Indicatif",
       "Présent",
       "1° personne du singulier",
       {},
       false,
       "Vous devez écrire l'infinitif du verbe.",
       TChampId::Infinitif},
      {"mode_vide",
       "finir",
       "",
       "Présent",
       "1° personne du singulier",
       {},
       false,
       "Vous devez écrire un mode.",
       TChampId::Mode},
      {"mode_sans_accent",
       "finir",
       "imperatif",
       "Présent",
       "1° personne du singulier",
       {},
       false,
       "Ce n'est pas un mode.\rVérifiez le(s) accent(s).",
       TChampId::Mode},
      {"mode_mal_ecrit",
       "finir",
       "indicatf",
       "Présent",
       "1° personne du singulier",
       {},
       false,
       "Ce n'est pas un mode.\rVérifiez l'orthographe.",
       TChampId::Mode},
      {"temps_vide",
       "finir",
       "Indicatif",
       "",
       "1° personne du singulier",
       {},
       false,
       "Vous devez écrire un temps.",
       TChampId::Temps},
      {"temps_hors_du_mode",
       "finir",
       "Indicatif",
       "Passé",
       "1° personne du singulier",
       {"Présent", "Imparfait", "Passé simple", "Futur simple", "Passé composé", "Plus-que-parfait",
        "Passé antérieur", "Futur antérieur"},
       false,
       "Ce temps ne correspond pas au mode.",
       TChampId::Temps},
      {"temps_liste_vide",
       "finir",
       "Indicatif",
       "Passé",
       "1° personne du singulier",
       {},
       false,
       "Ce n'est pas ce temps.",
       TChampId::Temps},
      {"temps_sans_accent",
       "finir",
       "Indicatif",
       "present",
       "1° personne du singulier",
       {},
       false,
       "Ce n'est pas un temps.\rVérifiez le(s) accent(s).",
       TChampId::Temps},
      {"personne_vide",
       "finir",
       "Indicatif",
       "Présent",
       "",
       {},
       false,
       "Vous devez écrire une personne.",
       TChampId::Personne},
      {"personne_mal_ecrite",
       "finir",
       "Indicatif",
       "Présent",
       "1 personne",
       {},
       false,
       "Ce n'est pas une personne.\rVérifiez l'orthographe.",
       TChampId::Personne},
      {"infinitif_accent",
       "finîr",
       "Indicatif",
       "Présent",
       "1° personne du singulier",
       {},
       false,
       "Ce n'est pas cet infinitif.\r\rVérifiez les accents, les trémas ou les cédilles.",
       TChampId::Infinitif},
      {"autre_infinitif",
       "partir",
       "Indicatif",
       "Présent",
       "1° personne du singulier",
       {},
       false,
       "Ce n'est pas cet infinitif.",
       TChampId::Infinitif},
      {"juste",
       "finir",
       "Indicatif",
       "Présent",
       "1° personne du singulier",
       {},
       true,
       "Tout est juste.",
       TChampId::Aucun},
      {"juste_sans_majuscules",
       " finir ",
       "indicatif",
       "présent",
       "1° PERSONNE DU SINGULIER",
       {},
       true,
       "Tout est juste.",
       TChampId::Aucun},
      {"meme_forme_passe_simple",
       "finir",
       "Indicatif",
       "Passé simple",
       "1° personne du singulier",
       {},
       true,
       "Tout est juste.",
       TChampId::Aucun},
      {"meme_forme_deuxieme_personne",
       "finir",
       "Indicatif",
       "Présent",
       "2° personne du singulier",
       {},
       false,
       "Ce n'est pas cette personne.",
       TChampId::Personne},
      {"mode_et_temps",
       "finir",
       "Subjonctif",
       "Imparfait",
       "1° personne du singulier",
       {},
       false,
       "Il y a une erreur sur le mode ou le temps.",
       TChampId::Mode},
      {"temps_et_personne",
       "finir",
       "Indicatif",
       "Imparfait",
       "2° personne du singulier",
       {},
       false,
       "Il y a une erreur sur le temps ou la personne.",
       TChampId::Temps},
      {"mode_et_personne",
       "finir",
       "Subjonctif",
       "Présent",
       "2° personne du singulier",
       {},
       false,
       "Il y a une erreur sur le mode ou la personne.",
       TChampId::Mode},
      {"les_trois",
       "finir",
       "Subjonctif",
       "Imparfait",
       "2° personne du pluriel",
       {},
       false,
       "Il y a une erreur sur le mode ou le temps ou la personne.",
       TChampId::Mode},
  };
  for (const auto& c : cas) {
    const TCorrectionId r = Corriger(c.inf, c.mode, c.temps, c.personne, c.liste);
    EXPECT_EQ(r.Juste, c.juste) << c.nom;
    EXPECT_EQ(U(r.Message), c.message) << c.nom;
    EXPECT_EQ(r.Champ, c.champ) << c.nom;
  }
  // Right once: 8 points, however many tries.
  EXPECT_EQ(ex_.Cadre.Compteur.CptPoint, 8);
}

TEST_F(ExerciceIdentification, Imperatif) {
  Poser(TpImpPre, pTu);
  EXPECT_EQ(ex_.Flexion()[0], "finis");
  const TCorrectionId r = Corriger("finir", "Impératif", "Présent", "1° personne du singulier");
  EXPECT_EQ(U(r.Message),
            "A l'impératif il n'y a que trois personnes:\r- 2° personne du singulier: tu\r"
            "- 1° personne du pluriel: nous\r- 2° personne du pluriel: vous.");
  EXPECT_EQ(r.Champ, TChampId::Personne);
  EXPECT_EQ(U(Corriger("finir", "Indicatif", "Présent", "1° personne du singulier").Message),
            "Il y a une erreur sur le mode ou la personne.");
}

TEST_F(ExerciceIdentification, TempsEntier) {
  Poser(TpSubPre, pJe, false);
  EXPECT_FALSE(ex_.QuestionPersonne());
  EXPECT_EQ(ex_.Cadre.NbDePoints, 6);
  EXPECT_EQ(ex_.Flexion()[2], "qu' il    finisse");
  EXPECT_EQ(ex_.Attendue().RepPersonne, "");
  EXPECT_EQ(ex_.TexteIndice().find("une personne"), std::string::npos);
  EXPECT_EQ(U(ex_.LigneStatut()), "Entrez l'infinitif, le mode et le temps correspondant à la conjugaison.");
  EXPECT_EQ(U(Corriger("finir", "Indicatif", "Imparfait", "").Message), "Ce n'est pas ce mode.");
  EXPECT_TRUE(Corriger("finir", "Subjonctif", "Présent", "").Juste);
  EXPECT_EQ(ex_.Cadre.Compteur.CptPoint, 6);
}

TEST_F(ExerciceIdentification, ParticipeSansPersonne) {
  Poser(TpParPas, pJe);
  EXPECT_FALSE(ex_.QuestionPersonne());
  EXPECT_EQ(ex_.Cadre.NbDePoints, 6);
}

TEST_F(ExerciceIdentification, Solution) {
  Poser(TpIndPre, pJe);
  const TReponse s = ex_.Solution({W("finir"), "Indicatif", "Imparfait", W("1° personne du singulier"), ""});
  EXPECT_EQ(U(s.RepTemps), "Présent");
  EXPECT_EQ(ex_.Cadre.Compteur.CptPoint, 6);
  EXPECT_TRUE(ex_.Cadre.Autre);
}

// In the 1990 spelling the form shown and the infinitive expected follow it;
// either spelling of the infinitive is right, with the option on or off.
TEST(ExerciceIdentificationOrthographe, DeuxOrthographesDeLInfinitif) {
  const TLexique l = LexiqueDe({"0020002être", "2550001entraîner"});
  for (const bool nouvOrtho : {false, true}) {
    TBanc b(l);
    b.moteur.NouvOrtho = nouvOrtho ? 1 : 0;
    TExerciceIdentification ex(b.tirage);
    ex.Cadre.Ouvrir();
    TParamTest o = ParamTestIdDefaut();
    o.DefinirMot(TParamTest::OfsUnePersonne, 1);
    bool pose = false;
    for (int k = 0; k < 20000 && !pose; ++k) {
      ASSERT_EQ(ex.NouveauTest(o), TirageReussi);
      pose = b.tirage.TempsQuestion == TpSubPre && b.tirage.PersonneQuestion == pIl;
    }
    ASSERT_TRUE(pose);
    EXPECT_EQ(U(ex.Flexion()[0]), nouvOrtho ? "qu' il    entraine" : "qu' il    entraîne");
    EXPECT_EQ(U(ex.Attendue().RepInfinitif), nouvOrtho ? "entrainer" : "entraîner");
    for (const char* inf : {"entraîner", "entrainer"}) {
      const TCorrectionId c =
          ex.Corriger({W(inf), "Subjonctif", W("Présent"), W("3° personne du singulier"), ""}, {});
      EXPECT_TRUE(c.Juste) << inf << ": " << U(c.Message);
      const TReponse s = ex.Solution({W(inf), "Subjonctif", W("Présent"), W("3° personne du singulier"), ""});
      EXPECT_EQ(U(s.RepInfinitif), inf);
    }
    const TCorrectionId faux =
        ex.Corriger({W("entrainé"), "Subjonctif", W("Présent"), W("3° personne du singulier"), ""}, {});
    EXPECT_FALSE(faux.Juste);
  }
}

TEST(ListeTempsDuMode, SelonLeMode) {
  EXPECT_EQ(ListeTempsDuMode("Indicatif").size(), 8u);
  EXPECT_EQ(U(ListeTempsDuMode("subjonctif")[2]), "Passé");
  EXPECT_EQ(U(ListeTempsDuMode(W("CONDITIONNEL"))[1]), "Passé 1° forme");
  EXPECT_EQ(ListeTempsDuMode("Participe").size(), 2u);
  EXPECT_TRUE(ListeTempsDuMode("Indicatf").empty());
}

// The characters each answer field keeps (typed or pasted): '\0' when it
// drops them.
TEST(CaractereSaisi, ParChamp) {
  struct {
    const char* nom;
    TChampSaisie champ;
    const char* tape;   // UTF-8, one character
    const char* garde;  // what the field keeps, "" when dropped
  } cas[] = {
      {"conjugaison_lettre", TChampSaisie::Conjugaison, "a", "a"},
      {"conjugaison_apostrophe", TChampSaisie::Conjugaison, "'", "'"},
      {"conjugaison_trait", TChampSaisie::Conjugaison, "-", "-"},
      {"conjugaison_espace", TChampSaisie::Conjugaison, " ", " "},
      {"conjugaison_accent", TChampSaisie::Conjugaison, "ê", "ê"},
      {"conjugaison_oe", TChampSaisie::Conjugaison, "œ", "œ"},
      {"conjugaison_majuscule", TChampSaisie::Conjugaison, "A", ""},
      {"conjugaison_u_grave", TChampSaisie::Conjugaison, "ù", ""},
      {"conjugaison_chiffre", TChampSaisie::Conjugaison, "1", ""},
      {"conjugaison_saut_de_ligne", TChampSaisie::Conjugaison, "\n", ""},
      {"conjugaison_tabulation", TChampSaisie::Conjugaison, "\t", ""},
      {"infinitif_majuscule", TChampSaisie::Infinitif, "A", "a"},
      {"infinitif_majuscule_accent", TChampSaisie::Infinitif, "É", "é"},
      {"infinitif_oe_majuscule", TChampSaisie::Infinitif, "Œ", "œ"},
      {"infinitif_point", TChampSaisie::Infinitif, ".", ""},
      {"mode_e_aigu", TChampSaisie::Mode, "é", "é"},
      {"mode_majuscule", TChampSaisie::Mode, "S", "S"},
      {"mode_majuscule_accent", TChampSaisie::Mode, "É", "É"},
      {"temps_majuscule", TChampSaisie::Temps, "P", "P"},
      {"personne_majuscule", TChampSaisie::Personne, "T", "T"},
      {"mode_espace", TChampSaisie::Mode, " ", ""},
      {"mode_e_grave", TChampSaisie::Mode, "è", ""},
      {"temps_degre", TChampSaisie::Temps, "°", "°"},
      {"temps_deux", TChampSaisie::Temps, "2", "2"},
      {"temps_trois", TChampSaisie::Temps, "3", ""},
      {"temps_apostrophe", TChampSaisie::Temps, "'", ""},
      {"personne_trois", TChampSaisie::Personne, "3", "3"},
      {"personne_apostrophe", TChampSaisie::Personne, "'", "'"},
      {"personne_e_aigu", TChampSaisie::Personne, "é", ""},
  };
  for (const auto& c : cas) {
    const std::string tape = W(c.tape);
    ASSERT_EQ(tape.size(), 1u) << c.nom;
    const char garde = CaractereSaisi(c.champ, tape[0]);
    EXPECT_EQ(garde == '\0' ? std::string() : U(std::string(1, garde)), c.garde) << c.nom;
  }
}

// The classification exercise.
class ExerciceClassement : public ::testing::Test {
 protected:
  ExerciceClassement()
      : lexique_(LexiqueDe({"0020002être", "2550001aimer", "2550001chanter", "0220001finir", "0250003aller",
                            "0270003partir"})),
        banc_(lexique_),
        ex_(banc_.tirage) {
    ex_.Cadre.Ouvrir();
    TParamTest p = ParamTestClDefaut();
    p.ChoisirModele(3, 1, false);  // avoir, which every data file holds, stays out
    ex_.NouveauTest(p);
  }
  // Moves the verb named `verbe` from box 0 to box `cible`.
  void Placer(const char* verbe, int cible) {
    auto& b0 = ex_.Boites[0];
    for (std::size_t i = 0; i < b0.size(); ++i)
      if (U(b0[i].Texte) == verbe) {
        ASSERT_TRUE(ex_.Deplacer(0, static_cast<int>(i), cible));
        return;
      }
    FAIL() << verbe;
  }
  TLexique lexique_;
  TBanc banc_;
  TExerciceClassement ex_;
};

TEST_F(ExerciceClassement, Correction) {
  ASSERT_EQ(ex_.Boites[0].size(), 6u);
  EXPECT_EQ(ex_.Cadre.NbDePoints, 6);
  EXPECT_EQ(U(ex_.Corriger().Message), "Il reste des verbes à classer.");
  Placer("aimer", 1);
  Placer("chanter", 1);
  Placer("finir", 2);
  Placer("être", 3);
  Placer("partir", 3);
  Placer("aller", 1);  // the third group, whatever its ending
  auto c = ex_.Corriger();
  EXPECT_FALSE(c.Juste);
  EXPECT_EQ(c.Message, "Il y a 1 erreur.");
  EXPECT_EQ(ex_.Boites[1].back().Texte, "aller.");
  c = ex_.Corriger();
  EXPECT_EQ(c.Message, "Il y a 1 erreur.");
  EXPECT_EQ(ex_.Boites[1].back().Texte, "aller.");
  // Moving the verb removes its mark.
  ASSERT_TRUE(ex_.Deplacer(1, 2, 2));
  EXPECT_EQ(ex_.Boites[2].back().Texte, "aller");
  ASSERT_TRUE(ex_.Deplacer(1, 0, 3));
  EXPECT_EQ(ex_.Corriger().Message, "Il y a 2 erreurs.");
  ASSERT_TRUE(ex_.Deplacer(2, 1, 3));
  ASSERT_TRUE(ex_.Deplacer(3, 2, 1));
  c = ex_.Corriger();
  EXPECT_TRUE(c.Juste);
  EXPECT_EQ(ex_.Cadre.Compteur.CptPoint, 6);
  EXPECT_FALSE(ex_.Deplacer(0, 0, 1));
  EXPECT_FALSE(ex_.Deplacer(1, 0, 4));
}

TEST_F(ExerciceClassement, Solution) {
  Placer("aimer", 1);
  Placer("finir", 2);
  Placer("partir", 3);
  Placer("chanter", 2);
  ex_.Solution();
  EXPECT_EQ(ex_.Cadre.Compteur.CptPoint, 3);
  EXPECT_TRUE(ex_.Boites[0].empty());
  for (int g = 1; g <= 3; ++g)
    for (const auto& item : ex_.Boites[static_cast<std::size_t>(g)])
      EXPECT_EQ(TExerciceClassement::Groupe(item), g);
  EXPECT_TRUE(ex_.Cadre.Autre);
}

// Options that let no verb through give no test at all, rather than an
// empty one that the correction would find right.
TEST(ExerciceClassementVide, AucunTest) {
  TBanc b(Lexique());
  TExerciceClassement ex(b.tirage);
  ex.Cadre.Ouvrir();
  TParamTest p = ParamTestClDefaut();
  for (int g = 1; g <= 3; ++g)
    for (int m = 0; m < 256; ++m) p.ChoisirModele(g, m, false);
  EXPECT_EQ(ex.NouveauTest(p), TirageSansVerbe);
  EXPECT_TRUE(ex.Boites[0].empty());
  EXPECT_EQ(ex.Cadre.Compteur.CptTest, 0);
  EXPECT_EQ(ex.Cadre.NbDePoints, 0);
  // The options widened, the next test is drawn and counted.
  EXPECT_EQ(ex.NouveauTest(ParamTestClDefaut()), TirageSansVerbe);  // the list is built once per opening
  ex.Cadre.ApresOptions(ParamTestClDefaut());
  EXPECT_EQ(ex.NouveauTest(ParamTestClDefaut()), TirageReussi);
  EXPECT_EQ(ex.Cadre.Compteur.CptTest, 1);
  EXPECT_FALSE(ex.Boites[0].empty());
}

}  // namespace
}  // namespace rorur::test
