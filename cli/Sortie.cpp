#include "Sortie.h"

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

std::string Visible(std::string_view s) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string r;
  r.reserve(s.size());
  auto echapper = [&](unsigned char c) {
    r += "\\x";
    r += kHex[c >> 4];
    r += kHex[c & 15];
  };
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      if (c < 0x20 || c == 0x7F)
        echapper(c);
      else
        r += static_cast<char>(c);
      ++i;
      continue;
    }
    // A whole UTF-8 sequence is kept, unless it encodes a control character
    // (U+0080 to U+009F) or is not UTF-8 at all.
    const std::size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
    bool valide = n > 0 && i + n <= s.size();
    for (std::size_t k = 1; valide && k < n; ++k)
      valide = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    if (valide && n == 2 && c == 0xC2 && static_cast<unsigned char>(s[i + 1]) < 0xA0) valide = false;
    if (!valide) {
      echapper(c);
      ++i;
      continue;
    }
    r.append(s.substr(i, n));
    i += n;
  }
  return r;
}

int ErreurUsage(std::ostream& err, const std::string& msg) {
  err << "rorur-cli : " << msg << "\nTapez « rorur-cli --help » pour l'aide.\n";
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
