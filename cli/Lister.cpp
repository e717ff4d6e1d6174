// "rorur-cli lister": the lexicon in its order, narrowed by the criteria of
// the search dialog, so that a teacher can script a list of verbs ("which
// verbs end in -cer?").  The checks and their messages are the dialog's.
#include "Lister.h"
#include "Sortie.h"

#include <array>
#include <optional>
#include <ostream>
#include <string_view>

#include "consultation/Criteres.h"
#include "consultation/Match.h"
#include "core/Cp1252.h"
#include "lexicon/LstVerbe.h"

namespace rorur::cli {

namespace {

constexpr std::string_view kAideLister = R"(rorur-cli lister [options]

Liste les entrées du lexique dans l'ordre alphabétique, toutes ou celles qui répondent aux
critères de la recherche de la fenêtre de sélection.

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
                        dubois-buyse (Echelle orthographique Dubois-Buyse)

Sortie :
  --format tsv|infinitifs
                        tsv (par défaut) : une ligne d'en-tête puis, par entrée, l'infinitif et
                        ses paramètres séparés par des tabulations ; infinitifs : une entrée par
                        ligne, telle que le lexique l'écrit (« méfier (se) »)
  --lexique CHEMIN      lit un autre fichier de données

Exemples :
  rorur-cli lister --format infinitifs --modele '*cer'
  rorur-cli lister --groupe 3 --auxiliaire etre --emploi intransitif
  rorur-cli lister --defectif --liste dubois-buyse
)";

struct TNomEmploi {
  std::string_view nom;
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

constexpr std::array<std::string_view, 3> kListes = {"dfg", "education-nationale", "dubois-buyse"};

std::optional<int> Emploi(std::string_view nom) {
  if (nom == "essentiellement-pronominal") nom = "pronominal";
  if (nom == "défectif") nom = "defectif";
  for (const auto& e : kEmplois)
    if (e.nom == nom) return e.indice;
  return std::nullopt;
}

std::optional<std::size_t> Liste(std::string_view nom) {
  if (nom == "education") nom = "education-nationale";
  for (std::size_t k = 0; k < kListes.size(); ++k)
    if (kListes[k] == nom) return k;
  return std::nullopt;
}

}  // namespace

int Lister(const std::vector<std::string>& a, std::ostream& sortie, std::ostream& erreurs) {
  std::string chemin;
  bool infinitifs = false;
  TChoixCriteres choix;
  std::optional<std::array<bool, 3>> groupes;
  // A feature or a list both required and excluded is a contradiction.
  auto poser = [](TEtatCase& etat, TEtatCase voulu) {
    if (etat != TEtatCase::Indifferent && etat != voulu) return false;
    etat = voulu;
    return true;
  };

  for (std::size_t i = 1; i < a.size(); ++i) {
    const std::string& x = a[i];
    auto valeur = [&](std::string& v) {
      if (i + 1 >= a.size()) return false;
      v = a[++i];
      return true;
    };
    std::string v;
    if (x == "--help" || x == "-h") {
      sortie << kAideLister;
      return 0;
    } else if (x == "--lexique") {
      if (!valeur(chemin)) return ErreurUsage(erreurs, "--lexique demande un chemin.");
    } else if (x == "--format") {
      if (!valeur(v)) return ErreurUsage(erreurs, "--format demande tsv ou infinitifs.");
      if (v == "tsv")
        infinitifs = false;
      else if (v == "infinitifs")
        infinitifs = true;
      else
        return ErreurUsage(erreurs, "format inconnu : « " + v + " » (tsv ou infinitifs).");
    } else if (x == "--modele" || x == "--modèle") {
      if (!valeur(v)) return ErreurUsage(erreurs, "--modele demande un modèle, par exemple « *cer ».");
      // The pattern box writes in lower case.
      const auto w = DepuisUtf8(v);
      if (!w) return ErreurUsage(erreurs, VersUtf8(MessageModele(ModeleCaractereInvalide)));
      choix.Forme = MinusculesCp1252(*w);
      if (Rogner(choix.Forme).size() > TCritereRecherche::LongueurMaxForme)
        return ErreurUsage(erreurs, "le modèle compte au plus 35 caractères.");
    } else if (x == "--groupe") {
      if (!valeur(v)) return ErreurUsage(erreurs, "--groupe demande 1, 2 ou 3.");
      if (!groupes) groupes = std::array<bool, 3>{false, false, false};
      for (std::size_t debut = 0; debut <= v.size();) {
        const std::size_t fin = std::min(v.find(',', debut), v.size());
        const std::string g = v.substr(debut, fin - debut);
        if (g != "1" && g != "2" && g != "3")
          return ErreurUsage(erreurs, "groupe inconnu : « " + g + " » (1, 2 ou 3).");
        (*groupes)[static_cast<std::size_t>(g[0] - '1')] = true;
        debut = fin + 1;
      }
    } else if (x == "--auxiliaire") {
      if (!valeur(v)) return ErreurUsage(erreurs, "--auxiliaire demande avoir, etre ou avoir-et-etre.");
      if (v == "avoir")
        choix.Auxiliaire = 0;
      else if (v == "avoir-et-etre" || v == "avoir-et-être")
        choix.Auxiliaire = 1;
      else if (v == "etre" || v == "être")
        choix.Auxiliaire = 2;
      else if (v == "avoir-ou-etre" || v == "avoir-ou-être")
        choix.Auxiliaire = 3;
      else
        return ErreurUsage(erreurs, "auxiliaire inconnu : « " + v + " » (avoir, etre ou avoir-et-etre).");
    } else if (x == "--emploi" || x == "--sauf") {
      if (!valeur(v)) return ErreurUsage(erreurs, x + " demande un emploi, par exemple « intransitif ».");
      const auto e = Emploi(v);
      if (!e) return ErreurUsage(erreurs, "emploi inconnu : « " + v + " ».");
      TEtatCase& etat = *e < 0 ? choix.PpInvariable : choix.Emplois[static_cast<std::size_t>(*e)];
      if (!poser(etat, x == "--emploi" ? TEtatCase::Exige : TEtatCase::Exclu))
        return ErreurUsage(erreurs, "l'emploi « " + v + " » est à la fois demandé et écarté.");
    } else if (x == "--liste" || x == "--sauf-liste") {
      if (!valeur(v)) return ErreurUsage(erreurs, x + " demande dfg, education-nationale ou dubois-buyse.");
      const auto k = Liste(v);
      if (!k)
        return ErreurUsage(erreurs,
                           "liste inconnue : « " + v + " » (dfg, education-nationale ou dubois-buyse).");
      if (!poser(choix.Frequences[*k], x == "--liste" ? TEtatCase::Exige : TEtatCase::Exclu))
        return ErreurUsage(erreurs, "la liste « " + v + " » est à la fois demandée et écartée.");
    } else if (x.size() > 2 && x.starts_with("--") && Emploi(x.substr(2))) {
      const auto e = Emploi(x.substr(2));
      TEtatCase& etat = *e < 0 ? choix.PpInvariable : choix.Emplois[static_cast<std::size_t>(*e)];
      if (!poser(etat, TEtatCase::Exige))
        return ErreurUsage(erreurs, "l'emploi « " + x.substr(2) + " » est à la fois demandé et écarté.");
    } else {
      return ErreurUsage(erreurs, "option inconnue pour « lister » : « " + x + " ».");
    }
  }
  if (groupes) choix.Groupes = *groupes;

  // The dialog's checks, with its messages.
  const TControleCriteres controle = ControlerChoix(choix);
  if (!controle.Ok) return ErreurUsage(erreurs, VersUtf8(controle.Message));

  TLexique lexique;
  if (!ChargerLexique(lexique, chemin, erreurs)) return 3;
  const std::vector<int> gardees = TFiltreCriteres(lexique).Filtrer(controle.Critere);

  TSortie out(sortie);
  if (infinitifs) {
    for (int i : gardees) out.W(lexique.Infinitif(i)).Car('\n');
    return 0;
  }
  out.Utf8(
      "#infinitif\tmodele\ttypeaux\taux\taccordpp\tstatut\tpersonnes\ttpsimples\ttpcomposes\tfrequence\trecti"
      "on\n");
  for (int i : gardees) {
    const auto& p = lexique.ParamVerbe(i);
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
        .Car('\n');
  }
  return 0;
}

}  // namespace rorur::cli
