/*
 * Decides whether a list can become a booklet and builds the page of one lexicon entry. It loads
 * the entry into a new engine, wraps the engine in a view state and passes that state to
 * ComposerPage.
 */
#include "impression/Livret.h"

#include "core/Cp1252.h"

namespace rorur {

namespace {

// "9 760": the thousands apart, as a French reader writes them.
std::string Nombre(int n) {
  std::string chiffres = std::to_string(n), r;
  for (std::size_t i = 0; i < chiffres.size(); ++i) {
    // The digits are grouped in threes from the right: for 9760, the size is 4 and at i = 1 we get
    // 4 - 1 = 3, so a space goes before the 7, giving "9 760".
    if (i > 0 && (chiffres.size() - i) % 3 == 0) r += ' ';
    r += chiffres[i];
  }
  return r;
}

}  // namespace

std::string RefusLivret(int nombre) {
  // An empty or negative count gets the "no verb" refusal; an empty result, returned up to
  // VerbesLivretMax, means accepted.
  if (nombre <= 0) return std::string("La liste ne compte aucun verbe : il n'y a rien à imprimer"_w);
  if (nombre <= VerbesLivretMax) return {};
  return "La liste compte " + Nombre(nombre) + " verbes ; un livret en imprime " + Nombre(VerbesLivretMax) +
         std::string(" au plus.\rRéduisez la liste par une recherche (modèle ou critères)"_w);
}

std::string TitreEntree(std::string_view entree) { return AvecPronomEnTete(entree); }

TPageVerbe PageEntree(const TLexique& lexique, int position, bool nouvOrtho, bool feminin, int forme) {
  TMoteurCnj m;
  // The gender and spelling settings go into the engine before loading, because ChargerEntree
  // keeps what the engine already holds.
  m.InfoEtre = lexique.InfoEtre();
  m.NouvOrtho = nouvOrtho ? 1 : 0;
  TEtatVue etat(m);
  // A position outside the lexicon gives a default, empty page.
  if (!ChargerEntree(m, lexique, position)) return {};
  etat.Ouvrir();
  // As the view's switch: an impersonal verb keeps "il".
  if (feminin) etat.ChangerGenre();
  etat.ChangerForme(forme);
  return ComposerPage(etat, &lexique);
}

}  // namespace rorur
