#include "Sortie.h"

#include <unicode/uchar.h>

#include "core/Chemins.h"

namespace rorur::cli {

void VerifierEcriture(std::ostream& o) {
  errno = 0;
  o.flush();
  if (!o) throw ErreurEcriture{errno};
}

bool TLignesEntree::Suivante(std::string& ligne) {
  ligne.clear();
  if (tropLongue_) return false;
  std::streambuf* tampon = entree_.rdbuf();
  if (!tampon) return false;
  bool lu = false;
  for (;;) {
    const int c = tampon->sbumpc();
    if (c == std::char_traits<char>::eof()) break;
    lu = true;
    if (c == '\n') break;
    if (ligne.size() >= LongueurMaxLigneEntree) {
      ++numero_;
      tropLongue_ = true;
      return false;
    }
    ligne.push_back(static_cast<char>(c));
  }
  if (!lu) return false;
  ++numero_;
  if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
  return true;
}

int TLignesEntree::ErreurLigne(std::ostream& erreurs) const {
  erreurs << "rorur-cli : la ligne " << numero_ << " de l'entrée dépasse " << LongueurMaxLigneEntree
          << " octets ; lecture arrêtée.\n";
  return CodeEntreeSortie;
}

namespace {

// A character that changes the terminal's display rather than showing: a
// control character, a format character (the bidirectional embeddings,
// overrides, isolates and marks that reverse what follows, the zero-width
// ones), a line or paragraph separator.
bool Invisible(UChar32 u) {
  switch (u_charType(u)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR: return true;
    default: return false;
  }
}

}  // namespace

std::string Visible(std::string_view s) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string r;
  r.reserve(s.size());
  auto echapper = [&](std::size_t debut, std::size_t n) {
    for (std::size_t k = debut; k < debut + n; ++k) {
      const auto c = static_cast<unsigned char>(s[k]);
      r += "\\x";
      r += kHex[c >> 4];
      r += kHex[c & 15];
    }
  };
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // A whole UTF-8 sequence is kept when it shows as a character; one that
    // is not UTF-8 at all is escaped byte by byte.
    const std::size_t n = c < 0x80                 ? 1
                          : c >= 0xF0 && c <= 0xF4 ? 4
                          : c >= 0xE0 && c < 0xF0  ? 3
                          : c >= 0xC2 && c < 0xE0  ? 2
                                                   : 0;
    bool valide = n > 0 && i + n <= s.size();
    UChar32 u = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
    for (std::size_t k = 1; valide && k < n; ++k) {
      const auto d = static_cast<unsigned char>(s[i + k]);
      valide = (d & 0xC0) == 0x80;
      u = (u << 6) | (d & 0x3F);
    }
    if (valide && ((n == 3 && u < 0x800) || (n == 4 && u < 0x10000) || u > 0x10FFFF || U_IS_SURROGATE(u)))
      valide = false;
    if (!valide) {
      echapper(i, 1);
      ++i;
      continue;
    }
    if (Invisible(u))
      echapper(i, n);
    else
      r.append(s.substr(i, n));
    i += n;
  }
  return r;
}

TBouton TBoiteErreurs::Afficher(std::string_view texte, TBoutons boutons, int) {
  err_ << VersUtf8(texte) << "\n";
  return boutons == TBoutons::Ok ? TBouton::Ok : TBouton::Non;
}

int ErreurUsage(std::ostream& err, const std::string& msg) {
  // The message may repeat what was typed: shown, never obeyed.
  err << "rorur-cli : " << Visible(msg) << "\nTapez « rorur-cli --help » pour l'aide.\n";
  return CodeUsage;
}

bool ChargerLexique(TLexique& lexique, const std::string& chemin, std::ostream& err) {
  const std::string fichier =
      chemin.empty() ? DossierDonnees(std::string(NomFichierDonnees)) + std::string(NomFichierDonnees)
                     : chemin;
  try {
    lexique.Charger(fichier);
  } catch (const ErreurLexique& e) {
    err << VersUtf8(e.Message()) << "\n";
    return false;
  }
  return true;
}

}  // namespace rorur::cli
