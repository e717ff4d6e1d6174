// The special-character bar: twelve buttons that write â é è ê ë î ï ô ö û ü
// ç at the caret of the window's typed box, for keyboards that lack them.
// Every window where a verb or a form is typed shows one, with a tool button
// that shows or hides it.
#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace rorur {

class TBarreCaracteres : public QWidget {
  Q_OBJECT

 public:
  // The twelve letters of the keyboard-less French, and œ, which a few verbs
  // carry (œuvrer, manœuvrer, écœurer).
  static inline const QString Caracteres = QStringLiteral("âéèêëîïôöûüçœ");
  static inline const QString Hint = QStringLiteral("Affiche la liste des caractères spéciaux");

  explicit TBarreCaracteres(QWidget* parent = nullptr);

  // The box the buttons write into.
  void DefinirCible(QLineEdit* cible) { cible_ = cible; }
  // The tool button that shows or hides the bar.
  QToolButton* CreerBoutonBascule(QWidget* parent);
  void Basculer() { setVisible(isHidden()); }
  // Writes `c` after the caret and puts the caret just after it.
  void Inserer(QChar c);

 private:
  QLineEdit* cible_ = nullptr;
};

}  // namespace rorur
