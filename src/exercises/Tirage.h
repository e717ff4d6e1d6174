// The drawing of questions: the drawable verbs of the open exercise
// (ListeTest), the pick of a verb, the draw of a conjugation or
// identification question (verb, tense, person, with the verb's grid), the
// draw of the verbs of a classification test, and the hint of a question.
//
// The random generator and the clock that re-seeds it before each draw are
// given to the drawer, so that a test can fix them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Alea.h"
#include "core/ParamTest.h"
#include "engine/FlechirVb.h"
#include "lexicon/LstVerbe.h"

namespace rorur {

// The seed taken from the clock before a draw.
using THorloge = std::function<std::uint32_t()>;
// The system clock: milliseconds since midnight.
std::uint32_t GraineHorloge();
// A reproducible series of seeds from one number (a worksheet, a scripted
// exercise): well mixed, since the generator's first draws from neighbouring
// seeds are neighbours too (the verbs would come in alphabetical order).
THorloge HorlogeReproductible(std::uint32_t graine);

// Random draws of verbs that the options refuse before the drawer looks at
// every verb of the list in turn instead: a draw never loops for ever, and
// never gives up while the list holds a verb that gives a question.
constexpr int LimiteTirages = 11000;
// A classification test holds at most ten verbs of at most 18 letters.
constexpr int NbVerbesClasser = 10;
constexpr int LongueurMaxClasser = 18;

// TirerQuestion's answers.
enum : int { TirageReussi = 0, TirageSansVerbe = -1, TirageSansForme = -2 };

// A verb drawn for a classification test.
struct TVerbeClasse {
  std::string Infinitif;  // Windows-1252
  TObjVerbe Objet;
  int Index = -1;  // in the lexicon
};

class TTirage {
 public:
  TTirage(const TLexique& lexique, TMoteurCnj& moteur, TGenerateur& generateur = rorur::Generateur(),
          THorloge horloge = GraineHorloge);

  // ListeTest: the lexicon indexes of the verbs the options allow, in
  // increasing order.
  void ConstruireListeTest(const TParamTest& param);
  void LibererListeTest() { liste_.clear(); }
  const std::vector<int>& ListeTest() const { return liste_; }

  // A random entry of ListeTest, or -1 when the list is empty.
  int TirerVerbe();
  // Draws a verb of the list that fits the options, conjugates it in the
  // active voice with masculine pronouns, then draws a tense and a person
  // that the options allow and whose form exists.  TirageReussi, or
  // TirageSansVerbe when no verb of the list fits the options, or
  // TirageSansForme when verbs fit but none has a form the options allow.
  int TirerQuestion(const TParamTest& param, bool personneSeule);
  // Up to ten distinct verbs of the list whose group is in `ptGroupes` and
  // whose infinitive has at most 18 letters, in a random order; fewer when
  // the list does not hold ten such verbs.  Every group allowed that the list
  // holds is in the test (twice when ten verbs come from three groups).
  std::vector<TVerbeClasse> TirerVerbesClasser(std::uint16_t ptGroupes);
  // Asks a given question again (the review of mistakes): the lexicon's verb
  // of that spelling, conjugated as TirerQuestion does, at that tense and
  // person (-1: the whole tense).  False when the lexicon has no such verb,
  // or its grid no such form; the options are not asked.
  bool PoserQuestion(std::string_view infinitif, int temps, int personne, TVoix voix = vActive);
  // The lexicon index of an infinitive spelled exactly so, or -1.
  int PositionExacte(std::string_view infinitif) const;
  // Rebuilds TexteIndice for the current question; only the identification
  // names the person.
  void IndiceQuestion(bool identification);

  // The current question: the verb is the engine's VerbeCourant and its
  // forms are the engine's GrilleCnj.
  TMoteurCnj& Moteur() { return moteur_; }
  const TMoteurCnj& Moteur() const { return moteur_; }
  const TLexique& Lexique() const { return lexique_; }
  TGenerateur& Alea() { return generateur_; }
  // The clock that seeds the next draws (a test fixes it).
  void DefinirHorloge(THorloge horloge) { horloge_ = std::move(horloge); }
  int VerbeQuestion = -1;  // lexicon index of the drawn verb
  TTemps TempsQuestion = TpInfPre;
  TPersonne PersonneQuestion = pJe;
  bool PersonneSeule = false;     // the question names one person whose form exists
  bool TempsImpersonnel = false;  // identification: an infinitive or participle tense
  bool QuestionPersonne = false;  // the question concerns one person
  std::string TexteIndice;

 private:
  struct TContraintes;
  // The verb of lexicon index b, conjugated in the active voice with masculine pronouns.
  void ConjuguerQuestion(int b);
  bool Convient(int b, const TContraintes& c) const;
  bool Questionner(int b, const TParamTest& param, const TContraintes& c);
  bool PaireValide(int t, int p, const TParamTest& param, const TContraintes& c) const;

  const TLexique& lexique_;
  TMoteurCnj& moteur_;
  TGenerateur& generateur_;
  THorloge horloge_;
  std::vector<int> liste_;
};

}  // namespace rorur
