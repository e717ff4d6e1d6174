/*
 * Runs the Leitner schedule: ApresReponse turns an item's state and an answer into its next state,
 * with EstDu deciding whether a right answer moves it up a box.
 */
#include "history/Leitner.h"

namespace rorur {

int IntervalleLeitner(int boite) {
  if (boite < 1) return 1;
  if (boite > NbBoitesLeitner) boite = NbBoitesLeitner;
  return 1 << (boite - 1);
}

bool EstDu(const TEtatLeitner& e, std::int64_t jour) {
  return e.Boite >= 1 && e.Boite <= NbBoitesLeitner && e.Echeance <= jour;
}

std::optional<TEtatLeitner> ApresReponse(const std::optional<TEtatLeitner>& avant, bool juste,
                                         std::int64_t jour) {
  if (!juste) return TEtatLeitner{1, jour + IntervalleLeitner(1)};
  if (!avant) return std::nullopt;
  if (!EstDu(*avant, jour)) return avant;
  const int boite = avant->Boite + 1;
  // Leaving box 5 keeps the old due day, since EstDu never holds for the known box.
  if (boite > NbBoitesLeitner) return TEtatLeitner{BoiteAcquise, avant->Echeance};
  return TEtatLeitner{boite, jour + IntervalleLeitner(boite)};
}

}  // namespace rorur
