#include "core/Messages.h"

#include <iostream>
#include <string>

#include "core/Cp1252.h"

namespace rorur {

TBouton TBoiteConsole::Afficher(std::string_view texte, TBoutons boutons, int) {
  std::string t = VersUtf8(texte);
  for (char& c : t)
    if (c == '\r') c = '\n';
  std::cerr << t << '\n';
  return boutons == TBoutons::Ok ? TBouton::Ok : TBouton::Non;
}

namespace {
TBoiteMessages* boiteInstallee = nullptr;
}

TBoiteMessages& BoiteMessages() {
  static TBoiteConsole console;
  return boiteInstallee ? *boiteInstallee : console;
}

void InstallerBoiteMessages(TBoiteMessages* boite) { boiteInstallee = boite; }

}  // namespace rorur
