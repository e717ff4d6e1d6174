// The classification exercise without its window: up to ten infinitives
// laid out in box 0 are sorted by the learner into the boxes of the three
// verb groups; the correction marks every misplaced verb with a final ".".
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/ExCount.h"

namespace rorur {

extern const std::string_view MsgRegleGroupes;   // the "&Aide" text
extern const std::string_view StatutClassement;  // "Placez chaque verbe dans son groupe"

class TExerciceClassement {
 public:
  // An item of a box: the infinitive, with a final "." when the last
  // correction found it misplaced, and the verb's parameters.
  struct TItem {
    std::string Texte;  // Windows-1252
    TObjVerbe Objet;
    bool Revise = false;  // drawn from the review of mistakes
    int BoiteNotee = -1;  // the box of its last recorded answer
    bool Marque() const { return !Texte.empty() && Texte.back() == '.'; }
  };

  explicit TExerciceClassement(TTirage& tirage) : Cadre(tirage) {}

  TCadreExercice Cadre;
  // Box 0 holds the verbs still to classify, boxes 1 to 3 the three groups.
  std::array<std::vector<TItem>, 4> Boites;

  // "Activation" and "A&utre": up to ten verbs into box 0.  When the options
  // let no verb through, no test is counted and the answer is
  // TirageSansVerbe: the window offers to change the options rather than
  // showing an empty test that "&Corriger" would find right.
  int NouveauTest(const TParamTest& options);
  // A drop or Alt+digit: item `index` of box `source` goes to the end of box
  // `cible` and loses its mark.  False when there is no such item.
  bool Deplacer(int source, int index, int cible);
  // "&Corriger": marks the misplaced verbs.  Right when box 0 is empty and
  // every verb is in its group's box.
  struct TCorrectionCl {
    bool Juste = false;
    int Erreurs = 0;
    std::string Message;  // as the window shows it, with its full stop
  };
  TCorrectionCl Corriger();
  // "&Solution": every misplaced verb goes to its box, each for a point less.
  void Solution();

  static int Groupe(const TItem& item) { return GroupeModele(item.Objet.O_VbParam.VbType); }

 private:
  // Records the verbs of the boxes whose place was not judged yet.
  void Noter(bool solution);
};

}  // namespace rorur
