#include "commun/Placement.h"

#include <QLayout>
#include <QPoint>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace rorur {

namespace {
QPointer<QWidget> principale;
bool etatNormal = false;
}  // namespace

QWidget* FenetrePrincipale() { return principale.data(); }
void DefinirFenetrePrincipale(QWidget* fenetre) { principale = fenetre; }

int Centre(int debut, int longueur, int longueurBoite) { return debut + longueur / 2 - longueurBoite / 2; }

void PlacerCadre(QWidget* fenetre, int x, int y) {
  if (!fenetre) return;
  QWindow* w = fenetre->windowHandle();
  if (!fenetre->isWindow() || !w || !w->handle() || !fenetre->isVisible()) {
    // Before the window system knows the window, a position is the frame's;
    // a hidden window keeps the frame it was shown with.
    fenetre->move(x, y);
    return;
  }
  // On the screen, perhaps not framed yet: the position is given as the
  // frame's, which the window system keeps when it adds the frame.
  w->setFramePosition(QPoint(x, y));
}

QPoint CoinCadre(const QWidget* fenetre) { return fenetre ? fenetre->frameGeometry().topLeft() : QPoint(); }

void PlacerSurPrincipale(QWidget* fenetre) {
  if (fenetre && principale) {
    const QPoint coin = CoinCadre(principale);
    PlacerCadre(fenetre, coin.x(), coin.y());
  }
}

QPoint CentrerSur(QWidget* fenetre, QWidget* autre) {
  if (!fenetre) return {};
  if (!autre) autre = principale.data();
  if (!autre) return CoinCadre(fenetre);
  QRect a = autre->frameGeometry();
  QSize t = fenetre->frameGeometry().size();
  // A window not framed yet takes the frame of the window it is centred on:
  // the window system gives both the same.
  if (t == fenetre->size() && !fenetre->isVisible() && fenetre->isWindow() && autre->isWindow())
    t += a.size() - autre->size();
  const QPoint coin(std::max(0, Centre(a.left(), a.width(), t.width())),
                    std::max(0, Centre(a.top(), a.height(), t.height())));
  PlacerCadre(fenetre, coin.x(), coin.y());
  return coin;
}

namespace {

QMargins Marges(const QWidget* fenetre) {
  const QRect cadre = fenetre->frameGeometry();
  const QRect dedans = fenetre->geometry();
  return {dedans.left() - cadre.left(), dedans.top() - cadre.top(), cadre.right() - dedans.right(),
          cadre.bottom() - dedans.bottom()};
}

}  // namespace

TSuiviDeplacements::TSuiviDeplacements(QWidget* fenetre, std::function<QWidget*()> suiveur)
    : QObject(fenetre), fenetre_(fenetre), suiveur_(std::move(suiveur)), delai_(new QTimer(this)) {
  delai_->setSingleShot(true);
  delai_->setInterval(500);
  connect(delai_, &QTimer::timeout, this, [this] {
    if (etat_ == TEtat::Attente && fenetre_->isVisible()) Activer(false);
  });
  fenetre->installEventFilter(this);
}

void TSuiviDeplacements::Centrer(QWidget* autre) {
  // Free while it is placed: a move that a window system would report at
  // once moves nothing.
  etat_ = TEtat::Libre;
  demande_ = CentrerSur(fenetre_, autre);
  demandee_ = true;
  deplacee_ = false;
  if (QWidget* suiveur = suiveur_(); suiveur && suiveur != fenetre_) ecart_ = CoinCadre(suiveur) - demande_;
  etat_ = TEtat::Attente;
  delai_->start();
  if (fenetre_->isVisible() && CoinCadre(fenetre_) == demande_) Activer(true);
}

void TSuiviDeplacements::Activer(bool depuisLaPlace) {
  // From the place asked, the offset is the one taken then; otherwise from
  // where both windows are.
  QWidget* suiveur = suiveur_();
  if (!suiveur || suiveur == fenetre_) return;
  if (!depuisLaPlace) ecart_ = CoinCadre(suiveur) - CoinCadre(fenetre_);
  marges_ = Marges(fenetre_);
  etat_ = TEtat::Actif;
  delai_->stop();
}

void TSuiviDeplacements::Deplacer() {
  QWidget* suiveur = suiveur_();
  if (!suiveur) return;
  const QMargins marges = Marges(fenetre_);
  if (marges != marges_) {
    // A new frame: the window was framed, not moved.  Before the learner
    // has moved it, the window system puts the frame where it was asked.
    marges_ = marges;
    if (demandee_ && !deplacee_) {
      etat_ = TEtat::Attente;
      delai_->start();
      if (CoinCadre(fenetre_) == demande_) Activer(true);
    } else {
      ecart_ = CoinCadre(suiveur) - CoinCadre(fenetre_);
    }
    return;
  }
  deplacee_ = true;
  const QPoint cible = CoinCadre(fenetre_) + ecart_;
  PlacerCadre(suiveur, std::max(0, cible.x()), std::max(0, cible.y()));
}

bool TSuiviDeplacements::eventFilter(QObject* objet, QEvent* e) {
  if (objet != fenetre_) return false;
  // The follower is asked for only when a paint or a move needs it: the
  // window's own destructor has run by the time it is hidden for the last
  // time, and what it would answer is gone.
  switch (e->type()) {
    case QEvent::Show:
      if (etat_ == TEtat::Attente) delai_->start();
      break;
    case QEvent::Hide:
      etat_ = TEtat::Libre;
      demandee_ = false;
      delai_->stop();
      break;
    case QEvent::Paint:
    case QEvent::Move: {
      if (!fenetre_->isVisible()) break;
      if (etat_ == TEtat::Libre) {
        if (e->type() == QEvent::Paint) Activer(false);
      } else if (etat_ == TEtat::Attente) {
        if (CoinCadre(fenetre_) == demande_) Activer(true);
      } else if (e->type() == QEvent::Move) {
        Deplacer();
      }
      break;
    }
    default: break;
  }
  return false;
}

void TailleAuMoins(QWidget* fenetre, const QSize& dessin) {
  if (!fenetre) return;
  if (fenetre->layout()) fenetre->layout()->activate();
  fenetre->setFixedSize(dessin.expandedTo(fenetre->minimumSizeHint()));
}

void DefinirEtatNormal(bool demande) { etatNormal = demande; }
bool EtatNormalDemande() { return etatNormal; }

void AppliquerEtatNormal(QWidget* fenetre, bool seulement96Dpi) {
  if (!fenetre || !etatNormal) return;
  if (seulement96Dpi) {
    QScreen* ecran = fenetre->screen();
    if (!ecran || qRound(ecran->logicalDotsPerInch()) != 96) return;
  }
  fenetre->setWindowState(fenetre->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

}  // namespace rorur
