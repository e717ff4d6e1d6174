// The catalogue of the conjugation models that the exercise options offer:
// for each model its number, its model verb and a short description of its
// spelling behaviour, group by group, in the order the options list them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace rorur {

// A descriptor reads "*NNN !verb$<description>", with spaces between "$"
// and "<" that align the descriptions in a fixed-pitch font (Windows-1252).
extern const std::array<std::string_view, 34> ModelesGroupe1;
extern const std::array<std::string_view, 3> ModelesGroupe2;
extern const std::array<std::string_view, 84> ModelesGroupe3;

// The descriptors of group 1, 2 or 3 (empty for any other number).
std::span<const std::string_view> CatalogueModeles(int groupe);

// The last eleven models of group 3 (100 to 110, the defective verbs) are
// offered only to the classification exercise.
constexpr int NbModelesGroupe3SansDefectifs = 73;

// How many verbs of the lexicon follow each model number.
using TNbVerbesModele = std::array<int, 256>;

// One descriptor, parsed.
struct TNodeDataOpt {
  std::string Caption;      // the model verb
  std::string StaticText;   // always empty
  std::string DetailVerbe;  // the description (a leading space belongs to it)
  std::int32_t TypeVerbe = 0;
  std::int32_t NbVerbe = 0;
  std::int32_t ImageIndex = -1;
  std::int32_t Level = 1;
};

// Parses a descriptor; NbVerbe is read from `nbVerbes` when given, else 0.
TNodeDataOpt LireModele(std::string_view descripteur, const TNbVerbesModele* nbVerbes = nullptr);

// The group (1 to 3) whose catalogue lists the model, or 0.
int GroupeCatalogue(int modele);

}  // namespace rorur
