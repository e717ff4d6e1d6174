// The search by criteria on the offscreen platform: the criteria dialog (its
// three-state boxes, messages and focus, Effacer and Annuler, the pattern
// box), and the selection window's search, full list and summary, the
// dialog's moves followed, and the criteria kept across a restart.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "BancFenetres.h"
#include "commun/Aide.h"
#include "commun/BarreCaracteres.h"
#include "commun/EditVerbe.h"
#include "core/Cp1252.h"
#include "core/Options.h"
#include "fenetres/consultation/FrmGrep.h"
#include "fenetres/consultation/FrmSelVb.h"
#include "fenetres/principale/FrmRorur.h"

using namespace rorur;
using rorur::test::attentes;
using rorur::test::ConfigDeTest;
using rorur::test::QuandModale;
using rorur::test::SystemeDeTest;
using rorur::test::TBoiteTest;

namespace {

// The main window on the test lexicon, its settings in a folder of the test
// (a second one on the same folder is the program started again).
struct TProgramme {
  // A second TProgramme built on the same folder reads the settings the first one saved, which
  // stands for a restart.
  TBoiteTest& boite;
  TOptionsProgramme options;
  std::unique_ptr<TFrmRorur> frm;

  TProgramme(TBoiteTest& b, const QString& dossier) : boite(b), options(&b, SystemeDeTest()) {
    frm = std::make_unique<TFrmRorur>(ConfigDeTest(dossier), options, boite);
    // Help errors are swallowed, so a missing help page produces nothing during a test.
    frm->Aide().SignalerErreur = [](const QString&) {};
  }
  TFrmSelVb* Sel() const { return frm->FrmSelVb; }
  // The main window is shown first; the selection window is then activated and waited for, so that
  // key presses reach it. QVERIFY returns early from this function if activation times out.
  void MontrerSelection() {
    frm->show();
    Sel()->show();
    Sel()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Sel()));
  }
};

// The selection window shown, over a program of its own.
struct TSelection {
  QTemporaryDir dossier;
  TBoiteTest boite;
  std::unique_ptr<TProgramme> p;

  // The test box is installed before the program is built, so every message during construction
  // lands in it.
  TSelection() {
    InstallerBoiteMessages(&boite);
    p = std::make_unique<TProgramme>(boite, dossier.path());
    QVERIFY(p->frm->Creer());
    p->MontrerSelection();
  }
  // The program is released before the box is uninstalled, so it never runs without the box it
  // holds a reference to.
  ~TSelection() {
    p.reset();
    InstallerBoiteMessages(nullptr);
  }
  TFrmSelVb* Sel() const { return p->Sel(); }
};

// A dialog shown and active over criteria of the test's own.
struct TDialogue {
  TBoiteTest boite;
  TOptionsProgramme options{&boite, SystemeDeTest()};
  std::unique_ptr<TFrmGrep> d;

  // Default options give the dialog default criteria; `barre` decides whether its bar of letters
  // starts out shown.
  explicit TDialogue(bool barre = false) {
    InstallerBoiteMessages(&boite);
    options.OptionsParDefaut();
    Ouvrir(barre);
  }
  ~TDialogue() {
    d.reset();
    InstallerBoiteMessages(nullptr);
  }
  // Replaces any previous dialog. A new one reads options.CritereDemande, so criteria set on
  // `options` beforehand show up in it.
  void Ouvrir(bool barre = false) {
    d = std::make_unique<TFrmGrep>(options, barre);
    d->show();
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d.get()));
  }
  QString Focus() const {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
  }
};

// Text of the summary label "lbCritere<n>"; the label is dereferenced without a check, so asking
// for a missing row crashes.
QString Critere(TFrmSelVb* s, int ligne) {
  return s->findChild<QLabel*>(QStringLiteral("lbCritere%1").arg(ligne))->text();
}

// Column 0 of every row of the verb list, in display order.
QStringList Entrees(TFrmSelVb* s) {
  QStringList r;
  for (int i = 0; i < s->lstbVerbe->model()->rowCount(); ++i)
    r << s->lstbVerbe->model()->index(i, 0).data().toString();
  return r;
}

}  // namespace

class TestRechercheCriteres : public rorur::test::TTestFenetres {
  Q_OBJECT

 private slots:
  // ---------------------------------------------------------------------
  // The dialog

  void ouverture() {
    TDialogue t;
    QCOMPARE(t.d->windowTitle(), QStringLiteral("Options de recherche"));
    QCOMPARE(t.d->LigneStatut->text(), QStringLiteral("Sélectionnez les options de recherche"));
    QCOMPARE(t.Focus(), QStringLiteral("ChkGrp1"));
    // By default all three groups are required and their boxes have only two states; the auxiliary
    // is "avoir ou être".
    QVERIFY(t.d->ChkGrp1->isChecked() && t.d->ChkGrp2->isChecked() && t.d->ChkGrp3->isChecked());
    QVERIFY(!t.d->ChkGrp1->isTristate());
    QVERIFY(t.d->RdAuxAvoirOuEtre->isChecked());
    for (QCheckBox* c : {t.d->ChkTransitifD, t.d->ChkDefectif, t.d->ChkPPInv, t.d->chkFreqEDB})
      QCOMPARE(c->checkState(), Qt::PartiallyChecked);
    QVERIFY(!t.d->ChkReciproque->isVisible());
    QVERIFY(!t.d->ChkReciproque->isEnabled());
    // The reciprocal box is hidden and disabled, yet it still holds the indifferent state, so it
    // adds no criterion.
    QCOMPARE(t.d->ChkReciproque->checkState(), Qt::PartiallyChecked);
    QVERIFY(t.d->btnValidate->isDefault());
    // The dialog and the pattern box each carry a help context of their own.
    QCOMPARE(TAide::ContexteDe(t.d.get()), 43);
    QCOMPARE(TAide::ContexteDe(t.d->edPatternGrep), 42);
  }

  // Each click moves a box from indifferent to required, to excluded, and
  // back to indifferent.
  void troisEtats_data() {
    QTest::addColumn<QString>("boite");
    QTest::addColumn<int>("clics");
    // For a participle row the exclu column is -1 and exige holds the PpInvariable value: 1 click
    // gives 0, 2 give 1, 3 give 2.
    QTest::addColumn<int>("exige");  // status or frequency bits; the participle value
    QTest::addColumn<int>("exclu");
    QTest::newRow("transitif_direct_exige") << "ChkTransitifD" << 1 << 0x01 << 0;
    // Two clicks go indifferent, then required, then excluded, so ChkTransitifD ends up setting
    // bit 0x01 among the excluded statuses.
    QTest::newRow("transitif_direct_exclu") << "ChkTransitifD" << 2 << 0 << 0x01;
    QTest::newRow("transitif_direct_indifferent") << "ChkTransitifD" << 3 << 0 << 0;
    QTest::newRow("transitif_indirect_exige") << "ChkTransitifI" << 1 << 0x02 << 0;
    QTest::newRow("intransitif_exclu") << "ChkIntransitif" << 2 << 0 << 0x04;
    QTest::newRow("pronominal_exige") << "ChkPronominal" << 1 << 0x08 << 0;
    QTest::newRow("defectif_exige") << "ChkDefectif" << 1 << 0x20 << 0;
    QTest::newRow("impersonnel_exclu") << "ChkImpersonnel" << 2 << 0 << 0x40;
    QTest::newRow("participe_exige") << "ChkPPInv" << 1 << 0 << -1;
    QTest::newRow("participe_exclu") << "ChkPPInv" << 2 << 1 << -1;
    QTest::newRow("participe_indifferent") << "ChkPPInv" << 3 << 2 << -1;
    QTest::newRow("dictionnaire_fondamental_exclu") << "chkFreqDFG" << 2 << 0 << 0x01;
    QTest::newRow("education_nationale_exige") << "chkFreqENF" << 1 << 0x02 << 0;
    QTest::newRow("dubois_buyse_exige") << "chkFreqEDB" << 1 << 0x04 << 0;
    QTest::newRow("verbes_courants_exige") << "chkFreqCourant" << 1 << 0x08 << 0;
    QTest::newRow("verbes_courants_exclu") << "chkFreqCourant" << 2 << 0 << 0x08;
  }
  void troisEtats() {
    QFETCH(QString, boite);
    QFETCH(int, clics);
    QFETCH(int, exige);
    QFETCH(int, exclu);
    TDialogue t;
    auto* c = t.d->findChild<QCheckBox*>(boite);
    QVERIFY(c);
    // Each click lands inside the box near its left edge, at mid-height, the way a user would
    // click.
    for (int i = 0; i < clics; ++i) QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
    t.d->btnValidate->click();
    QCOMPARE(t.d->result(), int(QDialog::Accepted));
    const TCritereRecherche& r = t.options.CritereDemande;
    // -1 in exclu picks the participle check; otherwise the chkFreq prefix picks the frequency
    // bits over the status bits.
    if (exclu < 0) {
      QCOMPARE(int(r.PpInvariable()), exige);
    } else if (boite.startsWith(QStringLiteral("chkFreq"))) {
      QCOMPARE(int(r.FreqExigees()), exige);
      QCOMPARE(int(r.FreqExclues()), exclu);
    } else {
      QCOMPARE(int(r.StatutExige()), exige);
      QCOMPARE(int(r.StatutExclu()), exclu);
    }
  }

  void messages_data() {
    QTest::addColumn<QStringList>("decocher");
    QTest::addColumn<QString>("auxiliaire");
    QTest::addColumn<bool>("pronominal");
    QTest::addColumn<QString>("forme");
    QTest::addColumn<QString>("message");  // "" when accepted
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("zone");  // the pattern box afterwards
    const QStringList rien;
    const QString pronominal = QStringLiteral("Un verbe pronominal ou réciproque se conjugue avec être.");
    // The group check comes before any check of the pattern: " [ab " is neither trimmed nor
    // reported, and focus goes back to ChkGrp1.
    QTest::newRow("aucun_groupe") << QStringList{"ChkGrp1", "ChkGrp2", "ChkGrp3"} << "" << false << " [ab "
                                  << "Vous devez choisir au moins un groupe."
                                  << "ChkGrp1"
                                  << " [ab ";
    // A required pronominal status is refused with avoir or with "avoir et être", and focus goes
    // to the chosen radio button; être and "avoir ou être" are accepted.
    QTest::newRow("avoir_pronominal") << rien << "RdAuxAvoir" << true << "" << pronominal << "RdAuxAvoir"
                                      << "";
    QTest::newRow("avoir_et_etre_pronominal")
        << rien << "RdAuxAvoirEtEtre" << true << "" << pronominal << "RdAuxAvoirEtEtre"
        << "";
    QTest::newRow("etre_pronominal") << rien << "RdAuxEtre" << true << ""
                                     << ""
                                     << ""
                                     << "";
    QTest::newRow("avoir_ou_etre_pronominal") << rien << "RdAuxAvoirOuEtre" << true << ""
                                              << ""
                                              << ""
                                              << "";
    QTest::newRow("bornes_inversees") << rien << "" << false << "[c-a]*"
                                      << "La lettre de début de recherche est plus grande que celle de fin."
                                      << "edPatternGrep"
                                      << "[c-a]*";
    // Leading and trailing spaces are removed before the pattern is checked, so the box shows
    // "a!b" even though it is refused.
    QTest::newRow("modele_rogne_puis_refuse")
        << rien << "" << false << "  a!b "
        << "Le caractère de négation doit suivre le crochet ouvrant( [! )."
        << "edPatternGrep"
        << "a!b";
    QTest::newRow("hors_windows_1252") << rien << "" << false << "*日"
                                       << "Le modèle de recherche contient des caractères invalides."
                                       << "edPatternGrep"
                                       << "*日";
    QTest::newRow("modele_rogne") << rien << "" << false << "  *cer  "
                                  << ""
                                  << ""
                                  << "*cer";
    // An accent pasted as a mark after its letter is the accented letter.
    QTest::newRow("accent_decompose") << rien << "" << false << "*e\u0301der"
                                      << ""
                                      << ""
                                      << "*éder";
    // Seventeen "*?" pairs plus a final "*" make 35 characters, the length the box also caps
    // typing at, and this pattern is accepted.
    QTest::newRow("trente_cinq_operateurs") << rien << "" << false << "*?*?*?*?*?*?*?*?*?*?*?*?*?*?*?*?*?*"
                                            << ""
                                            << ""
                                            << "*?*?*?*?*?*?*?*?*?*?*?*?*?*?*?*?*?*";
  }
  void messages() {
    QFETCH(QStringList, decocher);
    QFETCH(QString, auxiliaire);
    QFETCH(bool, pronominal);
    QFETCH(QString, forme);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QString, zone);
    TDialogue t;
    for (const QString& g : decocher) t.d->findChild<QCheckBox*>(g)->setChecked(false);
    if (!auxiliaire.isEmpty()) t.d->findChild<QRadioButton*>(auxiliaire)->setChecked(true);
    if (pronominal) t.d->ChkPronominal->setCheckState(Qt::Checked);
    t.d->edPatternGrep->setText(forme);
    const TCritereRecherche avant = t.options.CritereDemande;
    // Return on any box validates, through the default button.
    QTest::keyClick(t.d->ChkGrp2, Qt::Key_Return);  // Enter validates
    QCOMPARE(t.d->edPatternGrep->text(), zone);
    if (message.isEmpty()) {
      QVERIFY(t.boite.messages.isEmpty());
      QCOMPARE(t.d->result(), int(QDialog::Accepted));
      // When accepted, the stored form equals the trimmed and composed text now in the box.
      QCOMPARE(QString::fromStdString(VersUtf8(t.options.CritereDemande.Forme())), zone);
      return;
    }
    QCOMPARE(t.boite.messages, QStringList{message});
    QVERIFY(t.d->isVisible());  // the dialog stays open
    QCOMPARE(t.Focus(), focus);
    // A refused validation leaves the stored criteria exactly as they were.
    QVERIFY(t.options.CritereDemande == avant);
  }

  void effacerPuisAnnuler() {
    TDialogue t;
    TCritereRecherche c = CritereDefaut();
    c.DefinirForme("*ger");
    c.DefinirStatutExige(StTransitifDirect);
    c.DefinirGroupe(2, false);
    // Setting the auxiliary byte to 0 shows up as the "avoir" radio button when the dialog opens.
    c.Octets[TCritereRecherche::OfsAuxiliaire] = 0;
    t.options.CritereDemande = c;
    t.Ouvrir();
    QCOMPARE(t.d->edPatternGrep->text(), QStringLiteral("*ger"));
    QCOMPARE(t.d->ChkTransitifD->checkState(), Qt::Checked);
    QVERIFY(!t.d->ChkGrp2->isChecked());
    QVERIFY(t.d->RdAuxAvoir->isChecked());
    t.d->ChkGrp3->setFocus();
    // Effacer resets every field to its default and moves focus to ChkGrp1, but it changes no
    // stored criteria until validation.
    t.d->btnEffacer->click();
    QCOMPARE(t.d->edPatternGrep->text(), QString());
    QCOMPARE(t.d->ChkTransitifD->checkState(), Qt::PartiallyChecked);
    QVERIFY(t.d->ChkGrp2->isChecked());
    QVERIFY(t.d->RdAuxAvoirOuEtre->isChecked());
    QCOMPARE(t.Focus(), QStringLiteral("ChkGrp1"));
    // Escape cancels, so the criteria set before opening survive the reset.
    QTest::keyClick(t.d->ChkGrp1, Qt::Key_Escape);  // Annuler
    QCOMPARE(t.d->result(), int(QDialog::Rejected));
    QVERIFY(t.options.CritereDemande == c);

    // Effacer then Valider: no criterion any more.
    t.Ouvrir();
    t.d->btnEffacer->click();
    t.d->btnValidate->click();
    QVERIFY(t.options.CritereDemande == CritereDefaut());
  }

  void zoneDuModele() {
    TDialogue t;
    // Capitals are turned to lower case as they are typed.
    QTest::keyClicks(t.d->edPatternGrep, QStringLiteral("*CER"));
    QCOMPARE(t.d->edPatternGrep->text(), QStringLiteral("*cer"));
    // An accent typed as a mark after its letter joins it, capital or not.
    t.d->edPatternGrep->clear();
    QTest::keyClicks(t.d->edPatternGrep, QStringLiteral("*E"));
    // The combining acute accent joins the E typed before it, and the result is lowered like any
    // other letter.
    QTest::sendKeyEvent(QTest::Click, t.d->edPatternGrep, Qt::Key_unknown, QStringLiteral("\u0301"),
                        Qt::NoModifier);
    QTest::keyClicks(t.d->edPatternGrep, QStringLiteral("DER"));
    QCOMPARE(t.d->edPatternGrep->text(), QStringLiteral("*éder"));
    t.d->edPatternGrep->clear();
    QTest::keyClicks(t.d->edPatternGrep, QString(40, QLatin1Char('?')));
    // Forty characters typed, only 35 kept.
    QCOMPARE(t.d->edPatternGrep->text().size(), 35);
  }

  void barreCommeLAppelant() {
    // The bar's first visibility follows the constructor argument; the tool button flips it each
    // way.
    for (bool visible : {false, true}) {
      TDialogue t(visible);
      QCOMPARE(t.d->clbSpecialChars->isVisible(), visible);
      t.d->tlbbtnShowSpecialChars->click();
      QCOMPARE(t.d->clbSpecialChars->isVisible(), !visible);
    }
    TDialogue t(true);
    t.d->edPatternGrep->setText(QStringLiteral("*c"));
    t.d->edPatternGrep->setCursorPosition(1);
    // The letter goes in at the cursor, after "*", and the cursor ends up after it, at 2.
    t.d->clbSpecialChars->Inserer(QChar(0x00E9));  // é
    QCOMPARE(t.d->edPatternGrep->text(), QStringLiteral("*éc"));
    QCOMPARE(t.d->edPatternGrep->cursorPosition(), 2);
  }

  // ---------------------------------------------------------------------
  // The selection window

  void rechercheDepuisLaSelection() {
    TSelection t;
    TFrmSelVb* s = t.Sel();
    const TProgramme& p = *t.p;
    const int tout = p.frm->ListeVerbes().Nombre();
    QVERIFY(s->ToolBtSelection->isEnabled() && s->ToolBtListe->isEnabled());
    QString statutPendant;
    QStringList estompees;
    auto choisir = [&](TFrmGrep* g) {
      // Read while the dialog is open: the status line of the selection window is empty then.
      statutPendant = s->LigneStatut->text();
      // The test lexicon carries the common verbs only: the other lists are
      // disabled, with the hint.
      for (QCheckBox* c : {g->chkFreqDFG, g->chkFreqENF, g->chkFreqEDB, g->chkFreqCourant})
        if (!c->isEnabled() && c->toolTip().contains(QStringLiteral("n'est pas disponible")))
          estompees << c->objectName();
      // With groups 1 and 2 unchecked and the pattern "*ir", only third-group verbs ending in -ir
      // remain.
      g->ChkGrp1->setChecked(false);
      g->ChkGrp2->setChecked(false);
      g->edPatternGrep->setText(QStringLiteral("*ir"));
      g->btnValidate->click();
    };
    QuandModale<TFrmGrep>(choisir);
    // Alt+R opens the criteria dialog.
    QTest::keyClick(s->EdSelVerb, Qt::Key_R, Qt::AltModifier);
    QCOMPARE(statutPendant, QString());
    QCOMPARE(estompees, (QStringList{"chkFreqDFG", "chkFreqENF", "chkFreqEDB"}));
    QCOMPARE(s->LigneStatut->text(), QStringLiteral("Sélectionnez un verbe."));
    // Third-group verbs in -ir of the test lexicon, counted on their own.
    QStringList attendues;
    for (int i = 0; i < tout; ++i) {
      const QString e = QString::fromStdString(VersUtf8(p.frm->ListeVerbes().Infinitif(i)));
      const int m = p.frm->ListeVerbes().ParamVerbe(i).VbType;
      // VbType values the test counts as third group. section() takes the first word, so an entry
      // such as "méfier (se)" is tested on "méfier".
      const bool troisieme = m == 1 || m == 2 || (m >= 25 && m <= 110);
      if (troisieme && e.section(QLatin1Char(' '), 0, 0).endsWith(QStringLiteral("ir"))) attendues << e;
    }
    QVERIFY(attendues.contains(QStringLiteral("venir")));
    QCOMPARE(Entrees(s), attendues);
    QCOMPARE(s->lbNbVerbe->text(), QString::number(attendues.size()));
    // The summary rows checked are 0 for group, 1 for auxiliary, 9 for frequency and 10 for the
    // form; the group row has two spaces after the colon.
    QCOMPARE(Critere(s, 0), QStringLiteral("Groupe :  3."));
    QCOMPARE(Critere(s, 1), QStringLiteral("Auxiliaire : avoir ou être"));
    QCOMPARE(Critere(s, 9), QStringLiteral("Critère fréquence : non actif"));
    QCOMPARE(Critere(s, 10), QStringLiteral("Forme des verbes à rechercher : *ir"));
    // Typing searches the narrowed list.
    s->EdSelVerb->setText(QStringLiteral("ve"));
    // Typing "ve" selects the first matching entry of the narrowed list.
    QCOMPARE(s->lstbVerbe->currentIndex().data().toString(), QStringLiteral("venir"));

    // The same search again leaves the list as it was.
    QuandModale<TFrmGrep>([](TFrmGrep* g) { g->btnValidate->click(); });
    s->SbtSearchClick();
    QCOMPARE(Entrees(s), attendues);

    // Effacer then Annuler: nothing changes.
    QuandModale<TFrmGrep>([](TFrmGrep* g) {
      g->btnEffacer->click();
      g->btnCancel->click();
    });
    s->SbtSearchClick();
    QCOMPARE(Entrees(s), attendues);
    QCOMPARE(QString::fromStdString(VersUtf8(p.options.CritereDemande.Forme())), QStringLiteral("*ir"));

    // Alt+L: every verb, no criterion.
    QTest::keyClick(s->EdSelVerb, Qt::Key_L, Qt::AltModifier);
    QCOMPARE(s->lstbVerbe->model()->rowCount(), tout);
    QCOMPARE(s->lbNbVerbe->text(), QString::number(tout));
    QCOMPARE(Critere(s, 0), QStringLiteral("Groupe :  1, 2, 3."));
    QCOMPARE(Critere(s, 10), QStringLiteral("Forme des verbes à rechercher : aucune"));
    QVERIFY(p.options.CritereDemande == CritereDefaut());
    QVERIFY(s->CritereApplique() == CritereDefaut());
    QVERIFY(t.boite.messages.isEmpty());
  }

  // A list narrowed or made whole again shows its first entry, wherever the
  // longer list was scrolled to.
  void listeFiltreeEnHaut() {
    TSelection t;
    TFrmSelVb* s = t.Sel();
    QListView* l = s->lstbVerbe;
    // Row of the entry at the top left of the viewport; 0 means the list shows its first entry.
    auto enHaut = [&] { return l->indexAt(QPoint(2, 2)).row(); };
    l->scrollToBottom();
    QVERIFY(enHaut() > 0);
    QuandModale<TFrmGrep>([](TFrmGrep* g) {
      g->edPatternGrep->setText(QStringLiteral("*er"));
      g->btnValidate->click();
    });
    s->SbtSearchClick();
    // The filtered list is taller than the viewport, so a top row of 0 shows it was scrolled back
    // up and not merely too short to scroll.
    QVERIFY(l->model()->rowCount() * l->sizeHintForRow(0) > l->viewport()->height());
    QCOMPARE(enHaut(), 0);
    l->scrollToBottom();
    QTest::keyClick(s->EdSelVerb, Qt::Key_L, Qt::AltModifier);
    QCOMPARE(enHaut(), 0);
  }

  void criteresQuiNeGardentRien() {
    TSelection t;
    TFrmSelVb* s = t.Sel();
    QuandModale<TFrmGrep>([](TFrmGrep* g) {
      // No verb of the test lexicon matches "zz*", so the list and its count are empty.
      g->edPatternGrep->setText(QStringLiteral("zz*"));
      g->btnValidate->click();
    });
    s->SbtSearchClick();
    QCOMPARE(s->lstbVerbe->model()->rowCount(), 0);
    QCOMPARE(s->lbNbVerbe->text(), QStringLiteral("0"));
    // Typing into an empty list finds nothing and says nothing.
    s->EdSelVerb->setText(QStringLiteral("a"));
    QVERIFY(!s->lstbVerbe->currentIndex().isValid());
    QVERIFY(t.boite.messages.isEmpty());
  }

  // Nothing of the dialog is cut, its bar of letters shown, with the usual
  // fonts and with larger ones (a screen of 120 dots per inch): the last
  // letter of the bar inside the dialog.
  void rienNEstCoupe_data() {
    QTest::addColumn<double>("echelle");
    QTest::addRow("96dpi") << 1.0;
    QTest::addRow("120dpi") << 1.25;
  }

  void rienNEstCoupe() {
    QFETCH(double, echelle);
    const QFont police = QApplication::font();
    QFont f = police;
    // The 120-dpi case is approximated by scaling the application font by 1.25.
    f.setPointSizeF(f.pointSizeF() * echelle);
    QApplication::setFont(f);
    {
      TDialogue t(true);
      TFrmGrep* d = t.d.get();
      int vus = 0;
      for (QAbstractButton* b : d->findChildren<QAbstractButton*>()) {
        // Every button visible in the dialog must keep at least its minimum width and fit inside
        // each ancestor up to the dialog; the walk stops at the dialog because nothing beyond it
        // is part of the layout.
        if (!b->isVisibleTo(d)) continue;
        ++vus;
        QVERIFY2(b->width() >= b->minimumWidth(), qPrintable(b->text()));
        for (QWidget* p = b->parentWidget(); p; p = p->parentWidget()) {
          const QRect r(b->mapTo(p, QPoint(0, 0)), b->size());
          QVERIFY2(p->rect().contains(r),
                   qPrintable(b->text() + QStringLiteral(" sort de ") + p->objectName()));
          if (p == d) break;
        }
      }
      // More than 20 buttons must have been checked, so the loop cannot pass by checking none.
      QVERIFY(vus > 20);
      // The design width with the usual fonts, the letters shown.
      if (echelle == 1.0) QCOMPARE(d->width(), 632);
    }
    QApplication::setFont(police);
  }

  void laSelectionSuitLeDialogue() {
    TSelection t;
    TFrmSelVb* s = t.Sel();
    const QPoint depart = s->pos();
    QPoint deplacement;
    bool suivi = false;
    QuandModale<TFrmGrep>([&](TFrmGrep* g) {
      // Opening does not move the selection window; dragging the dialog does.
      QTest::qWait(50);
      deplacement = s->pos() - depart;
      const QPoint ecart = s->pos() - g->pos();
      // Moving the dialog by (30, 20) must move the selection window by the same amount; qWaitFor
      // waits until the offset between the two is back to what it was.
      g->move(g->pos() + QPoint(30, 20));
      suivi = QTest::qWaitFor([&] { return s->pos() - g->pos() == ecart; });
      // Rejecting closes the dialog without touching the criteria, so only the position is tested.
      g->reject();
    });
    s->SbtSearchClick();
    QCOMPARE(deplacement, QPoint());
    QVERIFY(suivi);
    QCOMPARE(s->pos(), depart + QPoint(30, 20));
  }

  void criteresApresRedemarrage_data() {
    QTest::addColumn<int>("garder");
    QTest::newRow("preference_cochee") << 1;
    QTest::newRow("preference_decochee") << 0;
  }
  void criteresApresRedemarrage() {
    QFETCH(int, garder);
    QTemporaryDir dossier;
    TBoiteTest boite;
    InstallerBoiteMessages(&boite);
    int filtrees = 0, tout = 0;
    {
      TProgramme p(boite, dossier.path());
      QVERIFY(p.frm->Creer());
      tout = p.frm->ListeVerbes().Nombre();
      // PrSauveRecherche decides whether the criteria are stored and restored at the next start.
      p.options.Preferences.PrSauveRecherche = static_cast<std::uint8_t>(garder);
      p.MontrerSelection();
      QuandModale<TFrmGrep>([](TFrmGrep* g) {
        // Auxiliary être only; the filtered count must fall strictly between 0 and all verbs, so
        // the two outcomes after the restart can be told apart.
        g->RdAuxEtre->setChecked(true);
        g->btnValidate->click();
      });
      p.Sel()->SbtSearchClick();
      filtrees = p.Sel()->Liste().Nombre();
      p.Sel()->hide();
      // Closing the main window saves the settings; the block then destroys this program before
      // the restart reads the same folder.
      p.frm->close();  // saves the settings
    }
    QVERIFY(filtrees > 0 && filtrees < tout);
    TProgramme relance(boite, dossier.path());
    QVERIFY(relance.frm->Creer());
    TFrmSelVb* s = relance.Sel();
    // The list after the restart is narrowed only when the preference was on, and the auxiliary
    // row of the summary says the same.
    QCOMPARE(s->Liste().Nombre(), garder ? filtrees : tout);
    QCOMPARE(Critere(s, 1),
             garder ? QStringLiteral("Auxiliaire : être") : QStringLiteral("Auxiliaire : avoir ou être"));
    QVERIFY(boite.messages.isEmpty());
    InstallerBoiteMessages(nullptr);
  }
};

// QTEST_MAIN supplies main with a QApplication; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestRechercheCriteres)
#include "TestRechercheCriteres.moc"
