// Benchmarks of the engine and of the lexicon load.
//   rorur_bench [--benchmark_filter=...]
// The lexicon benchmarks read build/bin/vorav00.dat and a synthetic file of
// 10,000 lines written once into the temporary folder.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/Chemins.h"
#include "engine/DataCnj.h"
#include "engine/FlechirVb.h"
#include "lexicon/Chiffre.h"
#include "lexicon/Emplois.h"
#include "lexicon/LstVerbe.h"

using namespace rorur;

namespace {

// Loaded on the first call only, through a function-local static, so every benchmark shares one
// lexicon and its load cost falls outside their timed loops; the path is the program folder
// followed by the data file name.
const TLexique& Lexique() {
  static TLexique l = [] {
    TLexique x;
    x.Charger(DossierProgramme() + std::string(NomFichierDonnees));
    return x;
  }();
  return l;
}

// Copies every entry's information in index order; the benchmarks call it before their loops, so
// the copying is not timed.
std::vector<TInfoVerbe> Verbes() {
  std::vector<TInfoVerbe> v;
  for (int i = 0; i < Lexique().Nombre(); ++i) v.push_back(Lexique().InfoVerbeIndex(i));
  return v;
}

// The index wraps over the whole lexicon: with 3 verbs, the iterations take entries 0, 1, 2, 0, 1…
// InfoEtre is set before the first conjugation, and reading the grid cell [3][0] keeps the result
// observable.
void BM_ConjuguerActif(benchmark::State& state) {
  auto verbes = Verbes();
  TMoteurCnj m;
  m.InfoEtre = Lexique().InfoEtre();
  std::size_t i = 0;
  for (auto _ : state) {
    TInfoVerbe v = verbes[i++ % verbes.size()];
    m.ConjuguerVerbe(v);
    benchmark::DoNotOptimize(m.GrilleCnj[3][0]);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConjuguerActif);

// The same verbs through a request, the way every caller conjugates.
void BM_ConjuguerRequeteActif(benchmark::State& state) {
  auto verbes = Verbes();
  TMoteurCnj m;
  m.InfoEtre = Lexique().InfoEtre();
  // A single request serves every iteration; only its Verbe changes, so its other fields keep the
  // values they had when it was built.
  TRequeteCnj r;
  std::size_t i = 0;
  for (auto _ : state) {
    r.Verbe = verbes[i++ % verbes.size()];
    benchmark::DoNotOptimize(m.Conjuguer(r)[3][0]);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConjuguerRequeteActif);

// A passive request conjugates the active voice first.
void BM_ConjuguerRequetePassif(benchmark::State& state) {
  auto verbes = Verbes();
  TMoteurCnj m;
  m.InfoEtre = Lexique().InfoEtre();
  TRequeteCnj r;
  // The voice is set once, outside the loop, and stays passive for every request.
  r.Voix = vPassive;
  std::size_t i = 0;
  for (auto _ : state) {
    r.Verbe = verbes[i++ % verbes.size()];
    benchmark::DoNotOptimize(m.Conjuguer(r)[3][0]);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConjuguerRequetePassif);

// "aimer" is conjugated once in the active voice before Voix is switched, so the timed loop
// measures only the passive conjugations that follow it.
void BM_ConjuguerPassif(benchmark::State& state) {
  TMoteurCnj m;
  m.InfoEtre = Lexique().InfoEtre();
  TInfoVerbe v = Lexique().ChercheVerbe("aimer");
  m.ConjuguerVerbe(v);
  m.Voix = vPassive;
  int genre = 0;
  for (auto _ : state) {
    // Passive requests reuse the participles saved from the active one.
    m.GenrePronom = static_cast<std::uint8_t>(genre ^= 3);
    TInfoVerbe p = v;
    m.ConjuguerVerbe(p);
    benchmark::DoNotOptimize(m.GrilleCnj[3][0]);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConjuguerPassif);

void BM_FormesDePhrase(benchmark::State& state) {
  auto verbes = Verbes();
  TMoteurCnj m;
  m.InfoEtre = Lexique().InfoEtre();
  // The sentence forms are read from m, which this object is built on, so the engine must be
  // conjugated before each SetDesinence call.
  TDataCnj data(m);
  auto g = std::make_unique<TGrilleAffichage>();
  std::size_t i = 0;
  for (auto _ : state) {
    TInfoVerbe v = verbes[i++ % verbes.size()];
    m.ConjuguerVerbe(v);
    m.VerbeCourant = v;
    // i has already been incremented, so the form number cycles 2, 3, 1, 2…; it is never 0.
    data.SetDesinence(static_cast<int>(1 + i % 3), *g);
    benchmark::DoNotOptimize((*g)[3][0]);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormesDePhrase);

// A data file of 10,000 lines of plausible infinitives.
const std::string& Fichier10000() {
  // The file is written only on the first call. The fixed seed 12345 gives the same names on every
  // run, while g, seeded with GraineChiffre, does the ciphering.
  static const std::string chemin = [] {
    std::string c = "/tmp/rorur-bench-10000.dat";
    const char* syllabes[] = {"ba", "ché", "dé", "fo", "gra", "lu", "mè", "no", "pi", "que",
                              "ra", "sé",  "to", "vi", "zu",  "ou", "an", "in", "é",  "ê"};
    const char* fins[] = {"er", "ir", "re", "oir"};
    TGenerateur alea(12345), g(GraineChiffre);
    std::ofstream out(c, std::ios::binary);
    for (int i = 0; i < 10000; ++i) {
      std::string nom;
      int n = 2 + static_cast<int>(alea.Tirage(3));
      for (int k = 0; k < n; ++k) nom += syllabes[alea.Tirage(20)];
      nom += fins[alea.Tirage(4)];
      auto w = DepuisUtf8(nom);
      char tete[16];
      // A seven-character head: 255 and a draw of 7 give "2550007". The converted name follows it.
      std::snprintf(tete, sizeof tete, "%03d%04d", 255, static_cast<int>(alea.Tirage(16)));
      std::string ligne = tete + *w;
      // g is carried from one line to the next and is never reseeded, so each line is ciphered
      // with the generator state left by the line before it.
      ChiffrerLigne(ligne, g);
      out << ligne << "\r\n";
    }
    return c;
  }();
  return chemin;
}

void BM_ChargerEtTrier10000(benchmark::State& state) {
  // The file is built before the loop, so writing it is never timed; each iteration then loads and
  // sorts it in full.
  const std::string& c = Fichier10000();
  for (auto _ : state) {
    TLexique l;
    l.Charger(c);
    benchmark::DoNotOptimize(l.Nombre());
  }
}
BENCHMARK(BM_ChargerEtTrier10000)->Unit(benchmark::kMillisecond);

void BM_ChargerLexiqueLivre(benchmark::State& state) {
  // The path is computed once, outside the timed loop.
  const std::string c = DossierProgramme() + std::string(NomFichierDonnees);
  for (auto _ : state) {
    TLexique l;
    l.Charger(c);
    benchmark::DoNotOptimize(l.Nombre());
  }
}
BENCHMARK(BM_ChargerLexiqueLivre)->Unit(benchmark::kMillisecond);

void BM_ChercheVerbe(benchmark::State& state) {
  const TLexique& l = Lexique();
  int i = 0;
  for (auto _ : state) {
    // A round trip through the lexicon: the name at index i is looked up again by Position, and i
    // % Nombre cycles over every entry.
    benchmark::DoNotOptimize(l.Position(l.Infinitif(i++ % l.Nombre())));
  }
}
BENCHMARK(BM_ChercheVerbe);

}  // namespace
