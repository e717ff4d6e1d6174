#include "lexicon/LstVerbe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>
#include <numeric>

#include "lexicon/Chiffre.h"
#include "lexicon/Collation.h"
#include "lexicon/Emplois.h"
#include "lexicon/FormatDonnees.h"
#include "lexicon/Usage.h"

namespace rorur {

namespace {

std::string Remplir(std::string_view modele, int a) {
  std::string r(modele);
  auto p = r.find("%d");
  if (p != std::string::npos) r.replace(p, 2, std::to_string(a));
  return r;
}

std::string MessageFichier(int code) {
  switch (code) {
    case 2: return Remplir("Le fichier de données est introuvable.(%d)"_w, code);
    case 3: return Remplir("Chemin d'accès introuvable. (%d)"_w, code);
    case 4: return Remplir("Trop de fichiers ouverts. (%d)"_w, code);
    case 5: return Remplir("Accès au fichier refusé. (%d)"_w, code);
    default: return Remplir("Erreur d'entrée-sortie inconnue. (%d)"_w, code);
  }
}

std::string MessageEnregistrement(int numero, int erreur) {
  return Remplir(Remplir("Unité LstVerbe, Enregistrement %d erroné : erreur %d"_w, numero), erreur);
}

// The system's reason for a failed open, as the codes of the messages.
int CodeOuverture(int err, const std::string& chemin) {
  switch (err) {
    case ENOENT: {
      // A missing folder is a path not found; a missing file in an existing folder, a file not found.
      auto p = chemin.rfind('/');
      std::string dossier = p == std::string::npos ? "." : chemin.substr(0, p == 0 ? 1 : p);
      struct stat st {};
      return (stat(dossier.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) ? 2 : 3;
    }
    case ENOTDIR:
    case ENAMETOOLONG: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EACCES:
    case EPERM:
    case EISDIR: return 5;
    default: return err >= 2 && err <= 5 ? 1000 + err : err;
  }
}

struct FermerFd {
  int fd = -1;
  ~FermerFd() {
    if (fd >= 0) close(fd);
  }
};

// Reservations made from the file's size stay within what a lexicon can
// need: a damaged or hostile file must not ask for gigabytes up front.
constexpr std::size_t kEntreesReserveesMax = 1u << 16;
constexpr std::size_t kClesReserveesMax = 1u << 21;
// A data file is read whole; a lexicon of 65,536 lines of 60 characters
// stays far below this.
constexpr std::size_t kTailleDonneesMax = 16u << 20;

// No enciphered character is below DecalChiffre: such a byte (a NUL among
// them) outside a line break means the file is not a data file.
bool OctetImpossible(unsigned char c) { return c < DecalChiffre && c != '\r' && c != '\n'; }

}  // namespace

ErreurLexique::ErreurLexique(std::string message) : message_(std::move(message)), utf8_(VersUtf8(message_)) {}

ErreurFichier::ErreurFichier(int code) : ErreurLexique(MessageFichier(code)), code_(code) {}
ErreurFichier::ErreurFichier(int code, std::string message)
    : ErreurLexique(std::move(message)), code_(code) {}

ErreurEnregistrement::ErreurEnregistrement(int numero, int erreur)
    : ErreurLexique(MessageEnregistrement(numero, erreur)), numero_(numero), erreur_(erreur) {}

ErreurMemoire::ErreurMemoire() : ErreurLexique(std::string("Espace mémoire saturé (LstVerbe)."_w)) {}

bool TLexique::InfinitifPlausible(std::string_view infinitif) {
  static constexpr std::string_view kLettres = "abcdefghijklmnopqrstuvwxyzàâäæçèéêëîïñôöùûüÿœ-'"_w;
  std::string_view s = infinitif;
  for (std::string_view marque : {std::string_view(" (se)"), std::string_view(" (s')")})
    if (s.size() > marque.size() && s.substr(s.size() - marque.size()) == marque) {
      s.remove_suffix(marque.size());
      break;
    }
  // A blank only between two words ("en aller").
  if (s.empty() || s.front() == ' ' || s.back() == ' ' || s.find("  ") != std::string_view::npos)
    return false;
  for (char c : s)
    if (c != ' ' && kLettres.find(c) == std::string_view::npos) return false;
  return FinInfinitive(s);
}

void TLexique::Vider() {
  entrees_.clear();
  orthographes_.clear();
  cles_.clear();
  compteur_ = 0;
  version_ = 1;
  listes_ = 0;
  trie_ = false;
  infoEtre_ = {};
}

void TLexique::DecrypteLigne(char* ligne, int n, TGenerateur& g) {
  for (int i = 0; i < n; ++i)
    ligne[i] = static_cast<char>(DechiffrerCar(static_cast<unsigned char>(ligne[i]), g));
}

void TLexique::AnalyseLigne(std::string_view ligne) {
  auto chiffres = [](std::string_view s, int& valeur) {
    if (s.empty()) return false;
    valeur = 0;
    for (char c : s) {
      if (c < '0' || c > '9') return false;
      valeur = valeur * 10 + (c - '0');
    }
    return true;
  };
  int modele = 0;
  if (ligne.size() < 3 || !chiffres(ligne.substr(0, 3), modele))
    throw ErreurEnregistrement(compteur_, ErrModeleNonNumerique);
  if (modele == 0) return;  // a line to ignore
  if (!ModeleConnu(modele)) throw ErreurEnregistrement(compteur_, ErrModeleHorsLimites);
  if (ligne.size() < 8) throw ErreurEnregistrement(compteur_, ErrLigneTropCourte);
  int emploi = 0;
  if (!chiffres(Rogner(ligne.substr(3, 4)), emploi) || emploi >= NbLignesEmplois)
    throw ErreurEnregistrement(compteur_, ErrLigneEmploi);
  std::string_view infinitif = ligne.substr(7);
  int rang = 0, classe = 0, grossier = 0;
  if (version_ >= 2) {
    // "infinitive\tRANG\tCG": the usage rank, the class digit, the crude mark.
    const std::size_t tab = infinitif.find('\t');
    if (tab == std::string_view::npos) throw ErreurEnregistrement(compteur_, ErrChampsUsage);
    std::string_view champs = infinitif.substr(tab + 1);
    infinitif = infinitif.substr(0, tab);
    const std::size_t tab2 = champs.find('\t');
    if (tab2 == std::string_view::npos || tab2 > 5 || !chiffres(champs.substr(0, tab2), rang) ||
        rang > 0xFFFF || champs.size() != tab2 + 3 || !chiffres(champs.substr(tab2 + 1, 1), classe) ||
        classe > 2 || !chiffres(champs.substr(tab2 + 2, 1), grossier) || grossier > 1)
      throw ErreurEnregistrement(compteur_, ErrChampsUsage);
  }
  if (!InfinitifPlausible(infinitif)) throw ErreurEnregistrement(compteur_, ErrInfinitif);

  TEntree e;
  e.Infinitif = infinitif;
  e.Objet.O_VbParam = DecodeEmploi(emploi);
  e.Objet.O_VbParam.VbType = static_cast<std::uint8_t>(modele);
  e.Objet.O_RangUsage = static_cast<std::uint16_t>(rang);
  e.Objet.O_ClasseUsage = static_cast<std::uint8_t>(classe);
  e.Objet.O_Grossier = grossier != 0;
  std::string cle;
  TCollation::Francaise().Cle(e.Infinitif.Vue(), cle);
  e.DebutCle = static_cast<std::uint32_t>(cles_.size());
  e.LgCle = static_cast<std::uint32_t>(cle.size());
  cles_ += cle;
  entrees_.push_back(e);
  trie_ = false;
  ++compteur_;
}

void TLexique::ChargerLexique(const std::string& dossier, TGenerateur& g) {
  ChargerFichier(dossier + std::string(NomFichierDonnees), g);
}

// Bytes in, lines out: each line (at most its first 60 characters) is
// deciphered and parsed when its line break arrives.
class TLexique::TLecteur {
 public:
  TLecteur(TLexique& lexique, TGenerateur& g) : lexique_(lexique), g_(g) {}

  void Ajouter(const char* octets, std::size_t taille) {
    for (std::size_t i = 0; i < taille; ++i) {
      const char c = octets[i];
      if (c == '\r' || c == '\n') {
        // An empty line (or the LF of a CR LF pair) carries nothing and is skipped.
        if (dansLigne_) FinDeLigne();
        continue;
      }
      if (OctetImpossible(static_cast<unsigned char>(c)))
        throw ErreurEnregistrement(lexique_.compteur_, ErrInfinitif);
      dansLigne_ = true;
      // Characters beyond the 60th are skipped without being deciphered.
      if (n_ < LongueurMaxLigne) ligne_[n_++] = c;
    }
  }

  // The end of the file: a line without its line break is what remains of a
  // file cut short.
  void Terminer() const {
    if (dansLigne_) throw ErreurEnregistrement(lexique_.compteur_, ErrLigneIncomplete);
  }

 private:
  void FinDeLigne() {
    DecrypteLigne(ligne_, n_, g_);
    lexique_.AnalyseLigne(std::string_view(ligne_, static_cast<std::size_t>(n_)));
    n_ = 0;
    dansLigne_ = false;
  }

  TLexique& lexique_;
  TGenerateur& g_;
  char ligne_[LongueurMaxLigne]{};
  int n_ = 0;
  bool dansLigne_ = false;
};

void TLexique::Terminer() {
  if (entrees_.empty() || compteur_ == 0) throw ErreurEnregistrement(compteur_, ErrAucuneEntree);
  // Every compound tense and the passive are built on these two.
  if (Position("être"_w) < 0 || Position("avoir") < 0) throw ErreurEnregistrement(compteur_, ErrAuxiliaires);
  infoEtre_ = ChercheVerbe("être"_w);
  listes_ = 0;
  for (const auto& e : entrees_) listes_ = static_cast<std::uint8_t>(listes_ | ListesDuVerbe(e.Objet));
  AjusteVerbe("dépourvoir"_w);
  AjusteVerbe("parfaire"_w);
  AjusteVerbe("férir"_w);
}

void TLexique::ChargerOctets(std::string_view octets, TGenerateur& g) {
  const TDecoupageDonnees d = DecouperDonnees(octets);
  if (!d.Intact) throw ErreurEnregistrement(0, ErrSommeControle);
  if (d.Version > VersionDonnees) throw ErreurEnregistrement(0, ErrVersionDonnees);
  version_ = d.Version;
  try {
    entrees_.reserve(std::min(d.Lignes.size() / 16 + 16, kEntreesReserveesMax));
    cles_.reserve(std::min(d.Lignes.size() * 4 + 64, kClesReserveesMax));
    TLecteur lecteur(*this, g);
    lecteur.Ajouter(d.Lignes.data(), d.Lignes.size());
    lecteur.Terminer();
    Terminer();
  } catch (const std::bad_alloc&) {
    Vider();
    throw ErreurMemoire();
  }
}

void TLexique::ChargerFichier(const std::string& chemin, TGenerateur& g) {
  // A pipe or a device is refused before it is opened: reading it could
  // block or never end.
  struct stat st {};
  if (stat(chemin.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) throw ErreurFichier(5);
  errno = 0;
  FermerFd f{open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (f.fd < 0) throw ErreurFichier(CodeOuverture(errno, chemin));
  // The file may have been replaced between the two looks.
  if (fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) throw ErreurFichier(5);
  fcntl(f.fd, F_SETFL, fcntl(f.fd, F_GETFL) & ~O_NONBLOCK);

  // The whole file is read before a line is: its CRC is checked first.  No
  // lexicon comes near the bound; a file beyond it is no data file.
  if (static_cast<std::size_t>(st.st_size) > kTailleDonneesMax)
    throw ErreurEnregistrement(0, ErrSommeControle);
  std::string octets;
  try {
    octets.resize(std::min(static_cast<std::size_t>(st.st_size), kTailleDonneesMax) + 1);
    std::size_t lus = 0;
    while (lus < octets.size()) {
      const ssize_t lu = read(f.fd, octets.data() + lus, octets.size() - lus);
      if (lu < 0 && errno == EINTR) continue;
      if (lu < 0)
        throw ErreurFichier(1000 + EIO,
                            Remplir("Erreur de lecture du fichier de données. (%d)"_w, 1000 + EIO));
      if (lu == 0) break;
      lus += static_cast<std::size_t>(lu);
      // A file that grew while it was read is read up to the bound.
      if (lus == octets.size() && lus <= kTailleDonneesMax)
        octets.resize(std::min(lus * 2, kTailleDonneesMax + 1));
    }
    if (lus > kTailleDonneesMax) throw ErreurEnregistrement(0, ErrSommeControle);
    octets.resize(lus);
  } catch (const std::bad_alloc&) {
    throw ErreurMemoire();
  }
  ChargerOctets(octets, g);
}

void TLexique::Charger(const std::string& chemin) {
  Vider();
  TGenerateur& g = Generateur();
  g.Initialiser(GraineChiffre);
  ChargerFichier(chemin, g);
  Trier();
}

void TLexique::AjusteVerbe(std::string_view infinitif) {
  int p = Position(infinitif);
  if (p < 0) return;
  auto& param = entrees_[Idx(p)].Objet.O_VbParam;
  if (infinitif == "férir"_w)
    param.VbPersonne = 0;  // used in the infinitive only
  else
    param.VbStatut = StTransitifDirect;
}

void TLexique::Trier() {
  std::vector<std::uint32_t> ordre(entrees_.size());
  std::iota(ordre.begin(), ordre.end(), 0u);
  std::sort(ordre.begin(), ordre.end(),
            [&](std::uint32_t a, std::uint32_t b) { return Cle(entrees_[a]) < Cle(entrees_[b]); });
  std::vector<TEntree> tries;
  tries.reserve(entrees_.size());
  for (auto i : ordre) tries.push_back(entrees_[i]);
  entrees_ = std::move(tries);
  trie_ = true;
  IndexerOrthographes();
}

namespace {
std::uint32_t Hacher(std::string_view s) {
  std::uint32_t h = 2166136261u;
  for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}
}  // namespace

void TLexique::IndexerOrthographes() {
  std::size_t taille = 16;
  while (taille < entrees_.size() * 2) taille *= 2;
  orthographes_.assign(taille, TCase{});
  int premiere = 0;
  for (std::size_t i = 0; i < entrees_.size(); ++i) {
    if (i > 0 && Cle(entrees_[i]) != Cle(entrees_[i - 1])) premiere = static_cast<int>(i);
    const std::uint32_t h = Hacher(entrees_[i].Infinitif.Vue());
    std::size_t k = h & (taille - 1);
    while (orthographes_[k].Entree >= 0) {
      const auto& c = orthographes_[k];
      if (c.Hache == h && entrees_[Idx(c.Entree)].Infinitif == entrees_[i].Infinitif) break;
      k = (k + 1) & (taille - 1);
    }
    if (orthographes_[k].Entree < 0) orthographes_[k] = {h, static_cast<std::int32_t>(i), premiere};
  }
}

int TLexique::PositionExacte(std::string_view infinitif) const {
  if (orthographes_.empty()) return -1;
  const std::uint32_t h = Hacher(infinitif);
  const std::size_t masque = orthographes_.size() - 1;
  for (std::size_t k = h & masque; orthographes_[k].Entree >= 0; k = (k + 1) & masque) {
    const auto& c = orthographes_[k];
    if (c.Hache == h && entrees_[Idx(c.Entree)].Infinitif.Vue() == infinitif) return c.Premiere;
  }
  return -1;
}

int TLexique::PremierNonInferieur(std::string_view texte) const {
  std::string cle = TCollation::Francaise().Cle(texte);
  auto it = std::lower_bound(entrees_.begin(), entrees_.end(), cle,
                             [&](const TEntree& e, const std::string& k) { return Cle(e) < k; });
  return static_cast<int>(it - entrees_.begin());
}

int TLexique::Position(std::string_view infinitif) const {
  if (trie_) {
    const int p = PositionExacte(infinitif);
    if (p >= 0) return p;
  }
  std::string cle = TCollation::Francaise().Cle(infinitif);
  if (!trie_) {
    // Before sorting: a scan over the infinitives of the same length.
    for (std::size_t i = 0; i < entrees_.size(); ++i)
      if (static_cast<std::size_t>(entrees_[i].Infinitif.Longueur()) == infinitif.size() &&
          Cle(entrees_[i]) == cle)
        return static_cast<int>(i);
    return -1;
  }
  auto it = std::lower_bound(entrees_.begin(), entrees_.end(), cle,
                             [&](const TEntree& e, const std::string& k) { return Cle(e) < k; });
  if (it == entrees_.end() || Cle(*it) != cle) return -1;
  return static_cast<int>(it - entrees_.begin());
}

TInfoVerbe TLexique::InfoVerbeIndex(int position) const {
  TInfoVerbe v;
  const TEntree& e = entrees_[Idx(position)];
  v.VbNom = e.Infinitif.Vue();
  v.VbEmploi = e.Objet.O_VbParam;
  v.VbRangUsage = e.Objet.O_RangUsage;
  v.VbClasseUsage = e.Objet.O_ClasseUsage;
  v.VbGrossier = e.Objet.O_Grossier;
  return v;
}

TInfoVerbe TLexique::VerbeParDefaut(std::string_view infinitif) {
  TInfoVerbe v;
  v.VbNom = infinitif;
  v.VbEmploi.VbType = 7;
  v.VbEmploi.VbTypeAux = 0;
  v.VbEmploi.VbAux = auxAvoir;
  v.VbEmploi.VbAccordPp = 0;
  v.VbEmploi.VbStatut = 0;
  v.VbEmploi.VbPersonne = ToutesPersonnes;
  v.VbEmploi.VbTpSimple = TousTpSimple;
  v.VbEmploi.VbTpCompose = TousTpCompose;
  v.VbEmploi.VbFrequence = 0;
  v.VbEmploi.VbRection = 0;
  return v;
}

TInfoVerbe TLexique::ChercheVerbe(std::string_view infinitif) const {
  int p = Position(infinitif);
  return p >= 0 ? InfoVerbeIndex(p) : VerbeParDefaut(infinitif);
}

}  // namespace rorur
