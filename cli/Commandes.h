// The command-line tool over the core library: conjugate, list, identify.
// Everything it says is French; its texts are UTF-8.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace rorur::cli {

// Runs one command line (without the program name) and returns the exit
// status: 0 success, 1 a verb or a form was refused, 2 a usage error, 3 the
// lexicon could not be loaded, 4 the output could not be written or an
// input line was too long (see Sortie.h).  Every command goes through it, so
// its output is always checked.
int Executer(const std::vector<std::string>& arguments, std::istream& entree, std::ostream& sortie,
             std::ostream& erreurs);

}  // namespace rorur::cli
