#include "Reglages.h"
#include "Sortie.h"

#include <ostream>

#include "core/Chemins.h"
#include "core/Cp1252.h"
#include "core/FileUtil.h"

namespace rorur::cli {

namespace {

// What a read of the settings file found, in UTF-8, starting with a small
// letter after the tool's name; the path is shown as it was typed.
std::string TexteLecture(TLectureOptions lecture, const std::string& chemin) {
  const TTexteLectureOptions t = TexteLectureOptionsAutour(lecture);
  std::string avant(t.Avant);
  if (!avant.empty()) avant[0] = static_cast<char>(MinusculeCp1252(static_cast<unsigned char>(avant[0])));
  return VersUtf8(avant) + Visible(chemin) + VersUtf8(t.Apres);
}

}  // namespace

TReglagesCli::TReglagesCli(std::ostream& erreurs) : erreurs_(erreurs), boite_(erreurs), reglages_(&boite_) {
  // A file that fails its checks stays where it is, for the program to set
  // aside at its next start.
  reglages_.MiseDeCote = false;
}

bool TReglagesCli::Charger(const std::string& fichier) {
  const bool nomme = !fichier.empty();
  reglages_.FichierOptions = nomme ? fichier : CheminOptions(DossierProgramme() + "rorur.svg");
  if (reglages_.ChargerOptions()) {
    reglages_.AppliquerOptions();
    return true;
  }
  // Questions drawn under other options than those asked for would be a
  // wrong exercise.
  const bool vide = reglages_.Lecture == TLectureOptions::Absente && FichierExiste(reglages_.FichierOptions);
  if (nomme && !vide) {
    erreurs_ << "rorur-cli : " << TexteLecture(reglages_.Lecture, reglages_.FichierOptions) << "\n";
    return false;
  }
  if (reglages_.Lecture != TLectureOptions::Absente)
    erreurs_ << "rorur-cli : " << TexteLecture(reglages_.Lecture, reglages_.FichierOptions)
             << " Les options par défaut sont utilisées.\n";
  reglages_.OptionsParDefaut();
  return true;
}

std::optional<long> LireEntier(const std::string& s, long max) {
  if (s.empty() || s.size() > 10) return std::nullopt;
  long n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n > max) return std::nullopt;
  return n;
}

}  // namespace rorur::cli
