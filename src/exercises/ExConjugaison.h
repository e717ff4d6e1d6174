// The conjugation exercise without its window: a verb, a mood, a tense and
// a person are drawn, the learner types the conjugated form, pronoun
// included, and the validator names the first wrong word.
#pragma once

#include <string>
#include <string_view>

#include "exercises/CorrectionCnj.h"
#include "exercises/ExCount.h"
#include "exercises/ValidCnj.h"

namespace rorur {

extern const std::string_view MsgConjugaisonVide;  // "Vous devez écrire la conjugaison du verbe."
extern const std::string_view StatutConjugaison;   // "Entrez la conjugaison demandée."

class TExerciceConjugaison {
 public:
  explicit TExerciceConjugaison(TTirage& tirage) : Cadre(tirage) {}

  TCadreExercice Cadre;

  // "Activation" and "A&utre": draws the next question under the options.
  // Any answer but TirageReussi means no question could be drawn: the
  // window asks MsgAbandonExercice, then opens the options or closes.
  int NouveauTest(const TParamTest& options);

  // The question: "active", the infinitive, the mood, the tense and the person.
  const TReponse& Attendue() const { return attendue_; }
  // The expected form as the solution shows it ("j' aime", "qu' il parte").
  const std::string& TexteAttendu() const { return attendu_; }
  const std::string& TexteIndice() const { return Cadre.Tirage().TexteIndice; }
  const TValidReponse& Validateur() const { return correcteur_.Validateur(); }
  const TCorrecteurCnj& Correcteur() const { return correcteur_; }

  // "&Corriger" with the learner's text (Windows-1252).  A right answer
  // earns the test's point once and ends the test.
  TCorrection Corriger(std::string_view tape);
  // The last correction's diagnosis, with its explanation on a second line.
  const std::string& MessageCorrection() const { return message_; }
  // "&Solution": the expected form, for no point.
  const std::string& Solution();

 private:
  void Noter(std::string_view reponse, TVerdict verdict, int diagnostic, TGenreErreur genre);

  TCorrecteurCnj correcteur_;
  TReponse attendue_;
  std::string attendu_;
  std::string message_;
};

}  // namespace rorur
