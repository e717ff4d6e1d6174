// A booklet of verbs: the entries of a list, one verb a page in the lexicon's
// (alphabetical) order, with contents beyond ten verbs.  A list too long for
// paper is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "impression/PageVerbe.h"

namespace rorur {

constexpr int VerbesLivretMax = 500;
// A booklet of more verbs than this opens on its contents.
constexpr std::size_t SommaireAuDela = 10;

// Why a list of `nombre` verbs makes no booklet, empty when it makes one.
std::string RefusLivret(int nombre);

// "se méfier" for the entry "méfier (se)": as the contents write a verb.
std::string TitreEntree(std::string_view entree);

// The page of a lexicon entry as a booklet prints it: the voice the entry
// takes (pronominal for a reflexive one), its first conjugation, the persons
// in their usual order, in the spelling, gender (not for an impersonal
// verb, as in the views) and sentence form asked.
TPageVerbe PageEntree(const TLexique& lexique, int position, bool nouvOrtho, bool feminin = false,
                      int forme = FpAffirmative);

}  // namespace rorur
