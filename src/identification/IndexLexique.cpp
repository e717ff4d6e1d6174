/*
 * Answers TLexique::Position through a cheap filter. The constructor hashes every infinitive's
 * reduced letters into an open-addressed table, and Position probes that table before paying for
 * the lexicon's own lookup. A text whose reduction is absent gets -1 at once. A text that is
 * present, or that holds a byte the reduction does not know, goes to the lexicon. A miss there is
 * then tried against the sorted list of 1990 spellings built at construction.
 */
#include "identification/IndexLexique.h"

#include <algorithm>
#include <array>

#include "engine/FlechirVb.h"

namespace rorur::ident {

namespace {

// How each Windows-1252 byte reduces: up to two letters, nothing (dropped),
// or unknown.
struct TReduction {
  char a = 0, b = 0;
  bool connu = false;
};

// Evaluated at compile time. Every byte left unset keeps connu false, so any character outside the
// letters, digits, blank, apostrophe, hyphen, parentheses and listed accented letters makes
// Empreinte fail.
constexpr std::array<TReduction, 256> FaireReductions() {
  std::array<TReduction, 256> r{};
  auto mettre = [&](int c, char a, char b = 0) { r[static_cast<std::size_t>(c)] = {a, b, true}; };
  auto plage = [&](int de, int a, char lettre) {
    for (int c = de; c <= a; ++c) mettre(c, lettre);
  };
  for (int c : {' ', '\'', '-', '(', ')'}) r[static_cast<std::size_t>(c)] = {0, 0, true};
  for (int c = 'a'; c <= 'z'; ++c) mettre(c, static_cast<char>(c));
  for (int c = 'A'; c <= 'Z'; ++c) mettre(c, static_cast<char>(c - 'A' + 'a'));
  for (int c = '0'; c <= '9'; ++c) mettre(c, static_cast<char>(c));
  mettre(0x8A, 's');
  mettre(0x9A, 's');  // Š š
  mettre(0x8C, 'o', 'e');
  mettre(0x9C, 'o', 'e');  // Œ œ
  mettre(0x8E, 'z');
  mettre(0x9E, 'z');               // Ž ž
  mettre(0x9F, 'y');               // Ÿ
  for (int base : {0xC0, 0xE0}) {  // capitals, then small letters
    plage(base + 0x00, base + 0x05, 'a');
    mettre(base + 0x06, 'a', 'e');
    mettre(base + 0x07, 'c');
    plage(base + 0x08, base + 0x0B, 'e');
    plage(base + 0x0C, base + 0x0F, 'i');
    mettre(base + 0x10, 'd');
    mettre(base + 0x11, 'n');
    plage(base + 0x12, base + 0x16, 'o');
    mettre(base + 0x18, 'o');
    plage(base + 0x19, base + 0x1C, 'u');
    mettre(base + 0x1D, 'y');
    mettre(base + 0x1E, 't', 'h');
  }
  mettre(0xDF, 's', 's');  // ß
  mettre(0xFF, 'y');       // ÿ
  return r;
}

constexpr std::array<TReduction, 256> kReductions = FaireReductions();

std::uint64_t Melanger(std::uint64_t h, char c) {
  h ^= static_cast<unsigned char>(c);
  return h * 0x100000001B3ull;
}

}  // namespace

bool TIndexLexique::Empreinte(std::string_view texte, std::uint64_t& h) {
  // Only the reduced letters are mixed, so "Œuvrer" and "oeuvrer" both mix o, e, u, v, r, e, r and
  // hash alike.
  h = 0xCBF29CE484222325ull;
  for (char c : texte) {
    const auto& r = kReductions[static_cast<unsigned char>(c)];
    if (!r.connu) return false;
    if (r.a) h = Melanger(h, r.a);
    if (r.b) h = Melanger(h, r.b);
  }
  // The slot comes from the low bits (h & masque_), so these steps fold the high bits into them.
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 32;
  return true;
}

TIndexLexique::TIndexLexique(const TLexique& lexique) : lexique_(lexique) {
  // The size is a power of two at least four times the entry count, so masque_ = taille - 1 picks
  // a slot and probing always meets a free cell: 1000 entries give 4096 slots.
  std::size_t taille = 64;
  while (taille < 4 * static_cast<std::size_t>(lexique.Nombre())) taille *= 2;
  table_.assign(taille, 0);
  masque_ = taille - 1;
  for (int i = 0; i < lexique.Nombre(); ++i) {
    std::uint64_t h;
    if (!Empreinte(lexique.Infinitif(i), h)) {
      // An entry the reduction does not know might equal texts of any
      // reduction: every text then goes to the lexicon.
      complet_ = false;
      continue;
    }
    // 0 marks a free slot, so a hash of 0 is stored as 1, and Position maps it the same way.
    if (h == 0) h = 1;
    // Linear probing; entries with the same reduction share one slot.
    std::size_t k = h & masque_;
    while (table_[k] != 0 && table_[k] != h) k = (k + 1) & masque_;
    table_[k] = h;
  }
  // A 1990 spelling is listed only when it differs from the entry and is no entry itself; the sort
  // allows the binary search in Position.
  for (int i = 0; i < lexique.Nombre(); ++i) {
    const std::string_view nom = lexique.Infinitif(i);
    const TChaine25 r = InfinitifRectifie(nom);
    if (r != nom && lexique.Position(r.Vue()) < 0) rectifiees_.emplace_back(std::string(r.Vue()), i);
  }
  std::sort(rectifiees_.begin(), rectifiees_.end());
}

int TIndexLexique::Position(std::string_view texte) const {
  std::uint64_t h;
  if (complet_ && Empreinte(texte, h)) {
    if (h == 0) h = 1;
    std::size_t k = h & masque_;
    for (;;) {
      // Reaching a free slot means no entry reduces alike, which settles -1 without the collation.
      if (table_[k] == 0) return -1;
      if (table_[k] == h) break;
      k = (k + 1) & masque_;
    }
  }
  const int position = lexique_.Position(texte);
  if (position >= 0 || rectifiees_.empty()) return position;
  const auto it = std::lower_bound(rectifiees_.begin(), rectifiees_.end(), texte,
                                   [](const auto& e, std::string_view t) { return e.first < t; });
  return it != rectifiees_.end() && it->first == texte ? it->second : -1;
}

}  // namespace rorur::ident
