// libFuzzer target of the answer validator: random answers to random
// questions.  The first five bytes choose the question: bytes 0-2 the verb
// (an index into the lexicon), byte 3 the tense (modulo 21) and the person
// (byte 3 / 21, modulo 6), byte 4 the voice (modulo 3; a verb without a
// passive is asked in the active voice), the feminine pronouns (bit 2) and
// the 1990 spellings (bit 3).  The rest is the answer, in Windows-1252.
//
// Every answer gets a diagnosis that agrees with the verdict, and the
// expected form is always accepted; the exercise's corrector never refuses
// what the validator accepts, and explains only what it refuses.  The lexicon is RORUR_FUZZ_LEXIQUE when
// set, else the data file of the source tree.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "exercises/CorrectionCnj.h"
#include "exercises/ExConjugaison.h"
#include "exercises/ValidCnj.h"
#include "lexicon/LstVerbe.h"

namespace {

const rorur::TLexique& Lexique() {
  static const rorur::TLexique lexique = [] {
    rorur::TLexique l;
    const char* env = std::getenv("RORUR_FUZZ_LEXIQUE");
    l.Charger(env && *env ? env : RORUR_FUZZ_LEXIQUE);
    return l;
  }();
  return lexique;
}

void Verifier(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t taille) {
  using namespace rorur;
  static TMoteurCnj moteur;
  if (taille < 5) return 0;
  const TLexique& lex = Lexique();
  moteur.InfoEtre = lex.InfoEtre();
  const int indice =
      static_cast<int>((data[0] | (data[1] << 8) | (data[2] << 16)) % static_cast<unsigned>(lex.Nombre()));
  int t = data[3] % NbTemps;
  int p = (data[3] / NbTemps) % NbPersonnes;
  TVoix voix = static_cast<TVoix>(data[4] % 3);
  moteur.GenrePronom = (data[4] & 4) ? 3 : 0;
  moteur.NouvOrtho = (data[4] & 8) ? 1 : 0;
  const std::string_view reponse(reinterpret_cast<const char*>(data + 5), taille - 5);

  TInfoVerbe verbe = lex.InfoVerbeIndex(indice);
  const std::uint32_t statut = verbe.VbEmploi.VbStatut;
  if (voix == vPassive && (!(statut & (StTransitifDirect | StTransitifIndirect)) || !AdmetPassif(verbe)))
    voix = vActive;
  if (voix == vPronominale) verbe.VbNom = SansMarquePronominale(verbe.VbNom);
  const TParticipes participes = ConjuguerPourValider(moteur, verbe, voix);
  // The first cell with a form from the one asked.
  for (int k = 0; k < NbTemps * NbPersonnes && moteur.GrilleCnj[t][p].Vide(); ++k) {
    p = (p + 1) % NbPersonnes;
    if (p == 0) t = (t + 1) % NbTemps;
  }
  if (moteur.GrilleCnj[t][p].Vide()) return 0;

  TValidReponse v;
  PreparerValidateur(v, verbe.VbEmploi, voix, static_cast<TTemps>(t), static_cast<TPersonne>(p),
                     moteur.GrilleCnj[t][p], participes);
  const TCorrection c = CorrigerReponse(v, reponse);
  Verifier(v.NumMess < NbDiagnostics);
  Verifier(c.Juste == (v.NumMess == 0) || Rogner(reponse).empty());
  Verifier(!c.Message.empty() && c.Message.back() == '.');
  // Normalising adds at most the spaces after three elided words and after
  // a moved imperative pronoun.
  Verifier(v.Rep_U.size() <= reponse.size() + 8);
  // Every word of the answer is a word of its normal form.
  TPhrase phrase;
  const std::string normal = v.Get_Rep(reponse, phrase);
  for (const std::string* mot :
       {&phrase.LbQue, &phrase.PrPer, &phrase.PrRef, &phrase.VbCnj, &phrase.AxCnj, &phrase.VbPPs})
    Verifier(normal.find(*mot) != std::string::npos);

  // The expected form is its own normal form, and always accepted.
  TPhrase autre;
  Verifier(v.Get_Rep(v.Rep_A, autre) == v.Rep_A && autre == v.Phrase_A);
  v.Get_Rep_U(v.Rep_A);
  Verifier(v.IsFlexionOk());

  // The corrector of the exercise: the same verdict or a right answer it
  // knows besides, and an explanation only for a refused answer.
  static TCorrecteurCnj correcteur;
  TQuestionCnj q;
  q.Verbe = verbe;
  q.Voix = voix;
  q.Temps = static_cast<TTemps>(t);
  q.Personne = static_cast<TPersonne>(p);
  q.GenrePronom = moteur.GenrePronom;
  q.NouvOrtho = moteur.NouvOrtho != 0;
  if (!correcteur.Preparer(q, lex.InfoEtre(), &lex)) return 0;
  const TCorrection k = correcteur.Corriger(reponse);
  Verifier(!c.Juste || k.Juste);
  Verifier(k.Juste == (k.Genre == TGenreErreur::Aucune));
  Verifier(!k.Message.empty() && k.Message.back() == '.');
  Verifier(k.Explication.find('\r') == std::string::npos && k.Explication.find('\n') == std::string::npos);
  Verifier(correcteur.Corriger(correcteur.Attendu()).Juste);
  return 0;
}
