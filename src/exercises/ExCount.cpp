/*
 * Implements the exercise frame. Debuter builds the drawable verbs only at the first test of an
 * opening, and Reviser offers the journal's due items before the usual draw. DebuterQuestion
 * stamps the question's start and options, and NouvelleNote fills each record from that stamp and
 * from the drawer's current question. The set of review items already offered lasts until Ouvrir
 * clears it.
 */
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
  // Rebuilt only when the options mark the list as changed (byte OfsListeModifiee at 1).
  if (options.Octet(TParamTest::OfsListeModifiee) == 1) tirage_.ConstruireListeTest(options);
}

int TCadreExercice::Reviser(TOptionTest exercice, int voulus,
                            const std::function<bool(const TElementRevision&)>& poser) {
  epuisee_ = false;
  // Returns before epuisee_ can be set, so with the review off RevisionEpuisee stays false.
  if (!Revision || !Journal || voulus <= 0) return 0;
  int pris = 0;
  // The due items in their order, a batch at a time, passing over those
  // asked already; the batch doubles, so that many items that cannot be
  // asked (the verbs of another lexicon) are read a few times only.
  for (int lot = 16;; lot *= 2) {
    // ElementsDus returns the first due items, those already asked included, so each request grows
    // by the number asked: with 5 asked, the first batch requests 21.
    const int demande = lot + static_cast<int>(demandes_.size());
    const auto elements = Journal->ElementsDus(exercice, Horloge(), demande);
    for (const TElementRevision& e : elements) {
      if (demandes_.count({e.Verbe, e.Temps, e.Personne, static_cast<int>(e.Voix)}) != 0) continue;
      // Marked before poser decides, so an item it refuses is not offered again in this opening.
      MarquerDemande(e);
      if (poser(e) && ++pris == voulus) return pris;
    }
    if (static_cast<int>(elements.size()) < demande || lot > (1 << 20)) break;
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
  // A clock set back gives 0 rather than a negative duration.
  n.DureeMs = n.Instant >= debutQuestion_ ? n.Instant - debutQuestion_ : 0;
  n.Revision = revisee_;
  n.Options.assign(optionsQuestion_.Octets.begin(), optionsQuestion_.Octets.end());
  // The spelling option travels as one more byte after the test options.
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
