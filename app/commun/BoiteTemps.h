// A box of the views by mood and all tenses: the lines of one tense,
// read-only, without wrapping.  The keys that would leave the six lines
// (Enter, Page Down, End, and Right or Down from the sixth line) do nothing;
// a box too narrow for its longest line shows all its lines in a light
// yellow hint, and a box of a single line wraps it.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

#include "consultation/VueTemps.h"

namespace rorur {

class TBoiteTemps : public QPlainTextEdit {
  Q_OBJECT

 public:
  static inline const QColor CouleurBulle = QColor(255, 255, 238);

  // What a key does to the box besides its own effect.
  enum class TApresTouche {
    Rien,           // the box stays where it is
    RetourDebut,    // the caret and the box go back to the first line
    LigneSuivante,  // the box scrolls one line, back to the first after the last
  };

  // `lignesVisibles`: the height of the box in lines of its font.
  TBoiteTemps(int lignesVisibles, TApresTouche apres, QWidget* parent);

  // The box's lines; the text is rewritten only when they change.
  void DefinirLignes(const TSixLignes& lignes);
  void DefinirLignes(const QStringList& lignes);
  const QStringList& Lignes() const { return lignes_; }
  // The longest line is wider than the box.
  bool Deborde() const;
  // The hint shown over the box: its own hint, then, when it overflows,
  // every line that is not empty, one under the other, with one blank
  // between words.
  QString Bulle() const;
  // A click brings the box one line back up.
  void DefinirRemonteeAuClic(bool oui) { remonteeAuClic_ = oui; }
  // The height for a number of lines of the box's font.
  int HauteurPour(int lignes) const;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  bool viewportEvent(QEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  QStringList lignes_;
  int lignesVisibles_;
  TApresTouche apres_;
  bool remonteeAuClic_ = false;
};

}  // namespace rorur
