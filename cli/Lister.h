// "rorur-cli lister": the entries of the lexicon, all of them or those that
// answer the criteria of the selection window's search (pattern, group,
// auxiliary, usage, frequency lists).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace rorur::cli {

// `arguments` starts with the command name.  Returns 0, 2 on a usage error
// or criteria the search dialog would refuse, 3 when the lexicon cannot be
// loaded.
int Lister(const std::vector<std::string>& arguments, std::ostream& sortie, std::ostream& erreurs);

}  // namespace rorur::cli
