/*
 * Maps each kind of mistake to the short French label used in feedback and summaries. Aucune gives
 * an empty label. Autre, and any stored number that matches no case, fall through to "autre".
 */
#include "exercises/GenreErreur.h"

#include "core/Cp1252.h"

namespace rorur {

std::string_view LibelleGenreErreur(TGenreErreur g) {
  switch (g) {
    case TGenreErreur::Aucune: return "";
    case TGenreErreur::AutreCellule: return "autre temps ou personne du verbe";
    case TGenreErreur::Surregularisation: return "verbe irrégulier conjugué comme un régulier"_w;
    case TGenreErreur::TerminaisonPersonne: return "terminaison de la personne";
    case TGenreErreur::AlternanceRadical: return "radical (ç, ge, consonne doublée, è/é)"_w;
    case TGenreErreur::Apostrophe: return "élision"_w;
    case TGenreErreur::PronomReflechi: return "pronom réfléchi"_w;
    case TGenreErreur::Auxiliaire: return "auxiliaire";
    case TGenreErreur::PlaceEn: return "place de « en » ou « y »"_w;
    case TGenreErreur::Accord: return "accord du participe";
    case TGenreErreur::Orthographe: return "orthographe";
    case TGenreErreur::Que: return "« que » du subjonctif"_w;
    case TGenreErreur::Personne: return "personne";
    case TGenreErreur::TraitUnion: return "trait d'union";
    case TGenreErreur::PronomSujet: return "pronom sujet";
    // Autre breaks out instead of returning, so it shares the final return with any value the
    // switch does not list.
    case TGenreErreur::Autre: break;
  }
  return "autre";
}

}  // namespace rorur
