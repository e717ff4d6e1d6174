// rorur-cli run in-process: its exit code and what it wrote on each stream.
#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Commandes.h"
#include "Fixture.h"

namespace rorur::test {

struct TResultatCli {
  int code;
  std::string sortie, erreurs;
};

// The arguments as typed after "rorur-cli", as they are.
inline TResultatCli ExecuterCli(const std::vector<std::string>& args, const std::string& entree = {}) {
  std::istringstream in(entree);
  std::ostringstream out, err;
  const int code = cli::Executer(args, in, out, err);
  return {code, out.str(), err.str()};
}

// The same on the test lexicon.
inline TResultatCli LancerCli(std::vector<std::string> args, const std::string& entree = {}) {
  args.push_back("--lexique");
  args.push_back(CheminLexique());
  return ExecuterCli(args, entree);
}

}  // namespace rorur::test
