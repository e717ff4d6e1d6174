// The program's one message box: no icon, OK or Yes and No, the help context
// of the message, centred over the active window.
#pragma once

#include <QString>

#include "core/Messages.h"

namespace rorur {

TBouton MessageCentre(const QString& texte, TBoutons boutons = TBoutons::Ok, int aide = 0);

// The message box of the core, shown by MessageCentre.
class TBoiteMessagesQt : public TBoiteMessages {
 public:
  TBouton Afficher(std::string_view texte, TBoutons boutons, int aide) override;
  void AfficherErreurFatale(std::string_view texte) override;
};

}  // namespace rorur
