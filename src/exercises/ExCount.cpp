#include "exercises/ExCount.h"

namespace rorur {

const std::string_view MsgAbandonExercice =
    "Il n'y a pas de verbes correspondant aux options choisies.\rVoulez-vous modifiez les options?";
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

std::vector<TElementRevision> TCadreExercice::ElementsARevoir(TOptionTest exercice, int maximum) {
  std::vector<TElementRevision> r;
  if (!Journal || maximum <= 0) return r;
  // A few more than asked for: some may have been asked already.
  for (TElementRevision& e :
       Journal->ElementsDus(exercice, Horloge(), maximum + static_cast<int>(demandes_.size()))) {
    if (demandes_.count({e.Verbe, e.Temps, e.Personne, static_cast<int>(e.Voix)}) != 0) continue;
    r.push_back(std::move(e));
    if (static_cast<int>(r.size()) == maximum) break;
  }
  return r;
}

int TCadreExercice::Reviser(TOptionTest exercice, int voulus,
                            const std::function<bool(const TElementRevision&)>& poser) {
  epuisee_ = false;
  if (!Revision || !Journal || voulus <= 0) return 0;
  int pris = 0;
  for (;;) {
    const auto elements = ElementsARevoir(exercice, 16);
    if (elements.empty()) break;
    for (const TElementRevision& e : elements) {
      MarquerDemande(e);
      if (poser(e) && ++pris == voulus) return pris;
    }
  }
  epuisee_ = pris == 0;
  return pris;
}

bool TCadreExercice::PoserRevision(TOptionTest exercice) {
  return Reviser(exercice, 1, [this](const TElementRevision& e) {
           return tirage_.PoserQuestion(e.Verbe, e.Temps, e.Personne, e.Voix);
         }) == 1;
}

void TCadreExercice::DebuterQuestion(const TParamTest& options, bool revisee) {
  revisee_ = revisee;
  optionsQuestion_ = options;
  debutQuestion_ = Horloge();
}

TReponseNotee TCadreExercice::NouvelleNote(TOptionTest exercice) const {
  TReponseNotee n;
  n.Instant = Horloge();
  n.Exercice = exercice;
  n.DureeMs = n.Instant >= debutQuestion_ ? n.Instant - debutQuestion_ : 0;
  n.Revision = revisee_;
  n.Options.assign(optionsQuestion_.Octets.begin(), optionsQuestion_.Octets.end());
  n.Options.push_back(tirage_.Moteur().NouvOrtho);
  n.Voix = tirage_.Moteur().Voix;
  const TLexique& lexique = tirage_.Lexique();
  const int b = tirage_.VerbeQuestion;
  if (b >= 0 && b < lexique.Nombre()) {
    n.Verbe = lexique.Infinitif(b);
    n.Groupe = GroupeModele(lexique.ParamVerbe(b).VbType);
  }
  n.Temps = tirage_.TempsQuestion;
  n.Personne = tirage_.QuestionPersonne ? tirage_.PersonneQuestion : -1;
  return n;
}

void TCadreExercice::Fermer() {
  tirage_.LibererListeTest();
  DebutTest = true;
  Autre = false;
}

}  // namespace rorur
