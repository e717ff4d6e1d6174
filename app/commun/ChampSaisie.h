// The answer fields of the exercises keep only the characters their field
// accepts, whether typed, pasted, dropped or written by an input method: a
// refused key is dropped before the field sees it, a refused character of a
// pasted text is dropped where it stands and the caret stays after what was
// kept; a line break or a tab in pasted text becomes a space where the field
// takes spaces, and an accent written as a separate mark, pasted or typed
// alone after its letter, is joined to it.
#pragma once

#include <QString>

#include "exercises/Saisie.h"

class QLineEdit;

namespace rorur {

// The text as the field keeps it.
QString TexteAccepte(const QString& texte, TChampSaisie champ);
// Filters every edit of `ligne` by the user from now on (and the keys of
// the editable list it belongs to).
void FiltrerSaisie(QLineEdit* ligne, TChampSaisie champ);

}  // namespace rorur
