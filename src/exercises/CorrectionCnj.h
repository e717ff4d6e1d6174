// The correction of one question of the conjugation exercise: the answer
// validator's verdict and diagnosis, every other right answer accepted
// (the second conjugation of payer or asseoir, a variant such as "je puis",
// the other spelling of 1990 or the traditional one), and a line that
// explains the mistake when the program can tell what it is.
//
// Every text is Windows-1252.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/GenreErreur.h"
#include "exercises/ValidCnj.h"

namespace rorur {

class TLexique;

// A question as the corrector conjugates it.
struct TQuestionCnj {
  TInfoVerbe Verbe{};  // the entry, before the engine maps its model; no reflexive mark
  TVoix Voix = vActive;
  TTemps Temps = TpIndPre;
  TPersonne Personne = pJe;
  std::uint8_t GenrePronom = 0;  // 0 masculine, 3 feminine pronouns
  bool NouvOrtho = false;        // the question is asked in the spelling of 1990
};

// What the correction of one answer says.
struct TCorrection {
  bool Juste = false;
  std::string Message;      // the validator's diagnosis, with its full stop
  std::string Explication;  // one more line, or empty: the kind of mistake, or which right form was written
  TGenreErreur Genre = TGenreErreur::Aucune;  // Aucune for an accepted answer
  // As a message box shows it: the diagnosis, then the explanation on its own line.
  std::string Texte() const;
};

// What the correction knows of its question, for the explanation.
struct TDonneesQuestion {
  TQuestionCnj Q;
  TInfoVerbe Conjugue{};  // the request after the engine (its first-group alternation model)
  TGrille Grille{};       // every form of the verb in the question's voice, auxiliary and gender
  TParticipes Participes{};
  std::string Attendu;       // the expected cell, spaces compacted
  TValidReponse Validateur;  // prepared for the expected cell
};

// The learner's text as the corrector reads it: small letters, typographic
// apostrophes straight, dashes as hyphens, non-breaking spaces plain, no
// final full stop or exclamation mark.
std::string NormaliserReponse(std::string_view tape);

// One correction of a typed answer by a prepared validator alone, as the
// exercise makes it: an empty answer is refused before the validator.
TCorrection CorrigerReponse(TValidReponse& v, std::string_view tape);

// The entry of the lexicon that writes the same verb in the other spelling
// ("connaitre" for "connaître", "assoir" for "asseoir", and back), or -1.
int AutreOrthographe(const TLexique& lexique, std::string_view infinitif);
// The entry writes its infinitive in the spelling of 1990 ("connaitre",
// "assoir"): it has a traditional counterpart.
bool OrthographeRectifiee(const TLexique& lexique, std::string_view infinitif);

class TCorrecteurCnj {
 public:
  TCorrecteurCnj();
  ~TCorrecteurCnj();
  TCorrecteurCnj(const TCorrecteurCnj&) = delete;
  TCorrecteurCnj& operator=(const TCorrecteurCnj&) = delete;

  // Conjugates the question's verb (with `etre`, the lexicon's record of
  // être, for the auxiliary) and prepares the validator of its cell and of
  // the other right answers.  The lexicon, when given, finds the entry of
  // the other spelling.  False when the verb has no form there.
  bool Preparer(const TQuestionCnj& q, const TInfoVerbe& etre, const TLexique* lexique = nullptr);

  // One attempt at the question.
  TCorrection Corriger(std::string_view tape);

  // The expected form, spaces compacted ("j' aime").
  const std::string& Attendu() const { return d_.Attendu; }
  const TValidReponse& Validateur() const { return d_.Validateur; }
  const TGrille& Grille() const { return d_.Grille; }

 private:
  struct TAutre {
    TValidReponse Validateur;
    std::string Note;  // what the learner wrote when it is this form
  };
  void AjouterAutre(const TInfoVerbe& verbe, bool ortho, std::string note);

  std::unique_ptr<TMoteurCnj> moteur_;
  TDonneesQuestion d_;
  std::vector<TAutre> autres_;
};

}  // namespace rorur
