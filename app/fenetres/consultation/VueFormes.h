// What the views by mood and all tenses share: the sentence form shown in
// place in their boxes, the tool bar (quit, the verb information popup, the
// forms, pronouns, voice and auxiliary) with its keys, the view menu on the
// right button or Alt+F2, and the verb information popup destroyed when the
// view closes.
#pragma once

#include <vector>

#include "commun/BarreCommandes.h"
#include "commun/BoiteTemps.h"
#include "consultation/EtatVue.h"
#include "engine/FlechirVb.h"
#include "fenetres/consultation/VueConjugaison.h"

class QGroupBox;
class QKeyEvent;
class QLabel;
class QToolButton;

namespace rorur {

class TFrmInfoVb;
class TImpressionVue;

class TVueFormes : public TVueConjugaison {
  Q_OBJECT

 public:
  ~TVueFormes() override;

  // The switches of the tool bar and their keys.  Each but the order
  // recomputes the conjugation; the form shown stays.
  void ExChangerForme(int forme);
  void ActualiserForme();
  void ExChangerVoix(TVoix voix);
  void ExChangerAuxiliaire(TAuxiliaire aux);
  void ExChangerGenre();
  void ExChangerOrdre();
  // Opens the verb information popup, or closes it when it is shown.
  void ExInfoVb();
  void ExFrmClose() { reject(); }

  const TEtatVue& Etat() const { return etat_; }
  bool AuxAvoirSel() const { return etat_.AuxAvoirSel(); }
  bool bElision() const { return etat_.Elision(); }
  // The boxes of the tenses shown, in the order of the window.
  const QList<TBoiteTemps*>& Boites() const { return boites_; }

  TBarreCommandes* Barre = nullptr;
  // The verb shown, as the view by tense titles its information group.
  QLabel* lbVerbe = nullptr;
  QGroupBox* gbService = nullptr;
  QToolButton* tlbtQuitter = nullptr;
  QToolButton* tlbtInfoVb = nullptr;
  // Print, export and copy of what the view shows.
  TImpressionVue* Impression = nullptr;
  // The tenses the view shows (a copy takes them): all of them unless the
  // view says otherwise.
  virtual std::vector<int> TempsMontres() const;

 protected:
  TVueFormes(int numero, TOptionsProgramme& options, TEtatVue& vues, QWidget* parent);

  void Activer() override;
  void hideEvent(QHideEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

  // Rewrites every box from the display grid, then what else the view
  // shows of the switches.
  void Redessiner();
  virtual void Remplir() = 0;
  // After the common set-up of each showing.
  virtual void Preparer() {}
  // Where the verb information popup opens, on the screen, and the part of
  // the view it must stay in (the whole view by default).
  virtual QPoint PositionInfo() const = 0;
  virtual QRect ZoneInfo() const;
  // The key that closes the window besides Esc.
  virtual bool ToucheQuitter(const QKeyEvent* k) const = 0;
  // A key of the view's own (the moods of the view by mood).
  virtual bool ToucheVue(const QKeyEvent*) { return false; }
  // The view menu opens at this widget's top-left corner on Alt+F2.
  virtual QWidget* CoinMenu() const = 0;
  // The right button there opens the view menu.
  virtual bool EstFond(const QObject* objet) const;
  // A box of the view, in the view's font; its hints read its lines.
  TBoiteTemps* NouvelleBoite(int lignes, TBoiteTemps::TApresTouche apres, QWidget* parent, const char* nom);

  const TMoteurCnj& moteur_;
  TEtatVue& etat_;  // shared by the three views
  QList<TBoiteTemps*> boites_;
};

}  // namespace rorur
