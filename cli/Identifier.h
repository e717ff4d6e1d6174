// rorur-cli identifier: the infinitive, mood, tense, person and voice of
// typed conjugated forms.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace rorur::cli {

// `arguments` follow the word "identifier".  Exit status: 0 every form was
// identified, 1 at least one was not, 2 a usage error, 3 the lexicon could
// not be loaded.
int Identifier(const std::vector<std::string>& arguments, std::istream& entree, std::ostream& sortie,
               std::ostream& erreurs);

}  // namespace rorur::cli
