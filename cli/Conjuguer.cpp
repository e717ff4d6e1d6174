// "rorur-cli conjuguer": every form of typed verbs, as text, one line per
// form (tsv) or JSON.
#include "Arguments.h"
#include "Sortie.h"
#include "VerbeTape.h"

#include <array>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

#include "consultation/Validation.h"
#include "consultation/VerbesProches.h"
#include "core/Cp1252.h"
#include "engine/DataCnj.h"
#include "engine/FlechirVb.h"
#include "lexicon/LstVerbe.h"

namespace rorur::cli {

namespace {

constexpr std::string_view kResume =
    "  rorur-cli conjuguer [options] VERBE…   conjugue chaque verbe (« - » lit un verbe par ligne sur "
    "l'entrée standard)\n";

constexpr std::string_view kDetails =
    R"(Un verbe se tape comme dans la fenêtre de sélection : « aimer », « se méfier », « s'en aller »,
ou comme « lister » l'écrit : « méfier (se) ». Un verbe absent du lexique est suivi, sur la sortie
d'erreur, des verbes les plus proches (« finnir : Ce type de verbe doit appartenir à la liste.
Verbe proche : finir. ») ; un verbe en -er absent du lexique se conjugue quand même, comme un verbe
régulier du premier groupe, et son code de sortie reste 0.

Options de « conjuguer » :
  --voix active|passive|pronominale
  --auxiliaire avoir|etre     (verbes qui se conjuguent avec l'un ou l'autre)
  --feminin                   pronoms féminins (elle, elles)
  --forme affirmative|negative|interrogative|interronegative
  --rectifications            orthographe rectifiée de 1990
  --seconde-forme             seconde conjugaison des verbes qui en ont deux (payer, asseoir…)
  --format texte|tsv|json     texte (par défaut), une ligne par forme (tsv) ou JSON
  --lexique CHEMIN            lit un autre fichier de données

Format tsv : infinitif du lexique, numéro du temps (0 à 20), colonne (0 à 5), forme telle que
la grille la contient, séparés par des tabulations.
)";

// The format also decides whether a display grid is built at all (see Conjuguer and Cellule).
enum class TFormat { Texte, Tsv, Json };

struct TOptions {
  TDemandeVerbe demande;
  bool feminin = false;
  // An index into LibFormes; it is used both for the title and to choose the cells that are read.
  int forme = 0;
  bool rectifications = false;
  TFormat format = TFormat::Texte;
  std::string lexique;
  std::vector<std::string> verbes;
};

// The learner's reading of a cell: runs of spaces reduced, no space after an
// elided word ("j'aime", "qu'il").
TCelluleAffichage Lisible(std::string_view cellule) {
  // After ReduireEspaces, any space that follows an apostrophe is dropped, so "j' aime" becomes
  // "j'aime".
  TCelluleAffichage r = ReduireEspaces(cellule);
  TCelluleAffichage s;
  for (int i = 0; i < r.Longueur(); ++i) {
    if (r[i] == ' ' && i > 0 && r[i - 1] == '\'') continue;
    s.Ajouter(r[i]);
  }
  return s;
}

// The order in which a learner reads the tenses: each simple tense followed
// by its compound tense, mood by mood.
struct TGroupeTemps {
  TMode mode;
  std::array<int, 8> temps;
  // The number of entries of temps that are used. The six groups hold 8 + 4 + 3 + 2 + 2 + 2 = 21
  // tenses, matching the tense numbers 0 to 20 of the tsv format.
  int n;
};
constexpr std::array<TGroupeTemps, 6> kOrdreLecture = {{
    {ModeInd, {TpIndPre, TpIndPco, TpIndImp, TpIndPqp, TpIndPsi, TpIndPan, TpIndFsi, TpIndFan}, 8},
    {ModeSub, {TpSubPre, TpSubPas, TpSubImp, TpSubPqp}, 4},
    {ModeCnd, {TpCndPre, TpCndPf1, TpCndPf2}, 3},
    {ModeImp, {TpImpPre, TpImpPas}, 2},
    {ModeInf, {TpInfPre, TpInfPas}, 2},
    {ModePar, {TpParPre, TpParPas}, 2},
}};

// A single engine and a single display grid are reused for every verb of the run. The lexicon and
// the options are held by reference and must outlive the object.
class TConjugueur {
 public:
  TConjugueur(const TLexique& lexique, const TOptions& options, TSortie& sortie, std::ostream& erreurs)
      : lexique_(lexique), o_(options), out_(sortie), err_(erreurs), data_(moteur_) {
    moteur_.InfoEtre = lexique.InfoEtre();
    moteur_.NouvOrtho = options.rectifications ? 1 : 0;
    // GenrePronom is 3 for feminine pronouns and 0 otherwise, and it stays fixed for the whole
    // run.
    moteur_.GenrePronom = options.feminin ? 3 : 0;
    data_.CarEAccent = options.rectifications ? Car1252<"è">() : Car1252<"é">();
  }

  // Conjugates one typed verb (UTF-8); false when it was refused.
  bool Conjuguer(std::string_view tapeUtf8) {
    const std::optional<TVerbeTape> v = ResoudreVerbe(tapeUtf8, lexique_, o_.demande, out_, err_);
    // A refused verb is not conjugated; the caller goes on with the remaining verbs.
    if (!v) return false;
    ConjuguerVerbeTape(moteur_, *v);
    const TInfoVerbe& verbe = moteur_.VerbeCourant;
    // The elision flag must be set from the current verb before SetDesinence reads it.
    data_.bElision = VerbeElide(verbe.VbNom, verbe.VbEmploi.VbStatut);
    // With form 0 in tsv, the engine's own grid is read directly and SetDesinence is skipped. This
    // condition must match the one in Cellule, or stale cells of grille_ would be printed.
    if (o_.forme != 0 || o_.format != TFormat::Tsv) data_.SetDesinence(o_.forme, grille_);

    switch (o_.format) {
      case TFormat::Tsv: Tsv(v->Entree); break;
      case TFormat::Json: Json(v->Entree, verbe, v->Voix); break;
      case TFormat::Texte: Texte(verbe, v->Voix); break;
    }
    return true;
  }

  void DebutJson() { out_.Utf8("["); }
  // When no verb was written, the output is "[" followed by "]\n", that is "[]\n".
  void FinJson() { out_.Utf8(premierJson_ ? "]\n" : "\n]\n"); }

 private:
  std::string_view Cellule(int t, int p) const {
    if (o_.forme == 0 && o_.format == TFormat::Tsv)
      return moteur_.GrilleCnj[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)].Vue();
    return grille_[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)].Vue();
  }

  void Tsv(const std::string& entree) {
    // "entry<TAB>tense<TAB>column<TAB>" is written once per cell, then the cell.
    std::string tete = VersUtf8(entree);
    tete += '\t';
    // Everything up to here stays the same; each tense truncates back to this point and appends
    // its own digits.
    const std::size_t base = tete.size();
    for (int t = 0; t < NbTemps; ++t) {
      tete.resize(base);
      // Tense 12 appends "1" and then "2"; tenses below 10 get a single digit.
      if (t >= 10) tete += static_cast<char>('0' + t / 10);
      tete += static_cast<char>('0' + t % 10);
      tete += "\t0\t";
      for (int p = 0; p < NbPersonnes; ++p) {
        auto c = Cellule(t, p);
        if (c.empty()) continue;
        // The column digit replaces the placeholder 0 just before the final tab: for "aimer",
        // tense 12 and column 4, the head becomes "aimer\t12\t4\t".
        tete[tete.size() - 2] = static_cast<char>('0' + p);
        out_.Ligne(tete, c);
      }
    }
  }

  void Titre(const TInfoVerbe& verbe, TVoix voix) {
    std::string nom = verbe.VbNom.Texte();
    // The pronominal infinitive as the engine writes it ("s'en aller").
    if (voix == vPronominale && !moteur_.GrilleCnj[TpInfPre][0].Vide())
      nom = moteur_.GrilleCnj[TpInfPre][0].Texte();
    out_.W(nom).Utf8(" — voix ").W(LibVoix[voix]);
    // The auxiliary appears in the title for the active voice only.
    if (voix == vActive) out_.Utf8(", auxiliaire ").W(InfosAuxiliaire[verbe.VbEmploi.VbAux].Infinitif);
    out_.Utf8(", forme ").W(LibFormes[static_cast<std::size_t>(o_.forme)]);
    if (o_.feminin) out_.Utf8(", au féminin");
    if (o_.rectifications) out_.Utf8(", orthographe rectifiée");
    out_.Car('\n');
  }

  void Texte(const TInfoVerbe& verbe, TVoix voix) {
    // Every verb after the first is preceded by a blank line.
    if (nbTextes_++ > 0) out_.Car('\n');
    Titre(verbe, voix);
    for (const auto& g : kOrdreLecture) {
      out_.Car('\n').W(LibModes[g.mode]).Car('\n');
      for (int k = 0; k < g.n; ++k) {
        const int t = g.temps[static_cast<std::size_t>(k)];
        out_.Utf8("  ").W(LibTempsMode[static_cast<std::size_t>(t)].Temps).Car('\n');
        for (int p = 0; p < NbPersonnes; ++p) {
          auto c = Cellule(t, p);
          if (!c.empty()) out_.Utf8("    ").W(Lisible(c)).Car('\n');
        }
      }
    }
  }

  void Json(const std::string& entree, const TInfoVerbe& verbe, TVoix voix) {
    // premierJson_ places a comma before every object except the first.
    out_.Utf8(premierJson_ ? "\n" : ",\n");
    premierJson_ = false;
    out_.Utf8("{\"verbe\": ").Json(verbe.VbNom).Utf8(", \"entree\": ").Json(entree);
    out_.Utf8(", \"modele\": ").Entier(verbe.VbEmploi.VbType);
    out_.Utf8(", \"voix\": ").Json(LibVoix[voix]);
    out_.Utf8(", \"auxiliaire\": ")
        .Json(InfosAuxiliaire[voix == vActive ? verbe.VbEmploi.VbAux : auxEtre].Infinitif);
    out_.Utf8(", \"forme\": ").Json(LibFormes[static_cast<std::size_t>(o_.forme)]);
    out_.Utf8(", \"feminin\": ").Utf8(o_.feminin ? "true" : "false");
    out_.Utf8(", \"rectifications\": ").Utf8(o_.rectifications ? "true" : "false");
    out_.Utf8(", \"temps\": [");
    for (int t = 0; t < NbTemps; ++t) {
      out_.Utf8(t ? ",\n  " : "\n  ");
      out_.Utf8("{\"indice\": ").Entier(t);
      out_.Utf8(", \"mode\": ").Json(LibTempsMode[static_cast<std::size_t>(t)].Mode);
      out_.Utf8(", \"temps\": ").Json(LibTempsMode[static_cast<std::size_t>(t)].Temps);
      out_.Utf8(", \"formes\": [");
      for (int p = 0; p < NbPersonnes; ++p) {
        if (p) out_.Utf8(", ");
        auto c = Cellule(t, p);
        // An empty cell becomes null, which keeps six slots per tense so that a slot's position is
        // its column.
        if (c.empty())
          out_.Utf8("null");
        else
          out_.Json(Lisible(c));
      }
      out_.Utf8("]}");
    }
    out_.Utf8("]}");
  }

  const TLexique& lexique_;
  const TOptions& o_;
  TSortie& out_;
  std::ostream& err_;
  TMoteurCnj moteur_;
  TDataCnj data_;
  TGrilleAffichage grille_{};
  int nbTextes_ = 0;
  bool premierJson_ = true;
};

int Conjuguer(TArguments& a, const TFlux& flux) {
  auto& [entree, sortie, erreurs] = flux;
  TOptions o;
  OptionLexique(a, o.lexique);
  // Every option must be declared before Lire is called; the first value refused stops the command
  // with a usage error.
  OptionsVerbeMontre(a, o.demande, o.feminin, o.forme, o.rectifications);
  a.Choix({"--format"}, "--format demande texte, tsv ou json.", "format inconnu", "texte, tsv ou json",
          {{"texte", TFormat::Texte}, {"tsv", TFormat::Tsv}, {"json", TFormat::Json}}, o.format);
  a.Positionnels([&](const std::string& verbe) {
    o.verbes.push_back(verbe);
    return std::string();
  });
  a.OptionInconnueSansNom();
  // A status returned here means that help or a usage error was printed, and the command stops
  // before loading the lexicon.
  if (const auto fin = a.Lire(sortie, erreurs)) return *fin;
  if (o.verbes.empty()) return ErreurUsage(erreurs, "indiquez au moins un verbe à conjuguer.");

  TLexique lexique;
  if (!ChargerLexique(lexique, o.lexique, erreurs)) return CodeLexique;
  TSortie out(sortie);
  TConjugueur conj(lexique, o, out, erreurs);
  bool ok = true;
  if (o.format == TFormat::Json) conj.DebutJson();
  for (const auto& v : o.verbes) {
    if (v == "-") {
      TLignesEntree lignes(entree);
      std::string ligne;
      while (lignes.Suivante(ligne)) {
        // Lines made only of blanks are skipped.
        if (Rogner(ligne).empty()) continue;
        // Conjuguer is called before the && so that a refused verb does not stop the verbs after
        // it.
        ok = conj.Conjuguer(ligne) && ok;
      }
      // The JSON array is closed and the output flushed before the status for a too-long line is
      // returned.
      if (lignes.TropLongue()) {
        if (o.format == TFormat::Json) conj.FinJson();
        out.Vider();
        return lignes.ErreurLigne(erreurs);
      }
    } else {
      ok = conj.Conjuguer(v) && ok;
    }
  }
  if (o.format == TFormat::Json) conj.FinJson();
  // The status is 1 when at least one verb was refused, even if the others were conjugated.
  return ok ? 0 : 1;
}

}  // namespace

// With an empty help text, "conjuguer --help" is assembled from kResume, kDetails and the shared
// footer.
extern const TCommande CommandeConjuguer = {"conjuguer", kResume, kDetails, {}, Conjuguer};

}  // namespace rorur::cli
