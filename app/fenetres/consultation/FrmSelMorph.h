// "Choix morphologique": for a verb with two conjugations (payer, asseoir,
// fleurir...), the learner picks the one to show.
#pragma once

#include <QDialog>

#include "core/Globals.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace rorur {

class TFrmSelMorph : public QDialog {
  Q_OBJECT

 public:
  static inline const QString Titre = QStringLiteral("Choix morphologique");
  static inline const QString Statut = QStringLiteral("Choisissez la forme qui vous convient.");

  // `frmCaller`: the window the dialog is centred over.
  TFrmSelMorph(const TInfoVerbe& verbe, QWidget* frmCaller, QWidget* parent = nullptr);

  // The item chosen: 0 the first conjugation, 1 the second.
  int Index() const;

  QComboBox* cbVerbe = nullptr;
  QPushButton* btnValider = nullptr;
  QPushButton* btnAnnuler = nullptr;
  QLabel* LigneStatut = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 public:
  void setVisible(bool visible) override;

 private:
  TInfoVerbe verbe_;
  QWidget* frmCaller_;
};

}  // namespace rorur
