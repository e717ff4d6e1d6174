// The record of answers: one answer written (each way of writing the file
// SQLite offers, the median and the slowest hundredth of single answers), the
// summary of « Mes progrès » over 100,000 answers, the file opened with its
// check, and the review's draw of a question.
//
// The files are made in $TMPDIR (else /tmp): on the same disk as the user's
// home here.  The lexicon is RORUR_BENCH_LEXIQUE when set, else the data
// file of the source tree.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Commun.h"
#include "exercises/ExConjugaison.h"
#include "history/Historique.h"

namespace {

using namespace rorur;
using bench::Lexique;

constexpr std::int64_t kJour = 86'400'000;

std::string Dossier() {
  const char* t = std::getenv("TMPDIR");
  std::string modele = std::string(t && *t ? t : "/tmp") + "/rorur-bench-XXXXXX";
  std::vector<char> b(modele.begin(), modele.end());
  b.push_back('\0');
  if (!mkdtemp(b.data())) std::abort();
  return std::string(b.data()) + "/";
}

void Effacer(const std::string& chemin) {
  for (const char* s : {"", "-wal", "-shm", "-journal"}) std::remove((chemin + s).c_str());
  rmdir(DossierDe(chemin).c_str());
}

// An answer as a learner gives them: a verb of the lexicon, a tense, a
// person, right seven times out of ten, over forty weeks.
TReponseNotee Reponse(std::mt19937& g, std::int64_t debut) {
  const TLexique& l = Lexique();
  TReponseNotee n;
  const int b = static_cast<int>(g() % static_cast<unsigned>(std::min(l.Nombre(), 3000)));
  n.Exercice = static_cast<TOptionTest>(g() % 3);
  n.Verbe = l.Infinitif(b);
  n.Groupe = GroupeModele(l.ParamVerbe(b).VbType);
  n.Temps = n.Exercice == otCl ? -1 : static_cast<int>(g() % NbTemps);
  n.Personne = n.Exercice == otCl ? -1 : static_cast<int>(g() % NbPersonnes);
  n.Forme = n.Exercice == otCl ? -1 : 0;
  const TParamTest o = ParamTestCnDefaut();
  n.Options.assign(o.Octets.begin(), o.Octets.end());
  n.Options.push_back(0);
  n.Reponse = "nous aurions chanté";
  n.Verdict = g() % 10 < 7 ? TVerdict::Juste : TVerdict::Faux;
  n.Diagnostic = n.Verdict == TVerdict::Juste ? 0 : static_cast<int>(1 + g() % 26);
  n.Genre = n.Verdict == TVerdict::Juste ? TGenreErreur::Aucune : static_cast<TGenreErreur>(1 + g() % 13);
  n.DureeMs = 2000 + g() % 20000;
  n.Instant = debut + static_cast<std::int64_t>(g() % (280 * kJour));
  return n;
}

class TBoiteMuette : public TBoiteMessages {
 public:
  TBouton Afficher(std::string_view, TBoutons, int) override {
    ++messages;
    return TBouton::Ok;
  }
  int messages = 0;
};

const std::int64_t kDebut = JourDeDate({2024, 1, 1}) * kJour;

// The histories made for the run, removed at its end.
struct THistoriquesPleins : std::map<int, std::string> {
  ~THistoriquesPleins() {
    for (const auto& [n, chemin] : *this) Effacer(chemin);
  }
} faits;

// A history of `n` answers, made once and kept for the run.
const std::string& HistoriquePlein(int n) {
  auto it = faits.find(n);
  if (it != faits.end()) return it->second;
  const std::string chemin = Dossier() + "historique.sqlite";
  {
    THistorique h(chemin);
    std::mt19937 g(42);
    for (int i = 0; i < n; ++i) h.Noter(Reponse(g, kDebut));
  }
  return faits.emplace(n, chemin).first->second;
}

// The ways of writing the file that the benchmarks compare.
const struct {
  bool wal;
  int synchrone;
  const char* nom;
} kModes[] = {{true, 1, "WAL NORMAL (programme)"},
              {true, 2, "WAL FULL"},
              {false, 2, "DELETE FULL"},
              {false, 1, "DELETE NORMAL"},
              {false, 0, "DELETE OFF"}};

// Times each answer written while the benchmark runs: the median and the
// slowest hundredth as counters.
void Mesurer(benchmark::State& state, THistorique& h, std::mt19937& g) {
  std::vector<double> durees;
  for (auto _ : state) {
    const TReponseNotee n = Reponse(g, kDebut);
    const auto t0 = std::chrono::steady_clock::now();
    h.Noter(n);
    durees.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(durees.begin(), durees.end());
  state.counters["mediane_us"] = durees[durees.size() / 2];
  state.counters["p99_us"] = durees[durees.size() * 99 / 100];
  state.counters["attente_max_us"] = durees.back();
}

// One answer written, one transaction each, the way the program writes
// them (0) and the others: 0 write-ahead log with sync at checkpoints, 1
// write-ahead log synced at each answer, 2 rollback journal synced, 3
// rollback journal synced less often, 4 rollback journal never synced.
void BM_NoterUneReponse(benchmark::State& state) {
  const auto& m = kModes[state.range(0)];
  state.SetLabel(m.nom);
  const std::string chemin = Dossier() + "historique.sqlite";
  TReglagesHistorique r;
  r.Wal = m.wal;
  r.Synchrone = m.synchrone;
  TBoiteMuette boite;
  THistorique h(chemin, &boite, InstantSysteme, r);
  std::mt19937 g(7);
  h.Noter(Reponse(g, kDebut));  // the file made before the clock runs
  Mesurer(state, h, g);
  if (boite.messages) state.SkipWithError("message de l'historique");
  h.Fermer();
  Effacer(chemin);
}
BENCHMARK(BM_NoterUneReponse)->DenseRange(0, 4)->ArgName("mode")->Iterations(400);

// Two programs writing at once: another process writes answers without a
// pause while this one writes its own; what one answer costs here, the
// longest wait, and the count at the end (nothing may be lost).
void BM_DeuxEcrivains(benchmark::State& state) {
  const auto& m = kModes[state.range(0)];
  state.SetLabel(m.nom);
  const std::string chemin = Dossier() + "historique.sqlite";
  TReglagesHistorique r;
  r.Wal = m.wal;
  r.Synchrone = m.synchrone;
  {
    TBoiteMuette b;
    THistorique h(chemin, &b, InstantSysteme, r);
    std::mt19937 g(1);
    h.Noter(Reponse(g, kDebut));  // the file made before the other program starts
  }
  int tube[2];
  if (pipe(tube) != 0) std::abort();
  const pid_t autre = fork();
  if (autre == 0) {
    close(tube[0]);
    TBoiteMuette b;
    THistorique h(chemin, &b, InstantSysteme, r);
    std::mt19937 g(2);
    for (std::int64_t n = 1;; ++n) {
      h.Noter(Reponse(g, kDebut));
      if (b.messages || write(tube[1], &n, sizeof n) != sizeof n) _exit(1);
    }
  }
  close(tube[1]);
  // The clock runs once the other program writes.
  std::int64_t siennes = 0, k = 0;
  while (siennes < 10 && read(tube[0], &k, sizeof k) == sizeof k) siennes = k;
  TBoiteMuette boite;
  THistorique h(chemin, &boite, InstantSysteme, r);
  h.Ouvrir();
  std::mt19937 g(3);
  Mesurer(state, h, g);
  const std::int64_t miennes = 1 + static_cast<std::int64_t>(state.iterations());
  // Still writing (killed), or stopped by itself on a refused answer.
  const bool arrete = waitpid(autre, nullptr, WNOHANG) == autre;
  kill(autre, SIGKILL);
  waitpid(autre, nullptr, 0);
  while (read(tube[0], &k, sizeof k) == sizeof k) siennes = k;
  close(tube[0]);
  const std::int64_t total = h.Contenu().Reponses;
  // An answer the other program wrote but could not report may be there too;
  // one missing that was reported written is lost.
  if (total < miennes - boite.messages + siennes) state.SkipWithError("réponses perdues");
  // Answers refused after the writer's wait (the message says so): none in a write-ahead log.
  state.counters["refusees"] = static_cast<double>(boite.messages + (arrete ? 1 : 0));
  state.counters["autre_programme"] = static_cast<double>(siennes);
  h.Fermer();
  Effacer(chemin);
}
BENCHMARK(BM_DeuxEcrivains)->Arg(0)->Arg(2)->Arg(4)->ArgName("mode")->Iterations(300);

// The same into a history that holds 100,000 answers already.
void BM_NoterDansUnHistoriquePlein(benchmark::State& state) {
  const std::string& chemin = HistoriquePlein(100000);
  TBoiteMuette boite;
  THistorique h(chemin, &boite);
  std::mt19937 g(9);
  h.Noter(Reponse(g, kDebut));
  Mesurer(state, h, g);
}
BENCHMARK(BM_NoterDansUnHistoriquePlein)->Iterations(400);

// The summary of « Mes progrès », the file already open.
void BM_Resume(benchmark::State& state) {
  const std::string& chemin = HistoriquePlein(static_cast<int>(state.range(0)));
  THistorique h(chemin);
  h.Ouvrir();
  for (auto _ : state) benchmark::DoNotOptimize(h.Resume(kDebut + 300 * kJour));
  state.SetLabel("reponses");
}
BENCHMARK(BM_Resume)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The file opened (with its check of every page) and summed up: what the
// first opening of « Mes progrès » in a run costs before its window.
void BM_OuvrirEtResumer(benchmark::State& state) {
  const std::string& chemin = HistoriquePlein(100000);
  for (auto _ : state) {
    THistorique h(chemin);
    benchmark::DoNotOptimize(h.Resume(kDebut + 300 * kJour));
  }
}
BENCHMARK(BM_OuvrirEtResumer)->Unit(benchmark::kMillisecond);

void BM_OuvrirSeulement(benchmark::State& state) {
  const std::string& chemin = HistoriquePlein(100000);
  for (auto _ : state) {
    THistorique h(chemin);
    benchmark::DoNotOptimize(h.Ouvrir());
  }
}
BENCHMARK(BM_OuvrirSeulement)->Unit(benchmark::kMillisecond);

// The review's draw in a history of 100,000 answers: the due items read,
// the first one looked up in the lexicon and conjugated, as "A&utre" asks it.
void BM_TirageRevision(benchmark::State& state) {
  const std::string& chemin = HistoriquePlein(100000);
  THistorique h(chemin);
  TMoteurCnj moteur;
  moteur.InfoEtre = Lexique().InfoEtre();
  TGenerateur generateur;
  TTirage tirage(Lexique(), moteur, generateur);
  TCadreExercice cadre(tirage);
  cadre.Journal = &h;
  cadre.Revision = true;
  cadre.Horloge = [] { return kDebut + 300 * kJour; };
  std::size_t dus = h.ElementsDus(otCn, cadre.Horloge(), 1 << 30).size();
  for (auto _ : state) {
    cadre.Ouvrir();
    if (!cadre.PoserRevision(otCn)) state.SkipWithError("rien à réviser");
  }
  state.counters["elements_dus"] = static_cast<double>(dus);
}
BENCHMARK(BM_TirageRevision)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
