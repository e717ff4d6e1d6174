// Identification: from a typed conjugated form (one word, an auxiliary and a
// past participle, or a passive form of three words) find every verb of the
// lexicon that has this form, with its tenses, persons and voices.
//
// Two stages.  The ending analysis cuts known endings off the word and puts
// infinitive endings on what is left; each candidate found in the lexicon
// becomes a hypothesis.  The verification then conjugates every candidate
// with the engine and keeps the cells that hold the typed form: only what a
// conjugation shows is ever reported.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Globals.h"
#include "engine/FlechirVb.h"
#include "identification/IndexLexique.h"
#include "lexicon/LstVerbe.h"

namespace rorur::ident {

// At most this many matches are recorded for one infinitive.
constexpr int MaxDesinences = 15;

// One match.  For the participle rows (TpParPas, and the passive TpInfPre,
// TpInfPas and TpParPre) Prs is the participle form: 0 masculine singular,
// 1 feminine singular, 2 masculine plural, 3 feminine plural; 5 is the
// compound participle ("ayant aimé").
struct TInfoDesinence {
  TTemps Tmp = TpInfPre;
  TPersonne Prs = pJe;
  TVoix Vox = vActive;
  friend bool operator==(const TInfoDesinence&, const TInfoDesinence&) = default;
};
static_assert(sizeof(TInfoDesinence) == 3);

// The confirmed matches of one infinitive.
struct TDesinence {
  std::uint8_t GroupeVb = 0;
  std::int32_t CountDes = -1;  // number of matches minus one
  std::array<TInfoDesinence, MaxDesinences> TbDesinence{};
  // Matches found but not recorded because fifteen were already kept.
  std::int32_t NbNonRetenues = 0;

  int Nombre() const { return CountDes + 1; }
  const TInfoDesinence& operator[](int i) const { return TbDesinence[static_cast<std::size_t>(i)]; }
  bool Contient(const TInfoDesinence& d) const;
  // Records a match unless it is already there.  Past the fifteenth, a match
  // of a tense and voice not yet shown takes the place of the last match
  // whose tense and voice are shown twice or more, so that every tense found
  // stays listed (up to fifteen tenses); whatever is left out is counted.
  void Ajouter(const TInfoDesinence& d);
  // Sorts as the view by mood shows them: by voice, mood, tense, person.
  void Trier();
};

// One candidate infinitive, and what suggested it.
struct THypothese {
  std::uint8_t GroupeVb = 0;  // verb group 1, 2 or 3
  TGroupeVb GroupeDes = Gr1;  // endings row class that produced it
  TPersonne Personne = pJe;
  TTemps Temps = TpInfPre;
  TVoix Voix = vActive;     // vPronominale for an essentially pronominal verb
  TChaine30 Base;           // the stem used
  TChaine30 Infinitif;      // the lexicon's text
  TInfoVerbe EnregVerbe{};  // the lexicon record, ready for the engine
};

struct TCandidat {
  TChaine30 Infinitif;  // the lexicon's text, reflexive mark included
  int Position = -1;    // in the lexicon
  int Hypothese = -1;   // its first hypothesis
};

struct TResultat {
  TChaine30 Infinitif;  // the lexicon's text, reflexive mark included
  TDesinence Desinences;
};

// Result codes of ChercherInfinitif.
enum TCodeRecherche : int {
  RechTrouve = 0,             // at least one verb found
  RechRienTape = -1,          // nothing typed
  RechTropDeMots = -2,        // more than three words
  RechAuxInconnu = -3,        // the auxiliary word is no form of avoir or être
  RechInfructueuse = -4,      // nothing found
  RechPassifAvecAvoir = -5,   // two words: the passive needs être
  RechPassifPremierMot = -6,  // three words: the first is not avoir
  RechPassifSecondMot = -7,   // three words: the second is not "été"
};

// The texts proposed in vain during one search: the analysis often comes to
// the same candidate from several endings, and a text that no lexicon entry
// answers (nor any of its reflexive or diaeresis readings) needs no second
// lookup.
class TTextesRefuses {
 public:
  TTextesRefuses();
  void Vider();
  bool Contient(std::string_view texte, unsigned drapeaux) const;
  void Ajouter(std::string_view texte, unsigned drapeaux);

 private:
  struct TCase {
    std::uint32_t generation = 0;
    std::uint32_t indice = 0;
    std::uint64_t h = 0;
  };
  static std::uint64_t Hacher(std::string_view texte, unsigned drapeaux);
  std::vector<TCase> cases_;
  std::vector<TChaine<64>> textes_;
  std::vector<unsigned> drapeaux_;
  std::uint32_t generation_ = 1;
};

class TRechercheInfinitif {
 public:
  // Searches with the caller's engine.  Its NouvOrtho applies; the search
  // changes its grid but gives back its Voix, GenrePronom and VerbeCourant.
  TRechercheInfinitif(const TLexique& lexique, TMoteurCnj& moteur);
  // Searches with an engine of its own.
  explicit TRechercheInfinitif(const TLexique& lexique);
  TRechercheInfinitif(const TRechercheInfinitif&) = delete;
  TRechercheInfinitif& operator=(const TRechercheInfinitif&) = delete;
  ~TRechercheInfinitif();

  // The whole search of a typed text (Windows-1252); a TCodeRecherche.
  int ChercherInfinitif(std::string_view texte);
  // The verbs found, in the order in which they were confirmed.
  const std::vector<TResultat>& ListeResultats() const { return resultats_; }
  const TResultat* Resultat(std::string_view infinitif) const;
  // The text searched: blanks trimmed and single, at most 50 characters.
  std::string_view FormeSaisie() const { return formeSaisie_.Vue(); }
  // Empties the three lists.
  void LibererListes();

  TMoteurCnj& Moteur() { return moteur_; }

  // --- The stages, public for the tests -----------------------------------
  // Ending analysis of one word: fills the candidates and hypotheses.
  void AnalyserForme(std::string_view mot);
  // Past-participle analysis alone.
  void AnalyserParticipe(std::string_view mot);
  // Checks one candidate against the lexicon and records it.
  void ProposerInfinitif(std::string_view candidat, std::string_view base, int classe, int temps,
                         int personne);
  // Third-group proposals from a stem; true when a row of the stem table gave one.
  bool BasesTroisiemeGroupe(std::string_view base, int classe, int personne, int temps);
  // Removes a feminine agreement from a participle ("aimées" -> "aimés").
  static TChaine<50> RetirerAccord(std::string_view mot);

  const std::vector<TCandidat>& ListeCandidats() const { return candidats_; }
  const std::vector<THypothese>& ListeHypotheses() const { return hypotheses_; }
  const THypothese* Hypothese(std::string_view infinitif) const;

  // Verifications: each conjugates the candidate and fills the match buffer.
  bool VerifierSimple(const TCandidat& candidat, std::string_view mot);
  bool VerifierCompose(const TCandidat& candidat, std::string_view texte);
  bool VerifierPassif(const TInfoVerbe& verbe, std::string_view texte);
  const TDesinence& DesTrouvees() const { return trouvees_; }

  // Prepares the engine's grid for comparison: "que", subject pronouns and,
  // in the pronominal voice, reflexive pronouns removed.
  static void NormaliserGrille(TGrille& grille, bool pronominal);

  // Switches of one search.
  bool ModeVerification = false;  // only the participle of a multi-word form is analysed
  // A reflexive pronoun was typed before the form ("je me suis lavé"): every
  // candidate is verified in the pronominal voice, and not in the passive.
  bool VoixPronominaleSaisie = false;
  bool AvecAuxiliaire = false;  // the form was typed with one auxiliary word
  bool AuxAvoir = false;        // that auxiliary word is a form of avoir
  bool HaiTrouve = false;       // the word starts with "haï" or "entre-haï"
  bool TremaTrouve = false;     // another word with "ï" is analysed without it

 private:
  struct TAuxiliaireSaisi {
    bool Reconnu = false;
    bool Avoir = false;
    int Index = 0;  // 1-6 in avoir, eu, ayant, être, été, étant; 0 for a conjugated form
  };
  static TAuxiliaireSaisi ReconnaitreAuxiliaire(std::string_view mot);

  void Initialiser();
  void ViderListes();
  void CreerHypothese(int position, std::string_view base, int classe, int temps, int personne);
  bool Proposer(std::string_view candidat, std::string_view base, int classe, int temps, int personne);
  bool ProposerLectures(std::string_view candidat, std::string_view base, int classe, int temps,
                        int personne);
  bool ProposerPronominal(std::string_view candidat, std::string_view base, int classe, int temps,
                          int personne);
  void ProposerPremierGroupe(std::string_view base, int classe, int temps, int personne);
  void ReparerRadical(std::string_view base, int classe, int temps, int personne);
  void ProposerSecondGroupe(std::string_view base, int classe, int temps, int personne);
  enum class TFinDeMot { Non, Oui, Trema };
  TFinDeMot FinirPar(std::string_view mot, std::string_view fin) const;
  void AnalyseTempsSimples(std::string_view mot);
  void AnalyseMot(std::string_view mot);
  void AnalyserAvecTrema(std::string_view mot, bool participe);
  bool AnalyseParticipePresent(std::string_view mot);
  void RegleParticipe(std::string_view mot);
  void AnalyseAuxiliaire(std::string_view mot);
  void ConfirmerCandidats(bool compose, std::string_view texte);
  void AjouterResultat(std::string_view infinitif, const TDesinence& des);
  int AnalyseCompose(std::string_view aux, std::string_view participe);
  int RecherchePassif(std::string_view mot1, std::string_view mot2, std::string_view participe,
                      bool troisMots);
  bool ComparerSimple(std::string_view mot, TVoix voix);

  const TLexique& lexique_;
  std::unique_ptr<TMoteurCnj> moteurPropre_;
  TMoteurCnj& moteur_;
  TIndexLexique index_;
  TTextesRefuses refuses_;

  std::vector<TCandidat> candidats_;
  std::vector<THypothese> hypotheses_;
  std::vector<TResultat> resultats_;
  TDesinence trouvees_;

  // Working texts of one search.
  TChaine<50> formeSaisie_;
  TChaine<50> participeSaisi_;
};

}  // namespace rorur::ident
