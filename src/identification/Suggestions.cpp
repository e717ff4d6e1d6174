#include "identification/Suggestions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>

#include "consultation/Validation.h"
#include "consultation/VueTemps.h"
#include "core/Cp1252.h"
#include "engine/DataCnj.h"
#include "exercises/CorrectionCnj.h"
#include "identification/Identifieur.h"
#include "lexicon/Usage.h"

namespace rorur::ident {

namespace {

// The cost of each mistake; a letter changed anywhere costs 1.
constexpr double CoutLegere = 0.5;  // an accent, a doubled letter, a silent final letter, c/ç, g/ge
constexpr double CoutLettre = 1.0;
constexpr double CoutSurregularisation = 0.5;
constexpr double CoutHomophone = 0.3;  // a form of another cell that sounds the same: "il a prit", "tu veut"
constexpr double CoutAutrePersonne = 0.5;
constexpr double CoutAutreTemps = 0.6;
constexpr double CoutQue = 0.4;  // an indicative after "que"
constexpr double CoutAuxiliaire = 0.4;
constexpr double CoutAccord = 0.3;
constexpr double CoutElision = 0.2;
constexpr double CoutPlaceEn = 0.3;
constexpr double CoutReflechi = 0.4;
constexpr double CoutPronomSujet = 0.8;  // the subject pronoun of another person: "je mangent"
constexpr double CoutSubjonctifSansQue = 0.2;
constexpr double CoutAutreOrthographe = 0.1;  // the entry of the spelling not chosen
constexpr double CoutMaxMot = 1.5;            // no dearer reading of the verb word is tried
constexpr double CoutGrossier = 3.0;          // more than any mistake

// What a change of the verb word mends, for the explanation.
enum TDetail : std::uint8_t {
  DetNeant,
  DetAccent,
  DetDouble,
  DetFinale,
  DetLettre,
  DetCedille,
  DetGe,
  DetPersonne,    // AutreCellule: another person of the same tense
  DetParticipe,   // AutreCellule: not a participle after the auxiliary
  DetImperatifS,  // AutreCellule: the imperative has no s
  DetTemps,       // AutreCellule: another tense
  DetPronominal,  // PronomReflechi: the verb is pronominal
  DetPassif,      // Auxiliaire: the compound passive takes avoir
  DetY,           // PlaceEn: the s of the imperative before y or en
  DetSansAccord,  // Accord: the participle does not agree
  DetFai,         // Orthographe: "fesait", "fesons", the fai- of faire said fe-
  DetHAspire,     // Apostrophe: no elision before an aspirated h
};

struct TReparation {
  TGenreErreur Genre = TGenreErreur::Aucune;
  double Cout = 0;
  TDetail Detail = DetNeant;
};

// A reading of the verb word: the cell of a verb that it is, or that the
// learner meant, with what the reading cost.
struct TLectureMot {
  int Position = -1;
  std::uint8_t Morph = 0;
  TTemps Tmp = TpInfPre;
  std::uint8_t Prs = 0;
  std::uint8_t Orthographes = OrthoTraditionnelle | OrthoNouvelle;
  TReparation Rep;  // Aucune: the word as typed
};

// What the learner meant: one cell of one verb, and the mistakes mended.
struct TIntention {
  int Position = -1;
  std::uint8_t Morph = 0;
  bool Nouv = false;
  TVoix Vox = vActive;
  TAuxiliaire Aux = auxAvoir;
  std::uint8_t Genre = 0;
  TTemps Tmp = TpInfPre;
  std::uint8_t Prs = 0;
  std::uint8_t Forme = 0;
  bool MotModifie = false;  // the verb word was mended (a slip, a stem)
  bool Que = false;         // the line keeps its "que"
  bool Sujet = true;        // the line keeps its subject pronoun
  TTemps TmpLu = TpInfPre;  // the cell that the typed word is
  std::uint8_t PrsLu = 0;
  std::array<TReparation, 5> Rep{};
  int NbRep = 0;
  double Cout = 0;
  void Ajouter(const TReparation& r) {
    if (r.Genre == TGenreErreur::Aucune || NbRep >= static_cast<int>(Rep.size())) return;
    Rep[static_cast<std::size_t>(NbRep++)] = r;
    Cout += r.Cout;
  }
};

// ---------------------------------------------------------------------------
// Letters

const std::string& Lettres() {
  static const std::string l = DepuisUtf8Approche("abcdefghijklmnopqrstuvwxyzàâäçèéêëîïôöùûüÿœ");
  return l;
}

constexpr unsigned char C_CEDILLE = 0xE7, E_GRAVE = 0xE8, E_AIGU = 0xE9;

bool Voyelle(char c) { return EstVoyelle(c) || c == 'h' || c == 'y'; }

// Final letters that are not heard: "il a prit", "je finit".
bool Muette(char c) { return c == 's' || c == 't' || c == 'x' || c == 'd' || c == 'z' || c == 'e'; }

// How a word sounds, roughly: silent final letters dropped, the endings
// é, er, ez, ai, ais, ait, aient made one.  Two forms that sound alike are a
// slip of the pen more than of grammar ("il a prit", "j'ai manger").
std::string Son(std::string_view m) {
  std::string s(m);
  auto fin = [&](std::string_view f) { return s.size() > f.size() && std::string_view(s).ends_with(f); };
  if (fin("aient"))
    s.resize(s.size() - 5), s += '\xE9';
  else if (fin("ent") && s.size() > 4)
    s.resize(s.size() - 2);
  while (s.size() > 1 &&
         (s.back() == 's' || s.back() == 't' || s.back() == 'x' || s.back() == 'd' || s.back() == 'z'))
    s.pop_back();
  if (fin("er"))
    s.pop_back(), s.back() = '\xE9';
  else if (fin("ai"))
    s.pop_back(), s.back() = '\xE9';
  else if (fin("aie"))
    s.resize(s.size() - 2), s.back() = '\xE9';
  else if (s.size() > 1 && s.back() == 'e')
    s.pop_back();
  return s;
}

// Every word one change away, given to `f(mot, cout, genre, detail)` in a
// buffer of its own; with `legers`, only the cheap changes.  The first
// letter stays, but for its accent and a leading h: learners rarely miss
// the first letter.
template <class F>
void Changements(std::string_view mot, bool legers, bool sansLegers, F&& f) {
  const std::string& lettres = Lettres();
  const std::size_t n = mot.size();
  char b[64];
  if (n + 2 > sizeof b) return;
  const auto donner = [&](std::size_t lg, double cout, TGenreErreur g, TDetail d) {
    if (legers ? cout <= CoutLegere : !(sansLegers && cout <= CoutLegere))
      f(std::string_view(b, lg), cout, g, d);
  };
  for (std::size_t i = 0; i < n; ++i) {
    const char c = mot[i];
    const bool finale = i + 1 == n;
    // Deletion.
    if (i > 0 || c == 'h') {
      const bool double_ = (i > 0 && mot[i - 1] == c) || (i + 1 < n && mot[i + 1] == c);
      mot.copy(b, i);
      mot.substr(i + 1).copy(b + i, n - i - 1);
      if (double_)
        donner(n - 1, CoutLegere,
               (c == 'l' || c == 't') ? TGenreErreur::AlternanceRadical : TGenreErreur::Orthographe,
               DetDouble);
      else if (c == 'e' && i > 0 && mot[i - 1] == 'g' && i + 1 < n &&
               (mot[i + 1] == 'a' || mot[i + 1] == 'o' || mot[i + 1] == 'u'))
        donner(n - 1, CoutLegere, TGenreErreur::AlternanceRadical, DetGe);
      else if (finale && Muette(c))
        donner(n - 1, CoutLegere, TGenreErreur::Orthographe, DetFinale);
      else
        donner(n - 1, CoutLettre, TGenreErreur::Orthographe, DetLettre);
    }
    // Substitution.
    mot.copy(b, n);
    for (char x : lettres) {
      if (x == c) continue;
      const bool accent = LettreSansAccent(x) == LettreSansAccent(c);
      const bool muette = finale && Muette(x) && Muette(c);
      if (!accent && (i == 0 || (legers && !muette))) continue;
      b[i] = x;
      if (accent) {
        const bool cedille =
            static_cast<unsigned char>(x) == C_CEDILLE || static_cast<unsigned char>(c) == C_CEDILLE;
        const bool grave =
            static_cast<unsigned char>(x) == E_GRAVE || static_cast<unsigned char>(c) == E_GRAVE;
        if (cedille)
          donner(n, CoutLegere, TGenreErreur::AlternanceRadical, DetCedille);
        else
          donner(n, CoutLegere,
                 grave && !finale && i > 0 ? TGenreErreur::AlternanceRadical : TGenreErreur::Orthographe,
                 DetAccent);
      } else if (muette) {
        donner(n, CoutLegere, TGenreErreur::Orthographe, DetFinale);
      } else {
        donner(n, CoutLettre, TGenreErreur::Orthographe, DetLettre);
      }
    }
    b[i] = c;
    // Transposition.
    if (!legers && i > 0 && i + 1 < n && c != mot[i + 1]) {
      std::swap(b[i], b[i + 1]);
      donner(n, CoutLettre, TGenreErreur::Orthographe, DetLettre);
      std::swap(b[i], b[i + 1]);
    }
  }
  // Insertion.
  for (std::size_t i = 0; i <= n; ++i) {
    mot.copy(b, i);
    mot.substr(i).copy(b + i + 1, n - i);
    for (char x : lettres) {
      if (i == 0 && x != 'h') continue;
      const bool double_ = (i > 0 && mot[i - 1] == x) || (i < n && mot[i] == x);
      const bool ge = x == 'e' && i > 0 && mot[i - 1] == 'g' && i < n &&
                      (mot[i] == 'a' || mot[i] == 'o' || mot[i] == 'u');
      const bool muette = i == n && Muette(x);
      if (legers && !double_ && !ge && !muette) continue;
      b[i] = x;
      if (double_)
        donner(n + 1, CoutLegere,
               (x == 'l' || x == 't') ? TGenreErreur::AlternanceRadical : TGenreErreur::Orthographe,
               DetDouble);
      else if (ge)
        donner(n + 1, CoutLegere, TGenreErreur::AlternanceRadical, DetGe);
      else if (muette)
        donner(n + 1, CoutLegere, TGenreErreur::Orthographe, DetFinale);
      else
        donner(n + 1, CoutLettre, TGenreErreur::Orthographe, DetLettre);
    }
  }
}

// ---------------------------------------------------------------------------
// Endings that a learner puts on a stem, by tense and persons.

struct TTerminaison {
  std::string fin;  // Windows-1252
  TTemps tmp;
  std::uint8_t personnes;  // bits; for TpParPas the agreement forms
};

constexpr std::uint8_t B(int p) { return static_cast<std::uint8_t>(1u << p); }

const std::vector<TTerminaison>& Terminaisons() {
  static const std::vector<TTerminaison> t = [] {
    struct TLigne {
      const char* fin;
      TTemps tmp;
      std::uint8_t personnes;
    };
    const TLigne lignes[] = {
        // Present: the first group's and the third's endings, and -ont of font, vont, sont.
        {"e", TpIndPre, B(pJe) | B(pIl)},
        {"es", TpIndPre, B(pTu)},
        {"s", TpIndPre, B(pJe) | B(pTu)},
        {"x", TpIndPre, B(pJe) | B(pTu)},
        {"t", TpIndPre, B(pIl)},
        {"d", TpIndPre, B(pIl)},
        {"ds", TpIndPre, B(pJe) | B(pTu)},
        {"ons", TpIndPre, B(pNous)},
        {"ez", TpIndPre, B(pVous)},
        {"tes", TpIndPre, B(pVous)},  // dites, faites, êtes
        {"ent", TpIndPre, B(pIls)},
        {"ont", TpIndPre, B(pIls)},
        {"ais", TpIndImp, B(pJe) | B(pTu)},
        {"ait", TpIndImp, B(pIl)},
        {"ions", TpIndImp, B(pNous)},
        {"iez", TpIndImp, B(pVous)},
        {"aient", TpIndImp, B(pIls)},
        {"ai", TpIndPsi, B(pJe)},
        {"as", TpIndPsi, B(pTu)},
        {"a", TpIndPsi, B(pIl)},
        {"âmes", TpIndPsi, B(pNous)},
        {"âtes", TpIndPsi, B(pVous)},
        {"èrent", TpIndPsi, B(pIls)},
        {"is", TpIndPsi, B(pJe) | B(pTu)},
        {"it", TpIndPsi, B(pIl)},
        {"îmes", TpIndPsi, B(pNous)},
        {"îtes", TpIndPsi, B(pVous)},
        {"irent", TpIndPsi, B(pIls)},
        {"us", TpIndPsi, B(pJe) | B(pTu)},
        {"ut", TpIndPsi, B(pIl)},
        {"ûmes", TpIndPsi, B(pNous)},
        {"ûtes", TpIndPsi, B(pVous)},
        {"urent", TpIndPsi, B(pIls)},
        {"e", TpSubPre, B(pJe) | B(pIl)},
        {"es", TpSubPre, B(pTu)},
        {"ions", TpSubPre, B(pNous)},
        {"iez", TpSubPre, B(pVous)},
        {"ent", TpSubPre, B(pIls)},
        {"e", TpImpPre, B(pTu)},
        {"s", TpImpPre, B(pTu)},
        {"ons", TpImpPre, B(pNous)},
        {"ez", TpImpPre, B(pVous)},
        {"é", TpParPas, B(0)},
        {"i", TpParPas, B(0)},
        {"u", TpParPas, B(0)},
        {"ée", TpParPas, B(1)},
        {"ie", TpParPas, B(1)},
        {"ue", TpParPas, B(1)},
        {"és", TpParPas, B(2)},
        {"is", TpParPas, B(2)},
        {"us", TpParPas, B(2)},
        {"ées", TpParPas, B(3)},
        {"ies", TpParPas, B(3)},
        {"ues", TpParPas, B(3)},
        {"ant", TpParPre, B(0)},
        {"er", TpInfPre, B(0)},
        {"ir", TpInfPre, B(0)},
        {"re", TpInfPre, B(0)},
        {"oir", TpInfPre, B(0)},
    };
    std::vector<TTerminaison> r;
    for (const auto& l : lignes) r.push_back({DepuisUtf8Approche(l.fin), l.tmp, l.personnes});
    // The future and the conditional: the infinitive, or a stem with -er-,
    // -ir-, -oir- or -r-, before the endings of avoir.
    const char* futur[] = {"ai", "as", "a", "ons", "ez", "ont"};
    const char* conditionnel[] = {"ais", "ais", "ait", "ions", "iez", "aient"};
    for (const char* v : {"er", "ir", "oir", "r"})
      for (int p = 0; p < NbPersonnes; ++p) {
        r.push_back({std::string(v) + futur[p], TpIndFsi, B(p)});
        r.push_back({std::string(v) + conditionnel[p], TpCndPre, B(p)});
      }
    // The imperfect subjunctive, rare in a learner's text.
    for (const char* v : {"a", "i", "u"}) {
      r.push_back({std::string(v) + "sse", TpSubImp, B(pJe)});
      r.push_back({std::string(v) + "sses", TpSubImp, B(pTu)});
      r.push_back({std::string(v) + "ssions", TpSubImp, B(pNous)});
      r.push_back({std::string(v) + "ssiez", TpSubImp, B(pVous)});
      r.push_back({std::string(v) + "ssent", TpSubImp, B(pIls)});
    }
    return r;
  }();
  return t;
}

// Endings whose form, put on a stem, shows that a verb has that stem
// ("fais" + "ons": faire), and the cells where the form must stand.
struct TSonde {
  const char* fin;
  std::uint32_t temps;  // bits of TTemps
};
constexpr std::uint32_t T(int t) { return 1u << t; }
constexpr TSonde kSondes[] = {
    {"", T(TpIndPre) | T(TpImpPre) | T(TpParPas)},
    {"ons", T(TpIndPre) | T(TpImpPre)},
    {"ez", T(TpIndPre) | T(TpImpPre)},
    {"ent", T(TpIndPre) | T(TpSubPre)},
    {"ais", T(TpIndImp)},
    {"ait", T(TpIndImp)},
    {"ant", T(TpParPre)},
    {"er", T(TpInfPre)},
    {"ir", T(TpInfPre)},
    {"re", T(TpInfPre)},
    {"oir", T(TpInfPre)},
    {"s", T(TpIndPre) | T(TpImpPre)},
    {"t", T(TpIndPre)},
    {"e", T(TpIndPre) | T(TpSubPre) | T(TpInfPre)},
    {"i", T(TpParPas)},
    {"u", T(TpParPas)},
    {"rai", T(TpIndFsi)},
    {"ra", T(TpIndFsi)},
};

// ---------------------------------------------------------------------------
// The frame of a text: its pronouns and its verb words.

struct TJeton {
  std::string mot;
  char avant = 0;  // 0 at the head, else ' ', '\'' or '-'
};

std::vector<TJeton> Jetons(const std::string& t) {
  std::vector<TJeton> r;
  TJeton j;
  for (char c : t) {
    if (c == ' ' || c == '\'' || c == '-') {
      if (!j.mot.empty()) r.push_back(j);
      j = {};
      j.avant = c;
    } else {
      j.mot.push_back(c);
    }
  }
  if (!j.mot.empty()) r.push_back(j);
  return r;
}

int PersonneSujet(std::string_view m) {
  if (m == "je" || m == "j") return pJe;
  if (m == "tu") return pTu;
  if (m == "il" || m == "elle" || m == "on") return pIl;
  if (m == "nous") return pNous;
  if (m == "vous") return pVous;
  if (m == "ils" || m == "elles") return pIls;
  return -1;
}

struct TCadre {
  bool valide = false;
  bool estCeQue = false, que = false, ne = false, pas = false;
  int sujet = -1;
  bool feminin = false;
  bool masculin = false;       // il, ils: the participle cannot be feminine
  bool inverse = false;        // "aimes-tu"
  int reflechi = -1;           // me, te, se (il), nous, vous before the verb
  int imperatif = -1;          // -toi, -nous, -vous, -t' tied after the verb
  bool nousVousApres = false;  // -nous or -vous after the verb: a question or an imperative
  bool en = false, y = false, yApres = false;
  bool enMalPlace = false;
  bool elisionManquee = false;
  bool elisionDevantH = false;  // "j'hais": elided before an h, which an aspirated h forbids
  std::vector<std::string> verbes;
  std::vector<std::size_t> debutVerbe;  // where each verb word starts in the text
};

// A word that elides before a vowel, written whole ("que il") or elided
// without its apostrophe ("j aime", "qu il").
bool Elidable(std::string_view m) {
  return m == "je" || m == "me" || m == "te" || m == "se" || m == "ne" || m == "que" || m == "j" ||
         m == "m" || m == "t" || m == "s" || m == "n" || m == "qu";
}

TCadre Analyser(const std::string& texte) {
  TCadre c;
  const std::vector<TJeton> j = Jetons(texte);
  std::size_t i = 0;
  if (j.size() >= 3 && j[0].mot == "est" && j[1].mot == "ce" && j[1].avant == '-' &&
      (j[2].mot == "que" || j[2].mot == "qu")) {
    c.estCeQue = true;
    i = 3;
  } else if (!j.empty() && (j[0].mot == "que" || j[0].mot == "qu")) {
    c.que = true;
    i = 1;
  }
  if (i > 0 && i < j.size() && j[i].avant == ' ' && Voyelle(j[i].mot[0])) c.elisionManquee = true;
  // Where each token starts in the text.
  std::vector<std::size_t> debut;
  {
    std::size_t pos = 0;
    for (const auto& x : j) {
      pos = texte.find(x.mot, pos);
      debut.push_back(pos);
      pos += x.mot.size();
    }
  }
  for (; i < j.size(); ++i) {
    const std::string& m = j[i].mot;
    const char avant = j[i].avant;
    if (i + 1 < j.size() && Elidable(m) && j[i + 1].avant == ' ' && Voyelle(j[i + 1].mot[0]))
      c.elisionManquee = true;
    if (i + 1 < j.size() && Elidable(m) && j[i + 1].avant == '\'' && j[i + 1].mot[0] == 'h')
      c.elisionDevantH = true;
    if (c.verbes.empty()) {
      const int p = PersonneSujet(m);
      if (p >= 0 && m != "nous" && m != "vous") {
        // "ils on": ont without its t, not a second subject.
        if (m == "on" && c.sujet == pIls && c.reflechi < 0 && i + 1 == j.size()) {
          c.verbes.push_back(m);
          c.debutVerbe.push_back(debut[i]);
          continue;
        }
        if (c.sujet >= 0 || c.reflechi >= 0) return c;
        c.sujet = p;
        c.feminin = m == "elle" || m == "elles";
        c.masculin = m == "il" || m == "ils";
      } else if (m == "nous" || m == "vous") {
        if (c.sujet < 0 && c.reflechi < 0)
          c.sujet = p;
        else if (c.reflechi < 0)
          c.reflechi = p;
        else
          return c;
      } else if (m == "me" || m == "m") {
        c.reflechi = pJe;
      } else if (m == "te" || m == "t") {
        c.reflechi = pTu;
      } else if (m == "se" || m == "s") {
        c.reflechi = pIl;
      } else if (m == "ne" || m == "n") {
        c.ne = true;
      } else if (m == "en") {
        c.en = true;
      } else if (m == "y") {
        c.y = true;
      } else if (m == "pas") {
        c.pas = true;
      } else {
        if (c.en && c.reflechi < 0 && c.sujet >= 0) {
          // "il en s'est allé" has its reflexive after en: seen below.
        }
        c.verbes.push_back(m);
        c.debutVerbe.push_back(debut[i]);
      }
      // en before a reflexive pronoun is out of place.
      if ((m == "me" || m == "m" || m == "te" || m == "t" || m == "se" || m == "s") && c.en)
        c.enMalPlace = true;
      continue;
    }
    if (avant == '-' && (PersonneSujet(m) >= 0 || m == "toi" || m == "t" || m == "en" || m == "y")) {
      if (m == "toi") {
        c.imperatif = pTu;
      } else if (m == "t") {
        // "aime-t-il": a sound only; "va-t'en": the reflexive of tu.
        if (!(i + 1 < j.size() && j[i + 1].avant == '-' && PersonneSujet(j[i + 1].mot) == pIl)) {
          c.imperatif = pTu;
          if (i + 1 < j.size() && j[i + 1].mot == "en" && j[i + 1].avant == '-') c.elisionManquee = true;
        }
      } else if (m == "en") {
        c.en = true;
      } else if (m == "y") {
        c.y = c.yApres = true;
      } else if (m == "nous" || m == "vous") {
        if (c.en) c.enMalPlace = true;
        if (c.sujet >= 0) return c;
        c.nousVousApres = true;
        c.sujet = PersonneSujet(m);
        c.inverse = true;
      } else {
        if (c.sujet >= 0) return c;
        c.sujet = PersonneSujet(m);
        c.inverse = true;
        c.feminin = m == "elle" || m == "elles";
        c.masculin = m == "il" || m == "ils";
      }
      continue;
    }
    if (avant == '\'' && m == "en" && i > 0 && j[i - 1].mot == "t") {
      c.en = true;
      continue;
    }
    if (m == "pas") {
      c.pas = true;
      continue;
    }
    if (m == "en" || m == "y") {
      // "je me suis en allé": en belongs before the auxiliary.
      (m == "en" ? c.en : c.y) = true;
      c.enMalPlace = true;
      continue;
    }
    if (PersonneSujet(m) >= 0 || m == "ne" || m == "n" || m == "me" || m == "te" || m == "se") return c;
    if (avant == '-' || avant == '\'') {
      c.verbes.back() += avant;
      c.verbes.back() += m;
      continue;
    }
    c.verbes.push_back(m);
    c.debutVerbe.push_back(debut[i]);
  }
  c.valide = !c.verbes.empty() && c.verbes.size() <= 3 && c.ne == c.pas;
  return c;
}

bool EstPersonnel(int t) { return EstModePersonnel(t) && ModeDuTemps(t) != ModeImp; }

// How much less often a learner means a tense than the present: the passé
// simple and the imperfect subjunctive belong to written narrative.
double CoutTemps(int t) {
  const int simple = t >= 10 && t != TpParPas ? t - 10 : t;
  switch (simple) {
    case TpIndPre: return 0;
    case TpIndPsi: return 0.15;
    case TpSubImp: return 0.25;
    default: return t == TpCndPf2 ? 0.25 : 0.05;
  }
}

// The compound tense of an auxiliary's simple tense.
int Compose(int t) { return t + 10; }

}  // namespace

// ---------------------------------------------------------------------------

struct TEtatSuggestions {
  int avoir = -1, etre = -1;
  // Engines conjugated for the last requests, reused while rendering.
  struct TConj {
    std::uint64_t cle = ~0ull;
    bool valide = false;
    bool elision = false;
    TMoteurCnj m;
  };
  std::array<TConj, 6> conj;
  std::size_t prochain = 0;
  std::vector<TFormeIndexee> tampon;
  // Per entry: 1 written in the 1990 spelling beside a traditional entry,
  // 0 the traditional one beside a 1990 entry, 2 alone, -1 not known yet.
  std::vector<std::int8_t> rectifiees;
};

TSuggesteur::TSuggesteur(const TLexique& lexique)
    : lexique_(lexique), etat_(std::make_unique<TEtatSuggestions>()) {
  etat_->avoir = lexique.Position("avoir");
  etat_->etre = lexique.Position("être"_w);
  for (auto& c : etat_->conj) c.m.InfoEtre = lexique.InfoEtre();
  for (int i = 0; i < lexique.Nombre() && !avecRangs_; ++i) avecRangs_ = RangUsage(lexique.Objet(i)) != 0;
}

TSuggesteur::~TSuggesteur() = default;

const TIndexFormes& TSuggesteur::Index() {
  if (!index_) index_ = std::make_unique<TIndexFormes>(lexique_);
  return *index_;
}

double TSuggesteur::CoutOrthographe(int position, bool nouvOrtho) {
  // The lexicon writes some verbs twice, "connaître" and "connaitre": the
  // learner's spelling first.
  auto& x = etat_->rectifiees;
  if (x.empty()) x.assign(static_cast<std::size_t>(lexique_.Nombre()), -1);
  auto& r = x[static_cast<std::size_t>(position)];
  if (r < 0) {
    const std::string_view inf = lexique_.Infinitif(position);
    r = OrthographeRectifiee(lexique_, inf) ? 1 : AutreOrthographe(lexique_, inf) >= 0 ? 0 : 2;
  }
  return (r == 1 && !nouvOrtho) || (r == 0 && nouvOrtho) ? CoutAutreOrthographe : 0;
}

double TSuggesteur::CoutUsage(int position) const {
  const TObjVerbe& o = lexique_.Objet(position);
  if (EstGrossier(o)) return CoutGrossier;
  const std::uint16_t rang = RangUsage(o);
  if (rang == 0) {
    // A lexicon without ranks: the verbs of the Dubois-Buyse list are the
    // ones a learner meets, and the auxiliaries, which it leaves out, the
    // commonest of all.
    if (!avecRangs_) {
      if (position == etat_->avoir || position == etat_->etre) return 0;
      return (o.O_VbParam.VbFrequence & FqDuboisBuyse) ? 0.15 : 0.45;
    }
    return 0.6;
  }
  return 0.6 * std::log10(static_cast<double>(rang)) / 4.5;
}

namespace {

// Subject pronouns at the head of a line, with the blank or apostrophe after them.
constexpr std::array<std::string_view, 10> kSujets = {"je ", "j'",    "tu ",   "il ",  "elle ",
                                                      "on ", "nous ", "vous ", "ils ", "elles "};

std::string SansTete(std::string s, bool que, bool sujet) {
  std::string_view v = s;
  std::size_t retire = 0;
  if (que) {
    if (v.starts_with("que "))
      retire = 4;
    else if (v.starts_with("qu'"))
      retire = 3;
  }
  if (sujet)
    for (auto x : kSujets)
      if (v.substr(retire).starts_with(x) && v.size() > retire + x.size()) {
        retire += x.size();
        break;
      }
  return s.substr(retire);
}

// "j'y vais", "n'y va pas", "vas-y": y before the verb, or tied after an
// imperative, whose second person then takes an s.
std::string AvecY(const std::string& s, bool imperatif, int p) {
  if (imperatif) {
    std::string r = s;
    if (p == pTu && !r.empty() && (r.back() == 'e' || r == "va")) r += 's';
    return r + "-y";
  }
  static constexpr std::string_view tetes[] = {"que ", "qu'",  "je ",    "j'",  "tu ",   "il ",  "elle ",
                                               "on ",  "ils ", "elles ", "ne ", "n'",    "me ",  "m'",
                                               "te ",  "t'",   "se ",    "s'",  "nous ", "vous "};
  std::size_t pos = 0;
  for (bool encore = true; encore;) {
    encore = false;
    for (auto t : tetes)
      if (std::string_view(s).substr(pos).starts_with(t) && s.size() > pos + t.size()) {
        pos += t.size();
        encore = true;
        break;
      }
  }
  std::string avant = s.substr(0, pos);
  static constexpr std::string_view elides[] = {"que ", "je ", "ne ", "me ", "te ", "se "};
  for (auto x : elides)
    if (std::string_view(avant).ends_with(x) &&
        (avant.size() == x.size() || avant[avant.size() - x.size() - 1] == ' ' ||
         avant[avant.size() - x.size() - 1] == '\'')) {
      avant.resize(avant.size() - 2);
      avant += '\'';
      break;
    }
  return avant + "y " + s.substr(pos);
}

std::string Pronom(int p) {
  static constexpr std::string_view pronoms[] = {"je", "tu", "il", "nous", "vous", "ils"};
  return std::string(pronoms[static_cast<std::size_t>(p)]);
}

std::string Guillemets(std::string_view s) {
  return std::string("« "_w) + std::string(s) + std::string(" »"_w);
}

// "passé simple", "subjonctif présent" (the indicative is not named).
std::string NomTemps(int t) {
  const auto& tm = LibTempsMode[static_cast<std::size_t>(t)];
  std::string s;
  if (ModeDuTemps(t) != ModeInd) {
    s += tm.Mode;
    s += ' ';
  }
  s += tm.Temps;
  return MinusculesCp1252(s);
}

}  // namespace

namespace {

struct TCandidatRendu {
  TIntention in;
  std::string texte;
};

// What a mended mistake was, in a few words (Windows-1252).
// `deInfinitif`: the infinitive after "de", elided before a vowel or a mute h.
std::string Phrase(const TReparation& r, const TIntention& in, const TCadre& cadre, const std::string& mot,
                   const std::string& infinitif, const std::string& deInfinitif) {
  switch (r.Genre) {
    case TGenreErreur::Surregularisation: return infinitif + std::string(" est irrégulier"_w);
    case TGenreErreur::TerminaisonPersonne: return "terminaison " + deInfinitif;
    case TGenreErreur::AlternanceRadical:
      switch (r.Detail) {
        case DetCedille: return std::string("c devient ç devant a et o"_w);
        case DetGe: return "g devient ge devant a et o";
        case DetDouble: return "consonne simple ou double du radical " + deInfinitif;
        case DetAccent: return "accent du radical " + deInfinitif;
        default: return "radical " + deInfinitif;
      }
    case TGenreErreur::Orthographe:
      switch (r.Detail) {
        case DetAccent: return "accent";
        case DetDouble: return "lettre double";
        case DetFinale: return "lettre finale";
        case DetFai: return std::string("« fai- » se prononce ici « fe- »"_w);
        default: return "orthographe";
      }
    case TGenreErreur::AutreCellule:
      // The cell of a word that the learner did not write says nothing.
      if (in.MotModifie && r.Detail != DetNeant) return {};
      switch (r.Detail) {
        case DetPersonne:
          if (EstPersonnel(in.TmpLu))
            return Guillemets(mot) + std::string(" est la forme de "_w) + Guillemets(Pronom(in.PrsLu));
          return Guillemets(mot) + std::string(" : "_w) + NomTemps(in.TmpLu);
        case DetParticipe:
          return Guillemets(mot) + " : " + NomTemps(in.TmpLu) +
                 std::string(" ; après l'auxiliaire, le participe passé"_w);
        case DetImperatifS:
          if (in.TmpLu == TpIndPre && in.PrsLu == pTu) return std::string("à l'impératif, pas de « s »"_w);
          return Guillemets(mot) + " : " + NomTemps(in.TmpLu) + std::string(" ; ici l'impératif"_w);
        case DetTemps: return Guillemets(mot) + " : " + NomTemps(in.TmpLu);
        default: return std::string("l'auxiliaire à la personne du sujet"_w);
      }
    case TGenreErreur::Que: return std::string("après « que », le subjonctif"_w);
    case TGenreErreur::Auxiliaire:
      if (r.Detail == DetPassif)
        return std::string("au passif, les temps composés se forment avec avoir été"_w);
      if (in.Vox == vPronominale) return std::string("à la voix pronominale, l'auxiliaire est être"_w);
      return infinitif + " se conjugue avec " + (in.Aux == auxEtre ? std::string("être"_w) : "avoir");
    case TGenreErreur::Accord:
      if (r.Detail == DetSansAccord) return "le participe ne s'accorde pas ici";
      return "le participe s'accorde avec le sujet";
    case TGenreErreur::Apostrophe:
      if (r.Detail == DetHAspire) return std::string("pas d'élision devant un h aspiré"_w);
      return std::string("élision devant une voyelle"_w);
    case TGenreErreur::PlaceEn:
      if (r.Detail == DetY) return std::string("devant « y », l'impératif prend un « s »"_w);
      return cadre.y ? std::string("place de « y »"_w) : std::string("place de « en »"_w);
    case TGenreErreur::PronomReflechi:
      if (r.Detail == DetPronominal) return infinitif + " est pronominal";
      return std::string("pronom réfléchi"_w);
    case TGenreErreur::Personne:
      return Guillemets(mot) + std::string(" va avec "_w) + Guillemets(Pronom(in.PrsLu));
    default: return {};
  }
}

// The mistakes mended, the dearest first, and the kind of the dearest.
std::string Expliquer(const TIntention& in, const TCadre& cadre, const std::string& mot,
                      const TLexique& lexique, TGenreErreur& genre) {
  std::vector<const TReparation*> reps;
  for (int k = 0; k < in.NbRep; ++k) reps.push_back(&in.Rep[static_cast<std::size_t>(k)]);
  std::stable_sort(reps.begin(), reps.end(),
                   [](const TReparation* a, const TReparation* b) { return a->Cout > b->Cout; });
  genre = reps.empty() ? TGenreErreur::Autre : reps[0]->Genre;
  const std::string infinitif = AvecPronomEnTete(lexique.Infinitif(in.Position));
  const std::string deInfinitif =
      (VerbeElide(infinitif, lexique.ParamVerbe(in.Position).VbStatut) ? "d'" : "de ") + infinitif;
  std::string r;
  for (const auto* x : reps) {
    const std::string p = Phrase(*x, in, cadre, mot, infinitif, deInfinitif);
    if (p.empty() || r.find(p) != std::string::npos) continue;
    if (!r.empty()) r += " ; ";
    r += p;
  }
  return r;
}

}  // namespace

namespace {

std::optional<std::string> Ligne(TEtatSuggestions& e, const TLexique& lexique_, const TIntention& in) {
  const std::uint64_t cle = static_cast<std::uint64_t>(in.Position) | (std::uint64_t{in.Morph} << 20) |
                            (std::uint64_t{in.Vox} << 21) | (std::uint64_t{in.Aux} << 23) |
                            (std::uint64_t{in.Genre} << 24) | (std::uint64_t{in.Nouv} << 27);
  TEtatSuggestions::TConj* c = nullptr;
  for (auto& x : e.conj)
    if (x.cle == cle) c = &x;
  if (!c) {
    c = &e.conj[e.prochain++ % e.conj.size()];
    c->cle = cle;
    c->valide = false;
    TInfoVerbe v = lexique_.InfoVerbeIndex(in.Position);
    v.VbEmploi.VbType = static_cast<std::uint8_t>(ModeleMoteur(v.VbEmploi.VbType));
    TVoix voixBase = vActive;
    if ((v.VbEmploi.VbStatut & StEssPronominal) || v.VbNom.Vue().find(" (") != std::string_view::npos) {
      v.VbNom = SansMarquePronominale(v.VbNom);
      voixBase = vPronominale;
    }
    if (voixBase == vPronominale && in.Vox != vPronominale) return std::nullopt;
    if (DeuxFormes(v)) AppliquerMorphologie(v, in.Morph);
    TMoteurCnj& m = c->m;
    m.VerbeCourant = v;
    m.Voix = voixBase;
    m.NouvOrtho = in.Nouv ? 1 : 0;
    m.GenrePronom = in.Genre;
    const TCommandesVue cmd = CommandesVue(m);
    if (in.Vox == vPassive && !cmd.Passif) return std::nullopt;
    if (in.Vox == vPronominale && voixBase != vPronominale && !cmd.Pronominal && v.VbNom != "aller")
      return std::nullopt;
    if (in.Genre && !cmd.Genre) return std::nullopt;
    if (cmd.Auxiliaire)
      m.VerbeCourant.VbEmploi.VbAux = in.Vox == vActive ? in.Aux : auxEtre;
    else if (in.Vox == vActive && in.Aux != v.VbEmploi.VbAux)
      return std::nullopt;
    m.Voix = in.Vox;
    Reconjuguer(m);
    c->elision = VerbeElide(v.VbNom.Vue(), v.VbEmploi.VbStatut);
    c->valide = true;
  }
  if (!c->valide) return std::nullopt;
  const TSixLignes lignes = in.Forme == 0
                                ? LignesTemps(c->m, in.Tmp, 1)
                                : LignesForme(c->m, in.Tmp, 1, in.Forme, c->elision, CarEAccentDe(in.Nouv));
  if (lignes[0] == MsgTempsVide || lignes[0] == MsgFormeAbsente) return std::nullopt;
  const std::string& brute = lignes[static_cast<std::size_t>(in.Prs)];
  if (brute.empty()) return std::nullopt;
  std::string t = NormaliserTexte(PhraseLisible(brute));
  // "je peux/puis": the first.
  if (const auto barre = t.find('/'); barre != std::string::npos) t.resize(barre);
  if (t.empty()) return std::nullopt;
  return t;
}

}  // namespace

std::vector<TSuggestion> TSuggesteur::Suggerer(const std::string& texte, bool nouvOrtho, int max) {
  std::vector<TSuggestion> resultat;
  if (max <= 0 || texte.empty() || texte.size() > TIdentifieur::MaxTexte) return resultat;
  const TCadre cadre = Analyser(texte);
  if (!cadre.valide) return resultat;
  for (const auto& v : cadre.verbes)
    if (v.size() > TIdentifieur::MaxMot || v.empty()) return resultat;
  const std::string& mot = cadre.verbes.back();
  const TIndexFormes& index = Index();
  TEtatSuggestions& e = *etat_;

  // --- Readings of the verb word.
  std::vector<TLectureMot> lectures;
  const auto lire = [&](std::string_view m, const TReparation& r, std::vector<TLectureMot>& out) {
    e.tampon.clear();
    index.Chercher(m, e.tampon);
    for (const auto& f : e.tampon)
      out.push_back({f.Position, f.Morphologie, f.Tmp, f.Prs, f.Orthographes, r});
  };
  lire(mot, {}, lectures);
  // One change, or two cheap ones ("apellons" -> "appelons"); cheap ones
  // only when some form has the word's skeleton.
  const bool legers = index.SqueletteConnu(mot);
  Changements(mot, false, !legers, [&](std::string_view m, double cout, TGenreErreur g, TDetail d) {
    lire(m, {g, cout, d}, lectures);
    if (cout > CoutLegere) return;
    const std::string premier(m);
    Changements(premier, true, false, [&](std::string_view m2, double cout2, TGenreErreur g2, TDetail) {
      if (m2 == mot) return;
      const bool radical = g == TGenreErreur::AlternanceRadical || g2 == TGenreErreur::AlternanceRadical;
      lire(m2, {radical ? TGenreErreur::AlternanceRadical : TGenreErreur::Orthographe, cout + cout2, d},
           lectures);
    });
  });
  // Slips of learners that one change of a letter does not mend.
  const auto remplacer = [&](std::string_view de, std::string_view par, bool finale, const TReparation& r) {
    for (std::size_t p = mot.find(de); p != std::string::npos; p = mot.find(de, p + 1)) {
      if (finale && p + de.size() != mot.size()) continue;
      std::string m = mot;
      m.replace(p, de.size(), par);
      lire(m, r, lectures);
    }
  };
  // faire and its kin written as said: "fesait", "fesons", "fesant".
  remplacer("fes", "fais", false, {TGenreErreur::Orthographe, CoutHomophone, DetFai});
  // The e of asseoir kept where only the infinitive has it: "je m'asseois".
  remplacer("seoi", "soi", false, {TGenreErreur::Orthographe, CoutHomophone, DetLettre});
  // The passé simple of the first group: "ils chantairent", "ils chantarent".
  for (std::string_view faux : {std::string_view("airent"), std::string_view("arent"), "aîrent"_w})
    remplacer(faux, "èrent"_w, true, {TGenreErreur::TerminaisonPersonne, CoutSurregularisation, DetNeant});
  // An -er- too many before the ending of the future or the conditional:
  // "il courrera", "je boirerai", "il mangerera".
  // And the rr of the future of courir, mourir, pouvoir, voir, envoyer
  // written with one r, as it sounds: "je mourai", "je pourais".
  for (std::string_view fin : {"ai", "as", "a", "ons", "ez", "ont", "ais", "ait", "ions", "iez", "aient"}) {
    remplacer("rer" + std::string(fin), "r" + std::string(fin), true,
              {TGenreErreur::Surregularisation, CoutSurregularisation, DetNeant});
    remplacer("r" + std::string(fin), "rr" + std::string(fin), true,
              {TGenreErreur::Orthographe, CoutHomophone, DetDouble});
  }
  // A stem that a verb shows, with a learner's ending: the verb's own form there.
  for (const auto& t : Terminaisons()) {
    if (mot.size() < t.fin.size() + 2 || !std::string_view(mot).ends_with(t.fin)) continue;
    const std::string radical = mot.substr(0, mot.size() - t.fin.size());
    std::vector<int> verbes;
    for (const auto& s : kSondes) {
      e.tampon.clear();
      index.Chercher(radical + s.fin, e.tampon);
      for (const auto& f : e.tampon)
        if ((s.temps & T(f.Tmp)) && std::find(verbes.begin(), verbes.end(), f.Position) == verbes.end())
          verbes.push_back(f.Position);
    }
    for (int v : verbes) {
      // A regular verb: the learner missed its alternation (ç, ge, è, a
      // doubled consonant), or put another ending on its stem.
      const TInfoVerbe x = lexique_.InfoVerbeIndex(v);
      const bool regulier =
          x.VbNom != "aller" && x.VbEmploi.VbType > 2 && GroupeModele(ModeleMoteur(x.VbEmploi.VbType)) <= 2;
      TReparation rep{TGenreErreur::Surregularisation, CoutSurregularisation, DetNeant};
      if (regulier) {
        e.tampon.clear();
        index.Chercher(radical + "ons", e.tampon);
        const bool memeRadical = std::any_of(e.tampon.begin(), e.tampon.end(), [&](const TFormeIndexee& f) {
          return f.Position == v && f.Tmp == TpIndPre && f.Prs == pNous;
        });
        rep = memeRadical ? TReparation{TGenreErreur::TerminaisonPersonne, CoutSurregularisation, DetNeant}
                          : TReparation{TGenreErreur::AlternanceRadical, CoutSurregularisation,
                                        radical.back() == 'c'   ? DetCedille
                                        : radical.back() == 'g' ? DetGe
                                                                : DetNeant};
      }
      for (int p = 0; p < 6; ++p)
        if (t.personnes & B(p))
          lectures.push_back(
              {v, 0, t.tmp, static_cast<std::uint8_t>(p), OrthoTraditionnelle | OrthoNouvelle, rep});
    }
  }
  // The cheapest reading of each cell.
  std::stable_sort(lectures.begin(), lectures.end(), [](const TLectureMot& a, const TLectureMot& b) {
    if (a.Position != b.Position) return a.Position < b.Position;
    if (a.Morph != b.Morph) return a.Morph < b.Morph;
    if (a.Tmp != b.Tmp) return a.Tmp < b.Tmp;
    if (a.Prs != b.Prs) return a.Prs < b.Prs;
    return a.Rep.Cout < b.Rep.Cout;
  });
  lectures.erase(std::unique(lectures.begin(), lectures.end(),
                             [](const TLectureMot& a, const TLectureMot& b) {
                               return a.Position == b.Position && a.Morph == b.Morph && a.Tmp == b.Tmp &&
                                      a.Prs == b.Prs;
                             }),
                 lectures.end());

  // --- Readings of the auxiliary.
  std::vector<TLectureMot> auxiliaires;
  if (cadre.verbes.size() >= 2) {
    const std::string& a = cadre.verbes[0];
    std::vector<TLectureMot> tous;
    lire(a, {}, tous);
    Changements(a, false, false, [&](std::string_view m, double cout, TGenreErreur g, TDetail d) {
      lire(m, {g, cout, d}, tous);
    });
    for (const auto& x : tous)
      if ((x.Position == e.avoir || x.Position == e.etre) && x.Tmp <= TpCndPre) auxiliaires.push_back(x);
  }
  const bool passifCompose = cadre.verbes.size() == 3;
  TReparation repEte;
  if (passifCompose && cadre.verbes[1] != "été"_w) {
    if (LettreSansAccent(cadre.verbes[1][0]) == 'e' && cadre.verbes[1].size() == 3 &&
        LettreSansAccent(cadre.verbes[1][1]) == 't' && LettreSansAccent(cadre.verbes[1][2]) == 'e')
      repEte = {TGenreErreur::Orthographe, CoutLegere, DetAccent};
    else
      return resultat;
  }

  // --- What the learner meant.
  std::vector<TIntention> intentions;
  const int forme = (cadre.inverse ? 2 : 0) + (cadre.ne ? 1 : 0);
  const auto preferer = [&](std::uint8_t orthographes) {
    const std::uint8_t prefere = nouvOrtho ? OrthoNouvelle : OrthoTraditionnelle;
    return (orthographes & prefere) ? nouvOrtho : !nouvOrtho;
  };
  const auto verbe = [&](int position) {
    TInfoVerbe v = lexique_.InfoVerbeIndex(position);
    v.VbEmploi.VbType = static_cast<std::uint8_t>(ModeleMoteur(v.VbEmploi.VbType));
    return v;
  };
  const auto essPronominal = [&](const TInfoVerbe& v) {
    return (v.VbEmploi.VbStatut & StEssPronominal) || v.VbNom.Vue().find(" (") != std::string_view::npos;
  };
  const auto pronominalPossible = [&](const TInfoVerbe& v) {
    return essPronominal(v) || AdmetPronominal(v) || v.VbNom == "aller";
  };
  // The voice, the reflexive pronoun and en, common to every frame with a subject.
  const auto voixEtPronoms = [&](TIntention& in, const TInfoVerbe& v, int p) {
    const bool ess = essPronominal(v);
    const bool aller = v.VbNom == "aller";
    if (cadre.reflechi >= 0 || ess || (cadre.en && aller)) {
      if (!pronominalPossible(v)) return false;
      in.Vox = vPronominale;
      in.Aux = auxEtre;
      if (cadre.reflechi < 0)
        in.Ajouter({TGenreErreur::PronomReflechi, CoutReflechi, DetPronominal});
      else if (cadre.reflechi != p && !(cadre.reflechi == pIl && p == pIls))
        in.Ajouter({TGenreErreur::PronomReflechi, CoutReflechi, DetNeant});
    }
    if (cadre.en && !(aller && in.Vox == vPronominale)) return false;
    if (cadre.enMalPlace)
      in.Ajouter({cadre.y ? TGenreErreur::PlaceEn : TGenreErreur::PlaceEn, CoutPlaceEn, DetNeant});
    return true;
  };
  const auto base = [&](const TLectureMot& r) {
    TIntention in;
    in.Position = r.Position;
    in.Morph = r.Morph;
    in.Nouv = preferer(r.Orthographes);
    in.TmpLu = r.Tmp;
    in.PrsLu = r.Prs;
    in.Genre = cadre.feminin ? 3 : 0;
    in.Que = cadre.que;
    in.MotModifie = r.Rep.Genre != TGenreErreur::Aucune;
    in.Ajouter(r.Rep);
    if (cadre.elisionManquee) in.Ajouter({TGenreErreur::Apostrophe, CoutElision, DetNeant});
    if (cadre.elisionDevantH && (lexique_.ParamVerbe(r.Position).VbStatut & StHAspire))
      in.Ajouter({TGenreErreur::Apostrophe, CoutElision, DetHAspire});
    return in;
  };

  for (const auto& r : lectures) {
    if (r.Rep.Cout > CoutMaxMot) continue;
    const TInfoVerbe v = verbe(r.Position);
    if (cadre.verbes.size() == 1) {
      // "lève-tu", "lavons-nous": a question, or an imperative with the wrong pronoun.
      const bool imperatifInverse =
          cadre.inverse && (cadre.sujet == pTu || cadre.nousVousApres) && r.Tmp == TpImpPre;
      const auto parSujet = [&] {
        // A subject: the cell of its person.
        TIntention in = base(r);
        in.Prs = static_cast<std::uint8_t>(cadre.sujet);
        int t = r.Tmp;
        if (!EstPersonnel(t)) {
          in.Ajouter({TGenreErreur::AutreCellule, CoutAutreTemps, DetTemps});
          t = TpIndPre;
        } else if (r.Prs != cadre.sujet) {
          in.Ajouter({TGenreErreur::AutreCellule, CoutHomophone, DetPersonne});
        }
        if (cadre.que && ModeDuTemps(t) != ModeSub) {
          in.Ajouter({TGenreErreur::Que, CoutQue, DetNeant});
          t = TpSubPre;
        }
        if (cadre.inverse && ModeDuTemps(t) == ModeSub) return;
        in.Tmp = static_cast<TTemps>(t);
        in.Forme = static_cast<std::uint8_t>(forme);
        in.Aux = v.VbEmploi.VbAux;
        if (!voixEtPronoms(in, v, in.Prs)) return;
        intentions.push_back(in);
        // Or the subject is the mistake: "je mangent".
        if (r.Rep.Genre == TGenreErreur::Aucune && EstPersonnel(r.Tmp) && r.Prs != cadre.sujet &&
            !cadre.que && cadre.reflechi < 0) {
          TIntention autre = base(r);
          autre.Prs = r.Prs;
          autre.Tmp = r.Tmp;
          autre.Forme = static_cast<std::uint8_t>(forme);
          autre.Aux = v.VbEmploi.VbAux;
          autre.Genre = 0;
          autre.Ajouter({TGenreErreur::Personne, CoutPronomSujet, DetNeant});
          if (voixEtPronoms(autre, v, autre.Prs)) intentions.push_back(autre);
        }
      };
      if (cadre.sujet >= 0 && !(cadre.nousVousApres && r.Tmp == TpImpPre)) {
        parSujet();
        if (!imperatifInverse) continue;
      }
      const bool imperatif = imperatifInverse || cadre.imperatif >= 0 || cadre.yApres ||
                             cadre.nousVousApres || (cadre.reflechi >= 0 && cadre.ne && cadre.sujet < 0) ||
                             (cadre.en && cadre.sujet < 0 && r.Tmp == TpImpPre);
      if (imperatif) {
        int p = cadre.imperatif >= 0  ? cadre.imperatif
                : cadre.sujet >= 0    ? cadre.sujet
                : cadre.reflechi >= 0 ? cadre.reflechi
                : r.Tmp == TpImpPre   ? r.Prs
                                      : static_cast<int>(pTu);
        if (p != pTu && p != pNous && p != pVous) continue;
        TIntention in = base(r);
        in.Tmp = TpImpPre;
        in.Prs = static_cast<std::uint8_t>(p);
        in.Sujet = false;
        in.Forme = cadre.ne ? 1 : 0;
        if (r.Tmp != TpImpPre || r.Prs != p)
          in.Ajouter({TGenreErreur::AutreCellule, CoutHomophone, DetImperatifS});
        if (cadre.yApres && p == pTu && (mot.back() == 'e' || mot == "va"))
          in.Ajouter({TGenreErreur::PlaceEn, CoutPlaceEn, DetY});
        // "lève-tu": the subject pronoun for the reflexive one.
        if (cadre.inverse && cadre.sujet == pTu) in.Ajouter({TGenreErreur::PronomReflechi, 0.2, DetNeant});
        in.Aux = v.VbEmploi.VbAux;
        const bool pron =
            cadre.imperatif >= 0 || cadre.reflechi >= 0 || cadre.sujet >= 0 || cadre.en || essPronominal(v);
        if (pron) {
          if (!pronominalPossible(v)) continue;
          in.Vox = vPronominale;
          in.Aux = auxEtre;
          if (cadre.en && v.VbNom != "aller") continue;
        } else if (cadre.en) {
          continue;
        }
        if (cadre.enMalPlace) in.Ajouter({TGenreErreur::PlaceEn, CoutPlaceEn, DetNeant});
        intentions.push_back(in);
        continue;
      }
      if (cadre.reflechi >= 0 || cadre.en || cadre.y) {
        // "se laver", "se lavant".
        if (cadre.y || cadre.sujet >= 0) continue;
        TIntention in = base(r);
        in.Sujet = false;
        in.Tmp = (r.Tmp == TpInfPre || r.Tmp == TpParPre) ? r.Tmp : TpInfPre;
        if (in.Tmp != r.Tmp) in.Ajouter({TGenreErreur::AutreCellule, CoutHomophone, DetTemps});
        in.Forme = cadre.ne ? 1 : 0;
        in.Aux = auxEtre;
        if (!pronominalPossible(v)) continue;
        in.Vox = vPronominale;
        if (cadre.en && v.VbNom != "aller") continue;
        if (cadre.enMalPlace) in.Ajouter({TGenreErreur::PlaceEn, CoutPlaceEn, DetNeant});
        intentions.push_back(in);
        continue;
      }
      // A bare form: the cell that the reading names.
      if (r.Rep.Genre == TGenreErreur::Aucune || cadre.ne) continue;
      TIntention in = base(r);
      in.Sujet = false;
      in.Tmp = r.Tmp;
      in.Prs = r.Prs;
      in.Aux = v.VbEmploi.VbAux;
      if (essPronominal(v)) in.Vox = vPronominale;
      intentions.push_back(in);
      continue;
    }

    // An auxiliary and a participle, or avoir, été and a participle.
    for (const auto& a : auxiliaires) {
      TIntention in = base(r);
      in.Ajouter(a.Rep);
      if (passifCompose) in.Ajouter(repEte);
      int p;
      if (cadre.sujet >= 0) {
        p = cadre.sujet;
        if (EstPersonnel(a.Tmp) && a.Prs != p)
          in.Ajouter({TGenreErreur::AutreCellule, CoutHomophone, DetNeant});
        if (!EstPersonnel(a.Tmp)) continue;
      } else if (EstPersonnel(a.Tmp) || a.Tmp == TpImpPre) {
        p = cadre.reflechi >= 0 ? cadre.reflechi : a.Prs;
        in.Sujet = false;
      } else {
        p = a.Tmp == TpParPre ? 5 : 0;
        in.Sujet = false;
      }
      if (r.Tmp != TpParPas) in.Ajouter({TGenreErreur::AutreCellule, CoutHomophone, DetParticipe});
      if (cadre.feminin || (!cadre.masculin && r.Tmp == TpParPas && (r.Prs == 1 || r.Prs == 3) &&
                            r.Rep.Genre == TGenreErreur::Aucune))
        in.Genre = 3;
      in.Prs = static_cast<std::uint8_t>(p);
      in.Forme = static_cast<std::uint8_t>(forme);
      const bool avoir = a.Position == e.avoir;
      const int compose = Compose(a.Tmp);
      const auto que = [&](TIntention& x, int t) {
        if (cadre.que && ModeDuTemps(t) != ModeSub && EstPersonnel(t)) {
          x.Ajouter({TGenreErreur::Que, CoutQue, DetNeant});
          t = t >= 10 ? TpSubPas : TpSubPre;
        }
        if (cadre.inverse && ModeDuTemps(t) == ModeSub) return false;
        x.Tmp = static_cast<TTemps>(t);
        return true;
      };
      const bool ess = essPronominal(v);
      if (passifCompose) {
        if (!AdmetPassif(v) || ess || cadre.reflechi >= 0) continue;
        if (!avoir) in.Ajouter({TGenreErreur::Auxiliaire, CoutAuxiliaire, DetPassif});
        in.Vox = vPassive;
        in.Aux = v.VbEmploi.VbAux;
        if (que(in, compose)) intentions.push_back(in);
        continue;
      }
      if (cadre.reflechi >= 0 || ess || (cadre.en && v.VbNom == "aller")) {
        if (!voixEtPronoms(in, v, p)) continue;
        if (avoir) in.Ajouter({TGenreErreur::Auxiliaire, CoutAuxiliaire, DetNeant});
        if (que(in, compose)) intentions.push_back(in);
        continue;
      }
      if (cadre.en) continue;
      if (cadre.enMalPlace) in.Ajouter({TGenreErreur::PlaceEn, CoutPlaceEn, DetNeant});
      const int typeAux = v.VbEmploi.VbTypeAux;
      if (avoir) {
        TIntention x = in;
        x.Aux = typeAux == 2 ? auxEtre : auxAvoir;
        if (typeAux == 2) x.Ajouter({TGenreErreur::Auxiliaire, CoutAuxiliaire, DetNeant});
        if (que(x, compose)) intentions.push_back(x);
        continue;
      }
      if (typeAux >= 1) {
        TIntention x = in;
        x.Aux = auxEtre;
        if (que(x, compose)) intentions.push_back(x);
      }
      if (AdmetPassif(v)) {
        TIntention x = in;
        x.Vox = vPassive;
        x.Aux = v.VbEmploi.VbAux;
        if (que(x, a.Tmp)) intentions.push_back(x);
      }
      if (typeAux == 0) {
        TIntention x = in;
        x.Aux = auxAvoir;
        x.Genre = cadre.feminin ? 3 : 0;
        x.Ajouter({TGenreErreur::Auxiliaire, CoutAuxiliaire, DetNeant});
        if (que(x, compose)) intentions.push_back(x);
      }
    }
  }
  for (auto& in : intentions) {
    in.Cout += CoutUsage(in.Position) + CoutTemps(in.Tmp) + CoutOrthographe(in.Position, nouvOrtho);
    // The views write the subjunctive after "que": without it, the learner
    // more likely meant the indicative.
    if (!cadre.que && ModeDuTemps(in.Tmp) == ModeSub && in.Sujet) in.Cout += CoutSubjonctifSansQue;
  }
  std::stable_sort(intentions.begin(), intentions.end(),
                   [](const TIntention& a, const TIntention& b) { return a.Cout < b.Cout; });

  // --- The lines, cheapest first, until no dearer one can enter the list.
  std::vector<TCandidatRendu> rendus;
  const auto borne = [&] {
    if (static_cast<int>(rendus.size()) < max) return 1e9;
    std::vector<double> couts;
    for (const auto& x : rendus) couts.push_back(x.in.Cout);
    std::nth_element(couts.begin(), couts.begin() + (max - 1), couts.end());
    return couts[static_cast<std::size_t>(max - 1)];
  };
  int essais = 0;
  for (auto& in : intentions) {
    if (in.Cout > borne() || ++essais > 80) break;
    std::optional<std::string> ligne = Ligne(e, lexique_, in);
    if (!ligne) continue;
    std::string t = SansTete(std::move(*ligne), !cadre.que, !in.Sujet);
    if (!in.Sujet && in.Vox == vPronominale && (in.Prs == pNous || in.Prs == pVous) && EstPersonnel(in.Tmp))
      continue;
    if (cadre.estCeQue) {
      if (in.Forme >= 2) continue;
      t = (Voyelle(t[0]) ? "est-ce qu'" : "est-ce que ") + t;
    }
    if (cadre.y) t = AvecY(t, in.Tmp == TpImpPre && in.Forme == 0, in.Prs);
    if (t == texte) continue;
    // What the rendering shows: the sound of the word, the agreement.
    const TCadre rendu = Analyser(t);
    const std::string motRendu = rendu.verbes.empty() ? std::string() : rendu.verbes.back();
    for (int k = 0; k < in.NbRep; ++k) {
      auto& x = in.Rep[static_cast<std::size_t>(k)];
      if (x.Genre != TGenreErreur::AutreCellule || x.Cout != CoutHomophone) continue;
      const std::string& lu = (x.Detail == DetNeant && cadre.verbes.size() >= 2) ? cadre.verbes[0] : mot;
      const std::string& devenu =
          (x.Detail == DetNeant && rendu.verbes.size() >= 2) ? rendu.verbes[0] : motRendu;
      if (Son(lu) != Son(devenu)) {
        const double plus = (x.Detail == DetPersonne ? CoutAutrePersonne : CoutAutreTemps) - CoutHomophone;
        x.Cout += plus;
        in.Cout += plus;
      }
    }
    if (cadre.verbes.size() >= 2 && motRendu != mot && in.Rep[0].Genre != TGenreErreur::Surregularisation) {
      bool motChange = false;
      for (int k = 0; k < in.NbRep; ++k) {
        const auto g = in.Rep[static_cast<std::size_t>(k)].Genre;
        motChange =
            motChange || g == TGenreErreur::Orthographe || g == TGenreErreur::AlternanceRadical ||
            (g == TGenreErreur::AutreCellule && in.Rep[static_cast<std::size_t>(k)].Detail == DetParticipe);
      }
      if (!motChange)
        in.Ajouter(
            {TGenreErreur::Accord, CoutAccord, motRendu.size() < mot.size() ? DetSansAccord : DetNeant});
    }
    auto deja =
        std::find_if(rendus.begin(), rendus.end(), [&](const TCandidatRendu& x) { return x.texte == t; });
    if (deja == rendus.end())
      rendus.push_back({in, std::move(t)});
    else if (in.Cout < deja->in.Cout)
      deja->in = in;
  }
  std::stable_sort(rendus.begin(), rendus.end(),
                   [](const TCandidatRendu& a, const TCandidatRendu& b) { return a.in.Cout < b.in.Cout; });
  if (static_cast<int>(rendus.size()) > max) rendus.resize(static_cast<std::size_t>(max));

  for (const auto& x : rendus) {
    const TIntention& in = x.in;
    TSuggestion s;
    s.Texte = x.texte;
    s.Distance = in.Cout;
    TLecture l;
    l.Infinitif = lexique_.Infinitif(in.Position);
    l.Tmp = in.Tmp;
    l.Prs = static_cast<TPersonne>(in.Prs);
    l.Vox = in.Vox;
    l.Forme = static_cast<std::uint8_t>(in.Forme + (cadre.estCeQue ? 2 : 0));
    l.Feminin = in.Genre == 3;
    l.AutreOrthographe = in.Nouv != nouvOrtho;
    s.Lectures.push_back(l);
    s.Explication = Expliquer(in, cadre, mot, lexique_, s.Genre);
    resultat.push_back(std::move(s));
  }
  return resultat;
}

}  // namespace rorur::ident
