// TableEmplois, the built-in usage rows that the verb data file names by
// number, and their decode into a verb's parameters.
#pragma once

#include <array>
#include <cstdint>

#include "core/Globals.h"

namespace rorur {

struct TLigneEmploi {
  std::uint8_t TypeAux;     // 0 avoir, 1 avoir or être, 2 être
  std::uint8_t Personnes;   // bit 0 = je ... bit 5 = ils
  std::uint8_t IdxSimple;   // index into TabTpSimple
  std::uint8_t IdxCompose;  // index into TabTpCompose
  std::uint8_t AccordPp;
  std::uint32_t Statut;
  std::uint8_t Frequence;
  std::uint16_t Rection;
};

// Generated at build time from data/emplois.tsv.
extern const TLigneEmploi TableEmplois[];
extern const int NbLignesEmplois;

extern const std::array<TTpSimpleSet, 16> TabTpSimple;
extern const std::array<TTpComposeSet, 4> TabTpCompose;

// The decode of one row (every field but VbType).  An auxiliary kind outside
// 0-2 stops the program with exit code 140.
TParamVerbe DecodeLigneEmploi(const TLigneEmploi& ligne);
// The decode of row `numero` of TableEmplois; callers pass 0..NbLignesEmplois-1.
TParamVerbe DecodeEmploi(int numero);

}  // namespace rorur
