// The identification exercise without its window: a conjugated form (one
// person, or the six persons of a tense) is shown and the learner gives its
// infinitive, mood, tense and, for one person, its person.  The answers are
// checked in a fixed order; another tense or person that gives exactly the
// same form is also right.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/ExCount.h"

namespace rorur {

// The answer field that the focus goes to after a correction.
enum class TChampId { Aucun, Infinitif, Mode, Temps, Personne };

struct TCorrectionId {
  bool Juste = false;
  std::string Message;  // as the window shows it, with its full stop
  TChampId Champ = TChampId::Aucun;
};

// The tenses that the tense list offers after a mood typed or picked
// (compared without regard to case); empty for anything else.
std::vector<std::string_view> ListeTempsDuMode(std::string_view mode);

class TExerciceIdentification {
 public:
  explicit TExerciceIdentification(TTirage& tirage) : Cadre(tirage) {}

  TCadreExercice Cadre;

  // "Activation" and "A&utre": draws the next question under the options
  // (see TExerciceConjugaison::NouveauTest for an answer other than
  // TirageReussi).
  int NouveauTest(const TParamTest& options);

  // The form(s) to identify, as the grid holds them (six lines; only the
  // first is filled for one person).
  const std::array<std::string, NbPersonnes>& Flexion() const { return flexion_; }
  // The question concerns one person: the person field is shown.
  bool QuestionPersonne() const { return Cadre.Tirage().QuestionPersonne; }
  const TReponse& Attendue() const { return attendue_; }
  const std::string& LigneStatut() const { return statut_; }
  const std::string& TexteIndice() const { return Cadre.Tirage().TexteIndice; }

  // "&Corriger" with the four fields and the tense list as the window shows
  // it.  A right answer earns the test's points once and ends the test.
  TCorrectionId Corriger(const TReponse& eleve, const std::vector<std::string_view>& listeTemps);
  // "&Solution": the fields as they must read, each wrong one replaced by
  // the expected text for two points less.
  TReponse Solution(const TReponse& eleve);

 private:
  TGrille grille_{};  // the question's grid
  std::array<std::string, NbPersonnes> flexion_;
  bool InfinitifJuste(std::string_view saisi) const;

  TReponse attendue_;
  std::array<std::string, 2> infinitifs_;  // traditional and 1990 spellings
  std::string statut_;
};

}  // namespace rorur
