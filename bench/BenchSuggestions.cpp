// The suggestions' speed, text by text: the median, the 90th percentile and
// the longest time of one suggestion search, over the whole lexicon, with
// the index of forms already built (its building is ConstruireIndexFormes
// in rorur_bench_identification).
//
//   rorur_bench_suggestions [--benchmark_...]
//
// Each text is searched three times and its shortest time kept, in processor
// time of the thread, so that a busy machine does not move the figures.  The lots: forms of
// every seventh verb with a learner's slip (a letter dropped or doubled, an
// accent lost), the same as sentences with their pronouns, the two tables of
// learners' mistakes of the tests, and texts near to nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "Commun.h"
#include "core/Cp1252.h"
#include "identification/Identifieur.h"
#include "identification/IndexFormes.h"
#include "identification/SearchVbInf.h"

namespace {

using namespace rorur;

ident::TIdentifieur& Id() {
  static ident::TIdentifieur id(bench::Lexique());
  static const bool pret = (id.Index(), true);
  (void)pret;
  return id;
}

// A learner's slip near the end of a word.
std::string Faute(std::string f, std::mt19937& alea) {
  const std::size_t pos = f.size() - 1 - alea() % std::min<std::size_t>(f.size(), 4);
  switch (alea() % 3) {
    case 0: f.erase(pos, 1); break;
    case 1: f.insert(pos, 1, f[pos]); break;
    default: f[pos] = f[pos] == 'e' ? static_cast<char>(0xE9) : 'e'; break;
  }
  return f;
}

// Forms of every seventh verb in the present and passé composé, with a slip,
// that read as nothing; `phrases`: with their subject pronoun.
std::vector<std::string> Fautes(bool phrases) {
  std::vector<std::string> r;
  std::mt19937 alea(5);
  TMoteurCnj m;
  m.InfoEtre = bench::Lexique().InfoEtre();
  for (int i = 0; i < bench::Lexique().Nombre() && r.size() < 300; i += 7) {
    TInfoVerbe v = bench::Lexique().InfoVerbeIndex(i);
    if (v.VbEmploi.VbType >= 210) v.VbEmploi.VbType = 7;
    if (v.VbEmploi.VbStatut & StEssPronominal) continue;
    m.Voix = vActive;
    m.ConjuguerVerbe(v);
    TGrille g = m.GrilleCnj;
    ident::TRechercheInfinitif::NormaliserGrille(g, false);
    const int t = (i / 7) % 2 ? TpIndPre : TpParPas;
    const int p = static_cast<int>(alea() % (t == TpParPas ? 4 : 6));
    std::string f(Rogner(g[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)].Vue()));
    if (f.empty() || f.find(' ') != std::string::npos) continue;
    f = Faute(f, alea);
    if (phrases) {
      static const char* sujets[] = {"je ", "tu ", "il ", "nous ", "vous ", "ils "};
      f = t == TpParPas ? "il a " + f : sujets[p] + f;
    }
    if (Id().Lire(f).empty()) r.push_back(f);
  }
  return r;
}

std::vector<std::string> Apprenants() {
  std::vector<std::string> r;
  for (const char* nom : {"/fautes-suggestions.tsv", "/fautes-suggestions-temoin.tsv"}) {
    std::ifstream f(std::string(RORUR_FIXTURES) + nom);
    std::string ligne;
    while (std::getline(f, ligne)) {
      if (ligne.empty() || ligne[0] == '#') continue;
      const auto a = ligne.find('\t'), b = ligne.find('\t', a + 1);
      r.push_back(DepuisUtf8Approche(ligne.substr(a + 1, b - a - 1)));
    }
  }
  return r;
}

// Words that resemble no verb form.
std::vector<std::string> Loin() {
  std::vector<std::string> r;
  std::mt19937 alea(7);
  const std::string consonnes = "bcdfghjklmnpqrstvwxz";
  while (r.size() < 300) {
    std::string s;
    for (int k = 0, n = 5 + static_cast<int>(alea() % 6); k < n; ++k)
      s.push_back(k % 3 == 2 ? "aeiou"[alea() % 5] : consonnes[alea() % consonnes.size()]);
    if (Id().Lire(s).empty() && Id().Suggerer(s).empty()) r.push_back(s);
  }
  return r;
}

// Processor time of this thread, in microseconds.
double Processeur() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

void ParTexte(benchmark::State& etat, const std::vector<std::string>& textes) {
  std::vector<double> us;
  std::size_t proposes = 0;
  for (auto _ : etat) {
    us.clear();
    for (const auto& t : textes) {
      double meilleur = 1e30;
      for (int k = 0; k < 3; ++k) {
        const double debut = Processeur();
        const auto s = Id().Suggerer(t);
        meilleur = std::min(meilleur, Processeur() - debut);
        proposes += s.size();
        benchmark::DoNotOptimize(s.data());
      }
      us.push_back(meilleur);
    }
  }
  std::sort(us.begin(), us.end());
  etat.counters["textes"] = static_cast<double>(us.size());
  etat.counters["mediane_us"] = us[us.size() / 2];
  etat.counters["p90_us"] = us[us.size() * 9 / 10];
  etat.counters["max_us"] = us.back();
}

void FormesFautives(benchmark::State& etat) {
  static const auto textes = Fautes(false);
  ParTexte(etat, textes);
}
void PhrasesFautives(benchmark::State& etat) {
  static const auto textes = Fautes(true);
  ParTexte(etat, textes);
}
void ErreursDApprenants(benchmark::State& etat) {
  static const auto textes = Apprenants();
  ParTexte(etat, textes);
}
void PresDeRien(benchmark::State& etat) {
  static const auto textes = Loin();
  ParTexte(etat, textes);
}

BENCHMARK(FormesFautives)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PhrasesFautives)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ErreursDApprenants)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PresDeRien)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
