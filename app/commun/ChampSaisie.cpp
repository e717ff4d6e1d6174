#include "commun/ChampSaisie.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "commun/Texte.h"
#include "core/Cp1252.h"

namespace rorur {

namespace {

// The character kept for `c`, or a null QChar.
QChar Accepte(QChar c, TChampSaisie champ) {
  if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t')) c = QLatin1Char(' ');
  const auto b = UnicodeVersCp1252(c.unicode());
  if (!b || *b == 0) return {};
  const char garde = CaractereSaisi(champ, static_cast<char>(*b));
  if (garde == '\0') return {};
  return Q(std::string_view(&garde, 1)).at(0);
}

}  // namespace

QString TexteAccepte(const QString& texte, TChampSaisie champ) {
  // An accent pasted as a mark after its letter is joined to it first.
  const QString compose = Compose(texte);
  QString r;
  r.reserve(compose.size());
  for (QChar c : compose)
    if (const QChar a = Accepte(c, champ); !a.isNull()) r.append(a);
  return r;
}

namespace {

// The line a key goes to: the field, or the editable list it belongs to.
QLineEdit* Ligne(QObject* objet) {
  if (auto* ligne = qobject_cast<QLineEdit*>(objet)) return ligne;
  if (auto* liste = qobject_cast<QComboBox*>(objet)) return liste->lineEdit();
  return nullptr;
}

// Drops a key whose character the field refuses before the field sees it:
// a list's completion does not start from a letter that is not written.
// Keys that write nothing, or with Ctrl or Alt (shortcuts, mnemonics), pass.
class TFiltreTouches : public QObject {
 public:
  TFiltreTouches(TChampSaisie champ, QObject* parent) : QObject(parent), champ_(champ) {}

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return QObject::eventFilter(objet, e);
    const auto* k = static_cast<const QKeyEvent*>(e);
    const QString texte = k->text();
    if (texte.isEmpty() || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
      return false;
    for (QChar c : texte)
      if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    // An accent typed alone after its letter goes in, to be joined to it.
    if (auto* ligne = Ligne(objet); ligne && !ligne->hasSelectedText()) {
      const QString joint = ComposeAvecPrecedent(ligne->text(), ligne->cursorPosition(), texte);
      if (!joint.isEmpty() && TexteAccepte(joint, champ_) == joint) return false;
    }
    return TexteAccepte(texte, champ_).isEmpty();
  }

 private:
  TChampSaisie champ_;
};

}  // namespace

void FiltrerSaisie(QLineEdit* ligne, TChampSaisie champ) {
  // The keys of an editable list reach the list first, which passes them on.
  auto* touches = new TFiltreTouches(champ, ligne);
  ligne->installEventFilter(touches);
  if (auto* liste = qobject_cast<QComboBox*>(ligne->parentWidget())) liste->installEventFilter(touches);
  QObject::connect(ligne, &QLineEdit::textEdited, ligne, [ligne, champ](const QString& texte) {
    const QString garde = TexteAccepte(texte, champ);
    if (garde == texte) return;
    // The caret stays after the characters kept before it.
    const int caret = TexteAccepte(texte.left(ligne->cursorPosition()), champ).size();
    ligne->setText(garde);
    ligne->setCursorPosition(caret);
  });
}

}  // namespace rorur
