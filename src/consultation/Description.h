// The description of a verb shown by the consultation windows: group,
// auxiliary, usage notes, spelling notes, and the note on an initial h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Globals.h"

namespace rorur {

enum class TCouleurGroupe : std::uint8_t { Jaune, Cyan, Vert };  // groups 1, 2, 3

struct TDescriptionVerbe {
  char DvGroupe = '3';
  TChaine25 DvAuxiliaire;
  std::array<TChaine30, 6> DvNotes;  // DvNote1 ... DvNote6; empty when none
  // How common it is: "très courant (rang 16)", "courant (rang 900)", "rare",
  // with ", grossier" after a crude verb; empty when the lexicon gives no rank.
  std::string DvFrequence;
  TCouleurGroupe Couleur = TCouleurGroupe::Vert;
};

TDescriptionVerbe DecrireVerbe(const TInfoVerbe& verbe);

// "H aspiré" or "H muet" for an infinitive beginning with h, else empty.
std::string_view NoteH(std::string_view infinitif, std::uint32_t statut);

}  // namespace rorur
