// The window shown while the program starts: one picture, no border, centred
// on the screen.
#pragma once

#include <QWidget>

namespace rorur {

class TFrmSplash : public QWidget {
  Q_OBJECT

 public:
  explicit TFrmSplash(QWidget* parent = nullptr);
  // Shows the window and paints it at once, before start-up goes on.
  void Montrer();
};

}  // namespace rorur
