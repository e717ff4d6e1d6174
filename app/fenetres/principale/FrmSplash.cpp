/*
 * Builds a fixed 320×240 borderless window filled by one picture, and Montrer shows it centred on
 * the primary screen, painting it before start-up goes on.
 */
#include "fenetres/principale/FrmSplash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "commun/Dessins.h"
#include "commun/Jalons.h"
#include "commun/Placement.h"

namespace rorur {

TFrmSplash::TFrmSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("FrmSplash"));
  // Closing this window must not end the application, even when it is the last window shown.
  setAttribute(Qt::WA_QuitOnClose, false);
  setFixedSize(320, 240);
  auto* image = new QLabel(this);
  image->setPixmap(ImageSplash());
  auto* cadre = new QVBoxLayout(this);
  cadre->setContentsMargins(0, 0, 0, 0);
  cadre->addWidget(image);
}

void TFrmSplash::Montrer() {
  if (QScreen* ecran = QGuiApplication::primaryScreen()) {
    QRect z = ecran->geometry();
    move(Centre(z.left(), z.width(), width()), Centre(z.top(), z.height(), height()));
  }
  show();
  Jalon("splash-show");
  repaint();
  Jalon("splash-repaint");
  // Handles the pending events but no user input, so the picture is on screen before the main
  // event loop starts.
  QGuiApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace rorur
