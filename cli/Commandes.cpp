#include "Commandes.h"
#include "Arguments.h"
#include "Sortie.h"

#include <array>
#include <cerrno>
#include <istream>
#include <ostream>
#include <string_view>

namespace rorur::cli {

// Each defined in its own file.
extern const TCommande CommandeConjuguer, CommandeIdentifier, CommandeCorriger, CommandeExercice,
    CommandeProgres, CommandeLister, CommandeStatistiques, CommandeGrille;

namespace {

// The commands, in the order of the general help.
const std::array kCommandes = {
    &CommandeConjuguer, &CommandeIdentifier, &CommandeCorriger,     &CommandeExercice,
    &CommandeProgres,   &CommandeLister,     &CommandeStatistiques, &CommandeGrille,
};

constexpr std::string_view kTete = R"(rorur-cli — conjugaison des verbes français en ligne de commande

Utilisation :
)";

constexpr std::string_view kAideVersion = R"(  rorur-cli --help                       affiche cette aide
  rorur-cli COMMANDE --help              affiche l'aide d'une commande (« rorur-cli corriger --help »)
  rorur-cli --version                    affiche la version
)";

// What every command shares.
constexpr std::string_view kPied =
    R"(Un verbe tapé suit les règles de la case de saisie : 25 caractères au plus, des lettres, l'espace,
l'apostrophe et le trait d'union ; les majuscules sont lues comme des minuscules. Une ligne lue sur
l'entrée standard compte au plus 4096 octets.

Codes de sortie : 0 succès, 1 un verbe refusé ou une forme non retrouvée, 2 erreur d'utilisation,
3 lexique illisible, 4 sortie impossible à écrire (disque plein…) ou ligne d'entrée trop longue.
)";

constexpr std::string_view kVersion = "rorur-cli 0.1.0\n";

std::string AideGenerale() {
  std::string r(kTete);
  for (const TCommande* c : kCommandes) r += c->resume;
  r += kAideVersion;
  for (const TCommande* c : kCommandes)
    if (!c->details.empty()) (r += '\n') += c->details;
  (r += '\n') += kPied;
  return r;
}

std::string AideCommande(const TCommande& c) {
  if (!c.aide.empty()) return std::string(c.aide);
  std::string r = "Utilisation :\n";
  r += c.resume;
  if (!c.details.empty()) (r += '\n') += c.details;
  (r += '\n') += kPied;
  return r;
}

// The French reason of a failed write.
std::string RaisonEcriture(int erreur) {
  switch (erreur) {
    case ENOSPC: return "plus de place sur le disque";
    case EDQUOT: return "quota du disque dépassé";
    case EFBIG: return "fichier trop grand";
    case EPIPE: return "tube fermé";
    case EBADF: return "sortie fermée";
    case EACCES:
    case EPERM: return "accès refusé";
    case EIO: return "erreur d'entrée-sortie du disque";
    case 0: return "erreur d'écriture";
    default: return "erreur système " + std::to_string(erreur);
  }
}

int Commande(const std::vector<std::string>& a, const TFlux& flux) {
  if (a.empty()) return ErreurUsage(flux.erreurs, "aucune commande.");
  if (a[0] == "--help" || a[0] == "-h" || a[0] == "aide") {
    flux.sortie << AideGenerale();
    return 0;
  }
  if (a[0] == "--version") {
    flux.sortie << kVersion;
    return 0;
  }
  for (const TCommande* c : kCommandes)
    if (c->nom == a[0]) {
      TArguments arguments(c->nom, AideCommande(*c), {a.begin() + 1, a.end()});
      return c->executer(arguments, flux);
    }
  return ErreurUsage(flux.erreurs, "commande inconnue : « " + a[0] + " ».");
}

// The command line with its accents joined to their letters (« e » + U+0302
// is « ê »), so that every word, option value and verb reads as typed on a
// French keyboard.  A path is a name of the file system, taken byte for byte.
std::vector<std::string> Composes(const std::vector<std::string>& a) {
  std::vector<std::string> r;
  r.reserve(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    const bool chemin = i > 0 && (a[i - 1] == "--lexique" || a[i - 1] == "--options");
    r.push_back(chemin ? a[i] : ComposerUtf8(a[i]));
  }
  return r;
}

}  // namespace

int Executer(const std::vector<std::string>& arguments, std::istream& entree, std::ostream& sortie,
             std::ostream& erreurs) {
  // Every command's output, its help included, is checked here: what could
  // not be written is said, and the status tells it.
  TTamponVerifie tampon(sortie.rdbuf());
  std::ostream verifiee(&tampon);
  int code = 0;
  try {
    code = Commande(Composes(arguments), TFlux{entree, verifiee, erreurs});
    VerifierEcriture(verifiee);
  } catch (const ErreurEcriture& e) {
    sortie.setstate(std::ios::badbit);
    const int erreur = tampon.Erreur() != 0 ? tampon.Erreur() : e.erreur;
    erreurs << "rorur-cli : écriture impossible sur la sortie standard (" << RaisonEcriture(erreur) << ").\n";
    erreurs.flush();
    return CodeEntreeSortie;
  }
  return code;
}

}  // namespace rorur::cli
