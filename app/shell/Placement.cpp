/*
 * Remembers the main window and whether a normal window state was requested, and places other
 * windows against the main one; the QPointer turns null once that window is destroyed, so every
 * helper skips work then.
 */
#include "shell/Placement.h"

#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace rorur {

namespace {
QPointer<QWidget> principale;
bool etatNormal = false;
}  // namespace

QWidget* FenetrePrincipale() { return principale.data(); }
void DefinirFenetrePrincipale(QWidget* fenetre) { principale = fenetre; }

// Example: debut 100, longueur 800, longueurBoite 200 gives 100 + 400 - 100 = 400.
int Centre(int debut, int longueur, int longueurBoite) { return debut + longueur / 2 - longueurBoite / 2; }

void PlacerSurPrincipale(QWidget* fenetre) {
  if (fenetre && principale) fenetre->move(principale->pos());
}

void CentrerSur(QWidget* fenetre, QWidget* autre) {
  if (!fenetre) return;
  if (!autre) autre = principale.data();
  if (!autre) return;
  QRect a = autre->frameGeometry();
  QSize t = fenetre->frameGeometry().size();
  // The clamp at 0 keeps a window bigger than its reference from moving past the top or left edge.
  fenetre->move(std::max(0, Centre(a.left(), a.width(), t.width())),
                std::max(0, Centre(a.top(), a.height(), t.height())));
}

void DefinirEtatNormal(bool demande) { etatNormal = demande; }
bool EtatNormalDemande() { return etatNormal; }

void AppliquerEtatNormal(QWidget* fenetre, bool seulement96Dpi) {
  if (!fenetre || !etatNormal) return;
  if (seulement96Dpi) {
    QScreen* ecran = fenetre->screen();
    if (!ecran || qRound(ecran->logicalDotsPerInch()) != 96) return;
  }
  // Only the minimized and maximized bits are cleared; other state bits are kept.
  fenetre->setWindowState(fenetre->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

}  // namespace rorur
