// rorur-cli corriger: the diagnosis of the conjugation exercise for a typed
// answer to one question (verb, tense, person), or for a batch of questions.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace rorur::cli {

// `arguments` follow the word "corriger".  Exit status: 0 every answer was
// accepted, 1 at least one was not (or its question could not be asked), 2
// a usage error, 3 the lexicon could not be loaded.
int Corriger(const std::vector<std::string>& arguments, std::istream& entree, std::ostream& sortie,
             std::ostream& erreurs);

}  // namespace rorur::cli
