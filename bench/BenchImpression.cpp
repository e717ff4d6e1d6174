// Printing to PDF: one verb's page (an ordinary verb and one of the longest,
// its layout measured at each size tried), and booklets of 10, 50 and 100
// verbs of the real lexicon, each written whole to a file beside its place.
// Targets: one verb under 200 ms, a 100-verb booklet under 10 s.  The memory
// of a booklet is measured from outside (README: farm-bench over rorur-cli),
// its peak must not grow with the number of pages.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>

#include "Commun.h"
#include "ExportPdf.h"
#include "consultation/EtatVue.h"
#include "core/Cp1252.h"
#include "impression/Livret.h"

namespace {

using namespace rorur;

std::string Fichier() {
  static const std::string chemin = "/tmp/rorur-bench-impression-" + std::to_string(getpid()) + ".pdf";
  return chemin;
}

TIssueImpression Ecrire(const TLivret& livret) {
  return EcrirePdf(
      Fichier(), true, QPageLayout::Portrait, QStringLiteral("Banc"), {QStringLiteral("1er mai 2025"), {}},
      [&](TDocument& d) { return PagesLivret(d, livret); },
      [&](TDocument& d) { return PeindreLivret(d, livret); });
}

TPageVerbe Page(std::string_view entree, int forme) {
  const TLexique& l = bench::Lexique();
  TMoteurCnj m;
  m.InfoEtre = l.InfoEtre();
  TEtatVue etat(m);
  ChargerEntree(m, l, l.Position(*DepuisUtf8(entree)));
  etat.Ouvrir();
  etat.ChangerVoix(vPronominale);
  etat.ChangerForme(forme);
  return ComposerPage(etat, &l);
}

// From the verb in the view to its PDF file: the page composed, its
// orientation chosen, the file written and renamed.
void UnVerbe(benchmark::State& state, std::string_view entree, int forme) {
  AssurerApplicationGraphique();
  for (auto _ : state) {
    TLivret livret;
    const TPageVerbe page = Page(entree, forme);
    livret.Verbes = {QStringLiteral("verbe")};
    livret.Page = [&](std::size_t) { return page; };
    const QPageLayout::Orientation o = OrientationConseillee(page);
    benchmark::DoNotOptimize(o);
    if (!Ecrire(livret).Ok) state.SkipWithError("PDF non écrit");
  }
  unlink(Fichier().c_str());
}
BENCHMARK_CAPTURE(UnVerbe, aimer, "aimer", FpAffirmative)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UnVerbe, deconstitutionnaliser_pronominal_negatif, "déconstitutionnaliser", FpNegative)
    ->Unit(benchmark::kMillisecond);

// A booklet of the first N verbs of the lexicon from "ab": contents, then
// one verb a page, each composed when painted.
void Livret(benchmark::State& state) {
  AssurerApplicationGraphique();
  const TLexique& l = bench::Lexique();
  const int debut = l.PremierNonInferieur("ab");
  TLivret livret;
  for (int i = 0; i < state.range(0); ++i)
    livret.Verbes.push_back(QString::fromStdString(VersUtf8(l.Infinitif(debut + i))));
  livret.Page = [&](std::size_t i) { return PageEntree(l, debut + static_cast<int>(i), false); };
  for (auto _ : state)
    if (!Ecrire(livret).Ok) state.SkipWithError("PDF non écrit");
  state.counters["pages/s"] = benchmark::Counter(static_cast<double>(state.range(0)) * state.iterations(),
                                                 benchmark::Counter::kIsRate);
  unlink(Fichier().c_str());
}
BENCHMARK(Livret)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
