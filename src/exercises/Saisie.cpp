#include "exercises/Saisie.h"

#include <string_view>

#include "core/Cp1252.h"

namespace rorur {

char CaractereSaisi(TChampSaisie champ, char c) {
  // œ too: the answers of œuvrer, manœuvrer or écœurer are written with it.
  static constexpr std::string_view kLettres = "àâçèéêëîïñôöûüÿœ"_w;
  // The labels of the lists begin with a capital, and the answers are
  // compared without regard to case: a capital is kept as typed.
  const bool minuscule = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  const char degre = Car1252<"°">();
  const char eAigu = Car1252<"é">();
  const char eAiguMajuscule = Car1252<"É">();
  // The apostrophes of word processors and phones are apostrophes.
  if ((champ == TChampSaisie::Conjugaison || champ == TChampSaisie::Infinitif ||
       champ == TChampSaisie::Personne) &&
      (c == Car1252<"’">() || c == Car1252<"‘">()))
    c = '\'';
  // And their dashes are hyphens.
  if (champ == TChampSaisie::Conjugaison && (c == Car1252<"–">() || c == Car1252<"—">())) c = '-';
  switch (champ) {
    case TChampSaisie::Infinitif:
      c = static_cast<char>(MinusculeCp1252(static_cast<unsigned char>(c)));
      [[fallthrough]];
    case TChampSaisie::Conjugaison:
      if ((c >= 'a' && c <= 'z') || c == ' ' || c == '\'' || c == '-' ||
          kLettres.find(c) != std::string_view::npos)
        return c;
      return '\0';
    case TChampSaisie::Mode: return minuscule || c == eAigu || c == eAiguMajuscule ? c : '\0';
    case TChampSaisie::Temps:
      return minuscule || c == ' ' || c == '-' || c == '1' || c == '2' || c == degre || c == eAigu ||
                     c == eAiguMajuscule
                 ? c
                 : '\0';
    case TChampSaisie::Personne:
      return minuscule || c == ' ' || c == '\'' || c == '1' || c == '2' || c == '3' || c == degre ? c : '\0';
  }
  return '\0';
}

}  // namespace rorur
