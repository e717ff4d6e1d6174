// The search: normalisation of the typed text, the three roads (one word, an
// auxiliary and a participle, a passive form) and the verification of every
// candidate against its conjugation.
#include "identification/SearchVbInf.h"

#include <algorithm>
#include <tuple>

#include "consultation/Validation.h"

namespace rorur::ident {

namespace {

bool FinitPar(std::string_view w, std::string_view s) {
  return w.size() >= s.size() && w.substr(w.size() - s.size()) == s;
}

std::string_view SansEspacesFin(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The order of the view by mood, as the readings of a text come.
bool Avant(const TInfoDesinence& a, const TInfoDesinence& b) {
  // Tuples compare left to right: voice first, then mood, tense and person.
  return std::tuple(a.Vox, ModeDuTemps(a.Tmp), a.Tmp, a.Prs) <
         std::tuple(b.Vox, ModeDuTemps(b.Tmp), b.Tmp, b.Prs);
}

// The words of avoir and être that are not conjugated forms.
constexpr std::array<std::string_view, 6> kMotsAuxiliaires = {"avoir",  "eu",    "ayant",
                                                              "être"_w, "été"_w, "étant"_w};

// The circumflex of the short participles, as typed without it.
void RestaurerCirconflexe(TChaine<50>& w, bool nouvOrtho) {
  // Only whole words are replaced, so "reçu" or "vendu" stay as typed.
  if (w == "redu")
    w = "redû"_w;
  else if (w == "du")
    w = "dû"_w;
  else if (w == "recru")
    w = "recrû"_w;
  else if (w == "cru")
    w = "crû"_w;
  // The 1990 spellings write "mu" and "dissout".
  else if (w == "mu" && !nouvOrtho)
    w = "mû"_w;
  else if (!nouvOrtho) {
    // absoute, absoutes: the masculine is absous.
    if (w.FinitPar("absouts") || w.FinitPar("dissouts")) w.Couper(1);
    // The two steps chain: "absouts" loses its s to become "absout", whose final t then becomes s,
    // giving "absous".
    if (w.FinitPar("absout") || w.FinitPar("dissout")) w[w.Longueur() - 1] = 's';
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// The match record

bool TDesinence::Contient(const TInfoDesinence& d) const {
  // CountDes is the index of the last entry, so entries run from 0 to CountDes and the list holds
  // CountDes + 1 matches.
  for (int i = 0; i <= CountDes; ++i)
    if ((*this)[i] == d) return true;
  return false;
}

void TDesinence::Ajouter(const TInfoDesinence& d) {
  if (Contient(d)) return;
  if (CountDes + 1 < MaxDesinences) {
    TbDesinence[static_cast<std::size_t>(++CountDes)] = d;
    return;
  }
  // The list is full. Every match arriving now counts as left out, even one that takes the place
  // of a shown entry.
  ++NbNonRetenues;
  auto memeTemps = [&](const TInfoDesinence& a, const TInfoDesinence& b) {
    return a.Tmp == b.Tmp && a.Vox == b.Vox;
  };
  auto fois = [&](const TInfoDesinence& x) {
    return std::count_if(TbDesinence.begin(), TbDesinence.end(),
                         [&](const TInfoDesinence& y) { return memeTemps(x, y); });
  };
  // A full list is kept varied by tense: a match whose tense and voice already appear is dropped.
  if (fois(d) > 0) return;  // its tense is already shown
  // Otherwise, scanning from the end, the first entry whose tense and voice occur more than once
  // is replaced. When every shown tense is unique, the new match is dropped.
  for (int i = MaxDesinences - 1; i >= 0; --i) {
    auto& x = TbDesinence[static_cast<std::size_t>(i)];
    if (fois(x) > 1) {
      x = d;
      return;
    }
  }
}

void TDesinence::Trier() { std::sort(TbDesinence.begin(), TbDesinence.begin() + CountDes + 1, Avant); }

// ---------------------------------------------------------------------------
// Construction and lists

TRechercheInfinitif::TRechercheInfinitif(const TLexique& lexique, TMoteurCnj& moteur)
    : lexique_(lexique), moteur_(moteur), index_(lexique) {
  Initialiser();
}

TRechercheInfinitif::TRechercheInfinitif(const TLexique& lexique)
    : lexique_(lexique),
      moteurPropre_(std::make_unique<TMoteurCnj>()),
      moteur_(*moteurPropre_),
      index_(lexique) {
  Initialiser();
}

TRechercheInfinitif::~TRechercheInfinitif() = default;

void TRechercheInfinitif::Initialiser() {
  // The engine gets InfoEtre from the lexicon before any conjugation.
  moteur_.InfoEtre = lexique_.InfoEtre();
  candidats_.reserve(64);
  hypotheses_.reserve(128);
  resultats_.reserve(16);
}

// Keeps resultats_. RecherchePassif clears the lists this way, so the results of AnalyseCompose
// stay and both roads add to them.
void TRechercheInfinitif::ViderListes() {
  candidats_.clear();
  hypotheses_.clear();
  refuses_.Vider();
}

void TRechercheInfinitif::LibererListes() {
  ViderListes();
  resultats_.clear();
}

// Linear scans. The pointer returned points into the vector and is valid only until the vector
// next grows or is cleared.
const THypothese* TRechercheInfinitif::Hypothese(std::string_view infinitif) const {
  for (const auto& h : hypotheses_)
    if (h.Infinitif == infinitif) return &h;
  return nullptr;
}

const TResultat* TRechercheInfinitif::Resultat(std::string_view infinitif) const {
  for (const auto& r : resultats_)
    if (r.Infinitif == infinitif) return &r;
  return nullptr;
}

// Matches for a verb already found are merged into its entry and their left-out counts are added.
// A new verb is appended, so results keep the order in which verbs were first confirmed.
void TRechercheInfinitif::AjouterResultat(std::string_view infinitif, const TDesinence& des) {
  for (auto& r : resultats_) {
    if (r.Infinitif != infinitif) continue;
    for (int i = 0; i <= des.CountDes; ++i) r.Desinences.Ajouter(des[i]);
    r.Desinences.NbNonRetenues += des.NbNonRetenues;
    return;
  }
  resultats_.push_back({infinitif, des});
}

// ---------------------------------------------------------------------------
// The grid

void TRechercheInfinitif::NormaliserGrille(TGrille& g, bool pronominal) {
  // Takes s off the front of the cell; an empty s is never removed.
  auto retirerEnTete = [](TCellule& c, std::string_view s) {
    if (s.empty() || !c.CommencePar(s)) return false;
    c.Supprimer(0, static_cast<int>(s.size()));
    return true;
  };
  // The compound subjunctive too: its cells then hold the verb's words only,
  // like every other row.
  for (int t : {TpSubPre, TpSubImp, TpSubPas, TpSubPqp})
    for (int p = 0; p < NbPersonnes; ++p)
      retirerEnTete(g[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)],
                    (p == 2 || p == 5) ? "qu' " : "que ");

  // Subject pronouns come off every personal row, after que in the subjunctive. When the usual
  // pronoun is not at the front, persons 0, 2 and 5 also try the padded j', elle and elles texts.
  for (int t = 0; t < NbTemps; ++t) {
    if (t == TpInfPre || t == TpImpPre || t == TpInfPas) continue;
    for (int p = 0; p < NbPersonnes; ++p) {
      auto& c = g[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)];
      if (c.Vide()) continue;
      if (retirerEnTete(c, TabPronomsInitial[static_cast<std::size_t>(p)])) continue;
      if (p == 0)
        retirerEnTete(c, "j'    ");
      else if (p == 2)
        retirerEnTete(c, "elle  ");
      else if (p == 5)
        retirerEnTete(c, "elles ");
    }
  }
  // Reflexive pronouns follow the subject in a cell, so they can only be taken off after it.
  if (!pronominal) return;

  for (int t = 0; t < NbTemps; ++t) {
    if (t == TpInfPas) continue;
    for (int p = 0; p < NbPersonnes; ++p) {
      auto& c = g[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)];
      if (c.Vide()) continue;
      // In the imperative the reflexive does not lead the cell: it is searched anywhere in the
      // cell and removed, and persons 0 to 2 use the entry of person 1.
      if (t == TpImpPre) {
        const auto r = TabReflechis[3][static_cast<std::size_t>(p <= 2 ? 1 : p)];
        const int pos = c.Position(r);
        if (pos != TCellule::Absent) c.Supprimer(pos, static_cast<int>(r.size()));
        continue;
      }
      // The three reflexive rows are tried in order, and only the first one that leads the cell is
      // removed.
      for (std::size_t r = 0; r < 3; ++r)
        if (retirerEnTete(c, TabReflechis[r][static_cast<std::size_t>(p)])) break;
    }
  }
  // The infinitive and the present participle carry "se " or "s'" in front.
  for (int t : {TpInfPre, TpParPre}) {
    auto& c = g[static_cast<std::size_t>(t)][0];
    if (!retirerEnTete(c, "se ")) retirerEnTete(c, "s'");
  }
}

// ---------------------------------------------------------------------------
// Verifications

bool TRechercheInfinitif::ComparerSimple(std::string_view mot, TVoix voix) {
  // Adds to trouvees_ without clearing it, so the two conjugations of a verb with two pool their
  // matches.
  const auto& g = moteur_.GrilleCnj;
  const char dernier = mot.empty() ? '\0' : mot.back();
  for (int t = TpInfPre; t <= TpParPas; ++t)
    for (int p = 0; p < NbPersonnes; ++p) {
      const auto c = SansEspacesFin(g[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)]);
      // Length and last character are tested before the full comparison, so most cells fail
      // cheaply.
      if (c.size() == mot.size() && !c.empty() && c.back() == dernier && c == mot)
        trouvees_.Ajouter({static_cast<TTemps>(t), static_cast<TPersonne>(p), voix});
    }
  return trouvees_.Nombre() > 0;
}

bool TRechercheInfinitif::VerifierSimple(const TCandidat& candidat, std::string_view mot) {
  const auto inf = candidat.Infinitif.Vue();
  // Each circumflexed short participle is accepted only for its own verbs: "mû" for mouvoir alone,
  // "dû" for infinitives containing devoir, and "crû" for any verb but croire.
  if (mot == "mû"_w && inf != "mouvoir") return false;
  if (mot == "dû"_w && inf.find("devoir") == std::string_view::npos) return false;
  if (mot == "crû"_w && inf == "croire") return false;

  const THypothese& h = hypotheses_[static_cast<std::size_t>(candidat.Hypothese)];
  trouvees_ = {};
  TRequeteCnj r = moteur_.Requete();
  r.Verbe = h.EnregVerbe;
  r.Voix = h.Voix;
  // A word is compared with the rows up to the past participle: of the
  // compound tenses only the participle is needed.
  r.Verbe.VbEmploi.VbTpCompose &= BitCompose(TpParPas);
  moteur_.Conjuguer(r);
  NormaliserGrille(moteur_.GrilleCnj, h.Voix == vPronominale);
  ComparerSimple(mot, h.Voix);
  // A verb with two conjugations is conjugated again in its second one, and the pooled matches are
  // then sorted.
  if (DeuxFormes(h.EnregVerbe)) {
    r.Conjugaison = TConjugaison::Seconde;
    moteur_.Conjuguer(r);
    NormaliserGrille(moteur_.GrilleCnj, h.Voix == vPronominale);
    ComparerSimple(mot, h.Voix);
    trouvees_.Trier();
  }
  return trouvees_.Nombre() > 0;
}

bool TRechercheInfinitif::VerifierCompose(const TCandidat& candidat, std::string_view texte) {
  const THypothese& h = hypotheses_[static_cast<std::size_t>(candidat.Hypothese)];
  trouvees_ = {};
  // The participle agrees with the subject exactly when the engine makes it
  // agree: a variable participle after être, not in the pronominal voice of
  // a verb whose participle never agrees.
  const auto& e = h.EnregVerbe.VbEmploi;
  const bool pronominal = h.Voix == vPronominale;
  bool accord = e.VbAccordPp != 0 && e.VbAccordPp != 3 && (pronominal || e.VbAux == auxEtre);
  if (pronominal && (e.VbStatut & StPronSansAccord)) accord = false;
  // A participle typed with a feminine ending cannot match where the participle does not agree, so
  // the candidate is refused before any conjugation.
  const bool feminin = participeSaisi_.FinitPar("e") || participeSaisi_.FinitPar("es");
  if (feminin && !accord) return false;
  const bool texteS = FinitPar(texte, "s");

  TRequeteCnj r = moteur_.Requete();
  r.Verbe = h.EnregVerbe;
  r.Voix = h.Voix;
  moteur_.Conjuguer(r);
  NormaliserGrille(moteur_.GrilleCnj, pronominal);

  const auto& g = moteur_.GrilleCnj;
  for (int t = TpInfPas; t <= TpCndPf2; ++t)
    for (int p = 0; p < NbPersonnes; ++p) {
      const auto c = g[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)].Vue();
      if (c.empty()) continue;
      // The past infinitive and past participle rows must equal the text; the other compound rows
      // need only contain it.
      const bool egal =
          (t == TpInfPas || t == TpParPas) ? c == texte : c.find(texte) != std::string_view::npos;
      if (!egal) continue;
      // For nous and ils the final s must fit the agreement. With agreement, a cell ending in s is
      // skipped unless the text ends in s. Without agreement, a text ending in s needs a cell
      // ending in s.
      if (p == pNous || p == pIls) {
        const bool celluleS = FinitPar(c, "s");
        if (accord && !texteS && celluleS) continue;
        if (!accord && texteS && !celluleS) continue;
      }
      trouvees_.Ajouter({static_cast<TTemps>(t), static_cast<TPersonne>(p), h.Voix});
    }
  return trouvees_.Nombre() > 0;
}

bool TRechercheInfinitif::VerifierPassif(const TInfoVerbe& verbe, std::string_view texteRecherche) {
  TRequeteCnj r = moteur_.Requete();
  r.Verbe = verbe;
  r.Voix = vPassive;
  moteur_.Conjuguer(r);
  const TInfoVerbe v = moteur_.VerbeCourant;
  const TParticipes participes = moteur_.Participes();

  TChaine<50> texte(texteRecherche);
  // RestaurerCirconflexe turns "cru" into "crû" for croître; for croire the circumflex is undone,
  // since croire's participle is "cru".
  if (v.VbNom == "croire" && texte.FinitPar("û"_w)) texte[texte.Longueur() - 1] = 'u';

  trouvees_ = {};
  const auto& g = moteur_.GrilleCnj;
  // The non-personal rows are compared whole with the typed text, and the first equal cell ends
  // the check with that single match.
  for (int t : {TpInfPre, TpInfPas, TpParPre, TpParPas})
    for (int p = 0; p < NbPersonnes; ++p)
      if (g[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)] == formeSaisie_) {
        trouvees_.Ajouter({static_cast<TTemps>(t), static_cast<TPersonne>(p), vPassive});
        return true;
      }

  auto est = [&](int k) {
    return !participes[static_cast<std::size_t>(k)].Vide() &&
           participes[static_cast<std::size_t>(k)] == participeSaisi_;
  };
  // The typed participle must fit the person. Singular persons accept forms 0 or 1, nous and ils
  // accept forms 2 or 3 (or form 0 when VbAccordPp is 3), and vous accepts any of the four.
  auto permis = [&](int p) {
    switch (p) {
      case pJe:
      case pTu:
      case pIl: return est(0) || est(1);
      case pNous:
      case pIls: return est(2) || est(3) || (v.VbEmploi.VbAccordPp == 3 && est(0));
      default: return est(0) || est(1) || est(2) || est(3);
    }
  };
  // Three words are searched in the rows from TpImpPas to TpCndPf2, two words in the rows from
  // TpImpPre to TpCndPre.
  const bool troisMots = std::count(formeSaisie_.Vue().begin(), formeSaisie_.Vue().end(), ' ') == 2;
  const int premier = troisMots ? TpImpPas : TpImpPre;
  const int dernier = troisMots ? TpCndPf2 : TpCndPre;
  for (int t = premier; t <= dernier; ++t)
    for (int p = 0; p < NbPersonnes; ++p) {
      const auto c = g[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)].Vue();
      if (c.find(texte.Vue()) != std::string_view::npos && permis(p))
        trouvees_.Ajouter({static_cast<TTemps>(t), static_cast<TPersonne>(p), vPassive});
    }
  return trouvees_.Nombre() > 0;
}

void TRechercheInfinitif::ConfirmerCandidats(bool compose, std::string_view texte) {
  for (const auto& c : candidats_) {
    // Each verification rebuilds trouvees_, which is copied into the results at once.
    const bool ok = compose ? VerifierCompose(c, texte) : VerifierSimple(c, texte);
    if (ok) AjouterResultat(c.Infinitif, trouvees_);
  }
}

// ---------------------------------------------------------------------------
// The search

TRechercheInfinitif::TAuxiliaireSaisi TRechercheInfinitif::ReconnaitreAuxiliaire(std::string_view mot) {
  // A whole word only: "s" is not "suis", and "auraientx" not "auraient".
  TAuxiliaireSaisi r;
  // The listed words give Index 1 to 6 in order (avoir 1, eu 2, ayant 3, être 4, été 5, étant 6),
  // and the first three count as avoir. A conjugated form gives Index 0.
  for (std::size_t i = 0; i < kMotsAuxiliaires.size(); ++i)
    if (mot == kMotsAuxiliaires[i]) return {true, i < 3, static_cast<int>(i) + 1};
  // The pronominal infinitive and participle: "s'être méfié", "s'étant méfié".
  if (mot == "s'être"_w) return {true, false, 4};
  if (mot == "s'étant"_w) return {true, false, 6};
  // A conjugated form in rank 0 counts as avoir and one in rank 1 as être; the stored forms are
  // trimmed before comparison.
  for (int a = 0; a < 2; ++a)
    for (const auto& rangee : FormesAuxiliaire[static_cast<std::size_t>(a)])
      for (auto forme : rangee)
        if (Rogner(forme) == mot) return {true, a == 0, 0};
  return r;
}

int TRechercheInfinitif::AnalyseCompose(std::string_view aux, std::string_view participe) {
  const TAuxiliaireSaisi a = ReconnaitreAuxiliaire(aux);
  if (!a.Reconnu) return RechAuxInconnu;
  AuxAvoir = a.Avoir;
  participeSaisi_ = participe;
  // No verb form is that long; a longer word is not cut into one.
  if (participe.size() > 36) return RechInfructueuse;
  TChaine<50> p = RetirerAccord(participe);

  TChaine<50> texte(aux);
  // Conjugated forms, eu and été are padded to eight characters before the blank, so "suis"
  // becomes "suis" plus four blanks, then " venu". Indexes 1, 3, 4 and 6 are not padded.
  if (a.Index == 0 || a.Index == 2 || a.Index == 5)
    while (texte.Longueur() < 8) texte.Ajouter(' ');
  texte.Ajouter(' ');
  texte.Ajouter(p);

  // eu and été are not analysed as endings: they are proposed directly as the past participles of
  // avoir and être.
  if (p == "eu") {
    ProposerInfinitif("avoir", p, 2, TpParPas, 0);
  } else if (p == "été"_w) {
    ProposerInfinitif("être"_w, p, 2, TpParPas, 0);
  } else {
    AnalyserAvecTrema(p, true);
  }
  ConfirmerCandidats(true, texte);
  return resultats_.empty() ? RechInfructueuse : RechTrouve;
}

int TRechercheInfinitif::RecherchePassif(std::string_view mot1, std::string_view mot2,
                                         std::string_view participe, bool troisMots) {
  // Of words beginning with maudi, only maudit, maudite, maudits and maudites go on to the passive
  // analysis.
  if (participe.substr(0, 5) == "maudi" && participe != "maudit" && participe != "maudite" &&
      participe != "maudits" && participe != "maudites")
    return RechInfructueuse;
  ViderListes();
  // The auxiliaries are checked first: a refused text needs no analysis.
  TAuxiliaireSaisi premier;
  // Three words must be a form of avoir, then "été", then the participle. Two words must start
  // with a form of être, and any form of avoir there gets its own message.
  if (troisMots) {
    premier = ReconnaitreAuxiliaire(mot1);
    if (!premier.Reconnu) return RechAuxInconnu;
    if (!premier.Avoir) return RechPassifPremierMot;
    if (mot2 != "été"_w) return RechPassifSecondMot;
  } else {
    premier = ReconnaitreAuxiliaire(mot2);
    if (!premier.Reconnu) return RechAuxInconnu;
    if (premier.Avoir) return RechPassifAvecAvoir;
  }
  if (participe.size() > 36) return RechInfructueuse;
  // The participle is analysed in verification mode. participeSaisi_ then keeps the participle as
  // typed, agreement included, for the person checks.
  ModeVerification = true;
  AnalyserForme(participe);

  participeSaisi_ = participe;
  TChaine<50> p = RetirerAccord(participe);
  RestaurerCirconflexe(p, moteur_.NouvOrtho != 0);
  const std::string_view premierMot = troisMots ? mot1 : mot2;
  TChaine<50> texte(premierMot);
  const int i = premier.Index;
  // The padding rule of AnalyseCompose: indexes 1, 3, 4 and 6 stay unpadded.
  if (i != 1 && i != 3 && i != 4 && i != 6)
    while (texte.Longueur() < 8) texte.Ajouter(' ');
  texte.Ajouter(' ');
  if (troisMots) {
    texte.Ajouter(mot2);
    texte.Ajouter(' ');
  }
  texte.Ajouter(p);

  bool trouve = false;
  for (const auto& c : candidats_) {
    const TInfoVerbe v = lexique_.InfoVerbeIndex(c.Position);
    if (!AdmetPassif(v)) continue;
    if (VerifierPassif(v, texte)) {
      AjouterResultat(c.Infinitif, trouvees_);
      trouve = true;
    }
  }
  return trouve ? RechTrouve : RechInfructueuse;
}

int TRechercheInfinitif::ChercherInfinitif(std::string_view texte) {
  LibererListes();
  // Blanks trimmed and runs of blanks made one; at most 50 characters.
  formeSaisie_.Vider();
  for (char c : texte) {
    if (formeSaisie_.Longueur() == TChaine<50>::Capacite) break;
    if (c == ' ' && (formeSaisie_.Vide() || formeSaisie_.Dernier() == ' ')) continue;
    formeSaisie_.Ajouter(c);
  }
  formeSaisie_.SupprimerEspacesFin();
  if (formeSaisie_.Vide()) return RechRienTape;
  const auto forme = formeSaisie_.Vue();
  // The blank count picks the road: none means one word, one means an auxiliary and participle or
  // a two-word passive, and two mean a three-word passive; three or more are refused.
  const auto n = std::count(forme.begin(), forme.end(), ' ');
  if (n >= 3) return RechTropDeMots;

  // Every verification conjugates with the shared engine, so its pronoun gender, voice and current
  // verb are saved here and restored before returning.
  const auto genre = moteur_.GenrePronom;
  const auto voix = moteur_.Voix;
  const TInfoVerbe verbe = moteur_.VerbeCourant;
  moteur_.GenrePronom = 0;
  ModeVerification = false;
  AvecAuxiliaire = n == 1;
  AuxAvoir = false;
  HaiTrouve = false;
  TremaTrouve = false;
  participeSaisi_.Vider();

  int code;
  if (n == 0) {
    // "puis" is also a conjunction: only "je puis" is taken.
    const bool puis = forme == "puis";
    const std::string_view mot = puis ? "peux" : forme;
    AnalyserForme(mot);
    ConfirmerCandidats(false, mot);
    code = resultats_.empty() ? RechInfructueuse : RechTrouve;
    // Only the first verb found is trimmed: it keeps the first person of the present alone, or is
    // removed when it lacks that match.
    if (puis && !resultats_.empty()) {
      // Of pouvoir's "peux" only the first person of the present.
      auto& d = resultats_.front().Desinences;
      const TInfoDesinence jePuis{TpIndPre, pJe, vActive};
      const bool garde = d.Contient(jePuis);
      d = {};
      if (garde) d.Ajouter(jePuis);
      if (d.Nombre() == 0) resultats_.erase(resultats_.begin());
      code = resultats_.empty() ? RechInfructueuse : RechTrouve;
    }
  } else {
    const auto e1 = forme.find(' ');
    const auto e2 = forme.find(' ', e1 + 1);
    const std::string_view m1 = forme.substr(0, e1);
    int c = RechTrouve;
    if (n == 1) c = AnalyseCompose(m1, forme.substr(e1 + 1));
    AvecAuxiliaire = false;
    int d;
    if (n == 1 && VoixPronominaleSaisie)
      d = c;  // a pronominal form has no passive reading
    else if (n == 1)
      d = RecherchePassif({}, m1, forme.substr(e1 + 1), false);
    else
      d = RecherchePassif(m1, forme.substr(e1 + 1, e2 - e1 - 1), forme.substr(e2 + 1), true);
    // With two words, a find on either road answers found: "ai chanté" is found as a compound
    // while the passive road refuses avoir. When both roads fail, the passive road's code is
    // given. With three words, only the passive road decides. Results of both roads share
    // resultats_.
    code = (d == RechTrouve || n != 1 || c != RechTrouve) ? d : RechTrouve;
  }
  moteur_.GenrePronom = genre;
  moteur_.Voix = voix;
  moteur_.VerbeCourant = verbe;
  return code;
}

}  // namespace rorur::ident
