// What the benchmarks share: the real lexicon, loaded once.  It is
// RORUR_BENCH_LEXIQUE from the environment when set, else the data file of
// the source tree.
#pragma once

#include <cstdlib>

#include "lexicon/LstVerbe.h"

namespace rorur::bench {

inline const TLexique& Lexique() {
  static const TLexique lexique = [] {
    TLexique l;
    const char* env = std::getenv("RORUR_BENCH_LEXIQUE");
    l.Charger(env && *env ? env : RORUR_BENCH_LEXIQUE);
    return l;
  }();
  return lexique;
}

}  // namespace rorur::bench
