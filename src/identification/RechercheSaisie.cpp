/*
 * Runs the search for a typed text and shapes the answer that the window shows. The first
 * ChercherSaisie splits off the pronouns and searches the bare form with TRechercheInfinitif. It
 * then filters by the pronouns, using a marker match to tell that nothing agreed. The second
 * ChercherSaisie tries TIdentifieur on the whole text first, then falls back on the first and adds
 * suggestions. InfinitifAConjuguer turns a found verb into the text the conjugation opens with.
 */
#include "identification/RechercheSaisie.h"

#include "identification/Pronoms.h"

#include <algorithm>
#include <iterator>

namespace rorur::ident {

namespace {

// A match that no pronoun agrees with: an infinitive has no person.  Added
// to the verbs found before the pronouns choose, it stays only when nothing
// agreed, which tells that every match was given back.
TResultat TemoinSansPersonne() {
  TResultat t;
  t.Desinences.Ajouter({TpInfPre, pJe, vActive});
  return t;  // no infinitive: no verb found is ever mistaken for it
}

bool FinitPar(std::string_view s, std::string_view fin) {
  return s.size() >= fin.size() && s.substr(s.size() - fin.size()) == fin;
}

}  // namespace

TReponseRecherche ChercherSaisie(TRechercheInfinitif& recherche, std::string_view texte) {
  TReponseRecherche r;
  const TSaisieDecomposee saisie = DecomposerSaisie(texte);
  // The flag steers the search while it runs and is cleared before returning, so it never carries
  // over into a later search.
  recherche.VoixPronominaleSaisie = saisie.Reflechi;
  r.Code = recherche.ChercherInfinitif(saisie.Forme);
  if (r.Code != RechTrouve && saisie.Reflechi) {
    recherche.VoixPronominaleSaisie = false;
    r.Code = recherche.ChercherInfinitif(saisie.Forme);
  }
  recherche.VoixPronominaleSaisie = false;
  r.PronomsSaisis = saisie.AvecPronoms();
  r.Forme = r.PronomsSaisis ? saisie.Texte : std::string(recherche.FormeSaisie());
  if (r.Code != RechTrouve) return r;

  std::vector<TResultat> trouves = recherche.ListeResultats();
  // The marker is pushed last and the filter keeps order, so when it survives it is the last
  // element, recognised by its empty infinitive.
  trouves.push_back(TemoinSansPersonne());
  r.Lectures = FiltrerSelonPronoms(trouves, saisie);
  const bool temoinGarde = !r.Lectures.empty() && r.Lectures.back().Infinitif.Vide();
  if (temoinGarde) r.Lectures.pop_back();
  for (TResultat& l : r.Lectures) l.Desinences.Trier();
  // The marker also survives when no person or que was typed, because nothing is filtered then.
  // Only with persons or que does its survival mean that nothing agreed.
  r.PronomsSansAccord = temoinGarde && (saisie.Personnes != 0 || saisie.Que);
  return r;
}

TReponseRecherche ChercherSaisie(TRechercheInfinitif& recherche, TIdentifieur& identifieur,
                                 std::string_view texte) {
  identifieur.DefinirOrthographe(recherche.Moteur().NouvOrtho != 0);
  TIdentification id = identifieur.Identifier(texte);
  if (id.Code != RechTrouve) {
    TReponseRecherche r = ChercherSaisie(recherche, texte);
    // A found answer whose pronouns agree is returned as is. Otherwise the suggestions are added,
    // and the code stays found when the form itself was found: "je chantons" gives chanter's
    // matches plus suggestions.
    if (r.Code == RechTrouve && !r.PronomsSansAccord) return r;
    // "je chantons": what the form alone is, and what comes close.
    if (r.Code != RechTrouve) r.Code = id.Code;
    r.Suggestions = std::move(id.Suggestions);
    return r;
  }
  TReponseRecherche r;
  r.Code = RechTrouve;
  r.Forme = id.Forme;
  r.PronomsSaisis = DecomposerSaisie(id.Forme).AvecPronoms();
  // Readings are grouped per verb in first-seen order. Details[i] holds the readings of
  // Lectures[i], so the two vectors grow together.
  for (const auto& l : id.Lectures) {
    auto it = std::find_if(r.Lectures.begin(), r.Lectures.end(),
                           [&](const TResultat& x) { return x.Infinitif == l.Infinitif; });
    if (it == r.Lectures.end()) {
      TResultat nouveau;
      nouveau.Infinitif = l.Infinitif;
      r.Lectures.push_back(nouveau);
      r.Details.emplace_back();
      it = std::prev(r.Lectures.end());
    }
    it->Desinences.Ajouter({l.Tmp, l.Prs, l.Vox});
    r.Details[static_cast<std::size_t>(it - r.Lectures.begin())].push_back(l);
  }
  return r;
}

std::string InfinitifAConjuguer(const TSuggestion& suggestion, const TLexique& lexique) {
  if (suggestion.Lectures.empty()) return {};
  const TLecture& l = suggestion.Lectures.front();
  TResultat r;
  r.Infinitif = l.Infinitif;
  r.Desinences.Ajouter({l.Tmp, l.Prs, l.Vox});
  return InfinitifAConjuguer(r, lexique);
}

std::string InfinitifAConjuguer(const TResultat& lecture, const TLexique& lexique) {
  const std::string_view infinitif = lecture.Infinitif.Vue();
  if (FinitPar(infinitif, " (se)") || FinitPar(infinitif, " (s')")) return AvecPronomEnTete(infinitif);
  const TDesinence& d = lecture.Desinences;
  // The verb counts as pronominal only when it has at least one match and every match is in the
  // pronominal voice.
  bool pronominale = d.Nombre() > 0;
  for (int i = 0; i < d.Nombre(); ++i) pronominale = pronominale && d[i].Vox == vPronominale;
  if (!pronominale) return std::string(infinitif);
  const int position = lexique.Position(infinitif);
  // An infinitive missing from the lexicon gets status 0 for the elision test.
  const std::uint32_t statut = position >= 0 ? lexique.ParamVerbe(position).VbStatut : 0;
  return (VerbeElide(infinitif, statut) ? "s'" : "se ") + std::string(infinitif);
}

}  // namespace rorur::ident
