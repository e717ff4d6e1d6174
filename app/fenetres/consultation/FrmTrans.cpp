/*
 * Shows a read-only, fixed-size popup whose lines, colour, caption and closing key can be replaced
 * after it is created. The constructor builds the text box, then goes through Definir, the same
 * path later callers use to switch form, and sizes and places the window on the given rectangle.
 * Esc, or the stored key, closes it by rejecting.
 */
#include "fenetres/consultation/FrmTrans.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "commun/Aide.h"
#include "commun/Placement.h"
#include "core/ContextesAide.h"

namespace rorur {

TFrmTrans::TFrmTrans(const QString& titre, const QColor& couleur, int toucheFermeture, const QRect& boite,
                     const QStringList& lignes, QWidget* parent)
    : QDialog(parent), frmKey_(toucheFermeture) {
  setObjectName(QStringLiteral("FrmTrans"));
  TAide::DefinirContexte(this, AideConjugaisonTemps);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  memNeg = new QPlainTextEdit(this);
  memNeg->setObjectName(QStringLiteral("memNeg"));
  memNeg->setReadOnly(true);
  memNeg->setLineWrapMode(QPlainTextEdit::NoWrap);
  memNeg->setFrameStyle(QFrame::NoFrame);
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setBold(true);
  f.setPointSize(12);
  memNeg->setFont(f);
  l->addWidget(memNeg);
  Definir(titre, couleur, toucheFermeture, lignes);
  setFixedSize(boite.size());
  // Its frame on the lines' top-left corner: the title bar that a window
  // manager adds goes over the lines, never over the title of the box.
  PlacerCadre(this, boite.left(), boite.top());
  AppliquerEtatNormal(this, true);
}

void TFrmTrans::Definir(const QString& titre, const QColor& couleur, int toucheFermeture,
                        const QStringList& lignes) {
  setWindowTitle(titre);
  frmKey_ = toucheFermeture;
  QPalette p = memNeg->palette();
  p.setColor(QPalette::Base, couleur);
  p.setColor(QPalette::Text, Qt::black);
  memNeg->setPalette(p);
  DefinirLignes(lignes);
}

void TFrmTrans::DefinirLignes(const QStringList& lignes) {
  memNeg->setPlainText(lignes.join(QLatin1Char('\n')));
  // The caret goes back to the start, so the first line is in view after each refill.
  memNeg->moveCursor(QTextCursor::Start);
}

// Splits on the newline DefinirLignes joins with; empty text gives a single empty string.
QStringList TFrmTrans::Lignes() const { return memNeg->toPlainText().split(QLatin1Char('\n')); }

void TFrmTrans::keyPressEvent(QKeyEvent* e) {
  // Modifiers are not checked, so the key closes the popup with or without them.
  if (e->key() == frmKey_ || e->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace rorur
