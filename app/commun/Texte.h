// The windows speak QString; the core speaks Windows-1252.  A carriage
// return in a core message breaks the line.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace rorur {

QString Q(std::string_view cp1252);
// Characters outside Windows-1252 become '?'.
std::string W(const QString& texte);
// A core message as a window shows it: carriage returns become line breaks.
QString TexteMessage(std::string_view cp1252);
// A number as a French reader writes it ("9 760"), whatever the system's
// language.
QString Nombre(long long n);

}  // namespace rorur
