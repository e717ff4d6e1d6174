// Hints shown in a colour of their own.  The tooltip palette is shared by
// the whole application: a hint in colour sets it, and every other hint of
// the conjugation windows puts the usual palette back.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QHelpEvent;
class QWidget;

namespace rorur {

// Shows `texte` for the event on `w`, on `couleur` (the usual colours when
// invalid), while the mouse stays in `zone` (all of `w` when empty).  An
// empty text hides the hint.
void AfficherBulle(const QHelpEvent* e, QWidget* w, const QString& texte, const QColor& couleur = {},
                   const QRect& zone = {});
// The usual colours back for the next hint.
void CouleursBulleHabituelles();

}  // namespace rorur
