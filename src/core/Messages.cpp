/*
 * Routes user messages: BoiteMessages answers the installed box, else a console box writing UTF-8
 * to the error stream. AnnoncerArret writes there first, then shows the installed box's fatal
 * message, only the first time.
 */
#include "core/Messages.h"

#include <iostream>
#include <string>

#include "core/Cp1252.h"

namespace rorur {

namespace {

TBoiteMessages* boiteInstallee = nullptr;

void EcrireErreur(std::string_view texte) {
  std::string t = VersUtf8(texte);
  // Carriage returns break lines in box text, so they become newlines here.
  for (char& c : t)
    if (c == '\r') c = '\n';
  std::cerr << t << '\n';
}

}  // namespace

TBouton TBoiteConsole::Afficher(std::string_view texte, TBoutons boutons, int) {
  EcrireErreur(texte);
  // A yes/no question answers No.
  return boutons == TBoutons::Ok ? TBouton::Ok : TBouton::Non;
}

TBoiteMessages& BoiteMessages() {
  static TBoiteConsole console;
  return boiteInstallee ? *boiteInstallee : console;
}

void InstallerBoiteMessages(TBoiteMessages* boite) { boiteInstallee = boite; }

void AnnoncerArret(std::string_view texte) {
  EcrireErreur(texte);
  std::cerr.flush();
  // A box that itself stops the program says nothing more.
  static bool dejaAnnonce = false;
  if (boiteInstallee && !dejaAnnonce) {
    // Set before the call, so a stop announced from inside the box only reaches the error stream.
    dejaAnnonce = true;
    boiteInstallee->AfficherErreurFatale(texte);
  }
}

}  // namespace rorur
