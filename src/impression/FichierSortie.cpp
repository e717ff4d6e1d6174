/*
 * Writes an output file so that the target name is given only once the data is whole and synced.
 * Ouvrir checks the folder and any file already at the path, then opens an unnamed O_TMPFILE in
 * that folder, or, where that is unsupported, a hidden temporary file named after the target.
 * Ecrire appends and remembers the first error. Valider syncs the data and gives it its final
 * name, while Refuser records a French message and removes any temporary file. Calls go Ouvrir,
 * any number of Ecrire, then Valider; the destructor abandons whatever was not validated.
 */
#include "impression/FichierSortie.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "core/Cp1252.h"
#include "core/FileUtil.h"

namespace rorur {

namespace {

std::string Guillemets(const std::string& chemin) {
  // Paths are UTF-8, so they are converted for the Windows-1252 message and set between French
  // guillemets.
  return std::string("« "_w) + DepuisUtf8Approche(chemin) + std::string(" »"_w);
}

std::string Dans(const std::string& dossier, const std::string& nom) {
  // Joins with exactly one slash; an empty folder gives the bare name.
  if (dossier.empty()) return nom;
  return dossier.back() == '/' ? dossier + nom : dossier + '/' + nom;
}

}  // namespace

std::string RaisonSysteme(int erreur) {
  // A code not listed keeps its number in the message; 0 gives a generic write error.
  switch (erreur) {
    case ENOSPC: return "plus de place sur le disque";
    case EDQUOT: return std::string("quota du disque dépassé"_w);
    case EFBIG: return "fichier trop grand";
    case EACCES:
    case EPERM: return std::string("accès refusé"_w);
    case EROFS: return std::string("disque en lecture seule");
    case EIO: return std::string("erreur d'entrée-sortie du disque"_w);
    case ENAMETOOLONG: return "nom trop long";
    case ENOENT: return "dossier introuvable";
    case ENOTDIR: return "un dossier du chemin n'en est pas un";
    case EISDIR: return "c'est un dossier";
    case 0: return std::string("erreur d'écriture"_w);
    default: return std::string("erreur système "_w) + std::to_string(erreur);
  }
}

TFichierSortie::~TFichierSortie() { Abandonner(); }

// Always returns false, so callers can return it directly; it also closes the descriptor and
// removes the temporary file.
bool TFichierSortie::Refuser(std::string message) {
  message_ = std::move(message);
  Abandonner();
  return false;
}

bool TFichierSortie::Existe() {
  const bool r = Refuser("Le fichier " + Guillemets(chemin_) + std::string(" existe déjà"_w));
  // The flag is set after Refuser, which leaves it alone, so the caller can tell this refusal from
  // the others.
  existant_ = true;
  return r;
}

bool TFichierSortie::Ouvrir(const std::string& chemin, bool remplacer) {
  // Clears all state from an earlier use; an erreur_ of -1 means no write has failed yet.
  Abandonner();
  message_.clear();
  erreur_ = -1;
  existant_ = false;
  chemin_ = chemin;
  remplacer_ = remplacer;
  // An empty path or one ending in '/' names no file.
  if (chemin.empty() || chemin.back() == '/') return Refuser("Aucun nom de fichier n'est donné");
  dossier_ = DossierOuCourant(chemin);

  struct stat st {};
  if (stat(dossier_.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR)
      return Refuser("Le dossier " + Guillemets(dossier_) + " n'existe pas");
    return Refuser("Le dossier " + Guillemets(dossier_) + " est inaccessible (" + RaisonSysteme(errno) + ")");
  }
  if (!S_ISDIR(st.st_mode)) return Refuser(Guillemets(dossier_) + " n'est pas un dossier");

  // The umask can only be read by setting it, so it is set to 0 and restored at once; a new file
  // gets 0666 minus the mask, so a mask of 022 gives 0644.
  const mode_t masque = umask(0);
  umask(masque);
  mode_ = 0666 & ~masque;
  // lstat judges a symbolic link as a link rather than its target, while the stat below copies the
  // permission bits of the file being replaced.
  if (lstat(chemin.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return Refuser(Guillemets(chemin) + " est un dossier");
    if (!remplacer) return Existe();
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
      return Refuser(Guillemets(chemin) + " n'est pas un fichier ordinaire");
    if (LectureSeule(chemin)) return Refuser("Le fichier " + Guillemets(chemin) + " est en lecture seule");
    if (stat(chemin.c_str(), &st) == 0) mode_ = st.st_mode & 07777;
  }

  auto refusDossier = [&](int e) {
    return Refuser(std::string("Impossible d'écrire dans le dossier "_w) + Guillemets(dossier_) + " (" +
                   RaisonSysteme(e) + ")");
  };
  // Without a name until it is whole, where the file system allows it.
  fd_ = open(dossier_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode_);
  if (fd_ < 0) {
    // Only these errors mean O_TMPFILE cannot be used here and lead to the fallback; any other
    // error is a real failure to write in the folder.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return refusDossier(errno);
    // The hidden name is "." + name + ".XXXXXX", and mkostemp replaces the X's and creates the
    // file exclusively.
    std::string modele = Dans(dossier_, "." + NomDe(chemin) + ".XXXXXX");
    std::vector<char> t(modele.begin(), modele.end());
    t.push_back('\0');
    fd_ = mkostemp(t.data(), O_CLOEXEC);
    if (fd_ < 0) return refusDossier(errno);
    temporaire_ = t.data();
    // mkostemp creates the file with mode 0600, so the mode worked out above is applied here.
    fchmod(fd_, mode_);
  }
  return true;
}

bool TFichierSortie::Ecrire(const void* octets, std::size_t n) {
  // After the first failure every later write is refused, so nothing is written past the error.
  if (fd_ < 0 || erreur_ >= 0) return false;
  const char* p = static_cast<const char*>(octets);
  while (n > 0) {
    const ssize_t k = write(fd_, p, n);
    // An interrupted write is retried, and a write of zero bytes counts as EIO so the loop cannot
    // spin forever.
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) {
      Echouer(k < 0 ? errno : EIO);
      return false;
    }
    p += k;
    n -= static_cast<std::size_t>(k);
  }
  return true;
}

void TFichierSortie::Echouer(int erreur) {
  // Only the first error is kept, so the message reports the original cause.
  if (erreur_ < 0) erreur_ = erreur;
}

void TFichierSortie::Fermer() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

void TFichierSortie::Abandonner() {
  Fermer();
  if (!temporaire_.empty()) unlink(temporaire_.c_str());
  temporaire_.clear();
}

bool TFichierSortie::Valider() {
  if (fd_ < 0) {
    if (message_.empty()) message_ = "Le fichier " + Guillemets(chemin_) + " n'est pas ouvert";
    return false;
  }
  auto echec = [&](int e) {
    return Refuser("Le fichier " + Guillemets(chemin_) + std::string(" n'a pas été écrit ("_w) +
                   RaisonSysteme(e) + ")");
  };
  if (erreur_ >= 0) return echec(erreur_);
  // The data is synced before it gets a name, so a visible name never points at unwritten data.
  if (fsync(fd_) != 0) return echec(errno);

  if (temporaire_.empty()) {
    // The nameless file gets a name: the document's own when nothing may be
    // replaced (a file that appeared meanwhile stays), else a hidden one.
    const std::string lien = "/proc/self/fd/" + std::to_string(fd_);
    if (!remplacer_) {
      if (linkat(AT_FDCWD, lien.c_str(), AT_FDCWD, chemin_.c_str(), AT_SYMLINK_FOLLOW) != 0) {
        const int e = errno;
        if (e == EEXIST) return Existe();
        return echec(e);
      }
      Fermer();
      return true;
    }
    // Up to 16 hidden names made from the process id and the attempt number; EEXIST moves on to
    // the next name, and any other error ends the write.
    for (int essai = 0; essai < 16 && temporaire_.empty(); ++essai) {
      const std::string nom =
          Dans(dossier_, "." + NomDe(chemin_) + "." + std::to_string(getpid()) + "." + std::to_string(essai));
      if (linkat(AT_FDCWD, lien.c_str(), AT_FDCWD, nom.c_str(), AT_SYMLINK_FOLLOW) == 0)
        temporaire_ = nom;
      else if (errno != EEXIST)
        return echec(errno);
    }
    if (temporaire_.empty()) return echec(EEXIST);
  }
  Fermer();
  if (!remplacer_) {
    // A hidden file takes the name only if no file has it.
    if (link(temporaire_.c_str(), chemin_.c_str()) == 0) {
      unlink(temporaire_.c_str());
      temporaire_.clear();
      return true;
    }
    if (errno == EEXIST) return Existe();
    struct stat st {};
    // Any other link failure still counts as an existing file if the target now exists; otherwise
    // it falls through to rename.
    if (lstat(chemin_.c_str(), &st) == 0) return Existe();
  }
  // rename puts the file in place of the target in one step, replacing any file already there.
  if (rename(temporaire_.c_str(), chemin_.c_str()) != 0) return echec(errno);
  temporaire_.clear();
  // Syncing the folder makes the new entry persist; a failure to open or sync it is ignored.
  const int d = open(dossier_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d >= 0) {
    fsync(d);
    close(d);
  }
  return true;
}

}  // namespace rorur
