#include "core/Options.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <utility>
#include <vector>

#include "core/Cp1252.h"

namespace rorur {

namespace {

// Offsets of the blocks in the file.
constexpr std::size_t OfsCrc = 0;
constexpr std::size_t OfsEtiquette = 4;
constexpr std::size_t OfsReserve = 8;
constexpr std::size_t OfsPreferences = 12;
constexpr std::size_t OfsCritere = 19;
constexpr std::size_t OfsTestCl = 319;
constexpr std::size_t OfsTestId = 430;
constexpr std::size_t OfsTestCn = 541;
constexpr std::size_t OfsPlacement = 652;
constexpr std::size_t OfsCarSpeciaux = 696;
static_assert(OfsCarSpeciaux + 1 == TailleFichierOptions);

// The CRC length is the file size modulo 65,536, so no more is ever read.
constexpr std::size_t LectureMax = 65536;
constexpr int CodeErreurInconnue = 1217;

using TImage = std::array<std::uint8_t, TailleFichierOptions>;

void Ecrire32(TImage& b, std::size_t ofs, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[ofs + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t Lire32(const TImage& b, std::size_t ofs) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | b[ofs + static_cast<std::size_t>(i)];
  return v;
}

std::array<std::int32_t*, 11> Champs(TPlacementFenetre& p) {
  return {&p.Longueur, &p.Drapeaux, &p.EtatAffichage, &p.MinX,   &p.MinY, &p.MaxX,
          &p.MaxY,     &p.Gauche,   &p.Haut,          &p.Droite, &p.Bas};
}

std::array<std::uint8_t*, 7> Champs(TPreferences& p) {
  return {&p.PrSauvePosition,  &p.PrSauveRecherche, &p.PrSauveClasser, &p.PrSauveIdentifier,
          &p.PrSauveConjuguer, &p.PrNouvOrtho,      &p.PrAffichage};
}

std::string AvecCode(std::string_view modele, int code) {
  std::string r(modele);
  auto p = r.find("%d");
  if (p != std::string::npos) r.replace(p, 2, std::to_string(code));
  return r;
}

std::string ErreurFichierCfg(int code) { return AvecCode("Erreur fichier. Code : %d (CFG)."_w, code); }
std::string ErreurInconnueCfg() {
  return AvecCode("Erreur inconnue. Code : %d (CFG)."_w, CodeErreurInconnue);
}
constexpr std::string_view MemoireSatureeCfg = "Espace mémoire saturé (CFG)."_w;

struct FermerFd {
  int fd = -1;
  ~FermerFd() {
    if (fd >= 0) close(fd);
  }
};

// A failure while reading or writing the file, with the message to show.
struct ErreurCfg {
  std::string message;
};

bool EcrireTout(int fd, const std::uint8_t* d, std::size_t n) {
  while (n > 0) {
    ssize_t k = write(fd, d, n);
    if (k < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    d += k;
    n -= static_cast<std::size_t>(k);
  }
  return true;
}

constexpr std::string_view MsgFichierOrdinaire =
    "La sauvegarde des options n'est possible que sur un fichier ordinaire."_w;

// Where the save goes: the file itself, or the regular file a link leads
// to.  Empty when the name stands for something else (a device, a pipe, a
// folder, a link to nothing): that is never replaced.
std::string CibleSauvegarde(const std::string& chemin) {
  struct stat st {};
  // Nothing there yet (or a folder missing on the way): the checks that
  // follow say whether it can be created.  A loop of links is nothing to save to.
  if (lstat(chemin.c_str(), &st) != 0) return errno == ELOOP ? std::string() : chemin;
  if (S_ISREG(st.st_mode)) return chemin;
  if (!S_ISLNK(st.st_mode) || stat(chemin.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  char reel[PATH_MAX];
  return realpath(chemin.c_str(), reel) ? std::string(reel) : std::string();
}

// The temporary files of a save are named ".rorur.svg.XXXXXX" beside the
// file, and locked while a save uses them.
std::string PrefixeTemporaire(const std::string& cible) {
  std::string r(1, '.');
  r.append(NomDe(cible));
  r.push_back('.');
  return r;
}

// A name in a folder ("/" has its separator already).
std::string Dans(const std::string& dossier, std::string_view nom) {
  std::string r = dossier;
  if (r != "/") r.push_back('/');
  r.append(nom);
  return r;
}
constexpr std::size_t kLongueurSuffixe = 6;

// Removes what saves killed on the way left behind: the temporary files of
// this settings file that no running save holds.
void NettoyerTemporaires(const std::string& dossier, const std::string& cible) {
  const std::string prefixe = PrefixeTemporaire(cible);
  DIR* d = opendir(dossier.c_str());
  if (!d) return;
  while (dirent* e = readdir(d)) {
    std::string_view nom(e->d_name);
    if (nom.size() != prefixe.size() + kLongueurSuffixe || nom.substr(0, prefixe.size()) != prefixe) continue;
    const std::string chemin = Dans(dossier, nom);
    struct stat st {};
    if (lstat(chemin.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) continue;
    FermerFd f{open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK)};
    if (f.fd >= 0 && flock(f.fd, LOCK_EX | LOCK_NB) == 0) unlink(chemin.c_str());
  }
  closedir(d);
}

// No room for a new file's bytes: a full disk, a spent quota, a size limit.
bool PlusDePlace(int err) { return err == ENOSPC || err == EDQUOT || err == EFBIG; }
// A temporary file cannot be made in the folder: the save goes in place.
bool SansTemporaire(int err) { return err == EACCES || err == EPERM || err == EROFS || PlusDePlace(err); }

// The outcome of a save through a temporary file.
enum class TRemplacement { Fait, SansTemporaire };

// Writes the image to a new file of the folder, then puts it in the place of
// the old one in a single step: a failure on the way leaves the previous
// file whole, and a kill leaves at most a locked temporary file, removed by
// the next save.
TRemplacement Remplacer(const std::string& dossier, const std::string& cible, const TImage& image) {
  mode_t mode = 0;
  struct stat st {};
  if (stat(cible.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    const mode_t masque = umask(0);
    umask(masque);
    mode = 0666 & ~masque;
  }
  const std::string base = Dans(dossier, PrefixeTemporaire(cible));
  std::string nom;
  // Without a name until it is whole, where the file system allows it.
  FermerFd f{open(dossier.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode)};
  const bool anonyme = f.fd >= 0;
  if (!anonyme) {
    if (SansTemporaire(errno)) return TRemplacement::SansTemporaire;
    std::string modele = base;
    modele.append(kLongueurSuffixe, 'X');
    std::vector<char> t(modele.begin(), modele.end());
    t.push_back('\0');
    f.fd = mkostemp(t.data(), O_CLOEXEC);
    if (f.fd < 0) {
      if (SansTemporaire(errno)) return TRemplacement::SansTemporaire;
      throw ErreurCfg{ErreurInconnueCfg()};
    }
    nom = t.data();
  }
  flock(f.fd, LOCK_EX);
  auto abandonner = [&](int err) {
    if (!nom.empty()) unlink(nom.c_str());
    if (PlusDePlace(err)) return TRemplacement::SansTemporaire;
    throw ErreurCfg{ErreurFichierCfg(err)};
  };
  fchmod(f.fd, mode);
  if (!EcrireTout(f.fd, image.data(), image.size()) || fsync(f.fd) != 0) return abandonner(errno);
  if (anonyme) {
    // The whole file gets a name of its own, then takes the old one's place.
    std::string fd = "/proc/self/fd/";
    fd.append(std::to_string(f.fd));
    static std::uint64_t alea = static_cast<std::uint64_t>(getpid()) * 0x9E3779B97F4A7C15ull ^
                                static_cast<std::uint64_t>(st.st_mtime);
    for (int essai = 0; essai < 16 && nom.empty(); ++essai) {
      std::string n = base;
      for (std::size_t i = 0; i < kLongueurSuffixe; ++i) {
        alea = alea * 6364136223846793005ull + 1442695040888963407ull;
        n += "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"[(alea >> 33) % 62];
      }
      if (linkat(AT_FDCWD, fd.c_str(), AT_FDCWD, n.c_str(), AT_SYMLINK_FOLLOW) == 0)
        nom = n;
      else if (errno != EEXIST)
        break;
    }
    if (nom.empty()) return abandonner(errno == EEXIST ? EIO : errno);
  }
  if (rename(nom.c_str(), cible.c_str()) != 0) return abandonner(errno);
  FermerFd d{open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (d.fd >= 0) fsync(d.fd);
  return TRemplacement::Fait;
}

// The last resort when the folder takes no new file or the disk is full:
// the existing file is rewritten where it is (the same 697 bytes need no new
// space), and whatever followed them is cut off.
void EcrireEnPlace(const std::string& cible, const TImage& image) {
  FermerFd f{open(cible.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK)};
  if (f.fd < 0) throw ErreurCfg{ErreurInconnueCfg()};
  struct stat st {};
  if (fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) throw ErreurCfg{ErreurInconnueCfg()};
  std::size_t fait = 0;
  while (fait < image.size()) {
    const ssize_t k = pwrite(f.fd, image.data() + fait, image.size() - fait, static_cast<off_t>(fait));
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) throw ErreurCfg{ErreurFichierCfg(k < 0 ? errno : EIO)};
    fait += static_cast<std::size_t>(k);
  }
  if (st.st_size > static_cast<off_t>(image.size()) && ftruncate(f.fd, static_cast<off_t>(image.size())) != 0)
    throw ErreurCfg{ErreurFichierCfg(errno)};
  if (fsync(f.fd) != 0) throw ErreurCfg{ErreurFichierCfg(errno)};
}

// What was found at the settings file's place, and the image read there
// (the live settings with the file laid over them).
struct TLu {
  TLectureOptions lecture = TLectureOptions::Absente;
  TImage image{};
};

TLu Lire(const std::string& chemin, const TImage& base) {
  TLu r;
  struct stat st {};
  if (lstat(chemin.c_str(), &st) != 0) {
    r.lecture = errno == ENOENT || errno == ENOTDIR ? TLectureOptions::Absente : TLectureOptions::Illisible;
    return r;
  }
  // Only a regular file is read: a pipe would block the start-up, a device
  // never end.
  if (S_ISLNK(st.st_mode) && stat(chemin.c_str(), &st) != 0) st.st_mode = 0;
  r.lecture = TLectureOptions::Autre;
  if (!S_ISREG(st.st_mode)) return r;
  FermerFd f{open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  r.lecture = TLectureOptions::Illisible;
  if (f.fd < 0 || fstat(f.fd, &st) != 0) return r;
  r.lecture = TLectureOptions::Autre;
  if (!S_ISREG(st.st_mode)) return r;
  // An empty file holds nothing to keep: a first run.
  r.lecture = TLectureOptions::Absente;
  if (st.st_size == 0) return r;
  auto taille = static_cast<std::size_t>(st.st_size);
  std::vector<std::uint8_t> copie(std::min(taille, LectureMax));
  std::size_t lus = 0;
  while (lus < copie.size()) {
    ssize_t k = read(f.fd, copie.data() + lus, copie.size() - lus);
    if (k < 0 && errno == EINTR) continue;
    if (k < 0) {
      r.lecture = TLectureOptions::Illisible;
      return r;
    }
    if (k == 0) break;
    lus += static_cast<std::size_t>(k);
  }
  copie.resize(lus);

  // The live settings as they stand, header cleared, with the file laid
  // over them: a short file fills only what it holds.
  r.image = base;
  std::fill(r.image.begin(), r.image.begin() + OfsPreferences, std::uint8_t{0});
  std::copy_n(copie.begin(), std::min(copie.size(), r.image.size()), r.image.begin());

  std::size_t longueurCrc = std::min(taille % LectureMax, copie.size());
  std::fill_n(copie.begin(), std::min<std::size_t>(4, copie.size()), std::uint8_t{0});
  std::uint32_t calcule = CrcOptions(copie.data(), longueurCrc);

  const TImage& b = r.image;
  const bool valide =
      calcule == Lire32(b, OfsCrc) && b[OfsTestCl] == otCl && b[OfsTestId] == otId && b[OfsTestCn] == otCn;
  r.lecture = valide ? TLectureOptions::Valide : TLectureOptions::Abimee;
  return r;
}

// Renames `de` to `vers` unless `vers` exists: 0, or the system's code.
int RenommerSansRemplacer(const std::string& de, const std::string& vers) {
  if (renameat2(AT_FDCWD, de.c_str(), AT_FDCWD, vers.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system that cannot promise it: look first.
  struct stat st {};
  if (lstat(vers.c_str(), &st) == 0) return EEXIST;
  return rename(de.c_str(), vers.c_str()) == 0 ? 0 : errno;
}

// "2025-01-31-142501", local time: names set aside sort by date.
std::string Horodatage(std::time_t t) {
  std::tm tm{};
  char b[32];
  if (localtime_r(&t, &tm) == nullptr || std::strftime(b, sizeof b, "%Y-%m-%d-%H%M%S", &tm) == 0)
    return std::to_string(static_cast<long long>(t));
  return b;
}

// A path (UTF-8 from the system) as a message can show it: what the code
// page lacks and control characters become "?".
std::string Affichable(const std::string& chemin) {
  std::string r = DepuisUtf8Approche(chemin);
  for (char& c : r)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return r;
}

// The name on a line of its own: a box would break it at a hyphen.
constexpr std::string_view MsgMisDeCote = "\rIl a été mis de côté dans le même dossier, sous le nom\r« "_w;
constexpr std::string_view MsgMemeDossier = " »."_w;
constexpr std::string_view MsgParDefaut = "\rLes options par défaut sont utilisées."_w;
constexpr std::string_view MsgNouveauFichier = "\rLes options sont enregistrées dans un nouveau fichier."_w;
constexpr std::string_view MsgResteTelQuel =
    "\rIl n'a pas pu être mis de côté : il reste tel quel, et les options ne seront pas enregistrées."_w;
constexpr std::string_view MsgNonEnregistre =
    "\rIl n'a pas pu être mis de côté : les options ne sont pas enregistrées."_w;

}  // namespace

std::uint32_t CrcOptions(const std::uint8_t* octets, std::size_t n) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1u) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t r = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) r = (r >> 8) ^ table[(r ^ octets[i]) & 0xFFu];
  return r;
}

int ClasseEcran(int largeur) {
  if (largeur <= 640) return 0;
  if (largeur <= 800) return 1;
  if (largeur <= 1024) return 2;
  return 3;
}

int CodeLangueDe(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* v : {lcAll, lcMessages, lang}) {
    if (v == nullptr || *v == '\0') continue;
    std::string_view s(v);
    bool francais = s.size() >= 2 && s.substr(0, 2) == "fr" &&
                    (s.size() == 2 || s[2] == '_' || s[2] == '.' || s[2] == '@');
    return francais ? 0 : 9;
  }
  return 9;
}

int CodeLangueSysteme() {
  return CodeLangueDe(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

TOptionsProgramme::TOptionsProgramme(TBoiteMessages* messages, TSysteme systeme)
    : Systeme(std::move(systeme)), messages_(messages) {}

TBouton TOptionsProgramme::Message(std::string_view texte, TBoutons boutons) const {
  return (messages_ ? *messages_ : BoiteMessages()).Afficher(texte, boutons, 0);
}

std::array<std::uint8_t, TailleFichierOptions> TOptionsProgramme::Image() const {
  TImage b{};
  Ecrire32(b, OfsEtiquette, EtiquetteFormat);
  Ecrire32(b, OfsReserve, 0);
  b[OfsReserve] = PrSansHistorique;
  TPreferences pref = Preferences;
  auto champsPref = Champs(pref);
  for (std::size_t i = 0; i < champsPref.size(); ++i) b[OfsPreferences + i] = *champsPref[i];
  std::copy(CritereDemande.Octets.begin(), CritereDemande.Octets.end(), b.begin() + OfsCritere);
  std::copy(ParamTestCl.Octets.begin(), ParamTestCl.Octets.end(), b.begin() + OfsTestCl);
  std::copy(ParamTestId.Octets.begin(), ParamTestId.Octets.end(), b.begin() + OfsTestId);
  std::copy(ParamTestCn.Octets.begin(), ParamTestCn.Octets.end(), b.begin() + OfsTestCn);
  TPlacementFenetre pl = PlacementFenetre;
  auto champsPl = Champs(pl);
  for (std::size_t i = 0; i < champsPl.size(); ++i)
    Ecrire32(b, OfsPlacement + 4 * i, static_cast<std::uint32_t>(*champsPl[i]));
  b[OfsCarSpeciaux] = CarSpeciauxPref;
  Ecrire32(b, OfsCrc, CrcOptions(b.data(), b.size()));
  return b;
}

bool TOptionsProgramme::ChargerOptions() {
  Lecture = TLectureOptions::Absente;
  FichierMisDeCote.clear();
  if (FichierOptions.empty()) return false;
  try {
    const TLu lu = Lire(FichierOptions, Image());
    Lecture = lu.lecture;
    if (lu.lecture == TLectureOptions::Valide) {
      const TImage& b = lu.image;
      auto champsPref = Champs(Preferences);
      for (std::size_t i = 0; i < champsPref.size(); ++i) *champsPref[i] = b[OfsPreferences + i];
      std::copy_n(b.begin() + OfsCritere, TCritereRecherche::Taille, CritereDemande.Octets.begin());
      std::copy_n(b.begin() + OfsTestCl, TParamTest::Taille, ParamTestCl.Octets.begin());
      std::copy_n(b.begin() + OfsTestId, TParamTest::Taille, ParamTestId.Octets.begin());
      std::copy_n(b.begin() + OfsTestCn, TParamTest::Taille, ParamTestCn.Octets.begin());
      if (Lire32(b, OfsEtiquette) != EtiquetteFormat) {
        // Before "ROR2" the exercises had neither the common verbs nor the
        // crude ones among their lists: those bits take the defaults.
        const std::pair<TParamTest*, TParamTest> records[] = {{&ParamTestCl, ParamTestClDefaut()},
                                                              {&ParamTestId, ParamTestIdDefaut()},
                                                              {&ParamTestCn, ParamTestCnDefaut()}};
        for (const auto& [record, defaut] : records)
          for (std::size_t ofs : {TParamTest::OfsFreqExigees, TParamTest::OfsFreqExclues}) {
            constexpr std::uint8_t nouveaux = FqCourant | FqGrossier;
            record->DefinirOctet(ofs, static_cast<std::uint8_t>((record->Octet(ofs) & ~nouveaux) |
                                                                (defaut.Octet(ofs) & nouveaux)));
          }
      }
      auto champsPl = Champs(PlacementFenetre);
      for (std::size_t i = 0; i < champsPl.size(); ++i)
        *champsPl[i] = static_cast<std::int32_t>(Lire32(b, OfsPlacement + 4 * i));
      CarSpeciauxPref = b[OfsCarSpeciaux];
      PrSansHistorique = b[OfsReserve];
      return true;
    }
    if (lu.lecture != TLectureOptions::Absente && MiseDeCote) MettreDeCote(lu.lecture, false);
  } catch (const std::bad_alloc&) {
    Message(MemoireSatureeCfg);
  }
  return false;
}

bool TOptionsProgramme::MettreDeCote(TLectureOptions lecture, bool avantSauvegarde) {
  std::string texte = TexteLectureOptions(lecture, FichierOptions);
  const std::string nom = NomDe(FichierOptions);
  const std::string date = Horodatage(Systeme.Maintenant());
  std::string misDeCote;
  for (int n = 1; n < 100 && misDeCote.empty(); ++n) {
    std::string essai = Dans(DossierOuCourant(FichierOptions), nom + ".mis-de-cote-" + date);
    if (n > 1) {
      essai += '-';
      essai += std::to_string(n);
    }
    const int r = RenommerSansRemplacer(FichierOptions, essai);
    if (r == 0) misDeCote = essai;
    if (r != EEXIST) break;
  }
  if (misDeCote.empty()) {
    if (avantSauvegarde) {
      texte += MsgNonEnregistre;
    } else {
      texte += MsgResteTelQuel;
      texte += MsgParDefaut;
    }
    Message(texte);
    return false;
  }
  FichierMisDeCote = misDeCote;
  texte += MsgMisDeCote;
  texte += Affichable(NomDe(misDeCote));
  texte += MsgMemeDossier;
  texte += avantSauvegarde ? MsgNouveauFichier : MsgParDefaut;
  Message(texte);
  return true;
}

TTexteLectureOptions TexteLectureOptionsAutour(TLectureOptions lecture) {
  switch (lecture) {
    case TLectureOptions::Absente: return {"Le fichier des options « "_w, " » n'existe pas."_w};
    case TLectureOptions::Valide: return {};
    case TLectureOptions::Abimee:
      return {"Le fichier des options « "_w,
              " » est abîmé, ou ce n'est pas un fichier d'options de Rorur."_w};
    case TLectureOptions::Illisible: return {"Le fichier des options « "_w, " » ne peut pas être lu."_w};
    case TLectureOptions::Autre:
      return {"À la place du fichier des options « "_w, " » se trouve autre chose qu'un fichier."_w};
  }
  return {};
}

std::string TexteLectureOptions(TLectureOptions lecture, const std::string& chemin) {
  const TTexteLectureOptions t = TexteLectureOptionsAutour(lecture);
  if (t.Avant.empty()) return {};
  std::string r(t.Avant);
  r += Affichable(chemin);
  r += t.Apres;
  return r;
}

std::optional<TPosition> TOptionsProgramme::AppliquerOptions() {
  TTailleEcran ecran = Systeme.TailleEcran();
  std::optional<TPosition> position;
  const auto& p = PlacementFenetre;
  if (Preferences.PrSauvePosition != 0 && p.Gauche >= 0 && p.Gauche < ecran.Largeur && p.Haut >= 0 &&
      p.Haut < ecran.Hauteur)
    position = TPosition{p.Gauche, p.Haut};
  if (Preferences.PrSauveRecherche == 0)
    CritereDemande = CritereDefaut();
  else
    CorrigerCritere(CritereDemande);  // values no box gives, from a hand-made file
  if (Preferences.PrSauveClasser == 0) ParamTestCl = ParamTestClDefaut();
  if (Preferences.PrSauveIdentifier == 0) ParamTestId = ParamTestIdDefaut();
  if (Preferences.PrSauveConjuguer == 0) ParamTestCn = ParamTestCnDefaut();
  // A view number no window knows (a hand-made file) falls back to the first.
  if (Preferences.PrAffichage > 2) Preferences.PrAffichage = 0;
  int classe = ClasseEcran(ecran.Largeur);
  if (classe == 0) Preferences.PrAffichage = 0;
  if (classe == 1 && Preferences.PrAffichage == 2) Preferences.PrAffichage = 1;
  NouvOrtho = Preferences.PrNouvOrtho;
  CarSpeciauxVisibles = CarSpeciauxPref;
  return position;
}

void TOptionsProgramme::OptionsParDefaut() {
  CritereDemande = CritereDefaut();
  ParamTestCl = ParamTestClDefaut();
  ParamTestId = ParamTestIdDefaut();
  ParamTestCn = ParamTestCnDefaut();
  Preferences.PrAffichage = 0;
  NouvOrtho = 0;
  // The bar of accented letters is shown to those whose keyboard may lack
  // them, and the preference says so: it is kept from one run to the next
  // until the user changes it.
  CarSpeciauxVisibles = CodeLangue != 0 ? 1 : 0;
  CarSpeciauxPref = CarSpeciauxVisibles;
}

int TOptionsProgramme::VerifierSauvegarde(const std::string& chemin, std::string* message) const {
  auto refuser = [&](int code, std::string_view texte) {
    if (message) *message = std::string(texte) + ".";
    return code;
  };
  if (!CreerDossier(DossierDe(chemin))) return refuser(3, "Le répertoire du logiciel n'a pas été trouvé"_w);
  if (Systeme.EspaceInsuffisant(chemin, 690)) return refuser(4, "La disquette ou le disque est plein"_w);
  if (LectureSeule(chemin))
    return refuser(
        5, "Le fichier de sauvegarde est en lecture seulement.\rSupprimez l'attribut Lecture seule"_w);
  if (message) message->clear();
  return 0;
}

bool TOptionsProgramme::SauverOptions() {
  if (FichierOptions.empty()) return false;
  // Only a settings file is replaced (a link to one replaces its target), or
  // a new one created: anything else found there, even since the start, is
  // set aside first.
  try {
    const TLectureOptions present = Lire(FichierOptions, Image()).lecture;
    if (present != TLectureOptions::Absente && present != TLectureOptions::Valide) {
      if (!MiseDeCote) {
        Message(MsgFichierOrdinaire);
        return false;
      }
      if (!MettreDeCote(present, true)) return false;
    }
  } catch (const std::bad_alloc&) {
    Message(MemoireSatureeCfg);
    return false;
  }
  const std::string cible = CibleSauvegarde(FichierOptions);
  if (cible.empty()) {
    Message(MsgFichierOrdinaire);
    return false;
  }

  TTypeLecteur type = Systeme.TypeLecteur(cible);
  if (type == TTypeLecteur::Indetermine || type == TTypeLecteur::LectureSeule) {
    Message("La sauvegarde des options n'est possible que sur un disque ou une disquette."_w);
    return false;
  }
  if (type == TTypeLecteur::Amovible) {
    while (!Systeme.LecteurPret(cible))
      if (Message("Il n'y a pas de disquette dans le lecteur\rVoulez-vous réessayer?"_w, TBoutons::OuiNon) !=
          TBouton::Oui)
        return false;
  }
  std::string refus;
  if (VerifierSauvegarde(cible, &refus) != 0) {
    Message(refus);
    return false;
  }

  try {
    const TImage image = Image();
    const std::string dossier = DossierOuCourant(cible);
    NettoyerTemporaires(dossier, cible);
    if (Remplacer(dossier, cible, image) == TRemplacement::SansTemporaire) EcrireEnPlace(cible, image);
    return true;
  } catch (const ErreurCfg& e) {
    Message(e.message);
  } catch (const std::bad_alloc&) {
    Message(MemoireSatureeCfg);
  }
  return false;
}

TOptionsProgramme& OptionsProgramme() {
  static TOptionsProgramme options;
  return options;
}

}  // namespace rorur
