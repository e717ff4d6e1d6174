// Measures the consultation windows as a learner meets them, on a real
// display (tools/mesure-consultation.sh runs it on a virtual X server):
//   - the list's response to a typed letter: from the key to the list
//     repainted on its new entry;
//   - "&Valider" to the view by tense shown: from the click to the view's
//     window exposed;
//   - in the view of all tenses, each switch (voice, gender, order, sentence
//     form) with its 21 boxes rewritten and the window repainted;
//   - "&Valider" to the view of all tenses shown, and a change of view in
//     the view menu to the other view shown.
// Usage: rorur-mesure-consultation DATA_FOLDER [verbs]
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListView>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "commun/EditVerbe.h"
#include "commun/MenuVues.h"
#include "commun/Texte.h"
#include "consultation/Lancement.h"
#include "fenetres/consultation/FrmFlechir.h"
#include "fenetres/consultation/FrmFlexGlobale1.h"
#include "fenetres/consultation/FrmFlexMode.h"
#include "fenetres/consultation/FrmSelVb.h"
#include "fenetres/principale/FrmRorur.h"
#include "outils/Mesures.h"

using namespace rorur;
using namespace rorur::mesure;

namespace {

const std::string kSansDessin = "cadres remplis sans dessin";

// Notes when the view's window is exposed, then closes it.
class TFinVue : public QObject {
 public:
  QElapsedTimer chrono;
  std::vector<double> mesures;
  TFrmFlechir* vue = nullptr;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override {
    auto* w = qobject_cast<QWindow*>(objet);
    if (e->type() == QEvent::Expose && w && w->isExposed() && chrono.isValid()) {
      mesures.push_back(static_cast<double>(chrono.nsecsElapsed()) / 1e6);
      chrono.invalidate();
      QTimer::singleShot(0, vue, [this] { vue->reject(); });
    }
    return false;
  }
};

// Runs an action once a window is exposed, with the time since `chrono`
// started.
class TExposition : public QObject {
 public:
  QElapsedTimer chrono;
  void Attendre(QWidget* fenetre, std::function<void(double)> action) {
    fenetre->winId();
    fenetre_ = fenetre->windowHandle();
    fenetre_->installEventFilter(this);
    action_ = std::move(action);
  }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override {
    if (objet == fenetre_ && e->type() == QEvent::Expose && fenetre_->isExposed() && action_) {
      const double ms = static_cast<double>(chrono.nsecsElapsed()) / 1e6;
      auto action = std::move(action_);
      action_ = nullptr;
      fenetre_->removeEventFilter(this);
      QTimer::singleShot(0, this, [action, ms] { action(ms); });
    }
    return false;
  }

 private:
  QWindow* fenetre_ = nullptr;
  std::function<void(double)> action_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const auto arguments = LireArguments(argc, argv, "rorur-mesure-consultation DOSSIER_DONNEES [verbes]", 40);
  if (!arguments) return 2;
  const int nbVerbes = arguments->Nombre;
  TProgrammeMesure programme(arguments->Dossier);
  if (!programme.Demarrer()) return 1;
  TFrmRorur& principale = programme.Principale();
  TOptionsProgramme& options = programme.Options();
  TFrmSelVb* sel = principale.FrmSelVb;
  sel->show();

  // Letters typed one by one: the list searches from the top at each one.
  std::vector<double> lettres;
  auto taper = [&](const QString& mot) {
    sel->EdSelVerb->clear();
    QApplication::processEvents();
    for (QChar c : mot) {
      QKeyEvent appui(QEvent::KeyPress, Qt::Key(c.toUpper().unicode()), Qt::NoModifier, QString(c));
      QKeyEvent relache(QEvent::KeyRelease, Qt::Key(c.toUpper().unicode()), Qt::NoModifier, QString(c));
      QElapsedTimer chrono;
      chrono.start();
      QApplication::sendEvent(sel->EdSelVerb, &appui);
      sel->lstbVerbe->viewport()->repaint();
      lettres.push_back(static_cast<double>(chrono.nsecsElapsed()) / 1e6);
      QApplication::sendEvent(sel->EdSelVerb, &relache);
      QApplication::processEvents();
    }
  };

  // Verbs spread over the whole lexicon.
  std::vector<QString> verbes;
  const TLexique& lexique = principale.ListeVerbes();
  for (int i = 0; i < nbVerbes; ++i) {
    const int p =
        static_cast<int>(static_cast<long long>(i) * (lexique.Nombre() - 1) / std::max(1, nbVerbes - 1));
    const std::string tape = AvecPronomEnTete(lexique.Infinitif(p));
    // Verbs that stop on a message or on the two-forms choice are left out.
    const TVerbeChoisi choix = ControlerSaisie(tape, lexique);
    if (choix.Ok && !choix.ChoixMorphologique) verbes.push_back(Q(tape));
  }

  TFinVue fin;
  fin.vue = principale.FrmFlechir;
  fin.vue->winId();
  fin.vue->windowHandle()->installEventFilter(&fin);

  // The view of all tenses: each verb opened in it, every switch timed, then
  // the view menu to the view by mood and back.
  TFrmFlexGlobale1* globale = principale.FrmFlexGlobale1;
  TFrmFlexMode* mode = principale.FrmFlexMode;
  TExposition exposition;
  std::vector<double> validerGlobale, versMode, versGlobale;
  TMesureAction voix, genre, ordre, formes;
  std::size_t suivantGlobal = 0;
  std::function<void()> etapeGlobale = [&] {
    if (suivantGlobal >= verbes.size()) {
      Resume("Lettre tapée -> liste redessinée", lettres);
      Resume("Valider -> vue par temps affichée", fin.mesures);
      Resume("Valider -> vue globale affichée", validerGlobale);
      voix.Resumer("Vue globale : voix changée (21 cadres redessinés)", kSansDessin);
      genre.Resumer("Vue globale : genre changé", kSansDessin);
      ordre.Resumer("Vue globale : ordre changé", kSansDessin);
      formes.Resumer("Vue globale : forme de phrase changée", kSansDessin);
      Resume("Menu des vues : globale -> par mode affichée", versMode);
      Resume("Menu des vues : par mode -> globale affichée", versGlobale);
      application.quit();
      return;
    }
    options.Preferences.PrAffichage = 2;
    sel->EdSelVerb->setText(verbes[suivantGlobal++]);
    exposition.chrono.start();
    exposition.Attendre(globale, [&](double ms) {
      validerGlobale.push_back(ms);
      for (TVoix v : {vPassive, vPronominale, vActive})
        if (globale->Etat().Commandes().Voix && (v != vPassive || globale->Etat().Commandes().Passif))
          voix.Chronometrer(globale, [&] { globale->ExChangerVoix(v); });
      for (int i = 0; i < 2; ++i) {
        genre.Chronometrer(globale, [&] { globale->ExChangerGenre(); });
        ordre.Chronometrer(globale, [&] { globale->ExChangerOrdre(); });
      }
      for (int f : {FpNegative, FpInterrogative, FpInterroNegative, FpAffirmative})
        formes.Chronometrer(globale, [&] { globale->ExChangerForme(f); });
      exposition.chrono.start();
      exposition.Attendre(mode, [&](double versM) {
        versMode.push_back(versM);
        exposition.chrono.start();
        exposition.Attendre(globale, [&](double versG) {
          versGlobale.push_back(versG);
          globale->reject();
        });
        mode->PopUpShowDes->mniGlobal->trigger();
      });
      globale->PopUpShowDes->mniMode->trigger();
    });
    sel->BtnValidateClick();  // returns once the views have been shown and closed
    QTimer::singleShot(20, etapeGlobale);
  };

  std::size_t suivant = 0;
  std::function<void()> etape = [&] {
    if (suivant >= verbes.size()) {
      QTimer::singleShot(20, etapeGlobale);
      return;
    }
    const QString verbe = verbes[suivant++];
    taper(verbe);
    sel->EdSelVerb->setText(verbe);
    fin.chrono.start();
    sel->BtnValidateClick();  // returns once the view has been shown and closed
    if (fin.chrono.isValid()) std::printf("pas de vue pour « %s »\n", qPrintable(verbe));
    fin.chrono.invalidate();
    QTimer::singleShot(20, etape);
  };
  QTimer::singleShot(200, etape);
  return application.exec();
}
