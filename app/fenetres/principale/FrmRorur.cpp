/*
 * Runs the main window: the constructor builds the menu, the status line and the one-second
 * exercise clock, and gives the window its fixed size. Creer then loads the options, opens the
 * history and reads the lexicon, and Achever, called once afterwards, sorts the lexicon, creates
 * every other window and enables the menu items that open them. Until Achever has run, those
 * window pointers are null and the menu handlers check for this. Exercer ties the clock to a modal
 * exercise, the deferred message box holds the history's messages until the history is used, and
 * closeEvent saves the placement and options once.
 */
#include "fenetres/principale/FrmRorur.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>

#include "commun/Impression.h"
#include "commun/Jalons.h"
#include "commun/MarqueOrthographe.h"
#include "commun/Placement.h"
#include "core/Alea.h"
#include "core/Chemins.h"
#include "core/ContextesAide.h"
#include "core/FileUtil.h"
#include "engine/FlechirVb.h"
#include "fenetres/consultation/FrmFlechir.h"
#include "fenetres/consultation/FrmFlexGlobale1.h"
#include "fenetres/consultation/FrmFlexMode.h"
#include "fenetres/consultation/FrmPref.h"
#include "fenetres/consultation/FrmSelVb.h"
#include "fenetres/exercices/FrmFiche.h"
#include "fenetres/exercices/FrmOptionTest.h"
#include "fenetres/exercices/FrmProgres.h"
#include "fenetres/exercices/FrmTestCl.h"
#include "fenetres/exercices/FrmTestCn.h"
#include "fenetres/exercices/FrmTestId.h"
#include "fenetres/identification/FrmDesToInf.h"
#include "fenetres/principale/FrmAPropos.h"
#include "lexicon/Chiffre.h"

namespace rorur {

namespace {

// The window's fixed width; the status bar gets the fixed height set below it.
constexpr int kLargeur = 560;
constexpr int kHauteurStatut = 30;

// Adds an action to the menu and gives it an object name and a help context. A shortcut or status
// tip is set only when one is given, so passing {} leaves the action without it.
QAction* Article(QMenu* menu, const QString& texte, const QKeySequence& raccourci, int aide,
                 const QString& hint, const char* nom) {
  QAction* a = menu->addAction(texte);
  a->setObjectName(QString::fromLatin1(nom));
  if (!raccourci.isEmpty()) a->setShortcut(raccourci);
  if (!hint.isEmpty()) a->setStatusTip(hint);
  TAide::DefinirContexte(a, aide);
  return a;
}

}  // namespace

// The help path is the folder where the collection is found followed by the collection name. The
// data folder ends with '/', so the two simply join.
TConfigDemarrage TConfigDemarrage::DuProgramme() {
  TConfigDemarrage c;
  c.CheminProgramme = QCoreApplication::applicationFilePath();
  c.DossierDonnees = QString::fromStdString(rorur::DossierDonnees(std::string(NomFichierDonnees)));
  c.FichierAide = QString::fromStdString(rorur::DossierDonnees(TAide::NomCollection.toStdString())) +
                  TAide::NomCollection;
  c.FichierHistorique = CheminHistorique();
  return c;
}

// The options and the message box are held by reference, so they must outlive the window; the
// configuration is moved in.
TFrmRorur::TFrmRorur(TConfigDemarrage config, TOptionsProgramme& options, TBoiteMessages& boite,
                     QWidget* parent)
    : QMainWindow(parent), config_(std::move(config)), options_(options), boite_(boite) {
  setObjectName(QStringLiteral("FrmRorur"));
  setWindowTitle(Titre);
  TAide::DefinirContexte(this, AideFenetrePrincipale);
  setStatusTip(HintFenetre);
  // There is no maximise button, since the window's size is fixed.
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);

  CreerMenu();
  auto* centre = new QWidget;
  centre->setStatusTip(HintFenetre);
  setCentralWidget(centre);

  LigneStatut = new QLabel;
  LigneStatut->setObjectName(QStringLiteral("LigneStatut"));
  LigneStatut->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  LigneStatut->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  LigneStatut->setStatusTip(HintFenetre);
  auto* barre = new QStatusBar;
  barre->setSizeGripEnabled(false);
  // This height matches kHauteurStatut in setFixedSize below. Without it, the status bar could
  // outgrow the space kept for it.
  barre->setFixedHeight(kHauteurStatut);
  barre->addWidget(LigneStatut, 1);
  setStatusBar(barre);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // The clock ticks Horloge once a second, but only while Exercer has it started.
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &TFrmRorur::Horloge);

  // The window is exactly the menu bar plus the status bar. For example, a menu bar hint of 24
  // gives 560 × 54.
  setFixedSize(kLargeur, menuBar()->sizeHint().height() + kHauteurStatut);
  // Top-left is the default position; Creer moves the window when the saved options hold a
  // position.
  move(0, 0);
  DefinirFenetrePrincipale(this);
}

// Closes the help here as well, for when the window is destroyed without a closeEvent.
TFrmRorur::~TFrmRorur() { aide_.Fermer(); }

void TFrmRorur::CreerMenu() {
  QMenuBar* barre = menuBar();
  mmVerbe = barre->addMenu(QStringLiteral("&Verbe"));
  mmVerbe->setObjectName(QStringLiteral("mmVerbe"));
  TAide::DefinirContexte(mmVerbe->menuAction(), AideMenuVerbe);
  mmiConsulter = Article(mmVerbe, QStringLiteral("C&onsulter"), QKeySequence(Qt::CTRL | Qt::Key_O),
                         AideSelection, QStringLiteral("Consulter et conjuguer"), "mmiConsulter");
  mmiRechercher =
      Article(mmVerbe, QStringLiteral("&Rechercher"), QKeySequence(Qt::CTRL | Qt::Key_R),
              AideRechercheInfinitif, QStringLiteral("Rechercher l'infinitif d'un verbe"), "mmiRechercher");
  mmVerbe->addSeparator()->setObjectName(QStringLiteral("N2"));
  mmiPreference = Article(mmVerbe, QStringLiteral("&Préférences"), QKeySequence(Qt::CTRL | Qt::Key_P),
                          AidePreferences, QStringLiteral("Définir les préférences"), "mmiPreference");
  mmiQuitter = Article(mmVerbe, QStringLiteral("&Quitter"), QKeySequence(Qt::CTRL | Qt::Key_Q), AideQuitter,
                       QStringLiteral("Sortie du logiciel"), "mmiQuitter");

  mmTest = barre->addMenu(QStringLiteral("&Test"));
  mmTest->setObjectName(QStringLiteral("mmTest"));
  TAide::DefinirContexte(mmTest->menuAction(), AideMenuTest);
  mmiGrouper =
      Article(mmTest, QStringLiteral("&Grouper"), QKeySequence(Qt::CTRL | Qt::Key_G), AideExerciceClasser,
              QStringLiteral("Classer des verbes en trois groupes"), "mmiGrouper");
  mmiIdentifier = Article(
      mmTest, QStringLiteral("&Identifier"), QKeySequence(Qt::CTRL | Qt::Key_I), AideExerciceIdentifier,
      QStringLiteral("Trouver l'infinitif, le mode, le temps et la personne d'un verbe conjugué"),
      "mmiIdentifier");
  mmiConjuguer =
      Article(mmTest, QStringLiteral("&Conjuguer"), QKeySequence(Qt::CTRL | Qt::Key_C), AideExerciceConjuguer,
              QStringLiteral("Conjuguer un verbe selon un mode, un temps et une personne"), "mmiConjuguer");
  mmTest->addSeparator()->setObjectName(QStringLiteral("N3"));
  mmiProgres = Article(mmTest, QStringLiteral("Mes &progrès"), QKeySequence(Qt::CTRL | Qt::Key_M), 90,
                       QStringLiteral("Vos résultats aux exercices et les erreurs à réviser"), "mmiProgres");
  // Stays disabled until Creer has made a history.
  mmiProgres->setEnabled(false);
  mmiFiche = Article(mmTest, QStringLiteral("&Fiche d'exercices…"), QKeySequence(Qt::CTRL | Qt::Key_F), 81,
                     QStringLiteral("Imprimer une fiche d'exercices et son corrigé"), "mmiFiche");

  mmAide = barre->addMenu(QStringLiteral("&Aide"));
  mmAide->setObjectName(QStringLiteral("mmAide"));
  mmiHelpIndex = Article(mmAide, QStringLiteral("&Sommaire"), {}, AideFenetrePrincipale,
                         QStringLiteral("Accéder au sommaire de l'aide"), "mmiHelpIndex");
  mmiHelpSearch = Article(mmAide, QStringLiteral("&Recherche"), {}, AideFenetrePrincipale,
                          QStringLiteral("Accéder à l'aide par mots-clés"), "mmiHelpSearch");
  mmAide->addSeparator()->setObjectName(QStringLiteral("N1"));
  mmiApropos = Article(mmAide, QStringLiteral("&A propos"), {}, AideFenetrePrincipale, {}, "mmiApropos");

  // Consulting, searching and the exercises need the lexicon: enabled once
  // it is loaded.
  for (QAction* a : {mmiConsulter, mmiRechercher, mmiGrouper, mmiIdentifier, mmiConjuguer, mmiFiche})
    a->setEnabled(false);

  connect(mmiConsulter, &QAction::triggered, this, &TFrmRorur::Consulter);
  connect(mmiRechercher, &QAction::triggered, this, &TFrmRorur::Rechercher);
  connect(mmiPreference, &QAction::triggered, this, &TFrmRorur::Preferences);
  // Each exercise item passes its kind to Exercer, which picks the matching window through
  // FrmTest.
  connect(mmiGrouper, &QAction::triggered, this, [this] { Exercer(otCl); });
  connect(mmiIdentifier, &QAction::triggered, this, [this] { Exercer(otId); });
  connect(mmiConjuguer, &QAction::triggered, this, [this] { Exercer(otCn); });
  connect(mmiProgres, &QAction::triggered, this, &TFrmRorur::MontrerProgres);
  connect(mmiFiche, &QAction::triggered, this, &TFrmRorur::Fiche);
  connect(mmiQuitter, &QAction::triggered, this, &QWidget::close);
  connect(mmiHelpIndex, &QAction::triggered, this, [this] { aide_.AfficherSommaire(); });
  connect(mmiHelpSearch, &QAction::triggered, this, [this] { aide_.AfficherIndex(); });
  connect(mmiApropos, &QAction::triggered, this, &TFrmRorur::MontrerAPropos);

  // Escape closes the window, wherever the focus is: after a menu used from
  // the keyboard opened another window, the menu bar keeps the focus and
  // would take the key for itself.
  auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  echap->setObjectName(QStringLiteral("raccourciEchap"));
  // A window-wide context makes the shortcut fire whichever widget of this window has the focus.
  echap->setContext(Qt::WindowShortcut);
  connect(echap, &QShortcut::activated, this, &QWidget::close);

  // Ctrl+V opens the Verbe menu.
  auto* ouvrirVerbe = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_V), this);
  ouvrirVerbe->setObjectName(QStringLiteral("raccourciVerbe"));
  connect(ouvrirVerbe, &QShortcut::activated, this,
          [this] { menuBar()->setActiveAction(mmVerbe->menuAction()); });
}

bool TFrmRorur::Creer(bool differer) {
  // The options file is named after the program, beside it when possible.
  QFileInfo programme(config_.CheminProgramme);
  // The options file is the program's path with its last suffix swapped: "x/rorur.bin" becomes
  // "x/rorur.svg". CheminOptions decides the final path from it.
  std::string chemin =
      (programme.absolutePath() + QLatin1Char('/') + programme.completeBaseName() + QStringLiteral(".svg"))
          .toStdString();
  options_.FichierOptions = CheminOptions(chemin);
  // An empty path means no options file, so no folder is created.
  if (!options_.FichierOptions.empty()) CreerDossier(DossierDe(options_.FichierOptions));
  // The language code comes from the configuration's callback, or is 9 when the configuration has
  // none.
  options_.CodeLangue = config_.CodeLangue ? config_.CodeLangue() : 9;

  // Saved options are applied, and the window is placed when they carry a position. If nothing
  // could be loaded, defaults are used.
  if (options_.ChargerOptions()) {
    if (auto position = options_.AppliquerOptions()) PlacerCadre(this, position->Gauche, position->Haut);
  } else {
    options_.OptionsParDefaut();
  }
  // The engine follows the spelling option before the lexicon is read.
  Moteur().NouvOrtho = options_.NouvOrtho;
  AppliquerEtatNormal(this);
  Jalon("options");
  // The history is created only once, so calling Creer again keeps it, and only then is « Mes
  // progrès » enabled.
  if (config_.FichierHistorique && !historique_) {
    historique_ = std::make_unique<THistorique>(*config_.FichierHistorique, &messagesHistorique_);
    mmiProgres->setEnabled(true);
  }
  // The history is active unless the option PrSansHistorique is nonzero; Preferences applies this
  // again.
  if (historique_) historique_->DefinirActif(options_.PrSansHistorique == 0);

  try {
    // The list is emptied because LireLexique expects an empty list, and a second call must not
    // append to the first lexicon.
    listeVerbes_.Vider();
    // The cipher's keystream starts from its seed (set before any window, and
    // again here so that the window can be created more than once).
    Generateur().Initialiser(GraineChiffre);
    if (config_.LireLexique)
      config_.LireLexique(listeVerbes_, Generateur());
    else
      listeVerbes_.ChargerLexique(config_.DossierDonnees.toStdString(), Generateur());
  } catch (const ErreurLexique& e) {
    // The launcher set a wait cursor, which is removed before the splash closes and the fatal
    // message shows. Returning false then makes the program end.
    QApplication::restoreOverrideCursor();
    if (config_.AvantErreurFatale) config_.AvantErreurFatale();
    boite_.AfficherErreurFatale(e.Message());
    return false;
  } catch (...) {
    QApplication::restoreOverrideCursor();
    throw;
  }
  Jalon("lexique-lu");
  // The engine's être data can only be taken once the lexicon is read.
  Moteur().InfoEtre = listeVerbes_.InfoEtre();
  aide_.Installer(config_.FichierAide);
  // Without `differer`, the whole creation finishes here; otherwise the launcher calls Achever
  // later.
  if (!differer) Achever();
  return true;
}

void TFrmRorur::Achever() {
  // A non-null FrmSelVb means the windows already exist, which makes Achever run only once.
  if (FrmSelVb) return;
  if (!listeVerbes_.EstTrie()) listeVerbes_.Trier();
  Jalon("lexique-trie");
  CreerFenetres();
}

// The order matters: FrmSelVb comes first because FrmDesToInf receives it, and the views it shows
// are registered by index. FrmOptionTest comes before the three exercise windows, which each
// receive it.
void TFrmRorur::CreerFenetres() {
  FrmSelVb = new TFrmSelVb(listeVerbes_, options_, etatVues_, this);
  Jalon("selvb");
  FrmFlechir = new TFrmFlechir(options_, etatVues_, this);
  Jalon("flechir");
  FrmFlexMode = new TFrmFlexMode(options_, etatVues_, this);
  Jalon("mode");
  FrmFlexGlobale1 = new TFrmFlexGlobale1(options_, etatVues_, this);
  Jalon("globale");
  FrmSelVb->DefinirVue(0, FrmFlechir);
  FrmDesToInf = new TFrmDesToInf(listeVerbes_, options_, Moteur(), FrmSelVb, this);
  Jalon("destoinf");
  FrmSelVb->DefinirVue(1, FrmFlexMode);
  FrmSelVb->DefinirVue(2, FrmFlexGlobale1);
  FrmOptionTest = new TFrmOptionTest(listeVerbes_, options_, this);
  Jalon("optiontest");
  FrmTestCl = new TFrmTestCl(listeVerbes_, Moteur(), options_, FrmOptionTest, this);
  Jalon("testcl");
  FrmTestId = new TFrmTestId(listeVerbes_, Moteur(), options_, FrmOptionTest, this);
  Jalon("testid");
  FrmTestCn = new TFrmTestCn(listeVerbes_, Moteur(), options_, FrmOptionTest, this);
  Jalon("testcn");
  // These items stay disabled from CreerMenu until now, so they cannot be triggered while their
  // windows are null.
  for (QAction* a : {mmiConsulter, mmiRechercher, mmiGrouper, mmiIdentifier, mmiConjuguer, mmiFiche})
    a->setEnabled(true);
  // Printing receives a pointer to the member list, which lives as long as this window.
  TImpression::DefinirLexique(&listeVerbes_);
}

// The worksheet dialog lives on the stack for one modal run, so a fresh one is built each time.
void TFrmRorur::Fiche() {
  // Created when opened, released when closed.
  TFrmFiche fiche(listeVerbes_, options_, FrmOptionTest, this);
  fiche.exec();
}

// otCl, and any value outside the switch, falls back to the grouping exercise.
TFrmExercice* TFrmRorur::FrmTest(TOptionTest test) const {
  switch (test) {
    case otId: return FrmTestId;
    case otCn: return FrmTestCn;
    case otCl: break;
  }
  return FrmTestCl;
}

void TFrmRorur::Exercer(TOptionTest test) {
  TFrmExercice* f = FrmTest(test);
  // Before Achever the windows are null and nothing happens.
  if (!f) return;
  ExerciceCourant = test;
  // The history is open before the first question, so that what it has to
  // say comes before the exercise, once.
  THistorique* historique = HistoriqueEnService();
  // Opening the history first lets any of its messages appear before the first question rather
  // than in the middle of the exercise.
  if (historique && historique->Actif()) historique->Ouvrir();
  f->Cadre().Journal = historique;
  f->ActualiserRevision();
  Timer1->start();
  f->Cadre().Ouvrir();  // a test starts
  // Shows the time at once instead of waiting a second for the first tick.
  f->MontrerHeure();
  f->exec();
  // The clock stops only when the modal exercise returns, so Horloge never ticks between
  // exercises.
  Timer1->stop();
}

void TFrmRorur::PreparerHistorique() {
  // The check of every page of a large history takes some tens of
  // milliseconds: done while the user looks at the window rather than when
  // he asks for « Mes progrès ».
  if (historique_ && historique_->Actif()) historique_->Ouvrir();
}

THistorique* TFrmRorur::HistoriqueEnService() {
  // Hands the deferred messages over to the real message box, so the ones gathered since start-up
  // show now and later ones go straight through.
  if (historique_) messagesHistorique_.Livrer(boite_);
  return historique_.get();
}

void TFrmRorur::MontrerProgres() {
  THistorique* historique = HistoriqueEnService();
  if (!historique) return;
  TFrmProgres progres(*historique, this);
  progres.exec();
}

void TFrmRorur::Horloge() {
  // ExerciceCourant is the kind set by the last Exercer call.
  if (TFrmExercice* f = FrmTest(ExerciceCourant)) f->MontrerHeure();
}

void TFrmRorur::Consulter() {
  // Does nothing before Achever has created the selection window.
  if (FrmSelVb) FrmSelVb->exec();
}

void TFrmRorur::Rechercher() {
  if (!FrmDesToInf) return;
  FrmDesToInf->Ouvrir(this);
}

void TFrmRorur::Preferences() {
  OuvrirPreferences(options_, Moteur(), this);
  // Preferences may change both the history option and the spelling, so both are applied again
  // afterwards.
  if (historique_) historique_->DefinirActif(options_.PrSansHistorique == 0);
  MettreAJourTitre();
}

void TFrmRorur::MettreAJourTitre() {
  setWindowTitle(MarqueOrthographe(windowTitle(), options_.NouvOrtho != 0));
}

bool TFrmRorur::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::StatusTip:
      // Every hint of the window ends in the status line.
      LigneStatut->setText(static_cast<QStatusTipEvent*>(e)->tip());
      return true;
    // On activation the label shows the short hint, and the event still goes on to QMainWindow.
    case QEvent::WindowActivate: LigneStatut->setText(HintActive); break;
    default: break;
  }
  return QMainWindow::event(e);
}

void TFrmRorur::showEvent(QShowEvent* e) {
  MettreAJourTitre();
  QMainWindow::showEvent(e);
  // The history check is scheduled only on the first showing with a history, 250 ms later, so the
  // window paints first.
  if (!historiquePrepare_ && historique_) {
    historiquePrepare_ = true;
    QTimer::singleShot(250, this, &TFrmRorur::PreparerHistorique);
  }
}

void TFrmRorur::LirePlacement() {
  TPlacementFenetre& p = options_.PlacementFenetre;
  p.Longueur = 44;
  p.Drapeaux = 0;
  // The display state is recorded as 2 when minimised, 3 when maximised and 1 otherwise; the
  // min/max corners are recorded as unknown (-1).
  p.EtatAffichage = isMinimized() ? 2 : isMaximized() ? 3 : 1;
  p.MinX = p.MinY = p.MaxX = p.MaxY = -1;
  // The frame, as the position is restored.
  QRect r = frameGeometry();
  p.Gauche = r.left();
  p.Haut = r.top();
  // Right and bottom are left + width and top + height. For example, a frame at 10 with width 562
  // gives 572, one past QRect::right().
  p.Droite = r.left() + r.width();
  p.Bas = r.top() + r.height();
}

void TFrmRorur::closeEvent(QCloseEvent* e) {
  // sauve_ makes the placement and options be saved only once, even if closing is attempted again.
  if (!sauve_) {
    sauve_ = true;
    LirePlacement();
    options_.SauverOptions();
  }
  // The help is closed on every close, and the window always accepts closing.
  aide_.Fermer();
  e->accept();
}

void TFrmRorur::MontrerAPropos() {
  // The about dialog is built on the stack and destroyed when its modal run ends.
  TFrmAPropos apropos(this);
  apropos.exec();
}

}  // namespace rorur
