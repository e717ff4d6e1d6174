// The views by mood and of all tenses and the verb information popup, on the
// offscreen platform: what each box shows for a mood, a sentence form, a
// voice, a gender and an order; the keys; the popup's title bar; the launch
// that opens the preferred view and reopens the verb in another; and, for
// the three views, that nothing is cut at their size, even with larger fonts.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include "BancConsultation.h"
#include "commun/BarreCommandes.h"
#include "commun/BoiteTemps.h"
#include "commun/EditVerbe.h"
#include "commun/GroupeInfoVerbe.h"
#include "commun/MenuVues.h"
#include "commun/Texte.h"
#include "consultation/EtatVue.h"
#include "engine/DataCnj.h"
#include "fenetres/consultation/FrmInfoVb.h"
#include "fenetres/consultation/FrmTrans.h"

using namespace rorur;
using namespace rorur::test;

namespace {

// The six lines of a box, trailing empty lines included.
QStringList Lignes(const TBoiteTemps* b) { return b->Lignes(); }

// The boxes of the view by mood that are shown, with their titles.
QStringList TitresVisibles(TFrmFlexMode* v) {
  // isVisibleTo asks whether the group would show within the view, so the list does not depend on
  // the window being on screen.
  QStringList r;
  for (QGroupBox* g : v->gpTemps)
    if (g->isVisibleTo(v)) r << g->title();
  return r;
}

// Each box becomes one string, its six lines joined by '|', so comparing the lists catches a
// change in any line of any box, in the order Boites returns them.
QStringList LignesDe(const TVueFormes* v) {
  QStringList r;
  for (const TBoiteTemps* b : v->Boites()) r << b->Lignes().join(QLatin1Char('|'));
  return r;
}

}  // namespace

// Qt Test runs each private slot as a test; initTestCase runs once before them and cleanup after
// each one.
class TestVues : public rorur::test::TTestFenetres {
  Q_OBJECT

 private slots:
  void initTestCase() {
    TTestFenetres::initTestCase();
    // The application font is saved once so that cleanup can put it back; rienNEstCoupe enlarges
    // it and leaves restoring it to cleanup.
    police_ = QApplication::font();
  }
  void cleanup() {
    TTestFenetres::cleanup();
    // Restoring after each test keeps an enlarged font from changing the sizes that later tests
    // compare exactly.
    QApplication::setFont(police_);
  }

  // ---------------------------------------------------------------------
  // View by mood

  void modeALOuverture() {
    TBanc b;
    // Every test creates the bench before using any of its views.
    QVERIFY(b.Creer());
    b.MontrerVue("finir", b.Mode());
    TFrmFlexMode* v = b.Mode();
    QCOMPARE(v->windowTitle(), QStringLiteral("Conjugaison par mode"));
    QCOMPARE(TitresVisibles(v),
             QStringList({"Présent", "Imparfait", "Passé simple", "Futur simple", "Passé composé",
                          "Plus-que-parfait", "Passé antérieur", "Futur antérieur"}));
    // Box 0 is the present. The pronouns are padded to one column so the verbs line up, and the
    // persons come in their numbered order when the view opens.
    QCOMPARE(Lignes(v->memTemps[0]), QStringList({"je    finis", "tu    finis", "il    finit",
                                                  "nous  finissons", "vous  finissez", "ils   finissent"}));
    // Box 7 is the future perfect: the auxiliary is padded too, making a second column before the
    // participle.
    QCOMPARE(Lignes(v->memTemps[7]).value(0), QStringLiteral("j'    aurai    fini"));
    QVERIFY(v->tlbtModes[ModeInd]->isChecked());
    QVERIFY(v->Barre->sbFormes[FpAffirmative]->isChecked());
    QCOMPARE(v->ModeActif(), ModeInd);
    QStringList etat;
    for (QLabel* l : v->pnlEtat) etat << l->text();
    QCOMPARE(etat, QStringList({" Voix active", " Mode Indicatif", " Forme affirmative", " Genre masculin"}));
    // The mood panel is sized to its text: its width is the text's horizontal advance plus 16
    // pixels.
    QCOMPARE(v->pnlEtat[1]->width(), v->pnlEtat[1]->fontMetrics().horizontalAdvance(etat[1]) + 16);
    QVERIFY(v->memTemps[0]->hasFocus());
    // Intransitive verb: no voice, no auxiliary.
    QVERIFY(v->Barre->gbVoix->isVisible());
    QVERIFY(!v->Barre->gbAux->isVisible());
  }

  void changerDeMode_data() {
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("titres");
    QTest::addColumn<QString>("premiere");
    QTest::addColumn<QString>("passe");
    QTest::addRow("subjonctif") << int(Qt::Key_S) << int(ModeSub)
                                << QStringList{"Présent", "Imparfait", "Passé", "Plus-que-parfait"}
                                << "que je    finisse"
                                << "que j'    aie      fini";
    QTest::addRow("conditionnel") << int(Qt::Key_C) << int(ModeCnd)
                                  << QStringList{"Présent", "Passé 1° forme", "Passé 2° forme"}
                                  << "je    finirais"
                                  << "j'    aurais   fini";
    QTest::addRow("imperatif") << int(Qt::Key_M) << int(ModeImp) << QStringList{"Présent", "Passé"} << ""
                               << "";
    QTest::addRow("participe") << int(Qt::Key_P) << int(ModePar) << QStringList{"Présent", "Passé"}
                               << "finissant"
                               << "fini";
    QTest::addRow("infinitif") << int(Qt::Key_N) << int(ModeInf) << QStringList{"Présent", "Passé"} << "finir"
                               << "avoir fini";
  }

  void changerDeMode() {
    QFETCH(int, touche);
    QFETCH(int, mode);
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue("finir", b.Mode());
    TFrmFlexMode* v = b.Mode();
    QTest::keyClick(v, static_cast<Qt::Key>(touche), Qt::AltModifier);
    QCOMPARE(int(v->ModeActif()), mode);
    QVERIFY(v->tlbtModes[static_cast<std::size_t>(mode)]->isChecked());
    QTEST(TitresVisibles(v), "titres");
    QTEST(Lignes(v->memTemps[0]).value(0), "premiere");
    QTEST(Lignes(v->memTemps[4]).value(0), "passe");
    // Panel 1 is rebuilt from the mood's label in LibModes, after a leading " Mode ".
    QCOMPARE(v->pnlEtat[1]->text(), QStringLiteral(" Mode ") + Q(LibModes[static_cast<std::size_t>(mode)]));
    // Back to the indicative: the eight boxes with their titles.
    QTest::keyClick(v, Qt::Key_I, Qt::AltModifier);
    // Back in the indicative, the boxes' titles are rewritten as well as their lines.
    QCOMPARE(TitresVisibles(v).size(), 8);
    QCOMPARE(v->gpTemps[4]->title(), QStringLiteral("Passé composé"));
    QCOMPARE(v->gpTemps[5]->title(), QStringLiteral("Plus-que-parfait"));
  }

  void imperatifDuModeGardeSesLignes() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue("finir", b.Mode());
    b.Mode()->ExChangerMode(ModeImp);
    // The imperative box keeps all six lines and leaves a person without an imperative empty,
    // unlike the compact box of the view of all tenses.
    QCOMPARE(Lignes(b.Mode()->memTemps[0]), QStringList({"", "finis", "", "finissons", "finissez", ""}));
  }

  void formesEnPlace() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue("finir", b.Mode());
    TFrmFlexMode* v = b.Mode();
    QTest::keyClick(v, Qt::Key_F7, Qt::ControlModifier);
    QTest::keyClick(v, Qt::Key_F12);
    QCOMPARE(Lignes(v->memTemps[0]),
             QStringList({"je ne finis pas", "tu ne finis pas", "il ne finit pas", "ils ne finissent pas",
                          "nous ne finissons pas", "vous ne finissez pas"}));
    QCOMPARE(v->pnlEtat[2]->text(), QStringLiteral(" Forme négative"));
    QVERIFY(v->Barre->sbFormes[FpNegative]->isChecked());
    QVERIFY(v->Barre->sbOrdrePronom->isChecked());
    // The gender recomputes the conjugation; the form stays.
    QTest::keyClick(v, Qt::Key_F11);
    QCOMPARE(Lignes(v->memTemps[0]).value(2), QStringLiteral("elle ne finit pas"));
    QCOMPARE(v->pnlEtat[3]->text(), QStringLiteral(" Genre féminin"));
    // A mood without interrogative form says so in each box.
    QTest::keyClick(v, Qt::Key_F8, Qt::ControlModifier);
    QTest::keyClick(v, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(Lignes(v->memTemps[0]),
             QStringList({"La forme n'existe pas pour ce mode et ce temps.", "", "", "", "", ""}));
    QTest::keyClick(v, Qt::Key_I, Qt::AltModifier);
    // In the indicative the present first singular is asked with "Est-ce que".
    QCOMPARE(Lignes(v->memTemps[0]).value(0), QStringLiteral("Est-ce que je finis ?"));
    // Ctrl+F10 returns to the affirmative form, which brings back the padded columns and the
    // status panel text.
    QTest::keyClick(v, Qt::Key_F10, Qt::ControlModifier);
    QCOMPARE(Lignes(v->memTemps[0]).value(0), QStringLiteral("je    finis"));
    QCOMPARE(v->pnlEtat[2]->text(), QStringLiteral(" Forme affirmative"));
  }

  void pouvoirPuis_data() {
    QTest::addColumn<int>("forme");
    QTest::addColumn<int>("voix");
    QTest::addColumn<QString>("premiere");
    QTest::addRow("affirmative") << int(FpAffirmative) << int(vActive) << "je    peux/puis";
    QTest::addRow("negative") << int(FpNegative) << int(vActive) << "je ne peux pas /ne puis pas";
    QTest::addRow("interrogative") << int(FpInterrogative) << int(vActive) << "puis-je ?";
    // The passive keeps the pronoun and auxiliary columns.
    QTest::addRow("passive") << int(FpAffirmative) << int(vPassive) << "je    suis     pu";
  }

  void pouvoirPuis() {
    QFETCH(int, forme);
    QFETCH(int, voix);
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue("pouvoir", b.Mode());
    TFrmFlexMode* v = b.Mode();
    // The voice is set before the form, and each call redraws the boxes.
    v->ExChangerVoix(static_cast<TVoix>(voix));
    v->ExChangerForme(forme);
    QTEST(Lignes(v->memTemps[0]).value(0), "premiere");
  }

  void voixEtAuxiliaireDuMode() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue("passer", b.Mode());
    TFrmFlexMode* v = b.Mode();
    QVERIFY(v->Barre->gbAux->isVisible());
    // F3 chooses être; box 4, the compound past, must follow, and the switches and AuxAvoirSel
    // show the choice.
    QTest::keyClick(v, Qt::Key_F3);
    QCOMPARE(Lignes(v->memTemps[4]).value(0), QStringLiteral("je    suis     passé"));
    QVERIFY(v->Barre->sbEtre->isChecked());
    QVERIFY(!v->AuxAvoirSel());
    // F5 selects the passive, where the avoir switch is hidden and the voice panel is updated.
    QTest::keyClick(v, Qt::Key_F5);
    QCOMPARE(Moteur().Voix, vPassive);
    QVERIFY(!v->Barre->sbAvoir->isVisible());
    QCOMPARE(v->pnlEtat[0]->text(), QStringLiteral(" Voix passive"));
    QTest::keyClick(v, Qt::Key_F2);  // only in the active voice
    QCOMPARE(Moteur().Voix, vPassive);
    // Back to the active voice: être, as chosen there.
    QTest::keyClick(v, Qt::Key_F4);
    QVERIFY(v->Barre->sbAvoir->isVisible());
    QVERIFY(v->Barre->sbEtre->isChecked());
    QCOMPARE(Lignes(v->memTemps[4]).value(0), QStringLiteral("je    suis     passé"));
  }

  void touchesRefuseesSelonLeVerbe_data() {
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<int>("touche");
    QTest::addRow("aller_F5") << "aller" << int(Qt::Key_F5);  // intransitive: no voice group
    QTest::addRow("aller_F6") << "aller" << int(Qt::Key_F6);
    QTest::addRow("plaire_F5") << "plaire" << int(Qt::Key_F5);        // transitive indirect: no passive
    QTest::addRow("aimer_F3") << "aimer" << int(Qt::Key_F3);          // one auxiliary
    QTest::addRow("pleuvoir_F11") << "pleuvoir" << int(Qt::Key_F11);  // impersonal: no gender
  }

  void touchesRefuseesSelonLeVerbe() {
    QFETCH(QString, verbe);
    QFETCH(int, touche);
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue(verbe.toUtf8().constData(), b.Globale());
    // The lines are saved before the key so the test can show that the key changed nothing drawn.
    const QStringList avant = LignesDe(b.Globale());
    QTest::keyClick(b.Globale(), static_cast<Qt::Key>(touche));
    QCOMPARE(LignesDe(b.Globale()), avant);
    // Neither the engine's voice nor its gender moved either, so the key is refused outright and
    // not just left undrawn.
    QCOMPARE(Moteur().Voix, vActive);
    QCOMPARE(Moteur().GenrePronom, 0);
  }

  void quitter_data() {
    QTest::addColumn<bool>("globale");
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateur");
    QTest::addColumn<bool>("fermee");
    // The view by mood closes on Ctrl+Q and the view of all tenses on Alt+Q; each ignores the
    // other modifier, and Escape closes both.
    QTest::addRow("mode_ctrl_q") << false << int(Qt::Key_Q) << int(Qt::ControlModifier) << true;
    QTest::addRow("mode_alt_q") << false << int(Qt::Key_Q) << int(Qt::AltModifier) << false;
    QTest::addRow("mode_echap") << false << int(Qt::Key_Escape) << int(Qt::NoModifier) << true;
    QTest::addRow("globale_alt_q") << true << int(Qt::Key_Q) << int(Qt::AltModifier) << true;
    QTest::addRow("globale_ctrl_q") << true << int(Qt::Key_Q) << int(Qt::ControlModifier) << false;
    QTest::addRow("globale_echap") << true << int(Qt::Key_Escape) << int(Qt::NoModifier) << true;
  }

  void quitter() {
    QFETCH(bool, globale);
    QFETCH(int, touche);
    QFETCH(int, modificateur);
    TBanc b;
    QVERIFY(b.Creer());
    // Both views derive from TVueFormes, so the same steps run on either.
    TVueFormes* v = globale ? static_cast<TVueFormes*>(b.Globale()) : b.Mode();
    b.MontrerVue("aimer", v);
    // The popup is opened first so the test can see whether it goes with the view.
    v->ExInfoVb();
    QVERIFY(TFrmInfoVb::Instance());
    QTest::keyClick(v, static_cast<Qt::Key>(touche), static_cast<Qt::KeyboardModifiers>(modificateur));
    QFETCH(bool, fermee);
    QCOMPARE(!v->isVisible(), fermee);
    // Closing the view destroys the popup.
    QCOMPARE(TFrmInfoVb::Instance() == nullptr, fermee);
  }

  // ---------------------------------------------------------------------
  // View of all tenses

  void globaleCompacte() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue("aimer", b.Globale());
    TFrmFlexGlobale1* v = b.Globale();
    QCOMPARE(v->windowTitle(), QStringLiteral("Conjugaison globale"));
    // The imperative box of this view moves its three forms to the top and leaves three empty
    // lines, unlike the view by mood.
    QCOMPARE(Lignes(v->memTemps[TpImpPre]), QStringList({"aime", "aimons", "aimez", "", "", ""}));
    QCOMPARE(Lignes(v->memTemps[TpImpPas]).value(2), QStringLiteral("ayez     aimé"));
    // The past participle box lists the four agreements, then the compound participle.
    QCOMPARE(Lignes(v->memTemps[TpParPas]),
             QStringList({"aimé", "aimée", "aimés", "aimées", "ayant aimé", ""}));
    QCOMPARE(Lignes(v->memTemps[TpInfPas]).value(0), QStringLiteral("avoir aimé"));
    QCOMPARE(Lignes(v->memTemps[TpIndPre]).value(5), QStringLiteral("ils   aiment"));
    // This view labels the first past conditional "Passé 1ère forme", where the view by mood
    // writes "Passé 1° forme".
    QCOMPARE(v->lbTemps[TpCndPf1]->text(), QStringLiteral("Passé 1ère forme"));
    QVERIFY(v->Barre->sbFormes[FpAffirmative]->isChecked());
    // The focus starts in the present indicative box.
    QVERIFY(v->memTemps[TpIndPre]->hasFocus());
  }

  void interrogativeGlobale() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue("aimer", b.Globale());
    TFrmFlexGlobale1* v = b.Globale();
    // Ctrl+F8 gives the interrogative form; moods without one show the sentence in each of their
    // boxes.
    QTest::keyClick(v, Qt::Key_F8, Qt::ControlModifier);
    const QStringList absente = {"La forme n'existe pas pour ce mode et ce temps.", "", "", "", "", ""};
    for (TTemps t : {TpSubPre, TpSubPqp, TpImpPre, TpImpPas, TpParPre, TpParPas})
      QCOMPARE(Lignes(v->memTemps[t]), absente);
    // The present infinitive shows the sentence too; only its first line is checked.
    QCOMPARE(Lignes(v->memTemps[TpInfPre]).value(0), absente[0]);
    // The inverted first singular takes the accented e: aime becomes aimé-je.
    QCOMPARE(Lignes(v->memTemps[TpIndPre]).value(0), QStringLiteral("aimé-je ?"));
    QCOMPARE(Lignes(v->memTemps[TpCndPf2]).value(0), QStringLiteral("eussé-je aimé ?"));
  }

  void ordreGlobal() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue("aimer", b.Globale());
    TFrmFlexGlobale1* v = b.Globale();
    // Saved before the switch so that the test can check these boxes stay unchanged.
    const QStringList imperatif = Lignes(v->memTemps[TpImpPre]);
    const QStringList participe = Lignes(v->memTemps[TpParPas]);
    QTest::keyClick(v, Qt::Key_F12);
    for (TTemps t : {TpIndPre, TpSubPre, TpCndPre})
      QVERIFY(Lignes(v->memTemps[t]).value(3).contains(QStringLiteral("ils")));
    QCOMPARE(Lignes(v->memTemps[TpImpPre]), imperatif);
    QCOMPARE(Lignes(v->memTemps[TpParPas]), participe);
    QTest::keyClick(v, Qt::Key_F12);
    QCOMPARE(Lignes(v->memTemps[TpIndPre]).value(3), QStringLiteral("nous  aimons"));
  }

  // Each switch redraws every one of the 21 boxes; back to the active voice
  // they are as they were.
  void chaqueBoiteRedessinee() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue("laver", b.Globale());
    TFrmFlexGlobale1* v = b.Globale();
    // The active affirmative lines, one string per box, are the reference every later state is
    // compared with.
    const QStringList actif = LignesDe(v);
    QCOMPARE(actif.size(), NbTemps);
    // The keys add up: F5 gives the passive, F6 then the pronominal voice, and Ctrl+F7 makes that
    // negative. Each state must differ from the reference in every box, so any box left unredrawn
    // fails.
    for (auto [touche, mod] : {std::pair{Qt::Key_F5, Qt::NoModifier}, std::pair{Qt::Key_F6, Qt::NoModifier},
                               std::pair{Qt::Key_F7, Qt::ControlModifier}}) {
      QTest::keyClick(v, touche, mod);
      const QStringList apres = LignesDe(v);
      for (int t = 0; t < NbTemps; ++t)
        QVERIFY2(apres[t] != actif[t], qPrintable(QStringLiteral("touche %1, temps %2").arg(touche).arg(t)));
    }
    // Affirmative first, then the active voice: the lines must then equal the reference exactly.
    QTest::keyClick(v, Qt::Key_F10, Qt::ControlModifier);
    QTest::keyClick(v, Qt::Key_F4);
    QCOMPARE(LignesDe(v), actif);
  }

  void bullesDesInfinitifs_data() {
    QTest::addColumn<int>("voix");
    QTest::addColumn<QString>("present");
    QTest::addColumn<QString>("passe");
    // The active voice leaves both infinitive boxes without a bubble; the passive lists the four
    // agreements of each infinitive, one per line; the pronominal voice has a bubble only for the
    // past.
    QTest::addRow("active") << int(vActive) << ""
                            << "";
    QTest::addRow("passive") << int(vPassive) << "être lavé\nêtre lavée\nêtre lavés\nêtre lavées"
                             << "avoir été lavé\navoir été lavée\navoir été lavés\navoir été lavées";
    QTest::addRow("pronominale") << int(vPronominale) << ""
                                 << "s'être lavé\ns'être lavée\ns'être lavés\ns'être lavées";
  }

  void bullesDesInfinitifs() {
    QFETCH(int, voix);
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue("laver", b.Globale());
    TFrmFlexGlobale1* v = b.Globale();
    v->ExChangerVoix(static_cast<TVoix>(voix));
    QTEST(v->memTemps[TpInfPre]->toolTip(), "present");
    QTEST(v->memTemps[TpInfPas]->toolTip(), "passe");
  }

  // A box too narrow for its lines shows them all in a light yellow hint,
  // read as sentences; a box whose lines fit has none; a box of one line
  // wraps it rather than cut it.
  void bulleDesBoitesTropEtroites() {
    QWidget fenetre;
    // A box on its own, fixed at 120 pixels wide so the passive lines cannot fit.
    auto* boite = new TBoiteTemps(6, TBoiteTemps::TApresTouche::RetourDebut, &fenetre);
    boite->setFixedWidth(120);
    // A tooltip set beforehand heads the bubble built from the lines.
    boite->setToolTip(QStringLiteral("être lavé"));
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    boite->DefinirLignes(
        QStringList{"que nous  eussions  été lavés", "que vous  eussiez   été lavés", "", "", "", ""});
    QVERIFY(boite->Deborde());
    // The bubble is the tooltip followed by the non-empty lines, each run of blanks cut to one so
    // they read as sentences.
    QCOMPARE(boite->Bulle(),
             QStringLiteral("être lavé\nque nous eussions été lavés\nque vous eussiez été lavés"));
    QWidget* w = boite->viewport();
    // A help event sent straight to the viewport shows the tooltip without moving the mouse.
    QHelpEvent e(QEvent::ToolTip, QPoint(10, 10), w->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(w, &e);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), boite->Bulle());
    // The tooltip takes the box's own bubble colour.
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), TBoiteTemps::CouleurBulle);
    QToolTip::hideText();
    // Hiding may take effect later, so the check polls.
    QTRY_VERIFY(!QToolTip::isVisible());

    // The tooltip is cleared so that nothing of it can form a bubble once the lines fit.
    boite->setToolTip(QString());
    boite->DefinirLignes(QStringList{"je lave", "tu laves", "", "", "", ""});
    QVERIFY(!boite->Deborde());
    QCOMPARE(boite->Bulle(), QString());
    // The same help event now shows no tooltip.
    QApplication::sendEvent(w, &e);
    QVERIFY(!QToolTip::isVisible());

    boite->DefinirLignes(QStringList{"La forme n'existe pas pour ce mode et ce temps.", "", "", "", "", ""});
    // A single line wraps at the box's width rather than overflowing, so no bubble is needed.
    QCOMPARE(boite->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(!boite->Deborde());
    // The layout can be done after the text is set, so the line count is polled.
    QTRY_VERIFY(boite->document()->firstBlock().layout()->lineCount() >= 2);
  }

  void touchesDesBoites() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue("laver", b.Globale());
    TFrmFlexGlobale1* v = b.Globale();
    TBoiteTemps* boite = v->memTemps[TpIndPre];
    boite->setFocus();
    // Seven presses in six lines pass the last line, go back to the first and one further, ending
    // on block 1.
    for (int i = 0; i < 7; ++i) QTest::keyClick(boite, Qt::Key_Down);
    QCOMPARE(boite->textCursor().blockNumber(), 1);  // back to the first line, then one down
    // End, PageDown and Return leave the cursor on that same line.
    QTest::keyClick(boite, Qt::Key_End);
    QTest::keyClick(boite, Qt::Key_PageDown);
    QTest::keyClick(boite, Qt::Key_Return);
    QCOMPARE(boite->textCursor().blockNumber(), 1);
    // Four forms in a box of two lines: each key shows the next one, and
    // the first again after the last.
    v->ExChangerVoix(vPassive);
    TBoiteTemps* infinitif = v->memTemps[TpInfPre];
    QScrollBar* barre = infinitif->verticalScrollBar();
    QVERIFY(barre->maximum() > 0);
    infinitif->setFocus();
    QList<int> positions;
    // maximum + 1 presses of Shift go through every scroll position: the first lands on 1 and the
    // last wraps to 0.
    for (int i = 0; i <= barre->maximum(); ++i) {
      QTest::keyClick(infinitif, Qt::Key_Shift);
      positions << barre->value();
    }
    QCOMPARE(positions.first(), 1);
    QCOMPARE(positions.last(), 0);
  }

  // ---------------------------------------------------------------------
  // Verb information popup

  void informationDuVerbe_data() {
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("emploi");
    QTest::addColumn<QString>("notes");
    // Columns: the verb typed, the title of the information group, its first usage and its first
    // note.
    QTest::addRow("pronominal") << "se méfier"
                                << "se méfier"
                                << "essentiellement pronominal"
                                << "Aucune";
    // The title puts the elided pronoun in front: s'absenter.
    QTest::addRow("elide") << "absenter"
                           << "s'absenter"
                           << "essentiellement pronominal"
                           << "Aucune";
    // Typed with se, laver is shown in the pronominal voice, yet the popup describes the verb
    // itself: laver, transitive direct.
    QTest::addRow("voix_pronominale") << "se laver"
                                      << "laver"
                                      << "transitif direct"
                                      << "Aucune";
    // A verb the lexicon lacks is marked INCONNU and drawn in blue, as the check below shows.
    QTest::addRow("inconnu") << "zapouiller"
                             << "zapouiller"
                             << "INCONNU (verbe non référencé)"
                             << "Aucune";
    QTest::addRow("alternance") << "appeler"
                                << "appeler"
                                << "transitif direct"
                                << "alternance -el-/-ell-";
  }

  void informationDuVerbe() {
    QFETCH(QString, verbe);
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue(verbe.toUtf8().constData(), b.Mode());
    TFrmFlexMode* v = b.Mode();
    // The popup does not exist until it is first asked for.
    QVERIFY(!TFrmInfoVb::Instance());
    // Alt+V shows the popup; a second Alt+V below hides it.
    QTest::keyClick(v, Qt::Key_V, Qt::AltModifier);
    TFrmInfoVb* info = TFrmInfoVb::Instance();
    QVERIFY(info);
    QVERIFY(info->isVisible());
    QCOMPARE(info->SubTitleFrm->text(), QStringLiteral("Information"));
    QTEST(info->gbInfoVerbe->title(), "titre");
    QTEST(info->gbInfoVerbe->ZnEmploi[0]->text(), "emploi");
    QTEST(info->gbInfoVerbe->ZnParticularite1->text(), "notes");
    const bool inconnu = verbe == QStringLiteral("zapouiller");
    QCOMPARE(info->gbInfoVerbe->ZnEmploi[0]->palette().color(QPalette::WindowText) == QColor(0, 0, 255),
             inconnu);
    // At the place of the "Passé antérieur" box, whatever the mood shown,
    // moved up as far as needed to leave the status bar in sight.
    const QPoint place = v->gpTemps[6]->mapToGlobal(QPoint(0, 2));
    QCOMPARE(info->x(), place.x());
    // The popup may be raised above that point, but no higher than the view's top, and it never
    // covers a status panel.
    QVERIFY(info->y() <= place.y());
    for (QLabel* panneau : v->pnlEtat)
      QVERIFY(!info->frameGeometry().intersects(QRect(panneau->mapToGlobal(QPoint(0, 0)), panneau->size())));
    QVERIFY(info->y() >= v->mapToGlobal(QPoint(0, 0)).y());
    // It is shown without activation and kept on top, so the keyboard stays with the view.
    QVERIFY(info->testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(info->windowFlags() & Qt::WindowStaysOnTopHint);
    QTest::keyClick(v, Qt::Key_V, Qt::AltModifier);
    QVERIFY(!info->isVisible());
    QCOMPARE(TFrmInfoVb::Instance(), info);  // hidden, not destroyed
  }

  // The views by mood and of all tenses name the verb they show, as the
  // view by tense does in its information group.
  void verbeNomme_data() {
    // vue 1 is the view by mood, 2 the view of all tenses.
    QTest::addColumn<int>("vue");
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<QString>("nom");
    QTest::addRow("mode") << 1 << "aimer"
                          << "aimer";
    QTest::addRow("mode_pronominal") << 1 << "se méfier"
                                     << "se méfier";
    QTest::addRow("globale_elide") << 2 << "absenter"
                                   << "s'absenter";
    // As in the popup, a verb typed with se and shown in the pronominal voice is named without its
    // pronoun.
    QTest::addRow("globale_voix_pronominale") << 2 << "se laver"
                                              << "laver";
  }

  void verbeNomme() {
    QFETCH(int, vue);
    QFETCH(QString, verbe);
    TBanc b;
    QVERIFY(b.Creer());
    TVueFormes* v = vue == 1 ? static_cast<TVueFormes*>(b.Mode()) : b.Globale();
    b.MontrerVue(verbe.toUtf8().constData(), v);
    QVERIFY(v->lbVerbe->isVisible());
    QTEST(v->lbVerbe->text(), "nom");
    // The label is at least as wide as its text asks, so the name is not cut.
    QVERIFY(v->lbVerbe->width() >= v->lbVerbe->sizeHint().width());
  }

  // The view of all tenses writes its boxes in a fixed-pitch font, so that
  // the pronoun, auxiliary and verb columns stand one under the other as
  // in the other views; on a screen too small for it (1024 x 768 at 120
  // dots per inch) the whole window comes smaller rather than go beyond
  // the screen's edge.
  void globaleAlignee() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue("aimer", b.Globale());
    TFrmFlexGlobale1* v = b.Globale();
    // Every box uses a fixed-pitch font, so the padded columns line up.
    for (TBoiteTemps* boite : v->memTemps) QVERIFY(QFontInfo(boite->font()).fixedPitch());
    QCOMPARE(v->Echelle(), 1.0);
    // At scale 1 the window has its design size, the one rienNEstCoupe expects for this view.
    QCOMPARE(v->size(), QSize(1016, 736));
    v->reject();
  }

  void globaleSurUnPetitEcran() {
    const QFont police = QApplication::font();
    QFont f = police;
    // A font 1.25 times larger corresponds to 120 dots per inch.
    f.setPointSizeF(f.pointSizeF() * 1.25);
    QApplication::setFont(f);
    {
      // The bench lives in its own block so that it and its views are gone before the font is put
      // back.
      TBanc b;
      // The bench takes this as the screen width when the view chooses its scale.
      b.largeurEcran = 819;  // 1024 x 768 at 120 dots per inch
      QVERIFY(b.Creer());
      b.MontrerVue("se méfier", b.Globale());
      TFrmFlexGlobale1* v = b.Globale();
      // The view lowers its scale rather than outgrow the screen.
      QVERIFY(v->Echelle() < 1.0);
      QVERIFY2(v->frameGeometry().width() <= 819, qPrintable(QString::number(v->frameGeometry().width())));
      QVERIFY(v->frameGeometry().height() <= 768);
      // Nothing cut inside the smaller window.
      for (QAbstractButton* w : v->findChildren<QAbstractButton*>()) {
        // Only the buttons the view shows are checked; each must get the width its text asks and
        // lie wholly inside the window.
        if (!w->isVisibleTo(v)) continue;
        QVERIFY2(w->width() >= w->sizeHint().width(), qPrintable(w->objectName()));
        QVERIFY(v->rect().contains(QRect(w->mapTo(v, QPoint(0, 0)), w->size())));
      }
      v->reject();
    }
    QApplication::setFont(police);
  }

  void notesEnOrdreDeLecture() {
    TBanc b;
    QVERIFY(b.Creer());
    // Two usage notes, and a verb that takes either auxiliary.
    b.MontrerVue("passer", b.Globale());
    b.Globale()->ExInfoVb();
    const TGroupeInfoVerbe* popup = TFrmInfoVb::Instance()->gbInfoVerbe;
    QCOMPARE(popup->ZnEmploi[1]->text(), QStringLiteral("intransitif"));
    // In the popup, one under the other, below the auxiliary.
    QVERIFY(popup->ZnEmploi[0]->y() > popup->ZnAux->y());
    QVERIFY(popup->ZnEmploi[1]->y() > popup->ZnEmploi[0]->y());
    QCOMPARE(popup->ZnEmploi[1]->x(), popup->ZnEmploi[0]->x());
    // After the view of all tenses is closed, MontrerVue without a view shows the view by tense,
    // the one b.Vue returns.
    b.Globale()->reject();
    // In the view by tense, on one line of their own, in order.
    b.MontrerVue("passer");
    const TGroupeInfoVerbe* g = b.Vue()->gbInfoVerbe;
    QVERIFY(g->ZnEmploi[1]->isVisible());
    // With only two notes, the third field is hidden.
    QVERIFY(!g->ZnEmploi[2]->isVisible());
    QCOMPARE(g->ZnEmploi[1]->y(), g->ZnEmploi[0]->y());
    QVERIFY(g->ZnEmploi[1]->x() > g->ZnEmploi[0]->geometry().right());
    QVERIFY(g->ZnEmploi[0]->y() > g->ZnAux->geometry().bottom());
  }

  void replierEtDeplier() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue("aimer", b.Globale());
    TFrmFlexGlobale1* v = b.Globale();
    v->ExInfoVb();
    TFrmInfoVb* info = TFrmInfoVb::Instance();
    // In the view of all tenses the popup is placed 2 pixels below the top left of the subjunctive
    // group.
    QCOMPARE(info->pos(), v->gbModes[ModeSub]->mapToGlobal(QPoint(0, 2)));
    const int haut = info->height();
    // It opens unfolded, at its full height, with only the fold button shown.
    QCOMPARE(haut, info->FirstFullHeight);
    QVERIFY(info->spbtnUp->isVisible());
    QVERIFY(!info->spbtnDown->isVisible());
    info->spbtnUp->click();
    // Folded, it keeps only the title bar plus 2 pixels, and the unfold button replaces the fold
    // one.
    QCOMPARE(info->height(), info->SubTitleFrm->height() + 2);
    QVERIFY(info->spbtnDown->isVisible());
    QVERIFY(!info->spbtnUp->isVisible());
    // Hidden and shown again, it stays folded.
    info->spbtnClose->click();
    QVERIFY(!info->isVisible());
    v->ExInfoVb();
    // Reopening keeps the folded state and the unfold button.
    QVERIFY(info->EstReplie());
    QVERIFY(info->spbtnDown->isVisible());
    info->spbtnDown->click();
    // Unfolding restores the height the popup had when first shown.
    QCOMPARE(info->height(), haut);
    QVERIFY(info->spbtnUp->isVisible());
    // Alt+V in the popup hides it.
    QTest::keyClick(info, Qt::Key_V, Qt::AltModifier);
    QVERIFY(!info->isVisible());
  }

  void glisserLeTitre() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue("aimer", b.Mode());
    b.Mode()->ExInfoVb();
    TFrmInfoVb* info = TFrmInfoVb::Instance();
    const QPoint depart = info->pos();
    QLabel* titre = info->SubTitleFrm;
    // The press point is 20 pixels in, halfway down the title.
    const QPoint prise(20, titre->height() / 2);
    QTest::mousePress(titre, Qt::LeftButton, {}, prise);
    // The move is built by hand so it carries the left button as held; the popup must move by the
    // same 35 by 25 pixels as the mouse.
    QMouseEvent deplacement(QEvent::MouseMove, QPointF(prise + QPoint(35, 25)),
                            QPointF(titre->mapToGlobal(prise + QPoint(35, 25))), Qt::NoButton, Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(titre, &deplacement);
    QTest::mouseRelease(titre, Qt::LeftButton, {}, prise + QPoint(35, 25));
    QCOMPARE(info->pos(), depart + QPoint(35, 25));
    // A press on a button of the title does not drag.
    const QPoint avant = info->pos();
    // A press on the fold button followed by a move with the button held leaves the popup where it
    // was.
    QTest::mousePress(info->spbtnUp, Qt::LeftButton, {}, QPoint(3, 3));
    QMouseEvent autre(QEvent::MouseMove, QPointF(30, 30), QPointF(info->spbtnUp->mapToGlobal(QPoint(30, 30))),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(info->spbtnUp, &autre);
    QCOMPARE(info->pos(), avant);
  }

  void contenuFigeEtPerteDuFocus() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue("passer", b.Mode());
    TFrmFlexMode* v = b.Mode();
    v->ExInfoVb();
    TFrmInfoVb* info = TFrmInfoVb::Instance();
    // The auxiliary text is saved, then the view's auxiliary and voice are changed.
    const QString aux = info->gbInfoVerbe->ZnAux->text();
    v->ExChangerAuxiliaire(auxEtre);
    v->ExChangerVoix(vPassive);
    // The popup keeps what it showed when opened: the same auxiliary and title.
    QCOMPARE(info->gbInfoVerbe->ZnAux->text(), aux);
    QCOMPARE(info->gbInfoVerbe->title(), QStringLiteral("passer"));
    // Another program takes the focus: the popup hides and stays hidden.
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    QVERIFY(!info->isVisible());
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    QVERIFY(!info->isVisible());
    // A new showing of the view opens a new popup for the verb then shown.
    v->reject();
    // Closing the view destroyed the popup.
    QVERIFY(!TFrmInfoVb::Instance());
    b.MontrerVue("aimer", v);
    v->ExInfoVb();
    QCOMPARE(TFrmInfoVb::Instance()->gbInfoVerbe->title(), QStringLiteral("aimer"));
  }

  // ---------------------------------------------------------------------
  // The launch and the views

  void lancementSelonLaPreference_data() {
    QTest::addColumn<int>("preference");
    QTest::addColumn<QString>("vue");
    // The preference picks the view opened, checked by object name: 0 the view by tense, 1 by
    // mood, 2 of all tenses.
    QTest::addRow("temps") << 0 << "FrmFlechir";
    QTest::addRow("mode") << 1 << "FrmFlexMode";
    QTest::addRow("globale") << 2 << "FrmFlexGlobale1";
  }

  void lancementSelonLaPreference() {
    QFETCH(int, preference);
    TBanc b;
    QVERIFY(b.Creer());
    // Set before the selection window opens a view.
    b.options.Preferences.PrAffichage = static_cast<std::uint8_t>(preference);
    b.MontrerSelection();
    Taper(b.Sel()->EdSelVerb, QStringLiteral("aimer"));
    QString ouverte;
    // Registered before the click that opens the view: the handler records which view opened,
    // checks that the selection window is its caller, and closes it.
    QuandModale<TVueConjugaison>([&](TVueConjugaison* v) {
      ouverte = v->objectName();
      QCOMPARE(v->FrmCaller, static_cast<QWidget*>(b.Sel()));
      v->reject();
    });
    b.Sel()->btnValider->click();
    QTEST(ouverte, "vue");
    // Opening a view empties the selection field.
    QCOMPARE(b.Sel()->EdSelVerb->text(), QString());
  }

  // The view menu closes the view and the verb opens in the chosen one, as
  // the learner left it: the conjugation is not computed again.
  void lAutreVueRouvreLeVerbe() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerSelection();
    Taper(b.Sel()->EdSelVerb, QStringLiteral("passer"));
    QStringList ouvertes;
    QString composeMode, composeGlobal;
    // A std::function lets the lambda name itself: each branch hands suite to QuandModale again
    // before choosing another view in the menu, so the next view is handled too.
    std::function<void(TVueConjugaison*)> suite = [&](TVueConjugaison* v) {
      ouvertes << v->objectName();
      if (auto* temps = qobject_cast<TFrmFlechir*>(v)) {
        // être is chosen in the view by tense; the views opened afterwards must show it without
        // computing the conjugation again.
        QTest::keyClick(temps, Qt::Key_F3);  // être, computed here
        QuandModale<TVueConjugaison>(suite);
        temps->PopUpShowDes->mniMode->trigger();
      } else if (auto* mode = qobject_cast<TFrmFlexMode*>(v)) {
        composeMode = Lignes(mode->memTemps[4]).value(0);
        QVERIFY(mode->Barre->sbEtre->isChecked());
        QuandModale<TVueConjugaison>(suite);
        mode->PopUpShowDes->mniGlobal->trigger();
      } else if (auto* globale = qobject_cast<TFrmFlexGlobale1*>(v)) {
        composeGlobal = Lignes(globale->memTemps[TpIndPco]).value(0);
        // The same view chosen again: it stays.
        globale->PopUpShowDes->mniGlobal->trigger();
        QVERIFY(globale->isVisible());
        globale->reject();
      }
    };
    QuandModale<TVueConjugaison>(suite);
    b.Sel()->btnValider->click();
    QCOMPARE(ouvertes, QStringList({"FrmFlechir", "FrmFlexMode", "FrmFlexGlobale1"}));
    QCOMPARE(composeMode, QStringLiteral("je    suis     passé"));
    QCOMPARE(composeGlobal, QStringLiteral("je    suis     passé"));
    // The last view chosen from the menu becomes the preference.
    QCOMPARE(b.options.Preferences.PrAffichage, 2);
  }

  // Placed on the main window near the edge of the screen, the view moves
  // back onto it.
  void vueGardeeSurLEcran() {
    TBanc b;
    QVERIFY(b.Creer());
    const QRect dispo = QGuiApplication::primaryScreen()->availableGeometry();
    // The main window is moved to 300 by 200 pixels from the bottom right of the available area,
    // so the view opens near the screen's edge.
    b.frm->move(dispo.right() - 300, dispo.bottom() - 200);
    b.MontrerVue("aimer", b.Mode());
    const QRect r = b.Mode()->frameGeometry();
    // The view lies wholly in the area, or sits at its top left when larger, and its right edge
    // never goes past.
    QVERIFY(dispo.contains(r) || (r.left() == dispo.left() && r.top() == dispo.top()));
    QVERIFY(r.right() <= dispo.right());
  }

  void aideDeChaqueFenetre() {
    TBanc b;
    QVERIFY(b.Creer());
    const std::pair<TVueConjugaison*, int> vues[] = {{b.Vue(), 66}, {b.Mode(), 67}, {b.Globale(), 69}};
    for (auto [vue, contexte] : vues) {
      b.MontrerVue("aimer", vue);
      // F1 goes to the focused widget when there is one, as a real key would.
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : vue, Qt::Key_F1);
      // Each view reports its own help context to the main window's help.
      QCOMPARE(b.frm->Aide().DernierContexte(), contexte);
      vue->reject();
    }
    b.MontrerVue("aimer", b.Mode());
    b.Mode()->ExInfoVb();
    // The popup has a help context of its own.
    QCOMPARE(TAide::ContexteDe(TFrmInfoVb::Instance()), 68);
  }

  // ---------------------------------------------------------------------
  // The three views give the texts of the sentence forms exactly as the
  // core's display grid has them, for every tense, voice and form: the
  // popup of the view by tense (its lines in the line order), the boxes of
  // the view by mood and those of the view of all tenses (the finite moods
  // in order; the imperative and participle lines as a set, these boxes
  // move their lines up).
  void formesCommeLeNoyau_data() {
    QTest::addColumn<QString>("verbe");
    for (const char* v : {"aimer", "laver", "aller", "finir", "pouvoir", "habiter", "pleuvoir", "absenter"})
      QTest::addRow("%s", v) << QString::fromUtf8(v);
  }

  void formesCommeLeNoyau() {
    QFETCH(QString, verbe);
    TBanc b;
    QVERIFY(b.Creer());
    // The expected lines come straight from TDataCnj for the engine's current verb, with the
    // elision and accented e worked out as the views do, read in the order OrdreLignes gives.
    auto noyau = [](int forme, int t, int ordre) {
      TDataCnj data(Moteur());
      const TInfoVerbe& v = Moteur().VerbeCourant;
      data.bElision = VerbeElide(v.VbNom.Vue(), v.VbEmploi.VbStatut);
      data.CarEAccent = CarEAccentDe(Moteur().NouvOrtho != 0);
      const TLigneAffichage ligne = data.Ligne(forme, t);
      QStringList r;
      for (int p : OrdreLignes(t, ordre)) r << Q(ligne[static_cast<std::size_t>(p)].Vue());
      return r;
    };
    // Empty lines are removed and the rest sorted, so compact boxes compare as sets.
    auto nonVides = [](QStringList l) {
      l.removeAll(QString());
      l.sort();
      return l;
    };
    // Counts the comparisons, so a run that skips every round fails at the end.
    int comparees = 0;
    for (TVoix voix : {vActive, vPassive, vPronominale}) {
      for (int ordre : {1, 0}) {
        // The view by tense and its popup.
        b.MontrerVue(verbe.toUtf8().constData());
        TFrmFlechir* t = b.Vue();
        // A verb whose commands offer no voice skips the passive and pronominal rounds.
        if (voix != vActive && !CommandesVue(Moteur()).Voix) {
          t->reject();
          continue;
        }
        // The first round takes the voice the launch chose (the pronominal
        // voice of an essentially pronominal verb).
        if (voix != vActive) t->ClickVoix(voix);
        // If the click did not give the voice asked for, the round is skipped.
        if (voix != vActive && Moteur().Voix != voix) {
          t->reject();
          continue;
        }
        // The pronoun order is read from EtatVues, which keeps it across views, so it is switched
        // only when it differs from the round's.
        if (b.frm->EtatVues().OrdrePronom() != ordre) t->ClickOrdre();
        // The loop covers every form from negative to interro-negative; the affirmative is outside
        // the range.
        for (int forme = FpNegative; forme <= FpInterroNegative; ++forme) {
          t->OuvrirForme(forme);
          // Opening a form must create the popup of the view by tense.
          QVERIFY(t->Trans());
          for (int temps = 0; temps < NbTemps; ++temps) {
            t->AfficherTemps(temps);
            QCOMPARE(t->Trans()->Lignes(), noyau(forme, temps, ordre));
            ++comparees;
          }
        }
        t->OuvrirForme(FpAffirmative);
        t->reject();

        // The views by mood and of all tenses, on the same switches.
        for (TVueFormes* v : {static_cast<TVueFormes*>(b.Mode()), static_cast<TVueFormes*>(b.Globale())}) {
          b.MontrerVue(verbe.toUtf8().constData(), v);
          if (voix != vActive) v->ExChangerVoix(voix);
          // Same check of the order as for the view by tense.
          if (b.frm->EtatVues().OrdrePronom() != ordre) v->ExChangerOrdre();
          for (int forme = FpNegative; forme <= FpInterroNegative; ++forme) {
            v->ExChangerForme(forme);
            if (auto* m = qobject_cast<TFrmFlexMode*>(v)) {
              for (TMode mode : {ModeInd, ModeSub, ModeCnd, ModeImp, ModeInf, ModePar}) {
                m->ExChangerMode(mode);
                // DispositionMode gives the tense of each box of a mood, a negative value for a
                // box the mood leaves unused.
                const TDispositionMode d = DispositionMode(mode);
                for (std::size_t i = 0; i < d.Temps.size(); ++i)
                  if (d.Temps[i] >= 0) QCOMPARE(m->memTemps[i]->Lignes(), noyau(forme, d.Temps[i], ordre));
              }
            } else {
              auto* g = static_cast<TFrmFlexGlobale1*>(v);
              for (int temps = 0; temps < NbTemps; ++temps) {
                const TMode mode = ModeDuTemps(temps);
                // The imperative and participle boxes of this view ignore the order, so their
                // expected lines use order 1.
                const QStringList attendu =
                    noyau(forme, temps, mode == ModeImp || mode == ModePar ? 1 : ordre);
                const QStringList vu = g->memTemps[static_cast<std::size_t>(temps)]->Lignes();
                // Finite moods are compared line by line; the others only as sets, since those
                // boxes move their lines up.
                if (mode == ModeInd || mode == ModeSub || mode == ModeCnd)
                  QCOMPARE(vu, attendu);
                else
                  QCOMPARE(nonVides(vu), nonVides(attendu));
              }
            }
            // Counted once per form and view, however many boxes were compared.
            ++comparees;
          }
          v->reject();
        }
      }
    }
    QVERIFY(comparees > 100);
  }

  // Nothing cut: every button, and every group, at least as large as its
  // text asks, inside its window; the window at its design size with the
  // usual fonts, larger only when the fonts are.

  void rienNEstCoupe_data() {
    QTest::addColumn<int>("vue");
    QTest::addColumn<double>("echelle");
    QTest::addColumn<QSize>("taille");
    // Design sizes of the view by tense, by mood and of all tenses; each view also runs with a
    // font 1.25 times larger.
    const QSize tailles[] = {{632, 448}, {792, 568}, {1016, 736}};
    const char* noms[] = {"temps", "mode", "globale"};
    for (int v = 0; v < 3; ++v) {
      QTest::addRow("%s", noms[v]) << v << 1.0 << tailles[v];
      QTest::addRow("%s_120dpi", noms[v]) << v << 1.25 << tailles[v];
    }
  }

  void rienNEstCoupe() {
    QFETCH(int, vue);
    QFETCH(double, echelle);
    QFETCH(QSize, taille);
    // The font is enlarged here and put back by cleanup.
    if (echelle != 1.0) {
      QFont f = QApplication::font();
      f.setPointSizeF(f.pointSizeF() * echelle);
      QApplication::setFont(f);
    }
    TBanc b;
    QVERIFY(b.Creer());
    TVueConjugaison* v = vue == 0   ? static_cast<TVueConjugaison*>(b.Vue())
                         : vue == 1 ? static_cast<TVueConjugaison*>(b.Mode())
                                    : b.Globale();
    // A verb that takes either auxiliary: every group of switches is shown.
    b.MontrerVue("passer", v);
    // With the usual font the view has exactly its design size; with larger fonts it may only
    // grow.
    if (echelle == 1.0)
      QCOMPARE(v->size(), taille);
    else
      QVERIFY(v->width() >= taille.width() && v->height() >= taille.height());
    QList<QWidget*> verifies;
    for (QAbstractButton* w : v->findChildren<QAbstractButton*>()) verifies << w;
    for (QGroupBox* w : v->findChildren<QGroupBox*>()) verifies << w;
    int vus = 0;
    for (QWidget* w : verifies) {
      // Hidden widgets and those belonging to other windows are left out.
      if (!w->isVisibleTo(v) || w->window() != v) continue;
      ++vus;
      const QString nom = w->objectName() + QLatin1Char(' ') + w->metaObject()->className();
      // A group box is held to its minimum size hint, any other widget to its size hint.
      const QSize voulu = qobject_cast<QGroupBox*>(w) ? w->minimumSizeHint() : w->sizeHint();
      QVERIFY2(w->width() >= voulu.width() && w->height() >= voulu.height(),
               qPrintable(nom + QStringLiteral(" %1x%2 < %3x%4")
                                    .arg(w->width())
                                    .arg(w->height())
                                    .arg(voulu.width())
                                    .arg(voulu.height())));
      // Each ancestor up to the view must contain the widget, so nothing sticks out of its group.
      for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        const QRect dans = QRect(w->mapTo(p, QPoint(0, 0)), w->size());
        QVERIFY2(p->rect().contains(dans), qPrintable(nom + QStringLiteral(" sort de ") + p->objectName()));
        if (p == v) break;
      }
    }
    // More than ten widgets must have been checked, so an empty search cannot pass.
    QVERIFY(vus > 10);
  }

 private:
  QFont police_;
};

// QTEST_MAIN builds the application and runs the slots; the moc include is needed because the
// class declares Q_OBJECT in this file.
QTEST_MAIN(TestVues)
#include "TestVues.moc"
