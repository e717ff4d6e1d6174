// The help contexts: the number a window, a tab or a command gives to F1,
// which help/contextes.tsv maps to a help page (the numbers are those of the
// table).
#pragma once

namespace rorur {

enum TContexteAide : int {
  AideMessages = 0,  // a message box with no topic of its own
  AideMenuVerbe = 1,
  AideSelection = 4,
  AideChoixMorphologique = 5,
  AideQuitter = 7,
  AideFenetrePrincipale = 8,
  AideMenuTest = 9,
  AideExerciceClasser = 10,
  AideExerciceIdentifier = 11,
  AideExerciceConjuguer = 12,
  AideOptionsClasser = 14,
  AideOptionsIdentifier = 15,
  AideOptionsConjuguer = 16,
  AideModele = 42,  // the pattern of the criteria dialog
  AideCriteres = 43,
  AideRechercheInfinitif = 45,
  AideOngletGroupe = 46,
  AideOngletPersonneConjuguer = 47,
  AideOngletPersonneIdentifier = 48,
  AideOngletModeTempsConjuguer = 49,
  AideOngletModeTempsIdentifier = 57,
  AidePreferences = 59,
  AideConjugaisonTemps = 66,
  AideConjugaisonMode = 67,
  AideInfoVerbe = 68,
  AideConjugaisonGlobale = 69,
  AideOngletFrequence = 74,
};

}  // namespace rorur
