#include "lexicon/Collation.h"

#include <unicode/ucol.h>

#include <array>
#include <stdexcept>

#include "core/Cp1252.h"

namespace rorur {

struct TCollation::Impl {
  UCollator* coll = nullptr;
};

TCollation::TCollation() : impl_(std::make_unique<Impl>()) {
  UErrorCode err = U_ZERO_ERROR;
  impl_->coll = ucol_open("fr", &err);
  if (U_FAILURE(err) || impl_->coll == nullptr)
    throw std::runtime_error("Collation française indisponible (ICU)");
  // Secondary strength: accents count, case does not.
  ucol_setStrength(impl_->coll, UCOL_SECONDARY);
  ucol_setAttribute(impl_->coll, UCOL_FRENCH_COLLATION, UCOL_OFF, &err);
  ucol_setAttribute(impl_->coll, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &err);
}

TCollation::~TCollation() {
  if (impl_ && impl_->coll) ucol_close(impl_->coll);
}

namespace {

constexpr int kMax = 256;

// Appends the ICU key of `u` (n UTF-16 units) to `sortie`, its final 0 included.
void AjouterCle(UCollator* coll, const UChar* u, int n, std::string& sortie) {
  std::array<uint8_t, 4 * kMax + 64> tampon;
  int32_t lg = ucol_getSortKey(coll, u, n, tampon.data(), static_cast<int32_t>(tampon.size()));
  if (lg > static_cast<int32_t>(tampon.size())) {
    std::string grand(static_cast<std::size_t>(lg), '\0');
    ucol_getSortKey(coll, u, n, reinterpret_cast<uint8_t*>(grand.data()), lg);
    sortie += grand;
    return;
  }
  sortie.append(reinterpret_cast<const char*>(tampon.data()), static_cast<std::size_t>(lg));
}

}  // namespace

void TCollation::Cle(std::string_view s, std::string& sortie) const {
  sortie.clear();
  std::array<UChar, kMax> tout{};
  std::array<UChar, kMax> lettres{};
  int nt = 0, nl = 0;
  for (char c : s.substr(0, kMax)) {
    auto u = static_cast<UChar>(Cp1252VersUnicode(static_cast<unsigned char>(c)));
    tout[static_cast<std::size_t>(nt++)] = u;
    if (c != '\'' && c != '-') lettres[static_cast<std::size_t>(nl++)] = u;
  }
  // First the letters alone, then the whole text as the tie-break (the same
  // key twice when the text has no hyphen or apostrophe).
  AjouterCle(impl_->coll, lettres.data(), nl, sortie);
  if (nl == nt) {
    sortie.append(sortie);
    return;
  }
  AjouterCle(impl_->coll, tout.data(), nt, sortie);
}

std::string TCollation::Cle(std::string_view cp1252) const {
  std::string r;
  Cle(cp1252, r);
  return r;
}

int TCollation::Comparer(std::string_view a, std::string_view b) const {
  std::string ka, kb;
  Cle(a, ka);
  Cle(b, kb);
  return ka.compare(kb);
}

const TCollation& TCollation::Francaise() {
  static const TCollation c;
  return c;
}

}  // namespace rorur
