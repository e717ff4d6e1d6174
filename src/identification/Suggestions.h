// What a learner meant by a text that reads as nothing: the mistakes
// learners make, each with a cost, give the texts that the program writes
// nearest to it.
//
// The text is parted into its frame (que, subject, ne ... pas, reflexive
// pronoun, en, y, the pronouns tied after the verb) and its verb words (one,
// or an auxiliary and a participle, or avoir, "été" and a participle).  The
// verb word is read as it stands, changed by a spelling slip (an accent, a
// doubled letter, a silent final letter, c/ç, g/ge cost little), or read as
// a stem that some verb shows with an ending of some tense and person (an
// irregular verb conjugated like a regular one: "vous faisez", "il a
// prendu").  Each reading gives the cell that the frame calls for (the
// person of the subject, the subjunctive after "que", the participle after
// the auxiliary), the voice and auxiliary that the verb takes, and the
// agreement; the line that the views write for that cell is the suggestion.
// A suggestion's cost adds the cost of each mistake mended and the verb's
// usage: a likely mistake on a common verb comes before a slip on a rare
// one, and a crude verb never before a neutral one.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/GenreErreur.h"
#include "identification/IndexFormes.h"
#include "lexicon/LstVerbe.h"

namespace rorur::ident {

struct TSuggestion;
struct TEtatSuggestions;

class TSuggesteur {
 public:
  explicit TSuggesteur(const TLexique& lexique);
  ~TSuggesteur();
  TSuggesteur(const TSuggesteur&) = delete;
  TSuggesteur& operator=(const TSuggesteur&) = delete;

  // The nearest texts (at most `max`), cheapest first.  `texte` is cleaned
  // as NormaliserTexte does; `nouvOrtho` is the spelling preferred.
  std::vector<TSuggestion> Suggerer(const std::string& texte, bool nouvOrtho, int max);

  // The index of every one-word form, built at its first use.
  const TIndexFormes& Index();

  // The cost a verb's usage adds to a suggestion: 0 for the commonest verb,
  // more for a rarer one, more than any mistake for a crude verb.
  double CoutUsage(int position) const;
  // What the entry of the spelling not chosen adds ("connaitre" in the
  // traditional spelling).
  double CoutOrthographe(int position, bool nouvOrtho);

 private:
  const TLexique& lexique_;
  std::unique_ptr<TIndexFormes> index_;
  std::unique_ptr<TEtatSuggestions> etat_;
  bool avecRangs_ = false;  // the lexicon ranks its verbs
};

}  // namespace rorur::ident
