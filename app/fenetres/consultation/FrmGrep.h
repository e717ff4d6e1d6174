// "Options de recherche": the criteria that narrow the list of the selection
// window (groups, auxiliary, usage, past participle, frequency lists, a
// pattern on the infinitive).  Every box but the groups has three states:
// ticked (the verb must have the feature), unticked (it must not), third
// state (indifferent).  Created for each opening; "&Valider" writes the
// criteria, "&Annuler" leaves them as they were, even after "&Effacer".
#pragma once

#include <QDialog>
#include <QString>

#include "consultation/Criteres.h"
#include "core/Options.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace rorur {

class TBarreCaracteres;
class TSuiviDeplacements;

class TFrmGrep : public QDialog {
  Q_OBJECT

 public:
  static inline const QString Titre = QStringLiteral("Options de recherche");
  static inline const QString Statut = QStringLiteral("Sélectionnez les options de recherche");

  // `barreVisible`: the caller shows its special-character bar, so this one
  // shows its own.  `listesDisponibles`: the frequency lists some verb of
  // the lexicon carries (TLexique::ListesPresentes); the others are
  // offered disabled, with a hint.
  TFrmGrep(TOptionsProgramme& options, bool barreVisible, QWidget* parent = nullptr,
           std::uint8_t listesDisponibles = 0xFF);

  // The boxes loaded from the criteria in force ("&Effacer": from the
  // defaults, which are written only by "&Valider"); focus on the first
  // group box.
  void FrmActivate(bool effacer = false);
  void btnValidateClick();

  // What the boxes show, and showing a choice.
  TChoixCriteres Choix() const;
  void AfficherChoix(const TChoixCriteres& choix);

  // Shown modally over `appelant`, which follows the dialog's moves.
  int Ouvrir(QWidget* appelant);
  QWidget* FrmCaller = nullptr;  // the window that follows the dialog's moves

  QCheckBox* ChkGrp1 = nullptr;
  QCheckBox* ChkGrp2 = nullptr;
  QCheckBox* ChkGrp3 = nullptr;
  QRadioButton* RdAuxAvoir = nullptr;
  QRadioButton* RdAuxEtre = nullptr;
  QRadioButton* RdAuxAvoirOuEtre = nullptr;
  QRadioButton* RdAuxAvoirEtEtre = nullptr;
  QCheckBox* ChkTransitifD = nullptr;
  QCheckBox* ChkTransitifI = nullptr;
  QCheckBox* ChkIntransitif = nullptr;
  QCheckBox* ChkPronominal = nullptr;
  QCheckBox* ChkPPInv = nullptr;
  QCheckBox* ChkImpersonnel = nullptr;
  QCheckBox* ChkDefectif = nullptr;
  QCheckBox* ChkReciproque = nullptr;  // hidden, disabled, always indifferent
  QCheckBox* chkFreqDFG = nullptr;
  QCheckBox* chkFreqENF = nullptr;
  QCheckBox* chkFreqEDB = nullptr;
  QCheckBox* chkFreqCourant = nullptr;  // "Verbes courants"
  QLineEdit* edPatternGrep = nullptr;
  QToolButton* tlbbtnShowSpecialChars = nullptr;
  TBarreCaracteres* clbSpecialChars = nullptr;
  QPushButton* btnValidate = nullptr;
  QPushButton* btnEffacer = nullptr;
  QPushButton* btnCancel = nullptr;
  QLabel* LigneStatut = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void MettreEnMinuscules(const QString& texte);

  TOptionsProgramme& options_;
  TSuiviDeplacements* suivi_ = nullptr;  // the caller follows the dialog's moves
};

// The pattern box's text in Windows-1252; a character the code page lacks
// becomes one that no pattern accepts.
std::string ModeleDeLaZone(const QString& texte);

}  // namespace rorur
