// The answer fields of the exercises keep only the characters their field
// accepts, whether typed, pasted or dropped: a refused character is dropped
// where it stands, the caret stays after what was kept, and a line break or
// a tab in pasted text becomes a space where the field takes spaces.
#pragma once

#include <QString>

#include "exercises/Saisie.h"

class QLineEdit;

namespace rorur {

// The text as the field keeps it.
QString TexteAccepte(const QString& texte, TChampSaisie champ);
// Filters every edit of `ligne` by the user from now on.
void FiltrerSaisie(QLineEdit* ligne, TChampSaisie champ);

}  // namespace rorur
