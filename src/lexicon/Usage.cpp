#include "lexicon/Usage.h"

#include "core/Cp1252.h"

namespace rorur {

std::uint16_t RangUsage(const TObjVerbe& v) { return v.O_RangUsage; }

TClasseUsage ClasseUsage(const TObjVerbe& v) {
  // The data file gives the class with the rank (the builder sets the bounds).
  return v.O_ClasseUsage >= 2   ? TClasseUsage::TresCourant
         : v.O_ClasseUsage == 1 ? TClasseUsage::Courant
                                : TClasseUsage::Rare;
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
