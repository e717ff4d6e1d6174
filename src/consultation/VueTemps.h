// What the view by tense shows for one tense: the caption of the
// conjugation box, the six lines in the chosen person order, the hints (the
// negative form of each line) and the lines of a sentence-form popup.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/DataCnj.h"
#include "engine/FlechirVb.h"

namespace rorur {

using TSixLignes = std::array<std::string, NbPersonnes>;

// "Présent de l'Indicatif à la voix active".
std::string LegendeTemps(int t, TVoix voix);

// The cell shown on each of the six lines: je, tu, il, nous, vous, ils when
// `ordrePronom` is 1 or the mood is impersonal or the imperative; otherwise
// je, tu, il, ils, nous, vous.
std::array<int, NbPersonnes> OrdreLignes(int t, int ordrePronom);

// The six lines of tense t as the engine left them ("/puis" after the first
// person of pouvoir in the present, "Ce verbe ne se conjugue pas à ce temps."
// when the tense is empty).
TSixLignes LignesTemps(const TMoteurCnj& m, int t);

// The hints of the six lines: the negative form of each cell.
TSixLignes BullesTemps(const TMoteurCnj& m, int t, bool bElision);

// The lines of the popup of a sentence form (1 negative, 2 interrogative,
// 3 interro-negative) for tense t.
TSixLignes LignesForme(const TMoteurCnj& m, int t, int forme, bool bElision, char carEAccent);

// pouvoir in the present indicative, active voice: the first person also
// reads "puis".
bool AvecPuis(const TMoteurCnj& m, int t);

}  // namespace rorur
