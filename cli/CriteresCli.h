// The criteria of "rorur-cli lister" (those of the search dialog), for the
// commands that take a list of verbs the same way.
#pragma once

#include <array>
#include <iosfwd>
#include <optional>

#include "Arguments.h"
#include "consultation/Criteres.h"
#include "lexicon/LstVerbe.h"

namespace rorur::cli {

struct TCriteresCli {
  TChoixCriteres choix;
  std::optional<std::array<bool, 3>> groupes;  // --groupe given: the groups kept
};

// --modele, --groupe, --auxiliaire, --emploi, --sauf, the frequency lists
// (--liste and --sauf-liste, also written --frequence and --sauf-frequence)
// and the switches of the usages (--intransitif...).  A command whose own
// --liste means something else takes the frequency lists under their second
// names only.
void OptionsCriteres(TArguments& a, TCriteresCli& criteres, bool listeFrequence = true);
// Some criterion was given.
bool CriteresDonnes(const TCriteresCli& criteres);
// The criteria, once the dialog's checks pass; otherwise nothing, after the
// usage error is printed.
std::optional<TCritereRecherche> ControlerCriteres(TCriteresCli& criteres, std::ostream& erreurs);
// A list that no verb of the lexicon carries cannot be asked for (its box is
// disabled in the windows): false after the usage error.
bool ListesDisponibles(const TCriteresCli& criteres, const TLexique& lexique, std::ostream& erreurs);

}  // namespace rorur::cli
