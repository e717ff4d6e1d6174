// What a caller asks of the engine: one verb record as the lexicon gives it,
// with the voice, the auxiliary, the pronouns, the spelling and, for a verb
// that has two, the conjugation wanted.  TMoteurCnj::Conjuguer answers it
// with the grid; the preparation of the record is done there, once.
#pragma once

#include <cstdint>
#include <optional>

#include "core/Globals.h"

namespace rorur {

// Which conjugation of a verb that has two (DeuxFormes): its record as the
// lexicon gives it, or as the first or the second conjugation makes it.
enum class TConjugaison : std::uint8_t { Enregistree, Premiere, Seconde };

struct TRequeteCnj {
  // As the lexicon gives it: a catalogue model (210-255) and the reflexive
  // marker of an entry ("méfier (se)") are taken as they are.
  TInfoVerbe Verbe{};
  TVoix Voix = vActive;
  // For a verb that takes either auxiliary, the one chosen; otherwise, and
  // when empty, the record's.
  std::optional<TAuxiliaire> Auxiliaire;
  bool Feminin = false;         // elle, elles
  bool Rectifications = false;  // the spellings of the 1990 reform
  TConjugaison Conjugaison = TConjugaison::Enregistree;
};

// The catalogue's first-group models (210-255) are conjugated as the
// engine's generic first-group model.
constexpr int ModeleMoteur(int modele) { return ModelesCatalogue.Contient(modele) ? MpgAimer : modele; }

// Verbs with two conjugations, and the change the second one (or the first,
// for "saillir") makes to the record.  A catalogue model counts as the
// engine's.
bool DeuxFormes(const TInfoVerbe& verbe);
void AppliquerMorphologie(TInfoVerbe& verbe, int index);

// The record the engine conjugates for a request: the model it conjugates,
// the conjugation chosen, the infinitive without its reflexive marker, the
// auxiliary chosen.  Allocates nothing.
TInfoVerbe VerbeDeRequete(const TRequeteCnj& r);

}  // namespace rorur
