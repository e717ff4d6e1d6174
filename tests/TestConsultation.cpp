// Consulting a verb on the offscreen platform: the selection window (list,
// typed box, preview, keys), the checks of the typed verb and their messages,
// the two-forms choice, the view by tense with its switches, keys, hints and
// sentence-form popups, and the preferences.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>
#include <functional>
#include <memory>

#include "BancConsultation.h"
#include "commun/BarreCaracteres.h"
#include "commun/EditVerbe.h"
#include "commun/MenuVues.h"
#include "commun/Placement.h"
#include "consultation/Lancement.h"
#include "core/Cp1252.h"
#include "core/Options.h"
#include "engine/FlechirVb.h"
#include "fenetres/consultation/FrmFlechir.h"
#include "fenetres/consultation/FrmPref.h"
#include "fenetres/consultation/FrmSelMorph.h"
#include "fenetres/consultation/FrmSelVb.h"
#include "fenetres/consultation/FrmTrans.h"
#include "fenetres/principale/FrmRorur.h"

using namespace rorur;
using namespace rorur::test;

namespace {

// What a view showed while it was open.
struct TVu {
  // The snapshot is filled inside the modal handler, because the view is closed before control
  // returns to the test body.
  bool ouverte = false;
  QString legende, titreVerbe, zoneEmploi;
  QStringList lignes;
  TVoix voix = vActive;
};

// Copies the caption, the verb title, the first usage zone, the lines and the engine's voice, then
// rejects the view. Rejecting lets the modal view return so the test can go on.
void ReleverEtFermer(TFrmFlechir* v, TVu& vu) {
  vu.ouverte = true;
  vu.legende = v->gbCnj->title();
  vu.titreVerbe = v->gbInfoVerbe->title();
  vu.zoneEmploi = v->ZnEmploi[0]->text();
  vu.lignes = v->Lignes();
  // The voice is read from the shared engine, not from a switch of the window.
  vu.voix = Moteur().Voix;
  v->reject();
}

}  // namespace

// Each slot builds its own TBanc, so windows and options start afresh. The engine returned by
// Moteur() is shared, which is why tests that change it set it back.
class TestConsultation : public rorur::test::TTestFenetres {
  Q_OBJECT

 private slots:
  // ---------------------------------------------------------------------
  // Selection window

  void consulterOuvreLaSelection() {
    TBanc b;
    QVERIFY(b.Creer());
    QVERIFY(b.frm->mmiConsulter->isEnabled());
    QVERIFY(b.frm->mmiPreference->isEnabled());
    b.frm->show();
    bool vue = false;
    QString statut, titre;
    int nombre = 0;
    // The handler is registered before the menu action fires, because the selection opens modally
    // and trigger returns only once it is closed.
    QuandModale<TFrmSelVb>([&](TFrmSelVb* s) {
      vue = true;
      titre = s->windowTitle();
      statut = s->LigneStatut->text();
      nombre = s->lstbVerbe->model()->rowCount();
      s->reject();
    });
    b.frm->mmiConsulter->trigger();
    QVERIFY(vue);
    QCOMPARE(titre, QStringLiteral("Consulter et conjuguer"));
    QCOMPARE(statut, QStringLiteral("Sélectionnez un verbe."));
    // The list shows every verb of the main window's list, and the counter label shows the same
    // number.
    QCOMPARE(nombre, b.frm->ListeVerbes().Nombre());
    QCOMPARE(b.Sel()->lbNbVerbe->text(), QString::number(nombre));
  }

  void filtreDeLaSaisie() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerSelection();
    // Characters the box does not accept are dropped, not converted. In "AbC1é-'x ;ÿ", the
    // capitals A and C, the digit and the semicolon go, leaving "bé-'x ÿ".
    Taper(b.Sel()->EdSelVerb, QStringLiteral("AbC1é-'x ;ÿ"));
    QCOMPARE(b.Sel()->EdSelVerb->text(), QStringLiteral("bé-'x ÿ"));
    b.Sel()->EdSelVerb->clear();
    // Thirty letters typed leave 25 in the box.
    Taper(b.Sel()->EdSelVerb, QString(30, QLatin1Char('a')));
    QCOMPARE(b.Sel()->EdSelVerb->text().size(), 25);
    // Pasted text loses what the keyboard could not have typed.
    QCOMPARE(TEditVerbe::Filtrer(QStringLiteral("S’Absenter 2")), QStringLiteral("'bsenter "));
    // An accent typed or pasted as a mark after its letter joins it.
    for (const bool colle : {false, true}) {
      // Clearing before each pass keeps the typed pass from leaving text for the pasted one.
      b.Sel()->EdSelVerb->clear();
      // A combining acute after e and a combining diaeresis after i become é and ï. "céder haïr"
      // is 10 characters, so the cursor ends at 10, after the last letter.
      const QString texte = QStringLiteral("ce\u0301der hai\u0308r");
      if (colle) {
        QApplication::clipboard()->setText(texte);
        b.Sel()->EdSelVerb->paste();
      } else {
        Taper(b.Sel()->EdSelVerb, texte);
      }
      QCOMPARE(b.Sel()->EdSelVerb->text(), QStringLiteral("céder haïr"));
      QCOMPARE(b.Sel()->EdSelVerb->cursorPosition(), 10);
    }
    // Typed after a letter it makes no French letter with, the mark is
    // dropped and the letter kept.
    b.Sel()->EdSelVerb->clear();
    // A combining acute after r forms no French letter, so the box keeps "aimer" unchanged.
    Taper(b.Sel()->EdSelVerb, QStringLiteral("aimer\u0301"));
    QCOMPARE(b.Sel()->EdSelVerb->text(), QStringLiteral("aimer"));
  }

  void rechercheEnTapant() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerSelection();
    TFrmSelVb* s = b.Sel();
    // Typing searches as it goes: "ache" makes the first entry beginning with it, acheter,
    // current.
    Taper(s->EdSelVerb, QStringLiteral("ache"));
    QCOMPARE(s->lstbVerbe->currentIndex().data().toString(), QStringLiteral("acheter"));
    s->ClickToolBtInfoVerbe();
    QVERIFY(s->pnlVerbe->isVisible());
    // Nothing begins with the text: the preview goes.
    s->EdSelVerb->setText(QStringLiteral("abc"));
    // Setting text that begins no entry hides the preview opened by the info button.
    QVERIFY(!s->pnlVerbe->isVisible());
  }

  // The highlighted entry is the one "&Valider" takes: none while the box is
  // empty or its text begins no entry.
  void surbrillanceSelonLaSaisie_data() {
    // A null text stands for the box as it opens; an empty text is the box emptied after typing.
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("surlignee");
    QTest::addRow("ouverture") << QString() << QString();
    QTest::addRow("debut_d_une_entree") << "ache"
                                        << "acheter";
    QTest::addRow("entree_entiere") << "finir"
                                    << "finir";
    QTest::addRow("aucune_entree") << "achex" << QString();
    // The reflexive pronoun typed in front, as a click on the entry writes it.
    QTest::addRow("pronom_devant") << "se méfier"
                                   << "méfier (se)";
    QTest::addRow("pronom_elide") << "s'habituer"
                                  << "habituer (s')";
    QTest::addRow("effacee") << "" << QString();
  }

  void surbrillanceSelonLaSaisie() {
    QFETCH(QString, texte);
    QFETCH(QString, surlignee);
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerSelection();
    TFrmSelVb* s = b.Sel();
    // Typing "ache" first gives a highlighted entry, and setText then replaces it. The check
    // therefore shows the highlight moving or clearing, not only being set.
    if (!texte.isNull()) {
      Taper(s->EdSelVerb, QStringLiteral("ache"));
      s->EdSelVerb->setText(texte);
    }
    QCOMPARE(s->lstbVerbe->currentIndex().data().toString(), surlignee);
    const QModelIndexList choisies = s->lstbVerbe->selectionModel()->selectedIndexes();
    // At most one index is ever selected, matching the highlighted entry, and none when there is
    // no highlight.
    QCOMPARE(choisies.size(), surlignee.isEmpty() ? 0 : 1);
  }

  void clicDansLaListe() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerSelection();
    TFrmSelVb* s = b.Sel();
    // The row is looked up in the window's list; a negative row would mean the entry is absent.
    const int ligne = s->Liste().Chercher(TBanc::W(QStringLiteral("méfier (se)")));
    QVERIFY(ligne >= 0);
    const QModelIndex index = s->lstbVerbe->model()->index(ligne, 0);
    s->lstbVerbe->scrollTo(index);
    // Clicking "méfier (se)" writes "se méfier": the reflexive pronoun moves in front, the form
    // the box accepts.
    QTest::mouseClick(s->lstbVerbe->viewport(), Qt::LeftButton, {}, s->lstbVerbe->visualRect(index).center());
    QCOMPARE(s->EdSelVerb->text(), QStringLiteral("se méfier"));
    QCOMPARE(s->lstbVerbe->currentIndex().row(), ligne);
    // The arrow keys go through the list, the typed box following.
    s->lstbVerbe->setFocus();
    // Each arrow key moves one row, and the box copies that row's text.
    QTest::keyClick(s->lstbVerbe, Qt::Key_Down);
    QCOMPARE(s->EdSelVerb->text(), s->lstbVerbe->model()->index(ligne + 1, 0).data().toString());
  }

  void apercu() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerSelection();
    TFrmSelVb* s = b.Sel();
    Taper(s->EdSelVerb, QStringLiteral("appeler"));
    // Alt+A toggles the preview for the typed verb: group, auxiliary, and notes one per line. Its
    // background is yellow here and cyan for haïr below, so the colour depends on the entry shown.
    QTest::keyClick(s->EdSelVerb, Qt::Key_A, Qt::AltModifier);
    QVERIFY(s->pnlVerbe->isVisible());
    QCOMPARE(s->ZnGroupe->text(), QStringLiteral("1"));
    QCOMPARE(s->ZnAux->text(), QStringLiteral("avoir"));
    QCOMPARE(s->ZnNotes->text(), QStringLiteral("transitif direct\nalternance -el-/-ell-"));
    QCOMPARE(s->pnlVerbe->palette().color(QPalette::Window), QColor(255, 255, 0));
    QVERIFY(!s->pnlGrep->isVisible());
    // The preview follows the list.
    s->lstbVerbe->setFocus();
    // Home goes to the first entry, and the preview follows each move.
    QTest::keyClick(s->lstbVerbe, Qt::Key_Home);
    QCOMPARE(s->EdSelVerb->text(), QStringLiteral("abdiquer"));
    QCOMPARE(s->ZnNotes->text(), QStringLiteral("transitif direct"));
    QTest::keyClick(s->lstbVerbe, Qt::Key_Down);
    QCOMPARE(s->EdSelVerb->text(), QStringLiteral("abréger"));
    QCOMPARE(s->ZnNotes->text(), QStringLiteral("transitif direct\nalternance -é-/-è-\nalternance -g-/-ge-"));
    // The same Alt+A pressed in the list hides the preview again.
    QTest::keyClick(s->lstbVerbe, Qt::Key_A, Qt::AltModifier);
    QVERIFY(!s->pnlVerbe->isVisible());

    // Held right button: shown while it is down, on the entry under the mouse.
    const int ligne = s->Liste().Chercher(TBanc::W(QStringLiteral("haïr")));
    const QModelIndex index = s->lstbVerbe->model()->index(ligne, 0);
    s->lstbVerbe->scrollTo(index);
    const QPoint point = s->lstbVerbe->visualRect(index).center();
    // A held right button shows the preview for the entry under the mouse, whatever the toggle;
    // releasing hides it.
    QTest::mousePress(s->lstbVerbe->viewport(), Qt::RightButton, {}, point);
    QVERIFY(s->pnlVerbe->isVisible());
    QCOMPARE(s->ZnGroupe->text(), QStringLiteral("2"));
    QCOMPARE(s->ZnNotes->text(), QStringLiteral("transitif direct\nH aspiré"));
    QCOMPARE(s->pnlVerbe->palette().color(QPalette::Window), QColor(0, 255, 255));
    QTest::mouseRelease(s->lstbVerbe->viewport(), Qt::RightButton, {}, point);
    QVERIFY(!s->pnlVerbe->isVisible());
  }

  void touchesAlt() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerSelection();
    TFrmSelVb* s = b.Sel();
    QVERIFY(!s->clbSpecialChars->isVisible());  // French system, no stored preference
    // Alt+D toggles the special-character bar and Alt+S the criteria panel, whose first line lists
    // the groups.
    QTest::keyClick(s->EdSelVerb, Qt::Key_D, Qt::AltModifier);
    QVERIFY(s->clbSpecialChars->isVisible());
    QTest::keyClick(s->EdSelVerb, Qt::Key_S, Qt::AltModifier);
    QVERIFY(s->pnlGrep->isVisible());
    QCOMPARE(s->findChild<QLabel*>(QStringLiteral("lbCritere0"))->text(),
             QStringLiteral("Groupe :  1, 2, 3."));
    QTest::keyClick(s->EdSelVerb, Qt::Key_S, Qt::AltModifier);
    QVERIFY(!s->pnlGrep->isVisible());
    // No criteria yet: the whole list stays after Alt+L, and Alt+R opens
    // the criteria dialog.
    QTest::keyClick(s->EdSelVerb, Qt::Key_L, Qt::AltModifier);
    // With no criteria set, Alt+L leaves every entry in the list.
    QCOMPARE(s->lstbVerbe->model()->rowCount(), b.frm->ListeVerbes().Nombre());
    bool dialogue = false;
    QuandModale<QDialog>([&](QDialog* d) {
      // QuandModale<QDialog> would catch any dialog, so the object name is compared to be sure
      // Alt+R opened the criteria one.
      dialogue = d->objectName() == QStringLiteral("FrmGrep");
      d->reject();
    });
    QTest::keyClick(s->EdSelVerb, Qt::Key_R, Qt::AltModifier);
    QVERIFY(dialogue);
    // Rejecting the criteria dialog leaves the full list and an empty box.
    QCOMPARE(s->lstbVerbe->model()->rowCount(), b.frm->ListeVerbes().Nombre());
    QCOMPARE(s->EdSelVerb->text(), QString());
    QTest::keyClick(s->EdSelVerb, Qt::Key_F2, Qt::AltModifier);
    // The popup shows asynchronously, hence the polling QTRY_VERIFY.
    QTRY_VERIFY(s->PopUpShowDes->isVisible());
    s->PopUpShowDes->close();
  }

  // The help names each button of the tool bar as it reads, with the letter
  // underlined on it, and never by its hint.
  void boutonsCommeLAideLesNomme() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerSelection();
    TFrmSelVb* s = b.Sel();
    QDir aide(QStringLiteral(RORUR_AIDE_SOURCE));
    QFile f(aide.filePath(QStringLiteral("selection.html")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(f.readAll());
    // Each help-table row yields three captures: the bold button name, the hint in parentheses,
    // and the letter pressed with Alt.
    const QRegularExpression ligne(
        QStringLiteral("<tr><td><b>([^<]+)</b> \\(([^)]+)\\)</td><td><kbd>Alt</kbd>\\+<kbd>(\\w)</kbd>"));
    QStringList bulles;
    int lignes = 0;
    for (auto m = ligne.globalMatch(page); m.hasNext();) {
      const auto r = m.next();
      ++lignes;
      const QString nom = r.captured(1), bulle = r.captured(2), lettre = r.captured(3);
      bulles << bulle;
      QToolButton* bouton = nullptr;
      for (auto* t : s->findChildren<QToolButton*>())
        if (QString(t->text()).remove(QLatin1Char('&')) == nom) bouton = t;
      QVERIFY2(bouton, qPrintable(nom));
      QCOMPARE(bouton->toolTip(), bulle);
      // A letter of the text is underlined ("â ç" has no D to underline).
      if (!nom.contains(lettre, Qt::CaseInsensitive)) continue;
      // The letter right after '&', uppercased, must be the Alt letter the help gives.
      const qsizetype et = bouton->text().indexOf(QLatin1Char('&'));
      QVERIFY2(et >= 0, qPrintable(nom));
      QCOMPARE(bouton->text().mid(et + 1, 1).toUpper(), lettre);
    }
    // The table must have exactly five rows, so adding or dropping a button in the help breaks the
    // count.
    QCOMPARE(lignes, 5);
    // No help page may name a button by its hint in bold, which keeps the hints out of the help's
    // wording.
    for (const QString& fichier : aide.entryList({QStringLiteral("*.html")})) {
      QFile p(aide.filePath(fichier));
      QVERIFY(p.open(QIODevice::ReadOnly));
      const QString texte = QString::fromUtf8(p.readAll());
      for (const QString& bulle : bulles)
        QVERIFY2(!texte.contains(QStringLiteral("<b>") + bulle + QStringLiteral("</b>")),
                 qPrintable(fichier + QStringLiteral(" : ") + bulle));
    }
  }

  void constructionsDansLApercu() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerSelection();
    TFrmSelVb* s = b.Sel();
    // For rappeler, the preview also shows a constructions box, one construction per line, each
    // starting with a blank.
    Taper(s->EdSelVerb, QStringLiteral("rappeler"));
    QTest::keyClick(s->EdSelVerb, Qt::Key_A, Qt::AltModifier);
    QVERIFY(s->pnlVerbeRection->isVisible());
    QCOMPARE(s->RichEdit1->toPlainText().split(QLatin1Char('\n')),
             QStringList({" à qn de V inf.", " à qn que V ind.", " qch", " qch à qn", " se"}));
    QCOMPARE(s->RichEdit1->palette().color(QPalette::Base), QColor(255, 255, 0));
    // A verb without constructions has no box for them.
    s->EdSelVerb->setText(QStringLiteral("aimer"));
    // For aimer the preview stays visible but the constructions box is hidden.
    QVERIFY(s->pnlVerbe->isVisible());
    QVERIFY(!s->pnlVerbeRection->isVisible());
  }

  void constructionsNonCopiees() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerSelection();
    QTextEdit* r = b.Sel()->RichEdit1;
    r->setPlainText(QStringLiteral(" qch"));
    r->selectAll();
    // The clipboard is filled first, so its being empty afterwards shows Ctrl+C in this box clears
    // it rather than leaving it untouched.
    QApplication::clipboard()->setText(QStringLiteral("avant"));
    QTest::keyClick(r, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString());
  }

  void barreDesCaracteresSpeciaux() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerSelection();
    TFrmSelVb* s = b.Sel();
    // The bar is shown explicitly because it starts hidden on a French system with no stored
    // preference.
    s->clbSpecialChars->show();
    QStringList textes;
    // The buttons are found by name, sbCar0 to sbCar12, and their texts read in that order.
    for (int i = 0; i < 13; ++i)
      textes << s->clbSpecialChars->findChild<QToolButton*>(QStringLiteral("sbCar%1").arg(i))->text();
    QCOMPARE(textes.join(QString()), QStringLiteral("âéèêëîïôöûüçœ"));
    Taper(s->EdSelVerb, QStringLiteral("mfier"));
    s->EdSelVerb->setCursorPosition(1);
    // sbCar1 inserts é at cursor position 1: "mfier" becomes "méfier", the cursor moves to 2, and
    // focus returns to the box.
    s->clbSpecialChars->findChild<QToolButton*>(QStringLiteral("sbCar1"))->click();
    QCOMPARE(s->EdSelVerb->text(), QStringLiteral("méfier"));
    QCOMPARE(s->EdSelVerb->cursorPosition(), 2);
    QVERIFY(s->EdSelVerb->hasFocus());
    // The tool button toggles the bar off.
    s->ToolBtSpecialChars->click();
    QVERIFY(!s->clbSpecialChars->isVisible());
  }

  void menuDesVues_data() {
    QTest::addColumn<int>("largeur");
    QTest::addColumn<bool>("mode");
    QTest::addColumn<bool>("global");
    // At 640 pixels only the Temps view is offered, at 800 Mode is added, and at 1024 Global too.
    QTest::addRow("640") << 640 << false << false;
    QTest::addRow("800") << 800 << true << false;
    QTest::addRow("1024") << 1024 << true << true;
  }

  void menuDesVues() {
    QFETCH(int, largeur);
    TBanc b;
    b.largeurEcran = largeur;
    QVERIFY(b.Creer());
    b.MontrerSelection();
    TMenuVues* menu = b.Sel()->PopUpShowDes;
    menu->OuvrirSur(b.Sel());
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(menu->mniTemps->isEnabled());
    QTEST(menu->mniMode->isEnabled(), "mode");
    QTEST(menu->mniGlobal->isEnabled(), "global");
    QVERIFY(menu->mniTemps->isChecked());
    QCOMPARE(QStringList({menu->mniTemps->text(), menu->mniMode->text(), menu->mniGlobal->text()}),
             QStringList({"&Temps", "&Mode", "&Global"}));
    menu->close();
    // The stored view starts at 0, the value for Temps. It becomes 1 only when Mode is enabled; a
    // greyed Mode leaves 0.
    menu->mniMode->trigger();  // a greyed item cannot be chosen
    QCOMPARE(b.options.Preferences.PrAffichage, menu->mniMode->isEnabled() ? 1 : 0);
  }

  void ecranPlusPetit() {
    TBanc b;
    QVERIFY(b.Creer());
    b.options.Preferences.PrAffichage = 2;
    b.largeurEcran = 800;
    // PlafonnerVue lowers the stored view to what the width allows: 2 becomes 1 at 800 pixels,
    // then 0 at 640.
    b.Sel()->PlafonnerVue();
    QCOMPARE(b.options.Preferences.PrAffichage, 1);
    b.largeurEcran = 640;
    b.Sel()->PlafonnerVue();
    QCOMPARE(b.options.Preferences.PrAffichage, 0);
  }

  void fenetresQuiSeSuivent() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerSelection();
    b.Sel()->move(60, 50);
    // The windows move one another asynchronously, so the positions are polled.
    QTRY_COMPARE(b.frm->pos(), b.Sel()->pos());
    b.MontrerVue("aimer");
    b.Vue()->move(90, 70);
    QTRY_COMPARE(b.Sel()->pos(), b.Vue()->pos());
    QTRY_COMPARE(b.frm->pos(), b.Vue()->pos());
  }

  // ---------------------------------------------------------------------
  // Validation and launch

  void messagesDeValidation_data() {
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("message");
    // Messages use \r as their line separator, as the expected texts show.
    QTest::addRow("vide") << ""
                          << "Vous devez choisir un verbe.";
    QTest::addRow("mal_saisi") << "faire venir"
                               << "Ce verbe n'est pas correctement saisi.";
    QTest::addRow("trois_tirets") << "a-b-c-der"
                                  << "Ce verbe n'est pas correctement saisi.";
    // "ier" is too short to be taken for a verb.
    QTest::addRow("court") << "ier"
                           << "Ce n'est probablement pas un verbe.";
    QTest::addRow("terminaison") << "arc-en-ciel"
                                 << "Un verbe se termine généralement par : \r er\r ir\r ïr\r re.";
    QTest::addRow("hors_liste") << "zapouillir"
                                << "Ce type de verbe doit appartenir à la liste.";
    QTest::addRow("pronominal") << "se pleuvoir"
                                << "Ce verbe ne se conjugue pas \rà la voix pronominale.";
    // A verb the lexicon lacks: the verbs near it on a line of their own.
    QTest::addRow("proche") << "finnir"
                            << "Ce type de verbe doit appartenir à la liste.\rVerbe proche : finir.";
    // Two nearby verbs are joined with a comma after the plural label.
    QTest::addRow("proches") << "voire"
                             << "Ce type de verbe doit appartenir à la liste.\rVerbes proches : boire, voir.";
    QTest::addRow("proche_pronominal")
        << "se lavver"
        << "Ce type de verbe doit appartenir à la liste.\rVerbe proche : se laver.";
    // The ending check and the nearest-verb line combine into one message.
    QTest::addRow("terminaison_proche") << "vaincr"
                                        << "Un verbe se termine généralement par : \r er\r ir\r ïr\r re."
                                           "\rVerbe proche : vaincre.";
  }

  void messagesDeValidation() {
    QFETCH(QString, tape);
    QFETCH(QString, message);
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerSelection();
    TFrmSelVb* s = b.Sel();
    Taper(s->EdSelVerb, tape);
    bool vue = false;
    QuandModale<TFrmFlechir>([&](TFrmFlechir* v) {
      vue = true;
      v->reject();
    });
    QTest::keyClick(s->EdSelVerb, Qt::Key_Return);
    // Each refusal shows exactly one message, with help context 0. No view opens, the typed text
    // is kept, and focus returns to the box.
    QCOMPARE(b.boite.messages, QStringList{message});
    QCOMPARE(b.boite.aides, QList<int>{0});
    QVERIFY(!vue);
    QCOMPARE(s->EdSelVerb->text(), tape);
    QVERIFY(s->EdSelVerb->hasFocus());
  }

  void seMefierOuvreLaVueALaVoixPronominale() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerSelection();
    TFrmSelVb* s = b.Sel();
    Taper(s->EdSelVerb, QStringLiteral("se méfier"));
    TVu vu;
    // Validating "se méfier" opens the view in the pronominal voice. The caption gives tense, mood
    // and voice, and the lines are padded into columns.
    QuandModale<TFrmFlechir>([&](TFrmFlechir* v) { ReleverEtFermer(v, vu); });
    s->btnValider->click();
    QVERIFY(vu.ouverte);
    QCOMPARE(vu.voix, vPronominale);
    QCOMPARE(vu.titreVerbe, QStringLiteral("se méfier"));
    QCOMPARE(vu.legende, QStringLiteral("Présent de l'Indicatif à la voix pronominale"));
    QCOMPARE(vu.lignes, QStringList({"je    me   méfie", "tu    te   méfies", "il    se   méfie",
                                     "nous  nous méfions", "vous  vous méfiez", "ils   se   méfient"}));
    QCOMPARE(vu.zoneEmploi, QStringLiteral("essentiellement pronominal"));
    // Back in the selection window, the box is empty again.
    QCOMPARE(s->EdSelVerb->text(), QString());
    // A valid verb raises no message box.
    QVERIFY(b.boite.messages.isEmpty());
  }

  void doubleClicConjugue() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerSelection();
    TFrmSelVb* s = b.Sel();
    const int ligne = s->Liste().Chercher("absenter (s')");
    const QModelIndex index = s->lstbVerbe->model()->index(ligne, 0);
    s->lstbVerbe->scrollTo(index);
    TVu vu;
    QuandModale<TFrmFlechir>([&](TFrmFlechir* v) { ReleverEtFermer(v, vu); });
    // A real double click: a click, then the double click.
    const QPoint point = s->lstbVerbe->visualRect(index).center();
    // mouseDClick alone would miss the first click that a user's double click sends.
    QTest::mouseClick(s->lstbVerbe->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(s->lstbVerbe->viewport(), Qt::LeftButton, {}, point);
    QVERIFY(vu.ouverte);
    QCOMPARE(vu.titreVerbe, QStringLiteral("s'absenter"));
    // The elided pronoun m' keeps its column width.
    QCOMPARE(vu.lignes.value(0), QStringLiteral("je    m'   absente"));
  }

  void verbeInconnu() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerSelection();
    // A verb missing from the list but ending in -er opens anyway. Its usage zone says it is
    // unknown, in blue, and it is conjugated regularly.
    Taper(b.Sel()->EdSelVerb, QStringLiteral("zapouiller"));
    TVu vu;
    QColor couleur;
    QuandModale<TFrmFlechir>([&](TFrmFlechir* v) {
      couleur = v->ZnEmploi[0]->palette().color(QPalette::WindowText);
      ReleverEtFermer(v, vu);
    });
    b.Sel()->btnValider->click();
    QCOMPARE(vu.zoneEmploi, QStringLiteral("INCONNU (verbe non référencé)"));
    QCOMPARE(couleur, QColor(0, 0, 255));
    QCOMPARE(vu.lignes.value(3), QStringLiteral("nous  zapouillons"));
  }

  // An -er verb the lexicon lacks, near verbs of the lexicon: asked before it
  // is conjugated as a regular one; "Non" leaves the text to be corrected.
  void verbeEnErProche_data() {
    // One run answers yes to the question box, the other no.
    QTest::addColumn<bool>("oui");
    QTest::addRow("oui") << true;
    QTest::addRow("non") << false;
  }

  void verbeEnErProche() {
    QFETCH(bool, oui);
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerSelection();
    TFrmSelVb* s = b.Sel();
    Taper(s->EdSelVerb, QStringLiteral("aimmer"));
    // The queued answer is consumed by the question the bench's box receives.
    b.boite.reponses = {oui ? TBouton::Oui : TBouton::Non};
    TVu vu;
    QuandModale<TFrmFlechir>([&](TFrmFlechir* v) { ReleverEtFermer(v, vu); });
    s->btnValider->click();
    // The question names the nearest verb and asks whether to conjugate as a regular first-group
    // verb.
    QCOMPARE(b.boite.messages, QStringList{"Ce verbe n'est pas dans la liste.\rVerbe proche : aimer.\r"
                                           "Le conjuguer comme un verbe régulier du premier groupe ?"});
    QCOMPARE(vu.ouverte, oui);
    if (oui) {
      // The view keeps the spelling as typed, and the box is emptied once it opens.
      QCOMPARE(vu.titreVerbe, QStringLiteral("aimmer"));
      QCOMPARE(vu.zoneEmploi, QStringLiteral("INCONNU (verbe non référencé)"));
      QCOMPARE(s->EdSelVerb->text(), QString());
    } else {
      QCOMPARE(s->EdSelVerb->text(), QStringLiteral("aimmer"));
      QVERIFY(s->EdSelVerb->hasFocus());
    }
  }

  void deuxFormes_data() {
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<QStringList>("choix");
    QTest::addColumn<int>("temps");
    QTest::addColumn<QString>("premiere");
    QTest::addColumn<QString>("seconde");
    // Each row gives the two choices offered, the tense to show, and the first line expected for
    // each choice.
    QTest::addRow("payer") << "payer" << QStringList{"1- forme en ..ai..", "2- forme en ..ay.."}
                           << int(TpIndPre) << "je    paie"
                           << "je    paye";
    QTest::addRow("asseoir") << "asseoir" << QStringList{"1- forme en ..soi..", "2- forme en ..sied.."}
                             << int(TpIndPre) << "j'    assois"
                             << "j'    assieds";
    QTest::addRow("fleurir") << "fleurir"
                             << QStringList{"1- Orner de fleurs (fleur-)",
                                            "2- Prospérer (alternance fleur/flor)"}
                             << int(TpIndImp) << "je    fleurissais"
                             << "je    florissais";
  }

  void deuxFormes() {
    QFETCH(QString, verbe);
    QFETCH(int, temps);
    // Each choice gets a fresh bench, since opening a view empties the selection box.
    for (int index : {0, 1}) {
      TBanc b;
      QVERIFY(b.Creer());
      b.MontrerSelection();
      TFrmSelVb* s = b.Sel();
      Taper(s->EdSelVerb, verbe);
      QString titre, statut;
      QStringList items;
      QString ligne;
      bool vue = false;
      QuandModale<TFrmSelMorph>([&](TFrmSelMorph* m) {
        titre = m->windowTitle();
        statut = m->LigneStatut->text();
        for (int i = 0; i < m->cbVerbe->count(); ++i) items << m->cbVerbe->itemText(i);
        // The view handler is registered inside the choice handler, before Return confirms the
        // choice, because confirming opens the view modally.
        QuandModale<TFrmFlechir>([&](TFrmFlechir* v) {
          vue = true;
          // AfficherTemps moves to the row's tense before the first line is read; fleurir differs
          // only in the imperfect.
          v->AfficherTemps(temps);
          ligne = v->Lignes().value(0);
          v->reject();
        });
        m->cbVerbe->setCurrentIndex(index);
        QTest::keyClick(m->cbVerbe, Qt::Key_Return);
      });
      QTest::keyClick(s->EdSelVerb, Qt::Key_Return);
      QCOMPARE(titre, QStringLiteral("Choix morphologique"));
      QCOMPARE(statut, QStringLiteral("Choisissez la forme qui vous convient."));
      QTEST(items, "choix");
      QVERIFY(vue);
      if (index == 0)
        QTEST(ligne, "premiere");
      else
        QTEST(ligne, "seconde");
    }
  }

  void deuxFormesAnnuler() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerSelection();
    Taper(b.Sel()->EdSelVerb, QStringLiteral("payer"));
    bool vue = false;
    QuandModale<TFrmSelMorph>([&](TFrmSelMorph* m) {
      QuandModale<TFrmFlechir>([&](TFrmFlechir* v) {
        vue = true;
        v->reject();
      });
      // Escape cancels the choice: no view opens, the text stays and no message is shown.
      QTest::keyClick(m, Qt::Key_Escape);
    });
    b.Sel()->btnValider->click();
    QVERIFY(!vue);
    QCOMPARE(b.Sel()->EdSelVerb->text(), QStringLiteral("payer"));
    QVERIFY(b.boite.messages.isEmpty());
  }

  // ---------------------------------------------------------------------
  // View by tense

  void vueALOuverture() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue("aimer");
    TFrmFlechir* v = b.Vue();
    QCOMPARE(v->windowTitle(), QStringLiteral("Conjugaison par temps"));
    QCOMPARE(v->LigneStatut->text(), QStringLiteral("Choisissez le temps en cliquant dessus."));
    // The view opens on the present indicative, with its button checked and the indicative group
    // lit.
    QCOMPARE(v->TempsCourant(), int(TpIndPre));
    QVERIFY(v->sbTemps[TpIndPre]->isChecked());
    QCOMPARE(v->ModeEclaire(), int(ModeInd));
    QCOMPARE(v->gbModes[ModeInd]->palette().color(QPalette::Window), QColor(0, 128, 128));
    QVERIFY(v->gbVoix->isVisible());
    QVERIFY(v->sbPassif->isVisible());
    QVERIFY(!v->gbAux->isVisible());
    // The affirmative button is disabled while the affirmative is what is shown; it is enabled
    // only while a sentence-form popup is open.
    QVERIFY(!v->sbAffirmation->isEnabled());
    QCOMPARE(v->ZnGroup->text(), QStringLiteral("1"));
    QCOMPARE(v->ZnParticularite1->text(), QStringLiteral("Aucune"));
    QCOMPARE(v->memDesinence->palette().color(QPalette::Base), QColor(0, 128, 128));
    QVERIFY(v->memDesinence->font().fixedPitch() || QFontInfo(v->memDesinence->font()).fixedPitch());
    QStringList textes;
    for (QToolButton* t : v->sbTemps) textes << t->text();
    // There are 21 tense buttons in all; "&F S" gives F as the mnemonic of the simple future.
    QCOMPARE(textes.size(), 21);
    QCOMPARE(v->sbTemps[TpIndFsi]->text(), QStringLiteral("&F S"));
    QCOMPARE(v->sbTemps[TpIndFsi]->palette().color(QPalette::ButtonText), QColor(Qt::red));
    QCOMPARE(v->sbTemps[TpSubPre]->palette().color(QPalette::ButtonText), QColor(0, 128, 128));
    QCOMPARE(v->sbTemps[TpIndImp]->palette().color(QPalette::ButtonText), QColor(0, 0, 128));
    QCOMPARE(v->sbPassif->toolTip(), QStringLiteral("passive (F5)"));

    // Hints of the tense buttons in the colour of their kind.
    auto couleurBulle = [](QWidget* w) {
      // A ToolTip help event at the button's centre makes it show its hint. The tooltip palette is
      // read while shown, then hidden so the next check starts clean.
      QHelpEvent e(QEvent::ToolTip, w->rect().center(), w->mapToGlobal(w->rect().center()));
      QApplication::sendEvent(w, &e);
      const QColor c = QToolTip::palette().color(QPalette::ToolTipBase);
      QToolTip::hideText();
      return c;
    };
    QCOMPARE(couleurBulle(v->sbTemps[TpIndFan]), QColor(255, 255, 0));
    QCOMPARE(couleurBulle(v->sbTemps[TpParPre]), QColor(0, 255, 0));
    QCOMPARE(couleurBulle(v->sbTemps[TpSubPqp]), QColor(0, 255, 255));
    QCOMPARE(couleurBulle(v->sbActif), QColor(0, 255, 255));

    // The right button on the window's background opens the view menu.
    QTest::mousePress(v->gbInfoVerbe, Qt::RightButton, {}, QPoint(5, 5));
    // A right press on the info box opens the view menu; the popup shows asynchronously.
    QTRY_VERIFY(v->PopUpShowDes->isVisible());
    v->PopUpShowDes->close();
  }

  void voixEtAuxiliaireAuClavier() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue("passer");
    TFrmFlechir* v = b.Vue();
    QVERIFY(v->gbAux->isVisible());
    QVERIFY(v->sbAvoir->isChecked());
    // passer takes either auxiliary: F3 chooses être, F2 avoir, and the compound lines change with
    // them.
    v->AfficherTemps(TpIndPco);
    QCOMPARE(v->Lignes().value(0), QStringLiteral("j'    ai       passé"));
    QTest::keyClick(v, Qt::Key_F3);
    QCOMPARE(v->Lignes().value(0), QStringLiteral("je    suis     passé"));
    QVERIFY(v->sbEtre->isChecked());
    QVERIFY(!v->AuxAvoirSel());
    QTest::keyClick(v, Qt::Key_F2);
    QCOMPARE(v->Lignes().value(0), QStringLiteral("j'    ai       passé"));
    QVERIFY(v->AuxAvoirSel());
    // être is chosen again before leaving the active voice, so the return to active can show it
    // was remembered.
    QTest::keyClick(v, Qt::Key_F3);

    // In the passive, the avoir button hides and être is checked. The lines show the passive's own
    // chain, "ai été passé".
    QTest::keyClick(v, Qt::Key_F5);
    QCOMPARE(Moteur().Voix, vPassive);
    QVERIFY(v->sbPassif->isChecked());
    QVERIFY(!v->sbAvoir->isVisible());
    QVERIFY(v->sbEtre->isChecked());
    QCOMPARE(v->gbCnj->title(), QStringLiteral("Passé composé de l'Indicatif à la voix passive"));
    QCOMPARE(v->Lignes().value(0), QStringLiteral("j'    ai       été passé"));
    QTest::keyClick(v, Qt::Key_F2);  // no auxiliary but être outside the active voice
    QCOMPARE(v->Lignes().value(0), QStringLiteral("j'    ai       été passé"));

    // The pronominal voice uses être after the reflexive pronoun.
    QTest::keyClick(v, Qt::Key_F6);
    QCOMPARE(Moteur().Voix, vPronominale);
    QCOMPARE(v->Lignes().value(0), QStringLiteral("je    me   suis     passé"));

    // Back to the active voice: the auxiliary chosen there, être.
    QTest::keyClick(v, Qt::Key_F4, Qt::ShiftModifier);
    // Shift+F4 returns to the active voice, where avoir shows again but être stays the chosen
    // auxiliary.
    QCOMPARE(Moteur().Voix, vActive);
    QVERIFY(v->sbAvoir->isVisible());
    QVERIFY(v->sbEtre->isChecked());
    QCOMPARE(v->Lignes().value(0), QStringLiteral("je    suis     passé"));
  }

  void touchesRefuseesSelonLeVerbe() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue("plaire");  // transitive indirect: no passive
    TFrmFlechir* v = b.Vue();
    QVERIFY(v->gbVoix->isVisible());
    QVERIFY(!v->sbPassif->isVisible());
    const QStringList avant = v->Lignes();
    // F5 is refused: the voice stays active and the lines are unchanged.
    QTest::keyClick(v, Qt::Key_F5);
    QCOMPARE(Moteur().Voix, vActive);
    QCOMPARE(v->Lignes(), avant);
    QTest::keyClick(v, Qt::Key_F3);  // no auxiliary group
    QCOMPARE(v->Lignes(), avant);
    v->reject();

    b.MontrerVue("pleuvoir");  // impersonal, intransitive
    QVERIFY(!v->gbVoix->isVisible());
    QVERIFY(!v->sbGenrePronom->isVisible());
    // For the impersonal verb, F11 leaves GenrePronom at 0, F6 leaves the voice active, and the
    // imperative gives a single refusal line.
    QTest::keyClick(v, Qt::Key_F11);
    QCOMPARE(Moteur().GenrePronom, 0);
    QTest::keyClick(v, Qt::Key_F6);
    QCOMPARE(Moteur().Voix, vActive);
    v->AfficherTemps(TpImpPre);
    QCOMPARE(v->Lignes().value(0), QStringLiteral("Ce verbe ne se conjugue pas à ce temps."));
  }

  void genreEtOrdre() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue("aimer");
    TFrmFlechir* v = b.Vue();
    // F11 sets GenrePronom to 3, and the third line then reads "elle".
    QTest::keyClick(v, Qt::Key_F11);
    QCOMPARE(Moteur().GenrePronom, 3);
    QVERIFY(v->sbGenrePronom->isChecked());
    QCOMPARE(v->Lignes().value(2), QStringLiteral("elle  aime"));
    // F12 regroups the lines: after j' and tu come both third persons, elle and elles, then nous
    // and vous.
    QTest::keyClick(v, Qt::Key_F12);
    QVERIFY(v->sbOrdrePronom->isChecked());
    QCOMPARE(v->Lignes(), QStringList({"j'    aime", "tu    aimes", "elle  aime", "elles aiment",
                                       "nous  aimons", "vous  aimez"}));
    v->AfficherTemps(TpImpPre);  // the imperative keeps its order
    QCOMPARE(v->Lignes().value(1), QStringLiteral("aime"));
    // F12 again restores the order, and Ctrl+F11 sets the gender back to 0.
    QTest::keyClick(v, Qt::Key_F12);
    QTest::keyClick(v, Qt::Key_F11, Qt::ControlModifier);
    QCOMPARE(Moteur().GenrePronom, 0);
    // The gender stays from one verb to the next; the order does not.
    QTest::keyClick(v, Qt::Key_F11);
    // Both switches are set, and then the view is closed and reopened on another verb.
    QTest::keyClick(v, Qt::Key_F12);
    v->reject();
    b.MontrerVue("chanter");
    QCOMPARE(v->Lignes().value(2), QStringLiteral("elle  chante"));
    // The stored order state is still 1 while the button of the new view shows unchecked.
    QCOMPARE(b.frm->EtatVues().OrdrePronom(), 1);
    QVERIFY(!v->sbOrdrePronom->isChecked());
  }

  void tempsAuClavierDansUnMode() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue("finir");
    TFrmFlechir* v = b.Vue();
    v->AfficherTemps(TpIndFsi);
    // Tab into the next mood group: its present.
    QTest::keyClick(v, Qt::Key_Tab);
    // Tab from the last indicative tense lands on the next group's present, the subjunctive, and
    // lights that group.
    QCOMPARE(v->TempsCourant(), int(TpSubPre));
    QCOMPARE(v->ModeEclaire(), int(ModeSub));
    // Within the lit group, letter keys pick tenses: M the imperfect, Shift+A the past. N belongs
    // to no tense there, so nothing moves.
    QTest::keyClick(v, Qt::Key_M);
    QCOMPARE(v->TempsCourant(), int(TpSubImp));
    QCOMPARE(v->Lignes().value(0), QStringLiteral("que je    finisse"));
    QTest::keyClick(v, Qt::Key_A, Qt::ShiftModifier);
    QCOMPARE(v->TempsCourant(), int(TpSubPas));
    QTest::keyClick(v, Qt::Key_N);  // not a key of this group
    QCOMPARE(v->TempsCourant(), int(TpSubPas));
    // A button of another group: that tense, shown as it is, its group lit.
    v->sbTemps[TpCndPf2]->click();
    // Clicking another group's button selects that tense, lights its group and gives it focus, so
    // the digit 1 then picks Pf1 within it.
    QCOMPARE(v->TempsCourant(), int(TpCndPf2));
    QCOMPARE(v->ModeEclaire(), int(ModeCnd));
    QVERIFY(v->gbModes[ModeCnd]->hasFocus());
    QTest::keyClick(v, Qt::Key_1);
    QCOMPARE(v->TempsCourant(), int(TpCndPf1));
  }

  void pouvoirEtBulles() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue("pouvoir");
    TFrmFlechir* v = b.Vue();
    // A person with two forms shows both, joined by a slash; Bulle(0) gives the first line's
    // negative form.
    QCOMPARE(v->Lignes().value(0), QStringLiteral("je    peux/puis"));
    QCOMPARE(v->Bulle(0), QStringLiteral("je ne peux pas /ne puis pas"));
    // The hint of the line under the mouse: the third line, the third person.
    const QTextBlock troisieme = v->memDesinence->document()->findBlockByNumber(2);
    QTextCursor c(troisieme);
    // The point is the centre of the third line's cursor rectangle, moved 20 pixels right, so it
    // falls on that line's text.
    const QPoint point = v->memDesinence->cursorRect(c).center() + QPoint(20, 0);
    QCOMPARE(v->BulleEn(point), QStringLiteral("il ne peut pas"));
    // A point below the last line gives no hint.
    QCOMPARE(v->BulleEn(QPoint(20, v->memDesinence->viewport()->height() - 2)), QString());
    // After F12, the third line is still the masculine singular third person, so its hint is
    // unchanged; the fourth is now the plural.
    QTest::keyClick(v, Qt::Key_F12);
    QCOMPARE(v->BulleEn(point), QStringLiteral("il ne peut pas"));
    const QTextCursor quatrieme(v->memDesinence->document()->findBlockByNumber(3));
    QCOMPARE(v->BulleEn(v->memDesinence->cursorRect(quatrieme).center() + QPoint(20, 0)),
             QStringLiteral("ils ne peuvent pas"));
  }

  void formeNegativeCtrlF7() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue("chanter");
    TFrmFlechir* v = b.Vue();
    // Ctrl+F7 opens the negative popup without blocking. Quitter and the negative button are
    // disabled and the affirmative button enabled until the popup closes.
    QTest::keyClick(v, Qt::Key_F7, Qt::ControlModifier);
    TFrmTrans* t = v->Trans();
    QVERIFY(t && t->isVisible());
    QCOMPARE(t->windowTitle(), QStringLiteral("Forme négative"));
    // The lines as the display grid has them: one blank between words.
    const QStringList lignes = t->Lignes();
    QCOMPARE(lignes.value(0), QStringLiteral("je ne chante pas"));
    QCOMPARE(lignes.value(5), QStringLiteral("ils ne chantent pas"));
    QCOMPARE(t->memNeg->palette().color(QPalette::Base), QColor(183, 201, 234));
    QVERIFY(!v->btnQuitter->isEnabled());
    QVERIFY(!v->sbNegation->isEnabled());
    QVERIFY(v->sbAffirmation->isEnabled());
    // Waiting for activation makes the F7 key reach the popup's text box.
    QVERIFY(QTest::qWaitForWindowActive(t));
    QTest::keyClick(t->memNeg, Qt::Key_F7);
    QTRY_VERIFY(!v->Trans());
    QVERIFY(v->btnQuitter->isEnabled());
    QVERIFY(v->sbNegation->isEnabled());
    QVERIFY(!v->sbAffirmation->isEnabled());
    QVERIFY(v->isVisible());
  }

  void formesInterrogatives_data() {
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("temps");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("premiere");
    // Each row gives the verb, the Ctrl key for the form, the tense, the popup title expected, and
    // its first line.
    QTest::addRow("interrogative") << "chanter" << int(Qt::Key_F8) << int(TpIndPre) << "Forme interrogative"
                                   << "chanté-je ?";
    QTest::addRow("interronegative") << "chanter" << int(Qt::Key_F9) << int(TpIndPre)
                                     << "Forme interronégative"
                                     << "ne chanté-je pas ?";
    QTest::addRow("imperatif") << "chanter" << int(Qt::Key_F8) << int(TpImpPre) << "Forme interrogative"
                               << "La forme n'existe pas pour ce mode et ce temps.";
    QTest::addRow("est_ce_que") << "finir" << int(Qt::Key_F9) << int(TpIndPre) << "Forme interronégative"
                                << "Est-ce que je ne finis pas ?";
    // No blank before the hyphen after an auxiliary.
    QTest::addRow("passe_compose") << "aimer" << int(Qt::Key_F8) << int(TpIndPco) << "Forme interrogative"
                                   << "ai-je aimé ?";
    QTest::addRow("elision") << "aimer" << int(Qt::Key_F7) << int(TpIndPco) << "Forme négative"
                             << "je n' ai pas aimé";
  }

  void formesInterrogatives() {
    QFETCH(QString, verbe);
    QFETCH(int, touche);
    QFETCH(int, temps);
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue(verbe.toUtf8().constData());
    TFrmFlechir* v = b.Vue();
    v->AfficherTemps(temps);
    // The key travels through the data as int, so it is cast back to Qt::Key.
    QTest::keyClick(v, static_cast<Qt::Key>(touche), Qt::ControlModifier);
    TFrmTrans* t = v->Trans();
    QVERIFY(t);
    QTEST(t->windowTitle(), "titre");
    QTEST(t->Lignes().value(0), "premiere");
    // Escape in the popup closes only the popup; the view stays visible.
    QTest::keyClick(t->memNeg, Qt::Key_Escape);
    QTRY_VERIFY(!v->Trans());
    QVERIFY(v->isVisible());
  }

  // While the popup is open the view goes on working: a tense, a switch or
  // another form changes what the popup shows, the title of the box stays in
  // sight, the affirmative button and Esc close the popup, not the view.
  void formeSuitLaVue() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue("laver");
    TFrmFlechir* v = b.Vue();
    v->OuvrirForme(FpInterrogative);
    TFrmTrans* t = v->Trans();
    QVERIFY(t);
    QVERIFY(QTest::qWaitForWindowExposed(t));
    // The strip from the box's top-left corner down to the text area holds the caption; the popup
    // must cover neither it nor any tense button.
    const QRect titre(v->gbCnj->mapToGlobal(QPoint(0, 0)),
                      QSize(v->gbCnj->width(), v->memDesinence->mapTo(v->gbCnj, QPoint(0, 0)).y()));
    QVERIFY(!t->frameGeometry().intersects(titre));
    for (QToolButton* bouton : v->sbTemps)
      QVERIFY(!t->frameGeometry().intersects(QRect(bouton->mapToGlobal(QPoint(0, 0)), bouton->size())));

    // The tense, the order switch and the voice change the open popup's lines at once.
    v->sbTemps[TpIndPco]->click();
    QCOMPARE(v->gbCnj->title(), QStringLiteral("Passé composé de l'Indicatif à la voix active"));
    QCOMPARE(t->Lignes().value(2), QStringLiteral("a-t-il lavé ?"));
    QTest::keyClick(v, Qt::Key_F12);
    QCOMPARE(t->Lignes().value(3), QStringLiteral("ont-ils lavé ?"));
    QTest::keyClick(v, Qt::Key_F12);
    QTest::keyClick(v, Qt::Key_F5);
    QCOMPARE(t->Lignes().value(0), QStringLiteral("ai-je été lavé ?"));
    QTest::keyClick(v, Qt::Key_F9, Qt::ControlModifier);
    // Ctrl+F9 while a popup is open reuses the same popup, retitled, instead of opening a second
    // one.
    QCOMPARE(v->Trans(), t);
    QCOMPARE(t->windowTitle(), QStringLiteral("Forme interronégative"));
    QCOMPARE(t->Lignes().value(0), QStringLiteral("n' ai-je pas été lavé ?"));
    QVERIFY(v->sbInterrogation->isEnabled());
    QVERIFY(!v->SbInterroNegative->isEnabled());
    // The affirmative button closes the popup and re-enables the button of the form that was
    // shown.
    v->sbAffirmation->click();
    QTRY_VERIFY(!v->Trans());
    QVERIFY(v->SbInterroNegative->isEnabled());

    v->OuvrirForme(FpNegative);
    QVERIFY(v->Trans());
    v->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(v));
    // Escape on the view, once it is active again, closes the popup but not the view.
    QTest::keyClick(v, Qt::Key_Escape);
    QTRY_VERIFY(!v->Trans());
    QVERIFY(v->isVisible());
    // Closing the view closes its popup.
    v->OuvrirForme(FpNegative);
    // The QPointer becomes null once the popup is destroyed, so polling it shows that rejecting
    // the view deletes its popup.
    QPointer<TFrmTrans> restant = v->Trans();
    v->reject();
    QTRY_VERIFY(!restant);
  }

  void nouvelleOrthographeDansLesFormes() {
    TBanc b;
    QVERIFY(b.Creer());
    // The bench's option and the engine's flag are set together, and set back together further
    // down, so the later views see the traditional spelling again.
    b.options.NouvOrtho = 1;
    Moteur().NouvOrtho = 1;
    b.MontrerVue("chanter");
    QVERIFY(b.Vue()->windowTitle().endsWith(QStringLiteral(" (Nouvelle orthographe)")));
    QTest::keyClick(b.Vue(), Qt::Key_F8, Qt::ControlModifier);
    QVERIFY(b.Vue()->Trans());
    QCOMPARE(b.Vue()->Trans()->Lignes().value(0), QStringLiteral("chantè-je ?"));
    b.Vue()->Trans()->reject();
    b.Vue()->reject();
    // Every form follows it, those of a verb chosen in its traditional
    // spelling too.
    b.MontrerVue("accroître");
    // Under the new spelling, a verb chosen as "accroître" is titled "accroitre", and its forms
    // follow.
    QCOMPARE(b.Vue()->gbInfoVerbe->title(), QStringLiteral("accroitre"));
    b.Vue()->AfficherTemps(TpIndPre);
    QTest::keyClick(b.Vue(), Qt::Key_F8, Qt::ControlModifier);
    QVERIFY(b.Vue()->Trans());
    QCOMPARE(b.Vue()->Trans()->Lignes().value(2), QStringLiteral("accroit-il ?"));
    b.Vue()->Trans()->reject();
    b.Vue()->reject();
    b.options.NouvOrtho = 0;
    Moteur().NouvOrtho = 0;
    b.MontrerVue("accroître");
    QCOMPARE(b.Vue()->gbInfoVerbe->title(), QStringLiteral("accroître"));
    b.Vue()->AfficherTemps(TpIndPre);
    QTest::keyClick(b.Vue(), Qt::Key_F8, Qt::ControlModifier);
    QVERIFY(b.Vue()->Trans());
    QCOMPARE(b.Vue()->Trans()->Lignes().value(2), QStringLiteral("accroît-il ?"));
    b.Vue()->Trans()->reject();
    b.Vue()->reject();
    b.MontrerVue("chanter");
    // Once the option is off, the view title loses its suffix.
    QCOMPARE(b.Vue()->windowTitle(), QStringLiteral("Conjugaison par temps"));
  }

  void echapEtMenuDesVues() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue("passer");
    TFrmFlechir* v = b.Vue();
    QTest::keyClick(v, Qt::Key_F3);
    const QStringList etre = v->Lignes();
    // Alt+F2 only opens the menu: the auxiliary stays.
    QTest::keyClick(v, Qt::Key_F2, Qt::AltModifier);
    // The menu shows asynchronously; the lines are still those of être.
    QTRY_VERIFY(v->PopUpShowDes->isVisible());
    QCOMPARE(v->Lignes(), etre);
    QVERIFY(v->sbEtre->isChecked());
    v->PopUpShowDes->close();
    // Escape, once the menu is closed, closes the view itself.
    QTest::keyClick(v, Qt::Key_Escape);
    QTRY_VERIFY(!v->isVisible());
  }

  // ---------------------------------------------------------------------
  // Preferences

  void preferences() {
    TBanc b;
    QVERIFY(b.Creer());
    b.frm->show();
    QCOMPARE(b.frm->windowTitle(), QStringLiteral("Rorur"));
    QStringList onglets, vues;
    QuandModale<TFrmPref>([&](TFrmPref* p) {
      for (int i = 0; i < p->pgcPreference->count(); ++i) onglets << p->pgcPreference->tabText(i);
      // Entries of rdVues can be null when a view is not offered, so each is checked before use.
      for (QRadioButton* r : p->rdVues)
        if (r) vues << r->text();
      p->ChkOptNewOrtho->setChecked(true);
      p->chkOptSpecialChars->setChecked(true);
      p->rdVues[2]->setChecked(true);
      p->btnValidate->click();
    });
    // Validating applies everything at once: the main title, the engine's spelling flag, the
    // special-character bar and the stored view.
    b.frm->mmiPreference->trigger();
    QCOMPARE(onglets, QStringList({"&Général", "&Tests", "&Divers"}));
    QCOMPARE(vues.size(), 3);
    QCOMPARE(b.frm->windowTitle(), QStringLiteral("Rorur (Nouvelle orthographe)"));
    QCOMPARE(Moteur().NouvOrtho, 1);
    QCOMPARE(b.options.CarSpeciauxVisibles, 1);
    QCOMPARE(b.options.Preferences.PrAffichage, 2);

    // Cancelled: nothing changes.
    QuandModale<TFrmPref>([&](TFrmPref* p) {
      p->ChkOptNewOrtho->setChecked(false);
      p->chkOptSpecialChars->setChecked(false);
      QTest::keyClick(p, Qt::Key_Escape);
    });
    b.frm->mmiPreference->trigger();
    QCOMPARE(b.frm->windowTitle(), QStringLiteral("Rorur (Nouvelle orthographe)"));
    QCOMPARE(b.options.CarSpeciauxVisibles, 1);

    // Unticked: the mark goes; the settings file keeps the choices.
    QuandModale<TFrmPref>([&](TFrmPref* p) {
      p->ChkOptNewOrtho->setChecked(false);
      p->ChkOptWindowPos->setChecked(true);
      p->btnValidate->click();
    });
    b.frm->mmiPreference->trigger();
    QCOMPARE(b.frm->windowTitle(), QStringLiteral("Rorur"));
    QCOMPARE(Moteur().NouvOrtho, 0);
    b.frm->close();
    // A new options object is read from the saved file, with the same box and screen width, to
    // show the choices reached the file and not only memory.
    TOptionsProgramme relu(&b.boite, TBanc::Systeme(&b.largeurEcran));
    relu.FichierOptions = b.FichierOptions().toStdString();
    QVERIFY(relu.ChargerOptions());
    QCOMPARE(relu.Preferences.PrNouvOrtho, 0);
    QCOMPARE(relu.Preferences.PrSauvePosition, 1);
    QCOMPARE(relu.Preferences.PrAffichage, 2);
    QCOMPARE(relu.CarSpeciauxPref, 1);
  }

  void preferencesSurUnPetitEcran_data() {
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("offertes");
    QTest::addColumn<int>("ecrite");
    // At 800 pixels two views are offered, and a stored 2 is written back as 1; at 640 only one,
    // written as 0.
    QTest::addRow("800") << 800 << 2 << 1;
    QTest::addRow("640") << 640 << 1 << 0;
  }

  void preferencesSurUnPetitEcran() {
    QFETCH(int, largeur);
    TBanc b;
    b.largeurEcran = largeur;
    QVERIFY(b.Creer());
    b.options.Preferences.PrAffichage = 2;
    // The dialog is built directly rather than through the menu, so no modal loop runs.
    TFrmPref p(b.options, Moteur(), b.frm.get());
    int offertes = 0;
    for (QRadioButton* r : p.rdVues) offertes += r ? 1 : 0;
    QTEST(offertes, "offertes");
    p.btnValidate->click();
    QTEST(int(b.options.Preferences.PrAffichage), "ecrite");
  }

  void preferencesEntraineLaFenetrePrincipale() {
    TBanc b;
    QVERIFY(b.Creer());
    b.frm->move(100, 80);
    b.frm->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.frm.get()));
    const QPoint principale = b.frm->pos();
    TFrmPref p(b.options, Moteur(), b.frm.get());
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    QCOMPARE(b.frm->pos(), principale);  // placing the dialog moves nothing
    // Moving the dialog drags the main window by the same offset.
    p.move(p.pos() + QPoint(30, 20));
    QTRY_COMPARE(b.frm->pos(), principale + QPoint(30, 20));
    p.move(-500, -500);
    // Moving the dialog far off-screen leaves the main window at (0, 0), not at a negative
    // position.
    QTRY_COMPARE(b.frm->pos(), QPoint(0, 0));
  }
};

// QTEST_MAIN generates main for this class. The moc include is needed because the Q_OBJECT class
// lives in this .cpp.
QTEST_MAIN(TestConsultation)
#include "TestConsultation.moc"
