// "rorur-cli grille": the conjugation of plain lexicon lines, for the lexicon
// builder and its comparison with other conjugation tables.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace rorur::cli {

// `arguments` starts with the command name.  Returns 0, 1 when a line could
// not be read, 2 on a usage error.
int Grille(const std::vector<std::string>& arguments, std::istream& entree, std::ostream& sortie,
           std::ostream& erreurs);

}  // namespace rorur::cli
