// "A propos": the program's name, version and license, and the open data its
// lexicon is built from.
#pragma once

#include <QDialog>

namespace rorur {

class TFrmAPropos : public QDialog {
  Q_OBJECT

 public:
  explicit TFrmAPropos(QWidget* parent = nullptr);

  static QString Version();
  static QString Licence();
};

}  // namespace rorur
