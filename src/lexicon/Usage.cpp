#include "lexicon/Usage.h"

#include "core/Cp1252.h"

namespace rorur {

std::uint16_t RangUsage(const TObjVerbe& v) { return v.O_RangUsage; }

TClasseUsage ClasseUsage(const TObjVerbe& v) {
  // Provisional bounds until the data carries ranks.
  const std::uint16_t r = v.O_RangUsage;
  if (r == 0) return TClasseUsage::Rare;
  if (r <= 500) return TClasseUsage::TresCourant;
  if (r <= 2000) return TClasseUsage::Courant;
  return TClasseUsage::Rare;
}

bool EstGrossier(const TObjVerbe& v) { return v.O_Grossier; }

std::string_view LibelleClasseUsage(TClasseUsage c) {
  switch (c) {
    case TClasseUsage::TresCourant: return "très courant"_w;
    case TClasseUsage::Courant: return "courant"_w;
    case TClasseUsage::Rare: break;
  }
  return "rare";
}

}  // namespace rorur
