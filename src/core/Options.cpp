#include "core/Options.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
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
  return {&p.Longueur, &p.Drapeaux, &p.EtatAffichage, &p.MinX, &p.MinY, &p.MaxX,
          &p.MaxY,     &p.Gauche,   &p.Haut,          &p.Droite, &p.Bas};
}

std::array<std::uint8_t*, 7> Champs(TPreferences& p) {
  return {&p.PrSauvePosition,   &p.PrSauveRecherche, &p.PrSauveClasser, &p.PrSauveIdentifier,
          &p.PrSauveConjuguer, &p.PrNouvOrtho,      &p.PrAffichage};
}

std::string AvecCode(std::string_view modele, int code) {
  std::string r(modele);
  auto p = r.find("%d");
  if (p != std::string::npos) r.replace(p, 2, std::to_string(code));
  return r;
}

std::string ErreurFichierCfg(int code) { return AvecCode("Erreur fichier. Code : %d (CFG)."_w, code); }
std::string ErreurInconnueCfg() { return AvecCode("Erreur inconnue. Code : %d (CFG)."_w, CodeErreurInconnue); }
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

// The file a chain of symbolic links leads to (which may not exist yet).
std::string CibleDesLiens(std::string chemin) {
  for (int i = 0; i < 16; ++i) {
    struct stat st{};
    if (lstat(chemin.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    std::vector<char> lien(4096);
    ssize_t n = readlink(chemin.c_str(), lien.data(), lien.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= lien.size()) break;
    std::string suite(lien.data(), static_cast<std::size_t>(n));
    std::string dossier = DossierDe(chemin);
    chemin = suite.front() == '/' || dossier.empty() ? suite : dossier + "/" + suite;
  }
  return chemin;
}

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
  if (FichierOptions.empty()) return false;
  struct stat st{};
  if (stat(FichierOptions.c_str(), &st) != 0) return false;
  try {
    // The file must be writable, as the save at closing will need it: a
    // read-only file is refused here already.
    if (LectureSeule(FichierOptions)) throw ErreurCfg{ErreurInconnueCfg()};
    FermerFd f{open(FichierOptions.c_str(), O_RDONLY | O_CLOEXEC)};
    if (f.fd < 0 || fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) throw ErreurCfg{ErreurInconnueCfg()};
    auto taille = static_cast<std::size_t>(st.st_size);
    std::vector<std::uint8_t> copie(std::min(taille, LectureMax));
    std::size_t lus = 0;
    while (lus < copie.size()) {
      ssize_t k = read(f.fd, copie.data() + lus, copie.size() - lus);
      if (k < 0 && errno == EINTR) continue;
      if (k < 0) throw ErreurCfg{ErreurFichierCfg(errno)};
      if (k == 0) break;
      lus += static_cast<std::size_t>(k);
    }
    copie.resize(lus);

    // The live settings as they stand, header cleared, with the file laid
    // over them: a short file fills only what it holds.
    TImage lu = Image();
    std::fill(lu.begin(), lu.begin() + OfsPreferences, std::uint8_t{0});
    std::copy_n(copie.begin(), std::min(copie.size(), lu.size()), lu.begin());

    std::size_t longueurCrc = std::min(taille % LectureMax, copie.size());
    std::fill_n(copie.begin(), std::min<std::size_t>(4, copie.size()), std::uint8_t{0});
    std::uint32_t calcule = CrcOptions(copie.data(), longueurCrc);

    bool valide = calcule == Lire32(lu, OfsCrc) && lu[OfsTestCl] == otCl && lu[OfsTestId] == otId &&
                  lu[OfsTestCn] == otCn;
    if (!valide) return false;

    auto champsPref = Champs(Preferences);
    for (std::size_t i = 0; i < champsPref.size(); ++i) *champsPref[i] = lu[OfsPreferences + i];
    std::copy_n(lu.begin() + OfsCritere, TCritereRecherche::Taille, CritereDemande.Octets.begin());
    std::copy_n(lu.begin() + OfsTestCl, TParamTest::Taille, ParamTestCl.Octets.begin());
    std::copy_n(lu.begin() + OfsTestId, TParamTest::Taille, ParamTestId.Octets.begin());
    std::copy_n(lu.begin() + OfsTestCn, TParamTest::Taille, ParamTestCn.Octets.begin());
    auto champsPl = Champs(PlacementFenetre);
    for (std::size_t i = 0; i < champsPl.size(); ++i)
      *champsPl[i] = static_cast<std::int32_t>(Lire32(lu, OfsPlacement + 4 * i));
    CarSpeciauxPref = lu[OfsCarSpeciaux];
    return true;
  } catch (const ErreurCfg& e) {
    Message(e.message);
  } catch (const std::bad_alloc&) {
    Message(MemoireSatureeCfg);
  }
  return false;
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
  CarSpeciauxVisibles = CodeLangue != 0 ? 1 : 0;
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
  // A link to the settings file is followed: its target is the file replaced.
  std::string cible = CibleDesLiens(FichierOptions);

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

  // The new content goes to a temporary file of the same folder, which then
  // replaces the old one in a single step: a failure on the way leaves the
  // previous file whole.
  std::string dossier = DossierOuCourant(cible);
  std::string modele = dossier + (dossier == "/" ? "" : "/") + "." + NomDe(cible) + ".XXXXXX";
  std::vector<char> temporaire(modele.begin(), modele.end());
  temporaire.push_back('\0');
  bool cree = false;
  try {
    TImage image = Image();
    FermerFd f{mkstemp(temporaire.data())};
    if (f.fd < 0) throw ErreurCfg{ErreurInconnueCfg()};
    cree = true;
    struct stat st{};
    mode_t mode = 0644;
    if (stat(cible.c_str(), &st) == 0) {
      mode = st.st_mode & 07777;
    } else {
      mode_t masque = umask(0);
      umask(masque);
      mode = 0666 & ~masque;
    }
    fchmod(f.fd, mode);
    if (!EcrireTout(f.fd, image.data(), image.size()) || fsync(f.fd) != 0) throw ErreurCfg{ErreurFichierCfg(errno)};
    int fd = f.fd;
    f.fd = -1;
    if (close(fd) != 0) throw ErreurCfg{ErreurFichierCfg(errno)};
    if (rename(temporaire.data(), cible.c_str()) != 0) throw ErreurCfg{ErreurFichierCfg(errno)};
    cree = false;
    FermerFd d{open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (d.fd >= 0) fsync(d.fd);
    return true;
  } catch (const ErreurCfg& e) {
    if (cree) unlink(temporaire.data());
    Message(e.message);
  } catch (const std::bad_alloc&) {
    if (cree) unlink(temporaire.data());
    Message(MemoireSatureeCfg);
  }
  return false;
}

TOptionsProgramme& OptionsProgramme() {
  static TOptionsProgramme options;
  return options;
}

}  // namespace rorur
