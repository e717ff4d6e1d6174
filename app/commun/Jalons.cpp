/*
 * Reads the launch time from the environment once, then prints each start-up milestone's elapsed
 * time in milliseconds; with the variable unset, unparsable or zero, every call returns at once.
 */
#include "commun/Jalons.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace rorur {

long long DebutMesure() {
  // Computed on the first call only; both times must come from the same system clock for the
  // difference to mean anything.
  static const long long debut = [] {
    const char* v = std::getenv("RORUR_MESURE_DEMARRAGE");
    return v ? std::atoll(v) : 0LL;
  }();
  return debut;
}

void Jalon(const char* etape) {
  const long long debut = DebutMesure();
  if (debut == 0) return;
  const auto maintenant = std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
  // Nanoseconds divided by 1e6: 1 500 000 ns since launch prints 1.5.
  std::printf("etape %s %.1f\n", etape, static_cast<double>(maintenant - debut) / 1e6);
  std::fflush(stdout);
}

}  // namespace rorur
