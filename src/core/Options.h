// The user's settings and their file: the preferences, the last search
// criteria, the options of the three exercises, the main window's placement
// and the special-character preference survive from one run to the next in
// one 697-byte binary file, read at start-up and written at closing.  A file
// that cannot be read or fails its checks is replaced by defaults; nothing
// here is ever fatal.
//
// A file that fails its checks at start-up is never replaced by the save at
// closing: it is set aside under a dated name, and the user is told where.
//
// The settings live in one object; the program uses one instance
// (OptionsProgramme()), tests make their own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "core/CritereRecherche.h"
#include "core/FileUtil.h"
#include "core/Messages.h"
#include "core/ParamTest.h"

namespace rorur {

struct TPreferences {
  std::uint8_t PrSauvePosition = 0;    // restore the main window's position
  std::uint8_t PrSauveRecherche = 0;   // keep the search criteria
  std::uint8_t PrSauveClasser = 0;     // keep the classification options
  std::uint8_t PrSauveIdentifier = 0;  // keep the identification options
  std::uint8_t PrSauveConjuguer = 0;   // keep the conjugation options
  std::uint8_t PrNouvOrtho = 0;        // the spellings of the 1990 reform
  std::uint8_t PrAffichage = 0;        // view opened: 0 by tense, 1 by mode, 2 global
  friend bool operator==(const TPreferences&, const TPreferences&) = default;
};
static_assert(sizeof(TPreferences) == 7);

// The main window's placement: eleven 32-bit integers.
struct TPlacementFenetre {
  std::int32_t Longueur = 0;  // 44 once filled
  std::int32_t Drapeaux = 0;
  std::int32_t EtatAffichage = 0;  // 1 normal, 2 minimized, 3 maximized
  std::int32_t MinX = 0, MinY = 0;
  std::int32_t MaxX = 0, MaxY = 0;
  std::int32_t Gauche = 0, Haut = 0, Droite = 0, Bas = 0;  // normal rectangle
  friend bool operator==(const TPlacementFenetre&, const TPlacementFenetre&) = default;
};
static_assert(sizeof(TPlacementFenetre) == 44);

constexpr std::size_t TailleFichierOptions = 697;
// Written at every save.  A file of an earlier format ("ROR1", or none) is
// read as it stands, then brought forward field by field: what it could not
// hold takes the default (the exercises' "Verbes courants" and crude boxes).
constexpr std::uint32_t EtiquetteFormat = 0x32524F52;  // "ROR2"

// The CRC of the options file: the standard CRC-32 table and register start,
// without the final inversion ("abc" gives 0xCADBBE3D).
std::uint32_t CrcOptions(const std::uint8_t* octets, std::size_t n);

// The screen class: 0 up to 640 pixels wide, 1 up to 800, 2 up to 1024, 3 above.
int ClasseEcran(int largeur);

// 0 when the user's language is French, 9 otherwise, from the first of
// LC_ALL, LC_MESSAGES and LANG that is set.
int CodeLangueDe(const char* lcAll, const char* lcMessages, const char* lang);
int CodeLangueSysteme();

struct TTailleEcran {
  int Largeur = 1024;
  int Hauteur = 768;
};

struct TPosition {
  int Gauche = 0;
  int Haut = 0;
  friend bool operator==(const TPosition&, const TPosition&) = default;
};

// What the settings ask of the system; tests replace any of them.
struct TSysteme {
  std::function<TTypeLecteur(const std::string&)> TypeLecteur = rorur::TypeLecteur;
  std::function<bool(const std::string&)> LecteurPret = rorur::LecteurPret;
  std::function<bool(const std::string&, std::int64_t)> EspaceInsuffisant = rorur::EspaceInsuffisant;
  std::function<TTailleEcran()> TailleEcran = [] { return TTailleEcran{}; };
  // The time that dates the name of a file set aside.
  std::function<std::time_t()> Maintenant = [] { return std::time(nullptr); };
};

// What a read found at the settings file's place.
enum class TLectureOptions {
  Absente,    // nothing there, or an empty file: a first run
  Valide,     // a settings file that passed its checks
  Abimee,     // a file that fails them: damaged, cut short, or another file altogether
  Illisible,  // a file that cannot be read
  Autre,      // no file: a folder, a pipe, a device, a link to nothing
};

class TOptionsProgramme {
 public:
  // Messages go to `messages`, or to the program-wide box when null.
  explicit TOptionsProgramme(TBoiteMessages* messages = nullptr, TSysteme systeme = {});

  // Stored in the file.
  TPreferences Preferences;
  TCritereRecherche CritereDemande;
  TParamTest ParamTestCl, ParamTestId, ParamTestCn;
  TPlacementFenetre PlacementFenetre;
  std::uint8_t CarSpeciauxPref = 0;
  // Not 0: the answers of the exercises are not recorded in the history.
  // Kept in the first reserved byte of the header, so that a file written
  // before the history existed reads as "recorded".
  std::uint8_t PrSansHistorique = 0;

  // Working copies set from the stored values.
  std::uint8_t NouvOrtho = 0;
  std::uint8_t CarSpeciauxVisibles = 0;

  std::string FichierOptions;  // "" when no place was found: nothing is read or saved
  int CodeLangue = 0;          // 0 French, 9 another language

  TSysteme Systeme;

  // Whether a file that fails its checks is set aside (renamed beside itself
  // under a dated name, with a message) by ChargerOptions and SauverOptions.
  // A reader that never saves (rorur-cli) leaves it where it is and looks at
  // Lecture instead; its save would then be refused.
  bool MiseDeCote = true;
  // What the last ChargerOptions found, and the path it set the file aside
  // to ("" when it did not).
  TLectureOptions Lecture = TLectureOptions::Absente;
  std::string FichierMisDeCote;

  // Reads FichierOptions; true when it was read and passed its checks (CRC,
  // exercise kinds).  A file that fails them changes no setting.  A file
  // without write permission is read like any other: only its save is
  // refused.
  bool ChargerOptions();
  // After a successful read: the per-block defaults, the view capped by the
  // screen, the working copies.  Answers where to move the main window when
  // its stored position is to be restored and lies on the screen.
  std::optional<TPosition> AppliquerOptions();
  // After an unsuccessful read.  The special-character preference follows
  // the default shown (the bar for a language other than French).
  void OptionsParDefaut();
  // Writes FichierOptions; true when written.  A refusal or an error shows
  // its message and leaves the previous file whole.  Only a settings file
  // (or the settings file a link leads to) is replaced, or a new one
  // created: anything else found there is set aside first, or the save
  // refused when it cannot be.  When no temporary file can be made beside
  // it, the existing file is rewritten in place.
  bool SauverOptions();
  // The checks before writing `chemin`: 0 to go ahead, else 3 (no folder),
  // 4 (disk full) or 5 (read-only file), with the message in `message`.
  int VerifierSauvegarde(const std::string& chemin, std::string* message = nullptr) const;

  // The 697 bytes of the file, CRC included.
  std::array<std::uint8_t, TailleFichierOptions> Image() const;

 private:
  TBouton Message(std::string_view texte, TBoutons boutons = TBoutons::Ok) const;
  // Renames what fails the checks at FichierOptions and says so; false, with
  // a message, when it stays where it is.
  bool MettreDeCote(TLectureOptions lecture, bool avantSauvegarde);
  TBoiteMessages* messages_;
};

// What a read found, as the user is told (Windows-1252): "Le fichier des
// options « … » est abîmé…"; "" for a valid file.
std::string TexteLectureOptions(TLectureOptions lecture, const std::string& chemin);
// The same text around the path, for a caller that shows the path its own way.
struct TTexteLectureOptions {
  std::string_view Avant, Apres;
};
TTexteLectureOptions TexteLectureOptionsAutour(TLectureOptions lecture);

// The program's settings.
TOptionsProgramme& OptionsProgramme();

}  // namespace rorur
