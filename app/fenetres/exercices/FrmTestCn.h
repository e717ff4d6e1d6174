// "Conjuguer": a verb, a mood, a tense and a person; the learner types the
// conjugated form, pronoun included, and the correction names the first
// wrong word.
#pragma once

#include <QString>
#include <array>

#include "core/ContextesAide.h"
#include "engine/FlechirVb.h"
#include "exercises/ExConjugaison.h"
#include "fenetres/exercices/FrmExercice.h"
#include "lexicon/LstVerbe.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace rorur {

class TBarreCaracteres;

// The form of the "Conjuguer" exercise: it owns a draw and an exercise, and overrides the base
// form's steps for drawing, correcting, showing the solution, the hint, the focus and the release.
class TFrmTestCn : public TFrmExercice {
  Q_OBJECT

 public:
  static inline const QString Titre = QStringLiteral("Conjuguer");
  static constexpr int ContexteAide = AideExerciceConjuguer;
  static constexpr int LongueurMaxReponse = 45;

  TFrmTestCn(const TLexique& lexique, TMoteurCnj& moteur, TOptionsProgramme& options,
             TFrmOptionTest* dialogueOptions, QWidget* parent = nullptr);

  // Hands the base form the frame held inside the exercise, so both work on the same state.
  TCadreExercice& Cadre() override { return ex_.Cadre; }
  TTirage& Tirage() { return tirage_; }
  // Read-only access to the exercise, for callers outside the form.
  const TExerciceConjugaison& Exercice() const { return ex_; }

  // Widget pointers start null and stay so until they are assigned.
  QGroupBox* gbConjugaison = nullptr;
  QLineEdit* EdFlechir = nullptr;
  QToolButton* tlbbtnSpecialChars = nullptr;
  TBarreCaracteres* clbSpecialChars = nullptr;
  QFrame* pnlDataCnj = nullptr;
  QLabel* PnlVoix = nullptr;
  QLabel* PnlInfinitif = nullptr;
  QLabel* PnlMode = nullptr;
  QLabel* PnlTemps = nullptr;
  QLabel* PnlPersonne = nullptr;

 protected:
  int TirerTest() override;
  TVerdict CorrigerTest() override;
  void MontrerSolution() override;
  std::string TexteAide() const override;
  void FocusReponse() override;
  void Liberer() override;

 private:
  // Declared before ex_, so it is constructed before the exercise and destroyed after it.
  TTirage tirage_;
  TExerciceConjugaison ex_;
};

}  // namespace rorur
