// "Options identifier", "Options conjuguer", "Options classer": the verbs,
// moods, tenses and persons an exercise draws its questions from.  The
// dialog shows the options editor of the core (TEditeurOptionsTest) and
// passes the user's clicks to it: the rules between the boxes and the
// checks with their messages are the editor's.  Created once, reused by the
// three exercises; each opening starts again from the exercise's stored
// record, which only "&Valider" replaces.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>
#include <array>

#include "core/Options.h"
#include "exercises/OptionsTest.h"
#include "lexicon/LstVerbe.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace rorur {

class TFrmOptionTest : public QDialog {
  Q_OBJECT

 public:
  static inline const QString HintCocher = QStringLiteral("Cocher ou décocher l'ensemble des verbes (Alt+C)");

  TFrmOptionTest(const TLexique& lexique, TOptionsProgramme& options, QWidget* parent = nullptr);
  ~TFrmOptionTest() override;

  // Set by the caller before the dialog is shown.
  TOptionTest OptionTest = otId;
  QWidget* FrmCaller = nullptr;  // the dialog is centred over it
  // Both fields set, the dialog shown modally.
  int Ouvrir(TOptionTest test, QWidget* appelant);

  void btnValidateClick();
  void sbCocherVerbeClick();
  // The group tab (1 to 3) shown, and the model list with it.
  void ChoisirGroupe(int groupe);
  int Groupe() const { return groupe_; }
  const TEditeurOptionsTest& Editeur() const { return editeur_; }
  // The picture of a tab: 0 for a group with selected models, 1 for an
  // empty one.
  int IconeOnglet(int groupe) const;

  QTabWidget* pgcOption = nullptr;
  QWidget* tbsFrequence = nullptr;
  QWidget* tbsGroupe = nullptr;
  QWidget* tbsModeTps = nullptr;
  QWidget* tbsPersonne = nullptr;
  QCheckBox* chkFreqDFG = nullptr;
  QCheckBox* chkFreqENF = nullptr;
  QCheckBox* chkFreqEDB = nullptr;
  QCheckBox* chkFreqCourant = nullptr;      // "Verbes courants"
  QCheckBox* chkGrossiers = nullptr;        // "Accepter les verbes grossiers" (two states)
  QLabel* lbListesIndisponibles = nullptr;  // shown when a list is disabled
  // The four list boxes, in the order of their bits.
  std::array<QCheckBox*, NbListesFrequence> CasesListes() const {
    return {chkFreqDFG, chkFreqENF, chkFreqEDB, chkFreqCourant};
  }
  QTabBar* tbcGroupe = nullptr;
  QToolButton* sbCocherVerbe = nullptr;
  QTreeWidget* lvOptionGrp = nullptr;
  std::array<QCheckBox*, NbModes> ChkModes{};       // ChkModInd ... ChkModPar
  std::array<QCheckBox*, NbCasesTemps> ChkTemps{};  // ChkTsPre ... ChkTcPas
  QGroupBox* gbPersonnes = nullptr;                 // identification
  QRadioButton* RdPerAll = nullptr;
  QRadioButton* RdPerOne = nullptr;
  QLabel* lbLegendePersonnes = nullptr;
  QGroupBox* gbSingulier = nullptr;  // conjugation
  QGroupBox* gbPluriel = nullptr;
  std::array<QCheckBox*, NbPersonnes> ChkPersonnes{};  // ChkPerSin1 ... ChkPerPlu3
  QPushButton* btnValidate = nullptr;
  QPushButton* btnCancel = nullptr;

 protected:
  void setVisible(bool visible) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  QWidget* CreerFrequence();
  QWidget* CreerGroupe();
  QWidget* CreerModeTemps();
  QWidget* CreerPersonne();
  TParamTest& Stocke();
  void FrmActivate();
  void LireCases();
  void AfficherModesTemps();
  void RemplirListe(int groupe);
  void RafraichirIcone(int groupe);
  void PageChangee(int index);
  void OngletChange(int index);
  void LigneCochee(QTreeWidgetItem* ligne);
  void Message(const std::string& texte, int aide);

  TOptionsProgramme& options_;
  TEditeurOptionsTest editeur_;
  std::array<QIcon, 2> icones_;
  int page_ = PageFrequence;
  int groupe_ = 1;
  bool interne_ = false;  // a change made by the dialog itself, not by the user
};

}  // namespace rorur
