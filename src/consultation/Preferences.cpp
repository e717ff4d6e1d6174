/*
 * Maps a screen class to the number of views offered, and writes the validated dialog choices into
 * the program options and the engine.
 */
#include "consultation/Preferences.h"

#include <algorithm>

namespace rorur {

// A class of 0 or below gives 1 view, class 1 gives 2, and any higher class gives 3.
int NombreVuesOffertes(int classeEcran) { return classeEcran <= 0 ? 1 : classeEcran == 1 ? 2 : 3; }

int IndexVueOfferte(int prAffichage, int offertes) {
  // The global view (2) is picked only when more than one view is offered, then capped at
  // offertes-1; for example, a stored 2 with 2 views offered gives index 1.
  const int index = (offertes > 1 && prAffichage == 2) ? 2 : prAffichage == 1 ? 1 : 0;
  return std::clamp(index, 0, std::max(offertes, 1) - 1);
}

void AppliquerPreferences(const TChoixPreferences& choix, TOptionsProgramme& options, TMoteurCnj& moteur) {
  // Each flag is stored as 0 or 1, whatever nonzero value the dialog gives.
  auto un = [](std::uint8_t v) { return static_cast<std::uint8_t>(v != 0 ? 1 : 0); };
  TPreferences& p = options.Preferences;
  const TPreferences& c = choix.Preferences;
  p.PrSauvePosition = un(c.PrSauvePosition);
  p.PrSauveRecherche = un(c.PrSauveRecherche);
  p.PrSauveClasser = un(c.PrSauveClasser);
  p.PrSauveIdentifier = un(c.PrSauveIdentifier);
  p.PrSauveConjuguer = un(c.PrSauveConjuguer);
  p.PrNouvOrtho = un(c.PrNouvOrtho);
  // Display values above 2 are capped at 2.
  p.PrAffichage = std::min<std::uint8_t>(c.PrAffichage, 2);
  options.NouvOrtho = p.PrNouvOrtho;
  moteur.NouvOrtho = p.PrNouvOrtho;
  options.CarSpeciauxPref = un(choix.CarSpeciaux);
  options.CarSpeciauxVisibles = options.CarSpeciauxPref;
  // The history flag is the inverse of EnregistrerReponses.
  options.PrSansHistorique = choix.EnregistrerReponses != 0 ? 0 : 1;
}

}  // namespace rorur
