// "rorur-cli statistiques": counts of the lexicon by group, model, auxiliary
// kind, status flag and frequency list.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace rorur::cli {

// `arguments` starts with the command name.  Returns 0, 2 on a usage error,
// 3 when the lexicon cannot be loaded.
int Statistiques(const std::vector<std::string>& arguments, std::ostream& sortie, std::ostream& erreurs);

}  // namespace rorur::cli
