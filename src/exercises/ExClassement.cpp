#include "exercises/ExClassement.h"

#include "core/Cp1252.h"

namespace rorur {

const std::string_view MsgRegleGroupes =
    "Groupe 1 : le verbe se termine par -er à l'infinitif,\rsauf le verbe ALLER.\r\r"
    "Groupe 2 : le verbe se termine par -ir à l'infinitif,\ret le participe présent est en -issant.\r\r"
    "Groupe 3 : tous les autres verbes."_w;
const std::string_view StatutClassement = "Placez chaque verbe dans son groupe";

int TExerciceClassement::NouveauTest(const TParamTest& options) {
  Cadre.Debuter(options);
  const auto verbes = Cadre.Tirage().TirerVerbesClasser(options.Mot(TParamTest::OfsGroupes));
  for (auto& b : Boites) b.clear();
  for (const auto& v : verbes) Boites[0].push_back({v.Infinitif, v.Objet});
  Cadre.NbDePoints = static_cast<std::int32_t>(Boites[0].size());
  if (Boites[0].empty()) return TirageSansVerbe;
  Cadre.Compter();
  return TirageReussi;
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
  if (!Boites[0].empty()) {
    c.Message = "Il reste des verbes à classer."_w;
    return c;
  }
  for (int g = 1; g <= 3; ++g)
    for (auto& item : Boites[static_cast<std::size_t>(g)]) {
      if (Groupe(item) == g) continue;
      ++c.Erreurs;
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
  for (int b : {3, 2, 1, 0}) {
    auto& boite = Boites[static_cast<std::size_t>(b)];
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
