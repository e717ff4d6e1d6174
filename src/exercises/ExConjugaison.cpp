/*
 * Drives one conjugation question. A test takes a due review item or draws a question, keeps the
 * question label and the expected form, and prepares a TCorrecteurCnj for them. Each attempt goes
 * through that corrector and is recorded in the journal while the test is open. A test is worth
 * one point, earned only by the first right answer.
 */
#include "exercises/ExConjugaison.h"

#include "core/Cp1252.h"

namespace rorur {

const std::string_view MsgConjugaisonVide = "Vous devez écrire la conjugaison du verbe."_w;
const std::string_view StatutConjugaison = "Entrez la conjugaison demandée."_w;

int TExerciceConjugaison::NouveauTest(const TParamTest& options) {
  Cadre.Debuter(options);
  TTirage& tirage = Cadre.Tirage();
  const bool revisee = Cadre.PoserRevision(otCn);
  const int r = revisee ? TirageReussi : tirage.TirerQuestion(options, true);
  if (r != TirageReussi) return r;
  Cadre.Compter();
  tirage.QuestionPersonne = tirage.PersonneSeule;
  tirage.IndiceQuestion(false);

  const TMoteurCnj& m = tirage.Moteur();
  const TInfoVerbe& verbe = m.VerbeCourant;
  // The infinitive shown and expected, in the 1990 spelling when it is on.
  attendue_ = ReponseAttendue(m.Infinitif(verbe).Vue(), tirage.TempsQuestion, tirage.PersonneQuestion,
                              LibVoix[m.Voix]);
  attendu_ = CompacterEspaces(m.GrilleCnj[tirage.TempsQuestion][tirage.PersonneQuestion]);
  // The question as drawn: the lexicon's entry, masculine pronouns.
  TQuestionCnj q;
  q.Verbe = tirage.Lexique().InfoVerbeIndex(tirage.VerbeQuestion);
  q.Voix = m.Voix;
  q.Temps = tirage.TempsQuestion;
  q.Personne = tirage.PersonneQuestion;
  q.NouvOrtho = m.NouvOrtho != 0;
  correcteur_.Preparer(q, m.InfoEtre, &tirage.Lexique());
  Cadre.NbDePoints = 1;
  message_.clear();
  Cadre.DebuterQuestion(options, revisee);
  return r;
}

TCorrection TExerciceConjugaison::Corriger(std::string_view tape) {
  TCorrection c = correcteur_.Corriger(tape);
  message_ = c.Texte();
  // An empty answer is not judged; nor is one given after the test ended.
  if (!Cadre.Autre && !Rogner(NormaliserReponse(Rogner(tape))).empty())
    Noter(Rogner(tape), c.Juste ? TVerdict::Juste : TVerdict::Faux, correcteur_.Validateur().NumMess,
          c.Juste ? TGenreErreur::Aucune : c.Genre);
  // Terminer sets Autre, so a second right answer earns nothing more.
  if (c.Juste && !Cadre.Autre) Cadre.Terminer(Cadre.NbDePoints);
  return c;
}

const std::string& TExerciceConjugaison::Solution() {
  if (!Cadre.Autre) {
    // Diagnostic -1: no validator verdict goes with a solution.
    Noter({}, TVerdict::Solution, -1, TGenreErreur::Autre);
    // Ends the test with no point.
    Cadre.Terminer(0);
  }
  return attendu_;
}

void TExerciceConjugaison::Noter(std::string_view reponse, TVerdict verdict, int diagnostic,
                                 TGenreErreur genre) {
  TReponseNotee n = Cadre.NouvelleNote(otCn);
  n.Reponse = reponse;
  n.Verdict = verdict;
  n.Diagnostic = diagnostic;
  n.Genre = genre;
  Cadre.Noter(n);
}

}  // namespace rorur
