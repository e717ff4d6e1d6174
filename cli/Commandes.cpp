#include "Commandes.h"
#include "Grille.h"
#include "Statistiques.h"

#include "Corriger.h"
#include "Exercice.h"
#include "Identifier.h"
#include "Lister.h"
#include "Sortie.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>

#include "consultation/Validation.h"
#include "consultation/VerbesProches.h"
#include "core/Chemins.h"
#include "core/Cp1252.h"
#include "engine/DataCnj.h"
#include "engine/FlechirVb.h"
#include "lexicon/LstVerbe.h"

namespace rorur::cli {

namespace {

constexpr std::string_view kAide = R"(rorur-cli — conjugaison des verbes français en ligne de commande

Utilisation :
  rorur-cli conjuguer [options] VERBE…   conjugue chaque verbe (« - » lit un verbe par ligne sur l'entrée standard)
  rorur-cli identifier [options] FORME…  retrouve l'infinitif, le mode, le temps, la personne et la
                                         voix de chaque forme conjuguée (« - » lit une forme par ligne)
  rorur-cli corriger [options] VERBE TEMPS PERSONNE RÉPONSE
                                         corrige une réponse à l'exercice de conjugaison (« - » lit
                                         une question par ligne : les quatre champs séparés par des tabulations)
  rorur-cli exercice conjuguer|identifier|classer [options]
                                         fait l'exercice dans le terminal, avec les options enregistrées
  rorur-cli lister [critères]            liste les entrées du lexique, toutes ou celles qui répondent
                                         aux critères (« rorur-cli lister --help » pour les critères)
  rorur-cli statistiques [--lexique CHEMIN]  compte les entrées par groupe, modèle, auxiliaire, emploi
  rorur-cli grille -                     conjugue des lignes de lexique en clair (outil du lexique)
  rorur-cli --help                       affiche cette aide
  rorur-cli --version                    affiche la version

Un verbe se tape comme dans la fenêtre de sélection : « aimer », « se méfier », « s'en aller »,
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

Une forme à identifier est un mot (« eûmes »), un auxiliaire et un participe (« sont allées »),
ou une forme passive composée (« ont été prises »), avec ou sans ses pronoms : « nous eûmes »,
« qu'il vainquît », « je me suis lavé ». Les pronoms choisissent parmi les correspondances.

Options de « identifier » :
  --format texte|tsv          texte (par défaut) ou une ligne par correspondance (tsv)
  --rectifications            orthographe rectifiée de 1990
  --lexique CHEMIN            lit un autre fichier de données

Format tsv de « identifier » : forme, infinitif du lexique, voix, numéro du temps (0 à 20),
personne (0 à 5 ; forme du participe pour les participes), séparés par des tabulations.

Un verbe tapé suit les règles de la case de saisie : 25 caractères au plus, des lettres, l'espace,
l'apostrophe et le trait d'union ; les majuscules sont lues comme des minuscules. Une ligne lue sur
l'entrée standard compte au plus 4096 octets.

Options de « corriger » : --voix, --auxiliaire, --feminin, --rectifications, --lexique, comme
« conjuguer ». TEMPS (0 à 20) et PERSONNE (colonne 0 à 5) se numérotent comme dans le format tsv
de « conjuguer ». Le diagnostic s'écrit tel que l'exercice l'affiche (« Tout est juste. »,
« Vous avez oublié d'élider le pronom. ») ; les majuscules de la réponse se lisent en minuscules.
Code de sortie 0 quand la réponse est acceptée, 1 sinon.

Options de « exercice » :
  --options CHEMIN            fichier d'options du programme (par défaut celui de rorur) ; un
                              fichier nommé qui manque ou n'en est pas un arrête la commande (code 2)
  --graine N                  tirages reproductibles
  --questions N               s'arrête après N questions (par défaut : fin de l'entrée, Ctrl+D)
  --lexique CHEMIN            lit un autre fichier de données
Une ligne par réponse ; pour l'identification, une ligne par champ (infinitif, mode, temps,
personne) ; pour le classement, le groupe de chaque verbe (1, 2 ou 3). « ? » affiche l'aide,
« ! » la solution.

Codes de sortie : 0 succès, 1 un verbe refusé ou une forme non retrouvée, 2 erreur d'utilisation,
3 lexique illisible, 4 sortie impossible à écrire (disque plein…) ou ligne d'entrée trop longue.
)";

constexpr std::string_view kVersion = "rorur-cli 0.1.0\n";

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
constexpr std::string_view kMsgSeulementPronominal = "Ce verbe ne se conjugue qu'à la voix pronominale"_w;
constexpr std::string_view kMsgPasPassif = "Ce verbe ne se conjugue pas à la voix passive"_w;
constexpr std::string_view kMsgAuxActif =
    "L'auxiliaire ne se choisit qu'à la voix active : le passif et le pronominal se conjuguent avec être"_w;
constexpr std::string_view kMsgAuxAvoirSeul = "Ce verbe se conjugue uniquement avec l'auxiliaire avoir"_w;
constexpr std::string_view kMsgAuxEtreSeul = "Ce verbe se conjugue uniquement avec l'auxiliaire être"_w;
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
    moteur_.NouvOrtho = options.rectifications ? 1 : 0;
    moteur_.GenrePronom = options.feminin ? 3 : 0;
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
    if (o_.voix && *o_.voix != vPronominale && v.Voix == vPronominale)
      return Refus(tapeUtf8, kMsgSeulementPronominal);

    TInfoVerbe verbe = v.Verbe;
    auto& e = verbe.VbEmploi;
    if (e.VbType >= 210) e.VbType = 7;
    if (DeuxFormes(verbe)) AppliquerMorphologie(verbe, o_.secondeForme ? 1 : 0);
    if (v.Voix == vPronominale) verbe.VbNom = SansMarquePronominale(verbe.VbNom);

    TVoix voix = v.Voix;
    if (o_.voix == vPassive) {
      if (!(e.VbStatut & (StTransitifDirect | StTransitifIndirect)) || !AdmetPassif(verbe))
        return Refus(tapeUtf8, kMsgPasPassif);
      voix = vPassive;
    }
    if (o_.auxiliaire) {
      if (voix != vActive) return Refus(tapeUtf8, kMsgAuxActif);
      if (e.VbTypeAux == 1)
        e.VbAux = *o_.auxiliaire;
      else if (*o_.auxiliaire != e.VbAux)
        return Refus(tapeUtf8, e.VbAux == auxAvoir ? kMsgAuxAvoirSeul : kMsgAuxEtreSeul);
    }

    // The passive takes the participles of an active conjugation of the same verb.
    if (voix == vPassive) {
      TInfoVerbe actif = verbe;
      moteur_.Voix = vActive;
      moteur_.ConjuguerVerbe(actif);
    }
    moteur_.Voix = voix;
    moteur_.ConjuguerVerbe(verbe);
    moteur_.VerbeCourant = verbe;
    data_.bElision = VerbeElide(verbe.VbNom, e.VbStatut);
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

int Conjuguer(const TOptions& o, std::istream& entree, std::ostream& sortie, std::ostream& err) {
  if (o.verbes.empty()) return ErreurUsage(err, "indiquez au moins un verbe à conjuguer.");
  TLexique lexique;
  if (!ChargerLexique(lexique, o.lexique, err)) return CodeLexique;
  TSortie out(sortie);
  TConjugueur conj(lexique, o, out, err);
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
        return lignes.ErreurLigne(err);
      }
    } else {
      ok = conj.Conjuguer(v) && ok;
    }
  }
  if (o.format == TFormat::Json) conj.FinJson();
  return ok ? 0 : 1;
}

// The French reason of a failed write.
std::string RaisonEcriture(int erreur) {
  switch (erreur) {
    case ENOSPC: return "plus de place sur le disque";
    case EDQUOT: return "quota du disque dépassé";
    case EFBIG: return "fichier trop grand";
    case EPIPE: return "tube fermé";
    case EBADF: return "sortie fermée";
    case EACCES:
    case EPERM: return "accès refusé";
    case EIO: return "erreur d'entrée-sortie du disque";
    case 0: return "erreur d'écriture";
    default: return "erreur système " + std::to_string(erreur);
  }
}

int Commande(const std::vector<std::string>& a, std::istream& entree, std::ostream& sortie,
             std::ostream& erreurs);

int Commande(const std::vector<std::string>& a, std::istream& entree, std::ostream& sortie,
             std::ostream& erreurs) {
  if (a.empty()) return ErreurUsage(erreurs, "aucune commande.");
  if (a[0] == "--help" || a[0] == "-h" || a[0] == "aide") {
    sortie << kAide;
    return 0;
  }
  if (a[0] == "--version") {
    sortie << kVersion;
    return 0;
  }
  const std::string& commande = a[0];
  if (commande == "grille") return Grille(a, entree, sortie, erreurs);
  if (commande == "statistiques") return Statistiques(a, sortie, erreurs);
  if (commande == "identifier") return Identifier({a.begin() + 1, a.end()}, entree, sortie, erreurs);
  if (commande == "lister") return Lister(a, sortie, erreurs);
  if (commande == "corriger") return Corriger({a.begin() + 1, a.end()}, entree, sortie, erreurs);
  if (commande == "exercice") return Exercice({a.begin() + 1, a.end()}, entree, sortie, erreurs);
  if (commande != "conjuguer") return ErreurUsage(erreurs, "commande inconnue : « " + commande + " ».");

  TOptions o;
  auto valeur = [&](std::size_t& i, std::string& v) {
    if (i + 1 >= a.size()) return false;
    v = a[++i];
    return true;
  };
  for (std::size_t i = 1; i < a.size(); ++i) {
    const std::string& x = a[i];
    std::string v;
    if (x == "--help" || x == "-h") {
      sortie << kAide;
      return 0;
    } else if (x == "--lexique") {
      if (!valeur(i, o.lexique)) return ErreurUsage(erreurs, "--lexique demande un chemin.");
    } else if (x == "--voix") {
      if (!valeur(i, v)) return ErreurUsage(erreurs, "--voix demande active, passive ou pronominale.");
      if (v == "active")
        o.voix = vActive;
      else if (v == "passive")
        o.voix = vPassive;
      else if (v == "pronominale")
        o.voix = vPronominale;
      else
        return ErreurUsage(erreurs, "voix inconnue : « " + v + " » (active, passive ou pronominale).");
    } else if (x == "--auxiliaire") {
      if (!valeur(i, v)) return ErreurUsage(erreurs, "--auxiliaire demande avoir ou etre.");
      if (v == "avoir")
        o.auxiliaire = auxAvoir;
      else if (v == "etre" || v == "être")
        o.auxiliaire = auxEtre;
      else
        return ErreurUsage(erreurs, "auxiliaire inconnu : « " + v + " » (avoir ou etre).");
    } else if (x == "--feminin" || x == "--féminin") {
      o.feminin = true;
    } else if (x == "--forme") {
      if (!valeur(i, v)) return ErreurUsage(erreurs, "--forme demande une forme de phrase.");
      if (v == "affirmative")
        o.forme = 0;
      else if (v == "negative" || v == "négative")
        o.forme = 1;
      else if (v == "interrogative")
        o.forme = 2;
      else if (v == "interronegative" || v == "interronégative")
        o.forme = 3;
      else
        return ErreurUsage(erreurs, "forme inconnue : « " + v +
                                        " » (affirmative, negative, interrogative ou interronegative).");
    } else if (x == "--rectifications") {
      o.rectifications = true;
    } else if (x == "--seconde-forme") {
      o.secondeForme = true;
    } else if (x == "--format") {
      if (!valeur(i, v)) return ErreurUsage(erreurs, "--format demande texte, tsv ou json.");
      if (v == "texte")
        o.format = TFormat::Texte;
      else if (v == "tsv")
        o.format = TFormat::Tsv;
      else if (v == "json")
        o.format = TFormat::Json;
      else
        return ErreurUsage(erreurs, "format inconnu : « " + v + " » (texte, tsv ou json).");
    } else if (x.size() > 1 && x[0] == '-' && x != "-") {
      return ErreurUsage(erreurs, "option inconnue : « " + x + " ».");
    } else {
      o.verbes.push_back(x);
    }
  }
  return Conjuguer(o, entree, sortie, erreurs);
}

// The command line with its accents joined to their letters (« e » + U+0302
// is « ê »), so that every word, option value and verb reads as typed on a
// French keyboard.  A path is a name of the file system, taken byte for byte.
std::vector<std::string> Composes(const std::vector<std::string>& a) {
  std::vector<std::string> r;
  r.reserve(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    const bool chemin = i > 0 && (a[i - 1] == "--lexique" || a[i - 1] == "--options");
    r.push_back(chemin ? a[i] : ComposerUtf8(a[i]));
  }
  return r;
}

}  // namespace

int Executer(const std::vector<std::string>& arguments, std::istream& entree, std::ostream& sortie,
             std::ostream& erreurs) {
  // Every command's output, its help included, is checked here: what could
  // not be written is said, and the status tells it.
  TTamponVerifie tampon(sortie.rdbuf());
  std::ostream verifiee(&tampon);
  int code = 0;
  try {
    code = Commande(Composes(arguments), entree, verifiee, erreurs);
    VerifierEcriture(verifiee);
  } catch (const ErreurEcriture& e) {
    sortie.setstate(std::ios::badbit);
    const int erreur = tampon.Erreur() != 0 ? tampon.Erreur() : e.erreur;
    erreurs << "rorur-cli : écriture impossible sur la sortie standard (" << RaisonEcriture(erreur) << ").\n";
    erreurs.flush();
    return CodeEntreeSortie;
  }
  return code;
}

}  // namespace rorur::cli
