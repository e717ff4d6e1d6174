/*
 * Finds the running program's folder through /proc/self/exe and chooses where a data file is read
 * from: beside the program, then ../share/rorur beside it, then the data folder fixed at build
 * time.
 */
#include "core/Chemins.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>

#ifndef RORUR_DATADIR
#define RORUR_DATADIR "/usr/local/share/rorur"
#endif

namespace rorur {

std::string DossierProgramme() {
  std::array<char, 4096> tampon{};
  // readlink adds no terminator, so exactly n bytes are copied below; a failure or an empty answer
  // falls back to the working folder.
  ssize_t n = readlink("/proc/self/exe", tampon.data(), tampon.size() - 1);
  if (n <= 0) return "./";
  std::string chemin(tampon.data(), static_cast<std::size_t>(n));
  auto p = chemin.rfind('/');
  return p == std::string::npos ? "./" : chemin.substr(0, p + 1);
}

std::string DossierDonneesInstalle() {
  std::string d = RORUR_DATADIR;
  if (d.empty() || d.back() != '/') d += '/';
  return d;
}

bool FichierExiste(const std::string& chemin) {
  struct stat st {};
  return stat(chemin.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string DossierDonnees(const std::string& nomFichier) {
  std::string prog = DossierProgramme();
  if (FichierExiste(prog + nomFichier)) return prog;
  // An installation moved elsewhere than its prefix: bin/../share/rorur.
  std::string relatif = prog + "../share/rorur/";
  if (FichierExiste(relatif + nomFichier)) return relatif;
  std::string inst = DossierDonneesInstalle();
  if (FichierExiste(inst + nomFichier)) return inst;
  // When no candidate holds the file, the program folder is answered so that the later open fails
  // and is reported there.
  return prog;
}

}  // namespace rorur
