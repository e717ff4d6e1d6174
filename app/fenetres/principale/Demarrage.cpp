#include "fenetres/principale/Demarrage.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>

#include "commun/Dessins.h"
#include "commun/Francais.h"
#include "commun/Jalons.h"
#include "commun/MessageCentre.h"
#include "commun/Placement.h"
#include "core/Alea.h"
#include "fenetres/principale/FrmRorur.h"
#include "fenetres/principale/FrmSplash.h"
#include "fenetres/principale/LectureLexique.h"
#include "lexicon/Chiffre.h"

namespace rorur {

namespace {

long long Maintenant() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Once the main window is on the screen, the rest of the start-up: what only
// the other windows need (Achever).  With RORUR_MESURE_DEMARRAGE set to the
// launch time (nanoseconds since the epoch), the program prints how long it
// took to show the main window and to have every window ready, then quits:
// the start-up measurement, never used by a user.
class TApresAffichage : public QObject {
 public:
  explicit TApresAffichage(TFrmRorur& principale) : principale_(principale) {
    principale_.winId();
    principale_.windowHandle()->installEventFilter(this);
    // A window that is never exposed (started minimised) gets its menu all the same.
    QTimer::singleShot(2000, this, &TApresAffichage::Achever);
  }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override {
    auto* fenetre = qobject_cast<QWindow*>(objet);
    if (e->type() == QEvent::Expose && fenetre && fenetre->isExposed() && !affichee_) {
      affichee_ = true;
      Signaler("fenetre-principale-affichee-ms");
      // After this first painting.
      QTimer::singleShot(0, this, &TApresAffichage::Achever);
    }
    return false;
  }

 private:
  void Achever() {
    if (fait_) return;
    fait_ = true;
    principale_.Achever();
    // Its pictures read, the icon is no need for the first window.
    QApplication::setWindowIcon(IconeProgramme());
    Jalon("fenetres-creees");
    if (DebutMesure() != 0) {
      Signaler("fenetres-pretes-ms");
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
  }
  static void Signaler(const char* quoi) {
    if (DebutMesure() == 0) return;
    std::printf("%s %.1f\n", quoi, static_cast<double>(Maintenant() - DebutMesure()) / 1e6);
    std::fflush(stdout);
  }

  TFrmRorur& principale_;
  bool affichee_ = false;
  bool fait_ = false;
};

}  // namespace

int LancerRorur(QApplication& application) {
  Jalon("qapplication");
  QApplication::setApplicationName(QStringLiteral("rorur"));
  QApplication::setDesktopFileName(QStringLiteral("rorur"));
  // The lexicon is read while the windows are built.
  TConfigDemarrage config = TConfigDemarrage::DuProgramme();
  TLectureLexique lecture(config.DossierDonnees.toStdString());
  config.LireLexique = [&lecture](TLexique& lexique, TGenerateur& g) { lecture.Recevoir(lexique, g); };
  InstallerFrancais(application);
  Jalon("traductions");

  // Before any window: the cipher's seed, the command line.
  Generateur().Initialiser(GraineChiffre);
  QStringList arguments = QApplication::arguments();
  DefinirEtatNormal(arguments.size() > 1 &&
                    arguments[1].compare(QLatin1String("echellenon"), Qt::CaseInsensitive) == 0);

  TBoiteMessagesQt boite;
  InstallerBoiteMessages(&boite);
  TOptionsProgramme& options = OptionsProgramme();
  options.Systeme.TailleEcran = [] {
    QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? TTailleEcran{ecran->geometry().width(), ecran->geometry().height()} : TTailleEcran{};
  };

  TFrmSplash splash;
  Jalon("splash-cree");
  splash.Montrer();
  Jalon("splash");
  QApplication::setOverrideCursor(Qt::WaitCursor);

  config.AvantErreurFatale = [&splash] { splash.close(); };
  TFrmRorur principale(config, options, boite);
  Jalon("fenetre-construite");
  bool cree = principale.Creer(true);
  splash.close();
  QApplication::restoreOverrideCursor();
  if (!cree) {
    InstallerBoiteMessages(nullptr);
    return 1;
  }

  TApresAffichage apres(principale);
  principale.show();
  Jalon("show");
  int code = application.exec();
  InstallerBoiteMessages(nullptr);
  return code;
}

}  // namespace rorur
