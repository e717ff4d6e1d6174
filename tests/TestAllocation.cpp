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

TEST(Allocation, ConjuguerVerbeNAlloueRien) {
  const TLexique& lexique = Lexique();  // loading allocates; it is done before counting
  std::vector<TInfoVerbe> verbes;
  for (int i = 0; i < lexique.Nombre(); ++i) verbes.push_back(lexique.InfoVerbeIndex(i));
  TMoteurCnj m;
  m.InfoEtre = lexique.InfoEtre();
  TDataCnj data(m);
  auto grille = std::make_unique<TGrilleAffichage>();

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

}  // namespace
}  // namespace rorur::test
