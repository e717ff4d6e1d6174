// "rorur-cli grille": conjugates plain lexicon lines (model, usage row,
// infinitive) exactly as written, without looking the verb up in the data
// file.  The lexicon builder uses it to try candidate models on a verb and to
// compare the engine's forms with other conjugation tables.
#include "Arguments.h"
#include "Sortie.h"

#include <istream>
#include <optional>
#include <ostream>
#include <sstream>

#include "consultation/Validation.h"
#include "core/Cp1252.h"
#include "engine/FlechirVb.h"
#include "lexicon/Emplois.h"

namespace rorur::cli {

namespace {

// Summary line for the command list; the lone dash is the only positional argument Grille accepts.
constexpr std::string_view kResume =
    "  rorur-cli grille -                     conjugue des lignes de lexique en clair (outil du lexique)\n";

constexpr std::string_view kAideGrille = R"(rorur-cli grille [options] -

Lit sur l'entrée standard des lignes « modèle<TAB>emploi<TAB>infinitif » (le format du
lexique en clair ; « # » commence un commentaire) et conjugue chaque verbe tel qu'il est écrit,
sans le chercher dans le lexique. Une entrée marquée « (se) » ou « (s') » est conjuguée à la voix
pronominale, les autres à la voix active.

Sortie : une ligne par forme, « n<TAB>temps<TAB>colonne<TAB>forme », où n est le rang de la
ligne de données (à partir de 0) et la forme la cellule telle que la grille la contient.

  --rectifications   orthographe rectifiée de 1990
  --seconde-forme    seconde conjugaison des verbes qui en ont deux ; les autres verbes ne
                     donnent aucune ligne
  --voix passive|pronominale
                     conjugue les verbes non pronominaux à cette voix ; ceux qui ne l'ont
                     pas ne donnent aucune ligne (ni les entrées pronominales au passif)
  --feminin          pronoms féminins (elle, elles)
  --auxiliaire avoir|etre
                     auxiliaire des verbes qui se conjuguent avec l'un ou l'autre
)";

// Splits a data line at its first two tabs, and the infinitive is the rest of the line. Each
// number must fill its whole field, so "12a" fails, and stoi failures (no digits, overflow) become
// false. The model must be 1 to 255 so it fits the byte it is stored in, and the usage row must
// index the usage table. Example: "12\t3\taimer" gives model 12, row 3, infinitive aimer.
bool LireLigne(const std::string& texte, int& modele, int& emploi, std::string& infinitif) {
  std::istringstream in(texte);
  std::string m, e;
  if (!std::getline(in, m, '\t') || !std::getline(in, e, '\t') || !std::getline(in, infinitif)) return false;
  try {
    std::size_t fin = 0;
    modele = std::stoi(m, &fin);
    if (fin != m.size()) return false;
    emploi = std::stoi(e, &fin);
    if (fin != e.size()) return false;
  } catch (...) {
    return false;
  }
  return modele >= 1 && modele <= 255 && emploi >= 0 && emploi < NbLignesEmplois;
}

int Grille(TArguments& a, const TFlux& flux) {
  auto& [entree, sortie, erreurs] = flux;
  bool rectifications = false, seconde = false, lireEntree = false, feminin = false;
  TVoix voixDemandee = vActive;
  std::optional<TAuxiliaire> auxiliaire;
  a.Drapeau({"--rectifications"}, rectifications);
  a.Drapeau({"--seconde-forme"}, seconde);
  a.Drapeau({"--feminin"}, feminin);
  a.Choix({"--voix"}, "--voix demande passive ou pronominale.", "voix inconnue", "passive ou pronominale",
          {{"passive", vPassive}, {"pronominale", vPronominale}}, voixDemandee);
  OptionAuxiliaire(a, auxiliaire);
  // Only "-" is accepted as a positional argument; any other word goes to OptionInconnue.
  a.Positionnels([&](const std::string& x) {
    if (x != "-") return a.OptionInconnue(x);
    lireEntree = true;
    return std::string();
  });
  // When Lire returns a code, the options ended the run and that code is the exit status.
  if (const auto fin = a.Lire(sortie, erreurs)) return *fin;
  if (!lireEntree) return ErreurUsage(erreurs, "« grille » lit ses verbes sur l'entrée standard (« - »).");

  // No lexicon is loaded, so this engine's entry for être is filled in here instead.
  TMoteurCnj moteur;
  // The passive conjugates "être" as the lexicon describes it: every person
  // and tense, compound tenses with avoir, an invariable participle.
  moteur.InfoEtre.VbNom = "être"_w;
  moteur.InfoEtre.VbEmploi.VbType = 2;
  moteur.InfoEtre.VbEmploi.VbAccordPp = 3;
  moteur.InfoEtre.VbEmploi.VbStatut = StIntransitif;
  moteur.InfoEtre.VbEmploi.VbPersonne = ToutesPersonnes;
  moteur.InfoEtre.VbEmploi.VbTpSimple = TousTpSimple;
  moteur.InfoEtre.VbEmploi.VbTpCompose = TousTpCompose;
  std::string texte, sortieTampon;
  // n is the rank of the current data line and starts at -1 so the first gets 0. numeroLigne
  // counts every line read, for error messages. code turns 1 after an unreadable line while
  // reading goes on.
  int n = -1, numeroLigne = 0, code = 0;
  TLignesEntree lignes(entree);
  while (lignes.Suivante(texte)) {
    ++numeroLigne;
    if (texte.empty() || texte[0] == '#') continue;
    // The rank is taken before the line is parsed, so an unreadable line still uses one and later
    // ranks stay those of the data lines. Example: a comment, a bad line, then "12\t3\taimer"
    // gives numeroLigne 3 and rank 1.
    ++n;
    int modele = 0, emploi = 0;
    std::string infinitif;
    auto w = LireLigne(texte, modele, emploi, infinitif) ? DepuisUtf8(infinitif) : std::nullopt;
    if (!w || w->empty()) {
      erreurs << "ligne " << numeroLigne << " : ligne illisible\n";
      code = 1;
      continue;
    }
    TRequeteCnj r;
    r.Verbe.VbNom = *w;
    r.Verbe.VbEmploi = DecodeEmploi(emploi);
    r.Verbe.VbEmploi.VbType = static_cast<std::uint8_t>(modele);
    // With --seconde-forme, verbs for which DeuxFormes is false give no line at all.
    if (seconde && !DeuxFormes(r.Verbe)) continue;
    r.Conjugaison = seconde ? TConjugaison::Seconde : TConjugaison::Premiere;
    // A name containing a space and an opening parenthesis, as in an entry marked (se), is
    // pronominal and keeps that voice whatever --voix asks.
    const bool pronominal = w->find(" (") != std::string::npos;
    if (pronominal && voixDemandee == vPassive) continue;
    r.Voix = pronominal ? vPronominale : voixDemandee;
    r.Feminin = feminin;
    r.Rectifications = rectifications;
    // The voice checks below look at the verb as VerbeDeRequete builds it from the request, not at
    // r.Verbe.
    const TInfoVerbe verbe = VerbeDeRequete(r);
    // Passive output needs a direct or indirect transitive status and AdmetPassif; other verbs are
    // skipped without a message.
    if (r.Voix == vPassive &&
        (!(verbe.VbEmploi.VbStatut & (StTransitifDirect | StTransitifIndirect)) || !AdmetPassif(verbe)))
      continue;
    if (r.Voix == vPronominale && !pronominal && !AdmetPronominal(verbe)) continue;
    // --auxiliaire only reaches active requests; passive and pronominal ones leave Auxiliaire
    // unset.
    if (r.Voix == vActive) r.Auxiliaire = auxiliaire;
    moteur.Conjuguer(r);
    // Cells are written tense by tense, then person by person within a tense; empty cells give no
    // line.
    for (int t = 0; t < NbTemps; ++t)
      for (int p = 0; p < NbPersonnes; ++p) {
        const auto c = moteur.GrilleCnj[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)].Vue();
        if (c.empty()) continue;
        sortieTampon += std::to_string(n) + '\t' + std::to_string(t) + '\t' + std::to_string(p) + '\t' +
                        VersUtf8(c) + '\n';
      }
    // Output is gathered and written once it passes 65536 bytes, so memory stays bounded on long
    // inputs.
    if (sortieTampon.size() > (1u << 16)) {
      sortie << sortieTampon;
      sortieTampon.clear();
      VerifierEcriture(sortie);  // a full disk stops the run
    }
  }
  sortie << sortieTampon;
  // The buffered forms are written before a line-too-long error is reported, so the lines before
  // it keep their output.
  if (lignes.TropLongue()) return lignes.ErreurLigne(erreurs);
  return code;
}

}  // namespace

// Registers the command under the word grille with its summary and help.
extern const TCommande CommandeGrille = {"grille", kResume, {}, kAideGrille, Grille};

}  // namespace rorur::cli
