#include "commun/EditVerbe.h"

#include <QKeyEvent>

#include "commun/Texte.h"
#include "consultation/Selection.h"
#include "core/Cp1252.h"

namespace rorur {

namespace {
QChar Apostrophe(QChar c) { return c == QChar(0x2019) ? QLatin1Char('\'') : c; }
}  // namespace

TEditVerbe::TEditVerbe(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(LongueurMaxSaisie);
  connect(this, &QLineEdit::textEdited, this, &TEditVerbe::NettoyerCollage);
}

bool TEditVerbe::Accepte(QChar c) {
  auto b = UnicodeVersCp1252(Apostrophe(c).unicode());
  return b && *b != '\b' && CaractereSaisiAccepte(*b);
}

QString TEditVerbe::Filtrer(const QString& texte) {
  QString r;
  r.reserve(texte.size());
  for (QChar c : Compose(texte))
    if (Accepte(c)) r.append(Apostrophe(c));
  return r;
}

void TEditVerbe::keyPressEvent(QKeyEvent* e) {
  const QString t = e->text();
  if (!t.isEmpty() && t[0].isPrint() && (e->modifiers() & Qt::AltModifier)) {
    e->ignore();  // a window's Alt key, never a letter of the box
    return;
  }
  const bool caractere =
      !t.isEmpty() && t[0].isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (caractere) {
    // An accent typed alone after its letter goes in, to be joined to it.
    const QString joint = ComposeAvecPrecedent(text(), cursorPosition(), t);
    if (!joint.isEmpty() && !hasSelectedText() && Accepte(joint[0])) {
      QLineEdit::keyPressEvent(e);
      return;
    }
    const QString filtre = Filtrer(t);
    if (filtre.isEmpty()) {
      e->accept();  // dropped
      return;
    }
    if (filtre != t) {
      insert(filtre);
      e->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(e);
}

void TEditVerbe::NettoyerCollage() {
  const QString t = text();
  const QString filtre = Filtrer(t);
  if (filtre == t) return;
  // The caret stays after what was kept before it.
  const int caret = static_cast<int>(Filtrer(t.left(cursorPosition())).size());
  setText(filtre);
  setCursorPosition(caret);
}

}  // namespace rorur
