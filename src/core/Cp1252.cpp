#include "core/Cp1252.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <vector>

namespace rorur {

char32_t Cp1252VersUnicode(unsigned char c) {
  if (c >= 0x80 && c < 0xA0) return detail::kHaut1252[c - 0x80];
  return c;
}

std::optional<unsigned char> UnicodeVersCp1252(char32_t u) {
  int b = detail::Unicode1252(u);
  if (b < 0) return std::nullopt;
  return static_cast<unsigned char>(b);
}

std::string VersUtf8(std::string_view cp1252) {
  std::string r;
  r.reserve(cp1252.size() + cp1252.size() / 4);
  for (char ch : cp1252) {
    char32_t u = Cp1252VersUnicode(static_cast<unsigned char>(ch));
    if (u < 0x80) {
      r.push_back(static_cast<char>(u));
    } else if (u < 0x800) {
      r.push_back(static_cast<char>(0xC0 | (u >> 6)));
      r.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    } else {
      r.push_back(static_cast<char>(0xE0 | (u >> 12)));
      r.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
      r.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    }
  }
  return r;
}

namespace {

constexpr char32_t kInvalide = 0x110000;  // a byte that starts no valid sequence

// The code points of UTF-8 text; a byte that starts no valid sequence (an
// overlong form, a surrogate, a cut sequence) is kInvalide and is skipped
// alone.
std::vector<char32_t> Decoder(std::string_view utf8) {
  std::vector<char32_t> r;
  r.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    char32_t u;
    int suite;
    if (c < 0x80) {
      u = c;
      suite = 0;
    } else if (c >= 0xC2 && c < 0xE0) {
      u = c & 0x1F;
      suite = 1;
    } else if (c >= 0xE0 && c < 0xF0) {
      u = c & 0x0F;
      suite = 2;
    } else if (c >= 0xF0 && c < 0xF5) {
      u = c & 0x07;
      suite = 3;
    } else {
      r.push_back(kInvalide);
      ++i;
      continue;
    }
    bool bonne = i + static_cast<std::size_t>(suite) < utf8.size() || suite == 0;
    for (int k = 1; bonne && k <= suite; ++k) {
      const unsigned char d = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      if ((d & 0xC0) != 0x80) bonne = false;
      u = (u << 6) | (d & 0x3F);
    }
    if (bonne && ((suite == 2 && u < 0x800) || (suite == 3 && u < 0x10000) || u > 0x10FFFF ||
                  (u >= 0xD800 && u <= 0xDFFF)))
      bonne = false;
    if (!bonne) {
      r.push_back(kInvalide);
      ++i;
      continue;
    }
    r.push_back(u);
    i += static_cast<std::size_t>(suite) + 1;
  }
  return r;
}

// Canonical composition (NFC), so that a letter followed by a combining
// accent, as some keyboards, input methods and macOS file names write it,
// is the accented letter.  Text of valid code points only.
void Composer(std::vector<char32_t>& points) {
  // Nothing below U+0300 composes with what precedes it.
  if (std::none_of(points.begin(), points.end(), [](char32_t u) { return u >= 0x300; })) return;
  UErrorCode e = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(e);
  if (U_FAILURE(e) || nfc == nullptr) return;
  icu::UnicodeString avant;
  for (char32_t u : points) avant.append(static_cast<UChar32>(u));
  const icu::UnicodeString apres = nfc->normalize(avant, e);
  if (U_FAILURE(e)) return;
  points.clear();
  for (int32_t i = 0; i < apres.length(); i = apres.moveIndex32(i, 1))
    points.push_back(static_cast<char32_t>(apres.char32At(i)));
}

void EcrireUtf8(std::string& r, char32_t u) {
  if (u < 0x80) {
    r.push_back(static_cast<char>(u));
  } else if (u < 0x800) {
    r.push_back(static_cast<char>(0xC0 | (u >> 6)));
    r.push_back(static_cast<char>(0x80 | (u & 0x3F)));
  } else if (u < 0x10000) {
    r.push_back(static_cast<char>(0xE0 | (u >> 12)));
    r.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
    r.push_back(static_cast<char>(0x80 | (u & 0x3F)));
  } else {
    r.push_back(static_cast<char>(0xF0 | (u >> 18)));
    r.push_back(static_cast<char>(0x80 | ((u >> 12) & 0x3F)));
    r.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
    r.push_back(static_cast<char>(0x80 | (u & 0x3F)));
  }
}

// UTF-8 -> Windows-1252, accents composed.  A byte that starts no valid
// sequence, or a character that the code page lacks, becomes `remplacant`;
// with '\0' the whole text fails instead.
std::optional<std::string> VersCp1252(std::string_view utf8, char remplacant) {
  std::vector<char32_t> points = Decoder(utf8);
  // Only a byte from 0xCC on starts a character that may compose.  Pieces
  // between invalid bytes are composed apart: those bytes stay where they are.
  if (std::any_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xCC; })) {
    std::vector<char32_t> tout, morceau;
    auto verser = [&] {
      Composer(morceau);
      tout.insert(tout.end(), morceau.begin(), morceau.end());
      morceau.clear();
    };
    for (char32_t u : points) {
      if (u == kInvalide) {
        verser();
        tout.push_back(u);
      } else {
        morceau.push_back(u);
      }
    }
    verser();
    points.swap(tout);
  }
  std::string r;
  r.reserve(points.size());
  for (char32_t u : points) {
    const auto b = u == kInvalide ? std::nullopt : UnicodeVersCp1252(u);
    if (!b && remplacant == '\0') return std::nullopt;
    r.push_back(b ? static_cast<char>(*b) : remplacant);
  }
  return r;
}

}  // namespace

std::string ComposerUtf8(std::string_view utf8) {
  if (std::none_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xCC; }))
    return std::string(utf8);
  std::vector<char32_t> points = Decoder(utf8);
  if (std::find(points.begin(), points.end(), kInvalide) != points.end()) return std::string(utf8);
  Composer(points);
  std::string r;
  r.reserve(utf8.size());
  for (char32_t u : points) EcrireUtf8(r, u);
  return r;
}

std::optional<std::string> DepuisUtf8(std::string_view utf8) { return VersCp1252(utf8, '\0'); }

std::string DepuisUtf8Approche(std::string_view utf8) { return *VersCp1252(utf8, '?'); }

unsigned char MinusculeCp1252(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  switch (c) {
    case 0x8A: return 0x9A;  // Š
    case 0x8C: return 0x9C;  // Œ
    case 0x8E: return 0x9E;  // Ž
    case 0x9F: return 0xFF;  // Ÿ
    default: return c;
  }
}

std::string MinusculesCp1252(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(MinusculeCp1252(static_cast<unsigned char>(c)));
  return r;
}

}  // namespace rorur
