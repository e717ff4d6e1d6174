#include "core/CritereRecherche.h"

namespace rorur {

TCritereRecherche CritereDefaut() {
  TCritereRecherche c;
  c.Octets[TCritereRecherche::OfsGroupes] = 0x0E;  // bits 1, 2, 3
  c.Octets[TCritereRecherche::OfsPpInvariable] = 2;
  c.Octets[TCritereRecherche::OfsAuxiliaire] = 3;
  return c;
}

}  // namespace rorur
