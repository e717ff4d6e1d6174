// The kind of a learner's mistake, as the feedback tells it apart: the
// explanation line under a diagnosis, the suggestions of the identification,
// the record of answers and the summary of progress all speak of it.
// The values are stored: add new kinds at the end, never renumber.
#pragma once

#include <cstdint>
#include <string_view>

namespace rorur {

enum class TGenreErreur : std::uint8_t {
  Aucune = 0,               // right answer, or nothing known
  AutreCellule = 1,         // a right form of the verb for another tense, mood or person
  Surregularisation = 2,    // an irregular verb conjugated like a regular one
  TerminaisonPersonne = 3,  // the ending of another person
  AlternanceRadical = 4,    // ç, ge, doubled consonant, è/é of the stem
  Apostrophe = 5,           // missing or wrong elision
  PronomReflechi = 6,       // missing or wrong reflexive pronoun
  Auxiliaire = 7,           // avoir for être or the reverse
  PlaceEn = 8,              // en or y out of place
  Accord = 9,               // agreement of the participle
  Orthographe = 10,         // a spelling slip: accent, doubled letter, silent letter
  Que = 11,                 // missing or wrong "que" of the subjunctive
  Personne = 12,            // the pronoun of another person
  Autre = 13,               // wrong, with no kind the program can tell
  TraitUnion = 14,          // missing hyphen between the imperative and its pronoun
  PronomSujet = 15,         // subject pronoun missing, or given to the imperative
};
constexpr int NbGenresErreur = 16;

// A short French label of the kind, Windows-1252 ("auxiliaire", "accord"...).
std::string_view LibelleGenreErreur(TGenreErreur g);

}  // namespace rorur
