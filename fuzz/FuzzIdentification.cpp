// libFuzzer target of the identification: any bytes typed into the search
// get a result code, and a found verb carries from one to fifteen valid
// matches.  The first byte chooses the spelling (bit 0: 1990 spellings) and
// whether the whole text is read too (bit 1), with its nearest forms when it
// reads as nothing (bit 2); the rest is the typed text, in Windows-1252.
//
// The lexicon is RORUR_FUZZ_LEXIQUE when set, else the data file of the
// source tree.
#include <cstdint>
#include <string_view>

#include "Commun.h"
#include "identification/Identifieur.h"
#include "identification/LibellesRecherche.h"
#include "identification/SearchVbInf.h"

using rorur::fuzz::Lexique;
using rorur::fuzz::Verifier;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t taille) {
  using namespace rorur;
  static ident::TRechercheInfinitif recherche(Lexique());
  if (taille == 0) return 0;
  recherche.Moteur().NouvOrtho = data[0] & 1;
  const std::string_view texte(reinterpret_cast<const char*>(data + 1), taille - 1);

  const int code = recherche.ChercherInfinitif(texte);
  Verifier(code <= 0 && code >= -7);
  Verifier((code == 0) == !recherche.ListeResultats().empty());
  Verifier(recherche.FormeSaisie().size() <= 50);
  if (code != 0) Verifier(!ident::MessageRecherche(code).empty());
  for (const auto& r : recherche.ListeResultats()) {
    Verifier(Lexique().VerbeExiste(r.Infinitif));
    const auto& d = r.Desinences;
    Verifier(d.Nombre() >= 1 && d.Nombre() <= ident::MaxDesinences && d.NbNonRetenues >= 0);
    for (int i = 0; i < d.Nombre(); ++i) {
      Verifier(d[i].Tmp < NbTemps && d[i].Prs < NbPersonnes && d[i].Vox <= vPronominale);
      Verifier(!ident::LibelleDesinence(d[i]).empty());
    }
  }
  if (!(data[0] & 2)) return 0;

  // The whole text: sentence forms, inverted pronouns, hyphens, "?", and
  // the nearest forms.
  static ident::TIdentifieur identifieur(Lexique());
  identifieur.DefinirOrthographe(data[0] & 1);
  const auto verifierLecture = [](const ident::TLecture& l) {
    Verifier(Lexique().VerbeExiste(l.Infinitif));
    Verifier(l.Tmp < NbTemps && l.Prs < NbPersonnes && l.Vox <= vPronominale && l.Forme < 4);
    Verifier(!ident::LibelleCourt(l).empty());
  };
  if (data[0] & 4) {
    const ident::TIdentification id = identifieur.Identifier(texte, 5);
    Verifier((id.Code == 0) == !id.Lectures.empty());
    Verifier(id.Suggestions.size() <= 5 && (id.Lectures.empty() || id.Suggestions.empty()));
    for (const auto& l : id.Lectures) verifierLecture(l);
    for (const auto& s : id.Suggestions) {
      // A suggestion is a text that reads as what it is said to be.
      Verifier(!s.Texte.empty() &&
               s.Texte.size() <= ident::TIdentifieur::MaxTexte + ident::TIdentifieur::MaxMot);
      Verifier(!s.Lectures.empty());
      for (const auto& l : s.Lectures) verifierLecture(l);
    }
  } else {
    for (const auto& l : identifieur.Lire(texte)) verifierLecture(l);
  }
  return 0;
}
