// The verb selection window without its widgets: what the typed box accepts,
// the list of infinitives with its search while typing, the preview of a verb
// (group, auxiliary, notes, constructions) and the summary of the search
// criteria.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "consultation/Description.h"
#include "core/CritereRecherche.h"
#include "core/Globals.h"
#include "engine/FlechirVb.h"
#include "lexicon/LstVerbe.h"

namespace rorur {

// The typed box holds at most 25 characters (an infinitive's length).
constexpr int LongueurMaxSaisie = 25;

// A character typed into the box (Windows-1252): blank, apostrophe, hyphen,
// a-z and the French accented letters; an upper-case letter, a digit or any
// other sign is dropped.
bool CaractereSaisiAccepte(unsigned char c);

// The infinitives shown by the list, in the lexicon's order (the whole
// lexicon, or the entries a search by criteria kept).
class TListeSelection {
 public:
  void Remplir(const TLexique& lexique);
  // Only the entries at these positions of the lexicon, in their order.
  void Remplir(const TLexique& lexique, std::vector<int> positions);
  void Vider();

  int Nombre() const { return static_cast<int>(positions_.size()); }
  // The entry as the lexicon stores it ("méfier (se)").
  std::string_view Entree(int i) const;
  int PositionLexique(int i) const { return positions_[static_cast<std::size_t>(i)]; }
  const TParamVerbe& Param(int i) const { return lexique_->ParamVerbe(PositionLexique(i)); }

  // The first entry, from the top, that begins with `texte` regardless of
  // case (accents count); -1 when none does.  When none does, a text
  // beginning with "se " or "s'" finds the first reflexive entry that its
  // rest begins ("se mé": "méfier (se)"), else the first entry its rest
  // begins ("se lev": "lever").
  int Chercher(std::string_view texte) const;

 private:
  const TLexique* lexique_ = nullptr;
  std::vector<int> positions_;
  // Every entry of the lexicon in lower case, one after the other, and where
  // the entry at each position starts (and one past the last).
  std::string minuscules_;
  std::vector<std::uint32_t> debuts_;
};

// The constructions of a verb, one a line, from its list of construction
// numbers ("1;107;160;"): a blank and the text of each number, "inconnu" for
// a number without text; 1 stands for none.  `texte` gives a construction's
// text (empty when the number has none).  Lines end with '\r'.
std::string DevelopperRection(std::string_view liste, const std::function<std::string_view(int)>& texte);

// What the preview panel shows for one entry of the list.
struct TApercuVerbe {
  char Groupe = '3';
  std::string Auxiliaire;
  std::string Notes;  // usage and spelling notes, then "H muet"/"H aspiré"; '\r' between lines
  TCouleurGroupe Couleur = TCouleurGroupe::Vert;
  int Rection = 0;  // the verb's construction list number (0: none)
};

// `brouillon` is an engine of the caller's, used only to find the spelling
// alternation of a first-group verb; its NouvOrtho must be the program's.
TApercuVerbe ApercuVerbe(std::string_view entree, const TParamVerbe& param, TMoteurCnj& brouillon);

// The lines of the criteria summary.
struct TResumeCriteres {
  std::string Groupe;      // "Groupe :  1, 2, 3."
  std::string Auxiliaire;  // "Auxiliaire : avoir ou être"
  // transitif direct, transitif indirect, intransitif, essentiellement
  // pronominal, participe passé invariable, défectif, impersonnel: the text
  // when required, "Sauf " + the text when excluded, empty otherwise.
  std::array<std::string, 7> Emplois;
  std::string Frequence;  // "actif" or "non actif"
  std::string Forme;      // the pattern, or "aucune"
};
TResumeCriteres ResumerCriteres(const TCritereRecherche& c);

}  // namespace rorur
