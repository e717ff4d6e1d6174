#include "commun/BoiteTemps.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>
#include <cmath>

#include "commun/Bulles.h"
#include "commun/Texte.h"

namespace rorur {

TBoiteTemps::TBoiteTemps(int lignesVisibles, TApresTouche apres, QWidget* parent)
    : QPlainTextEdit(parent), lignesVisibles_(lignesVisibles), apres_(apres) {
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setContextMenuPolicy(Qt::NoContextMenu);
  setUndoRedoEnabled(false);
  // A caret the keys move, in a text that cannot be changed.
  setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  document()->setDocumentMargin(1);
  setFixedHeight(HauteurPour(lignesVisibles_));
}

int TBoiteTemps::HauteurPour(int lignes) const {
  // The text lays its lines out at their exact height, a fraction of a pixel
  // more than the rounded one at some sizes: the sixth line would be cut.
  const double ligne = std::max(QFontMetricsF(font()).lineSpacing(), QFontMetricsF(font()).height());
  return static_cast<int>(std::ceil(lignes * ligne)) + 2 * static_cast<int>(document()->documentMargin()) +
         2 * frameWidth() + 1;
}

void TBoiteTemps::changeEvent(QEvent* e) {
  QPlainTextEdit::changeEvent(e);
  if (e->type() == QEvent::FontChange) setFixedHeight(HauteurPour(lignesVisibles_));
}

void TBoiteTemps::DefinirLignes(const TSixLignes& lignes) {
  QStringList l;
  l.reserve(static_cast<qsizetype>(lignes.size()));
  for (const auto& x : lignes) l << Q(x);
  DefinirLignes(l);
}

void TBoiteTemps::DefinirLignes(const QStringList& lignes) {
  if (lignes == lignes_) return;
  lignes_ = lignes;
  // Trailing empty lines are kept out of the text: the box does not scroll
  // into nothing.
  qsizetype n = lignes_.size();
  while (n > 0 && lignes_[n - 1].isEmpty()) --n;
  // A box of one line holds a message ("La forme n'existe pas pour ce mode
  // et ce temps.") or a single form: it may take several lines to be read
  // whole.  The lines of a conjugation keep one line each.
  setLineWrapMode(n == 1 ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  setPlainText(lignes_.mid(0, n).join(QLatin1Char('\n')));
  moveCursor(QTextCursor::Start);
}

bool TBoiteTemps::Deborde() const {
  if (lineWrapMode() != QPlainTextEdit::NoWrap) return false;
  const QFontMetrics m(font());
  int large = 0;
  for (const QString& l : lignes_) large = std::max(large, m.horizontalAdvance(l));
  return large + 2 * static_cast<int>(document()->documentMargin()) > viewport()->width();
}

QString TBoiteTemps::Bulle() const {
  QString r = toolTip();
  if (!Deborde()) return r;
  for (const QString& l : lignes_) {
    if (l.isEmpty()) continue;
    if (!r.isEmpty()) r += QLatin1Char('\n');
    // Tidied as the sentence forms are: one blank between words.
    r += Q(ReduireEspaces(W(l)).Vue());
  }
  return r;
}

void TBoiteTemps::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_PageDown:
    case Qt::Key_End: e->accept(); return;
    default: break;
  }
  const bool bloquee =
      (e->key() == Qt::Key_Right || e->key() == Qt::Key_Down) && textCursor().blockNumber() >= 5;
  QScrollBar* defilement = verticalScrollBar();
  switch (apres_) {
    case TApresTouche::Rien: break;
    case TApresTouche::RetourDebut:
      moveCursor(QTextCursor::Start);
      defilement->setValue(0);
      break;
    case TApresTouche::LigneSuivante:
      defilement->setValue(defilement->value() < defilement->maximum() ? defilement->value() + 1 : 0);
      break;
  }
  if (bloquee) {
    e->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(e);
}

void TBoiteTemps::mouseReleaseEvent(QMouseEvent* e) {
  QPlainTextEdit::mouseReleaseEvent(e);
  if (remonteeAuClic_) verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
}

bool TBoiteTemps::viewportEvent(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    AfficherBulle(static_cast<QHelpEvent*>(e), viewport(), Bulle(), Deborde() ? CouleurBulle : QColor());
    return true;
  }
  return QPlainTextEdit::viewportEvent(e);
}

}  // namespace rorur
