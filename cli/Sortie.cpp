#include "Sortie.h"

#include "core/Chemins.h"

namespace rorur::cli {

int ErreurUsage(std::ostream& err, const std::string& msg) {
  err << "rorur-cli : " << msg << "\nTapez « rorur-cli --help » pour l'aide.\n";
  return 2;
}

bool ChargerLexique(TLexique& lexique, const std::string& chemin, std::ostream& err) {
  const std::string fichier =
      chemin.empty() ? DossierDonnees(std::string(NomFichierDonnees)) + std::string(NomFichierDonnees)
                     : chemin;
  try {
    lexique.Charger(fichier);
  } catch (const ErreurLexique& e) {
    err << VersUtf8(e.Message()) << "\n";
    return false;
  }
  return true;
}

}  // namespace rorur::cli
