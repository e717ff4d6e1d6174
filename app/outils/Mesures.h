// What the timing tools share: the program started on the lexicon of a data
// folder with its settings in a folder of its own, the summary of a series of
// measures, and an action timed with the paint that follows it.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commun/MessageCentre.h"
#include "core/Alea.h"
#include "core/Options.h"
#include "fenetres/principale/FrmRorur.h"
#include "lexicon/Chiffre.h"

namespace rorur::mesure {

// "what (n mesures) : min, médiane, 95 %, max" in milliseconds.
inline void Resume(const char* quoi, std::vector<double> v) {
  if (v.empty()) return;
  std::sort(v.begin(), v.end());
  const double p95 = v[std::min(v.size() - 1, v.size() * 95 / 100)];
  std::printf("%s (%zu mesures) : min %.2f ms, médiane %.2f ms, 95 %% %.2f ms, max %.2f ms\n", quoi, v.size(),
              v.front(), v[v.size() / 2], p95, v.back());
}

// The processor time of this thread, in ms: what the work costs, whatever
// else the machine is doing.
inline double TempsProcesseur() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Counts the widgets painted while it is installed.
class TCompteDessins : public QObject {
 public:
  TCompteDessins() { qApp->installEventFilter(this); }
  ~TCompteDessins() override { qApp->removeEventFilter(this); }
  TCompteDessins(const TCompteDessins&) = delete;
  TCompteDessins& operator=(const TCompteDessins&) = delete;
  int Nombre = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++Nombre;
    return false;
  }
};

// An action timed: its own work, then the layouts it changed and the paint of
// its window (what the event loop would do next, done at once).
struct TMesureAction {
  std::vector<double> total, processeur, action;
  long dessins = 0;  // widgets painted within the times
  void Chronometrer(QWidget* fenetre, const std::function<void()>& faire) {
    TCompteDessins compte;
    QElapsedTimer chrono;
    chrono.start();
    const double cpu = TempsProcesseur();
    faire();
    action.push_back(static_cast<double>(chrono.nsecsElapsed()) / 1e6);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(fenetre, QEvent::UpdateRequest);
    total.push_back(static_cast<double>(chrono.nsecsElapsed()) / 1e6);
    processeur.push_back(TempsProcesseur() - cpu);
    dessins += compte.Nombre;
  }
  // `sansDessin` names the action's own part ("cadres remplis sans dessin").
  void Resumer(const std::string& quoi, const std::string& sansDessin) const {
    Resume((quoi + ", écoulé").c_str(), total);
    Resume((quoi + ", processeur").c_str(), processeur);
    Resume((quoi + ", " + sansDessin).c_str(), action);
    if (!total.empty())
      std::printf("%s : %.1f éléments dessinés par mesure\n", quoi.c_str(),
                  static_cast<double>(dessins) / static_cast<double>(total.size()));
  }
};

// The command line "program DATA_FOLDER [count]"; the usage is printed when
// the folder is missing.
struct TArguments {
  const char* Dossier = nullptr;
  int Nombre = 0;
};
inline std::optional<TArguments> LireArguments(int argc, char** argv, const char* usage,
                                               int nombreParDefaut) {
  if (argc < 2) {
    std::fprintf(stderr, "usage : %s\n", usage);
    return std::nullopt;
  }
  return TArguments{argv[1], argc > 2 ? std::max(1, std::atoi(argv[2])) : nombreParDefaut};
}

// The program as a learner starts it, on the lexicon of `dossierDonnees`,
// with the real message box; its settings go to a folder of their own.
class TProgrammeMesure {
 public:
  explicit TProgrammeMesure(const char* dossierDonnees) {
    Generateur().Initialiser(GraineChiffre);
    InstallerBoiteMessages(&boite_);
    TConfigDemarrage config = TConfigDemarrage::DuProgramme();
    config.CheminProgramme = reglages_.path() + QStringLiteral("/rorur");
    config.FichierHistorique = (reglages_.path() + QStringLiteral("/historique.sqlite")).toStdString();
    config.DossierDonnees = QString::fromLocal8Bit(dossierDonnees) + QLatin1Char('/');
    principale_ = std::make_unique<TFrmRorur>(config, options_, boite_);
  }
  ~TProgrammeMesure() {
    principale_.reset();
    InstallerBoiteMessages(nullptr);
  }
  TProgrammeMesure(const TProgrammeMesure&) = delete;
  TProgrammeMesure& operator=(const TProgrammeMesure&) = delete;

  // The lexicon loaded and the main window shown; false when it could not
  // be loaded (its message was shown).
  bool Demarrer() {
    if (!principale_->Creer()) return false;
    principale_->show();
    std::printf("Lexique : %d verbes\n", principale_->ListeVerbes().Nombre());
    return true;
  }
  TFrmRorur& Principale() { return *principale_; }
  TOptionsProgramme& Options() { return options_; }

 private:
  TBoiteMessagesQt boite_;
  TOptionsProgramme options_{&boite_};
  QTemporaryDir reglages_;
  std::unique_ptr<TFrmRorur> principale_;
};

}  // namespace rorur::mesure
