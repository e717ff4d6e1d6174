#include "history/Historique.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <ostream>
#include <sstream>

#include "core/Cp1252.h"
#include "exercises/ValidCnj.h"
#include "history/Leitner.h"

namespace rorur {

namespace {

// reponse: every answer.  revision: the Leitner box of each mistake.
// compte and compte_verbe: the answers counted by week, exercise, tense,
// group and sentence form, and by verb and kind of mistake, kept in step
// with reponse in the same transaction, so that the summary reads a few
// thousand rows however many answers there are (-1 stands for "none";
// premier and dernier are the days of the first and last answers counted).
constexpr std::string_view kSchema1 = R"(
CREATE TABLE reglage (
  id INTEGER PRIMARY KEY,
  octets BLOB NOT NULL UNIQUE
);
CREATE TABLE reponse (
  id INTEGER PRIMARY KEY,
  instant INTEGER NOT NULL,
  decalage INTEGER NOT NULL,
  exercice INTEGER NOT NULL,
  verbe TEXT NOT NULL,
  groupe INTEGER NOT NULL,
  temps INTEGER,
  personne INTEGER,
  voix INTEGER NOT NULL,
  forme INTEGER,
  reglage INTEGER REFERENCES reglage(id),
  reponse TEXT NOT NULL,
  verdict INTEGER NOT NULL,
  diagnostic INTEGER,
  genre INTEGER NOT NULL,
  duree INTEGER NOT NULL,
  revision INTEGER NOT NULL
);
CREATE TABLE revision (
  exercice INTEGER NOT NULL,
  verbe TEXT NOT NULL,
  temps INTEGER NOT NULL,
  personne INTEGER NOT NULL,
  voix INTEGER NOT NULL,
  boite INTEGER NOT NULL,
  echeance INTEGER NOT NULL,
  PRIMARY KEY (exercice, verbe, temps, personne, voix)
) WITHOUT ROWID;
CREATE INDEX revision_dus ON revision (exercice, boite, echeance);
CREATE TABLE compte (
  semaine INTEGER NOT NULL,
  exercice INTEGER NOT NULL,
  temps INTEGER NOT NULL,
  groupe INTEGER NOT NULL,
  forme INTEGER NOT NULL,
  reponses INTEGER NOT NULL,
  justes INTEGER NOT NULL,
  premier INTEGER NOT NULL,
  dernier INTEGER NOT NULL,
  PRIMARY KEY (semaine, exercice, temps, groupe, forme)
) WITHOUT ROWID;
CREATE TABLE compte_verbe (
  verbe TEXT NOT NULL,
  genre INTEGER NOT NULL,
  diagnostic INTEGER NOT NULL,
  reponses INTEGER NOT NULL,
  erreurs INTEGER NOT NULL,
  PRIMARY KEY (verbe, genre, diagnostic)
) WITHOUT ROWID;
)";

// Codes of Preparer besides SQLite's own.
constexpr int kEtranger = 1000;    // a database, but not a history of this program
constexpr int kPlusRecent = 1001;  // a history of a newer version

// True for a file SQLite reads as damaged or as no database, and for a database of another
// program. Only the low byte of an extended code is compared, so every extended variant of
// SQLITE_CORRUPT counts too. Ouvrir and Noter set such a file aside instead of only reporting it.
bool Abime(int code) {
  const int c = code & 0xFF;
  return c == SQLITE_CORRUPT || c == SQLITE_NOTADB || code == kEtranger;
}

// The folder and its missing parents, private to the user as the data
// folders of a desktop are.
bool CreerDossierPrive(const std::string& dossier) {
  // An existing path answers at once, true only if it is a folder. Otherwise the parents are made
  // first. Neither their result nor mkdir's is looked at: only the final stat decides, so a folder
  // that exists by then counts whatever made it.
  struct stat st {};
  if (dossier.empty()) return false;
  if (stat(dossier.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  const std::string parent = DossierDe(dossier);
  // The comparison with the folder itself stops the recursion at the root, or wherever DossierDe
  // gives back its argument.
  if (!parent.empty() && parent != dossier) CreerDossierPrive(parent);
  mkdir(dossier.c_str(), 0700);
  return stat(dossier.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The database stores UTF-8; the program's texts are Windows-1252. W gives an empty string for a
// NULL column text.
std::string Utf8(std::string_view cp1252) { return VersUtf8(cp1252); }
std::string W(const unsigned char* utf8) {
  return utf8 ? DepuisUtf8Approche(reinterpret_cast<const char*>(utf8)) : std::string();
}

// Only the first "%s" is replaced. A model without one comes back unchanged.
std::string Remplacer(std::string_view modele, std::string_view valeur) {
  std::string r(modele);
  const auto p = r.find("%s");
  if (p != std::string::npos) r.replace(p, 2, valeur);
  return r;
}

// A statement taken from the cache is given back reset, so that it holds no
// read transaction between two calls.
struct TRemise {
  // A null statement is allowed and left alone.
  sqlite3_stmt* s;
  ~TRemise() {
    if (s) sqlite3_reset(s);
  }
};

std::int64_t Colonne64(sqlite3_stmt* s, int i) { return sqlite3_column_int64(s, i); }
// Columns stored as NULL for "none" come back as siNul, which is -1 by default, matching the -1
// convention used when binding.
int ColonneInt(sqlite3_stmt* s, int i, int siNul = -1) {
  return sqlite3_column_type(s, i) == SQLITE_NULL ? siNul : sqlite3_column_int(s, i);
}
// With nulSiNegatif, the -1 that stands for "none" is stored as NULL. For example, the tense of a
// classification answer goes into reponse as NULL.
void LierInt(sqlite3_stmt* s, int i, int v, bool nulSiNegatif = false) {
  if (nulSiNegatif && v < 0)
    sqlite3_bind_null(s, i);
  else
    sqlite3_bind_int(s, i, v);
}
// SQLITE_TRANSIENT makes SQLite take its own copy, so the string may be a temporary that dies
// before the step.
void LierTexte(sqlite3_stmt* s, int i, const std::string& utf8) {
  sqlite3_bind_text(s, i, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

// Each "%s" of these messages is filled by Remplacer with a file name, a path, a system error text
// or a code.
constexpr std::string_view kMsgAbime =
    "Le fichier de l'historique de vos réponses était abîmé, ou n'était pas un historique de Rorur. "
    "Il a été mis de côté sous le nom « %s » et un nouvel historique commence."_w;
constexpr std::string_view kMsgAbimeReste =
    "Le fichier de l'historique de vos réponses est abîmé et n'a pas pu être mis de côté (%s). "
    "Il est laissé tel quel : vos réponses ne sont pas enregistrées, l'exercice continue."_w;
constexpr std::string_view kMsgPlusRecent =
    "L'historique de vos réponses a été écrit par une version plus récente de Rorur. "
    "Il est lu sans être modifié : vos réponses ne sont pas enregistrées."_w;
constexpr std::string_view kMsgSansDossier =
    "Vos réponses ne peuvent pas être enregistrées : aucun dossier de données n'est connu "
    "(la variable HOME n'est pas définie). L'exercice continue sans historique."_w;
constexpr std::string_view kMsgLectureSeule =
    "Vos réponses ne peuvent pas être enregistrées : « %s » n'est pas accessible en écriture. "
    "L'exercice continue sans historique."_w;
constexpr std::string_view kMsgPlein =
    "Vos réponses ne peuvent plus être enregistrées : le disque est plein. "
    "L'exercice continue sans historique."_w;
constexpr std::string_view kMsgOccupe =
    "Vos réponses ne peuvent pas être enregistrées : un autre programme occupe l'historique. "
    "L'exercice continue."_w;
constexpr std::string_view kMsgErreur =
    "Vos réponses ne peuvent pas être enregistrées (erreur %s de l'historique). "
    "L'exercice continue sans historique."_w;

}  // namespace

// XDG_DATA_HOME is used only when it is an absolute path. Otherwise HOME plus "/.local/share" is
// used, and a missing or relative HOME gives an empty path, which Ouvrir reports with
// kMsgSansDossier. When env is set, it replaces getenv.
std::string CheminHistorique(const TLireEnvironnement& env) {
  auto lire = [&](const char* nom) -> std::string {
    const char* v = env ? env(nom) : std::getenv(nom);
    return v ? std::string(v) : std::string();
  };
  std::string base = lire("XDG_DATA_HOME");
  if (base.empty() || base.front() != '/') {
    std::string home = lire("HOME");
    if (home.empty() || home.front() != '/') return "";
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    base = home + "/.local/share";
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base + "/Zazuda/Vaziv7/" + std::string(NomFichierHistorique);
}

// Entry k is the SQL that takes a file from user_version k to k+1. The size of the list is
// therefore the newest version this code knows.
const TMigrations& MigrationsHistorique() {
  static const TMigrations migrations = {kSchema1};
  return migrations;
}

THistorique::THistorique(std::string chemin, TBoiteMessages* messages, THorlogeMurale horloge,
                         TReglagesHistorique reglages)
    : chemin_(std::move(chemin)), messages_(messages), horloge_(std::move(horloge)), reglages_(reglages) {
  // Settings without their own migration list use this file's schema list.
  if (!reglages_.Migrations) reglages_.Migrations = &MigrationsHistorique();
}

THistorique::~THistorique() { FermerConnexion(); }

void THistorique::Message(std::string_view texte) {
  (messages_ ? *messages_ : BoiteMessages()).Afficher(texte, TBoutons::Ok, 0);
}

// Only the first problem ever reaches the user. signale_ is not reset here, so later problems stay
// silent; Message, by contrast, shows every time.
void THistorique::Signaler(const std::string& message) {
  if (signale_) return;
  signale_ = true;
  Message(message);
}

// Statements are finalized before sqlite3_close_v2 so that the connection is released at once. The
// cached option ids go too, because they are row ids of the file just closed.
void THistorique::FermerConnexion() {
  for (auto& [sql, s] : requetes_) sqlite3_finalize(s);
  requetes_.clear();
  reglagesConnus_.clear();
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

// The state Ferme lets the next Ouvrir open the file again from the start.
void THistorique::Fermer() {
  FermerConnexion();
  etat_ = TEtatHistorique::Ferme;
}

bool THistorique::Executer(const char* sql) {
  return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A statement found in the cache is reset and its bindings cleared, so that values from a previous
// call never leak into this one. A statement that fails to prepare is not cached, and the caller
// gets nullptr.
sqlite3_stmt* THistorique::Requete(const char* sql) {
  if (!db_) return nullptr;
  auto it = requetes_.find(sql);
  if (it != requetes_.end()) {
    sqlite3_reset(it->second);
    sqlite3_clear_bindings(it->second);
    return it->second;
  }
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) {
    sqlite3_finalize(s);
    return nullptr;
  }
  requetes_.emplace(sql, s);
  return s;
}

// Any earlier connection is closed first. SQLITE_OPEN_EXRESCODE makes every call report extended
// result codes, which Abime and Echec reduce to their low byte.
bool THistorique::OuvrirFichier(TAcces acces) {
  FermerConnexion();
  int drapeaux = SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX;
  std::string nom = chemin_;
  if (acces == TAcces::Ecriture) {
    drapeaux |= SQLITE_OPEN_READWRITE;
  } else {
    drapeaux |= SQLITE_OPEN_READONLY;
    if (acces == TAcces::Immuable) {
      // A folder closed to writing: SQLite cannot make the files it reads
      // through, and nobody can write the history meanwhile.
      drapeaux |= SQLITE_OPEN_URI;
      // Every byte other than letters, digits and "/.-_" is percent-encoded for the URI. For
      // example, "/a b" becomes "file:/a%20b?immutable=1".
      nom = "file:";
      for (unsigned char c : chemin_) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
          nom += static_cast<char>(c);
        } else {
          char b[4];
          std::snprintf(b, sizeof b, "%%%02X", c);
          nom += b;
        }
      }
      nom += "?immutable=1";
    }
  }
  // A failed open may still leave a handle in db_. FermerConnexion closes it and sets db_ back to
  // null.
  if (sqlite3_open_v2(nom.c_str(), &db_, drapeaux, nullptr) != SQLITE_OK) {
    FermerConnexion();
    return false;
  }
  // Each statement waits up to AttenteMs for another program's lock before giving SQLITE_BUSY.
  sqlite3_busy_timeout(db_, reglages_.AttenteMs);
  return true;
}

int THistorique::Preparer(bool ecriture) {
  // Is it a database, and a history of this program?  One statement, one
  // view of the file: another program may be creating it meanwhile.
  std::int64_t id = 0, version = 0, objets = 0;
  {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db_,
                                "SELECT (SELECT application_id FROM pragma_application_id),"
                                " (SELECT user_version FROM pragma_user_version),"
                                " (SELECT count(*) FROM sqlite_master)",
                                -1, &s, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
      id = sqlite3_column_int64(s, 0);
      version = sqlite3_column_int64(s, 1);
      objets = sqlite3_column_int64(s, 2);
    }
    sqlite3_finalize(s);
    // A query that gives no row is answered SQLITE_ERROR, so that the caller never takes it for
    // success.
    if (rc != SQLITE_ROW)
      return rc == SQLITE_OK || rc == SQLITE_DONE ? SQLITE_ERROR : sqlite3_extended_errcode(db_);
  }
  // A blank file is one that was just created: application id 0, version 0, no schema object. Any
  // other file must carry this program's application id.
  const bool vierge = id == 0 && version == 0 && objets == 0;
  if (!vierge && id != IdentifiantHistorique) return kEtranger;
  // Every page is read once: a damaged file is found now rather than in
  // the middle of an exercise.
  {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &s, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(s);
    // quick_check(1) gives the single row "ok" for a sound file, and otherwise the first problem
    // it finds.
    const bool sain = rc == SQLITE_ROW &&
                      std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) == "ok";
    sqlite3_finalize(s);
    if (rc != SQLITE_ROW) return rc;
    if (!sain) return SQLITE_CORRUPT;
  }
  // A file whose version exceeds the number of known migrations was written by newer code and must
  // not be changed.
  if (version > static_cast<std::int64_t>(reglages_.Migrations->size())) return kPlusRecent;
  if (!ecriture) return SQLITE_OK;

  std::string pragmas = reglages_.Wal ? "PRAGMA journal_mode=WAL;" : "PRAGMA journal_mode=DELETE;";
  pragmas += "PRAGMA synchronous=" + std::to_string(std::clamp(reglages_.Synchrone, 0, 3)) + ";";
  pragmas += "PRAGMA foreign_keys=ON;";
  if (sqlite3_exec(db_, pragmas.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
    return sqlite3_extended_errcode(db_);
  return Migrer();
}

// Applies one migration per transaction until user_version equals the number of migrations. For a
// blank file with one migration: version 0 runs kSchema1, sets the application id and
// user_version=1, and commits. The next pass reads 1, which is not below 1, so it commits the
// empty transaction and answers SQLITE_OK.
int THistorique::Migrer() {
  const auto& migrations = *reglages_.Migrations;
  for (;;) {
    // Another program may be migrating the same file: the version is read
    // again inside the transaction.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
      return sqlite3_extended_errcode(db_);
    sqlite3_stmt* s = nullptr;
    std::int64_t version = -1;
    if (sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
      version = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    // A negative version means the read failed. Its error code is answered rather than SQLITE_OK.
    if (version < 0 || version >= static_cast<std::int64_t>(migrations.size())) {
      sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
      return version < 0 ? sqlite3_extended_errcode(db_) : SQLITE_OK;
    }
    std::string sql(migrations[static_cast<std::size_t>(version)]);
    // The application id is written together with the first schema, so a file that carries the id
    // always has the tables.
    if (version == 0) sql += "PRAGMA application_id=" + std::to_string(IdentifiantHistorique) + ";";
    sql += "PRAGMA user_version=" + std::to_string(version + 1) + ";";
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
      // The error code is read before ROLLBACK, which would replace it.
      const int rc = sqlite3_extended_errcode(db_);
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      return rc;
    }
  }
}

// The state is settled on the first call, and later calls answer it unchanged until Fermer.
// Indisponible is set first, so every early return below leaves the history unavailable.
TEtatHistorique THistorique::Ouvrir() {
  if (etat_ != TEtatHistorique::Ferme) return etat_;
  etat_ = TEtatHistorique::Indisponible;
  if (chemin_.empty()) {
    Signaler(std::string(kMsgSansDossier));
    return etat_;
  }
  const std::string dossier = DossierOuCourant(chemin_);
  auto lectureSeule = [&] { Signaler(Remplacer(kMsgLectureSeule, DepuisUtf8Approche(chemin_))); };
  if (!CreerDossierPrive(dossier)) {
    lectureSeule();
    return etat_;
  }
  // A new file is the user's alone, as the files SQLite adds beside it.
  struct stat st {};
  // The file is created with mode 0600 before SQLite opens it. O_EXCL leaves any file that appears
  // meanwhile untouched.
  if (stat(chemin_.c_str(), &st) != 0 && errno == ENOENT) {
    const int fd = open(chemin_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) close(fd);
  }
  // A second pass happens only after a damaged file was set aside, and it opens the new empty
  // file.
  for (int essai = 0; essai < 2; ++essai) {
    if (!OuvrirFichier(TAcces::Ecriture)) {
      lectureSeule();
      return etat_;
    }
    // SQLite opens for reading alone a file the user may not write.
    const bool ecriture = sqlite3_db_readonly(db_, "main") == 0;
    const int rc = Preparer(ecriture);
    if (rc == SQLITE_OK) {
      if (ecriture) return etat_ = TEtatHistorique::Ouvert;
      lectureSeule();
      return etat_ = TEtatHistorique::LectureSeule;
    }
    if (rc == kPlusRecent) {
      Signaler(std::string(kMsgPlusRecent));
      // A newer history is still read, for its summary, through a read-only connection.
      return etat_ = OuvrirEnLecture() ? TEtatHistorique::LectureSeule : TEtatHistorique::Indisponible;
    }
    if (Abime(rc) && essai == 0) {
      // Once: a new file that is found damaged at once is not set aside again.
      if (!MettreDeCote()) return etat_;
      continue;
    }
    Echec(rc);
    // A file that can be read but not written still gives its summary.
    const int c = rc & 0xFF;
    // Only a refusal to write or open is worth a read-only attempt; any other failure leaves the
    // history unavailable.
    const bool lisible =
        (c == SQLITE_READONLY || c == SQLITE_CANTOPEN || c == SQLITE_PERM) && OuvrirEnLecture();
    if (!lisible) FermerConnexion();
    return etat_ = lisible ? TEtatHistorique::LectureSeule : TEtatHistorique::Indisponible;
  }
  return etat_;
}

// Tries a plain read-only open, then an immutable one. The open is kept only when sqlite_master
// can actually be read, since opening alone does not read the file.
bool THistorique::OuvrirEnLecture() {
  for (TAcces acces : {TAcces::Lecture, TAcces::Immuable}) {
    if (!OuvrirFichier(acces)) continue;
    sqlite3_stmt* s = nullptr;
    const bool lu =
        sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW;
    sqlite3_finalize(s);
    if (lu) return true;
  }
  FermerConnexion();
  return false;
}

// Renames the damaged file beside itself with the local time of the clock, in seconds. If that
// name is taken, "-2" up to "-999" is added, so two damaged files in the same second do not
// overwrite each other. When the rename fails, the history becomes unavailable and false is
// answered.
bool THistorique::MettreDeCote() {
  FermerConnexion();
  const std::int64_t maintenant = horloge_();
  std::time_t t = static_cast<std::time_t>(maintenant / 1000);
  std::tm local{};
  localtime_r(&t, &local);
  char date[32];
  std::strftime(date, sizeof date, "%Y%m%d-%H%M%S", &local);
  const std::string dossier = DossierOuCourant(chemin_);
  std::string base = dossier + "/historique-abime-" + date;
  std::string nom = base + ".sqlite";
  struct stat st {};
  for (int n = 2; lstat(nom.c_str(), &st) == 0 && n < 1000; ++n)
    nom = base + "-" + std::to_string(n) + ".sqlite";
  if (rename(chemin_.c_str(), nom.c_str()) != 0) {
    Signaler(Remplacer(kMsgAbimeReste, DepuisUtf8Approche(std::strerror(errno))));
    etat_ = TEtatHistorique::Indisponible;
    return false;
  }
  // Its journal goes with it, so that the file can be looked into as it was.
  for (const char* suffixe : {"-wal", "-journal"})
    rename((chemin_ + suffixe).c_str(), (nom + suffixe).c_str());
  unlink((chemin_ + "-shm").c_str());
  misDeCote_ = nom;
  Message(Remplacer(kMsgAbime, DepuisUtf8Approche(NomDe(nom))));
  // An empty private file takes the old name, ready for the next Ouvrir to migrate.
  const int fd = open(chemin_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) close(fd);
  return true;
}

// Maps a failure to one of four messages, checking the full disk first. For example, an extended
// I/O write error whose system errno is ENOSPC shows kMsgPlein, not the generic message. Through
// Signaler, only the first problem of the session is shown.
void THistorique::Echec(int code) {
  const int c = code & 0xFF;
  const int err = db_ ? sqlite3_system_errno(db_) : 0;
  if (c == SQLITE_FULL || err == ENOSPC || err == EDQUOT || err == EFBIG) {
    Signaler(std::string(kMsgPlein));
  } else if (c == SQLITE_READONLY || c == SQLITE_CANTOPEN || c == SQLITE_PERM || c == SQLITE_AUTH ||
             err == EROFS || err == EACCES || err == EPERM) {
    Signaler(Remplacer(kMsgLectureSeule, DepuisUtf8Approche(chemin_)));
  } else if (c == SQLITE_BUSY || c == SQLITE_LOCKED) {
    Signaler(std::string(kMsgOccupe));
  } else {
    Signaler(Remplacer(kMsgErreur, std::to_string(code)));
  }
}

// True while answers will be written: recording is active, the last write did not fail, and the
// file is either not opened yet or open for writing.
bool THistorique::Enregistre() const {
  return actif_ && !ecritureEnEchec_ && (etat_ == TEtatHistorique::Ferme || etat_ == TEtatHistorique::Ouvert);
}

// Answers the row id of an option set, or -1 on failure. A duplicate insert is ignored, and the id
// is then read back. This runs inside NoterTransaction's transaction, so the cache is filled only
// after the commit.
std::int64_t THistorique::IdReglage(const std::vector<std::uint8_t>& octets) {
  auto it = reglagesConnus_.find(octets);
  if (it != reglagesConnus_.end()) return it->second;
  sqlite3_stmt* s = Requete("INSERT INTO reglage(octets) VALUES(?1) ON CONFLICT(octets) DO NOTHING");
  if (!s) return -1;
  {
    TRemise r{s};
    sqlite3_bind_blob(s, 1, octets.data(), static_cast<int>(octets.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(s) != SQLITE_DONE) return -1;
  }
  s = Requete("SELECT id FROM reglage WHERE octets = ?1");
  if (!s) return -1;
  TRemise r{s};
  sqlite3_bind_blob(s, 1, octets.data(), static_cast<int>(octets.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(s) != SQLITE_ROW) return -1;
  // Kept once the transaction is committed.
  return sqlite3_column_int64(s, 0);
}

// Writes the answer, its review box and both summary counts in one IMMEDIATE transaction. Any
// failure rolls all of it back, so that compte and compte_verbe always agree with reponse.
int THistorique::NoterTransaction(const TReponseNotee& n) {
  // The code is read before ROLLBACK, and SQLITE_OK is turned into SQLITE_ERROR, so that a failure
  // is never answered as success.
  auto erreur = [&] {
    const int rc = sqlite3_extended_errcode(db_);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? SQLITE_ERROR : rc;
  };
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return erreur();
  const std::int64_t reglage = n.Options.empty() ? -1 : IdReglage(n.Options);
  if (!n.Options.empty() && reglage < 0) return erreur();

  // A classification answer has no tense, sentence form or review person; each is stored as
  // "none".
  const bool classement = n.Exercice == otCl;
  // The local offset in minutes, as the export reads it back; the local day depends on it.
  const int decalage = DecalageLocal(n.Instant);
  const std::string verbe = Utf8(n.Verbe);
  {
    sqlite3_stmt* s = Requete(
        "INSERT INTO reponse(instant, decalage, exercice, verbe, groupe, temps, personne, voix, forme, "
        "reglage,"
        " reponse, verdict, diagnostic, genre, duree, revision)"
        " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16)");
    if (!s) return erreur();
    TRemise r{s};
    sqlite3_bind_int64(s, 1, n.Instant);
    sqlite3_bind_int(s, 2, decalage);
    sqlite3_bind_int(s, 3, static_cast<int>(n.Exercice));
    LierTexte(s, 4, verbe);
    sqlite3_bind_int(s, 5, n.Groupe);
    LierInt(s, 6, classement ? -1 : n.Temps, true);
    LierInt(s, 7, n.Personne, true);
    sqlite3_bind_int(s, 8, static_cast<int>(n.Voix));
    LierInt(s, 9, classement ? -1 : n.Forme, true);
    if (reglage < 0)
      sqlite3_bind_null(s, 10);
    else
      sqlite3_bind_int64(s, 10, reglage);
    LierTexte(s, 11, Utf8(n.Reponse));
    sqlite3_bind_int(s, 12, static_cast<int>(n.Verdict));
    LierInt(s, 13, n.Diagnostic, true);
    sqlite3_bind_int(s, 14, static_cast<int>(n.Genre));
    // A negative duration is stored as 0.
    sqlite3_bind_int64(s, 15, std::max<std::int64_t>(0, n.DureeMs));
    sqlite3_bind_int(s, 16, n.Revision ? 1 : 0);
    if (sqlite3_step(s) != SQLITE_DONE) return erreur();
  }

  // The item of the review.
  const int temps = classement ? -1 : n.Temps;
  const int personne = classement ? -1 : n.Personne;
  auto lierCle = [&](sqlite3_stmt* s) {
    sqlite3_bind_int(s, 1, static_cast<int>(n.Exercice));
    LierTexte(s, 2, verbe);
    sqlite3_bind_int(s, 3, temps);
    sqlite3_bind_int(s, 4, personne);
    sqlite3_bind_int(s, 5, static_cast<int>(n.Voix));
  };
  std::optional<TEtatLeitner> avant;
  {
    sqlite3_stmt* s = Requete(
        "SELECT boite, echeance FROM revision"
        " WHERE exercice = ?1 AND verbe = ?2 AND temps = ?3 AND personne = ?4 AND voix = ?5");
    if (!s) return erreur();
    TRemise r{s};
    lierCle(s);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW)
      avant = TEtatLeitner{sqlite3_column_int(s, 0), sqlite3_column_int64(s, 1)};
    else if (rc != SQLITE_DONE)
      return erreur();
  }
  // The new Leitner state comes from the old one (none if the item was never seen), the verdict
  // and the local day. Nothing is written when there is no new state or it has not changed.
  const auto apres = ApresReponse(avant, n.Verdict == TVerdict::Juste, JourLocal(n.Instant, decalage));
  if (apres && apres != avant) {
    sqlite3_stmt* s = Requete(
        "INSERT INTO revision(exercice, verbe, temps, personne, voix, boite, echeance)"
        " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)"
        " ON CONFLICT(exercice, verbe, temps, personne, voix) DO UPDATE SET boite = ?6, echeance = ?7");
    if (!s) return erreur();
    TRemise r{s};
    lierCle(s);
    sqlite3_bind_int(s, 6, apres->Boite);
    sqlite3_bind_int64(s, 7, apres->Echeance);
    if (sqlite3_step(s) != SQLITE_DONE) return erreur();
  }
  // The counts of the summary.
  const bool juste = n.Verdict == TVerdict::Juste;
  {
    // The first answer of a row sets reponses to 1 and premier and dernier to its day; later ones
    // add to the row. For example, answers on days 10 and 12 of one week leave premier 10 and
    // dernier 12.
    sqlite3_stmt* s = Requete(
        "INSERT INTO compte(semaine, exercice, temps, groupe, forme, reponses, justes, premier, dernier)"
        " VALUES(?1, ?2, ?3, ?4, ?5, 1, ?6, ?7, ?7)"
        " ON CONFLICT(semaine, exercice, temps, groupe, forme) DO UPDATE SET reponses = reponses + 1,"
        " justes = justes + ?6, premier = min(premier, ?7), dernier = max(dernier, ?7)");
    if (!s) return erreur();
    TRemise r{s};
    const std::int64_t jour = JourLocal(n.Instant, decalage);
    // Weeks are keyed by the day of their Monday.
    sqlite3_bind_int64(s, 1, LundiDe(jour));
    sqlite3_bind_int64(s, 7, jour);
    sqlite3_bind_int(s, 2, static_cast<int>(n.Exercice));
    // A tense outside 0..NbTemps-1 is counted under -1, so the answer still appears in the totals.
    sqlite3_bind_int(s, 3, classement || n.Temps < 0 || n.Temps >= NbTemps ? -1 : n.Temps);
    sqlite3_bind_int(s, 4, n.Groupe);
    sqlite3_bind_int(s, 5, classement || n.Forme < 0 ? -1 : n.Forme);
    sqlite3_bind_int(s, 6, juste ? 1 : 0);
    if (sqlite3_step(s) != SQLITE_DONE) return erreur();
  }
  {
    sqlite3_stmt* s = Requete(
        "INSERT INTO compte_verbe(verbe, genre, diagnostic, reponses, erreurs) VALUES(?1, ?2, ?3, 1, ?4)"
        " ON CONFLICT(verbe, genre, diagnostic) DO UPDATE SET reponses = reponses + 1, erreurs = erreurs + "
        "?4");
    if (!s) return erreur();
    TRemise r{s};
    LierTexte(s, 1, verbe);
    // Correct answers share one row per verb, with genre 0 and diagnostic -1. The diagnostic is
    // kept only for mistakes in the conjugation exercise.
    sqlite3_bind_int(s, 2, juste ? 0 : static_cast<int>(n.Genre));
    sqlite3_bind_int(s, 3, !juste && n.Exercice == otCn && n.Diagnostic > 0 ? n.Diagnostic : -1);
    sqlite3_bind_int(s, 4, juste ? 0 : 1);
    if (sqlite3_step(s) != SQLITE_DONE) return erreur();
  }
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return erreur();
  if (reglage >= 0) reglagesConnus_.emplace(n.Options, reglage);
  return SQLITE_OK;
}

// A damaged file is set aside, reopened empty, and the answer written again once. Any other
// failure is shown through Echec. ecritureEnEchec_ makes Enregistre false until a later write
// succeeds.
void THistorique::Noter(const TReponseNotee& n) {
  if (!actif_ || Ouvrir() != TEtatHistorique::Ouvert) return;
  int rc = NoterTransaction(n);
  ecritureEnEchec_ = rc != SQLITE_OK;
  if (rc == SQLITE_OK) return;
  if (Abime(rc)) {
    // Set aside, then the answer goes into the new file.
    if (!MettreDeCote()) return;
    etat_ = TEtatHistorique::Ferme;
    if (Ouvrir() != TEtatHistorique::Ouvert) return;
    rc = NoterTransaction(n);
    ecritureEnEchec_ = rc != SQLITE_OK;
    if (rc == SQLITE_OK) return;
  }
  Echec(rc);
}

// The items due by today's local day, from boxes 1 to NbBoitesLeitner, ordered lowest box first
// and then earliest due, at most `maximum` of them. A read-only history gives them too.
std::vector<TElementRevision> THistorique::ElementsDus(TOptionTest exercice, std::int64_t instant,
                                                       int maximum) {
  std::vector<TElementRevision> r;
  const TEtatHistorique e = Ouvrir();
  if ((e != TEtatHistorique::Ouvert && e != TEtatHistorique::LectureSeule) || maximum <= 0) return r;
  sqlite3_stmt* s = Requete(
      "SELECT verbe, temps, personne, voix, boite FROM revision"
      " WHERE exercice = ?1 AND boite BETWEEN 1 AND ?2 AND echeance <= ?3"
      " ORDER BY boite, echeance, verbe, temps, personne LIMIT ?4");
  if (!s) return r;
  TRemise remise{s};
  sqlite3_bind_int(s, 1, static_cast<int>(exercice));
  sqlite3_bind_int(s, 2, NbBoitesLeitner);
  sqlite3_bind_int64(s, 3, JourLocal(instant));
  sqlite3_bind_int(s, 4, maximum);
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    TElementRevision el;
    el.Verbe = W(sqlite3_column_text(s, 0));
    el.Temps = sqlite3_column_int(s, 1);
    el.Personne = sqlite3_column_int(s, 2);
    // A stored voice outside 0..2 is brought into range before the cast.
    el.Voix = static_cast<TVoix>(std::clamp(sqlite3_column_int(s, 3), 0, 2));
    el.Boite = sqlite3_column_int(s, 4);
    r.push_back(std::move(el));
  }
  if (rc != SQLITE_DONE) Echec(sqlite3_extended_errcode(db_));
  return r;
}

// Every review item of the exercise with its due day, acquired ones included, ordered by key. A
// read error ends the list silently.
std::vector<std::pair<TElementRevision, std::int64_t>> THistorique::Boites(TOptionTest exercice) {
  std::vector<std::pair<TElementRevision, std::int64_t>> r;
  const TEtatHistorique e = Ouvrir();
  if (e != TEtatHistorique::Ouvert && e != TEtatHistorique::LectureSeule) return r;
  sqlite3_stmt* s = Requete(
      "SELECT verbe, temps, personne, voix, boite, echeance FROM revision WHERE exercice = ?1"
      " ORDER BY verbe, temps, personne, voix");
  if (!s) return r;
  TRemise remise{s};
  sqlite3_bind_int(s, 1, static_cast<int>(exercice));
  while (sqlite3_step(s) == SQLITE_ROW) {
    TElementRevision el{W(sqlite3_column_text(s, 0)), sqlite3_column_int(s, 1), sqlite3_column_int(s, 2),
                        static_cast<TVoix>(std::clamp(sqlite3_column_int(s, 3), 0, 2)),
                        sqlite3_column_int(s, 4)};
    r.emplace_back(std::move(el), sqlite3_column_int64(s, 5));
  }
  return r;
}

std::int64_t THistorique::NombreReponses() { return Contenu().Reponses; }

// The totals come from compte rather than reponse, so reading them costs the same however many
// answers exist. With no rows, min and max are NULL and read as 0.
TContenuHistorique THistorique::Contenu() {
  TContenuHistorique c;
  const TEtatHistorique e = Ouvrir();
  if (e != TEtatHistorique::Ouvert && e != TEtatHistorique::LectureSeule) return c;
  if (sqlite3_stmt* s = Requete("SELECT total(reponses), min(premier), max(dernier) FROM compte")) {
    TRemise r{s};
    if (sqlite3_step(s) == SQLITE_ROW) {
      c.Reponses = Colonne64(s, 0);
      c.PremierJour = Colonne64(s, 1);
      c.DernierJour = Colonne64(s, 2);
    }
  }
  if (sqlite3_stmt* s = Requete("SELECT count(*) FROM revision WHERE boite BETWEEN 1 AND ?1")) {
    TRemise r{s};
    sqlite3_bind_int(s, 1, NbBoitesLeitner);
    if (sqlite3_step(s) == SQLITE_ROW) c.ElementsRevision = Colonne64(s, 0);
  }
  return c;
}

TResumeProgres THistorique::Resume(std::int64_t instant) {
  TResumeProgres r;
  const TEtatHistorique e = Ouvrir();
  if (e != TEtatHistorique::Ouvert && e != TEtatHistorique::LectureSeule) return r;
  // One read transaction: the counts agree with each other while another
  // program writes.
  Executer("BEGIN");
  struct TFin {
    THistorique* h;
    ~TFin() { h->Executer("COMMIT"); }
  } fin{this};

  std::map<std::int64_t, TTaux> semaines;
  sqlite3_stmt* s = Requete("SELECT semaine, exercice, temps, groupe, forme, reponses, justes FROM compte");
  if (!s) return r;
  int rc;
  {
    TRemise remise{s};
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
      const std::int64_t semaine = sqlite3_column_int64(s, 0);
      const int exercice = sqlite3_column_int(s, 1);
      const int temps = sqlite3_column_int(s, 2);
      const int groupe = sqlite3_column_int(s, 3);
      const int forme = sqlite3_column_int(s, 4);
      const TTaux t{sqlite3_column_int64(s, 5), sqlite3_column_int64(s, 6)};
      auto ajouter = [&](TTaux& x) {
        x.Reponses += t.Reponses;
        x.Justes += t.Justes;
      };
      ajouter(r.Total);
      ajouter(semaines[semaine]);
      // Values outside the known ranges still count in the total and the week, but in no
      // breakdown. Groups 1 to 3 go to indexes 0 to 2.
      if (exercice >= 0 && exercice < 3) ajouter(r.ParExercice[static_cast<std::size_t>(exercice)]);
      if (temps >= 0 && temps < NbTemps) {
        ajouter(r.ParTemps[static_cast<std::size_t>(temps)]);
        ajouter(r.ParMode[ModeDuTemps(temps)]);
      }
      if (groupe >= 1 && groupe <= 3) ajouter(r.ParGroupe[static_cast<std::size_t>(groupe - 1)]);
      if (forme >= 0 && forme < 4) ajouter(r.ParForme[static_cast<std::size_t>(forme)]);
    }
  }
  if (rc != SQLITE_DONE) {
    Echec(sqlite3_extended_errcode(db_));
    return TResumeProgres{};
  }
  for (const auto& [lundi, taux] : semaines) r.Semaines.push_back({lundi, taux});
  const TContenuHistorique contenu = Contenu();
  r.PremierJour = contenu.PremierJour;
  r.DernierJour = contenu.DernierJour;

  // The verbs, in the order of their spelling: each one's rows follow each other.
  std::vector<TVerbeManque> manques;
  // Ordered by verb so that each verb's rows come together. clore closes the previous verb when a
  // new one starts, and once more after the last row.
  s = Requete("SELECT verbe, genre, diagnostic, reponses, erreurs FROM compte_verbe ORDER BY verbe");
  if (!s) return r;
  {
    TRemise remise{s};
    std::string courant;
    TVerbeManque v;
    std::array<std::int64_t, NbGenresErreur> genres{};
    std::map<int, std::int64_t> diagnostics;
    // A verb without mistakes is dropped. The accumulators are reset in every case.
    auto clore = [&] {
      if (v.Erreurs > 0) {
        // The kind found most often; Autre (a kind unknown) counts only
        // when nothing finer was found.
        int meilleur = -1;
        // Kind 0 is skipped, since correct answers are stored under it. The strict comparison
        // keeps the lower kind on a tie: kinds 2 and 4 with 3 mistakes each give 2.
        for (int g = 1; g < NbGenresErreur; ++g) {
          if (g == static_cast<int>(TGenreErreur::Autre) || genres[static_cast<std::size_t>(g)] == 0)
            continue;
          if (meilleur < 0 ||
              genres[static_cast<std::size_t>(g)] > genres[static_cast<std::size_t>(meilleur)])
            meilleur = g;
        }
        v.Genre = meilleur < 0 ? TGenreErreur::Autre : static_cast<TGenreErreur>(meilleur);
        std::int64_t plus = 0;
        // The map runs in ascending order, and the strict comparison keeps the smallest diagnostic
        // among the most frequent.
        for (const auto& [d, nb] : diagnostics)
          if (nb > plus) {
            plus = nb;
            v.Diagnostic = d;
          }
        v.Verbe = DepuisUtf8Approche(courant);
        manques.push_back(std::move(v));
      }
      v = TVerbeManque{};
      genres = {};
      diagnostics.clear();
    };
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
      const auto* texte = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
      const std::string_view verbe(texte ? texte : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
      if (verbe != courant) {
        clore();
        courant = verbe;
      }
      const int genre = sqlite3_column_int(s, 1);
      const int diagnostic = sqlite3_column_int(s, 2);
      const std::int64_t erreurs = sqlite3_column_int64(s, 4);
      v.Reponses += sqlite3_column_int64(s, 3);
      v.Erreurs += erreurs;
      if (genre >= 0 && genre < NbGenresErreur) genres[static_cast<std::size_t>(genre)] += erreurs;
      if (diagnostic > 0 && erreurs > 0) diagnostics[diagnostic] += erreurs;
    }
    clore();
  }
  if (rc != SQLITE_DONE) {
    Echec(sqlite3_extended_errcode(db_));
    return TResumeProgres{};
  }
  // More mistakes come first. With equal mistakes, fewer answers (a higher error rate) come first,
  // then the spelling decides.
  const auto ordre = [](const TVerbeManque& a, const TVerbeManque& b) {
    if (a.Erreurs != b.Erreurs) return a.Erreurs > b.Erreurs;
    // The same number of mistakes: the lower rate first.
    if (a.Reponses != b.Reponses) return a.Reponses < b.Reponses;
    return a.Verbe < b.Verbe;
  };
  // Only the first NbVerbesManques are sorted and kept.
  const std::size_t garde = std::min<std::size_t>(manques.size(), NbVerbesManques);
  std::partial_sort(manques.begin(), manques.begin() + static_cast<std::ptrdiff_t>(garde), manques.end(),
                    ordre);
  manques.resize(garde);
  r.VerbesManques = std::move(manques);

  // For boxes 1..NbBoitesLeitner, the item count and the number due by today; items in
  // BoiteAcquise count as acquired. Other box values are ignored.
  if (sqlite3_stmt* b = Requete("SELECT boite, count(*), sum(echeance <= ?1) FROM revision GROUP BY boite")) {
    TRemise rb{b};
    sqlite3_bind_int64(b, 1, JourLocal(instant));
    while (sqlite3_step(b) == SQLITE_ROW) {
      const int boite = sqlite3_column_int(b, 0);
      if (boite >= 1 && boite <= NbBoitesLeitner) {
        r.ParBoite[static_cast<std::size_t>(boite - 1)] = Colonne64(b, 1);
        r.Dus += Colonne64(b, 2);
      } else if (boite == BoiteAcquise) {
        r.Acquis += Colonne64(b, 1);
      }
    }
  }
  return r;
}

// Needs a writable history. All five tables are emptied in one transaction with secure_delete on,
// so the freed pages are overwritten. On failure, the transaction is rolled back and secure_delete
// is turned off again.
bool THistorique::Effacer() {
  constexpr std::string_view kRefus =
      "L'historique n'a pas pu être effacé : le fichier « %s » ne peut pas être modifié."_w;
  if (Ouvrir() != TEtatHistorique::Ouvert) {
    Message(Remplacer(kRefus, DepuisUtf8Approche(chemin_)));
    return false;
  }
  // The erased answers are overwritten on the disk, not only forgotten.
  const bool fait = Executer("PRAGMA secure_delete=ON") && Executer("BEGIN IMMEDIATE") &&
                    Executer(
                        "DELETE FROM reponse; DELETE FROM revision; DELETE FROM reglage;"
                        " DELETE FROM compte; DELETE FROM compte_verbe;") &&
                    Executer("COMMIT");
  if (!fait) {
    const int rc = sqlite3_extended_errcode(db_);
    if (!sqlite3_get_autocommit(db_)) Executer("ROLLBACK");
    Executer("PRAGMA secure_delete=OFF");
    Message(Remplacer(kRefus, DepuisUtf8Approche(chemin_)) + " (" + std::to_string(rc) + ")");
    return false;
  }
  reglagesConnus_.clear();
  Executer("PRAGMA secure_delete=OFF");
  // The file shrinks back, and the log keeps no copy of what was erased.
  for (auto& [sql, st] : requetes_) sqlite3_reset(st);
  Executer("VACUUM");
  Executer("PRAGMA wal_checkpoint(TRUNCATE)");
  return true;
}

namespace {

// A field of the export: quoted when it holds the separator, a quote or a line break.
std::string ChampCsv(std::string_view utf8) {
  // A quote inside the field is doubled: a"b becomes "a""b".
  if (utf8.find_first_of(";\"\r\n") == std::string_view::npos) return std::string(utf8);
  std::string r = "\"";
  for (char c : utf8) {
    if (c == '"') r += '"';
    r += c;
  }
  r += '"';
  return r;
}

// Conjugation diagnoses become their message. Identification diagnoses 1 to 4 name the wrong
// field. Anything else, and a stored NULL read as -1, gives an empty field.
std::string DiagnosticEnClair(int exercice, int diagnostic) {
  if (diagnostic < 0) return {};
  if (exercice == otCn) return VersUtf8(TValidReponse::MessageValidation(diagnostic));
  if (exercice == otId) {
    static constexpr std::string_view kChamps[] = {"", "infinitif", "mode", "temps", "personne"};
    return diagnostic < 5 ? std::string(kChamps[diagnostic]) : std::string();
  }
  return {};
}

}  // namespace

// One CRLF-ended, semicolon-separated line per answer, in the order they were written. The date
// and time are local, rebuilt from the instant and the offset stored with each answer. A read-only
// history can be exported too.
bool THistorique::ExporterCsv(std::ostream& out) {
  const TEtatHistorique e = Ouvrir();
  if (e != TEtatHistorique::Ouvert && e != TEtatHistorique::LectureSeule) return false;
  sqlite3_stmt* s = Requete(
      "SELECT instant, decalage, exercice, verbe, groupe, temps, personne, voix, forme, reponse, verdict,"
      " diagnostic, genre, duree, revision FROM reponse ORDER BY id");
  if (!s) return false;
  TRemise remise{s};
  static constexpr std::string_view kExercices[] = {"Identifier", "Conjuguer", "Classer"};
  static constexpr std::string_view kVerdicts[] = {"faux", "juste", "solution demandée"};
  out << "\xEF\xBB\xBF"
      << "date;heure;exercice;verbe;groupe;mode;temps;personne;voix;forme de phrase;réponse;verdict;"
         "diagnostic;genre d'erreur;durée (s);révision\r\n";
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    const std::int64_t instant = sqlite3_column_int64(s, 0);
    const int decalage = sqlite3_column_int(s, 1);
    const std::int64_t local = instant + static_cast<std::int64_t>(decalage) * 60000;
    const TDate d = DateDuJour(JourLocal(instant, decalage));
    // The seconds into the local day stay positive before the epoch. For example, local = -1000
    // gives 86399000 ms, that is 23:59:59.
    const std::int64_t secondes = ((local % 86400000) + 86400000) % 86400000 / 1000;
    char date[64];
    std::snprintf(date, sizeof date, "%02d/%02d/%04d;%02d:%02d:%02d", d.Jour, d.Mois, d.Annee,
                  static_cast<int>(secondes / 3600), static_cast<int>(secondes / 60 % 60),
                  static_cast<int>(secondes % 60));
    const int exercice = sqlite3_column_int(s, 2);
    const int temps = ColonneInt(s, 5);
    const int personne = ColonneInt(s, 6);
    const int voix = sqlite3_column_int(s, 7);
    const int forme = ColonneInt(s, 8);
    const int verdict = sqlite3_column_int(s, 10);
    const int genre = sqlite3_column_int(s, 12);
    const std::int64_t duree = sqlite3_column_int64(s, 13);
    auto texte = [&](int i) {
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
      return t ? std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(s, i))) : std::string();
    };
    out << date << ';' << (exercice >= 0 && exercice < 3 ? kExercices[exercice] : "") << ';'
        << ChampCsv(texte(3)) << ';' << sqlite3_column_int(s, 4) << ';';
    // Without a tense, the mode and tense fields are both left empty.
    if (temps >= 0 && temps < NbTemps)
      out << VersUtf8(LibTempsMode[static_cast<std::size_t>(temps)].Mode) << ';'
          << VersUtf8(LibTempsMode[static_cast<std::size_t>(temps)].Temps);
    else
      out << ';';
    out << ';' << (personne >= 0 && personne < NbPersonnes ? VersUtf8(LibPersonne(personne)) : "") << ';'
        << (voix >= 0 && voix < 3 ? VersUtf8(LibVoix[static_cast<std::size_t>(voix)]) : "") << ';'
        << (forme >= 0 && forme < 4 ? VersUtf8(LibFormes[static_cast<std::size_t>(forme)]) : "") << ';'
        << ChampCsv(texte(9)) << ';' << (verdict >= 0 && verdict < 3 ? kVerdicts[verdict] : "") << ';'
        << ChampCsv(DiagnosticEnClair(exercice, ColonneInt(s, 11))) << ';'
        << (genre >= 0 && genre < NbGenresErreur
                ? VersUtf8(LibelleGenreErreur(static_cast<TGenreErreur>(genre)))
                : "")
        << ';' << duree / 1000 << ',' << (duree % 1000) / 100 << ';'
        << (sqlite3_column_int(s, 14) ? "oui" : "non") << "\r\n";
  }
  return rc == SQLITE_DONE && static_cast<bool>(out);
}

// Writes to chemin + ".partiel" and renames it only when every line was written and the close
// succeeded, so a failed export never replaces an existing file. On failure, the partial file is
// removed and the system error is shown, EIO when errno is 0.
bool THistorique::ExporterCsv(const std::string& chemin) {
  const std::string provisoire = chemin + ".partiel";
  bool fait = false;
  {
    std::ofstream f(provisoire, std::ios::binary | std::ios::trunc);
    fait = f && ExporterCsv(static_cast<std::ostream&>(f));
    f.close();
    fait = fait && !f.fail();
  }
  if (fait && std::rename(provisoire.c_str(), chemin.c_str()) == 0) return true;
  const int err = errno;
  std::remove(provisoire.c_str());
  Message(Remplacer("L'historique n'a pas pu être exporté dans « %s »"_w, DepuisUtf8Approche(chemin)) +
          " : " + DepuisUtf8Approche(std::strerror(err ? err : EIO)) + ".");
  return false;
}

}  // namespace rorur
