/*
 * Writes the fields of the 300-byte search record and repairs a record read back, field by field,
 * until it holds only what the search dialog can set; an unreadable pattern is cleared rather than
 * cut.
 */
#include "core/CritereRecherche.h"

#include <algorithm>

#include "core/Cp1252.h"

namespace rorur {

void TCritereRecherche::DefinirForme(std::string_view forme) {
  // A pattern over 255 bytes is cut; the bytes after it up to the group set are zeroed, so equal
  // patterns always give equal records.
  const std::size_t n = std::min<std::size_t>(forme.size(), 255);
  Octets[OfsForme] = static_cast<std::uint8_t>(n);
  std::copy_n(forme.begin(), n, Octets.begin() + OfsForme + 1);
  std::fill(Octets.begin() + OfsForme + 1 + static_cast<std::ptrdiff_t>(n), Octets.begin() + OfsGroupes,
            std::uint8_t{0});
}

void TCritereRecherche::DefinirGroupe(int g, bool permis) {
  // Only the first byte of the group set is touched: a g of 8 or more gives no bit.
  const auto bit = static_cast<std::uint8_t>(1u << g);
  if (permis)
    Octets[OfsGroupes] |= bit;
  else
    Octets[OfsGroupes] &= static_cast<std::uint8_t>(~bit);
}

TCritereRecherche CritereDefaut() {
  TCritereRecherche c;
  c.Octets[TCritereRecherche::OfsGroupes] = 0x0E;  // bits 1, 2, 3
  c.Octets[TCritereRecherche::OfsPpInvariable] = 2;
  c.Octets[TCritereRecherche::OfsAuxiliaire] = 3;
  return c;
}

bool EstLettreModele(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || c == '\'' || c == '-') return true;
  // œ too: a few verbs carry it (œuvrer, manœuvrer, écœurer).
  static constexpr std::string_view kAccents = "âçèéêëîïôöûüœ"_w;
  return c != 0 && kAccents.find(static_cast<char>(c)) != std::string_view::npos;
}

bool EstOperateurModele(unsigned char c) {
  return c == '*' || c == '?' || c == '[' || c == ']' || c == '!' || c == '-';
}

bool CorrigerCritere(TCritereRecherche& c) {
  const TCritereRecherche lu = c;
  auto& o = c.Octets;
  if (c.Auxiliaire() > 3) o[TCritereRecherche::OfsAuxiliaire] = 3;
  if (c.PpInvariable() > 2) o[TCritereRecherche::OfsPpInvariable] = 2;
  // Only bits 1, 2 and 3 of the group set mean something.
  o[TCritereRecherche::OfsGroupes] &= 0x0E;
  // The other 31 bytes of the 256-bit set are cleared as well.
  std::fill(o.begin() + TCritereRecherche::OfsGroupes + 1, o.begin() + TCritereRecherche::OfsStatutExige,
            std::uint8_t{0});
  if (o[TCritereRecherche::OfsGroupes] == 0) o[TCritereRecherche::OfsGroupes] = 0x0E;

  const std::uint32_t exige = c.StatutExige() & StatutsRecherche;
  c.DefinirStatutExige(exige);
  // Required bits are taken out of the excluded set: 0x09 required and 0x0C excluded leaves 0x04
  // excluded.
  c.DefinirStatutExclu(c.StatutExclu() & StatutsRecherche & ~exige);
  const auto freqExigees = static_cast<std::uint8_t>(c.FreqExigees() & FrequencesRecherche);
  o[TCritereRecherche::OfsFreqExigees] = freqExigees;
  o[TCritereRecherche::OfsFreqExclues] =
      static_cast<std::uint8_t>(c.FreqExclues() & FrequencesRecherche & ~freqExigees);

  const std::string_view forme = c.Forme();
  const bool formeLisible = forme.size() <= TCritereRecherche::LongueurMaxForme &&
                            std::all_of(forme.begin(), forme.end(), [](char x) {
                              const auto u = static_cast<unsigned char>(x);
                              return EstLettreModele(u) || EstOperateurModele(u);
                            });
  // The pattern is rewritten even when kept, which zeroes any stray bytes after it.
  c.DefinirForme(formeLisible ? forme : std::string_view{});
  // The whole record is compared with the copy, so cleared padding bytes also count as a change.
  return !(c == lu);
}

}  // namespace rorur
