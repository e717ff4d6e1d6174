#include "lexicon/LstVerbe.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <numeric>

#include "lexicon/Chiffre.h"
#include "lexicon/Collation.h"
#include "lexicon/Emplois.h"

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
      struct stat st{};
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

struct FermerFichier {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

ErreurLexique::ErreurLexique(std::string message)
    : message_(std::move(message)), utf8_(VersUtf8(message_)) {}

ErreurFichier::ErreurFichier(int code) : ErreurLexique(MessageFichier(code)), code_(code) {}
ErreurFichier::ErreurFichier(int code, std::string message)
    : ErreurLexique(std::move(message)), code_(code) {}

ErreurEnregistrement::ErreurEnregistrement(int numero, int erreur)
    : ErreurLexique(MessageEnregistrement(numero, erreur)), numero_(numero), erreur_(erreur) {}

void TLexique::Vider() {
  entrees_.clear();
  orthographes_.clear();
  cles_.clear();
  compteur_ = 0;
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

  TEntree e;
  e.Infinitif = ligne.substr(7);
  e.Objet.O_VbParam = DecodeEmploi(emploi);
  e.Objet.O_VbParam.VbType = static_cast<std::uint8_t>(modele);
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

void TLexique::ChargerFichier(const std::string& chemin, TGenerateur& g) {
  errno = 0;
  std::unique_ptr<std::FILE, FermerFichier> f(std::fopen(chemin.c_str(), "rb"));
  if (!f) throw ErreurFichier(CodeOuverture(errno, chemin));
  struct stat st{};
  if (fstat(fileno(f.get()), &st) == 0 && S_ISDIR(st.st_mode)) throw ErreurFichier(5);
  entrees_.reserve(static_cast<std::size_t>(st.st_size / 16 + 16));
  cles_.reserve(static_cast<std::size_t>(st.st_size * 4 + 64));

  constexpr std::size_t kTampon = 32768;
  auto tampon = std::make_unique<char[]>(kTampon);
  char ligne[LongueurMaxLigne];
  int n = 0;            // characters of the line kept so far
  bool dansLigne = false;
  auto finDeLigne = [&] {
    if (n > 0) {
      DecrypteLigne(ligne, n, g);
      AnalyseLigne(std::string_view(ligne, static_cast<std::size_t>(n)));
    }
    n = 0;
    dansLigne = false;
  };
  for (;;) {
    std::size_t lu = std::fread(tampon.get(), 1, kTampon, f.get());
    if (lu == 0) {
      if (std::ferror(f.get()))
        throw ErreurFichier(1000 + EIO, Remplir("Erreur de lecture du fichier de données. (%d)"_w, 1000 + EIO));
      break;
    }
    for (std::size_t i = 0; i < lu; ++i) {
      char c = tampon[i];
      if (c == '\r' || c == '\n') {
        // An empty line (or the LF of a CR LF pair) carries nothing and is skipped.
        if (dansLigne) finDeLigne();
        continue;
      }
      dansLigne = true;
      // Characters beyond the 60th are skipped without being deciphered.
      if (n < LongueurMaxLigne) ligne[n++] = c;
    }
  }
  if (dansLigne) finDeLigne();

  if (entrees_.empty() || compteur_ == 0) throw ErreurEnregistrement(compteur_, ErrAucuneEntree);
  infoEtre_ = ChercheVerbe("être"_w);
  AjusteVerbe("dépourvoir"_w);
  AjusteVerbe("parfaire"_w);
  AjusteVerbe("férir"_w);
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
  std::sort(ordre.begin(), ordre.end(), [&](std::uint32_t a, std::uint32_t b) {
    return Cle(entrees_[a]) < Cle(entrees_[b]);
  });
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
  v.VbNom = entrees_[Idx(position)].Infinitif.Vue();
  v.VbEmploi = ParamVerbe(position);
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
