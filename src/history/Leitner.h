// The review of mistakes by Leitner boxes.  A wrong answer puts its item in
// the first box; a right answer to an item that is due moves it up one box;
// an item comes back 1, 2, 4, 8 or 16 days after its last answer, by box.
// A right answer from the last box sets the item aside as known; a later
// mistake brings it back to the first box.  Days are the learner's calendar
// days: an item due "tomorrow" is due from midnight on.
#pragma once

#include <cstdint>
#include <optional>

namespace rorur {

constexpr int NbBoitesLeitner = 5;
constexpr int BoiteAcquise = NbBoitesLeitner + 1;  // known: never due

struct TEtatLeitner {
  int Boite = 1;              // 1 to 5, or BoiteAcquise
  std::int64_t Echeance = 0;  // the day it is due again (see JourLocal)
  friend bool operator==(const TEtatLeitner&, const TEtatLeitner&) = default;
};

// Days before an item of the box comes back: 1, 2, 4, 8, 16.
int IntervalleLeitner(int boite);
bool EstDu(const TEtatLeitner& e, std::int64_t jour);

// The item after an answer given on `jour`; nothing when a right answer
// concerns no item (only mistakes are reviewed).  A right answer to an item
// that is not due yet leaves it as it is: the boxes move at the pace of the
// review, however often the question comes up in between.
std::optional<TEtatLeitner> ApresReponse(const std::optional<TEtatLeitner>& avant, bool juste,
                                         std::int64_t jour);

}  // namespace rorur
