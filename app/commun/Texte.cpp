/*
 * Converts Windows-1252 bytes to QString one character at a time. On the way back, accents are
 * composed first, so a letter followed by a combining mark maps to one byte.
 */
#include "commun/Texte.h"

#include <QLocale>

#include "core/Cp1252.h"

namespace rorur {

QString Q(std::string_view cp1252) {
  QString r;
  r.reserve(static_cast<qsizetype>(cp1252.size()));
  for (char c : cp1252)
    r.append(QChar(static_cast<char16_t>(Cp1252VersUnicode(static_cast<unsigned char>(c)))));
  return r;
}

QString Compose(const QString& texte) { return texte.normalized(QString::NormalizationForm_C); }

QString ComposeAvecPrecedent(const QString& texte, int position, const QString& marque) {
  // Empty when the mark is empty, when it holds anything but combining marks, or when no character
  // precedes position.
  if (marque.isEmpty() || position <= 0 || position > texte.size()) return {};
  for (QChar c : marque)
    if (!c.isMark()) return {};
  const QString r = Compose(texte.mid(position - 1, 1) + marque);
  // Only a one-character result counts: "e" then U+0301 composes to "é", while a pair with no
  // precomposed form stays two characters and gives empty.
  return r.size() == 1 ? r : QString();
}

std::string W(const QString& texte) {
  const QString compose = Compose(texte);
  std::string r;
  r.reserve(static_cast<std::size_t>(compose.size()));
  for (QChar c : compose) {
    auto b = UnicodeVersCp1252(c.unicode());
    r.push_back(b ? static_cast<char>(*b) : '?');
  }
  return r;
}

QString TexteMessage(std::string_view cp1252) {
  QString t = Q(cp1252);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Pairs first: CR LF makes one break, not two.
  t.replace(QChar('\r'), QChar('\n'));
  return t;
}

QString Nombre(long long n) { return QLocale(QLocale::French, QLocale::France).toString(n); }

}  // namespace rorur
