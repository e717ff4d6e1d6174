/*
 * Runs the classification test: a new test fills box 0 with due review verbs and then with drawn
 * ones, and the learner moves verbs between boxes. The correction and the solution judge each verb
 * by comparing its box with Groupe. A judged verb is recorded once per box it is judged in, which
 * BoiteNotee tracks. The test is worth one point per verb, less one for each verb the solution has
 * to move.
 */
#include "exercises/ExClassement.h"

#include <algorithm>

#include "core/Cp1252.h"

namespace rorur {

const std::string_view MsgRegleGroupes =
    "Groupe 1 : le verbe se termine par -er à l'infinitif,\rsauf le verbe ALLER.\r\r"
    "Groupe 2 : le verbe se termine par -ir à l'infinitif,\ret le participe présent est en -issant.\r\r"
    "Groupe 3 : tous les autres verbes."_w;
const std::string_view StatutClassement = "Placez chaque verbe dans son groupe";

int TExerciceClassement::NouveauTest(const TParamTest& options) {
  Cadre.Debuter(options);
  TTirage& tirage = Cadre.Tirage();
  for (auto& b : Boites) b.clear();
  auto& boite = Boites[0];
  auto present = [&](std::string_view infinitif) {
    return std::any_of(boite.begin(), boite.end(), [&](const TItem& i) { return i.Texte == infinitif; });
  };
  // The verbs due for review first, then the usual draw for the rest.
  Cadre.Reviser(otCl, NbVerbesClasser, [&](const TElementRevision& e) {
    // A review item is refused when the lexicon has no such infinitive, when it is longer than
    // LongueurMaxClasser, or when the box already holds it.
    const int b = tirage.PositionExacte(e.Verbe);
    if (b < 0 || e.Verbe.size() > static_cast<std::size_t>(LongueurMaxClasser) || present(e.Verbe))
      return false;
    boite.push_back({e.Verbe, TObjVerbe{tirage.Lexique().ParamVerbe(b)}, true});
    return true;
  });
  for (const auto& v : tirage.TirerVerbesClasser(options.Mot(TParamTest::OfsGroupes)))
    if (boite.size() < static_cast<std::size_t>(NbVerbesClasser) && !present(v.Infinitif))
      boite.push_back({v.Infinitif, v.Objet});
  // One point per verb: with ten verbs, of which the solution moves three, the test earns 7.
  Cadre.NbDePoints = static_cast<std::int32_t>(boite.size());
  // Returned before Compter, so an empty draw counts no test.
  if (boite.empty()) return TirageSansVerbe;
  Cadre.Compter();
  // The whole test counts as reviewed when its first verb came from the review.
  Cadre.DebuterQuestion(options, boite.front().Revise);
  return TirageReussi;
}

void TExerciceClassement::Noter(bool solution) {
  if (Cadre.Autre) return;
  for (int g = 0; g <= 3; ++g)
    for (auto& item : Boites[static_cast<std::size_t>(g)]) {
      // A verb is judged where it stands once; in box 0 only by the solution.
      if (g == 0 ? !solution : item.BoiteNotee == g) continue;
      TReponseNotee n = Cadre.NouvelleNote(otCl);
      n.Verbe = item.Marque() ? item.Texte.substr(0, item.Texte.size() - 1) : item.Texte;
      n.Groupe = Groupe(item);
      n.Temps = n.Personne = n.Forme = -1;
      // The answer is the digit of the chosen box, or empty for a verb left unplaced.
      n.Reponse = g == 0 ? std::string() : std::to_string(g);
      const bool juste = g == n.Groupe;
      n.Verdict = juste ? TVerdict::Juste : solution ? TVerdict::Solution : TVerdict::Faux;
      n.Genre = juste ? TGenreErreur::Aucune : TGenreErreur::Autre;
      n.Revision = item.Revise;
      item.BoiteNotee = g;
      Cadre.Noter(n);
    }
}

bool TExerciceClassement::Deplacer(int source, int index, int cible) {
  if (source < 0 || source > 3 || cible < 0 || cible > 3) return false;
  auto& s = Boites[static_cast<std::size_t>(source)];
  if (index < 0 || index >= static_cast<int>(s.size())) return false;
  TItem item = s[static_cast<std::size_t>(index)];
  s.erase(s.begin() + index);
  if (item.Marque()) item.Texte.pop_back();
  Boites[static_cast<std::size_t>(cible)].push_back(std::move(item));
  return true;
}

TExerciceClassement::TCorrectionCl TExerciceClassement::Corriger() {
  TCorrectionCl c;
  // Nothing is recorded or marked while verbs remain unplaced.
  if (!Boites[0].empty()) {
    c.Message = "Il reste des verbes à classer."_w;
    return c;
  }
  Noter(false);
  for (int g = 1; g <= 3; ++g)
    for (auto& item : Boites[static_cast<std::size_t>(g)]) {
      if (Groupe(item) == g) continue;
      ++c.Erreurs;
      // A verb still marked from an earlier correction keeps a single dot.
      if (!item.Marque()) item.Texte += '.';
    }
  if (c.Erreurs == 0) {
    c.Juste = true;
    c.Message = MsgToutEstJuste;
    if (!Cadre.Autre) Cadre.Terminer(Cadre.NbDePoints);
  } else {
    c.Message = "Il y a " + std::to_string(c.Erreurs) + " erreur" + (c.Erreurs > 1 ? "s" : "") + '.';
  }
  return c;
}

void TExerciceClassement::Solution() {
  if (Cadre.Autre) return;
  // Recorded before the moves, so the journal keeps where the learner put each verb.
  Noter(true);
  for (int b : {3, 2, 1, 0}) {
    auto& boite = Boites[static_cast<std::size_t>(b)];
    // The index advances only past a verb that stays, because Deplacer removes the current one and
    // the next slides into its place. A verb moved into a box visited later (from 3 to 1, say) is
    // appended there, found right, and costs no second point.
    for (std::size_t i = 0; i < boite.size();) {
      const int g = Groupe(boite[i]);
      if (g == b) {
        ++i;
        continue;
      }
      Deplacer(b, static_cast<int>(i), g);
      --Cadre.NbDePoints;
    }
  }
  Cadre.Terminer(Cadre.NbDePoints);
}

}  // namespace rorur
