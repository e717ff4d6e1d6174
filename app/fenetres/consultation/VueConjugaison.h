// What the conjugation views share.  The launch of a verb opens one of them
// modally and reopens the verb in another when the learner picks it in the
// view menu; each view returns to the window that launched the verb
// (FrmCaller), which follows it when it is moved.  Esc closes a view.
#pragma once

#include <QDialog>
#include <QSize>

#include "commun/MenuVues.h"
#include "core/Options.h"

namespace rorur {

class TVueConjugaison : public QDialog {
  Q_OBJECT

 public:
  // `numero`: 0 by tense, 1 by mode, 2 global.
  TVueConjugaison(int numero, TOptionsProgramme& options, QWidget* parent);

  int Numero() const { return numero_; }
  // Shown modally on the verb the engine holds; it returns to `appelant`.
  int Ouvrir(QWidget* appelant);
  QWidget* FrmCaller = nullptr;
  TMenuVues* PopUpShowDes = nullptr;
  // Placed on the main window before it is shown.
  void setVisible(bool visible) override;

 protected:
  // Each time the launch opens the view: the spelling mark of the caption,
  // then Activer().
  void showEvent(QShowEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  // The view shows the verb that the engine holds.
  virtual void Activer() = 0;
  // The window takes its design size, or more when its fonts need it: no
  // button, box or title is ever cut.  Called once the window is laid out
  // and again each time it shows a verb.
  void AjusterTaille(const QSize& dessin);
  // A view placed on the main window near the screen's edge moves back
  // onto the screen, as far as it can.
  void GarderSurLEcran();

  TOptionsProgramme& options_;

 private:
  int numero_;
  QSize dessin_;
};

}  // namespace rorur
