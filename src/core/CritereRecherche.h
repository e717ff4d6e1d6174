// The search criteria of the verb list (300 bytes, stored as they are in the
// options file): a pattern, the groups, the usage masks, the past participle,
// the auxiliary and the frequency lists.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace rorur {

struct TCritereRecherche {
  static constexpr std::size_t Taille = 300;
  // Offsets of the fields.
  static constexpr std::size_t OfsForme = 0;            // length byte, then up to 255 characters
  static constexpr std::size_t OfsGroupes = 256;        // 256-bit set: bits 1, 2, 3 = groups
  static constexpr std::size_t OfsStatutExige = 288;    // 32 bits, little-endian
  static constexpr std::size_t OfsStatutExclu = 292;    // 32 bits, little-endian
  static constexpr std::size_t OfsPpInvariable = 296;   // 0 only, 1 none, 2 indifferent
  static constexpr std::size_t OfsAuxiliaire = 297;     // 0 avoir, 1 avoir et être, 2 être, 3 indifferent
  static constexpr std::size_t OfsFreqExigees = 298;
  static constexpr std::size_t OfsFreqExclues = 299;

  std::array<std::uint8_t, Taille> Octets{};

  friend bool operator==(const TCritereRecherche&, const TCritereRecherche&) = default;
};
static_assert(sizeof(TCritereRecherche) == TCritereRecherche::Taille);

// Empty pattern, groups 1, 2 and 3, no usage condition, participle and
// auxiliary indifferent, no frequency condition.
TCritereRecherche CritereDefaut();

}  // namespace rorur
