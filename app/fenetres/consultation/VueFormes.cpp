/*
 * Base of the views by mood and by all tenses. The constructor builds the service group (quit,
 * verb information, print button), the verb label and the command bar. It routes each bar request
 * to the shared TEtatVue, then redraws through the subclass's Remplir. Every showing runs Activer,
 * which installs an application-wide event filter, opens the state, sets the title and bar, then
 * calls Preparer and Remplir in that order. A non-spontaneous hide removes the filter and destroys
 * the information popup. While installed, the filter handles only events of widgets in this
 * window: command keys, the view menu, Alt+V, the quit key, view keys, and the right button on the
 * background.
 */
#include "fenetres/consultation/VueFormes.h"

#include <QApplication>
#include <QGroupBox>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QToolButton>

#include "commun/BoiteTemps.h"
#include "commun/Bulles.h"
#include "commun/Texte.h"
#include "fenetres/consultation/FrmInfoVb.h"
#include "fenetres/consultation/ImpressionVue.h"

namespace rorur {

TVueFormes::TVueFormes(int numero, TOptionsProgramme& options, TEtatVue& vues, QWidget* parent)
    : TVueConjugaison(numero, options, parent), moteur_(vues.Moteur()), etat_(vues) {
  gbService = GroupeOutils(QString(), "gbService", this);
  tlbtQuitter =
      BoutonOutil(gbService, QStringLiteral("Quitter"), QStringLiteral("Quitter"), "tlbtQuitter", false);
  tlbtInfoVb = BoutonOutil(gbService, QStringLiteral("Info verbe"),
                           QStringLiteral("Caractéristique du verbe"), "tlbtInfoVb", false);
  // The callbacks are called at command time, after construction, so a subclass's TempsMontres
  // override is the one used.
  Impression = new TImpressionVue(
      this, [this]() -> const TEtatVue& { return etat_; }, [this] { return TempsMontres(); });
  gbService->layout()->addWidget(Impression->Bouton(gbService));
  connect(tlbtQuitter, &QToolButton::clicked, this, &TVueFormes::ExFrmClose);
  connect(tlbtInfoVb, &QToolButton::clicked, this, &TVueFormes::ExInfoVb);

  lbVerbe = new QLabel(this);
  lbVerbe->setObjectName(QStringLiteral("lbVerbe"));
  QFont grand = lbVerbe->font();
  grand.setBold(true);
  // The label is bold at 1.3 times its size: a 9 pt font becomes 11.7 pt.
  grand.setPointSizeF(grand.pointSizeF() * 1.3);
  lbVerbe->setFont(grand);
  lbVerbe->setContentsMargins(8, 0, 8, 0);

  Barre = new TBarreCommandes(TBarreCommandes::TStyle::EnPlace, this);
  connect(Barre, &TBarreCommandes::FormeDemandee, this, &TVueFormes::ExChangerForme);
  connect(Barre, &TBarreCommandes::VoixDemandee, this, &TVueFormes::ExChangerVoix);
  connect(Barre, &TBarreCommandes::AuxiliaireDemande, this, &TVueFormes::ExChangerAuxiliaire);
  connect(Barre, &TBarreCommandes::GenreDemande, this, &TVueFormes::ExChangerGenre);
  connect(Barre, &TBarreCommandes::OrdreDemande, this, &TVueFormes::ExChangerOrdre);

  // Another program takes the focus: the popup hides.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [](Qt::ApplicationState etat) {
    if (etat != Qt::ApplicationActive) TFrmInfoVb::ApplicationDesactivee();
  });
}

// The filter is application-wide, so it is removed here as well as on hide; removing a filter that
// is not installed does nothing.
TVueFormes::~TVueFormes() { qApp->removeEventFilter(this); }

TBoiteTemps* TVueFormes::NouvelleBoite(int lignes, TBoiteTemps::TApresTouche apres, QWidget* parent,
                                       const char* nom) {
  auto* b = new TBoiteTemps(lignes, apres, parent);
  b->setObjectName(QString::fromLatin1(nom));
  // boites_ keeps the order of creation, and each box gets the print commands' Ctrl+C and context
  // menu.
  boites_ << b;
  Impression->Surveiller(b);
  return b;
}

std::vector<int> TVueFormes::TempsMontres() const {
  // By default the indices 0 to NbTemps−1, one for each tense.
  std::vector<int> t;
  for (int k = 0; k < NbTemps; ++k) t.push_back(k);
  return t;
}

void TVueFormes::Activer() {
  // Installed at each showing and removed on hide, so keys are only intercepted while the view is
  // up.
  qApp->installEventFilter(this);
  etat_.Ouvrir();
  lbVerbe->setText(Q(TitreVerbe(moteur_.VerbeCourant, moteur_.NouvOrtho != 0)));
  Barre->Regler(etat_);
  // Preparer runs after the state and bar are set, and before the first Remplir.
  Preparer();
  Redessiner();
}

void TVueFormes::hideEvent(QHideEvent* e) {
  if (!e->spontaneous()) {
    qApp->removeEventFilter(this);
    TFrmInfoVb::Detruire();
    CouleursBulleHabituelles();
  }
  TVueConjugaison::hideEvent(e);
}

void TVueFormes::Redessiner() {
  // Nothing is painted before the event loop comes back: the boxes change
  // together, and only those that changed are painted again.
  Remplir();
}

void TVueFormes::ExChangerForme(int forme) {
  // Always redraws. The voice, auxiliary and gender switches redraw only when the state accepts
  // the change, but the bar is set again from the state either way.
  etat_.ChangerForme(forme);
  Barre->Regler(etat_);
  Redessiner();
}

// Reapplies the form already chosen, which recomputes and redraws the boxes.
void TVueFormes::ActualiserForme() { ExChangerForme(etat_.Forme()); }

void TVueFormes::ExChangerVoix(TVoix voix) {
  if (etat_.ChangerVoix(voix)) Redessiner();
  Barre->Regler(etat_);
}

void TVueFormes::ExChangerAuxiliaire(TAuxiliaire aux) {
  if (etat_.ChangerAuxiliaire(aux)) Redessiner();
  Barre->Regler(etat_);
}

void TVueFormes::ExChangerGenre() {
  if (etat_.ChangerGenre()) Redessiner();
  Barre->Regler(etat_);
}

void TVueFormes::ExChangerOrdre() {
  etat_.ChangerOrdre();
  Redessiner();
  Barre->Regler(etat_);
}

void TVueFormes::ExInfoVb() {
  TFrmInfoVb* info = TFrmInfoVb::Instance();
  // Acts as a toggle: a visible popup is hidden and nothing reopens it.
  if (info && info->isVisible()) {
    info->hide();
    return;
  }
  TFrmInfoVb::ShowInfoVerbe(moteur_.VerbeCourant, PositionInfo(), this, this, ZoneInfo());
}

// The whole view, in screen coordinates.
QRect TVueFormes::ZoneInfo() const { return QRect(mapToGlobal(QPoint(0, 0)), size()); }

bool TVueFormes::EstFond(const QObject* objet) const {
  // Only the window and its group boxes count as background; a press on a box or button is left to
  // that widget.
  return objet == this || objet == gbService || objet == Barre->gbFormes || objet == Barre->gbPronoms ||
         objet == Barre->gbVoix || objet == Barre->gbAux;
}

bool TVueFormes::eventFilter(QObject* objet, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(objet);
  // The application filter sees every window's events; those outside this one go straight to the
  // base class.
  if (!w || w->window() != this) return TVueConjugaison::eventFilter(objet, e);
  switch (e->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      // Command keys are tried first, so a key mapped to a command never reaches Alt+V, the quit
      // key or the view's keys.
      const TCommande c = CommandeDeTouche(k);
      if (c == TCommande::MenuVues) {
        PopUpShowDes->OuvrirSur(CoinMenu());
        return true;
      }
      if (c != TCommande::Aucune) {
        Barre->Executer(c);
        return true;
      }
      // With the keypad flag masked out, the modifiers must be exactly Alt: Alt+Shift+V does not
      // open the popup.
      if ((k->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier && k->key() == Qt::Key_V) {
        ExInfoVb();
        return true;
      }
      if (ToucheQuitter(k)) {
        ExFrmClose();
        return true;
      }
      if (ToucheVue(k)) return true;
      break;
    }
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() == Qt::RightButton && EstFond(objet)) {
        PopUpShowDes->Ouvrir(m->globalPosition().toPoint());
        return true;
      }
      break;
    }
    case QEvent::ToolTip:
      // The boxes colour their own hints; the others take the usual colours.
      if (!qobject_cast<TBoiteTemps*>(w->parentWidget())) CouleursBulleHabituelles();
      break;
    default: break;
  }
  return TVueConjugaison::eventFilter(objet, e);
}

}  // namespace rorur
