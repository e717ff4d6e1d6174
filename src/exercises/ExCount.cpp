#include "exercises/ExCount.h"

namespace rorur {

const std::string_view MsgAbandonExercice =
    "Il n'y a pas de verbes correspondant aux options choisies.\rVoulez-vous modifier les options?";
const std::string_view MsgToutEstJuste = "Tout est juste.";

void TCadreExercice::Debuter(const TParamTest& options) {
  if (!DebutTest) return;
  Compteur.InitCompteur();
  tirage_.ConstruireListeTest(options);
  DebutTest = false;
}

void TCadreExercice::ApresOptions(const TParamTest& options) {
  if (options.Octet(TParamTest::OfsListeModifiee) == 1) tirage_.ConstruireListeTest(options);
}

void TCadreExercice::Fermer() {
  tirage_.LibererListeTest();
  DebutTest = true;
  Autre = false;
}

}  // namespace rorur
