// What the fuzz targets share: the real lexicon, loaded once
// (RORUR_FUZZ_LEXIQUE when set, else the data file of the source tree), and
// a check that stops the run when it fails.
#pragma once

#include <cstdlib>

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

}  // namespace rorur::fuzz
