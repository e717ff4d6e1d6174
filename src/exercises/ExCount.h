// What the three exercise windows share: the test and point counters, and
// the frame's course of a test (the first test of an opening builds the
// drawable verbs, a right answer or the solution earns the test's points
// and turns "Corriger" into "Autre").
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/HorlogeMurale.h"
#include "core/ParamTest.h"
#include "exercises/Journal.h"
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

  // Where the answers are recorded and the review finds its items; none:
  // nothing is recorded.
  TJournalExercices* Journal = nullptr;
  // The next tests ask the past mistakes that are due, then, once none is
  // left, are drawn as usual.
  bool Revision = false;
  THorlogeMurale Horloge = InstantSysteme;

  // The opening of the window.
  void Ouvrir() {
    DebutTest = true;
    Autre = false;
    demandes_.clear();
    revisee_ = epuisee_ = false;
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

  // The item is asked (or cannot be): not again before the next opening.
  void MarquerDemande(const TElementRevision& e) {
    demandes_.insert({e.Verbe, e.Temps, e.Personne, static_cast<int>(e.Voix)});
  }
  // Review on: offers the due items not asked yet, first to ask first, to
  // `poser` until it has taken `voulus` of them (an item it cannot ask — a
  // verb of another lexicon, a form the spelling now writes otherwise — is
  // passed over).  The number taken; none, and the usual draw takes over.
  int Reviser(TOptionTest exercice, int voulus, const std::function<bool(const TElementRevision&)>& poser);
  // The conjugation and the identification: the first due item the draw can ask again.
  bool PoserRevision(TOptionTest exercice);
  // The test is shown from now on, under these options; `revisee`: drawn
  // from the review.
  void DebuterQuestion(const TParamTest& options, bool revisee);
  // The current test came from the review.
  bool QuestionRevisee() const { return revisee_; }
  // The review was asked for, and the last test found nothing due: it was drawn as usual.
  bool RevisionEpuisee() const { return epuisee_; }
  // A record of an answer to the current test with what the frame knows:
  // the time, the time taken, the options, the review.
  TReponseNotee NouvelleNote(TOptionTest exercice) const;
  void Noter(const TReponseNotee& note) {
    if (Journal) Journal->Noter(note);
  }

 private:
  TTirage& tirage_;
  using TCle = std::tuple<std::string, int, int, int>;
  std::set<TCle> demandes_;  // review items asked since the opening
  bool revisee_ = false;
  bool epuisee_ = false;
  std::int64_t debutQuestion_ = 0;
  TParamTest optionsQuestion_{};
};

}  // namespace rorur
