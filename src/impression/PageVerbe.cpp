/*
 * Turns one verb's engine and view state into the text of a printed page. This is a header from
 * the verb's description and model, a sentence giving the display settings, and for each tense the
 * view's lines made readable. The model is found in the catalogue by type number, or else through
 * the verb's lexicon entry. DispositionPage gives the tense layout, and ChargerEntree prepares an
 * engine before a state is built on it.
 */
#include "impression/PageVerbe.h"

#include "consultation/Description.h"
#include "consultation/Lancement.h"
#include "consultation/Validation.h"
#include "consultation/VueTemps.h"
#include "core/Cp1252.h"
#include "lexicon/ModeleVb.h"

namespace rorur {

namespace {

// Indexed by tense number; several tenses share a title ("Présent", "Passé") because the mood
// heads their block.
constexpr std::array<std::string_view, NbTemps> kTitres = {
    "Présent"_w,         "Présent"_w,         "Présent"_w, "Présent"_w,        "Imparfait",
    "Passé simple"_w,    "Futur simple",      "Présent"_w, "Imparfait",        "Présent"_w,
    "Passé"_w,           "Passé"_w,           "Passé"_w,   "Passé composé"_w,  "Plus-que-parfait",
    "Passé antérieur"_w, "Futur antérieur"_w, "Passé"_w,   "Plus-que-parfait", "Passé 1ère forme"_w,
    "Passé 2ème forme"_w};

// Empty pieces are skipped so that no separator is doubled: {"a", "", "b"} with ", " gives "a, b",
// and all-empty pieces give "".
std::string Joindre(const std::vector<std::string_view>& morceaux, std::string_view sep) {
  std::string r;
  for (std::string_view m : morceaux) {
    if (m.empty()) continue;
    if (!r.empty()) r += sep;
    r += m;
  }
  return r;
}

// A group of 0 means the number is in no catalogue. Otherwise the group's model texts are read in
// turn until one has this type number, and its description is returned trimmed.
std::optional<TModelePage> DuCatalogue(int modele) {
  const int g = GroupeCatalogue(modele);
  if (g == 0) return std::nullopt;
  for (std::string_view d : CatalogueModeles(g)) {
    const TNodeDataOpt n = LireModele(d);
    if (n.TypeVerbe == modele) return TModelePage{n.Caption, std::string(Rogner(n.DetailVerbe))};
  }
  return std::nullopt;
}

// Message lines are kept as written, while form lines go through PhraseLisible.
bool EstMessage(std::string_view l) { return l == MsgTempsVide || l == MsgFormeAbsente; }

}  // namespace

std::string_view TitreTempsGlobal(int t) { return kTitres[static_cast<std::size_t>(t)]; }

std::optional<TModelePage> ModeleDuVerbe(const TInfoVerbe& verbe, const TLexique* lexique) {
  if (auto m = DuCatalogue(verbe.VbEmploi.VbType)) return m;
  if (!lexique) return std::nullopt;
  const std::string nom = SansMarquePronominale(verbe.VbNom.Vue());
  // The plain name is tried first, then the two reflexive spellings. The first entry found decides
  // the result, even when its type number is in no catalogue.
  for (const std::string& entree : {nom, nom + " (se)", nom + " (s')"}) {
    const int p = lexique->Position(entree);
    if (p >= 0) return DuCatalogue(lexique->ParamVerbe(p).VbType);
  }
  return std::nullopt;
}

TPageVerbe ComposerPage(const TEtatVue& etat, const TLexique* lexique) {
  TPageVerbe page;
  const TMoteurCnj& m = etat.Moteur();
  const TInfoVerbe& v = m.VerbeCourant;

  page.Titre = TitreVerbe(v);
  // The pronominal voice of a verb that has another: the infinitive as the
  // engine writes it ("se laver", "s'en aller").
  if (m.Voix == vPronominale && !m.GrilleCnj[TpInfPre][0].Vide())
    page.Titre = PhraseLisible(m.GrilleCnj[TpInfPre][0].Vue());

  const TDescriptionVerbe d = DecrireVerbe(v);
  page.Entete.push_back({"Groupe", std::string(1, d.DvGroupe)});
  if (auto modele = ModeleDuVerbe(v, lexique)) {
    std::string valeur = modele->Verbe;
    if (!modele->Description.empty()) valeur += " (" + modele->Description + ")";
    page.Entete.push_back({std::string("Modèle"_w), valeur});
  }
  page.Entete.push_back({"Auxiliaire", d.DvAuxiliaire.Texte()});
  const auto& n = d.DvNotes;
  // Notes 0 to 3 make the usage and notes 4 and 5 plus NoteH make the notes; each falls back to a
  // fixed text when empty.
  std::string emploi = Joindre({n[0].Vue(), n[1].Vue(), n[2].Vue(), n[3].Vue()}, ", ");
  if (emploi.empty()) emploi = "INCONNU (verbe non référencé)"_w;
  page.Entete.push_back({"Emploi", emploi});
  std::string notes = Joindre({n[4].Vue(), n[5].Vue(), NoteH(v.VbNom.Vue(), v.VbEmploi.VbStatut)}, ", ");
  if (notes.empty()) notes = "Aucune";
  page.Entete.push_back({"Note(s)", notes});

  std::string a = "Voix ";
  a += LibVoix[m.Voix];
  // The auxiliary of the compound tenses shown (the passive's is être's own).
  if (m.Voix != vPassive) {
    a += ", auxiliaire ";
    a += InfosAuxiliaire[m.Voix == vActive ? v.VbEmploi.VbAux : auxEtre].Infinitif;
  }
  a += ", forme ";
  a += LibFormes[static_cast<std::size_t>(etat.Forme())];
  a += m.GenrePronom != 0 ? ", pronoms féminins"_w : ", pronoms masculins";
  a += m.NouvOrtho != 0 ? ", orthographe rectifiée (1990)"_w : ", orthographe traditionnelle";
  page.Affichage = std::move(a);

  for (int t = 0; t < NbTemps; ++t) {
    TTempsPage& tp = page.Temps[static_cast<std::size_t>(t)];
    tp.Temps = t;
    tp.Titre = TitreTempsGlobal(t);
    for (const std::string& l : LignesGlobales(etat, t)) {
      if (EstMessage(l))
        tp.Lignes.push_back({l, true});
      else
        tp.Lignes.push_back({PhraseLisible(l), false});
    }
    while (!tp.Lignes.empty() && tp.Lignes.back().Texte.empty()) tp.Lignes.pop_back();
  }
  return page;
}

std::vector<TBande> DispositionPage(int colonnes) {
  // Any count of 4 or more gives the four-column layout; every other count, 3 included, gives the
  // two-column one.
  if (colonnes >= 4)
    return {
        {{ModeInd, 4, {{TpIndPre, TpIndImp, TpIndPsi, TpIndFsi}, {TpIndPco, TpIndPqp, TpIndPan, TpIndFan}}}},
        {{ModeSub, 4, {{TpSubPre, TpSubImp, TpSubPas, TpSubPqp}}}},
        {{ModeCnd, 3, {{TpCndPre, TpCndPf1, TpCndPf2}}}, {ModeInf, 1, {{TpInfPre}, {TpInfPas}}}},
        {{ModeImp, 2, {{TpImpPre, TpImpPas}}}, {ModePar, 2, {{TpParPre, TpParPas}}}},
    };
  // In the conditional's second row, -1 leaves the left cell empty so the second past form sits
  // under the first.
  return {
      {{ModeInd,
        2,
        {{TpIndPre, TpIndPco}, {TpIndImp, TpIndPqp}, {TpIndPsi, TpIndPan}, {TpIndFsi, TpIndFan}}}},
      {{ModeSub, 2, {{TpSubPre, TpSubPas}, {TpSubImp, TpSubPqp}}}},
      {{ModeCnd, 2, {{TpCndPre, TpCndPf1}, {-1, TpCndPf2}}}},
      {{ModeImp, 2, {{TpImpPre, TpImpPas}}}},
      {{ModeInf, 2, {{TpInfPre, TpInfPas}}}},
      {{ModePar, 2, {{TpParPre, TpParPas}}}},
  };
}

bool ChargerEntree(TMoteurCnj& moteur, const TLexique& lexique, int position) {
  if (position < 0 || position >= lexique.Nombre()) return false;
  TRequeteCnj r = moteur.Requete();
  r.Verbe = lexique.InfoVerbeIndex(position);
  // An infinitive containing " (" marks a reflexive entry, which is loaded in the pronominal
  // voice.
  r.Voix = lexique.Infinitif(position).find(" (") != std::string_view::npos ? vPronominale : vActive;
  r.Conjugaison = TConjugaison::Premiere;
  moteur.Conjuguer(r);
  return true;
}

}  // namespace rorur
