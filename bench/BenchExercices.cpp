// The exercises' speed over the whole lexicon: a conjugation question drawn
// with its grid and an answer validated, the answer alone, and the list of
// drawable verbs built from the options.
//
// The lexicon is RORUR_BENCH_LEXIQUE when set, else the data file of the
// source tree.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "Commun.h"
#include "core/ParamTest.h"
#include "exercises/ExConjugaison.h"
#include "exercises/ExIdentification.h"

namespace {

using namespace rorur;

using bench::Lexique;

// The expected form as a learner types it: no space after an elided word.
std::string Tape(std::string_view attendu) {
  std::string r;
  for (char c : attendu)
    if (!(c == ' ' && !r.empty() && r.back() == '\'')) r.push_back(c);
  return r;
}

struct TBanc {
  TBanc() : tirage(Lexique(), moteur, generateur, [this] { return graine++; }) {
    moteur.InfoEtre = Lexique().InfoEtre();
  }
  std::uint32_t graine = 1;
  TMoteurCnj moteur;
  TGenerateur generateur;
  TTirage tirage;
};

// A question drawn (verb, grid, tense, person, validator ready) and the
// learner's answer corrected: what "A&utre" then "&Corriger" cost.
void BM_TirerEtCorriger(benchmark::State& state) {
  TBanc b;
  TExerciceConjugaison ex(b.tirage);
  const TParamTest options = ParamTestCnDefaut();
  ex.Cadre.Ouvrir();
  const bool juste = state.range(0) != 0;
  for (auto _ : state) {
    if (ex.NouveauTest(options) != TirageReussi) state.SkipWithError("aucune question");
    std::string reponse = Tape(ex.TexteAttendu());
    if (!juste) reponse.back() = reponse.back() == 'z' ? 'q' : 'z';
    benchmark::DoNotOptimize(ex.Corriger(reponse));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TirerEtCorriger)->Arg(1)->Arg(0)->ArgName("juste");

// The same for an identification question, answered right.
void BM_TirerEtCorrigerIdentification(benchmark::State& state) {
  TBanc b;
  TExerciceIdentification ex(b.tirage);
  TParamTest options = ParamTestIdDefaut();
  options.DefinirMot(TParamTest::OfsUnePersonne, 1);
  ex.Cadre.Ouvrir();
  for (auto _ : state) {
    if (ex.NouveauTest(options) != TirageReussi) state.SkipWithError("aucune question");
    benchmark::DoNotOptimize(ex.Corriger(ex.Attendue(), {}));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TirerEtCorrigerIdentification);

// The answer alone, on a question already drawn.
void BM_Corriger(benchmark::State& state) {
  TBanc b;
  TExerciceConjugaison ex(b.tirage);
  ex.Cadre.Ouvrir();
  TParamTest options = ParamTestCnDefaut();
  if (ex.NouveauTest(options) != TirageReussi) state.SkipWithError("aucune question");
  const std::string reponse = Tape(ex.TexteAttendu()) + "s";
  for (auto _ : state) benchmark::DoNotOptimize(ex.Corriger(reponse));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Corriger);

// ListeTest over the whole lexicon, as an exercise opens.
void BM_ConstruireListeTest(benchmark::State& state) {
  TBanc b;
  const TParamTest options = state.range(0) ? ParamTestClDefaut() : [] {
    TParamTest p = ParamTestIdDefaut();
    p.DefinirOctet(TParamTest::OfsFreqExigees, FqDuboisBuyse);
    return p;
  }();
  for (auto _ : state) {
    b.tirage.ConstruireListeTest(options);
    benchmark::DoNotOptimize(b.tirage.ListeTest().data());
  }
  state.counters["verbes"] = static_cast<double>(b.tirage.ListeTest().size());
}
// tous:1 every model; tous:0 the identification's models, Dubois-Buyse verbs only.
BENCHMARK(BM_ConstruireListeTest)->Arg(1)->Arg(0)->ArgName("tous")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
