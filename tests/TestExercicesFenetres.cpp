// The exercise windows on the offscreen platform, over the main window and
// the test lexicon, with seeded draws: for each window a right answer, a
// wrong one with its message, the solution and "A&utre"; the classification
// by keyboard; the options dialog's rules, messages and keys and their
// effect on the next question; the answer fields' filters; an options
// record that allows nothing; the Test menu and the clock.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "BancFenetres.h"
#include "commun/Aide.h"
#include "commun/BarreCaracteres.h"
#include "commun/Placement.h"
#include "commun/Texte.h"
#include "fenetres/exercices/FrmOptionTest.h"
#include "fenetres/exercices/FrmTestCl.h"
#include "fenetres/exercices/FrmTestCn.h"
#include "fenetres/exercices/FrmTestId.h"

using namespace rorur;
using rorur::test::attentes;
using rorur::test::QuandModale;
using rorur::test::Taper;
using rorur::test::TBancPrincipal;

namespace {

// Records the messages and answers Yes or No to a question.
class TBoiteReponses : public TBoiteMessages {
 public:
  // Each message's text is converted to UTF-8 and stored with its help context, so both lists grow
  // together and share indexes. A box with only Ok returns Ok at once and leaves the queue alone.
  // A question takes the next queued answer from the front, and gets No once the queue is empty.
  // So a test that queues one Oui gets Yes to the first question and No to every later one.
  TBouton Afficher(std::string_view texte, TBoutons boutons, int aide) override {
    messages << QString::fromStdString(VersUtf8(texte));
    aides << aide;
    if (boutons == TBoutons::Ok) return TBouton::Ok;
    if (reponses.isEmpty()) return TBouton::Non;
    return reponses.takeFirst();
  }
  // Returns an empty string when nothing has been recorded, so a comparison with an expected
  // message fails cleanly instead of calling last() on an empty list.
  QString Dernier() const { return messages.isEmpty() ? QString() : messages.last(); }
  // Every text shown, in order; tests count entries, such as the number of times kAbandon appears.
  QStringList messages;
  // The help context of each message, at the same index as its text in messages.
  QList<int> aides;
  // Answers to questions, used from the front; whatever is left over after the queue runs out is
  // No.
  QList<TBouton> reponses;
};

// The question a window asks when its options allow no verb. Its two sentences are joined by \r,
// the separator the other expected messages also use. Tests look for it and count it.
const QString kAbandon = QStringLiteral(
    "Il n'y a pas de verbes correspondant aux options choisies.\rVoulez-vous modifier les options?");

// Options that ask one verb of one model, at the indicative present only.
TParamTest OptionsUnModele(TParamTest p, int groupe, int modele) {
  // First clears indexes 0 to 255 in groups 1 to 3, so that after the next call only the one model
  // asked for is left chosen.
  for (int g = 1; g <= 3; ++g)
    for (int m = 0; m < 256; ++m) p.ChoisirModele(g, m, false);
  // Runs after the clearing loop; in the other order, the loop would undo this choice.
  p.ChoisirModele(groupe, modele);
  // The group word holds one bit per group, bit groupe - 1. Worked example: groupe 3 gives 1u <<
  // 2, which is 4. The cast fits the 16-bit word that DefinirMot takes.
  p.DefinirMot(TParamTest::OfsGroupes, static_cast<std::uint16_t>(1u << (groupe - 1)));
  // Only the indicative mood, only the present among the simple tenses and no compound tense. Once
  // the persons are also narrowed to one, the conjugation question is fully fixed.
  p.DefinirMot(TParamTest::OfsModes, 1u << ModeInd);
  p.DefinirMot(TParamTest::OfsTpSimples, 1u << CtPresent);
  // With no compound tense, the present is the only tense that can be drawn.
  p.DefinirMot(TParamTest::OfsTpComposes, 0);
  return p;
}

// Clears every model and keeps the rest of the record, so groups, moods and tenses stay valid
// while no verb can match. The nothing-to-draw tests rely on this.
TParamTest SansModele(TParamTest p) {
  for (int g = 1; g <= 3; ++g)
    for (int m = 0; m < 256; ++m) p.ChoisirModele(g, m, false);
  return p;
}

// The bench for one test: a main window over the test lexicon, with messages recorded, the draws
// seeded and the window placed at a known spot.
struct TBanc : TBancPrincipal {
  TBoiteReponses reponses;

  TBanc() {
    // Installed before Creer runs, so any message shown while the windows are built is already
    // recorded.
    InstallerBoiteMessages(&reponses);
    // When Creer fails, the windows are neither seeded nor shown, and the test's own checks then
    // report the fault.
    if (!Creer()) return;
    // Seeded draws: every window's clock gives the same numbers.
    for (TFrmExercice* f : {Fenetre(otCl), Fenetre(otId), Fenetre(otCn)}) Graine(f, 1000);
    // A fixed position, so the CoinCadre comparisons between the main window and an exercise
    // window have a known start.
    frm->move(60, 40);
    frm->show();
  }
  // Maps an exercise kind (otCl, otId, otCn) to its window through FrmTest.
  TFrmExercice* Fenetre(TOptionTest t) const { return frm->FrmTest(t); }
  TFrmTestCn* Cn() const { return frm->FrmTestCn; }
  TFrmTestId* Id() const { return frm->FrmTestId; }
  TFrmTestCl* Cl() const { return frm->FrmTestCl; }
  TFrmOptionTest* Dlg() const { return frm->FrmOptionTest; }

  // The mutable lambda returns its captured n and then increments it, giving 1000, 1001, 1002 on
  // successive calls. The same questions therefore come out on every run. Only the qobject_cast
  // that matches the window's real type is non-null, so exactly one DefinirHorloge call runs for
  // each window.
  static void Graine(TFrmExercice* f, std::uint32_t n) {
    auto horloge = [n]() mutable { return n++; };
    if (auto* cl = qobject_cast<TFrmTestCl*>(f)) cl->Tirage().DefinirHorloge(horloge);
    if (auto* id = qobject_cast<TFrmTestId*>(f)) id->Tirage().DefinirHorloge(horloge);
    if (auto* cn = qobject_cast<TFrmTestCn*>(f)) cn->Tirage().DefinirHorloge(horloge);
  }

  // The window opened as the menu opens it, but not modally, so that the
  // test goes on.
  void Ouvrir(TFrmExercice* f) {
    // The frame is opened before show, in the same order the menu uses.
    f->Cadre().Ouvrir();
    f->show();
    f->activateWindow();
    // Waiting for activation lets the later key clicks and focus checks reach this window. A
    // failing QVERIFY here returns only from this helper, not from the calling test.
    QVERIFY(QTest::qWaitForWindowActive(f));
  }
  // The options dialog shown over a window, not modally.
  void OuvrirOptions(TOptionTest t) {
    // The exercise kind and the caller are set before show, so the dialog builds its pages for
    // that exercise.
    Dlg()->OptionTest = t;
    Dlg()->FrmCaller = frm.get();
    Dlg()->show();
    Dlg()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Dlg()));
  }
  // Shown without waiting: the window may close at once.
  void Montrer(TFrmExercice* f) {
    // Tests that use this follow it with QTRY_ checks, because the window may close, or ask a
    // question, after a delay.
    f->Cadre().Ouvrir();
    f->show();
  }
  // Clicks 8 pixels from the left edge at half height. For a check box that point lies on or near
  // its indicator, and the real mouse click runs the widget's click handlers, which a plain
  // setChecked would skip.
  void Cliquer(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }
};

// Returns a label's text; used for the question panels.
QString Texte(const QLabel* l) { return l->text(); }

}  // namespace

// Each private slot below is one test. A slot with the _data suffix supplies rows to the slot of
// the same name without the suffix.
class TestExercicesFenetres : public rorur::test::TTestFenetres {
  Q_OBJECT

 private slots:
  // -----------------------------------------------------------------------
  // The Test menu and the frame

  void menuOuvreLExercice_data() {
    // The menu item's name, the letter pressed with Ctrl, and the window title and help context
    // expected.
    QTest::addColumn<QString>("article");
    QTest::addColumn<int>("touche");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<int>("aide");
    QTest::addRow("grouper") << "mmiGrouper" << int(Qt::Key_G) << "Classer les verbes" << 10;
    QTest::addRow("identifier") << "mmiIdentifier" << int(Qt::Key_I) << "Identifier" << 11;
    QTest::addRow("conjuguer") << "mmiConjuguer" << int(Qt::Key_C) << "Conjuguer" << 12;
  }
  // The exercise window opens modally from the menu, so everything has to be read inside the
  // QuandModale callback before btnQuit closes it. The checks run afterwards on the captured
  // copies, because a QVERIFY inside the lambda would only return from the lambda.
  void menuOuvreLExercice() {
    QFETCH(int, touche);
    TBanc b;
    // The main window must be active for the Ctrl shortcut sent to its window handle to reach the
    // menu.
    b.frm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.frm.get()));
    bool vue = false, horloge = false, place = false;
    QString titre, tests, points, bouton, statut;
    int aide = -1;
    QuandModale<TFrmExercice>([&](TFrmExercice* f) {
      vue = true;
      titre = f->windowTitle();
      tests = f->lbNbTest->text();
      points = f->lbNbPoint->text();
      bouton = f->btnCorrection->text();
      statut = f->LigneStatut->text();
      aide = TAide::ContexteDe(f);
      // While the exercise is open, the main window's timer runs and the clock label holds 8
      // characters.
      horloge = b.frm->Timer1->isActive() && f->lbHorloge->text().size() == 8;
      // The exercise window opens at the same frame corner as the main window.
      place = CoinCadre(f) == CoinCadre(b.frm.get());
      f->btnQuit->click();
    });
    // Blocks until the modal window is closed by the callback above.
    QTest::keyClick(b.frm->windowHandle(), Qt::Key(touche), Qt::ControlModifier);
    QVERIFY(vue);
    QTEST(titre, "titre");
    QTEST(aide, "aide");
    // A freshly opened exercise counts its first question and no points.
    QCOMPARE(tests, QStringLiteral("1"));
    QCOMPARE(points, QStringLiteral("0"));
    QCOMPARE(bouton, QStringLiteral("&Corriger"));
    QVERIFY(!statut.isEmpty());
    QVERIFY(horloge);
    QVERIFY(place);
    // Once the exercise has closed, the clock timer has stopped.
    QVERIFY(!b.frm->Timer1->isActive());
  }

  void horlogeDeLExerciceOuvert() {
    TBanc b;
    // The label is cleared first, so the QTRY below can only pass once the timer has written to
    // it.
    b.Cn()->lbHorloge->clear();
    // The timer writes to the clock of the exercise named by ExerciceCourant, here the conjugation
    // window.
    b.frm->ExerciceCourant = otCn;
    // A 20 ms interval keeps the QTRY wait short.
    b.frm->Timer1->setInterval(20);
    b.frm->Timer1->start();
    QTRY_COMPARE(b.Cn()->lbHorloge->text().size(), 8);
    b.frm->Timer1->stop();
    // The third character is a colon, the only part of the clock's format checked here.
    QCOMPARE(b.Cn()->lbHorloge->text().at(2), QLatin1Char(':'));
  }

  // The counters restart at each opening; the main window follows a move.
  void ouverturesSuccessives() {
    TBanc b;
    b.Ouvrir(b.Cn());
    // The solution ends the first question, and "A&utre" then starts a second, so the count
    // becomes 2.
    b.Cn()->btnSolution->click();
    b.Cn()->btnCorrection->click();  // "A&utre"
    QCOMPARE(b.Cn()->lbNbTest->text(), QStringLiteral("2"));
    b.Cn()->move(b.Cn()->pos() + QPoint(30, 20));
    // QTRY, because move events arrive asynchronously before the main window follows.
    QTRY_COMPARE(CoinCadre(b.frm.get()), CoinCadre(b.Cn()));
    b.Cn()->btnQuit->click();
    QVERIFY(!b.Cn()->isVisible());
    // Quitting resets the button from "A&utre" back to "&Corriger".
    QCOMPARE(b.Cn()->btnCorrection->text(), QStringLiteral("&Corriger"));
    b.Ouvrir(b.Cn());
    // Reopening starts the counters over: one question, no points.
    QCOMPARE(b.Cn()->lbNbTest->text(), QStringLiteral("1"));
    QCOMPARE(b.Cn()->lbNbPoint->text(), QStringLiteral("0"));
  }

  // -----------------------------------------------------------------------
  // The conjugation exercise

  void conjugaisonJusteFausseSolutionAutre() {
    TBanc b;
    // With one model, the indicative present only and the person je, every draw asks the same
    // form.
    b.options.ParamTestCn = OptionsUnModele(ParamTestCnDefaut(), 3, 25);  // aller
    // The persons byte keeps only the bit of pJe.
    b.options.ParamTestCn.DefinirOctet(TParamTest::OfsPersonnes, 1u << pJe);
    b.Ouvrir(b.Cn());
    TFrmTestCn* f = b.Cn();
    QCOMPARE(f->windowTitle(), QStringLiteral("Conjuguer"));
    QCOMPARE(Texte(f->PnlVoix), QStringLiteral("active"));
    QCOMPARE(Texte(f->PnlInfinitif), QStringLiteral("aller"));
    QCOMPARE(Texte(f->PnlMode), QStringLiteral("Indicatif"));
    QCOMPARE(Texte(f->PnlTemps), QStringLiteral("Présent"));
    QCOMPARE(Texte(f->PnlPersonne), QStringLiteral("1° personne du singulier"));
    QCOMPARE(f->LigneStatut->text(), QStringLiteral("Entrez la conjugaison demandée."));
    // The answer field has the focus as soon as the window opens.
    QCOMPARE(QApplication::focusWidget(), f->EdFlechir);

    // Wrong: the first wrong word is named and the mistake explained, the answer stays.
    Taper(f->EdFlechir, QStringLiteral("je va"));
    // A wrong answer does not end the question: the text stays, the focus returns to the field and
    // the button still reads "&Corriger".
    f->btnCorrection->click();
    QCOMPARE(b.reponses.Dernier(),
             QStringLiteral("Le verbe n'est pas correctement écrit.\r« va » est la forme de « il » ; "
                            "avec « je », le verbe se termine ici par « -s »."));
    QCOMPARE(f->EdFlechir->text(), QStringLiteral("je va"));
    QCOMPARE(QApplication::focusWidget(), f->EdFlechir);
    QCOMPARE(f->btnCorrection->text(), QStringLiteral("&Corriger"));

    // Right, with Enter.
    Taper(f->EdFlechir, QStringLiteral("is"));
    QTest::keyClick(f->EdFlechir, Qt::Key_Return);
    QCOMPARE(b.reponses.Dernier(), QStringLiteral("Tout est juste."));
    // One point for one right answer; the button then offers the next question, and the solution
    // is disabled because the question is done.
    QCOMPARE(f->lbNbPoint->text(), QStringLiteral("1"));
    QCOMPARE(f->btnCorrection->text(), QStringLiteral("A&utre"));
    QVERIFY(!f->btnSolution->isEnabled());

    // "A&utre", then the solution, which earns nothing.
    f->btnCorrection->click();
    QCOMPARE(f->lbNbTest->text(), QStringLiteral("2"));
    QVERIFY(f->EdFlechir->text().isEmpty());
    QVERIFY(f->btnSolution->isEnabled());
    f->btnSolution->click();
    // The solution writes the full answer, "je vais", into the field.
    QCOMPARE(f->EdFlechir->text(), QStringLiteral("je vais"));
    // Shown by the solution, the answer adds no point; the count stays at 1.
    QCOMPARE(f->lbNbPoint->text(), QStringLiteral("1"));
    QCOMPARE(f->btnCorrection->text(), QStringLiteral("A&utre"));

    // The hint never names the person.
    f->btnHelp->click();
    QVERIFY(b.reponses.Dernier().startsWith(QStringLiteral("C'est un verbe du 3° groupe.")));
    QVERIFY(!b.reponses.Dernier().contains(QStringLiteral("une personne")));
    // The hint carries help context 12, the same context that F1 opens in this exercise.
    QCOMPARE(b.reponses.aides.last(), 12);
  }

  // What the answer field keeps of what is typed or pasted, and what the
  // correction says of it.
  void reponseDeConjugaison_data() {
    // The text, whether it is pasted (true) or typed key by key (false), what the field keeps, and
    // the correction's message.
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("colle");
    QTest::addColumn<QString>("garde");
    QTest::addColumn<QString>("message");
    QTest::addRow("juste") << "je vais" << false << "je vais"
                           << "Tout est juste.";
    QTest::addRow("blancs_autour_et_entre") << "   je    vais  " << false << "   je    vais  "
                                            << "Tout est juste.";
    QTest::addRow("blancs_seulement") << "     " << false << "     "
                                      << "Vous devez écrire la conjugaison du verbe.";
    // Capital letters are dropped rather than lowered, so only the blank between the two words is
    // left, and the answer counts as empty.
    QTest::addRow("majuscules_refusees") << "JE VAIS" << false << " "
                                         << "Vous devez écrire la conjugaison du verbe.";
    // The sign, the digit and the exclamation mark are dropped, leaving "je vais".
    QTest::addRow("caracteres_refuses") << "je v@a1is!" << false << "je vais"
                                        << "Tout est juste.";
    QTest::addRow("collee_sur_deux_lignes") << "je\nvais" << true << "je vais"
                                            << "Tout est juste.";
    // Worked example: the tab, the \r and the \n each become one blank, so "je\tvais\r\n" is kept
    // as "je vais" followed by two blanks.
    QTest::addRow("collee_avec_tabulation_et_retour") << "je\tvais\r\n"
                                                      << true << "je vais  "
                                                      << "Tout est juste.";
    // The field keeps 45 characters: 60 typed, 45 kept.
    QTest::addRow("quarante_cinq_caracteres")
        << QString(60, QLatin1Char('a')) << false << QString(45, QLatin1Char('a'))
        << "Vous avez oublié un ou plusieurs mots.";
    // "je " repeated 20 times is 60 characters pasted; the first 45, that is 15 repeats, are kept,
    // and the correction reports words in excess.
    QTest::addRow("quarante_cinq_mots")
        << QStringLiteral("je ").repeated(20) << true << QStringLiteral("je ").repeated(15)
        << "Il y a un ou plusieurs mots en trop.";
    // ù is refused like the other letters outside the field's set.
    QTest::addRow("u_grave_refuse") << "je vùais" << false << "je vais"
                                    << "Tout est juste.";
    // Characters that Windows-1252 does not have: an emoji, CJK, the euro
    // sign's neighbours of other scripts.
    QTest::addRow("emoji_et_cjk_tapes") << "je 😀va漢is" << false << "je vais"
                                        << "Tout est juste.";
    // The emoji, the CJK sign and the flag are dropped, while the \n becomes a blank; the trailing
    // blank does not stop the answer from being right.
    QTest::addRow("emoji_et_cjk_colles") << "👍je vais字\n🇫🇷" << true << "je vais "
                                         << "Tout est juste.";
    // Everything is dropped, so the field is empty and the message is the same one given for
    // blanks only.
    QTest::addRow("rien_que_des_emoji") << "😀😀😀" << true << ""
                                        << "Vous devez écrire la conjugaison du verbe.";
    // The Cyrillic and Greek letters are dropped, leaving "je is", which is wrong.
    QTest::addRow("cyrillique_et_grec") << "je вαis" << true << "je is"
                                        << "Le verbe n'est pas correctement écrit.";
    // A pasted accent written as a separate mark is joined to its letter.
    const QString vai =
        "Le verbe n'est pas correctement écrit.\rAu présent de l'indicatif, « aller » fait « je vais » : "
        "la terminaison « -s » est juste, mais le radical est « vai- ».";
    // e followed by a combining acute accent is kept as the single letter é, so the field holds
    // "je vés".
    QTest::addRow("accent_decompose") << "je ve\u0301s" << true << "je vés" << vai;
    // Typed as a mark after its letter (some input methods send it so).
    QTest::addRow("accent_decompose_tape") << "je ve\u0301s" << false << "je vés" << vai;
    // A mark that makes no letter of French with the one before is dropped.
    QTest::addRow("accent_sans_lettre_francaise") << "je vais\u0301" << false << "je vais"
                                                  << "Tout est juste.";
  }
  // Uses the same fixed question as above (aller, je, indicative present), so each row's message
  // depends only on the text kept.
  void reponseDeConjugaison() {
    QFETCH(QString, tape);
    QFETCH(bool, colle);
    QFETCH(QString, garde);
    TBanc b;
    b.options.ParamTestCn = OptionsUnModele(ParamTestCnDefaut(), 3, 25);
    b.options.ParamTestCn.DefinirOctet(TParamTest::OfsPersonnes, 1u << pJe);
    b.Ouvrir(b.Cn());
    TFrmTestCn* f = b.Cn();
    if (colle) {
      // The row's text goes through the system clipboard and the field's own paste, so the field's
      // paste filtering is what gets tested.
      QApplication::clipboard()->setText(tape);
      f->EdFlechir->paste();
    } else {
      // Typed key by key, so the key filter applies instead.
      Taper(f->EdFlechir, tape);
    }
    QCOMPARE(f->EdFlechir->text(), garde);
    f->btnCorrection->click();
    QTEST(b.reponses.Dernier(), "message");
  }

  // The special-character bar writes at the caret and leaves a selection.
  void barreDesCaracteres() {
    TBanc b;
    // With the special characters hidden in the options, the bar starts out hidden.
    b.options.CarSpeciauxVisibles = 0;
    b.Ouvrir(b.Cn());
    TFrmTestCn* f = b.Cn();
    QVERIFY(!f->clbSpecialChars->isVisible());
    // The tool button shows the bar.
    b.Cliquer(f->tlbbtnSpecialChars);
    QVERIFY(f->clbSpecialChars->isVisible());
    QCOMPARE(f->tlbbtnSpecialChars->toolTip(), QStringLiteral("Affiche la liste des caractères spéciaux"));
    Taper(f->EdFlechir, QStringLiteral("il a t"));
    // setCursorPosition clears the selection made on the line before, so the character goes in at
    // position 5 and replaces nothing.
    f->EdFlechir->setSelection(0, 2);
    f->EdFlechir->setCursorPosition(5);
    f->clbSpecialChars->findChild<QToolButton*>(QStringLiteral("sbCar1"))->click();  // é
    // Worked example: "il a t" with the caret at 5 becomes "il a ét", and the caret moves to 6,
    // just after the inserted character.
    QCOMPARE(f->EdFlechir->text(), QStringLiteral("il a ét"));
    QCOMPARE(f->EdFlechir->cursorPosition(), 6);
    // After a click on the bar, the focus returns to the answer field.
    QCOMPARE(QApplication::focusWidget(), f->EdFlechir);
  }

  // The options change the next question, not the one on the screen.
  void optionsChangentLaQuestionSuivante() {
    TBanc b;
    b.options.ParamTestCn = OptionsUnModele(ParamTestCnDefaut(), 3, 25);
    b.options.ParamTestCn.DefinirOctet(TParamTest::OfsPersonnes, 1u << pJe);
    b.Ouvrir(b.Cn());
    TFrmTestCn* f = b.Cn();
    // The dialog opens modally from btnOptions, so its changes are made in this callback: the
    // person page, je unchecked, vous checked, then validated.
    QuandModale<TFrmOptionTest>([&](TFrmOptionTest* d) {
      d->pgcOption->setCurrentIndex(PagePersonne);
      d->ChkPersonnes[pJe]->setChecked(false);
      d->ChkPersonnes[pVous]->setChecked(true);
      d->btnValidateClick();
    });
    f->btnOptions->click();
    // The stored byte now holds only the bit of pVous.
    QCOMPARE(b.options.ParamTestCn.Octet(TParamTest::OfsPersonnes), 1u << pVous);
    // The question already on screen keeps its person until the next one is drawn.
    QCOMPARE(Texte(f->PnlPersonne), QStringLiteral("1° personne du singulier"));
    QCOMPARE(f->focusWidget(), f->EdFlechir);
    // The solution still answers the old question, "je vais".
    f->btnSolution->click();
    QCOMPARE(f->EdFlechir->text(), QStringLiteral("je vais"));
    f->btnCorrection->click();
    // The question drawn after "A&utre" uses the new person.
    QCOMPARE(Texte(f->PnlPersonne), QStringLiteral("2° personne du pluriel"));

    // Another model: the list of verbs is built again.
    QuandModale<TFrmOptionTest>([&](TFrmOptionTest* d) {
      // In group 2, finir is checked; in group 3, every model is unchecked, so aller can no longer
      // be drawn.
      d->pgcOption->setCurrentIndex(PageGroupe);
      d->ChoisirGroupe(2);
      for (int i = 0; i < d->lvOptionGrp->topLevelItemCount(); ++i) {
        QTreeWidgetItem* l = d->lvOptionGrp->topLevelItem(i);
        if (l->text(0) == QStringLiteral("finir")) l->setCheckState(0, Qt::Checked);
      }
      d->ChoisirGroupe(3);
      for (int i = 0; i < d->lvOptionGrp->topLevelItemCount(); ++i)
        d->lvOptionGrp->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
      d->btnValidateClick();
    });
    f->btnOptions->click();
    // OfsListeModifiee is set to 1 once the model choice has changed.
    QCOMPARE(b.options.ParamTestCn.Octet(TParamTest::OfsListeModifiee), 1);
    QCOMPARE(Texte(f->PnlInfinitif), QStringLiteral("aller"));
    f->btnSolution->click();
    f->btnCorrection->click();
    QVERIFY(Texte(f->PnlInfinitif) != QStringLiteral("aller"));
    // The verb now drawn belongs to a model of group 2, the only group left with a model checked.
    QCOMPARE(GroupeModele(f->Tirage().Moteur().VerbeCourant.VbEmploi.VbType), 2);
  }

  // -----------------------------------------------------------------------
  // The identification exercise

  void identificationJusteFausseSolutionAutre() {
    TBanc b;
    b.options.ParamTestId = OptionsUnModele(ParamTestIdDefaut(), 3, 25);  // aller
    // With OfsUnePersonne set to 1, the question shows one person and asks for it; without it (see
    // the next test) the person is hidden.
    b.options.ParamTestId.DefinirMot(TParamTest::OfsUnePersonne, 1);
    b.Ouvrir(b.Id());
    TFrmTestId* f = b.Id();
    // The person comes from the seeded draw and is read rather than assumed; each check below is
    // built from it.
    const TPersonne p = f->Tirage().PersonneQuestion;
    const QString personne = Q(LibPersonnes[p]);
    QCOMPARE(f->windowTitle(), QStringLiteral("Identifier"));
    QVERIFY(f->cbPersonne->isVisible());
    // The shown form is exactly the cell of the drawn verb's grid for the indicative present at
    // that person.
    QCOMPARE(f->memFlexion->toPlainText(), Q(f->Tirage().Moteur().GrilleCnj[TpIndPre][p].Texte()));
    QCOMPARE(f->LigneStatut->text(),
             QStringLiteral(
                 "Entrez l'infinitif, le mode, le temps et la personne correspondant à la conjugaison."));
    // Six moods and six persons are offered; the mood starts out empty.
    QCOMPARE(f->cbMode->count(), 6);
    QCOMPARE(f->cbPersonne->count(), 6);
    QVERIFY(f->cbMode->currentText().isEmpty());
    QCOMPARE(QApplication::focusWidget(), f->EdInfinitif);

    // Typed capitals become small letters in the infinitive.
    Taper(f->EdInfinitif, QStringLiteral("ALLER"));
    // In the infinitive, capitals are lowered, whereas the conjugation field drops them.
    QCOMPARE(f->EdInfinitif->text(), QStringLiteral("aller"));
    // Everything is right except the mood, so the diagnosis concerns the mood alone.
    f->cbMode->setEditText(QStringLiteral("Subjonctif"));
    f->cbTemps->setEditText(QStringLiteral("Présent"));
    f->cbPersonne->setEditText(personne);
    f->btnCorrection->click();
    // The diagnosis, then what the learner's labels give.
    QCOMPARE(b.reponses.Dernier().section(QLatin1Char('\r'), 0, 0), QStringLiteral("Ce n'est pas ce mode."));
    QVERIFY(b.reponses.Dernier()
                .section(QLatin1Char('\r'), 1)
                .startsWith(QStringLiteral("Au subjonctif présent, ")));
    // The focus goes to the wrong field. The null check keeps the comparison from dereferencing a
    // missing focus widget.
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
             QStringLiteral("cbMode"));

    // A mood typed without its accent.
    f->cbMode->setEditText(QStringLiteral("imperatif"));
    f->btnCorrection->click();
    // A mood that matches only without its accents gets the accent message, not the wrong-mood
    // one.
    QCOMPARE(b.reponses.Dernier(), QStringLiteral("Ce n'est pas un mode.\rVérifiez le(s) accent(s)."));

    f->cbMode->setEditText(QStringLiteral("indicatif"));
    f->btnCorrection->click();
    QCOMPARE(b.reponses.Dernier(), QStringLiteral("Tout est juste."));
    // A fully right answer with the person earns 8 points.
    QCOMPARE(f->lbNbPoint->text(), QStringLiteral("8"));
    QCOMPARE(f->btnCorrection->text(), QStringLiteral("A&utre"));

    // The next question; the solution for a wrong tense earns 6 of 8.
    f->btnCorrection->click();
    QCOMPARE(f->lbNbTest->text(), QStringLiteral("2"));
    QVERIFY(f->EdInfinitif->text().isEmpty());
    // All right except the tense, with the person of the new draw.
    f->EdInfinitif->setText(QStringLiteral("aller"));
    f->cbMode->setEditText(QStringLiteral("Indicatif"));
    f->cbTemps->setEditText(QStringLiteral("Imparfait"));
    f->cbPersonne->setEditText(Q(LibPersonnes[f->Tirage().PersonneQuestion]));
    f->btnSolution->click();
    QCOMPARE(f->cbTemps->currentText(), QStringLiteral("Présent"));
    // Worked example: 8 from the first question plus 6 for the solution given over a wrong tense
    // makes 14.
    QCOMPARE(f->lbNbPoint->text(), QStringLiteral("14"));
    QVERIFY(!f->btnSolution->isEnabled());
  }

  // A question of the whole tense hides the person and shows six lines.
  void identificationDuTempsEntier() {
    TBanc b;
    b.options.ParamTestId = OptionsUnModele(ParamTestIdDefaut(), 3, 25);
    b.Ouvrir(b.Id());
    TFrmTestId* f = b.Id();
    // Without OfsUnePersonne, the person list and its label are hidden, and the whole tense is
    // shown on six lines.
    QVERIFY(!f->cbPersonne->isVisible());
    QVERIFY(!f->lbPersonne->isVisible());
    QCOMPARE(f->memFlexion->toPlainText().split(QLatin1Char('\n')).size(), 6);
    QCOMPARE(f->LigneStatut->text(),
             QStringLiteral("Entrez l'infinitif, le mode et le temps correspondant à la conjugaison."));
    f->EdInfinitif->setText(QStringLiteral("aller"));
    f->cbMode->setEditText(QStringLiteral("Indicatif"));
    f->cbTemps->setEditText(QStringLiteral("Présent"));
    // Enter in a list corrects, as in the other fields.
    f->cbTemps->setFocus();
    // Enter in the focused tense list runs the correction.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(b.reponses.Dernier(), QStringLiteral("Tout est juste."));
    // Right without a person earns 6, against 8 in the previous test.
    QCOMPARE(f->lbNbPoint->text(), QStringLiteral("6"));
    f->btnHelp->click();
    QVERIFY(b.reponses.Dernier().contains(QStringLiteral("C'est un temps simple.")));
    QVERIFY(!b.reponses.Dernier().contains(QStringLiteral("une personne")));
  }

  // The tense list follows the mood when the focus leaves it; an
  // indicative tense list refuses "Passé".
  void listeDesTempsSuitLeMode() {
    TBanc b;
    b.options.ParamTestId = OptionsUnModele(ParamTestIdDefaut(), 3, 25);
    b.Ouvrir(b.Id());
    TFrmTestId* f = b.Id();
    f->cbMode->setFocus();
    // The mood is typed through the list's own line.
    Taper(f->cbMode->lineEdit(), QStringLiteral("subjonctif"));
    // Moving the focus to the tense list rebuilds it for the subjunctive: 4 tenses, against 8 for
    // the indicative just below.
    f->cbTemps->setFocus();
    QCOMPARE(f->cbTemps->count(), 4);
    f->cbMode->setFocus();
    f->cbMode->setEditText(QStringLiteral("Indicatif"));
    f->cbTemps->setFocus();
    QCOMPARE(f->cbTemps->count(), 8);
    f->EdInfinitif->setText(QStringLiteral("aller"));
    // "Passé" is refused because it is not in the indicative's tense list.
    f->cbTemps->setEditText(QStringLiteral("Passé"));
    f->btnCorrection->click();
    QCOMPARE(b.reponses.Dernier(), QStringLiteral("Ce temps ne correspond pas au mode."));
    // The key filters of the three lists: a capital kept, a blank and a
    // digit dropped from a mood.
    f->cbMode->clearEditText();
    // Worked example: "Ind 1" keeps "Ind" and drops the blank and the digit.
    Taper(f->cbMode->lineEdit(), QStringLiteral("Ind 1"));
    QCOMPARE(f->cbMode->currentText().left(3), QStringLiteral("Ind"));
    QVERIFY(!f->cbMode->currentText().contains(QLatin1Char(' ')));
  }

  // What the identification fields keep of what is typed, pasted or
  // committed by an input method, the other answers being right, and what
  // the correction says of it.
  void saisieDIdentification_data() {
    // The field's object name, the way the text is entered, the text itself, what the field keeps,
    // and the correction's message.
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("comment");  // "tape", "colle" or "methode" (input method)
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("garde");
    QTest::addColumn<QString>("message");
    // The message for a fully right answer.
    const QString juste = QStringLiteral("Tout est juste.");
    // The first line of the message for an infinitive that is not the verb asked.
    const QString autre = QStringLiteral("Ce n'est pas cet infinitif.");
    QTest::addRow("infinitif_majuscules_collees") << "EdInfinitif"
                                                  << "colle"
                                                  << "ALLER"
                                                  << "aller" << juste;
    // The infinitive field keeps 25 characters: 40 typed, 25 kept. The message quotes the 25 kept.
    QTest::addRow("infinitif_trop_long")
        << "EdInfinitif"
        << "tape" << QString(40, QLatin1Char('a')) << QString(25, QLatin1Char('a'))
        << autre + QStringLiteral("\r« ") + QString(25, QLatin1Char('a')) +
               QStringLiteral(" » n'est pas un verbe de la liste.");
    // Blanks are kept in the field and the answer counts as empty.
    QTest::addRow("infinitif_blancs") << "EdInfinitif"
                                      << "tape"
                                      << "   "
                                      << "   "
                                      << "Vous devez écrire l'infinitif du verbe.";
    // \r and \n each become a blank, so the pasted two lines are kept as "aller", two blanks, then
    // "venir".
    QTest::addRow("infinitif_deux_lignes")
        << "EdInfinitif"
        << "colle"
        << "aller\r\nvenir"
        << "aller  venir" << autre + QStringLiteral("\r« aller  venir » n'est pas un verbe de la liste.");
    QTest::addRow("infinitif_emoji_cjk") << "EdInfinitif"
                                         << "tape"
                                         << "al😀l漢er"
                                         << "aller" << juste;
    // Committed through an input method, the CJK signs are dropped just as they are when typed.
    QTest::addRow("infinitif_methode_de_saisie") << "EdInfinitif"
                                                 << "methode"
                                                 << "漢字aller"
                                                 << "aller" << juste;
    // Pasted into the mood list, the trailing \n is dropped and no blank is left, unlike the tab
    // pasted into the tense list below.
    QTest::addRow("mode_avec_retour") << "cbMode"
                                      << "colle"
                                      << "indicatif\n"
                                      << "indicatif" << juste;
    // The lists' labels begin with a capital: a typed capital is kept, and
    // the answer compared without regard to case.
    QTest::addRow("mode_majuscules") << "cbMode"
                                     << "tape"
                                     << "INDICATIF"
                                     << "INDICATIF" << juste;
    QTest::addRow("mode_majuscule_initiale") << "cbMode"
                                             << "tape"
                                             << "Indicatif"
                                             << "Indicatif" << juste;
    // A right spelling of a wrong mood gets the diagnosis and, after \r, the subjunctive form of
    // the drawn verb.
    QTest::addRow("mode_autre_majuscule") << "cbMode"
                                          << "tape"
                                          << "Subjonctif"
                                          << "Subjonctif"
                                          << "Ce n'est pas ce mode.\rAu subjonctif présent, ce serait « que "
                                             "j'aille, que tu ailles… ».";
    QTest::addRow("temps_majuscule_initiale") << "cbTemps"
                                              << "tape"
                                              << "Présent"
                                              << "Présent" << juste;
    QTest::addRow("mode_emoji") << "cbMode"
                                << "colle"
                                << "indi😀catif"
                                << "indicatif" << juste;
    // The tab becomes a trailing blank, and the answer is still right.
    QTest::addRow("temps_tabulation") << "cbTemps"
                                      << "colle"
                                      << "présent\t"
                                      << "présent " << juste;
    // The decomposed accent is joined to its letter whether it is pasted, typed or committed by an
    // input method.
    QTest::addRow("temps_accent_decompose") << "cbTemps"
                                            << "colle"
                                            << "pre\u0301sent"
                                            << "présent" << juste;
    QTest::addRow("temps_accent_decompose_tape") << "cbTemps"
                                                 << "tape"
                                                 << "pre\u0301sent"
                                                 << "présent" << juste;
    QTest::addRow("temps_accent_decompose_methode") << "cbTemps"
                                                    << "methode"
                                                    << "pre\u0301sent"
                                                    << "présent" << juste;
    // The joined è makes "allèr", which is not in the list, so the message asks to check the
    // accents.
    QTest::addRow("infinitif_accent_decompose_tape")
        << "EdInfinitif"
        << "tape"
        << "alle\u0300r"
        << "allèr"
        << "Ce n'est pas cet infinitif.\r\rVérifiez les accents, les "
           "trémas ou les cédilles.\r« allèr » n'est pas un verbe de la liste.";
    // "présent " repeated 200 times, 1600 characters, is kept whole by the tense list; the limits
    // of 25 and 45 seen above do not apply to this field.
    QTest::addRow("temps_tres_long") << "cbTemps"
                                     << "colle" << QStringLiteral("présent ").repeated(200)
                                     << QStringLiteral("présent ").repeated(200)
                                     << "Ce n'est pas un temps.\rVérifiez l'orthographe.";
  }
  // Every answer is first set right, then the one field under test is cleared and refilled, so the
  // message depends on that field alone.
  void saisieDIdentification() {
    QFETCH(QString, champ);
    QFETCH(QString, comment);
    QFETCH(QString, texte);
    QFETCH(QString, garde);
    TBanc b;
    b.options.ParamTestId = OptionsUnModele(ParamTestIdDefaut(), 3, 25);  // aller, the whole tense
    b.Ouvrir(b.Id());
    TFrmTestId* f = b.Id();
    f->EdInfinitif->setText(QStringLiteral("aller"));
    f->cbMode->setEditText(QStringLiteral("Indicatif"));
    // cbExitMode runs between setting the mood and setting the tense, in the order the focus would
    // take, so Présent is set in the tense list that matches Indicatif.
    f->cbExitMode();
    f->cbTemps->setEditText(QStringLiteral("Présent"));
    // EdInfinitif is not a combo box, so findChild returns null for it, and the line below falls
    // back to EdInfinitif.
    auto* combo = f->findChild<QComboBox*>(champ);
    QLineEdit* ligne = combo ? combo->lineEdit() : f->EdInfinitif;
    // The right answer set earlier is cleared, so only the row's text is judged.
    ligne->clear();
    ligne->setFocus();
    if (comment == QStringLiteral("colle")) {
      QApplication::clipboard()->setText(texte);
      ligne->paste();
    } else if (comment == QStringLiteral("methode")) {
      // Only a commit string is set, with no preedit, so the text arrives all at once, as an input
      // method sends a finished word.
      QInputMethodEvent e;
      e.setCommitString(texte);
      QApplication::sendEvent(ligne, &e);
    } else {
      // The keys go where the window sends them: to the list, which
      // passes them on to its line.
      Taper(combo ? static_cast<QWidget*>(combo) : ligne, texte);
    }
    // What the field kept is checked before the correction, so a filter fault and a message fault
    // are reported apart.
    QCOMPARE(ligne->text(), garde);
    f->btnCorrection->click();
    QTEST(b.reponses.Dernier(), "message");
  }

  // F1 opens the page of the exercise, whichever answer has the focus; the
  // messages of the window carry the same page.
  void f1DansLesExercices_data() {
    // The exercise, a field of its window, the help context expected and the page it maps to.
    QTest::addColumn<int>("test");
    QTest::addColumn<QString>("champ");
    QTest::addColumn<int>("aide");
    QTest::addColumn<QString>("page");
    QTest::addRow("classer") << int(otCl) << "LstBVerbe2" << 10 << "exercice-classer.html";
    QTest::addRow("identifier") << int(otId) << "cbTemps" << 11 << "exercice-identifier.html";
    QTest::addRow("conjuguer") << int(otCn) << "EdFlechir" << 12 << "exercice-conjuguer.html";
  }
  void f1DansLesExercices() {
    QFETCH(int, test);
    QFETCH(QString, champ);
    QFETCH(int, aide);
    TBanc b;
    TFrmExercice* f = b.Fenetre(static_cast<TOptionTest>(test));
    b.Ouvrir(f);
    auto* w = f->findChild<QWidget*>(champ);
    QVERIFY(w);
    w->setFocus();
    // F1 goes to whichever widget holds the focus, so every field has to pass it to the exercise's
    // context.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(b.frm->Aide().DernierContexte(), aide);
    QTEST(b.frm->Aide().PageDuContexte(aide), "page");
    f->btnHelp->click();
    // The hint message carries the same context as F1.
    QCOMPARE(b.reponses.aides.last(), aide);
  }

  // F1 on a control of each page of the options dialog opens that page's
  // part of the help; on the buttons, the part of the exercise's options.
  void f1DansLesOptions_data() {
    // One control per page, in page order, the anchor of each page in the help, and the anchor for
    // the dialog's buttons.
    QTest::addColumn<int>("test");
    QTest::addColumn<QStringList>("champs");  // a control of each page, in order
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QString>("dialogue");
    QTest::addRow("identifier") << int(otId)
                                << QStringList{"chkFreqCourant", "lvOptionGrp", "ChkTcPas", "RdPerOne"}
                                << QStringList{"frequence", "groupe", "mode-temps-identifier",
                                               "personne-identifier"}
                                << "options-identifier";
    QTest::addRow("conjuguer") << int(otCn)
                               << QStringList{"chkGrossiers", "sbCocherVerbe", "ChkModImp", "ChkPerPlu3"}
                               << QStringList{"frequence", "groupe", "mode-temps-conjuguer",
                                              "personne-conjuguer"}
                               << "options-conjuguer";
    // Classification has only two pages, so its lists have two entries.
    QTest::addRow("classer") << int(otCl) << QStringList{"chkFreqCourant", "tbcGroupe"}
                             << QStringList{"frequence", "groupe"} << "options-classer";
  }
  void f1DansLesOptions() {
    QFETCH(int, test);
    QFETCH(QStringList, champs);
    QFETCH(QStringList, pages);
    QFETCH(QString, dialogue);
    TBanc b;
    b.OuvrirOptions(static_cast<TOptionTest>(test));
    TFrmOptionTest* d = b.Dlg();
    TAide& aide = b.frm->Aide();
    // Every page of the dialog maps into this one help file, each to its own anchor.
    const QString fichier = QStringLiteral("options-exercices.html#");
    for (int p = 0; p < champs.size(); ++p) {
      d->pgcOption->setCurrentIndex(p);
      // Checks the page switch was accepted, since leaving a page can be refused.
      QCOMPARE(d->pgcOption->currentIndex(), p);
      auto* w = d->findChild<QWidget*>(champs[p]);
      QVERIFY2(w, qPrintable(champs[p]));
      w->setFocus();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
      QCOMPARE(aide.PageDuContexte(aide.DernierContexte()), fichier + pages[p]);
    }
    // On the buttons, which belong to no page, F1 opens the anchor of the dialog as a whole.
    d->btnCancel->setFocus();
    QTest::keyClick(d->btnCancel, Qt::Key_F1);
    QCOMPARE(aide.PageDuContexte(aide.DernierContexte()), fichier + dialogue);
    d->reject();
  }

  // -----------------------------------------------------------------------
  // The classification exercise

  void classementAuClavier() {
    TBanc b;
    b.Ouvrir(b.Cl());
    TFrmTestCl* f = b.Cl();
    QCOMPARE(f->windowTitle(), QStringLiteral("Classer les verbes"));
    QCOMPARE(f->LigneStatut->text(), QStringLiteral("Placez chaque verbe dans son groupe"));
    // Box 0 holds the verbs still to place, 10 of them; boxes 1 to 3 are the groups.
    const int n = f->LstBVerbe[0]->count();
    QCOMPARE(n, 10);
    QCOMPARE(QApplication::focusWidget(), f->LstBVerbe[0]);
    // Alt+group released sends the selected verb to its group's box; Alt
    // and the group boxes' own keys do not take the focus away.
    for (int k = 0; k < n; ++k) {
      // The first verb in box 0 is the one selected: the current row is checked to be 0 on each
      // pass.
      const int g = TExerciceClassement::Groupe(f->Exercice().Boites[0][0]);
      QCOMPARE(f->LstBVerbe[0]->currentRow(), 0);
      // Qt's digit key codes are consecutive, so Key_0 + g is the key of group g; Alt with that
      // key sends the verb and leaves box 0 one shorter.
      QTest::keyClick(f->windowHandle(), Qt::Key(Qt::Key_0 + g), Qt::AltModifier);
      QCOMPARE(f->LstBVerbe[0]->count(), n - k - 1);
    }
    int places = 0;
    for (int g = 1; g <= 3; ++g) places += f->LstBVerbe[static_cast<std::size_t>(g)]->count();
    // Every verb ended up in a group box.
    QCOMPARE(places, n);
    // Without a verb chosen, Alt+digit and Alt+V go to a box.
    QTest::keyClick(f->windowHandle(), Qt::Key_2, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), f->LstBVerbe[2]);
    QCOMPARE(f->LstBVerbe[0]->count(), 0);
    QTest::keyClick(f->windowHandle(), Qt::Key_V, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), f->LstBVerbe[0]);
    f->btnCorrection->click();
    QCOMPARE(b.reponses.Dernier(), QStringLiteral("Tout est juste."));
    // All 10 placed right earn 10 points, one per verb.
    QCOMPARE(f->lbNbPoint->text(), QStringLiteral("10"));
  }

  void classementFauxPuisSolution() {
    TBanc b;
    b.Ouvrir(b.Cl());
    TFrmTestCl* f = b.Cl();
    f->btnCorrection->click();
    // Correcting while verbs remain unplaced gives this message only.
    QCOMPARE(b.reponses.Dernier(), QStringLiteral("Il reste des verbes à classer."));
    // Everything into the first group: the others are marked.
    int erreurs = 0, justes = 0;
    // Each pass moves the first unplaced verb into box 1, counting the right and wrong placements
    // from the verb's true group.
    while (f->LstBVerbe[0]->count() > 0) {
      const int g = TExerciceClassement::Groupe(f->Exercice().Boites[0][0]);
      (g == 1 ? justes : erreurs)++;
      f->DragDropBox(0, 0, 1);
    }
    // The seeded draw puts more than one verb of another group among the 10, which the plural
    // message below needs.
    QVERIFY(erreurs > 1);
    f->btnCorrection->click();
    QCOMPARE(b.reponses.Dernier(), QStringLiteral("Il y a %1 erreurs.").arg(erreurs));
    int marques = 0;
    // A verb placed wrong is marked with a trailing dot, so the dots count the errors.
    for (const QString& t : f->Textes(1)) marques += t.endsWith(QLatin1Char('.'));
    QCOMPARE(marques, erreurs);
    // Correcting again marks nothing twice.
    f->btnCorrection->click();
    // A second correction adds no second dot.
    for (const QString& t : f->Textes(1)) QVERIFY(!t.endsWith(QStringLiteral("..")));
    // A marked verb moved loses its mark.
    int marque = -1;
    for (int i = 0; i < f->LstBVerbe[1]->count() && marque < 0; ++i)
      if (f->Textes(1)[i].endsWith(QLatin1Char('.'))) marque = i;
    // chopped(1) removes the dot to get the bare verb.
    const QString verbe = f->Textes(1)[marque].chopped(1);
    f->DragDropBox(1, marque, 0);
    // Moved back to box 0, the verb arrives at the end of that box without its mark.
    QCOMPARE(f->Textes(0).last(), verbe);
    // The solution: one point per verb already in its place.
    f->btnSolution->click();
    // The solution earns a point for each verb placed right before it, which is justes; the verb
    // moved back was a wrong one, so the count is unchanged.
    QCOMPARE(f->lbNbPoint->text(), QString::number(justes));
    QVERIFY(f->LstBVerbe[0]->count() == 0);
    for (int g = 1; g <= 3; ++g)
      for (const auto& item : f->Exercice().Boites[static_cast<std::size_t>(g)]) {
        QCOMPARE(TExerciceClassement::Groupe(item), g);
        QVERIFY(!item.Marque());
      }
    f->btnHelp->click();
    QVERIFY(b.reponses.Dernier().startsWith(QStringLiteral("Groupe 1 : le verbe se termine par -er")));
    // "A&utre": ten new verbs.
    f->btnCorrection->click();
    QCOMPARE(f->lbNbTest->text(), QStringLiteral("2"));
    QCOMPARE(f->LstBVerbe[0]->count(), 10);
    // "A&utre" draws 10 fresh verbs into box 0 and empties the group boxes.
    QCOMPARE(f->LstBVerbe[1]->count() + f->LstBVerbe[2]->count() + f->LstBVerbe[3]->count(), 0);
  }

  // -----------------------------------------------------------------------
  // Nothing to draw

  void rienATirerOuvreLesOptions_data() {
    QTest::addColumn<int>("test");
    QTest::addRow("identification") << int(otId);
    QTest::addRow("conjugaison") << int(otCn);
    QTest::addRow("classement") << int(otCl);
  }
  void rienATirerOuvreLesOptions() {
    QFETCH(int, test);
    const auto t = static_cast<TOptionTest>(test);
    TBanc b;
    // A reference into the stored record of the exercise under test, so the change below reaches
    // the window.
    TParamTest& p = t == otId   ? b.options.ParamTestId
                    : t == otCn ? b.options.ParamTestCn
                                : b.options.ParamTestCl;
    p = SansModele(p);
    // The first question, kAbandon, is answered Yes, which opens the options; any later question
    // gets No.
    b.reponses.reponses = {TBouton::Oui};
    bool page = false, vide = false;
    QString groupe;
    QuandModale<TFrmOptionTest>([&](TFrmOptionTest* d) {
      // The dialog opens on the frequency page.
      page = d->pgcOption->currentIndex() == PageFrequence;
      // The record selected nothing: the group page is reached at once and
      // asks for a model.
      d->pgcOption->setCurrentIndex(PageGroupe);
      // Leaving the first page is allowed at once. IconeOnglet(1) gives 1, the same value
      // listeDesModelesEtTouches reads for a group whose rows are all unchecked.
      vide = d->pgcOption->currentIndex() == PageGroupe && d->IconeOnglet(1) == 1;
      // Validating with no model is refused; its message is kept to check against the exercise.
      d->btnValidateClick();
      groupe = b.reponses.Dernier();
      d->ChoisirGroupe(2);
      d->lvOptionGrp->topLevelItem(0)->setCheckState(0, Qt::Checked);
      // Classification needs at least two groups, so it also gets a model of group 1.
      if (t == otCl) {
        d->ChoisirGroupe(1);
        d->lvOptionGrp->topLevelItem(0)->setCheckState(0, Qt::Checked);
      }
      // This second validation is accepted and closes the dialog.
      d->btnValidateClick();
    });
    TFrmExercice* f = b.Fenetre(t);
    b.Montrer(f);
    // The wait ends once the dialog has closed and the question has been asked.
    QTRY_VERIFY(!b.Dlg()->isVisible() && b.reponses.messages.contains(kAbandon));
    QVERIFY(page);
    QVERIFY(vide);
    QCOMPARE(groupe, t == otCl ? QStringLiteral("Vous devez choisir au moins deux groupes.")
                               : QStringLiteral("Vous devez choisir au moins un groupe."));
    // After valid options, the window draws its first question and stays open.
    QTRY_COMPARE(f->lbNbTest->text(), QStringLiteral("1"));
    QVERIFY(f->isVisible());
    QVERIFY(f->btnSolution->isEnabled());
  }

  // Records that no dialog lets through but that allow no question (an
  // options file of another version, edited by hand): the window offers the
  // options, whose "&Valider" names what is missing; given up, the window
  // closes rather than drawing for ever.
  void optionsSansQuestion_data() {
    QTest::addColumn<int>("test");
    // The offset that changed. A valeur of -1 means no tense at all, and a valeur above 0xFF puts
    // its low byte among the excluded lists.
    QTest::addColumn<int>("champ");  // the offset changed
    QTest::addColumn<int>("valeur");
    QTest::addColumn<QString>("message");
    QTest::addRow("identification_sans_mode")
        << int(otId) << int(TParamTest::OfsModes) << 0 << "Vous devez choisir au moins un mode.";
    // No tense: the dialog's rules uncheck every mood as it opens.
    QTest::addRow("identification_sans_temps")
        << int(otId) << int(TParamTest::OfsTpSimples) << -1 << "Vous devez choisir au moins un mode.";
    QTest::addRow("conjugaison_sans_mode")
        << int(otCn) << int(TParamTest::OfsModes) << 0 << "Vous devez choisir au moins un mode.";
    // Rare verbs only: every verb of the test lexicon is common.
    QTest::addRow("conjugaison_liste_vide")
        << int(otCn) << int(TParamTest::OfsFreqExigees) << 0x100 + int(FqCourant)
        << "Il n'y a pas de verbes correspondant aux options choisies.";
    QTest::addRow("classement_liste_vide")
        << int(otCl) << int(TParamTest::OfsFreqExigees) << 0x100 + int(FqCourant)
        << "Il n'y a pas de verbes correspondant aux options choisies.";
  }
  void optionsSansQuestion() {
    QFETCH(int, test);
    QFETCH(int, champ);
    QFETCH(int, valeur);
    const auto t = static_cast<TOptionTest>(test);
    TBanc b;
    TParamTest& p = t == otId   ? b.options.ParamTestId
                    : t == otCn ? b.options.ParamTestCn
                                : b.options.ParamTestCl;
    // The offset to write when the value is an ordinary one.
    const auto ofs = static_cast<std::size_t>(champ);
    // Both tense words are cleared, so that no mood has any tense left.
    if (valeur < 0) {  // no tense at all
      p.DefinirMot(TParamTest::OfsTpSimples, 0);
      p.DefinirMot(TParamTest::OfsTpComposes, 0);
    } else if (valeur > 0xFF) {  // lists excluded instead of required
      // The required lists are cleared and the low byte of the value, FqCourant, is excluded, so
      // that every verb of the lexicon is rejected.
      p.DefinirOctet(TParamTest::OfsFreqExigees, 0);
      p.DefinirOctet(TParamTest::OfsFreqExclues, static_cast<std::uint8_t>(valeur & 0xFF));
    } else if (ofs == TParamTest::OfsModes) {
      p.DefinirMot(ofs, static_cast<std::uint16_t>(valeur));
    } else {
      p.DefinirOctet(ofs, static_cast<std::uint8_t>(valeur));
    }
    // Yes to the first question opens the options. The callback's validation is refused and the
    // dialog is cancelled, so the window asks again, gets No from the empty queue, and closes.
    b.reponses.reponses = {TBouton::Oui};
    QString valider;
    QuandModale<TFrmOptionTest>([&](TFrmOptionTest* d) {
      // The validation's message is saved before reject, because more messages follow once the
      // dialog closes.
      d->btnValidateClick();
      valider = b.reponses.Dernier();
      d->reject();
    });
    TFrmExercice* f = b.Fenetre(t);
    b.Montrer(f);
    // Here the window stays open with an empty box, and the dialog is reached only through its
    // button; valider is filled by the callback during that click.
    if (t == otCl) {
      // The classification never gives up: its test is empty, and right.
      QVERIFY(f->isVisible());
      QCOMPARE(b.Cl()->LstBVerbe[0]->count(), 0);
      f->btnCorrection->click();
      QCOMPARE(b.reponses.Dernier(), QStringLiteral("Tout est juste."));
      f->btnOptions->click();
      QTEST(valider, "message");
      return;
    }
    QTRY_VERIFY(!f->isVisible());
    QTEST(valider, "message");
    // Asked again after the options were left as they were, and answered No.
    QCOMPARE(b.reponses.messages.count(kAbandon), 2);
    QCOMPARE(b.reponses.messages.last(), kAbandon);
  }

  void rienATirerNonFerme() {
    TBanc b;
    b.options.ParamTestCn = SansModele(b.options.ParamTestCn);
    // No to the first question closes the window without opening the options.
    b.reponses.reponses = {TBouton::Non};
    b.Montrer(b.Cn());
    QTRY_VERIFY(!b.Cn()->isVisible());
    QCOMPARE(b.reponses.messages, QStringList{kAbandon});
    // The question carries context 12, the one F1 opens in the conjugation exercise.
    QCOMPARE(b.reponses.aides.last(), 12);
    // Opened again with options that allow verbs: a fresh start.
    b.options.ParamTestCn = ParamTestCnDefaut();
    b.Ouvrir(b.Cn());
    QCOMPARE(b.Cn()->lbNbTest->text(), QStringLiteral("1"));
  }

  // -----------------------------------------------------------------------
  // The options dialog

  void dialogueSelonLExercice_data() {
    QTest::addColumn<int>("test");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<int>("aide");
    QTest::addColumn<bool>("modeTemps");
    QTest::addColumn<bool>("impersonnels");
    // The help context of each visible page, in page order.
    QTest::addColumn<QList<int>>("aidesPages");
    QTest::addRow("identifier") << int(otId) << "Options identifier" << 15 << true << true
                                << QList<int>{74, 46, 57, 48};
    QTest::addRow("conjuguer") << int(otCn) << "Options conjuguer" << 16 << true << false
                               << QList<int>{74, 46, 49, 47};
    QTest::addRow("classer") << int(otCl) << "Options classer" << 14 << false << false << QList<int>{74, 46};
  }
  void dialogueSelonLExercice() {
    QFETCH(int, test);
    QFETCH(bool, modeTemps);
    QFETCH(bool, impersonnels);
    QFETCH(QList<int>, aidesPages);
    TBanc b;
    b.OuvrirOptions(static_cast<TOptionTest>(test));
    TFrmOptionTest* d = b.Dlg();
    QTEST(d->windowTitle(), "titre");
    QTEST(TAide::ContexteDe(d), "aide");
    QCOMPARE(d->pgcOption->currentIndex(), int(PageFrequence));
    // The mood and tense page and the person page are shown for identification and conjugation
    // only.
    QCOMPARE(d->pgcOption->isTabVisible(PageModeTemps), modeTemps);
    QCOMPARE(d->pgcOption->isTabVisible(PagePersonne), modeTemps);
    // The infinitive and participle boxes are shown for identification only.
    QCOMPARE(!d->ChkModes[ModeInf]->isHidden(), impersonnels);
    QCOMPARE(!d->ChkModes[ModePar]->isHidden(), impersonnels);
    // The person group box appears in identification only, the singular box in conjugation only.
    QCOMPARE(!d->gbPersonnes->isHidden(), test == otId);
    QCOMPARE(!d->gbSingulier->isHidden(), test == otCn);
    // The lists no verb of the test lexicon carries are disabled, with a hint;
    // the common verbs are asked, crude verbs refused.
    for (QCheckBox* c : {d->chkFreqDFG, d->chkFreqENF, d->chkFreqEDB}) {
      QCOMPARE(c->checkState(), Qt::PartiallyChecked);
      QVERIFY(!c->isEnabled());
      QVERIFY(c->toolTip().contains(QStringLiteral("n'est pas disponible")));
    }
    QVERIFY(d->lbListesIndisponibles->isVisible());
    QCOMPARE(d->chkFreqCourant->checkState(), Qt::Checked);
    QVERIFY(d->chkFreqCourant->isEnabled());
    QVERIFY(!d->chkGrossiers->isChecked());
    QCOMPARE(QApplication::focusWidget(), d->chkFreqCourant);
    // The model list stays empty until the first page is left.
    QCOMPARE(d->lvOptionGrp->topLevelItemCount(), 0);  // filled when the first page is left
    QVERIFY(d->btnValidate->isDefault());
    // F1 on each page opens its topic.
    for (int p = 0; p < aidesPages.size(); ++p) {
      d->pgcOption->setCurrentIndex(p);
      QCOMPARE(d->pgcOption->currentIndex(), p);
      // The tab widget and its current page both carry the page's help context.
      QCOMPARE(TAide::ContexteDe(d->pgcOption), aidesPages[p]);
      QCOMPARE(TAide::ContexteDe(d->pgcOption->currentWidget()), aidesPages[p]);
    }
    d->pgcOption->setCurrentIndex(PageGroupe);
    // Group 3 offers the defective verbs' models to the classification only.
    d->ChoisirGroupe(3);
    bool defectifs = false;
    for (int i = 0; i < d->lvOptionGrp->topLevelItemCount(); ++i)
      defectifs = defectifs || d->lvOptionGrp->topLevelItem(i)->text(0) == QStringLiteral("comparoir");
    QCOMPARE(defectifs, test == otCl);
    d->reject();
  }

  // The rules between the mood and tense boxes, clicked as a learner does.
  void reglesDesModesEtTemps_data() {
    QTest::addColumn<int>("test");
    QTest::addColumn<QStringList>("clics");
    // Each box named in this list must be both unchecked and disabled after the clicks.
    QTest::addColumn<QStringList>("decochees");  // unchecked and disabled
    QTest::addColumn<QStringList>("cochees");
    // Unchecking the indicative disables the present's simple past, the future, the compound past
    // and the two anterior tenses, while the imperfect, the pluperfect and the subjunctive stay
    // checked.
    QTest::addRow("sans_indicatif") << int(otId) << QStringList{"ChkModInd"}
                                    << QStringList{"ChkTsPsi", "ChkTsFsi", "ChkTcPco", "ChkTcPan", "ChkTcFan"}
                                    << QStringList{"ChkTsImp", "ChkTcPqp", "ChkModSub"};
    // With both moods unchecked, the imperfect and the pluperfect go too, while the present and
    // the compound past stay.
    QTest::addRow("sans_indicatif_ni_subjonctif")
        << int(otId) << QStringList{"ChkModInd", "ChkModSub"} << QStringList{"ChkTsImp", "ChkTcPqp"}
        << QStringList{"ChkTsPre", "ChkTcPas"};
    // Unchecking both tenses leaves these three moods checked.
    QTest::addRow("sans_present_ni_passe")
        << int(otId) << QStringList{"ChkTsPre", "ChkTcPas"} << QStringList{}
        << QStringList{"ChkModInd", "ChkModSub", "ChkModCnd"};
    // The conditional is unchecked and then checked again.
    QTest::addRow("conditionnel_recoche") << int(otCn) << QStringList{"ChkModCnd", "ChkModCnd"}
                                          << QStringList{} << QStringList{"ChkModCnd", "ChkTsPre"};
  }
  void reglesDesModesEtTemps() {
    QFETCH(int, test);
    QFETCH(QStringList, clics);
    QFETCH(QStringList, decochees);
    QFETCH(QStringList, cochees);
    TBanc b;
    b.OuvrirOptions(static_cast<TOptionTest>(test));
    TFrmOptionTest* d = b.Dlg();
    d->pgcOption->setCurrentIndex(PageModeTemps);
    // Real clicks in the order given, so the dialog's rules run one after another as they would
    // for a learner.
    for (const QString& c : clics) b.Cliquer(d->findChild<QCheckBox*>(c));
    for (const QString& c : decochees) {
      auto* x = d->findChild<QCheckBox*>(c);
      QVERIFY2(!x->isChecked() && !x->isEnabled(), qPrintable(c));
    }
    for (const QString& c : cochees) QVERIFY2(d->findChild<QCheckBox*>(c)->isChecked(), qPrintable(c));
    // Without the present and the compound past, the imperative, the infinitive and the participle
    // are unchecked.
    if (clics.contains(QStringLiteral("ChkTcPas"))) {
      QVERIFY(!d->ChkModes[ModeImp]->isChecked());
      QVERIFY(!d->ChkModes[ModeInf]->isChecked() && !d->ChkModes[ModePar]->isChecked());
    }
    // Two clicks on the same box make the re-check case.
    if (clics.size() == 2 && clics[0] == clics[1]) {
      // Checked again, the conditional's past tenses come back unchecked.
      QVERIFY(d->ChkTemps[CtPasse1]->isEnabled() && !d->ChkTemps[CtPasse1]->isChecked());
    }
    d->reject();
  }

  // "&Valider" refuses what no question could be drawn from, with its
  // message, and stays open on its page.
  void messagesDeValider_data() {
    QTest::addColumn<int>("test");
    QTest::addColumn<QStringList>("clics");
    QTest::addColumn<QString>("message");
    QTest::addRow("aucun_mode") << int(otId) << QStringList{"ChkModInd", "ChkModSub", "ChkModCnd",
                                                            "ChkModImp", "ChkModInf", "ChkModPar"}
                                << "Vous devez choisir au moins un mode.";
    // Unchecking and rechecking the conditional brings its past tenses back unchecked, as
    // reglesDesModesEtTemps shows, and the present is unchecked between the two clicks, so the
    // conditional is left with no tense.
    QTest::addRow("conditionnel_sans_temps")
        << int(otId) << QStringList{"ChkModCnd", "ChkTsPre", "ChkModCnd"}
        << "Conditionnel sélectionné, mais vous n'avez pas choisi de temps lui correspondant.";
    QTest::addRow("aucune_personne") << int(otCn) << QStringList{"ChkPerSin1", "ChkPerSin2", "ChkPerSin3",
                                                                 "ChkPerPlu1", "ChkPerPlu2", "ChkPerPlu3"}
                                     << "Vous devez choisir au moins une personne.";
    // The moods other than the imperative are unchecked, then tu, nous and vous, the imperative's
    // persons, are excluded.
    QTest::addRow("imperatif_sans_ses_personnes")
        << int(otCn)
        << QStringList{"ChkModInd", "ChkModSub", "ChkModCnd", "ChkPerSin2", "ChkPerPlu1", "ChkPerPlu2"}
        << "Vous avez choisi le mode impératif mais \rvous avez exclu les personnes correspondantes: \r"
           "- 2° personne du singulier: tu\r- 1° personne du pluriel: nous\r- 2° personne du pluriel: vous.";
  }
  void messagesDeValider() {
    QFETCH(int, test);
    QFETCH(QStringList, clics);
    TBanc b;
    // A copy taken before the dialog opens, to show after the refusal that nothing was stored.
    const TParamTest avant = test == otId ? b.options.ParamTestId : b.options.ParamTestCn;
    b.OuvrirOptions(static_cast<TOptionTest>(test));
    TFrmOptionTest* d = b.Dlg();
    d->pgcOption->setCurrentIndex(PageModeTemps);
    for (const QString& c : clics) {
      // The person boxes live on the person page, which is shown before they are clicked.
      if (c.startsWith(QStringLiteral("ChkPer"))) d->pgcOption->setCurrentIndex(PagePersonne);
      b.Cliquer(d->findChild<QCheckBox*>(c));
    }
    // The page showing when validation is tried; the dialog must stay on it after the refusal.
    const int page = d->pgcOption->currentIndex();
    b.Cliquer(d->btnValidate);
    QTEST(b.reponses.Dernier(), "message");
    QVERIFY(d->isVisible());
    QCOMPARE(d->pgcOption->currentIndex(), page);
    QCOMPARE(test == otId ? b.options.ParamTestId : b.options.ParamTestCn, avant);
    d->reject();
  }

  // Rare verbs only, from a test lexicon whose verbs are all common: the
  // message, and the first page stays; the whole lexicon, crude verbs
  // accepted, is stored.
  void frequenceSansVerbe() {
    TBanc b;
    b.OuvrirOptions(otCn);
    TFrmOptionTest* d = b.Dlg();
    // The box cycles through three states: checked, then unchecked, then partially checked.
    b.Cliquer(d->chkFreqCourant);  // checked to unchecked: the verbs outside the list
    QCOMPARE(d->chkFreqCourant->checkState(), Qt::Unchecked);
    // Leaving the first page while no verb matches shows the message, and the dialog stays on the
    // first page.
    d->pgcOption->setCurrentIndex(PageGroupe);
    QCOMPARE(b.reponses.Dernier(),
             QStringLiteral("Il n'y a pas de verbes correspondant aux options choisies."));
    QCOMPARE(d->pgcOption->currentIndex(), int(PageFrequence));
    QCOMPARE(d->chkFreqCourant->checkState(), Qt::Unchecked);
    // The second click brings the partially checked state, which allows every verb; the crude
    // verbs are then accepted as well.
    b.Cliquer(d->chkFreqCourant);  // unchecked to grayed: every verb
    b.Cliquer(d->chkGrossiers);
    d->pgcOption->setCurrentIndex(PageGroupe);
    QCOMPARE(d->pgcOption->currentIndex(), int(PageGroupe));
    d->btnValidateClick();
    // Neither required nor excluded lists are stored, and the list is marked as changed.
    QCOMPARE(b.options.ParamTestCn.Octet(TParamTest::OfsFreqExigees), 0);
    QCOMPARE(b.options.ParamTestCn.Octet(TParamTest::OfsFreqExclues), 0);
    QCOMPARE(b.options.ParamTestCn.Octet(TParamTest::OfsListeModifiee), 1);
  }

  // A disabled list cannot be clicked into a condition.
  void listeIndisponibleSansEffet() {
    TBanc b;
    b.OuvrirOptions(otId);
    TFrmOptionTest* d = b.Dlg();
    // A click on the disabled box leaves its state unchanged.
    b.Cliquer(d->chkFreqENF);
    QCOMPARE(d->chkFreqENF->checkState(), Qt::PartiallyChecked);
    d->btnValidateClick();
    QCOMPARE(b.options.ParamTestId.Octet(TParamTest::OfsFreqExigees), FqCourant);
    // Nothing changed, so the list is not marked as changed.
    QCOMPARE(b.options.ParamTestId.Octet(TParamTest::OfsListeModifiee), 0);
  }

  // The model lists, their counts and tab pictures, and the keys released
  // with Alt alone.
  void listeDesModelesEtTouches() {
    TBanc b;
    b.OuvrirOptions(otId);
    TFrmOptionTest* d = b.Dlg();
    d->pgcOption->setCurrentIndex(PageGroupe);
    // The group page opens on group 1, whose first model row is checked; the third column holds a
    // count of at least 1.
    QCOMPARE(d->Groupe(), 1);
    QVERIFY(d->lvOptionGrp->topLevelItemCount() > 0);
    QTreeWidgetItem* premier = d->lvOptionGrp->topLevelItem(0);
    QCOMPARE(premier->checkState(0), Qt::Checked);
    QVERIFY(premier->text(2).toInt() >= 1);
    QCOMPARE(d->sbCocherVerbe->toolTip(), QStringLiteral("Cocher ou décocher l'ensemble des verbes (Alt+C)"));

    // Alt+2 selects the second tab, index 1, which holds group 2's models.
    QTest::keyClick(d->windowHandle(), Qt::Key_2, Qt::AltModifier);
    QCOMPARE(d->tbcGroupe->currentIndex(), 1);
    QStringList modeles;
    for (int i = 0; i < d->lvOptionGrp->topLevelItemCount(); ++i)
      modeles << d->lvOptionGrp->topLevelItem(i)->text(0);
    QVERIFY(modeles.contains(QStringLiteral("finir")));
    // Alt+C: the button's own state starts off, so the first use checks
    // every row, the second unchecks them and the tab shows the empty group.
    QTest::keyClick(d->windowHandle(), Qt::Key_C, Qt::AltModifier);
    for (int i = 0; i < d->lvOptionGrp->topLevelItemCount(); ++i)
      QCOMPARE(d->lvOptionGrp->topLevelItem(i)->checkState(0), Qt::Checked);
    // For group 2, all rows checked read 0 and all rows unchecked read 1.
    QCOMPARE(d->IconeOnglet(2), 0);
    QTest::keyClick(d->windowHandle(), Qt::Key_C, Qt::AltModifier);
    for (int i = 0; i < d->lvOptionGrp->topLevelItemCount(); ++i)
      QCOMPARE(d->lvOptionGrp->topLevelItem(i)->checkState(0), Qt::Unchecked);
    QCOMPARE(d->IconeOnglet(2), 1);
    // The keypad digit with Alt works like the main-row digit.
    QTest::keyClick(d->windowHandle(), Qt::Key_3, Qt::KeypadModifier | Qt::AltModifier);
    QCOMPARE(d->tbcGroupe->currentIndex(), 2);
    // Every row of every group unchecked: the group page is not left.
    for (int g : {1, 3}) {
      d->ChoisirGroupe(g);
      for (int i = 0; i < d->lvOptionGrp->topLevelItemCount(); ++i)
        d->lvOptionGrp->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    }
    d->pgcOption->setCurrentIndex(PageModeTemps);
    // Leaving the page is refused with this message, and the group page stays.
    QCOMPARE(b.reponses.Dernier(), QStringLiteral("Vous devez choisir au moins un groupe."));
    QCOMPARE(d->pgcOption->currentIndex(), int(PageGroupe));
    // "&Annuler" keeps the stored record.
    d->btnCancel->click();
    // "&Annuler" leaves the stored record equal to the default.
    QCOMPARE(b.options.ParamTestId, ParamTestIdDefaut());
  }

  void validerSansChangementNeReconstruitPas() {
    TBanc b;
    b.OuvrirOptions(otCl);
    // The group page is visited only to fill its lists, and nothing is changed before validating.
    b.Dlg()->pgcOption->setCurrentIndex(PageGroupe);
    b.Dlg()->btnValidateClick();
    QCOMPARE(b.Dlg()->result(), int(QDialog::Accepted));
    // The dialog is accepted, but OfsListeModifiee stays 0 because no choice changed.
    QCOMPARE(b.options.ParamTestCl.Octet(TParamTest::OfsListeModifiee), 0);
  }

  // The records are kept at closing when the preferences say so.
  void optionsGardeesSelonLesPreferences_data() {
    QTest::addColumn<bool>("garder");
    QTest::addRow("gardees") << true;
    QTest::addRow("par_defaut") << false;
  }
  void optionsGardeesSelonLesPreferences() {
    QFETCH(bool, garder);
    TBanc b;
    // PrSauveConjuguer decides whether the conjugation record is saved when the main window
    // closes.
    b.options.Preferences.PrSauveConjuguer = garder ? 1 : 0;
    b.OuvrirOptions(otCn);
    b.Dlg()->pgcOption->setCurrentIndex(PagePersonne);
    b.Dlg()->ChkPersonnes[pJe]->setChecked(false);
    b.Dlg()->btnValidateClick();
    // Closing the main window is the step at which the records are written.
    b.frm->close();
    // The program started again on the same folder.
    TOptionsProgramme options(&b.reponses, TBancPrincipal::Systeme(&b.largeurEcran));
    TConfigDemarrage c;
    c.CheminProgramme = b.dossier.path() + QStringLiteral("/rorur");
    c.DossierDonnees = QStringLiteral(RORUR_FIXTURE_DIR "/");
    // The language code is fixed at 0, and help errors are ignored, for this second program.
    c.CodeLangue = [] { return 0; };
    TFrmRorur suivant(c, options, b.reponses);
    suivant.Aide().SignalerErreur = [](const QString&) {};
    QVERIFY(suivant.Creer());
    const int personnes = options.ParamTestCn.Octet(TParamTest::OfsPersonnes);
    // Worked example: when the record is kept, it reads every person except je, that is
    // ToutesPersonnes with the bit of pJe cleared; otherwise it reads every person.
    QCOMPARE(personnes, garder ? ToutesPersonnes & ~(1 << pJe) : int(ToutesPersonnes));
  }
};

// QTEST_MAIN creates the application and runs every slot. The moc include that follows is needed
// because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestExercicesFenetres)
#include "TestExercicesFenetres.moc"
