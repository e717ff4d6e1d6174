// The popup of a sentence form: the six lines of the shown tense in the
// negative, interrogative or interro-negative form, laid over the
// conjugation box.  Esc or its own key (F7, F8, F9) closes it.
#pragma once

#include <QColor>
#include <QDialog>
#include <QRect>
#include <QStringList>

class QPlainTextEdit;

namespace rorur {

class TFrmTrans : public QDialog {
  Q_OBJECT

 public:
  // `boite`: the conjugation box on the screen.  The popup takes its size and
  // stands above it, overlapping its top by 20 pixels.
  TFrmTrans(const QString& titre, const QColor& couleur, int toucheFermeture, const QRect& boite,
            const QStringList& lignes, QWidget* parent);

  int FrmKey() const { return frmKey_; }
  QPlainTextEdit* memNeg = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  int frmKey_;
};

}  // namespace rorur
