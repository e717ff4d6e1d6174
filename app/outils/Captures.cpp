// Takes pictures of the program's windows for review: the splash window, the
// main window with each menu open, "A propos", the help window, the verb
// selection with its preview, the two-forms choice, the view by tense with a
// sentence-form popup, the views by mood and all tenses with the verb
// information popup, the preferences, the criteria dialog and the infinitive
// search, the three exercises and every page of their options dialog.  Run
// under a virtual X server by tools/captures-ecran.sh; never installed.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <QComboBox>
#include <QDialog>
#include <QHelpEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QToolButton>
#include <QToolTip>
#include "commun/BarreCaracteres.h"
#include "commun/BoiteTemps.h"
#include "commun/EditVerbe.h"
#include "commun/Francais.h"
#include "commun/FrmAide.h"
#include "commun/MenuVues.h"
#include "commun/MessageCentre.h"
#include "commun/Texte.h"
#include "core/Alea.h"
#include "fenetres/consultation/FrmFlechir.h"
#include "fenetres/consultation/FrmFlexGlobale1.h"
#include "fenetres/consultation/FrmFlexMode.h"
#include "fenetres/consultation/FrmGrep.h"
#include "fenetres/consultation/FrmInfoVb.h"
#include "fenetres/consultation/FrmPref.h"
#include "fenetres/consultation/FrmSelMorph.h"
#include "fenetres/consultation/FrmSelVb.h"
#include "fenetres/consultation/FrmTrans.h"
#include "fenetres/consultation/ImpressionVue.h"
#include "fenetres/exercices/FrmFiche.h"
#include "fenetres/exercices/FrmOptionTest.h"
#include "fenetres/exercices/FrmProgres.h"
#include "fenetres/exercices/FrmTestCl.h"
#include "fenetres/exercices/FrmTestCn.h"
#include "fenetres/exercices/FrmTestId.h"
#include "fenetres/identification/FrmDesToInf.h"
#include "fenetres/principale/FrmAPropos.h"
#include "fenetres/principale/FrmRorur.h"
#include "fenetres/principale/FrmSplash.h"
#include "lexicon/Chiffre.h"

using namespace rorur;

namespace {

// Output folder of the pictures, from the first argument or "captures"; every picture is written
// there by Enregistrer.
QString dossier;

// Prints the active window's title and size, grabs the given rectangle of the whole screen, so
// popups, tooltips and message boxes over the windows come out too, and saves it as nom.png in
// dossier.
void Enregistrer(const QString& nom, const QRect& zone) {
  if (QWidget* w = QApplication::activeWindow())
    std::printf("%s : %d x %d\n", qPrintable(w->windowTitle()), w->width(), w->height());
  QPixmap image =
      QGuiApplication::primaryScreen()->grabWindow(0, zone.x(), zone.y(), zone.width(), zone.height());
  QString chemin = dossier + QLatin1Char('/') + nom + QStringLiteral(".png");
  image.save(chemin);
  std::printf("%s\n", qPrintable(chemin));
}

// Unites the frames of the visible windows, pads them by 8 pixels on each side and clips the
// result to the primary screen; null or hidden entries are skipped. Example: one frame at (40,40)
// of 800×600 gives (32,32) of 816×616.
QRect Autour(const QList<QWidget*>& fenetres) {
  QRect r;
  for (QWidget* w : fenetres)
    if (w && w->isVisible()) r = r.united(w->frameGeometry());
  // With no visible window r stays null, (0,0)-(-1,-1); padding makes it (-8,-8)-(7,7), and
  // clipping leaves an 8×8 corner of the screen.
  return r.adjusted(-8, -8, 8, 8).intersected(QGuiApplication::primaryScreen()->geometry());
}

// Closes the message box on the screen, if any.
void FermerMessage() {
  // Only a QMessageBox is closed; any other modal dialog on top is left open.
  if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) m->accept();
}

// Every page of the options dialog of an exercise, opened by its "&Options"
// button; `groupe` is the tab of the group page shown.
void PagesOptions(std::vector<std::function<void()>>& etapes, TFrmRorur& principale, TOptionTest test,
                  const QString& nom, int groupe) {
  // The exercise window and options dialog are read when the steps are built, so both must exist
  // by then.
  TFrmExercice* f = principale.FrmTest(test);
  TFrmOptionTest* d = principale.FrmOptionTest;
  // The click is posted rather than made here, so the dialog opens after this step returns; the
  // next step, one tick later, finds it on screen.
  etapes.push_back([f] { QTimer::singleShot(0, f, [f] { f->btnOptions->click(); }); });
  etapes.push_back([d, nom] { Enregistrer(nom + QStringLiteral("-frequence"), Autour({d})); });
  etapes.push_back([d, groupe] {
    // The group page is chosen first, then the tab inside it given by `groupe`.
    d->pgcOption->setCurrentIndex(PageGroupe);
    d->ChoisirGroupe(groupe);
  });
  etapes.push_back([d, nom] { Enregistrer(nom + QStringLiteral("-groupe"), Autour({d})); });
  // For classification only the frequency and group pages are taken; the mode/tense and person
  // pages are taken for the other two exercises.
  if (test != otCl) {
    etapes.push_back([d] { d->pgcOption->setCurrentIndex(PageModeTemps); });
    etapes.push_back([d, nom] { Enregistrer(nom + QStringLiteral("-mode-temps"), Autour({d})); });
    etapes.push_back([d] { d->pgcOption->setCurrentIndex(PagePersonne); });
    etapes.push_back([d, nom] { Enregistrer(nom + QStringLiteral("-personne"), Autour({d})); });
  }
  // Closing the dialog lets the next exercise be opened.
  etapes.push_back([d] { d->reject(); });
}

// The three exercise windows as a learner meets them, each opened from the
// Test menu with draws seeded so that the pictures come out the same.
std::vector<std::function<void()>> Exercices(TFrmRorur& principale, TOptionsProgramme& options) {
  TFrmTestCl* cl = principale.FrmTestCl;
  TFrmTestId* id = principale.FrmTestId;
  TFrmTestCn* cn = principale.FrmTestCn;
  // Each of the three windows gets its own variable holding 1000, so all three start their draws
  // from the same seed.
  for (TFrmExercice* f : std::initializer_list<TFrmExercice*>{cl, id, cn}) {
    std::uint32_t graine = 1000;
    f->Cadre().Tirage().DefinirHorloge(HorlogeReproductible(graine));
  }
  // Exercer is posted to the main window's queue, so the exercise window opens after the step
  // returns.
  auto ouvrir = [&principale](TOptionTest test) {
    QTimer::singleShot(0, &principale, [&principale, test] { principale.Exercer(test); });
  };
  // The correction click is posted as well, since it can raise a message box that the next step
  // captures.
  auto corriger = [](TFrmExercice* f) { QTimer::singleShot(0, f, [f] { f->btnCorrection->click(); }); };
  std::vector<std::function<void()>> e;

  // Classification: every verb put in its group but one, then corrected.
  e.push_back([=] { ouvrir(otCl); });
  e.push_back([=] { Enregistrer(QStringLiteral("40-classer"), Autour({cl})); });
  e.push_back([=] {
    bool faute = false;
    // The loop relies on each DragDropBox call taking the front verb out of box 0; otherwise it
    // never ends.
    while (!cl->Exercice().Boites[0].empty()) {
      int g = TExerciceClassement::Groupe(cl->Exercice().Boites[0].front());
      // The first verb that is not of group 1 goes into box 1 instead, making exactly one mistake;
      // if every verb is of group 1, no mistake is made.
      if (!faute && g != 1) {
        g = 1;  // a verb of another group among those in -er
        faute = true;
      }
      cl->DragDropBox(0, 0, g);
    }
    corriger(cl);
  });
  // The capture takes the window together with the message box raised by the correction.
  e.push_back([=] {
    Enregistrer(QStringLiteral("41-classer-erreur"), Autour({cl, QApplication::activeModalWidget()}));
  });
  e.push_back([] { FermerMessage(); });
  e.push_back([=] { Enregistrer(QStringLiteral("42-classer-marque"), Autour({cl})); });
  // Tab 3 of the group page for classification.
  PagesOptions(e, principale, otCl, QStringLiteral("50-options-classer"), 3);
  e.push_back([=] { cl->reject(); });

  // Identification of one person: a wrong mood and tense, then the
  // solution; the next question shows a whole tense.
  e.push_back([&options, ouvrir] {
    // One person is asked before the window opens; the value is put back to 0 before the next
    // question.
    options.ParamTestId.DefinirMot(TParamTest::OfsUnePersonne, 1);
    ouvrir(otId);
  });
  e.push_back([=] {
    // The infinitive typed is the expected one, but mood and tense are always wrong: Indicatif
    // becomes Subjonctif and every other mood Indicatif; Imparfait becomes Présent and every other
    // tense Imparfait.
    const TReponse& r = id->Exercice().Attendue();
    const bool indicatif = Q(r.RepMode) == QStringLiteral("Indicatif");
    id->EdInfinitif->setText(Q(r.RepInfinitif));
    id->cbMode->setEditText(indicatif ? QStringLiteral("Subjonctif") : QStringLiteral("Indicatif"));
    // The mood box's exit handler runs before the tense is entered, as when the user leaves that
    // box.
    id->cbExitMode();
    id->cbTemps->setEditText(Q(r.RepTemps) == QStringLiteral("Imparfait") ? QStringLiteral("Présent")
                                                                          : QStringLiteral("Imparfait"));
    // The person is filled in, and is right, only when the question asks for one.
    if (id->Exercice().QuestionPersonne()) id->cbPersonne->setEditText(Q(r.RepPersonne));
    corriger(id);
  });
  e.push_back([=] {
    Enregistrer(QStringLiteral("43-identifier-diagnostic"), Autour({id, QApplication::activeModalWidget()}));
  });
  e.push_back([=] {
    FermerMessage();
    id->btnSolution->click();
  });
  e.push_back([=] { Enregistrer(QStringLiteral("44-identifier-solution"), Autour({id})); });
  e.push_back([=, &options] {
    // Cleared before asking the next question, so that question covers a whole tense.
    options.ParamTestId.DefinirMot(TParamTest::OfsUnePersonne, 0);
    id->btnCorrection->click();  // "A&utre"
  });
  e.push_back([=] { Enregistrer(QStringLiteral("45-identifier-temps-entier"), Autour({id})); });
  // Tab 1 of the group page for identification.
  PagesOptions(e, principale, otId, QStringLiteral("51-options-identifier"), 1);
  e.push_back([=] { id->reject(); });

  // Conjugation with the special characters: a wrong last letter, the hint,
  // then the solution.
  e.push_back([=] { ouvrir(otCn); });
  e.push_back([=] {
    // The special characters bar is shown so that it appears in the conjugation pictures.
    cn->clbSpecialChars->show();
    // The expected text is trimmed, its inner spaces made single, and an elided pronoun joined to
    // its verb, so "j' ai" becomes "j'ai".
    QString tape =
        Q(cn->Exercice().TexteAttendu()).simplified().replace(QStringLiteral("' "), QStringLiteral("'"));
    // The last letter is made wrong: a final 's' is dropped, otherwise one is added, so "je finis"
    // gives "je fini" and "il finit" gives "il finits".
    tape = tape.endsWith(QLatin1Char('s')) ? tape.chopped(1) : tape + QLatin1Char('s');
    cn->EdFlechir->setText(tape);
    corriger(cn);
  });
  e.push_back([=] {
    Enregistrer(QStringLiteral("46-conjuguer-diagnostic"), Autour({cn, QApplication::activeModalWidget()}));
  });
  e.push_back([=] {
    FermerMessage();
    // The hint is posted because it raises a message box captured by the next step.
    QTimer::singleShot(0, cn, [cn] { cn->btnHelp->click(); });
  });
  e.push_back([=] {
    Enregistrer(QStringLiteral("47-conjuguer-indice"), Autour({cn, QApplication::activeModalWidget()}));
  });
  e.push_back([=] {
    FermerMessage();
    cn->btnSolution->click();
  });
  e.push_back([=] { Enregistrer(QStringLiteral("48-conjuguer-solution"), Autour({cn})); });
  // Tab 2 of the group page for conjugation.
  PagesOptions(e, principale, otCn, QStringLiteral("52-options-conjuguer"), 2);
  e.push_back([=] { cn->reject(); });
  return e;
}

// « Mes progrès » over ten weeks of a learner who gets better, its four
// pages and the erase confirmation; then the review in the conjugation window.
std::vector<std::function<void()>> Progres(TFrmRorur& principale) {
  std::vector<std::function<void()>> e;
  // A shared pointer so that every step lambda, copied into the vector, sees the window made by
  // the first step; it stays null when there is no history, and later steps then do nothing.
  auto progres = std::make_shared<TFrmProgres*>(nullptr);
  e.push_back([&principale, progres] {
    THistorique* h = principale.Historique();
    if (!h) return;
    // A local linear congruential generator seeded with 17, so the ten weeks come out the same on
    // each run; it returns bits 16 and above modulo n. First call: g becomes 1579902326,
    // 1579902326 >> 16 is 24107, and alea(4) gives 3, so the first answer is a conjugation.
    std::uint32_t g = 17;
    auto alea = [&g](std::uint32_t n) {
      g = g * 1103515245u + 12345u;
      return (g >> 16) % n;
    };
    const char* verbes[] = {"aller", "venir",   "prendre", "finir",  "aimer",  "manger",
                            "payer", "appeler", "devoir",  "sortir", "placer", "acheter"};
    // 70 days of 86,400,000 ms each before now.
    const std::int64_t debut = InstantSysteme() - 70 * 86'400'000LL;
    for (int i = 0; i < 700; ++i) {
      TReponseNotee n;
      // 700 answers spread evenly: i × 8,640,000 ms, one every 2.4 hours, ten a day.
      n.Instant = debut + static_cast<std::int64_t>(i) * 70 * 86'400'000LL / 700;
      n.Exercice = alea(4) == 0 ? otId : otCn;
      const char* v = verbes[alea(12)];
      n.Verbe = v;
      // finir is group 2; a verb whose second-to-last letter is 'e' is group 1, save aller; every
      // other verb is group 3. Example: "manger" gives 1, "prendre" gives 3.
      n.Groupe = std::string_view(v) == "finir"
                     ? 2
                     : (v[std::strlen(v) - 2] == 'e' && std::string_view(v) != "aller" ? 1 : 3);
      // The tense index ranges from 0 to 12.
      n.Temps = static_cast<int>(alea(10) + 3 * (alea(2)));
      n.Personne = static_cast<int>(alea(6));
      const bool difficile = n.Groupe == 3 || n.Temps == TpSubImp || n.Temps == TpIndPsi;
      // The success rate rises one point every 14 answers: 40 at i = 0, 89 at i = 699, twenty
      // points lower for a hard answer; 40 + i/14 is never below 20, so the subtraction cannot
      // wrap.
      const std::uint32_t reussite = 40 + static_cast<std::uint32_t>(i / 14) - (difficile ? 20 : 0);
      n.Verdict = alea(100) < reussite ? TVerdict::Juste : TVerdict::Faux;
      n.Diagnostic = n.Verdict == TVerdict::Juste ? 0 : (difficile ? 13 : 10);
      n.Genre = n.Verdict == TVerdict::Juste ? TGenreErreur::Aucune : TGenreErreur::Autre;
      n.Reponse = "x";
      h->Noter(n);
    }
    *progres = new TFrmProgres(*h, &principale);
    (*progres)->setAttribute(Qt::WA_DeleteOnClose);
    (*progres)->show();
  });
  const char* noms[] = {"60-progres-semaines", "61-progres-temps", "62-progres-groupes", "63-progres-verbes"};
  // Each page is selected in one step and captured in the next, leaving a tick for it to paint.
  for (int page = 0; page < 4; ++page) {
    e.push_back([progres, page] {
      if (*progres) (*progres)->pgcProgres->setCurrentIndex(page);
    });
    e.push_back([progres, nom = noms[page]] {
      if (*progres) Enregistrer(QString::fromLatin1(nom), Autour({*progres}));
    });
  }
  // The erase click is posted because it raises a confirmation box; the next step captures it
  // while it is still open.
  e.push_back([progres] {
    if (*progres) QTimer::singleShot(0, *progres, [progres] { (*progres)->btnEffacerClick(); });
  });
  e.push_back([progres] {
    if (*progres)
      Enregistrer(QStringLiteral("64-progres-effacer"),
                  Autour({*progres, QApplication::activeModalWidget()}));
  });
  e.push_back([] {
    // Answered "Non": nothing is erased.
    if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) m->reject();
  });
  e.push_back([progres] {
    if (*progres) (*progres)->close();
  });
  // The review: the mistakes of the ten weeks are due.
  e.push_back(
      [&principale] { QTimer::singleShot(0, &principale, [&principale] { principale.Exercer(otCn); }); });
  e.push_back([&principale] { principale.FrmTestCn->btnRevision->click(); });
  e.push_back([&principale] {
    Enregistrer(QStringLiteral("49-conjuguer-revision"), Autour({principale.FrmTestCn}));
  });
  e.push_back([&principale] { principale.FrmTestCn->reject(); });
  return e;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  InstallerFrancais(application);
  // The output folder is made before any picture is saved.
  dossier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("captures");
  QDir().mkpath(dossier);
  // The program's generator starts from the cipher's seed, the same seed TLectureLexique gives its
  // own generator.
  Generateur().Initialiser(GraineChiffre);
  TBoiteMessagesQt boite;
  InstallerBoiteMessages(&boite);
  TOptionsProgramme options(&boite);
  // The screen decides which views the program offers.
  options.Systeme.TailleEcran = [] {
    const QRect r = QGuiApplication::primaryScreen()->geometry();
    return TTailleEcran{r.width(), r.height()};
  };

  auto* splash = new TFrmSplash;
  splash->Montrer();
  // Pending events are handled so the splash window is painted when it is grabbed.
  QApplication::processEvents();
  // The splash is captured by its own frame; Autour is not used here.
  Enregistrer(QStringLiteral("01-demarrage"), splash->frameGeometry());

  TConfigDemarrage config = TConfigDemarrage::DuProgramme();
  config.CheminProgramme = dossier + QStringLiteral("/rorur");  // settings of the pictures only
  // The history database lives in the output folder, so the answers added by Progres go there.
  config.FichierHistorique = (dossier + QStringLiteral("/historique.sqlite")).toStdString();
  TFrmRorur principale(config, options, boite);
  // If the main window cannot be created, the run stops with code 1 after the splash picture
  // alone.
  if (!principale.Creer()) return 1;
  delete splash;
  principale.move(40, 40);
  principale.show();
  principale.activateWindow();
  // Help errors are printed rather than shown, so no message box blocks the steps.
  principale.Aide().SignalerErreur = [](const QString& t) { std::printf("aide : %s\n", qPrintable(t)); };

  TFrmAPropos* apropos = nullptr;
  TFrmSelVb* selection = nullptr;
  TFrmPref* preferences = nullptr;
  TFrmFiche* fiche = nullptr;
  TFrmDesToInf* recherche = nullptr;
  // The search runs at once, not posted, so its results are in place for the next step.
  auto chercher = [&](const QString& forme) {
    recherche->EdDesToSearch->setText(forme);
    recherche->FrmSearchClick();
  };
  // The all-tenses view is used only when the screen class is at least 2; those steps otherwise do
  // nothing, keeping the same order and timing.
  const bool global = ClasseEcran(QGuiApplication::primaryScreen()->geometry().width()) >= 2;
  // Opens a verb in a view (0 by tense, 1 by mood, 2 all tenses).
  auto ouvrir = [&](const char* verbe, int vue) {
    options.Preferences.PrAffichage = static_cast<std::uint8_t>(vue);
    selection->EdSelVerb->setText(QString::fromUtf8(verbe));
    // Validation is posted because the view it opens may run its own modal loop.
    QTimer::singleShot(0, selection, [&] { selection->BtnValidateClick(); });
  };
  // Sends a synthetic tooltip event at `point`, as if the mouse rested there.
  auto bulle = [](QWidget* w, QPoint point) {
    QHelpEvent e(QEvent::ToolTip, point, w->mapToGlobal(point));
    QApplication::sendEvent(w, &e);
  };
  TFrmFlexMode* mode = principale.FrmFlexMode;
  TFrmFlexGlobale1* globale = principale.FrmFlexGlobale1;
  // One step runs per 400 ms tick; each capture follows the step that changed the screen, leaving
  // it a tick to repaint.
  std::vector<std::function<void()>> etapes = {
      [&] { Enregistrer(QStringLiteral("02-principale"), Autour({&principale})); },
      [&] { principale.menuBar()->setActiveAction(principale.mmVerbe->menuAction()); },
      [&] { principale.mmVerbe->setActiveAction(principale.mmiQuitter); },
      [&] {
        Enregistrer(QStringLiteral("03-menu-verbe"), Autour({&principale, principale.mmVerbe}));
      },
      [&] {
        // Each open menu is closed before the next one is opened.
        principale.mmVerbe->close();
        principale.menuBar()->setActiveAction(principale.mmTest->menuAction());
      },
      [&] { principale.mmTest->setActiveAction(principale.mmiIdentifier); },
      [&] {
        Enregistrer(QStringLiteral("04-menu-test"), Autour({&principale, principale.mmTest}));
      },
      [&] {
        principale.mmTest->close();
        principale.menuBar()->setActiveAction(principale.mmAide->menuAction());
      },
      [&] { principale.mmAide->setActiveAction(principale.mmiHelpIndex); },
      [&] {
        Enregistrer(QStringLiteral("05-menu-aide"), Autour({&principale, principale.mmAide}));
      },
      [&] {
        principale.mmAide->close();
        apropos = new TFrmAPropos(&principale);
        apropos->show();
      },
      [&] { Enregistrer(QStringLiteral("06-a-propos"), Autour({apropos})); },
      [&] {
        apropos->close();
        principale.Aide().AfficherContexte(8);
      },
      [&] {
        if (TFrmAide* f = principale.Aide().Fenetre()) Enregistrer(QStringLiteral("07-aide"), Autour({f}));
      },
      [&] {
        // The index window is moved only when AfficherIndex reports that it opened.
        if (principale.Aide().AfficherIndex()) principale.Aide().Fenetre()->move(60, 60);
      },
      [&] {
        if (TFrmAide* f = principale.Aide().Fenetre())
          Enregistrer(QStringLiteral("08-aide-index"), Autour({f}));
      },
      [&] {
        if (TFrmAide* f = principale.Aide().Fenetre()) f->close();
        selection = principale.FrmSelVb;
        selection->show();
        selection->activateWindow();
      },
      [&] { Enregistrer(QStringLiteral("09a-selection-ouverture"), Autour({selection})); },
      [&] { selection->EdSelVerb->setText(QStringLiteral("achex")); },
      [&] { Enregistrer(QStringLiteral("09b-selection-sans-correspondance"), Autour({selection})); },
      [&] {
        // The line edit's standard context menu is shown at a point inside it and deleted when
        // closed.
        auto* menu = selection->EdSelVerb->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(selection->EdSelVerb->mapToGlobal(QPoint(20, 10)));
        // The capture runs 300 ms after the popup, inside the next idle step's tick, then the menu
        // is closed.
        QTimer::singleShot(300, menu, [&, menu] {
          Enregistrer(QStringLiteral("09c-menu-contextuel"), Autour({selection, menu}));
          menu->close();
        });
      },
      [&] {},
      [&] {
        selection->EdSelVerb->setText(QStringLiteral("appeler"));
        selection->ClickToolBtInfoVerbe();
      },
      [&] { Enregistrer(QStringLiteral("09-selection-apercu"), Autour({selection})); },
      [&] {
        selection->ClickToolBtInfoVerbe();
        selection->BasculerCriteres();
        selection->clbSpecialChars->show();
        selection->EdSelVerb->setText(QStringLiteral("se méfier"));
      },
      [&] { Enregistrer(QStringLiteral("10-selection-criteres"), Autour({selection})); },
      [&] { QTimer::singleShot(0, selection, [&] { selection->SbtSearchClick(); }); },
      [&] {
        // Groups 1 and 2 are cleared, the être auxiliary chosen, intransitive verbs required,
        // pronominal ones excluded and the pattern set to "*ir".
        if (auto* g = qobject_cast<TFrmGrep*>(QApplication::activeModalWidget())) {
          g->ChkGrp1->setChecked(false);
          g->ChkGrp2->setChecked(false);
          g->RdAuxEtre->setChecked(true);
          g->ChkIntransitif->setCheckState(Qt::Checked);
          g->ChkPronominal->setCheckState(Qt::Unchecked);
          g->edPatternGrep->setText(QStringLiteral("*ir"));
        }
      },
      [&] {
        Enregistrer(QStringLiteral("10b-options-recherche"), Autour({QApplication::activeModalWidget()}));
      },
      [&] {
        if (auto* g = qobject_cast<TFrmGrep*>(QApplication::activeModalWidget())) g->btnValidateClick();
      },
      [&] { Enregistrer(QStringLiteral("10c-selection-filtree"), Autour({selection})); },
      [&] { selection->ListeComplete(); },
      [&] {
        selection->BasculerCriteres();
        selection->EdSelVerb->setText(QStringLiteral("payer"));
        // Validating "payer" raises a modal choice between its two forms, captured by the next
        // step.
        QTimer::singleShot(0, selection, [&] { selection->BtnValidateClick(); });
      },
      [&] {
        Enregistrer(QStringLiteral("11-choix-morphologique"), Autour({QApplication::activeModalWidget()}));
      },
      [&] {
        if (auto* m = qobject_cast<TFrmSelMorph*>(QApplication::activeModalWidget())) {
          // The second entry is chosen before the choice is accepted.
          m->cbVerbe->setCurrentIndex(1);
          m->accept();
        }
      },
      [&] { principale.FrmFlechir->sbTemps[TpIndFsi]->click(); },
      [&] { Enregistrer(QStringLiteral("12-conjugaison-temps"), Autour({principale.FrmFlechir})); },
      [&] { principale.FrmFlechir->OuvrirForme(3); },
      [&] {
        Enregistrer(QStringLiteral("13-forme-interronegative"),
                    Autour({principale.FrmFlechir, principale.FrmFlechir->Trans()}));
      },
      // The popup follows the tense chosen meanwhile.
      [&] { principale.FrmFlechir->sbTemps[TpIndPco]->click(); },
      [&] {
        Enregistrer(QStringLiteral("13a-forme-autre-temps"),
                    Autour({principale.FrmFlechir, principale.FrmFlechir->Trans()}));
      },
      [&] {
        if (TFrmTrans* t = principale.FrmFlechir->Trans()) t->reject();
      },
      [&] {
        // The hint of the third line: its negative form.
        QPlainTextEdit* lignes = principale.FrmFlechir->memDesinence;
        // Block 2 is the third line, counted from zero.
        QTextCursor c(lignes->document()->findBlockByNumber(2));
        // A point 40 pixels to the right of the line's cursor centre, in viewport coordinates; the
        // event goes to the viewport, which receives the mouse events of a QPlainTextEdit.
        const QPoint point = lignes->cursorRect(c).center() + QPoint(40, 0);
        QHelpEvent e(QEvent::ToolTip, point, lignes->viewport()->mapToGlobal(point));
        QApplication::sendEvent(lignes->viewport(), &e);
      },
      [&] { Enregistrer(QStringLiteral("13b-bulle-ligne"), Autour({principale.FrmFlechir})); },
      [&] {
        QToolButton* b = principale.FrmFlechir->sbTemps[TpIndFan];
        // The tooltip event is sent at the centre of the tense button.
        QHelpEvent e(QEvent::ToolTip, b->rect().center(), b->mapToGlobal(b->rect().center()));
        QApplication::sendEvent(b, &e);
      },
      [&] { Enregistrer(QStringLiteral("13c-bulle-temps"), Autour({principale.FrmFlechir})); },
      [&] { principale.FrmFlechir->reject(); },
      [&] {
        selection->EdSelVerb->setText(QStringLiteral("se méfier"));
        QTimer::singleShot(0, selection, [&] { selection->BtnValidateClick(); });
      },
      [&] { principale.FrmFlechir->sbTemps[TpIndPco]->click(); },
      [&] { Enregistrer(QStringLiteral("14-conjugaison-pronominale"), Autour({principale.FrmFlechir})); },
      [&] { principale.FrmFlechir->reject(); },
      [&] {
        selection->EdSelVerb->setText(QStringLiteral("laver"));
        QTimer::singleShot(0, selection, [&] { selection->BtnValidateClick(); });
      },
      [&] { principale.FrmFlechir->ClickVoix(vPassive); },
      [&] { principale.FrmFlechir->sbTemps[TpSubPqp]->click(); },
      [&] { Enregistrer(QStringLiteral("15-conjugaison-passive"), Autour({principale.FrmFlechir})); },
      [&] { principale.FrmFlechir->reject(); },
      // A verb that takes either auxiliary: every group of switches shown.
      [&] { ouvrir("monter", 0); },
      [&] { principale.FrmFlechir->sbTemps[TpIndPco]->click(); },
      [&] {
        Enregistrer(QStringLiteral("15b-conjugaison-deux-auxiliaires"), Autour({principale.FrmFlechir}));
      },
      [&] { principale.FrmFlechir->reject(); },
      [&] { ouvrir("finir", 0); },
      [&] { principale.FrmFlechir->OuvrirForme(3); },
      [&] {
        Enregistrer(QStringLiteral("15c-forme-est-ce-que"),
                    Autour({principale.FrmFlechir, principale.FrmFlechir->Trans()}));
      },
      [&] {
        if (TFrmTrans* t = principale.FrmFlechir->Trans()) t->reject();
      },
      [&] { principale.FrmFlechir->reject(); },
      // The view by mood.
      [&] { ouvrir("monter", 1); },
      [&] { Enregistrer(QStringLiteral("17-conjugaison-mode"), Autour({mode})); },
      [&] {
        // The form is changed before the mood, then both are reset before the information popup is
        // opened.
        mode->ExChangerForme(FpInterroNegative);
        mode->ExChangerMode(ModeCnd);
      },
      [&] { Enregistrer(QStringLiteral("18-mode-conditionnel-interronegatif"), Autour({mode})); },
      [&] {
        mode->ExChangerForme(FpAffirmative);
        mode->ExChangerMode(ModeInd);
        mode->ExInfoVb();
      },
      [&] {
        // TFrmInfoVb::Instance() gives the information popup opened by ExInfoVb, captured with the
        // view.
        Enregistrer(QStringLiteral("19-mode-information"), Autour({mode, TFrmInfoVb::Instance()}));
      },
      [&] { mode->reject(); },
      [&] { ouvrir("se méfier", 1); },
      [&] { mode->ExChangerMode(ModeSub); },
      [&] { Enregistrer(QStringLiteral("20-mode-subjonctif-pronominal"), Autour({mode})); },
      [&] { mode->reject(); },
      // The view of all tenses, where the screen allows it.
      [&] {
        if (global) ouvrir("aimer", 2);
      },
      [&] {
        if (global) Enregistrer(QStringLiteral("21-conjugaison-globale"), Autour({globale}));
      },
      [&] {
        if (!global) return;
        globale->ExChangerVoix(vPassive);
        globale->ExChangerForme(FpNegative);
      },
      [&] {
        if (global) Enregistrer(QStringLiteral("22-globale-passive-negative"), Autour({globale}));
      },
      [&] {
        if (global) globale->reject();
      },
      [&] {
        if (global) ouvrir("se désintéresser", 2);
      },
      [&] {
        // A box too narrow for its lines: the hint shows them whole.
        if (global) bulle(globale->memTemps[TpSubPqp]->viewport(), QPoint(40, 20));
      },
      [&] {
        if (global) Enregistrer(QStringLiteral("23-globale-bulle"), Autour({globale}));
      },
      [&] {
        if (!global) return;
        // The tooltip of the previous step is hidden before the form is changed.
        QToolTip::hideText();
        globale->ExChangerForme(FpInterrogative);
        globale->ExInfoVb();
      },
      [&] {
        if (global)
          Enregistrer(QStringLiteral("24-globale-interrogative-information"),
                      Autour({globale, TFrmInfoVb::Instance()}));
      },
      [&] {
        if (!global) return;
        if (TFrmInfoVb* info = TFrmInfoVb::Instance()) info->hide();
        globale->ExChangerForme(FpAffirmative);
        // The print preview runs its own loop: the next steps go on inside it.
        QTimer::singleShot(0, globale, [&] { globale->Impression->Imprimer(); });
      },
      [&] {
        if (global)
          Enregistrer(QStringLiteral("25-globale-apercu"), Autour({QApplication::activeModalWidget()}));
      },
      [&] {
        // Only the preview, a modal widget other than the view itself, is closed; closing it ends
        // its loop.
        if (QWidget* m = QApplication::activeModalWidget(); global && m && m != globale) m->close();
      },
      [&] {
        if (global) globale->reject();
      },
      [&] { selection->reject(); },
      [&] {
        preferences = new TFrmPref(options, Moteur(), &principale);
        preferences->show();
      },
      [&] { Enregistrer(QStringLiteral("16-preferences"), Autour({preferences})); },
      [&] { preferences->pgcPreference->setCurrentIndex(1); },
      [&] { Enregistrer(QStringLiteral("16a-preferences-tests"), Autour({preferences})); },
      [&] { preferences->pgcPreference->setCurrentIndex(2); },
      [&] { Enregistrer(QStringLiteral("16b-preferences-divers"), Autour({preferences})); },
      [&] {
        preferences->reject();
        // The exercise sheet window is built on the main window's verb list, options and options
        // dialog.
        fiche = new TFrmFiche(principale.ListeVerbes(), options, principale.FrmOptionTest, &principale);
        fiche->show();
      },
      [&] { Enregistrer(QStringLiteral("17-fiche-exercices"), Autour({fiche})); },
      [&] {
        fiche->reject();
        recherche = principale.FrmDesToInf;
        // The special characters bar is hidden for the first search pictures and shown again from
        // the two-verbs picture on.
        recherche->FrmCaller = &principale;
        recherche->clbSpecialChars->hide();
        recherche->show();
        recherche->activateWindow();
        chercher(QStringLiteral("eûmes"));
      },
      [&] {
        Enregistrer(QStringLiteral("30-recherche-resume"), Autour({&principale, recherche}));
      },
      [&] { recherche->btnDetail->click(); },
      [&] {
        Enregistrer(QStringLiteral("31-recherche-details"), Autour({&principale, recherche}));
      },
      [&] {
        recherche->clbSpecialChars->show();
        chercher(QStringLiteral("suis"));
        // The second infinitive is selected, for a form that belongs to two verbs.
        recherche->LstBInf->setCurrentRow(1);
      },
      [&] { Enregistrer(QStringLiteral("32-recherche-deux-verbes"), Autour({recherche})); },
      [&] { chercher(QStringLiteral("je chantons")); },
      [&] { Enregistrer(QStringLiteral("33-recherche-pronoms"), Autour({recherche})); },
      [&] { chercher(QStringLiteral("ils auraient été aimés")); },
      [&] { Enregistrer(QStringLiteral("34-recherche-passif"), Autour({recherche})); },
      [&] { chercher(QStringLiteral("vous faisez")); },
      [&] { Enregistrer(QStringLiteral("34b-recherche-proches"), Autour({recherche})); },
      [&] { chercher(QStringLiteral("il a arrivé")); },
      [&] { Enregistrer(QStringLiteral("34c-recherche-auxiliaire"), Autour({recherche})); },
      [&] {
        // A text near to nothing: the checklist.
        recherche->EdDesToSearch->setText(QStringLiteral("zxqwkj"));
        // This search is posted, unlike the others, because it raises a message box captured by
        // the next step.
        QTimer::singleShot(0, recherche, [&] { recherche->FrmSearchClick(); });
      },
      [&] {
        Enregistrer(QStringLiteral("35-recherche-message"),
                    Autour({recherche, QApplication::activeModalWidget()}));
      },
      [&] {
        // The message is closed only when it is not the search window itself.
        if (QWidget* m = QApplication::activeModalWidget(); m && m != recherche) m->close();
      },
      [&] { recherche->PopupShowDes->OuvrirSur(recherche->pnlEdition); },
      [&] {
        Enregistrer(QStringLiteral("36-recherche-menu"), Autour({recherche, recherche->PopupShowDes}));
      },
      [&] {
        recherche->PopupShowDes->close();
        recherche->reject();
      },
  };
  // The exercises, with seeded draws, and their options dialog page by page.
  for (auto& etape : Exercices(principale, options)) etapes.push_back(std::move(etape));
  for (auto& etape : Progres(principale)) etapes.push_back(std::move(etape));
  etapes.push_back([&] { application.quit(); });
  // i counts the steps run; the timer still fires inside nested modal loops, such as the print
  // preview, so the steps go on there, and ticks after the last step do nothing.
  std::size_t i = 0;
  QTimer minuterie;
  QObject::connect(&minuterie, &QTimer::timeout, [&] {
    if (i < etapes.size()) etapes[i++]();
  });
  minuterie.start(400);
  int code = application.exec();
  // The message box is uninstalled before `boite` is destroyed at the end of main.
  InstallerBoiteMessages(nullptr);
  return code;
}
