/*
 * The tooltip palette belongs to the whole application, so the palette first seen is kept as the
 * reference. Before each hint, that palette, or a copy on a custom base with black text, is set.
 */
#include "commun/Bulles.h"

#include <QHelpEvent>
#include <QPalette>
#include <QToolTip>
#include <QWidget>

namespace rorur {

namespace {

const QPalette& PaletteHabituelle() {
  // A static local, so the palette current at the first call becomes the usual one.
  static const QPalette p = QToolTip::palette();
  return p;
}

}  // namespace

void CouleursBulleHabituelles() { QToolTip::setPalette(PaletteHabituelle()); }

void AfficherBulle(const QHelpEvent* e, QWidget* w, const QString& texte, const QColor& couleur,
                   const QRect& zone) {
  QPalette p = PaletteHabituelle();
  if (couleur.isValid()) {
    p.setColor(QPalette::ToolTipBase, couleur);
    p.setColor(QPalette::ToolTipText, Qt::black);
  }
  // Set even when the hint is hidden, so the next hint shown uses these colours.
  QToolTip::setPalette(p);
  if (texte.trimmed().isEmpty()) {
    QToolTip::hideText();
    return;
  }
  QToolTip::showText(e->globalPos(), texte, w, zone);
}

}  // namespace rorur
