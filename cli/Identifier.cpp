// "rorur-cli identifier": the infinitive, mood, tense, person and voice of
// typed conjugated forms.  Exit status: 0 every form was identified, 1 at
// least one was not, 2 a usage error, 3 the lexicon could not be loaded.
#include "Arguments.h"
#include "Sortie.h"

#include <algorithm>
#include <array>
#include <istream>
#include <iterator>
#include <ostream>
#include <string_view>

#include "core/Chemins.h"
#include "core/Cp1252.h"
#include "identification/Identifieur.h"
#include "identification/LibellesRecherche.h"
#include "lexicon/LstVerbe.h"

namespace rorur::cli {

namespace {

constexpr std::string_view kResume =
    "  rorur-cli identifier [options] FORME…  retrouve l'infinitif, le mode, le temps, la personne et la\n"
    "                                         voix de chaque forme conjuguée (« - » lit une forme par "
    "ligne)\n";

constexpr std::string_view kDetails =
    R"(Une forme à identifier est un mot (« eûmes »), un auxiliaire et un participe (« sont allées »),
ou une forme passive composée (« ont été prises »), avec ou sans ses pronoms : « nous eûmes »,
« qu'il vainquît », « je me suis lavé ». Les pronoms choisissent parmi les correspondances.

Options de « identifier » :
  --format texte|tsv          texte (par défaut) ou une ligne par correspondance (tsv)
  --rectifications            orthographe rectifiée de 1990
  --lexique CHEMIN            lit un autre fichier de données

Format tsv de « identifier » : forme, infinitif du lexique, voix, numéro du temps (0 à 20),
personne (0 à 5 ; forme du participe pour les participes), séparés par des tabulations.
)";

enum class TFormat { Texte, Tsv };

struct TOptions {
  TFormat format = TFormat::Texte;
  bool rectifications = false;
  std::string lexique;
  std::vector<std::string> formes;
};

constexpr std::string_view kMsgCaracteres =
    "La forme contient des caractères que le programme ne connaît pas"_w;

// The readings of one verb, in the order found.
struct TGroupe {
  std::string infinitif;
  std::vector<ident::TLecture> lectures;
};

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

class TLecteur {
 public:
  TLecteur(const TLexique& lexique, const TOptions& o, TSortie& sortie, std::ostream& erreurs)
      : o_(o), out_(sortie), err_(erreurs), id_(lexique, o.rectifications) {}

  // One typed text (UTF-8); false when nothing was found.
  bool Identifier(std::string_view tapeUtf8) {
    const auto tape = DepuisUtf8(tapeUtf8);
    if (!tape) return Refus(tapeUtf8, kMsgCaracteres);
    // Capitals are read as small letters, as the search window types them.
    const ident::TIdentification r = id_.Identifier(*tape);
    if (r.Code != ident::RechTrouve) {
      Refus(tapeUtf8, ident::MessageRecherche(r.Code));
      if (o_.format == TFormat::Tsv)
        SuggestionsTsv(r);
      else
        SuggestionsTexte(r);
      return false;
    }
    if (o_.format == TFormat::Tsv)
      Tsv(r.Forme, r.Lectures);
    else
      Texte(r.Forme, r.Lectures);
    return true;
  }

 private:
  bool Refus(std::string_view tapeUtf8, std::string_view message) {
    out_.Vider();
    std::string m;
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
      for (char c : m)
        if (!(c == ' ' && !une.empty() && une.back() == ' ')) une.push_back(c);
      m = une;
    }
    err_ << Visible(tapeUtf8) << " : " << VersUtf8(m) << ".\n";
    return false;
  }

  void Ligne(std::string_view forme, const ident::TLecture& l, std::string_view resultat,
             std::string_view texte) {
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
        .Car('\n');
  }

  void Tsv(std::string_view forme, const std::vector<ident::TLecture>& lectures) {
    for (const auto& l : lectures) Ligne(forme, l, l.Variante ? "variante" : "forme", forme);
  }

  void SuggestionsTsv(const ident::TIdentification& r) {
    for (const auto& s : r.Suggestions)
      for (const auto& l : s.Lectures) Ligne(r.Forme, l, "suggestion", s.Texte);
  }

  void Texte(std::string_view forme, const std::vector<ident::TLecture>& lectures) {
    if (nbTextes_++ > 0) out_.Car('\n');
    out_.W(forme).Car('\n');
    for (const auto& g : Grouper(lectures)) {
      out_.Utf8("  ").W(g.infinitif).Car('\n');
      for (const auto& l : g.lectures) out_.Utf8("    ").W(Libelle(l)).Car('\n');
    }
  }

  void SuggestionsTexte(const ident::TIdentification& r) {
    if (r.Suggestions.empty()) return;
    if (nbTextes_++ > 0) out_.Car('\n');
    out_.W(r.Forme).Car('\n').Utf8("  Formes proches :\n");
    for (const auto& s : r.Suggestions) {
      out_.Utf8("    ").W(s.Texte).Utf8(" (");
      for (std::size_t i = 0; i < s.Lectures.size(); ++i) {
        if (i) out_.Utf8(" ; ");
        out_.W(ident::LibelleCourt(s.Lectures[i]));
      }
      out_.Utf8(")\n");
    }
  }

  const TOptions& o_;
  TSortie& out_;
  std::ostream& err_;
  ident::TIdentifieur id_;
  int nbTextes_ = 0;
};

int Identifier(TArguments& a, const TFlux& flux) {
  auto& [entree, sortie, erreurs] = flux;
  TOptions o;
  OptionLexique(a, o.lexique);
  a.Choix({"--format"}, "--format demande texte ou tsv.", "format inconnu", "texte ou tsv",
          {{"texte", TFormat::Texte}, {"tsv", TFormat::Tsv}}, o.format);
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
  bool ok = true;
  for (const auto& f : o.formes) {
    if (f != "-") {
      ok = id.Identifier(f) && ok;
      continue;
    }
    TLignesEntree lignes(entree);
    std::string ligne;
    while (lignes.Suivante(ligne)) {
      if (Rogner(ligne).empty()) continue;
      ok = id.Identifier(ligne) && ok;
    }
    if (lignes.TropLongue()) {
      out.Vider();
      return lignes.ErreurLigne(erreurs);
    }
  }
  return ok ? 0 : 1;
}

}  // namespace

extern const TCommande CommandeIdentifier = {"identifier", kResume, kDetails, {}, Identifier};

}  // namespace rorur::cli
