// The search of the verbs near a typed verb that the lexicon lacks: time per
// search over the whole lexicon, for infinitives of the lexicon spoilt as a
// learner spoils them, pronominal ones, texts near nothing, and the longest
// texts the box holds.
//
// The lexicon is RORUR_BENCH_LEXIQUE when set, else the data file of the
// source tree.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "Commun.h"
#include "consultation/VerbesProches.h"
#include "core/Cp1252.h"
#include "lexicon/LstVerbe.h"

namespace {

using namespace rorur;

using bench::Lexique;

// One slip of a learner: a letter doubled or undoubled, an accent dropped,
// two letters swapped, a letter changed, added or dropped.
std::string Abimer(std::string s, std::mt19937& alea) {
  if (s.size() < 3) return s + "e";
  const std::size_t i = alea() % (s.size() - 1);
  const std::string lettres = "abcdefghilmnoprstuv";
  switch (alea() % 6) {
    case 0: s.insert(i, 1, s[i]); break;
    case 1: {
      // é è ê à â î ô û ç, each for its bare letter
      static const std::string accents = "\xE9\xE8\xEA\xE0\xE2\xEE\xF4\xFB\xE7", bases = "eeeaaiouc";
      const auto e = s.find_first_of(accents);
      if (e != std::string::npos)
        s[e] = bases[accents.find(s[e])];
      else
        s.insert(i, 1, s[i]);
      break;
    }
    case 2: std::swap(s[i], s[i + 1]); break;
    case 3: s[i] = lettres[alea() % lettres.size()]; break;
    case 4: s.insert(i, 1, lettres[alea() % lettres.size()]); break;
    default: s.erase(i, 1); break;
  }
  return s;
}

struct TLot {
  std::vector<std::string> actifs, pronominaux;
};

const TLot& Lot() {
  static const TLot lot = [] {
    TLot l;
    std::mt19937 alea(1);
    const TLexique& lex = Lexique();
    for (int k = 0; k < 4000; ++k) {
      const int p = static_cast<int>(alea() % static_cast<unsigned>(lex.Nombre()));
      std::string nom = SansMarquePronominale(lex.Infinitif(p));
      std::string faute = Abimer(nom, alea);
      if (lex.VerbeExiste(faute)) continue;
      l.actifs.push_back(faute);
      l.pronominaux.push_back("se " + faute);
    }
    return l;
  }();
  return lot;
}

void Chercher(benchmark::State& etat, const std::vector<std::string>& textes) {
  std::size_t i = 0, proposes = 0;
  for (auto _ : etat) {
    const auto r = VerbesProches(textes[i], Lexique());
    benchmark::DoNotOptimize(r.data());
    proposes += !r.empty();
    if (++i == textes.size()) i = 0;
  }
  etat.counters["textes"] = static_cast<double>(textes.size());
  etat.counters["avec_proches"] =
      benchmark::Counter(static_cast<double>(proposes) / static_cast<double>(etat.iterations()));
}

void VerbesAbimes(benchmark::State& etat) { Chercher(etat, Lot().actifs); }
void VerbesPronominauxAbimes(benchmark::State& etat) { Chercher(etat, Lot().pronominaux); }

// Texts near no verb: every entry of the right length is compared.
void TextesLoinDeTout(benchmark::State& etat) {
  static const std::vector<std::string> textes = [] {
    std::vector<std::string> v;
    std::mt19937 alea(3);
    const std::string lettres = "aeiourstnlcmdpvzkwx";
    for (int i = 0; i < 2000; ++i) {
      std::string s;
      for (int k = 0, n = 2 + static_cast<int>(alea() % 10); k < n; ++k)
        s.push_back(lettres[alea() % lettres.size()]);
      v.push_back(s + "er");
    }
    return v;
  }();
  Chercher(etat, textes);
}

// The longest texts the box holds, and the shortest verbs (the most
// neighbours).
void TextesLongs(benchmark::State& etat) {
  static const std::vector<std::string> textes = {std::string(23, 'a') + "er", "anticonstitutionnaliseer",
                                                  "se desolidarisationnerr", std::string(25, 'e')};
  Chercher(etat, textes);
}
void TextesCourts(benchmark::State& etat) {
  static const std::vector<std::string> textes = {"ier",  "aler", "lire", "fire",
                                                  "ouir", "irre", "rire", "eter"};
  Chercher(etat, textes);
}

BENCHMARK(VerbesAbimes)->Unit(benchmark::kMicrosecond);
BENCHMARK(VerbesPronominauxAbimes)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextesLoinDeTout)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextesLongs)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextesCourts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
