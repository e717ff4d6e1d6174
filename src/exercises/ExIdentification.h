// The identification exercise without its window: a conjugated form (one
// person, or the six persons of a tense) is shown and the learner gives its
// infinitive, mood, tense and, for one person, its person.  The answers are
// checked in a fixed order; another tense or person that gives exactly the
// same form is also right.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/ExCount.h"
#include "exercises/GenreErreur.h"

namespace rorur {

// The answer field that the focus goes to after a correction.
enum class TChampId { Aucun, Infinitif, Mode, Temps, Personne };

struct TCorrectionId {
  bool Juste = false;
  std::string Message;  // as the window shows it, with its full stop
  TChampId Champ = TChampId::Aucun;
  // One more line, or empty: what the learner's answer would give, or which
  // right answer was written when it is not the one expected.
  std::string Explication;
  TGenreErreur Genre = TGenreErreur::Aucune;  // Aucune for an accepted answer
  // As a message box shows it: the message, then the explanation on its own line.
  std::string Texte() const { return Explication.empty() ? Message : Message + '\r' + Explication; }
};

// A person or tense label written as French writes ordinals ("1re personne
// du singulier", "2e personne du pluriel", "Passé 1re forme") read as the
// program's own label; any other text unchanged.
std::string LibelleOrdinal(std::string_view texte);

// The tenses that the tense list offers after a mood typed or picked
// (compared without regard to case); empty for anything else.
std::vector<std::string_view> ListeTempsDuMode(std::string_view mode);

class TExerciceIdentification {
 public:
  explicit TExerciceIdentification(TTirage& tirage);
  ~TExerciceIdentification();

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
  // The learner's infinitive, another verb of the lexicon, gives the same
  // form at the learner's tense and person.
  bool MemeForme(const TReponse& eleve, int t, int p);
  // What the learner's labels give, for the explanation of a wrong answer.
  std::string CeQueDonne(const TReponse& eleve, bool autreVerbe);
  // The grid of another verb (of both its conjugations when it has two).
  std::vector<TGrille> Grilles(int position);

  TGrille grille_{};                    // the question's grid
  std::unique_ptr<TMoteurCnj> moteur_;  // conjugates the learner's verb, not the question's
  std::array<std::string, NbPersonnes> flexion_;
  bool InfinitifJuste(std::string_view saisi) const;

  TReponse attendue_;
  std::array<std::string, 2> infinitifs_;  // traditional and 1990 spellings
  std::string statut_;
};

}  // namespace rorur
