/*
 * Builds a printable worksheet by running the exercises' own draws with a local engine and a clock
 * seeded from the sheet's seed. ComposerFiche sets the title, clamps the question count and, for
 * conjugation and identification, has a generic lambda call TirerNouvelle once per question.
 * TirerNouvelle steers draws away from verbs and questions already used, through two sets shared
 * over the whole sheet, and each exercise's callback fills the statement and key from the expected
 * answer. Classification instead draws batches of verbs until the sheet is full or eight batches
 * in a row bring nothing new. DesignationQuestion formats the verb-tense-person line used in both
 * statements and keys.
 */
#include "impression/Fiche.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "consultation/VueTemps.h"
#include "core/Cp1252.h"
#include "exercises/ExConjugaison.h"
#include "exercises/ExIdentification.h"
#include "exercises/Tirage.h"

namespace rorur {

const std::string_view TitreCorrige = "Corrigé"_w;
const std::string_view LibelleNom = "Nom :";
const std::string_view LibelleDate = "Date :";

namespace {

// Draws of a question whose verb is already on the sheet before one is
// taken anyway: enough for a list of a few verbs to be used up first.
constexpr int kEssaisVerbeNouveau = 40;

std::string Minuscules(std::string_view s) { return MinusculesCp1252(s); }

void Titrer(TFiche& f) {
  switch (f.Exercice) {
    case TExerciceFiche::Conjuguer:
      f.Titre = "Fiche d'exercices — Conjugaison"_w;
      f.Consigne =
          "Conjuguez chaque verbe à la voix active, au mode, au temps et à la personne demandés, "
          "avec son pronom sujet (l'impératif n'en a pas)."_w;
      break;
    case TExerciceFiche::Identifier:
      f.Titre = "Fiche d'exercices — Identification"_w;
      f.Consigne =
          "Pour chaque forme, écrivez l'infinitif du verbe, son mode et son temps, "
          "et sa personne quand elle est demandée."_w;
      break;
    case TExerciceFiche::Classer:
      f.Titre = "Fiche d'exercices — Classement"_w;
      f.Consigne = "Écrivez le groupe de chaque verbe : 1, 2 ou 3."_w;
      break;
  }
}

// Draws questions until the verb is new to the sheet, or, after enough
// tries, until the question itself is; the last draw is kept anyway.
template <class Exercice>
int TirerNouvelle(Exercice& ex, const TParamTest& options, std::set<int>& verbes,
                  std::set<std::tuple<int, int, int>>& questions) {
  int r = TirageReussi;
  const TTirage& tirage = ex.Cadre.Tirage();
  // Up to 80 draws: during the first 40 only a new verb ends the loop, and from draw 40 on a
  // question not yet asked (verb, tense, person) also ends it; after 80 the last draw is kept even
  // if repeated.
  for (int essai = 0; essai < 2 * kEssaisVerbeNouveau; ++essai) {
    r = ex.NouveauTest(options);
    if (r != TirageReussi) return r;
    const auto q = std::make_tuple(tirage.VerbeQuestion, static_cast<int>(tirage.TempsQuestion),
                                   static_cast<int>(tirage.PersonneQuestion));
    const bool verbeNouveau = !verbes.contains(tirage.VerbeQuestion);
    if (verbeNouveau || (essai >= kEssaisVerbeNouveau && !questions.contains(q))) break;
  }
  // The verb and question are recorded even when the draw is a repeat, in which case the insertion
  // changes nothing.
  verbes.insert(tirage.VerbeQuestion);
  questions.insert(std::make_tuple(tirage.VerbeQuestion, static_cast<int>(tirage.TempsQuestion),
                                   static_cast<int>(tirage.PersonneQuestion)));
  return r;
}

// Only persons whose line is not blank after Rogner are kept, so a verb that lacks some persons
// gives fewer than NbPersonnes forms.
std::vector<std::string> Lisibles(const std::array<std::string, NbPersonnes>& lignes) {
  std::vector<std::string> r;
  for (const std::string& l : lignes)
    if (!Rogner(l).empty()) r.push_back(PhraseLisible(l));
  return r;
}

}  // namespace

// The mood label is kept as written and the tense label lowercased, so both read as one phrase
// after the dash.
std::string DesignationQuestion(std::string_view infinitif, int t, int p) {
  const auto& lib = LibTempsMode[static_cast<std::size_t>(t)];
  std::string r(infinitif);
  r += " — "_w;
  r += lib.Mode;
  r += ' ';
  r += Minuscules(lib.Temps);
  if (p >= 0) {
    r += ", ";
    r += LibPersonne(p);
  }
  return r;
}

bool ExerciceDeNom(std::string_view nom, TExerciceFiche& exercice) {
  // Matching is exact and case-sensitive; on false, `exercice` is left untouched.
  if (nom == "conjuguer")
    exercice = TExerciceFiche::Conjuguer;
  else if (nom == "identifier")
    exercice = TExerciceFiche::Identifier;
  else if (nom == "classer")
    exercice = TExerciceFiche::Classer;
  else
    return false;
  return true;
}

const TParamTest& OptionsFiche(TExerciceFiche exercice, const TParamTest& cl, const TParamTest& id,
                               const TParamTest& cn) {
  switch (exercice) {
    case TExerciceFiche::Conjuguer: return cn;
    case TExerciceFiche::Identifier: return id;
    case TExerciceFiche::Classer: break;
  }
  // Classer leaves the switch to reach this return, so every path returns a record, even a value
  // outside the enum.
  return cl;
}

TResultatFiche ComposerFiche(const TLexique& lexique, std::uint8_t nouvOrtho, TExerciceFiche exercice,
                             const TParamTest& options, int nombre, std::uint32_t graine) {
  TResultatFiche res;
  TFiche& f = res.Fiche;
  f.Exercice = exercice;
  f.Graine = graine;
  Titrer(f);
  // A count outside the bounds is pulled in: 3 gives 5 and 250 gives 100.
  const int n = std::clamp(nombre, QuestionsFicheMin, QuestionsFicheMax);

  // The engine and generator are local, set to the lexicon's être data and the requested spelling,
  // so the sheet's draws use only these and the seeded clock.
  TMoteurCnj moteur;
  moteur.InfoEtre = lexique.InfoEtre();
  moteur.NouvOrtho = nouvOrtho;
  TGenerateur generateur;
  // Each draw seeds the generator from the sheet's seed.
  TTirage tirage(lexique, moteur, generateur, HorlogeReproductible(graine));
  // The two sets span the whole sheet: verbs already used, and questions keyed as (verb, tense,
  // person).
  std::set<int> verbes;
  std::set<std::tuple<int, int, int>> questions;

  // Draws the questions of an exercise one after the other; the first draw
  // that finds no question ends the sheet empty.
  auto tirer = [&](auto& ex, auto&& question) {
    ex.Cadre.Ouvrir();
    for (int k = 0; k < n; ++k) {
      const int r = TirerNouvelle(ex, options, verbes, questions);
      if (r != TirageReussi) {
        res.Code = r;
        // On failure the sheet is emptied and the draw's code kept, so the caller never gets a
        // partial sheet of this kind.
        f.Questions.clear();
        return;
      }
      TQuestionFiche q;
      q.Verbe = tirage.VerbeQuestion;
      q.Temps = tirage.TempsQuestion;
      q.Personne = tirage.PersonneQuestion;
      // The callback runs after the draw, when the exercise's expected answer belongs to the verb
      // just drawn.
      question(q, ex.Attendue());
      f.Questions.push_back(std::move(q));
    }
  };

  switch (exercice) {
    case TExerciceFiche::Conjuguer: {
      TExerciceConjugaison ex(tirage);
      tirer(ex, [&](TQuestionFiche& q, const TReponse& a) {
        // Conjugation: the statement names verb, tense and person, and the key is the expected
        // text made readable.
        q.Enonce = DesignationQuestion(a.RepInfinitif, q.Temps, q.Personne);
        q.Reponse = PhraseLisible(ex.TexteAttendu());
      });
      break;
    }
    case TExerciceFiche::Identifier: {
      TExerciceIdentification ex(tirage);
      tirer(ex, [&](TQuestionFiche& q, const TReponse& a) {
        const bool personne = ex.QuestionPersonne();
        // Setting Personne to -1 makes DesignationQuestion omit the person and skips the search
        // for variants below.
        if (!personne) q.Personne = -1;
        q.Formes = Lisibles(ex.Flexion());
        q.Champs = {"Infinitif", "Mode", "Temps"};
        if (personne) q.Champs.emplace_back("Personne");
        q.Reponse = DesignationQuestion(a.RepInfinitif, q.Temps, q.Personne);
        if (!personne) return;
        // The exercise takes any tense and person whose form is the same.
        const TGrille& g = tirage.Moteur().GrilleCnj;
        const auto& cellule = g[static_cast<std::size_t>(q.Temps)][static_cast<std::size_t>(q.Personne)];
        // Every other cell of a personal mood whose content equals the asked cell in the grid of
        // the drawn verb adds its designation; the asked cell itself is left out.
        for (int t = 0; t < NbTemps; ++t)
          for (int p = 0; p < NbPersonnes; ++p)
            if ((t != q.Temps || p != q.Personne) && EstModePersonnel(t) &&
                g[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)] == cellule)
              q.Variantes.push_back(DesignationQuestion(a.RepInfinitif, t, p));
      });
      break;
    }
    case TExerciceFiche::Classer: {
      // Classification does not go through TirerNouvelle: it builds the test list once, then draws
      // batches of verbs in the chosen groups.
      tirage.ConstruireListeTest(options);
      const std::uint16_t groupes = options.Mot(TParamTest::OfsGroupes);
      // Tests of ten verbs until the sheet is full; a few tests that bring
      // nothing new mean the options allow no other verb.
      for (int vaines = 0; static_cast<int>(f.Questions.size()) < n && vaines < 8;) {
        const auto tires = tirage.TirerVerbesClasser(groupes);
        bool nouveau = false;
        for (const TVerbeClasse& v : tires) {
          // insert().second is false for a verb already on the sheet, so no verb appears twice;
          // verbs beyond n are skipped.
          if (static_cast<int>(f.Questions.size()) >= n || !verbes.insert(v.Index).second) continue;
          nouveau = true;
          TQuestionFiche q;
          q.Verbe = v.Index;
          q.Enonce = v.Infinitif;
          q.Champs = {"Groupe"};
          // The group number becomes a digit: group 2 gives "2", then "° groupe" is appended for
          // "2° groupe".
          q.Reponse = std::string(1, static_cast<char>('0' + GroupeModele(v.Objet.O_VbParam.VbType)));
          q.Reponse += "° groupe"_w;
          f.Questions.push_back(std::move(q));
        }
        vaines = nouveau ? 0 : vaines + 1;
      }
      // Not one verb could be drawn: the sheet stays empty with TirageSansVerbe.
      if (f.Questions.empty()) {
        res.Code = TirageSansVerbe;
        return res;
      }
      // Incomplete means the loop gave up on fruitless batches before reaching n.
      res.Incomplete = static_cast<int>(f.Questions.size()) < n;
      break;
    }
  }
  return res;
}

}  // namespace rorur
