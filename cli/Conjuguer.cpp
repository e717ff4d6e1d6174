// "rorur-cli conjuguer": every form of typed verbs, as text, one line per
// form (tsv) or JSON.
#include "Arguments.h"
#include "Sortie.h"
#include "VoixTapee.h"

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

enum class TFormat { Texte, Tsv, Json };

struct TOptions {
  std::optional<TVoix> voix;
  std::optional<TAuxiliaire> auxiliaire;
  bool feminin = false;
  int forme = 0;
  bool rectifications = false;
  bool secondeForme = false;
  TFormat format = TFormat::Texte;
  std::string lexique;
  std::vector<std::string> verbes;
};

// French texts of the tool (Windows-1252, like the program's other messages).
constexpr std::string_view kMsgConjugueRegulier =
    "Ce verbe n'est pas dans la liste ; il est conjugué comme un verbe régulier du premier groupe"_w;

// A message ("\r" separates lines) as one line of the terminal.
std::string Ligne(std::string_view msg) {
  std::string r;
  for (char c : msg) {
    if (c == '\r') {
      if (!r.empty() && r.back() != ' ') r.push_back(' ');
    } else if (!(c == ' ' && !r.empty() && r.back() == ' ')) {
      r.push_back(c);
    }
  }
  return r;
}

// The learner's reading of a cell: runs of spaces reduced, no space after an
// elided word ("j'aime", "qu'il").
TCelluleAffichage Lisible(std::string_view cellule) {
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

class TConjugueur {
 public:
  TConjugueur(const TLexique& lexique, const TOptions& options, TSortie& sortie, std::ostream& erreurs)
      : lexique_(lexique), o_(options), out_(sortie), err_(erreurs), data_(moteur_) {
    moteur_.InfoEtre = lexique.InfoEtre();
    data_.CarEAccent = options.rectifications ? Car1252<"è">() : Car1252<"é">();
  }

  // Conjugates one typed verb (UTF-8); false when it was refused.
  bool Conjuguer(std::string_view tapeUtf8) {
    auto tape = DepuisUtf8(tapeUtf8);
    if (!tape) return Refus(tapeUtf8, MsgCaracteres);
    // An entry as "lister" writes it ("méfier (se)", "abader (s')") is the
    // pronominal infinitive "se méfier", "s'abader"; then the rules of the
    // box where a verb is typed: length, characters, case.
    const TTexteTape t = ControlerTexteTape(AvecPronomEnTete(Rogner(*tape)));
    if (!t.Ok) return Refus(tapeUtf8, t.Message);
    const std::string& texte = t.Texte;
    std::string verifie = texte;
    TVerification v = VerifierSaisie(verifie, lexique_);
    if (!v.Ok) return Refus(tapeUtf8, v, verifie);
    if (o_.voix == vPronominale && v.Voix != vPronominale) {
      // As if typed after "se " (or "s'" before a vowel or a mute h).
      std::string nom = std::string(Rogner(texte));
      const bool elide = VerbeElide(nom, v.Verbe.VbEmploi.VbStatut);
      verifie = (elide ? "s'" : "se ") + nom;
      v = VerifierSaisie(verifie, lexique_);
      if (!v.Ok) return Refus(tapeUtf8, v, verifie);
    }
    if (v.HorsLexique) {
      // Conjugated as a regular -er verb; the verbs near it are said.
      const std::string proches = LigneVerbesProches(VerbesProches(verifie, lexique_));
      if (!proches.empty()) {
        out_.Vider();
        err_ << Visible(tapeUtf8) << " : " << VersUtf8(Ligne(kMsgConjugueRegulier)) << ". "
             << VersUtf8(proches) << ".\n";
      }
    }
    TRequeteCnj r;
    r.Verbe = v.Verbe;
    r.Voix = v.Voix;
    r.Feminin = o_.feminin;
    r.Rectifications = o_.rectifications;
    r.Conjugaison = o_.secondeForme ? TConjugaison::Seconde : TConjugaison::Premiere;
    const std::string_view refus = ChoisirVoixEtAuxiliaire(r, o_.voix, o_.auxiliaire);
    if (!refus.empty()) return Refus(tapeUtf8, refus);

    moteur_.Conjuguer(r);
    const TInfoVerbe& verbe = moteur_.VerbeCourant;
    const TVoix voix = r.Voix;
    data_.bElision = VerbeElide(verbe.VbNom, verbe.VbEmploi.VbStatut);
    if (o_.forme != 0 || o_.format != TFormat::Tsv) data_.SetDesinence(o_.forme, grille_);

    switch (o_.format) {
      case TFormat::Tsv: Tsv(v.s); break;
      case TFormat::Json: Json(v.s, verbe, voix); break;
      case TFormat::Texte: Texte(verbe, voix); break;
    }
    return true;
  }

  void DebutJson() { out_.Utf8("["); }
  void FinJson() { out_.Utf8(premierJson_ ? "]\n" : "\n]\n"); }

 private:
  bool Refus(std::string_view tapeUtf8, std::string_view message, std::string_view proches = {}) {
    out_.Vider();
    err_ << Visible(tapeUtf8) << " : " << VersUtf8(Ligne(message)) << ".";
    if (!proches.empty()) err_ << " " << VersUtf8(proches) << ".";
    err_ << "\n";
    return false;
  }
  // A refused verb that the lexicon lacks is followed by the verbs near it.
  bool Refus(std::string_view tapeUtf8, const TVerification& v, std::string_view verifie) {
    if (!v.HorsLexique) return Refus(tapeUtf8, v.Message);
    return Refus(tapeUtf8, v.Message, LigneVerbesProches(VerbesProches(verifie, lexique_)));
  }

  std::string_view Cellule(int t, int p) const {
    if (o_.forme == 0 && o_.format == TFormat::Tsv)
      return moteur_.GrilleCnj[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)].Vue();
    return grille_[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)].Vue();
  }

  void Tsv(const std::string& entree) {
    // "entry<TAB>tense<TAB>column<TAB>" is written once per cell, then the cell.
    std::string tete = VersUtf8(entree);
    tete += '\t';
    const std::size_t base = tete.size();
    for (int t = 0; t < NbTemps; ++t) {
      tete.resize(base);
      if (t >= 10) tete += static_cast<char>('0' + t / 10);
      tete += static_cast<char>('0' + t % 10);
      tete += "\t0\t";
      for (int p = 0; p < NbPersonnes; ++p) {
        auto c = Cellule(t, p);
        if (c.empty()) continue;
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
    if (voix == vActive) out_.Utf8(", auxiliaire ").W(InfosAuxiliaire[verbe.VbEmploi.VbAux].Infinitif);
    out_.Utf8(", forme ").W(LibFormes[static_cast<std::size_t>(o_.forme)]);
    if (o_.feminin) out_.Utf8(", au féminin");
    if (o_.rectifications) out_.Utf8(", orthographe rectifiée");
    out_.Car('\n');
  }

  void Texte(const TInfoVerbe& verbe, TVoix voix) {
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
  OptionVoix(a, o.voix);
  OptionAuxiliaire(a, o.auxiliaire);
  a.Drapeau({"--feminin", "--féminin"}, o.feminin);
  a.Choix({"--forme"}, "--forme demande une forme de phrase.", "forme inconnue",
          "affirmative, negative, interrogative ou interronegative",
          {{"affirmative", 0},
           {"negative", 1},
           {"négative", 1},
           {"interrogative", 2},
           {"interronegative", 3},
           {"interronégative", 3}},
          o.forme);
  a.Drapeau({"--rectifications"}, o.rectifications);
  a.Drapeau({"--seconde-forme"}, o.secondeForme);
  a.Choix({"--format"}, "--format demande texte, tsv ou json.", "format inconnu", "texte, tsv ou json",
          {{"texte", TFormat::Texte}, {"tsv", TFormat::Tsv}, {"json", TFormat::Json}}, o.format);
  a.Positionnels([&](const std::string& verbe) {
    o.verbes.push_back(verbe);
    return std::string();
  });
  a.OptionInconnueSansNom();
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
        if (Rogner(ligne).empty()) continue;
        ok = conj.Conjuguer(ligne) && ok;
      }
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
  return ok ? 0 : 1;
}

}  // namespace

extern const TCommande CommandeConjuguer = {"conjuguer", kResume, kDetails, {}, Conjuguer};

}  // namespace rorur::cli
