// The verbs of the lexicon nearest to a typed verb that it lacks ("aimmer"
// -> "aimer"), by a spelling distance where a learner's usual slips weigh
// half a mistake.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lexicon/LstVerbe.h"

namespace rorur {

// At most this many verbs are proposed.
constexpr int NbVerbesProches = 5;

// The distance, in half mistakes, between two Windows-1252 texts in lower
// case.  A letter for another of the same base letter (e é è ê ë, a à â ä,
// i î ï, o ô ö, u û ù ü, c ç, y ÿ), a letter doubled or undoubled, "œ" for
// "oe": 1.  Any other letter changed, added or dropped, or two neighbours
// swapped: 2.  A distance above `plafond` is only known to be above it: the
// answer is then plafond + 1, found without going to the end.
int DistanceOrthographique(std::string_view a, std::string_view b, int plafond);

// The largest distance at which a verb is proposed for a typed infinitive
// of `longueur` letters (one mistake for the shortest, two beyond).
int PlafondVerbesProches(std::size_t longueur);

// The verbs nearest to the typed text (as the selection's box takes it: "se "
// or "s'" ask for the pronominal voice), nearest first, written as a learner
// types them ("aimer", "se laver", "s'absenter", "s'en aller").  When some
// verbs differ from the text by slips alone (accents, doubled letters, "œ"),
// only they are given; otherwise those within half a mistake of the nearest.
// At equal distance the verb of more frequency lists comes first, then the
// lexicon's order.  Each verb given is one that the selection accepts in the
// voice asked for: a pronominal text gets only verbs with a pronominal voice.
// Text longer than any verb gets none.
std::vector<std::string> VerbesProches(std::string_view texte, const TLexique& lexique,
                                       int nombre = NbVerbesProches);

// "Verbe proche : aimer", "Verbes proches : aimer, armer" (Windows-1252);
// empty when there is none.
std::string LigneVerbesProches(const std::vector<std::string>& proches);

}  // namespace rorur
