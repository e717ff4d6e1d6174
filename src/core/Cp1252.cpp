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

std::optional<std::string> DepuisUtf8(std::string_view utf8) {
  std::string r;
  r.reserve(utf8.size());
  std::size_t i = 0;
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
      return std::nullopt;
    }
    if (i + static_cast<std::size_t>(suite) >= utf8.size() && suite > 0) return std::nullopt;
    ++i;
    for (int k = 0; k < suite; ++k, ++i) {
      unsigned char d = static_cast<unsigned char>(utf8[i]);
      if ((d & 0xC0) != 0x80) return std::nullopt;
      u = (u << 6) | (d & 0x3F);
    }
    if ((suite == 2 && u < 0x800) || (suite == 3 && u < 0x10000)) return std::nullopt;  // overlong
    auto b = UnicodeVersCp1252(u);
    if (!b) return std::nullopt;
    r.push_back(static_cast<char>(*b));
  }
  return r;
}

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
