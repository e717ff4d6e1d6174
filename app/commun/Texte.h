// The windows speak QString; the core speaks Windows-1252.  A carriage
// return in a core message breaks the line.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace rorur {

QString Q(std::string_view cp1252);
// Accents joined to their letters (Unicode NFC): an accent typed or pasted
// as a combining mark after its letter ("e" + U+0301) is the accented letter.
QString Compose(const QString& texte);
// The character that a combining mark typed alone makes of the one before
// `position` in `texte`, or an empty text when it makes none.
QString ComposeAvecPrecedent(const QString& texte, int position, const QString& marque);
// Accents composed, then characters outside Windows-1252 become '?'.
std::string W(const QString& texte);
// A core message as a window shows it: carriage returns become line breaks.
QString TexteMessage(std::string_view cp1252);
// A number as a French reader writes it ("9 760"), whatever the system's
// language.
QString Nombre(long long n);

}  // namespace rorur
