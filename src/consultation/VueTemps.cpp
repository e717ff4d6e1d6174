/*
 * Builds what the conjugation view shows for one tense and applies the view's commands to the
 * engine. Lines follow OrdreLignes: plain lines come from GrilleCnj, hints from a TDataCnj row.
 * The Changer functions first check what CommandesVue allows, then change the voice, auxiliary or
 * pronoun gender in place and reconjugate from the engine's own request. When refused, they return
 * false and change nothing.
 */
#include "consultation/VueTemps.h"

namespace rorur {

std::string LegendeTemps(int t, TVoix voix) {
  const TMode m = ModeDuTemps(t);
  const auto& lib = LibTempsMode[static_cast<std::size_t>(t)];
  std::string r(lib.Temps);
  // The elided article goes with ModeInd, ModeImp and ModeInf, and "du" with every other mode.
  r += (m == ModeInd || m == ModeImp || m == ModeInf) ? " de l'" : " du ";
  r += lib.Mode;
  r += " à la voix "_w;
  r += LibVoix[voix];
  return r;
}

std::array<int, NbPersonnes> OrdreLignes(int t, int ordrePronom) {
  const TMode m = ModeDuTemps(t);
  if (ordrePronom == 1 || m == ModeImp || m == ModeInf || m == ModePar) return {0, 1, 2, 3, 4, 5};
  return {0, 1, 2, 5, 3, 4};
}

bool AvecPuis(const TMoteurCnj& m, int t) {
  return t == TpIndPre && m.Voix == vActive && m.VerbeCourant.VbNom == "pouvoir";
}

namespace {

bool ToutesVides(const TSixLignes& l) {
  for (const auto& x : l)
    if (!x.empty()) return false;
  return true;
}

}  // namespace

TSixLignes LignesTemps(const TMoteurCnj& m, int t, int ordrePronom) {
  TSixLignes l;
  const auto ordre = OrdreLignes(t, ordrePronom);
  for (int i = 0; i < NbPersonnes; ++i)
    l[static_cast<std::size_t>(i)] =
        m.GrilleCnj[static_cast<std::size_t>(t)][static_cast<std::size_t>(ordre[static_cast<std::size_t>(i)])]
            .Texte();
  // Only the first displayed line, always person 0, gets "/puis", and not when that form is empty.
  if (AvecPuis(m, t) && !l[0].empty()) l[0] += "/puis";
  if (ToutesVides(l)) l[0] = std::string(MsgTempsVide);
  return l;
}

namespace {

// The six cells of a row in the line order of the views.
TSixLignes DansLOrdre(const TLigneAffichage& ligne, int t, int ordrePronom) {
  TSixLignes l;
  const auto ordre = OrdreLignes(t, ordrePronom);
  for (std::size_t i = 0; i < l.size(); ++i) l[i] = ligne[static_cast<std::size_t>(ordre[i])].Texte();
  return l;
}

}  // namespace

TSixLignes BullesTemps(const TMoteurCnj& m, int t, int ordrePronom, bool bElision) {
  TSixLignes l = LignesForme(m, t, ordrePronom, 1, bElision, CarEAccentDe(m.NouvOrtho != 0));
  // A tense the verb lacks has no hints: its line says so already.
  if (l[0] == MsgTempsVide) l[0].clear();
  return l;
}

TSixLignes LignesForme(const TMoteurCnj& m, int t, int ordrePronom, int forme, bool bElision,
                       char carEAccent) {
  TDataCnj data(m);
  // These settings go on this TDataCnj only; the engine is taken as const and is left unchanged.
  data.OrdreTraditionnel = ordrePronom != 0;
  data.bElision = bElision;
  data.CarEAccent = carEAccent;
  return DansLOrdre(data.Ligne(forme, t), t, ordrePronom);
}

}  // namespace rorur

namespace rorur {

std::string TitreVerbe(const TInfoVerbe& verbe, bool nouvOrtho) {
  const TChaine25 rectifie = InfinitifRectifie(verbe.VbNom.Vue());
  const auto nom = nouvOrtho ? rectifie.Vue() : verbe.VbNom.Vue();
  if (!(verbe.VbEmploi.VbStatut & StEssPronominal)) return std::string(nom);
  return (VerbeElide(nom, verbe.VbEmploi.VbStatut) ? "s'" : "se ") + std::string(nom);
}

TCommandesVue CommandesVue(const TMoteurCnj& m) {
  const auto& e = m.VerbeCourant.VbEmploi;
  TCommandesVue c;
  const bool transitif = (e.VbStatut & (StTransitifDirect | StTransitifIndirect)) != 0;
  c.Passif = transitif && AdmetPassif(m.VerbeCourant);
  c.Pronominal = AdmetPronominal(m.VerbeCourant);
  c.Voix = c.Passif || c.Pronominal;
  c.Auxiliaire = e.VbTypeAux == 1;
  c.Genre = (e.VbStatut & StImpersonnel) == 0;
  return c;
}

void OuvrirVue(TMoteurCnj& m) {
  // Opening the view in a non-active voice with a verb that takes either auxiliary sets être, as
  // ChangerVoix does for those voices.
  if (CommandesVue(m).Auxiliaire && m.Voix != vActive) m.VerbeCourant.VbEmploi.VbAux = auxEtre;
}

void Reconjuguer(TMoteurCnj& m) { m.Conjuguer(m.Requete()); }

bool ChangerVoix(TMoteurCnj& m, TVoix voix, std::optional<TAuxiliaire> auxActif) {
  const TCommandesVue c = CommandesVue(m);
  if (!c.Voix || voix == m.Voix || (voix == vPassive && !c.Passif) || (voix == vPronominale && !c.Pronominal))
    return false;
  // Without auxActif the auxiliary is left as it is. With it, returning to the active voice
  // restores that auxiliary and any other voice takes être, set before reconjugating so the grid
  // uses it.
  if (c.Auxiliaire && auxActif) m.VerbeCourant.VbEmploi.VbAux = voix == vActive ? *auxActif : auxEtre;
  m.Voix = voix;
  Reconjuguer(m);
  return true;
}

bool ChangerAuxiliaire(TMoteurCnj& m, TAuxiliaire aux) {
  auto& e = m.VerbeCourant.VbEmploi;
  if (!CommandesVue(m).Auxiliaire || m.Voix != vActive || e.VbAux == aux) return false;
  e.VbAux = aux;
  Reconjuguer(m);
  return true;
}

bool ChangerGenre(TMoteurCnj& m) {
  if (!CommandesVue(m).Genre) return false;
  // Any gender other than masculine becomes masculine, and masculine becomes feminine.
  m.GenrePronom = m.GenrePronom != GenrePronomMasculin ? GenrePronomMasculin : GenrePronomFeminin;
  Reconjuguer(m);
  return true;
}

char CarEAccentDe(bool nouvOrtho) { return nouvOrtho ? Car1252<"è">() : Car1252<"é">(); }

std::string PhraseLisible(std::string_view ligne) {
  std::string r;
  r.reserve(ligne.size());
  for (char c : ligne) {
    // Blanks at the start, after another blank or after an apostrophe are dropped, then trailing
    // ones: "j' aime  " becomes "j'aime".
    if (c == ' ' && (r.empty() || r.back() == ' ' || r.back() == '\'')) continue;
    r += c;
  }
  while (!r.empty() && r.back() == ' ') r.pop_back();
  return r;
}

}  // namespace rorur
