/*
 * Builds the three-item exclusive view menu over the shared options. Choosing an item writes its
 * tag (0, 1 or 2) into PrAffichage and emits VueChoisie with the old and new values. Before each
 * showing, Preparer greys the items the screen class rules out and checks the current preference.
 */
#include "commun/MenuVues.h"

#include <QActionGroup>

namespace rorur {

TMenuVues::TMenuVues(TOptionsProgramme& options, QWidget* parent) : QMenu(parent), options_(options) {
  setObjectName(QStringLiteral("PopUpShowDes"));
  auto* groupe = new QActionGroup(this);
  auto article = [&](const QString& texte, int tag, const char* nom) {
    QAction* a = addAction(texte);
    a->setObjectName(QString::fromLatin1(nom));
    a->setData(tag);
    a->setCheckable(true);
    groupe->addAction(a);
    connect(a, &QAction::triggered, this, [this, tag] {
      const int ancienne = options_.Preferences.PrAffichage;
      // The preference is written before the signal, so listeners already read the new view.
      options_.Preferences.PrAffichage = static_cast<std::uint8_t>(tag);
      emit VueChoisie(ancienne, tag);
    });
    return a;
  };
  mniTemps = article(QStringLiteral("&Temps"), 0, "mniTemps");
  mniMode = article(QStringLiteral("&Mode"), 1, "mniMode");
  mniGlobal = article(QStringLiteral("&Global"), 2, "mniGlobal");
  connect(this, &QMenu::aboutToShow, this, &TMenuVues::Preparer);
}

void TMenuVues::Preparer() {
  // Mode needs screen class 1 or more and Global class 2 or more; Temps is never greyed.
  const int classe = ClasseEcran(options_.Systeme.TailleEcran().Largeur);
  mniMode->setEnabled(classe >= 1);
  mniGlobal->setEnabled(classe >= 2);
  for (QAction* a : {mniTemps, mniMode, mniGlobal})
    a->setChecked(a->data().toInt() == options_.Preferences.PrAffichage);
}

void TMenuVues::Ouvrir(const QPoint& global) { popup(global); }

void TMenuVues::OuvrirSur(QWidget* fenetre) { Ouvrir(fenetre->mapToGlobal(QPoint(0, 0))); }

}  // namespace rorur
