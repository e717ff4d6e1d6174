// Start-up cost of the lexicon: reading, deciphering and sorting the real
// data file, as the program does before its main window appears.
#include <benchmark/benchmark.h>

#include "lexicon/LstVerbe.h"

static void ChargerLeLexique(benchmark::State& etat) {
  int n = 0;
  for (auto _ : etat) {
    rorur::TLexique lexique;
    lexique.Charger(RORUR_LEXIQUE_DAT);
    n = lexique.Nombre();
    benchmark::DoNotOptimize(n);
  }
  etat.counters["entrees"] = n;
}
BENCHMARK(ChargerLeLexique)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
