// The ending analysis: from one word, the candidate infinitives.
#include <algorithm>
#include <array>
#include <vector>

#include "consultation/Validation.h"
#include "identification/SearchVbInf.h"

namespace rorur::ident {

namespace {

constexpr char kITrema = Car1252<"ï">();

// Working texts: a word is at most 50 characters, and a candidate adds an
// infinitive ending to a part of it.
using TTexte = TChaine<64>;

// Compared from the end, where words differ first; the analysis asks this
// hundreds of times a word.
inline bool FinitPar(std::string_view w, std::string_view s) {
  if (s.size() > w.size()) return false;
  const char* a = w.data() + (w.size() - s.size());
  for (std::size_t i = s.size(); i-- > 0;)
    if (a[i] != s[i]) return false;
  return true;
}

inline bool ContientHair(std::string_view w) {
  for (std::size_t i = 0; i + 4 <= w.size(); ++i)
    if (w[i] == 'h' && w[i + 1] == 'a' && w[i + 2] == 'i' && w[i + 3] == 'r') return true;
  return false;
}
bool CommencePar(std::string_view w, std::string_view s) { return w.substr(0, s.size()) == s; }

// w without its last n characters, followed by s.
TTexte Couper(std::string_view w, std::size_t n, std::string_view s = {}) {
  TTexte r(w.substr(0, w.size() >= n ? w.size() - n : 0));
  r.Ajouter(s);
  return r;
}

// The third-group stem table: an infinitive ending and the stem endings that
// lead to it, tried left to right.
struct TBaseGr3 {
  std::string_view Infinitif;
  std::array<std::string_view, 7> Bases;
  int Nombre;
};

const std::array<TBaseGr3, 111> kTabBasesGr3 = {{
    {"aillir"_w, {"aill"_w}, 1},
    {"aindre"_w, {"aind"_w, "aign"_w, "aig"_w, "ain"_w}, 4},
    {"aller"_w, {"aill"_w, "all"_w, "va"_w, "i"_w, "v"_w}, 5},
    {"apparoir"_w, {"apper"_w}, 1},
    {"ardre"_w, {"ard"_w}, 1},
    {"asseoir"_w, {"assied"_w, "assey"_w, "assié"_w, "asse"_w, "ass"_w}, 5},
    {"asseoir"_w, {"assoi"_w, "assoy"_w, "asse"_w, "ass"_w}, 4},
    {"battre"_w, {"batt"_w, "bat"_w}, 2},
    {"boire"_w, {"boiv"_w, "buv"_w, "boi"_w, "b"_w}, 4},
    {"bouillir"_w, {"bouill"_w, "bou"_w}, 2},
    {"cevoir"_w, {"çoiv"_w, "cev"_w, "çoi"_w, "ç"_w}, 4},
    {"chaloir"_w, {"chau"_w}, 1},
    {"chauvir"_w, {"chauv"_w, "chauve"_w}, 2},
    {"choir"_w, {"choi"_w, "cher"_w, "choy"_w, "ché"_w, "ch"_w}, 5},
    {"circuir"_w, {"circui"_w, "circuy"_w}, 2},
    {"concire"_w, {"conc"_w, "concis"_w, "conci"_w}, 3},
    {"confire"_w, {"confi"_w, "conf"_w, "confis"_w}, 3},
    {"clore"_w, {"clos"_w, "clô"_w, "clo"_w}, 3},
    {"clure"_w, {"clu"_w, "cl"_w}, 2},
    {"connaitre"_w, {"connaiss"_w, "connait"_w, "connai"_w, "connai"_w, "conn"_w}, 5},
    {"connaître"_w, {"connaiss"_w, "connaît"_w, "connai"_w, "connaî"_w, "conn"_w}, 5},
    {"coudre"_w, {"coud"_w, "cous"_w}, 2},
    {"courir"_w, {"cour"_w}, 1},
    {"croire"_w, {"croi"_w, "croy"_w, "cr"_w}, 3},
    {"croitre"_w, {"croiss"_w, "croît"_w, "croit"_w, "croi"_w, "croî"_w, "cru"_w, "cr"_w}, 7},
    {"croître"_w, {"croiss"_w, "croît"_w, "croi"_w, "croî"_w, "crû"_w, "cr"_w}, 6},
    {"cueillir"_w, {"cueill"_w, "cueille"_w}, 2},
    {"déchoir"_w, {"déchoi"_w, "déchoy"_w, "déch"_w}, 3},
    {"devoir"_w, {"doiv"_w, "dev"_w, "doi"_w, "d"_w}, 4},
    {"dire"_w, {"dis"_w, "di"_w, "d"_w, ","_w}, 4},
    {"dormir"_w, {"dorm"_w, "dor"_w}, 2},
    {"duire"_w, {"duis"_w, "dui"_w, "duit"_w}, 3},
    {"échoir"_w, {"échoi"_w, "écher"_w, "éche"_w, "éch"_w}, 4},
    {"crire"_w, {"criv"_w, "cri"_w}, 2},
    {"eindre"_w, {"eind"_w, "eign"_w, "eig"_w, "ein"_w}, 4},
    {"embatre"_w, {"embat"_w, "emba"_w}, 2},
    {"envoyer"_w, {"enver"_w}, 1},
    {"épandre"_w, {"épand"_w}, 1},
    {"endre"_w, {"end"_w, "en"_w}, 2},
    {"faire"_w, {"fass"_w, "fais"_w, "fai"_w, "fe"_w, "f"_w}, 5},
    {"falloir"_w, {"faill"_w, "fall"_w, "faud"_w, "fau"_w}, 4},
    {"férir"_w, {"fér"_w}, 1},
    {"fiche"_w, {"fichu"_w, "fich"_w}, 2},
    {"frire"_w, {"fris"_w, "fri"_w}, 2},
    {"foutre"_w, {"fout"_w, "fou"_w}, 2},
    {"fuir"_w, {"fui"_w, "fuy"_w}, 2},
    {"gésir"_w, {"gés"_w, "gis"_w, "gî"_w, "gi"_w}, 4},
    {"issir"_w, {"iss"_w}, 1},
    {"lire"_w, {"lis"_w, "li"_w, "l"_w}, 3},
    {"maudire"_w, {"maudi"_w, "maud"_w}, 2},
    {"mentir"_w, {"ment"_w, "men"_w}, 2},
    {"mettre"_w, {"mett"_w, "met"_w, "m"_w}, 3},
    {"mentevoir"_w, {"mentoiv"_w, "mentev"_w, "ment"_w, "mentoi"_w}, 4},
    {"moudre"_w, {"moud"_w, "moul"_w}, 2},
    {"occire"_w, {"occ"_w}, 1},
    {"ordre"_w, {"ord"_w, "or"_w}, 2},
    {"mourir"_w, {"mour"_w, "meur"_w, "mor"_w}, 3},
    {"mouvoir"_w, {"mouv"_w, "meuv"_w, "meu"_w, "m"_w}, 4},
    {"naitre"_w, {"naiss"_w, "naqu"_w, "nait"_w, "nai"_w, "n"_w}, 5},
    {"naître"_w, {"naiss"_w, "naqu"_w, "naît"_w, "nai"_w, "n"_w}, 5},
    {"uire"_w, {"uis"_w, "ui"_w}, 2},
    {"offrir"_w, {"offer"_w, "offr"_w}, 2},
    {"oindre"_w, {"oind"_w, "oign"_w, "oig"_w, "oin"_w}, 4},
    {"ondre"_w, {"ond"_w}, 1},
    {"ouïr"_w, {"ouïss"_w, "ouïr"_w, "ouï"_w, "oi"_w, "oy"_w, "or"_w}, 6},
    {"ourdre"_w, {"ourd"_w}, 1},
    {"ouvrir"_w, {"ouver"_w, "ouvr"_w}, 2},
    {"paitre"_w, {"paiss"_w, "pait"_w, "pai"_w, "p"_w}, 4},
    {"paître"_w, {"paiss"_w, "paît"_w, "pai"_w, "p"_w}, 4},
    {"paraitre"_w, {"paraiss"_w, "parait"_w, "parai"_w, "par"_w}, 4},
    {"paraître"_w, {"paraiss"_w, "paraît"_w, "parai"_w, "paraî"_w, "par"_w}, 5},
    {"partir"_w, {"part"_w, "par"_w}, 2},
    {"perdre"_w, {"perd"_w, "per"_w}, 2},
    {"plaire"_w, {"plais"_w, "plaî"_w, "plai"_w, "pl"_w}, 4},
    {"pleuvoir"_w, {"pleuv"_w, "pleu"_w, "pl"_w}, 3},
    {"pourvoir"_w, {"pourvoi"_w, "pourvoy"_w, "pourv"_w}, 3},
    {"pouvoir"_w, {"pouv"_w, "peuv"_w, "pour"_w, "peu"_w, "pu"_w, "p"_w}, 6},
    {"prendre"_w, {"prend"_w, "prenn"_w, "pren"_w, "pr"_w}, 4},
    {"prévaloir"_w, {"prévaud"_w, "préval"_w, "prévau"_w}, 3},
    {"prévoir"_w, {"prévoi"_w, "prévoy"_w, "prév"_w}, 3},
    {"quérir"_w, {"quier"_w, "quièr"_w, "quér"_w, "quer"_w, "qu"_w}, 5},
    {"raire"_w, {"rai"_w, "ray"_w}, 2},
    {"rendre"_w, {"rend"_w}, 1},
    {"rire"_w, {"ri"_w, "r"_w}, 2},
    {"rompre"_w, {"romp"_w}, 1},
    {"savoir"_w, {"sach"_w, "sav"_w, "sai"_w, "sau"_w, "s"_w}, 5},
    {"sentir"_w, {"sent"_w, "sen"_w}, 2},
    {"seoir"_w, {"seoi"_w, "sied"_w, "sié"_w, "sey"_w, "sé"_w}, 5},
    {"servir"_w, {"serv"_w, "ser"_w}, 2},
    {"sortir"_w, {"sort"_w, "sor"_w}, 2},
    {"soudre"_w, {"solv"_w, "soud"_w, "sou"_w, "sol"_w}, 4},
    {"souffrir"_w, {"souffer"_w, "souffr"_w}, 2},
    {"suffire"_w, {"suffis"_w, "suffi"_w, "suff"_w}, 3},
    {"suivre"_w, {"suivi"_w, "suiv"_w, "sui"_w}, 3},
    {"surseoir"_w, {"surseoi"_w, "sursoi"_w, "sursoy"_w, "surs"_w}, 4},
    {"sursoir"_w, {"sursoi"_w, "sursoi"_w, "sursoy"_w, "surs"_w}, 4},
    {"taire"_w, {"tais"_w, "tai"_w, "t"_w}, 3},
    {"tenir"_w, {"tienn"_w, "tiend"_w, "tien"_w, "ten"_w, "tin"_w, "t"_w}, 6},
    {"tistre"_w, {"tiss"_w}, 1},
    {"vaincre"_w, {"vainqu"_w, "vainc"_w}, 2},
    {"valoir"_w, {"vaud"_w, "vaill"_w, "val"_w, "vau"_w}, 4},
    {"venir"_w, {"vienn"_w, "viend"_w, "vien"_w, "ven"_w, "vin"_w, "v"_w}, 6},
    {"vêtir"_w, {"vêt"_w}, 1},
    {"vivre"_w, {"viv"_w, "véc"_w, "vi"_w}, 3},
    {"voir"_w, {"voi"_w, "voy"_w, "ver"_w, "v"_w}, 4},
    {"vouloir"_w, {"veuill"_w, "voud"_w, "voul"_w, "veul"_w, "veu"_w}, 5},
    // The 1990 spelling of asseoir, and the imperfect of fleurir in the
    // sense of prospering (florissait).
    {"assoir"_w, {"assied"_w, "assey"_w, "assié"_w, "assoi"_w, "assoy"_w, "ass"_w}, 6},
    {"fleurir"_w, {"floriss"_w}, 1},
    // Verbs the rows above do not reach: the 1990 spelling of the seoir
    // family (messoir), repentir, comparoir.
    {"soir"_w, {"sied"_w, "sié"_w, "sey"_w, "sé"_w, "soi"_w}, 5},
    {"repentir"_w, {"repent"_w, "repen"_w}, 2},
    {"comparoir"_w, {"compar"_w}, 1},
}};

// The stem endings of the table in a trie read from their last letter: a
// stem is walked from its end, and each node reached that ends a stem
// ending tells the rows and places where it stands.
struct TIndexBases {
  struct TPlace {
    std::uint8_t ligne, rang;
  };
  struct TNoeud {
    std::vector<std::pair<char, std::uint16_t>> Suites;
    std::vector<TPlace> Places;
  };
  std::vector<TNoeud> Noeuds{1};
  TIndexBases() {
    for (std::size_t i = 0; i < kTabBasesGr3.size(); ++i) {
      const auto& r = kTabBasesGr3[i];
      for (int k = 0; k < r.Nombre; ++k) {
        const auto fin = r.Bases[static_cast<std::size_t>(k)];
        std::size_t n = 0;
        for (auto c = fin.rbegin(); c != fin.rend(); ++c) {
          std::size_t suite = 0;
          for (const auto& [car, noeud] : Noeuds[n].Suites)
            if (car == *c) suite = noeud;
          if (suite == 0) {
            suite = Noeuds.size();
            Noeuds[n].Suites.emplace_back(*c, static_cast<std::uint16_t>(suite));
            Noeuds.emplace_back();
          }
          n = suite;
        }
        Noeuds[n].Places.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(k)});
      }
    }
  }
};

const TIndexBases& IndexBases() {
  static const TIndexBases index;
  return index;
}

// The endings of past participles.
constexpr std::array<std::string_view, 11> kSuffixesParticipe = {"",  "é"_w, "i",   "u",   "û"_w, "s",
                                                                 "t", "is",  "ort", "ert", "su"};

// The four agreement forms of a participle ending: masculine singular,
// masculine plural, feminine singular, feminine plural.
constexpr std::array<std::array<std::string_view, 4>, 9> kTabAccords = {{
    {"é"_w, "és"_w, "ée"_w, "ées"_w},
    {"i", "is", "ie", "ies"},
    {"u", "us", "ue", "ues"},
    {"is", "is", "ise", "ises"},
    {"ï"_w, "ïs"_w, "ïe"_w, "ïses"_w},
    {"ï"_w, "ïs"_w, "ïe"_w, "ïes"_w},
    {"t", "ts", "te", "tes"},
    // clos, close; inclus, incluse.
    {"os", "os", "ose", "oses"},
    {"us", "us", "use", "uses"},
}};

bool EstVoyelleInitiale(char c) { return EstVoyelle(c); }

}  // namespace

// ---------------------------------------------------------------------------
// Proposals

bool TRechercheInfinitif::Proposer(std::string_view candidat, std::string_view base, int classe, int temps,
                                   int personne) {
  // The lexicon holds infinitives of at most 25 characters.
  if (candidat.size() > 25) return false;
  const int position = index_.Position(candidat);
  if (position < 0) return false;
  CreerHypothese(position, base, classe, temps, personne);
  return true;
}

// ---------------------------------------------------------------------------
// Texts proposed in vain

namespace {
constexpr std::size_t kCasesRefus = 1024;  // a power of two; at most half are filled
}

TTextesRefuses::TTextesRefuses() : cases_(kCasesRefus) {
  textes_.reserve(kCasesRefus / 2);
  drapeaux_.reserve(kCasesRefus / 2);
}

void TTextesRefuses::Vider() {
  textes_.clear();
  drapeaux_.clear();
  if (++generation_ == 0) {  // after 2^32 searches: every case is freed for real
    cases_.assign(kCasesRefus, TCase{});
    generation_ = 1;
  }
}

std::uint64_t TTextesRefuses::Hacher(std::string_view texte, unsigned drapeaux) {
  std::uint64_t h = 0xCBF29CE484222325ull ^ drapeaux;
  for (char c : texte) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
  return h;
}

bool TTextesRefuses::Contient(std::string_view texte, unsigned drapeaux) const {
  const std::uint64_t h = Hacher(texte, drapeaux);
  for (std::size_t k = h & (kCasesRefus - 1);; k = (k + 1) & (kCasesRefus - 1)) {
    const TCase& c = cases_[k];
    if (c.generation != generation_) return false;
    if (c.h == h && drapeaux_[c.indice] == drapeaux && textes_[c.indice] == texte) return true;
  }
}

void TTextesRefuses::Ajouter(std::string_view texte, unsigned drapeaux) {
  if (textes_.size() >= kCasesRefus / 2 || texte.size() > 64) return;  // simply no longer remembered
  const std::uint64_t h = Hacher(texte, drapeaux);
  std::size_t k = h & (kCasesRefus - 1);
  while (cases_[k].generation == generation_) k = (k + 1) & (kCasesRefus - 1);
  cases_[k] = {generation_, static_cast<std::uint32_t>(textes_.size()), h};
  textes_.emplace_back(texte);
  drapeaux_.push_back(drapeaux);
}

// ---------------------------------------------------------------------------

void TRechercheInfinitif::ProposerInfinitif(std::string_view candidat, std::string_view base, int classe,
                                            int temps, int personne) {
  if (candidat.size() <= 3) return;
  const unsigned drapeaux = (HaiTrouve ? 1u : 0u) | (TremaTrouve ? 2u : 0u);
  if (refuses_.Contient(candidat, drapeaux)) return;
  const std::size_t avant = hypotheses_.size();
  const bool trouve = ProposerLectures(candidat, base, classe, temps, personne);
  if (!trouve && hypotheses_.size() == avant) refuses_.Ajouter(candidat, drapeaux);
}

bool TRechercheInfinitif::ProposerLectures(std::string_view candidat, std::string_view base, int classe,
                                           int temps, int personne) {
  // A text can be an entry and lead to others as well ("éloigner" and
  // "éloigner (s')", "bruir" and "bruire"): every reading is proposed, and
  // the conjugation of each decides.
  bool trouve = Proposer(candidat, base, classe, temps, personne);
  TTexte c(candidat);
  if (c.Longueur() >= 4 && (HaiTrouve || ContientHair(c) || (TremaTrouve && FinitPar(c, "ir")))) {
    // The diaeresis was taken off the word for the analysis: "hair" is "haïr".
    c[c.Longueur() - 2] = kITrema;
    trouve = Proposer(c, base, classe, temps, personne) || trouve;
    return ProposerPronominal(c, base, classe, temps, personne) || trouve;  // entre-haïr (s'), amuïr (s')
  }
  if (c == "bruir" || c == "maudir") {
    c.Ajouter('e');
    return Proposer(c, base, classe, temps, personne) || trouve;
  }
  return ProposerPronominal(candidat, base, classe, temps, personne) || trouve;
}

bool TRechercheInfinitif::ProposerPronominal(std::string_view candidat, std::string_view base, int classe,
                                             int temps, int personne) {
  // The lexicon lists essentially pronominal verbs with their mark.
  if (candidat.size() > 20) return false;
  auto essayer = [&](std::string_view nom, std::string_view marque) {
    TTexte c(nom);
    c.Ajouter(marque);
    return Proposer(c, base, classe, temps, personne);
  };
  const char initiale = candidat.front();
  if (initiale == 'h') return essayer(candidat, " (se)") || essayer(candidat, " (s')");
  if (EstVoyelleInitiale(initiale))
    return essayer(candidat, " (s')") || (candidat == "amuir" && essayer("amuïr"_w, " (s')"));
  return essayer(candidat, " (se)");
}

void TRechercheInfinitif::CreerHypothese(int position, std::string_view base, int classe, int temps,
                                         int personne) {
  const TInfoVerbe lu = lexique_.InfoVerbeIndex(position);
  TInfoVerbe v = lu;
  auto& e = v.VbEmploi;
  TInfoVerbe premier = v;  // the first conjugation, as the lexicon gives it
  if (e.VbType == 27 && v.VbNom == "repartir") {
    e.VbTypeAux = 2;
    e.VbAux = auxEtre;
  }
  if (AvecAuxiliaire) {
    auto accepte = [&](TInfoVerbe& w) {
      auto& x = w.VbEmploi;
      if (VoixPronominaleSaisie) return !AuxAvoir;  // the pronominal voice takes être
      if (x.VbTypeAux == 0) return AuxAvoir;
      if (x.VbTypeAux == 2) return !AuxAvoir;
      x.VbAux = AuxAvoir ? auxAvoir : auxEtre;
      return true;
    };
    if (!accepte(v)) {
      // A verb with two conjugations may take the typed auxiliary in the
      // other one ("il a sorti" beside "il est sorti").
      bool trouve = false;
      if (DeuxFormes(premier)) {
        for (int choix = 0; choix < 2 && !trouve; ++choix) {
          TInfoVerbe w = premier;
          AppliquerMorphologie(w, choix);
          if (accepte(w)) {
            v = w;
            trouve = true;
          }
        }
      }
      if (!trouve) return;
    }
  }

  THypothese h;
  h.GroupeDes = static_cast<TGroupeVb>(std::clamp(classe, 0, 7));
  h.GroupeVb = static_cast<std::uint8_t>(classe == 0 ? 1 : classe == 1 ? 2 : 3);
  h.Personne = static_cast<TPersonne>(std::clamp(personne, 0, 5));
  h.Temps = static_cast<TTemps>(std::clamp(temps, 0, NbTemps - 1));
  h.Base = base;
  h.Infinitif = lexique_.Infinitif(position);
  h.Voix = vActive;
  if (VoixPronominaleSaisie || (e.VbStatut & StEssPronominal) || v.VbNom.Contient(" (")) {
    v.VbNom = SansMarquePronominale(v.VbNom);
    h.Voix = vPronominale;
  }
  h.EnregVerbe = v;
  hypotheses_.push_back(h);
  const bool connu = std::any_of(candidats_.begin(), candidats_.end(),
                                 [&](const TCandidat& c) { return c.Position == position; });
  if (!connu) candidats_.push_back({h.Infinitif, position, static_cast<int>(hypotheses_.size()) - 1});
}

bool TRechercheInfinitif::BasesTroisiemeGroupe(std::string_view base, int classe, int personne, int temps) {
  // For each row, the first of its stem endings (left to right) that ends
  // the stem.
  const auto& index = IndexBases();
  std::array<TIndexBases::TPlace, 64> trouvees;
  std::size_t n = 0;
  std::size_t noeud = 0;
  for (auto c = base.rbegin(); c != base.rend(); ++c) {
    std::size_t suite = 0;
    for (const auto& [car, s] : index.Noeuds[noeud].Suites)
      if (car == *c) suite = s;
    if (suite == 0) break;
    noeud = suite;
    for (const auto& place : index.Noeuds[noeud].Places) {
      std::size_t i = 0;
      while (i < n && trouvees[i].ligne != place.ligne) ++i;
      if (i < n) {
        trouvees[i].rang = std::min(trouvees[i].rang, place.rang);
      } else if (n < trouvees.size()) {
        trouvees[n++] = place;
      }
    }
  }
  std::sort(trouvees.begin(), trouvees.begin() + static_cast<std::ptrdiff_t>(n),
            [](const auto& a, const auto& b) { return a.ligne < b.ligne; });
  bool donne = false;
  for (std::size_t i = 0; i < n; ++i) {
    const auto& r = kTabBasesGr3[trouvees[i].ligne];
    if (trouvees[i].ligne == 0 && base == "aill") continue;  // "aill" alone is aller's, not a verb in -aillir
    const auto fin = r.Bases[trouvees[i].rang];
    ProposerInfinitif(Couper(base, fin.size(), r.Infinitif), base, classe, temps, personne);
    donne = true;
  }
  return donne;
}

// stem + "er", and the stem repaired for the spelling alternations of the
// first group.
void TRechercheInfinitif::ProposerPremierGroupe(std::string_view base, int classe, int temps, int personne) {
  ProposerInfinitif(Couper(base, 0, "er"), base, classe, temps, personne);
  ReparerRadical(base, classe, temps, personne);
}

void TRechercheInfinitif::ReparerRadical(std::string_view base, int classe, int temps, int personne) {
  if (base.size() <= 2) return;
  auto proposer = [&](const TTexte& b) {
    TTexte c = b;
    c.Ajouter("er");
    ProposerInfinitif(c, base, classe, temps, personne);
  };
  const char d = base.back(), avant = base[base.size() - 2];
  if (d == 'i' && (avant == 'a' || avant == 'o' || avant == 'u')) {
    proposer(Couper(base, 1, "y"));  // essui -> essuyer, pai -> payer
    return;
  }
  if (FinitPar(base, "ver")) {
    proposer(Couper(base, 3, "voy"));  // enver -> envoyer
    return;
  }
  if (FinitPar(base, "ell") || FinitPar(base, "ett")) {
    proposer(Couper(base, 1));  // appell -> appeler, jett -> jeter
    return;
  }
  TTexte b(base);
  bool change = false;
  if (b.Dernier() == Car1252<"ç">()) {
    b[b.Longueur() - 1] = 'c';
    change = true;
  } else if (b.FinitPar("ge")) {
    b.Couper(1);
    change = true;
  }
  const int n = b.Longueur();
  int pos = -1;
  if (n >= 2 && b[n - 2] == Car1252<"è">())
    pos = n - 2;
  else if (n >= 3 && b[n - 3] == Car1252<"è">())
    pos = n - 3;
  if (pos >= 0) {
    b[pos] = 'e';
    proposer(b);  // lèv -> lever
    b[pos] = Car1252<"é">();
    proposer(b);  // cèd -> céder
  } else if (change) {
    proposer(b);  // plaç -> placer, mange -> manger
  }
}

void TRechercheInfinitif::ProposerSecondGroupe(std::string_view base, int classe, int temps, int personne) {
  ProposerInfinitif(Couper(base, 0, "ir"), base, classe, temps, personne);
}

// ---------------------------------------------------------------------------
// Analyses

TChaine<50> TRechercheInfinitif::RetirerAccord(std::string_view mot) {
  TChaine<50> w(mot);
  if (w.Longueur() < 2) return w;
  for (int r = static_cast<int>(kTabAccords.size()) - 1; r >= 0; --r) {
    const auto& formes = kTabAccords[static_cast<std::size_t>(r)];
    // Feminine plural, feminine singular, then the masculine forms.
    for (int f : {3, 2, 1, 0}) {
      if (!FinitPar(w, formes[static_cast<std::size_t>(f)])) continue;
      if (f == 3) {
        w.Supprimer(w.Longueur() - 2, 1);
        if (w.Longueur() >= 2 && w[w.Longueur() - 2] == 's') w.Couper(1);
      } else if (f == 2) {
        w.Couper(1);
      }
      return w;
    }
  }
  return w;
}

void TRechercheInfinitif::RegleParticipe(std::string_view mot) {
  // Every participle ending the word ends with is tried, not only the first:
  // "mis" is "m" + "is" (mettre), "tissu" is "tiss" + "u" (tistre), "mort"
  // is "mor" + "t" (mourir).
  for (std::size_t k = 1; k < kSuffixesParticipe.size(); ++k) {
    const auto suffixe = kSuffixesParticipe[k];
    if (!FinitPar(mot, suffixe)) continue;
    const TTexte base = Couper(mot, suffixe.size());
    if (k == 1) {  // é
      if (mot == "né"_w) {
        ProposerInfinitif("naître"_w, "n", 2, TpParPas, 0);
        ProposerInfinitif("naitre", "n", 2, TpParPas, 0);
      } else if (mot == "ardé"_w) {
        ProposerInfinitif("ardre", "ard", 2, TpParPas, 0);  // and arder, below
      }
      ProposerInfinitif(Couper(base, 0, "er"), base, 0, TpParPas, 0);
      // The third group has a few participles in é (renaître).
      BasesTroisiemeGroupe(base, 2, 0, TpParPas);
    } else if (k == 2) {  // i
      ProposerSecondGroupe(base, 1, TpParPas, 0);
      BasesTroisiemeGroupe(mot, 2, 0, TpParPas);
    } else {
      BasesTroisiemeGroupe(base, 2, 0, TpParPas);
    }
  }
}

void TRechercheInfinitif::AnalyserParticipe(std::string_view motTape) {
  if (motTape.size() <= 1) return;
  TChaine<50> w = RetirerAccord(motTape);
  const int n = w.Longueur();
  if (n >= 2 && w[n - 1] == 's' && (w[n - 2] == 'i' || w[n - 2] == 'o' || w[n - 2] == 'u'))
    RegleParticipe(w);  // pris, clos, absous
  if (w.Dernier() == 's') w.Couper(1);
  // The circumflex of the short participles.
  if (w == "redu")
    w = "redû"_w;
  else if (w == "du")
    w = "dû"_w;
  else if (w == "recru")
    w = "recrû"_w;
  else if (w == "cru")
    w = "crû"_w;
  else if (w == "mu")
    w = "mû"_w;
  else if (w.FinitPar("absout") || w.FinitPar("dissout"))
    w[w.Longueur() - 1] = 's';  // redissout
  RegleParticipe(w);
  if (w.CommencePar("crû"_w)) {
    BasesTroisiemeGroupe("cru", 2, 0, TpIndPre);
  } else if (w.Dernier() == 'i') {
    TChaine<50> s = w;
    s.Ajouter('s');
    RegleParticipe(s);
  } else if (w.CommencePar("ouï"_w)) {
    BasesTroisiemeGroupe(w, 2, 0, TpIndPre);
  }
}

bool TRechercheInfinitif::AnalyseParticipePresent(std::string_view mot) {
  if (!FinitPar(mot, "ant")) return false;
  TTexte base = Couper(mot, 3);
  BasesTroisiemeGroupe(base, 2, 0, TpParPre);
  if (base.Dernier() == Car1252<"ç">())
    base[base.Longueur() - 1] = 'c';
  else if (base.Dernier() == 'e')
    base.Couper(1);
  ProposerInfinitif(Couper(base, 0, "er"), base, 0, TpParPre, 0);
  if (FinitPar(mot, "issant")) ProposerSecondGroupe(Couper(mot, 6), 1, TpParPre, 0);
  return true;
}

// Whether the word ends with the ending.  The verbs in -ïr keep their
// diaeresis where the ending starts with i or î (nous haïmes, nous ouïmes),
// and a word starting with "haï" lost it for the analysis.
TRechercheInfinitif::TFinDeMot TRechercheInfinitif::FinirPar(std::string_view mot,
                                                             std::string_view fin) const {
  if (fin.empty() || mot.size() < fin.size()) return TFinDeMot::Non;
  const std::size_t debut = mot.size() - fin.size();
  if (!FinitPar(mot, fin.substr(1))) return TFinDeMot::Non;
  const char m = mot[debut], f = fin[0];
  if (m == f) return TFinDeMot::Oui;
  if (f != 'i' && f != Car1252<"î">()) return TFinDeMot::Non;
  if (m == kITrema) return TFinDeMot::Trema;
  if (m == 'i' && HaiTrouve) return TFinDeMot::Trema;
  return TFinDeMot::Non;
}

void TRechercheInfinitif::AnalyseTempsSimples(std::string_view mot) {
  struct TTempsAnalyse {
    TTemps temps;
    bool personnesInverses;
  };
  constexpr TTempsAnalyse kOrdre[] = {
      {TpSubImp, false}, {TpSubPre, true},  {TpCndPre, false}, {TpIndFsi, false},
      {TpIndPsi, false}, {TpIndImp, false}, {TpIndPre, true},
  };
  for (const auto& ta : kOrdre) {
    const int t = ta.temps;
    if (t == TpIndPre) {
      // il vainc, il prend, il met: the word is the stem.
      const char d = mot.back();
      if (d == 'c' || d == 'd' || d == 't') BasesTroisiemeGroupe(mot, 2, 2, TpIndPre);
    }
    const int nbLignes = NbLignesDesinences(t);
    for (int i = 0; i < nbLignes; ++i) {
      const int ligne = t == TpSubPre ? nbLignes - 1 - i : i;  // the subjunctive: row 1 first
      const auto& rangee = LigneDesinences(t, ligne);
      for (int k = 0; k < NbPersonnes; ++k) {
        const int p = ta.personnesInverses ? NbPersonnes - 1 - k : k;
        const auto fin = rangee[static_cast<std::size_t>(p)];
        const TFinDeMot f = FinirPar(mot, fin);
        if (f == TFinDeMot::Non) continue;
        const TTexte base = Couper(mot, fin.size());
        // The second group; "ïr" when the ending kept its diaeresis (ouïmes).
        auto secondGroupe = [&] {
          if (f == TFinDeMot::Trema && !HaiTrouve)
            ProposerInfinitif(Couper(base, 0, "ïr"_w), base, 1, t, p);
          else
            ProposerSecondGroupe(base, 1, t, p);
        };
        switch (t) {
          case TpSubImp:
          case TpIndPsi:
            if (ligne == 0) {
              ProposerPremierGroupe(base, 0, t, p);
              BasesTroisiemeGroupe(base, 0, p, t);  // aller, fiche
            } else if (ligne == 1) {
              secondGroupe();
              BasesTroisiemeGroupe(base, 2, p, t);
            } else {
              BasesTroisiemeGroupe(base, ligne, p, t);
            }
            break;
          case TpSubPre:
            if (ligne == 0) {
              ProposerPremierGroupe(base, 0, t, p);
              BasesTroisiemeGroupe(base, 2, p, t);
            } else {
              secondGroupe();
              BasesTroisiemeGroupe(base, 1, p, t);
            }
            break;
          case TpCndPre:
          case TpIndFsi:
            if (ligne == 0) {
              ProposerPremierGroupe(base, 0, t, p);
              BasesTroisiemeGroupe(base, 0, p, t);  // fiche: ficherai
            } else if (ligne == 1) {
              secondGroupe();
            } else {
              BasesTroisiemeGroupe(base, 2, p, t);
            }
            break;
          case TpIndImp: {
            BasesTroisiemeGroupe(base, 2, p, t);
            ProposerPremierGroupe(base, 0, t, p);
            const auto iss = base.Vue().rfind("iss");
            if (iss != std::string_view::npos && (base.FinitPar("iss") || base.Contient("épaississ"_w))) {
              TTexte b = base;
              b.Supprimer(static_cast<int>(iss), 3);
              ProposerSecondGroupe(b, 1, t, p);
            }
            break;
          }
          default:  // TpIndPre
            if (ligne == 0) {
              BasesTroisiemeGroupe(base, 0, p, t);
              ProposerPremierGroupe(base, 0, t, p);
            } else if (ligne == 1) {
              BasesTroisiemeGroupe(base, 1, p, t);
              secondGroupe();
            } else {
              BasesTroisiemeGroupe(base, ligne, p, t);
            }
            break;
        }
      }
    }
  }
}

void TRechercheInfinitif::AnalyseAuxiliaire(std::string_view mot) {
  for (int a = 0; a < 2; ++a) {
    const auto& info = InfosAuxiliaire[static_cast<std::size_t>(a)];
    const int t = mot == info.Infinitif     ? TpInfPre
                  : mot == info.PartPasse   ? TpParPas
                  : mot == info.PartPresent ? TpParPre
                                            : -1;
    if (t >= 0) {
      ProposerInfinitif(info.Infinitif, mot, 2, t, 0);
      return;
    }
  }
  if (mot == "eue" || mot == "eues") {
    ProposerInfinitif("avoir", mot, 2, TpParPas, 0);
    return;
  }
  for (int a = 0; a < 2; ++a)
    for (int t = TpIndPre; t <= TpCndPre; ++t)
      for (int p = 0; p < NbPersonnes; ++p) {
        const auto forme =
            FormesAuxiliaire[static_cast<std::size_t>(a)][static_cast<std::size_t>(t - TpIndPre)]
                            [static_cast<std::size_t>(p)];
        if (CommencePar(forme, mot)) {
          ProposerInfinitif(InfosAuxiliaire[static_cast<std::size_t>(a)].Infinitif, mot, 2, t, p);
          return;
        }
      }
}

void TRechercheInfinitif::AnalyseMot(std::string_view mot) {
  if (ModeVerification) {
    AnalyserParticipe(mot);
  } else if (!AnalyseParticipePresent(mot)) {
    AnalyseTempsSimples(mot);
    AnalyserParticipe(mot);
  }
  AnalyseAuxiliaire(mot);
}

void TRechercheInfinitif::AnalyserAvecTrema(std::string_view motTape, bool participe) {
  TChaine<50> mot(motTape);
  auto analyser = [&] {
    if (participe)
      AnalyserParticipe(mot);
    else
      AnalyseMot(mot);
  };
  // The endings tables know "i" only: haïr and the other verbs in -ïr are
  // analysed without their diaeresis, which the candidates then get back.
  HaiTrouve = false;
  TremaTrouve = false;
  const int trema = mot.Position("ï"_w);
  if (mot.CommencePar("haï"_w) || mot.CommencePar("entre-haï"_w)) {
    HaiTrouve = true;
    mot[trema] = 'i';
    analyser();
    return;
  }
  analyser();
  if (trema != TChaine<50>::Absent) {
    // Also without it (amuïssait), the word as typed having kept the verbs
    // whose stem has one (archaïsait).
    TremaTrouve = true;
    mot[trema] = 'i';
    analyser();
    TremaTrouve = false;
  }
}

void TRechercheInfinitif::AnalyserForme(std::string_view mot) {
  if (mot.empty()) return;
  AnalyserAvecTrema(mot, false);
  // The word itself may be an infinitive, even when it is also a form of
  // other verbs ("adire", an entry, is also a form of adirer).
  if (FinInfinitive(mot)) ProposerInfinitif(mot, mot, 2, TpInfPre, 0);
}

}  // namespace rorur::ident
