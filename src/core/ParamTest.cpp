/*
 * Builds the built-in exercise option blocks and reads or sets single bits in the three model sets
 * held in the byte array. Each group owns a 32-byte slice starting at OfsModeles. A model's bit is
 * bit modele % 8 of byte modele / 8 in that slice. The three defaults come from one base built by
 * Commun, which sets every header field and the shared model ranges. The classification default
 * then adds models 100-110 of group 3.
 */
#include "core/ParamTest.h"

namespace rorur {

namespace {

// Callers check the range before calling. Example: group 2, model 22 gives byte 13 + 32 + 2 = 47,
// and ChoisirModele then uses bit 22 % 8 = 6.
std::size_t OctetModele(int groupe, int modele) {
  return TParamTest::OfsModeles + static_cast<std::size_t>(groupe - 1) * TParamTest::TailleModeles +
         static_cast<std::size_t>(modele / 8);
}

void ChoisirPlage(TParamTest& p, int groupe, int premier, int dernier) {
  for (int m = premier; m <= dernier; ++m) p.ChoisirModele(groupe, m);
}

// What the three exercises share: every group, every model of the first two
// groups, the third group without its defective verbs (100-110), the list to
// be built; the common verbs only, no crude verb.
TParamTest Commun(TOptionTest test, std::uint16_t modes, std::uint8_t personnes) {
  TParamTest p;
  p.DefinirOctet(TParamTest::OfsTest, test);
  // 0x07 sets bits 0 to 2, so all three groups are asked.
  p.DefinirMot(TParamTest::OfsGroupes, 0x07);
  p.DefinirMot(TParamTest::OfsModes, modes);
  p.DefinirMot(TParamTest::OfsTpSimples, 0x0F);
  p.DefinirMot(TParamTest::OfsTpComposes, 0x7F);
  p.DefinirOctet(TParamTest::OfsPersonnes, personnes);
  p.DefinirOctet(TParamTest::OfsListeModifiee, 1);
  p.DefinirOctet(TParamTest::OfsFreqExigees, FqCourant);
  p.DefinirOctet(TParamTest::OfsFreqExclues, FqGrossier);
  p.ChoisirModele(1, 210);
  p.ChoisirModele(1, 220);
  ChoisirPlage(p, 1, 224, 255);
  ChoisirPlage(p, 2, 22, 24);
  ChoisirPlage(p, 3, 1, 2);
  ChoisirPlage(p, 3, 25, 85);
  p.ChoisirModele(3, 87);
  ChoisirPlage(p, 3, 90, 98);
  return p;
}

}  // namespace

bool TParamTest::ModeleChoisi(int groupe, int modele) const {
  // An out-of-range group or model reads as unselected instead of indexing past Octets.
  if (groupe < 1 || groupe > 3 || modele < 0 || modele > 255) return false;
  return (Octets[OctetModele(groupe, modele)] >> (modele % 8)) & 1u;
}

void TParamTest::ChoisirModele(int groupe, int modele, bool choisi) {
  // Out-of-range arguments are ignored, so ChoisirPlage cannot write outside the array whatever
  // range it is given.
  if (groupe < 1 || groupe > 3 || modele < 0 || modele > 255) return;
  auto bit = static_cast<std::uint8_t>(1u << (modele % 8));
  auto& o = Octets[OctetModele(groupe, modele)];
  o = choisi ? static_cast<std::uint8_t>(o | bit) : static_cast<std::uint8_t>(o & ~bit);
}

TParamTest ParamTestIdDefaut() { return Commun(otId, 0x3F, 0); }

TParamTest ParamTestCnDefaut() { return Commun(otCn, 0x0F, 0x3F); }

TParamTest ParamTestClDefaut() {
  TParamTest p = Commun(otCl, 0x3F, 0);
  ChoisirPlage(p, 3, 100, 110);
  return p;
}

}  // namespace rorur
