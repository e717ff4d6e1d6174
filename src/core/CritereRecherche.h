// The search criteria of the verb list (300 bytes, stored as they are in the
// options file): a pattern, the groups, the usage masks, the past participle,
// the auxiliary and the frequency lists.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rorur {

struct TCritereRecherche {
  static constexpr std::size_t Taille = 300;
  // Offsets of the fields.
  static constexpr std::size_t OfsForme = 0;           // length byte, then up to 255 characters
  static constexpr std::size_t OfsGroupes = 256;       // 256-bit set: bits 1, 2, 3 = groups
  static constexpr std::size_t OfsStatutExige = 288;   // 32 bits, little-endian
  static constexpr std::size_t OfsStatutExclu = 292;   // 32 bits, little-endian
  static constexpr std::size_t OfsPpInvariable = 296;  // 0 only, 1 none, 2 indifferent
  static constexpr std::size_t OfsAuxiliaire = 297;    // 0 avoir, 1 avoir et être, 2 être, 3 indifferent
  static constexpr std::size_t OfsFreqExigees = 298;
  static constexpr std::size_t OfsFreqExclues = 299;

  // The pattern box holds at most 35 characters.
  static constexpr std::size_t LongueurMaxForme = 35;

  std::array<std::uint8_t, Taille> Octets{};

  // The pattern (Windows-1252), at most 255 characters.
  std::string_view Forme() const {
    return {reinterpret_cast<const char*>(Octets.data() + OfsForme + 1), Octets[OfsForme]};
  }
  void DefinirForme(std::string_view forme);
  // Group 1, 2 or 3 allowed.
  bool Groupe(int g) const { return (Octets[OfsGroupes] >> g) & 1u; }
  void DefinirGroupe(int g, bool permis);
  std::uint32_t StatutExige() const { return Mot(OfsStatutExige); }
  std::uint32_t StatutExclu() const { return Mot(OfsStatutExclu); }
  void DefinirStatutExige(std::uint32_t v) { DefinirMot(OfsStatutExige, v); }
  void DefinirStatutExclu(std::uint32_t v) { DefinirMot(OfsStatutExclu, v); }
  std::uint8_t PpInvariable() const { return Octets[OfsPpInvariable]; }
  std::uint8_t Auxiliaire() const { return Octets[OfsAuxiliaire]; }
  std::uint8_t FreqExigees() const { return Octets[OfsFreqExigees]; }
  std::uint8_t FreqExclues() const { return Octets[OfsFreqExclues]; }

  friend bool operator==(const TCritereRecherche&, const TCritereRecherche&) = default;

 private:
  std::uint32_t Mot(std::size_t ofs) const {
    return static_cast<std::uint32_t>(Octets[ofs]) | (static_cast<std::uint32_t>(Octets[ofs + 1]) << 8) |
           (static_cast<std::uint32_t>(Octets[ofs + 2]) << 16) |
           (static_cast<std::uint32_t>(Octets[ofs + 3]) << 24);
  }
  void DefinirMot(std::size_t ofs, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) Octets[ofs + i] = static_cast<std::uint8_t>(v >> (8 * i));
  }
};
static_assert(sizeof(TCritereRecherche) == TCritereRecherche::Taille);

// The usage bits a criterion can ask for or exclude: transitif direct,
// transitif indirect, intransitif, essentiellement pronominal, défectif,
// impersonnel.
constexpr std::uint32_t StatutsRecherche = 0x01 | 0x02 | 0x04 | 0x08 | 0x20 | 0x40;
// The three frequency lists and the common verbs (FqCourant).
constexpr std::uint8_t FrequencesRecherche = 0x0F;

// Empty pattern, groups 1, 2 and 3, no usage condition, participle and
// auxiliary indifferent, no frequency condition.
TCritereRecherche CritereDefaut();

// The characters of a pattern: the letters of the infinitives (matched as
// they are) and the operators * ? [ ] ! (the hyphen is both).
bool EstLettreModele(unsigned char c);
bool EstOperateurModele(unsigned char c);

// Brings a record read from the options file back to what the search dialog
// can produce, field by field, as the file's other bad values are: an unknown
// auxiliary or participle value becomes indifferent, a record without any
// group allows all three, bits that no box sets are dropped, a bit both
// required and excluded stays required (the dialog shows it ticked), a
// pattern longer than the box or with a character no pattern holds is
// removed.  Answers whether anything changed.
bool CorrigerCritere(TCritereRecherche& c);

}  // namespace rorur
