// How common a verb is: its usage rank in the lexicon, a class for the learner,
// and the mark of verbs whose main sense is crude.  Every consumer (exercise
// draws, suggestions, the verb information, rorur-cli lister) asks here.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/Globals.h"

namespace rorur {

enum class TClasseUsage : std::uint8_t { Rare = 0, Courant = 1, TresCourant = 2 };

// 1 for the commonest verb; 0 when the verb has no rank (to be read as the rarest).
std::uint16_t RangUsage(const TObjVerbe& v);
TClasseUsage ClasseUsage(const TObjVerbe& v);
bool EstGrossier(const TObjVerbe& v);
// The same of a verb record taken from the lexicon (TLexique::InfoVerbeIndex).
std::uint16_t RangUsage(const TInfoVerbe& v);
TClasseUsage ClasseUsage(const TInfoVerbe& v);
bool EstGrossier(const TInfoVerbe& v);

// "très courant", "courant", "rare" (Windows-1252).
std::string_view LibelleClasseUsage(TClasseUsage c);

// The list of the common verbs, as the options and criteria name it, and the
// hint of a list that no verb of the lexicon carries (an older data file has
// no common verbs; no open data gives two of the frequency lists).
inline constexpr std::string_view LibVerbesCourants = "Verbes courants";
inline constexpr std::string_view MsgListeIndisponible =
    "Cette liste n'est pas disponible : aucun verbe du lexique n'en porte la marque.";

// The lists a verb belongs to, as the exercise options and the criteria test
// them: its frequency lists (VbFrequence), FqCourant when it is "courant" or
// "très courant", FqGrossier when it is crude.
std::uint8_t ListesDuVerbe(const TObjVerbe& v);

}  // namespace rorur
