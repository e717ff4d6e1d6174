// "Information": a small floating panel with the description of the verb
// conjugated, opened from the views by mood and all tenses (Alt+V).  It
// stays above the view, has its own slim title bar (drag it to move the
// panel; its buttons collapse, expand and close it) and hides when the
// program loses the focus.  There is at most one; the view that opened it
// destroys it when it closes.
#pragma once

#include <QFrame>
#include <QPoint>
#include <QPointer>

#include "core/Globals.h"

class QAbstractButton;
class QLabel;

namespace rorur {

class TGroupeInfoVerbe;

class TFrmInfoVb : public QFrame {
  Q_OBJECT

 public:
  static inline const QString Titre = QStringLiteral("Information");

  // The panel of the verb, created and filled on first use (a later call
  // only moves and shows it), at a point of the screen, moved up as far as
  // needed to stay inside `zone` (a part of the view it must not leave, on
  // the screen: its status bar stays in sight) when given; the focus goes
  // back to `appelant` when given.  The panel belongs to `proprietaire`.
  static TFrmInfoVb* ShowInfoVerbe(const TInfoVerbe& verbe, const QPoint& position, QWidget* proprietaire,
                                   QWidget* appelant, const QRect& zone = {});
  // The single panel, null while none exists.
  static TFrmInfoVb* Instance();
  // Closes and destroys the panel, if there is one.
  static void Detruire();
  // The program lost the focus to another one.
  static void ApplicationDesactivee();

  void Replier();  // only the title remains
  void Deplier();  // back to the design height
  bool EstReplie() const;

  QLabel* SubTitleFrm = nullptr;
  QAbstractButton* spbtnClose = nullptr;
  QAbstractButton* spbtnUp = nullptr;
  QAbstractButton* spbtnDown = nullptr;
  TGroupeInfoVerbe* gbInfoVerbe = nullptr;
  int FirstFullHeight = 0;
  int FullHeight = 0;

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  explicit TFrmInfoVb(QWidget* proprietaire);
  void PlacerBoutons();
  void ColorerTitre(bool actif);

  QPoint prise_;  // where the title was caught, from the panel's corner
  bool glisse_ = false;
};

}  // namespace rorur
