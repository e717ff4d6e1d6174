// Measures « Mes progrès » on a real display (tools/mesure-progres.sh runs it
// on a virtual X server) over a history of 100,000 answers (or the count
// given): from the Test menu's command to the window built, shown and
// painted, the history already open (as after an exercise) and opened anew
// (its check of every page included, the first opening of a run); and the
// summary alone.
// Usage: rorur-mesure-progres DATA_FOLDER [answers]
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <random>

#include "fenetres/exercices/FrmProgres.h"
#include "outils/Mesures.h"

using namespace rorur;
using namespace rorur::mesure;

namespace {

constexpr std::int64_t kJour = 86'400'000;

// Answers as a learner gives them over forty weeks, on verbs of the lexicon.
void Remplir(THistorique& h, const TLexique& l, int n) {
  std::mt19937 g(42);
  const std::int64_t debut = InstantSysteme() - 280 * kJour;
  const TParamTest o = ParamTestCnDefaut();
  for (int i = 0; i < n; ++i) {
    TReponseNotee r;
    const int b = static_cast<int>(g() % static_cast<unsigned>(std::min(l.Nombre(), 3000)));
    r.Exercice = static_cast<TOptionTest>(g() % 3);
    r.Verbe = l.Infinitif(b);
    r.Groupe = GroupeModele(l.ParamVerbe(b).VbType);
    r.Temps = r.Exercice == otCl ? -1 : static_cast<int>(g() % NbTemps);
    r.Personne = r.Exercice == otCl ? -1 : static_cast<int>(g() % NbPersonnes);
    r.Forme = r.Exercice == otCl ? -1 : 0;
    r.Options.assign(o.Octets.begin(), o.Octets.end());
    r.Reponse = "nous aurions chanté";
    r.Verdict = g() % 10 < 7 ? TVerdict::Juste : TVerdict::Faux;
    r.Diagnostic = r.Verdict == TVerdict::Juste ? 0 : static_cast<int>(1 + g() % 26);
    r.Genre = r.Verdict == TVerdict::Juste ? TGenreErreur::Aucune : TGenreErreur::Autre;
    r.Instant = debut + static_cast<std::int64_t>(i) * 280 * kJour / n;
    h.Noter(r);
  }
}

// Notes the first paint of a window or of one of its widgets.
class TPremierDessin : public QObject {
 public:
  TPremierDessin() { qApp->installEventFilter(this); }
  ~TPremierDessin() override { qApp->removeEventFilter(this); }
  TPremierDessin(const TPremierDessin&) = delete;
  TPremierDessin& operator=(const TPremierDessin&) = delete;
  QWidget* Fenetre = nullptr;
  bool Vu = false;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && Fenetre && o->isWidgetType() &&
        (o == Fenetre || Fenetre->isAncestorOf(static_cast<QWidget*>(o))))
      Vu = true;
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const auto arguments = LireArguments(argc, argv, "rorur-mesure-progres DOSSIER_DONNEES [réponses]", 100000);
  if (!arguments) return 2;
  TProgrammeMesure programme(arguments->Dossier);
  if (!programme.Demarrer()) return 1;
  TFrmRorur& principale = programme.Principale();
  THistorique* h = principale.Historique();
  if (!h) return 1;

  int code = 0;
  QTimer::singleShot(200, [&] {
    QElapsedTimer chrono;
    chrono.start();
    Remplir(*h, principale.ListeVerbes(), arguments->Nombre);
    std::printf("Historique de %lld réponses écrit en %.1f s (%s)\n",
                static_cast<long long>(h->Contenu().Reponses), static_cast<double>(chrono.elapsed()) / 1000,
                h->Chemin().c_str());

    std::vector<double> resumes;
    for (int i = 0; i < 20; ++i) {
      chrono.restart();
      const TResumeProgres r = h->Resume(InstantSysteme());
      resumes.push_back(static_cast<double>(chrono.nsecsElapsed()) / 1e6);
      if (r.Total.Reponses == 0) code = 1;
    }
    Resume("Bilan seul (historique ouvert)", resumes);

    for (bool neuf : {false, true}) {
      std::vector<double> ecoule, processeur;
      for (int i = 0; i < 15 && code == 0; ++i) {
        if (neuf) h->Fermer();
        TPremierDessin dessin;
        chrono.restart();
        const double cpu = TempsProcesseur();
        auto* f = new TFrmProgres(*h, &principale);
        dessin.Fenetre = f;
        f->show();
        const QDeadlineTimer limite(10000);
        while (!dessin.Vu && !limite.hasExpired())
          QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        ecoule.push_back(static_cast<double>(chrono.nsecsElapsed()) / 1e6);
        processeur.push_back(TempsProcesseur() - cpu);
        if (!dessin.Vu) code = 1;
        delete f;
        QApplication::processEvents();
      }
      const std::string quoi = neuf ? "Mes progrès, l'historique ouvert à ce moment (vérification comprise)"
                                    : "Mes progrès, l'historique déjà ouvert";
      Resume((quoi + " : de la commande à la fenêtre dessinée, écoulé").c_str(), ecoule);
      Resume((quoi + " : processeur").c_str(), processeur);
    }
    application.exit(code);
  });
  return application.exec();
}
