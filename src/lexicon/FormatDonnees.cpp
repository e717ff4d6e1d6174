/*
 * Frames the verb data file. Version 1 is bare enciphered lines. From version 2, a header line
 * names the version and a closing line repeats it with a CRC of every byte before it, header
 * included. The header and closing lines are each enciphered with a fresh generator, and the
 * body's keystream runs on from the header's draws. DecouperDonnees returns the bytes before the
 * closing line only when header, closing line and CRC all agree.
 */
#include "lexicon/FormatDonnees.h"

#include <cstdio>

#include "core/Options.h"
#include "lexicon/Chiffre.h"
#include "lexicon/LstVerbe.h"

namespace rorur {

namespace {

constexpr std::string_view kEntete = "000FORMAT ";
constexpr std::string_view kFin = "000FIN ";

std::string Dechiffrer(std::string_view ligne) {
  // Only the first LongueurMaxLigne bytes are deciphered, each framing line from the start of the
  // keystream.
  std::string r(ligne.substr(0, LongueurMaxLigne));
  TGenerateur g(GraineChiffre);
  TLexique::DecrypteLigne(r.data(), static_cast<int>(r.size()), g);
  return r;
}

// A version number of one to three digits, 2 or more (0 otherwise).
int LireVersion(std::string_view& s) {
  int v = 0;
  std::size_t n = 0;
  while (n < s.size() && n < 3 && s[n] >= '0' && s[n] <= '9') v = v * 10 + (s[n++] - '0');
  s.remove_prefix(n);
  return n > 0 && v >= 2 ? v : 0;
}

int VersionEntete(std::string_view octets) {
  // With no line break, the whole text is taken as the first line.
  const std::size_t fin = octets.find_first_of("\r\n");
  const std::string texte = Dechiffrer(octets.substr(0, fin));
  std::string_view s = texte;
  if (s.substr(0, kEntete.size()) != kEntete) return 0;
  s.remove_prefix(kEntete.size());
  const int v = LireVersion(s);
  // Anything after the digits rejects the header.
  return s.empty() ? v : 0;
}

struct TFin {
  int Version = 0;
  std::uint32_t Crc = 0;
  std::size_t Debut = 0;  // where the last line starts
};

std::optional<TFin> LireFin(std::string_view octets) {
  // The file must end with CRLF; the last line starts after the line break before it, or at 0.
  if (octets.size() < 2 || octets.substr(octets.size() - 2) != "\r\n") return std::nullopt;
  const std::string_view sans = octets.substr(0, octets.size() - 2);
  const std::size_t p = sans.find_last_of("\r\n");
  TFin f;
  f.Debut = p == std::string_view::npos ? 0 : p + 1;
  if (sans.size() - f.Debut > static_cast<std::size_t>(LongueurMaxLigne)) return std::nullopt;
  const std::string texte = Dechiffrer(sans.substr(f.Debut));
  std::string_view s = texte;
  if (s.substr(0, kFin.size()) != kFin) return std::nullopt;
  s.remove_prefix(kFin.size());
  f.Version = LireVersion(s);
  // After the version there must be exactly a space and eight uppercase hex digits, for example "
  // 0000ABCD".
  if (f.Version == 0 || s.size() != 9 || s[0] != ' ') return std::nullopt;
  for (char c : s.substr(1)) {
    int x = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (x < 0) return std::nullopt;
    f.Crc = (f.Crc << 4) | static_cast<std::uint32_t>(x);
  }
  return f;
}

}  // namespace

std::uint32_t CrcDonnees(std::string_view octets) {
  return CrcOptions(reinterpret_cast<const std::uint8_t*>(octets.data()), octets.size());
}

TDecoupageDonnees DecouperDonnees(std::string_view octets) {
  const int entete = VersionEntete(octets);
  const std::optional<TFin> fin = LireFin(octets);
  // With neither framing line, the file is version 1 and every byte is a line.
  if (entete == 0 && !fin) return {1, true, octets};
  // One of the two says version 2 or more: the file is read only whole.
  TDecoupageDonnees d;
  d.Version = entete != 0 ? entete : fin->Version;
  // An absent header gives 0, which never equals a closing version. When the file is not intact,
  // Lignes is left at its default.
  d.Intact = fin && entete == fin->Version && CrcDonnees(octets.substr(0, fin->Debut)) == fin->Crc;
  if (d.Intact) d.Lignes = octets.substr(0, fin->Debut);
  return d;
}

std::optional<std::string> ComposerDonnees(const std::vector<std::string>& lignes, int version,
                                           std::size_t* ligneFautive) {
  std::string r;
  TGenerateur g(GraineChiffre);
  auto ajouter = [&](std::string l, TGenerateur& gen) {
    if (!ChiffrerLigne(l, gen)) return false;
    r += l;
    r += "\r\n";
    return true;
  };
  // The header takes the first draws of `g`, so the body's keystream continues after it.
  if (version >= 2) ajouter(std::string(kEntete) + std::to_string(version), g);
  for (std::size_t i = 0; i < lignes.size(); ++i)
    if (!ajouter(lignes[i], g)) {
      // Only a body line is reported; a header that cannot be enciphered is left out silently.
      if (ligneFautive) *ligneFautive = i;
      return std::nullopt;
    }
  if (version >= 2) {
    char crc[16];
    // The CRC covers everything written so far, header included, in the eight-digit uppercase form
    // that LireFin parses back.
    std::snprintf(crc, sizeof crc, " %08X", static_cast<unsigned>(CrcDonnees(r)));
    // A fresh generator, because LireFin deciphers the closing line on its own.
    TGenerateur seul(GraineChiffre);
    ajouter(std::string(kFin) + std::to_string(version) + crc, seul);
  }
  return r;
}

std::string LigneVerbe(int modele, int emploi, std::string_view infinitif, int rang, int classe,
                       bool grossier) {
  char tete[16];
  // Zero-padded model and usage numbers: modele 12 and emploi 7 give "0120007". The infinitive, a
  // tab, the rank, a tab, the class digit and the 0/1 flag follow.
  std::snprintf(tete, sizeof tete, "%03d%04d", modele, emploi);
  return tete + std::string(infinitif) + '\t' + std::to_string(rang) + '\t' +
         static_cast<char>('0' + classe) + (grossier ? '1' : '0');
}

}  // namespace rorur
