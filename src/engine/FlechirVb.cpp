/*
 * Conjugates one verb into GrilleCnj, one row per tense and one cell per person. Each cell is laid
 * out in padded columns: pronoun 6, reflexive pronoun 5, auxiliary 8. ConjuguerVerbe remaps the
 * model and sets the pronouns and working fields. It then runs the simple tenses, the compound
 * tenses, the passive completion and a last pass over infinitives and participles, in that order.
 * Each simple tense cuts a stem from the infinitive into rd_, picks an ending row by model and
 * assembles the cells; later stems read earlier ones. One engine is shared through Moteur(), and a
 * passive request reads the participle row the previous request left.
 */
#include "engine/FlechirVb.h"

#include <algorithm>

namespace rorur {

namespace {

using R = TRangeeDesinences;

// Endings, by table and row; six endings in person order.
const std::array<R, 8> kPresent = {{
    {"e", "es", "e", "ons", "ez", "ent"},
    {"is", "is", "it", "issons", "issez", "issent"},
    {"s", "s", "t", "ons", "ez", "ent"},
    {"x", "x", "t", "ons", "ez", "ent"},
    {"ais", "as", "a", "ons", "ez", "ont"},
    {"s", "s", "t", "ons", "tes", "ont"},
    {"s", "s", "", "ons", "ez", "ent"},
    {"s", "s", "t", "ons", "tes", "ent"},
}};
// One row serves every model: NbLignesDesinences reports 1 for the imperfect, and LigneDesinences
// returns this row for any tense without its own table.
const R kImparfait = {"ais", "ais", "ait", "ions", "iez", "aient"};
// Rows are chosen by LignePasseSimple: 0 for -a-, 1 for -i-, 2 for -u-, 3 for model 26, 4 for
// model 76. kSubjImparfait is indexed by the same number, so the two tables must keep their rows
// in the same order.
const std::array<R, 5> kPasseSimple = {{
    {"ai", "as", "a", "âmes"_w, "âtes"_w, "èrent"_w},
    {"is", "is", "it", "îmes"_w, "îtes"_w, "irent"},
    {"us", "us", "ut", "ûmes"_w, "ûtes"_w, "urent"},
    {"ins", "ins", "int", "înmes"_w, "întes"_w, "inrent"},
    {"ûs"_w, "ûs"_w, "ût"_w, "ûmes"_w, "ûtes"_w, "ûrent"_w},
}};
// Rows are chosen by LigneFutur, which also indexes kConditionnel, so rows of the two tables
// correspond.
const std::array<R, 3> kFutur = {{
    {"erai", "eras", "era", "erons", "erez", "eront"},
    {"irai", "iras", "ira", "irons", "irez", "iront"},
    {"rai", "ras", "ra", "rons", "rez", "ront"},
}};
const std::array<R, 3> kConditionnel = {{
    {"erais", "erais", "erait", "erions", "eriez", "eraient"},
    {"irais", "irais", "irait", "irions", "iriez", "iraient"},
    {"rais", "rais", "rait", "rions", "riez", "raient"},
}};
const std::array<R, 2> kSubjonctif = {{
    {"e", "es", "e", "ions", "iez", "ent"},
    {"isse", "isses", "isse", "issions", "issiez", "issent"},
}};
const std::array<R, 5> kSubjImparfait = {{
    {"asse", "asses", "ât"_w, "assions", "assiez", "assent"},
    {"isse", "isses", "ît"_w, "issions", "issiez", "issent"},
    {"usse", "usses", "ût"_w, "ussions", "ussiez", "ussent"},
    {"insse", "insses", "înt"_w, "inssions", "inssiez", "inssent"},
    {"ûsse"_w, "ûsses"_w, "ût"_w, "ûssions"_w, "ûssiez"_w, "ûssent"_w},
}};

// "qu' " has the same four characters as "que ", so inserting either at the start shifts every
// column of a cell equally.
constexpr std::string_view kQue = "que ";
constexpr std::string_view kQu = "qu' ";

// One (cut, suffix) pair of a stem rule; a cut of 0 marks an absent pair.
struct TCoupe {
  // Number of final letters removed from the infinitive before the suffix is added.
  std::uint8_t coupe;
  std::string_view suffixe;
};
struct TRadicaux3 {
  TCoupe pres, nous, ils;
};

// Present stems of the third group, models 25 to 93.
constexpr int kPremierModele3 = 25;
// Indexed by model - 25, so the 69 entries cover models 25 to 93. Example, venir: pres cuts 4 and
// adds "ien", giving "vien"; nous cuts 2, giving "ven"; ils cuts 4 and adds "ienn", giving
// "vienn". A pair with cut 0 falls back to the pres stem.
const std::array<TRadicaux3, 69> kTabRadicaux3 = {{
    {{5, "v"}, {2, ""}, {0, ""}},            // 25 aller
    {{4, "ien"}, {2, ""}, {4, "ienn"}},      // 26 venir
    {{3, ""}, {2, ""}, {2, ""}},             // 27 sentir
    {{2, ""}, {0, ""}, {0, ""}},             // 28 vêtir
    {{2, ""}, {0, ""}, {0, ""}},             // 29 courir
    {{5, "eur"}, {2, ""}, {0, ""}},          // 30 mourir
    {{2, ""}, {0, ""}, {0, ""}},             // 31 ouvrir
    {{3, ""}, {2, ""}, {0, ""}},             // 32 servir
    {{4, "i"}, {4, "is"}, {4, "is"}},        // 33 gésir
    {{2, ""}, {0, ""}, {0, ""}},             // 34 cueillir
    {{2, ""}, {0, ""}, {0, ""}},             // 35 assaillir
    {{1, ""}, {2, "y"}, {0, ""}},            // 36 fuir
    {{4, "ier"}, {2, ""}, {4, "ièr"_w}},     // 37 conquérir
    {{5, ""}, {2, ""}, {2, ""}},             // 38 bouillir
    {{1, ""}, {2, "y"}, {0, ""}},            // 39 prévoir
    {{1, ""}, {2, "y"}, {0, ""}},            // 40 voir
    {{1, ""}, {2, "y"}, {0, ""}},            // 41 pourvoir
    {{6, "çoi"_w}, {3, ""}, {6, "çoiv"_w}},  // 42 apercevoir
    {{6, "eu"}, {3, ""}, {6, "euv"}},        // 43 pouvoir
    {{6, "eu"}, {3, ""}, {6, "eul"}},        // 44 vouloir
    {{5, "oi"}, {3, ""}, {5, "oiv"}},        // 45 devoir
    {{4, "i"}, {3, ""}, {3, ""}},            // 46 savoir
    {{5, "u"}, {3, ""}, {3, ""}},            // 47 chaloir
    {{4, ""}, {3, ""}, {3, ""}},             // 48 pleuvoir
    {{4, "u"}, {3, ""}, {3, ""}},            // 49 valoir
    {{4, "oi"}, {4, "oy"}, {0, ""}},         // 50 asseoir
    {{4, "oi"}, {4, "oy"}, {0, ""}},         // 51 surseoir
    {{4, "ie"}, {4, "é"_w}, {4, "ié"_w}},    // 52 messeoir
    {{6, "eu"}, {3, ""}, {6, "euv"}},        // 53 mouvoir
    {{1, ""}, {2, "y"}, {1, ""}},            // 54 choir
    {{2, ""}, {0, ""}, {0, ""}},             // 55 répondre
    {{2, ""}, {3, ""}, {3, "n"}},            // 56 apprendre
    {{3, ""}, {4, "gn"}, {4, "gn"}},         // 57 peindre
    {{2, ""}, {0, ""}, {0, ""}},             // 58 rompre
    {{4, "i"}, {4, "iss"}, {4, "iss"}},      // 59 accroître
    {{2, ""}, {3, "qu"}, {3, "qu"}},         // 60 vaincre
    {{2, ""}, {2, "s"}, {4, ""}},            // 61 faire
    {{2, ""}, {3, "y"}, {0, ""}},            // 62 distraire
    {{2, ""}, {2, "s"}, {2, "s"}},           // 63 plaire
    {{3, ""}, {2, ""}, {2, ""}},             // 64 mettre
    {{3, ""}, {2, ""}, {2, ""}},             // 65 battre
    {{3, ""}, {2, ""}, {2, ""}},             // 66 suivre
    {{3, ""}, {2, ""}, {2, ""}},             // 67 vivre
    {{2, ""}, {2, "s"}, {2, "s"}},           // 68 frire
    {{2, ""}, {2, "s"}, {2, "s"}},           // 69 dire
    {{2, ""}, {2, "s"}, {2, "s"}},           // 70 lire
    {{2, ""}, {2, "v"}, {2, "v"}},           // 71 écrire
    {{2, ""}, {0, ""}, {0, ""}},             // 72 rire
    {{2, ""}, {2, "s"}, {2, "s"}},           // 73 conduire
    {{2, ""}, {4, "uv"}, {2, "v"}},          // 74 boire
    {{2, ""}, {3, "y"}, {0, ""}},            // 75 croire
    {{3, ""}, {4, "iss"}, {4, "iss"}},       // 76 croître
    {{4, "i"}, {4, "iss"}, {4, "iss"}},      // 77 connaître
    {{4, "i"}, {4, "iss"}, {4, "iss"}},      // 78 naître
    {{4, "i"}, {4, "iss"}, {4, "iss"}},      // 79 repaître
    {{3, ""}, {4, "lv"}, {4, "lv"}},         // 80 résoudre
    {{2, ""}, {3, "s"}, {3, "s"}},           // 81 coudre
    {{2, ""}, {3, "l"}, {3, "l"}},           // 82 moudre
    {{2, ""}, {0, ""}, {0, ""}},             // 83 conclure
    {{2, ""}, {2, "s"}, {2, "s"}},           // 84 clore
    {{5, ""}, {0, ""}, {0, ""}},             // 85 apparoir
    {{3, "i"}, {3, "y"}, {3, "i"}},          // 86 ouïr, second conjugation
    {{1, ""}, {1, ""}, {1, ""}},             // 87 ouïr
    {{1, ""}, {2, "y"}, {1, ""}},            // 88 choir, second conjugation
    {{4, "ied"}, {4, "ey"}, {4, "ey"}},      // 89 asseoir, second conjugation
    {{5, "oi"}, {3, ""}, {5, "oiv"}},        // 90 ramentevoir
    {{1, ""}, {1, ""}, {1, ""}},             // 91 fiche
    {{1, ""}, {2, ""}, {2, ""}},             // 92 chauvir
    {{1, ""}, {2, "y"}, {0, ""}},            // 93 circuir
}};

// One model's (cut, suffix) rule, looked up by Regle.
struct TRegleModele {
  std::uint8_t modele;
  std::uint8_t coupe;
  std::string_view suffixe;
};

// Passé simple stems of the models with a rule of their own.
const std::array<TRegleModele, 12> kTabRadicalPs = {{
    {42, 6, "ç"_w},
    {57, 4, "gn"},
    {60, 3, "qu"},
    {67, 4, "éc"_w},
    {71, 2, "v"},
    {73, 2, "s"},
    {78, 4, "qu"},
    {80, 4, "l"},
    {81, 3, "s"},
    {82, 3, "l"},
    {91, 1, ""},
    {99, 4, ""},
}};
// Future stems; the cut is increased by DecalRadical.
const std::array<TRegleModele, 13> kTabRadicalFut = {{
    {26, 4, "iend"},
    {37, 4, "er"},
    {40, 3, "er"},
    {43, 4, "r"},
    {44, 4, "d"},
    {46, 4, "u"},
    {47, 5, "ud"},
    {49, 4, "ud"},
    {50, 4, "oi"},
    {52, 4, "ié"_w},
    {86, 3, "r"},
    {88, 3, "er"},
    {89, 4, "ié"_w},
}};
// Past participles made from the infinitive.
const std::array<TRegleModele, 21> kTabParticipe = {{
    {26, 2, "u"},   {30, 5, "ort"}, {31, 3, "ert"}, {57, 3, "t"}, {60, 2, "u"}, {61, 2, "t"},
    {62, 2, "t"},   {68, 2, "t"},   {69, 2, "t"},   {71, 2, "t"}, {72, 2, ""},  {73, 2, "t"},
    {76, 5, "û"_w}, {78, 5, "é"_w}, {83, 2, ""},    {84, 2, "s"}, {85, 1, ""},  {102, 2, "u"},
    {103, 2, "u"},  {104, 1, "s"},  {106, 3, "su"},
}};

// Linear search; the first entry with the model wins, and nullptr means the model has no rule
// here.
template <std::size_t N>
const TRegleModele* Regle(const std::array<TRegleModele, N>& table, int modele) {
  for (const auto& r : table)
    if (r.modele == modele) return &r;
  return nullptr;
}

bool Parmi(int m, std::initializer_list<int> liste) {
  return std::find(liste.begin(), liste.end(), m) != liste.end();
}
bool Entre(int m, int a, int b) { return m >= a && m <= b; }

// cut(w, n) + s, as a new stem.
TChaine25 Coupe(std::string_view w, int n, std::string_view s = {}) {
  // Example: Coupe("venir", 4, "ien") gives "vien".
  TChaine25 r(w);
  r.Couper(n);
  r.Ajouter(s);
  return r;
}

// An empty suffix always matches.
bool FinitPar(std::string_view w, std::string_view s) {
  return w.size() >= s.size() && w.substr(w.size() - s.size()) == s;
}

constexpr char kEGrave = Car1252<"è">();
constexpr char kITrema = Car1252<"ï">();
constexpr char kUCirc = Car1252<"û">();
constexpr char kICirc = Car1252<"î">();

// Only lowercase consonants count; the '\0' that Lettre returns before the start of the word
// counts as none.
bool EstConsonne(char c) {
  return c != '\0' && std::string_view("bcdfghjklmnpqrstvwxz").find(c) != std::string_view::npos;
}

}  // namespace

// Indexed by [auxiliary][tense - TpIndPre][person], auxiliary 0 for avoir and 1 for être, rows in
// tense order from TpIndPre to TpCndPre. Every form is padded to the 8 characters of the auxiliary
// column that AssemblerCompose and DataCnj count on.
const std::array<std::array<TRangeeDesinences, 7>, 2> FormesAuxiliaire = {{
    {{
        {"ai      ", "as      ", "a       ", "avons   ", "avez    ", "ont     "},
        {"avais   ", "avais   ", "avait   ", "avions  ", "aviez   ", "avaient "},
        {"eus     ", "eus     ", "eut     ", "eûmes   "_w, "eûtes   "_w, "eurent  "},
        {"aurai   ", "auras   ", "aura    ", "aurons  ", "aurez   ", "auront  "},
        {"aie     ", "aies    ", "ait     ", "ayons   ", "ayez    ", "aient   "},
        {"eusse   ", "eusses  ", "eût     "_w, "eussions", "eussiez ", "eussent "},
        {"aurais  ", "aurais  ", "aurait  ", "aurions ", "auriez  ", "auraient"},
    }},
    {{
        {"suis    ", "es      ", "est     ", "sommes  ", "êtes    "_w, "sont    "},
        {"étais   "_w, "étais   "_w, "était   "_w, "étions  "_w, "étiez   "_w, "étaient "_w},
        {"fus     ", "fus     ", "fut     ", "fûmes   "_w, "fûtes   "_w, "furent  "},
        {"serai   ", "seras   ", "sera    ", "serons  ", "serez   ", "seront  "},
        {"sois    ", "sois    ", "soit    ", "soyons  ", "soyez   ", "soient  "},
        {"fusse   ", "fusses  ", "fût     "_w, "fussions", "fussiez ", "fussent "},
        {"serais  ", "serais  ", "serait  ", "serions ", "seriez  ", "seraient"},
    }},
}};

// Infinitive, past participle and present participle of each auxiliary. It is indexed by model - 1
// for models 1 and 2, and by the auxiliary code elsewhere.
const std::array<TInfosAuxiliaire, 2> InfosAuxiliaire = {{
    {"avoir", "eu", "ayant"},
    {"être"_w, "été"_w, "étant"_w},
}};

// Tenses without an ending table give 0.
int NbLignesDesinences(int t) {
  switch (t) {
    case TpIndPre: return static_cast<int>(kPresent.size());
    case TpIndImp: return 1;
    case TpIndPsi: return static_cast<int>(kPasseSimple.size());
    case TpIndFsi: return static_cast<int>(kFutur.size());
    case TpSubPre: return static_cast<int>(kSubjonctif.size());
    case TpSubImp: return static_cast<int>(kSubjImparfait.size());
    case TpCndPre: return static_cast<int>(kConditionnel.size());
    default: return 0;
  }
}

// at() throws std::out_of_range for a row beyond the table; a tense without its own table gets
// kImparfait whatever row is asked.
const TRangeeDesinences& LigneDesinences(int t, int ligne) {
  const auto l = static_cast<std::size_t>(ligne);
  switch (t) {
    case TpIndPre: return kPresent.at(l);
    case TpIndPsi: return kPasseSimple.at(l);
    case TpIndFsi: return kFutur.at(l);
    case TpSubPre: return kSubjonctif.at(l);
    case TpSubImp: return kSubjImparfait.at(l);
    case TpCndPre: return kConditionnel.at(l);
    default: return kImparfait;
  }
}

// Function-local static, built on the first call; every caller shares this one engine and its
// grid.
TMoteurCnj& Moteur() {
  static TMoteurCnj moteur;
  return moteur;
}

// ConjuguerVerbe later rewrites cells 0, 2 and 5 of the pronoun table for each request.
TMoteurCnj::TMoteurCnj() : carICirconflexe_(kICirc) {
  for (int p = 0; p < NbPersonnes; ++p)
    TabPronoms[static_cast<std::size_t>(p)] = TabPronomsInitial[static_cast<std::size_t>(p)];
}

// ---------------------------------------------------------------------------
// Ending rows

int TMoteurCnj::LignePresent(int m, std::string_view inf) {
  // Row 0 is the -e endings (first group, and 31, 34, 35, 91), 1 is -is, 3 is -x, 4 is model 25,
  // and 5 is model 61. Row 6 has no t in the il form; row 7, like 5, has "tes" for vous. Every
  // other model takes row 2.
  if (ModelesPremierGroupeMoteur.Contient(m) || Parmi(m, {31, 34, 35, 91})) return 0;
  if (ModelesDeuxiemeGroupe.Contient(m) || m == 87) return 1;
  if (Parmi(m, {43, 44, 49})) return 3;
  if (m == 25) return 4;
  if (m == 61) return 5;
  if (Parmi(m, {28, 55, 56, 60, 64, 65, 81, 82, 89})) return 6;
  // Only "dire" and "redire" take row 7; other infinitives of model 69 fall to row 2 and keep
  // "-ez".
  if (m == 69 && (inf == "dire" || inf == "redire")) return 7;
  return 2;
}

int TMoteurCnj::LignePasseSimple(int m) {
  // Model 26 takes row 3 and 76 takes row 4; the list gives row 2 (-u-) and anything else row 1
  // (-i-).
  if (ModelesPremierGroupeMoteur.Contient(m) || m == 25 || m == 91) return 0;
  if (Parmi(m, {29, 30, 41, 42, 43, 44, 45, 46, 47, 48, 49, 53, 54,
                59, 63, 67, 70, 74, 75, 77, 79, 80, 82, 83, 88, 90}))
    return 2;
  if (m == 26) return 3;
  if (m == 76) return 4;
  return 1;
}

int TMoteurCnj::LigneFutur(int m) {
  if (Entre(m, 6, 9) || Entre(m, 11, 19) || Parmi(m, {34, 61, 91})) return 0;
  if (Entre(m, 20, 25) || Parmi(m, {27, 28, 31, 32, 33, 35, 38, 87, 92})) return 1;
  return 2;
}

// Row 1 (-isse) for the second group and model 87, row 0 for all others.
int TMoteurCnj::LigneSubjonctif(int m) { return (ModelesDeuxiemeGroupe.Contient(m) || m == 87) ? 1 : 0; }

// ---------------------------------------------------------------------------
// The request

TChaine25 InfinitifRectifie(std::string_view infinitif) {
  // Replaces every î with i and every û with u, so "connaître" becomes "connaitre". An infinitive
  // starting with "jeûner" is returned unchanged and keeps its û.
  TChaine25 r(infinitif);
  if (infinitif.substr(0, 6) == "jeûner"_w) return r;
  for (int i = 0; i < r.Longueur(); ++i) {
    if (r[i] == kICirc) r[i] = 'i';
    if (r[i] == kUCirc) r[i] = 'u';
  }
  return r;
}

char TMoteurCnj::Lettre(int position) const {
  // Positions are 1-based; any position outside the infinitive gives '\0', so ClasserPremierGroupe
  // can look before the start of a short word.
  if (position < 1 || position > rd_.RdInfinitif.Longueur()) return '\0';
  return rd_.RdInfinitif[position - 1];
}

void TMoteurCnj::ConjuguerVerbe(TInfoVerbe& req) {
  // e refers into the request itself, so model 94 becoming 63 and the later writes to VbType
  // change the caller's record.
  auto& e = req.VbEmploi;
  // 1-2. Model remappings.
  if (e.VbType == 94) e.VbType = 63;
  carICirconflexe_ = kICirc;
  decalRadical_ = 0;
  std::uint8_t modele = e.VbType;
  // Spellings ending in "soir" have one letter fewer than those in "seoir", so every table cut of
  // these models is lowered by one. Example: asseoir cut 4 + "oi" gives "assoi", and assoir cut 3
  // + "oi" also gives "assoi".
  if (Parmi(e.VbType, {50, 51, 52, 89}) && req.VbNom.FinitPar("soir")) {
    decalRadical_ = -1;
  } else if (Entre(e.VbType, 95, 98)) {
    // The 1990 spellings without circumflex ("il connait") conjugate like their
    // traditional model.  The request keeps its own number, so that the next
    // request on the same record (a change of gender) still drops the accent.
    carICirconflexe_ = 'i';
    static constexpr std::uint8_t kSansCirconflexe[4] = {59, 77, 78, 79};
    // 95 to 98 map in order to 59, 77, 78 and 79.
    modele = kSansCirconflexe[e.VbType - 95];
  }

  // 3. Gender of the pronouns.
  genreEffectif_ = GenrePronom;
  // An impersonal verb keeps "il" even when feminine pronouns are asked.
  if (genreEffectif_ == GenrePronomFeminin && (e.VbStatut & StImpersonnel))
    genreEffectif_ = GenrePronomMasculin;
  // Both forms are padded to the 6-character pronoun column.
  TabPronoms[2] = genreEffectif_ == GenrePronomFeminin ? "elle  " : "il    ";
  TabPronoms[5] = genreEffectif_ == GenrePronomFeminin ? "elles " : "ils   ";

  // 4. The passive conjugates "être", then appends the verb's participles.
  TInfoVerbe garde;
  const bool passif = Voix == vPassive;
  if (passif) {
    // The verb's record is saved and replaced by être's, so every tense below conjugates être;
    // Passiver then appends the verb's participles.
    garde = req;
    req = InfoEtre;
    modele = req.VbEmploi.VbType;
    // The verb's participles come from the participle row the previous request left, so a passive
    // request must follow an active conjugation of the same verb. The flag keeps that first
    // capture across successive passive requests, and any non-passive request resets it.
    if (!participesSauvesFaits_) {
      participesSauvesFaits_ = true;
      for (int k = 0; k < 4; ++k)
        participesSauves_[static_cast<std::size_t>(k)] = GrilleCnj[TpParPas][static_cast<std::size_t>(k)];
    }
    const int a = garde.VbEmploi.VbAccordPp;
    const auto& ps = participesSauves_;
    // Participle cells are 0 masculine singular, 1 feminine singular, 2 masculine plural, 3
    // feminine plural. With a feminine pronoun and an agreeing participle, the slots Passiver
    // reads for singular (0) and plural (2) get the feminine forms.
    if (genreEffectif_ == GenrePronomFeminin && a != 0 && a != 3)
      participesPassif_ = {ps[1], ps[1], ps[3], ps[3]};
    else
      participesPassif_ = {ps[0], ps[1], ps[2], ps[3]};
    // With agreement codes 0 and 3 and an empty plural cell, every slot takes the bare participle.
    if (GrilleCnj[TpParPas][2].Vide() && (a == 0 || a == 3)) participesPassif_.fill(ps[0]);
  } else {
    participesSauvesFaits_ = false;
  }

  // 5. Clear the working state.
  rd_ = TRadical{};
  rd_.RdAlt1 = " ";
  rd_.RdAlt2 = " ";
  for (auto& r : radicauxPersonne_) r.Vider();
  // Every cell is cleared so tenses and persons the verb lacks stay empty.
  for (auto& ligne : GrilleCnj)
    for (auto& c : ligne) c.Vider();

  // 6-7.
  if (ModelesCatalogue.Contient(modele)) modele = e.VbType = MpgAimer;
  rd_.RdModele = modele;
  // The 1990 spelling asked for a verb written the traditional way
  // (connaître, entraîner): conjugated as the entry written without the
  // circumflex is ("il connait", "qu'il entraine").  The endings and the
  // auxiliaries keep theirs (nous connûmes, qu'il fût).
  rd_.RdInfinitif = NouvOrtho ? InfinitifRectifie(req.VbNom.Vue()) : req.VbNom;
  // When the 1990 spelling removed the circumflex from a model 59, 77, 78 or 79 infinitive, the il
  // form below takes i instead of î: "il connait".
  if (rd_.RdInfinitif != req.VbNom && Parmi(modele, {59, 77, 78, 79})) carICirconflexe_ = 'i';
  personnes_ = e.VbPersonne;
  accordPp_ = e.VbAccordPp;
  statut_ = e.VbStatut;
  aux_ = e.VbAux;
  tpSimple_ = e.VbTpSimple;
  // Elision is judged on the request's own spelling.
  elisionVerbe_ = VerbeElide(req.VbNom, e.VbStatut);

  // 8. Pronominal voice: être, and the reflexive pronoun before the infinitive.
  if (Pronominal()) {
    // Stems are cut from the end of the infinitive, so every stem of pronominal aller starts with
    // "en ", which Imperatif later moves.
    if (rd_.RdInfinitif == "aller") rd_.RdInfinitif = "en aller";
    aux_ = auxEtre;
    prefixeInfinitif_ = elisionVerbe_ ? "s'" : "se ";
  } else {
    prefixeInfinitif_.Vider();
  }
  // 9.
  accordSujet_ = accordPp_ != 0 && accordPp_ != 3 && aux_ == auxEtre;
  // accordSujet_ is true only with être and an agreement code other than 0 or 3. Pronominal verbs
  // flagged StPronSansAccord never agree, so PasseFinale builds no feminine or plural infinitive
  // for them.
  if ((statut_ & StPronSansAccord) && Pronominal()) accordSujet_ = false;

  // 10. Simple forms.
  const int m = rd_.RdModele;
  // Avoir and être take whole forms from FormesAuxiliaire and their participles from
  // InfosAuxiliaire instead of stems.
  if (m == 1 || m == 2) {
    const auto& info = InfosAuxiliaire[static_cast<std::size_t>(m - 1)];
    rd_.RdPartPasse = info.PartPasse;
    rd_.RdPartPresent = info.PartPresent;
    ConjuguerAuxiliaire(m - 1);
  } else {
    // Models 7 to 19 are reclassified from the last letters of the infinitive before any stem is
    // cut.
    if (Entre(m, 7, 19)) ClasserPremierGroupe();
    TempsSimples();
    if (ContientSimple(tpSimple_, TpParPre)) ParticipePresent();
  }
  // 11.
  TempsComposes(aux_, e.VbTpCompose);
  // 12.
  GrilleCnj[TpInfPre][0] = prefixeInfinitif_;
  // The cell is capped at 28 characters after the reflexive prefix is added.
  GrilleCnj[TpInfPre][0].Ajouter(rd_.RdInfinitif).Tronquer(28);
  if (!rd_.RdPartPresent.Vide()) {
    GrilleCnj[TpParPre][0] = prefixeInfinitif_;
    GrilleCnj[TpParPre][0].Ajouter(rd_.RdPartPresent).Tronquer(28);
  }
  // 13. The seoir family: "il sied", "seyant".
  if (m == 52) {
    // Replaces the first t of the cell with d. With "messeoir", stem "messie" + "t" gives "il
    // messiet", which becomes "il messied".
    auto& c = GrilleCnj[TpIndPre][2];
    for (int i = 0; i < c.Longueur(); ++i)
      if (c[i] == 't' || c[i] == 'T') {
        c[i] = 'd';
        break;
      }
    // Cell 0 keeps the participle built from the nous stem ("séant"); only "seoir" itself also
    // gets "seyant" in cell 1.
    if (rd_.RdInfinitif == "seoir") GrilleCnj[TpParPre][1] = "seyant";
  }
  // 14. Passive completion.
  if (passif) {
    req = garde;
    const auto& g = req.VbEmploi;
    TTpSimpleSet masque = g.VbTpSimple;
    // A defective verb with a passive participle is limited to the infinitive for the three listed
    // verbs, and opened to all simple tenses otherwise.
    if (ContientCompose(g.VbTpCompose, TpParPas) && (g.VbStatut & StDefectif)) {
      auto nom = req.VbNom.Vue();
      masque = (nom == "férir"_w || nom == "forclore" || nom == "démouvoir"_w) ? BitSimple(TpInfPre)
                                                                               : TousTpSimple;
    }
    Passiver(masque, g.VbTpCompose, g.VbPersonne, participesPassif_);
  }
  // 15-16.
  TabPronoms[0] = "je    ";
  // TabPronoms cell 0, set just above, ends every request as "je    " even when the last tense
  // elided it; DataCnj's PositionPronom falls back on "j'" for that reason. A first-group model
  // reclassified into 6-19 is written back to the request.
  if (Entre(rd_.RdModele, 6, 19)) req.VbEmploi.VbType = rd_.RdModele;
  // 17.
  PasseFinale();
}

// ---------------------------------------------------------------------------
// First group

bool TMoteurCnj::DoubleConsonne() const {
  // In the 1990 spelling only appeler, jeter, their compounds and interpeler double the consonant;
  // otherwise the StEleterE status bit chooses è instead of doubling.
  if (NouvOrtho) {
    auto n = rd_.RdInfinitif.Vue();
    // Appeler, jeter and their compounds keep their double consonant, and so
    // does "interpeler" (j'interpelle).
    return FinitPar(n, "appeler") || n == "entr'appeler (s')" || n == "entrappeler (s')" ||
           n == "interpeler" || FinitPar(n, "jeter");
  }
  return (statut_ & StEleterE) == 0;
}

void TMoteurCnj::ClasserPremierGroupe() {
  const int L = rd_.RdInfinitif.Longueur();
  // c1 is the letter just before "er", c2 and c3 the two before it. Example: "placer" gives c1
  // 'c', c2 'a', c3 'l'.
  const char c1 = Lettre(L - 2), c2 = Lettre(L - 3), c3 = Lettre(L - 4);
  // -ier verbs and infinitives under four letters keep their model.
  if (c1 == 'i' || L < 4) return;
  int b = 0;
  // b remembers a -cer or -ger verb so the è models below can pick their combined variant.
  if (c1 == 'c') {
    rd_.RdAlt1 = "ç"_w;
    rd_.RdModele = MpgPlacer;
    b = 3;
  } else if (c1 == 'g') {
    if (c2 == 'g') return;  // the hard g of "jogger": nous joggons
    rd_.RdAlt1 = "ge";
    rd_.RdModele = MpgPlacer;
    b = 3;
  }
  // Any -yer verb stops here. -oyer and -uyer turn y into i, -ayer gets its own model, and -eyer
  // keeps its model and y.
  if (c1 == 'y') {
    if (c2 == 'a' || c2 == 'o' || c2 == 'u') {
      rd_.RdModele = MpgNettoyer;
      rd_.RdAlt1 = "i";
      if (c2 == 'a')
        rd_.RdModele = MpgPayerI;
      else if (rd_.RdInfinitif == "envoyer" || rd_.RdInfinitif == "renvoyer")
        rd_.RdModele = MpgEnvoyer;
    }
    return;
  }
  constexpr char eAigu = Car1252<"é">();
  // An é one or two letters before c1 alternates with è. Example: "céder" (c2 'é') gives position
  // 1, so "cède"; "protéger" also has b set and becomes MpgProteger.
  if (c2 == eAigu || c3 == eAigu) {
    rd_.RdAlt2 = "è"_w;
    rd_.RdPosAlt = 1;
    rd_.RdModele = b ? MpgProteger : MpgCeder;
    if (c3 == eAigu) {
      // With the é three letters back, the alternation needs a consonant between them. "célébrer"
      // gives position 2 and "célèbre". After a u only -éguer and -équer alternate, so "alléguer"
      // gives "allègue".
      if (EstConsonne(c2) &&
          (c1 != 'u' || rd_.RdInfinitif.FinitPar("éguer"_w) || rd_.RdInfinitif.FinitPar("équer"_w))) {
        rd_.RdPosAlt = 2;
      } else {
        // No è ("afféager"), but a -cer or -ger verb keeps its ç or ge ("afféageons").
        rd_.RdAlt2.Vider();
        rd_.RdPosAlt = 0;
        rd_.RdModele = b ? MpgPlacer : MpgAimer;
      }
    }
    return;
  }
  // The e of "ee" does not alternate: je tweete.
  const bool testA = std::string_view("clmnprstv").find(c1) != std::string_view::npos && c1 != '\0' &&
                     c2 == 'e' && c3 != 'e';
  // testA is an e before one of "clmnprstv" plus "er", not preceded by another e: "lever",
  // "appeler", "dépecer". testB is e, v, consonant, "er", as in "sevrer", which alternates two
  // letters back.
  const bool testB = c3 == 'e' && c2 == 'v';
  if (!testA && !testB) return;
  rd_.RdAlt2 = "è"_w;
  rd_.RdModele = MpgLever;
  // RdAlt1 becomes the single letter to double: "appel" + "l" gives "appell" in RadicauxPresent.
  if ((c1 == 'l' || c1 == 't') && DoubleConsonne()) {
    rd_.RdAlt1.Vider();
    rd_.RdAlt1.Ajouter(c1);
    rd_.RdAlt2.Vider();
    rd_.RdModele = MpgAppeler;
  } else {
    // A -ecer or -eger verb like "dépecer" combines è with ç or ge through the model chosen from
    // b.
    rd_.RdModele = b ? MpgDepecer : MpgLever;
    rd_.RdPosAlt = testB ? 2 : 1;
  }
}

// ---------------------------------------------------------------------------
// Present stems

void TMoteurCnj::RadicauxPresent(int temps) {
  const int m = rd_.RdModele;
  const auto inf = rd_.RdInfinitif.Vue();
  // Gives one stem to every present and subjunctive slot.
  auto tous = [&](const TChaine25& s) {
    rd_.RdPres = rd_.RdPresNous = rd_.RdPresVous = rd_.RdPresIls = rd_.RdSubj = rd_.RdSubjNous = s;
  };
  if (ModelesPremierGroupeMoteur.Contient(m)) {
    tous(Coupe(inf, 2));
    if (m == MpgPayerY || m == MpgAimer) return;
    // First-group alternations apply only to the present indicative and subjunctive; any other
    // temps, such as -1 from RadicauxImparfait, keeps the plain stem.
    if (temps != TpIndPre && temps != TpSubPre) return;
    if (AvecEGrave(m)) {
      // è replaces the letter RdPosAlt + 1 from the end. "céd" with position 1 gives "cèd";
      // "célébr" with position 2 changes index 3 and gives "célèbr".
      int i = rd_.RdPres.Longueur() - rd_.RdPosAlt - 1;
      if (i >= 0 && i < rd_.RdPres.Longueur()) rd_.RdPres[i] = kEGrave;
      rd_.RdPresIls = rd_.RdPres;
      rd_.RdSubj = rd_.RdPres;
    }
    if (m == MpgAppeler) {
      // The doubled letter goes only into the singular, ils and subjunctive stems: "appell", while
      // nous keeps "appel".
      rd_.RdPres.Ajouter(rd_.RdAlt1);
      rd_.RdPresIls = rd_.RdSubj = rd_.RdPres;
      return;
    }
    if (AvecYEnI(m)) {
      // The last letter becomes i in the same slots: "nettoy" gives "nettoi".
      if (!rd_.RdPres.Vide()) rd_.RdPres[rd_.RdPres.Longueur() - 1] = 'i';
      rd_.RdPresIls = rd_.RdSubj = rd_.RdPres;
      return;
    }
    // Only the nous stem swaps its last letter for ç or "ge": "plac" gives "plaç", "mang" gives
    // "mange".
    if (AvecCedilleOuGe(m)) rd_.RdPresNous.Couper(1).Ajouter(rd_.RdAlt1);
    return;
  }
  if (ModelesDeuxiemeGroupe.Contient(m) || m == 87 || m == 100) {
    // Models 24 and 100 cut three letters, the other second-group models two.
    tous(Coupe(inf, (m == 24 || m == 100) ? 3 : 2));
    return;
  }
  if (!Entre(m, 25, 110)) return;  // avoir, être and numbers without rules

  // The table ends at 25 + 69 - 1 = 93. Higher models take the bare stem: "souloir" cut 3 gives
  // "soul".
  if (m > kPremierModele3 + static_cast<int>(kTabRadicaux3.size()) - 1) {
    // Defective models beyond the table have no present of their own; their
    // few forms (imperfect of "souloir", ...) are built on the bare stem.
    tous(Coupe(inf, FinitPar(inf, "oir") ? 3 : 2));
  } else {
    const auto& r = kTabRadicaux3[static_cast<std::size_t>(m - kPremierModele3)];
    const int d = decalRadical_;
    rd_.RdPres = Coupe(inf, r.pres.coupe + d, r.pres.suffixe);
    rd_.RdSubj = rd_.RdPres;
    // A zero cut means no stem of its own: nous and its subjunctive reuse the pres stem.
    if (r.nous.coupe != 0) {
      rd_.RdPresNous = Coupe(inf, r.nous.coupe + d, r.nous.suffixe);
      rd_.RdSubjNous = rd_.RdPresNous;
    } else {
      rd_.RdPresNous = rd_.RdSubjNous = rd_.RdPres;
    }
    // When ils has its own stem the subjunctive is built on it ("vienn", "que je vienne");
    // otherwise it keeps the pres stem.
    if (r.ils.coupe != 0) {
      rd_.RdPresIls = Coupe(inf, r.ils.coupe + d, r.ils.suffixe);
      rd_.RdSubj = rd_.RdPresIls;
    } else {
      rd_.RdPresIls = rd_.RdPres;
    }
  }
  // Croître keeps its î where it would read as a form of croire, in the 1990
  // spelling too: the entry "croitre" gives je croîs, il croît.
  if (m == 76 && !rd_.RdPres.Vide() && rd_.RdPres[rd_.RdPres.Longueur() - 1] == 'i')
    rd_.RdPres[rd_.RdPres.Longueur() - 1] = Car1252<"î">();
  // Rules of single models (these cuts ignore DecalRadical).
  switch (m) {
    case 25:
      rd_.RdSubj = Coupe(inf, 4, "ill");
      rd_.RdSubjNous = rd_.RdPresNous;
      break;
    // Models 27 to 84 in this list build the subjunctive on the nous stem: mettre gives "mett",
    // "que je mette".
    case 27:
    case 33:
    case 38:
    case 48:
    case 57:
    case 59:
    case 60:
    case 63:
    case 64:
    case 66:
    case 67:
    case 68:
    case 69:
    case 70:
    case 71:
    case 73:
    case 76:
    case 77:
    case 78:
    case 79:
    case 80:
    case 81:
    case 82:
    case 84: rd_.RdSubj = rd_.RdPresNous; break;
    case 32:
      // Model 32 uses the nous stem for ils as well as for the subjunctive.
      rd_.RdPresIls = rd_.RdPresNous;
      rd_.RdSubj = rd_.RdPresNous;
      break;
    case 43:
      // "pouvoir" cut 6 + "uiss" gives "puiss"; nous and vous of the subjunctive use it too.
      rd_.RdSubj = Coupe(inf, 6, "uiss");
      rd_.RdSubjNous = rd_.RdSubj;
      break;
    case 44:
      rd_.RdSubj = Coupe(inf, 6, "euill");
      rd_.RdSubjNous = rd_.RdPresNous;
      break;
    case 46:
      // "savoir" cut 4 + "ch" gives "sach", which Imperatif and ParticipePresent also read.
      rd_.RdSubj = Coupe(inf, 4, "ch");
      rd_.RdSubjNous = rd_.RdSubj;
      break;
    case 47:
      if (inf == "falloir") {
        // "falloir" cut 5 + "ill" gives "faill".
        rd_.RdSubj = Coupe(inf, 5, "ill");
        rd_.RdSubjNous = rd_.RdPresNous;
      } else if (inf == "chaloir") {
        // The pres stem is forced to "chau", and row 2 then gives "il chaut".
        rd_.RdPres = "chau";
      }
      break;
    case 49:
      // "prévaloir" cut 3 gives "préval"; other verbs of the model cut 4 and add "ill", so
      // "valoir" gives "vaill".
      rd_.RdSubj = inf == "prévaloir"_w ? Coupe(inf, 3) : Coupe(inf, 4, "ill");
      rd_.RdSubjNous = rd_.RdPresNous;
      break;
    case 55:
      if (FinitPar(inf, "foutre")) rd_.RdPres = Coupe(inf, 3);  // foutre and its compounds
      break;
    case 61:
      rd_.RdSubj = Coupe(inf, 3, "ss");
      rd_.RdSubjNous = rd_.RdSubj;
      break;
    case 65:
      rd_.RdSubj = rd_.RdPresNous;
      if (inf == "embatre") rd_.RdPres = Coupe(inf, 2);
      break;
    // "apparoir" cut 5 + "er" gives "apper", and row 2 adds t for "il appert".
    case 85: rd_.RdPres = Coupe(inf, 5, "er"); break;
    case 88:
      if (inf == "échoir"_w) {
        // il échet, ils échéent, qu'il échée
        rd_.RdPresIls = rd_.RdSubj = Coupe(inf, 3, "é"_w);
        rd_.RdPres = Coupe(inf, 3, "e");
      }
      break;
    default: break;
  }
  // vous copies nous only after every special rule. Faire and dire/redire then drop a letter:
  // "fais" gives "fai", which takes "tes" for "faites".
  rd_.RdPresVous = rd_.RdPresNous;
  if (m == 61 || (m == 69 && (inf == "dire" || inf == "redire"))) rd_.RdPresVous.Couper(1);
}

// ---------------------------------------------------------------------------
// Imperfect, passé simple, future, present participle

void TMoteurCnj::RadicauxImparfait() {
  const int m = rd_.RdModele;
  // -1 matches neither present tense, so a first-group stem made here carries no alternation.
  if (rd_.RdPres.Vide()) RadicauxPresent(-1);  // no first-group alternation
  if (AvecCedilleOuGe(m)) {
    // For ç and ge models the singular and ils stem comes from the nous stem ("plaç", "plaçais"),
    // and nous/vous from the ils stem ("plac", "placions").
    rd_.RdImp = rd_.RdPresNous;
    rd_.RdImpNous = rd_.RdPresIls;
    const auto inf = rd_.RdInfinitif.Vue();
    const auto p = inf.find("cer");
    const bool finCer = p != std::string_view::npos && p + 3 == inf.size();
    // The nous stem of this model ends in the "e" of "ge"; dropping it gives "protég" for
    // "protégions", and a -cer verb gets its c back.
    if (m == MpgProteger) {
      rd_.RdImpNous = rd_.RdPresNous;
      rd_.RdImpNous.Couper(1);
      if (finCer) rd_.RdImpNous.Ajouter('c');
    } else if (finCer) {
      // A -cer verb rebuilds its nous/vous stem from the nous stem: "plaç" minus its last letter
      // plus c gives "plac".
      rd_.RdImpNous = rd_.RdPresNous;
      rd_.RdImpNous.Couper(1).Ajouter('c');
    }
  } else {
    rd_.RdImp = rd_.RdImpNous = rd_.RdPresNous;
    if (ModelesDeuxiemeGroupe.Contient(m) || m == 87) {
      // Model 20 uses "flor" whatever its infinitive; its present participle, read from RdImpNous,
      // follows it.
      if (m == 20) rd_.RdImp = "flor";
      // "fin" + "iss" + "ais" gives "finissais".
      rd_.RdImp.Ajouter("iss");
      rd_.RdImpNous = rd_.RdImp;
    }
  }
  // The first "sé" of the stem becomes "sey": "messé" gives "messey", so "il messeyait".
  if (m == 52) {
    auto& s = rd_.RdImp;
    constexpr char eA = Car1252<"é">(), EA = Car1252<"É">();
    for (int i = 0; i + 1 < s.Longueur(); ++i)
      if ((s[i] == 's' || s[i] == 'S') && (s[i + 1] == eA || s[i + 1] == EA)) {
        s.Supprimer(i, 2);
        s.Inserer("sey", i);
        break;
      }
    rd_.RdImpNous = rd_.RdImp;
  }
}

void TMoteurCnj::RadicauxPasseSimple() {
  const int m = rd_.RdModele;
  const auto inf = rd_.RdInfinitif.Vue();
  // Cuts are grouped by size, with -1 added for "-soir" spellings in the 4-letter group. Example:
  // model 43 cuts 6, "pouvoir" gives "p", and row 2 gives "pus". A model in none of the groups
  // takes its rule from kTabRadicalPs.
  if (Entre(m, 6, 23) || m == 25 || Entre(m, 27, 36) || Parmi(m, {38, 55, 58, 65, 66, 86, 87, 92, 93}))
    rd_.RdPs = Coupe(inf, 2);
  else if (m == 24 || Entre(m, 39, 41) || Parmi(m, {44, 47, 49, 52, 54, 68, 69, 70, 72, 83, 88}))
    rd_.RdPs = Coupe(inf, 3);
  else if (Parmi(m, {26, 37, 50, 51, 61, 63, 74, 75, 89}))
    rd_.RdPs = Coupe(inf, 4 + decalRadical_);
  else if (Parmi(m, {45, 46, 56, 59, 64, 76, 77, 79, 90}))
    rd_.RdPs = Coupe(inf, 5);
  else if (Parmi(m, {43, 48, 53}))
    rd_.RdPs = Coupe(inf, 6);
  else if (const auto* r = Regle(kTabRadicalPs, m))
    rd_.RdPs = Coupe(inf, r->coupe, r->suffixe);
  // ils keeps the plain stem before the ç or ge is added: "plac" + "èrent" against "plaç" + "ai",
  // and "mangèrent" against "mangeai".
  rd_.RdPsIls = rd_.RdPs;
  if (AvecCedilleOuGe(m)) rd_.RdPs.Couper(1).Ajouter(rd_.RdAlt1);
}

void TMoteurCnj::RadicauxFutur() {
  const int m = rd_.RdModele;
  const auto inf = rd_.RdInfinitif.Vue();
  // The ending row from LigneFutur completes the stem. "faire" cut 4 gives "f" + "erai". Venir's
  // rule gives "viend" + "rai". A model without a group or rule cuts 2: "chant" + "erai".
  if (Parmi(m, {36, 39, 41, 51, 54, 91, 93}))
    rd_.RdFut = Coupe(inf, 1);
  else if (Parmi(m, {24, 42, 45, 48, 53, 90}))
    rd_.RdFut = Coupe(inf, 3);
  else if (m == 61)
    rd_.RdFut = Coupe(inf, 4);
  else if (m == 25)
    rd_.RdFut = Coupe(inf, 5);
  else if (const auto* r = Regle(kTabRadicalFut, m))
    rd_.RdFut = Coupe(inf, r->coupe + decalRadical_, r->suffixe);
  else
    rd_.RdFut = Coupe(inf, 2);

  auto grave = [&] {
    int i = rd_.RdFut.Longueur() - rd_.RdPosAlt - 1;
    if (i >= 0 && i < rd_.RdFut.Longueur()) rd_.RdFut[i] = kEGrave;
  };
  switch (m) {
    case 8:
    case 9:
      // The last letter of the stem becomes i.
      if (!rd_.RdFut.Vide()) rd_.RdFut[rd_.RdFut.Longueur() - 1] = 'i';
      break;
    // Cut 4 + "er" with row 2: "envoyer" would give "env" + "er" + "rai", that is "enverrai".
    case 10: rd_.RdFut = Coupe(inf, 4, "er"); break;
    // Adds the doubled letter RdAlt1: "appel" + "l" + "erai".
    case 11: rd_.RdFut.Ajouter(rd_.RdAlt1); break;
    case 12:
    // è at the same position as in the present: "lev" gives "lèv" + "erai"; models 13 and 16 do
    // this only in the 1990 spelling.
    case 15: grave(); break;
    case 13:
    case 16:
      if (NouvOrtho) grave();
      break;
    default: break;
  }
}

// Builds the present participle on a chosen stem plus "ant". It runs after TempsSimples, so model
// 20 can read the imperfect stem that RadicauxImparfait left.
void TMoteurCnj::ParticipePresent() {
  RadicauxPresent(TpIndPre);
  const int m = rd_.RdModele;
  TChaine25 base;
  // Default is the nous stem: "chant" + "ant". Model 46 reads the subjunctive nous stem, giving
  // "sachant"; 54 and 88 cut 3 and add "é", giving "chéant" and "échéant".
  if (m == 20)
    base = rd_.RdImpNous;
  else if (Parmi(m, {21, 22, 24}))
    base = rd_.RdPresNous, base.Ajouter("iss");
  else if (m == 23)
    base = rd_.RdPresNous, base.Ajouter("ïss"_w);
  else if (m == 46)
    base = rd_.RdSubjNous;
  else if (m == 54 || m == 88)
    base = Coupe(rd_.RdInfinitif, 3, "é"_w);
  else if (m == 86 || m == 87)
    base = rd_.RdInfinitif == "entr'ouïr"_w ? "entr'oy" : "oy";
  else
    base = rd_.RdPresNous;
  rd_.RdPartPresent = base;
  rd_.RdPartPresent.Ajouter("ant");
}

// ---------------------------------------------------------------------------
// Simple tenses

void TMoteurCnj::ElisionJe(std::string_view mot) {
  TabPronoms[0] = VerbeElide(mot, statut_) ? "j'    " : "je    ";
}

void TMoteurCnj::Trema(int t, std::array<TDesinence, NbPersonnes>& e) {
  const int m = rd_.RdModele;
  // Model 86 puts ï on the first letter of the passé simple and subjunctive imperfect endings:
  // "ou" + "ïs" gives "ouïs".
  if (m == 86) {
    // "j'ouïs", "ils ouïrent"
    if (t == TpIndPsi || t == TpSubImp)
      for (auto& d : e)
        if (!d.Vide()) d[0] = kITrema;
    return;
  }
  // The ï belongs to the stem here: index L - 2, the letter before the infinitive's final r.
  // "haïr" gives pos 3, so index 2 of "haiss" becomes ï, giving "haïss".
  if (t == TpIndImp) {
    // "haïssais", "entre-haïssais", "ouïssais", "amuïssais": the ï of the infinitive.
    const int pos = rd_.RdInfinitif.Longueur() - 1;
    for (auto& r : radicauxPersonne_)
      if (r.Longueur() >= pos) r[pos - 1] = kITrema;
    return;
  }
  // "je hais" but "nous haïssons", "je haïrai", "que je haïsse", "j'ouïs".
  // Only haïr and its compounds lose the diaeresis: "j'amuïs", "il amuït".
  const bool singulier = !((t == TpIndPre || t == TpImpPre) && m == 23 && rd_.RdInfinitif.FinitPar("haïr"_w));
  for (int p = 0; p < NbPersonnes; ++p) {
    auto& d = e[static_cast<std::size_t>(p)];
    if ((p >= 3 || singulier) && !d.Vide()) d[0] = kITrema;
  }
}

void TMoteurCnj::AssemblerTemps(int t, const TRangeeDesinences& desinences) {
  const int m = rd_.RdModele;
  std::array<TDesinence, NbPersonnes> e;
  for (int p = 0; p < NbPersonnes; ++p)
    e[static_cast<std::size_t>(p)] = desinences[static_cast<std::size_t>(p)];
  if (m == 23 || m == 86 || m == 87) Trema(t, e);
  if (Pronominal()) {
    TabPronoms[0] = "je    ";
  } else {
    const auto& r0 = radicauxPersonne_[0];
    // Elision is judged on the je stem, or on the ending when the stem is empty, as for the
    // auxiliaries whose stems ConjuguerAuxiliaire clears: "ai" gives "j'".
    ElisionJe(r0.Vide() ? e[0].Vue() : r0.Vue());
  }
  auto& ligne = GrilleCnj[static_cast<std::size_t>(t)];
  // Imperative cells have no pronoun column. A pronominal one takes the postposed pronoun of row
  // 3: cell 1 for persons 0 to 2, the person's own cell for nous and vous.
  if (t == TpImpPre) {
    for (int p = 0; p <= 4; ++p) {
      auto& c = ligne[static_cast<std::size_t>(p)];
      c = radicauxPersonne_[static_cast<std::size_t>(p)];
      c.Ajouter(e[static_cast<std::size_t>(p)]).Tronquer(33);
      if (Pronominal()) c.Ajouter(TabReflechis[3][p <= 2 ? 1u : static_cast<std::size_t>(p)]).Tronquer(38);
    }
  } else {
    // Reflexive row 4 for a non-pronominal verb, 2 for a pronominal verb that elides, 0 otherwise.
    const std::size_t r = !Pronominal() ? 4 : (elisionVerbe_ ? 2 : 0);
    for (int p = 0; p < NbPersonnes; ++p) {
      const auto pp = static_cast<std::size_t>(p);
      auto& c = ligne[pp];
      c = TabPronoms[pp];
      // Each piece is capped at a running width: 11 after pronoun and reflexive, 36 after the
      // stem, 44 after the ending.
      c.Ajouter(TabReflechis[r][pp]).Tronquer(11);
      c.Ajouter(radicauxPersonne_[pp]).Tronquer(36);
      c.Ajouter(e[pp]).Tronquer(44);
      // il and ils (persons 2 and 5) take "qu' ", the others "que ".
      if (t == TpSubPre || t == TpSubImp) c.Inserer((p == 2 || p == 5) ? kQu : kQue, 0);
    }
  }
  // Persons outside the verb's set are cleared after assembly, so each tense needs no check of its
  // own.
  ViderPersonnesAbsentes(t);
}

void TMoteurCnj::ViderPersonnesAbsentes(int t) {
  if (personnes_ == ToutesPersonnes) return;
  for (int p = 0; p < NbPersonnes; ++p)
    if (!ContientPersonne(personnes_, p))
      GrilleCnj[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)].Vider();
}

void TMoteurCnj::ConjuguerAuxiliaire(int a) {
  // Empty stems make AssemblerTemps use the padded forms of FormesAuxiliaire as whole words. This
  // relies on the seven tenses from TpIndPre to TpCndPre being consecutive.
  for (auto& r : radicauxPersonne_) r.Vider();
  for (int t = TpIndPre; t <= TpCndPre; ++t)
    AssemblerTemps(t, FormesAuxiliaire[static_cast<std::size_t>(a)][static_cast<std::size_t>(t - TpIndPre)]);
  const auto& subj = FormesAuxiliaire[static_cast<std::size_t>(a)][TpSubPre - TpIndPre];
  auto& imp = GrilleCnj[TpImpPre];
  // The imperative copies the subjunctive present forms into the tu, nous and vous cells: "aie",
  // "ayons", "ayez"; "sois", "soyons", "soyez".
  imp[1] = subj[0];
  imp[3] = subj[3];
  imp[4] = subj[4];
}

void TMoteurCnj::TempsSimples() {
  const int m = rd_.RdModele;
  const auto inf = rd_.RdInfinitif.Vue();
  auto& rp = radicauxPersonne_;
  auto aLeTemps = [&](int t) { return ContientSimple(tpSimple_, t); };

  if (aLeTemps(TpIndPre)) {
    RadicauxPresent(TpIndPre);
    // The il stem is patched before assembly. Model 84 gets ô. Foutre gets a t because its row has
    // no il ending. Models 33, 59, 63, 77, 78 and 79 (except "taire") get carICirconflexe_, or i
    // for 33 and 63 in the 1990 spelling: "il connaît".
    rp = {rd_.RdPres, rd_.RdPres, rd_.RdPres, rd_.RdPresNous, rd_.RdPresVous, rd_.RdPresIls};
    // The il stem of a few verbs.
    if (FinitPar(inf, "clore") && m == 84 && !rp[2].Vide()) {
      rp[2][rp[2].Longueur() - 1] = Car1252<"ô">();  // "il clôt", "il enclôt"
    } else if (FinitPar(inf, "foutre") && m == 55) {
      rp[2].Ajouter('t');
    } else if (inf != "taire" && Parmi(m, {33, 59, 63, 77, 78, 79}) && !rp[2].Vide()) {
      // "il gît" and "il plaît" lose their circumflex in the 1990 spelling.
      rp[2][rp[2].Longueur() - 1] = ((m == 33 || m == 63) && NouvOrtho) ? 'i' : carICirconflexe_;
    }
    AssemblerTemps(TpIndPre, kPresent[static_cast<std::size_t>(LignePresent(m, inf))]);
  }
  if (aLeTemps(TpIndImp)) {
    RadicauxImparfait();
    // nous and vous use RdImpNous, which differs only for the ç/ge and seoir rules.
    rp = {rd_.RdImp, rd_.RdImp, rd_.RdImp, rd_.RdImpNous, rd_.RdImpNous, rd_.RdImp};
    AssemblerTemps(TpIndImp, kImparfait);
  }
  if (aLeTemps(TpIndPsi)) {
    RadicauxPasseSimple();
    rp = {rd_.RdPs, rd_.RdPs, rd_.RdPs, rd_.RdPs, rd_.RdPs, rd_.RdPsIls};
    AssemblerTemps(TpIndPsi, kPasseSimple[static_cast<std::size_t>(LignePasseSimple(m))]);
  }
  if (aLeTemps(TpIndFsi)) {
    RadicauxFutur();
    // One stem for all persons; LigneFutur chooses the ending row.
    rp.fill(rd_.RdFut);
    AssemblerTemps(TpIndFsi, kFutur[static_cast<std::size_t>(LigneFutur(m))]);
  }
  if (aLeTemps(TpSubPre)) {
    RadicauxPresent(TpSubPre);
    rp = {rd_.RdSubj, rd_.RdSubj, rd_.RdSubj, rd_.RdSubjNous, rd_.RdSubjNous, rd_.RdSubj};
    AssemblerTemps(TpSubPre, kSubjonctif[static_cast<std::size_t>(LigneSubjonctif(m))]);
  }
  if (aLeTemps(TpSubImp)) {
    // The subjunctive imperfect reuses the passé simple stem and row number: "plaç" + "asse".
    RadicauxPasseSimple();
    rp.fill(rd_.RdPs);
    AssemblerTemps(TpSubImp, kSubjImparfait[static_cast<std::size_t>(LignePasseSimple(m))]);
  }
  if (aLeTemps(TpCndPre)) {
    rd_.RdFut.Vider();
    RadicauxFutur();
    rp.fill(rd_.RdFut);
    AssemblerTemps(TpCndPre, kConditionnel[static_cast<std::size_t>(LigneFutur(m))]);
  }
  if (aLeTemps(TpImpPre)) Imperatif();
}

void TMoteurCnj::Imperatif() {
  const int m = rd_.RdModele;
  auto& rp = radicauxPersonne_;
  // Model 46 builds its imperative on the subjunctive stem with the -e row: "sache", "sachons",
  // "sachez".
  if (m == 46) {
    RadicauxPresent(TpImpPre);
    rp = {rd_.RdSubj, rd_.RdSubj, rd_.RdSubj, rd_.RdSubjNous, rd_.RdSubjNous, rd_.RdSubj};
    AssemblerTemps(TpImpPre, kPresent[0]);
  } else {
    RadicauxPresent(TpIndPre);
    rp = {rd_.RdPres, rd_.RdPres, rd_.RdPres, rd_.RdPresNous, rd_.RdPresVous, rd_.RdPresIls};
    AssemblerTemps(TpImpPre, kPresent[static_cast<std::size_t>(LignePresent(m, rd_.RdInfinitif))]);
  }
  auto& c = GrilleCnj[TpImpPre];
  if (m == 25) {
    c[1] = c[2];  // "va"
    if (Pronominal()) {
      // "en va-toi " -> "va-t'en"; "en allons-nous" -> "allons-nous-en".
      c[1].Supprimer(0, 3);
      c[1].Supprimer(c[1].Longueur() - 3, 3);
      c[1].Ajouter("'en");
      for (int p : {3, 4}) c[static_cast<std::size_t>(p)].Supprimer(0, 3).Ajouter("-en");
    }
  } else {
    // The imperative is assembled for all six persons, then the tu cell takes the je form
    // ("chante") or, for model 25, the il form ("va").
    c[1] = c[0];  // the tu imperative is the je form of the present
  }
  // Only tu, nous and vous remain.
  c[0].Vider();
  c[2].Vider();
  c[5].Vider();
}

// ---------------------------------------------------------------------------
// Participles and compound tenses

void TMoteurCnj::ParticipePasse() {
  const int m = rd_.RdModele;
  const auto inf = rd_.RdInfinitif.Vue();
  auto& pp = rd_.RdPartPasse;
  // A table rule wins. Example: venir cut 2 + "u" gives "venu", and mourir cut 5 + "ort" gives
  // "mort".
  if (const auto* r = Regle(kTabParticipe, m)) {
    pp = Coupe(inf, r->coupe, r->suffixe);
  } else {
    // The passé simple stem is built here when that tense was not asked.
    if (rd_.RdPs.Vide() && !ModelesPremierGroupeMoteur.Contient(m)) RadicauxPasseSimple();
    if (ModelesPremierGroupeMoteur.Contient(m)) {
      // "chanter" cut 2 + "é" gives "chanté".
      pp = Coupe(inf, 2, "é"_w);
    } else if (m == 25) {
      pp = rd_.RdPs;
      pp.Ajouter("é"_w);
    } else if (ModelesDeuxiemeGroupe.Contient(m) || m == 27 || Entre(m, 32, 36) ||
               Parmi(m, {38, 66, 86, 87, 92, 93})) {
      // "fin" + "i" gives "fini". "maudire" and "circuir" add t, and models 23, 86 and 87 turn the
      // last i into ï: "haï".
      pp = rd_.RdPs;
      pp.Ajouter('i');
      if ((inf == "maudire" && m == 24) || (inf == "circuir" && m == 93))
        pp.Ajouter('t');
      else if (Parmi(m, {23, 86, 87}) && !pp.Vide())
        pp[pp.Longueur() - 1] = kITrema;
    } else if (m == 37 || Entre(m, 50, 52) || Parmi(m, {56, 64, 89})) {
      // Model 56 cuts 5, so "apprendre" gives "appr" + "is": "appris".
      pp = rd_.RdPs;
      pp.Ajouter("is");
    } else if (m == 45) {
      pp = rd_.RdPs;
      // "devoir" cut 5 gives "d" + "û": "dû".
      pp.Ajouter("û"_w);
    } else if (m == 55) {
      pp = rd_.RdPs;
      pp.Ajouter(inf == "ardre" ? "é"_w : "u");
    } else {
      pp = rd_.RdPs;
      // Every remaining model adds u: "pouvoir" gives "p" + "u".
      pp.Ajouter('u');
    }
  }
  // These corrections apply after either path, table rule or passé simple stem.
  if (ModelesDeuxiemeGroupe.Contient(m) || Parmi(m, {53, 59, 68, 73, 76, 80, 83, 87, 92, 93})) {
    if (FinitPar(inf, "suffire") || inf == "occire" || FinitPar(inf, "circoncire")) {
      // "suffit" from the table becomes "suffi"; "occit" becomes "occi", then "occis".
      pp.Couper(1);
      if (!FinitPar(inf, "suffire")) pp.Ajouter('s');  // "suffi", "autosuffi"; "occis"
    } else if (FinitPar(inf, "luire") || FinitPar(inf, "nuire")) {
      pp.Couper(1);
    } else if (inf == "recroître"_w) {
      if (!pp.Vide()) pp[pp.Longueur() - 1] = kUCirc;
    } else if (FinitPar(inf, "dissoudre") || inf == "absoudre") {
      // "absoudre" cut 3 gives "absou", plus t in the 1990 spelling or s otherwise.
      pp = Coupe(inf, 3, NouvOrtho ? "t" : "s");
    } else if (inf == "inclure" || inf == "reclure" || inf == "occlure" || inf == "intrure" ||
               inf == "perclure") {
      pp.Ajouter('s');
    } else if (inf == "mouvoir" && !NouvOrtho) {
      // "mu" becomes "mû" outside the 1990 spelling.
      if (!pp.Vide()) pp[pp.Longueur() - 1] = kUCirc;
    }
  }
}

void TMoteurCnj::FormesParticipe() {
  auto& pp = rd_.RdPartPasse;
  enAller_.Vider();
  // The "en " of pronominal aller is kept apart so compound forms place it before the auxiliary:
  // "s'en étant allé".
  if (rd_.RdModele == 25 && Pronominal() && pp == "en allé"_w) {
    pp = "allé"_w;
    enAller_ = "en ";
  }
  auto& ligne = GrilleCnj[TpParPas];
  // Cells 0 to 3 are masculine singular, feminine singular, masculine plural and feminine plural.
  // Cell 5 is the compound participle: "ayant chanté", "s'étant lavé". Cell 4 is left as cleared.
  ligne[0] = pp;
  const auto& info = InfosAuxiliaire[aux_];
  auto& c5 = ligne[5];
  c5.Vider();
  if (Pronominal()) c5.Ajouter("s'").Ajouter(enAller_);
  c5.Ajouter(info.PartPresent).Ajouter(' ').Ajouter(pp);

  auto formes = [&](const TChaine25& w) {
    ligne[1] = w;
    ligne[1].Ajouter('e');
    ligne[3] = w;
    ligne[3].Ajouter("es");
    ligne[2] = w;
    ligne[2].Ajouter('s');
  };
  // Codes 0 and 1 inflect fully, and code 2 only the listed endings; any other code leaves cells 1
  // to 3 empty.
  if (accordPp_ == 0 || accordPp_ == 1) {
    formes(pp);
    // A participle already ending in s is its own masculine plural: "pris".
    if (pp.FinitPar("s")) ligne[2] = pp;
  } else if (accordPp_ == 2) {
    TChaine25 w = pp;
    // The circumflex is dropped in the inflected forms: "dû" gives "due", "dus", "dues".
    if ((w == "mu" && NouvOrtho) || w.FinitPar("û"_w)) {
      w[w.Longueur() - 1] = 'u';
      formes(w);
    } else if (w.FinitPar("dissous") || w == "absous") {
      w[w.Longueur() - 1] = 't';
      formes(w);
      ligne[2] = pp;
    } else if (w.FinitPar("dissout") || w == "absout") {
      formes(w);
    }
  }
}

void TMoteurCnj::TempsComposes(TAuxiliaire aux, TTpComposeSet set) {
  const int m = rd_.RdModele;
  // Avoir and être got their participle from InfosAuxiliaire, which ParticipePasse would
  // overwrite.
  if (m != 1 && m != 2) ParticipePasse();
  if (ContientCompose(set, TpParPas)) FormesParticipe();
  auto& pc = ppCompose_;
  for (int k = 0; k < 4; ++k)
    pc[static_cast<std::size_t>(k)] = GrilleCnj[TpParPas][static_cast<std::size_t>(k)];
  // Without subject agreement every slot takes the bare participle.
  if (!accordSujet_) pc[1] = pc[2] = pc[3] = pc[0];
  // With a feminine subject the slots AssemblerCompose reads (0 for singular, 2 for plural) take
  // the feminine forms.
  if (genreEffectif_ == GenrePronomFeminin && accordSujet_) {
    pc[0] = pc[1];
    pc[2] = pc[3];
  }
  // Each compound tense's index minus 10 is the tense of its auxiliary, so the passé composé takes
  // the present of avoir or être.
  for (int e = TpIndPco; e <= TpCndPf1; ++e)
    if (ContientCompose(set, e)) AssemblerCompose(e, e - 10);

  const auto& info = InfosAuxiliaire[aux];
  if (ContientCompose(set, TpInfPas)) {
    auto& c = GrilleCnj[TpInfPas][0];
    c.Vider();
    if (Pronominal()) c.Ajouter("s'").Ajouter(enAller_);
    // "avoir chanté", "s'être lavé", "s'en être allé".
    c.Ajouter(info.Infinitif).Ajouter(' ').Ajouter(rd_.RdPartPasse);
  }
  // "aie chanté", "ayons chanté", "ayez chanté". Pronominal verbs get no past imperative cells.
  if (ContientCompose(set, TpImpPas) && !Pronominal()) {
    const auto& subj = FormesAuxiliaire[aux][TpSubPre - TpIndPre];
    auto& ligne = GrilleCnj[TpImpPas];
    const std::pair<int, int> cellules[3] = {{1, 0}, {3, 3}, {4, 4}};
    for (auto [cel, forme] : cellules) {
      auto& c = ligne[static_cast<std::size_t>(cel)];
      c = subj[static_cast<std::size_t>(forme)];
      c.Ajouter(' ').Ajouter(cel == 1 ? pc[0] : pc[2]);
    }
  }
  // The second form of the past conditional is the subjunctive pluperfect without its "que"/"qu'
  // ".
  if (ContientCompose(set, TpCndPf2)) {
    if (ContientCompose(set, TpSubPqp))
      GrilleCnj[TpCndPf2] = GrilleCnj[TpSubPqp];
    else
      AssemblerCompose(TpCndPf2, TpSubImp);
    for (int p = 0; p < NbPersonnes; ++p) {
      auto& c = GrilleCnj[TpCndPf2][static_cast<std::size_t>(p)];
      const std::string_view que = (p == 2 || p == 5) ? kQu : kQue;
      // The first "que "/"qu' ", in either case.
      for (int i = 0; i + static_cast<int>(que.size()) <= c.Longueur(); ++i) {
        bool egal = true;
        for (std::size_t k = 0; k < que.size() && egal; ++k)
          egal = MinusculeCp1252(static_cast<unsigned char>(c[i + static_cast<int>(k)])) ==
                 static_cast<unsigned char>(que[k]);
        if (egal) {
          c.Supprimer(i, static_cast<int>(que.size()));
          break;
        }
      }
    }
  }
}

void TMoteurCnj::AssemblerCompose(int e, int ta) {
  std::size_t r;
  const auto& formes = FormesAuxiliaire[aux_][static_cast<std::size_t>(ta - TpIndPre)];
  if (Pronominal()) {
    // For pronominal verbs the reflexive row is 2 for the pluperfect, 1 for the passé composé and
    // 0 for the other compound tenses. Non-pronominal verbs take row 4 and elide je on the
    // auxiliary: "j'ai".
    r = e == TpIndPqp ? 2 : (e == TpIndPco ? 1 : 0);
    TabPronoms[0] = "je    ";
  } else {
    r = 4;
    ElisionJe(formes[0]);
  }
  // Pronominal aller always takes row 2, an "en " column and "allé": "je m'en suis allé".
  if (rd_.RdModele == 25 && Pronominal()) {
    enAller_ = "en ";
    r = 2;
    rd_.RdPartPasse = "allé"_w;
  } else {
    enAller_.Vider();
  }
  auto& ligne = GrilleCnj[static_cast<std::size_t>(e)];
  for (int p = 0; p < NbPersonnes; ++p) {
    const auto pp = static_cast<std::size_t>(p);
    auto& c = ligne[pp];
    c = TabPronoms[pp];
    // Running widths: 11 after pronoun and reflexive, 14 after "en ", 22 after the 8-character
    // auxiliary, 23 after the space. This keeps the auxiliary where DataCnj's offsets expect it.
    c.Ajouter(TabReflechis[r][pp]).Tronquer(11);
    c.Ajouter(enAller_).Tronquer(14);
    c.Ajouter(formes[pp]).Tronquer(22);
    c.Ajouter(' ').Tronquer(23);
    // Singular persons take slot 0, plural persons slot 2, as prepared in TempsComposes.
    c.Ajouter(p <= 2 ? ppCompose_[0] : ppCompose_[2]);
    if (e == TpSubPas || e == TpSubPqp) c.Inserer((p == 2 || p == 5) ? kQu : kQue, 0);
  }
  ViderPersonnesAbsentes(e);
}

// ---------------------------------------------------------------------------
// Passive and the last pass

void TMoteurCnj::Passiver(TTpSimpleSet m, TTpComposeSet c, TPersonneSet personnes,
                          const std::array<TCellule, 4>& P) {
  // Each form of être gets a space and the verb's participle.
  auto ajouter = [](TCellule& cel, const TCellule& x) { cel.Ajouter(' ').Ajouter(x); };
  auto& g = GrilleCnj;
  if (ContientSimple(m, TpInfPre))
    ajouter(g[TpInfPre][0], P[0]);
  else
    g[TpInfPre][0].Vider();
  if (ContientCompose(c, TpInfPas))
    ajouter(g[TpInfPas][0], P[0]);
  else
    g[TpInfPas][0].Vider();
  if (ContientSimple(m, TpParPre))
    ajouter(g[TpParPre][0], P[0]);
  else
    g[TpParPre][0].Vider();

  auto& pp = g[TpParPas];
  // Cell 5 of être's participle row reads "ayant été". Each saved participle is appended to a copy
  // of it, so cells 0 to 3 become "ayant été aimé", "ayant été aimée" and so on. PasseFinale
  // derives the infinitives from these.
  for (std::size_t k = 0; k < 4; ++k) {
    if (ContientCompose(c, TpParPas) && !participesSauves_[k].Vide()) {
      TCellule x = pp[5];
      ajouter(x, participesSauves_[k]);
      pp[k] = x;
    } else {
      pp[k].Vider();
    }
  }
  // Cell 5 is cleared once its text has been copied into cells 0 to 3.
  pp[5].Vider();

  auto imperatif = [&](int t, bool present) {
    // Cell 1 (tu) takes the singular participle slot 0, and nous and vous take the plural slot 2.
    for (auto [cel, forme] : {std::pair{1, 0}, std::pair{3, 2}, std::pair{4, 2}}) {
      auto& x = g[static_cast<std::size_t>(t)][static_cast<std::size_t>(cel)];
      if (present)
        ajouter(x, P[static_cast<std::size_t>(forme)]);
      else
        x.Vider();
    }
  };
  imperatif(TpImpPre, ContientSimple(m, TpImpPre));
  imperatif(TpImpPas, ContientCompose(c, TpImpPas));

  for (int t = TpIndPre; t <= TpCndPf2; ++t) {
    // The rows between TpCndPre and TpIndPco were handled above and are skipped.
    if (t > TpCndPre && t < TpIndPco) continue;
    const bool present = EstTempsSimple(t) ? ContientSimple(m, t) : ContientCompose(c, t);
    for (int p = 0; p < NbPersonnes; ++p) {
      auto& x = g[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)];
      // Singular persons take P[0] and plural persons P[2]; absent tenses and persons are emptied.
      if (present && ContientPersonne(personnes, p))
        ajouter(x, P[p <= 2 ? 0u : 2u]);
      else
        x.Vider();
    }
  }
}

void TMoteurCnj::PasseFinale() {
  auto& g = GrilleCnj;
  // Each participle cell "ayant été aimée" gives the cells of the same index in three rows by
  // replacing "ayant été". This yields "être aimée", "avoir été aimée" and "étant aimée".
  if (Voix == vPassive) {
    constexpr std::string_view ayantEte = "ayant été"_w;
    for (std::size_t k = 0; k < 4; ++k) {
      const TCellule x = g[TpParPas][k];
      const std::pair<int, std::string_view> cibles[3] = {
          {TpInfPre, "être"_w}, {TpInfPas, "avoir été"_w}, {TpParPre, "étant"_w}};
      for (auto [t, texte] : cibles) {
        auto& c = g[static_cast<std::size_t>(t)][k];
        c = x;
        c.Remplacer(ayantEte, texte);
      }
    }
  } else if (!accordSujet_) {
    // The participle does not agree with the subject (se as indirect object:
    // "s'être parlé"; an invariable participle): no feminine or plural infinitive.
  } else if (Voix == vPronominale) {
    // Cells 1 to 3 of the past infinitive get the agreeing forms: "s'être lavée". Cell 0 keeps
    // what TempsComposes built.
    for (std::size_t k = 1; k < 4; ++k)
      if (!g[TpParPas][k].Vide()) {
        // Pronominal "aller" keeps its "en": "s'en être allée".
        auto& c = g[TpInfPas][k];
        c = "s'";
        c.Ajouter(enAller_).Ajouter("être "_w).Ajouter(g[TpParPas][k]);
      }
  } else if (aux_ == auxEtre) {
    // Verbs with être get "être venue", "être venus" and so on.
    for (std::size_t k = 1; k < 4; ++k)
      if (!g[TpParPas][k].Vide()) {
        auto& c = g[TpInfPas][k];
        c = "être "_w;
        c.Ajouter(g[TpParPas][k]);
      }
  }
}

// ---------------------------------------------------------------------------
// Auxiliary forms for the answer validator

TFormeAuxiliaire ChercherFormeAuxiliaire(std::string_view mot) {
  // The first match wins, avoir before être, then tense order, then person; forms are trimmed so
  // the column padding does not stop a match. No match returns the default-constructed result.
  for (int a = 0; a < 2; ++a)
    for (int t = TpIndPre; t <= TpCndPre; ++t)
      for (int p = 0; p < NbPersonnes; ++p)
        if (Rogner(FormesAuxiliaire[static_cast<std::size_t>(a)][static_cast<std::size_t>(t - TpIndPre)]
                                   [static_cast<std::size_t>(p)]) == mot)
          return {true, a, t, p};
  return {};
}

bool EstFormeAuxiliaire(std::string_view mot, int aux, int t, int p) {
  // A compound tense is checked against the tense of its auxiliary: index minus 10, the
  // subjunctive imperfect for the second-form conditional, and the je form of the subjunctive
  // present for the past imperative. Any other tense goes to ArretProgramme(10) before the range
  // check.
  int ta;
  if (t >= TpIndPco && t <= TpCndPf1)
    ta = t - 10;
  else if (t == TpCndPf2)
    ta = TpSubImp;
  else if (t == TpImpPas) {
    ta = TpSubPre;
    p = 0;
  } else
    ArretProgramme(10);
  if (aux < 0 || aux > 1 || p < 0 || p >= NbPersonnes) return false;
  return Rogner(FormesAuxiliaire[static_cast<std::size_t>(aux)][static_cast<std::size_t>(ta - TpIndPre)]
                                [static_cast<std::size_t>(p)]) == mot;
}

}  // namespace rorur
