// The program's pictures, drawn in code: the icon and the splash picture.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace rorur {

// The icon: a page of conjugation lines on a blue tile, with a check mark.
QImage DessinIcone(int taille);
// The splash picture, 320 x 240.
QPixmap DessinSplash();

// The same pictures as the program shows them: the files drawn at build time
// and built into the program when it has them (drawing them again at each
// start-up, fonts and text shaping included, would delay the first window;
// the splash picture is kept uncompressed, quicker to read), else drawn now.
QPixmap ImageSplash();
QIcon IconeProgramme();

}  // namespace rorur
