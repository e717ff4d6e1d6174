#include "fenetres/consultation/VueConjugaison.h"

#include <QLayout>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

#include "commun/MarqueOrthographe.h"
#include "commun/Placement.h"
#include "consultation/Lancement.h"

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

int TVueConjugaison::Ouvrir(QWidget* appelant) {
  FrmCaller = appelant;
  return exec();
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
    AjusterTaille(dessin_);
    GarderSurLEcran();
  }
  QDialog::showEvent(e);
}

void TVueConjugaison::GarderSurLEcran() {
  QScreen* ecran = screen();
  if (!ecran) return;
  // The frame, once the window manager has given one; the window alone before.
  const QRect dispo = ecran->availableGeometry();
  const QSize cadre = frameGeometry().size().expandedTo(size());
  QPoint p = pos();
  p.setX(std::max(dispo.left(), std::min(p.x(), dispo.left() + dispo.width() - cadre.width())));
  p.setY(std::max(dispo.top(), std::min(p.y(), dispo.top() + dispo.height() - cadre.height())));
  if (p != pos()) move(p);
}

void TVueConjugaison::AjusterTaille(const QSize& dessin) {
  dessin_ = dessin;
  TailleAuMoins(this, dessin_);
}

void TVueConjugaison::moveEvent(QMoveEvent* e) {
  QDialog::moveEvent(e);
  // The window the view returns to stays under it.
  if (isVisible() && FrmCaller && FrmCaller != FenetrePrincipale() && FrmCaller->isVisible())
    PlacerCadre(FrmCaller, CoinCadre(this).x(), CoinCadre(this).y());
}

}  // namespace rorur
