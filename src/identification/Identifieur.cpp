/*
 * Identifies a typed French verb form or short sentence by listing every reading (infinitive,
 * tense, person, voice, sentence form) that could produce it. The text is normalised first. A
 * single form then goes through the ending analysis of the infinitive search. A sentence with
 * pronouns or negation is matched against per-verb tables, built by conjugating each candidate
 * verb in every voice, auxiliary, gender and sentence form. Both paths retry with the other
 * spelling when the first finds nothing, and a text with y is retried without it. Built tables and
 * per-word candidates are cached in the identifier, so lookups change its state; readings are
 * sorted by verb usage and view order, and suggestions are made only when nothing is found.
 */
#include "identification/Identifieur.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <unordered_set>

#include "consultation/Validation.h"
#include "consultation/VueTemps.h"
#include "core/Cp1252.h"
#include "engine/DataCnj.h"
#include "identification/LibellesRecherche.h"
#include "identification/Pronoms.h"
#include "identification/Suggestions.h"
#include "lexicon/Usage.h"

namespace rorur::ident {

namespace {

// At most this many built tables stay cached; Table evicts the least recently used one beyond it.
constexpr std::size_t MaxTables = 16;
// Bound on each of the two per-spelling word memos of CandidatsMot; when reached, the whole memo
// is cleared rather than trimmed.
constexpr std::size_t MaxMotsRetenus = 4096;

bool Commence(std::string_view s, std::string_view debut) {
  // Prefix test; an empty debut always matches.
  return s.size() >= debut.size() && s.substr(0, debut.size()) == debut;
}

// Subject, reflexive and object pronouns and the words of the sentence forms:
// what is left of a text without them is its verb.
bool MotOutil(std::string_view m) {
  static const std::unordered_set<std::string_view> outils = {
      "ne",  "n",     "pas", "que", "qu", "je", "j",  "tu", "il",  "elle", "on", "nous",  "vous",
      "ils", "elles", "me",  "m",   "te", "t",  "se", "s",  "toi", "moi",  "en", "est-ce"};
  return outils.count(m) != 0;
}

// The pronouns that a hyphen ties after a verb: "lave-toi", "aime-t-il", "va-t".
bool PronomApresTrait(std::string_view m) {
  static const std::unordered_set<std::string_view> pronoms = {
      "je", "tu", "il", "elle", "on", "nous", "vous", "ils", "elles", "t", "toi", "moi", "en", "ce"};
  return pronoms.count(m) != 0;
}

// Words of a cleaned text (blanks and apostrophes part them), each without
// the pronouns that a hyphen ties after it.
std::vector<std::string> MotsVerbaux(const std::string& texte) {
  std::vector<std::string> mots;
  std::string mot;
  // Closes the current word: strips the hyphen-tied pronouns, then keeps the word unless it is a
  // function word. Example: "aime-t-il" loses "-il", then "-t", leaving "aime".
  auto fin = [&] {
    if (mot.empty()) return;
    // "ce" is a hyphen-tied pronoun, so without this test "est-ce" would shrink to "est", which is
    // no function word and would be kept as a verb.
    if (mot != "est-ce") {
      // Pronouns tied after the verb come off from the end.
      while (true) {
        const auto trait = mot.rfind('-');
        if (trait == std::string::npos || !PronomApresTrait(std::string_view(mot).substr(trait + 1))) break;
        mot.erase(trait);
      }
    }
    if (!mot.empty() && !MotOutil(mot)) mots.push_back(mot);
    mot.clear();
  };
  for (char c : texte) {
    // An apostrophe parts an elided word from the next ("j'aime", "va-t'en"),
    // not the halves of a verb ("entr'apercevoir").
    const bool elision =
        c == '\'' && (MotOutil(mot) || (mot.size() > 2 && mot.substr(mot.size() - 2) == "-t"));
    if (c == ' ' || elision)
      fin();
    else
      mot.push_back(c);
  }
  // Flushes the last word, which no blank follows.
  fin();
  return mots;
}

constexpr unsigned char E_AIGU = 0xE9, E_GRAVE = 0xE8;

// Subject pronouns at the head of a line, with the blank or apostrophe after them.
constexpr std::array<std::string_view, 10> kSujets = {"je ", "j'",    "tu ",   "il ",  "elle ",
                                                      "on ", "nous ", "vous ", "ils ", "elles "};

}  // namespace

// Brings raw input to the form that the tables and the search use. The listed quote bytes and
// backquote become an apostrophe, the blank-like bytes a blank, and the dash bytes a hyphen;
// letters are lowered in CP1252. Blanks collapse, never start the text or follow an apostrophe or
// hyphen, and a blank before one of these is dropped. Example: "  Est -ce  que tu AIMES ? "
// becomes "est-ce que tu aimes".
std::string NormaliserTexte(std::string_view texte) {
  std::string r;
  r.reserve(texte.size());
  for (char c0 : texte) {
    auto c = static_cast<unsigned char>(c0);
    if (c == 0x92 || c == 0x91 || c == '`') c = '\'';
    if (c == '\t' || c == '\n' || c == '\r' || c == 0xA0) c = ' ';
    if (c == 0x96 || c == 0x97) c = '-';
    c = MinusculeCp1252(c);
    if (c == ' ') {
      if (r.empty() || r.back() == ' ' || r.back() == '\'' || r.back() == '-') continue;
    } else if ((c == '-' || c == '\'') && !r.empty() && r.back() == ' ') {
      r.pop_back();
    }
    r.push_back(static_cast<char>(c));
  }
  while (!r.empty() && (r.back() == ' ' || r.back() == '?')) r.pop_back();
  return r;
}

namespace {

// A verb of two conjugations whose second is transitive and the first not
// (sortir: obtenir, saillir: s'accoupler).
bool TransitiviteDouble(const TInfoVerbe& v) {
  const int modele = v.VbEmploi.VbType;
  return (modele == 27 || modele == 35) && DeuxFormes(v);
}

}  // namespace

std::string_view LibelleForme(int forme) {
  // Forms 1 to 3 have a label; 0 and any value out of range give an empty view.
  return forme >= 1 && forme <= 3 ? LibFormes[static_cast<std::size_t>(forme)] : std::string_view();
}

// Builds a one-line summary of a reading: the infinitive, then the tense with its mood unless the
// mood is the indicative, then the person for personal moods. Voice follows when not active, then
// the form, feminine, variant and other-spelling flags.
std::string LibelleCourt(const TLecture& l) {
  std::string s(l.Infinitif.Vue());
  const auto& tm = LibTempsMode[l.Tmp];
  s += ", ";
  std::string temps;
  if (ModeDuTemps(l.Tmp) != ModeInd) {
    temps += tm.Mode;
    temps += ' ';
  }
  temps += tm.Temps;
  // Mood and tense labels are lowered together, so the summary stays in lower case after the
  // infinitive.
  s += MinusculesCp1252(temps);
  if (EstModePersonnel(l.Tmp)) {
    s += ", ";
    s += LibPersonne(l.Prs);
  } else if ((l.Tmp == TpParPas || l.Vox == vPassive) && l.Prs <= 3 && !EstModePersonnel(l.Tmp)) {
    static constexpr std::array<std::string_view, 4> accords = {"masculin singulier", "féminin singulier"_w,
                                                                "masculin pluriel", "féminin pluriel"_w};
    // For the past participle the person slot holds the agreement: 0 and 1 are masculine and
    // feminine singular, 2 and 3 the plural.
    if (l.Tmp == TpParPas) {
      s += ", ";
      s += accords[l.Prs];
    }
  }
  if (l.Vox != vActive) {
    s += ", voix ";
    s += LibVoix[l.Vox];
  }
  if (l.Forme) {
    s += ", forme ";
    s += LibelleForme(l.Forme);
  }
  if (l.Feminin && EstModePersonnel(l.Tmp)) s += ", féminin"_w;
  if (l.Variante) s += ", variante";
  if (l.AutreOrthographe) s += ", autre orthographe";
  return s;
}

// Label without the infinitive: the ending description of tense, person and voice, then form,
// feminine and variant flags; the other-spelling flag is not shown.
std::string LibelleLecture(const TLecture& l) {
  std::string s = LibelleDesinence({l.Tmp, l.Prs, l.Vox});
  if (l.Forme) s += ", forme " + std::string(LibelleForme(l.Forme));
  if (l.Feminin && EstModePersonnel(l.Tmp)) s += ", féminin"_w;
  if (l.Variante) s += " (variante)";
  return s;
}

const std::vector<TVariante>& Variantes() {
  // The forms that the references give beside the program's own (reviewed
  // in data/ecarts-references.tsv, category "variante"), in UTF-8.
  struct TLigne {
    const char* forme;
    const char* infinitif;
    TTemps t;
    TPersonne p;
  };
  // A form listed under several persons, such as "faux" for je and tu, yields one reading per
  // line.
  static constexpr TLigne lignes[] = {
      {"veuille", "vouloir", TpImpPre, pTu},
      {"veuillons", "vouloir", TpImpPre, pNous},
      {"veuillez", "vouloir", TpImpPre, pVous},
      {"reveuille", "revouloir", TpImpPre, pTu},
      {"reveuillons", "revouloir", TpImpPre, pNous},
      {"reveuillez", "revouloir", TpImpPre, pVous},
      {"puis", "pouvoir", TpIndPre, pJe},
      {"vêtit", "vêtir", TpIndPre, pIl},
      {"revêtit", "revêtir", TpIndPre, pIl},
      {"dévêtit", "dévêtir", TpIndPre, pIl},
      {"déclot", "déclore", TpIndPre, pIl},
      {"éclot", "éclore", TpIndPre, pIl},
      {"enclot", "enclore", TpIndPre, pIl},
      {"échoyant", "échoir", TpParPre, pJe},
      {"seyant", "seoir", TpParPre, pJe},
      {"résous", "résoudre", TpParPas, pJe},
      {"résous", "résoudre", TpParPas, pIl},
      {"résoute", "résoudre", TpParPas, pTu},
      {"résoutes", "résoudre", TpParPas, pNous},
      {"faux", "faillir", TpIndPre, pJe},
      {"faux", "faillir", TpIndPre, pTu},
      {"luisse", "luire", TpSubImp, pJe},
      {"luisses", "luire", TpSubImp, pTu},
      {"luît", "luire", TpSubImp, pIl},
      {"luissions", "luire", TpSubImp, pNous},
      {"luissiez", "luire", TpSubImp, pVous},
      {"luissent", "luire", TpSubImp, pIls},
      {"décherrai", "déchoir", TpIndFsi, pJe},
      {"décherras", "déchoir", TpIndFsi, pTu},
      {"décherra", "déchoir", TpIndFsi, pIl},
      {"décherrons", "déchoir", TpIndFsi, pNous},
      {"décherrez", "déchoir", TpIndFsi, pVous},
      {"décherront", "déchoir", TpIndFsi, pIls},
      {"décherrais", "déchoir", TpCndPre, pJe},
      {"décherrais", "déchoir", TpCndPre, pTu},
      {"décherrait", "déchoir", TpCndPre, pIl},
      {"décherrions", "déchoir", TpCndPre, pNous},
      {"décherriez", "déchoir", TpCndPre, pVous},
      {"décherraient", "déchoir", TpCndPre, pIls},
      {"enameure", "enamourer (s')", TpIndPre, pJe},
      {"enameures", "enamourer (s')", TpIndPre, pTu},
      {"enameure", "enamourer (s')", TpIndPre, pIl},
      {"enameurent", "enamourer (s')", TpIndPre, pIls},
      {"enameure", "enamourer (s')", TpSubPre, pJe},
      {"enameures", "enamourer (s')", TpSubPre, pTu},
      {"enameure", "enamourer (s')", TpSubPre, pIl},
      {"enameurent", "enamourer (s')", TpSubPre, pIls},
      {"enameure", "enamourer (s')", TpImpPre, pTu},
      {"énameure", "énamourer (s')", TpIndPre, pJe},
      {"énameures", "énamourer (s')", TpIndPre, pTu},
      {"énameure", "énamourer (s')", TpIndPre, pIl},
      {"énameurent", "énamourer (s')", TpIndPre, pIls},
      {"énameure", "énamourer (s')", TpSubPre, pJe},
      {"énameures", "énamourer (s')", TpSubPre, pTu},
      {"énameure", "énamourer (s')", TpSubPre, pIl},
      {"énameurent", "énamourer (s')", TpSubPre, pIls},
      {"énameure", "énamourer (s')", TpImpPre, pTu},
  };
  // Converted once, on the first call, from the UTF-8 literals into the program's encoding; C++
  // runs this initialisation only once even with concurrent first calls.
  static const std::vector<TVariante> v = [] {
    std::vector<TVariante> r;
    for (const auto& l : lignes)
      r.push_back({DepuisUtf8Approche(l.forme), DepuisUtf8Approche(l.infinitif), l.t, l.p});
    return r;
  }();
  return v;
}

TIdentifieur::TIdentifieur(const TLexique& lexique, bool nouvOrtho)
    : lexique_(lexique),
      suggesteur_(std::make_unique<TSuggesteur>(lexique)),
      moteur_(std::make_unique<TMoteurCnj>()),
      nouvOrtho_(nouvOrtho) {
  // Both engines need the être data before they conjugate: moteur_ serves the ending analysis,
  // generateur_ builds the tables.
  moteur_->InfoEtre = lexique.InfoEtre();
  generateur_.InfoEtre = lexique.InfoEtre();
  // Built in the body because it is given *moteur_, which the initializer list creates.
  recherche_ = std::make_unique<TRechercheInfinitif>(lexique, *moteur_);
}

TIdentifieur::~TIdentifieur() = default;

// Only changes which spelling is tried first; tables and word memos are keyed by spelling, so none
// need dropping.
void TIdentifieur::DefinirOrthographe(bool nouvOrtho) { nouvOrtho_ = nouvOrtho; }

// Chooses between the table path and the ending analysis. It returns true for a text starting with
// "est-ce qu", for one in which DecomposerSaisie finds pronouns, and for one with a negation word
// or a pronoun after a hyphen. Example: "lave-toi" splits at the hyphen, and "toi" is then tested
// with apresTrait set and matches.
bool TIdentifieur::EstPhrase(const std::string& texte) const {
  if (Commence(texte, "est-ce qu")) return true;
  const TSaisieDecomposee d = DecomposerSaisie(texte);
  if (d.AvecPronoms()) return true;
  std::string mot;
  bool apresTrait = false;
  auto marque = [&] {
    const bool m = mot == "ne" || mot == "n" || mot == "pas" || (apresTrait && PronomApresTrait(mot));
    mot.clear();
    return m;
  };
  for (char c : texte) {
    if (c == ' ' || c == '\'' || c == '-') {
      if (marque()) return true;
      // Set after testing the word before the hyphen, so it applies to the word after it.
      apresTrait = c == '-';
    } else {
      mot.push_back(c);
    }
  }
  return marque();
}

// Runs the ending analysis in one spelling and turns each ending of each result into a reading.
// Only the first-spelling call (autre false) records its code in dernierCode_.
void TIdentifieur::LireForme(const std::string& texte, bool ortho, bool autre, std::vector<TLecture>& out) {
  // recherche_ was given *moteur_, whose spelling setting is set here before each search.
  moteur_->NouvOrtho = ortho ? 1 : 0;
  recherche_->VoixPronominaleSaisie = false;
  const int code = recherche_->ChercherInfinitif(texte);
  if (!autre) dernierCode_ = code;
  if (code != RechTrouve) return;
  for (const auto& r : recherche_->ListeResultats()) {
    for (int i = 0; i < r.Desinences.Nombre(); ++i) {
      TLecture l;
      l.Infinitif = r.Infinitif;
      l.Tmp = r.Desinences[i].Tmp;
      l.Prs = r.Desinences[i].Prs;
      l.Vox = r.Desinences[i].Vox;
      l.AutreOrthographe = autre;
      out.push_back(l);
    }
  }
}

// Lexicon positions of the infinitives the ending analysis finds for one word, without duplicates,
// memoised per spelling. std::unordered_map keeps element references across insertions, so the
// returned reference holds until the memo is cleared at MaxMotsRetenus.
const std::vector<int>& TIdentifieur::CandidatsMot(const std::string& mot, bool ortho) {
  auto& memo = mots_[ortho ? 1 : 0];
  if (auto it = memo.find(mot); it != memo.end()) return it->second;
  if (memo.size() >= MaxMotsRetenus) memo.clear();
  std::vector<int> positions;
  moteur_->NouvOrtho = ortho ? 1 : 0;
  recherche_->VoixPronominaleSaisie = false;
  if (recherche_->ChercherInfinitif(mot) == RechTrouve) {
    for (const auto& r : recherche_->ListeResultats()) {
      const int p = lexique_.Position(r.Infinitif.Vue());
      // Infinitives absent from the lexicon (negative position) are dropped.
      if (p >= 0 && std::find(positions.begin(), positions.end(), p) == positions.end())
        positions.push_back(p);
    }
  }
  return memo.emplace(mot, std::move(positions)).first->second;
}

// Candidate verbs of a sentence. Only the last verbal word is looked up: in "il s'est lavé",
// MotsVerbaux leaves "est" and "lavé", and "lavé" gives laver, where "est" would give être.
std::vector<int> TIdentifieur::Candidats(const std::string& texte, bool ortho) {
  const std::vector<std::string> mots = MotsVerbaux(texte);
  std::vector<int> r;
  auto ajouter = [&](const std::string& mot) {
    for (int p : CandidatsMot(mot, ortho))
      if (std::find(r.begin(), r.end(), p) == r.end()) r.push_back(p);
  };
  if (!mots.empty()) {
    const std::string& cle = mots.back();
    ajouter(cle);
    // "chanté-je", "puissé-je": the inverted je takes an accent on the e.
    const auto dernier = static_cast<unsigned char>(cle.back());
    // Example: "chanté-je" is stripped to "chanté", which also tries "chante".
    if (cle.size() > 1 && (dernier == E_AIGU || dernier == E_GRAVE))
      ajouter(cle.substr(0, cle.size() - 1) + "e");
  }
  // "il s'est tu": the participle of taire is a pronoun too.
  if (texte.size() > 3 && texte.substr(texte.size() - 3) == " tu") ajouter("tu");
  return r;
}

// Fills a table that maps each normalised text the generator writes for one verb and spelling to
// the readings that produce it. It loops over the verb's conjugations, the voices and auxiliaries
// the view allows, both pronoun genders when offered, every tense, the four sentence forms and
// each person. Personal lines of forms 0 and 1 also get shorter keys without "que" and without the
// subject pronoun.
void TIdentifieur::Construire(int position, bool ortho, TTable& table) {
  TInfoVerbe base = lexique_.InfoVerbeIndex(position);
  TVoix voixBase = vActive;
  // An essentially pronominal entry, or one whose name carries a bracketed mark such as "enamourer
  // (s')", is conjugated from its bare name in the pronominal voice only.
  if ((base.VbEmploi.VbStatut & StEssPronominal) || base.VbNom.Vue().find(" (") != std::string_view::npos) {
    base.VbNom = SansMarquePronominale(base.VbNom);
    voixBase = vPronominale;
  }
  // Tables are built with generateur_, so the settings of moteur_ stay as LireForme and
  // CandidatsMot left them.
  TMoteurCnj& m = generateur_;
  m.NouvOrtho = ortho ? 1 : 0;
  const bool elision = VerbeElide(base.VbNom.Vue(), base.VbEmploi.VbStatut);
  const char carE = CarEAccentDe(ortho);

  // An entry counts as a duplicate when tense, person, voice and form match, whatever its gender
  // flag; the first one stays.
  auto ajouter = [&](const std::string& texte, const TLectureTable& l) {
    auto& v = table.textes[texte];
    for (const auto& x : v)
      if (x.Tmp == l.Tmp && x.Prs == l.Prs && x.Vox == l.Vox && x.Forme == l.Forme) return;
    v.push_back(l);
  };
  auto ligne = [&](std::string_view brute, const TLectureTable& l, bool personnel) {
    // A line that cleans up to nothing carries no text and is skipped.
    std::string texte = NormaliserTexte(PhraseLisible(brute));
    if (texte.empty()) return;
    std::vector<std::string> textes;
    const auto barre = texte.find('/');
    if (barre != std::string::npos) {
      // "je peux/puis", "je ne peux pas/ne puis pas": the second form takes
      // the first words of the first.
      const std::string a = texte.substr(0, barre);
      // Example: in "je peux/puis", a has one blank and b none, so the loop takes one word of a as
      // tete and the second text is "je puis"; "je ne peux pas/ne puis pas" gives "je ne puis pas"
      // the same way.
      std::string b = texte.substr(barre + 1);
      const auto motsA = std::count(a.begin(), a.end(), ' ');
      const auto motsB = std::count(b.begin(), b.end(), ' ');
      std::string tete;
      std::size_t pos = 0;
      for (auto k = motsB; k < motsA; ++k) pos = a.find(' ', pos) + 1;
      tete = a.substr(0, pos);
      textes = {NormaliserTexte(a), NormaliserTexte(tete + b)};
    } else {
      textes = {texte};
    }
    for (const auto& t : textes) {
      ajouter(t, l);
      // Impersonal moods and the imperative have no subject to drop; forms 2 and above keep only
      // their full text.
      if (!personnel || l.Forme >= 2) continue;
      // Without "que" and without the subject pronoun.
      std::string_view s = t;
      bool que = false;
      if (Commence(s, "que "))
        s.remove_prefix(4), que = true;
      else if (Commence(s, "qu'"))
        s.remove_prefix(3), que = true;
      if (que) ajouter(std::string(s), l);
      // Only the first matching subject is removed, and a text that is nothing but the subject is
      // not reduced to empty.
      for (auto sujet : kSujets) {
        if (!Commence(s, sujet) || s.size() == sujet.size()) continue;
        // "nous nous lavons" without its subject would read as the active voice.
        if (l.Vox == vPronominale && (sujet == "nous " || sujet == "vous ")) break;
        ajouter(std::string(s.substr(sujet.size())), l);
        break;
      }
    }
  };

  // For a verb of two conjugations, morph 0 and 1 select each through AppliquerMorphologie; both
  // land in the same table.
  const int morphologies = DeuxFormes(base) ? 2 : 1;
  for (int morph = 0; morph < morphologies; ++morph) {
    TInfoVerbe v = base;
    // Only a verb of two conjugations is given one by the learner's choice.
    if (morphologies == 2) AppliquerMorphologie(v, morph);
    m.VerbeCourant = v;
    m.Voix = voixBase;
    // What the view offers for this verb (passive, pronominal, choice of auxiliary, gender)
    // decides which variations are generated.
    const TCommandesVue c = CommandesVue(m);
    std::vector<TVoix> voix{voixBase};
    if (voixBase == vActive) {
      if (c.Passif) voix.push_back(vPassive);
      // s'en aller: the pronominal voice of aller.
      if (c.Pronominal || v.VbNom == "aller") voix.push_back(vPronominale);
    }
    for (TVoix vx : voix) {
      std::vector<TAuxiliaire> auxiliaires{v.VbEmploi.VbAux};
      // With a choice of auxiliary, the active voice is built with both avoir and être, the other
      // voices with être only.
      if (c.Auxiliaire)
        auxiliaires =
            vx == vActive ? std::vector<TAuxiliaire>{auxAvoir, auxEtre} : std::vector<TAuxiliaire>{auxEtre};
      for (TAuxiliaire aux : auxiliaires) {
        for (int genre : {GenrePronomMasculin, GenrePronomFeminin}) {
          // The feminine pass runs only for verbs whose view offers a gender choice.
          if (genre && !c.Genre) continue;
          m.VerbeCourant = v;
          m.VerbeCourant.VbEmploi.VbAux = aux;
          m.Voix = vx;
          m.GenrePronom = static_cast<std::uint8_t>(genre);
          // Must follow each change of verb, auxiliary, voice or gender, before the lines are
          // read.
          Reconjuguer(m);
          for (int t = 0; t < NbTemps; ++t) {
            const bool personnel = EstModePersonnel(t) && ModeDuTemps(t) != ModeImp;
            for (int forme = 0; forme < 4; ++forme) {
              // Form 0 takes the plain tense lines, forms 1 to 3 the sentence forms; a tense or
              // form the generator marks empty or absent is skipped whole.
              const TSixLignes lignes =
                  forme == 0 ? LignesTemps(m, t, 1) : LignesForme(m, t, 1, forme, elision, carE);
              if (lignes[0] == MsgTempsVide || lignes[0] == MsgFormeAbsente) continue;
              for (int p = 0; p < NbPersonnes; ++p) {
                if (lignes[static_cast<std::size_t>(p)].empty()) continue;
                const TLectureTable l{static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(p),
                                      static_cast<std::uint8_t>(vx), static_cast<std::uint8_t>(forme),
                                      genre != 0};
                ligne(lignes[static_cast<std::size_t>(p)], l, personnel);
              }
            }
          }
        }
      }
    }
  }
}

// Expands a compact table entry into a full reading; the infinitive comes from the lexicon, so a
// pronominal entry keeps its bracketed name although its table was built from the bare one.
TLecture TIdentifieur::Lecture(int position, const TLectureTable& x, bool autre) const {
  TLecture l;
  l.Infinitif = lexique_.Infinitif(position);
  l.Tmp = static_cast<TTemps>(x.Tmp);
  l.Prs = static_cast<TPersonne>(x.Prs);
  l.Vox = static_cast<TVoix>(x.Vox);
  l.Forme = x.Forme;
  l.Feminin = x.Feminin;
  l.AutreOrthographe = autre;
  return l;
}

// Table of one verb and spelling, built on first use and cached with least-recently-used eviction.
// The key is position*2 plus the spelling bit: position 5 in the new spelling gives 11. The
// returned reference holds until that table is evicted, which takes MaxTables other tables being
// built.
const TIdentifieur::TTable& TIdentifieur::Table(int position, bool ortho) {
  const TCleTable cle = static_cast<TCleTable>(position) * 2 + (ortho ? 1 : 0);
  if (auto it = tables_.find(cle); it != tables_.end()) {
    // splice moves the list node itself, so the iterator stored beside the table stays valid.
    ordreTables_.splice(ordreTables_.begin(), ordreTables_, it->second.second);
    return it->second.first;
  }
  // Eviction happens before insertion, so the cache never holds more than MaxTables tables.
  if (tables_.size() >= MaxTables) {
    tables_.erase(ordreTables_.back());
    ordreTables_.pop_back();
  }
  // The key goes to the front and its iterator is stored before Construire runs.
  ordreTables_.push_front(cle);
  auto& e = tables_[cle];
  e.second = ordreTables_.begin();
  Construire(position, ortho, e.first);
  return e.first;
}

// Table lookup of a sentence. When nothing matches and the text starts with "est-ce que" or
// "est-ce qu'", the rest is looked up alone, and its indicative or conditional readings of forms 0
// and 1 become forms 2 and 3.
void TIdentifieur::LirePhrase(const std::string& texte, std::vector<TLecture>& out) {
  LireTables(texte, out);
  if (!out.empty()) return;
  // "est-ce que tu aimes", "est-ce qu'il ne vient pas": the tables write
  // "est-ce que" before je only; before another person it asks the question
  // of the affirmative or negative sentence that follows.
  std::string_view reste = texte;
  if (Commence(reste, "est-ce que "))
    reste.remove_prefix(11);
  else if (Commence(reste, "est-ce qu'"))
    reste.remove_prefix(10);
  else
    return;
  std::vector<TLecture> lues;
  LireTables(std::string(reste), lues);
  for (auto& l : lues) {
    const TMode mode = ModeDuTemps(l.Tmp);
    if (l.Forme >= 2 || (mode != ModeInd && mode != ModeCnd)) continue;
    // Example: "est-ce que tu aimes" finds "tu aimes" as form 0 and reports it as form 2.
    l.Forme = static_cast<std::uint8_t>(l.Forme + 2);
    out.push_back(l);
  }
}

// The current spelling's tables are tried first; the other spelling is tried only when they give
// nothing, and its readings are flagged as other spelling.
void TIdentifieur::LireTables(const std::string& texte, std::vector<TLecture>& out) {
  for (int essai = 0; essai < 2; ++essai) {
    const bool ortho = essai == 0 ? nouvOrtho_ : !nouvOrtho_;
    for (int position : Candidats(texte, ortho)) {
      const TTable& table = Table(position, ortho);
      // The text must equal a key exactly, which holds because keys went through NormaliserTexte
      // too.
      const auto it = table.textes.find(texte);
      if (it == table.textes.end()) continue;
      for (const auto& x : it->second) out.push_back(Lecture(position, x, essai == 1));
    }
    if (!out.empty()) return;
  }
}

// Adds listed variants whose bare form equals the typed verb form. When pronouns were typed, the
// variant must be personal and not reflexive, must agree with any person found, and must be
// subjunctive if "que" was typed. Variants of verbs absent from the lexicon are skipped, as are
// readings already present with the same infinitive, tense, person and voice.
void TIdentifieur::AjouterVariantes(const std::string& texte, std::vector<TLecture>& out) {
  const TSaisieDecomposee d = DecomposerSaisie(texte);
  for (const auto& v : Variantes()) {
    if (v.Forme != d.Forme) continue;
    const TMode mode = ModeDuTemps(v.Tmp);
    const bool personnel = EstModePersonnel(v.Tmp) && mode != ModeImp;
    if (d.AvecPronoms()) {
      if (!personnel || d.Reflechi) continue;
      if (d.Personnes && !ContientPersonne(d.Personnes, v.Prs)) continue;
      if (d.Que && mode != ModeSub) continue;
    }
    if (lexique_.Position(v.Infinitif) < 0) continue;
    TLecture l;
    l.Infinitif = v.Infinitif;
    l.Tmp = v.Tmp;
    l.Prs = v.Prs;
    l.Variante = true;
    const bool deja = std::any_of(out.begin(), out.end(), [&](const TLecture& x) {
      return x.Infinitif == l.Infinitif && x.Tmp == l.Tmp && x.Prs == l.Prs && x.Vox == l.Vox;
    });
    if (!deja) out.push_back(l);
  }
}

namespace {

// A text with the pronoun y, as the tables write it without y; `apres`
// when y was tied after the verb.
std::optional<std::string> SansY(const std::string& t, bool& apres) {
  apres = false;
  if (t.size() > 2 && t.ends_with("-y")) {
    // "vas-y", "allons-y": an imperative, whose second person takes an s
    // before y ("va-y" is no text of the language).
    std::string r = t.substr(0, t.size() - 2);
    // Start of the last word: after the last blank or apostrophe, or 0 when there is none.
    const std::size_t debut = r.find_last_of(" '") == std::string::npos ? 0 : r.find_last_of(" '") + 1;
    const std::string_view mot = std::string_view(r).substr(debut);
    // Examples: "vas-y" gives "va", "manges-y" gives "mange", and "allons-y" stays "allons";
    // "va-y", "mange-y" and a word that still holds a hyphen give no text.
    if (mot.size() > 2 && mot.back() == 's' && (mot[mot.size() - 2] == 'e' || mot == "vas"))
      r.pop_back();
    else if (mot.empty() || mot.back() == 'e' || mot == "va" || mot.find('-') != std::string_view::npos)
      return std::nullopt;
    apres = true;
    return r;
  }
  // "j'y vais", "n'y va pas", "il y va": y before the verb.
  for (std::size_t p = 0; p + 2 < t.size(); ++p) {
    // y must stand alone, at the start or after a blank or apostrophe, with a blank after it.
    if (t[p] != 'y' || t[p + 1] != ' ' || !(p == 0 || t[p - 1] == ' ' || t[p - 1] == '\'')) continue;
    std::string avant = t.substr(0, p);
    const std::string apresY = t.substr(p + 2);
    // "je y vais": y elides what comes before it.
    static constexpr std::string_view pleins[] = {"je ", "ne ", "me ", "te ", "se ", "que "};
    for (auto x : pleins)
      if (avant.ends_with(x) && (avant.size() == x.size() || avant[avant.size() - x.size() - 1] == ' '))
        return std::nullopt;
    static constexpr std::string_view elides[] = {"j'", "n'", "m'", "t'", "s'", "qu'"};
    for (auto e : elides)
      if (avant.ends_with(e) && (avant.size() == e.size() || avant[avant.size() - e.size() - 1] == ' ')) {
        // Example: "n'y va pas" gives "ne va pas", while "j'y aime" keeps the elision before the
        // vowel and gives "j'aime"; qu' gives back que.
        avant.pop_back();
        // "j'" is "je" again, and elides before a vowel of the verb.
        if (!apresY.empty() && EstVoyelle(apresY[0]))
          avant += '\'';
        else
          avant += (e == "qu'" ? "e " : "e ");
        break;
      }
    // After any other word y is simply dropped: "il y va" gives "il va".
    return avant + apresY;
  }
  return std::nullopt;
}

// The readings in the order a learner looks for them: the commonest verb
// first (« suis » : être, then suivre), and the readings of each verb as the
// view by mood shows them: the forms of the tables before their variants,
// voice by voice, mood by mood (indicative, subjunctive, conditional,
// imperative, infinitive, participle), tense by tense, person by person.
void OrdonnerLectures(std::vector<TLecture>& l, const TLexique& lexique) {
  // verbes holds each distinct infinitive once, in first-seen order, with its usage rank; a verb
  // without rank gets 0x10000, above any 16-bit rank, so it sorts after every ranked verb.
  struct TVerbe {
    const TChaine30* infinitif;
    std::uint32_t rang;
  };
  std::vector<TVerbe> verbes;
  const auto verbe = [&](const TLecture& x) {
    for (std::size_t i = 0; i < verbes.size(); ++i)
      if (*verbes[i].infinitif == x.Infinitif) return i;
    const int p = lexique.Position(x.Infinitif.Vue());
    const std::uint16_t rang = p >= 0 ? RangUsage(lexique.Objet(p)) : 0;
    // The pointer aims into l, which stays untouched until the final move.
    verbes.push_back({&x.Infinitif, rang == 0 ? 0x10000u : rang});
    return verbes.size() - 1;
  };
  std::vector<std::pair<std::size_t, const TLecture*>> cles;
  cles.reserve(l.size());
  for (const auto& x : l) cles.emplace_back(verbe(x), &x);
  const auto cle = [&](const std::pair<std::size_t, const TLecture*>& p) {
    const TLecture& x = *p.second;
    // Rank comes first; the first-seen index then keeps verbs of equal rank apart and in input
    // order, before the view-order fields.
    return std::tuple(verbes[p.first].rang, p.first, x.Variante, x.AutreOrthographe, x.Vox,
                      ModeDuTemps(x.Tmp), x.Tmp, x.Prs, x.Feminin, x.Forme);
  };
  // Stable, so readings equal in every key field keep their lookup order.
  std::stable_sort(cles.begin(), cles.end(), [&](const auto& a, const auto& b) { return cle(a) < cle(b); });
  std::vector<TLecture> r;
  r.reserve(l.size());
  for (const auto& p : cles) r.push_back(*p.second);
  l = std::move(r);
}

}  // namespace

// Core lookup on normalised text. It sets dernierCode_ so that an empty result keeps its reason. A
// sentence goes to the tables; a single form goes to the ending analysis, retried in the other
// spelling after a failed search or an unknown auxiliary, then to the tables of any
// two-conjugation verb involved. Variants are added on request. When nothing is found, the text is
// read again without y.
std::vector<TLecture> TIdentifieur::LireNormalise(const std::string& texte, bool avecVariantes) {
  std::vector<TLecture> out;
  dernierCode_ = RechRienTape;
  if (texte.empty()) return out;
  if (EstPhrase(texte)) {
    dernierCode_ = RechInfructueuse;
    LirePhrase(texte, out);
    if (!out.empty()) dernierCode_ = RechTrouve;
  } else {
    LireForme(texte, nouvOrtho_, false, out);
    // Other failure codes are not retried in the other spelling.
    if (out.empty() && (dernierCode_ == RechInfructueuse || dernierCode_ == RechAuxInconnu))
      LireForme(texte, !nouvOrtho_, true, out);
    // A verb whose second conjugation is transitive (sortir: obtenir,
    // saillir: s'accoupler) has a passive that the ending analysis, which
    // conjugates the first, does not see.
    std::vector<int> doubles;
    const auto ajouterDouble = [&](int p) {
      if (p >= 0 && TransitiviteDouble(lexique_.InfoVerbeIndex(p)) &&
          std::find(doubles.begin(), doubles.end(), p) == doubles.end())
        doubles.push_back(p);
    };
    for (const auto& l : out) {
      // Only infinitives in -tir and -llir have such a second conjugation:
      // the others need no lexicon lookup.
      const std::string_view inf = l.Infinitif.Vue();
      if (inf.ends_with("tir") || inf.ends_with("llir")) ajouterDouble(lexique_.Position(inf));
    }
    // When the ending analysis found nothing for a text of several words, the candidates of its
    // last word are checked instead.
    if (out.empty() && texte.find(' ') != std::string::npos)
      for (int p : CandidatsMot(texte.substr(texte.rfind(' ') + 1), nouvOrtho_)) ajouterDouble(p);
    for (int p : doubles) {
      const TTable& table = Table(p, nouvOrtho_);
      const auto it = table.textes.find(texte);
      if (it == table.textes.end()) continue;
      for (const auto& x : it->second) {
        const TLecture l = Lecture(p, x, false);
        // Outside personal moods the person is not compared, so a reading already found with any
        // agreement keeps the table's from being added.
        const bool deja = std::any_of(out.begin(), out.end(), [&](const TLecture& y) {
          return y.Infinitif == l.Infinitif && y.Tmp == l.Tmp && y.Vox == l.Vox &&
                 (y.Prs == l.Prs || !EstModePersonnel(l.Tmp));
        });
        if (!deja) out.push_back(l);
      }
    }
    if (!out.empty()) dernierCode_ = RechTrouve;
  }
  if (avecVariantes) {
    AjouterVariantes(texte, out);
    if (!out.empty()) dernierCode_ = RechTrouve;
  }
  if (out.empty()) {
    bool apres = false;
    if (const auto sans = SansY(texte, apres)) {
      // The recursive call resets dernierCode_, so the outer code is saved and put back when the
      // text without y gives nothing.
      const int code = dernierCode_;
      for (const auto& l : LireNormalise(*sans, avecVariantes))
        // Tied after the verb, y follows an affirmative imperative; before it, anything else.
        if (apres == (l.Tmp == TpImpPre && l.Forme == 0)) out.push_back(l);
      dernierCode_ = out.empty() ? code : RechTrouve;
    }
  }
  return out;
}

// Normalises the raw text, reads it with variants and orders the readings.
std::vector<TLecture> TIdentifieur::Lire(std::string_view texte) {
  std::vector<TLecture> l = LireNormalise(NormaliserTexte(texte), true);
  OrdonnerLectures(l, lexique_);
  return l;
}

const TIndexFormes& TIdentifieur::Index() { return suggesteur_->Index(); }

std::vector<TSuggestion> TIdentifieur::Suggerer(std::string_view brut, int max) {
  return suggesteur_->Suggerer(NormaliserTexte(brut), nouvOrtho_, max);
}

// Like Lire, but also returns the normalised form and a result code, and asks for suggestions only
// when no reading is found.
TIdentification TIdentifieur::Identifier(std::string_view brut, int maxSuggestions) {
  TIdentification id;
  id.Forme = NormaliserTexte(brut);
  id.Lectures = LireNormalise(id.Forme, true);
  OrdonnerLectures(id.Lectures, lexique_);
  id.Code = id.Lectures.empty() ? dernierCode_ : RechTrouve;
  if (id.Code == RechTrouve) return id;
  // The lookup's code is restored after Suggerer, so the result reports why the lookup failed.
  const int code = id.Code;
  id.Suggestions = Suggerer(id.Forme, maxSuggestions);
  id.Code = code;
  return id;
}

}  // namespace rorur::ident
