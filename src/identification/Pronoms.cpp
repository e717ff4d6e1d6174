/*
 * Splits a typed text into its leading "que", subject pronoun, reflexive pronoun and form, then
 * narrows search results to the matches those pronouns allow. DecomposerSaisie cleans the text,
 * strips each kind of pronoun at most once in that order, and combines their person sets.
 * FiltrerSelonPronoms reads only Personnes and Que from what DecomposerSaisie produced.
 */
#include "identification/Pronoms.h"

#include <array>

namespace rorur::ident {

namespace {

struct TPronom {
  std::string_view texte;  // with its blank or apostrophe
  TPersonneSet personnes;
};

// Person sets are bit masks: person p is bit p.
constexpr TPersonneSet P(int p) { return static_cast<TPersonneSet>(1u << p); }

// Each text carries its blank or apostrophe, so "il " never matches the front of "ils ...", nor
// "elle " that of "elles ...".
constexpr std::array<TPronom, 10> kSujets = {{
    {"je ", P(pJe)},
    {"j'", P(pJe)},
    {"tu ", P(pTu)},
    {"il ", P(pIl)},
    {"elle ", P(pIl)},
    {"on ", P(pIl)},
    {"nous ", P(pNous)},
    {"vous ", P(pVous)},
    {"ils ", P(pIls)},
    {"elles ", P(pIls)},
}};
constexpr std::array<TPronom, 8> kReflechis = {{
    {"me ", P(pJe)},
    {"m'", P(pJe)},
    {"te ", P(pTu)},
    {"t'", P(pTu)},
    {"se ", static_cast<TPersonneSet>(P(pIl) | P(pIls))},
    {"s'", static_cast<TPersonneSet>(P(pIl) | P(pIls))},
    {"nous ", P(pNous)},
    {"vous ", P(pVous)},
}};

// Takes a pronoun off the front of `s` when a form follows it.
template <std::size_t N>
bool Retirer(std::string_view& s, const std::array<TPronom, N>& pronoms, TPersonneSet& personnes) {
  // The first match in array order wins. The strict size test leaves a pronoun that nothing
  // follows, so "j'" typed alone stays the form.
  for (const auto& p : pronoms) {
    if (s.size() > p.texte.size() && s.substr(0, p.texte.size()) == p.texte) {
      s.remove_prefix(p.texte.size());
      personnes = p.personnes;
      return true;
    }
  }
  return false;
}

}  // namespace

TSaisieDecomposee DecomposerSaisie(std::string_view texte) {
  TSaisieDecomposee d;
  std::string propre;
  for (char c : Rogner(texte)) {
    if (c == '\x92') c = '\'';  // typographic apostrophe
    // A blank after a blank or an apostrophe is dropped, so "j'  aime" becomes "j'aime", which the
    // tables can match.
    if (c == ' ' && !propre.empty() && (propre.back() == ' ' || propre.back() == '\'')) continue;
    propre.push_back(static_cast<char>(MinusculeCp1252(static_cast<unsigned char>(c))));
  }
  d.Texte = propre;
  std::string_view s = propre;
  if (s.size() > 4 && s.substr(0, 4) == "que ") {
    s.remove_prefix(4);
    d.Que = true;
  } else if (s.size() > 3 && s.substr(0, 3) == "qu'") {
    s.remove_prefix(3);
    d.Que = true;
  }
  TPersonneSet sujet = 0, reflechi = 0;
  // The subject is taken first and the reflexive after it: in "nous nous lavons" the first "nous "
  // is the subject and the second the reflexive.
  Retirer(s, kSujets, sujet);
  d.Reflechi = Retirer(s, kReflechis, reflechi);
  // "se lave" allows il and ils; "ils se lavent" intersects to ils; "il nous voit" intersects to
  // nothing and keeps il.
  d.Personnes = sujet ? sujet : reflechi;
  if (sujet && reflechi) d.Personnes = static_cast<TPersonneSet>(sujet & reflechi);
  if (sujet && reflechi && !d.Personnes) d.Personnes = sujet;  // "il nous" ...: the subject decides
  d.Forme = std::string(s);
  return d;
}

std::vector<TResultat> FiltrerSelonPronoms(const std::vector<TResultat>& resultats,
                                           const TSaisieDecomposee& saisie) {
  // A reflexive pronoun alone filters nothing here, since ChercherSaisie has already chosen the
  // voice with it.
  if (!saisie.Personnes && !saisie.Que) return resultats;
  std::vector<TResultat> gardes;
  for (const auto& r : resultats) {
    TResultat g;
    g.Infinitif = r.Infinitif;
    g.Desinences.GroupeVb = r.Desinences.GroupeVb;
    for (int i = 0; i < r.Desinences.Nombre(); ++i) {
      const auto& d = r.Desinences[i];
      const TMode mode = ModeDuTemps(d.Tmp);
      // Imperative, infinitive and participle matches have no subject, so any typed person or que
      // excludes them.
      if (mode == ModeImp || mode == ModeInf || mode == ModePar) continue;
      if (saisie.Personnes && !ContientPersonne(saisie.Personnes, d.Prs)) continue;
      if (saisie.Que && mode != ModeSub) continue;
      g.Desinences.Ajouter(d);
    }
    if (g.Desinences.Nombre() > 0) gardes.push_back(g);
  }
  return gardes.empty() ? resultats : gardes;
}

}  // namespace rorur::ident
