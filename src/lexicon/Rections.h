// The constructions of the verbs: the fixed construction texts
// (TableConstructions) and the construction lists (TableRections) that a
// verb's VbRection names, generated at build time from data/constructions.tsv
// and data/rections.tsv.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace rorur {

struct TConstruction {
  std::uint16_t Numero;  // 2-225 without reflexive pronoun, 500-603 pronominal
  const char* Texte;     // Windows-1252, at most 32 characters ("qn", "à qch", "se de V inf.")
};

extern const TConstruction TableConstructions[];
extern const int NbConstructions;
// List k (1-based, as VbRection) is TableRections[k - 1]: numbers each followed
// by ";", for instance "1;107;160;".  The number 1 stands for a use without complement.
extern const char* const TableRections[];
extern const int NbRections;

// The text of a construction number, or empty when the number is none of the table.
std::string_view TexteConstruction(int numero);
// The list a VbRection names, or empty for 0 and for a number past the table.
std::string_view ListeRection(int numero);
// The numbers of a list, in order (a last item without ";" counts too; an item
// that is not a number gives 0).
std::vector<int> NumerosListe(std::string_view liste);

}  // namespace rorur
