// What the exercises tell the record of answers, and what they ask of it
// for the review of mistakes.  The exercises know only this interface; the
// record itself (a database file) lives elsewhere, and a test gives its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "exercises/GenreErreur.h"

namespace rorur {

// Stored values: add at the end, never renumber.
enum class TVerdict : std::uint8_t {
  Faux = 0,
  Juste = 1,
  Solution = 2,  // the learner asked for the solution
};

// One answer judged in an exercise.  Texts are Windows-1252.
struct TReponseNotee {
  std::int64_t Instant = 0;  // milliseconds since 1970 (UTC)
  TOptionTest Exercice = otCn;
  std::string Verbe;  // the infinitive as the lexicon writes it
  int Groupe = 0;     // 1, 2 or 3
  int Temps = -1;     // TTemps; -1 in the classification
  // The person asked; -1 when the question shows a whole tense, and in the
  // classification.
  int Personne = -1;
  TVoix Voix = vActive;
  int Forme = 0;  // sentence form, 0 affirmative; -1 in the classification
  // The options in force: the exercise's option record, then the 1990
  // spelling switch.
  std::vector<std::uint8_t> Options;
  std::string Reponse;  // as typed; the four fields of an identification joined by " | "
  TVerdict Verdict = TVerdict::Faux;
  // The exercise's own number of its diagnosis: the validator's message in
  // the conjugation, the field found wrong in the identification (1
  // infinitive, 2 mood, 3 tense, 4 person); -1 when there is none.
  int Diagnostic = -1;
  TGenreErreur Genre = TGenreErreur::Aucune;
  std::int64_t DureeMs = 0;  // from the question shown to this answer
  bool Revision = false;     // the question came from the review of mistakes
};

// An item of the review: what a question asked, so that it can be asked again.
struct TElementRevision {
  std::string Verbe;  // Windows-1252
  int Temps = -1;
  int Personne = -1;
  TVoix Voix = vActive;
  int Boite = 1;  // the Leitner box it sits in
  friend bool operator==(const TElementRevision&, const TElementRevision&) = default;
};

class TJournalExercices {
 public:
  virtual ~TJournalExercices() = default;
  // Records one answer (and moves its review item).  Never throws: a record
  // that cannot be written is the record's business, the exercise goes on.
  virtual void Noter(const TReponseNotee& reponse) = 0;
  // The items of an exercise due for review at that instant, the first to
  // ask first; at most `maximum`.
  virtual std::vector<TElementRevision> ElementsDus(TOptionTest exercice, std::int64_t instant,
                                                    int maximum) = 0;
  // Answers are being recorded (the preference is on and the record can be written to).
  virtual bool Enregistre() const = 0;
};

}  // namespace rorur
