// rorur-cli exercice: the three exercises in the terminal, with the options
// stored by the desktop program.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace rorur::cli {

// `arguments` follow the word "exercice".  When the input is the terminal,
// a prompt is written before each answer.  Exit status: 0, 1 when no
// question can be drawn under the options, 2 a usage error, 3 the lexicon
// could not be loaded.
int Exercice(const std::vector<std::string>& arguments, std::istream& entree, std::ostream& sortie,
             std::ostream& erreurs);

}  // namespace rorur::cli
