// "Conjugaison par temps": one tense of the verb at a time, picked among 21
// buttons grouped by mood; the voice, auxiliary, gender and person-order
// switches; the negative, interrogative and interro-negative forms of the
// tense in a popup.
#pragma once

#include <QColor>
#include <QPointer>
#include <array>

#include "commun/GroupeInfoVerbe.h"
#include "consultation/EtatVue.h"
#include "consultation/VueTemps.h"
#include "engine/FlechirVb.h"
#include "fenetres/consultation/VueConjugaison.h"

class QGroupBox;
class QLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QButtonGroup;
class QGridLayout;
class QHBoxLayout;
class QHelpEvent;
class QKeyEvent;

namespace rorur {

class TBarreCommandes;
class TImpressionVue;
class TFrmTrans;

class TFrmFlechir : public TVueConjugaison {
  Q_OBJECT

 public:
  static inline const QString Titre = QStringLiteral("Conjugaison par temps");
  static inline const QString Statut = QStringLiteral("Choisissez le temps en cliquant dessus.");

  TFrmFlechir(TOptionsProgramme& options, TEtatVue& vues, QWidget* parent = nullptr);
  ~TFrmFlechir() override;

  void AfficherTemps(int t);
  void ClickAux(TAuxiliaire aux);
  void ClickVoix(TVoix voix);
  void ClickGenrePronom();
  void ClickOrdre();
  // 1 negative, 2 interrogative, 3 interro-negative: the popup of the tense
  // shown, until it closes; while it is open, the tense and the switches
  // chosen change its lines and another form its form.  0 closes it.
  void OuvrirForme(int forme);
  // The popup open, or null.
  TFrmTrans* Trans() const;

  int TempsCourant() const { return tempsCourant_; }
  int ModeEclaire() const { return modeEclaire_; }
  // The six lines of the conjugation box and their hints.
  QStringList Lignes() const;
  QString Bulle(int ligne) const;
  // The hint of the conjugation box at a point of it, empty outside the lines.
  QString BulleEn(const QPoint& position) const;

  // "avoir" was down the last time an auxiliary was chosen in the active voice.
  bool AuxAvoirSel() const { return etat_.AuxAvoirSel(); }
  bool bElision() const { return etat_.Elision(); }

  std::array<QToolButton*, NbTemps> sbTemps{};
  std::array<QGroupBox*, 6> gbModes{};
  TGroupeInfoVerbe* gbInfoVerbe = nullptr;
  QLabel* ZnGroup = nullptr;
  QLabel* ZnAux = nullptr;
  std::array<QLabel*, 4> ZnEmploi{};
  QLabel* ZnParticularite1 = nullptr;
  QLabel* ZnParticularite2 = nullptr;
  QGroupBox* gbCnj = nullptr;
  QPlainTextEdit* memDesinence = nullptr;
  QGroupBox* gbFormes = nullptr;
  QToolButton* sbAffirmation = nullptr;
  QToolButton* sbNegation = nullptr;
  QToolButton* sbInterrogation = nullptr;
  QToolButton* SbInterroNegative = nullptr;
  QGroupBox* gbPronoms = nullptr;
  QToolButton* sbGenrePronom = nullptr;
  QToolButton* sbOrdrePronom = nullptr;
  QGroupBox* gbVoix = nullptr;
  QToolButton* sbActif = nullptr;
  QToolButton* sbPassif = nullptr;
  QToolButton* sbPronominal = nullptr;
  QGroupBox* gbAux = nullptr;
  QToolButton* sbAvoir = nullptr;
  QToolButton* sbEtre = nullptr;
  QPushButton* btnQuitter = nullptr;
  QLabel* LigneStatut = nullptr;
  TBarreCommandes* Barre = nullptr;
  // Print, export and copy of the tense shown.
  TImpressionVue* Impression = nullptr;

 protected:
  void Activer() override;
  void hideEvent(QHideEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void CreerModes(QWidget* parent, QHBoxLayout* ligne);
  void CreerCommandes(QHBoxLayout* ligne);
  void ModeEnter(int mode);
  void EclairerMode(int mode);
  bool Touche(QKeyEvent* k);
  bool Bulle(QHelpEvent* e, QObject* objet);
  // The popup's lines for the tense shown.
  QStringList LignesTrans() const;
  // The popup has closed: its button and "Quitter" come back.
  void FormeFermee();

  const TMoteurCnj& moteur_;
  TEtatVue& etat_;  // shared by the three views
  int tempsCourant_ = TpIndPre;
  int modeEclaire_ = ModeInd;
  TSixLignes bulles_;
  bool focusInterne_ = false;
  QPointer<TFrmTrans> trans_;
  int formeOuverte_ = FpAffirmative;
};

}  // namespace rorur
