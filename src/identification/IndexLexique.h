// A quick answer to "could the lexicon hold this text?", asked before the
// lexicon's own lookup, whose collation key costs far more: most texts that
// the ending analysis proposes are not verbs at all.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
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
  // goes straight to the lexicon.  A text in the 1990 spelling of an entry
  // that has no entry of its own in it (rentrainer for rentraîner) gives
  // that entry's position: the views write its forms so.
  int Position(std::string_view texte) const;

 private:
  // The hash of the reduction; false when the text holds a character that
  // the reduction does not know.
  static bool Empreinte(std::string_view texte, std::uint64_t& h);

  const TLexique& lexique_;
  std::vector<std::uint64_t> table_;  // open addressing, 0 = free
  std::uint64_t masque_ = 0;
  bool complet_ = true;                                  // every entry reduces
  std::vector<std::pair<std::string, int>> rectifiees_;  // sorted by text
};

}  // namespace rorur::ident
