// The lexicon: every verb the program knows, read once from the enciphered
// data file vorav00.dat, sorted in French order, then read-only.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "core/Alea.h"
#include "core/Globals.h"

namespace rorur {

constexpr std::string_view NomFichierDonnees = "vorav00.dat";
constexpr int LongueurMaxLigne = 60;

// A loading failure; every one is fatal at start-up.  Message() is the French
// text shown to the user (Windows-1252).
class ErreurLexique : public std::exception {
 public:
  explicit ErreurLexique(std::string message);
  const std::string& Message() const { return message_; }
  const char* what() const noexcept override { return utf8_.c_str(); }

 private:
  std::string message_;
  std::string utf8_;
};

// The data file could not be opened or read.  Codes: 2 file not found, 3 path
// not found, 4 too many open files, 5 access denied; others are the system's.
class ErreurFichier : public ErreurLexique {
 public:
  explicit ErreurFichier(int code);
  ErreurFichier(int code, std::string message);
  int Code() const { return code_; }

 private:
  int code_;
};

// Errors of a record of the data file.
enum : int {
  ErrModeleNonNumerique = 0,  // positions 1-3 are not a number
  ErrAucuneEntree = 1,        // no entry at all was accepted
  ErrLigneTropCourte = 2,     // fewer than 8 characters: no infinitive
  ErrLigneEmploi = 3,         // usage row not a number or outside TableEmplois
  ErrModeleHorsLimites = 4,   // model number of no group (above 255 among them)
  ErrInfinitif = 5,           // a character no infinitive holds, or no infinitive ending
  ErrLigneIncomplete = 6,     // the last line has no line break: the file was cut
  ErrAuxiliaires = 7,         // être or avoir is missing: nothing could be conjugated
  ErrChampsUsage = 8,         // usage rank, class or crude mark unreadable
  ErrSommeControle = 9,       // the file is damaged: its CRC or its last line does not match
  ErrVersionDonnees = 10,     // a format newer than the program
};

class ErreurEnregistrement : public ErreurLexique {
 public:
  ErreurEnregistrement(int numero, int erreur);
  int Numero() const { return numero_; }
  int Erreur() const { return erreur_; }

 private:
  int numero_, erreur_;
};

// Memory ran out while the file was read.
class ErreurMemoire : public ErreurLexique {
 public:
  ErreurMemoire();
};

class TLexique {
 public:
  struct TEntree {
    TChaine25 Infinitif;
    TObjVerbe Objet;
    std::uint32_t DebutCle = 0;
    std::uint32_t LgCle = 0;
  };

  // Reads `dossier` + vorav00.dat (the folder ends with '/'), as ChargerFichier.
  void ChargerLexique(const std::string& dossier, TGenerateur& generateur);
  // Reads a data file into the (empty) list, fills InfoEtre and applies the
  // fixed corrections; the list is left unsorted.  Throws ErreurFichier,
  // ErreurEnregistrement or ErreurMemoire.  The generator must hold
  // GraineChiffre.  Only a regular file is read (a pipe or a device could
  // never end).  A file of version 2 (lexicon/FormatDonnees.h) is read only
  // when its CRC matches; one of version 1 as it stands.
  void ChargerFichier(const std::string& chemin, TGenerateur& generateur);
  // The same from the bytes of a data file already in memory.
  void ChargerOctets(std::string_view octets, TGenerateur& generateur);
  // Sorts the list once, after loading.
  void Trier();
  // Loads and sorts with the program's own seed; the usual start-up call.
  void Charger(const std::string& chemin);

  void Vider();

  // Deciphers a line in place, one draw per character.
  static void DecrypteLigne(char* ligne, int n, TGenerateur& generateur);
  // Parses one deciphered line and appends its entry (see the record errors).
  void AnalyseLigne(std::string_view ligne);
  // The infinitive field of a line may be read as an infinitive: letters of
  // French words, hyphen, apostrophe and a blank between words, an
  // infinitive ending, and the reflexive mark " (se)" or " (s')" of a
  // pronominal entry.
  static bool InfinitifPlausible(std::string_view infinitif);
  // Applies the fixed correction of one named verb (before sorting).
  void AjusteVerbe(std::string_view infinitif);

  int Nombre() const { return static_cast<int>(entrees_.size()); }
  bool EstTrie() const { return trie_; }
  int Compteur() const { return compteur_; }
  std::string_view Infinitif(int position) const { return entrees_[Idx(position)].Infinitif.Vue(); }
  const TParamVerbe& ParamVerbe(int position) const { return entrees_[Idx(position)].Objet.O_VbParam; }
  // The whole entry: its parameters, usage rank and class, crude mark.
  const TObjVerbe& Objet(int position) const { return entrees_[Idx(position)].Objet; }
  // The format version of the file read (1 carries no usage rank).
  int Version() const { return version_; }
  // The lists (lexicon/Usage.h, ListesDuVerbe) that at least one verb
  // belongs to: a list no verb carries is offered as not available.
  std::uint8_t ListesPresentes() const { return listes_; }
  // Sets a verb's usage rank and crude mark, for tests of what they decide.
  void DefinirUsage(int position, std::uint16_t rang, bool grossier) {
    entrees_[Idx(position)].Objet.O_RangUsage = rang;
    entrees_[Idx(position)].Objet.O_Grossier = grossier;
  }
  TInfoVerbe InfoVerbeIndex(int position) const;
  // The entry found for an infinitive, or the defaults of a verb absent from
  // the lexicon (generic first-group model 7, avoir, all persons and tenses).
  TInfoVerbe ChercheVerbe(std::string_view infinitif) const;
  bool VerbeExiste(std::string_view infinitif) const { return Position(infinitif) >= 0; }
  // Position of the first entry equal to the infinitive (binary search once
  // sorted, a scan before), or -1.
  int Position(std::string_view infinitif) const;
  // First position whose infinitive is not before `texte` in the list order.
  int PremierNonInferieur(std::string_view texte) const;

  const TInfoVerbe& InfoEtre() const { return infoEtre_; }

  static TInfoVerbe VerbeParDefaut(std::string_view infinitif);

 private:
  static std::size_t Idx(int p) { return static_cast<std::size_t>(p); }
  std::string_view Cle(const TEntree& e) const { return std::string_view(cles_).substr(e.DebutCle, e.LgCle); }

  // Exact spellings of the entries, for lookups that need no collation key: a
  // typed infinitive is usually spelled as the entry it names.  Each slot
  // gives the first entry of the run of entries equal to that spelling, the
  // answer the binary search would give.
  struct TCase {
    std::uint32_t Hache = 0;
    std::int32_t Entree = -1;    // the entry spelled so, -1 for an empty slot
    std::int32_t Premiere = -1;  // first entry that compares equal to it
  };
  void IndexerOrthographes();
  // Reading a data file: bytes in, one line at a time deciphered and parsed.
  class TLecteur;
  void Terminer();
  int PositionExacte(std::string_view infinitif) const;

  std::vector<TEntree> entrees_;
  std::vector<TCase> orthographes_;
  std::string cles_;  // every entry's sort key, one after the other
  int compteur_ = 0;
  int version_ = 1;
  std::uint8_t listes_ = 0;
  bool trie_ = false;
  TInfoVerbe infoEtre_{};
};

}  // namespace rorur
