// A document written beside its place and put there whole.  The bytes go to
// a file of the same folder that has no name (or a hidden one where the file
// system cannot make a file without one); it takes the document's name only
// once written and synced.  Any failure on the way removes it: the place
// keeps what it held, and a half-written document never shows.
#pragma once

#include <cstddef>
#include <string>

namespace rorur {

// The French reason of a system error: "plus de place sur le disque",
// "accès refusé"... (Windows-1252).
std::string RaisonSysteme(int erreur);

class TFichierSortie {
 public:
  TFichierSortie() = default;
  TFichierSortie(const TFichierSortie&) = delete;
  TFichierSortie& operator=(const TFichierSortie&) = delete;
  // A document neither validated nor abandoned is abandoned.
  ~TFichierSortie();

  // Checks the place and opens the file the bytes go to.  Refused, with
  // Message(): a folder that does not exist or is no folder, a place that is
  // a folder, a file already there unless `remplacer`, a read-only file, a
  // folder where no file can be made.
  bool Ouvrir(const std::string& chemin, bool remplacer);

  // Appends bytes.  The first failure is kept: the following writes do
  // nothing and Valider refuses.
  bool Ecrire(const void* octets, std::size_t n);
  // A failure met elsewhere (a system error number, 0 when unknown).
  void Echouer(int erreur);
  bool EnEchec() const { return erreur_ >= 0; }

  // Syncs the bytes and gives the file its name; false, with Message() and
  // nothing left behind, when that fails or a write failed.
  bool Valider();
  // Removes what was written.
  void Abandonner();

  const std::string& Chemin() const { return chemin_; }
  // Refused because a file of that name is there (and may not be replaced).
  bool Existant() const { return existant_; }
  // Why the document could not be written (Windows-1252), without a final
  // full stop.
  const std::string& Message() const { return message_; }

 private:
  bool Refuser(std::string message);
  bool Existe();
  void Fermer();

  std::string chemin_, dossier_, temporaire_;
  std::string message_;
  int fd_ = -1;
  int erreur_ = -1;  // the first failure (0 when unknown), -1 none
  bool remplacer_ = false;
  bool existant_ = false;
  unsigned mode_ = 0644;
};

}  // namespace rorur
