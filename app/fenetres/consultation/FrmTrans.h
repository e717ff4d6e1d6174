// The popup of a sentence form: the six lines of the shown tense in the
// negative, interrogative or interro-negative form, laid over the lines of
// the conjugation box, whose title stays in sight.  It does not hold the
// view: a tense or a switch chosen meanwhile changes its lines, another form
// its form.  Esc or its own key (F7, F8, F9) closes it.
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
  // `boite`: the lines of the conjugation box on the screen; the popup takes
  // their size and place.
  TFrmTrans(const QString& titre, const QColor& couleur, int toucheFermeture, const QRect& boite,
            const QStringList& lignes, QWidget* parent);

  // Another form: its caption, colour, key and lines.
  void Definir(const QString& titre, const QColor& couleur, int toucheFermeture, const QStringList& lignes);
  void DefinirLignes(const QStringList& lignes);
  QStringList Lignes() const;

  int FrmKey() const { return frmKey_; }
  QPlainTextEdit* memNeg = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  int frmKey_;
};

}  // namespace rorur
