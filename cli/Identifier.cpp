#include "Identifier.h"
#include "Sortie.h"

#include <array>
#include <istream>
#include <ostream>
#include <string_view>

#include "core/Chemins.h"
#include "core/Cp1252.h"
#include "identification/LibellesRecherche.h"
#include "identification/Pronoms.h"
#include "identification/SearchVbInf.h"
#include "lexicon/LstVerbe.h"

namespace rorur::cli {

namespace {

enum class TFormat { Texte, Tsv };

struct TOptions {
  TFormat format = TFormat::Texte;
  bool rectifications = false;
  std::string lexique;
  std::vector<std::string> formes;
};

constexpr std::string_view kMsgCaracteres =
    "La forme contient des caractères que le programme ne connaît pas"_w;

class TIdentifieur {
 public:
  TIdentifieur(const TLexique& lexique, const TOptions& o, TSortie& sortie, std::ostream& erreurs)
      : o_(o), out_(sortie), err_(erreurs), recherche_(lexique) {
    recherche_.Moteur().NouvOrtho = o.rectifications ? 1 : 0;
  }

  // One typed form (UTF-8); false when nothing was found.
  bool Identifier(std::string_view tapeUtf8) {
    const auto tape = DepuisUtf8(tapeUtf8);
    if (!tape) return Refus(tapeUtf8, kMsgCaracteres);
    // Capitals are read as small letters, as the search window types them.
    // Pronouns typed before the form ("nous eûmes") choose among its matches.
    const ident::TSaisieDecomposee saisie = ident::DecomposerSaisie(*tape);
    // After a reflexive pronoun the pronominal voice is searched first.
    recherche_.VoixPronominaleSaisie = saisie.Reflechi;
    int code = recherche_.ChercherInfinitif(saisie.Forme);
    if (code != ident::RechTrouve && saisie.Reflechi) {
      recherche_.VoixPronominaleSaisie = false;
      code = recherche_.ChercherInfinitif(saisie.Forme);
    }
    if (code != ident::RechTrouve) return Refus(tapeUtf8, ident::MessageRecherche(code));
    const auto resultats = ident::FiltrerSelonPronoms(recherche_.ListeResultats(), saisie);
    const std::string forme = saisie.AvecPronoms() ? saisie.Texte : std::string(recherche_.FormeSaisie());
    if (o_.format == TFormat::Tsv)
      Tsv(forme, resultats);
    else
      Texte(forme, resultats);
    return true;
  }

 private:
  bool Refus(std::string_view tapeUtf8, std::string_view message) {
    out_.Vider();
    std::string m;
    for (char c : message) {
      if (c != '\r') m.push_back(c);
      else if (o_.format == TFormat::Texte) m.push_back('\n');
      else if (!m.empty() && m.back() != ' ') m.push_back(' ');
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

  void Tsv(std::string_view forme, const std::vector<ident::TResultat>& resultats) {
    for (const auto& r : resultats) {
      const auto& d = r.Desinences;
      for (int i = 0; i < d.Nombre(); ++i)
        out_.W(forme).Car('\t').W(r.Infinitif).Car('\t').W(LibVoix[d[i].Vox]).Car('\t').Entier(d[i].Tmp)
            .Car('\t').Entier(d[i].Prs).Car('\n');
    }
  }

  void Texte(std::string_view forme, const std::vector<ident::TResultat>& resultats) {
    if (nbTextes_++ > 0) out_.Car('\n');
    out_.W(forme).Car('\n');
    for (const auto& r : resultats) {
      out_.Utf8("  ").W(r.Infinitif).Car('\n');
      const auto& d = r.Desinences;
      for (int i = 0; i < d.Nombre(); ++i) out_.Utf8("    ").W(ident::LibelleDesinence(d[i])).Car('\n');
      const auto reste = ident::LibelleNonRetenues(d);
      if (!reste.empty()) out_.Utf8("    ").W(reste).Car('\n');
    }
  }

  const TOptions& o_;
  TSortie& out_;
  std::ostream& err_;
  ident::TRechercheInfinitif recherche_;
  int nbTextes_ = 0;
};

}  // namespace

int Identifier(const std::vector<std::string>& a, std::istream& entree, std::ostream& sortie,
               std::ostream& erreurs) {
  TOptions o;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::string& x = a[i];
    if (x == "--lexique") {
      if (i + 1 >= a.size()) return ErreurUsage(erreurs, "--lexique demande un chemin.");
      o.lexique = a[++i];
    } else if (x == "--format") {
      if (i + 1 >= a.size()) return ErreurUsage(erreurs, "--format demande texte ou tsv.");
      const std::string& v = a[++i];
      if (v == "texte") o.format = TFormat::Texte;
      else if (v == "tsv") o.format = TFormat::Tsv;
      else return ErreurUsage(erreurs, "format inconnu : « " + v + " » (texte ou tsv).");
    } else if (x == "--rectifications") {
      o.rectifications = true;
    } else if (x.size() > 1 && x[0] == '-' && x != "-") {
      return ErreurUsage(erreurs, "option inconnue pour « identifier » : « " + x + " ».");
    } else {
      o.formes.push_back(x);
    }
  }
  if (o.formes.empty()) return ErreurUsage(erreurs, "indiquez au moins une forme à identifier.");

  TLexique lexique;
  if (!ChargerLexique(lexique, o.lexique, erreurs)) return CodeLexique;
  TSortie out(sortie);
  TIdentifieur id(lexique, o, out, erreurs);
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

}  // namespace rorur::cli
