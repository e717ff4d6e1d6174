// Placing windows over one another.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <functional>

class QTimer;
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
// coordinate becomes 0; size unchanged.  Returns the corner asked for the
// frame (the window system may put it there later).
QPoint CentrerSur(QWidget* fenetre, QWidget* autre = nullptr);
// The top-left corner that centres a box of the given size over a window,
// each half rounded toward zero.
int Centre(int debut, int longueur, int longueurBoite);

// A window that another follows: the learner drags it, the other comes
// along, keeping its offset (its left and top never below 0).  Only the
// learner's moves count.  The window system places a window, then frames it
// (the title bar comes after the window is placed, the frame may be known in
// two steps, and the window may be reported for a moment at the corner of
// its frame), all after the program has asked for its place; none of those
// moves may move the other window.  So the window is centred through its
// follower (`Centrer`), which keeps the corner asked for its frame and takes
// the offset from there: the moves before the frame is there are the window
// system's.  A window system that
// puts the window elsewhere is given half a second, after which the offset
// is taken from where both windows are.  A window that never says where it
// asked to be takes the offset it has when first painted.
class TSuiviDeplacements : public QObject {
 public:
  // `suiveur` gives the window that follows (null: none) when it is needed.
  TSuiviDeplacements(QWidget* fenetre, std::function<QWidget*()> suiveur);

  // Centres the window over `autre` (CentrerSur), shown or about to be: the
  // follower keeps, from there, the offset it has now.
  void Centrer(QWidget* autre = nullptr);
  // The follower's corner minus the window's.
  QPoint Ecart() const { return ecart_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  enum class TEtat { Libre, Attente, Actif };
  void Activer(bool depuisLaPlace);
  void Deplacer();

  QWidget* fenetre_;
  std::function<QWidget*()> suiveur_;
  TEtat etat_ = TEtat::Libre;
  bool demandee_ = false;  // a corner was asked for since the last hide
  bool deplacee_ = false;  // the learner moved the window since
  QPoint demande_;         // the corner asked for the frame
  QPoint ecart_;
  QMargins marges_;
  QTimer* delai_;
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
