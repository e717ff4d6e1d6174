// Placing windows over one another.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <functional>

class QWidget;

namespace rorur {

// The main window, over which windows are placed when no other is given.
QWidget* FenetrePrincipale();
void DefinirFenetrePrincipale(QWidget* fenetre);

// Puts the window's frame (its title bar included) with its top-left corner
// at (x, y), size unchanged.  Every window that places another, or follows
// another, goes through it, and a window places itself before it is shown
// (setVisible), never in its showEvent: there the window system has created
// it but not yet framed it, and it would be placed by its inner corner, one
// title bar too high; the position saved from it would climb at every run.
void PlacerCadre(QWidget* fenetre, int x, int y);
// The top-left corner of the window's frame.
QPoint CoinCadre(const QWidget* fenetre);
// Puts the window's top-left corner on the main window's, size unchanged.
void PlacerSurPrincipale(QWidget* fenetre);
// Centres the window over `autre` (the main window when null); a negative
// coordinate becomes 0; size unchanged.
void CentrerSur(QWidget* fenetre, QWidget* autre = nullptr);
// The top-left corner that centres a box of the given size over a window,
// each half rounded toward zero.
int Centre(int debut, int longueur, int longueurBoite);

// A window that another follows: the learner drags it, the other comes
// along, keeping the offset it had when the window was first painted (its
// left and top never below 0).  Only the moves of the frame once the window
// is on the screen count: the window system placing the window, then
// framing it (the title bar comes after the window is placed, and the frame
// may be known in two steps), moves the window inside its frame, or its
// frame, before it is first painted; those moves must not move the other.
class TSuiviDeplacements : public QObject {
 public:
  // `suiveur` gives the window that follows (null: none) when it is needed.
  TSuiviDeplacements(QWidget* fenetre, std::function<QWidget*()> suiveur);

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  QWidget* fenetre_;
  std::function<QWidget*()> suiveur_;
  bool actif_ = false;
  QPoint ecart_;  // the follower's corner minus the window's
  QMargins marges_;
};

// Fixes the window's size at its design size, or larger where its fonts
// need it: no button, box or title is ever cut (larger fonts, a screen of
// 120 dots per inch).
void TailleAuMoins(QWidget* fenetre, const QSize& dessin);

// Started with "echellenon": windows are put in the normal state when created.
void DefinirEtatNormal(bool demande);
bool EtatNormalDemande();
// The normal-state step of a window created at start-up; `seulement96Dpi`
// for the windows that take it only on a 96 dots-per-inch screen.
void AppliquerEtatNormal(QWidget* fenetre, bool seulement96Dpi = false);

}  // namespace rorur
