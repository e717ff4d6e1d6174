/*
 * Implements the shared grammar helpers: a fatal stop for impossible values, the mode of each
 * tense, the French label tables, and lookups that map labels and pronouns back to indexes. The
 * tables follow the enum order of the header, so a TTemps value t selects entry t of kModeDuTemps
 * and of LibTempsMode alike. A lookup that must find a match calls ArretProgramme, which announces
 * the message of its code and exits, rather than returning a sentinel; PersonneDeLib instead
 * returns -1. The verb tests read the status bits and compound-tense set of a verb's TParamVerbe.
 */
#include "core/Globals.h"

#include <cstdlib>
#include <string>

#include "core/Messages.h"

namespace rorur {

namespace {

// What each code says went wrong: a value no caller passes.
std::string_view RaisonArret(int code) {
  switch (code) {
    case 10: return "une forme d'auxiliaire est demandée pour un temps qui n'est pas composé"_w;
    case 22: return "un libellé de temps est inconnu"_w;
    case 23: return "une personne ou un pronom sujet est inconnu"_w;
    case 24: return "le genre d'un mot qui n'est pas un pronom sujet est demandé"_w;
    case 100: return "un numéro de modèle de conjugaison n'appartient à aucun groupe"_w;
    case 140: return "la table des emplois donne un auxiliaire inconnu"_w;
    case 211: return "un numéro de temps est hors de 0 à 20"_w;
    default: return "une valeur impossible a été rencontrée"_w;
  }
}

}  // namespace

std::string MessageArret(int code) {
  // A code with no case of its own still shows its number, followed by the generic reason of the
  // default branch.
  std::string m = "Erreur interne du programme (code " + std::to_string(code) + ") : ";
  m += RaisonArret(code);
  // The carriage return is the message's line break, so the closing sentence stands on its own
  // line.
  m += ".\r";
  m += "Le programme va s'arrêter."_w;
  return m;
}

void ArretProgramme(int code) {
  AnnoncerArret(MessageArret(code));
  // The process exit status is the code itself.
  std::exit(code);
}

bool ModeleConnu(int modele) { return GroupeDuModele(modele) != 0; }

int GroupeModele(int modele) {
  const int g = GroupeDuModele(modele);
  // An unknown model number stops with code 100, where ModeleConnu answers the same test with
  // false.
  if (g == 0) ArretProgramme(100);
  return g;
}

namespace {
// Holds one mode per TTemps in enum order; entry 13, TpIndPco, is ModeInd. The simple tenses come
// first, then the compound ones in the same mode order, with a second conditional at the end.
constexpr TMode kModeDuTemps[NbTemps] = {ModeInf, ModePar, ModeImp, ModeInd, ModeInd, ModeInd, ModeInd,
                                         ModeSub, ModeSub, ModeCnd, ModeInf, ModePar, ModeImp, ModeInd,
                                         ModeInd, ModeInd, ModeInd, ModeSub, ModeSub, ModeCnd, ModeCnd};
}

TMode ModeDuTemps(int t) {
  if (t < 0 || t >= NbTemps) ArretProgramme(211);
  return kModeDuTemps[t];
}

bool EstModePersonnel(int t) {
  TMode m = ModeDuTemps(t);
  // Infinitive and participle carry no person; the imperative counts as personal.
  return m != ModeInf && m != ModePar;
}

// Entry i labels tense i, which is why the index TempsDeLib finds is a TTemps value.
const std::array<TLibTempsMode, NbTemps> LibTempsMode = {{
    {"Infinitif"_w, "Présent"_w},
    {"Participe"_w, "Présent"_w},
    {"Impératif"_w, "Présent"_w},
    {"Indicatif"_w, "Présent"_w},
    {"Indicatif"_w, "Imparfait"_w},
    {"Indicatif"_w, "Passé simple"_w},
    {"Indicatif"_w, "Futur simple"_w},
    {"Subjonctif"_w, "Présent"_w},
    {"Subjonctif"_w, "Imparfait"_w},
    {"Conditionnel"_w, "Présent"_w},
    {"Infinitif"_w, "Passé"_w},
    {"Participe"_w, "Passé"_w},
    {"Impératif"_w, "Passé"_w},
    {"Indicatif"_w, "Passé composé"_w},
    {"Indicatif"_w, "Plus-que-parfait"_w},
    {"Indicatif"_w, "Passé antérieur"_w},
    {"Indicatif"_w, "Futur antérieur"_w},
    {"Subjonctif"_w, "Passé"_w},
    {"Subjonctif"_w, "Plus-que-parfait"_w},
    {"Conditionnel"_w, "Passé 1° forme"_w},
    {"Conditionnel"_w, "Passé 2° forme"_w},
}};

const std::array<std::string_view, 6> LibModes = {"Indicatif"_w, "Subjonctif"_w, "Conditionnel"_w,
                                                  "Impératif"_w, "Infinitif"_w,  "Participe"_w};
const std::array<std::string_view, 11> LibTemps = {
    "Présent"_w,       "Imparfait"_w,        "Passé simple"_w,    "Futur simple"_w,
    "Passé composé"_w, "Plus-que-parfait"_w, "Passé antérieur"_w, "Futur antérieur"_w,
    "Passé"_w,         "Passé 1° forme"_w,   "Passé 2° forme"_w};
const std::array<std::string_view, 4> LibFormes = {"affirmative"_w, "négative"_w, "interrogative"_w,
                                                   "interronégative"_w};
const std::array<std::string_view, 3> LibVoix = {"active"_w, "passive"_w, "pronominale"_w};
const std::array<std::string_view, 3> LibVoixTitre = {"Actif :"_w, "Passif :"_w, "Pronominal :"_w};
const std::array<std::string_view, 3> LibGenres = {"masculin"_w, "féminin"_w, ""_w};
const std::array<std::string_view, 2> LibNombres = {"singulier"_w, "pluriel"_w};
const std::array<std::string_view, 6> LibPersonnes = {
    "1° personne du singulier"_w, "2° personne du singulier"_w, "3° personne du singulier"_w,
    "1° personne du pluriel"_w,   "2° personne du pluriel"_w,   "3° personne du pluriel"_w};
const std::array<std::string_view, 5> AdverbesNegation = {"pas "_w, "point "_w, "plus "_w, "guère "_w,
                                                          "jamais "_w};

const std::array<std::string_view, 6> TabPronomsInitial = {"je    ", "tu    ", "il    ",
                                                           "nous  ", "vous  ", "ils   "};
// Rows hold variants of the reflexive pronoun for each person: row 0 full forms, rows 1 and 2 with
// more persons elided, row 3 hyphenated imperative forms for tu, nous and vous, and row 4 all
// empty.
const std::array<std::array<std::string_view, 6>, 5> TabReflechis = {{
    {"me   ", "te   ", "se   ", "nous ", "vous ", "se   "},
    {"me   ", "t'   ", "s'   ", "nous ", "vous ", "se   "},
    {"m'   ", "t'   ", "s'   ", "nous ", "vous ", "s'   "},
    {"", "-toi ", "", "-nous", "-vous", ""},
    {"", "", "", "", "", ""},
}};

bool EstVoyelle(char c) {
  // œ elides like any vowel: "j'œuvre", "n'œuvrant pas".
  static constexpr std::string_view kVoyelles = "aeiouâäèéêëîïôöûüœ"_w;
  return c != '\0' && kVoyelles.find(c) != std::string_view::npos;
}

std::string_view Rogner(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::string_view LibPersonne(int p) {
  // An out-of-range person stops with code 23 before the array is indexed.
  if (p < 0 || p >= NbPersonnes) ArretProgramme(23);
  return LibPersonnes[static_cast<std::size_t>(p)];
}

int PersonneDeLib(std::string_view lib) {
  // The first character is the person digit: "2° personne du pluriel" gives base 1, plus 3 for the
  // plural, so 4.
  if (lib.empty() || lib[0] < '1' || lib[0] > '3') return -1;
  int base = lib[0] - '1';
  if (lib.find(" singulier") != std::string_view::npos) return base;
  if (lib.find(" pluriel") != std::string_view::npos) return base + 3;
  return -1;
}

int TempsDeLib(std::string_view mode, std::string_view temps) {
  // Both parts are trimmed and lowercased, as is each label, so "Indicatif " with "passé composé"
  // matches entry 13.
  std::string m = MinusculesCp1252(Rogner(mode));
  std::string t = MinusculesCp1252(Rogner(temps));
  for (int i = 0; i < NbTemps; ++i) {
    const auto& lib = LibTempsMode[static_cast<std::size_t>(i)];
    if (MinusculesCp1252(lib.Mode) == m && MinusculesCp1252(lib.Temps) == t) return i;
  }
  // ArretProgramme does not return, so no value follows.
  ArretProgramme(22);
}

int PersonneDePronom(std::string_view mot) {
  std::string m = MinusculesCp1252(Rogner(mot));
  // Each trimmed table pronoun is searched for the word. The emptiness test is needed because an
  // empty word would be found in every entry and would give person 0.
  for (int i = 0; i < NbPersonnes; ++i)
    if (Rogner(TabPronomsInitial[static_cast<std::size_t>(i)]).find(m) != std::string_view::npos &&
        !m.empty())
      return i;
  // Forms absent from the table are mapped after it: the elided j', and the feminine and
  // indefinite third persons.
  if (m == "j'" || m == "je") return 0;
  if (m == "il" || m == "elle" || m == "on") return 2;
  if (m == "ils" || m == "elles") return 5;
  ArretProgramme(23);
}

int GenreDePronom(std::string_view mot) {
  std::string m = MinusculesCp1252(Rogner(mot));
  if (m == "il" || m == "ils") return gMasculin;
  if (m == "elle" || m == "elles") return gFeminin;
  // These pronouns carry both genders; any other word stops with code 24.
  if (m == "je" || m == "j'" || m == "tu" || m == "nous" || m == "vous" || m == "on") return gMasFem;
  ArretProgramme(24);
}

bool EstPronomSujet(std::string_view mot) {
  // Unlike PersonneDePronom, matching here is exact: the word is neither trimmed nor lowercased.
  for (auto p : TabPronomsInitial)
    if (Rogner(p) == mot) return true;
  return mot == "j'" || mot == "elle" || mot == "elles" || mot == "je" || mot == "il" || mot == "ils" ||
         mot == "on";
}

bool EstPronomReflechi(std::string_view mot) {
  // Only rows 0 to 3 are searched, and their blank cells are skipped, so an empty word never
  // matches.
  for (int r = 0; r <= 3; ++r)
    for (auto p : TabReflechis[static_cast<std::size_t>(r)]) {
      auto t = Rogner(p);
      if (!t.empty() && t == mot) return true;
    }
  return false;
}

bool VerbeElide(std::string_view infinitif, std::uint32_t statut) {
  if (infinitif.empty()) return false;
  // An initial h elides unless the verb is flagged StHAspire: "habiter" elides.
  if (infinitif[0] == 'h') return (statut & StHAspire) == 0;
  return EstVoyelle(infinitif[0]);
}

bool AdmetPassif(const TInfoVerbe& verbe) {
  const auto& e = verbe.VbEmploi;
  // A direct transitive verb whose compound-tense set holds the past participle admits the
  // passive. The three named verbs are admitted besides.
  if ((e.VbStatut & StTransitifDirect) && ContientCompose(e.VbTpCompose, TpParPas)) return true;
  auto nom = verbe.VbNom.Vue();
  return nom == "obéir"_w || nom == "désobéir"_w || nom == "pardonner";
}

bool AdmetPronominal(const TInfoVerbe& verbe) {
  const auto st = verbe.VbEmploi.VbStatut;
  return (st & (StTransitifDirect | StTransitifIndirect)) != 0 && (st & StSansPronominal) == 0;
}

std::string SansMarquePronominale(std::string_view texte) {
  auto p = texte.find('(');
  // With no parenthesis, or one at the very start, the text is returned unchanged. Otherwise five
  // characters are erased from the space before it, so "laver (se)" becomes "laver".
  if (p == std::string_view::npos || p == 0) return std::string(texte);
  std::string r(texte);
  r.erase(p - 1, 5);
  return r;
}

std::string AvecPronomEnTete(std::string_view texte) {
  auto finit = [&](std::string_view s) {
    return texte.size() >= s.size() && texte.substr(texte.size() - s.size()) == s;
  };
  // The five-character suffix moves to the front, so "laver (se)" gives "se laver". A " (s')"
  // suffix becomes a prefix with no space after it.
  if (finit(" (se)")) return "se " + std::string(texte.substr(0, texte.size() - 5));
  if (finit(" (s')")) return "s'" + std::string(texte.substr(0, texte.size() - 5));
  return std::string(texte);
}

bool FinInfinitive(std::string_view mot) {
  if (mot.size() < 2) return false;
  auto f = mot.substr(mot.size() - 2);
  // Only the last two characters are compared, so any word ending like an infinitive qualifies.
  return f == "er" || f == "ir" || f == "ïr"_w || f == "re" || f == "he";
}

}  // namespace rorur

#if defined(__SANITIZE_ADDRESS__)
// The leak checker of the sanitizer build: fontconfig keeps its caches until
// the process ends, by design, and they are not ours to free.  Every program
// and test links this file, so each carries the rule.
// Quietly: a program whose error stream a test reads prints nothing more.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
