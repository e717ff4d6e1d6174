// The search by criteria without its widgets: the boxes of the criteria
// dialog and their checks, and the filter that keeps the lexicon entries
// answering a set of criteria (group, auxiliary, usage, past participle,
// frequency lists, pattern on the infinitive).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/CritereRecherche.h"
#include "core/Globals.h"
#include "lexicon/LstVerbe.h"

namespace rorur {

// A box of the dialog other than a group box: ticked (the verb must have the
// feature), unticked (it must not), or the third state (indifferent).
enum class TEtatCase : std::uint8_t { Exclu, Exige, Indifferent };

// The status bits of the usage boxes, in the order of TChoixCriteres::Emplois.
inline constexpr std::array<std::uint32_t, 6> BitsEmplois = {
    StTransitifDirect, StTransitifIndirect, StIntransitif, StEssPronominal, StDefectif, StImpersonnel};

// What the dialog shows.
struct TChoixCriteres {
  std::array<bool, 3> Groupes{true, true, true};
  // 0 "Avoir", 1 "Avoir et être", 2 "Etre", 3 "Avoir ou être".
  std::uint8_t Auxiliaire = 3;
  // "Transitif direct", "Transitif indirect", "Intransitif", "Essentiellement
  // pronominal", "Défectif", "Impersonnel".
  std::array<TEtatCase, 6> Emplois{TEtatCase::Indifferent, TEtatCase::Indifferent, TEtatCase::Indifferent,
                                   TEtatCase::Indifferent, TEtatCase::Indifferent, TEtatCase::Indifferent};
  TEtatCase PpInvariable = TEtatCase::Indifferent;
  TEtatCase Reciproque = TEtatCase::Indifferent;  // a hidden box, never set
  // "Dictionnaire fondamental…", "Liste Education nationale…", "Echelle… Dubois-Buyse",
  // "Verbes courants".
  std::array<TEtatCase, 4> Frequences{TEtatCase::Indifferent, TEtatCase::Indifferent, TEtatCase::Indifferent,
                                      TEtatCase::Indifferent};
  std::string Forme;  // Windows-1252
  friend bool operator==(const TChoixCriteres&, const TChoixCriteres&) = default;
};

// The boxes that show a record.  A value no box can show (only a hand-made
// options file holds one) shows as indifferent.
TChoixCriteres ChoixDeCritere(const TCritereRecherche& c);

// The control the dialog focuses after a refusal.
enum class TChampCritere { Aucun, Groupe, Auxiliaire, Forme };

struct TControleCriteres {
  bool Ok = false;
  std::string Message;  // what to show, with its full stop (Windows-1252)
  TChampCritere Champ = TChampCritere::Aucun;
  std::string Forme;          // the pattern as the box holds it afterwards (trimmed once it was checked)
  TCritereRecherche Critere;  // the record, when Ok
};

// The checks of "&Valider", in order: at least one group; no essentially
// pronominal verb with "Avoir" or "Avoir et être"; the pattern, trimmed; then
// the record of the choices.
TControleCriteres ControlerChoix(const TChoixCriteres& choix);

// The group a model counts in for the search (1, 2 or 3), 0 for a model in
// none: the group criterion never excludes it.
int GroupeRecherche(int modele);

// The infinitive an entry's pattern is matched against: without the
// reflexive marker (" (se)", " (s')") of a pronominal entry.  `tampon` holds
// the result when it is not a part of `entree`.
std::string_view MotDeLEntree(std::string_view entree, std::array<char, 64>& tampon);

// Whether one entry answers the criteria; the pattern must be empty or valid.
// `listes` are the lists the verb belongs to (ListesDuVerbe), `disponibles`
// those the lexicon carries: a list no verb carries is no condition.
bool GardeEntree(const TCritereRecherche& c, std::string_view entree, const TParamVerbe& param,
                 std::uint8_t listes, std::uint8_t disponibles = 0xFF);

// The filter over one sorted lexicon.
class TFiltreCriteres {
 public:
  explicit TFiltreCriteres(const TLexique& lexique);

  // Positions [Debut, Fin) of the lexicon.
  struct TTranche {
    int Debut = 0;
    int Fin = 0;
    friend bool operator==(const TTranche&, const TTranche&) = default;
  };
  // The slice of the lexicon outside which no entry can fit a (valid)
  // pattern: entries that begin with the letters before its first operator,
  // or with a character its first bracket group takes; the whole lexicon for
  // a pattern that begins with "*" or "?".
  TTranche Tranche(std::string_view modele) const;

  // The positions of the entries the criteria keep, in the lexicon's order.
  // A pattern the checker refuses keeps no entry.
  void Filtrer(const TCritereRecherche& c, std::vector<int>& positions) const;
  std::vector<int> Filtrer(const TCritereRecherche& c) const;

  // False when the lexicon holds a character whose place in the order the
  // narrowing does not know: every search then scans the whole lexicon.
  bool TrancheSure() const { return sure_; }

 private:
  int PremierNonInferieur(std::string_view pli) const;

  const TLexique& lexique_;
  // Every entry's letters reduced to their base letters ("é" -> "e", "œ" ->
  // "oe", no apostrophe or hyphen), one after the other: the lexicon is in
  // their byte order.
  std::string plis_;
  std::vector<std::uint32_t> debuts_;
  std::string premieres_;  // the distinct first characters of the entries
  bool sure_ = true;
};

}  // namespace rorur
