// A learner often types a form with its pronouns: "nous eûmes", "qu'il
// vainquît", "elles ont été prises", "je me lave".  The search works on the
// form alone; the pronouns then tell which of its matches the learner means.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "identification/SearchVbInf.h"

namespace rorur::ident {

struct TSaisieDecomposee {
  std::string Texte;           // the text typed, trimmed, single blanks, lower case
  std::string Forme;           // the form without its pronouns (Windows-1252)
  TPersonneSet Personnes = 0;  // persons the pronouns allow; 0: no pronoun typed
  bool Que = false;            // "que"/"qu'" typed: a subjunctive
  bool Reflechi = false;       // a reflexive pronoun typed: the pronominal voice
  bool AvecPronoms() const { return Personnes != 0 || Que || Reflechi; }
};

// Splits the leading "que", subject pronoun and reflexive pronoun off a typed
// text (trimmed, lower case); a pronoun is taken off only when a form follows.
TSaisieDecomposee DecomposerSaisie(std::string_view texte);

// The matches that agree with the pronouns typed (personal moods but the
// imperative, the persons allowed, the subjunctive after "que").  When no
// match of any verb agrees, every match is kept: the learner then sees what
// the form really is.
std::vector<TResultat> FiltrerSelonPronoms(const std::vector<TResultat>& resultats,
                                           const TSaisieDecomposee& saisie);

}  // namespace rorur::ident
