// "rorur-cli exercice": the three exercises in the terminal, with the options
// stored by the desktop program.  When the input is the terminal, a prompt is
// written before each answer.  Exit status: 0, 1 when no question can be
// drawn under the options, 2 a usage error, 3 the lexicon could not be loaded.
#include "Arguments.h"
#include "Reglages.h"
#include "Sortie.h"

#include <unistd.h>

#include <iostream>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

#include "core/Chemins.h"
#include "core/Cp1252.h"
#include "core/FileUtil.h"
#include "core/Options.h"
#include "exercises/ExClassement.h"
#include "exercises/ExConjugaison.h"
#include "exercises/ExIdentification.h"
#include "exercises/OptionsTest.h"
#include "history/Historique.h"
#include "lexicon/LstVerbe.h"

namespace rorur::cli {

namespace {

// The summary line that the command list shows for "exercice", with the usage on the first line
// and a description aligned under it.
constexpr std::string_view kResume =
    "  rorur-cli exercice conjuguer|identifier|classer [options]\n"
    "                                         fait l'exercice dans le terminal, avec les options "
    "enregistrées\n";

// The help text for "exercice"; its statement that a named options file which is missing stops the
// command with code 2 matches the CodeUsage return after reglages.Charger fails.
constexpr std::string_view kDetails = R"(Options de « exercice » :
  --options CHEMIN            fichier d'options du programme (par défaut celui de rorur) ; un
                              fichier nommé qui manque ou n'en est pas un arrête la commande (code 2)
  --graine N                  tirages reproductibles
  --questions N               s'arrête après N questions (par défaut : fin de l'entrée, Ctrl+D)
  --lexique CHEMIN            lit un autre fichier de données
  --revision                  repose d'abord les erreurs passées qui sont à revoir aujourd'hui,
                              puis tire les questions comme d'habitude
  --historique CHEMIN         autre fichier d'historique (par défaut celui de rorur)
  --sans-historique           n'enregistre pas les réponses
Les réponses sont enregistrées dans l'historique de rorur (« rorur-cli progres » en fait le
bilan), sauf si les préférences du programme ou --sans-historique l'empêchent.
Une ligne par réponse ; pour l'identification, une ligne par champ (infinitif, mode, temps,
personne) ; pour le classement, le groupe de chaque verbe (1, 2 ou 3). « ? » affiche l'aide,
« ! » la solution.
)";

// The command-line options of "exercice", filled while Exercice parses the arguments and then read
// by TSession through o_ for the whole session.
struct TOptions {
  std::string exercice;
  std::string fichierOptions;
  std::string lexique;
  std::optional<std::uint32_t> graine;
  // The parser rejects 0 for --questions, so 0 here only ever means the option was absent.
  long questions = 0;  // 0: until the end of the input
  bool revision = false;
  std::string historique;  // "": the program's own
  bool sansHistorique = false;
};

// A message of the program ("\r" breaks its lines), one output line per line.
std::string Lignes(std::string_view message) {
  // Each '\r' becomes '\n' and trailing newlines are dropped, so Message ends the text with
  // exactly one; for example "Juste.\rBravo\r" gives "Juste.\nBravo".
  std::string r(message);
  for (char& c : r)
    if (c == '\r') c = '\n';
  while (!r.empty() && r.back() == '\n') r.pop_back();
  return r;
}

// One session runs one exercise over a single line reader and a single draw object (tirage_).
// Every question loop stops at the end of the input, at the --questions bound, or on a failed
// draw.
class TSession {
 public:
  TSession(const TLexique& lexique, const TOptionsProgramme& reglages, const TOptions& o,
           std::istream& entree, TSortie& sortie, bool interactif, TJournalExercices* journal)
      : journal_(journal),
        reglages_(reglages),
        o_(o),
        lignes_(entree),
        out_(sortie),
        interactif_(interactif),
        tirage_(lexique, moteur_, generateur_, Horloge(o)) {
    // tirage_ already holds moteur_ by reference, so these settings made after its construction
    // still reach the draws.
    moteur_.InfoEtre = lexique.InfoEtre();
    moteur_.NouvOrtho = reglages.NouvOrtho;
  }

  bool LigneTropLongue() const { return lignes_.TropLongue(); }
  int ErreurLigne(std::ostream& erreurs) const { return lignes_.ErreurLigne(erreurs); }

  // The answer: 0, or 1 when no question could be drawn.
  int Conjuguer() {
    TExerciceConjugaison ex(tirage_);
    Ouvrir(ex.Cadre);
    // n counts questions from 1; with --questions 3, Encore lets n run over 1, 2 and 3 only.
    for (long n = 1; Encore(n); ++n) {
      // Any draw result other than TirageReussi ends the session with status 1, after the message
      // about the options.
      if (ex.NouveauTest(reglages_.ParamTestCn) != TirageReussi) return AucunVerbe();
      const TReponse& q = ex.Attendue();
      const std::string_view revue = Revue(ex.Cadre);
      out_.Utf8("Question ")
          .Entier(static_cast<int>(n))
          .Utf8(revue)
          .Utf8(" : conjuguez « ")
          .W(q.RepInfinitif)
          .Utf8(" » — voix ")
          .W(q.RepVoix)
          .Utf8(", ")
          .W(q.RepMode)
          .Car(' ')
          .W(MinusculesCp1252(q.RepTemps))
          .Utf8(", ")
          .W(q.RepPersonne)
          .Car('\n');
      // The same question is asked until the answer is accepted or "!" is typed; "?" prints the
      // hint and asks again.
      for (;;) {
        std::string ligne;
        // The end of the input is a normal end: Fin prints the totals and returns 0.
        if (!Lire("> ", ligne)) return Fin(ex.Cadre);
        const std::string_view r = Rogner(ligne);
        if (r == "?") {
          Message(ex.TexteIndice());
        } else if (r == "!") {
          out_.Utf8("Solution : ").W(ex.Solution()).Car('\n');
          break;
        } else {
          // The diagnosis, then the line that explains it.
          const TCorrection c = ex.Corriger(MinusculesCp1252(Saisie(ligne)));
          Message(c.Texte());
          if (c.Juste) break;
        }
      }
      // Counters are printed between questions only; after the last bounded question, Fin prints
      // the totals instead.
      if (Encore(n + 1)) Compteurs(ex.Cadre);
    }
    return Fin(ex.Cadre);
  }

  int Identifier() {
    TExerciceIdentification ex(tirage_);
    Ouvrir(ex.Cadre);
    for (long n = 1; Encore(n); ++n) {
      if (ex.NouveauTest(reglages_.ParamTestId) != TirageReussi) return AucunVerbe();
      const std::string_view revue = Revue(ex.Cadre);
      out_.Utf8("Question ")
          .Entier(static_cast<int>(n))
          .Utf8(revue)
          .Utf8(" : ")
          .W(ex.LigneStatut())
          .Car('\n');
      // Only the non-blank lines of the inflection are shown, each indented by four spaces.
      for (const auto& l : ex.Flexion())
        if (!Rogner(l).empty()) out_.Utf8("    ").W(l).Car('\n');
      for (bool fini = false; !fini;) {
        TReponse eleve;
        // Pairs each prompt with the field of eleve that the typed line fills.
        struct TChamp {
          const char* invite;
          std::string* texte;
        };
        const TChamp champs[] = {{"Infinitif : ", &eleve.RepInfinitif},
                                 {"Mode : ", &eleve.RepMode},
                                 {"Temps : ", &eleve.RepTemps},
                                 {"Personne : ", &eleve.RepPersonne}};
        bool solution = false;
        // The person is asked only when the question has one; "!" at any field stops asking for
        // the rest.
        for (int k = 0; k < (ex.QuestionPersonne() ? 4 : 3) && !solution; ++k) {
          std::string ligne;
          for (;;) {
            if (!Lire(champs[k].invite, ligne)) return Fin(ex.Cadre);
            if (Rogner(ligne) != "?") break;
            Message(ex.TexteIndice());
          }
          if (Rogner(ligne) == "!") {
            solution = true;
            break;
          }
          *champs[k].texte = k == 0 ? MinusculesCp1252(Saisie(ligne)) : Saisie(ligne);
        }
        if (solution) {
          // The solution is built from the fields typed before "!"; the ones not reached stay
          // empty.
          const TReponse s = ex.Solution(eleve);
          out_.Utf8("Solution : ").W(s.RepInfinitif).Utf8(", ").W(s.RepMode).Utf8(", ").W(s.RepTemps);
          if (ex.QuestionPersonne()) out_.Utf8(", ").W(s.RepPersonne);
          out_.Car('\n');
          break;
        }
        // The tense list follows the mood typed, as when the focus leaves it.
        const TCorrectionId c = ex.Corriger(eleve, ListeTempsDuMode(eleve.RepMode));
        Message(c.Texte());
        // A wrong answer asks for every field again, starting from the infinitive.
        fini = c.Juste;
      }
      if (Encore(n + 1)) Compteurs(ex.Cadre);
    }
    return Fin(ex.Cadre);
  }

  int Classer() {
    TExerciceClassement ex(tirage_);
    Ouvrir(ex.Cadre);
    for (long n = 1; Encore(n); ++n) {
      // The draw's result is not checked here; an empty box 0 is what shows that nothing could be
      // drawn.
      ex.NouveauTest(reglages_.ParamTestCl);
      if (ex.Boites[0].empty()) return AucunVerbe();
      const std::string_view revue = Revue(ex.Cadre);
      out_.Utf8("Test ")
          .Entier(static_cast<int>(n))
          .Utf8(revue)
          .Utf8(" : ")
          .W(StatutClassement)
          .Utf8(" (tapez 1, 2 ou 3 après chaque verbe).\n");
      bool fini = false;
      while (!fini) {
        // Box 0 first, then the verbs the last correction marked.
        for (;;) {
          // The verb asked is the first one in box 0 while box 0 holds any; after that it is the
          // first verb that the last correction marked; with none marked, the answer goes to
          // correction.
          int boite = 0, index = 0;
          if (ex.Boites[0].empty() && !Marque(ex, boite, index)) break;
          const int g = Groupe(ex, boite, index);
          // The end of the input closes the exercise with status 0.
          if (g < 0) return Fin(ex.Cadre);
          // "!" shows the solution and the boxes, and ends this test without a correction.
          if (g == 0) {
            ex.Solution();
            Boites(ex);
            fini = true;
            break;
          }
          ex.Deplacer(boite, index, g);
        }
        if (fini) break;
        const auto c = ex.Corriger();
        Message(c.Message);
        fini = c.Juste;
        // After a wrong correction, the boxes are listed and the loop asks again for the marked
        // verbs.
        if (!fini) Boites(ex);
      }
      if (Encore(n + 1)) Compteurs(ex.Cadre);
    }
    return Fin(ex.Cadre);
  }

 private:
  // The journal and the review flag must be set before Ouvrir, which is the call that uses them.
  void Ouvrir(TCadreExercice& c) {
    c.Journal = journal_;
    c.Revision = o_.revision;
    c.Ouvrir();
  }

  // " (révision)" after the number of a test drawn from the review; once
  // nothing is left to review, a line says so and the usual draw goes on.
  std::string_view Revue(TCadreExercice& c) {
    // Once the review is exhausted, the flag is cleared so that later draws are the usual ones.
    if (c.RevisionEpuisee()) {
      c.Revision = false;
      out_.Utf8("Plus d'erreur à réviser aujourd'hui : questions tirées comme d'habitude.\n");
    }
    // Both results are string literals, so the returned view stays valid after the call.
    return c.QuestionRevisee() ? " (révision)" : "";
  }

  // Without --graine, draws are seeded by GraineHorloge; with it, the same seed gives the same
  // sequence of questions.
  static THorloge Horloge(const TOptions& o) {
    if (!o.graine) return GraineHorloge;
    return HorlogeReproductible(*o.graine);
  }

  bool Encore(long n) const { return o_.questions == 0 || n <= o_.questions; }

  // The prompt is written only for a terminal, and the output is flushed before reading so that
  // everything already written appears before the program waits for input.
  bool Lire(std::string_view invite, std::string& ligne) {
    if (interactif_) out_.Utf8(invite);
    out_.Vider();
    return lignes_.Suivante(ligne);
  }

  // A typed line in Windows-1252: capitals stay, unknown characters become "?".
  static std::string Saisie(std::string_view ligneUtf8) { return DepuisUtf8Approche(ligneUtf8); }

  void Message(std::string_view m) { out_.W(Lignes(m)).Car('\n'); }

  // Flushes the output and gives status 1, the exercise's code for "no question could be drawn".
  int AucunVerbe() {
    out_.W(MsgAucunVerbeOptions).Car('\n');
    out_.Vider();
    return 1;
  }

  void Compteurs(const TCadreExercice& c) {
    out_.Utf8("Tests  : ")
        .W(c.Compteur.GetTextCptTest())
        .Utf8("   Points : ")
        .W(c.Compteur.GetTextCptPoint())
        .Car('\n');
  }

  // Totals are printed only if at least one test was counted; the frame is closed and the session
  // always returns 0 from here.
  int Fin(TCadreExercice& c) {
    if (c.Compteur.CptTest > 0) {
      out_.Utf8("Fin de l'exercice — ");
      Compteurs(c);
    }
    c.Fermer();
    out_.Vider();
    return 0;
  }

  // The first verb of boxes 1 to 3 marked by the last correction.
  static bool Marque(const TExerciceClassement& ex, int& boite, int& index) {
    // Boxes 1 to 3 are scanned in order, and each box from its first verb; on false, boite and
    // index hold no usable position and the caller stops.
    for (boite = 1; boite <= 3; ++boite)
      for (index = 0; index < static_cast<int>(ex.Boites[static_cast<std::size_t>(boite)].size()); ++index)
        if (ex.Boites[static_cast<std::size_t>(boite)][static_cast<std::size_t>(index)].Marque()) return true;
    return false;
  }

  // The group typed for a verb: 1 to 3, 0 for the solution, -1 at the end of the input.
  int Groupe(const TExerciceClassement& ex, int boite, int index) {
    const auto& item = ex.Boites[static_cast<std::size_t>(boite)][static_cast<std::size_t>(index)];
    for (;;) {
      std::string ligne;
      if (interactif_) out_.Utf8("  ").W(item.Texte).Utf8(" : ");
      out_.Vider();
      if (!lignes_.Suivante(ligne)) return -1;
      const std::string_view r = Rogner(ligne);
      if (r == "1" || r == "2" || r == "3") return r[0] - '0';
      if (r == "!") return 0;
      if (r == "?")
        Message(MsgRegleGroupes);
      else
        out_.Utf8("Tapez 1, 2 ou 3 (? pour l'aide, ! pour la solution).\n");
    }
  }

  // Lists boxes 1 to 3 on one line each, for example "  1° groupe : aimer, chanter".
  void Boites(const TExerciceClassement& ex) {
    for (int b = 1; b <= 3; ++b) {
      out_.Utf8("  ").Entier(b).Utf8("° groupe :");
      const auto& boite = ex.Boites[static_cast<std::size_t>(b)];
      for (std::size_t i = 0; i < boite.size(); ++i) out_.Utf8(i ? ", " : " ").W(boite[i].Texte);
      out_.Car('\n');
    }
  }

  TJournalExercices* journal_;
  const TOptionsProgramme& reglages_;
  const TOptions& o_;
  // The one reader shared by Lire and Groupe; after the session, Exercice asks it whether a line
  // was too long.
  TLignesEntree lignes_;
  TSortie& out_;
  bool interactif_;
  TMoteurCnj moteur_;
  TGenerateur generateur_;
  // Declared after moteur_ and generateur_ because it is constructed from them, and members are
  // initialized in the order they are declared.
  TTirage tirage_;
};

int Exercice(TArguments& a, const TFlux& flux) {
  auto& [entree, sortie, erreurs] = flux;
  // Prompts are written only when the stream is std::cin and standard input is a terminal, so
  // piped input gets only the questions and diagnoses.
  const bool interactif = &entree == &std::cin && isatty(STDIN_FILENO);
  TOptions o;
  OptionLexique(a, o.lexique);
  a.Valeur({"--options"}, "--options demande un chemin.", o.fichierOptions);
  // LireEntier caps the value at 0xFFFFFFFF, so the cast to std::uint32_t cannot lose digits.
  a.Valeur({"--graine"}, "--graine demande un nombre de 0 à 4294967295.", [&](const std::string& v) {
    const auto n = LireEntier(v, 0xFFFFFFFFL);
    if (!n) return std::string("--graine demande un nombre de 0 à 4294967295.");
    o.graine = static_cast<std::uint32_t>(*n);
    return std::string();
  });
  a.Valeur({"--questions"}, "--questions demande un nombre positif.", [&](const std::string& v) {
    const auto n = LireEntier(v, 1000000000L);
    if (!n || *n == 0) return std::string("--questions demande un nombre positif.");
    o.questions = *n;
    return std::string();
  });
  a.Drapeau({"--revision", "--révision"}, o.revision);
  a.Valeur({"--historique"}, "--historique demande un chemin.", o.historique);
  a.Drapeau({"--sans-historique"}, o.sansHistorique);
  // A second positional word is refused; the first one names the exercice.
  a.Positionnels([&](const std::string& x) {
    if (!o.exercice.empty()) return "un seul exercice à la fois : « " + x + " ».";
    o.exercice = x;
    return std::string();
  });
  if (const auto fin = a.Lire(sortie, erreurs)) return *fin;
  // An empty or unknown name, including a missing one, is a usage error.
  if (o.exercice != "conjuguer" && o.exercice != "identifier" && o.exercice != "classer")
    return ErreurUsage(erreurs, "indiquez l'exercice : conjuguer, identifier ou classer.");

  // The options the desktop program saved, as it reads them at start-up.
  TReglagesCli reglages(erreurs);
  if (!reglages.Charger(o.fichierOptions)) return CodeUsage;

  TLexique lexique;
  if (!ChargerLexique(lexique, o.lexique, erreurs)) return 3;
  // The history says what it has to say before the first question.
  TBoiteErreurs boite(erreurs);
  // An empty --historique path means the program's own history file.
  THistorique historique(o.historique.empty() ? CheminHistorique() : o.historique, &boite);
  // Recording is on unless --sans-historique is given or the saved preference PrSansHistorique is
  // non-zero.
  historique.DefinirActif(!o.sansHistorique && reglages.Reglages().PrSansHistorique == 0);
  // The history is opened even when it does not record if a review is asked, since the review
  // draws on past errors.
  if (historique.Actif() || o.revision) historique.Ouvrir();
  TSortie out(sortie);
  TSession session(lexique, reglages.Reglages(), o, entree, out, interactif, &historique);
  const int code = o.exercice == "conjuguer"    ? session.Conjuguer()
                   : o.exercice == "identifier" ? session.Identifier()
                                                : session.Classer();
  // A line that was too long overrides the session's code with the reader's error status.
  if (session.LigneTropLongue()) {
    out.Vider();
    return session.ErreurLigne(erreurs);
  }
  return code;
}

}  // namespace

// Registers "exercice" with its summary, its help and its entry point.
extern const TCommande CommandeExercice = {"exercice", kResume, kDetails, {}, Exercice};

}  // namespace rorur::cli
