// rorur-cli corriger and rorur-cli exercice, run in-process.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Commandes.h"
#include "Fixture.h"
#include "LancerCli.h"
#include "core/Options.h"
#include "exercises/OptionsTest.h"

namespace rorur::test {
namespace {

// One case of the corriger command: the test's name suffix, the arguments placed after "corriger",
// the expected exit status and the exact expected standard output.
struct TCasCorriger {
  const char* nom;
  std::vector<std::string> arguments;
  int code;
  const char* sortie;
};

// Arguments follow the order options, verb, tense number, person number, answer. Status 0 means
// the answer is accepted, even when an extra line names a variant, a second conjugation or the
// other spelling; 1 means it is wrong. Status 1 also covers an empty answer, characters outside
// Windows-1252 and invalid UTF-8.
const TCasCorriger kCasCorriger[] = {
    {"juste", {"aimer", "3", "0", "j'aime"}, 0, "Tout est juste.\n"},
    {"majuscules_lues_en_minuscules", {"aimer", "3", "0", "J'AIME"}, 0, "Tout est juste.\n"},
    {"elision",
     {"aimer", "3", "0", "je aime"},
     1,
     "Vous avez oublié d'élider le pronom.\nDevant une voyelle ou un h muet, je, me, te, se s'élident : j', "
     "m', "
     "t', s'.\n"},
    {"vide", {"aimer", "3", "0", "  "}, 1, "Vous devez écrire la conjugaison du verbe.\n"},
    {"hors_windows_1252", {"aimer", "3", "0", "j'aime☃"}, 1, "Le verbe n'est pas correctement écrit.\n"},
    {"utf8_invalide", {"aimer", "3", "0", "j'ai\xff"}, 1, "Le verbe n'est pas correctement écrit.\n"},
    {"passif", {"--voix", "passive", "aimer", "13", "0", "j'ai été aimée"}, 0, "Tout est juste.\n"},
    {"pronominal",
     {"--voix", "pronominale", "laver", "13", "0", "je me suis lavés"},
     1,
     "Vous devez accorder le participe passé au singulier.\nÀ la voix pronominale, le participe passé "
     "s'accorde "
     "ici avec le sujet.\n"},
    {"pronominal_auxiliaire",
     {"--voix", "pronominale", "laver", "13", "0", "je m'ai lavé"},
     1,
     "Vous devez utiliser l'auxiliaire être.\nÀ la voix pronominale, les temps composés se forment avec « "
     "être "
     "».\n"},
    {"pronominal_imperatif",
     {"--voix", "pronominale", "laver", "2", "1", "lave-toi"},
     0,
     "Tout est juste.\n"},
    {"feminin",
     {"--feminin", "aller", "13", "2", "elle est allé"},
     1,
     "Vous devez accorder le participe passé au féminin-singulier.\nAvec « être », le participe passé "
     "s'accorde "
     "avec le sujet.\n"},
    {"auxiliaire_etre",
     {"--auxiliaire", "etre", "passer", "13", "0", "je suis passée"},
     0,
     "Tout est juste.\n"},
    {"rectifications", {"--rectifications", "céder", "6", "0", "je cèderai"}, 0, "Tout est juste.\n"},
    // Both spellings are right whatever the option; a line says which was written.
    {"sans_rectifications",
     {"céder", "6", "0", "je cèderai"},
     0,
     "Tout est juste.\nVous avez écrit l'orthographe rectifiée de 1990 ; la question suit l'orthographe "
     "traditionnelle.\n"},
    {"rectifications_forme_traditionnelle",
     {"--rectifications", "céder", "6", "0", "je céderai"},
     0,
     "Tout est juste.\nVous avez écrit l'orthographe traditionnelle ; la question suit l'orthographe "
     "rectifiée "
     "de 1990.\n"},
    {"accent_seul",
     {"chanter", "3", "1", "tu chantés"},
     1,
     "Erreur d'accent(s) ou de tréma(s) dans le verbe.\nIl y a un accent de trop.\n"},
    {"apostrophe_typographique_et_point", {"aimer", "3", "0", "J’aime."}, 0, "Tout est juste.\n"},
    {"seconde_conjugaison",
     {"payer", "3", "0", "je paye"},
     0,
     "Tout est juste.\n« payer » a deux conjugaisons ; vous avez écrit l'autre (forme en ..ay..).\n"},
    {"variante",
     {"pouvoir", "3", "0", "je puis"},
     0,
     "Tout est juste.\n« puis » est une variante de « peux ».\n"},
    {"autre_temps",
     {"aimer", "9", "0", "j'aimerai"},
     1,
     "Le verbe n'est pas correctement écrit.\n« aimerai » est le futur simple ; on demande le conditionnel "
     "présent.\n"},
    {"place_de_en",
     {"s'en aller", "13", "0", "je me suis en allé"},
     1,
     "Vous avez oublié d'élider le pronom.\nDans « s'en aller », « en » se place juste après le pronom "
     "réfléchi, devant le verbe ou l'auxiliaire.\n"},
    {"reponse_commencant_par_un_tiret",
     {"aimer", "3", "0", "-aime"},
     1,
     "Vous avez oublié un ou plusieurs mots.\n"},
};

// Parameterised fixture that gives each table entry its own test.
class CliCorriger : public ::testing::TestWithParam<TCasCorriger> {};

// Builds the full command line, so that the table holds only what follows the subcommand.
TEST_P(CliCorriger, Diagnostic) {
  std::vector<std::string> args = {"corriger"};
  args.insert(args.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  const TResultatCli r = LancerCli(args);
  // Standard error is printed only when the status differs, so a failure shows the message behind
  // an unexpected status.
  EXPECT_EQ(r.code, GetParam().code) << r.erreurs;
  EXPECT_EQ(r.sortie, GetParam().sortie);
}

// Each case takes its name from nom. gtest accepts only letters, digits and underscores there,
// which is why the names use underscores.
INSTANTIATE_TEST_SUITE_P(Cas, CliCorriger, ::testing::ValuesIn(kCasCorriger),
                         [](const ::testing::TestParamInfo<TCasCorriger>& i) {
                           return std::string(i.param.nom);
                         });

// Questions that cannot be asked exit with status 1 and print nothing to standard output. The
// message on standard error is checked by prefix only, so the unknown-verb case fixes just the
// start of its longer text.
TEST(CliCorriger, QuestionsImpossibles) {
  struct {
    std::vector<std::string> arguments;
    const char* erreur;
  } cas[] = {
      {{"xyz", "3", "0", "x"}, "xyz : Ce n'est probablement pas un "},
      {{"aimer", "21", "0", "x"}, "aimer : Le temps est un nombre de 0 à 20.\n"},
      {{"aimer", "3", "6", "x"}, "aimer : La personne est un nombre de 0 à 5.\n"},
      {{"aimer", "2", "0", "aime"}, "aimer : Cette forme n'existe pas.\n"},
      {{"--voix", "passive", "aller", "3", "0", "x"},
       "aller : Ce verbe ne se conjugue pas à la voix passive.\n"},
  };
  for (const auto& c : cas) {
    std::vector<std::string> args = {"corriger"};
    args.insert(args.end(), c.arguments.begin(), c.arguments.end());
    const TResultatCli r = LancerCli(args);
    EXPECT_EQ(r.code, 1) << c.erreur;
    EXPECT_EQ(r.sortie, "");
    // substr keeps at most the expected length, so a shorter error string fails the comparison
    // instead of throwing.
    EXPECT_EQ(r.erreurs.substr(0, std::string(c.erreur).size()), c.erreur);
  }
}

TEST(CliCorriger, Lot) {
  const TResultatCli r = LancerCli(
      {"corriger", "-"}, "aimer\t3\t0\tj'aime\n\nfinir\t3\t0\tje finit\r\nxyz\naimer\t2\t0\taime\n");
  EXPECT_EQ(r.code, 1);
  // One line per question: the explanation after a tab.
  EXPECT_EQ(
      r.sortie,
      "Tout est juste.\nLe verbe n'est pas correctement écrit.\t« finit » est la forme de « il » ; avec « je "
      "», le verbe se termine ici par « -s ».\n"
      "quatre champs séparés par des tabulations sont attendus.\nCette forme n'existe pas.\n");
  EXPECT_NE(r.erreurs.find("ligne 4 : "), std::string::npos);
  // A batch in which every answer is right exits with 0.
  EXPECT_EQ(LancerCli({"corriger", "-"}, "aimer\t3\t0\tj'aime\naimer\t3\t1\ttu aimes\n").code, 0);
}

TEST(CliCorriger, Utilisation) {
  // Status 2 marks a usage error: too few positional arguments, an unknown voice value, or an
  // unknown option.
  EXPECT_EQ(LancerCli({"corriger", "aimer", "3"}).code, 2);
  EXPECT_EQ(LancerCli({"corriger", "--voix", "moyenne", "aimer", "3", "0", "x"}).code, 2);
  EXPECT_EQ(LancerCli({"corriger", "--inconnue", "aimer", "3", "0", "x"}).code, 2);
  // The help text must mention both subcommands.
  const TResultatCli aide = LancerCli({"--help"});
  EXPECT_NE(aide.sortie.find("rorur-cli corriger"), std::string::npos);
  EXPECT_NE(aide.sortie.find("rorur-cli exercice"), std::string::npos);
}

// An options file whose stored conjugation and identification options are
// kept at the next start.
std::string FichierOptions(const TParamTest& cn, const TParamTest& id) {
  // Both save flags are set so that the stored conjugation and identification parameters are the
  // ones loaded. The classification parameters stay at their defaults.
  TOptionsProgramme o;
  o.Preferences.PrSauveConjuguer = 1;
  o.Preferences.PrSauveIdentifier = 1;
  o.ParamTestCn = cn;
  o.ParamTestId = id;
  o.ParamTestCl = ParamTestClDefaut();
  // Every call writes the same path in the temporary folder, so each test's file replaces the
  // previous one.
  const std::string chemin = DossierTemporaire() + "rorur.svg";
  const auto image = o.Image();
  // Binary mode keeps the image bytes unchanged. The temporary stream is flushed and closed at the
  // end of the statement, before the path is returned.
  std::ofstream(chemin, std::ios::binary).write(reinterpret_cast<const char*>(image.data()), image.size());
  return chemin;
}

// Takes the parameters by value and narrows the copy to one question shape: one model, indicative
// present, first person singular.
TParamTest FinirAuPresent(TParamTest p) {
  for (int g = 1; g <= 3; ++g)
    for (int m = 0; m < 256; ++m) p.ChoisirModele(g, m, false);
  // Chooses the single model left, group 2 index 22, which the test below describes as finir's
  // model.
  p.ChoisirModele(2, 22);
  p.DefinirMot(TParamTest::OfsModes, 1u << ModeInd);
  p.DefinirMot(TParamTest::OfsTpSimples, 1u << CtPresent);
  p.DefinirMot(TParamTest::OfsTpComposes, 0);
  // Persons are set with DefinirOctet, a byte, unlike the word-sized mode and tense fields; only
  // the pJe bit is set.
  p.DefinirOctet(TParamTest::OfsPersonnes, 1u << pJe);
  p.DefinirMot(TParamTest::OfsUnePersonne, 1);
  return p;
}

TEST(CliExercice, ConjuguerAvecLesOptionsEnregistrees) {
  // Only the present of the model of finir, at je: the fixture's finir,
  // fleurir and obéir.
  const std::string options = FichierOptions(FinirAuPresent(ParamTestCnDefaut()), ParamTestIdDefaut());
  // A fixed seed makes the drawn verbs repeatable. The three questions read their answers from the
  // given input, and none of them scores, as the final line requires "Points : 0".
  const TResultatCli r =
      LancerCli({"exercice", "conjuguer", "--options", options, "--graine", "4", "--questions", "3"},
                "je finit\n?\n!\n!\n");
  EXPECT_EQ(r.code, 0) << r.erreurs;
  EXPECT_NE(r.sortie.find("Question 1 : conjuguez « "), std::string::npos) << r.sortie;
  // The narrowed options must show in the question's description: active voice, indicative
  // present, first person singular.
  EXPECT_NE(r.sortie.find("voix active, Indicatif présent, 1° personne du singulier\n"), std::string::npos);
  EXPECT_NE(r.sortie.find("C'est un verbe du 2° groupe.\n"), std::string::npos);
  EXPECT_NE(r.sortie.find("Solution : je "), std::string::npos);
  EXPECT_NE(r.sortie.find("Fin de l'exercice — Tests  : 3   Points : 0\n"), std::string::npos) << r.sortie;
}

TEST(CliExercice, ConjuguerJuste) {
  const std::string options = FichierOptions(FinirAuPresent(ParamTestCnDefaut()), ParamTestIdDefaut());
  // The same argument vector is used for both runs, so the second run asks the same question as
  // the first.
  const std::vector<std::string> args = {"exercice", "conjuguer", "--options",   options,
                                         "--graine", "9",         "--questions", "1"};
  // The same seed asks the same question: its solution, typed, is right.
  const TResultatCli vue = LancerCli(args, "!\n");
  const auto debut = vue.sortie.find("Solution : ");
  ASSERT_NE(debut, std::string::npos);
  // The offset 11 is the length of "Solution : ". The substring runs from there to the end of that
  // line.
  const std::string solution = vue.sortie.substr(debut + 11, vue.sortie.find('\n', debut) - debut - 11);
  // The leading empty line gets the must-write message and is not scored. The next line, the
  // solution, is then accepted, giving one point for one test.
  const TResultatCli r = LancerCli(args, "\n" + solution + "\n");
  EXPECT_NE(r.sortie.find("Vous devez écrire la conjugaison du verbe.\nTout est juste.\n"), std::string::npos)
      << r.sortie;
  EXPECT_NE(r.sortie.find("Tests  : 1   Points : 1\n"), std::string::npos);
}

TEST(CliExercice, Identifier) {
  // Here the identification parameters are narrowed and the conjugation ones are left at their
  // defaults.
  const std::string options = FichierOptions(ParamTestCnDefaut(), FinirAuPresent(ParamTestIdDefaut()));
  const std::vector<std::string> args = {"exercice", "identifier", "--options",   options,
                                         "--graine", "2",          "--questions", "1"};
  const TResultatCli vue = LancerCli(args, "!\n");
  EXPECT_NE(vue.sortie.find("Entrez l'infinitif, le mode, le temps et la personne"), std::string::npos)
      << vue.sortie;
  const auto debut = vue.sortie.find("Solution : ");
  ASSERT_NE(debut, std::string::npos) << vue.sortie;
  std::vector<std::string> champs;
  // The solution is one line of four comma-separated fields: infinitive, mode, tense and person.
  std::istringstream solution(vue.sortie.substr(debut + 11, vue.sortie.find('\n', debut) - debut - 11));
  // c[0] == ' ' converts to 0 or 1, so at most one leading space after each comma is dropped.
  for (std::string c; std::getline(solution, c, ',');) champs.push_back(c.substr(c[0] == ' '));
  ASSERT_EQ(champs.size(), 4u);
  EXPECT_EQ(champs[1], "Indicatif");
  EXPECT_EQ(champs[2], "Présent");
  // Two attempts are typed. The first pairs Indicatif with Passé and is refused with a mode and
  // tense mismatch. The second, in lowercase, is accepted, which shows that case is ignored in
  // these fields.
  const TResultatCli r = LancerCli(args, champs[0] + "\nIndicatif\nPassé\n" + champs[3] + "\n" + champs[0] +
                                             "\nindicatif\nprésent\n" + champs[3] + "\n");
  EXPECT_NE(r.sortie.find("Ce temps ne correspond pas au mode.\nTout est juste.\n"), std::string::npos)
      << r.sortie;
  // Only the presence of the score 8 is checked.
  EXPECT_NE(r.sortie.find("Points : 8"), std::string::npos);
}

TEST(CliExercice, Classer) {
  const TResultatCli r = LancerCli({"exercice", "classer", "--graine", "1", "--questions", "1", "--options",
                                    FichierOptions(ParamTestCnDefaut(), ParamTestIdDefaut())},
                                   "1\n2\n?\n4\n!\n");
  EXPECT_EQ(r.code, 0) << r.erreurs;
  EXPECT_NE(r.sortie.find("Test 1 : Placez chaque verbe dans son groupe"), std::string::npos);
  EXPECT_NE(r.sortie.find("Groupe 3 : tous les autres verbes."), std::string::npos);
  EXPECT_NE(r.sortie.find("Tapez 1, 2 ou 3"), std::string::npos);
  EXPECT_NE(r.sortie.find("  2° groupe :"), std::string::npos);
  EXPECT_NE(r.sortie.find("Fin de l'exercice — Tests  : 1"), std::string::npos);
}

TEST(CliExercice, SansQuestionEtUtilisation) {
  TParamTest vide = ParamTestCnDefaut();
  // Clearing every model leaves no verb to draw.
  for (int g = 1; g <= 3; ++g)
    for (int m = 0; m < 256; ++m) vide.ChoisirModele(g, m, false);
  const TResultatCli r =
      LancerCli({"exercice", "conjuguer", "--options", FichierOptions(vide, ParamTestIdDefaut())});
  // An empty selection is reported on standard output with status 1, not as a usage error.
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.sortie, "Il n'y a pas de verbes correspondant aux options choisies.\n");
  // A missing or unknown exercise, a seed that is not a number and a question count of 0 are all
  // usage errors, status 2.
  EXPECT_EQ(LancerCli({"exercice"}).code, 2);
  EXPECT_EQ(LancerCli({"exercice", "nager"}).code, 2);
  EXPECT_EQ(LancerCli({"exercice", "conjuguer", "--graine", "x"}).code, 2);
  EXPECT_EQ(LancerCli({"exercice", "conjuguer", "--questions", "0"}).code, 2);
  // The end of the input ends the exercise.
  EXPECT_EQ(LancerCli({"exercice", "identifier", "--options",
                       FichierOptions(ParamTestCnDefaut(), ParamTestIdDefaut())})
                .code,
            0);
}

// A settings file named with --options is the one wanted: when it is not
// there, or is no settings file, the exercise does not start with other
// options than those asked for.  The file stays as it was (the tool never
// saves).  An empty file holds no option: the defaults.
struct TCasOptionsNommees {
  // Test name suffix and the name printed for the case.
  const char* nom;
  // Prepares the file in `dossier` and answers the path given to --options.
  std::string (*preparer)(const std::string& dossier);
  // Expected exit status: 2 when the file is refused, 0 when the exercise starts.
  int code;
  const char* erreurs;  // "%s" stands for the path
};

// gtest prints a case through this overload, showing only its name instead of its raw bytes.
void PrintTo(const TCasOptionsNommees& c, std::ostream* o) { *o << c.nom; }

// Reads the whole file as bytes. It is used before and after the run to check that the run leaves
// the file as it was.
std::string Contenu(const std::string& chemin) {
  std::ifstream in(chemin, std::ios::binary);
  std::ostringstream o;
  o << in.rdbuf();
  return o.str();
}

class OptionsNommees : public ::testing::TestWithParam<TCasOptionsNommees> {};

TEST_P(OptionsNommees, DitCeQuIlEnEst) {
  const auto& c = GetParam();
  // The path is prepared before the run. Contenu is taken first so that later changes can be
  // detected.
  const std::string chemin = c.preparer(DossierTemporaire());
  const std::string contenu = Contenu(chemin);
  const TResultatCli r = LancerCli({"exercice", "classer", "--options", chemin, "--questions", "1"}, "!\n");
  EXPECT_EQ(r.code, c.code) << r.erreurs;
  std::string attendu = c.erreurs;
  std::string montre = chemin;
  // Each three-byte UTF-8 sequence of U+202E in the path is replaced by its escaped text. The
  // expected message shows the path in that escaped form, never as the raw override character.
  for (std::size_t p; (p = montre.find("\u202E")) != std::string::npos;)
    montre.replace(p, 3, "\\xE2\\x80\\xAE");
  // Only the first "%s" is replaced; each message holds one.
  if (const auto p = attendu.find("%s"); p != std::string::npos) attendu.replace(p, 2, montre);
  EXPECT_EQ(r.erreurs, attendu);
  // The first question appears exactly when the status is 0, so a refused file never starts the
  // exercise.
  EXPECT_EQ(r.sortie.find("Test 1 :") != std::string::npos, c.code == 0) << r.sortie;
  // The file's bytes must match their state before the run, whatever the outcome.
  EXPECT_EQ(Contenu(chemin), contenu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, OptionsNommees,
    ::testing::Values(
        TCasOptionsNommees{"absent", [](const std::string& d) { return d + "classe-3.svg"; }, 2,
                           "rorur-cli : le fichier des options « %s » n'existe pas.\n"},
        TCasOptionsNommees{"dossier_absent", [](const std::string&) { return std::string("/nonexistent"); },
                           2, "rorur-cli : le fichier des options « %s » n'existe pas.\n"},
        TCasOptionsNommees{"autre_fichier",
                           [](const std::string& d) {
                             // A text file that exists but is not an options image is refused as
                             // damaged or foreign.
                             std::ofstream(d + "notes.txt") << "Verbes à revoir : coudre.\n";
                             return d + "notes.txt";
                           },
                           2,
                           "rorur-cli : le fichier des options « %s » est abîmé, ou ce n'est pas un fichier "
                           "d'options de Rorur.\n"},
        TCasOptionsNommees{"crc_modifie",
                           [](const std::string&) {
                             // Builds a valid options file, then changes one byte of it.
                             const std::string f = FichierOptions(ParamTestCnDefaut(), ParamTestIdDefaut());
                             // Opening in in-out mode overwrites the first byte in place without
                             // truncating. The file keeps its size, yet it is refused as damaged.
                             std::fstream(f, std::ios::in | std::ios::out | std::ios::binary).put('\x55');
                             return f;
                           },
                           2,
                           "rorur-cli : le fichier des options « %s » est abîmé, ou ce n'est pas un fichier "
                           "d'options de Rorur.\n"},
        TCasOptionsNommees{"dossier", [](const std::string& d) { return d; }, 2,
                           "rorur-cli : à la place du fichier des options « %s » se trouve autre chose qu'un "
                           "fichier.\n"},
        // Shown, never obeyed: a name that reverses the terminal's text.
        TCasOptionsNommees{"nom_qui_retourne_le_texte",
                           [](const std::string& d) { return d + "\u202Eclasse.svg"; }, 2,
                           "rorur-cli : le fichier des options « %s » n'existe pas.\n"},
        TCasOptionsNommees{"vide",
                           [](const std::string& d) {
                             // An empty file exists, holds no option and so gives the defaults,
                             // with status 0 and no error message.
                             std::ofstream(d + "vide.svg").flush();
                             return d + "vide.svg";
                           },
                           0, ""},
        TCasOptionsNommees{
            "valide",
            [](const std::string&) { return FichierOptions(ParamTestCnDefaut(), ParamTestIdDefaut()); }, 0,
            ""}),
    [](const ::testing::TestParamInfo<TCasOptionsNommees>& i) { return std::string(i.param.nom); });

}  // namespace
}  // namespace rorur::test
