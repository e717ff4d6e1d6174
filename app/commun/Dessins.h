// The program's pictures, drawn in code: the icon and the splash picture.
#pragma once

#include <QImage>
#include <QPixmap>

namespace rorur {

// The icon: a page of conjugation lines on a blue tile, with a check mark.
QImage DessinIcone(int taille);
// The splash picture, 320 x 240.
QPixmap DessinSplash();

}  // namespace rorur
