// "Fiche d'exercices" (menu Test): a worksheet of one exercise for paper,
// with its answer key.  The teacher picks the exercise, the number of
// questions (5 to 100) and, to draw the same sheet again, a seed; the
// questions follow that exercise's options as they stand (« Options… »
// changes them).  The sheet goes to the print preview or to a PDF file.
#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "core/Options.h"
#include "impression/Fiche.h"
#include "lexicon/LstVerbe.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace rorur {

class TFrmOptionTest;
struct TDocumentAImprimer;

class TFrmFiche : public QDialog {
  Q_OBJECT

 public:
  static inline const QString Titre = QStringLiteral("Fiche d'exercices");

  // `optionsTest`, when given, is the exercise options dialog « Options… » opens.
  TFrmFiche(const TLexique& lexique, TOptionsProgramme& options, TFrmOptionTest* optionsTest,
            QWidget* parent = nullptr);

  TExerciceFiche Exercice() const;
  // The sheet the controls ask for; the seed field receives the seed drawn
  // when it was empty.  Nothing after the message of options that let no
  // question be drawn.
  std::optional<TFiche> Composer();
  void Apercu();
  void Exporter();
  void OuvrirOptions();

  std::array<QRadioButton*, 3> rdExercice{};  // conjuguer, identifier, classer
  QSpinBox* spQuestions = nullptr;
  QLineEdit* edGraine = nullptr;
  QLabel* lbOptions = nullptr;
  QPushButton* btnOptions = nullptr;
  QPushButton* btnApercu = nullptr;
  QPushButton* btnExporter = nullptr;
  QPushButton* btnFermer = nullptr;

 private:
  const TLexique& lexique_;
  TOptionsProgramme& options_;
  TFrmOptionTest* optionsTest_;
};

}  // namespace rorur
