// rorur-cli and the history, run in-process: the exercises record their
// answers (unless told not to, by an option or by the program's
// preferences), --revision asks the mistakes that are due first, and
// « progres » writes the summary in its three formats without making a
// history that does not exist.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>

#include "Commandes.h"
#include "Fixture.h"
#include "LancerCli.h"
#include "core/Options.h"
#include "history/Historique.h"

namespace rorur::test {
namespace {

// One day as 24 × 60 × 60 × 1000. The tests subtract it from InstantSysteme values to back-date
// history entries.
constexpr std::int64_t kJour = 86'400'000;

// stat returns 0 when the path exists. It is used to prove a run created no file or folder; the
// struct's contents are never read.
bool Existe(const std::string& chemin) {
  struct stat st {};
  return stat(chemin.c_str(), &st) == 0;
}

// A per-test bench: a fresh temporary folder holding the history and options paths. Its
// constructor saves default settings, so each exercise run starts from the same preferences.
struct TBanc {
  std::string dossier = DossierTemporaire();
  std::string historique = dossier + "historique.sqlite";
  std::string options = dossier + "rorur.svg";

  TBanc() {
    // The program's settings as a new user has them, saved.
    TOptionsProgramme o;
    o.FichierOptions = options;
    // The callback answers Fixe for any path. It is set before the defaults are applied, so they
    // do not depend on the machine running the test.
    o.Systeme.TypeLecteur = [](const std::string&) { return TTypeLecteur::Fixe; };
    o.OptionsParDefaut();
    EXPECT_TRUE(o.SauverOptions());
  }
  TResultatCli Exercice(const std::string& exercice, const std::string& entree,
                        std::vector<std::string> plus = {}) {
    // Every run points at the bench's lexicon, options and history. "--graine 11" keeps the
    // questions drawn the same from run to run; extra options go last.
    std::vector<std::string> a = {"exercice", exercice,       "--lexique", CheminLexique(), "--options",
                                  options,    "--historique", historique,  "--graine",      "11"};
    a.insert(a.end(), plus.begin(), plus.end());
    return ExecuterCli(a, entree);
  }
  std::int64_t Reponses() {
    // The history is opened anew on each call, so the count reflects what the separate run just
    // wrote.
    THistorique h(historique);
    return h.Contenu().Reponses;
  }
};

TEST(CliHistorique, ChaqueExerciceEnregistre) {
  TBanc b;
  // "zzz" is a wrong answer and "!" asks for the solution; both count as recorded answers.
  EXPECT_EQ(b.Exercice("conjuguer", "zzz\n!\n", {"--questions", "1"}).code, 0);
  EXPECT_EQ(b.Reponses(), 2);  // the wrong answer and the solution
  // A whole tense to identify (the options of a new user): three fields
  // judged, then the solution.
  EXPECT_EQ(b.Exercice("identifier", "zzzer\nIndicatif\nPrésent\n!\n", {"--questions", "1"}).code, 0);
  // Two more records from the identify run bring the total from 2 to 4.
  EXPECT_EQ(b.Reponses(), 4);
  // Only "more than four" is asserted for classer, since its number of recorded answers is not
  // pinned here.
  const TResultatCli cl = b.Exercice("classer", "!\n", {"--questions", "1"});
  EXPECT_EQ(cl.code, 0) << cl.erreurs;
  EXPECT_GT(b.Reponses(), 4);
  THistorique h(b.historique);
  const TResumeProgres r = h.Resume(InstantSysteme());
  // Exactly two answers filed under otCn shows the later exercises were filed under their own
  // entries, not conjuguer's.
  EXPECT_EQ(r.ParExercice[otCn].Reponses, 2);
  EXPECT_GE(r.ParExercice[otCl].Reponses, 1);
}

TEST(CliHistorique, SansHistoriqueRienNEstEcrit) {
  TBanc b;
  // With "--sans-historique", the history file is never created, and the run still succeeds
  // silently.
  const TResultatCli r = b.Exercice("conjuguer", "zzz\n!\n", {"--questions", "1", "--sans-historique"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.erreurs, "");
  EXPECT_FALSE(Existe(b.historique));
  // The program's preference says the same.
  TOptionsProgramme o;
  o.FichierOptions = b.options;
  ASSERT_TRUE(o.ChargerOptions());
  // The saved options are loaded, then this preference is set and saved back. Without the
  // command-line option, only the saved file keeps the next run from writing history.
  o.PrSansHistorique = 1;
  o.Systeme.TypeLecteur = [](const std::string&) { return TTypeLecteur::Fixe; };
  ASSERT_TRUE(o.SauverOptions());
  EXPECT_EQ(b.Exercice("conjuguer", "zzz\n!\n", {"--questions", "1"}).code, 0);
  EXPECT_FALSE(Existe(b.historique));
}

TEST(CliHistorique, RevisionDAbordPuisCommeDHabitude) {
  TBanc b;
  {
    // A mistake two days ago: due today.
    THistorique h(b.historique);
    // The wrong answer is dated two days back so that the revision treats it as due.
    TReponseNotee n;
    n.Instant = InstantSysteme() - 2 * kJour;
    n.Verbe = "aimer";
    n.Groupe = 1;
    n.Temps = TpIndPre;
    n.Personne = pNous;
    n.Verdict = TVerdict::Faux;
    h.Noter(n);
  }
  // Two questions with --revision. The due mistake comes first, marked "(révision)", and "nous
  // aimons" answers it correctly. The next question is then drawn as usual, announced by the line
  // checked below.
  const TResultatCli r = b.Exercice("conjuguer", "nous aimons\n!\n", {"--questions", "2", "--revision"});
  EXPECT_EQ(r.code, 0) << r.erreurs;
  EXPECT_EQ(
      r.sortie.substr(0, r.sortie.find('\n')),
      "Question 1 (révision) : conjuguez « aimer » — voix active, Indicatif présent, 1° personne du pluriel");
  const auto plus = r.sortie.find(
      "Plus d'erreur à réviser aujourd'hui : questions tirées comme d'habitude.\nQuestion 2 : ");
  EXPECT_NE(plus, std::string::npos) << r.sortie;
  THistorique h(b.historique);
  const auto boites = h.Boites(otCn);
  const auto aimer =
      std::find_if(boites.begin(), boites.end(), [](const auto& e) { return e.first.Verbe == "aimer"; });
  ASSERT_NE(aimer, boites.end());
  // After the correct revision answer, aimer's entry in the boxes of otCn is in box 2.
  EXPECT_EQ(aimer->first.Boite, 2);
}

TEST(CliProgres, SansHistoriqueNeCreeRien) {
  const std::string d = DossierTemporaire();
  // The history path lies inside a folder that does not exist. progres reports no answers with
  // code 0 and leaves the folder uncreated.
  const TResultatCli r = ExecuterCli({"progres", "--historique", d + "absent/historique.sqlite"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.sortie, "Aucune réponse enregistrée pour le moment.\n");
  EXPECT_FALSE(Existe(d + "absent"));
  EXPECT_EQ(ExecuterCli({"progres", "--format", "xml"}).code, 2);
  // The unknown-format message starts right after the "rorur-cli : " prefix; its position equals
  // the prefix's length.
  EXPECT_EQ(ExecuterCli({"progres", "--format", "xml"})
                .erreurs.find("format inconnu : « xml » (texte, tsv ou json)."),
            std::string("rorur-cli : ").size());
}

TEST(CliProgres, TroisFormats) {
  TBanc b;
  {
    THistorique h(b.historique);
    TReponseNotee n;
    n.Instant = InstantSysteme();
    n.Verbe = "aller";
    n.Groupe = 3;
    n.Temps = TpIndPco;
    n.Personne = pJe;
    // The same question is recorded twice, once wrong with a diagnostic and once right. That gives
    // 2 answers, 1 right, 50 %, and one error for aller.
    n.Verdict = TVerdict::Faux;
    n.Diagnostic = 16;
    h.Noter(n);
    n.Verdict = TVerdict::Juste;
    h.Noter(n);
  }
  const TResultatCli texte = ExecuterCli({"progres", "--historique", b.historique});
  EXPECT_EQ(texte.code, 0);
  // rfind with position 0 is a starts-with check; the date that follows is left unchecked.
  EXPECT_EQ(texte.sortie.rfind("Mes progrès : 2 réponses le ", 0), 0u) << texte.sortie;
  // The text format writes French numbers, with a decimal comma and a no-break space before %. TSV
  // and JSON write 50.0.
  EXPECT_NE(texte.sortie.find("50,0\u00A0% de réussite."), std::string::npos);
  EXPECT_NE(texte.sortie.find("   1. aller  1 erreur sur 2    Vous devez utiliser l'auxiliaire être\n"),
            std::string::npos)
      << texte.sortie;
  const TResultatCli tsv = ExecuterCli({"progres", "--historique", b.historique, "--format", "tsv"});
  // A TSV summary row holds a category, its label, the answers, the right answers and the rate.
  EXPECT_NE(tsv.sortie.find("\ntemps\tIndicatif passé composé\t2\t1\t50.0\n"), std::string::npos)
      << tsv.sortie;
  EXPECT_NE(tsv.sortie.find("\ngroupe\t3e groupe\t2\t1\t50.0\n"), std::string::npos);
  const TResultatCli json = ExecuterCli({"progres", "--historique", b.historique, "--format", "json"});
  EXPECT_EQ(json.sortie.rfind("{\n  \"reponses\": 2, \"justes\": 1, \"taux\": 50.0,", 0), 0u) << json.sortie;
  EXPECT_EQ(json.sortie.back(), '\n');
}

}  // namespace
}  // namespace rorur::test
