// The cipher of the verb data file.  One place for its parameters, used by the
// loader and by the encoder in tools/.
//
// Each character of a line is enciphered with one draw of the program's
// generator, the keystream running on over the whole file.  The cipher sees
// bytes as ISO-8859-1 code points (byte b is code point b), so every byte
// survives widening to 16 bits and narrowing back; the deciphered bytes are
// then read as Windows-1252 like every other text of the program.
#pragma once

#include <cstdint>
#include <optional>

#include "core/Alea.h"

namespace rorur {

constexpr std::uint32_t GraineChiffre = 0x52F0A93Bu;
constexpr std::uint8_t DecalChiffre = 0x1F;
constexpr std::uint8_t MasqueChiffre = 0x40;
constexpr std::uint8_t PlageChiffre = 16;

// The substitute for a deciphered code point that one byte cannot hold.
constexpr unsigned char CarSubstitution = '?';

// Deciphers one character, consuming one draw.
inline unsigned char DechiffrerCar(unsigned char c, TGenerateur& g) {
  std::uint32_t r = g.Tirage(PlageChiffre);
  int d = ((static_cast<int>(r | MasqueChiffre)) ^ (static_cast<int>(c) - DecalChiffre)) & 0xFFFF;
  return d > 0xFF ? CarSubstitution : static_cast<unsigned char>(d);
}

// Enciphers one character, consuming one draw; nothing when the result would
// not be a byte, or would be a line break (the character cannot be stored).
inline std::optional<unsigned char> ChiffrerCar(unsigned char p, TGenerateur& g) {
  std::uint32_t r = g.Tirage(PlageChiffre);
  int c = (static_cast<int>(p) ^ static_cast<int>(r | MasqueChiffre)) + DecalChiffre;
  if (c > 0xFF || c == '\r' || c == '\n') return std::nullopt;
  return static_cast<unsigned char>(c);
}

}  // namespace rorur

#include <string>
#include <string_view>

namespace rorur {

// Enciphers one line (Windows-1252, without its line break) in place; false
// when a character cannot be stored (the line is then left half-done).
inline bool ChiffrerLigne(std::string& ligne, TGenerateur& g) {
  for (char& c : ligne) {
    auto x = ChiffrerCar(static_cast<unsigned char>(c), g);
    if (!x) return false;
    c = static_cast<char>(*x);
  }
  return true;
}

}  // namespace rorur
