// "rorur-cli identifier": the infinitive, mood, tense, person and voice of
// typed conjugated forms.  Exit status: 0 every form was identified, 1 at
// least one was not, 2 a usage error, 3 the lexicon could not be loaded.
#include "Arguments.h"
#include "Sortie.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <istream>
#include <iterator>
#include <ostream>
#include <string_view>

#include "core/Chemins.h"
#include "core/Cp1252.h"
#include "exercises/GenreErreur.h"
#include "identification/Identifieur.h"
#include "identification/LibellesRecherche.h"
#include "lexicon/LstVerbe.h"

namespace rorur::cli {

namespace {

// Summary line for the command list.
constexpr std::string_view kResume =
    "  rorur-cli identifier [options] FORME…  retrouve l'infinitif, le mode, le temps, la personne et la\n"
    "                                         voix de chaque forme conjuguée (« - » lit une forme par "
    "ligne)\n";

// The tsv and json descriptions here state the field order that Ligne and Json write, so the two
// must change together.
constexpr std::string_view kDetails =
    R"(Une forme à identifier est un mot (« eûmes »), un auxiliaire et un participe (« sont allées »),
une forme passive composée (« ont été prises ») ou une ligne des tableaux, avec ou sans ses
pronoms : « nous eûmes », « qu'il vainquît », « je me suis lavé », « ne t'en va pas », « j'y vais ».
Les pronoms choisissent parmi les correspondances.

Quand rien n'est trouvé, jusqu'à cinq formes que le programme écrit sont proposées, les plus
probables d'abord, chacune avec ce qu'elle corrige : un verbe irrégulier conjugué comme un régulier
(« vous faisez » : faire est irrégulier), la forme d'une autre personne ou d'un autre temps du même
verbe (« tu veut », « il a prit »), le subjonctif après « que », l'auxiliaire (« il a arrivé »),
l'accord du participe, l'élision, la place de « en » ou de « y », le pronom réfléchi, l'orthographe
(accents, lettres doubles, c/ç, g/ge, lettre finale muette). À faute égale, un verbe courant passe
avant un verbe rare, et un verbe grossier après tous les autres.

Options de « identifier » :
  --format texte|tsv|json     texte (par défaut), une ligne par correspondance (tsv) ou JSON
  --rectifications            orthographe rectifiée de 1990 d'abord
  --lexique CHEMIN            lit un autre fichier de données

Format tsv de « identifier » : forme, infinitif du lexique, voix, numéro du temps (0 à 20),
personne (0 à 5 ; forme du participe pour les participes), forme de phrase, résultat (forme,
variante ou suggestion), texte lu ou proposé, genre de l'erreur corrigée et explication (pour une
suggestion), séparés par des tabulations.

Format json de « identifier » : un tableau, un objet par forme : « forme », « trouvee », « lectures »
(infinitif, voix, temps, mode, personne, forme de phrase, variante, autre orthographe) ; quand rien
n'est trouvé, « message » et « suggestions » (texte, genre, explication, cout, lectures).
)";

enum class TFormat { Texte, Tsv, Json };

// The kind of a mistake mended, as scripts read it.
std::string_view CodeGenre(TGenreErreur g) {
  switch (g) {
    // No kind of mistake gives an empty code, the same empty field Ligne writes for a reading
    // without a suggestion.
    case TGenreErreur::Aucune: return "";
    case TGenreErreur::AutreCellule: return "autre-cellule";
    case TGenreErreur::Surregularisation: return "surregularisation";
    case TGenreErreur::TerminaisonPersonne: return "terminaison-personne";
    case TGenreErreur::AlternanceRadical: return "alternance-radical";
    case TGenreErreur::Apostrophe: return "elision";
    case TGenreErreur::PronomReflechi: return "pronom-reflechi";
    case TGenreErreur::Auxiliaire: return "auxiliaire";
    case TGenreErreur::PlaceEn: return "place-en-y";
    case TGenreErreur::Accord: return "accord";
    case TGenreErreur::Orthographe: return "orthographe";
    case TGenreErreur::Que: return "que";
    case TGenreErreur::Personne: return "personne";
    case TGenreErreur::TraitUnion: return "trait-union";
    case TGenreErreur::PronomSujet: return "pronom-sujet";
    // Autre, like any value not listed, falls through to "autre".
    case TGenreErreur::Autre: break;
  }
  return "autre";
}

// formes keeps the positional arguments in the order typed, "-" included, which Identifier later
// expands into lines of the input.
struct TOptions {
  TFormat format = TFormat::Texte;
  bool rectifications = false;
  std::string lexique;
  std::vector<std::string> formes;
};

// Refus passes this message through VersUtf8 like the messages of MessageRecherche.
constexpr std::string_view kMsgCaracteres =
    "La forme contient des caractères que le programme ne connaît pas"_w;

// The readings of one verb, in the order found.
struct TGroupe {
  std::string infinitif;
  std::vector<ident::TLecture> lectures;
};

// Groups readings by infinitive with a linear search. The groups keep the order in which each
// infinitive first appears, and each group keeps the order of its readings. Example: readings of
// A, B, A give A with two readings, then B with one.
std::vector<TGroupe> Grouper(const std::vector<ident::TLecture>& lectures) {
  std::vector<TGroupe> g;
  for (const auto& l : lectures) {
    const std::string inf(l.Infinitif.Vue());
    auto it = std::find_if(g.begin(), g.end(), [&](const TGroupe& x) { return x.infinitif == inf; });
    if (it == g.end()) {
      g.push_back({inf, {}});
      it = std::prev(g.end());
    }
    it->lectures.push_back(l);
  }
  return g;
}

std::string Libelle(const ident::TLecture& l) {
  std::string s = ident::LibelleLecture(l);
  if (l.AutreOrthographe) s += " (autre orthographe)";
  return s;
}

// Identifies typed forms one at a time and writes each result in the chosen format. nbTextes_ and
// premierJson_ carry separators across calls, so for JSON DebutJson must come before the first
// Identifier and FinJson after the last.
class TLecteur {
 public:
  TLecteur(const TLexique& lexique, const TOptions& o, TSortie& sortie, std::ostream& erreurs)
      : o_(o), out_(sortie), err_(erreurs), id_(lexique, o.rectifications) {}

  // One typed text (UTF-8); false when nothing was found.
  bool Identifier(std::string_view tapeUtf8) {
    const auto tape = DepuisUtf8(tapeUtf8);
    if (!tape) {
      // In JSON an unconvertible form gets an object in the array and, through Refus, a message on
      // the error stream too.
      if (o_.format == TFormat::Json) JsonRefus(tapeUtf8, kMsgCaracteres);
      return Refus(tapeUtf8, kMsgCaracteres);
    }
    // Capitals are read as small letters, as the search window types them.
    const ident::TIdentification r = id_.Identifier(*tape);
    if (r.Code != ident::RechTrouve) {
      // The message goes to the error stream in every format; the suggestions then go to the
      // output.
      Refus(tapeUtf8, ident::MessageRecherche(r.Code));
      switch (o_.format) {
        case TFormat::Tsv: SuggestionsTsv(r); break;
        case TFormat::Json: Json(r); break;
        case TFormat::Texte: SuggestionsTexte(r); break;
      }
      return false;
    }
    switch (o_.format) {
      case TFormat::Tsv: Tsv(r.Forme, r.Lectures); break;
      case TFormat::Json: Json(r); break;
      case TFormat::Texte: Texte(r.Forme, r.Lectures); break;
    }
    return true;
  }

  void DebutJson() { out_.Utf8("["); }
  // With no object written the array closes as "[]"; otherwise the closing bracket goes on its own
  // line.
  void FinJson() { out_.Utf8(premierJson_ ? "]\n" : "\n]\n"); }

 private:
  bool Refus(std::string_view tapeUtf8, std::string_view message) {
    // Vider runs before anything reaches the error stream, so output queued so far goes out ahead
    // of the message.
    out_.Vider();
    std::string m;
    // Carriage returns between the message's lines become newlines in text format. In the other
    // formats they become a space, unless the text so far is empty or already ends in one.
    for (char c : message) {
      if (c != '\r')
        m.push_back(c);
      else if (o_.format == TFormat::Texte)
        m.push_back('\n');
      else if (!m.empty() && m.back() != ' ')
        m.push_back(' ');
    }
    if (o_.format == TFormat::Tsv) {
      // One line per form.
      std::string une;
      // Runs of spaces collapse to one, e.g. "a  b" becomes "a b".
      for (char c : m)
        if (!(c == ' ' && !une.empty() && une.back() == ' ')) une.push_back(c);
      m = une;
    }
    err_ << Visible(tapeUtf8) << " : " << VersUtf8(m) << ".\n";
    return false;
  }

  void Ligne(std::string_view forme, const ident::TLecture& l, std::string_view resultat,
             std::string_view texte, const ident::TSuggestion* s = nullptr) {
    // Ten tab-separated fields; without a suggestion the kind and explanation fields stay empty.
    out_.W(forme)
        .Car('\t')
        .W(l.Infinitif)
        .Car('\t')
        .W(LibVoix[l.Vox])
        .Car('\t')
        .Entier(l.Tmp)
        .Car('\t')
        .Entier(l.Prs)
        .Car('\t')
        .W(LibFormes[l.Forme])
        .Car('\t')
        .Utf8(resultat)
        .Car('\t')
        .W(texte)
        .Car('\t')
        .Utf8(s ? CodeGenre(s->Genre) : "")
        .Car('\t')
        .W(s ? std::string_view(s->Explication) : "")
        .Car('\n');
  }

  void Tsv(std::string_view forme, const std::vector<ident::TLecture>& lectures) {
    // For a found form, the typed form fills both the form and text columns.
    for (const auto& l : lectures) Ligne(forme, l, l.Variante ? "variante" : "forme", forme);
  }

  void SuggestionsTsv(const ident::TIdentification& r) {
    // One line per reading of each suggestion: the form column holds what was typed, the text
    // column the suggested form.
    for (const auto& s : r.Suggestions)
      for (const auto& l : s.Lectures) Ligne(r.Forme, l, "suggestion", s.Texte, &s);
  }

  void Texte(std::string_view forme, const std::vector<ident::TLecture>& lectures) {
    // A blank line separates blocks, counted over both found forms and suggestion blocks.
    if (nbTextes_++ > 0) out_.Car('\n');
    out_.W(forme).Car('\n');
    for (const auto& g : Grouper(lectures)) {
      out_.Utf8("  ").W(g.infinitif).Car('\n');
      for (const auto& l : g.lectures) out_.Utf8("    ").W(Libelle(l)).Car('\n');
    }
  }

  void SuggestionsTexte(const ident::TIdentification& r) {
    // Without suggestions nothing is written to the output and the block counter does not move.
    if (r.Suggestions.empty()) return;
    if (nbTextes_++ > 0) out_.Car('\n');
    out_.W(r.Forme).Car('\n').Utf8("  Formes proches :\n");
    for (const auto& s : r.Suggestions) {
      out_.Utf8("    ").W(s.Texte).Utf8(" (");
      for (std::size_t i = 0; i < s.Lectures.size(); ++i) {
        if (i) out_.Utf8(" ; ");
        out_.W(ident::LibelleCourt(s.Lectures[i]));
      }
      out_.Utf8(")");
      if (!s.Explication.empty()) out_.Utf8(" — ").W(s.Explication);
      out_.Car('\n');
    }
  }

  void JsonLectures(const std::vector<ident::TLecture>& lectures) {
    out_.Utf8("[");
    for (std::size_t i = 0; i < lectures.size(); ++i) {
      const auto& l = lectures[i];
      // The tense number indexes LibTempsMode for both the mood and the tense names.
      const auto& tm = LibTempsMode[l.Tmp];
      out_.Utf8(i ? ", " : "").Utf8("{\"infinitif\": ").Json(l.Infinitif);
      out_.Utf8(", \"voix\": ").Json(LibVoix[l.Vox]);
      out_.Utf8(", \"temps\": ").Entier(l.Tmp);
      out_.Utf8(", \"mode\": ").Json(tm.Mode).Utf8(", \"nom_temps\": ").Json(tm.Temps);
      out_.Utf8(", \"personne\": ").Entier(l.Prs);
      out_.Utf8(", \"forme\": ").Json(LibFormes[l.Forme]);
      out_.Utf8(", \"feminin\": ").Utf8(l.Feminin ? "true" : "false");
      out_.Utf8(", \"variante\": ").Utf8(l.Variante ? "true" : "false");
      out_.Utf8(", \"autre_orthographe\": ").Utf8(l.AutreOrthographe ? "true" : "false").Utf8("}");
    }
    out_.Utf8("]");
  }

  void DebutObjet() {
    // Every object but the first is preceded by a comma, and each starts on its own line.
    out_.Utf8(premierJson_ ? "\n" : ",\n");
    premierJson_ = false;
  }

  // A found form gets only its readings; otherwise the readings are followed by the one-line
  // message and the suggestions.
  void Json(const ident::TIdentification& r) {
    DebutObjet();
    const bool trouve = r.Code == ident::RechTrouve;
    out_.Utf8("{\"forme\": ").Json(r.Forme).Utf8(", \"trouvee\": ").Utf8(trouve ? "true" : "false");
    out_.Utf8(", \"lectures\": ");
    JsonLectures(r.Lectures);
    if (!trouve) {
      out_.Utf8(", \"message\": ").Json(MessageUneLigne(ident::MessageRecherche(r.Code)));
      out_.Utf8(", \"suggestions\": [");
      for (std::size_t i = 0; i < r.Suggestions.size(); ++i) {
        const auto& s = r.Suggestions[i];
        out_.Utf8(i ? ",\n  " : "\n  ").Utf8("{\"texte\": ").Json(s.Texte);
        out_.Utf8(", \"genre\": \"").Utf8(CodeGenre(s.Genre)).Utf8("\"");
        out_.Utf8(", \"libelle_genre\": ").Json(LibelleGenreErreur(s.Genre));
        out_.Utf8(", \"explication\": ").Json(s.Explication);
        char cout[32];
        // The cost is written with two decimals, e.g. 1.5 as 1.50.
        std::snprintf(cout, sizeof cout, "%.2f", s.Distance);
        out_.Utf8(", \"cout\": ").Utf8(cout).Utf8(", \"lectures\": ");
        JsonLectures(s.Lectures);
        out_.Utf8("}");
      }
      // An empty list closes as "[]"; otherwise the bracket goes on its own indented line.
      out_.Utf8(r.Suggestions.empty() ? "]" : "\n  ]");
    }
    out_.Utf8("}");
  }

  void JsonRefus(std::string_view tapeUtf8, std::string_view message) {
    DebutObjet();
    // The exact conversion failed, so the form shown comes from DepuisUtf8Approche.
    out_.Utf8("{\"forme\": ")
        .Json(DepuisUtf8Approche(tapeUtf8))
        .Utf8(", \"trouvee\": false, \"lectures\": []");
    out_.Utf8(", \"message\": ").Json(message).Utf8(", \"suggestions\": []}");
  }

  // A message of several lines on one line.
  static std::string MessageUneLigne(std::string_view message) {
    // Carriage returns become spaces and runs of spaces collapse: "a\r b" gives "a b".
    std::string m;
    for (char c : message) {
      if (c == '\r') c = ' ';
      if (!(c == ' ' && !m.empty() && m.back() == ' ')) m.push_back(c);
    }
    return m;
  }

  const TOptions& o_;
  TSortie& out_;
  std::ostream& err_;
  ident::TIdentifieur id_;
  // Blocks written by Texte and SuggestionsTexte, used to place separating blank lines.
  int nbTextes_ = 0;
  // True until DebutObjet writes the first JSON object.
  bool premierJson_ = true;
};

// Reads the options, refuses a run with no form and loads the lexicon. It then identifies each
// argument in order, and a "-" reads one form per non-blank input line. Exit status is 1 when any
// form was not identified.
int Identifier(TArguments& a, const TFlux& flux) {
  auto& [entree, sortie, erreurs] = flux;
  TOptions o;
  OptionLexique(a, o.lexique);
  a.Choix({"--format"}, "--format demande texte, tsv ou json.", "format inconnu", "texte, tsv ou json",
          {{"texte", TFormat::Texte}, {"tsv", TFormat::Tsv}, {"json", TFormat::Json}}, o.format);
  a.Drapeau({"--rectifications"}, o.rectifications);
  a.Positionnels([&](const std::string& forme) {
    o.formes.push_back(forme);
    return std::string();
  });
  if (const auto fin = a.Lire(sortie, erreurs)) return *fin;
  if (o.formes.empty()) return ErreurUsage(erreurs, "indiquez au moins une forme à identifier.");

  TLexique lexique;
  if (!ChargerLexique(lexique, o.lexique, erreurs)) return CodeLexique;
  TSortie out(sortie);
  TLecteur id(lexique, o, out, erreurs);
  if (o.format == TFormat::Json) id.DebutJson();
  bool ok = true;
  for (const auto& f : o.formes) {
    if (f != "-") {
      // Identifier is called before ok is tested, so every form is handled even after a failure;
      // ok && id.Identifier(f) would skip the rest.
      ok = id.Identifier(f) && ok;
      continue;
    }
    TLignesEntree lignes(entree);
    std::string ligne;
    while (lignes.Suivante(ligne)) {
      // Lines that are blank after Rogner are skipped and do not count as failures.
      if (Rogner(ligne).empty()) continue;
      ok = id.Identifier(ligne) && ok;
    }
    if (lignes.TropLongue()) {
      // Queued output is emptied before the error is reported, and the run ends there without
      // FinJson.
      out.Vider();
      return lignes.ErreurLigne(erreurs);
    }
  }
  if (o.format == TFormat::Json) id.FinJson();
  return ok ? 0 : 1;
}

}  // namespace

// Registers the command under the word identifier with its summary and detailed help.
extern const TCommande CommandeIdentifier = {"identifier", kResume, kDetails, {}, Identifier};

}  // namespace rorur::cli
