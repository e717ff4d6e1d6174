// Every one-word form that the engine writes for the verbs of the lexicon
// (simple tenses, imperative, infinitive, present participle, past
// participle with its agreement), in both spellings, with the cells that
// hold it.  The suggestions look up thousands of changed words for one
// typed text: the ending analysis, which conjugates its candidates, could
// not answer them fast enough.  Built once, at the first suggestion.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Globals.h"
#include "lexicon/LstVerbe.h"

namespace rorur::ident {

// Bits of TFormeIndexee::Orthographes.
enum : std::uint8_t { OrthoTraditionnelle = 1, OrthoNouvelle = 2 };

struct TFormeIndexee {
  int Position = -1;  // in the lexicon
  TTemps Tmp = TpInfPre;
  std::uint8_t Prs = 0;           // the person; for TpParPas the agreement form 0-3
  std::uint8_t Orthographes = 0;  // spellings that write it
  std::uint8_t Morphologie = 0;   // 1: the second conjugation of a verb that has two
};

class TIndexFormes {
 public:
  // `toutConjuguer`: conjugates every verb in the 1990 spelling too, instead
  // of only those whose words it may change (for the tests).
  explicit TIndexFormes(const TLexique& lexique, bool toutConjuguer = false);
  TIndexFormes(const TIndexFormes&) = delete;
  TIndexFormes& operator=(const TIndexFormes&) = delete;

  // Every cell that writes the word (Windows-1252, small letters).
  void Chercher(std::string_view mot, std::vector<TFormeIndexee>& out) const;
  bool Contient(std::string_view mot) const;

  // Whether some form has the word's skeleton: its letters without accents,
  // a doubled letter once, no e between g and a, o or u, no silent final
  // letters.  The cheap slips (an accent, a doubled letter, c/ç, g/ge, a
  // silent final letter) keep the skeleton: when no form has it, no form is
  // cheap slips away (a few words answer yes in vain).
  bool SqueletteConnu(std::string_view mot) const;
  static std::uint64_t Squelette(std::string_view mot);

  std::size_t Nombre() const { return entrees_.size(); }
  // A sum of every entry, to compare two indexes.
  std::uint64_t Empreinte() const {
    std::uint64_t h = 0;
    for (std::uint64_t x : entrees_) h = h * 0x100000001B3ull + x;
    return h;
  }
  std::size_t Octets() const {
    return entrees_.capacity() * sizeof(std::uint64_t) + debuts_.capacity() * sizeof(std::uint32_t) +
           (presents_.capacity() + squelettes_.capacity()) * sizeof(std::uint64_t);
  }

 private:
  static std::uint64_t Hacher(std::string_view mot);
  static void Marquer(std::vector<std::uint64_t>& bits, std::uint64_t h) {
    bits[(h >> 6) & masqueBits_] |= 1ull << (h & 63);
  }
  static bool Marque(const std::vector<std::uint64_t>& bits, std::uint64_t h) {
    return !bits.empty() && (bits[(h >> 6) & masqueBits_] >> (h & 63)) & 1u;
  }
  static constexpr std::uint64_t masqueBits_ = (1u << 16) - 1;  // 2^22 bits

  // One bit a word's hash, then one a skeleton's: most words looked up are
  // no form, and a bit answers them without the table.
  std::vector<std::uint64_t> presents_, squelettes_;

  // The entries sorted by bucket (the high bits of the word's hash): each
  // holds the high bits of the hash and the cell.  Bucket b is
  // entrees_[debuts_[b], debuts_[b + 1]).
  std::vector<std::uint64_t> entrees_;
  std::vector<std::uint32_t> debuts_;
};

}  // namespace rorur::ident
