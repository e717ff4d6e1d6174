// The view menu: "&Temps", "&Mode", "&Global", the three ways of showing a
// conjugation.  The selection window and the conjugation views open it with
// the right mouse button or Alt+F2; the views that the screen is too small
// for are greyed; the item chosen becomes the preferred view.
#pragma once

#include <QMenu>

#include "core/Options.h"

namespace rorur {

class TMenuVues : public QMenu {
  Q_OBJECT

 public:
  TMenuVues(TOptionsProgramme& options, QWidget* parent);

  // Opens the menu at a point of the screen without waiting for a choice.
  void Ouvrir(const QPoint& global);
  // At the top-left corner of a window's client area.
  void OuvrirSur(QWidget* fenetre);

  QAction* mniTemps = nullptr;
  QAction* mniMode = nullptr;
  QAction* mniGlobal = nullptr;

 signals:
  // PrAffichage has been set to the chosen item.
  void VueChoisie(int ancienne, int nouvelle);

 private:
  void Preparer();
  TOptionsProgramme& options_;
};

}  // namespace rorur
