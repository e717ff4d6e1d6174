// The program's one pseudo-random generator: a 32-bit linear congruential
// state.  The lexicon cipher draws its keystream from it at start-up; the
// exercises re-seed it from the clock afterwards.
#pragma once

#include <cstdint>

namespace rorur {

class TGenerateur {
 public:
  explicit TGenerateur(std::uint32_t graine = 0) : etat_(graine) {}

  void Initialiser(std::uint32_t graine) { etat_ = graine; }
  std::uint32_t Etat() const { return etat_; }

  // One step of the generator.
  std::uint32_t Pas() {
    etat_ = etat_ * 134775813u + 1u;
    return etat_;
  }

  // A draw in range k (0 <= draw < k): one step, then the upper 32 bits of the
  // 64-bit product state * k.  A range of 0 yields 0 (after its step).
  std::uint32_t Tirage(std::uint32_t k) {
    std::uint64_t p = static_cast<std::uint64_t>(Pas()) * k;
    return static_cast<std::uint32_t>(p >> 32);
  }

 private:
  std::uint32_t etat_;
};

// The program-wide generator.
TGenerateur& Generateur();

}  // namespace rorur
