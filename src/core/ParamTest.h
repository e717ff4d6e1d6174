// The options of one exercise (111 bytes, stored as they are in the options
// file): the exercise kind, the moods, tenses and persons asked, the selected
// conjugation models of each group and the frequency lists.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/Globals.h"

namespace rorur {

struct TParamTest {
  static constexpr std::size_t Taille = 111;
  // Offsets of the fields; multi-byte fields are little-endian.
  static constexpr std::size_t OfsTest = 0;       // TOptionTest
  static constexpr std::size_t OfsGroupes = 1;    // 16 bits: bit 0 group 1 ... bit 2 group 3
  static constexpr std::size_t OfsModes = 3;      // 16 bits: a set of TMode
  static constexpr std::size_t OfsTpSimples = 5;  // 16 bits: Présent, Imparfait, Passé simple, Futur simple
  static constexpr std::size_t OfsTpComposes = 7;   // 16 bits: Passé composé ... Passé 2° forme, Passé
  static constexpr std::size_t OfsUnePersonne = 9;  // 16 bits: 1 = one person per question
  static constexpr std::size_t OfsPersonnes = 11;   // a set of TPersonne
  static constexpr std::size_t OfsListeModifiee = 12;  // 1 = rebuild the verb list
  static constexpr std::size_t OfsModeles = 13;        // three 256-bit sets, groups 1, 2, 3
  static constexpr std::size_t TailleModeles = 32;
  // The lists a verb must and must not belong to (bits of VbFrequence, and
  // FqCourant and FqGrossier, which the lexicon derives from its usage data).
  static constexpr std::size_t OfsFreqExigees = 109;
  static constexpr std::size_t OfsFreqExclues = 110;

  std::array<std::uint8_t, Taille> Octets{};

  std::uint8_t Octet(std::size_t ofs) const { return Octets[ofs]; }
  void DefinirOctet(std::size_t ofs, std::uint8_t v) { Octets[ofs] = v; }
  std::uint16_t Mot(std::size_t ofs) const {
    return static_cast<std::uint16_t>(Octets[ofs] | (Octets[ofs + 1] << 8));
  }
  void DefinirMot(std::size_t ofs, std::uint16_t v) {
    Octets[ofs] = static_cast<std::uint8_t>(v & 0xFF);
    Octets[ofs + 1] = static_cast<std::uint8_t>(v >> 8);
  }
  // Model sets: groupe 1, 2 or 3, model 0-255.
  bool ModeleChoisi(int groupe, int modele) const;
  void ChoisirModele(int groupe, int modele, bool choisi = true);

  friend bool operator==(const TParamTest&, const TParamTest&) = default;
};
static_assert(sizeof(TParamTest) == TParamTest::Taille);

// The built-in defaults of the identification, conjugation and classification
// exercises: the common verbs ("Verbes courants"), no crude verb.
TParamTest ParamTestIdDefaut();
TParamTest ParamTestCnDefaut();
TParamTest ParamTestClDefaut();

}  // namespace rorur
