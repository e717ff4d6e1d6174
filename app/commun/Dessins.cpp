/*
 * Draws the program's icon and splash picture with QPainter and hands them out as images, pixmaps
 * and a multi-size icon. PeindreIcone paints on a square of side 1, so each caller scales the
 * painter first: DessinIcone to the image's side, DessinSplash to 96 pixels at a fixed spot. The
 * four colours below are shared by both pictures. ImageSplash and IconeProgramme take the pictures
 * built into the program's resources when they exist, and draw them otherwise.
 */
#include "commun/Dessins.h"

#include <QFile>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace rorur {

namespace {

const QColor kBleuFonce(0x1f, 0x3a, 0x6e);
const QColor kBleuClair(0x3f, 0x7f, 0xc8);
const QColor kRouge(0xd0, 0x3a, 0x2f);
const QColor kPapier(0xfb, 0xf8, 0xef);

// The icon's drawing on a square of side 1, scaled by the caller.
void PeindreIcone(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  // The gradient runs from top to bottom of the unit square, because the caller has already scaled
  // the painter.
  QLinearGradient fond(0, 0, 0, 1);
  fond.setColorAt(0, kBleuClair);
  fond.setColorAt(1, kBleuFonce);
  p.setPen(Qt::NoPen);
  p.setBrush(fond);
  // The tile is inset by 0.03 on every side (0.03 + 0.94 = 0.97), so its antialiased edge is not
  // cut by the image border; the corner radius is in the same unit coordinates.
  p.drawRoundedRect(QRectF(0.03, 0.03, 0.94, 0.94), 0.18, 0.18);

  // The page, slightly turned.
  p.save();
  // The origin moves near the page's centre, so the rotation turns the page about its middle; save
  // and restore keep the turn away from the check mark.
  p.translate(0.5, 0.52);
  p.rotate(-6);
  p.setBrush(QColor(0, 0, 0, 60));
  // The shadow is drawn first, 0.02 right and 0.03 lower than the page that covers it.
  p.drawRoundedRect(QRectF(-0.27, -0.33, 0.56, 0.68), 0.04, 0.04);
  p.setBrush(kPapier);
  p.drawRoundedRect(QRectF(-0.29, -0.36, 0.56, 0.68), 0.04, 0.04);
  // Six lines of a tense: a short pronoun, then the verb.
  for (int i = 0; i < 6; ++i) {
    // The lines fall at y = -0.27, -0.17, … 0.23. The last one ends at 0.265, inside the page,
    // whose bottom is at -0.36 + 0.68 = 0.32.
    double y = -0.27 + i * 0.1;
    p.setBrush(kBleuFonce);
    p.drawRoundedRect(QRectF(-0.22, y, 0.09, 0.035), 0.015, 0.015);
    p.setBrush(kBleuClair);
    // The verb's width cycles through 0.26, 0.22 and 0.18 as i % 3 goes 0, 1, 2, so the lines
    // differ in length.
    p.drawRoundedRect(QRectF(-0.1, y, 0.26 - (i % 3) * 0.04, 0.035), 0.015, 0.015);
  }
  p.restore();

  // The check mark of a right answer.
  QPainterPath coche;
  coche.moveTo(0.52, 0.70);
  coche.lineTo(0.64, 0.82);
  coche.lineTo(0.88, 0.52);
  QPen trait(kRouge, 0.085, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // The same path is stroked twice: 0.14 wide in white, then 0.085 in red over it, which leaves a
  // white rim of about 0.0275 on each side. With no brush, the open path is not filled.
  p.setPen(QPen(Qt::white, 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(coche);
  p.setPen(trait);
  p.drawPath(coche);
}

}  // namespace

QImage DessinIcone(int taille) {
  // The image starts transparent, so the corners outside the rounded tile stay see-through.
  QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  // This maps the unit square onto the image; for example, at taille 32 the tile's corner radius
  // becomes about 5.8 pixels.
  p.scale(taille, taille);
  PeindreIcone(p);
  return image;
}

QPixmap DessinSplash() {
  QPixmap image(320, 240);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient fond(0, 0, 320, 240);
  fond.setColorAt(0, kBleuFonce);
  fond.setColorAt(1, kBleuClair);
  // A new QPixmap has undefined content, so the gradient must cover all of it.
  p.fillRect(image.rect(), fond);

  // Faint tense names behind, as on a school wall chart.
  QFont petit(QStringLiteral("Sans Serif"));
  petit.setPixelSize(13);
  petit.setItalic(true);
  p.setFont(petit);
  p.setPen(QColor(255, 255, 255, 45));
  const char* const temps[] = {"présent",       "imparfait",        "passé simple", "futur simple",
                               "passé composé", "plus-que-parfait", "subjonctif",   "conditionnel"};
  const int lignes[] = {22, 44, 182, 200};
  // The eight names go in two columns at x 16 and 176, in rows taken from lignes[i / 2]: names 0–1
  // at y 22, 2–3 at 44, 4–5 at 182 and 6–7 at 200. This leaves the middle band free for the icon
  // and the title.
  for (int i = 0; i < 8; ++i)
    p.drawText(QPointF(16 + (i % 2) * 160, lignes[i / 2]), QString::fromUtf8(temps[i]));

  p.save();
  p.translate(24, 70);
  // Translating, then scaling, puts the unit icon in the square from (24, 70) to (120, 166).
  p.scale(96, 96);
  PeindreIcone(p);
  p.restore();

  QFont titre(QStringLiteral("Serif"));
  titre.setPixelSize(44);
  titre.setBold(true);
  p.setFont(titre);
  p.setPen(Qt::white);
  p.drawText(QRect(132, 78, 180, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Rorur"));
  QFont sousTitre(QStringLiteral("Sans Serif"));
  sousTitre.setPixelSize(14);
  p.setFont(sousTitre);
  p.drawText(QRect(134, 126, 180, 40), Qt::AlignLeft | Qt::TextWordWrap,
             QStringLiteral("Conjugaison des verbes français"));
  p.setPen(QColor(255, 255, 255, 200));
  // The small font is reused upright, with a more opaque pen, for the loading line at the bottom.
  petit.setItalic(false);
  p.setFont(petit);
  p.drawText(QRect(0, 210, 320, 24), Qt::AlignCenter, QStringLiteral("Chargement du lexique…"));
  return image;
}

QPixmap ImageSplash() {
  const QString fichier = QStringLiteral(":/images/rorur-splash.bmp");
  QPixmap image;
  // When the resource is missing or cannot be read, the picture is drawn instead.
  if (QFile::exists(fichier) && image.load(fichier)) return image;
  return DessinSplash();
}

QIcon IconeProgramme() {
  QIcon icone;
  // Each of the six sizes is added, from its file or drawn at that size, so QIcon can pick the
  // nearest one for each use.
  for (int t : {16, 32, 48, 64, 128, 256}) {
    const QString fichier = QStringLiteral(":/images/rorur-%1.png").arg(t);
    if (QFile::exists(fichier))
      icone.addFile(fichier, QSize(t, t));
    else
      icone.addPixmap(QPixmap::fromImage(DessinIcone(t)));
  }
  return icone;
}

}  // namespace rorur
