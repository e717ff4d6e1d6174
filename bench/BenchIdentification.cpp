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
#include <algorithm>
#include <array>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "Commun.h"
#include "consultation/EtatVue.h"
#include "consultation/Lancement.h"
#include "consultation/Validation.h"
#include "core/Cp1252.h"
#include "identification/Identifieur.h"
#include "identification/IndexFormes.h"
#include "identification/SearchVbInf.h"
#include "lexicon/LstVerbe.h"

namespace {

using namespace rorur;

using bench::Lexique;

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
      TRequeteCnj r;
      r.Verbe = Lexique().InfoVerbeIndex(i);
      const TVoix voix = (r.Verbe.VbEmploi.VbStatut & StEssPronominal) ? vPronominale : vActive;
      r.Voix = voix;
      TGrille g = m.Conjuguer(r);
      ident::TRechercheInfinitif::NormaliserGrille(g, voix == vPronominale);
      for (int t = 0; t < NbTemps; ++t)
        for (int p = 0; p < NbPersonnes; ++p) {
          const std::string f = Tape(g[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)].Vue());
          if (f.empty() || t == TpInfPas) continue;
          (f.find(' ') == std::string::npos ? l.simples : l.composes).push_back(f);
        }
      if (!AdmetPassif(Lexique().InfoVerbeIndex(i))) continue;
      r.Voix = vPassive;
      g = m.Conjuguer(r);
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
  etat.counters["trouvees"] =
      benchmark::Counter(static_cast<double>(trouves) / static_cast<double>(etat.iterations()));
}

void FormesSimples(benchmark::State& etat) { Identifier(etat, Lot().simples); }
void AuxiliaireEtParticipe(benchmark::State& etat) { Identifier(etat, Lot().composes); }
void FormesPassives(benchmark::State& etat) { Identifier(etat, Lot().passifs); }

// Every form of the lexicon in one batch, in the proportions it holds them.
const std::vector<std::string>& Toutes() {
  static const std::vector<std::string> toutes = [] {
    std::vector<std::string> v = Lot().simples;
    v.insert(v.end(), Lot().composes.begin(), Lot().composes.end());
    v.insert(v.end(), Lot().passifs.begin(), Lot().passifs.end());
    std::shuffle(v.begin(), v.end(), std::mt19937(2));
    return v;
  }();
  return toutes;
}
void ToutesLesFormes(benchmark::State& etat) { Identifier(etat, Toutes()); }

// Words that are no verb form: every ending is tried in vain.
void TextesSansVerbe(benchmark::State& etat) {
  static const std::vector<std::string> textes = [] {
    std::vector<std::string> v;
    std::mt19937 alea(3);
    const std::string lettres = "aeiourstnlcmdpv";
    for (int i = 0; i < 20000; ++i) {
      std::string s;
      for (int k = 0, n = 4 + static_cast<int>(alea() % 8); k < n; ++k)
        s.push_back(lettres[alea() % lettres.size()]);
      v.push_back(s);
    }
    return v;
  }();
  Identifier(etat, textes);
}

// The whole-text identification over the same mixed batch: bare forms go
// to the ending analysis, as above, through the identifier.
void IdentifierToutesLesFormes(benchmark::State& etat) {
  const std::vector<std::string>& toutes = Toutes();
  ident::TIdentifieur id(Lexique());
  std::size_t i = 0, trouves = 0;
  for (auto _ : etat) {
    trouves += !id.Lire(toutes[i]).empty();
    if (++i == toutes.size()) i = 0;
  }
  etat.counters["trouvees"] =
      benchmark::Counter(static_cast<double>(trouves) / static_cast<double>(etat.iterations()));
}

// Lines of the views, as a learner copies them (pronouns, sentence forms,
// every voice), of one verb in fifty, shuffled: each text's verbs are
// conjugated unless the identifier still holds them.
const std::vector<std::string>& Phrases() {
  static const std::vector<std::string> v = [] {
    std::vector<std::string> r;
    TMoteurCnj m;
    m.InfoEtre = Lexique().InfoEtre();
    for (int i = 0; i < Lexique().Nombre(); i += 50) {
      TVerbeChoisi c;
      c.Ok = true;
      c.Verbe = Lexique().InfoVerbeIndex(i);
      c.Voix = (c.Verbe.VbEmploi.VbStatut & StEssPronominal) ? vPronominale : vActive;
      ConjuguerVerbeChoisi(m, c);
      TEtatVue etat(m);
      etat.Ouvrir();
      for (TVoix voix : {vActive, vPassive, vPronominale}) {
        if (voix != m.Voix && !etat.ChangerVoix(voix)) continue;
        for (int forme = 0; forme < NbFormes; ++forme) {
          etat.ChangerForme(forme);
          for (int t = 0; t < NbTemps; ++t)
            for (const auto& l : etat.Lignes(t)) {
              const std::string p = PhraseLisible(l);
              if (!p.empty() && p.find('/') == std::string::npos && p != MsgTempsVide && p != MsgFormeAbsente)
                r.push_back(p);
            }
        }
      }
    }
    std::shuffle(r.begin(), r.end(), std::mt19937(4));
    return r;
  }();
  return v;
}

void PhrasesDesVues(benchmark::State& etat) {
  ident::TIdentifieur id(Lexique());
  std::size_t i = 0, trouves = 0;
  for (auto _ : etat) {
    trouves += !id.Lire(Phrases()[i]).empty();
    if (++i == Phrases().size()) i = 0;
  }
  etat.counters["textes"] = static_cast<double>(Phrases().size());
  etat.counters["trouves"] =
      benchmark::Counter(static_cast<double>(trouves) / static_cast<double>(etat.iterations()));
}

// Forms with a learner's mistake (a letter changed, dropped or doubled, an
// accent lost) that match nothing: the search of the nearest forms.
void Suggestions(benchmark::State& etat, bool phrases) {
  static const std::array<std::vector<std::string>, 2> fautifs = [] {
    std::array<std::vector<std::string>, 2> r;
    ident::TIdentifieur id(Lexique());
    std::mt19937 alea(5);
    for (int k = 0; k < 2; ++k) {
      const auto& source = k ? Phrases() : Lot().simples;
      for (std::size_t i = 0; i < source.size() && r[static_cast<std::size_t>(k)].size() < 300; i += 7) {
        std::string f = source[i];
        const std::size_t pos = f.size() - 1 - alea() % std::min<std::size_t>(f.size(), 4);
        switch (alea() % 3) {
          case 0: f.erase(pos, 1); break;
          case 1: f.insert(pos, 1, f[pos]); break;
          default: f[pos] = f[pos] == 'e' ? static_cast<char>(0xE9) : 'e'; break;
        }
        if (id.Lire(f).empty()) r[static_cast<std::size_t>(k)].push_back(f);
      }
    }
    return r;
  }();
  const auto& textes = fautifs[phrases ? 1 : 0];
  ident::TIdentifieur id(Lexique());
  std::size_t i = 0, proposes = 0;
  for (auto _ : etat) {
    proposes += id.Suggerer(textes[i]).size();
    if (++i == textes.size()) i = 0;
  }
  etat.counters["textes"] = static_cast<double>(textes.size());
  etat.counters["suggestions"] =
      benchmark::Counter(static_cast<double>(proposes) / static_cast<double>(etat.iterations()));
}
void SuggestionsFormes(benchmark::State& etat) { Suggestions(etat, false); }
void SuggestionsPhrases(benchmark::State& etat) { Suggestions(etat, true); }

// Long and strange texts: the suggestion search is bounded.
void SuggestionsTextesEtranges(benchmark::State& etat) {
  const std::vector<std::string> textes = {std::string(60, 'e'),     std::string(25, 'z') + "er",
                                           "je tu il nous vous ils", "ne ne ne pas pas pas",
                                           "a-t-il-t-il-t-il-t-il",  std::string(24, 'a') + "ons"};
  ident::TIdentifieur id(Lexique());
  std::size_t i = 0;
  for (auto _ : etat) {
    benchmark::DoNotOptimize(id.Suggerer(textes[i]));
    if (++i == textes.size()) i = 0;
  }
}

// The index of every one-word form, built at the first suggestion.
void ConstruireIndexFormes(benchmark::State& etat) {
  std::size_t formes = 0, octets = 0;
  for (auto _ : etat) {
    ident::TIndexFormes index(Lexique());
    formes = index.Nombre();
    octets = index.Octets();
  }
  etat.counters["formes"] = static_cast<double>(formes);
  etat.counters["Mio"] = static_cast<double>(octets) / (1024.0 * 1024.0);
}

void ConstruireIdentifieur(benchmark::State& etat) {
  for (auto _ : etat) {
    ident::TIdentifieur id(Lexique());
    benchmark::DoNotOptimize(&id);
  }
}

BENCHMARK(FormesSimples)->Unit(benchmark::kMicrosecond);
BENCHMARK(AuxiliaireEtParticipe)->Unit(benchmark::kMicrosecond);
BENCHMARK(FormesPassives)->Unit(benchmark::kMicrosecond);
BENCHMARK(ToutesLesFormes)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextesSansVerbe)->Unit(benchmark::kMicrosecond);
BENCHMARK(IdentifierToutesLesFormes)->Unit(benchmark::kMicrosecond);
BENCHMARK(PhrasesDesVues)->Unit(benchmark::kMicrosecond);
BENCHMARK(SuggestionsFormes)->Unit(benchmark::kMillisecond);
BENCHMARK(SuggestionsPhrases)->Unit(benchmark::kMillisecond);
BENCHMARK(SuggestionsTextesEtranges)->Unit(benchmark::kMillisecond);
BENCHMARK(ConstruireIdentifieur)->Unit(benchmark::kMillisecond);
BENCHMARK(ConstruireIndexFormes)->Unit(benchmark::kMillisecond);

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
