// "Consulter et conjuguer": the list of every verb the program knows, the box
// where a verb is typed, the preview of the selected verb, and the launch of
// its conjugation in the preferred view.
#pragma once

#include <QDialog>
#include <QString>
#include <array>

#include "consultation/Criteres.h"
#include "consultation/EtatVue.h"
#include "consultation/Lancement.h"
#include "consultation/Selection.h"
#include "core/Options.h"
#include "engine/FlechirVb.h"
#include "lexicon/LstVerbe.h"

class QLabel;
class QListView;
class QPushButton;
class QTextEdit;
class QToolButton;
class QFrame;
class QHBoxLayout;

namespace rorur {

class TBarreCaracteres;
class TEditVerbe;
class TMenuVues;
class TModeleVerbes;
class TVueConjugaison;

class TFrmSelVb : public QDialog {
  Q_OBJECT

 public:
  static inline const QString Titre = QStringLiteral("Consulter et conjuguer");
  static inline const QString StatutSelection = QStringLiteral("Sélectionnez un verbe.");

  // `vues` is the state the three views share; the launch of a verb goes through it.
  TFrmSelVb(const TLexique& lexique, TOptionsProgramme& options, TEtatVue& vues, QWidget* parent = nullptr);
  ~TFrmSelVb() override;

  // The view the launch opens for each number (0 by tense, 1 by mode, 2 global).
  void DefinirVue(int numero, TVueConjugaison* vue);

  // "&Valider": checks the typed verb, conjugates it and shows it; another
  // window drives it by writing the verb into EdSelVerb with Tag 1 and its
  // own FrmCaller.
  void BtnValidateClick();
  // The checks of the typed verb and the choice of a conjugation; false when
  // nothing is to be conjugated (the reason was shown).
  bool ControlerVerbe();
  void LstBVerbeClick();
  void AfficherApercu();
  void MasquerApercu();
  void ClickToolBtInfoVerbe();
  void BasculerCriteres();
  // "Recherche et sélection" (Alt+R): the criteria dialog, then the list
  // they keep.
  void SbtSearchClick();
  // The list rebuilt from the criteria asked for (nothing to do when they
  // are those applied and the list is whole); the count and the summary.
  void FiltrerListe();
  // "Liste complète" (Alt+L): every verb, the criteria back to none.
  void ListeComplete();
  void ChargerListeComplete();
  // Told that the screen changed: the preferred view is capped by the screen.
  void PlafonnerVue();
  void setVisible(bool visible) override;

  QString VerbeDeListe;  // the entry last clicked, as the lexicon stores it
  QWidget* FrmCaller = nullptr;
  int Tag = 0;

  TEditVerbe* EdSelVerb = nullptr;
  QListView* lstbVerbe = nullptr;
  QLabel* lbNbVerbe = nullptr;
  QPushButton* btnValider = nullptr;
  QPushButton* btnQuitter = nullptr;
  QToolButton* ToolBtSelection = nullptr;
  QToolButton* ToolBtListe = nullptr;
  QToolButton* ToolBtInfoVerbe = nullptr;
  QToolButton* ToolBtGrep = nullptr;
  QToolButton* ToolBtSpecialChars = nullptr;
  TBarreCaracteres* clbSpecialChars = nullptr;
  QFrame* pnlVerbe = nullptr;
  QLabel* ZnGroupe = nullptr;
  QLabel* ZnAux = nullptr;
  QLabel* ZnNotes = nullptr;
  QFrame* pnlVerbeRection = nullptr;
  QTextEdit* RichEdit1 = nullptr;
  QFrame* pnlGrep = nullptr;
  QLabel* LigneStatut = nullptr;
  TMenuVues* PopUpShowDes = nullptr;

  const TListeSelection& Liste() const { return liste_; }
  // The criteria the list was last built with.
  const TCritereRecherche& CritereApplique() const { return critereApplique_; }
  // The last verb checked by ControlerVerbe.
  const TVerbeChoisi& VerbeChoisi() const { return choix_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  QHBoxLayout* CreerHaut();
  void CreerCriteres();
  void EdOnChange();
  void SelectionnerLigne(int ligne, bool enHaut);
  bool ToucheAlt(int touche);
  bool SourisFond(QEvent* e);
  void AfficherCriteres();

  const TLexique& lexique_;
  TOptionsProgramme& options_;
  TEtatVue& etatVues_;
  const TMoteurCnj& moteur_;
  TMoteurCnj brouillon_;  // finds the alternation of a first-group verb for the preview
  TListeSelection liste_;
  TFiltreCriteres filtre_;
  TCritereRecherche critereApplique_{};
  TModeleVerbes* modele_ = nullptr;
  TVerbeChoisi choix_;
  std::array<TVueConjugaison*, 3> vues_{};
  bool selectionInterne_ = false;
  bool criteresVisibles_ = false;
  std::array<QLabel*, 11> lbCriteres_{};
};

}  // namespace rorur
