// The main window on the offscreen platform: menus, shortcuts and hints, the
// caption mark, the fatal error of a missing data file, the settings read at
// start-up and saved at closing, the help on F1 and the centred message box.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "core/Cp1252.h"
#include "core/Options.h"
#include "shell/Aide.h"
#include "shell/FrmAide.h"
#include "shell/FrmRorur.h"
#include "shell/MarqueOrthographe.h"
#include "shell/MessageCentre.h"
#include "shell/Placement.h"

using namespace rorur;

namespace {

class TBoiteTest : public TBoiteMessages {
 public:
  TBouton Afficher(std::string_view texte, TBoutons, int) override {
    messages << QString::fromStdString(VersUtf8(texte));
    return TBouton::Ok;
  }
  void AfficherErreurFatale(std::string_view texte) override {
    fatales << QString::fromStdString(VersUtf8(texte));
  }
  QStringList messages, fatales;
};

// A main window whose program lives in a fresh folder (its settings file
// with it), reading the test lexicon and the test help.
struct TBanc {
  QTemporaryDir dossier;
  TBoiteTest boite;
  TOptionsProgramme options{&boite, Systeme()};
  QStringList erreursAide;
  bool splashFerme = false;
  std::unique_ptr<TFrmRorur> frm;

  static TSysteme Systeme() {
    TSysteme s;
    s.TypeLecteur = [](const std::string&) { return TTypeLecteur::Fixe; };
    s.TailleEcran = [] { return TTailleEcran{1280, 1024}; };
    return s;
  }
  QString FichierOptions() const { return dossier.path() + QStringLiteral("/rorur.svg"); }

  bool Creer(bool donnees = true, bool aide = true) {
    TConfigDemarrage c;
    c.CheminProgramme = dossier.path() + QStringLiteral("/rorur");
    c.DossierDonnees = donnees ? QStringLiteral(RORUR_FIXTURE_DIR "/") : dossier.path() + QLatin1Char('/');
    c.FichierAide = aide ? QStringLiteral(RORUR_AIDE_TEST) : dossier.path() + QStringLiteral("/rorur.qhc");
    c.CodeLangue = [] { return 0; };
    c.AvantErreurFatale = [this] { splashFerme = true; };
    frm = std::make_unique<TFrmRorur>(c, options, boite);
    frm->Aide().SignalerErreur = [this](const QString& t) { erreursAide << t; };
    return frm->Creer();
  }
  void Montrer() {
    frm->show();
    frm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frm.get()));
  }
};

// Writes a settings file as a previous run would have left it.
void EcrireOptions(const QString& chemin, const std::function<void(TOptionsProgramme&)>& regler) {
  TBoiteTest boite;
  TOptionsProgramme o(&boite, TBanc::Systeme());
  o.FichierOptions = chemin.toStdString();
  o.OptionsParDefaut();
  regler(o);
  QVERIFY(o.SauverOptions());
}

}  // namespace

class TestFenetrePrincipale : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void cleanup() { DefinirEtatNormal(false); }

  void menus_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("raccourci");
    QTest::addColumn<int>("aide");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("actif");
    QTest::addRow("consulter") << "mmiConsulter" << "C&onsulter" << "Ctrl+O" << 4 << "Consulter et conjuguer"
                               << true;
    QTest::addRow("rechercher") << "mmiRechercher" << "&Rechercher" << "Ctrl+R" << 45
                                << "Rechercher l'infinitif d'un verbe" << true;
    QTest::addRow("preferences") << "mmiPreference" << "&Préférences" << "Ctrl+P" << 59
                                 << "Définir les préférences" << true;
    QTest::addRow("quitter") << "mmiQuitter" << "&Quitter" << "Ctrl+Q" << 7 << "Sortie du logiciel" << true;
    QTest::addRow("grouper") << "mmiGrouper" << "&Grouper" << "Ctrl+G" << 10
                             << "Classer des verbes en trois groupes" << false;
    QTest::addRow("identifier") << "mmiIdentifier" << "&Identifier" << "Ctrl+I" << 11
                                << "Trouver l'infinitif, le mode, le temps et la personne d'un verbe conjugué"
                                << false;
    QTest::addRow("conjuguer") << "mmiConjuguer" << "&Conjuguer" << "Ctrl+C" << 12
                               << "Conjuguer un verbe selon un mode, un temps et une personne" << false;
    QTest::addRow("sommaire") << "mmiHelpIndex" << "&Sommaire" << "" << 8 << "Accéder au sommaire de l'aide"
                              << true;
    QTest::addRow("recherche") << "mmiHelpSearch" << "&Recherche" << "" << 8
                               << "Accéder à l'aide par mots-clés" << true;
    QTest::addRow("a_propos") << "mmiApropos" << "&A propos" << "" << 8 << "" << true;
  }

  void menus() {
    QFETCH(QString, nom);
    TBanc b;
    QVERIFY(b.Creer());
    auto* a = b.frm->findChild<QAction*>(nom);
    QVERIFY(a);
    QTEST(a->text(), "texte");
    QTEST(a->shortcut().toString(), "raccourci");
    QTEST(TAide::ContexteDe(a), "aide");
    QTEST(a->statusTip(), "hint");
    QTEST(a->isEnabled(), "actif");
  }

  void barreDeMenus() {
    TBanc b;
    QVERIFY(b.Creer());
    QStringList titres;
    QList<int> aides;
    for (QAction* a : b.frm->menuBar()->actions()) {
      titres << a->text();
      aides << TAide::ContexteDe(a);
    }
    QCOMPARE(titres, (QStringList{"&Verbe", "&Test", "&Aide"}));
    QCOMPARE(aides, (QList<int>{1, 9, 0}));
    QStringList verbe;
    for (QAction* a : b.frm->mmVerbe->actions()) verbe << (a->isSeparator() ? "-" : a->text());
    QCOMPARE(verbe, (QStringList{"C&onsulter", "&Rechercher", "-", "&Préférences", "&Quitter"}));
    QStringList aide;
    for (QAction* a : b.frm->mmAide->actions()) aide << (a->isSeparator() ? "-" : a->text());
    QCOMPARE(aide, (QStringList{"&Sommaire", "&Recherche", "-", "&A propos"}));
    QCOMPARE(TAide::ContexteDe(b.frm.get()), 8);
  }

  void ctrlVOuvreLeMenuVerbe() {
    TBanc b;
    QVERIFY(b.Creer());
    b.Montrer();
    QTest::keyClick(b.frm.get(), Qt::Key_V, Qt::ControlModifier);
    QTRY_VERIFY(b.frm->mmVerbe->isVisible());
    b.frm->mmVerbe->close();
  }

  void ctrlQQuitte() {
    TBanc b;
    QVERIFY(b.Creer());
    b.Montrer();
    QTest::keyClick(b.frm.get(), Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!b.frm->isVisible());
    QVERIFY(QFile::exists(b.FichierOptions()));
  }

  void ligneStatut() {
    TBanc b;
    QVERIFY(b.Creer());
    b.Montrer();
    b.frm->LigneStatut->clear();
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(b.frm.get(), &activation);
    QCOMPARE(b.frm->LigneStatut->text(), QStringLiteral("F1: Aide. "));
    b.frm->mmiQuitter->showStatusText(b.frm.get());
    QCOMPARE(b.frm->LigneStatut->text(), QStringLiteral("Sortie du logiciel"));
    QCOMPARE(b.frm->statusTip(), QStringLiteral("F1: Aide. Sélectionnez une commande. "));
    QCOMPARE(b.frm->statusBar()->height(), 30);
  }

  void marqueOrthographe_data() {
    QTest::addColumn<QString>("titre");
    QTest::addColumn<bool>("nouvOrtho");
    QTest::addColumn<QString>("attendu");
    QTest::addRow("ajoutee") << "Rorur" << true << "Rorur (Nouvelle orthographe)";
    QTest::addRow("pas_deux_fois") << "Rorur (Nouvelle orthographe)" << true << "Rorur (Nouvelle orthographe)";
    QTest::addRow("retiree") << "Rorur (Nouvelle orthographe)" << false << "Rorur";
    QTest::addRow("retiree_ou_elle_est") << "A (Nouvelle orthographe) B" << false << "A B";
    QTest::addRow("rien_a_retirer") << "Rorur" << false << "Rorur";
  }

  void marqueOrthographe() {
    QFETCH(QString, titre);
    QFETCH(bool, nouvOrtho);
    QTEST(MarqueOrthographe(titre, nouvOrtho), "attendu");
  }

  void premierLancement() {
    TBanc b;
    QVERIFY(b.Creer());
    b.Montrer();
    QCOMPARE(b.frm->windowTitle(), QStringLiteral("Rorur"));
    QCOMPARE(b.frm->pos(), QPoint(0, 0));
    QCOMPARE(b.options.FichierOptions, b.FichierOptions().toStdString());
    QCOMPARE(b.options.ParamTestCn, ParamTestCnDefaut());
    QVERIFY(b.frm->ListeVerbes().Nombre() > 0);
    QVERIFY(b.frm->ListeVerbes().EstTrie());
    QVERIFY(b.boite.messages.isEmpty());
  }

  void optionsLuesAuDemarrage() {
    TBanc b;
    EcrireOptions(b.FichierOptions(), [](TOptionsProgramme& o) {
      o.Preferences.PrNouvOrtho = 1;
      o.Preferences.PrSauvePosition = 1;
      o.PlacementFenetre.Gauche = 100;
      o.PlacementFenetre.Haut = 50;
    });
    QVERIFY(b.Creer());
    b.Montrer();
    QCOMPARE(b.frm->windowTitle(), QStringLiteral("Rorur (Nouvelle orthographe)"));
    QCOMPARE(b.frm->pos(), QPoint(100, 50));
    // The 1990 spelling switched off later takes the mark away.
    b.options.NouvOrtho = 0;
    b.frm->MettreAJourTitre();
    QCOMPARE(b.frm->windowTitle(), QStringLiteral("Rorur"));
  }

  void fichierOptionsAbimeNArretePas() {
    TBanc b;
    QFile f(b.FichierOptions());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(697, '\x5A'));
    f.close();
    QVERIFY(b.Creer());
    QCOMPARE(b.options.ParamTestId, ParamTestIdDefaut());
    b.Montrer();
    b.frm->close();
    QCOMPARE(QFileInfo(b.FichierOptions()).size(), 697);
    TOptionsProgramme relu(&b.boite, TBanc::Systeme());
    relu.FichierOptions = b.FichierOptions().toStdString();
    QVERIFY(relu.ChargerOptions());
  }

  void optionsSauveesALaFermeture_data() {
    QTest::addColumn<int>("commande");  // 0 close, 1 Escape, 2 menu Quitter
    QTest::addRow("fermeture") << 0;
    QTest::addRow("echap") << 1;
    QTest::addRow("quitter") << 2;
  }

  void optionsSauveesALaFermeture() {
    QFETCH(int, commande);
    TBanc b;
    QVERIFY(b.Creer());
    b.Montrer();
    b.frm->move(120, 80);
    b.options.Preferences.PrNouvOrtho = 1;
    b.options.Preferences.PrSauvePosition = 1;
    if (commande == 0) b.frm->close();
    if (commande == 1) QTest::keyClick(b.frm.get(), Qt::Key_Escape);
    if (commande == 2) b.frm->mmiQuitter->trigger();
    QTRY_VERIFY(!b.frm->isVisible());
    QCOMPARE(QFileInfo(b.FichierOptions()).size(), 697);

    TOptionsProgramme relu(&b.boite, TBanc::Systeme());
    relu.FichierOptions = b.FichierOptions().toStdString();
    QVERIFY(relu.ChargerOptions());
    QCOMPARE(relu.Preferences.PrNouvOrtho, 1);
    QCOMPARE(relu.PlacementFenetre.Longueur, 44);
    QCOMPARE(relu.PlacementFenetre.EtatAffichage, 1);
    QCOMPARE(QPoint(relu.PlacementFenetre.Gauche, relu.PlacementFenetre.Haut), b.frm->frameGeometry().topLeft());
    QCOMPARE(relu.PlacementFenetre.Droite - relu.PlacementFenetre.Gauche, b.frm->frameGeometry().width());
    QVERIFY(b.boite.messages.isEmpty());
  }

  void fichierDeDonneesManquant() {
    TBanc b;
    QVERIFY(!b.Creer(false));
    QCOMPARE(b.boite.fatales, QStringList{"Le fichier de données est introuvable.(2)"});
    QVERIFY(b.splashFerme);
    QVERIFY(!b.frm->isVisible());
    QVERIFY(!QFile::exists(b.FichierOptions()));  // nothing saved
  }

  void echelleNon() {
    DefinirEtatNormal(true);
    TBanc b;
    QVERIFY(b.Creer());
    QCOMPARE(b.frm->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized), Qt::WindowNoState);
  }

  void f1OuvreLaRubriqueDeLaFenetre() {
    TBanc b;
    QVERIFY(b.Creer());
    b.Montrer();
    QTest::keyClick(b.frm.get(), Qt::Key_F1);
    QCOMPARE(b.frm->Aide().DernierContexte(), 8);
    QVERIFY(b.erreursAide.isEmpty());
    TFrmAide* f = b.frm->Aide().Fenetre();
    QVERIFY(f && f->isVisible());
    QCOMPARE(f->PageAffichee(), QUrl("qthelp://org.rorur.aide/doc/principale.html"));
    QVERIFY(f->Navigateur()->toPlainText().contains(QStringLiteral("Page principale")));
  }

  void f1DansUnMenuOuvreLaRubriqueDeLArticle() {
    TBanc b;
    QVERIFY(b.Creer());
    b.Montrer();
    b.frm->menuBar()->setActiveAction(b.frm->mmVerbe->menuAction());
    QTRY_VERIFY(b.frm->mmVerbe->isVisible());
    b.frm->mmVerbe->setActiveAction(b.frm->mmiQuitter);
    QTest::keyClick(b.frm->mmVerbe, Qt::Key_F1);
    QCOMPARE(b.frm->Aide().DernierContexte(), 7);
    QTRY_VERIFY(!b.frm->mmVerbe->isVisible());
    QCOMPARE(b.frm->Aide().Fenetre()->PageAffichee(), QUrl("qthelp://org.rorur.aide/doc/quitter.html"));
  }

  void sommaireEtRecherche() {
    TBanc b;
    QVERIFY(b.Creer());
    b.Montrer();
    b.frm->mmiHelpIndex->trigger();
    TFrmAide* f = b.frm->Aide().Fenetre();
    QVERIFY(f && f->isVisible());
    QCOMPARE(f->PageAffichee(), QUrl("qthelp://org.rorur.aide/doc/sommaire.html"));
    b.frm->mmiHelpSearch->trigger();
    auto* motCle = f->findChild<QLineEdit*>(QStringLiteral("edMotCle"));
    QVERIFY(motCle && motCle->isVisible());
    // A keyword of the index opens its page.
    auto* motsCles = f->findChild<QListView*>(QStringLiteral("lstMotsCles"));
    QVERIFY(motsCles);
    QTRY_VERIFY(motsCles->model()->rowCount() > 0);
    QTest::keyClicks(motCle, QStringLiteral("quit"));
    QTest::keyClick(motCle, Qt::Key_Return);
    QCOMPARE(f->PageAffichee(), QUrl("qthelp://org.rorur.aide/doc/quitter.html"));
    QVERIFY(b.erreursAide.isEmpty());
  }

  void aideAbsenteLeProgrammeContinue() {
    TBanc b;
    QVERIFY(b.Creer(true, false));
    b.Montrer();
    QTest::keyClick(b.frm.get(), Qt::Key_F1);
    b.frm->mmiHelpIndex->trigger();
    b.frm->mmiHelpSearch->trigger();
    QCOMPARE(b.erreursAide.size(), 3);
    QVERIFY(b.erreursAide[0].startsWith(QStringLiteral("L'aide n'est pas installée sur cet ordinateur")));
    QVERIFY(!b.frm->Aide().Fenetre());
    QVERIFY(b.frm->isVisible());
  }

  void rubriqueAvecAncreEtBoiteDeMessage() {
    TBanc b;
    QVERIFY(b.Creer());
    QVERIFY(b.frm->Aide().AfficherContexte(1));
    QCOMPARE(b.frm->Aide().Fenetre()->PageAffichee(), QUrl("qthelp://org.rorur.aide/doc/principale.html#menu-verbe"));
    // A message box carries its own topic, 0, rather than its window's.
    b.Montrer();
    QTimer::singleShot(0, [] {
      if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        QTest::keyClick(m, Qt::Key_F1);
        m->accept();
      }
    });
    MessageCentre(QStringLiteral("Un message"));
    QCOMPARE(b.frm->Aide().DernierContexte(), 0);
    QCOMPARE(b.frm->Aide().Fenetre()->PageAffichee(), QUrl("qthelp://org.rorur.aide/doc/sommaire.html"));
  }

  void rubriqueInconnue() {
    TBanc b;
    QVERIFY(b.Creer());
    QVERIFY(!b.frm->Aide().AfficherContexte(999));
    QCOMPARE(b.erreursAide, QStringList{"Erreur inconnue renvoyée par l'aide (rubrique 999)."});
  }

  void aideOuverteDepuisUneFenetreModale() {
    TBanc b;
    QVERIFY(b.Creer());
    b.Montrer();
    QDialog modale(b.frm.get());
    TAide::DefinirContexte(&modale, 7);
    modale.setWindowModality(Qt::ApplicationModal);
    modale.show();
    QTRY_VERIFY(QApplication::activeModalWidget() == &modale);
    QTest::keyClick(&modale, Qt::Key_F1);
    QCOMPARE(b.frm->Aide().DernierContexte(), 7);
    TFrmAide* f = b.frm->Aide().Fenetre();
    QVERIFY(f && f->windowHandle());
    // The help window still answers the mouse while the modal window is open.
    auto* accueil = f->findChild<QPushButton*>(QStringLiteral("btnAccueil"));
    QVERIFY(accueil);
    // Through the window system, where a blocked window drops the click.
    QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, accueil->mapTo(f, accueil->rect().center()));
    QTRY_COMPARE(f->PageAffichee(), QUrl("qthelp://org.rorur.aide/doc/sommaire.html"));
    modale.close();
  }

  void messageCentreSurLaFenetreActive() {
    QWidget fenetre;
    fenetre.setGeometry(100, 120, 401, 301);
    fenetre.show();
    fenetre.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenetre));
    QRect boite;
    QString texte;
    QTimer::singleShot(0, [&] {
      auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!m) return;
      boite = m->frameGeometry();
      texte = m->text();
      m->button(QMessageBox::No)->click();
    });
    TBouton r = MessageCentre(QStringLiteral("Voulez-vous réessayer?"), TBoutons::OuiNon);
    QCOMPARE(r, TBouton::Non);
    QCOMPARE(texte, QStringLiteral("Voulez-vous réessayer?"));
    QRect a = fenetre.frameGeometry();
    QCOMPARE(boite.left(), a.left() + a.width() / 2 - boite.width() / 2);
    QCOMPARE(boite.top(), a.top() + a.height() / 2 - boite.height() / 2);
  }

  void centrerSurEtPlacerSurPrincipale() {
    QWidget principale, autre;
    principale.setGeometry(10, 20, 600, 400);
    DefinirFenetrePrincipale(&principale);
    autre.resize(200, 100);
    CentrerSur(&autre);
    QCOMPARE(autre.pos(), QPoint(10 + 300 - 100, 20 + 200 - 50));
    autre.resize(900, 700);
    CentrerSur(&autre);
    QCOMPARE(autre.pos(), QPoint(0, 0));  // never negative
    PlacerSurPrincipale(&autre);
    QCOMPARE(autre.pos(), QPoint(10, 20));
    DefinirFenetrePrincipale(nullptr);
  }
};

QTEST_MAIN(TestFenetrePrincipale)
#include "TestFenetrePrincipale.moc"
