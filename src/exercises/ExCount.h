// What the three exercise windows share: the test and point counters, and
// the frame's course of a test (the first test of an opening builds the
// drawable verbs, a right answer or the solution earns the test's points
// and turns "Corriger" into "Autre").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ParamTest.h"
#include "exercises/Tirage.h"

namespace rorur {

class TCompteurExercice {
 public:
  std::int32_t CptPoint = 0;  // points earned since the window was opened
  std::int32_t CptTest = 0;   // tests asked since the window was opened

  void InitCompteur() {
    CptTest = 0;
    CptPoint = 0;
  }
  void IncCptTest(std::int32_t /*valeur*/) { CptTest = Ajouter(CptTest, 1); }
  void IncCptPoint(std::int32_t valeur) { CptPoint = Ajouter(CptPoint, valeur); }
  std::string GetTextCptTest() const { return std::to_string(CptTest); }
  std::string GetTextCptPoint() const { return std::to_string(CptPoint); }

 private:
  // 32-bit counters wrap rather than overflow.
  static std::int32_t Ajouter(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
  }
};

// The question asked when no question can be drawn at the start of a test.
extern const std::string_view MsgAbandonExercice;
// The message of a right answer.
extern const std::string_view MsgToutEstJuste;  // "Tout est juste."

// The frame of one exercise window while it is open.
class TCadreExercice {
 public:
  explicit TCadreExercice(TTirage& tirage) : tirage_(tirage) {}

  bool DebutTest = true;  // set when the window opens; the first test clears it
  TCompteurExercice Compteur;
  std::int32_t NbDePoints = 0;  // what the current test earns
  bool Autre = false;           // the button shows "A&utre" (the test is over)

  // The opening of the window.
  void Ouvrir() {
    DebutTest = true;
    Autre = false;
  }
  // Frame step 1: at the first test of an opening, the counters start at 0
  // and the drawable verbs are built from the exercise's stored options.
  void Debuter(const TParamTest& options);
  // A test has been drawn.
  void Compter() {
    Compteur.IncCptTest(1);
    Autre = false;
  }
  // A right answer or the solution: the test's points, and "A&utre".
  void Terminer(std::int32_t points) {
    Compteur.IncCptPoint(points);
    Autre = true;
  }
  // After the options dialog: the drawable verbs follow new options.
  void ApresOptions(const TParamTest& options);
  // Closing, or giving up at the start: the drawable verbs are released and
  // the next opening starts again.
  void Fermer();

  TTirage& Tirage() { return tirage_; }
  const TTirage& Tirage() const { return tirage_; }

 private:
  TTirage& tirage_;
};

}  // namespace rorur
