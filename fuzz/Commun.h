// What the fuzz targets share: the lexicon of the source tree (or
// RORUR_FUZZ_LEXIQUE), a check that stops the run, and a message box that
// shows nothing.
#pragma once

#include <cstdlib>
#include <string_view>

#include "core/Messages.h"
#include "lexicon/LstVerbe.h"

namespace rorur::fuzz {

inline const TLexique& Lexique() {
  static const TLexique lexique = [] {
    TLexique l;
    const char* env = std::getenv("RORUR_FUZZ_LEXIQUE");
    l.Charger(env && *env ? env : RORUR_FUZZ_LEXIQUE);
    return l;
  }();
  return lexique;
}

inline void Verifier(bool condition) {
  if (!condition) __builtin_trap();
}

// No character of a text shown to the user may be a control character.
inline bool TexteAffichable(std::string_view cp1252) {
  for (char c : cp1252)
    if (static_cast<unsigned char>(c) < 0x20 && c != '\r') return false;
  return true;
}

class TBoiteMuette : public TBoiteMessages {
 public:
  TBouton Afficher(std::string_view texte, TBoutons boutons, int) override {
    Verifier(!texte.empty());
    return boutons == TBoutons::Ok ? TBouton::Ok : TBouton::Non;
  }
};

}  // namespace rorur::fuzz
