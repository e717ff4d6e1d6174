// A form as a learner types it, pronouns included ("nous eûmes", "je me
// lave", "qu'ils aient été pris"): the search of the form alone, then the
// choice that the pronouns make among its matches.  The search window shows
// what it answers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "identification/Identifieur.h"
#include "identification/SearchVbInf.h"
#include "lexicon/LstVerbe.h"

namespace rorur::ident {

struct TReponseRecherche {
  int Code = RechRienTape;  // a TCodeRecherche
  // The text searched as the learner reads it: the form with the pronouns
  // typed, trimmed, single blanks (Windows-1252).
  std::string Forme;
  // The verbs found, in the order of the search, each with the matches that
  // agree with the pronouns typed.
  std::vector<TResultat> Lectures;
  bool PronomsSaisis = false;
  // Pronouns were typed but no match agrees with them ("je chantons"): every
  // match of the form is given, so that the learner sees what it really is.
  bool PronomsSansAccord = false;
  // With a whole-text identification: the readings of each verb of
  // Lectures, with their sentence form and kind ("ne t'en va pas", a variant).
  std::vector<std::vector<TLecture>> Details;
  // Nothing was found as typed: the nearest texts that the program writes.
  std::vector<TSuggestion> Suggestions;
};

// The whole search of a typed text (Windows-1252).  After a reflexive
// pronoun the pronominal voice is searched first, then every voice.
TReponseRecherche ChercherSaisie(TRechercheInfinitif& recherche, std::string_view texte);
// The same, where a whole text is read first ("ne t'en va pas", "lave-toi",
// "veuillez"); when it reads as nothing, the search above answers, and the
// nearest texts are suggested.
TReponseRecherche ChercherSaisie(TRechercheInfinitif& recherche, TIdentifieur& identifieur,
                                 std::string_view texte);
// The verb of a suggestion's first reading, as InfinitifAConjuguer gives it.
std::string InfinitifAConjuguer(const TSuggestion& suggestion, const TLexique& lexique);

// The text that the verb selection conjugates for a verb found: its reflexive
// mark moved to the front ("méfier (se)" -> "se méfier"), and "se " or "s'"
// before a verb that the pronouns typed found in the pronominal voice only
// ("je me lave" -> "se laver"), so that its conjugation opens in that voice.
std::string InfinitifAConjuguer(const TResultat& lecture, const TLexique& lexique);

}  // namespace rorur::ident
