/*
 * Looks up a construction text by its number, fetches the construction list that a 1-based
 * VbRection names, and splits such a list into its numbers. A list from ListeRection can go
 * through NumerosListe, and each number it gives through TexteConstruction.
 */
#include "lexicon/Rections.h"

#include <algorithm>

namespace rorur {

std::string_view TexteConstruction(int numero) {
  const TConstruction* fin = TableConstructions + NbConstructions;
  const TConstruction* c = std::lower_bound(TableConstructions, fin, numero,
                                            [](const TConstruction& x, int n) { return x.Numero < n; });
  if (c == fin || c->Numero != numero) return {};
  return c->Texte;
}

std::string_view ListeRection(int numero) {
  // The numbering is 1-based: numero 1 reads TableRections[0], while 0, negatives and numbers past
  // NbRections give empty.
  if (numero < 1 || numero > NbRections) return {};
  return TableRections[numero - 1];
}

std::vector<int> NumerosListe(std::string_view liste) {
  std::vector<int> r;
  while (!liste.empty()) {
    const auto fin = liste.find(';');
    const auto item = liste.substr(0, fin);
    int n = 0;
    // An item of more than six characters is refused, which keeps n below 1,000,000. A non-digit
    // still runs through the arithmetic, but the flag then discards n.
    bool chiffres = !item.empty() && item.size() <= 6;
    for (char c : item) {
      if (c < '0' || c > '9') chiffres = false;
      n = n * 10 + (c - '0');
    }
    r.push_back(chiffres ? n : 0);
    // For "1;107;160;" the loop yields 1, 107 and 160, and the trailing ";" leaves an empty view,
    // which ends the loop without adding a 0. ";;" gives 0 for the empty item.
    if (fin == std::string_view::npos) break;
    liste.remove_prefix(fin + 1);
  }
  return r;
}

}  // namespace rorur
