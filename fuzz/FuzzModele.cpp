// libFuzzer target of the patterns: random patterns against random words.
// Nothing crashes or reads outside the pattern or the word (both are copied
// into buffers of their exact size), every answer is one of the codes, the
// checker never accepts a pattern that the matcher then calls malformed,
// and a lexicon entry that a valid pattern keeps always lies in the slice
// the search scans for it.
//
// Input: one byte for the pattern's length, the pattern, then the word (both
// in Windows-1252).  The lexicon is RORUR_FUZZ_LEXIQUE when set, else the
// data file of the source tree.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "Commun.h"
#include "consultation/Criteres.h"
#include "consultation/Match.h"

using rorur::fuzz::Lexique;
using rorur::fuzz::Verifier;

namespace {

// A copy in a buffer of its exact size: a read past its end is caught.
struct TCopie {
  std::unique_ptr<char[]> octets;
  std::size_t taille;
  TCopie(const std::uint8_t* d, std::size_t n) : octets(new char[n == 0 ? 1 : n]), taille(n) {
    std::copy_n(d, n, octets.get());
  }
  std::string_view Vue() const { return {octets.get(), taille}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t taille) {
  using namespace rorur;
  static const TFiltreCriteres filtre(Lexique());
  if (taille == 0) return 0;
  const std::size_t lgModele = std::min<std::size_t>(data[0], taille - 1);
  const TCopie modele(data + 1, lgModele);
  const TCopie mot(data + 1 + lgModele, taille - 1 - lgModele);
  const std::string_view p = modele.Vue(), w = mot.Vue();

  int code = 99;
  const bool valide = ValiderModele(p, code);
  Verifier(code <= 0 && code >= -10 && valide == (code == 0));
  Verifier(MessageModele(code).size() > 1);
  int codeGroupe = 99;
  const bool groupe = ValiderIntervalle(p, codeGroupe);
  Verifier(codeGroupe <= 0 && codeGroupe >= -10 && groupe == (codeGroupe == 0));

  const int r = ModeleCorrespond(p, w);
  Verifier(r >= Correspond && r <= GroupeMalForme);
  if (!p.empty() && p[0] == '*') Verifier(EtoileCorrespond(p, w) == r);
  if (!valide) return 0;
  Verifier(r != GroupeMalForme);

  // An entry of the lexicon chosen by the word: kept, it is in the slice.
  std::uint32_t h = 2166136261u;
  for (char c : w) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  const int i = static_cast<int>(h % static_cast<std::uint32_t>(Lexique().Nombre()));
  std::array<char, 64> tampon;
  const int e = ModeleCorrespond(p, MotDeLEntree(Lexique().Infinitif(i), tampon));
  Verifier(e != GroupeMalForme);
  if (e == Correspond) {
    const auto t = filtre.Tranche(p);
    Verifier(i >= t.Debut && i < t.Fin);
  }
  return 0;
}
