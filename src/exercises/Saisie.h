// The characters the answer fields of the exercise windows accept: every
// other typed character is dropped (the windows handle Backspace
// themselves).  Characters are Windows-1252.
#pragma once

namespace rorur {

enum class TChampSaisie {
  Conjugaison,  // the conjugated form
  Infinitif,    // identification: the infinitive (typed letters become small)
  Mode,         // identification: the mood (capitals kept: the labels have one)
  Temps,        // identification: the tense
  Personne,     // identification: the person
};

// The character that a key press puts into the field, or '\0' when the
// field drops it.
char CaractereSaisi(TChampSaisie champ, char c);

}  // namespace rorur
