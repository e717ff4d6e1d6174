// "rorur-cli imprimer" and "rorur-cli fiche": the tables of verbs, a booklet
// of the verbs of a list and a worksheet with its key, as PDF files laid out
// as the windows print them, on a machine without a display too.  A build
// without Qt reads their options, then says that it cannot print.
#include "Arguments.h"
#include "CriteresCli.h"
#include "Reglages.h"
#include "Sortie.h"
#include "VerbeTape.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

#include "consultation/EtatVue.h"
#include "core/Cp1252.h"
#include "exercises/OptionsTest.h"
#include "exercises/Tirage.h"
#include "impression/Fiche.h"
#include "impression/Livret.h"
#include "impression/PageVerbe.h"
#include "lexicon/LstVerbe.h"

#ifdef RORUR_IMPRESSION
#include "ExportPdf.h"
#endif

namespace rorur::cli {

namespace {

// The file could not be written: as for any output that cannot be written.
constexpr int CodeFichier = CodeEntreeSortie;
// This build cannot print.
constexpr int CodeSansImpression = 5;

// Two usage forms: typed verbs, or a list drawn from the lexicon.
constexpr std::string_view kResumeImprimer =
    "  rorur-cli imprimer [options] VERBE… --pdf FICHIER\n"
    "                                         écrit les tableaux de chaque verbe en PDF, une page par verbe\n"
    "  rorur-cli imprimer --liste [critères] --pdf FICHIER\n"
    "                                         écrit le livret des verbes de la liste (500 au plus)\n";

constexpr std::string_view kDetailsImprimer =
    R"(Options de « imprimer » :
  --pdf FICHIER               le fichier à écrire (obligatoire) ; il n'apparaît qu'entier
  --remplacer                 remplace le fichier s'il existe (sinon il est laissé tel quel)
  --voix, --auxiliaire, --feminin, --forme, --rectifications, --seconde-forme, --lexique
                              comme pour « conjuguer »
  --liste                     les verbes de la liste plutôt que des verbes tapés : tout le lexique,
                              ou les entrées qui répondent aux critères de « lister » (--modele,
                              --groupe, --auxiliaire, --emploi, --sauf…) ; un verbe par page dans
                              l'ordre alphabétique, avec un sommaire au-delà de dix verbes
  --frequence LISTE           avec --liste, les verbes de cette liste de fréquence (--liste de « lister »)
  --sauf-frequence LISTE      avec --liste, écarte les verbes de cette liste (--sauf-liste de « lister »)
Chaque page tient sur une feuille A4 : en-tête (infinitif, groupe, modèle, auxiliaire, emploi,
notes), les 21 temps groupés par mode comme dans la vue globale, pied de page (Rorur, la date,
le numéro de page). Le code de sortie est 4 quand le fichier n'a pas pu être écrit, 5 quand cette
version de rorur-cli a été construite sans Qt et ne sait pas imprimer.
)";

constexpr std::string_view kResumeFiche =
    "  rorur-cli fiche conjuguer|identifier|classer --questions N --pdf FICHIER\n"
    "                                         écrit une fiche d'exercices et son corrigé en PDF\n";

constexpr std::string_view kDetailsFiche =
    R"(Options de « fiche » :
  --questions N               le nombre de questions, de 5 à 100 (obligatoire)
  --pdf FICHIER               le fichier à écrire (obligatoire)
  --remplacer                 remplace le fichier s'il existe
  --graine N                  tirage reproductible (par défaut tiré de l'horloge ; la graine est
                              écrite au pied des pages et sur la sortie)
  --options CHEMIN            fichier d'options du programme (par défaut celui de rorur) : les
                              questions suivent les options de l'exercice telles qu'elles sont
  --lexique CHEMIN            lit un autre fichier de données
La fiche porte une ligne pour le nom et la date, les questions numérotées avec la place d'écrire,
puis le corrigé à partir d'une nouvelle page.
)";

// Written by both commands in a build without RORUR_IMPRESSION, after their arguments are checked.
constexpr std::string_view kSansQt =
    "rorur-cli : cette version a été construite sans Qt (-DRORUR_GUI=OFF) et ne sait pas écrire de "
    "PDF ; construisez rorur avec ses fenêtres pour imprimer.\n";

// demande carries the voice, auxiliary and second-form requests, which --liste refuses; criteres
// is only allowed with --liste.
struct TOptionsImprimer {
  TDemandeVerbe demande;
  bool feminin = false;
  int forme = FpAffirmative;
  bool rectifications = false;
  bool liste = false;
  bool remplacer = false;
  std::string pdf;
  std::string lexique;
  std::vector<std::string> verbes;
  TCriteresCli criteres;
};

#ifdef RORUR_IMPRESSION
// A file that could not be written: why, and how to replace one that is there.
int Echec(const TIssueImpression& r, std::ostream& erreurs) {
  // The message goes on one line, and when r.Existant is set it adds how to replace the file.
  // Returns CodeFichier.
  erreurs << "rorur-cli : " << VersUtf8(LigneTerminal(r.Message));
  if (r.Existant) erreurs << " ; --remplacer le remplace";
  erreurs << ".\n";
  return CodeFichier;
}

// Writes the booklet and says what was written.
int EcrireLivret(const TLivret& livret, const std::string& pdf, bool remplacer, const TFlux& flux) {
  // AssurerApplicationGraphique comes before EcrirePdf, which works through Qt types.
  AssurerApplicationGraphique();
  // A booklet opens on its contents; otherwise the first verb chooses.
  const auto orientation =
      livret.Verbes.size() > SommaireAuDela ? QPageLayout::Portrait : OrientationConseillee(livret.Page(0));
  // A booklet of one verb takes that verb as its title, any other "Conjugaison". EcrirePdf is
  // given PagesLivret and PeindreLivret as its two callbacks.
  const TIssueImpression r = EcrirePdf(
      pdf, remplacer, orientation,
      livret.Verbes.size() == 1 ? livret.Verbes[0] : QStringLiteral("Conjugaison"), {DateDuJour(), {}},
      [&](TDocument& d) { return PagesLivret(d, livret); },
      [&](TDocument& d) { return PeindreLivret(d, livret); });
  if (!r.Ok) return Echec(r, flux.erreurs);
  // Example: a count of 1 gives "1 page.", a count of 3 gives "3 pages.".
  flux.sortie << Visible(pdf) << " : " << r.Pages << (r.Pages > 1 ? " pages.\n" : " page.\n");
  return 0;
}

// Turns CP1252 text into a QString by way of UTF-8.
QString Q(std::string_view cp1252) { return QString::fromStdString(VersUtf8(cp1252)); }
#endif

// Checks every argument before the build-specific part, so usage errors give their code even
// without printing. With --liste it prints the lexicon entries matching the criteria; otherwise it
// prints the typed verbs, and "-" reads one per line.
int Imprimer(TArguments& a, const TFlux& flux) {
  auto& [entree, sortie, erreurs] = flux;
  TOptionsImprimer o;
  OptionLexique(a, o.lexique);
  OptionsVerbeMontre(a, o.demande, o.feminin, o.forme, o.rectifications);
  a.Drapeau({"--remplacer"}, o.remplacer);
  a.Valeur({"--pdf"}, "--pdf demande le chemin du fichier à écrire.", o.pdf);
  a.Drapeau({"--liste"}, o.liste);
  OptionsCriteres(a, o.criteres, false);
  a.Positionnels([&](const std::string& verbe) {
    o.verbes.push_back(verbe);
    return std::string();
  });
  if (const auto fin = a.Lire(sortie, erreurs)) return *fin;
  if (o.pdf.empty()) return ErreurUsage(erreurs, "indiquez le fichier à écrire : --pdf FICHIER.");
  if (o.liste) {
    // With --liste a word is refused even if it names a frequency list, and the message shows the
    // --frequence spelling.
    if (!o.verbes.empty())
      return ErreurUsage(erreurs, "avec --liste, les verbes viennent du lexique : « " + o.verbes.front() +
                                      " » est de trop (une liste de fréquence s'écrit --frequence " +
                                      o.verbes.front() + ").");
    if (o.demande.voix || o.demande.auxiliaire || o.demande.secondeForme)
      return ErreurUsage(erreurs, "--voix, --auxiliaire et --seconde-forme ne s'emploient pas avec --liste.");
  } else {
    if (CriteresDonnes(o.criteres))
      return ErreurUsage(erreurs, "les critères ne s'emploient qu'avec --liste.");
    if (o.verbes.empty()) return ErreurUsage(erreurs, "indiquez au moins un verbe à imprimer, ou --liste.");
  }
  std::optional<TCritereRecherche> critere;
  // An empty result from ControlerCriteres ends the run with the usage code; critere is only set
  // with --liste.
  if (o.liste && !(critere = ControlerCriteres(o.criteres, erreurs))) return CodeUsage;
#ifndef RORUR_IMPRESSION
  (void)entree;
  erreurs << kSansQt;
  return CodeSansImpression;
#else
  TLexique lexique;
  if (!ChargerLexique(lexique, o.lexique, erreurs)) return CodeLexique;
  // The frequency lists are checked only once the lexicon is loaded.
  if (o.liste && !ListesDisponibles(o.criteres, lexique, erreurs)) return CodeUsage;
  TLivret livret;
  if (o.liste) {
    const std::vector<int> positions = TFiltreCriteres(lexique).Filtrer(*critere);
    // RefusLivret gives an empty string when the count is accepted; otherwise its reason is
    // written and the run returns 1.
    const std::string refus = RefusLivret(static_cast<int>(positions.size()));
    if (!refus.empty()) {
      erreurs << "rorur-cli : " << VersUtf8(LigneTerminal(refus)) << ".\n";
      return 1;
    }
    for (int p : positions) livret.Verbes.push_back(Q(TitreEntree(lexique.Infinitif(p))));
    // positions is copied into the callback, while lexique and o are captured by reference and
    // live until EcrireLivret returns.
    livret.Page = [&, positions](std::size_t i) {
      return PageEntree(lexique, positions[i], o.rectifications, o.feminin, o.forme);
    };
    return EcrireLivret(livret, o.pdf, o.remplacer, flux);
  }

  // The verbs typed, in their order; a refused one is said and left out.
  TSortie out(sortie);
  std::vector<TVerbeTape> verbes;
  bool refus = false;
  // ResoudreVerbe decides each typed verb; one it refuses is left out and only sets refus.
  auto ajouter = [&](std::string_view tape) {
    if (auto v = ResoudreVerbe(tape, lexique, o.demande, out, erreurs))
      verbes.push_back(std::move(*v));
    else
      refus = true;
  };
  for (const std::string& v : o.verbes) {
    if (v != "-") {
      ajouter(v);
      continue;
    }
    TLignesEntree lignes(entree);
    std::string ligne;
    while (lignes.Suivante(ligne))
      if (!Rogner(ligne).empty()) ajouter(ligne);
    if (lignes.TropLongue()) return lignes.ErreurLigne(erreurs);
  }
  // Queued output is emptied before later messages on the error stream.
  out.Vider();
  // No accepted verb means exit 1 and no file.
  if (verbes.empty()) return 1;
  // Typed verbs obey the same maximum as a list, with the same message from RefusLivret.
  if (static_cast<int>(verbes.size()) > VerbesLivretMax) {
    erreurs << "rorur-cli : " << VersUtf8(LigneTerminal(RefusLivret(static_cast<int>(verbes.size()))))
            << ".\n";
    return 1;
  }
  // Each call builds a fresh engine and conjugates the verb. It then opens the view with the
  // chosen gender and sentence form and composes the page. It runs once per verb just below for
  // the titles, and livret.Page hands it to the printing code as well.
  auto page = [&](std::size_t i) {
    TMoteurCnj m;
    m.InfoEtre = lexique.InfoEtre();
    m.NouvOrtho = o.rectifications ? 1 : 0;
    ConjuguerVerbeTape(m, verbes[i]);
    TEtatVue etat(m);
    etat.Ouvrir();
    if (o.feminin) etat.ChangerGenre();
    etat.ChangerForme(o.forme);
    return ComposerPage(etat, &lexique);
  };
  for (std::size_t i = 0; i < verbes.size(); ++i) livret.Verbes.push_back(Q(page(i).Titre));
  livret.Page = page;
  const int code = EcrireLivret(livret, o.pdf, o.remplacer, flux);
  // A write failure's code comes first; a file written while some verbs were refused still exits
  // 1.
  return code != 0 ? code : refus ? 1 : 0;
#endif
}

// Needs an exercise name, a question count and a file, and the seed defaults to the clock.
// Questions follow the exercise options read from the options file.
int Fiche(TArguments& a, const TFlux& flux) {
  auto& [entree, sortie, erreurs] = flux;
  (void)entree;
  std::string exercice, pdf, lexique, fichierOptions;
  std::optional<long> questions;
  std::optional<std::uint32_t> graine;
  bool remplacer = false;
  OptionLexique(a, lexique);
  a.Valeur({"--options"}, "--options demande un chemin.", fichierOptions);
  a.Valeur({"--pdf"}, "--pdf demande le chemin du fichier à écrire.", pdf);
  a.Drapeau({"--remplacer"}, remplacer);
  const std::string bornes = "--questions demande un nombre de " + std::to_string(QuestionsFicheMin) + " à " +
                             std::to_string(QuestionsFicheMax) + ".";
  a.Valeur({"--questions"}, bornes, [&](const std::string& v) {
    // A value LireEntier does not return within QuestionsFicheMax, or one below QuestionsFicheMin,
    // is refused with the bounds message.
    questions = LireEntier(v, QuestionsFicheMax);
    if (!questions || *questions < QuestionsFicheMin) return bornes;
    return std::string();
  });
  a.Valeur({"--graine"}, "--graine demande un nombre de 0 à 4294967295.", [&](const std::string& v) {
    // The upper bound is the largest 32-bit unsigned value, so the cast to uint32_t keeps the
    // number.
    const auto n = LireEntier(v, 0xFFFFFFFFL);
    if (!n) return std::string("--graine demande un nombre de 0 à 4294967295.");
    graine = static_cast<std::uint32_t>(*n);
    return std::string();
  });
  a.Positionnels([&](const std::string& x) {
    // A second positional word is refused, since a sheet holds one exercise.
    if (!exercice.empty()) return "un seul exercice à la fois : « " + x + " ».";
    exercice = x;
    return std::string();
  });
  if (const auto fin = a.Lire(sortie, erreurs)) return *fin;
  TExerciceFiche ex{};
  // An exercise name that ExerciceDeNom does not know is a usage error.
  if (!ExerciceDeNom(exercice, ex))
    return ErreurUsage(erreurs, "indiquez l'exercice : conjuguer, identifier ou classer.");
  if (!questions) return ErreurUsage(erreurs, "indiquez le nombre de questions : " + bornes);
  if (pdf.empty()) return ErreurUsage(erreurs, "indiquez le fichier à écrire : --pdf FICHIER.");
#ifndef RORUR_IMPRESSION
  (void)graine;
  (void)remplacer;
  erreurs << kSansQt;
  return CodeSansImpression;
#else
  TReglagesCli reglages(erreurs);
  // Options that cannot be loaded end the run with the usage code.
  if (!reglages.Charger(fichierOptions)) return CodeUsage;
  const TOptionsProgramme& r = reglages.Reglages();
  TLexique lex;
  if (!ChargerLexique(lex, lexique, erreurs)) return CodeLexique;
  // Without --graine the seed comes from the clock. It is printed at the end and in the page
  // footer, so a sheet can be drawn again.
  const std::uint32_t g = graine ? *graine : GraineHorloge();
  // OptionsFiche picks, for the chosen exercise, among the three exercise settings of the options
  // file.
  const TResultatFiche f =
      ComposerFiche(lex, r.NouvOrtho, ex, OptionsFiche(ex, r.ParamTestCl, r.ParamTestId, r.ParamTestCn),
                    static_cast<int>(*questions), g);
  // Any result other than TirageReussi is reported with MsgAucunVerbeOptions and exits 1 without a
  // file.
  if (f.Code != TirageReussi) {
    erreurs << "rorur-cli : " << VersUtf8(LigneTerminal(MsgAucunVerbeOptions)) << "\n";
    return 1;
  }
  // An incomplete sheet is still written with the questions it has, after a warning.
  if (f.Incomplete)
    erreurs << "rorur-cli : les options ne laissent que " << f.Fiche.Questions.size()
            << " verbes à classer ; la fiche n'en compte pas plus.\n";
  AssurerApplicationGraphique();
  // The footer carries the date and the seed. The counting callback uses PagesFiche, and the
  // painting one always reports success.
  const TIssueImpression resultat = EcrirePdf(
      pdf, remplacer, QPageLayout::Portrait, TitreDocument(f.Fiche),
      {DateDuJour(), QStringLiteral("graine %1").arg(g)}, [&](TDocument& d) { return d.PagesFiche(f.Fiche); },
      [&](TDocument& d) {
        d.Fiche(f.Fiche);
        return true;
      });
  if (!resultat.Ok) return Echec(resultat, erreurs);
  sortie << Visible(pdf) << " : " << resultat.Pages << " pages, graine " << g << ".\n";
  return 0;
#endif
}

}  // namespace

// Registers both print commands with their summaries and detailed help.
extern const TCommande CommandeImprimer = {"imprimer", kResumeImprimer, kDetailsImprimer, {}, Imprimer};
extern const TCommande CommandeFiche = {"fiche", kResumeFiche, kDetailsFiche, {}, Fiche};

}  // namespace rorur::cli
