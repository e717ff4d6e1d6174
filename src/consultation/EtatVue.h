// What the conjugation views keep beside the engine, and what their boxes
// show.  The three views (by tense, by mood, all tenses) share one TEtatVue:
// they switch the voice, the auxiliary, the gender and the person order
// through it, so that they agree on what each switch does, and the order of
// the persons stays from one view to the next; the views by mood and all
// tenses show the sentence form chosen in place, from the display grid kept
// here.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "consultation/Lancement.h"
#include "consultation/VueTemps.h"
#include "engine/DataCnj.h"
#include "engine/FlechirVb.h"

namespace rorur {

// The sentence forms, as the views number them.
enum TFormePhrase : int { FpAffirmative, FpNegative, FpInterrogative, FpInterroNegative };
constexpr int NbFormes = 4;

class TEtatVue {
 public:
  explicit TEtatVue(TMoteurCnj& moteur);

  // A verb launched from the selection: the engine conjugates it
  // (ConjuguerVerbeChoisi) and the persons come back to their usual order.
  void Lancer(const TVerbeChoisi& v);

  // A view opens on the verb the engine holds: the affirmative form; a verb
  // that takes either auxiliary shows être outside the active voice; the
  // auxiliary shown in the active voice is the one the learner comes back to.
  void Ouvrir();

  int Forme() const { return forme_; }
  // Rewrites the display grid from the engine's grid (nothing is conjugated).
  void ChangerForme(int forme);

  // The switches.  Each answers whether something changed; the grid then
  // follows the new conjugation in the form shown.  A switch the view does
  // not offer for the verb is refused (see CommandesVue), and so is a change
  // of auxiliary outside the active voice; back in the active voice, the
  // auxiliary last chosen there comes back.
  bool ChangerVoix(TVoix voix);
  bool ChangerAuxiliaire(TAuxiliaire aux);
  bool ChangerGenre();
  // Only the order of the lines changes: nothing is recomputed.
  void ChangerOrdre();
  // 1: je, tu, il, nous, vous, ils; 0: je, tu, il, ils, nous, vous (see OrdreLignes).
  int OrdrePronom() const { return ordrePronom_; }

  TCommandesVue Commandes() const { return CommandesVue(moteur_); }
  // "avoir" was down the last time an auxiliary was chosen in the active voice.
  bool AuxAvoirSel() const { return auxAvoirSel_; }
  // The verb elides its reflexive pronoun and its "ne" (s'absenter, n'habite).
  bool Elision() const { return elision_; }
  const TMoteurCnj& Moteur() const { return moteur_; }
  const TGrilleAffichage& Grille() const { return grille_; }

  // The six lines of tense t in the form shown, in the person order of the
  // engine (the impersonal moods and the imperative keep theirs); "/puis"
  // after the first person of pouvoir in the affirmative present, active voice.
  TSixLignes Lignes(int t) const;

 private:
  void Actualiser();

  TMoteurCnj& moteur_;
  TDataCnj data_;
  TGrilleAffichage grille_{};
  int forme_ = FpAffirmative;
  int ordrePronom_ = 1;
  bool auxAvoirSel_ = true;
  bool elision_ = false;
};

// ---------------------------------------------------------------------------
// The view by mood: eight boxes, two columns of four.

constexpr int NbBoitesMode = 8;
struct TDispositionMode {
  std::array<int, NbBoitesMode> Temps{};  // the tense of each box, -1 for a hidden box
  std::array<std::string_view, NbBoitesMode> Titres{};
};
TDispositionMode DispositionMode(TMode mode);

// The four panels of the status bar: " Voix active", " Mode Indicatif",
// " Forme négative", " Genre masculin".
std::array<std::string, 4> TextesEtat(TVoix voix, TMode mode, int forme, int genrePronom);

// ---------------------------------------------------------------------------
// The view of all tenses: the lines of its 21 boxes.  The imperative's three
// persons stand on its first three lines; the compound participle follows
// the four forms of the past participle; an infinitive box has four lines.
TSixLignes LignesGlobales(const TEtatVue& etat, int t);
// The hint of an infinitive box: its lines one under the other where the
// voice gives it several forms (passive: both boxes; pronominal: the past),
// else empty.  Lines are separated by carriage returns.
std::string BulleInfinitif(const TEtatVue& etat, int t);

}  // namespace rorur
