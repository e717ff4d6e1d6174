// "Identifier": a conjugated form (one person, or the six persons of a
// tense) whose infinitive, mood, tense and person the learner gives.
#pragma once

#include <QString>

#include "core/ContextesAide.h"
#include "engine/FlechirVb.h"
#include "exercises/ExIdentification.h"
#include "fenetres/exercices/FrmExercice.h"
#include "lexicon/LstVerbe.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace rorur {

class TBarreCaracteres;

class TFrmTestId : public TFrmExercice {
  Q_OBJECT

 public:
  static inline const QString Titre = QStringLiteral("Identifier");
  static constexpr int ContexteAide = AideExerciceIdentifier;
  static constexpr int LongueurMaxInfinitif = 25;

  TFrmTestId(const TLexique& lexique, TMoteurCnj& moteur, TOptionsProgramme& options,
             TFrmOptionTest* dialogueOptions, QWidget* parent = nullptr);

  TCadreExercice& Cadre() override { return ex_.Cadre; }
  TTirage& Tirage() { return tirage_; }
  const TExerciceIdentification& Exercice() const { return ex_; }
  // The tense list follows the mood typed or picked.
  void cbExitMode();

  QPlainTextEdit* memFlexion = nullptr;
  QGroupBox* gbReponse = nullptr;
  QLineEdit* EdInfinitif = nullptr;
  QComboBox* cbMode = nullptr;
  QComboBox* cbTemps = nullptr;
  QComboBox* cbPersonne = nullptr;
  QLabel* lbPersonne = nullptr;
  QToolButton* tlbbtnSpecialChars = nullptr;
  TBarreCaracteres* clbSpecialChars = nullptr;

 protected:
  int TirerTest() override;
  TVerdict CorrigerTest() override;
  void MontrerSolution() override;
  std::string TexteAide() const override;
  void FocusReponse() override;
  void Liberer() override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  TReponse Saisie() const;
  QWidget* Champ(TChampId champ) const;

  TTirage tirage_;
  TExerciceIdentification ex_;
  QWidget* dernierChamp_ = nullptr;  // the answer field last entered
};

}  // namespace rorur
