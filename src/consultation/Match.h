// Patterns on infinitives: "*ger", "re*", "?ou*", "[a-c]*", "[!aeiou]*er".
// "*" stands for any run of characters (even none), "?" for one character,
// a bracket group for one character of a list or a range ("[abc]", "[a-f]",
// "[xa-f]", "[a-fx]"), "[!...]" for one character outside it.  Everything
// else is a letter matched as it is ("e" and "é" differ); ranges follow the
// French order of the lexicon, so "[a-e]" holds "ç" but not "é".
//
// The checker gives the user a message for every malformed pattern; the
// matcher decides whether one word fits.  Both work on Windows-1252 text in
// place and never read outside it, whatever they are given.
#pragma once

#include <string>
#include <string_view>

namespace rorur {

// Codes of the checker.
enum : int {
  ModeleValide = 0,
  ModeleVide = -1,                 // no pattern: the caller takes it as none
  ModeleIntervalleMalDefini = -2,  // a malformed range or a non-letter inside a group
  ModeleSansCrochetOuvrant = -3,   // "a]b"
  ModeleSansCrochetFermant = -4,   // "[ab"
  ModeleCrochetsInverses = -5,     // "]a["
  ModeleCaractereInvalide = -6,    // a blank, a digit, a capital, another sign
  ModeleNegationMalPlacee = -7,    // "a!b", "[a!]"
  ModeleBornesInversees = -8,      // "[c-a]"
  ModeleIntervalleVide = -9,       // "[]", "[!]"
  ModeleEtoilesConsecutives = -10  // "**er"
};

// Codes of the matcher; only Correspond is a match.
enum : int {
  Correspond = 1,
  MotPlusLong = 2,       // letters of the word are left over
  MotPlusCourt = 3,      // the word ends before the pattern
  GroupeRefuse = 4,      // a bracket group does not take the character
  LettreDifferente = 5,  // a letter differs
  GroupeMalForme = 6,    // a bracket group the checker would refuse
};

// Checks a pattern (already trimmed); true when valid.  `code` receives
// ModeleValide or the error code (ModeleVide for an empty pattern, with false).
bool ValiderModele(std::string_view modele, int& code);
// Checks one bracket group, from "[" to "]" inclusive.
bool ValiderIntervalle(std::string_view groupe, int& code);
// The message of a checker's code, with its full stop.
std::string MessageModele(int code);

// Whether the word fits the whole pattern (Correspond) or why not.
int ModeleCorrespond(std::string_view modele, std::string_view mot);
// The same for a pattern that begins with "*".
int EtoileCorrespond(std::string_view modele, std::string_view mot);

// The French order of single characters, as the lexicon sorts them: equal
// ranks for characters the order does not tell apart.
int RangCaractere(unsigned char c);

}  // namespace rorur
