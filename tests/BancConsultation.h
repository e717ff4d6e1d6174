// What the tests of the consultation windows share: a main window on the
// test lexicon with its settings in a fresh folder, a message box that
// records what it is asked to show, keys typed one by one, and a wait for a
// modal window.
#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "consultation/FrmFlechir.h"
#include "consultation/FrmFlexGlobale1.h"
#include "consultation/FrmFlexMode.h"
#include "consultation/FrmSelVb.h"
#include "consultation/Lancement.h"
#include "core/Cp1252.h"
#include "core/Options.h"
#include "engine/FlechirVb.h"
#include "shell/FrmRorur.h"

namespace rorur::test {

class TBoiteTest : public TBoiteMessages {
 public:
  TBouton Afficher(std::string_view texte, TBoutons, int aide) override {
    messages << QString::fromStdString(VersUtf8(texte));
    aides << aide;
    return TBouton::Ok;
  }
  QStringList messages;
  QList<int> aides;
};

// Types a text key by key, accented letters included (QTest::keyClicks takes
// only ASCII).
inline void Taper(QWidget* w, const QString& texte) {
  for (QChar c : texte) {
    if (c.unicode() < 0x80)
      QTest::keyClick(w, c.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
  }
}

// Runs `action` on the modal window of type T as soon as it is up (the
// caller then enters the modal loop); gives up after a few seconds.
// The pending waits of the test running; cleanup() drops them.
inline QObject* attentes = nullptr;

template <class T>
void QuandModale(std::function<void(T*)> action) {
  auto* minuterie = new QTimer(attentes);
  auto essais = std::make_shared<int>(0);
  minuterie->setInterval(10);
  QObject::connect(minuterie, &QTimer::timeout, [minuterie, action, essais] {
    auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!w && ++*essais < 500) return;
    minuterie->stop();
    minuterie->deleteLater();
    if (w) action(w);
  });
  minuterie->start();
}

// The main window on the test lexicon, its settings in a fresh folder, the
// program's engine back to its defaults.
struct TBanc {
  QTemporaryDir dossier;
  TBoiteTest boite;
  int largeurEcran = 1280;
  TOptionsProgramme options{&boite, Systeme(&largeurEcran)};
  std::unique_ptr<TFrmRorur> frm;

  TBanc() {
    InstallerBoiteMessages(&boite);
    TMoteurCnj& m = Moteur();
    m.GenrePronom = 0;
    m.NouvOrtho = 0;
    m.Voix = vActive;
    m.OrdrePronom = 1;
  }
  ~TBanc() {
    frm.reset();
    InstallerBoiteMessages(nullptr);
  }

  static TSysteme Systeme(const int* largeur) {
    TSysteme s;
    s.TypeLecteur = [](const std::string&) { return TTypeLecteur::Fixe; };
    s.TailleEcran = [largeur] { return TTailleEcran{*largeur, 768}; };
    return s;
  }
  QString FichierOptions() const { return dossier.path() + QStringLiteral("/rorur.svg"); }

  bool Creer() {
    TConfigDemarrage c;
    c.CheminProgramme = dossier.path() + QStringLiteral("/rorur");
    c.DossierDonnees = QStringLiteral(RORUR_FIXTURE_DIR "/");
    c.FichierAide = dossier.path() + QStringLiteral("/rorur.qhc");
    c.CodeLangue = [] { return 0; };
    frm = std::make_unique<TFrmRorur>(c, options, boite);
    frm->Aide().SignalerErreur = [](const QString&) {};
    return frm->Creer();
  }
  TFrmSelVb* Sel() const { return frm->FrmSelVb; }
  TFrmFlechir* Vue() const { return frm->FrmFlechir; }

  // The selection window shown (not modally, so that the test goes on).
  void MontrerSelection() {
    frm->show();
    Sel()->show();
    Sel()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Sel()));
  }
  TFrmFlexMode* Mode() const { return frm->FrmFlexMode; }
  TFrmFlexGlobale1* Globale() const { return frm->FrmFlexGlobale1; }

  // A view on a verb, as the launch leaves the engine (not modally, so that
  // the test goes on): the view by tense unless another is given.
  void MontrerVue(const char* verbe, TVueConjugaison* vue = nullptr) {
    if (!vue) vue = Vue();
    TVerbeChoisi v = ControlerSaisie(W(QString::fromUtf8(verbe)), frm->ListeVerbes());
    QVERIFY(v.Ok);
    ConjuguerVerbeChoisi(Moteur(), v);
    frm->show();
    vue->FrmCaller = Sel();
    vue->show();
    vue->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(vue));
  }
  static std::string W(const QString& s) { return *DepuisUtf8(s.toStdString()); }
};

}  // namespace rorur::test
