#include "consultation/VueConjugaison.h"

#include <QShowEvent>

#include "consultation/Lancement.h"
#include "shell/MarqueOrthographe.h"
#include "shell/Placement.h"

namespace rorur {

TVueConjugaison::TVueConjugaison(int numero, TOptionsProgramme& options, QWidget* parent)
    : QDialog(parent), options_(options), numero_(numero) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  PopUpShowDes = new TMenuVues(options, this);
  // A view the launch would not open for the new choice closes, and the
  // launch opens the verb in the chosen one.
  connect(PopUpShowDes, &TMenuVues::VueChoisie, this, [this](int, int nouvelle) {
    if (VueOuverte(nouvelle) != numero_) reject();
  });
}

void TVueConjugaison::setVisible(bool visible) {
  // Placed before it is shown, so that its frame lands on the main window's.
  if (visible && !isVisible()) PlacerSurPrincipale(this);
  QDialog::setVisible(visible);
}

void TVueConjugaison::showEvent(QShowEvent* e) {
  if (!e->spontaneous()) {
    setWindowTitle(MarqueOrthographe(windowTitle(), options_.NouvOrtho != 0));
    Activer();
  }
  QDialog::showEvent(e);
}

void TVueConjugaison::moveEvent(QMoveEvent* e) {
  QDialog::moveEvent(e);
  // The window the view returns to stays under it.
  if (isVisible() && FrmCaller && FrmCaller != FenetrePrincipale() && FrmCaller->isVisible())
    PlacerCadre(FrmCaller, CoinCadre(this).x(), CoinCadre(this).y());
}

}  // namespace rorur
