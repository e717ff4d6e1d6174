// Why an answer of the conjugation exercise is wrong, when the program can
// tell: a right form of another tense or person of the verb, an irregular
// verb conjugated like a regular one, the ending of another person, a
// spelling change of the stem (ç, ge, doubled consonant, è, y/i), a missing
// apostrophe, reflexive pronoun, "que" or "en", the auxiliary, the
// agreement of the participle, a spelling slip.  The answer is told in
// words a teacher would use, without giving the expected form away.
#pragma once

#include <string>

#include "exercises/CorrectionCnj.h"
#include "exercises/GenreErreur.h"

namespace rorur {

struct TExplication {
  TGenreErreur Genre = TGenreErreur::Aucune;
  std::string Texte;  // one line, Windows-1252; may be empty when the kind alone is known
};

// A tense with its article, as a sentence names it ("le futur simple",
// "l'imparfait de l'indicatif"), and after "à" ("au futur simple").
std::string_view NomTemps(int t);
std::string AuTemps(int t);

// `verdict` is a copy of the question's validator that has just refused the
// answer (its NumMess and the learner's words are set).  `moteur` conjugates
// the regular verbs that the learner may have followed.
TExplication ExpliquerErreur(const TDonneesQuestion& d, const TValidReponse& verdict, TMoteurCnj& moteur);

}  // namespace rorur
