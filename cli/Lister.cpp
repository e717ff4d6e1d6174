// "rorur-cli lister": the lexicon in its order, narrowed by the criteria of
// the search dialog, so that a teacher can script a list of verbs ("which
// verbs end in -cer?").  The checks and their messages are the dialog's.
#include "Arguments.h"
#include "CriteresCli.h"
#include "Sortie.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string_view>

#include "consultation/Criteres.h"
#include "consultation/Match.h"
#include "core/Cp1252.h"
#include "lexicon/LstVerbe.h"
#include "lexicon/Usage.h"

namespace rorur::cli {

namespace {

constexpr std::string_view kResume =
    "  rorur-cli lister [critères]            liste les entrées du lexique, toutes ou celles qui répondent\n"
    "                                         aux critères (« rorur-cli lister --help » pour les critères)\n";

// The full help of the command; its option names and spellings must stay in step with those
// registered in OptionsCriteres and Lister, and its rule on lists nobody carries is the one
// ListesDisponibles enforces.
constexpr std::string_view kAideLister = R"(rorur-cli lister [options]

Liste les entrées du lexique dans l'ordre alphabétique (ou du plus courant au plus rare), toutes
ou celles qui répondent aux critères de la recherche de la fenêtre de sélection.

Critères :
  --modele MODELE       infinitifs de cette forme : « *cer », « re* », « ?ou* », « [a-c]* »,
                        « [!aeiou]*er » (au plus 35 caractères ; voir l'aide « Les modèles de
                        recherche ») ; un verbe pronominal y est pris sans « (se) »
  --groupe 1|2|3        garde ce groupe ; se répète ou s'écrit « 1,3 » (par défaut : les trois)
  --auxiliaire avoir|etre|avoir-et-etre
                        verbes conjugués seulement avec avoir, seulement avec être, ou avec l'un
                        et l'autre selon l'emploi (par défaut : indifférent)
  --emploi EMPLOI       garde les verbes qui ont cet emploi ; « --EMPLOI » dit la même chose
  --sauf EMPLOI         écarte les verbes qui ont cet emploi
                        EMPLOI : transitif-direct, transitif-indirect, intransitif, pronominal
                        (essentiellement pronominal), defectif, impersonnel,
                        participe-invariable
  --liste LISTE         garde les verbes de cette liste de fréquence
  --sauf-liste LISTE    écarte les verbes de cette liste
                        LISTE : dfg (Dictionnaire fondamental de la langue française),
                        education-nationale (Liste Education nationale française),
                        dubois-buyse (Echelle orthographique Dubois-Buyse),
                        courants (Verbes courants : classés « très courant » ou « courant »)
                        Une liste qu'aucun verbe du lexique ne porte (aujourd'hui dfg et
                        education-nationale) est refusée, comme sa case est estompée dans la
                        fenêtre.

Sortie :
  --tri alphabetique|frequence
                        ordre alphabétique (par défaut), ou du verbe le plus courant au plus
                        rare (à rang égal, dans l'ordre alphabétique)
  --format tsv|infinitifs
                        tsv (par défaut) : une ligne d'en-tête puis, par entrée, l'infinitif et
                        ses paramètres séparés par des tabulations, jusqu'à son rang d'usage
                        (1 pour le plus courant, 0 sans rang), sa classe (très courant, courant,
                        rare) et sa marque de verbe grossier (1) ; infinitifs : une entrée par
                        ligne, telle que le lexique l'écrit (« méfier (se) »)
  --lexique CHEMIN      lit un autre fichier de données

Exemples :
  rorur-cli lister --format infinitifs --modele '*cer'
  rorur-cli lister --groupe 3 --auxiliaire etre --emploi intransitif
  rorur-cli lister --defectif --liste dubois-buyse
  rorur-cli lister --format infinitifs --tri frequence --groupe 3 --liste courants
)";

struct TNomEmploi {
  std::string_view nom;
  // PoserEmploi reads a negative value as the past-participle box, so -1 is a real answer here,
  // not a failure.
  int indice;  // in TChoixCriteres::Emplois, or -1 for the past participle
};

constexpr std::array<TNomEmploi, 7> kEmplois = {{
    {"transitif-direct", 0},
    {"transitif-indirect", 1},
    {"intransitif", 2},
    {"pronominal", 3},
    {"defectif", 4},
    {"impersonnel", 5},
    {"participe-invariable", -1},
}};

// Position k is both the index into choix.Frequences and bit k of ListesPresentes(); reordering
// one without the other would test the wrong list.
constexpr std::array<std::string_view, 4> kListes = {"dfg", "education-nationale", "dubois-buyse",
                                                     "courants"};

// Other spellings of a usage's name.
struct TAutreNom {
  std::string_view nom, emploi;
};
constexpr std::array<TAutreNom, 2> kAutresNoms = {{
    {"essentiellement-pronominal", "pronominal"},
    {"défectif", "defectif"},
}};

// Rewrites an alias first, then searches linearly: "défectif" becomes "defectif" and gives 4,
// "participe-invariable" gives -1, and an unknown name gives nullopt.
std::optional<int> Emploi(std::string_view nom) {
  for (const auto& a : kAutresNoms)
    if (nom == a.nom) nom = a.emploi;
  for (const auto& e : kEmplois)
    if (e.nom == nom) return e.indice;
  return std::nullopt;
}

// Short forms are rewritten before the search: "courant" becomes "courants" and gives 3. Unknown
// names give nullopt.
std::optional<std::size_t> Liste(std::string_view nom) {
  if (nom == "education") nom = "education-nationale";
  if (nom == "verbes-courants" || nom == "courant") nom = "courants";
  for (std::size_t k = 0; k < kListes.size(); ++k)
    if (kListes[k] == nom) return k;
  return std::nullopt;
}

// A feature or a list both required and excluded is a contradiction.
bool Poser(TEtatCase& etat, TEtatCase voulu) {
  // Setting the same state twice passes, so "--emploi intransitif --intransitif" is accepted. The
  // opposite state is refused and leaves etat as it was.
  if (etat != TEtatCase::Indifferent && etat != voulu) return false;
  etat = voulu;
  return true;
}

// An empty string means success; otherwise it is the French message for the value.
std::string PoserEmploi(TChoixCriteres& choix, const std::string& nom, TEtatCase voulu) {
  const auto e = Emploi(nom);
  if (!e) return "emploi inconnu : « " + nom + " ».";
  // A reference is taken so that Poser changes the chosen box inside choix itself.
  TEtatCase& etat = *e < 0 ? choix.PpInvariable : choix.Emplois[static_cast<std::size_t>(*e)];
  if (!Poser(etat, voulu)) return "l'emploi « " + nom + " » est à la fois demandé et écarté.";
  return {};
}

std::string PoserListe(TChoixCriteres& choix, const std::string& nom, TEtatCase voulu) {
  const auto k = Liste(nom);
  if (!k) return "liste inconnue : « " + nom + " » (dfg, education-nationale, dubois-buyse ou courants).";
  if (!Poser(choix.Frequences[*k], voulu))
    return "la liste « " + nom + " » est à la fois demandée et écartée.";
  return {};
}

}  // namespace

// groupes is set by the first --groupe, so any group option counts even when it names all three
// groups. Otherwise a choice only counts when it differs from a default TChoixCriteres.
bool CriteresDonnes(const TCriteresCli& c) { return c.groupes || !(c.choix == TChoixCriteres{}); }

// listeFrequence decides whether --liste and --sauf-liste are accepted next to --frequence and
// --sauf-frequence, or whether only the latter two exist.
void OptionsCriteres(TArguments& a, TCriteresCli& c, bool listeFrequence) {
  TChoixCriteres& choix = c.choix;
  a.Valeur({"--modele", "--modèle"}, "--modele demande un modèle, par exemple « *cer ».",
           [&choix](const std::string& v) {
             // The pattern box writes in lower case.
             const auto w = DepuisUtf8(v);
             // A value whose conversion fails gets the dialog's message for an invalid character,
             // turned into UTF-8.
             if (!w) return VersUtf8(MessageModele(ModeleCaractereInvalide));
             // Lower-cased in Windows-1252, so "*CER" behaves like "*cer".
             choix.Forme = MinusculesCp1252(*w);
             // The length is measured on what Rogner keeps of the Windows-1252 text, so an
             // accented letter counts once rather than as its two UTF-8 bytes.
             if (Rogner(choix.Forme).size() > TCritereRecherche::LongueurMaxForme)
               return std::string("le modèle compte au plus 35 caractères.");
             return std::string();
           });
  a.Valeur({"--groupe"}, "--groupe demande 1, 2 ou 3.", [&c](const std::string& v) {
    // The first --groupe clears all three boxes, so "--groupe 3" keeps only group 3. With no
    // --groupe, groupes stays empty and choix keeps its own groups.
    if (!c.groupes) c.groupes = std::array<bool, 3>{false, false, false};
    // "<=" lets a trailing or lone comma yield an empty piece, which is refused. For "1,3": the
    // piece at 0..1 is "1", then debut becomes 2, fin becomes 3 and the piece is "3", then debut
    // becomes 4 and the loop stops.
    for (std::size_t debut = 0; debut <= v.size();) {
      const std::size_t fin = std::min(v.find(',', debut), v.size());
      const std::string g = v.substr(debut, fin - debut);
      if (g != "1" && g != "2" && g != "3") return "groupe inconnu : « " + g + " » (1, 2 ou 3).";
      (*c.groupes)[static_cast<std::size_t>(g[0] - '1')] = true;
      debut = fin + 1;
    }
    return std::string();
  });
  // Several spellings share one value, with and without the accent. The result lands in
  // choix.Auxiliaire, with 0 to 3 as the only values this option can set.
  a.Choix({"--auxiliaire"}, "--auxiliaire demande avoir, etre ou avoir-et-etre.", "auxiliaire inconnu",
          "avoir, etre ou avoir-et-etre",
          {{"avoir", 0},
           {"avoir-et-etre", 1},
           {"avoir-et-être", 1},
           {"etre", 2},
           {"être", 2},
           {"avoir-ou-etre", 3},
           {"avoir-ou-être", 3}},
          choix.Auxiliaire);
  // Both options go through PoserEmploi, so "--emploi X --sauf X" is caught as a contradiction
  // whatever their order.
  for (const char* x : {"--emploi", "--sauf"}) {
    const TEtatCase voulu = std::string_view(x) == "--emploi" ? TEtatCase::Exige : TEtatCase::Exclu;
    a.Valeur({x}, std::string(x) + " demande un emploi, par exemple « intransitif ».",
             [&choix, voulu](const std::string& v) { return PoserEmploi(choix, v, voulu); });
  }
  // x is the list spelling and y the frequence spelling of the same option.
  for (auto [x, y] : {std::pair{"--liste", "--frequence"}, std::pair{"--sauf-liste", "--sauf-frequence"}}) {
    const TEtatCase voulu = std::string_view(x) == "--liste" ? TEtatCase::Exige : TEtatCase::Exclu;
    // The message for a missing value names the spelling that is actually offered.
    const char* nom = listeFrequence ? x : y;
    auto action = [&choix, voulu](const std::string& v) { return PoserListe(choix, v, voulu); };
    const std::string manque =
        std::string(nom) + " demande dfg, education-nationale, dubois-buyse ou courants.";
    if (listeFrequence)
      a.Valeur({x, y}, manque, action);
    else
      a.Valeur({y}, manque, action);
  }
  // "--intransitif" says "--emploi intransitif".
  auto drapeauEmploi = [&](std::string_view nom) {
    // The name is copied into the action, which runs later, while the arguments are read.
    a.Drapeau({"--" + std::string(nom)},
              [&choix, n = std::string(nom)] { return PoserEmploi(choix, n, TEtatCase::Exige); });
  };
  for (const auto& e : kEmplois) drapeauEmploi(e.nom);
  for (const auto& e : kAutresNoms) drapeauEmploi(e.nom);
}

// Groups are copied into choix only when given, so ControlerChoix sees either the typed groups or
// the default.
std::optional<TCritereRecherche> ControlerCriteres(TCriteresCli& c, std::ostream& erreurs) {
  if (c.groupes) c.choix.Groupes = *c.groupes;
  // The dialog's checks, with its messages.
  const TControleCriteres controle = ControlerChoix(c.choix);
  if (!controle.Ok) {
    // The dialog's message is in Windows-1252; it is converted before ErreurUsage adds the help
    // hint.
    ErreurUsage(erreurs, VersUtf8(controle.Message));
    return std::nullopt;
  }
  return controle.Critere;
}

// Runs after loading, since it needs the lexicon. A list that is required or excluded is refused
// when its bit k is clear. For example, "--sauf-liste dfg" fails if bit 0 is clear.
bool ListesDisponibles(const TCriteresCli& c, const TLexique& lexique, std::ostream& erreurs) {
  for (std::size_t k = 0; k < kListes.size(); ++k)
    if (c.choix.Frequences[k] != TEtatCase::Indifferent && !((lexique.ListesPresentes() >> k) & 1u)) {
      ErreurUsage(erreurs, "la liste « " + std::string(kListes[k]) +
                               " » n'est pas disponible : aucun verbe du lexique n'en porte la marque.");
      return false;
    }
  return true;
}

namespace {

// Criteria are checked before the lexicon is loaded, so a usage error costs no load. Then come the
// list check, the filter, the optional sort and the output.
int Lister(TArguments& a, const TFlux& flux) {
  auto& [entree, sortie, erreurs] = flux;
  std::string chemin;
  bool infinitifs = false;
  bool parFrequence = false;
  TCriteresCli criteres;

  OptionLexique(a, chemin);
  a.Choix({"--format"}, "--format demande tsv ou infinitifs.", "format inconnu", "tsv ou infinitifs",
          {{"tsv", false}, {"infinitifs", true}}, infinitifs);
  a.Choix({"--tri"}, "--tri demande alphabetique ou frequence.", "tri inconnu", "alphabetique ou frequence",
          {{"alphabetique", false}, {"alphabétique", false}, {"frequence", true}, {"fréquence", true}},
          parFrequence);
  OptionsCriteres(a, criteres);
  // A value means the run ends here (help or an argument error) with that status.
  if (const auto fin = a.Lire(sortie, erreurs)) return *fin;
  const auto critere = ControlerCriteres(criteres, erreurs);
  if (!critere) return CodeUsage;

  TLexique lexique;
  if (!ChargerLexique(lexique, chemin, erreurs)) return 3;
  if (!ListesDisponibles(criteres, lexique, erreurs)) return CodeUsage;
  // Indices of the kept entries, in lexicon order.
  std::vector<int> gardees = TFiltreCriteres(lexique).Filtrer(*critere);
  if (parFrequence) {
    // The commonest first; a verb without a rank (an older data file) last.
    auto cle = [&](int i) {
      const unsigned r = RangUsage(lexique.Objet(i));
      // Rank 0 means no rank. It becomes 0x10000 so that it sorts after the ranks below that
      // value. For ranks 5, 0 and 2, the keys are 5, 65536 and 2, giving the order 2, 5, unranked.
      return r == 0 ? 0x10000u : r;
    };
    // A stable sort keeps alphabetical order among equal keys, as the help promises.
    std::stable_sort(gardees.begin(), gardees.end(), [&](int x, int y) { return cle(x) < cle(y); });
  }

  // A failed write throws ErreurEcriture; what remains in the buffer is written when out is
  // destroyed.
  TSortie out(sortie);
  if (infinitifs) {
    // Each infinitive is written as the lexicon holds it, "(se)" included, converted from
    // Windows-1252.
    for (int i : gardees) out.W(lexique.Infinitif(i)).Car('\n');
    return 0;
  }
  // The header is already UTF-8. Its columns must follow the order of the chain below.
  out.Utf8(
      "#infinitif\tmodele\ttypeaux\taux\taccordpp\tstatut\tpersonnes\ttpsimples\ttpcomposes\tfrequence\trecti"
      "on\trang\tclasse\tgrossier\n");
  for (int i : gardees) {
    const auto& p = lexique.ParamVerbe(i);
    const TObjVerbe& o = lexique.Objet(i);
    // One tab-separated row per entry: the parameter fields in header order, then the rank, the
    // class label and 1 or 0 for the vulgar mark.
    out.W(lexique.Infinitif(i))
        .Car('\t')
        .Entier(p.VbType)
        .Car('\t')
        .Entier(p.VbTypeAux)
        .Car('\t')
        .Entier(p.VbAux)
        .Car('\t')
        .Entier(p.VbAccordPp)
        .Car('\t')
        .Entier(static_cast<int>(p.VbStatut))
        .Car('\t')
        .Entier(p.VbPersonne)
        .Car('\t')
        .Entier(p.VbTpSimple)
        .Car('\t')
        .Entier(p.VbTpCompose)
        .Car('\t')
        .Entier(p.VbFrequence)
        .Car('\t')
        .Entier(p.VbRection)
        .Car('\t')
        .Entier(RangUsage(o))
        .Car('\t')
        .W(LibelleClasseUsage(ClasseUsage(o)))
        .Car('\t')
        .Entier(EstGrossier(o) ? 1 : 0)
        .Car('\n');
  }
  return 0;
}

}  // namespace

// The third field stays empty and the full help goes in the fourth; CommandeProgres fills the
// third instead.
extern const TCommande CommandeLister = {"lister", kResume, {}, kAideLister, Lister};

}  // namespace rorur::cli
