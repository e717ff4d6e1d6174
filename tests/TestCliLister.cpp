// "rorur-cli lister" with the search criteria as options, on the test
// lexicon: what each option keeps, and the dialog's refusals with its texts.
#include <gtest/gtest.h>

#include <sstream>

#include "Commandes.h"
#include "Fixture.h"

namespace rorur::test {
namespace {

// One parameterized case: the options appended after the fixed arguments, the expected exit code,
// the exact standard output, and only the first line of the error stream.
struct TCasLister {
  const char* nom;
  std::vector<std::string> options;
  int code;
  const char* sortie;   // the entries kept, one a line (--format infinitifs)
  const char* erreurs;  // the first line of the error stream
};

// This overload lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const TCasLister& c, std::ostream* o) { *o << c.nom; }

// The code-0 cases compare exact lists from the test lexicon. "entre*" matching "entretuer (s')"
// shows the pronoun in parentheses is not matched. Padding and capitals change nothing. A group
// given twice is accepted. "[!a-m]*" keeps verbs outside that letter range. The code-2 cases
// expect empty output and a message prefixed "rorur-cli : ", such as a 36-character model against
// the 35 allowed.
const TCasLister kCas[] = {
    {"finale", {"--modele", "*cer"}, 0, "acquiescer\ndépecer\nplacer\nrapiécer\n", ""},
    {"marque_pronominale_ignoree",
     {"--modele", "entre*"},
     0,
     "entrehaïr\nentre-haïr (s')\nentretuer (s')\n",
     ""},
    {"majuscules_comme_la_zone", {"--modele", " *CER  "}, 0, "acquiescer\ndépecer\nplacer\nrapiécer\n", ""},
    {"groupes_en_liste",
     {"--modele", "?????", "--groupe", "2,1"},
     0,
     "aider\naimer\namuïr\nbénir\ncéder\ncréer\ncrier\nfinir\njeter\nlaver\nmener\nobéir\npayer\n",
     ""},
    {"groupe_repete", {"--groupe", "2", "--groupe", "2", "--modele", "b*"}, 0, "bénir\nbruire\n", ""},
    {"etre_intransitif",
     {"--auxiliaire", "etre", "--emploi", "intransitif", "--groupe", "3", "--modele", "[!a-m]*"},
     0,
     "naitre\nnaître\npartir\nrenaître\nressortir\nsortir\nvenir\n",
     ""},
    {"pronominaux_au_participe_variable",
     {"--pronominal", "--sauf", "participe-invariable"},
     0,
     "absenter (s')\nentre-haïr (s')\nentretuer (s')\nhabituer (s')\nméfier (se)\n",
     ""},
    {"defectifs_sauf_impersonnels",
     {"--defectif", "--sauf", "impersonnel", "--modele", "[a-e]*"},
     0,
     "advenir\napparoir\nardoir\nchoir\ncomparoir\ncourre\ndouloir\nenquerre\n",
     ""},
    {"liste_courants", {"--liste", "courants", "--modele", "pr*"}, 0, "prendre\nprévoir\n", ""},
    // Every verb of the test lexicon is common.
    {"sauf_liste", {"--sauf-liste", "verbes-courants", "--modele", "pr*"}, 0, "", ""},
    {"tri_par_frequence",
     {"--modele", "a*er", "--tri", "frequence"},
     0,
     "aller\naimer\nappeler\naider\nacheter\navouer\nappuyer\nattribuer\nabsenter (s')\nabdiquer\nabréger\n"
     "acquiescer\nallier\n",
     ""},
    {"tri_alphabetique", {"--modele", "al*", "--tri", "alphabétique"}, 0, "aller\nallier\n", ""},
    {"liste_sans_verbe",
     {"--liste", "dubois-buyse"},
     2,
     "",
     "rorur-cli : la liste « dubois-buyse » n'est pas disponible : aucun verbe du lexique n'en porte la "
     "marque."},
    {"liste_exclue_sans_verbe",
     {"--sauf-liste", "dfg"},
     2,
     "",
     "rorur-cli : la liste « dfg » n'est pas disponible : aucun verbe du lexique n'en porte la marque."},
    {"tri_inconnu",
     {"--tri", "rang"},
     2,
     "",
     "rorur-cli : tri inconnu : « rang » (alphabetique ou frequence)."},
    {"rien", {"--modele", "zz*"}, 0, "", ""},
    {"crochet_fermant", {"--modele", "[ab"}, 2, "", "rorur-cli : Le crochet fermant manque."},
    {"bornes_inversees",
     {"--modele", "[z-a]*"},
     2,
     "",
     "rorur-cli : La lettre de début de recherche est plus grande que celle de fin."},
    {"etoiles", {"--modele", "**er"}, 2, "", "rorur-cli : Au moins deux * consécutifs."},
    {"caractere_hors_windows_1252",
     {"--modele", "*日*"},
     2,
     "",
     "rorur-cli : Le modèle de recherche contient des caractères invalides."},
    {"modele_trop_long",
     {"--modele", std::string(36, '?')},
     2,
     "",
     "rorur-cli : le modèle compte au plus 35 caractères."},
    {"pronominal_avec_avoir",
     {"--auxiliaire", "avoir", "--emploi", "pronominal"},
     2,
     "",
     "rorur-cli : Un verbe pronominal ou réciproque se conjugue avec être."},
    {"demande_et_ecarte",
     {"--intransitif", "--sauf", "intransitif"},
     2,
     "",
     "rorur-cli : l'emploi « intransitif » est à la fois demandé et écarté."},
    {"groupe_inconnu", {"--groupe", "4"}, 2, "", "rorur-cli : groupe inconnu : « 4 » (1, 2 ou 3)."},
    {"emploi_inconnu", {"--emploi", "transitif"}, 2, "", "rorur-cli : emploi inconnu : « transitif »."},
    {"option_inconnue",
     {"--voix", "active"},
     2,
     "",
     "rorur-cli : option inconnue pour « lister » : « --voix »."},
    {"valeur_manquante",
     {"--modele"},
     2,
     "",
     "rorur-cli : --modele demande un modèle, par exemple « *cer »."},
};

// An empty fixture is needed because TEST_P takes a TestWithParam type.
class Lister : public ::testing::TestWithParam<TCasLister> {};

TEST_P(Lister, Criteres) {
  const auto& c = GetParam();
  // "--format infinitifs" makes the output one entry per line. The case's options come last, after
  // the lexicon path.
  std::vector<std::string> args = {"lister", "--format", "infinitifs", "--lexique", CheminLexique()};
  args.insert(args.end(), c.options.begin(), c.options.end());
  std::istringstream in;
  std::ostringstream out, err;
  EXPECT_EQ(cli::Executer(args, in, out, err), c.code);
  EXPECT_EQ(out.str(), c.sortie);
  // When the error stream has no newline, find returns npos and substr keeps the whole string. So
  // an empty stream compares equal to the empty expected text.
  EXPECT_EQ(err.str().substr(0, err.str().find('\n')), c.erreurs);
}

// Each instance is named after nom, for example Cli/Lister.Criteres/finale. Names must be valid
// identifiers, hence the underscores.
INSTANTIATE_TEST_SUITE_P(Cli, Lister, ::testing::ValuesIn(kCas),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST(ListerTsv, LignesDuLexiqueFiltrees) {
  std::istringstream in;
  std::ostringstream out, err;
  // Without --format, lister writes the lexicon's own TSV rows under a header line starting with
  // '#'. A model with no wildcard, "aimer", matches only that entry.
  EXPECT_EQ(cli::Executer({"lister", "--lexique", CheminLexique(), "--modele", "aimer"}, in, out, err), 0);
  EXPECT_EQ(out.str(),
            "#infinitif\tmodele\ttypeaux\taux\taccordpp\tstatut\tpersonnes\ttpsimples\ttpcomposes\tfrequence"
            "\trection\trang\tclasse\tgrossier\n"
            "aimer\t255\t0\t0\t1\t1\t63\t1023\t8188\t0\t0\t16\ttrès courant\t0\n");
  std::ostringstream aide;
  // The help of "lister" is its own and documents the --modele option; it exits 0.
  EXPECT_EQ(cli::Executer({"lister", "--help"}, in, aide, err), 0);
  EXPECT_NE(aide.str().find("--modele MODELE"), std::string::npos);
}

}  // namespace
}  // namespace rorur::test
