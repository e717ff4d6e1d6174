#include "core/Cp1252.h"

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

// UTF-8 -> Windows-1252.  A byte that starts no valid sequence, or a
// character that the code page lacks, becomes `remplacant`; with '\0' the
// whole text fails instead.
std::optional<std::string> Decoder(std::string_view utf8, char remplacant) {
  std::string r;
  r.reserve(utf8.size());
  std::size_t i = 0;
  auto invalide = [&]() -> bool {
    if (remplacant == '\0') return false;
    r.push_back(remplacant);
    ++i;
    return true;
  };
  while (i < utf8.size()) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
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
      if (!invalide()) return std::nullopt;
      continue;
    }
    bool bonne = i + static_cast<std::size_t>(suite) < utf8.size() || suite == 0;
    for (int k = 1; bonne && k <= suite; ++k) {
      unsigned char d = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      if ((d & 0xC0) != 0x80) bonne = false;
      u = (u << 6) | (d & 0x3F);
    }
    if (bonne && ((suite == 2 && u < 0x800) || (suite == 3 && u < 0x10000))) bonne = false;  // overlong
    if (!bonne) {
      if (!invalide()) return std::nullopt;
      continue;
    }
    i += static_cast<std::size_t>(suite) + 1;
    auto b = UnicodeVersCp1252(u);
    if (!b) {
      if (remplacant == '\0') return std::nullopt;
      r.push_back(remplacant);
      continue;
    }
    r.push_back(static_cast<char>(*b));
  }
  return r;
}

}  // namespace

std::optional<std::string> DepuisUtf8(std::string_view utf8) { return Decoder(utf8, '\0'); }

std::string DepuisUtf8Approche(std::string_view utf8) { return *Decoder(utf8, '?'); }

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
