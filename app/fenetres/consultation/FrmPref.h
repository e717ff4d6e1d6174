// "Préférences": the 1990 spelling, the preferred view of a conjugation,
// what the settings file gives back at the next start, the special-character
// bars.  Created for each opening; moving it moves the main window with it.
#pragma once

#include <QDialog>
#include <array>

#include "core/Options.h"
#include "engine/FlechirVb.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace rorur {

class TFrmPref : public QDialog {
  Q_OBJECT

 public:
  static inline const QString Titre = QStringLiteral("Préférences");

  TFrmPref(TOptionsProgramme& options, TMoteurCnj& moteur, QWidget* parent = nullptr);

  void btnValidateClick();

  QTabWidget* pgcPreference = nullptr;
  QCheckBox* ChkOptWindowPos = nullptr;
  QCheckBox* ChkOptGrep = nullptr;
  QGroupBox* rdgDisplayCnj = nullptr;
  std::array<QRadioButton*, 3> rdVues{};  // only the views the screen offers exist
  QCheckBox* ChkOptNewOrtho = nullptr;
  QCheckBox* ChkOptClasser = nullptr;
  QCheckBox* ChkOptIdentifier = nullptr;
  QCheckBox* ChkOptConjuguer = nullptr;
  QCheckBox* ChkOptHistorique = nullptr;
  QCheckBox* chkOptSpecialChars = nullptr;
  QPushButton* btnValidate = nullptr;
  QPushButton* btnCancel = nullptr;

 private:
  TOptionsProgramme& options_;
  TMoteurCnj& moteur_;
  int offertes_ = 1;
};

// Runs the dialog; true when it was validated.
bool OuvrirPreferences(TOptionsProgramme& options, TMoteurCnj& moteur, QWidget* parent);

}  // namespace rorur
