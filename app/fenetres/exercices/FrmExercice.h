// The frame the three exercise windows share: the clock, the test and point
// counters, "&Corriger" / "A&utre", "&Solution", "&Aide", "&Options",
// "&Quitter", the status line, the start and the end of a test, giving up
// when the options leave nothing to draw, and the window's place over the
// main window, which follows it when it moves.  Each window adds what it
// asks and how it corrects.
#pragma once

#include <QDialog>
#include <QString>
#include <string>

#include "core/Options.h"
#include "exercises/ExCount.h"

class QLabel;
class QPushButton;

namespace rorur {

class TFrmOptionTest;

class TFrmExercice : public QDialog {
  Q_OBJECT

 public:
  static inline const QString TexteCorriger = QStringLiteral("&Corriger");
  static inline const QString TexteAutre = QStringLiteral("A&utre");
  static constexpr int ContexteRevision = 91;
  static constexpr QSize TailleClient{632, 448};

  TFrmExercice(TOptionTest test, const QString& titre, int aide, TOptionsProgramme& options,
               TFrmOptionTest* dialogueOptions, QWidget* parent);

  TOptionTest Test() const { return test_; }
  // The stored options of this exercise.
  TParamTest& Options();
  // The frame of the open test: the main window sets its DebutTest before
  // it opens the window.
  virtual TCadreExercice& Cadre() = 0;
  // The time of day as the clock shows it.
  static QString Heure();

  // A new test (the opening, "A&utre"): drawn and shown, or, when nothing
  // can be drawn, the offer to change the options.
  void NouveauTest();
  void btnCorrectionClick();
  void btnSolutionClick();
  void btnHelpClick();
  void btnOptionsClick();
  // « Réviser mes erreurs »: on, a question of the review at once, and the
  // next ones while mistakes are due; off, the usual draw again.
  void btnRevisionClick(bool coche);
  // At each opening: the review is off, and offered when answers are recorded.
  void ActualiserRevision();
  int Tag() const { return tag_; }  // 0: "&Corriger", 1: "A&utre"

  QLabel* lbHorloge = nullptr;
  QLabel* lbTest = nullptr;
  QLabel* lbPoint = nullptr;
  QLabel* lbNbTest = nullptr;
  QLabel* lbNbPoint = nullptr;
  QPushButton* btnCorrection = nullptr;
  QPushButton* btnSolution = nullptr;
  QPushButton* btnHelp = nullptr;
  QPushButton* btnOptions = nullptr;
  QPushButton* btnRevision = nullptr;
  QPushButton* btnQuit = nullptr;
  QLabel* LigneStatut = nullptr;

 protected:
  // The window's own part, laid out by the window.
  QWidget* pnlExercice = nullptr;

  // What a correction found: the message as the core wrote it, and the
  // field that takes the focus when the answer is wrong.
  struct TVerdict {
    bool Juste = false;
    std::string Message;  // Windows-1252, with its full stop
    QWidget* Focus = nullptr;
  };
  // Draws a test and shows it: TirageReussi, or the draw's failure.
  virtual int TirerTest() = 0;
  virtual TVerdict CorrigerTest() = 0;
  // Shows the solution; the core has lowered the test's points.
  virtual void MontrerSolution() = 0;
  virtual std::string TexteAide() const = 0;
  // Where the focus goes back after the options.
  virtual void FocusReponse() {}
  // The window closes: what the test holds is released.
  virtual void Liberer() {}
  virtual bool MarqueOrthographe() const { return true; }

  void setVisible(bool visible) override;
  void hideEvent(QHideEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  bool EssayerTest();
  void Abandonner();
  void OuvrirOptions();
  void Basculer(int tag);
  void AfficherCompteurs();
  void Message(const std::string& texte);

  TOptionTest test_;
  int aide_;
  TOptionsProgramme& options_;
  TFrmOptionTest* dialogueOptions_;
  int tag_ = 0;
  bool suivre_ = false;  // the main window follows the window's moves
};

}  // namespace rorur
