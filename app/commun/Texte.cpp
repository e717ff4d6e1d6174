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

std::string W(const QString& texte) {
  std::string r;
  r.reserve(static_cast<std::size_t>(texte.size()));
  for (QChar c : texte) {
    auto b = UnicodeVersCp1252(c.unicode());
    r.push_back(b ? static_cast<char>(*b) : '?');
  }
  return r;
}

QString TexteMessage(std::string_view cp1252) {
  QString t = Q(cp1252);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QChar('\r'), QChar('\n'));
  return t;
}

QString Nombre(long long n) { return QLocale(QLocale::French, QLocale::France).toString(n); }

}  // namespace rorur
