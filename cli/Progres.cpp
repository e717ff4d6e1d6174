// "rorur-cli progres": the summary of the learner's answers kept in the
// history, as « Mes progrès » shows it.  Reading only: a history that does
// not exist yet is not made.
#include "Arguments.h"
#include "Sortie.h"

#include <sys/stat.h>

#include <ostream>
#include <string_view>

#include "core/Cp1252.h"
#include "history/Historique.h"

namespace rorur::cli {

namespace {

// The summary line of the command, given to CommandeProgres.
constexpr std::string_view kResume =
    "  rorur-cli progres [--format texte|tsv|json]\n"
    "                                         le bilan des réponses aux exercices enregistrées\n";

// The details of the options; they must match --format and --historique as registered in Progres.
constexpr std::string_view kDetails = R"(Options de « progres » :
  --format texte|tsv|json     texte (par défaut), une ligne par rang (tsv) ou JSON
  --historique CHEMIN         autre fichier d'historique (par défaut celui de rorur)
Le bilan donne la réussite par exercice, mode, temps, groupe, forme de phrase et semaine, les
vingt verbes les plus manqués avec leur erreur la plus fréquente, et l'état de la révision des
erreurs. Format tsv : section, libellé, réponses, justes, taux de réussite en pour cent (le
point pour décimale) ; les lignes « verbe » ajoutent l'erreur la plus fréquente, les lignes
« boite » donnent le nombre d'erreurs de chaque boîte de révision, les acquises et celles à
revoir aujourd'hui.
)";

enum class TFormat { Texte, Tsv, Json };

// With no history file, a default TResumeProgres is printed in the chosen format, and the status
// is still 0.
int Progres(TArguments& a, const TFlux& flux) {
  TFormat format = TFormat::Texte;
  std::string chemin;
  a.Choix({"--format"}, "--format demande texte, tsv ou json.", "format inconnu", "texte, tsv ou json",
          {{"texte", TFormat::Texte}, {"tsv", TFormat::Tsv}, {"json", TFormat::Json}}, format);
  a.Valeur({"--historique"}, "--historique demande un chemin.", chemin);
  if (const auto fin = a.Lire(flux.sortie, flux.erreurs)) return *fin;
  if (chemin.empty()) chemin = CheminHistorique();

  // Messages from reading the history go to the error stream in UTF-8.
  TBoiteErreurs boite(flux.erreurs);
  TResumeProgres r;
  struct stat st {};
  // The history is opened only when stat finds the path, so a missing file gives the empty summary
  // instead of being opened.
  if (!chemin.empty() && stat(chemin.c_str(), &st) == 0) {
    THistorique historique(chemin, &boite);
    // The current instant is passed in so that the summary can place answers in weeks and tell
    // which errors are due today.
    r = historique.Resume(InstantSysteme());
  }
  TSortie out(flux.sortie);
  // Each format renders the same summary r, already in UTF-8.
  switch (format) {
    case TFormat::Texte: out.Utf8(ResumeEnTexte(r)); break;
    case TFormat::Tsv: out.Utf8(ResumeEnTsv(r)); break;
    case TFormat::Json: out.Utf8(ResumeEnJson(r)); break;
  }
  return 0;
}

}  // namespace

extern const TCommande CommandeProgres = {"progres", kResume, kDetails, {}, Progres};

}  // namespace rorur::cli
