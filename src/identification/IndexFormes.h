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

  std::size_t Nombre() const { return entrees_.size(); }
  std::size_t Octets() const {
    return entrees_.capacity() * sizeof(std::uint64_t) + debuts_.capacity() * sizeof(std::uint32_t);
  }

 private:
  static std::uint64_t Hacher(std::string_view mot);

  // The entries sorted by bucket (the high bits of the word's hash): each
  // holds the low half of the hash and the cell.  Bucket b is
  // entrees_[debuts_[b], debuts_[b + 1]).
  std::vector<std::uint64_t> entrees_;
  std::vector<std::uint32_t> debuts_;
  int decalage_ = 64;
};

}  // namespace rorur::ident
