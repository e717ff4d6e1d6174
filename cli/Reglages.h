// What the commands that draw questions share: the settings the desktop
// program saved, read as it reads them at start-up, and whole numbers typed
// as option values.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "Sortie.h"
#include "core/Messages.h"
#include "core/Options.h"

namespace rorur::cli {

class TReglagesCli {
 public:
  // The settings' messages go to `erreurs`.
  explicit TReglagesCli(std::ostream& erreurs);
  TReglagesCli(const TReglagesCli&) = delete;
  TReglagesCli& operator=(const TReglagesCli&) = delete;

  // Reads `fichier`, or the program's own file when it is empty.  A file
  // named on the command line is the one wanted: false after its message
  // when it cannot be read (a usage error).  The program's own file may be
  // missing or damaged: then the defaults, as the program takes them.  The
  // tool never saves nor sets a file aside.
  bool Charger(const std::string& fichier);
  const TOptionsProgramme& Reglages() const { return reglages_; }

 private:
  std::ostream& erreurs_;
  TBoiteErreurs boite_;
  TOptionsProgramme reglages_;
};

// A number of at most ten digits, at most `max`; nothing for anything else.
std::optional<long> LireEntier(const std::string& s, long max);

}  // namespace rorur::cli
