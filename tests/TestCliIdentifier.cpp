// rorur-cli identifier, run in-process with its streams swapped.
#include <gtest/gtest.h>

#include <sstream>

#include "Commandes.h"
#include "Fixture.h"
#include "LancerCli.h"

namespace rorur::test {
namespace {

// Prepends the subcommand so each test passes only its options and forms. The optional entree
// string goes to LancerCli as the text that "-" reads, as the standard-input test uses it.
TResultatCli Identifier(std::vector<std::string> args, const std::string& entree = {}) {
  // Inserting at the front keeps the subcommand ahead of every option: {"--format", "tsv", "-"}
  // becomes {"identifier", "--format", "tsv", "-"}.
  args.insert(args.begin(), "identifier");
  return LancerCli(std::move(args), entree);
}

TEST(CliIdentifier, Texte) {
  // Two forms in one call. The text format prints each form, its infinitive indented by two
  // blanks, and each reading indented by four, with a blank line between forms. "aimons" yields
  // two readings, indicative and imperative present.
  auto r = Identifier({"aimons", "ont été prises"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.sortie,
            "aimons\n"
            "  aimer\n"
            "    Actif : Indicatif Présent à la 1° personne du pluriel\n"
            "    Actif : Impératif Présent à la 1° personne du pluriel\n"
            "\n"
            "ont été prises\n"
            "  prendre\n"
            "    Passif : Indicatif Passé composé à la 3° personne du pluriel\n");
  EXPECT_TRUE(r.erreurs.empty());
}

TEST(CliIdentifier, TsvEtEntreeStandard) {
  // The input has a CRLF line end, an empty line and padded blanks. The first row is found as
  // "eûmes\t", so the carriage return does not stay part of the form.
  auto r = Identifier({"--format", "tsv", "-"}, "eûmes\r\n\n  Sont   allées \nplu\n");
  EXPECT_EQ(r.code, 0);
  // A TSV row holds the form, the infinitive, the voice, two numeric fields, the polarity, the
  // kind of match, the form again, and two last fields that stay empty unless the row is a
  // suggestion.
  EXPECT_NE(r.sortie.find("eûmes\tavoir\tactive\t5\t3\taffirmative\tforme\teûmes\t\t\n"), std::string::npos);
  // Capitals are read as small letters, blanks as the search reads them.
  EXPECT_NE(r.sortie.find("sont allées\taller\tactive\t13\t5\taffirmative\tforme\tsont allées\t\t\n"),
            std::string::npos);
  // "plu" is read two ways, so it gives one row per infinitive with identical other fields; find
  // is used because the rows' order is not pinned.
  EXPECT_NE(r.sortie.find("plu\tplaire\tactive\t11\t0\taffirmative\tforme\tplu\t\t\n"), std::string::npos);
  EXPECT_NE(r.sortie.find("plu\tpleuvoir\tactive\t11\t0\taffirmative\tforme\tplu\t\t\n"), std::string::npos);
}

TEST(CliIdentifier, EchecsEtMessages) {
  // An unknown form comes before a known one. The exit code is 1 as soon as one form fails, yet
  // the known form is still printed on the standard output while the failure goes to the error
  // stream.
  auto r = Identifier({"zapouillons", "aimons"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.sortie.find("aimons\n  aimer\n"), std::string::npos);
  // Comparing find with 0 pins the failure message to the very start of the error stream, so
  // nothing is written before it.
  EXPECT_EQ(r.erreurs.find("zapouillons : Recherche infructueuse. Vérifiez ces points:\n"
                           "  - rectifications de l'orthographe de 1990\n"),
            0u);
  EXPECT_NE(r.erreurs.find("  - auxiliaire être ou avoir.\n"), std::string::npos);

  // Four words after the subject exceed the limit. In TSV, nothing reaches the standard output and
  // the error is exactly one line.
  r = Identifier({"--format", "tsv", "avons été très aimés"});
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(r.sortie.empty());
  EXPECT_EQ(r.erreurs,
            "avons été très aimés : Il y a trop de mots. Vous devez entrer un, deux ou trois mots.\n");
  // The subject pronoun is not one of the words counted.
  r = Identifier({"--format", "tsv", "nous avons été aimés"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.sortie,
            "nous avons été aimés\taimer\tpassive\t13\t3\taffirmative\tforme\tnous avons été aimés\t\t\n");

  r = Identifier({"--format", "tsv", "zapouillons"});
  // The first newline being the last character proves the multi-line advice of the text format is
  // folded onto a single line in TSV.
  EXPECT_EQ(r.erreurs.find('\n'), r.erreurs.size() - 1);  // one line a form

  // A euro sign and a raw escaped byte followed by a parenthesis both fail with code 1. Only the
  // second is checked for the unknown-characters message.
  r = Identifier({"€uro"});
  EXPECT_EQ(r.code, 1);
  r = Identifier({"\xC3("});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.erreurs.find("caractères que le programme ne connaît pas"), std::string::npos);
}

// Whole lines of the tables, and the nearest forms of a text that reads as
// nothing, told apart from what was found.
TEST(CliIdentifier, PhrasesEtSuggestions) {
  // "il a prit" is not found, so the exit code is 1. Still, in TSV its suggestion row goes to the
  // standard output, while its failure line goes to the error stream.
  auto r = Identifier({"--format", "tsv", "ne t'en va pas", "veuillez", "il a prit"});
  EXPECT_EQ(r.code, 1);
  // The pronominal voice and the négative polarity come from the whole phrase, pronouns and
  // negation included.
  EXPECT_NE(r.sortie.find("ne t'en va pas\taller\tpronominale\t2\t1\tnégative\tforme\tne t'en va pas\t\t\n"),
            std::string::npos);
  // "veuillez" is matched with the kind "variante" rather than "forme".
  EXPECT_NE(r.sortie.find("veuillez\tvouloir\tactive\t2\t4\taffirmative\tvariante\tveuillez\t\t\n"),
            std::string::npos);
  // A suggestion says what it mends: the kind of mistake, then in words.
  EXPECT_NE(
      r.sortie.find("il a prit\tprendre\tactive\t13\t2\taffirmative\tsuggestion\til a pris\tautre-cellule\t"
                    "« prit » : passé simple ; après l'auxiliaire, le participe passé\n"),
      std::string::npos);
  // A suggestion does not count as a find: the form is still reported as a failed search.
  EXPECT_NE(r.erreurs.find("il a prit : Recherche infructueuse."), std::string::npos);

  // In the text format, a form found as nothing lists its nearest forms under "Formes proches",
  // each with infinitive, tense and person, and the explanation after a dash. Comparing find with
  // 0 shows this block opens the output.
  r = Identifier({"il a prit"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(
      r.sortie.find("il a prit\n  Formes proches :\n    il a pris (prendre, passé composé, 3° personne du "
                    "singulier) — « prit » : passé simple ; après l'auxiliaire, le participe passé\n"),
      0u);
  // The imperative with a hyphenated pronoun resolves to "laver" in the pronominal voice. The
  // whole output is that one block, with no trailing blank line.
  r = Identifier({"lave-toi"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.sortie,
            "lave-toi\n  laver\n    Pronominal : Impératif Présent à la 2° personne du singulier\n");
}

TEST(CliIdentifier, Json) {
  // All forms go into one JSON array. A found form has "trouvee": true and its "lectures". A form
  // found as nothing has empty lectures, a "message", and suggestion objects with texte, genre,
  // libelle_genre, explication and cout.
  auto r = Identifier({"--format", "json", "aimons", "il a prit"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(
      r.sortie.find("[\n{\"forme\": \"aimons\", \"trouvee\": true, \"lectures\": [{\"infinitif\": \"aimer\""),
      0u);
  EXPECT_NE(r.sortie.find("{\"forme\": \"il a prit\", \"trouvee\": false, \"lectures\": [], \"message\": "
                          "\"Recherche infructueuse. Vérifiez ces points:"),
            std::string::npos);
  EXPECT_NE(r.sortie.find(
                "{\"texte\": \"il a pris\", \"genre\": \"autre-cellule\", \"libelle_genre\": \"autre temps "
                "ou personne du verbe\", \"explication\": \"« prit » : passé simple ; après l'auxiliaire, le "
                "participe passé\", \"cout\": "),
            std::string::npos);
  // The last three characters show the array closes on a line of its own followed by a final
  // newline.
  EXPECT_EQ(r.sortie.substr(r.sortie.size() - 3), "\n]\n");
  // Nothing given: an empty array.
  r = Identifier({"--format", "json", "-"}, "");
  // Empty standard input gives the compact "[]\n", not the multi-line layout used when there are
  // elements.
  EXPECT_EQ(r.sortie, "[]\n");
}

TEST(CliIdentifier, Aide) {
  // The long and short help options behave alike; streaming the option into each expectation names
  // the spelling that failed.
  for (const char* option : {"--help", "-h"}) {
    const auto r = Identifier({option});
    EXPECT_EQ(r.code, 0) << option;
    EXPECT_NE(r.sortie.find("rorur-cli identifier [options] FORME"), std::string::npos) << option;
    EXPECT_NE(r.sortie.find("--format texte|tsv|json"), std::string::npos) << option;
    EXPECT_TRUE(r.erreurs.empty()) << option;
  }
}

TEST(CliIdentifier, Utilisation) {
  // Code 2 marks usage errors: no form at all, an unknown format, or an option this subcommand
  // does not take.
  EXPECT_EQ(Identifier({}).code, 2);
  EXPECT_EQ(Identifier({"--format", "xml", "aimons"}).code, 2);
  EXPECT_EQ(Identifier({"--voix", "active", "aimons"}).code, 2);
  std::istringstream in;
  std::ostringstream out, err;
  // Executer is called directly. An unreadable lexicon path gives code 3, kept apart from usage
  // errors. "--help" with no subcommand exits 0, and its text names the identifier subcommand.
  EXPECT_EQ(cli::Executer({"identifier", "--lexique", "/nulle/part/vorav00.dat", "aimons"}, in, out, err), 3);
  EXPECT_EQ(cli::Executer({"--help"}, in, out, err), 0);
  EXPECT_NE(out.str().find("rorur-cli identifier"), std::string::npos);
}

}  // namespace
}  // namespace rorur::test
