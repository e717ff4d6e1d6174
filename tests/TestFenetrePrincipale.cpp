// The main window on the offscreen platform: menus, shortcuts and hints, the
// caption mark, the fatal error of a missing data file, the settings read at
// start-up and saved at closing, the help on F1 and the centred message box.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <memory>

#include <QDialogButtonBox>
#include <QLocale>
#include <QTranslator>

#include "BancFenetres.h"
#include "commun/Aide.h"
#include "commun/BarreCaracteres.h"
#include "commun/EditVerbe.h"
#include "commun/Francais.h"
#include "commun/FrmAide.h"
#include "commun/MarqueOrthographe.h"
#include "commun/MessageCentre.h"
#include "commun/Placement.h"
#include "commun/Texte.h"
#include "consultation/Lancement.h"
#include "core/Cp1252.h"
#include "core/Options.h"
#include "fenetres/consultation/FrmFlechir.h"
#include "fenetres/consultation/FrmInfoVb.h"
#include "fenetres/consultation/FrmSelVb.h"
#include "fenetres/consultation/FrmTrans.h"
#include "fenetres/exercices/FrmTestCn.h"
#include "fenetres/principale/FrmRorur.h"
#include "fenetres/principale/LectureLexique.h"
#include "lexicon/Chiffre.h"

using namespace rorur;
using namespace rorur::test;

namespace {

// The main window with the test help, on a screen of 1280 x 1024;
// Creer(false) finds no data file, Creer(true, false) no help.
struct TBanc : TBancPrincipal {
  // Sets the bench's screen height to 1024, the same height that Systeme() hands to SystemeDeTest,
  // so the window and the settings see one screen.
  TBanc() { hauteurEcran = 1024; }
  // The height is a function-local static, so the address given to SystemeDeTest stays valid after
  // the call returns, whatever the returned system keeps of it.
  static TSysteme Systeme() {
    static const int hauteur = 1024;
    return SystemeDeTest(nullptr, &hauteur);
  }
  // The settings file lives in the bench's temporary folder. The tests compare this path with
  // options.FichierOptions and look for the file after closing.
  QString FichierOptions() const { return dossier.path() + QStringLiteral("/rorur.svg"); }

  // Read through the CodeLangue callback set in Creer. The accented-letter test sets 0 for its
  // French case and another value for its other case.
  int langue = 0;
  QString fichierAide;  // another help collection than the test one
  // As the program starts: the lexicon read on a thread, the rest of the
  // start-up left for Achever.
  bool commeLeProgramme = false;
  // Created only when commeLeProgramme is set. The LireLexique callback captures this, so the
  // bench must outlive every call made through it.
  std::unique_ptr<TLectureLexique> lecture;

  // Fills config before the base class builds the window. donnees false points the data folder at
  // the empty temporary folder, so the data file is missing. aide false names a rorur.qhc there
  // that no test creates. Creer may be called again on the same bench for a second session:
  // config, and in the program's mode the reader, are rebuilt each time.
  bool Creer(bool donnees = true, bool aide = true) {
    config.DossierDonnees =
        donnees ? QStringLiteral(RORUR_FIXTURE_DIR "/") : dossier.path() + QLatin1Char('/');
    config.FichierAide =
        aide ? QStringLiteral(RORUR_AIDE_TEST) : dossier.path() + QStringLiteral("/rorur.qhc");
    // Applied after the aide choice, so a set fichierAide wins whatever aide is.
    if (!fichierAide.isEmpty()) config.FichierAide = fichierAide;
    // Captures this rather than the value, so a change to langue before the call is seen.
    config.CodeLangue = [this] { return langue; };
    if (commeLeProgramme) {
      // The reader gets the same data folder as config. With donnees false that folder holds no
      // data file, or only the one a test wrote there.
      lecture = std::make_unique<TLectureLexique>(config.DossierDonnees.toStdString());
      config.LireLexique = [this](TLexique& l, TGenerateur& g) { lecture->Recevoir(l, g); };
    }
    // The result is false when start-up fails, for instance on a missing data file. The tests
    // check it before touching the window.
    return TBancPrincipal::Creer(commeLeProgramme);
  }
  // Shows and activates the window and waits until it is active. A failed QVERIFY here returns
  // only from Montrer: the test is already marked failed, but the caller's next lines still run.
  void Montrer() {
    frm->show();
    frm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frm.get()));
  }
};

// Writes a settings file as a previous run would have left it.
void EcrireOptions(const QString& chemin, const std::function<void(TOptionsProgramme&)>& regler) {
  // Uses a throwaway message box and the same test system as the bench, so the file matches what
  // the window will read for this screen.
  TBoiteTest boite;
  TOptionsProgramme o(&boite, TBanc::Systeme());
  o.FichierOptions = chemin.toStdString();
  // The defaults come first, so the callback only sets the fields its test is about and every
  // other field still has a value.
  o.OptionsParDefaut();
  regler(o);
  // The test fails here if the file cannot be written, before the window ever reads it.
  QVERIFY(o.SauverOptions());
}

}  // namespace

class TestFenetrePrincipale : public TTestFenetres {
  Q_OBJECT

 private slots:
  // Puts back the normal-state setting that echelleNon turns on, so it never carries over into the
  // next test.
  void cleanup() {
    TTestFenetres::cleanup();
    DefinirEtatNormal(false);
  }

  // One row per menu item: object name, caption with its & accelerator, shortcut text (empty for
  // the help items), help context, status hint and enabled state. Every row expects the item
  // enabled.
  void menus_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("raccourci");
    QTest::addColumn<int>("aide");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("actif");
    QTest::addRow("consulter") << "mmiConsulter"
                               << "C&onsulter"
                               << "Ctrl+O" << 4 << "Consulter et conjuguer" << true;
    QTest::addRow("rechercher") << "mmiRechercher"
                                << "&Rechercher"
                                << "Ctrl+R" << 45 << "Rechercher l'infinitif d'un verbe" << true;
    QTest::addRow("preferences") << "mmiPreference"
                                 << "&Préférences"
                                 << "Ctrl+P" << 59 << "Définir les préférences" << true;
    QTest::addRow("quitter") << "mmiQuitter"
                             << "&Quitter"
                             << "Ctrl+Q" << 7 << "Sortie du logiciel" << true;
    QTest::addRow("grouper") << "mmiGrouper"
                             << "&Grouper"
                             << "Ctrl+G" << 10 << "Classer des verbes en trois groupes" << true;
    QTest::addRow("identifier") << "mmiIdentifier"
                                << "&Identifier"
                                << "Ctrl+I" << 11
                                << "Trouver l'infinitif, le mode, le temps et la personne d'un verbe conjugué"
                                << true;
    QTest::addRow("conjuguer") << "mmiConjuguer"
                               << "&Conjuguer"
                               << "Ctrl+C" << 12
                               << "Conjuguer un verbe selon un mode, un temps et une personne" << true;
    QTest::addRow("sommaire") << "mmiHelpIndex"
                              << "&Sommaire"
                              << "" << 8 << "Accéder au sommaire de l'aide" << true;
    QTest::addRow("recherche") << "mmiHelpSearch"
                               << "&Recherche"
                               << "" << 8 << "Accéder à l'aide par mots-clés" << true;
    QTest::addRow("a_propos") << "mmiApropos"
                              << "&A propos"
                              << "" << 8 << "" << true;
  }

  // The action is found by object name. A renamed item fails at the null check rather than in the
  // comparisons that follow.
  void menus() {
    QFETCH(QString, nom);
    TBanc b;
    QVERIFY(b.Creer());
    auto* a = b.frm->findChild<QAction*>(nom);
    QVERIFY(a);
    QTEST(a->text(), "texte");
    QTEST(a->shortcut().toString(), "raccourci");
    // TAide::ContexteDe reads the help context attached to the action, which is the context F1
    // uses for that item.
    QTEST(TAide::ContexteDe(a), "aide");
    QTEST(a->statusTip(), "hint");
    QTEST(a->isEnabled(), "actif");
  }

  // Checks the order and help contexts of the top-level menus, the item order inside Verbe and
  // Aide, and the window's own context.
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
    // Separators are written as "-", so their place in the order is checked as well.
    for (QAction* a : b.frm->mmVerbe->actions()) verbe << (a->isSeparator() ? "-" : a->text());
    QCOMPARE(verbe, (QStringList{"C&onsulter", "&Rechercher", "-", "&Préférences", "&Quitter"}));
    QStringList aide;
    for (QAction* a : b.frm->mmAide->actions()) aide << (a->isSeparator() ? "-" : a->text());
    QCOMPARE(aide, (QStringList{"&Sommaire", "&Recherche", "-", "&A propos"}));
    // The window's own context, 8, which F1 on the main window later records.
    QCOMPARE(TAide::ContexteDe(b.frm.get()), 8);
  }

  void ctrlVOuvreLeMenuVerbe() {
    TBanc b;
    QVERIFY(b.Creer());
    b.Montrer();
    QTest::keyClick(b.frm.get(), Qt::Key_V, Qt::ControlModifier);
    // Polled, because the popup opens through the event loop after the key press.
    QTRY_VERIFY(b.frm->mmVerbe->isVisible());
    // Closed here, so no open popup remains when the bench is destroyed.
    b.frm->mmVerbe->close();
  }

  void ctrlQQuitte() {
    TBanc b;
    QVERIFY(b.Creer());
    b.Montrer();
    QTest::keyClick(b.frm.get(), Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!b.frm->isVisible());
    // The file exists only if closing ran the save, so this proves Ctrl+Q went through the normal
    // closing path.
    QVERIFY(QFile::exists(b.FichierOptions()));
  }

  void ligneStatut() {
    TBanc b;
    QVERIFY(b.Creer());
    b.Montrer();
    // Cleared first, so the text checked next can only come from the activation handling.
    b.frm->LigneStatut->clear();
    QEvent activation(QEvent::WindowActivate);
    // sendEvent delivers the activation at once, so the status line can be compared with no wait.
    QApplication::sendEvent(b.frm.get(), &activation);
    QCOMPARE(b.frm->LigneStatut->text(), QStringLiteral("F1: Aide. "));
    // showStatusText puts the action's statusTip into the status line, as hovering the item would.
    b.frm->mmiQuitter->showStatusText(b.frm.get());
    QCOMPARE(b.frm->LigneStatut->text(), QStringLiteral("Sortie du logiciel"));
    // The window's own status tip is longer than the text written on activation.
    QCOMPARE(b.frm->statusTip(), QStringLiteral("F1: Aide. Sélectionnez une commande. "));
    QCOMPARE(b.frm->statusBar()->height(), 30);
  }

  // The mark " (Nouvelle orthographe)" is added once and never twice, and it is removed wherever
  // it stands. The spaces around it merge into one, so "A (Nouvelle orthographe) B" gives "A B".
  void marqueOrthographe_data() {
    QTest::addColumn<QString>("titre");
    QTest::addColumn<bool>("nouvOrtho");
    QTest::addColumn<QString>("attendu");
    QTest::addRow("ajoutee") << "Rorur" << true << "Rorur (Nouvelle orthographe)";
    QTest::addRow("pas_deux_fois") << "Rorur (Nouvelle orthographe)" << true
                                   << "Rorur (Nouvelle orthographe)";
    QTest::addRow("retiree") << "Rorur (Nouvelle orthographe)" << false << "Rorur";
    QTest::addRow("retiree_ou_elle_est") << "A (Nouvelle orthographe) B" << false << "A B";
    QTest::addRow("rien_a_retirer") << "Rorur" << false << "Rorur";
  }

  void marqueOrthographe() {
    QFETCH(QString, titre);
    QFETCH(bool, nouvOrtho);
    // MarqueOrthographe is a free function, so it is tested here without any window.
    QTEST(MarqueOrthographe(titre, nouvOrtho), "attendu");
  }

  // With no settings file: a title without the mark, the window at (0, 0), the settings path in
  // the temporary folder, the default exercise settings, a sorted list that is not empty, and no
  // message.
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
    // Written before Creer, so the window reads these values at start-up, as it would after a
    // previous run.
    EcrireOptions(b.FichierOptions(), [](TOptionsProgramme& o) {
      o.Preferences.PrNouvOrtho = 1;
      o.Preferences.PrSauvePosition = 1;
      o.PlacementFenetre.Gauche = 100;
      o.PlacementFenetre.Haut = 50;
    });
    QVERIFY(b.Creer());
    b.Montrer();
    QCOMPARE(b.frm->windowTitle(), QStringLiteral("Rorur (Nouvelle orthographe)"));
    // The saved position is used because PrSauvePosition is set in the file.
    QCOMPARE(b.frm->pos(), QPoint(100, 50));
    // The 1990 spelling switched off later takes the mark away.
    b.options.NouvOrtho = 0;
    // The title is recomputed when MettreAJourTitre is called, from options.NouvOrtho as it is at
    // that moment.
    b.frm->MettreAJourTitre();
    QCOMPARE(b.frm->windowTitle(), QStringLiteral("Rorur"));
  }

  // A settings file that fails its checks never stops the program and is
  // never written over: it is set aside at start-up with a message, and the
  // closing writes a new one.  A link named like the settings file is set
  // aside itself: the user's file it leads to stays as it was.
  void fichierOptionsRefuseMisDeCote_data() {
    // "abime" replaces the settings with 697 copies of one byte. "lien" writes a user's note and
    // turns the settings path into a symbolic link to it.
    QTest::addColumn<QString>("cas");
    QTest::addRow("abime") << "abime";
    QTest::addRow("lien_vers_un_fichier_de_l_utilisateur") << "lien";
  }
  void fichierOptionsRefuseMisDeCote() {
    QFETCH(QString, cas);
    TBanc b;
    const QString notes = b.dossier.path() + QStringLiteral("/notes.txt");
    // The contents are kept to compare later with the file that was set aside, or with the note
    // that must stay as it was.
    const QByteArray contenu =
        cas == QStringLiteral("lien") ? QByteArray("Verbes à revoir : coudre.\n") : QByteArray(697, '\x5A');
    QFile f(cas == QStringLiteral("lien") ? notes : b.FichierOptions());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenu);
    f.close();
    // QFile::link makes rorur.svg a symbolic link that points at notes.txt.
    if (cas == QStringLiteral("lien")) QVERIFY(QFile::link(notes, b.FichierOptions()));
    QVERIFY(b.Creer());
    // The refused file leaves the defaults in use.
    QCOMPARE(b.options.ParamTestId, ParamTestIdDefaut());
    // Exactly one message, at start-up. It names the set-aside file, whose name starts with
    // "rorur.svg.mis-de-cote-" followed by a suffix the test does not fix. "\r" is the line break
    // inside the message text.
    QCOMPARE(b.boite.messages.size(), 1);
    QVERIFY(b.boite.messages[0].contains(
        QStringLiteral("Il a été mis de côté dans le même dossier, sous le nom\r« rorur.svg.mis-de-cote-")));
    const QString misDeCote = QString::fromStdString(b.options.FichierMisDeCote);
    // The file is set aside in the folder of the settings file, not elsewhere.
    QVERIFY(QFileInfo(misDeCote).dir() == QFileInfo(b.FichierOptions()).dir());
    b.Montrer();
    // Closing writes a fresh settings file. It must raise no second message, be a regular file
    // rather than a link, have the 697 bytes a normal save gives, and load again.
    b.frm->close();
    QCOMPARE(b.boite.messages.size(), 1);
    QVERIFY(!QFileInfo(b.FichierOptions()).isSymLink());
    QCOMPARE(QFileInfo(b.FichierOptions()).size(), 697);
    TOptionsProgramme relu(&b.boite, TBanc::Systeme());
    relu.FichierOptions = b.FichierOptions().toStdString();
    QVERIFY(relu.ChargerOptions());
    // In the link case the note must be unchanged, and the set-aside entry is the link itself,
    // still pointing at the note. In the damaged case the set-aside file holds the bytes written
    // above.
    QFile garde(cas == QStringLiteral("lien") ? notes : misDeCote);
    QVERIFY(garde.open(QIODevice::ReadOnly));
    QCOMPARE(garde.readAll(), contenu);
    if (cas == QStringLiteral("lien")) QCOMPARE(QFileInfo(misDeCote).symLinkTarget(), notes);
  }

  // A settings file without write permission is read and used; at closing
  // only the save is refused, with its message, and the file stays.
  void fichierOptionsEnLectureSeule() {
    TBanc b;
    EcrireOptions(b.FichierOptions(), [](TOptionsProgramme& o) { o.Preferences.PrNouvOrtho = 1; });
    // Read permission for owner, group and others, and no write permission.
    QVERIFY(
        QFile::setPermissions(b.FichierOptions(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QFile f(b.FichierOptions());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The bytes are kept to prove that closing leaves the file exactly as it was.
    const QByteArray avant = f.readAll();
    f.close();
    QVERIFY(b.Creer());
    b.Montrer();
    // Reading raises no message, and the mark in the title shows the file was applied.
    QVERIFY(b.boite.messages.isEmpty());
    QCOMPARE(b.frm->windowTitle(), QStringLiteral("Rorur (Nouvelle orthographe)"));
    b.frm->close();
    // The refused save gives one message, whose two lines are split by "\r".
    QCOMPARE(b.boite.messages,
             QStringList{QStringLiteral("Le fichier de sauvegarde est en lecture seulement.\r"
                                        "Supprimez l'attribut Lecture seule.")});
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), avant);
    // System and Hidden entries are listed too, so no temporary or set-aside file from the failed
    // save can go unseen. Only rorur.svg may be there.
    QCOMPARE(QDir(b.dossier.path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
             QStringList{"rorur.svg"});
  }

  void optionsSauveesALaFermeture_data() {
    // All three ways of closing must save the same way.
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
    // Changed after start-up, so the file must hold the live state, not what was read.
    b.frm->move(120, 80);
    b.options.Preferences.PrNouvOrtho = 1;
    b.options.Preferences.PrSauvePosition = 1;
    if (commande == 0) b.frm->close();
    if (commande == 1) QTest::keyClick(b.frm.get(), Qt::Key_Escape);
    if (commande == 2) b.frm->mmiQuitter->trigger();
    // Escape and the menu command close through the event loop, hence the polling.
    QTRY_VERIFY(!b.frm->isVisible());
    // 697 bytes is the size a save gives; the refused-file test expects the same size.
    QCOMPARE(QFileInfo(b.FichierOptions()).size(), 697);

    TOptionsProgramme relu(&b.boite, TBanc::Systeme());
    relu.FichierOptions = b.FichierOptions().toStdString();
    QVERIFY(relu.ChargerOptions());
    QCOMPARE(relu.Preferences.PrNouvOrtho, 1);
    // The fixed values this save writes into the placement record.
    QCOMPARE(relu.PlacementFenetre.Longueur, 44);
    QCOMPARE(relu.PlacementFenetre.EtatAffichage, 1);
    // The placement stores the frame, title bar and borders included, not pos(). Its width is
    // Droite minus Gauche.
    QCOMPARE(QPoint(relu.PlacementFenetre.Gauche, relu.PlacementFenetre.Haut),
             b.frm->frameGeometry().topLeft());
    QCOMPARE(relu.PlacementFenetre.Droite - relu.PlacementFenetre.Gauche, b.frm->frameGeometry().width());
    QVERIFY(b.boite.messages.isEmpty());
  }

  void fichierDeDonneesManquant() {
    TBanc b;
    // Creer(false) fails: the data folder is the empty temporary folder.
    QVERIFY(!b.Creer(false));
    // One fatal message, with the error number 2 in brackets. The splash screen is closed, the
    // window is never shown, and no settings are written because no closing ever ran.
    QCOMPARE(b.boite.fatales, QStringList{"Le fichier de données est introuvable.(2)"});
    QVERIFY(b.splashFerme);
    QVERIFY(!b.frm->isVisible());
    QVERIFY(!QFile::exists(b.FichierOptions()));  // nothing saved
  }

  // The program's start-up: the lexicon read on a thread while the windows
  // are built, the main window shown before the other windows exist; then
  // the same lexicon, sorted, the same generator, every window and menu item.
  void demarrageEnDeuxTemps() {
    // Built the ordinary way, as the lexicon and generator to compare against.
    TBanc reference;
    QVERIFY(reference.Creer());
    // The generator state after the ordinary build is noted, then the generator is reset to 0. The
    // later equality can then only hold if the two-step build itself brings the generator to that
    // same state.
    const std::uint32_t etat = Generateur().Etat();
    Generateur().Initialiser(0);

    TBanc b;
    b.commeLeProgramme = true;
    QVERIFY(b.Creer());
    QCOMPARE(Generateur().Etat(), etat);
    // Before Achever, the selection window does not exist and every item that needs the lexicon is
    // disabled. Préférences stays enabled.
    QVERIFY(!b.frm->FrmSelVb);
    for (QAction* a : {b.frm->mmiConsulter, b.frm->mmiRechercher, b.frm->mmiGrouper, b.frm->mmiIdentifier,
                       b.frm->mmiConjuguer})
      QVERIFY(!a->isEnabled());
    QVERIFY(b.frm->mmiPreference->isEnabled());
    b.Montrer();
    // Achever is called after showing, as the program finishes its start-up once the window is
    // visible.
    b.frm->Achever();
    QVERIFY(b.frm->ListeVerbes().EstTrie());
    QCOMPARE(b.frm->ListeVerbes().Nombre(), reference.frm->ListeVerbes().Nombre());
    // The same infinitive at each index, so the order matches as well as the count.
    for (int i = 0; i < b.frm->ListeVerbes().Nombre(); ++i)
      QCOMPARE(b.frm->ListeVerbes().Infinitif(i), reference.frm->ListeVerbes().Infinitif(i));
    QVERIFY(b.frm->FrmSelVb && b.frm->FrmTestCn && b.frm->FrmDesToInf);
    for (QAction* a : {b.frm->mmiConsulter, b.frm->mmiRechercher, b.frm->mmiGrouper, b.frm->mmiIdentifier,
                       b.frm->mmiConjuguer})
      QVERIFY(a->isEnabled());
    TFrmSelVb* s = b.frm->FrmSelVb;
    // A second Achever builds nothing new: the selection window keeps its pointer.
    b.frm->Achever();  // nothing done twice
    QCOMPARE(b.frm->FrmSelVb, s);
  }

  // A data file missing or damaged read on the thread ends the program as
  // before: its message, no window shown, nothing saved.
  void donneesIllisiblesSurLeFil_data() {
    // An empty array means no file is written. "coupe" writes three bytes as the data file; its
    // message is not fixed, only that there is exactly one.
    QTest::addColumn<QByteArray>("contenu");  // empty: no file
    QTest::addColumn<QString>("message");
    QTest::addRow("absent") << QByteArray() << "Le fichier de données est introuvable.(2)";
    QTest::addRow("coupe") << QByteArray("123") << "";
  }

  void donneesIllisiblesSurLeFil() {
    QFETCH(QByteArray, contenu);
    QFETCH(QString, message);
    TBanc b;
    b.commeLeProgramme = true;
    if (!contenu.isEmpty()) {
      QFile f(b.dossier.path() + QStringLiteral("/vorav00.dat"));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(contenu);
    }
    // Creer(false) reads from the temporary folder, where the damaged file is, if one was written.
    QVERIFY(!b.Creer(false));
    QCOMPARE(b.boite.fatales.size(), 1);
    // The text is compared only when the row gives one.
    if (!message.isEmpty()) QCOMPARE(b.boite.fatales[0], message);
    QVERIFY(b.splashFerme);
    QVERIFY(!b.frm->isVisible());
    QVERIFY(!QFile::exists(b.FichierOptions()));
  }

  void echelleNon() {
    // Turned on only for this test; cleanup turns it off again.
    DefinirEtatNormal(true);
    TBanc b;
    QVERIFY(b.Creer());
    // Only the minimized and maximized bits are compared, so other state flags do not matter.
    QCOMPARE(b.frm->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized), Qt::WindowNoState);
  }

  void f1OuvreLaRubriqueDeLaFenetre() {
    TBanc b;
    QVERIFY(b.Creer());
    b.Montrer();
    // F1 on the window opens the topic of the window's own context, 8, shown as principale.html
    // with no error.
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
    // Making the menu's action active on the bar opens its popup.
    b.frm->menuBar()->setActiveAction(b.frm->mmVerbe->menuAction());
    QTRY_VERIFY(b.frm->mmVerbe->isVisible());
    // With Quitter active, F1 in the menu uses that item's context, 7, rather than the window's.
    b.frm->mmVerbe->setActiveAction(b.frm->mmiQuitter);
    QTest::keyClick(b.frm->mmVerbe, Qt::Key_F1);
    QCOMPARE(b.frm->Aide().DernierContexte(), 7);
    // The menu closes once the help is asked for.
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
    // Recherche opens the keyword tab of the same help window and gives the keyword field the
    // focus.
    b.frm->mmiHelpSearch->trigger();
    auto* motCle = f->findChild<QLineEdit*>(QStringLiteral("edMotCle"));
    QVERIFY(motCle && motCle->isVisible());
    QCOMPARE(f->focusWidget(), motCle);
    // The tab chosen by a click, while the page had the cursor, takes it.
    auto* barre = f->findChild<QTabWidget*>()->tabBar();
    // Tab 0 hides the keyword field. The focus is then put on the page before tab 1 is clicked, to
    // show the field takes the focus back.
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(0).center());
    QVERIFY(!motCle->isVisible());
    f->Navigateur()->setFocus();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(1).center());
    QCOMPARE(f->focusWidget(), motCle);
    // A keyword of the index opens its page.
    auto* motsCles = f->findChild<QListView*>(QStringLiteral("lstMotsCles"));
    QVERIFY(motsCles);
    // The keyword index fills in later, so the test waits until it has rows.
    QTRY_VERIFY(motsCles->model()->rowCount() > 0);
    // Typing "quit" and Return opens the page of the matching keyword, quitter.html.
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
    // Three requests give three errors, one each. No help window is made and the main window stays
    // open.
    QCOMPARE(b.erreursAide.size(), 3);
    QVERIFY(b.erreursAide[0].startsWith(QStringLiteral("L'aide n'est pas installée sur cet ordinateur")));
    QVERIFY(!b.frm->Aide().Fenetre());
    QVERIFY(b.frm->isVisible());
  }

  void rubriqueAvecAncreEtBoiteDeMessage() {
    TBanc b;
    QVERIFY(b.Creer());
    // Context 1 opens principale.html at the anchor menu-verbe.
    QVERIFY(b.frm->Aide().AfficherContexte(1));
    QCOMPARE(b.frm->Aide().Fenetre()->PageAffichee(),
             QUrl("qthelp://org.rorur.aide/doc/principale.html#menu-verbe"));
    // A message box carries its own topic, 0, rather than its window's.
    b.Montrer();
    // MessageCentre blocks in the box's own event loop. The zero timer runs inside that loop,
    // presses F1 in the box and accepts it, so the checks below run after the box has closed.
    QTimer::singleShot(0, [] {
      if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        QTest::keyClick(m, Qt::Key_F1);
        m->accept();
      }
    });
    MessageCentre(QStringLiteral("Un message"));
    QCOMPARE(b.frm->Aide().DernierContexte(), 0);
    // Context 0 shows sommaire.html.
    QCOMPARE(b.frm->Aide().Fenetre()->PageAffichee(), QUrl("qthelp://org.rorur.aide/doc/sommaire.html"));
  }

  void rubriqueInconnue() {
    TBanc b;
    QVERIFY(b.Creer());
    // An unknown context returns false and gives one error naming the number.
    QVERIFY(!b.frm->Aide().AfficherContexte(999));
    QCOMPARE(b.erreursAide, QStringList{"Erreur inconnue renvoyée par l'aide (rubrique 999)."});
  }

  void aideOuverteDepuisUneFenetreModale() {
    TBanc b;
    QVERIFY(b.Creer());
    b.Montrer();
    QDialog modale(b.frm.get());
    // The dialog carries context 7, so F1 in it records 7 and not the main window's 8.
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
    // The expected corner uses integer halves. With a frame 401 wide at 100 and a box 200 wide:
    // 100 + 200 − 100 = 200.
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
      // No closes the box, and MessageCentre returns TBouton::Non.
      m->button(QMessageBox::No)->click();
    });
    TBouton r = MessageCentre(QStringLiteral("Voulez-vous réessayer?"), TBoutons::OuiNon);
    QCOMPARE(r, TBouton::Non);
    QCOMPARE(texte, QStringLiteral("Voulez-vous réessayer?"));
    QRect a = fenetre.frameGeometry();
    QCOMPARE(boite.left(), a.left() + a.width() / 2 - boite.width() / 2);
    QCOMPARE(boite.top(), a.top() + a.height() / 2 - boite.height() / 2);
  }

  // A message box with a short text is wide enough for its title, which a
  // window manager would otherwise cut ("R...r").
  void messageCourtTitreEntier() {
    int largeur = 0, titre = 0;
    QTimer::singleShot(0, [&] {
      auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!m) return;
      largeur = m->width();
      // The title is measured in the box's font made bold; the box must be at least 150 pixels
      // wider than that.
      QFont f = m->font();
      f.setBold(true);
      titre = QFontMetrics(f).horizontalAdvance(m->windowTitle());
      m->accept();
    });
    MessageCentre(QStringLiteral("OK."), TBoutons::Ok);
    QVERIFY2(largeur >= titre + 150, qPrintable(QStringLiteral("%1 < %2 + 150").arg(largeur).arg(titre)));
  }

  // A message while the program starts (a settings file set aside): the
  // main window exists but is not shown yet, so the box is centred on the
  // screen, whole, rather than around the hidden window's corner.
  void messageAvantLaFenetrePrincipale() {
    TBanc b;
    QVERIFY(b.Creer());
    // Right after Creer the main window exists but is not shown, which is the state of a message
    // at start-up.
    QVERIFY(!b.frm->isVisible());
    QRect boite;
    QTimer::singleShot(0, [&] {
      auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!m) return;
      boite = m->frameGeometry();
      m->accept();
    });
    MessageCentre(
        QStringLiteral("Le fichier des options est abîmé.\nIl a été mis de côté.\nLes options par "
                       "défaut sont utilisées."));
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    QVERIFY(boite.isValid());
    QVERIFY2(ecran.contains(boite), qPrintable(QStringLiteral("%1,%2").arg(boite.left()).arg(boite.top())));
    // The box must lie wholly on the primary screen, centred vertically on it with integer halves.
    QCOMPARE(boite.top(), ecran.top() + ecran.height() / 2 - boite.height() / 2);
  }

  // Qt's own texts (a text box's context menu, a dialog's buttons) in French.
  void textesDeQtEnFrancais() {
    // Null when Qt's French translations are missing; QVERIFY2 then names the package to install.
    QTranslator* t = InstallerFrancais(*qApp);
    QVERIFY2(t, "traductions françaises de Qt absentes (paquet qt6-translations-l10n)");
    QLineEdit e;
    std::unique_ptr<QMenu> menu(e.createStandardContextMenu());
    QStringList textes;
    for (QAction* a : menu->actions())
      if (!a->isSeparator()) textes << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    for (const char* attendu :
         {"Annuler", "Rétablir", "Couper", "Copier", "Coller", "Supprimer", "Tout sélectionner"})
      QVERIFY2(textes.contains(QString::fromUtf8(attendu)), qPrintable(textes.join(QStringLiteral(", "))));
    QDialogButtonBox boutons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(boutons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
             QStringLiteral("Annuler"));
    // The translator is removed before it is deleted, and the default locale is set back to C for
    // the tests that follow.
    QCoreApplication::removeTranslator(t);
    delete t;
    QLocale::setDefault(QLocale::c());
  }

  // Numbers read as a French reader writes them, whatever the system's language.
  void nombresEnFrancais() {
    // The default locale is English, yet Nombre still uses a narrow no-break space (U+202F) as the
    // thousands separator: 9760 gives "9 760", while 174 has none.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(Nombre(9760), QStringLiteral("9\u202F760"));
    QCOMPARE(Nombre(174), QStringLiteral("174"));
    QLocale::setDefault(QLocale::c());
  }

  // Escape closes the main window, also after the help was opened from the
  // keyboard (Alt+A, then S or R) and closed.
  void echapApresLAideAuClavier_data() {
    QTest::addColumn<int>("touche");
    QTest::addRow("sommaire") << int(Qt::Key_S);
    QTest::addRow("recherche") << int(Qt::Key_R);
  }

  void echapApresLAideAuClavier() {
    QFETCH(int, touche);
    TBanc b;
    QVERIFY(b.Creer());
    b.Montrer();
    // Alt+A goes through the window handle, as a real key would, and opens the Aide menu. S or R
    // then picks Sommaire or Recherche by its accelerator.
    QTest::keyClick(b.frm->windowHandle(), Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(b.frm->mmAide->isVisible());
    QTest::keyClick(b.frm->mmAide, Qt::Key(touche));
    TFrmAide* f = nullptr;
    QTRY_VERIFY((f = b.frm->Aide().Fenetre()) && f->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(f));
    // Escape closes the help window first. The main window is then activated again before its own
    // Escape.
    QTest::keyClick(f->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!f->isVisible());
    b.frm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.frm.get()));
    // Through the window system, to whichever widget has the focus.
    QTest::keyClick(b.frm->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!b.frm->isVisible());
    // The settings file proves this Escape closed the window through the normal saving path.
    QVERIFY(QFile::exists(b.FichierOptions()));
  }

  // The windows keep their place from one run to the next: the main window
  // where it was saved, the selection window and the view on it, the place
  // saved again unchanged (frames, title bars included, throughout).
  void placementSurDeuxSessions() {
    TBanc b;
    EcrireOptions(b.FichierOptions(), [](TOptionsProgramme& o) {
      o.Preferences.PrSauvePosition = 1;
      o.PlacementFenetre.Gauche = 140;
      o.PlacementFenetre.Haut = 90;
    });
    // Session 1 reads the file written by EcrireOptions. Session 2 reads the file session 1 saved
    // on closing, since the bench and its folder stay the same.
    for (int session = 1; session <= 2; ++session) {
      QVERIFY(b.Creer());
      b.Montrer();
      const QPoint attendu(140, 90);
      QTRY_COMPARE(b.frm->frameGeometry().topLeft(), attendu);
      TFrmSelVb* s = b.frm->FrmSelVb;
      s->open();
      QVERIFY(QTest::qWaitForWindowExposed(s));
      QTRY_COMPARE(s->frameGeometry().topLeft(), attendu);
      QPoint vue;
      // BtnValidateClick opens a modal view and blocks. The timer finds that view, which is not s,
      // notes its frame corner and rejects it, so the call returns.
      QTimer::singleShot(0, [&] {
        auto* v = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!v || v == s) return;
        if (QTest::qWaitForWindowExposed(v)) vue = v->frameGeometry().topLeft();
        v->reject();
      });
      s->EdSelVerb->setText(QStringLiteral("aimer"));
      s->BtnValidateClick();
      // The view opens at the same place as the main window.
      QCOMPARE(vue, attendu);
      s->reject();
      QTRY_COMPARE(b.frm->frameGeometry().topLeft(), attendu);
      b.frm->close();
      TOptionsProgramme relu(&b.boite, TBanc::Systeme());
      relu.FichierOptions = b.FichierOptions().toStdString();
      QVERIFY(relu.ChargerOptions());
      QCOMPARE(QPoint(relu.PlacementFenetre.Gauche, relu.PlacementFenetre.Haut), attendu);
    }
  }

  // Every dialog opened over another window leaves the windows under it
  // where they were, however often it is opened and closed (under a window
  // manager: the frames come after the windows are placed).
  // The rows of a test over dialogs, one per name.
  static void Dialogues(std::initializer_list<const char*> noms) {
    QTest::addColumn<QString>("dialogue");
    // Each row is named after its dialog by the "%s" format.
    for (const char* d : noms) QTest::addRow("%s", d) << QString::fromLatin1(d);
  }

  // The main window shown, its frame at (60, 20) once framed.
  static bool MontrerEn6020(TBanc& b) {
    if (!b.Creer()) return false;
    b.Montrer();
    // Moved, then polled, because the frame is known only after the window system places the
    // window. Returns false if Creer fails or the frame never reaches (60, 20).
    b.frm->move(60, 20);
    return QTest::qWaitFor([&] { return b.frm->frameGeometry().topLeft() == QPoint(60, 20); });
  }

  void dialoguesSansDeplacer_data() {
    Dialogues({"criteres", "criteres_valide", "preferences", "apropos", "message", "options_exercice",
               "choix_morphologique", "forme", "information", "recherche"});
  }

  void dialoguesSansDeplacer() {
    QFETCH(QString, dialogue);
    TBanc b;
    QVERIFY(MontrerEn6020(b));
    // The windows under the dialog.
    QList<QWidget*> dessous{b.frm.get()};
    std::function<void()> ouvrir;
    // The timer is armed before the call that opens the dialog, since that call only returns once
    // the dialog is closed. After 300 ms it accepts or rejects whatever modal dialog is active.
    auto fermerModale = [](bool accepter = false) {
      QTimer::singleShot(300, [accepter] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
          if (accepter)
            d->accept();
          else
            d->reject();
        }
      });
    };
    TFrmSelVb* s = b.frm->FrmSelVb;
    TFrmFlechir* vue = b.frm->FrmFlechir;
    // These dialogs open over the selection window, so it is shown and added to the windows that
    // must not move.
    if (dialogue.startsWith(QStringLiteral("criteres")) ||
        dialogue == QStringLiteral("choix_morphologique") || dialogue == QStringLiteral("forme") ||
        dialogue == QStringLiteral("information")) {
      s->show();
      QVERIFY(QTest::qWaitForWindowExposed(s));
      dessous << s;
    }
    if (dialogue == QStringLiteral("criteres")) {
      ouvrir = [&] {
        fermerModale();
        s->SbtSearchClick();
      };
    } else if (dialogue == QStringLiteral("criteres_valide")) {
      ouvrir = [&] {
        fermerModale(true);
        s->SbtSearchClick();
      };
    } else if (dialogue == QStringLiteral("recherche")) {
      ouvrir = [&] {
        fermerModale();
        b.frm->mmiRechercher->trigger();
      };
    } else if (dialogue == QStringLiteral("preferences")) {
      ouvrir = [&] {
        fermerModale();
        b.frm->mmiPreference->trigger();
      };
    } else if (dialogue == QStringLiteral("apropos")) {
      ouvrir = [&] {
        fermerModale();
        b.frm->mmiApropos->trigger();
      };
    } else if (dialogue == QStringLiteral("message")) {
      ouvrir = [&] {
        QTimer::singleShot(300, [] {
          if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) m->accept();
        });
        MessageCentre(QStringLiteral("Bonjour."), TBoutons::Ok, 0);
      };
    } else if (dialogue == QStringLiteral("options_exercice")) {
      TFrmExercice* ex = b.frm->FrmTestCn;
      ex->show();
      QVERIFY(QTest::qWaitForWindowExposed(ex));
      dessous << ex;
      // ex belongs to this branch, which ends before ouvrir runs, so the lambda keeps a copy of
      // the pointer.
      ouvrir = [&, ex] {
        fermerModale();
        ex->btnOptions->click();
      };
    } else if (dialogue == QStringLiteral("choix_morphologique")) {
      ouvrir = [&] {
        QTimer::singleShot(300, [] {
          if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
        });
        // The timer rejects the modal dialog that ControlerVerbe opens for this verb.
        s->EdSelVerb->setText(QStringLiteral("payer"));
        s->ControlerVerbe();
      };
    } else {
      // For "forme" and "information", "aimer" is conjugated and the inflection view is shown with
      // the selection window as its caller; the view then lies under the dialog.
      TVerbeChoisi v = ControlerSaisie("aimer", b.frm->ListeVerbes());
      ConjuguerVerbeChoisi(Moteur(), v);
      vue->FrmCaller = s;
      vue->show();
      QVERIFY(QTest::qWaitForWindowExposed(vue));
      dessous << vue;
      if (dialogue == QStringLiteral("forme")) {
        ouvrir = [&] {
          // OuvrirForme opens the window of the negative form, which is left up 200 ms and then
          // rejected.
          vue->OuvrirForme(FpNegative);
          QVERIFY(vue->Trans() && QTest::qWaitForWindowExposed(vue->Trans()));
          QTest::qWait(200);
          vue->Trans()->reject();
        };
      } else {
        ouvrir = [&] {
          // The information window is opened at (50, 50) inside the view, with the view as its
          // parent.
          TFrmInfoVb* info =
              TFrmInfoVb::ShowInfoVerbe(Moteur().VerbeCourant, vue->mapToGlobal(QPoint(50, 50)), vue, vue);
          QVERIFY(QTest::qWaitForWindowExposed(info));
          QTest::qWait(200);
          info->hide();
        };
      }
    }
    // The wait lets the window system place the windows before the first corners are noted. Each
    // of the three rounds is compared with those first corners.
    QTest::qWait(300);
    QList<QPoint> avant;
    for (QWidget* w : dessous) avant << w->frameGeometry().topLeft();
    for (int fois = 0; fois < 3; ++fois) {
      ouvrir();
      QTest::qWait(300);
      QList<QPoint> apres;
      for (QWidget* w : dessous) apres << w->frameGeometry().topLeft();
      QCOMPARE(apres, avant);
    }
    // Every window but the main one is hidden at the end.
    for (QWidget* w : dessous.mid(1)) w->hide();
  }

  // The dialogs that drag another window along: once the window manager has
  // placed and framed them, a move of the dialog moves the other by as much,
  // and nothing else moved it before.
  void dialoguesQuiEntrainent_data() { Dialogues({"recherche", "criteres", "preferences"}); }

  void dialoguesQuiEntrainent() {
    QFETCH(QString, dialogue);
    TBanc b;
    QVERIFY(MontrerEn6020(b));
    TFrmSelVb* s = b.frm->FrmSelVb;
    QWidget* entraine = b.frm.get();
    if (dialogue == QStringLiteral("criteres")) {
      s->show();
      QVERIFY(QTest::qWaitForWindowExposed(s));
      entraine = s;
    }
    QTest::qWait(300);
    // The dragged window's corner before any dialog opens.
    const QPoint depart = CoinCadre(entraine);
    QPoint avantDeplacement, apres;
    bool suivi = false;
    // This runs inside the dialog's modal loop. After 700 ms the dragged window must still be at
    // its start. Moving the dialog's frame by (30, 20) must then bring it to start + (30, 20):
    // from (60, 20), that is (90, 40).
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!d || !QTest::qWaitForWindowExposed(d)) return;
      QTest::qWait(700);
      avantDeplacement = CoinCadre(entraine);
      const QPoint coin = CoinCadre(d);
      PlacerCadre(d, coin.x() + 30, coin.y() + 20);
      suivi = QTest::qWaitFor([&] { return CoinCadre(entraine) == depart + QPoint(30, 20); });
      apres = CoinCadre(entraine);
      d->reject();
    });
    if (dialogue == QStringLiteral("recherche"))
      b.frm->mmiRechercher->trigger();
    else if (dialogue == QStringLiteral("criteres"))
      s->SbtSearchClick();
    else
      b.frm->mmiPreference->trigger();
    // Checked after the dialog closes: nothing moved the dragged window before the dialog's move.
    QCOMPARE(avantDeplacement, depart);
    QVERIFY2(suivi, qPrintable(QStringLiteral("%1,%2").arg(apres.x()).arg(apres.y())));
    if (entraine != b.frm.get()) entraine->hide();
  }

  // The bar of accented letters: shown from the first run to a learner whose
  // system does not speak French, and still there at the next run.
  void barreDesCaracteresDUneSessionALAutre_data() {
    QTest::addColumn<int>("langue");
    QTest::addColumn<bool>("visible");
    QTest::addRow("francais") << 0 << false;
    // 0 is the French case and hides the bar; the other row shows it.
    QTest::addRow("autre_langue") << 9 << true;
  }

  void barreDesCaracteresDUneSessionALAutre() {
    QFETCH(int, langue);
    QFETCH(bool, visible);
    TBanc b;
    b.langue = langue;
    // Two sessions on the same bench. The second reads the settings the first saved on closing.
    for (int session = 1; session <= 2; ++session) {
      QVERIFY(b.Creer());
      QCOMPARE(!b.frm->FrmSelVb->clbSpecialChars->isHidden(), visible);
      // The preference saved with the settings follows what the bar shows.
      QCOMPARE(b.options.CarSpeciauxPref != 0, visible);
      b.frm->close();
    }
  }

  // The pages of the help missing, empty or damaged beside an intact
  // collection: the help says it cannot be read, as for a missing collection.
  void pagesDeLAideIllisibles_data() {
    QTest::addColumn<int>("abime");  // 0 missing, 1 empty, 2 garbage
    QTest::addRow("absentes") << 0;
    QTest::addRow("vides") << 1;
    QTest::addRow("abimees") << 2;
  }

  void pagesDeLAideIllisibles() {
    QFETCH(int, abime);
    TBanc b;
    const QString source = QFileInfo(QStringLiteral(RORUR_AIDE_TEST)).absolutePath();
    // The collection is copied alone into the temporary folder, so its pages can be missing, empty
    // or damaged beside it.
    const QString dossier = b.dossier.path() + QStringLiteral("/aide");
    QVERIFY(QDir().mkpath(dossier));
    QVERIFY(QFile::copy(source + QStringLiteral("/rorur.qhc"), dossier + QStringLiteral("/rorur.qhc")));
    const QString pages = dossier + QStringLiteral("/rorur.qch");
    if (abime != 0) {
      // Opening for writing creates the file. For "vides" nothing is written, and for "abimees"
      // 4096 copies of one byte. The file closes at the end of the block.
      QFile f(pages);
      QVERIFY(f.open(QIODevice::WriteOnly));
      if (abime == 2) f.write(QByteArray(4096, '\x5A'));
    }
    b.fichierAide = dossier + QStringLiteral("/rorur.qhc");
    QVERIFY(b.Creer());
    b.Montrer();
    QTest::keyClick(b.frm.get(), Qt::Key_F1);
    QCOMPARE(b.erreursAide.size(), 1);
    // One error, with the text used for a missing help and the unreadable file named in between.
    // No help window is made.
    QVERIFY2(b.erreursAide[0].startsWith(
                 QStringLiteral("L'aide n'est pas installée sur cet ordinateur (fichier ")) &&
                 b.erreursAide[0].endsWith(QStringLiteral(" illisible).")),
             qPrintable(b.erreursAide[0]));
    QVERIFY(!b.frm->Aide().Fenetre());
  }

  void centrerSurEtPlacerSurPrincipale() {
    QWidget principale, autre;
    principale.setGeometry(10, 20, 600, 400);
    DefinirFenetrePrincipale(&principale);
    autre.resize(200, 100);
    // Centred on the main window: (10 + 300 − 100, 20 + 200 − 50) = (210, 170).
    CentrerSur(&autre);
    QCOMPARE(autre.pos(), QPoint(10 + 300 - 100, 20 + 200 - 50));
    // Once known to the window system, its frame is placed, not its inside.
    autre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&autre));
    // On a shown window, the frame is placed on the main window's frame.
    PlacerSurPrincipale(&autre);
    QTRY_COMPARE(autre.frameGeometry().topLeft(), principale.frameGeometry().topLeft());
    autre.hide();
    autre.resize(900, 700);
    // The centred corner would be (10 + 300 − 450, 20 + 200 − 350) = (−140, −130); each coordinate
    // is clamped to 0.
    CentrerSur(&autre);
    QCOMPARE(autre.pos(), QPoint(0, 0));  // never negative
    // Hidden again, the window gets the main window's pos() itself, (10, 20).
    PlacerSurPrincipale(&autre);
    QCOMPARE(autre.pos(), QPoint(10, 20));
    // Cleared, so later tests do not place windows on this local widget after it is gone.
    DefinirFenetrePrincipale(nullptr);
  }
};

// Builds the application and runs each private slot in turn. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestFenetrePrincipale)
#include "TestFenetrePrincipale.moc"
