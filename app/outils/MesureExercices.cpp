// Measures the exercise windows as a learner meets them, on a real display
// (tools/mesure-exercices.sh runs it on a virtual X server): from a click on
// "A&utre" to the next question drawn, shown and painted, in each of the
// three exercises, with the options they start with and with narrower ones
// (one person to identify, the imperative alone to conjugate).  Each test
// is ended by "&Solution" before "A&utre" is clicked.  The draws are seeded,
// so that two runs ask the same questions.
// Usage: rorur-mesure-exercices DATA_FOLDER [questions]
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fenetres/exercices/FrmExercice.h"
#include "fenetres/principale/FrmRorur.h"
#include "outils/Mesures.h"

using namespace rorur;
using namespace rorur::mesure;

namespace {

// Waits until the window is on the screen.
bool AttendreExposition(QWidget* fenetre) {
  const QDeadlineTimer limite(10000);
  while (!limite.hasExpired()) {
    if (fenetre->windowHandle() && fenetre->windowHandle()->isExposed()) return true;
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  return false;
}

struct TSerie {
  const char* Nom;
  TOptionTest Test;
  TParamTest Options;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const auto arguments = LireArguments(argc, argv, "rorur-mesure-exercices DOSSIER_DONNEES [questions]", 100);
  if (!arguments) return 2;
  const int nbQuestions = arguments->Nombre;
  TProgrammeMesure programme(arguments->Dossier);
  if (!programme.Demarrer()) return 1;
  TFrmRorur& principale = programme.Principale();

  TParamTest unePersonne = ParamTestIdDefaut();
  unePersonne.DefinirMot(TParamTest::OfsUnePersonne, 1);
  TParamTest imperatif = ParamTestCnDefaut();
  imperatif.DefinirMot(TParamTest::OfsModes, 1u << ModeImp);
  const TSerie series[] = {
      {"Classer les verbes", otCl, ParamTestClDefaut()},
      {"Identifier, temps entier", otId, ParamTestIdDefaut()},
      {"Identifier, une personne", otId, unePersonne},
      {"Conjuguer", otCn, ParamTestCnDefaut()},
      {"Conjuguer, impératif seul", otCn, imperatif},
  };

  int code = 0;
  QTimer::singleShot(200, [&] {
    for (const TSerie& s : series) {
      TFrmExercice* f = principale.FrmTest(s.Test);
      f->Options() = s.Options;
      std::uint32_t graine = 1000;
      f->Cadre().Tirage().DefinirHorloge(HorlogeReproductible(graine));
      f->Cadre().Ouvrir();
      f->show();
      if (!AttendreExposition(f)) {
        std::printf("%s : la fenêtre ne s'affiche pas\n", s.Nom);
        code = 1;
        break;
      }
      std::printf("%s : %zu verbes possibles\n", s.Nom, f->Cadre().Tirage().ListeTest().size());
      TMesureAction autre;
      for (int i = 0; i < nbQuestions; ++i) {
        f->btnSolution->click();  // the test ends: "A&utre"
        QApplication::processEvents();
        autre.Chronometrer(f, [f] { f->btnCorrection->click(); });
        QApplication::processEvents();
        if (f->Tag() != 0 || !f->btnSolution->isEnabled()) {
          std::printf("%s : pas de question après « Autre »\n", s.Nom);
          code = 1;
          break;
        }
      }
      f->reject();
      autre.Resumer(std::string(s.Nom) + " : Autre -> question affichée",
                    "question tirée et écrite, sans dessin");
    }
    // Options that allow no question (a record that no dialog let through):
    // the draw gives up after its random tries and one pass over the list.
    TParamTest sansMode = ParamTestCnDefaut();
    sansMode.DefinirMot(TParamTest::OfsModes, 0);
    TTirage& tirage = principale.FrmTest(otCn)->Cadre().Tirage();
    tirage.ConstruireListeTest(sansMode);
    std::vector<double> abandons;
    for (int i = 0; i < 3; ++i) {
      QElapsedTimer chrono;
      chrono.start();
      if (tirage.TirerQuestion(sansMode, true) == TirageReussi) code = 1;
      abandons.push_back(static_cast<double>(chrono.nsecsElapsed()) / 1e6);
    }
    Resume("Conjuguer sans aucun mode : tirage abandonné", abandons);
    application.exit(code);
  });
  return application.exec();
}
