/*
 * Converts between wall-clock instants in milliseconds, local calendar days and civil dates. An
 * instant is shifted by the local offset and floor-divided into a day number counted from
 * 1970-01-01. That day number is what LundiDe, DateDuJour and the two formatters take, and
 * JourDeDate is the inverse of DateDuJour.
 */
#include "core/HorlogeMurale.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "core/Cp1252.h"

namespace rorur {

std::int64_t InstantSysteme() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int DecalageLocal(std::int64_t instantMs) {
  // Seconds are rounded down even before 1970: -1 ms gives -1 s, not 0.
  std::time_t t = static_cast<std::time_t>(instantMs >= 0 ? instantMs / 1000 : (instantMs - 999) / 1000);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return 0;
  // tm_gmtoff is in seconds east of UTC; a failed conversion counts as offset 0.
  return static_cast<int>(local.tm_gmtoff / 60);
}

namespace {
// Floor division: C++ truncates toward zero, so one is taken off when a remainder is left and the
// signs differ. For example, DivBas(-1, 86400000) is -1, the day before 1970-01-01.
std::int64_t DivBas(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

std::int64_t JourLocal(std::int64_t instantMs, int decalageMinutes) {
  return DivBas(instantMs + static_cast<std::int64_t>(decalageMinutes) * 60'000, 86'400'000);
}

std::int64_t LundiDe(std::int64_t jour) {
  // 1970-01-01 was a Thursday: day 0 is three days after a Monday.
  return jour - (((jour + 3) % 7) + 7) % 7;
}

// Howard Hinnant's civil calendar conversions.
TDate DateDuJour(std::int64_t jour) {
  // Counts from a March-based year in 400-year eras of 146097 days, so the leap day falls last.
  // Day 0 traces to doe 135080, yoe 369, doy 306 and mp 10, giving 1970-01-01.
  const std::int64_t z = jour + 719468;
  const std::int64_t era = DivBas(z, 146097);
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
  const std::int64_t y = yoe + era * 400 + (m <= 2);
  return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

std::int64_t JourDeDate(const TDate& date) {
  // January and February count in the previous year, matching the March-based year of DateDuJour.
  const std::int64_t y = date.Annee - (date.Mois <= 2);
  const std::int64_t era = DivBas(y, 400);
  const std::int64_t yoe = y - era * 400;
  const std::int64_t m = date.Mois;
  const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + date.Jour - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

std::string DateEnLettres(std::int64_t jour) {
  static constexpr std::string_view kMois[12] = {"janvier",   "février"_w, "mars",     "avril",
                                                 "mai",       "juin",      "juillet",  "août"_w,
                                                 "septembre", "octobre",   "novembre", "décembre"_w};
  const TDate d = DateDuJour(jour);
  // The first of a month is written "1er"; other days are plain numbers.
  std::string r = d.Jour == 1 ? std::string("1er") : std::to_string(d.Jour);
  r += ' ';
  r += kMois[d.Mois - 1];
  r += ' ';
  r += std::to_string(d.Annee);
  return r;
}

std::string DateIso(std::int64_t jour) {
  const TDate d = DateDuJour(jour);
  char b[32];
  std::snprintf(b, sizeof b, "%04d-%02d-%02d", d.Annee, d.Mois, d.Jour);
  return b;
}

}  // namespace rorur
