// Printing, export and copy from the windows, on the offscreen platform: the
// three views (Ctrl+P and its preview, « Exporter en PDF… », Ctrl+C and the
// boxes' context menu), the selection window's booklet (its progress dialog,
// Cancel, a refused list, a printer that fails) and the worksheet of the Test
// menu.  The files written are read back with pdftotext.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QToolButton>
#include <QtTest>

#include "BancConsultation.h"
#include "commun/EditVerbe.h"
#include "commun/Impression.h"
#include "commun/Texte.h"
#include "fenetres/consultation/ImpressionListe.h"
#include "fenetres/consultation/ImpressionVue.h"
#include "fenetres/exercices/FrmFiche.h"
#include "impression/Livret.h"

using namespace rorur;
using namespace rorur::test;

namespace {

QString Texte(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

int Pages(const QString& pdf) { return Texte(pdf).count(QChar(0x0C)); }

// The next message box: its text, then OK.
void LireMessage(QString* texte) {
  QuandModale<QMessageBox>([texte](QMessageBox* m) {
    *texte = m->text();
    m->accept();
  });
}

}  // namespace

class TestImpressionFenetres : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() { attentes = new QObject; }
  void cleanup() {
    delete attentes;
    attentes = nullptr;
    TImpression::ChoisirFichier = nullptr;
    TImpression::ChoisirImprimante = nullptr;
    TImpression::PreparerImprimante = nullptr;
  }

  // Ctrl+C in a box copies the tables the view shows, as text and HTML;
  // a selection of the box's own is copied instead.
  void copieDesTableaux_data() {
    QTest::addColumn<int>("vue");
    QTest::addColumn<QString>("present");
    QTest::addColumn<QString>("absent");
    QTest::addRow("par_temps") << 0 << QStringLiteral("Indicatif — Présent\nje finis\n")
                               << QStringLiteral("Imparfait");
    QTest::addRow("par_mode") << 1 << QStringLiteral("Indicatif — Passé antérieur\nj'eus fini\n")
                              << QStringLiteral("Subjonctif");
    QTest::addRow("globale") << 2
                             << QStringLiteral("Participe — Passé\nfini\nfinie\nfinis\nfinies\nayant fini\n")
                             << QStringLiteral("(rien)");
  }
  void copieDesTableaux() {
    QFETCH(int, vue);
    QFETCH(QString, present);
    QFETCH(QString, absent);
    TBanc b;
    QVERIFY(b.Creer());
    TVueConjugaison* v = vue == 0   ? static_cast<TVueConjugaison*>(b.Vue())
                         : vue == 1 ? static_cast<TVueConjugaison*>(b.Mode())
                                    : static_cast<TVueConjugaison*>(b.Globale());
    b.MontrerVue("finir", v);
    QApplication::clipboard()->clear();
    QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : v;
    QTest::keyClick(cible, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* d = QApplication::clipboard()->mimeData();
    QVERIFY(d);
    const QString texte = d->text();
    QVERIFY2(texte.startsWith(QStringLiteral("finir\nVoix active, auxiliaire avoir, forme affirmative")),
             qPrintable(texte));
    QVERIFY2(texte.contains(present), qPrintable(texte));
    QVERIFY2(!texte.contains(absent), qPrintable(texte));
    QVERIFY(d->hasHtml());
    QVERIFY(d->html().contains(QStringLiteral("<table")));
  }

  // The boxes' context menu offers the copy, the print and the export; with
  // a selection, the selection's copy too.
  void menuContextuelDesBoites() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue("aimer", b.Globale());
    QPlainTextEdit* boite = b.Globale()->memTemps[TpIndPre];
    QStringList textes;
    auto lireMenu = [&textes] {
      if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* a : m->actions())
          if (!a->isSeparator()) textes << a->text();
        m->close();
      }
    };
    QTimer::singleShot(50, lireMenu);
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), boite->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(boite->viewport(), &e);
    QCOMPARE(textes, (QStringList{TImpressionVue::TexteCopier, TImpressionVue::TexteImprimer,
                                  TImpressionVue::TexteExporter}));
    textes.clear();
    boite->selectAll();
    QTimer::singleShot(50, lireMenu);
    QApplication::sendEvent(boite->viewport(), &e);
    QCOMPARE(textes.size(), 4);
    QCOMPARE(textes.front(), QStringLiteral("Copier la &sélection"));
    // Ctrl+C copies a selection, not the tables, in a box that keeps it
    // (those of the view of all tenses go back to their start at any key).
    b.Globale()->reject();
    b.MontrerVue("aimer", b.Mode());
    QPlainTextEdit* mode = b.Mode()->memTemps[0];
    mode->setFocus();
    mode->selectAll();
    const QString selection = mode->textCursor().selectedText().replace(QChar(0x2029), QLatin1Char('\n'));
    QApplication::clipboard()->clear();
    QTest::keyClick(mode, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), selection);
    // The tool button offers the same commands.
    auto* bouton = b.Globale()->findChild<QToolButton*>(QStringLiteral("tlbtImprimer"));
    QVERIFY(bouton && bouton->menu());
    QCOMPARE(bouton->menu()->actions().size(), 4);  // a separator before the copy
  }

  // Ctrl+P opens the print preview of one page.
  void apercuDUnVerbe_data() {
    QTest::addColumn<int>("vue");
    QTest::addRow("par_temps") << 0;
    QTest::addRow("par_mode") << 1;
    QTest::addRow("globale") << 2;
  }
  void apercuDUnVerbe() {
    QFETCH(int, vue);
    TBanc b;
    QVERIFY(b.Creer());
    TVueConjugaison* v = vue == 0   ? static_cast<TVueConjugaison*>(b.Vue())
                         : vue == 1 ? static_cast<TVueConjugaison*>(b.Mode())
                                    : static_cast<TVueConjugaison*>(b.Globale());
    b.MontrerVue("aimer", v);
    int pages = -1;
    QString titre;
    QuandModale<QPrintPreviewDialog>([&](QPrintPreviewDialog* d) {
      titre = d->windowTitle();
      if (auto* w = d->findChild<QPrintPreviewWidget*>()) pages = w->pageCount();
      d->reject();
    });
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : v, Qt::Key_P,
                    Qt::ControlModifier);
    QTRY_COMPARE(pages, 1);
    QCOMPARE(titre, QStringLiteral("Aperçu avant impression — aimer"));
  }

  // « Exporter en PDF… » writes the page as the view shows it; a folder that
  // does not exist is said, and nothing is written.
  void exportDepuisUneVue() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerVue("aimer", b.Mode());
    b.Mode()->ExChangerVoix(vPassive);
    b.Mode()->ExChangerForme(FpNegative);
    const QString chemin = b.dossier.path() + QStringLiteral("/aimer.pdf");
    QString propose;
    TImpression::ChoisirFichier = [&](QWidget*, const QString& nom) {
      propose = nom;
      return chemin;
    };
    b.Mode()->findChild<QAction*>(QStringLiteral("actExporterPdf"))->trigger();
    QCOMPARE(propose, QStringLiteral("aimer.pdf"));
    const QString t = Texte(chemin);
    QVERIFY2(t.contains(QStringLiteral("Voix passive, forme négative, pronoms masculins")), qPrintable(t));
    QVERIFY(t.contains(QStringLiteral("je n'ai pas été aimé")));
    QCOMPARE(Pages(chemin), 1);

    TImpression::ChoisirFichier = [](QWidget*, const QString&) {
      return QStringLiteral("/nulle/part/aimer.pdf");
    };
    QString message;
    LireMessage(&message);
    b.Mode()->findChild<QAction*>(QStringLiteral("actExporterPdf"))->trigger();
    QCOMPARE(message, QStringLiteral("Le dossier « /nulle/part » n'existe pas."));
  }

  // « Imprimer la liste… »: the list as it stands, one verb a page after the
  // contents, under a progress dialog.
  void livretDeLaListe() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerSelection();
    const QString chemin = b.dossier.path() + QStringLiteral("/livret.pdf");
    TImpression::ChoisirImprimante = [&](QWidget*, QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(chemin);
      return true;
    };
    bool progression = false;
    QuandModale([](QWidget* w) { return qobject_cast<QProgressDialog*>(w) != nullptr; },
                [&](QWidget*) { progression = true; });
    QTest::keyClick(b.Sel()->EdSelVerb, Qt::Key_P, Qt::ControlModifier);
    const int n = b.Sel()->Liste().Nombre();
    QVERIFY(n > 10);
    QStringList pages = Texte(chemin).split(QChar(0x0C));
    pages.removeLast();
    int sommaire = 0;
    while (sommaire < pages.size() && pages[sommaire].startsWith(QStringLiteral("Sommaire"))) ++sommaire;
    QVERIFY(sommaire >= 1);
    QCOMPARE(pages.size() - sommaire, n);
    // In the list's order, each verb on its page.
    QVERIFY(pages[sommaire].startsWith(Q(TitreEntree(b.Sel()->Liste().Entree(0)))));
    QVERIFY(pages.back().startsWith(Q(TitreEntree(b.Sel()->Liste().Entree(n - 1)))));
    QVERIFY(progression);
  }

  // Cancel in the progress dialog: no file at all.
  void livretAnnule() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerSelection();
    const QString chemin = b.dossier.path() + QStringLiteral("/annule.pdf");
    TImpression::ChoisirFichier = [&](QWidget*, const QString&) { return chemin; };
    QuandModale([](QWidget* w) { return qobject_cast<QProgressDialog*>(w) != nullptr; },
                [](QWidget* w) { static_cast<QProgressDialog*>(w)->cancel(); });
    b.Sel()->Impression->actExporter->trigger();
    QVERIFY(!QFile::exists(chemin));
    QCOMPARE(
        QDir(b.dossier.path()).entryList({QStringLiteral("*annule*")}, QDir::Files | QDir::Hidden).size(), 0);
  }

  // More than 500 verbs are refused with a message; a printer that fails is
  // reported.
  void livretRefuseEtImprimanteEnEchec() {
    TBanc b;
    QVERIFY(b.Creer());
    b.MontrerSelection();
    TImpressionListe grande(b.Sel(), b.frm->ListeVerbes(), b.options,
                            [] { return std::vector<int>(501, 0); });
    bool choisi = false;
    TImpression::ChoisirImprimante = [&](QWidget*, QPrinter&) { return choisi = true; };
    QString message;
    LireMessage(&message);
    grande.Imprimer();
    QCOMPARE(message, QStringLiteral("La liste compte 501 verbes ; un livret en imprime 500 au plus.\n"
                                     "Réduisez la liste par une recherche (modèle ou critères)."));
    QVERIFY(!choisi);

    TImpressionListe petite(b.Sel(), b.frm->ListeVerbes(), b.options, [] { return std::vector<int>{0, 1}; });
    TImpression::ChoisirImprimante = [](QWidget*, QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(QStringLiteral("/nulle/part/livret.pdf"));
      return true;
    };
    LireMessage(&message);
    petite.Imprimer();
    QCOMPARE(message,
             QStringLiteral("L'impression n'a pas pu écrire le fichier « /nulle/part/livret.pdf »."));
  }

  // Test menu, « Fiche d'exercices… »: the exercise, the number of questions,
  // the seed; the same seed gives the same sheet, an empty one is drawn and
  // shown.
  void ficheDuMenuTest() {
    TBanc b;
    QVERIFY(b.Creer());
    QVERIFY(b.frm->mmiFiche->isEnabled());
    QCOMPARE(b.frm->mmiFiche->text(), QStringLiteral("&Fiche d'exercices…"));
    const QString a = b.dossier.path() + QStringLiteral("/a.pdf"),
                  c = b.dossier.path() + QStringLiteral("/c.pdf");
    QString chemin = a;
    TImpression::ChoisirFichier = [&](QWidget*, const QString&) { return chemin; };
    QString graine;
    QuandModale<TFrmFiche>([&](TFrmFiche* f) {
      f->rdExercice[1]->setChecked(true);
      f->spQuestions->setValue(12);
      f->edGraine->setText(QStringLiteral("5"));
      f->btnExporter->click();
      chemin = c;
      f->btnExporter->click();
      f->edGraine->clear();
      chemin = b.dossier.path() + QStringLiteral("/d.pdf");
      f->btnExporter->click();
      graine = f->edGraine->text();
      f->reject();
    });
    b.frm->mmiFiche->trigger();
    const QString t = Texte(a);
    QVERIFY2(t.startsWith(QStringLiteral("Fiche d'exercices — Identification")), qPrintable(t));
    QVERIFY(t.contains(QStringLiteral("Corrigé")));
    QVERIFY(t.contains(QStringLiteral("12. ")));
    QVERIFY(!t.contains(QStringLiteral("13. ")));
    QVERIFY(t.contains(QStringLiteral("graine 5")));
    QCOMPARE(Texte(c), t);
    QVERIFY(!graine.isEmpty());
    QVERIFY(Texte(b.dossier.path() + QStringLiteral("/d.pdf")).contains(QStringLiteral("graine ") + graine));
  }
};

QTEST_MAIN(TestImpressionFenetres)
#include "TestImpressionFenetres.moc"
