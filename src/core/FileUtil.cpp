/*
 * Answers, for a path, the questions asked before the options file is written: does its folder
 * exist or take new files, what medium holds it, and how much room is left. Folder and name are
 * cut at the last '/'. Each medium query first climbs to the nearest existing folder, so a path
 * under folders not yet created can still be examined.
 */
#include "core/FileUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "core/Chemins.h"

namespace rorur {

namespace {

bool EstDossier(const std::string& chemin) {
  struct stat st {};
  return stat(chemin.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The nearest existing folder that holds (or would hold) `chemin`.
std::string AncetreExistant(const std::string& chemin) {
  std::string c = chemin.empty() ? "." : chemin;
  struct stat st {};
  // An existing file yields its own folder, or "." for a bare name such as "notes.txt". Otherwise
  // the parents are tried upward, so for "/a/b/c" with only /a present the loop returns "/a".
  if (stat(c.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? c : (DossierDe(c).empty() ? "." : DossierDe(c));
  for (std::string d = DossierDe(c);; d = DossierDe(d)) {
    if (d.empty()) return ".";
    if (EstDossier(d)) return d;
    // Reaching a root that is not a folder gives "", which the medium queries turn into
    // Indetermine, false or -1.
    if (d == "/") return "";
  }
}

constexpr long kIso9660 = 0x9660;
constexpr long kUdf = 0x15013346;

bool Amovible(dev_t dev) {
  // The entry is named major:minor. When the device's own entry gives no value, the parent entry
  // is read next, and the first readable value decides.
  std::string base = "/sys/dev/block/" + std::to_string(major(dev)) + ":" + std::to_string(minor(dev));
  for (const char* f : {"/removable", "/../removable"}) {
    std::ifstream in(base + f);
    int v = 0;
    if (in >> v) return v == 1;
  }
  return false;
}

}  // namespace

std::string DossierDe(const std::string& chemin) {
  auto p = chemin.rfind('/');
  if (p == std::string::npos) return "";
  if (p == 0) return "/";
  return chemin.substr(0, p);
}

std::string NomDe(const std::string& chemin) {
  auto p = chemin.rfind('/');
  return p == std::string::npos ? chemin : chemin.substr(p + 1);
}

std::string DossierOuCourant(const std::string& chemin) {
  std::string d = DossierDe(chemin);
  return d.empty() ? std::string(".") : d;
}

bool DossierInscriptible(const std::string& chemin) {
  std::string d = DossierOuCourant(chemin);
  // mkstemp fills the six X's with a unique suffix, and the root gets no doubled slash. The probe
  // is unlinked at once, so success leaves nothing behind.
  std::string modele = d + (d == "/" ? "" : "/") + ".rorur-essai-XXXXXX";
  std::vector<char> nom(modele.begin(), modele.end());
  nom.push_back('\0');
  int fd = mkstemp(nom.data());
  if (fd < 0) return false;
  unlink(nom.data());
  close(fd);
  return true;
}

bool CreerDossier(const std::string& dossier) {
  if (dossier.empty() || EstDossier(dossier)) return !dossier.empty();
  std::string parent = DossierDe(dossier);
  // Parents are created first, by recursion. A failed mkdir is not read, because success is judged
  // by whether the folder exists afterwards. The parent != dossier test stops recursion on a path
  // that is its own parent.
  if (!parent.empty() && parent != dossier && !EstDossier(parent)) CreerDossier(parent);
  mkdir(dossier.c_str(), 0777);
  return EstDossier(dossier);
}

TTypeLecteur TypeLecteur(const std::string& chemin) {
  std::string d = AncetreExistant(chemin);
  if (d.empty()) return TTypeLecteur::Indetermine;
  struct statvfs vfs {};
  struct statfs fs {};
  struct stat st {};
  // All three lookups must succeed. The read-only flag and the CD file-system types are checked
  // before removability, so a read-only removable drive counts as LectureSeule.
  if (statvfs(d.c_str(), &vfs) != 0 || statfs(d.c_str(), &fs) != 0 || stat(d.c_str(), &st) != 0)
    return TTypeLecteur::Indetermine;
  if ((vfs.f_flag & ST_RDONLY) != 0 || fs.f_type == kIso9660 || fs.f_type == kUdf)
    return TTypeLecteur::LectureSeule;
  return Amovible(st.st_dev) ? TTypeLecteur::Amovible : TTypeLecteur::Fixe;
}

bool LecteurPret(const std::string& chemin) {
  std::string d = AncetreExistant(chemin);
  struct statvfs vfs {};
  return !d.empty() && statvfs(d.c_str(), &vfs) == 0 && vfs.f_blocks > 0;
}

std::int64_t EspaceLibre(const std::string& chemin) {
  std::string d = AncetreExistant(chemin);
  struct statvfs vfs {};
  if (d.empty() || statvfs(d.c_str(), &vfs) != 0) return -1;
  // Blocks available to an unprivileged user times the fragment size: 1000 blocks of 4096 bytes
  // give 4096000.
  return static_cast<std::int64_t>(vfs.f_bavail) * static_cast<std::int64_t>(vfs.f_frsize);
}

bool EspaceInsuffisant(const std::string& chemin, std::int64_t octets) {
  struct stat st {};
  // An existing file is replaced, so only the growth must fit: writing 5000 bytes over a 3000-byte
  // file needs 2000 free.
  if (stat(chemin.c_str(), &st) == 0) return octets - st.st_size > EspaceLibre(chemin);
  if (errno == ENOENT) return EspaceLibre(chemin) < octets;
  return true;
}

bool LectureSeule(const std::string& chemin) {
  struct stat st {};
  if (stat(chemin.c_str(), &st) != 0) return false;
  // The permission bits catch a file nobody may write; access() catches one this user may not
  // write.
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(chemin.c_str(), W_OK) != 0;
}

std::string CheminOptions(const std::string& chemin, const TLireEnvironnement& env) {
  if (FichierExiste(chemin) || DossierInscriptible(chemin)) return chemin;
  auto lire = [&](const char* nom) -> std::string {
    const char* v = env ? env(nom) : std::getenv(nom);
    return v ? std::string(v) : std::string();
  };
  std::string base = lire("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is ignored like an unset one. env lets a caller supply the
  // variables instead of the process environment.
  if (base.empty() || base.front() != '/') {
    std::string home = lire("HOME");
    if (home.empty() || home.front() != '/') return "";
    base = home + "/.config";
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base + "/Zazuda/Vaziv7/" + NomDe(chemin);
}

}  // namespace rorur
