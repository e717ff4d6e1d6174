// The time of day and the date, as the record of answers and the review of
// mistakes read them.  Whoever needs the time takes a clock, so that a test
// runs through weeks of answers in milliseconds.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace rorur {

// Milliseconds since 1970-01-01 00:00 UTC.
using THorlogeMurale = std::function<std::int64_t()>;
std::int64_t InstantSysteme();

// Minutes east of UTC at that instant, in the user's time zone.
int DecalageLocal(std::int64_t instantMs);
// The user's calendar day of an instant given with its offset: days since
// 1970-01-01 (negative before).
std::int64_t JourLocal(std::int64_t instantMs, int decalageMinutes);
inline std::int64_t JourLocal(std::int64_t instantMs) {
  return JourLocal(instantMs, DecalageLocal(instantMs));
}
// The Monday that starts the week of a day.
std::int64_t LundiDe(std::int64_t jour);

struct TDate {
  int Annee = 1970, Mois = 1, Jour = 1;  // Mois 1 to 12
};
TDate DateDuJour(std::int64_t jour);
std::int64_t JourDeDate(const TDate& d);

// "3 mars 2024" (Windows-1252: "févr." is written in full, "février").
std::string DateEnLettres(std::int64_t jour);
// "2024-03-03".
std::string DateIso(std::int64_t jour);

}  // namespace rorur
