// The grammatical vocabulary shared by the whole program: moods, tenses,
// persons, voices, auxiliaries, genders, the verb record, the French labels
// and the pronoun tables, with the helpers that map between them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Chaine.h"
#include "core/Cp1252.h"

namespace rorur {

// An impossible value reached an internal lookup: the program says so (the
// French message of the code, on the error stream and in the application's
// box, see AnnoncerArret) and stops at once with this exit code.
[[noreturn]] void ArretProgramme(int code);
// That message (Windows-1252; a carriage return breaks its lines).
std::string MessageArret(int code);

enum TMode : std::uint8_t { ModeInd, ModeSub, ModeCnd, ModeImp, ModeInf, ModePar };

enum TTemps : std::uint8_t {
  TpInfPre,
  TpParPre,
  TpImpPre,
  TpIndPre,
  TpIndImp,
  TpIndPsi,
  TpIndFsi,
  TpSubPre,
  TpSubImp,
  TpCndPre,
  TpInfPas,
  TpParPas,
  TpImpPas,
  TpIndPco,
  TpIndPqp,
  TpIndPan,
  TpIndFan,
  TpSubPas,
  TpSubPqp,
  TpCndPf1,
  TpCndPf2
};
constexpr int NbTemps = 21;
constexpr int NbTempsSimples = 10;

enum TTypeTemps : std::uint8_t { TempsSimple, TempsCompose };
enum TGenre : std::uint8_t { gMasculin, gFeminin, gMasFem };
// The gender of the third-person pronouns in the engine (GenrePronom):
// il, ils or elle, elles.
enum : std::uint8_t { GenrePronomMasculin = 0, GenrePronomFeminin = 3 };
enum TVoix : std::uint8_t { vActive, vPassive, vPronominale };
enum TAuxiliaire : std::uint8_t { auxAvoir, auxEtre };
enum TPersonne : std::uint8_t { pJe, pTu, pIl, pNous, pVous, pIls };
constexpr int NbPersonnes = 6;
enum TOptionTest : std::uint8_t { otId, otCn, otCl };
enum TGroupeVb : std::uint8_t { Gr1, Gr2, Gr3, Gr3_1, Gr3_2, Gr3_3, Gr3_4, Gr3_5 };

// Bit sets: element i is bit i; compound tense t is bit t - 8 of its set.
using TPersonneSet = std::uint8_t;
using TTpSimpleSet = std::uint16_t;
using TTpComposeSet = std::uint16_t;

constexpr TPersonneSet ToutesPersonnes = 0x3F;
constexpr TTpSimpleSet TousTpSimple = 0x03FF;
constexpr TTpComposeSet TousTpCompose = 0x1FFC;

constexpr TTpSimpleSet BitSimple(int t) { return static_cast<TTpSimpleSet>(1u << t); }
constexpr TTpComposeSet BitCompose(int t) { return static_cast<TTpComposeSet>(1u << (t - 8)); }
constexpr bool ContientPersonne(TPersonneSet s, int p) { return (s >> p) & 1u; }
constexpr bool ContientSimple(TTpSimpleSet s, int t) { return t >= 0 && t <= 9 && ((s >> t) & 1u); }
constexpr bool ContientCompose(TTpComposeSet s, int t) { return t >= 10 && t <= 20 && ((s >> (t - 8)) & 1u); }

// Status flags of VbStatut.
enum : std::uint32_t {
  StTransitifDirect = 1,
  StTransitifIndirect = 2,
  StIntransitif = 4,
  StEssPronominal = 8,
  StPronSansAccord = 16,
  StDefectif = 32,
  StImpersonnel = 64,
  StHAspire = 128,
  StEleterE = 256,
  // A transitive verb without a pronominal use ("avoir", "raffoler", "naître"):
  // no pronominal voice is offered.
  StSansPronominal = 512,
};

// Frequency-list flags of VbFrequence.  The options and criteria use two more
// bits, which the lexicon derives from a verb's usage class and crude mark
// (lexicon/Usage.h): FqCourant, a verb "courant" or "très courant"; FqGrossier,
// a verb whose main sense is crude.
enum : std::uint8_t {
  FqDictFondamental = 1,
  FqEducNationale = 2,
  FqDuboisBuyse = 4,
  FqCourant = 8,
  FqGrossier = 16
};

struct TParamVerbe {
  std::uint8_t VbType = 0;       // conjugation model
  std::uint8_t VbTypeAux = 0;    // 0 avoir, 1 avoir or être by use, 2 être
  TAuxiliaire VbAux = auxAvoir;  // auxiliary of the compound tenses now
  std::uint8_t VbAccordPp = 0;   // past participle class
  std::uint32_t VbStatut = 0;
  TPersonneSet VbPersonne = 0;
  TTpSimpleSet VbTpSimple = 0;
  TTpComposeSet VbTpCompose = 0;
  std::uint8_t VbFrequence = 0;
  std::uint16_t VbRection = 0;
  friend bool operator==(const TParamVerbe&, const TParamVerbe&) = default;
};

struct TInfoVerbe {
  TChaine25 VbNom;
  TParamVerbe VbEmploi;
  // How common the verb is, as its lexicon entry says (TObjVerbe, and
  // lexicon/Usage.h); no rank, rare and not crude for a verb absent from the
  // lexicon.
  std::uint16_t VbRangUsage = 0;
  std::uint8_t VbClasseUsage = 0;
  bool VbGrossier = false;
};

struct TObjVerbe {
  TParamVerbe O_VbParam;
  // How common the verb is: 1 for the commonest, 0 when the data gives no rank
  // (read as the rarest).  See lexicon/Usage.h.
  std::uint16_t O_RangUsage = 0;
  // Its class for a learner (a TClasseUsage: 0 rare, 1 courant, 2 très courant).
  std::uint8_t O_ClasseUsage = 0;
  // The verb's main sense is crude or offensive: never drawn or suggested first.
  bool O_Grossier = false;
};

struct TReponse {
  std::string RepInfinitif, RepMode, RepTemps, RepPersonne, RepVoix;
};

// Conjugation models.  The lexicon gives every first-group verb a model of the
// catalogue, conjugated as the engine's generic first-group model, whose
// alternation (je lève, nous plaçons) the engine finds from the infinitive.
inline constexpr int ModeleAvoir = 1;
inline constexpr int ModeleEtre = 2;
struct TFamilleModeles {
  int premier, dernier;
  constexpr bool Contient(int m) const { return m >= premier && m <= dernier; }
};
inline constexpr TFamilleModeles ModelesPremierGroupeMoteur{6, 19};  // TModelePremierGroupe
inline constexpr TFamilleModeles ModelesDeuxiemeGroupe{20, 24};
inline constexpr TFamilleModeles ModelesTroisiemeGroupe{25, 110};
inline constexpr TFamilleModeles ModelesCatalogue{210, 255};  // first group
// The catalogue numbers that the lexicon may hold.
constexpr bool ModeleCatalogueConnu(int m) { return m == 210 || m == 220 || (m >= 224 && m <= 255); }

// The engine's first-group models.
enum TModelePremierGroupe : std::uint8_t {
  MpgPayerY = 6,     // the second conjugation of -ayer: je paye
  MpgAimer = 7,      // no alternation; the catalogue's models are conjugated as this one
  MpgPayerI = 8,     // -ayer: je paie
  MpgNettoyer = 9,   // -oyer, -uyer: je nettoie, j'essuie
  MpgEnvoyer = 10,   // envoyer, renvoyer: j'enverrai
  MpgAppeler = 11,   // double consonant: j'appelle, je jette
  MpgLever = 12,     // e becomes è: je lève
  MpgCeder = 13,     // é becomes è: je cède
  MpgPlacer = 14,    // c becomes ç, g becomes ge: nous plaçons, nous mangeons
  MpgDepecer = 15,   // MpgLever and MpgPlacer: je dépèce, nous dépeçons
  MpgProteger = 16,  // MpgCeder and MpgPlacer: je protège, nous protégeons
};
// The models whose stem takes è before a mute syllable (je lève, je cède).
constexpr bool AvecEGrave(int m) {
  return m == MpgLever || m == MpgCeder || m == MpgDepecer || m == MpgProteger;
}
// The models whose stem takes ç or ge before a and o (nous plaçons, nous mangeons).
constexpr bool AvecCedilleOuGe(int m) { return m == MpgPlacer || m == MpgDepecer || m == MpgProteger; }
// The models whose y becomes i before a mute e (je paie, je nettoie).
constexpr bool AvecYEnI(int m) { return m == MpgPayerI || m == MpgNettoyer || m == MpgEnvoyer; }

// 1, 2 or 3; 0 for a number that is no model.
constexpr int GroupeDuModele(int m) {
  if (ModelesPremierGroupeMoteur.Contient(m) || ModeleCatalogueConnu(m)) return 1;
  if (ModelesDeuxiemeGroupe.Contient(m)) return 2;
  if (m == ModeleAvoir || m == ModeleEtre || ModelesTroisiemeGroupe.Contient(m)) return 3;
  return 0;
}
int GroupeModele(int modele);  // 1, 2 or 3; exit code 100 otherwise
bool ModeleConnu(int modele);  // GroupeModele is defined for it
// The engine's first-group models and the whole catalogue range.
constexpr bool EstPremierGroupe(int m) {
  return ModelesPremierGroupeMoteur.Contient(m) || ModelesCatalogue.Contient(m);
}

TMode ModeDuTemps(int t);  // exit code 211 for t >= 21
constexpr bool EstTempsSimple(int t) { return t <= 9; }
bool EstModePersonnel(int t);

// Labels (Windows-1252 texts).
struct TLibTempsMode {
  std::string_view Mode, Temps;
};
extern const std::array<TLibTempsMode, NbTemps> LibTempsMode;
extern const std::array<std::string_view, 6> LibModes;
extern const std::array<std::string_view, 11> LibTemps;
extern const std::array<std::string_view, 4> LibFormes;
extern const std::array<std::string_view, 3> LibVoix;
extern const std::array<std::string_view, 3> LibVoixTitre;
extern const std::array<std::string_view, 3> LibGenres;
extern const std::array<std::string_view, 2> LibNombres;
extern const std::array<std::string_view, 6> LibPersonnes;
extern const std::array<std::string_view, 5> AdverbesNegation;

// Pronouns, padded to fixed widths for display in a fixed-pitch font.  The
// engine keeps its own copy of TabPronoms, whose entries 0, 2 and 5 change
// while it conjugates; this is the table between requests.
using TPronom = TChaine<6>;
using TReflechi = TChaine<5>;
extern const std::array<std::string_view, 6> TabPronomsInitial;
extern const std::array<std::array<std::string_view, 6>, 5> TabReflechis;

// The elision set: a e i o u â ä è é ê ë î ï ô ö û ü œ (not y, à, ù).
bool EstVoyelle(char c);

std::string_view LibPersonne(int p);
int PersonneDeLib(std::string_view lib);                        // -1 when no person matches
int TempsDeLib(std::string_view mode, std::string_view temps);  // exit code 22 when none
int PersonneDePronom(std::string_view mot);                     // exit code 23 when none
int GenreDePronom(std::string_view mot);                        // exit code 24 when none
bool EstPronomSujet(std::string_view mot);
bool EstPronomReflechi(std::string_view mot);
bool VerbeElide(std::string_view infinitif, std::uint32_t statut);
bool AdmetPassif(const TInfoVerbe& verbe);
// A pronominal voice besides the active one: a transitive verb (direct or
// indirect) that has a pronominal use.
bool AdmetPronominal(const TInfoVerbe& verbe);
std::string SansMarquePronominale(std::string_view texte);
std::string AvecPronomEnTete(std::string_view texte);
bool FinInfinitive(std::string_view mot);

// Trim spaces at both ends.
std::string_view Rogner(std::string_view s);

}  // namespace rorur
