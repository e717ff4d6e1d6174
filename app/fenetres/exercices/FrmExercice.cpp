/*
 * Common window of the three exercises. It lays out a panel left to the exercise, a column with a
 * clock, counters, buttons and the revision toggle, and a status line, all at a fixed size.
 * Showing the window draws the first test before it appears. Correction or Solution settle a
 * question and turn the correction button into the one that draws the next question (tag_ 1). When
 * nothing can be drawn, Abandonner asks whether to change the options, and keeps asking until a
 * draw succeeds or the learner declines. While shown, moving the window drags the main window
 * beneath it and minimizing minimizes the program. A program hide closes the frame, releases the
 * exercise and resets the toggle and the button.
 */
#include "fenetres/exercices/FrmExercice.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>
#include <algorithm>

#include "commun/Aide.h"
#include "commun/MarqueOrthographe.h"
#include "commun/Placement.h"
#include "commun/Texte.h"
#include "core/Messages.h"
#include "fenetres/exercices/FrmOptionTest.h"

namespace rorur {

namespace {

// One width for the clock and every button keeps the column aligned.
constexpr int kLargeurBoutons = 96;

QPushButton* Bouton(const QString& texte, const char* nom, QWidget* parent) {
  auto* b = new QPushButton(texte, parent);
  b->setObjectName(QString::fromLatin1(nom));
  // No button becomes default by taking the focus; only btnCorrection, set default below, answers
  // Enter.
  b->setAutoDefault(false);
  b->setFixedWidth(kLargeurBoutons);
  return b;
}

QLabel* Etiquette(const QString& texte, const char* nom, QWidget* parent) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(QString::fromLatin1(nom));
  return l;
}

}  // namespace

TFrmExercice::TFrmExercice(TOptionTest test, const QString& titre, int aide, TOptionsProgramme& options,
                           TFrmOptionTest* dialogueOptions, QWidget* parent)
    : QDialog(parent), test_(test), aide_(aide), options_(options), dialogueOptions_(dialogueOptions) {
  setWindowTitle(titre);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  TAide::DefinirContexte(this, aide);

  pnlExercice = new QWidget(this);
  pnlExercice->setObjectName(QStringLiteral("pnlExercice"));

  // The clock and the counters above the buttons.
  auto* colonne = new QVBoxLayout;
  colonne->setSpacing(6);
  lbHorloge = Etiquette(Heure(), "lbHorloge", this);
  lbHorloge->setAlignment(Qt::AlignCenter);
  lbHorloge->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  lbHorloge->setFixedWidth(kLargeurBoutons);
  QFont gras = lbHorloge->font();
  gras.setBold(true);
  lbHorloge->setFont(gras);
  colonne->addWidget(lbHorloge);
  auto* compteurs = new QGridLayout;
  compteurs->setHorizontalSpacing(6);
  lbTest = Etiquette(QStringLiteral("Tests  :"), "lbTest", this);
  lbPoint = Etiquette(QStringLiteral("Points :"), "lbPoint", this);
  lbNbTest = Etiquette(QStringLiteral("0"), "lbNbTest", this);
  lbNbPoint = Etiquette(QStringLiteral("0"), "lbNbPoint", this);
  for (QLabel* l : {lbNbTest, lbNbPoint}) {
    l->setFont(gras);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  compteurs->addWidget(lbTest, 0, 0);
  compteurs->addWidget(lbNbTest, 0, 1);
  compteurs->addWidget(lbPoint, 1, 0);
  compteurs->addWidget(lbNbPoint, 1, 1);
  colonne->addLayout(compteurs);
  colonne->addSpacing(14);

  btnCorrection = Bouton(TexteCorriger, "btnCorrection", this);
  btnCorrection->setDefault(true);
  btnSolution = Bouton(QStringLiteral("&Solution"), "btnSolution", this);
  btnHelp = Bouton(QStringLiteral("&Aide"), "btnHelp", this);
  btnOptions = Bouton(QStringLiteral("&Options"), "btnOptions", this);
  btnQuit = Bouton(QStringLiteral("&Quitter"), "btnQuit", this);
  // Two lines, in the width of the other buttons.
  btnRevision = Bouton(QStringLiteral("&Réviser mes\nerreurs"), "btnRevision", this);
  btnRevision->setCheckable(true);
  btnRevision->setAccessibleName(QStringLiteral("Réviser mes erreurs"));
  TAide::DefinirContexte(btnRevision, ContexteRevision);
  for (QPushButton* b : {btnCorrection, btnSolution, btnHelp, btnOptions}) colonne->addWidget(b);
  colonne->addSpacing(14);
  colonne->addWidget(btnRevision);
  colonne->addStretch(1);
  colonne->addWidget(btnQuit);
  connect(btnCorrection, &QPushButton::clicked, this, &TFrmExercice::btnCorrectionClick);
  connect(btnSolution, &QPushButton::clicked, this, &TFrmExercice::btnSolutionClick);
  connect(btnHelp, &QPushButton::clicked, this, &TFrmExercice::btnHelpClick);
  connect(btnOptions, &QPushButton::clicked, this, &TFrmExercice::btnOptionsClick);
  connect(btnRevision, &QPushButton::clicked, this, &TFrmExercice::btnRevisionClick);
  // Quitting is the same as closing the window.
  connect(btnQuit, &QPushButton::clicked, this, &QDialog::reject);

  LigneStatut = Etiquette(QString(), "LigneStatut", this);
  LigneStatut->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  LigneStatut->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  LigneStatut->setFixedHeight(24);

  auto* corps = new QHBoxLayout;
  corps->setContentsMargins(10, 10, 10, 8);
  corps->setSpacing(10);
  corps->addWidget(pnlExercice, 1);
  corps->addLayout(colonne);
  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(0, 0, 0, 0);
  racine->setSpacing(0);
  racine->addLayout(corps, 1);
  racine->addWidget(LigneStatut);

  setFixedSize(TailleClient);
  AppliquerEtatNormal(this);
}

TParamTest& TFrmExercice::Options() {
  switch (test_) {
    case otId: return options_.ParamTestId;
    // otCl, and any value not listed, take ParamTestCl.
    case otCn: return options_.ParamTestCn;
    case otCl: break;
  }
  return options_.ParamTestCl;
}

QString TFrmExercice::Heure() {
  // French 24-hour time with seconds, such as "14:05:09".
  return QLocale(QLocale::French, QLocale::France).toString(QTime::currentTime(), QStringLiteral("HH:mm:ss"));
}

// ---------------------------------------------------------------------------
// The course of a test

bool TFrmExercice::EssayerTest() {
  // Solution can only be asked while a question was actually drawn.
  const bool tire = TirerTest() == TirageReussi;
  AfficherCompteurs();
  btnSolution->setEnabled(tire);
  if (tire && Cadre().QuestionRevisee()) {
    // Prefixes the status text the draw just wrote.
    LigneStatut->setText(QStringLiteral("Révision de vos erreurs. ") + LigneStatut->text());
  } else if (tire && Cadre().RevisionEpuisee()) {
    // Nothing left to review today: the usual draw, and the button says so.
    Cadre().Revision = false;
    btnRevision->setChecked(false);
    LigneStatut->setText(
        QStringLiteral("Plus d'erreur à réviser aujourd'hui : question tirée comme d'habitude."));
  }
  return tire;
}

void TFrmExercice::NouveauTest() {
  if (!EssayerTest()) Abandonner();
}

void TFrmExercice::Abandonner() {
  // Each round asks the question. Any answer but Oui closes the window. Oui opens the options and
  // tries a draw, and a successful draw ends the loop. The loop also stops once the window is
  // hidden.
  while (isVisible()) {
    if (BoiteMessages().Afficher(MsgAbandonExercice, TBoutons::OuiNon, aide_) != TBouton::Oui) {
      // As if the learner had closed the window.
      reject();
      return;
    }
    OuvrirOptions();
    if (EssayerTest()) return;
  }
}

void TFrmExercice::Basculer(int tag) {
  tag_ = tag;
  // 0: the button corrects; 1: the question is settled, the button reads TexteAutre, and its next
  // click draws a new question.
  btnCorrection->setText(tag == 0 ? TexteCorriger : TexteAutre);
}

void TFrmExercice::AfficherCompteurs() {
  const TCompteurExercice& c = Cadre().Compteur;
  lbNbTest->setText(Nombre(c.CptTest));
  lbNbPoint->setText(Nombre(c.CptPoint));
}

void TFrmExercice::Message(const std::string& texte) { BoiteMessages().Afficher(texte, TBoutons::Ok, aide_); }

void TFrmExercice::btnCorrectionClick() {
  if (tag_ == 1) {
    Basculer(0);
    NouveauTest();
    return;
  }
  // The counters change and the button switches only on a right answer. A wrong one keeps tag_ 0
  // and moves the focus to the widget the verdict names, if any.
  const TVerdict v = CorrigerTest();
  if (v.Juste) {
    AfficherCompteurs();
    Basculer(1);
    btnSolution->setEnabled(false);
    // The focus moves to the button that now draws the next question.
    btnCorrection->setFocus();
    Message(v.Message);
  } else {
    Message(v.Message);
    if (v.Focus) v.Focus->setFocus();
  }
}

void TFrmExercice::btnSolutionClick() {
  // Once the question is settled the button is inert.
  if (tag_ == 1) return;
  MontrerSolution();
  // The counters are redrawn after MontrerSolution.
  AfficherCompteurs();
  Basculer(1);
  btnSolution->setEnabled(false);
  btnCorrection->setFocus();
}

void TFrmExercice::btnHelpClick() { Message(TexteAide()); }

void TFrmExercice::OuvrirOptions() {
  // Without an options dialog, nothing happens and the frame is not told.
  if (!dialogueOptions_) return;
  dialogueOptions_->Ouvrir(test_, this);
  // The question on the screen stays; the next one follows the options.
  Cadre().ApresOptions(Options());
}

void TFrmExercice::btnRevisionClick(bool coche) {
  // Unchecking only clears the flag. Checking drops the question on the screen and draws a new one
  // at once.
  Cadre().Revision = coche;
  if (!coche) return;
  Basculer(0);
  NouveauTest();
}

void TFrmExercice::ActualiserRevision() {
  const TJournalExercices* journal = Cadre().Journal;
  // Revision is offered only with a journal that records. The tooltip explains the offer, or
  // explains a journal that does not record, and is empty without a journal.
  const bool offerte = journal && journal->Enregistre();
  Cadre().Revision = false;
  btnRevision->setChecked(false);
  btnRevision->setEnabled(offerte);
  btnRevision->setToolTip(
      offerte ? QStringLiteral(
                    "Reposer les questions de vos erreurs passées qui sont à revoir aujourd'hui (Alt+R)")
      : journal ? QStringLiteral(
                      "L'enregistrement de vos réponses est désactivé dans les préférences ou impossible.")
                : QString());
}

void TFrmExercice::btnOptionsClick() {
  OuvrirOptions();
  // After the options the focus goes back to the answer.
  FocusReponse();
}

// ---------------------------------------------------------------------------
// Window events

void TFrmExercice::setVisible(bool visible) {
  // Only the change from hidden to shown draws a test; a repeated show while visible does nothing
  // more.
  if (visible && !isVisible()) {
    // Placed over the main window, and the first test drawn, before the
    // window is shown: it appears with its question.
    PlacerSurPrincipale(this);
    // The qualified name reaches the free function hidden by the member MarqueOrthographe(), which
    // decides whether the caption is marked.
    if (MarqueOrthographe()) setWindowTitle(rorur::MarqueOrthographe(windowTitle(), options_.NouvOrtho != 0));
    Basculer(0);
    // When nothing can be drawn, the question is asked over the window
    // once it is up.
    if (!EssayerTest()) QTimer::singleShot(0, this, &TFrmExercice::Abandonner);
    QDialog::setVisible(visible);
    // suivre_ is set only after the window is shown, so moveEvent drags the main window from then
    // until the hide.
    suivre_ = true;
    return;
  }
  QDialog::setVisible(visible);
}

void TFrmExercice::hideEvent(QHideEvent* e) {
  // Spontaneous hides come from the window system and leave the exercise as it is.
  if (!e->spontaneous()) {
    suivre_ = false;
    Cadre().Revision = false;
    btnRevision->setChecked(false);
    // Revision is cleared before the frame closes. Basculer(0) makes the next showing start with
    // Corriger.
    Cadre().Fermer();
    Liberer();
    Basculer(0);
  }
  QDialog::hideEvent(e);
}

void TFrmExercice::moveEvent(QMoveEvent* e) {
  QDialog::moveEvent(e);
  // The main window stays under the exercise.
  QWidget* principale = FenetrePrincipale();
  if (suivre_ && isVisible() && principale && principale != this) {
    const QPoint coin = CoinCadre(this);
    // Negative corners are clamped: a frame corner at (−30, 40) puts the main window at (0, 40).
    PlacerCadre(principale, std::max(0, coin.x()), std::max(0, coin.y()));
  }
}

void TFrmExercice::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() != QEvent::WindowStateChange) return;
  // Minimizing the exercise minimizes the whole program, and restoring it
  // brings the program back.
  QWidget* principale = FenetrePrincipale();
  if (!principale || principale == this) return;
  const bool reduite = windowState() & Qt::WindowMinimized;
  // Both states are read so that only a restore from minimized brings the main window back.
  const bool avant = static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowMinimized;
  if (reduite && !principale->isMinimized())
    principale->showMinimized();
  else if (!reduite && avant && principale->isMinimized())
    principale->showNormal();
}

}  // namespace rorur
