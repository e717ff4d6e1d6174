// Windows-1252 <-> Unicode.  Every text inside the engine, the lexicon and the
// exercises is a string of single-byte Windows-1252 characters; UTF-8 appears
// only at the edges (files, command line) and QString in the windows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rorur {

// Unicode code point of a Windows-1252 byte; 0xFFFD for the five unassigned bytes.
char32_t Cp1252VersUnicode(unsigned char c);

// Windows-1252 byte of a code point, or nothing when the code page lacks it.
std::optional<unsigned char> UnicodeVersCp1252(char32_t u);

// Windows-1252 text -> UTF-8.
std::string VersUtf8(std::string_view cp1252);

// UTF-8 text -> Windows-1252; nothing when the text is not valid UTF-8 or holds
// a character outside the code page.  An accent written as a combining mark
// after its letter ("e" + U+0302) is joined to it first ("ê").
std::optional<std::string> DepuisUtf8(std::string_view utf8);
// The same, where "?" stands for each character outside the code page and
// each byte of invalid UTF-8: for typed answers, which are judged whatever
// they hold.
std::string DepuisUtf8Approche(std::string_view utf8);
// UTF-8 text with its accents joined to their letters (Unicode NFC); text
// that is not valid UTF-8 is answered as it is.
std::string ComposerUtf8(std::string_view utf8);

// Lower case of one Windows-1252 byte (A-Z, À-Þ except ×, Š, Œ, Ž, Ÿ).
unsigned char MinusculeCp1252(unsigned char c);
std::string MinusculesCp1252(std::string_view s);

namespace detail {

constexpr char32_t kHaut1252[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

constexpr int Unicode1252(char32_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<int>(u);
  for (int i = 0; i < 32; ++i)
    if (kHaut1252[i] == u && u != 0xFFFD) return 0x80 + i;
  return -1;
}

template <std::size_t N>
struct TexteUtf8 {
  char s[N]{};
  constexpr TexteUtf8(const char (&a)[N]) {
    for (std::size_t i = 0; i < N; ++i) s[i] = a[i];
  }
};

template <std::size_t N>
struct Texte1252 {
  char s[N]{};
  std::size_t n = 0;
};

// Compile-time UTF-8 -> Windows-1252; a character outside the code page is a
// compile error (the throw is not a constant expression).
template <std::size_t N>
constexpr Texte1252<N> Convertir(const TexteUtf8<N>& t) {
  Texte1252<N> r{};
  std::size_t i = 0;
  while (i + 1 < N) {
    unsigned char c = static_cast<unsigned char>(t.s[i]);
    char32_t u = 0;
    int suite = 0;
    if (c < 0x80) {
      u = c;
    } else if ((c & 0xE0) == 0xC0) {
      u = c & 0x1F;
      suite = 1;
    } else if ((c & 0xF0) == 0xE0) {
      u = c & 0x0F;
      suite = 2;
    } else {
      throw "UTF-8 non géré dans un littéral";
    }
    ++i;
    for (int k = 0; k < suite; ++k, ++i) u = (u << 6) | (static_cast<unsigned char>(t.s[i]) & 0x3F);
    int b = Unicode1252(u);
    if (b < 0) throw "caractère absent de Windows-1252";
    r.s[r.n++] = static_cast<char>(b);
  }
  return r;
}

template <TexteUtf8 T>
struct Litteral1252 {
  static constexpr Texte1252 valeur = Convertir(T);
};

}  // namespace detail

// "été"_w: a Windows-1252 string_view written in UTF-8 source.
template <detail::TexteUtf8 T>
constexpr std::string_view operator""_w() {
  return {detail::Litteral1252<T>::valeur.s, detail::Litteral1252<T>::valeur.n};
}

// One Windows-1252 character written in UTF-8 source: W1252("é").
template <detail::TexteUtf8 T>
constexpr char Car1252() {
  static_assert(detail::Litteral1252<T>::valeur.n == 1, "un seul caractère");
  return detail::Litteral1252<T>::valeur.s[0];
}

// A small letter of Windows-1252 without its accent, cedilla or diaeresis
// (é -> e, ç -> c, ÿ -> y); any other byte as it is.
constexpr char LettreSansAccent(char c) {
  switch (static_cast<unsigned char>(c)) {
    case 0xE0:
    case 0xE2:
    case 0xE4: return 'a';
    case 0xE7: return 'c';
    case 0xE8:
    case 0xE9:
    case 0xEA:
    case 0xEB: return 'e';
    case 0xEE:
    case 0xEF: return 'i';
    case 0xF4:
    case 0xF6: return 'o';
    case 0xF9:
    case 0xFB:
    case 0xFC: return 'u';
    case 0xFF: return 'y';
    default: return c;
  }
}

}  // namespace rorur
