// "rorur-cli statistiques": what the lexicon holds, counted by group, model,
// auxiliary kind, status flag and frequency list.
#include "Arguments.h"
#include "Sortie.h"

#include <array>
#include <cstdio>
#include <map>
#include <ostream>
#include <string_view>

#include "core/Chemins.h"
#include "core/Cp1252.h"
#include "lexicon/LstVerbe.h"

namespace rorur::cli {

namespace {

constexpr std::string_view kResume =
    "  rorur-cli statistiques [--lexique CHEMIN]  compte les entrées par groupe, modèle, auxiliaire, "
    "emploi\n";

constexpr std::string_view kAideStatistiques = R"(rorur-cli statistiques [--lexique CHEMIN]

Compte les entrées du lexique par groupe, par modèle de conjugaison, par auxiliaire, par
indication d'emploi, par accord du participe passé et par liste de fréquence, et celles qui
ont des constructions.
)";

struct TLibelleBit {
  std::uint32_t bit;
  std::string_view libelle;
};

// The order here fixes both the order of the "Emploi" lines and the slot in statuts. A verb with
// several bits counts under each, so these lines can add up to more than the entries.
constexpr std::array<TLibelleBit, 10> kStatuts = {{
    {StTransitifDirect, "transitif direct"},
    {StTransitifIndirect, "transitif indirect"},
    {StIntransitif, "intransitif"},
    {StEssPronominal, "essentiellement pronominal"},
    {StPronSansAccord, "pronominal sans accord du participe"},
    {StDefectif, "défectif"},
    {StImpersonnel, "impersonnel"},
    {StHAspire, "h aspiré"},
    {StEleterE, "-eler/-eter en è (orthographe traditionnelle)"},
    {StSansPronominal, "transitif sans emploi pronominal"},
}};

// The bits are tested one by one, so an entry in two lists, for example VbFrequence 3, counts in
// the first two lines.
constexpr std::array<TLibelleBit, 3> kFrequences = {{
    {1, "Dictionnaire fondamental de la langue française"},
    {2, "Liste Education nationale française"},
    {4, "Echelle orthographique Dubois-Buyse"},
}};

// The slot is VbTypeAux itself (0 to 2), as the loop below indexes it.
constexpr std::array<std::string_view, 3> kAuxiliaires = {"avoir", "avoir ou être", "être"};
constexpr std::array<std::string_view, 3> kParticipes = {"accordé (e, s, es)", "accordé comme dû, dissous",
                                                         "invariable"};
constexpr std::array<std::string_view, 3> kGroupes = {"1er groupe", "2e groupe", "3e groupe"};

void Ligne(std::ostream& o, std::string_view libelle, int n) { o << "  " << libelle << " : " << n << "\n"; }

// Reads the options, then counts in one pass over the lexicon, then prints. It returns 0, the code
// Lire gives when it ends the command, or 3 when the lexicon fails to load.
int Statistiques(TArguments& a, const TFlux& flux) {
  auto& [entree, sortie, erreurs] = flux;
  std::string chemin;
  OptionLexique(a, chemin);
  if (const auto fin = a.Lire(sortie, erreurs)) return *fin;
  TLexique lexique;
  if (!ChargerLexique(lexique, chemin, erreurs)) return 3;

  std::array<int, 3> groupes{}, auxiliaires{}, participes{};
  std::array<int, kStatuts.size()> statuts{};
  std::array<int, kFrequences.size()> frequences{};
  std::map<int, int> modeles;
  int sansModele = 0, avecConstructions = 0;
  for (int i = 0; i < lexique.Nombre(); ++i) {
    const auto& p = lexique.ParamVerbe(i);
    // GroupeModele is only called for a known model. Group g goes to slot g-1, so the 3rd group
    // lands in slot 2.
    if (ModeleConnu(p.VbType))
      ++groupes[static_cast<std::size_t>(GroupeModele(p.VbType) - 1)];
    else
      ++sansModele;
    // Every model number is counted, known or not. The map keeps them ascending, so they print in
    // numeric order.
    ++modeles[p.VbType];
    // A VbTypeAux of 3 or more is counted nowhere, so the auxiliary lines can add up to less than
    // the entries.
    if (p.VbTypeAux < 3) ++auxiliaires[p.VbTypeAux];
    // Classes 0 and 1 have the regular forms, 2 those of dû and dissous; the
    // others none.
    ++participes[p.VbAccordPp <= 1 ? 0 : p.VbAccordPp == 2 ? 1 : 2];
    for (std::size_t k = 0; k < kStatuts.size(); ++k)
      if (p.VbStatut & kStatuts[k].bit) ++statuts[k];
    for (std::size_t k = 0; k < kFrequences.size(); ++k)
      if (p.VbFrequence & kFrequences[k].bit) ++frequences[k];
    if (p.VbRection != 0) ++avecConstructions;
  }

  sortie << "Entrées du lexique : " << lexique.Nombre() << "\n\nGroupes\n";
  for (std::size_t g = 0; g < groupes.size(); ++g) Ligne(sortie, kGroupes[g], groupes[g]);
  // This line appears only when some entry has an unknown model.
  if (sansModele) Ligne(sortie, "modèle inconnu", sansModele);
  sortie << "\nModèles de conjugaison\n";
  for (const auto& [modele, n] : modeles) {
    char numero[8];
    // %03d pads to three digits, so model 7 prints as "007". Larger numbers print whole up to
    // seven characters.
    std::snprintf(numero, sizeof numero, "%03d", modele);
    Ligne(sortie, numero, n);
  }
  sortie << "\nAuxiliaire\n";
  for (std::size_t k = 0; k < auxiliaires.size(); ++k) Ligne(sortie, kAuxiliaires[k], auxiliaires[k]);
  sortie << "\nEmploi\n";
  for (std::size_t k = 0; k < kStatuts.size(); ++k) Ligne(sortie, kStatuts[k].libelle, statuts[k]);
  sortie << "\nParticipe passé\n";
  for (std::size_t k = 0; k < participes.size(); ++k) Ligne(sortie, kParticipes[k], participes[k]);
  sortie << "\nListes de fréquence\n";
  for (std::size_t k = 0; k < kFrequences.size(); ++k) Ligne(sortie, kFrequences[k].libelle, frequences[k]);
  sortie << "\nEntrées avec des constructions : " << avecConstructions << "\n";
  return 0;
}

}  // namespace

// Ties the name "statistiques" to its summary line, its help text and the function above.
extern const TCommande CommandeStatistiques = {"statistiques", kResume, {}, kAideStatistiques, Statistiques};

}  // namespace rorur::cli
