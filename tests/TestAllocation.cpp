// One conjugation allocates nothing: every string of the engine is a
// fixed-capacity short string and the grid is part of the engine object.
// This binary counts the calls to operator new around the engine calls.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "Fixture.h"
#include "engine/DataCnj.h"

namespace {
std::atomic<long> gAllocations{0};
}

void* operator new(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace rorur::test {
namespace {

// Everything that allocates is made before counting: the lexicon's load,
// the list of its records, the display grid.
struct TBanc {
  std::vector<TInfoVerbe> verbes;
  TMoteurCnj m;
  TDataCnj data{m};
  std::unique_ptr<TGrilleAffichage> grille = std::make_unique<TGrilleAffichage>();
  TBanc() {
    const TLexique& lexique = Lexique();
    for (int i = 0; i < lexique.Nombre(); ++i) verbes.push_back(lexique.InfoVerbeIndex(i));
    m.InfoEtre = lexique.InfoEtre();
  }
};

TEST(Allocation, ConjuguerVerbeNAlloueRien) {
  TBanc b;
  auto& [verbes, m, data, grille] = b;

  const long avant = gAllocations.load();
  for (TVoix voix : {vActive, vPronominale, vPassive}) {
    for (int genre : {0, 3}) {
      m.GenrePronom = static_cast<std::uint8_t>(genre);
      for (TInfoVerbe v : verbes) {
        if (voix == vPassive) {
          TInfoVerbe actif = v;
          m.Voix = vActive;
          m.ConjuguerVerbe(actif);
        }
        m.Voix = voix;
        m.ConjuguerVerbe(v);
        m.VerbeCourant = v;
        for (int forme = 0; forme < 4; ++forme) data.SetDesinence(forme, *grille);
      }
    }
  }
  EXPECT_EQ(gAllocations.load() - avant, 0);
}

// The way every caller conjugates: a request, with the preparation of the
// record (catalogue model, second conjugation, reflexive marker, auxiliary)
// and the active pass of the passive inside.
TEST(Allocation, UneRequeteNAlloueRien) {
  TBanc b;
  auto& [verbes, m, data, grille] = b;
  TRequeteCnj r;

  const long avant = gAllocations.load();
  for (TVoix voix : {vActive, vPronominale, vPassive})
    for (TConjugaison c : {TConjugaison::Enregistree, TConjugaison::Seconde})
      for (bool feminin : {false, true})
        for (const TInfoVerbe& v : verbes) {
          r.Verbe = v;
          r.Voix = voix;
          r.Conjugaison = c;
          r.Feminin = feminin;
          r.Rectifications = feminin;
          r.Auxiliaire = feminin ? auxEtre : auxAvoir;
          m.Conjuguer(r);
          for (int forme = 0; forme < 4; ++forme) data.SetDesinence(forme, *grille);
        }
  EXPECT_EQ(gAllocations.load() - avant, 0);
}

}  // namespace
}  // namespace rorur::test
