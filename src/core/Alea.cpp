/*
 * Holds the one shared generator, built on first use with seed 0.
 */
#include "core/Alea.h"

namespace rorur {

TGenerateur& Generateur() {
  static TGenerateur g;
  return g;
}

}  // namespace rorur
