// The search by criteria over the real lexicon: the filter with a pattern
// that begins with a star and every criterion set (the whole lexicon is
// scanned), with a pattern that narrows the scan to its first letters, and
// the list of the selection window refilled with what it kept.
#include <benchmark/benchmark.h>

#include "consultation/Criteres.h"
#include "consultation/Selection.h"
#include "lexicon/LstVerbe.h"

namespace {

using namespace rorur;

const TLexique& Lexique() {
  static const TLexique lexique = [] {
    TLexique l;
    l.Charger(RORUR_LEXIQUE_DAT);
    return l;
  }();
  return lexique;
}

const TFiltreCriteres& Filtre() {
  static const TFiltreCriteres f(Lexique());
  return f;
}

// Groups 1 and 3, avoir only, variable participle, transitif direct required,
// pronominal, défectif and impersonnel excluded, not in the first frequency
// list, and a pattern.
TCritereRecherche ToutesLesConditions(std::string_view modele) {
  TCritereRecherche c = CritereDefaut();
  c.DefinirGroupe(2, false);
  c.Octets[TCritereRecherche::OfsAuxiliaire] = 0;
  c.Octets[TCritereRecherche::OfsPpInvariable] = 1;
  c.DefinirStatutExige(StTransitifDirect);
  c.DefinirStatutExclu(StEssPronominal | StDefectif | StImpersonnel);
  c.Octets[TCritereRecherche::OfsFreqExclues] = FqDictFondamental;
  c.DefinirForme(modele);
  return c;
}

TCritereRecherche SeulementLeModele(std::string_view modele) {
  TCritereRecherche c = CritereDefaut();
  c.DefinirForme(modele);
  return c;
}

void Filtrer(benchmark::State& etat, const TCritereRecherche& c) {
  std::vector<int> gardees;
  for (auto _ : etat) {
    Filtre().Filtrer(c, gardees);
    benchmark::DoNotOptimize(gardees.data());
  }
  const auto t = Filtre().Tranche(c.Forme());
  etat.counters["gardees"] = static_cast<double>(gardees.size());
  etat.counters["balayees"] = c.Forme().empty() ? Lexique().Nombre() : t.Fin - t.Debut;
}

void EtoileEtToutesLesConditions(benchmark::State& etat) {
  Filtrer(etat, ToutesLesConditions("*e?[!a-c]*r"));
}
void EtoileSeule(benchmark::State& etat) { Filtrer(etat, SeulementLeModele("*e?[!a-c]*r")); }
void PremieresLettres(benchmark::State& etat) { Filtrer(etat, SeulementLeModele("re*")); }
void PremieresLettresEtConditions(benchmark::State& etat) { Filtrer(etat, ToutesLesConditions("re*er")); }
void GroupeInitial(benchmark::State& etat) { Filtrer(etat, SeulementLeModele("[m-n]*er")); }
void SansModele(benchmark::State& etat) { Filtrer(etat, ToutesLesConditions("")); }

// The selection window's list refilled after a filter, as "Valider" of the
// dialog does (the widgets aside).
void FiltrerEtRemplirLaListe(benchmark::State& etat) {
  const TCritereRecherche c = ToutesLesConditions("*e?[!a-c]*r");
  TListeSelection liste;
  liste.Remplir(Lexique());
  for (auto _ : etat) {
    liste.Remplir(Lexique(), Filtre().Filtrer(c));
    benchmark::DoNotOptimize(liste.Nombre());
  }
}

}  // namespace

BENCHMARK(EtoileEtToutesLesConditions)->Unit(benchmark::kMicrosecond);
BENCHMARK(EtoileSeule)->Unit(benchmark::kMicrosecond);
BENCHMARK(PremieresLettres)->Unit(benchmark::kMicrosecond);
BENCHMARK(PremieresLettresEtConditions)->Unit(benchmark::kMicrosecond);
BENCHMARK(GroupeInitial)->Unit(benchmark::kMicrosecond);
BENCHMARK(SansModele)->Unit(benchmark::kMicrosecond);
BENCHMARK(FiltrerEtRemplirLaListe)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
