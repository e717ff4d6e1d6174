// The program's messages to the user go through one box.  The core has no
// windows: it speaks to an abstract box that the desktop application
// implements (a message box centred over the active window) and that tests
// replace to read what would have been shown.
#pragma once

#include <string_view>

namespace rorur {

enum class TBoutons { Ok, OuiNon };
enum class TBouton { Ok, Oui, Non };

class TBoiteMessages {
 public:
  virtual ~TBoiteMessages() = default;
  // Shows `texte` (Windows-1252; a carriage return breaks the line) with the
  // buttons asked for and the help context of the message; answers the button
  // pressed.
  virtual TBouton Afficher(std::string_view texte, TBoutons boutons = TBoutons::Ok, int aide = 0) = 0;
  // A message after which the program ends (a lexicon that cannot be
  // loaded): shown centred on the screen, as no window is up yet.
  virtual void AfficherErreurFatale(std::string_view texte) { Afficher(texte); }
};

// A box for programs without windows: writes the text on the error stream in
// UTF-8 and answers OK (or No to a question).
class TBoiteConsole : public TBoiteMessages {
 public:
  TBouton Afficher(std::string_view texte, TBoutons boutons, int aide) override;
};

// The program-wide box: the console box until the application installs its own.
TBoiteMessages& BoiteMessages();
void InstallerBoiteMessages(TBoiteMessages* boite);  // nullptr: back to the console box

// The message of a program that is about to end: always on the error stream
// (a box may never show: no display, a script), then in the installed box,
// when the application has installed one.
void AnnoncerArret(std::string_view texte);

}  // namespace rorur
