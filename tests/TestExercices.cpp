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
  // Only the line endings are checked, so avoir is appended when no given line already holds it.
  if (std::none_of(toutes.begin(), toutes.end(),
                   [](const std::string& l) { return l.ends_with("7avoir") || l.ends_with("1avoir"); }))
    toutes.push_back("0010001avoir");
  // The lines go to vorav00.dat in the temporary folder, are loaded with a generator seeded by
  // GraineChiffre, then sorted.
  EcrireDonnees(d + "vorav00.dat", toutes);
  TLexique l;
  TGenerateur g(GraineChiffre);
  l.ChargerLexique(d, g);
  l.Trier();
  return l;
}

// Members are built in declaration order, so the seed, engine and generator exist before tirage
// takes references to them; the seed callback returns 0, 1, 2 and so on, making each bench's draws
// repeatable.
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
  // The test counter and the points are separate: after 8 and 6 the points read "14", and
  // InitCompteur brings them back to "0".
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
  // Drawing a question counts it at once: one test, no points yet.
  ASSERT_EQ(ex.NouveauTest(options), TirageReussi);
  EXPECT_EQ(ex.Cadre.Compteur.GetTextCptTest(), "1");
  EXPECT_EQ(ex.Cadre.Compteur.GetTextCptPoint(), "0");
  EXPECT_FALSE(b.tirage.ListeTest().empty());
  EXPECT_EQ(ex.Attendue().RepVoix, "active");
  EXPECT_EQ(ex.Attendue().RepInfinitif, b.moteur.VerbeCourant.VbNom.Vue());
  EXPECT_EQ(ex.Attendue().RepPersonne, LibPersonne(b.tirage.PersonneQuestion));
  // The expected text is the engine's grid cell with its column padding compacted, for the drawn
  // tense and person.
  EXPECT_EQ(ex.TexteAttendu(),
            CompacterEspaces(b.moteur.GrilleCnj[b.tirage.TempsQuestion][b.tirage.PersonneQuestion]));
  EXPECT_EQ(ex.TexteIndice().find("une personne"), std::string::npos);

  // A blank answer is refused with a request to write, not counted as a spelling error.
  const TCorrection vide = ex.Corriger("   ");
  EXPECT_FALSE(vide.Juste);
  EXPECT_EQ(U(vide.Message), "Vous devez écrire la conjugaison du verbe.");
  EXPECT_FALSE(ex.Corriger("zzz zzz").Juste);
  const TCorrection juste = ex.Corriger(ex.TexteAttendu());
  EXPECT_TRUE(juste.Juste);
  EXPECT_EQ(juste.Message, "Tout est juste.");
  // A right answer sets Autre; the second right answer on the same question leaves the points at
  // 1.
  EXPECT_TRUE(ex.Cadre.Autre);
  ex.Corriger(ex.TexteAttendu());
  EXPECT_EQ(ex.Cadre.Compteur.CptPoint, 1);

  // The solution earns nothing.
  ASSERT_EQ(ex.NouveauTest(options), TirageReussi);
  // A new question clears Autre; asking for the solution sets it again, counts the test (2) and
  // adds no point.
  EXPECT_FALSE(ex.Cadre.Autre);
  const std::string solution = ex.Solution();
  EXPECT_EQ(solution, ex.TexteAttendu());
  EXPECT_TRUE(ex.Cadre.Autre);
  EXPECT_EQ(ex.Cadre.Compteur.CptPoint, 1);
  EXPECT_EQ(ex.Cadre.Compteur.CptTest, 2);

  // Closing releases the list; the next opening starts again at zero.
  ex.Cadre.Fermer();
  // Closing empties the draw list; after reopening, the next draw counts from zero again.
  EXPECT_TRUE(b.tirage.ListeTest().empty());
  ex.Cadre.Ouvrir();
  ASSERT_EQ(ex.NouveauTest(options), TirageReussi);
  EXPECT_EQ(ex.Cadre.Compteur.CptTest, 1);
  EXPECT_EQ(ex.Cadre.Compteur.CptPoint, 0);
}

// Conjugation questions at the indicative present of je, on any verb but
// avoir and être.
TParamTest PresentDeJe() {
  TParamTest p = ParamTestCnDefaut();
  // Each option is a bit mask: only je, only the indicative, only the simple present, no compound
  // tense, and models 1 and 2 of group 3 switched off.
  p.DefinirOctet(TParamTest::OfsPersonnes, 1u << pJe);
  p.DefinirMot(TParamTest::OfsModes, 1u << ModeInd);
  p.DefinirMot(TParamTest::OfsTpSimples, 1u << CtPresent);
  p.DefinirMot(TParamTest::OfsTpComposes, 0);
  p.ChoisirModele(3, 1, false);
  p.ChoisirModele(3, 2, false);
  return p;
}

TEST(ExerciceConjugaison, SolutionAvecLEspaceDeLaGrille) {
  // With être switched off, aimer is the only verb left, so the first draw is known.
  const TLexique l = LexiqueDe({"0020002être", "2550001aimer"});
  TBanc b(l);
  TExerciceConjugaison ex(b.tirage);
  ex.Cadre.Ouvrir();
  const TParamTest p = PresentDeJe();
  ASSERT_EQ(ex.NouveauTest(p), TirageReussi);
  // The grid keeps a space after the elided pronoun, and the correction still accepts "j'aime"
  // written without it.
  EXPECT_EQ(ex.TexteAttendu(), "j' aime");
  EXPECT_EQ(ex.Corriger("j'aime").Message, "Tout est juste.");
}

// The exercise corrects with the explanation line and takes every right
// answer, as the windows and rorur-cli show them.
TEST(ExerciceConjugaison, ExpliqueEtAccepteLesAutresReponsesJustes) {
  const TLexique l = LexiqueDe({"0020002être", "0250001aller", "2400001payer"});
  TBanc b(l);
  TExerciceConjugaison ex(b.tirage);
  ex.Cadre.Ouvrir();
  const TParamTest p = PresentDeJe();
  // Redraws until aller comes up, at most 100 times, with only aller and payer eligible.
  for (int essai = 0; essai < 100 && U(b.moteur.VerbeCourant.VbNom.Vue()) != "aller"; ++essai)
    ASSERT_EQ(ex.NouveauTest(p), TirageReussi);
  ASSERT_EQ(ex.TexteAttendu(), "je vais");
  // "je va" is refused as a wrong person ending, and MessageCorrection joins the generic message
  // and the explanation with '\r'.
  const TCorrection c = ex.Corriger("je va");
  EXPECT_FALSE(c.Juste);
  EXPECT_EQ(c.Genre, TGenreErreur::TerminaisonPersonne);
  EXPECT_EQ(
      U(ex.MessageCorrection()),
      "Le verbe n'est pas correctement écrit.\r« va » est la forme de « il » ; avec « je », le verbe se "
      "termine ici par « -s ».");

  for (int essai = 0; essai < 100 && U(b.moteur.VerbeCourant.VbNom.Vue()) != "payer"; ++essai)
    ASSERT_EQ(ex.NouveauTest(p), TirageReussi);
  ASSERT_EQ(ex.TexteAttendu(), "je paie");
  // The ..ay.. form of payer is accepted with a note; this is the only right answer given, so one
  // point.
  const TCorrection juste = ex.Corriger(W("je paye"));
  EXPECT_TRUE(juste.Juste);
  EXPECT_EQ(U(juste.Texte()),
            "Tout est juste.\r« payer » a deux conjugaisons ; vous avez écrit l'autre (forme en ..ay..).");
  EXPECT_EQ(ex.Cadre.Compteur.CptPoint, 1);
}

TEST(ExerciceConjugaison, OptionsChangeesGardentLaQuestion) {
  TBanc b(Lexique());
  TExerciceConjugaison ex(b.tirage);
  ex.Cadre.Ouvrir();
  ASSERT_EQ(ex.NouveauTest(ParamTestCnDefaut()), TirageReussi);
  const std::string attendu = ex.TexteAttendu();
  TParamTest nouvelles = ParamTestCnDefaut();
  nouvelles.ChoisirModele(2, 22, false);  // after "Valider", which sets PtListeModifiee
  // Changing the options keeps the current question answerable, while the rebuilt list no longer
  // holds any verb of model 22.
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
  // Switching off every model 0 to 255 of the three groups leaves no verb, so nothing is drawn or
  // counted.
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
  // The lexicon is built before the bench and the bench before the exercise, following the member
  // declarations.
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
    // Draws until the tense matches and, for a one-person question, the person too; with
    // unePersonne false the person is ignored. ASSERT_EQ and FAIL leave only this helper.
    for (int k = 0; k < 20000; ++k) {
      ASSERT_EQ(ex_.NouveauTest(o), TirageReussi);
      if (banc_.tirage.TempsQuestion == t && (!unePersonne || banc_.tirage.PersonneQuestion == p)) return;
    }
    FAIL() << "question jamais tirée";
  }

  TCorrectionId Corriger(const char* inf, const char* mode, const char* temps, const char* personne,
                         std::vector<std::string> liste = {}) {
    // The views point into liste, which lives until the correction returns.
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
  // A one-person question is worth 8 points.
  EXPECT_EQ(ex_.Cadre.NbDePoints, 8);
  EXPECT_EQ(U(ex_.LigneStatut()),
            "Entrez l'infinitif, le mode, le temps et la personne correspondant à la conjugaison.");
  EXPECT_NE(ex_.TexteIndice().find("personne du singulier"), std::string::npos);

  // With the mode's tense list given, "Passé" outside it reads as a tense not matching the mode;
  // with an empty list the same answer is only a wrong tense. "Passé simple" is accepted because
  // "je finis" is also that form.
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
  // All cases answer the same question one after another; wrong tries before and after the right
  // ones leave the points at 8.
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
  // The imperative shows "finis" without a pronoun, and naming the first person singular brings
  // the list of its three persons.
  Poser(TpImpPre, pTu);
  EXPECT_EQ(ex_.Flexion()[0], "finis");
  const TCorrectionId r = Corriger("finir", "Impératif", "Présent", "1° personne du singulier");
  EXPECT_EQ(U(r.Message),
            "A l'impératif il n'y a que trois personnes:\r- 2° personne du singulier: tu\r"
            "- 1° personne du pluriel: nous\r- 2° personne du pluriel: vous.");
  EXPECT_EQ(r.Champ, TChampId::Personne);
  // Naming the indicative for this imperative form is read as an error on the mode or the person.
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
  // With no person given, the indicative imperfect for a subjunctive question is flagged as a
  // wrong mode.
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
  // The solution replaces the wrong tense with the drawn one; the counter then reads 6 and Autre
  // is set.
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
    // The spelling switch is set on the engine before drawing, so the form shown and the expected
    // infinitive drop the circumflex when it is on.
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
    // Both spellings are accepted either way, and Solution keeps the spelling that was typed.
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

// Right answers written otherwise than the program's own: another verb
// whose form is the same there, the other spelling of the infinitive, the
// ordinals of French typography, a final full stop; and what a wrong
// answer's labels would give.
class IdentificationAutresReponses : public ::testing::Test {
 protected:
  // Both spellings of connaître are separate entries, and être and suivre share "je suis".
  IdentificationAutresReponses()
      : lexique_(LexiqueDe(
            {"0020002être", "0660001suivre", "0770001connaître", "0960001connaitre", "0220001finir"})),
        banc_(lexique_),
        ex_(banc_.tirage) {
    ex_.Cadre.Ouvrir();
  }

  void Poser(const char* verbe, TTemps t, TPersonne p) {
    TParamTest o = ParamTestIdDefaut();
    o.DefinirMot(TParamTest::OfsUnePersonne, 1);
    // Verb, tense and person must all match, hence more tries than for finir alone.
    for (int k = 0; k < 50000; ++k) {
      ASSERT_EQ(ex_.NouveauTest(o), TirageReussi);
      if (banc_.tirage.TempsQuestion == t && banc_.tirage.PersonneQuestion == p &&
          U(banc_.moteur.VerbeCourant.VbNom.Vue()) == verbe)
        return;
    }
    FAIL() << "question jamais tirée";
  }

  TCorrectionId Corriger(const char* inf, const char* mode, const char* temps, const char* personne) {
    // The mode's own tense list is passed, so the tense is checked against the mode as in the
    // window.
    const auto liste = ListeTempsDuMode(W(mode));
    return ex_.Corriger({W(inf), W(mode), W(temps), W(personne), ""}, liste);
  }

  TLexique lexique_;
  TBanc banc_;
  TExerciceIdentification ex_;
};

TEST_F(IdentificationAutresReponses, JustesAutrementEcrites) {
  struct {
    const char* verbe;
    TTemps t;
    TPersonne p;
    const char *inf, *mode, *temps, *personne;
    const char* explication;  // "" when none
  } cas[] = {
      // "je suis": être and suivre.
      {"être", TpIndPre, pJe, "suivre", "Indicatif", "Présent", "1° personne du singulier",
       "C'est aussi une forme de « suivre » ; la question la tirait de « être »."},
      {"suivre", TpIndPre, pJe, "être", "Indicatif", "Présent", "1° personne du singulier",
       "C'est aussi une forme de « être » ; la question la tirait de « suivre »."},
      {"connaître", TpIndPre, pIl, "connaitre", "Indicatif", "Présent", "3° personne du singulier",
       "Vous avez écrit l'infinitif dans l'orthographe rectifiée de 1990 ; la question suit l'orthographe "
       "traditionnelle."},
      {"connaitre", TpIndPre, pIl, "connaître", "indicatif", "présent", "3° personne du singulier",
       "Vous avez écrit l'infinitif dans l'orthographe traditionnelle ; la question suit l'orthographe "
       "rectifiée de 1990."},
      {"finir", TpIndPre, pNous, "finir", "Indicatif", "Présent", "1re personne du pluriel", ""},
      {"finir", TpIndPre, pNous, "Finir.", "Indicatif.", "Présent.", "premiere personne du pluriel.", ""},
      {"finir", TpIndPre, pVous, "finir", "Indicatif", "Présent", "2e personne du pluriel", ""},
      {"finir", TpIndPre, pVous, "finir", "Indicatif", "Présent", "deuxième personne du pluriel", ""},
      {"finir", TpCndPf1, pIls, "finir", "Conditionnel", "Passé 1re forme", "3e personne du pluriel", ""},
  };
  // Each case redraws its question; every accepted answer has kind Aucune, with the explanation
  // listed or none.
  for (const auto& c : cas) {
    Poser(c.verbe, c.t, c.p);
    const TCorrectionId r = Corriger(c.inf, c.mode, c.temps, c.personne);
    EXPECT_TRUE(r.Juste) << c.verbe << " " << c.inf << " " << c.personne << " : " << U(r.Message);
    EXPECT_EQ(U(r.Explication), c.explication) << c.verbe << " " << c.inf;
    EXPECT_EQ(r.Genre, TGenreErreur::Aucune);
  }
}

TEST_F(IdentificationAutresReponses, CeQueDonneLaReponseFausse) {
  Poser("finir", TpIndPre, pJe);
  // A wrong tense is refused as another cell, and the text quotes what the given labels would
  // yield.
  TCorrectionId r = Corriger("finir", "Indicatif", "Imparfait", "1° personne du singulier");
  EXPECT_FALSE(r.Juste);
  EXPECT_EQ(
      U(r.Texte()),
      "Ce n'est pas ce temps.\rÀ l'imparfait de l'indicatif, à la 1° personne du singulier, ce serait « je "
      "finissais ».");
  EXPECT_EQ(r.Genre, TGenreErreur::AutreCellule);
  // Another verb: what it gives there.
  r = Corriger("suivre", "Indicatif", "Présent", "1° personne du singulier");
  EXPECT_EQ(
      U(r.Texte()),
      "Ce n'est pas cet infinitif.\rAu présent de l'indicatif, à la 1° personne du singulier, « suivre » "
      "donne « je suis ».");
  // An infinitive outside the lexicon gives kind Autre.
  r = Corriger("finnir", "Indicatif", "Présent", "1° personne du singulier");
  EXPECT_EQ(U(r.Explication), "« finnir » n'est pas un verbe de la liste.");
  EXPECT_EQ(r.Genre, TGenreErreur::Autre);
  // A label that is no pair (a tense of another mood) says nothing more.
  r = Corriger("finir", "Indicatif", "Passé", "1° personne du singulier");
  EXPECT_EQ(U(r.Explication), "");
}

TEST(LibelleOrdinal, LesOrdinauxDuFrancais) {
  // Ordinals written as "1re", "1ère", "2e" or "seconde", in any case, become "N°" in the
  // program's label; text that forms no known label comes back unchanged.
  for (auto [ecrit, lu] : {std::pair{"1re personne du singulier", "1° personne du singulier"},
                           {"1ère personne du pluriel", "1° personne du pluriel"},
                           {"3E PERSONNE DU PLURIEL", "3° personne du pluriel"},
                           {"seconde personne du singulier", "2° personne du singulier"},
                           {"passé 2e forme", "Passé 2° forme"},
                           // Not a label once read: unchanged.
                           {"1re personne", "1re personne"},
                           {"12e personne du pluriel", "12e personne du pluriel"},
                           {"personne du singulier", "personne du singulier"}})
    EXPECT_EQ(U(LibelleOrdinal(W(ecrit))), lu) << ecrit;
}

TEST(ListeTempsDuMode, SelonLeMode) {
  // Indicative has 8 tenses and participle 2; the mode is matched whatever its case, and a
  // misspelled mode gives an empty list.
  EXPECT_EQ(ListeTempsDuMode("Indicatif").size(), 8u);
  EXPECT_EQ(U(ListeTempsDuMode("subjonctif")[2]), "Passé");
  EXPECT_EQ(U(ListeTempsDuMode(W("CONDITIONNEL"))[1]), "Passé 1° forme");
  EXPECT_EQ(ListeTempsDuMode("Participe").size(), 2u);
  EXPECT_TRUE(ListeTempsDuMode("Indicatf").empty());
}

// The characters each answer field keeps (typed or pasted): '\0' when it
// drops them.
TEST(CaractereSaisi, ParChamp) {
  // Capitals are dropped in the conjugation field and lowered in the infinitive field; typographic
  // apostrophes and the en dash become their plain forms.
  struct {
    const char* nom;
    TChampSaisie champ;
    const char* tape;   // UTF-8, one character
    const char* garde;  // what the field keeps, "" when dropped
  } cas[] = {
      {"conjugaison_lettre", TChampSaisie::Conjugaison, "a", "a"},
      {"conjugaison_apostrophe", TChampSaisie::Conjugaison, "'", "'"},
      {"conjugaison_apostrophe_typographique", TChampSaisie::Conjugaison, "’", "'"},
      {"conjugaison_guillemet_simple", TChampSaisie::Conjugaison, "‘", "'"},
      {"conjugaison_trait", TChampSaisie::Conjugaison, "-", "-"},
      {"conjugaison_tiret_demi_cadratin", TChampSaisie::Conjugaison, "–", "-"},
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
      {"infinitif_apostrophe_typographique", TChampSaisie::Infinitif, "’", "'"},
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
      {"personne_apostrophe_typographique", TChampSaisie::Personne, "’", "'"},
      {"personne_e_aigu", TChampSaisie::Personne, "é", ""},
  };
  // The field works on single bytes: W must turn each character, accented ones included, into one
  // byte, which the ASSERT checks.
  for (const auto& c : cas) {
    const std::string tape = W(c.tape);
    ASSERT_EQ(tape.size(), 1u) << c.nom;
    const char garde = CaractereSaisi(c.champ, tape[0]);
    // A dropped character ('\0') compares as the empty string.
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
    // The six verbs start in box 0.
    ex_.NouveauTest(p);
  }
  // Moves the verb named `verbe` from box 0 to box `cible`.
  void Placer(const char* verbe, int cible) {
    // Box 0 is searched by text each time, because every move shifts the indexes of the verbs left
    // behind.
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
  // A wrongly placed verb gets a "." appended; correcting again does not add a second one.
  EXPECT_EQ(c.Message, "Il y a 1 erreur.");
  EXPECT_EQ(ex_.Boites[1].back().Texte, "aller.");
  c = ex_.Corriger();
  EXPECT_EQ(c.Message, "Il y a 1 erreur.");
  EXPECT_EQ(ex_.Boites[1].back().Texte, "aller.");
  // Moving the verb removes its mark.
  ASSERT_TRUE(ex_.Deplacer(1, 2, 2));
  EXPECT_EQ(ex_.Boites[2].back().Texte, "aller");
  // Box 1 now holds aimer then chanter; sending aimer to box 3 while aller sits in box 2 makes two
  // errors.
  ASSERT_TRUE(ex_.Deplacer(1, 0, 3));
  EXPECT_EQ(ex_.Corriger().Message, "Il y a 2 erreurs.");
  // aller goes to box 3 and aimer, now at index 2 there, back to box 1: all right, 6 points.
  ASSERT_TRUE(ex_.Deplacer(2, 1, 3));
  ASSERT_TRUE(ex_.Deplacer(3, 2, 1));
  c = ex_.Corriger();
  EXPECT_TRUE(c.Juste);
  EXPECT_EQ(ex_.Cadre.Compteur.CptPoint, 6);
  // Box 0 is empty and there is no box 4, so both moves are refused.
  EXPECT_FALSE(ex_.Deplacer(0, 0, 1));
  EXPECT_FALSE(ex_.Deplacer(1, 0, 4));
}

TEST_F(ExerciceClassement, Solution) {
  Placer("aimer", 1);
  Placer("finir", 2);
  Placer("partir", 3);
  Placer("chanter", 2);
  ex_.Solution();
  // chanter in box 2 is wrong, so the solution counts the three right ones and then puts every
  // verb in its group's box.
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
  // No verb means no test counted and no points on offer.
  EXPECT_EQ(ex.NouveauTest(p), TirageSansVerbe);
  EXPECT_TRUE(ex.Boites[0].empty());
  EXPECT_EQ(ex.Cadre.Compteur.CptTest, 0);
  EXPECT_EQ(ex.Cadre.NbDePoints, 0);
  // The options widened, the next test is drawn and counted.
  EXPECT_EQ(ex.NouveauTest(ParamTestClDefaut()), TirageSansVerbe);  // the list is built once per opening
  // Applying the options rebuilds the list, so the next draw succeeds and is counted.
  ex.Cadre.ApresOptions(ParamTestClDefaut());
  EXPECT_EQ(ex.NouveauTest(ParamTestClDefaut()), TirageReussi);
  EXPECT_EQ(ex.Cadre.Compteur.CptTest, 1);
  EXPECT_FALSE(ex.Boites[0].empty());
}

}  // namespace
}  // namespace rorur::test
