// The command-line tool, run in-process with its streams swapped.
#include <gtest/gtest.h>

#include <sstream>

#include "Commandes.h"
#include "Fixture.h"
#include "LancerCli.h"

namespace rorur::test {
namespace {

// Runs the command-line tool in-process and checks its exit code, standard output and standard
// error. Each test calls LancerCli or cli::Executer with an argument vector and string streams.
// The exit codes these tests expect are 0 for success, 1 when a verb or line is refused while the
// others go on, 2 for a usage error, 3 when the lexicon file cannot be opened, 4 for an overlong
// input line or a failed write, and 5 for print commands in a build without Qt. Parameterised
// suites pair each case struct with a name, which becomes the test's name. Lignes counts newline
// characters so that the size of an output can be checked.
int Lignes(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

// The text format heads the output with the infinitive and the voice and indents each form by four
// spaces, so a search for "    j'aime\n" matches one whole line with the elision applied.
TEST(Cli, ConjuguerTexte) {
  auto r = LancerCli({"conjuguer", "aimer"});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.sortie.find("aimer — voix active"), std::string::npos);
  EXPECT_NE(r.sortie.find("    j'aime\n"), std::string::npos);
  EXPECT_NE(r.sortie.find("    qu'ils aiment\n"), std::string::npos);
  EXPECT_NE(r.sortie.find("  Passé 2° forme\n"), std::string::npos);
}

// TSV rows are verb, tense number, person or cell number, then the text; the pronoun is padded to
// a fixed width before the form, as in "j'    aime".
TEST(Cli, ConjuguerTsv) {
  auto r = LancerCli({"conjuguer", "--format", "tsv", "aimer"});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.sortie.find("aimer\t3\t0\tj'    aime\n"), std::string::npos);
  // Tense 11 puts "ayant aimé" in cell 5, so the rows without a person also use the second number
  // as a cell index; the count below comes to 90 + 6 + 2 + 1 + 5 = 104 lines.
  EXPECT_NE(r.sortie.find("aimer\t11\t5\tayant aimé\n"), std::string::npos);
  // 7 personal simple tenses and 8 compound ones of 6 cells, 3 + 3 imperative
  // cells, 1 + 1 infinitive, 1 present participle, 5 past participle cells.
  EXPECT_EQ(Lignes(r.sortie), 15 * 6 + 6 + 2 + 1 + 5);
}

// With --feminin the third-person singular takes "elle", and the entry is written with its
// reflexive marker after the infinitive, "méfier (se)".
TEST(Cli, ConjuguerPronominalEtFeminin) {
  auto r = LancerCli({"conjuguer", "--format", "tsv", "--feminin", "se méfier"});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.sortie.find("méfier (se)\t13\t2\telle  s'   est      méfiée\n"), std::string::npos);
  // The pronominal voice can be asked for with --voix on a plain transitive verb, which inserts
  // the reflexive pronoun after the subject.
  r = LancerCli({"conjuguer", "--format", "tsv", "--voix", "pronominale", "laver"});
  EXPECT_NE(r.sortie.find("laver\t3\t0\tje    me   lave\n"), std::string::npos);
}

// An entry as "lister" writes it is the pronominal infinitive.
TEST(Cli, ConjuguerUneEntreeCommeListerLEcrit) {
  // Surrounding spaces around the second argument are trimmed, and both "(se)" and "(s')" are read
  // as the pronominal infinitive.
  auto r = LancerCli({"conjuguer", "--format", "tsv", "méfier (se)", " absenter (s') "});
  EXPECT_EQ(r.code, 0) << r.erreurs;
  EXPECT_NE(r.sortie.find("méfier (se)\t3\t0\tje    me   méfie\n"), std::string::npos);
  EXPECT_NE(r.sortie.find("absenter (s')\t3\t0\tje    m'   absente\n"), std::string::npos);
  // A transitive verb written with "(se)" gets a pronominal heading, "s'aimer", rather than a
  // refusal.
  r = LancerCli({"conjuguer", "aimer (se)"});  // the pronominal voice of a transitive verb
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.sortie.find("s'aimer — voix pronominale"), std::string::npos);
  // An unknown verb with "(se)" gets the same message as the bare unknown verb, and the input is
  // echoed as typed.
  r = LancerCli({"conjuguer", "zapouillir (se)"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.erreurs, "zapouillir (se) : Ce type de verbe doit appartenir à la liste.\n");
}

TEST(Cli, ConjuguerPassifEtFormes) {
  auto r = LancerCli({"conjuguer", "--format", "tsv", "--voix", "passive", "aimer"});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.sortie.find("aimer\t3\t0\tje    suis     aimé\n"), std::string::npos);
  // Tense 13, person 0 shows the negation built around the auxiliary, with "n'" padded like a
  // pronoun column.
  r = LancerCli({"conjuguer", "--format", "tsv", "--forme", "negative", "chanter"});
  EXPECT_NE(r.sortie.find("chanter\t13\t0\tje n' ai pas chanté\n"), std::string::npos);
  // Where the interrogative form does not exist, the cell holds a French message instead of a
  // form, so the row count stays the same.
  r = LancerCli({"conjuguer", "--format", "tsv", "--forme", "interrogative", "chanter"});
  EXPECT_NE(r.sortie.find("chanter\t7\t0\tLa forme n'existe pas pour ce mode et ce temps.\n"),
            std::string::npos);
  r = LancerCli({"conjuguer", "--forme", "interronegative", "chanter"});
  EXPECT_NE(r.sortie.find("    ne chanté-je pas ?\n"), std::string::npos);
}

// payer has two conjugations: by default the first gives "paie", and --seconde-forme selects
// "paye".
TEST(Cli, AuxiliaireEtSecondeForme) {
  auto r = LancerCli({"conjuguer", "--format", "tsv", "--seconde-forme", "payer"});
  EXPECT_NE(r.sortie.find("payer\t3\t0\tje    paye\n"), std::string::npos);
  r = LancerCli({"conjuguer", "--format", "tsv", "payer"});
  EXPECT_NE(r.sortie.find("payer\t3\t0\tje    paie\n"), std::string::npos);
  // Asking for être with a verb that takes only avoir is a refusal of the verb (code 1), not a
  // usage error.
  r = LancerCli({"conjuguer", "--auxiliaire", "etre", "aimer"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.erreurs.find("uniquement avec l'auxiliaire avoir"), std::string::npos);
}

// A refusal writes "input : message." on standard error and returns 1.
TEST(Cli, RefusEnFrancais) {
  auto r = LancerCli({"conjuguer", "zapouillir"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.erreurs, "zapouillir : Ce type de verbe doit appartenir à la liste.\n");
  r = LancerCli({"conjuguer", "--voix", "passive", "aller"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.erreurs, "aller : Ce verbe ne se conjugue pas à la voix passive.\n");
  r = LancerCli({"conjuguer", "se pleuvoir"});
  EXPECT_EQ(r.erreurs, "se pleuvoir : Ce verbe ne se conjugue pas à la voix pronominale.\n");
  // Bytes that are not valid input are echoed as \x escapes with uppercase hex digits, so nothing
  // raw reaches the terminal.
  r = LancerCli({"conjuguer", "\xff\xfe"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.erreurs, "\\xFF\\xFE : Le verbe contient des caractères que le programme ne connaît pas.\n");
  // Letters outside French are refused with code 1; only the code is checked here.
  r = LancerCli({"conjuguer", "日本語er"});
  EXPECT_EQ(r.code, 1);
}

// A verb typed on the command line meets the rules of the typed box: its
// length, its characters (nothing typed reaches the terminal as a command),
// capitals read as small letters.
struct TCasSaisie {
  // Used as the test name by the suite's name generator.
  const char* nom;
  std::string verbe;
  // Expected exit code; 0 also makes the test look for the conjugated line of aimer.
  int code;
  // The exact text expected on standard error, empty on success.
  std::string erreurs;
};

class SaisieEnLigneDeCommande : public ::testing::TestWithParam<TCasSaisie> {};

// On success the normalised input must conjugate as "aimer"; on refusal standard output must stay
// empty, so nothing is written before the check.
TEST_P(SaisieEnLigneDeCommande, RegleDeLaCase) {
  const auto& c = GetParam();
  auto r = LancerCli({"conjuguer", "--format", "tsv", c.verbe});
  EXPECT_EQ(r.code, c.code);
  EXPECT_EQ(r.erreurs, c.erreurs);
  if (c.code == 0) {
    EXPECT_NE(r.sortie.find("aimer\t3\t0\tj'    aime\n"), std::string::npos);
  } else {
    EXPECT_EQ(r.sortie, "");
  }
}

// Capitals become small letters and blanks, tabs included, are trimmed; the other cases are
// refused, each with its offending bytes escaped in the message.
INSTANTIATE_TEST_SUITE_P(
    Cas, SaisieEnLigneDeCommande,
    ::testing::Values(
        TCasSaisie{"capitales", "AIMER", 0, ""}, TCasSaisie{"initiale", "Aimer", 0, ""},
        TCasSaisie{"blancs_et_tabulation", " \taimer  ", 0, ""},
        TCasSaisie{"vingt_six_lettres", "désanticonstitutionnaliser", 1,
                   "désanticonstitutionnaliser : Ce verbe est trop long (25 caractères au plus).\n"},
        TCasSaisie{"sequence_d_echappement", "aim\x1b[31mer", 1,
                   "aim\\x1B[31mer : Le verbe contient des caractères que le programme ne connaît pas.\n"},
        TCasSaisie{"retour_chariot", "aimer\rxx", 1,
                   "aimer\\x0Dxx : Le verbe contient des caractères que le programme ne connaît pas.\n"},
        TCasSaisie{"nul", std::string("aim\0er", 6), 1,
                   "aim\\x00er : Le verbe contient des caractères que le programme ne connaît pas.\n"},
        TCasSaisie{"controle_c1",
                   "aim\xC2\x9B"
                   "er",
                   1,
                   "aim\\xC2\\x9Ber : Le verbe contient des caractères que le programme ne connaît pas.\n"},
        TCasSaisie{"chiffre", "aim3r", 1,
                   "aim3r : Le verbe contient des caractères que le programme ne connaît pas.\n"},
        // Characters that reorder or hide what follows them on the terminal.
        TCasSaisie{
            "bidi_forcage_droite_a_gauche", "aim\u202Eer", 1,
            "aim\\xE2\\x80\\xAEer : Le verbe contient des caractères que le programme ne connaît pas.\n"},
        TCasSaisie{
            "bidi_isolat_et_fin", "\u2067aim\u2069er", 1,
            "\\xE2\\x81\\xA7aim\\xE2\\x81\\xA9er : Le verbe contient des caractères que le programme ne "
            "connaît pas.\n"},
        TCasSaisie{
            "bidi_marque_droite_a_gauche", "aim\u200Fer", 1,
            "aim\\xE2\\x80\\x8Fer : Le verbe contient des caractères que le programme ne connaît pas.\n"},
        TCasSaisie{"bidi_marque_arabe", "aim\u061Cer", 1,
                   "aim\\xD8\\x9Cer : Le verbe contient des caractères que le programme ne connaît pas.\n"},
        TCasSaisie{
            "separateur_de_lignes", "aim\u2028er", 1,
            "aim\\xE2\\x80\\xA8er : Le verbe contient des caractères que le programme ne connaît pas.\n"},
        TCasSaisie{
            "espace_sans_largeur", "ai\u200Bmer", 1,
            "ai\\xE2\\x80\\x8Bmer : Le verbe contient des caractères que le programme ne connaît pas.\n"}),
    [](const ::testing::TestParamInfo<TCasSaisie>& i) { return std::string(i.param.nom); });

// Every place where rorur-cli repeats what was typed (a verb, a form, an
// option, its value, a command, a path) shows a bidirectional control as
// its bytes: the rest of the line keeps its order on the terminal.
struct TCasEcho {
  // Test name, also printed by PrintTo.
  const char* nom;
  // Full argument vector; "-" makes the command read from the input below.
  std::vector<std::string> arguments;
  // Text given on standard input, empty when the argument itself carries the controls.
  std::string entree;
};

// gtest prints a failing parameter through PrintTo, so a failure is reported by its case name
// rather than by its raw bytes.
void PrintTo(const TCasEcho& c, std::ostream* o) { *o << c.nom; }

class EchoSurLaSortieDErreur : public ::testing::TestWithParam<TCasEcho> {};

// Every case must fail, and the escaped bytes of the first control must appear on standard error.
TEST_P(EchoSurLaSortieDErreur, ControlesBidiEchappes) {
  const auto& c = GetParam();
  const auto r = LancerCli(c.arguments, c.entree);
  EXPECT_NE(r.code, 0);
  EXPECT_NE(r.erreurs.find("\\xE2\\x80\\xAE"), std::string::npos) << r.erreurs;
  // None of the four controls may appear raw on standard error, and the first may not appear on
  // standard output either.
  for (const char* brut : {"\u202E", "\u2066", "\u200F", "\u061C"})
    EXPECT_EQ(r.erreurs.find(brut), std::string::npos) << r.erreurs;
  EXPECT_EQ(r.sortie.find("\u202E"), std::string::npos) << r.sortie;
}

// Holds the four controls checked above; it begins with the one whose escaped form the test looks
// for.
const std::string kRetourne = "\u202Erecnad\u2066\u200F\u061C";

// One case for each place where the tool repeats its input: command, option name, option value,
// verb, form and file path, given either as an argument or as a line of standard input.
INSTANTIATE_TEST_SUITE_P(
    Cas, EchoSurLaSortieDErreur,
    ::testing::Values(
        TCasEcho{"verbe", {"conjuguer", kRetourne}, ""},
        TCasEcho{"verbe_sur_l_entree", {"conjuguer", "-"}, kRetourne + "\n"},
        TCasEcho{"forme", {"identifier", kRetourne}, ""},
        TCasEcho{"forme_sur_l_entree", {"identifier", "--format", "tsv", "-"}, kRetourne + "\n"},
        TCasEcho{"verbe_a_corriger", {"corriger", kRetourne, "3", "0", "x"}, ""},
        TCasEcho{"commande", {kRetourne}, ""},
        TCasEcho{"option", {"conjuguer", "--" + kRetourne, "aimer"}, ""},
        TCasEcho{"valeur_d_option", {"conjuguer", "--voix", kRetourne, "aimer"}, ""},
        TCasEcho{"valeur_de_lister", {"lister", "--groupe", kRetourne}, ""},
        TCasEcho{"option_de_statistiques", {"statistiques", kRetourne}, ""},
        TCasEcho{"exercice", {"exercice", "classer", kRetourne}, ""},
        TCasEcho{"option_d_exercice", {"exercice", "classer", "--" + kRetourne}, ""},
        TCasEcho{"fichier_d_options", {"exercice", "classer", "--options", "/tmp/" + kRetourne}, ""}),
    [](const ::testing::TestParamInfo<TCasEcho>& i) { return std::string(i.param.nom); });

// An accent typed as a combining mark after its letter (some keyboards,
// input methods and pasted text write « e » + U+0302 for « ê ») is the
// accented letter, wherever text enters: a verb, a form, an answer, a
// pattern, an option's value or name, a line of standard input.
struct TCasAccents {
  // Test name, also printed by PrintTo.
  const char* nom;
  std::vector<std::string> arguments;
  std::string entree;
  // Expected exit code.
  int code;
  // A substring searched for in standard output; an empty string matches any output.
  std::string sortie;  // found in the output
};

void PrintTo(const TCasAccents& c, std::ostream* o) { *o << c.nom; }

class AccentsDecomposes : public ::testing::TestWithParam<TCasAccents> {};

// The decomposed input must give the same exit code and output as the accented letter typed
// directly.
TEST_P(AccentsDecomposes, CommeComposes) {
  const auto& c = GetParam();
  const auto r = LancerCli(c.arguments, c.entree);
  EXPECT_EQ(r.code, c.code) << r.erreurs;
  EXPECT_NE(r.sortie.find(c.sortie), std::string::npos) << r.sortie;
}

// Each case writes a base letter followed by a combining mark, through the arguments or through
// standard input.
INSTANTIATE_TEST_SUITE_P(
    Cas, AccentsDecomposes,
    ::testing::Values(
        TCasAccents{"verbe_aigu",
                    {"conjuguer", "--format", "tsv", "ce\u0301der"},
                    "",
                    0,
                    "céder\t3\t0\tje    cède\n"},
        TCasAccents{
            "verbe_circonflexe_et_capitale", {"conjuguer", "E\u0302TRE"}, "", 0, "être — voix active"},
        TCasAccents{"verbe_trema", {"conjuguer", "--format", "tsv", "hai\u0308r"}, "", 0, "haïr\t"},
        TCasAccents{"verbe_sur_l_entree",
                    {"conjuguer", "--format", "tsv", "-"},
                    "connai\u0302tre\n",
                    0,
                    "connaître\t"},
        TCasAccents{"forme", {"identifier", "eu\u0302mes"}, "", 0, "avoir"},
        TCasAccents{"forme_cedille", {"identifier", "rapie\u0301c\u0327ons"}, "", 0, "rapiécer"},
        TCasAccents{"forme_sur_l_entree", {"identifier", "-"}, "fu\u0302mes\n", 0, "être"},
        TCasAccents{"reponse",
                    {"corriger", "--rectifications", "ce\u0301der", "6", "0", "je ce\u0300derai"},
                    "",
                    0,
                    "Tout est juste.\n"},
        TCasAccents{"modele", {"lister", "--modele", "*e\u0301der"}, "", 0, "céder"},
        TCasAccents{
            "valeur_d_option", {"conjuguer", "--forme", "ne\u0301gative", "aimer"}, "", 0, "forme négative"},
        TCasAccents{"nom_d_option", {"conjuguer", "--fe\u0301minin", "aimer"}, "", 0, "au féminin"},
        // A mark that makes no letter of French stays refused.
        TCasAccents{"accent_sans_lettre_francaise", {"conjuguer", "aimer\u0301"}, "", 1, ""}),
    [](const ::testing::TestParamInfo<TCasAccents>& i) { return std::string(i.param.nom); });

// Lines of standard input are read within a length: a longer one stops the
// reading with a message (the rest of it might never end), after the lines
// before it were conjugated.
TEST(Cli, LigneDEntreeTropLongue) {
  for (const char* commande : {"conjuguer", "identifier"}) {
    auto r = LancerCli({commande, "--format", "tsv", "-"}, "aimer\n" + std::string(5000, 'a') + "\nfinir\n");
    EXPECT_EQ(r.code, 4) << commande;
    EXPECT_EQ(r.erreurs, "rorur-cli : la ligne 2 de l'entrée dépasse 4096 octets ; lecture arrêtée.\n")
        << commande;
    EXPECT_EQ(r.sortie.find("finir"), std::string::npos) << commande;
  }
  // A line of exactly 4096 bytes with no newline is within the limit: it is read and then refused
  // as a verb, so the code is 1 and not 4.
  auto r = LancerCli({"conjuguer", "-"}, std::string(4096, 'a'));  // at the limit: read, then refused
  EXPECT_EQ(r.code, 1);
  // 10000 NUL bytes without a newline exceed the limit for grille as well, which returns 4.
  std::istringstream nuls(std::string(10000, '\0'));
  std::ostringstream out, err;
  EXPECT_EQ(cli::Executer({"grille", "-"}, nuls, out, err), 4);
}

// A stream that takes nothing, as a full disk.
class TFluxPlein : public std::streambuf {
 protected:
  // Returning eof from overflow and 0 from xsputn makes every write fail, so the ostream built on
  // this buffer reports the error.
  int overflow(int) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// Every command says when its output could not be written, and fails.
TEST(Cli, SortieImpossibleAEcrire) {
  // The list covers help, version, text output, per-command help, listing, statistics,
  // identification, JSON from standard input and grille.
  const std::vector<std::vector<std::string>> commandes = {
      {"--help"},     {"--version"},    {"conjuguer", "aimer"},   {"conjuguer", "--help"},
      {"lister"},     {"statistiques"}, {"identifier", "aimons"}, {"conjuguer", "--format", "json", "-"},
      {"grille", "-"}};
  for (auto args : commandes) {
    // The help and version commands and grille get no --lexique.
    const bool aide = args[0].rfind("--", 0) == 0 || args.back() == "--help";
    if (!aide && args[0] != "grille") {
      args.push_back("--lexique");
      // The other commands are pointed at the test lexicon, so they reach the point where they
      // write output.
      args.push_back(CheminLexique());
    }
    // One input serves both commands that read "-": "aimer" for conjugation and a tab-separated
    // model, usage, infinitive row for grille.
    std::istringstream in("aimer\n255\t1\taimer\n");
    TFluxPlein plein;
    std::ostream out(&plein);
    std::ostringstream err;
    // Every command must return 4 and write the same message to standard error.
    EXPECT_EQ(cli::Executer(args, in, out, err), 4) << args[0];
    EXPECT_NE(err.str().find("rorur-cli : écriture impossible sur la sortie standard (erreur d'écriture).\n"),
              std::string::npos)
        << args[0] << " : " << err.str();
  }
}

TEST(Cli, LotSurEntreeStandard) {
  // The blank line is skipped, the CR before LF is dropped so "finir" is found, and "venir" after
  // the refused "zapouillir" is still conjugated; the refusal alone makes the code 1.
  auto r = LancerCli({"conjuguer", "--format", "tsv", "-"}, "aimer\n\nfinir\r\nzapouillir\nvenir\n");
  EXPECT_EQ(r.code, 1);  // one verb refused, the others conjugated
  EXPECT_NE(r.sortie.find("finir\t3\t0\tje    finis\n"), std::string::npos);
  EXPECT_NE(r.sortie.find("venir\t3\t5\tils   viennent\n"), std::string::npos);
  EXPECT_NE(r.erreurs.find("zapouillir"), std::string::npos);
}

TEST(Cli, Json) {
  // Several verbs give one JSON array, and each verb carries its infinitive and the forms of each
  // tense.
  auto r = LancerCli({"conjuguer", "--format", "json", "aimer", "finir"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.sortie.front(), '[');
  EXPECT_NE(r.sortie.find("\"verbe\": \"aimer\""), std::string::npos);
  EXPECT_NE(r.sortie.find("\"formes\": [\"je finis\", \"tu finis\""), std::string::npos);
  // In the imperative array, persons without an imperative are null, so every array keeps six
  // positions.
  EXPECT_NE(r.sortie.find("\"formes\": [null, \"aime\", null, \"aimons\", \"aimez\", null]"),
            std::string::npos);
}

TEST(Cli, Lister) {
  auto r = LancerCli({"lister"});
  EXPECT_EQ(r.code, 0);
  // One more line than the lexicon has entries.
  EXPECT_EQ(Lignes(r.sortie), Lexique().Nombre() + 1);
  // The leading newline makes the match start at the beginning of a row.
  EXPECT_NE(r.sortie.find("\naimer\t255\t0\t0\t1\t1\t63\t1023\t8188\t0\t0\t16\ttrès courant\t0\n"),
            std::string::npos);
}

// Each of these is a usage error with code 2: unknown voice, unknown option, no verb, unknown
// command.
TEST(Cli, ErreursDUtilisation) {
  EXPECT_EQ(LancerCli({"conjuguer", "--voix", "moyenne", "aimer"}).code, 2);
  EXPECT_EQ(LancerCli({"conjuguer", "--inconnue"}).code, 2);
  EXPECT_EQ(LancerCli({"conjuguer"}).code, 2);
  EXPECT_EQ(LancerCli({"danser"}).code, 2);
  std::istringstream in;
  std::ostringstream out, err;
  // A lexicon path that does not exist gives code 3 and this exact message.
  EXPECT_EQ(cli::Executer({"conjuguer", "--lexique", "/nulle/part/vorav00.dat", "aimer"}, in, out, err), 3);
  EXPECT_EQ(err.str(), "Chemin d'accès introuvable. (3)\n");
  // General help succeeds even after an error on the same streams.
  EXPECT_EQ(cli::Executer({"--help"}, in, out, err), 0);
  EXPECT_NE(out.str().find("conjuguer"), std::string::npos);
}

// Every command answers --help and -h with its own help, wherever it stands
// among the options and before the lexicon is read.
struct TCasAide {
  // Test name.
  const char* nom;
  std::vector<std::string> arguments;
  // A line expected in that command's own help.
  std::string debut;  // a line of that command's help
};

class AideDeLaCommande : public ::testing::TestWithParam<TCasAide> {};

// Help is asked for with both spellings, placed after the command's options and before a --lexique
// that points nowhere; code 0 and an empty standard error show that the lexicon is never read.
TEST_P(AideDeLaCommande, SurLaSortieStandard) {
  const auto& c = GetParam();
  for (const char* aide : {"--help", "-h"}) {
    std::vector<std::string> args = c.arguments;
    args.insert(args.end(), {aide, "--lexique", "/nulle/part/vorav00.dat"});
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(cli::Executer(args, in, out, err), 0) << aide;
    EXPECT_EQ(err.str(), "") << aide;
    EXPECT_NE(out.str().find(c.debut), std::string::npos) << aide << "\n" << out.str();
    // Its own help, not the list of every command.
    EXPECT_EQ(out.str().find("rorur-cli --version"), std::string::npos) << aide;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cli, AideDeLaCommande,
    ::testing::Values(
        TCasAide{"conjuguer", {"conjuguer", "--voix", "passive", "aimer"}, "  --seconde-forme"},
        TCasAide{"identifier", {"identifier", "--format", "tsv"}, "Format tsv de « identifier »"},
        TCasAide{"corriger", {"corriger", "aimer"}, "  rorur-cli corriger [options] VERBE TEMPS PERSONNE"},
        TCasAide{"exercice", {"exercice", "conjuguer"}, "  --graine N"},
        TCasAide{"lister", {"lister", "--groupe", "1"}, "  --modele MODELE"},
        TCasAide{"statistiques", {"statistiques"}, "rorur-cli statistiques [--lexique CHEMIN]"},
        TCasAide{"grille", {"grille", "--rectifications"}, "Lit sur l'entrée standard des lignes"},
        TCasAide{"imprimer", {"imprimer", "aimer"}, "  --pdf FICHIER"},
        TCasAide{"fiche", {"fiche", "classer", "--questions", "10"}, "  --questions N"}),
    [](const ::testing::TestParamInfo<TCasAide>& i) { return std::string(i.param.nom); });

// What every command refuses, and how it says so (the message's first line).
struct TCasRefus {
  const char* nom;
  std::vector<std::string> arguments;
  std::string erreur;
};

class RefusDUneCommande : public ::testing::TestWithParam<TCasRefus> {};

// Every refusal returns 2, writes nothing on standard output, and writes exactly one message line
// followed by the line pointing to --help.
TEST_P(RefusDUneCommande, CodeEtMessage) {
  const auto& c = GetParam();
  std::istringstream in;
  std::ostringstream out, err;
  EXPECT_EQ(cli::Executer(c.arguments, in, out, err), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "rorur-cli : " + c.erreur + "\nTapez « rorur-cli --help » pour l'aide.\n");
}

// One case for each kind of refusal: unknown options and stray words per command, missing or
// unknown option values, conflicting print options, and --questions outside 5 to 100 (4 and 101
// both fail).
INSTANTIATE_TEST_SUITE_P(
    Cli, RefusDUneCommande,
    ::testing::Values(
        TCasRefus{"conjuguer_option", {"conjuguer", "--passif", "aimer"}, "option inconnue : « --passif »."},
        TCasRefus{"identifier_option",
                  {"identifier", "-v", "aimons"},
                  "option inconnue pour « identifier » : « -v »."},
        TCasRefus{"corriger_option_avant_la_reponse",
                  {"corriger", "aimer", "--x", "3", "0", "a"},
                  "option inconnue pour « corriger » : « --x »."},
        TCasRefus{"exercice_option",
                  {"exercice", "classer", "--graines", "3"},
                  "option inconnue pour « exercice » : « --graines »."},
        TCasRefus{"lister_mot", {"lister", "verbes"}, "option inconnue pour « lister » : « verbes »."},
        TCasRefus{"statistiques_mot",
                  {"statistiques", "tout"},
                  "option inconnue pour « statistiques » : « tout »."},
        TCasRefus{"grille_mot", {"grille", "lignes", "-"}, "option inconnue pour « grille » : « lignes »."},
        TCasRefus{
            "valeur_manquante", {"conjuguer", "aimer", "--forme"}, "--forme demande une forme de phrase."},
        TCasRefus{"valeur_inconnue",
                  {"corriger", "--auxiliaire", "etres", "aimer", "3", "0", "a"},
                  "auxiliaire inconnu : « etres » (avoir ou etre)."},
        TCasRefus{"lexique_sans_chemin", {"statistiques", "--lexique"}, "--lexique demande un chemin."},
        TCasRefus{"deux_exercices", {"exercice", "classer", "-"}, "un seul exercice à la fois : « - »."},
        TCasRefus{"grille_sans_entree",
                  {"grille", "--feminin"},
                  "« grille » lit ses verbes sur l'entrée standard (« - »)."},
        TCasRefus{
            "imprimer_sans_fichier", {"imprimer", "aimer"}, "indiquez le fichier à écrire : --pdf FICHIER."},
        TCasRefus{"imprimer_sans_verbe",
                  {"imprimer", "--pdf", "a.pdf"},
                  "indiquez au moins un verbe à imprimer, ou --liste."},
        TCasRefus{
            "imprimer_liste_et_verbe",
            {"imprimer", "--liste", "dfg", "--pdf", "a.pdf"},
            "avec --liste, les verbes viennent du lexique : « dfg » est de trop (une liste de fréquence "
            "s'écrit --frequence dfg)."},
        TCasRefus{"imprimer_criteres_sans_liste",
                  {"imprimer", "aimer", "--groupe", "1", "--pdf", "a.pdf"},
                  "les critères ne s'emploient qu'avec --liste."},
        TCasRefus{"imprimer_liste_et_voix",
                  {"imprimer", "--liste", "--voix", "passive", "--pdf", "a.pdf"},
                  "--voix, --auxiliaire et --seconde-forme ne s'emploient pas avec --liste."},
        TCasRefus{"imprimer_criteres_contradictoires",
                  {"imprimer", "--liste", "--frequence", "dfg", "--sauf-frequence", "dfg", "--pdf", "a.pdf"},
                  "la liste « dfg » est à la fois demandée et écartée."},
        TCasRefus{"fiche_trop_de_questions",
                  {"fiche", "conjuguer", "--questions", "101", "--pdf", "a.pdf"},
                  "--questions demande un nombre de 5 à 100."},
        TCasRefus{"fiche_trop_peu_de_questions",
                  {"fiche", "conjuguer", "--questions", "4", "--pdf", "a.pdf"},
                  "--questions demande un nombre de 5 à 100."},
        TCasRefus{"fiche_sans_nombre",
                  {"fiche", "identifier", "--pdf", "a.pdf"},
                  "indiquez le nombre de questions : --questions demande un nombre de 5 à 100."},
        TCasRefus{"fiche_sans_exercice",
                  {"fiche", "--questions", "10", "--pdf", "a.pdf"},
                  "indiquez l'exercice : conjuguer, identifier ou classer."},
        TCasRefus{"fiche_sans_fichier",
                  {"fiche", "classer", "--questions", "10"},
                  "indiquez le fichier à écrire : --pdf FICHIER."},
        TCasRefus{"commande_inconnue", {"conjugue", "aimer"}, "commande inconnue : « conjugue »."},
        TCasRefus{"aucune_commande", {}, "aucune commande."}),
    [](const ::testing::TestParamInfo<TCasRefus>& i) { return std::string(i.param.nom); });

#ifndef RORUR_IMPRESSION
// Built without Qt (-DRORUR_GUI=OFF), the print commands read their options,
// then say in French that they cannot print.
TEST(Cli, ImpressionSansQt) {
  // Both print commands must read their options and then return 5 with a French message, without
  // writing to standard output.
  for (std::vector<std::string> args : {std::vector<std::string>{"imprimer", "aimer", "--pdf", "a.pdf"},
                                        {"fiche", "classer", "--questions", "10", "--pdf", "a.pdf"}}) {
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(cli::Executer(args, in, out, err), 5) << args[0];
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("construite sans Qt"), std::string::npos) << err.str();
  }
}
#endif

// The general help lists every command, and says how to reach each one's.
TEST(Cli, AideGenerale) {
  // "aide" also gives the general help, like --help and -h.
  for (const char* aide : {"--help", "-h", "aide"}) {
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(cli::Executer({aide}, in, out, err), 0);
    // Each command must start a line "  rorur-cli COMMAND ", so a bare mention elsewhere in the
    // text would not pass.
    for (const char* commande : {"conjuguer", "identifier", "corriger", "exercice", "imprimer", "fiche",
                                 "lister", "statistiques", "grille"})
      EXPECT_NE(out.str().find("\n  rorur-cli " + std::string(commande) + " "), std::string::npos)
          << commande;
    EXPECT_NE(out.str().find("rorur-cli COMMANDE --help"), std::string::npos);
    // The general help also carries each command's options, and those of corriger start with
    // --voix.
    EXPECT_NE(out.str().find("Options de « corriger » :\n  --voix"), std::string::npos);
  }
}

// The expected counts are computed from the test lexicon itself, so the test keeps passing
// whatever entries it holds.
TEST(Cli, Statistiques) {
  auto r = LancerCli({"statistiques"});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.sortie.find("Entrées du lexique : " + std::to_string(Lexique().Nombre()) + "\n"),
            std::string::npos);
  // The counts are those of the test lexicon, whatever verbs it holds.
  int groupe2 = 0, modele23 = 0, etre = 0, hAspire = 0, invariables = 0;
  for (int i = 0; i < Lexique().Nombre(); ++i) {
    const auto& p = Lexique().ParamVerbe(i);
    // A model in group 2, VbTypeAux equal to 2 (counted as être) and VbAccordPp of 3 or more
    // (counted as invariable) are the same criteria the output lines are checked against.
    groupe2 += GroupeModele(p.VbType) == 2;
    modele23 += p.VbType == 23;
    etre += p.VbTypeAux == 2;
    hAspire += (p.VbStatut & StHAspire) != 0;
    invariables += p.VbAccordPp >= 3;
  }
  EXPECT_NE(r.sortie.find("  2e groupe : " + std::to_string(groupe2) + "\n"), std::string::npos) << r.sortie;
  EXPECT_NE(r.sortie.find("  023 : " + std::to_string(modele23) + "\n"), std::string::npos);
  EXPECT_NE(r.sortie.find("  être : " + std::to_string(etre) + "\n"), std::string::npos) << r.sortie;
  EXPECT_NE(r.sortie.find("  h aspiré : " + std::to_string(hAspire) + "\n"), std::string::npos);
  EXPECT_NE(r.sortie.find("\nParticipe passé\n"), std::string::npos);
  EXPECT_NE(r.sortie.find("  invariable : " + std::to_string(invariables) + "\n"), std::string::npos);
  EXPECT_NE(r.sortie.find("  Echelle orthographique Dubois-Buyse : 0\n"), std::string::npos);
  EXPECT_NE(r.sortie.find("Entrées avec des constructions : 1\n"), std::string::npos);  // rappeler
  // statistiques takes no --par-groupe, so it is a usage error.
  EXPECT_EQ(LancerCli({"statistiques", "--par-groupe"}).code, 2);
  std::istringstream in;
  std::ostringstream out, err;
  // A missing lexicon gives code 3 here too.
  EXPECT_EQ(cli::Executer({"statistiques", "--lexique", "/nulle/part/vorav00.dat"}, in, out, err), 3);
}

// grille reads tab-separated rows of model, usage and infinitive, skips lines starting with '#',
// and prefixes each output line with the index of its row among the data rows.
TEST(Cli, GrilleConjugueLesLignesTellesQuelles) {
  std::istringstream in(
      "# modèle, emploi, infinitif\n026\t1\tvenir\n022\t1\tvenir\n255\t5\tlaver (se)\n"
      "999\t1\tfaux\n");
  std::ostringstream out, err;
  EXPECT_EQ(cli::Executer({"grille", "-"}, in, out, err), 1);  // the last line is refused
  const std::string s = out.str();
  EXPECT_NE(s.find("0\t3\t5\tils   viennent\n"), std::string::npos);
  // Row 1 uses model 022 for venir, and the engine follows that model rather than the lexicon's,
  // which gives "venissent".
  EXPECT_NE(s.find("1\t3\t5\tils   venissent\n"), std::string::npos);  // as the model says
  EXPECT_NE(s.find("2\t3\t0\tje    me   lave\n"), std::string::npos);
  EXPECT_NE(err.str().find("ligne 5"), std::string::npos);
  std::istringstream deux("250\t1\tpayer\n050\t1\tasseoir\n026\t1\tvenir\n");
  std::ostringstream out2;
  EXPECT_EQ(cli::Executer({"grille", "--seconde-forme", "-"}, deux, out2, err), 0);
  // With --seconde-forme, the verbs that have a second conjugation use it: "paye" and "assieds".
  EXPECT_NE(out2.str().find("0\t3\t0\tje    paye\n"), std::string::npos);
  EXPECT_NE(out2.str().find("1\t3\t0\tj'    assieds\n"), std::string::npos);
  // The newline added in front lets a row 2 at the very start of the output match too; venir has
  // one conjugation, so nothing is written for it.
  EXPECT_EQ(("\n" + out2.str()).find("\n2\t"), std::string::npos);  // venir has one conjugation
  // Without "-", grille has no input and returns 2.
  EXPECT_EQ(cli::Executer({"grille"}, in, out, err), 2);
}

// The voices, the feminine and the auxiliary of the comparison with other tables.
TEST(Cli, GrilleVoixGenreEtAuxiliaire) {
  // Rows: aimer (transitive), venir (être), laver (se) (reflexive), monter (avoir or être).
  const std::string lignes = "255\t1\taimer\n026\t3\tvenir\n255\t5\tlaver (se)\n255\t4\tmonter\n";
  // The helper puts "grille" first and "-" last, expects code 0, and adds a leading newline so row
  // prefixes can be matched at line starts.
  auto grille = [&](std::vector<std::string> args) {
    std::istringstream in(lignes);
    std::ostringstream out, err;
    args.insert(args.begin(), "grille");
    args.push_back("-");
    EXPECT_EQ(cli::Executer(args, in, out, err), 0) << err.str();
    return "\n" + out.str();
  };
  std::string s = grille({"--voix", "passive", "--feminin"});
  EXPECT_NE(s.find("\n0\t3\t2\telle  est      aimée\n"), std::string::npos) << s;
  // A row that has no form in the chosen voice writes nothing, but the rows after it keep their
  // input index (laver remains row 2).
  EXPECT_EQ(s.find("\n1\t"), std::string::npos);  // venir has no passive
  EXPECT_EQ(s.find("\n2\t"), std::string::npos);  // nor a reflexive entry
  s = grille({"--voix", "pronominale"});
  EXPECT_NE(s.find("\n0\t13\t5\tils   se   sont     aimés\n"), std::string::npos);
  EXPECT_EQ(s.find("\n1\t"), std::string::npos);  // venir: no pronominal voice
  EXPECT_NE(s.find("\n2\t3\t0\tje    me   lave\n"), std::string::npos);
  s = grille({"--auxiliaire", "etre"});
  EXPECT_NE(s.find("\n3\t13\t0\tje    suis     monté\n"), std::string::npos);
  // Unlike conjuguer, which refused --auxiliaire etre for aimer with code 1, grille keeps avoir
  // for a verb that takes only avoir and still returns 0.
  EXPECT_NE(s.find("\n0\t13\t0\tj'    ai       aimé\n"), std::string::npos);  // avoir only
  std::istringstream in(lignes);
  std::ostringstream out, err;
  // An unknown voice is a usage error for grille as well.
  EXPECT_EQ(cli::Executer({"grille", "--voix", "moyenne", "-"}, in, out, err), 2);
}

}  // namespace
}  // namespace rorur::test
