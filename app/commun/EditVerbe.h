// The box where a verb is typed: only what an infinitive can hold gets in
// from the keyboard (lower-case letters of French, blank, apostrophe, hyphen),
// up to 25 characters.  Pasted text loses the characters the keyboard could
// not have typed; a text the window writes itself (a list entry) is kept whole.
// An accent written as a combining mark after its letter, typed or pasted,
// is joined to it.
#pragma once

#include <QLineEdit>

namespace rorur {

class TEditVerbe : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEditVerbe(QWidget* parent = nullptr);

  static bool Accepte(QChar c);
  // The text, accents joined to their letters, without the characters the
  // keyboard filter refuses (a typographic apostrophe becomes the plain one).
  static QString Filtrer(const QString& texte);

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void NettoyerCollage();
};

}  // namespace rorur
