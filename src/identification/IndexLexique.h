// A quick answer to "could the lexicon hold this text?", asked before the
// lexicon's own lookup, whose collation key costs far more: most texts that
// the ending analysis proposes are not verbs at all.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "lexicon/LstVerbe.h"

namespace rorur::ident {

class TIndexLexique {
 public:
  explicit TIndexLexique(const TLexique& lexique);

  // The position TLexique::Position gives, or -1.  A text is first reduced
  // to its bare letters (no case, accent, ligature, blank, hyphen,
  // apostrophe or parenthesis): texts that the lexicon's collation finds
  // equal always reduce alike, so a reduction absent from the index settles
  // the answer without the collation.  A text holding any other character
  // goes straight to the lexicon.
  int Position(std::string_view texte) const;

 private:
  // The hash of the reduction; false when the text holds a character that
  // the reduction does not know.
  static bool Empreinte(std::string_view texte, std::uint64_t& h);

  const TLexique& lexique_;
  std::vector<std::uint64_t> table_;  // open addressing, 0 = free
  std::uint64_t masque_ = 0;
  bool complet_ = true;  // every entry reduces
};

}  // namespace rorur::ident
