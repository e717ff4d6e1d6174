// What the window tests share: the base of their test classes, the main
// window on the test lexicon with its settings in a fresh folder, a message
// box that records what it would show, typing into a box, and acting on a
// modal window once it is up.
#pragma once

#include <QApplication>
#include <QObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Cp1252.h"
#include "core/Messages.h"
#include "core/Options.h"
#include "engine/FlechirVb.h"
#include "fenetres/principale/FrmRorur.h"

namespace rorur::test {

class TBoiteTest : public TBoiteMessages {
 public:
  TBouton Afficher(std::string_view texte, TBoutons boutons, int aide) override {
    messages << QString::fromStdString(VersUtf8(texte));
    aides << aide;
    if (boutons == TBoutons::OuiNon && !reponses.isEmpty()) return reponses.takeFirst();
    return TBouton::Ok;
  }
  void AfficherErreurFatale(std::string_view texte) override {
    fatales << QString::fromStdString(VersUtf8(texte));
  }
  QStringList messages, fatales;
  QList<int> aides;
  QList<TBouton> reponses;  // the answers to the next questions
};

// Types a text key by key, accented letters and characters beyond the
// 16-bit range (an emoji is one key) included (QTest::keyClicks takes only
// ASCII).
inline void Taper(QWidget* w, const QString& texte) {
  for (char32_t c : texte.toUcs4()) {
    if (c < 0x80) {
      QTest::keyClick(w, static_cast<char>(c));
    } else {
      const auto cle = c > 0xFFFF ? Qt::Key_unknown : Qt::Key(QChar::toUpper(c));
      QTest::sendKeyEvent(QTest::Click, w, cle, QString::fromUcs4(&c, 1), Qt::NoModifier);
    }
  }
}

// The pending waits of the test running: init() creates it, cleanup()
// deletes it and the waits with it.
inline QObject* attentes = nullptr;

// The base of the window test classes: the settings of QStandardPaths in its
// test folders, and the pending waits of each test function.  A class that
// needs more calls these first.
class TTestFenetres : public QObject {
  Q_OBJECT

 protected slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() { attentes = new QObject; }
  void cleanup() {
    delete attentes;
    attentes = nullptr;
  }
};

// Runs `action` on the modal window that `trouver` recognises as soon as it
// is up (the caller then enters the modal loop); gives up after a few seconds.
inline void QuandModale(std::function<bool(QWidget*)> trouver, std::function<void(QWidget*)> action) {
  auto* minuterie = new QTimer(attentes);
  auto essais = std::make_shared<int>(0);
  minuterie->setInterval(10);
  QObject::connect(minuterie, &QTimer::timeout, [minuterie, trouver, action, essais] {
    QWidget* w = QApplication::activeModalWidget();
    if (w && !trouver(w)) w = nullptr;
    if (!w && ++*essais < 500) return;
    minuterie->stop();
    minuterie->deleteLater();
    if (w) action(w);
  });
  minuterie->start();
}

template <class T>
void QuandModale(std::function<void(T*)> action) {
  QuandModale([](QWidget* w) { return qobject_cast<T*>(w) != nullptr; },
              [action](QWidget* w) { action(qobject_cast<T*>(w)); });
}

// A screen of the size given (read at each call: a test may change it), a
// drive that is never removable.
inline TSysteme SystemeDeTest(const int* largeur = nullptr, const int* hauteur = nullptr) {
  TSysteme s;
  s.TypeLecteur = [](const std::string&) { return TTypeLecteur::Fixe; };
  s.TailleEcran = [largeur, hauteur] {
    return TTailleEcran{largeur ? *largeur : 1280, hauteur ? *hauteur : 768};
  };
  return s;
}

// The program file in `dossier` (its settings beside it), the test lexicon,
// no help.
inline TConfigDemarrage ConfigDeTest(const QString& dossier) {
  TConfigDemarrage c;
  c.CheminProgramme = dossier + QStringLiteral("/rorur");
  c.DossierDonnees = QStringLiteral(RORUR_FIXTURE_DIR "/");
  c.FichierAide = dossier + QStringLiteral("/rorur.qhc");
  c.CodeLangue = [] { return 0; };
  return c;
}

// The main window on the test lexicon (RORUR_FIXTURE_DIR), its settings in a
// fresh folder, no help unless a test gives one, the program's engine back
// to its defaults.
struct TBancPrincipal {
  QTemporaryDir dossier;
  TBoiteTest boite;
  int largeurEcran = 1280;
  int hauteurEcran = 768;
  TOptionsProgramme options{&boite, SystemeDeTest(&largeurEcran, &hauteurEcran)};
  std::unique_ptr<TFrmRorur> frm;
  // The history of answers, when the test wants one.
  std::optional<std::string> fichierHistorique;
  // What Creer() reads besides the defaults of ConfigDeTest.
  TConfigDemarrage config = ConfigDeTest(dossier.path());
  QStringList erreursAide;   // the help's messages
  bool splashFerme = false;  // the start-up got ready for a fatal message

  TBancPrincipal() {
    InstallerBoiteMessages(&boite);
    TMoteurCnj& m = Moteur();
    m.GenrePronom = 0;
    m.NouvOrtho = 0;
    m.Voix = vActive;
    config.AvantErreurFatale = [this] { splashFerme = true; };
  }
  ~TBancPrincipal() {
    frm.reset();
    InstallerBoiteMessages(nullptr);
  }
  TBancPrincipal(const TBancPrincipal&) = delete;
  TBancPrincipal& operator=(const TBancPrincipal&) = delete;

  static TSysteme Systeme(const int* largeur) { return SystemeDeTest(largeur); }

  // commeLeProgramme: the start-up as the program makes it, the work the
  // first window does not need left for later.
  bool Creer(bool commeLeProgramme = false) {
    config.FichierHistorique = fichierHistorique;
    frm = std::make_unique<TFrmRorur>(config, options, boite);
    frm->Aide().SignalerErreur = [this](const QString& t) { erreursAide << t; };
    return frm->Creer(commeLeProgramme);
  }
};

}  // namespace rorur::test
