// The answer validator of the conjugation exercise: the learner's text and
// the expected form are cut into their words (que, subject pronoun,
// reflexive pronoun, verb, auxiliary, participle) and compared word by
// word, so that the learner is told which word is wrong and why.  Some
// answers that differ from the expected text are accepted: another pronoun
// of the same person, être for a verb that takes either auxiliary, a
// feminine participle after je, tu, nous, vous or on.
//
// Every text is Windows-1252; any text gets a diagnosis, none is an error.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Globals.h"
#include "engine/FlechirVb.h"

namespace rorur {

// One answer cut into words; each field holds one word or is empty.
struct TPhrase {
  std::string LbQue;  // "que" or "qu'" of the subjunctive
  std::string PrPer;  // subject pronoun
  std::string PrRef;  // reflexive pronoun
  std::string VbCnj;  // conjugated verb (the conjugated avoir in the passive compound tenses)
  std::string AxCnj;  // auxiliary ("été" in the passive compound tenses)
  std::string VbPPs;  // past participle
  friend bool operator==(const TPhrase&, const TPhrase&) = default;
};

// The words of an answer, as bits.
enum : std::uint8_t {
  MotQue = 1,
  MotPronom = 2,
  MotReflechi = 4,
  MotVerbe = 8,
  MotAuxiliaire = 16,
  MotParticipe = 32,
};

// Which words an answer has, by voice, kind of tense and mood.  The
// infinitive and participle moods have none: their answers are compared
// whole.
std::uint8_t MotsPhrase(TVoix voix, TTypeTemps nature, TMode mode);

// The diagnoses.
enum : std::uint8_t {
  DiagJuste = 0,
  DiagMotsOublies = 1,
  DiagMotsEnTrop = 2,
  DiagAccentVerbe = 3,
  DiagAccentAuxiliaire = 4,
  DiagAccentParticipe = 5,
  DiagQueConsonne = 6,
  DiagQueVoyelle = 7,
  DiagQueSubjonctif = 8,
  DiagPronomInconnu = 9,
  DiagPersonne = 10,
  DiagEliderPronom = 11,
  DiagNePasElider = 12,
  DiagVerbe = 13,
  DiagAuxiliaire = 14,
  DiagAuxiliairePersonneTemps = 15,
  DiagAuxiliaireEtre = 16,
  DiagAuxiliaireAvoir = 17,
  DiagNePasAccorder = 18,
  DiagParticipe = 19,
  DiagAccordSingulier = 20,
  DiagAccordPluriel = 21,
  DiagAccordMasculinSingulier = 22,
  DiagAccordMasculinPluriel = 23,
  DiagAccordFemininSingulier = 24,
  DiagAccordFemininPluriel = 25,
  DiagPronomImpersonnel = 26,
};
constexpr int NbDiagnostics = 27;

// Text helpers.
// Without the spaces and control characters at both ends, and with every
// run of spaces reduced to one.
std::string CompacterEspaces(std::string_view texte);
// 1 + the number of spaces (an empty text counts 1).
int NbMots(std::string_view texte);
// The n-th word (1-based) when the text is cut at every space; empty when n
// is out of range.
std::string_view MotNumero(std::string_view texte, int n);
// The small accented letters à â ä ç è é ê ë î ï ô ö ù û ü without their
// accent, then the whole text in capitals.
std::string SansAccents(std::string_view texte);

class TValidReponse {
 public:
  std::string Rep_A;  // the expected answer, normalised
  std::string Rep_U;  // the learner's answer, normalised
  std::string PPMasSing, PPFemSing, PPMasPlur, PPFemPlur;
  std::uint8_t VbTypeAux = 0;  // 0 avoir, 1 avoir or être, 2 être
  TAuxiliaire VbAux = auxAvoir;
  std::uint8_t VbAccordPp = 0;
  std::uint32_t VbStatut = 0;
  TPersonne CodePer = pJe;
  TTemps Temps = TpInfPre;
  TVoix Voix = vActive;
  TMode Mode = ModeInd;
  TTypeTemps NatureTemps = TempsSimple;
  bool bAccord = false;            // the participle agrees with the subject
  TGenre GenreAccord = gMasculin;  // from the learner's subject pronoun; gMasFem = either
  bool bAccordPluriel = false;
  bool bSingulier = false;  // the person asked is je, tu or il
  TPhrase Phrase_A, Phrase_U;
  std::uint8_t NumMess = 0;

  void Init(TVoix V, TTemps T, TPersonne P);
  // The verb's auxiliary kind, the auxiliary of the expected answer, its
  // participle class and status, and its four participle forms.
  void SetDataAccord(std::uint8_t TypeAux, TAuxiliaire Aux, std::uint8_t AccordPp, std::uint32_t Statut,
                     std::string_view PPMS, std::string_view PPFS, std::string_view PPMP,
                     std::string_view PPFP);
  void Get_Rep_A(std::string_view S);
  void Get_Rep_U(std::string_view S);
  // S normalised (spaces, elided words set apart), its words put in `phrase`.
  std::string Get_Rep(std::string_view S, TPhrase& phrase) const;

  // Same number of words in both answers; otherwise NumMess is 1 (the
  // learner's has fewer) or 2 (more).
  bool IsPhraseOk();
  // The verdict: true when the answer is accepted, and then only, NumMess is 0.
  bool IsFlexionOk();

  static void ClearPhrase(TPhrase& p) { p = {}; }
  void ClearDataReponse() {
    ClearPhrase(Phrase_A);
    ClearPhrase(Phrase_U);
  }

  // The diagnosis as the exercise shows it, with its full stop.
  static std::string MessageValidation(int numMess);

 private:
  std::uint8_t Mots() const { return MotsPhrase(Voix, NatureTemps, Mode); }
  bool AccordSujet() const;
  void VerifAccents();
  void VerifMots();
  void VerifQue();
  void VerifPronom();
  void VerifReflechi();
  void VerifReflechi(std::string_view a, std::string_view u);
  // "en" placed elsewhere than in the expected answer: true, NumMess set.
  bool VerifPlaceEn();
  void VerifVerbe();
  void VerifAuxiliaire();
  void VerifParticipe();
  void VerifAccord();
  void CorrigeElision();
  void VerifMotsLibres();
};

// Cells 0 to 3 of row TpParPas of an active or pronominal grid.
TParticipes ParticipesDeLaGrille(const TGrille& g);

// Conjugates `verbe` in `voix` and answers its four participle forms.  The
// passive grid holds "ayant été" forms, so the participles come from an
// active conjugation of the same verb, made first as the passive requires.
TParticipes ConjuguerPourValider(TMoteurCnj& m, const TInfoVerbe& verbe, TVoix voix);

// Prepares the validator of one question: the expected cell of the grid,
// the verb's auxiliary kind, participle class and status, and its four
// participle forms.  The expected answer takes être in the passive and
// pronominal voices.
void PreparerValidateur(TValidReponse& v, const TParamVerbe& verbe, TVoix voix, TTemps t, TPersonne p,
                        std::string_view cellule, const TParticipes& participes);

// The labels of a question: its infinitive, mood and tense, its person
// (when `personne` is negative, none) and its voice (empty for none), each
// without surrounding spaces.
TReponse ReponseAttendue(std::string_view infinitif, TTemps t, int personne, std::string_view voix);

}  // namespace rorur
