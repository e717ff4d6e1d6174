// The caption mark of the 1990 spelling.
#pragma once

#include <QString>

namespace rorur {

inline const QString SuffixeNouvelleOrthographe = QStringLiteral(" (Nouvelle orthographe)");

// Appends the mark when the 1990 spelling is on and it is missing; removes it
// where it is found when the spelling is off.
QString MarqueOrthographe(const QString& titre, bool nouvOrtho);

}  // namespace rorur
