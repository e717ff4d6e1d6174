/*
 * Keeps the view state that sits beside the conjugation engine and rebuilds the display grid from
 * it. Each switch first asks the engine to change the voice, auxiliary or gender, and only when
 * the engine accepts does Actualiser copy the person order, elision flag, accent character and
 * sentence form into data_ and have it rewrite grille_. Ouvrir must run once the engine holds a
 * verb, since it reads VerbeCourant to set the remembered auxiliary and the elision. The free
 * functions below lay out the mood view's eight boxes, the status-bar texts, and the global view's
 * lines and infinitive hints, all read through Lignes.
 */
#include "consultation/EtatVue.h"

namespace rorur {

// data_ is built on the same engine that moteur_ refers to, so both see the verb it holds; being a
// reference member, moteur_ requires the engine to outlive this object.
TEtatVue::TEtatVue(TMoteurCnj& moteur) : moteur_(moteur), data_(moteur) {}

void TEtatVue::Lancer(const TVerbeChoisi& v) {
  ConjuguerVerbeChoisi(moteur_, v);
  // Lancer does not touch the grid; Ouvrir, which reads the newly held verb, resets the form and
  // calls Actualiser.
  ordrePronom_ = 1;
}

void TEtatVue::Ouvrir() {
  OuvrirVue(moteur_);
  const TInfoVerbe& v = moteur_.VerbeCourant;
  // Outside the active voice this is false, so a later ChangerVoix back to active passes auxEtre
  // until avoir is chosen again there.
  auxAvoirSel_ = moteur_.Voix == vActive && v.VbEmploi.VbAux == auxAvoir;
  elision_ = VerbeElide(v.VbNom.Vue(), v.VbEmploi.VbStatut);
  forme_ = FpAffirmative;
  Actualiser();
}

void TEtatVue::Actualiser() {
  // All flags are copied into data_ before SetDesinence rewrites grille_ for the current form.
  data_.OrdreTraditionnel = ordrePronom_ != 0;
  data_.bElision = elision_;
  data_.CarEAccent = CarEAccentDe(moteur_.NouvOrtho != 0);
  data_.SetDesinence(forme_, grille_);
}

void TEtatVue::ChangerForme(int forme) {
  // An out-of-range form such as 7 or -1 falls back to the affirmative (0) instead of reaching
  // past the four forms.
  forme_ = (forme >= FpAffirmative && forme < NbFormes) ? forme : FpAffirmative;
  Actualiser();
}

bool TEtatVue::ChangerVoix(TVoix voix) {
  // The engine receives the auxiliary for a return to the active voice: avoir if it was the last
  // choice, else être; a refused switch leaves the grid untouched.
  if (!rorur::ChangerVoix(moteur_, voix, auxAvoirSel_ ? auxAvoir : auxEtre)) return false;
  Actualiser();
  return true;
}

bool TEtatVue::ChangerAuxiliaire(TAuxiliaire aux) {
  // Refused outside the active voice without asking the engine.
  if (moteur_.Voix != vActive) return false;
  const bool change = rorur::ChangerAuxiliaire(moteur_, aux);
  // The remembered choice is read back from the engine only where the view offers the auxiliary
  // switch, and it is updated even when nothing changed.
  if (Commandes().Auxiliaire) auxAvoirSel_ = moteur_.VerbeCourant.VbEmploi.VbAux == auxAvoir;
  if (change) Actualiser();
  return change;
}

bool TEtatVue::ChangerGenre() {
  if (!rorur::ChangerGenre(moteur_)) return false;
  Actualiser();
  return true;
}

void TEtatVue::ChangerOrdre() {
  // Toggles between 1 and 0; only data_'s flag follows, since Lignes reorders at read time and
  // grille_ needs no rewrite.
  ordrePronom_ = 1 - ordrePronom_;
  data_.OrdreTraditionnel = ordrePronom_ != 0;
}

TSixLignes TEtatVue::Lignes(int t) const {
  TSixLignes l;
  const auto ordre = OrdreLignes(t, ordrePronom_);
  const auto& ligne = grille_[static_cast<std::size_t>(t)];
  // Line i takes the grid entry at ordre[i], so either order only permutes the same six texts of
  // row t.
  for (std::size_t i = 0; i < l.size(); ++i) l[i] = ligne[static_cast<std::size_t>(ordre[i])].Texte();
  // The suffix is added only to a nonempty first line that is not MsgTempsVide, in the affirmative
  // form, and where AvecPuis agrees for tense t.
  if (forme_ == FpAffirmative && AvecPuis(moteur_, t) && !l[0].empty() && l[0] != MsgTempsVide)
    l[0] += "/puis";
  return l;
}

// ---------------------------------------------------------------------------

TDispositionMode DispositionMode(TMode mode) {
  TDispositionMode d;
  d.Titres = {"Présent"_w,       "Imparfait"_w,        "Passé simple"_w,    "Futur simple"_w,
              "Passé composé"_w, "Plus-que-parfait"_w, "Passé antérieur"_w, "Futur antérieur"_w};
  // Every box starts hidden; each mood fills only its own boxes: indicative 8, subjunctive 4,
  // conditional 3, and imperative, infinitive and participle 2 each.
  d.Temps.fill(-1);
  switch (mode) {
    case ModeInd:
      d.Temps = {TpIndPre, TpIndImp, TpIndPsi, TpIndFsi, TpIndPco, TpIndPqp, TpIndPan, TpIndFan};
      break;
    case ModeSub:
      d.Temps[0] = TpSubPre;
      d.Temps[1] = TpSubImp;
      d.Temps[4] = TpSubPas;
      d.Temps[5] = TpSubPqp;
      d.Titres[4] = "Passé"_w;
      break;
    case ModeCnd:
      d.Temps[0] = TpCndPre;
      d.Temps[4] = TpCndPf1;
      d.Temps[5] = TpCndPf2;
      d.Titres[4] = "Passé 1° forme"_w;
      d.Titres[5] = "Passé 2° forme"_w;
      break;
    case ModeImp:
    case ModeInf:
    case ModePar: {
      static constexpr std::array<std::array<TTemps, 2>, 3> kPresentPasse = {
          {{TpImpPre, TpImpPas}, {TpInfPre, TpInfPas}, {TpParPre, TpParPas}}};
      // Subtracting ModeImp selects the row, which relies on ModeImp, ModeInf and ModePar being
      // consecutive in that order.
      const auto& pp = kPresentPasse[static_cast<std::size_t>(mode - ModeImp)];
      d.Temps[0] = pp[0];
      d.Temps[4] = pp[1];
      d.Titres[4] = "Passé"_w;
      break;
    }
  }
  return d;
}

std::array<std::string, 4> TextesEtat(TVoix voix, TMode mode, int forme, int genrePronom) {
  // A form outside 0..3 shows the first form label; any nonzero genrePronom selects the second
  // gender label.
  const std::size_t f = (forme >= 0 && forme < NbFormes) ? static_cast<std::size_t>(forme) : 0;
  return {" Voix " + std::string(LibVoix[voix]), " Mode " + std::string(LibModes[mode]),
          " Forme " + std::string(LibFormes[f]),
          " Genre " + std::string(LibGenres[genrePronom != 0 ? 1 : 0])};
}

TSixLignes LignesGlobales(const TEtatVue& etat, int t) {
  TSixLignes l = etat.Lignes(t);
  switch (ModeDuTemps(t)) {
    case ModeImp:
      // The three persons of the imperative on the first three lines.
      if (l[0].empty()) {
        l[0] = std::move(l[1]);
        l[1] = std::move(l[3]);
        l[2] = std::move(l[4]);
        l[3].clear();
        l[4].clear();
      }
      break;
    case ModeInf:
      l[4].clear();
      l[5].clear();
      break;
    case ModePar:
      // The compound participle right after the four forms of the past one.
      if (t == TpParPas) {
        // Only the past participle tense moves its sixth line into the fifth slot.
        l[4] = std::move(l[5]);
        l[5].clear();
      }
      break;
    default: break;
  }
  return l;
}

std::string BulleInfinitif(const TEtatVue& etat, int t) {
  const TVoix voix = etat.Moteur().Voix;
  // For example, the passive gives a hint for both infinitive tenses, while the pronominal voice
  // gives one only for TpInfPas.
  if (ModeDuTemps(t) != ModeInf || voix == vActive || (voix == vPronominale && t != TpInfPas)) return {};
  std::string r;
  for (const std::string& ligne : LignesGlobales(etat, t)) {
    if (ligne.empty()) continue;
    // Empty lines are skipped and '\r' goes only between kept lines, so lines "A", empty, "B" give
    // "A\rB" with no trailing separator.
    if (!r.empty()) r += '\r';
    r += ligne;
  }
  return r;
}

}  // namespace rorur
