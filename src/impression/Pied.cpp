/*
 * Writes the footer's date and page number as French text.
 */
#include "impression/Pied.h"

#include <array>
#include <string_view>

#include "core/Cp1252.h"

namespace rorur {

std::string DateEnLettres(int annee, int mois, int jour) {
  static constexpr std::array<std::string_view, 12> kMois = {
      "janvier", "février"_w, "mars",      "avril",   "mai",      "juin",
      "juillet", "août"_w,    "septembre", "octobre", "novembre", "décembre"_w};
  if (mois < 1 || mois > 12) return {};
  // Only the month is checked and the day is written as given: (2025, 5, 1) gives "1er mai 2025"
  // and (2025, 12, 13) gives "13 décembre 2025".
  std::string r = jour == 1 ? std::string("1er") : std::to_string(jour);
  r += ' ';
  r += kMois[static_cast<std::size_t>(mois - 1)];
  r += ' ';
  r += std::to_string(annee);
  return r;
}

std::string NumeroPage(int page, int total) {
  return "page " + std::to_string(page) + " sur " + std::to_string(total);
}

}  // namespace rorur
