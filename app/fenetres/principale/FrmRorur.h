// The main window: the menu, the status line, the start-up of the program
// (settings, lexicon, help) and the save of the settings at closing.
#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "commun/Aide.h"
#include "commun/BoiteDifferee.h"
#include "consultation/EtatVue.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/Options.h"
#include "history/Historique.h"
#include "lexicon/LstVerbe.h"

class QLabel;
class QMenu;
class QTimer;

namespace rorur {

class TFrmDesToInf;
class TFrmExercice;
class TFrmFlechir;
class TFrmFlexGlobale1;
class TFrmFlexMode;
class TFrmOptionTest;
class TFrmSelVb;
class TFrmTestCl;
class TFrmTestCn;
class TFrmTestId;

// Where the program finds its files; tests give their own.
struct TConfigDemarrage {
  QString CheminProgramme;  // the program file: the options file is named after it
  QString DossierDonnees;   // the folder of vorav00.dat, ending with '/'
  QString FichierAide;      // the help collection
  // The history of the learner's answers; none: no history at all (nothing
  // recorded, no « Mes progrès »).  An empty path is a place unknown.
  std::optional<std::string> FichierHistorique;
  std::function<int()> CodeLangue = CodeLangueSysteme;
  // Run just before a fatal message (the splash window goes away).
  std::function<void()> AvantErreurFatale;
  // Reads the lexicon into the list (empty) and the generator (at the
  // cipher's seed), throwing ErreurLexique; by default ChargerLexique from
  // DossierDonnees.  The program reads it on a thread started earlier.
  std::function<void(TLexique&, TGenerateur&)> LireLexique;

  // The running program's own places.
  static TConfigDemarrage DuProgramme();
};

class TFrmRorur : public QMainWindow {
  Q_OBJECT

 public:
  static inline const QString Titre = QStringLiteral("Rorur");
  static inline const QString HintFenetre = QStringLiteral("F1: Aide. Sélectionnez une commande. ");
  static inline const QString HintActive = QStringLiteral("F1: Aide. ");

  TFrmRorur(TConfigDemarrage config, TOptionsProgramme& options, TBoiteMessages& boite,
            QWidget* parent = nullptr);
  ~TFrmRorur() override;

  // The creation proper: settings, lexicon, help.  False after a lexicon that
  // could not be loaded (its message was shown): the program ends.  With
  // `differer`, the lexicon is read (a damaged one still ends the program
  // before any window shows) but what only the other windows need, the
  // sorted list and the windows themselves, waits for Achever.
  bool Creer(bool differer = false);
  // What Creer left for later: the list sorted, the other windows created,
  // the menu items that open them enabled.  Runs once; the program calls it
  // as soon as the main window is on the screen.
  void Achever();

  TLexique& ListeVerbes() { return listeVerbes_; }
  TOptionsProgramme& Options() { return options_; }
  TAide& Aide() { return aide_; }
  // The record of answers, when there is one.
  THistorique* Historique() { return historique_.get(); }
  // The caption with the mark of the 1990 spelling when it is on.
  void MettreAJourTitre();

  QLabel* LigneStatut = nullptr;
  QTimer* Timer1 = nullptr;  // the exercise clock, running only during an exercise
  TOptionTest ExerciceCourant = otId;

  QMenu* mmVerbe = nullptr;
  QMenu* mmTest = nullptr;
  QMenu* mmAide = nullptr;
  QAction* mmiConsulter = nullptr;
  QAction* mmiRechercher = nullptr;
  QAction* mmiPreference = nullptr;
  QAction* mmiQuitter = nullptr;
  QAction* mmiGrouper = nullptr;
  QAction* mmiIdentifier = nullptr;
  QAction* mmiConjuguer = nullptr;
  QAction* mmiProgres = nullptr;
  QAction* mmiFiche = nullptr;
  QAction* mmiHelpIndex = nullptr;
  QAction* mmiHelpSearch = nullptr;
  QAction* mmiApropos = nullptr;

  // The windows created with the main window, once the lexicon is there.
  TFrmSelVb* FrmSelVb = nullptr;
  TFrmFlechir* FrmFlechir = nullptr;
  TFrmDesToInf* FrmDesToInf = nullptr;
  TFrmFlexMode* FrmFlexMode = nullptr;
  TFrmFlexGlobale1* FrmFlexGlobale1 = nullptr;
  TFrmTestCl* FrmTestCl = nullptr;
  TFrmTestId* FrmTestId = nullptr;
  TFrmTestCn* FrmTestCn = nullptr;
  TFrmOptionTest* FrmOptionTest = nullptr;
  // What the three views share (the person order); the launch resets it.
  TEtatVue& EtatVues() { return etatVues_; }
  // The exercise window of a kind.
  TFrmExercice* FrmTest(TOptionTest test) const;
  // Runs an exercise: its clock ticks while its window is open.
  void Exercer(TOptionTest test);
  // « Mes progrès ».
  void MontrerProgres();

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void CreerMenu();
  void LirePlacement();
  void MontrerAPropos();
  void CreerFenetres();
  void Consulter();
  void Rechercher();
  void Preferences();
  void Horloge();
  void PreparerHistorique();
  // The history about to be used: its messages are shown from now on.
  THistorique* HistoriqueEnService();
  void Fiche();

  TConfigDemarrage config_;
  TOptionsProgramme& options_;
  TBoiteMessages& boite_;
  TLexique listeVerbes_;
  TEtatVue etatVues_{Moteur()};
  TAide aide_;
  // The history is opened (and checked) once the window is on the screen;
  // what it has to say then waits for the first exercise or « Mes progrès ».
  TBoiteDifferee messagesHistorique_;
  std::unique_ptr<THistorique> historique_;
  bool historiquePrepare_ = false;
  bool sauve_ = false;
};

}  // namespace rorur
