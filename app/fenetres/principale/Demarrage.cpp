#include "fenetres/principale/Demarrage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "commun/Dessins.h"
#include "commun/Francais.h"
#include "commun/MessageCentre.h"
#include "commun/Placement.h"
#include "core/Alea.h"
#include "fenetres/principale/FrmRorur.h"
#include "fenetres/principale/FrmSplash.h"
#include "lexicon/Chiffre.h"

namespace rorur {

namespace {

// With RORUR_MESURE_DEMARRAGE set to the launch time (nanoseconds since the
// epoch), the program prints how long it took to show the main window, then
// quits.  Used by the start-up measurement, never by a user.
class TMesureDemarrage : public QObject {
 public:
  explicit TMesureDemarrage(long long debut) : debut_(debut) {}

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override {
    auto* fenetre = qobject_cast<QWindow*>(objet);
    if (e->type() == QEvent::Expose && fenetre && fenetre->isExposed() && !fait_) {
      fait_ = true;
      auto maintenant = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
      std::printf("fenetre-principale-affichee-ms %.1f\n", static_cast<double>(maintenant - debut_) / 1e6);
      std::fflush(stdout);
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return false;
  }

 private:
  long long debut_;
  bool fait_ = false;
};

}  // namespace

int LancerRorur(QApplication& application) {
  QApplication::setApplicationName(QStringLiteral("rorur"));
  QApplication::setDesktopFileName(QStringLiteral("rorur"));
  QIcon icone;
  for (int t : {16, 32, 48, 64, 128, 256}) icone.addPixmap(QPixmap::fromImage(DessinIcone(t)));
  QApplication::setWindowIcon(icone);
  InstallerFrancais(application);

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
  splash.Montrer();
  QApplication::setOverrideCursor(Qt::WaitCursor);

  TConfigDemarrage config = TConfigDemarrage::DuProgramme();
  config.AvantErreurFatale = [&splash] { splash.close(); };
  TFrmRorur principale(config, options, boite);
  bool cree = principale.Creer();
  splash.close();
  QApplication::restoreOverrideCursor();
  if (!cree) {
    InstallerBoiteMessages(nullptr);
    return 1;
  }

  TMesureDemarrage* mesure = nullptr;
  if (const char* debut = std::getenv("RORUR_MESURE_DEMARRAGE")) {
    mesure = new TMesureDemarrage(std::atoll(debut));
    principale.winId();
    principale.windowHandle()->installEventFilter(mesure);
  }
  principale.show();
  int code = application.exec();
  delete mesure;
  InstallerBoiteMessages(nullptr);
  return code;
}

}  // namespace rorur
