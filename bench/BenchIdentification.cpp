// The identification's speed: mean time per typed form over a large batch of
// forms that the engine writes (simple forms, auxiliary + participle, passive
// forms), and over texts that are no verb form.
//
//   rorur_bench_identification [--benchmark_...]            the measures
//   rorur_bench_identification --formes FICHIER [N]         writes N one-word forms (UTF-8,
//                                            one a line) for a timed batch
//
// The lexicon is RORUR_BENCH_LEXIQUE when set, else the data file of the
// source tree.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "consultation/Validation.h"
#include "core/Cp1252.h"
#include "identification/SearchVbInf.h"
#include "lexicon/LstVerbe.h"

namespace {

using namespace rorur;

const TLexique& Lexique() {
  static const TLexique lexique = [] {
    TLexique l;
    const char* env = std::getenv("RORUR_BENCH_LEXIQUE");
    l.Charger(env && *env ? env : RORUR_BENCH_LEXIQUE);
    return l;
  }();
  return lexique;
}

std::string Tape(std::string_view cellule) {
  std::string r;
  for (char c : cellule) {
    if (c == ' ' && (r.empty() || r.back() == ' ')) continue;
    r.push_back(c);
  }
  while (!r.empty() && r.back() == ' ') r.pop_back();
  return r;
}

struct TLot {
  std::vector<std::string> simples, composes, passifs;
};

// The forms of every verb of the lexicon, shuffled; the same on every run.
const TLot& Lot() {
  static const TLot lot = [] {
    TLot l;
    TMoteurCnj m;
    m.InfoEtre = Lexique().InfoEtre();
    for (int i = 0; i < Lexique().Nombre(); ++i) {
      TInfoVerbe v = Lexique().InfoVerbeIndex(i);
      TVoix voix = vActive;
      if (v.VbEmploi.VbStatut & StEssPronominal) {
        v.VbNom = SansMarquePronominale(v.VbNom);
        voix = vPronominale;
      }
      TInfoVerbe w = v;
      m.Voix = voix;
      m.ConjuguerVerbe(w);
      TGrille g = m.GrilleCnj;
      ident::TRechercheInfinitif::NormaliserGrille(g, voix == vPronominale);
      for (int t = 0; t < NbTemps; ++t)
        for (int p = 0; p < NbPersonnes; ++p) {
          const std::string f = Tape(g[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)].Vue());
          if (f.empty() || t == TpInfPas) continue;
          (f.find(' ') == std::string::npos ? l.simples : l.composes).push_back(f);
        }
      if (!AdmetPassif(Lexique().InfoVerbeIndex(i))) continue;
      m.Voix = vPassive;
      w = v;
      m.ConjuguerVerbe(w);
      g = m.GrilleCnj;
      ident::TRechercheInfinitif::NormaliserGrille(g, false);
      for (int t = TpImpPre; t < NbTemps; ++t)
        for (int p = 0; p < NbPersonnes; ++p) {
          const std::string f = Tape(g[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)].Vue());
          if (!f.empty() && t != TpInfPas && t != TpParPas) l.passifs.push_back(f);
        }
    }
    std::mt19937 alea(1);
    for (auto* v : {&l.simples, &l.composes, &l.passifs}) std::shuffle(v->begin(), v->end(), alea);
    return l;
  }();
  return lot;
}

void Identifier(benchmark::State& etat, const std::vector<std::string>& formes) {
  ident::TRechercheInfinitif recherche(Lexique());
  std::size_t i = 0, trouves = 0;
  for (auto _ : etat) {
    const int code = recherche.ChercherInfinitif(formes[i]);
    benchmark::DoNotOptimize(code);
    trouves += code == 0;
    if (++i == formes.size()) i = 0;
  }
  etat.counters["formes"] = static_cast<double>(formes.size());
  etat.counters["trouvees"] = benchmark::Counter(static_cast<double>(trouves) / static_cast<double>(etat.iterations()));
}

void FormesSimples(benchmark::State& etat) { Identifier(etat, Lot().simples); }
void AuxiliaireEtParticipe(benchmark::State& etat) { Identifier(etat, Lot().composes); }
void FormesPassives(benchmark::State& etat) { Identifier(etat, Lot().passifs); }

// Every form of the lexicon in one batch, in the proportions it holds them.
void ToutesLesFormes(benchmark::State& etat) {
  static const std::vector<std::string> toutes = [] {
    std::vector<std::string> v = Lot().simples;
    v.insert(v.end(), Lot().composes.begin(), Lot().composes.end());
    v.insert(v.end(), Lot().passifs.begin(), Lot().passifs.end());
    std::shuffle(v.begin(), v.end(), std::mt19937(2));
    return v;
  }();
  Identifier(etat, toutes);
}

// Words that are no verb form: every ending is tried in vain.
void TextesSansVerbe(benchmark::State& etat) {
  static const std::vector<std::string> textes = [] {
    std::vector<std::string> v;
    std::mt19937 alea(3);
    const std::string lettres = "aeiourstnlcmdpv";
    for (int i = 0; i < 20000; ++i) {
      std::string s;
      for (int k = 0, n = 4 + static_cast<int>(alea() % 8); k < n; ++k) s.push_back(lettres[alea() % lettres.size()]);
      v.push_back(s);
    }
    return v;
  }();
  Identifier(etat, textes);
}

BENCHMARK(FormesSimples)->Unit(benchmark::kMicrosecond);
BENCHMARK(AuxiliaireEtParticipe)->Unit(benchmark::kMicrosecond);
BENCHMARK(FormesPassives)->Unit(benchmark::kMicrosecond);
BENCHMARK(ToutesLesFormes)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextesSansVerbe)->Unit(benchmark::kMicrosecond);

int EcrireFormes(const std::string& fichier, std::size_t n) {
  const auto& simples = Lot().simples;
  std::ofstream out(fichier);
  for (std::size_t i = 0; i < n && i < simples.size(); ++i) out << VersUtf8(simples[i]) << '\n';
  std::cerr << std::min(n, simples.size()) << " formes dans " << fichier << '\n';
  return out ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--formes")
    return EcrireFormes(argv[2], argc >= 4 ? std::stoul(argv[3]) : 20000);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
