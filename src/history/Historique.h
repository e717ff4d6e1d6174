// The record of a learner's answers, kept from one run to the next in one
// SQLite file per user: every answer judged in the three exercises, and the
// Leitner boxes of the review of mistakes.  The file never leaves the
// machine; the program neither sends nor reads it anywhere else.
//
// Reliability: one transaction per answer, in write-ahead logging, so that
// a program killed at any moment loses at most the answer being written and
// two programs writing at once lose nothing (each waits its turn).  A
// damaged file, or one that is no history of this program, is set aside
// under a dated name and a new history starts; a file written by a newer
// version is read and never written.  A folder that cannot be written (read
// only, full) leaves the exercises working, with one message for the run.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FileUtil.h"
#include "core/HorlogeMurale.h"
#include "core/Messages.h"
#include "exercises/Journal.h"
#include "history/Progres.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rorur {

constexpr std::string_view NomFichierHistorique = "historique.sqlite";
// The schema this program writes; a file of a higher version is only read.
constexpr int VersionHistorique = 1;
// "RORH" in the file's header: a database of another program is not ours.
constexpr std::int32_t IdentifiantHistorique = 0x524F5248;

// Where the history lives: the user's data folder ($XDG_DATA_HOME when it is
// an absolute path, else ~/.local/share) under the folder of the program's
// settings (Zazuda/Vaziv7/); "" when no such folder is known.
std::string CheminHistorique(const TLireEnvironnement& env = nullptr);

// The SQL that takes a file from version i to version i + 1 (index i).
using TMigrations = std::vector<std::string_view>;
const TMigrations& MigrationsHistorique();

enum class TEtatHistorique {
  Ferme,         // not opened yet
  Ouvert,        // read and written
  LectureSeule,  // written by a newer version: read only
  Indisponible,  // cannot be opened (no folder, a folder read only...)
};

// How the file is written.  The program uses the defaults; the benchmarks
// compare the others.
struct TReglagesHistorique {
  bool Wal = true;                          // write-ahead log; else a rollback journal
  int Synchrone = 1;                        // PRAGMA synchronous: 0 OFF, 1 NORMAL, 2 FULL
  int AttenteMs = 5000;                     // how long a writer waits for another one
  const TMigrations* Migrations = nullptr;  // nullptr: MigrationsHistorique()
};

// What erasing the history loses; the confirmation names it.
struct TContenuHistorique {
  std::int64_t Reponses = 0;
  std::int64_t PremierJour = 0, DernierJour = 0;
  std::int64_t ElementsRevision = 0;  // mistakes waiting in the boxes
};

class THistorique final : public TJournalExercices {
 public:
  // Messages go to `messages`, or to the program-wide box when null.
  explicit THistorique(std::string chemin, TBoiteMessages* messages = nullptr,
                       THorlogeMurale horloge = InstantSysteme, TReglagesHistorique reglages = {});
  ~THistorique() override;
  THistorique(const THistorique&) = delete;
  THistorique& operator=(const THistorique&) = delete;

  const std::string& Chemin() const { return chemin_; }
  // The preference: off, nothing is written; nothing stored is erased either.
  void DefinirActif(bool actif) { actif_ = actif; }
  bool Actif() const { return actif_; }

  // Opens the file when it is not open yet (every other call does so first).
  TEtatHistorique Ouvrir();
  TEtatHistorique Etat() const { return etat_; }
  // Closes the file; the next call opens it again.
  void Fermer();
  // The name under which the last damaged file was set aside, "" if none.
  const std::string& FichierMisDeCote() const { return misDeCote_; }

  void Noter(const TReponseNotee& reponse) override;
  std::vector<TElementRevision> ElementsDus(TOptionTest exercice, std::int64_t instant, int maximum) override;
  bool Enregistre() const override;

  // The summary, "today" being the day of `instant` (for the items due).
  TResumeProgres Resume(std::int64_t instant);
  TContenuHistorique Contenu();
  // Every answer and every review item are erased; the file stays, empty.
  // False, with its message, when it could not be done.
  bool Effacer();
  // Every answer, one line each, as a French spreadsheet reads it: UTF-8
  // with its mark, ";" between fields, a decimal comma.
  bool ExporterCsv(std::ostream& sortie);
  // The same into a file, written beside and renamed; false with a message.
  bool ExporterCsv(const std::string& chemin);

  // The items of an exercise in the Leitner boxes (known ones included),
  // each with the day it is due.
  std::vector<std::pair<TElementRevision, std::int64_t>> Boites(TOptionTest exercice);
  std::int64_t NombreReponses();

 private:
  enum class TAcces { Ecriture, Lecture, Immuable };
  bool OuvrirFichier(TAcces acces);
  // Opens for reading a file that cannot be written; false when it cannot be read either.
  bool OuvrirEnLecture();
  // Reads the file's header and, when it may be written, brings its schema
  // up to date; an error code of SQLite, or one of Historique.cpp's own.
  int Preparer(bool ecriture);
  int Migrer();
  // Sets the file aside under a dated name, with its message, and leaves a
  // new empty file in its place; false (with its message) when it cannot be moved.
  bool MettreDeCote();
  void FermerConnexion();
  // An error of SQLite while reading or writing: a damaged file is set
  // aside, any other failure shown once.
  void Echec(int code);
  void Signaler(const std::string& message);
  void Message(std::string_view texte);
  bool Executer(const char* sql);
  sqlite3_stmt* Requete(const char* sql);
  std::int64_t IdReglage(const std::vector<std::uint8_t>& octets);
  int NoterTransaction(const TReponseNotee& r);

  std::string chemin_;
  TBoiteMessages* messages_;
  THorlogeMurale horloge_;
  TReglagesHistorique reglages_;
  sqlite3* db_ = nullptr;
  TEtatHistorique etat_ = TEtatHistorique::Ferme;
  bool actif_ = true;
  bool signale_ = false;          // the one message of the run was shown
  bool ecritureEnEchec_ = false;  // the last answer could not be written
  std::string misDeCote_;
  std::map<std::string, sqlite3_stmt*> requetes_;
  std::map<std::vector<std::uint8_t>, std::int64_t> reglagesConnus_;
};

}  // namespace rorur
