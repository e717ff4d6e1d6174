// The layout of the data file around its verb lines, shared by the loader
// and the encoder (tools/chiffreur).
//
// Version 1: verb lines "MMMRRRRinfinitive", each enciphered, CR LF after
// each; nothing tells a damaged file from a sound one.
// Version 2: a first line "000FORMAT 2" (a line to ignore for a reader of
// version 1), verb lines "MMMRRRRinfinitive\tRANG\tCG" (usage rank, class
// 0-2 and crude mark 0-1, see lexicon/Usage.h), and a last line
// "000FIN 2 XXXXXXXX" that holds the CRC of every byte before it.  The last
// line is enciphered on a keystream of its own, started again from the
// seed, so that it is read before the rest; a file whose first or last line
// says version 2 is read only when the CRC matches.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rorur {

constexpr int VersionDonnees = 2;

// The CRC of the data file: the program's CRC-32 (the options file's).
std::uint32_t CrcDonnees(std::string_view octets);

struct TDecoupageDonnees {
  int Version = 1;          // 1: neither header nor last line
  bool Intact = true;       // false: a file of version 2 or more whose CRC or last line fails
  std::string_view Lignes;  // the lines to decipher and read (the last line left out)
};
TDecoupageDonnees DecouperDonnees(std::string_view octets);

// The whole file for plain lines (Windows-1252, without line breaks), in the
// given version (1 or 2); nothing when a line holds a character the cipher
// cannot store, whose index goes to `ligneFautive`.
std::optional<std::string> ComposerDonnees(const std::vector<std::string>& lignes,
                                           int version = VersionDonnees, std::size_t* ligneFautive = nullptr);

// A verb line of version 2 from its parts; `infinitif` in Windows-1252.
std::string LigneVerbe(int modele, int emploi, std::string_view infinitif, int rang, int classe,
                       bool grossier);

}  // namespace rorur
