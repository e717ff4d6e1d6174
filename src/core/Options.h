// The user's settings and their file: the preferences, the last search
// criteria, the options of the three exercises, the main window's placement
// and the special-character preference survive from one run to the next in
// one 697-byte binary file, read at start-up and written at closing.  A file
// that cannot be read or fails its checks is replaced by defaults; nothing
// here is ever fatal.
//
// The settings live in one object; the program uses one instance
// (OptionsProgramme()), tests make their own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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

  // Working copies set from the stored values.
  std::uint8_t NouvOrtho = 0;
  std::uint8_t CarSpeciauxVisibles = 0;

  std::string FichierOptions;  // "" when no place was found: nothing is read or saved
  int CodeLangue = 0;          // 0 French, 9 another language

  TSysteme Systeme;

  // Reads FichierOptions; true when it was read and passed its checks (CRC,
  // exercise kinds).  A file that fails them changes no setting.
  bool ChargerOptions();
  // After a successful read: the per-block defaults, the view capped by the
  // screen, the working copies.  Answers where to move the main window when
  // its stored position is to be restored and lies on the screen.
  std::optional<TPosition> AppliquerOptions();
  // After an unsuccessful read.  The special-character preference follows
  // the default shown (the bar for a language other than French).
  void OptionsParDefaut();
  // Writes FichierOptions; true when written.  A refusal or an error shows
  // its message and leaves the previous file whole.  Only a regular file (or
  // the regular file a link leads to) is replaced, or a new one created;
  // when no temporary file can be made beside it, the existing file is
  // rewritten in place.
  bool SauverOptions();
  // The checks before writing `chemin`: 0 to go ahead, else 3 (no folder),
  // 4 (disk full) or 5 (read-only file), with the message in `message`.
  int VerifierSauvegarde(const std::string& chemin, std::string* message = nullptr) const;

  // The 697 bytes of the file, CRC included.
  std::array<std::uint8_t, TailleFichierOptions> Image() const;

 private:
  TBouton Message(std::string_view texte, TBoutons boutons = TBoutons::Ok) const;
  TBoiteMessages* messages_;
};

// The program's settings.
TOptionsProgramme& OptionsProgramme();

}  // namespace rorur
