// A message box that keeps what it is told until it is given the real box:
// what a piece of work done in the background has to say is shown when the
// user comes to it, not in the middle of something else.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Messages.h"

namespace rorur {

class TBoiteDifferee : public TBoiteMessages {
 public:
  TBouton Afficher(std::string_view texte, TBoutons boutons, int aide) override {
    if (boite_) return boite_->Afficher(texte, boutons, aide);
    attente_.emplace_back(texte);
    return boutons == TBoutons::Ok ? TBouton::Ok : TBouton::Non;
  }
  // From now on, messages go to `boite`; those kept are shown there first.
  void Livrer(TBoiteMessages& boite) {
    boite_ = &boite;
    for (const std::string& m : std::exchange(attente_, {})) boite.Afficher(m, TBoutons::Ok, 0);
  }
  // Messages are kept again.
  void Retenir() { boite_ = nullptr; }

 private:
  TBoiteMessages* boite_ = nullptr;
  std::vector<std::string> attente_;
};

}  // namespace rorur
