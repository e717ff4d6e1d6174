// The conjugation engine: one call computes every form of one verb, 21 tenses
// by 6 persons, for the voice, auxiliary and pronoun gender selected.
//
// The engine's switches and its result grid live in one object; the program
// uses one instance (Moteur()), tests make their own.  Callers ask through
// Conjuguer and a TRequeteCnj; ConjuguerVerbe is the engine's own pass over
// a record already prepared.  A call allocates nothing: every text is a
// fixed-capacity short string.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/Globals.h"
#include "engine/RequeteCnj.h"

namespace rorur {

using TLigneGrille = std::array<TCellule, NbPersonnes>;
using TGrille = std::array<TLigneGrille, NbTemps>;
using TDesinence = TChaine<8>;
using TRangeeDesinences = std::array<std::string_view, NbPersonnes>;
// The four past participle forms of a verb (masculine singular, feminine
// singular, masculine plural, feminine plural).
using TParticipes = std::array<TCellule, 4>;

// The forms of avoir (0) and être (1) in the seven personal simple tenses,
// from TpIndPre to TpCndPre, each padded to 8 characters.
extern const std::array<std::array<TRangeeDesinences, 7>, 2> FormesAuxiliaire;
// Infinitive, past participle, present participle of avoir (0) and être (1).
struct TInfosAuxiliaire {
  std::string_view Infinitif, PartPasse, PartPresent;
};
extern const std::array<TInfosAuxiliaire, 2> InfosAuxiliaire;

// The endings tables of the seven personal simple tenses (TpIndPre to
// TpCndPre), as the engine assembles them: the number of rows of tense t (0
// for any other tense) and row `ligne` of it.
int NbLignesDesinences(int t);
const TRangeeDesinences& LigneDesinences(int t, int ligne);

// The working record of one request: stems, ending rows and the first-group
// alternation.
struct TRadical {
  std::uint8_t RdModele = 0;
  TChaine25 RdInfinitif;
  TChaine25 RdPartPasse, RdPartPresent;
  TChaine25 RdPres, RdPresNous, RdPresVous, RdPresIls;
  std::uint8_t RdLigPres = 0;
  TChaine25 RdImp, RdImpNous;
  std::uint8_t RdLigImp = 0;
  TChaine25 RdFut;
  std::uint8_t RdLigFut = 0;
  TChaine25 RdPs, RdPsIls;
  std::uint8_t RdLigPs = 0;
  TChaine25 RdSubj, RdSubjNous;
  std::uint8_t RdLigSubj = 0;
  TChaine<2> RdAlt1, RdAlt2;
  std::uint8_t RdPosAlt = 0;
};

// The infinitive in the 1990 spelling: the circumflex of i and u goes
// (connaitre, entrainer, murir, couter); jeûner keeps it, as jeûne stays
// apart from jeune.  Any other infinitive comes back as it is.
TChaine25 InfinitifRectifie(std::string_view infinitif);

class TMoteurCnj {
 public:
  TMoteurCnj();

  // Switches.
  TVoix Voix = vActive;
  TInfoVerbe VerbeCourant{};
  TInfoVerbe InfoEtre{};                           // the lexicon record of "être"
  std::uint8_t GenrePronom = GenrePronomMasculin;  // or GenrePronomFeminin
  std::uint8_t NouvOrtho = 0;                      // 1: spellings of the 1990 reform

  // Result.
  TGrille GrilleCnj{};
  // Subject pronouns; entries 2 and 5 follow the gender of the last request.
  std::array<TChaine<6>, NbPersonnes> TabPronoms;

  // The infinitive of a verb as the grid writes it: in the 1990 spelling
  // when NouvOrtho is set.
  TChaine25 Infinitif(const TInfoVerbe& verbe) const {
    return NouvOrtho ? InfinitifRectifie(verbe.VbNom.Vue()) : verbe.VbNom;
  }

  // One request, as every caller asks: the switches Voix, GenrePronom and
  // NouvOrtho are set from it, VerbeCourant becomes the record conjugated
  // (VerbeDeRequete, with the model ConjuguerVerbe writes back), and a
  // passive request first conjugates the active voice, whose participles it
  // takes.  Returns GrilleCnj.
  const TGrille& Conjuguer(const TRequeteCnj& r);
  // The request that conjugates VerbeCourant again with the switches as they
  // stand (the views after a change of voice, auxiliary or gender).
  TRequeteCnj Requete() const;
  // The participles of the verb last conjugated; in the passive, those of
  // the active conjugation it was made from.
  TParticipes Participes() const;

  // Fills GrilleCnj.  The request is modified: models 94 and 210-255 are
  // mapped to the engine's, and a first-group verb receives its alternation
  // model (6-19); models 95-98 keep their number.  In the passive, the verb must have been conjugated in
  // another voice just before (its participles are taken from the grid).
  void ConjuguerVerbe(TInfoVerbe& requete);

  // The working record after the last request (for tests and diagnosis).
  const TRadical& Radical() const { return rd_; }

  // Ending rows by model.
  static int LignePresent(int modele, std::string_view infinitif);
  static int LignePasseSimple(int modele);
  static int LigneFutur(int modele);
  static int LigneSubjonctif(int modele);

 private:
  // Passes of one request.
  void ClasserPremierGroupe();
  bool DoubleConsonne() const;
  void RadicauxPresent(int temps);
  void RadicauxImparfait();
  void RadicauxPasseSimple();
  void RadicauxFutur();
  void ParticipePresent();
  void TempsSimples();
  void Imperatif();
  void ConjuguerAuxiliaire(int a);
  void AssemblerTemps(int t, const TRangeeDesinences& e);
  void Trema(int t, std::array<TDesinence, NbPersonnes>& e);
  void ElisionJe(std::string_view mot);
  void ParticipePasse();
  void FormesParticipe();
  void TempsComposes(TAuxiliaire aux, TTpComposeSet set);
  void AssemblerCompose(int e, int ta);
  void Passiver(TTpSimpleSet m, TTpComposeSet c, TPersonneSet personnes, const std::array<TCellule, 4>& p);
  void PasseFinale();
  void ViderPersonnesAbsentes(int t);

  char Lettre(int position) const;  // 1-based letter of RdInfinitif, '\0' outside
  bool Pronominal() const { return Voix == vPronominale; }

  TRadical rd_;
  std::array<TChaine25, NbPersonnes> radicauxPersonne_;
  TChaine<3> prefixeInfinitif_;
  char carICirconflexe_;
  int decalRadical_ = 0;
  bool elisionVerbe_ = false;
  std::uint8_t genreEffectif_ = 0;
  bool accordSujet_ = false;
  TParticipes participesSauves_{};
  bool participesSauvesFaits_ = false;
  std::array<TCellule, 4> participesPassif_{};
  // Copies of the request.
  TAuxiliaire aux_ = auxAvoir;
  std::uint8_t accordPp_ = 0;
  std::uint32_t statut_ = 0;
  TPersonneSet personnes_ = 0;
  TTpSimpleSet tpSimple_ = 0;
  TChaine<3> enAller_;
  std::array<TCellule, 4> ppCompose_{};
};

// The program-wide engine.
TMoteurCnj& Moteur();

// Auxiliary-form lookups used by the answer validator.
struct TFormeAuxiliaire {
  bool Trouvee = false;
  int Aux = 0, Temps = 0, Personne = 0;
};
TFormeAuxiliaire ChercherFormeAuxiliaire(std::string_view mot);
// True when `mot` is the auxiliary form of compound tense t, person p.  Any
// tense but a compound personal one stops the program (exit code 10).
bool EstFormeAuxiliaire(std::string_view mot, int aux, int t, int p);

}  // namespace rorur
