// The voice and the auxiliary asked on the command line for a typed verb,
// checked as the views check their switches, with the tool's French
// messages (Windows-1252).
#pragma once

#include <optional>
#include <string_view>

#include "engine/RequeteCnj.h"

namespace rorur::cli {

// `r` holds the verb as typed, in the voice its typed form gave (the
// pronominal voice of "se méfier").  Sets the voice and the auxiliary asked
// on it, or answers why they cannot be (empty when they can).
std::string_view ChoisirVoixEtAuxiliaire(TRequeteCnj& r, std::optional<TVoix> voix,
                                         std::optional<TAuxiliaire> auxiliaire);

}  // namespace rorur::cli
