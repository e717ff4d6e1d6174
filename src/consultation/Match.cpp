/*
 * Checks search patterns for the user and matches words against them. Both compare characters by
 * rank from Rangs, so ranges follow the lexicon's collation rather than byte values. ValiderModele
 * scans every character, then walks the bracket groups from left to right and hands each one to
 * ValiderIntervalle. The matcher walks the pattern and the word together and hands off to
 * EtoileCorrespond at the first star; that function tries each place where the rest of the pattern
 * can start and calls back into ModeleCorrespond.
 */
#include "consultation/Match.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/Cp1252.h"
#include "core/CritereRecherche.h"
#include "lexicon/Collation.h"

namespace rorur {

namespace {

// The rank of every Windows-1252 character in the lexicon's order, from the
// sort keys of the one-character texts.
const std::array<int, 256>& Rangs() {
  // Built once, on first use: the 256 collation keys are sorted and deduplicated, and a byte's
  // rank is its key's index, so bytes with equal keys share a rank; for example, keys k1, k2, k1
  // with k1 < k2 give ranks 0, 1, 0.
  static const std::array<int, 256> rangs = [] {
    const TCollation& coll = TCollation::Francaise();
    std::array<std::string, 256> cles;
    for (int c = 0; c < 256; ++c)
      cles[static_cast<std::size_t>(c)] = coll.Cle(std::string(1, static_cast<char>(c)));
    std::vector<std::string> triees(cles.begin(), cles.end());
    std::sort(triees.begin(), triees.end());
    triees.erase(std::unique(triees.begin(), triees.end()), triees.end());
    std::array<int, 256> r{};
    for (std::size_t c = 0; c < 256; ++c)
      r[c] = static_cast<int>(std::lower_bound(triees.begin(), triees.end(), cles[c]) - triees.begin());
    return r;
  }();
  return rangs;
}

// The cast to unsigned char keeps bytes above 127 at indices 128..255 instead of going negative.
int Rang(char c) { return Rangs()[static_cast<unsigned char>(c)]; }

bool QueDesEtoiles(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == '*'; });
}

}  // namespace

int RangCaractere(unsigned char c) { return Rangs()[c]; }

bool ValiderIntervalle(std::string_view g, int& code) {
  const std::size_t n = g.size();
  auto erreur = [&](int e) {
    code = e;
    return false;
  };
  // At least the two brackets are required; "[]" gets past this check and is reported as empty
  // next.
  if (n < 2 || g.front() != '[' || g.back() != ']') return erreur(ModeleIntervalleMalDefini);
  if (n == 2) return erreur(ModeleIntervalleVide);
  const std::size_t negation = g.find('!');
  // A '!' is allowed once and only directly after '['; "[a!]" fails here.
  if (negation != std::string_view::npos && (negation != 1 || g.find('!', 2) != std::string_view::npos))
    return erreur(ModeleNegationMalPlacee);
  const bool nie = negation == 1;
  const std::size_t tiret = g.find('-');
  if (tiret != std::string_view::npos) {
    // A group containing '-' must be exactly 5 or 6 characters long.
    if (n != 5 && n != 6) return erreur(ModeleIntervalleMalDefini);
    // Both neighbours exist, because g starts with '[' and ends with ']', so '-' is never at
    // either end.
    const auto avant = static_cast<unsigned char>(g[tiret - 1]);
    const auto apres = static_cast<unsigned char>(g[tiret + 1]);
    if (!EstLettreModele(avant) || !EstLettreModele(apres)) return erreur(ModeleIntervalleMalDefini);
    // The bounds compare by collation rank, so "[c-a]" fails, while equal ranks pass.
    if (RangCaractere(avant) > RangCaractere(apres)) return erreur(ModeleBornesInversees);
    // Only "[x-y]" (5) or "[!x-y]" (6) is accepted here; a 6-character group without '!' goes on
    // to the letter check below.
    if ((n == 5 && !nie) || (n == 6 && nie)) {
      code = ModeleValide;
      return true;
    }
  }
  // Catches "[!]"; a '!' in any other place was refused above.
  if (g[n - 2] == '!') return erreur(ModeleIntervalleVide);
  // Every character between the brackets, after the '!' if any, must be a pattern letter.
  for (std::size_t i = nie ? 2 : 1; i + 1 < n; ++i)
    if (!EstLettreModele(static_cast<unsigned char>(g[i]))) return erreur(ModeleIntervalleMalDefini);
  code = ModeleValide;
  return true;
}

bool ValiderModele(std::string_view p, int& code) {
  auto erreur = [&](int e) {
    code = e;
    return false;
  };
  if (p.empty()) return erreur(ModeleVide);
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto c = static_cast<unsigned char>(p[i]);
    if (!EstLettreModele(c) && !EstOperateurModele(c)) return erreur(ModeleCaractereInvalide);
    // Looks ahead one character, so "**er" fails before any group is examined.
    if (c == '*' && i + 1 < p.size() && p[i + 1] == '*') return erreur(ModeleEtoilesConsecutives);
  }
  // The groups one after the other, each checked on its own.
  constexpr auto npos = std::string_view::npos;
  std::string_view r = p;
  while (!r.empty()) {
    // Each pass finds the first '[', ']' and '!' in the remaining text, then drops everything up
    // to and including the ']' just checked.
    const std::size_t ouvrant = r.find('['), fermant = r.find(']'), negation = r.find('!');
    if (ouvrant == npos && fermant != npos) return erreur(ModeleSansCrochetOuvrant);
    if (ouvrant != npos && fermant == npos) return erreur(ModeleSansCrochetFermant);
    // A '!' with no '[' before it lies outside any group.
    if (negation != npos && (ouvrant == npos || ouvrant > negation)) return erreur(ModeleNegationMalPlacee);
    if (ouvrant != npos) {
      if (ouvrant > fermant) return erreur(ModeleCrochetsInverses);
      // The group is passed with its brackets, and its own error code is left in code.
      if (!ValiderIntervalle(r.substr(ouvrant, fermant - ouvrant + 1), code)) return false;
    }
    // With no ']' left there is also no '[' (refused above), so the remaining text has no groups.
    if (fermant == npos) break;
    r.remove_prefix(fermant + 1);
  }
  code = ModeleValide;
  return true;
}

std::string MessageModele(int code) {
  std::string_view texte;
  switch (code) {
    case ModeleEtoilesConsecutives: texte = "Au moins deux * consécutifs"_w; break;
    case ModeleIntervalleVide: texte = "L'intervalle de recherche n'est pas défini"_w; break;
    case ModeleBornesInversees:
      texte = "La lettre de début de recherche est plus grande que celle de fin"_w;
      break;
    case ModeleNegationMalPlacee:
      texte = "Le caractère de négation doit suivre le crochet ouvrant( [! )"_w;
      break;
    case ModeleCaractereInvalide: texte = "Le modèle de recherche contient des caractères invalides"_w; break;
    case ModeleCrochetsInverses: texte = "Les crochets sont inversés"_w; break;
    case ModeleSansCrochetFermant: texte = "Le crochet fermant manque"; break;
    case ModeleSansCrochetOuvrant: texte = "Le crochet ouvrant manque"; break;
    case ModeleIntervalleMalDefini:
      texte = "L'intervalle de recherche n'est pas correctement défini"_w;
      break;
    case ModeleVide: texte = "L'intervalle de recherche est vide"; break;
    default: texte = "Erreur inconnue"; break;
  }
  // Every message gets its full stop here, including the one for an unknown code.
  return std::string(texte) + ".";
}

int ModeleCorrespond(std::string_view p, std::string_view w) {
  const std::size_t m = p.size(), n = w.size();
  std::size_t i = 0, j = 0;
  // Pattern and word advance together by one character per step; for example, "aim*" on "aim" uses
  // up the word with only "*" left (Correspond), and "aime" on "aim" gives MotPlusCourt.
  while (i < m) {
    // The word is used up: only stars may remain.
    if (j >= n) return QueDesEtoiles(p.substr(i)) ? Correspond : MotPlusCourt;
    const char c = p[i];
    // From the first star on, EtoileCorrespond does the matching, with the pattern and the word
    // both cut at the current positions.
    if (c == '*') return EtoileCorrespond(p.substr(i), w.substr(j));
    if (c == '[') {
      ++i;
      bool nie = false;
      if (i < m && p[i] == '!') {
        nie = true;
        ++i;
      }
      if (i >= m || p[i] == ']') return GroupeMalForme;
      // The word character's rank is compared with each item of the list; a range "x-y" takes
      // every rank from x's to y's, inclusive.
      const int rang = Rang(w[j]);
      bool touche = false;
      // The scan stops at the first item that takes the character, or at ']'.
      while (!touche) {
        if (i >= m) return GroupeMalForme;
        if (p[i] == ']') break;
        const char x = p[i];
        if (i + 1 < m && p[i + 1] == '-') {
          if (i + 2 >= m || p[i + 2] == ']') return GroupeMalForme;
          touche = Rang(x) <= rang && rang <= Rang(p[i + 2]);
          i += 3;
        } else {
          touche = Rang(x) == rang;
          i += 1;
        }
      }
      // After a hit, the rest of the group is skipped up to its ']'; a group without one is
      // malformed.
      if (touche) {
        while (i < m && p[i] != ']') ++i;
        if (i >= m) return GroupeMalForme;
      }
      // touche == nie covers both refusals: no hit in a plain group, or a hit in a negated one.
      // Otherwise i rests on ']', and the shared increments step past it and past the one word
      // character.
      if (touche == nie) return GroupeRefuse;
    } else if (c != '?' && c != w[j]) {
      // Reached for a character other than '?' that is not the same byte as the word's.
      return LettreDifferente;
    }
    ++i;
    ++j;
  }
  return j < n ? MotPlusLong : Correspond;
}

int EtoileCorrespond(std::string_view p, std::string_view w) {
  const std::size_t m = p.size(), n = w.size();
  std::size_t i = 0, j = 0;
  // The stars and question marks in a row: each "?" takes one character.
  while (i < m && (p[i] == '*' || p[i] == '?')) {
    if (p[i] == '?') {
      // A "?" beyond the end of the word cannot be satisfied.
      if (j >= n) return MotPlusCourt;
      ++j;
    }
    ++i;
  }
  // "ai*?" takes "aie" as "ai?" does: a word used up with the pattern (or
  // only stars left of it) fits.
  if (j >= n) return i >= m ? Correspond : MotPlusCourt;
  if (i >= m) return Correspond;  // the rest of the word belongs to the star
  const char suivant = p[i];
  const std::string_view reste = p.substr(i);
  // suivant is never '*' or '?', since the loop above consumed those; a literal skips starts whose
  // character differs, while a group is tried at every start.
  for (std::size_t k = j; k < n; ++k) {
    if (w[k] != suivant && suivant != '[') continue;
    const int r = ModeleCorrespond(reste, w.substr(k));
    // A word too short from start k is only shorter from a later start, and a malformed group
    // stays malformed wherever it is tried, so these end the search; other failures try the next
    // start.
    if (r == Correspond || r == MotPlusCourt || r == GroupeMalForme) return r;
  }
  // No start fits: "*er" on "finir" finds no 'e' and ends here, and is reported as MotPlusCourt
  // even though letters differed.
  return MotPlusCourt;
}

}  // namespace rorur
