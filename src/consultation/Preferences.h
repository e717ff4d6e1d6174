// The preferences dialog without its widgets: the views a screen offers, the
// item selected for the stored view, and what validating writes.
#pragma once

#include <cstdint>

#include "core/Options.h"
#include "engine/FlechirVb.h"

namespace rorur {

// How many views the dialog offers for a screen class: by tense always, by
// mode above 640 pixels, the global view above 800.
int NombreVuesOffertes(int classeEcran);
// The item selected for the stored view: a view the screen does not offer
// falls back to the largest one offered.
int IndexVueOfferte(int prAffichage, int offertes);

struct TChoixPreferences {
  TPreferences Preferences;
  std::uint8_t CarSpeciaux = 0;
  std::uint8_t EnregistrerReponses = 1;  // the answers go into the history
};

// "Valider": the preferences and the special-character preference are stored,
// the 1990 spelling takes effect at once in the engine, and the
// special-character bars follow from the next start.
void AppliquerPreferences(const TChoixPreferences& choix, TOptionsProgramme& options, TMoteurCnj& moteur);

}  // namespace rorur
