/*
 * Reads the usage fields of a verb object or of a lexicon record and maps a raw class byte onto
 * TClasseUsage. It merges the frequency bits, the class and the crude mark into the list bits that
 * ListesDuVerbe answers.
 */
#include "lexicon/Usage.h"

#include "core/Cp1252.h"

namespace rorur {

std::uint16_t RangUsage(const TObjVerbe& v) { return v.O_RangUsage; }

namespace {
TClasseUsage Classe(std::uint8_t c) {
  // Any byte of 2 or more is TresCourant, 1 is Courant and 0 is Rare: for instance, 5 reads as
  // TresCourant.
  return c >= 2 ? TClasseUsage::TresCourant : c == 1 ? TClasseUsage::Courant : TClasseUsage::Rare;
}
}  // namespace

// The data file gives the class with the rank (the builder sets the bounds).
TClasseUsage ClasseUsage(const TObjVerbe& v) { return Classe(v.O_ClasseUsage); }

std::uint16_t RangUsage(const TInfoVerbe& v) { return v.VbRangUsage; }
TClasseUsage ClasseUsage(const TInfoVerbe& v) { return Classe(v.VbClasseUsage); }
bool EstGrossier(const TInfoVerbe& v) { return v.VbGrossier; }

bool EstGrossier(const TObjVerbe& v) { return v.O_Grossier; }

std::uint8_t ListesDuVerbe(const TObjVerbe& v) {
  std::uint8_t r = v.O_VbParam.VbFrequence;
  // Both Courant and TresCourant add FqCourant on top of the VbFrequence bits already held.
  if (ClasseUsage(v) != TClasseUsage::Rare) r = static_cast<std::uint8_t>(r | FqCourant);
  if (EstGrossier(v)) r = static_cast<std::uint8_t>(r | FqGrossier);
  return r;
}

std::string_view LibelleClasseUsage(TClasseUsage c) {
  switch (c) {
    case TClasseUsage::TresCourant: return "très courant"_w;
    case TClasseUsage::Courant: return "courant"_w;
    case TClasseUsage::Rare: break;
  }
  // Rare leaves the switch, so it and any value outside the three enumerators end here.
  return "rare";
}

}  // namespace rorur
