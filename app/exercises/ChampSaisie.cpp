/*
 * Cuts a text down to the characters an answer field accepts, one character at a time. Each
 * character is mapped to its Cp1252 byte, passed through CaractereSaisi for the field, and mapped
 * back. FiltrerSaisie runs this on every user edit of a line edit and rewrites the line only when
 * something was dropped.
 */
#include "exercises/ChampSaisie.h"

#include <QLineEdit>

#include "core/Cp1252.h"
#include "shell/Texte.h"

namespace rorur {

namespace {

// The character kept for `c`, or a null QChar.
QChar Accepte(QChar c, TChampSaisie champ) {
  // Line breaks and tabs become spaces first, so pasted text keeps its word gaps wherever the
  // field takes spaces.
  if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t')) c = QLatin1Char(' ');
  const auto b = UnicodeVersCp1252(c.unicode());
  // A character with no Cp1252 byte, or with byte zero, is dropped, as is any byte for which
  // CaractereSaisi answers '\0'.
  if (!b || *b == 0) return {};
  const char garde = CaractereSaisi(champ, static_cast<char>(*b));
  if (garde == '\0') return {};
  return Q(std::string_view(&garde, 1)).at(0);
}

}  // namespace

QString TexteAccepte(const QString& texte, TChampSaisie champ) {
  QString r;
  r.reserve(texte.size());
  for (QChar c : texte)
    if (const QChar a = Accepte(c, champ); !a.isNull()) r.append(a);
  return r;
}

void FiltrerSaisie(QLineEdit* ligne, TChampSaisie champ) {
  QObject::connect(ligne, &QLineEdit::textEdited, ligne, [ligne, champ](const QString& texte) {
    const QString garde = TexteAccepte(texte, champ);
    // An unchanged text is left alone, so setText, which moves the caret to the end, runs only
    // when a character was refused.
    if (garde == texte) return;
    // The caret stays after the characters kept before it.
    const int caret = TexteAccepte(texte.left(ligne->cursorPosition()), champ).size();
    ligne->setText(garde);
    ligne->setCursorPosition(caret);
  });
}

}  // namespace rorur
