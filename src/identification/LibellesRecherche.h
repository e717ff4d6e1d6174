// The words of identification, shared by the search window and the command
// line: a match as the window words it, and the message of a result code.
// Texts are Windows-1252.
#pragma once

#include <string>
#include <string_view>

#include "identification/SearchVbInf.h"

namespace rorur::ident {

// "Actif : Indicatif Présent à la 1° personne du pluriel",
// "Passif : Participe Passé au féminin-pluriel", "Actif : Infinitif Présent".
std::string LibelleDesinence(const TInfoDesinence& d);

// The message of a result code other than 0, without its final full stop
// ("\r" separates the lines of the -4 checklist); empty for 0 or an unknown code.
std::string_view MessageRecherche(int code);

// When matches were left out of a verb's fifteen: "… et 3 autres
// correspondances"; empty otherwise.
std::string LibelleNonRetenues(const TDesinence& des);

}  // namespace rorur::ident
