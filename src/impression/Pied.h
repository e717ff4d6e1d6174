// The footer of a printed page: the program's name, the date and the page
// number, in French words (Windows-1252).
#pragma once

#include <string>
#include <string_view>

namespace rorur {

constexpr std::string_view NomProgramme = "Rorur";

// "13 décembre 2025", "1er mai 2025"; empty for a month outside 1 to 12.
std::string DateEnLettres(int annee, int mois, int jour);
// "page 3 sur 12".
std::string NumeroPage(int page, int total);

}  // namespace rorur
