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

// "très courant", "courant", "rare" (Windows-1252).
std::string_view LibelleClasseUsage(TClasseUsage c);

}  // namespace rorur
