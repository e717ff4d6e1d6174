// The criteria of "rorur-cli lister" (those of the search dialog), for the
// commands that take a list of verbs the same way.
#pragma once

#include <array>
#include <iosfwd>
#include <optional>

#include "Arguments.h"
#include "consultation/Criteres.h"

namespace rorur::cli {

struct TCriteresCli {
  TChoixCriteres choix;
  std::optional<std::array<bool, 3>> groupes;  // --groupe given: the groups kept
};

// --modele, --groupe, --auxiliaire, --emploi, --sauf, --liste, --sauf-liste
// and the switches of the usages (--intransitif...).
void OptionsCriteres(TArguments& a, TCriteresCli& criteres);
// The criteria, once the dialog's checks pass; otherwise nothing, after the
// usage error is printed.
std::optional<TCritereRecherche> ControlerCriteres(TCriteresCli& criteres, std::ostream& erreurs);

}  // namespace rorur::cli
