// Sentence forms: the grid holds affirmative forms; these builders turn one
// cell into its negative ("je ne chante pas"), interrogative ("chanté-je ?")
// or interro-negative ("ne chanté-je pas ?") form, working on the cell's
// fixed-width columns (pronoun 6 characters, reflexive pronoun 5, auxiliary 8).
#pragma once

#include <array>
#include <string_view>

#include "engine/FlechirVb.h"

namespace rorur {

// The display grid is wider than the engine's cells, so that a sentence form
// is never cut before its spaces are reduced.
using TCelluleAffichage = TChaine<100>;
using TLigneAffichage = std::array<TCelluleAffichage, NbPersonnes>;
using TGrilleAffichage = std::array<TLigneAffichage, NbTemps>;
using TTablePronoms = std::array<TChaine<6>, NbPersonnes>;

extern const std::string_view MsgTempsVide;     // "Ce verbe ne se conjugue pas à ce temps."
extern const std::string_view MsgFormeAbsente;  // "La forme n'existe pas pour ce mode et ce temps."

// "n' " before a vowel (or an h that elides), else "ne ".
std::string_view NeOuN(std::string_view mot, bool bElision);

// Trims, then removes every space followed by a space or by "-".
TCelluleAffichage ReduireEspaces(std::string_view texte);

// `pronoms` is the engine's pronoun table as the last request left it.
TCelluleAffichage FormeNegative(std::string_view cellule, int p, int t, bool bElision, TVoix voix,
                                const TTablePronoms& pronoms);
TCelluleAffichage FormeInterrogative(const TInfoVerbe& verbe, std::string_view cellule, int p, bool bElision,
                                     TVoix voix, int t, const TTablePronoms& pronoms, char carEAccent);
TCelluleAffichage FormeInterroNegative(const TInfoVerbe& verbe, std::string_view cellule, int p,
                                       bool bElision, TVoix voix, int t, const TTablePronoms& pronoms,
                                       char carEAccent);

// Fills a display grid from the engine's grid for one sentence form.
class TDataCnj {
 public:
  explicit TDataCnj(const TMoteurCnj& moteur) : moteur_(moteur) {}

  bool OrdreTraditionnel = false;  // carried for the views
  bool bElision = false;           // the verb shown elides ("n'" before an initial h)
  // The vowel before an inverted "je": "é", or "è" in the 1990 spelling.
  char CarEAccent = Car1252<"é">();

  void SetAffirmativeDesinence(TGrilleAffichage& g) const;
  void SetNegativeDesinence(TGrilleAffichage& g) const;
  void SetInterrogativeDesinence(TGrilleAffichage& g) const;
  void SetInterroNegativeDesinence(TGrilleAffichage& g) const;
  // One of the four above by form number (0 affirmative ... 3 interro-negative).
  void SetDesinence(int forme, TGrilleAffichage& g) const;
  // Row t of the display grid as the method of that form fills it: what
  // every window shows of a tense in a sentence form.
  TLigneAffichage Ligne(int forme, int t) const;

  static void MarquerTempsVide(TGrilleAffichage& g, int t);
  static void MarquerFormeAbsente(TGrilleAffichage& g, int t);
  static void NettoyerLigne(TGrilleAffichage& g, int t);

 private:
  static void MarquerTempsVide(TLigneAffichage& ligne);
  static void MarquerFormeAbsente(TLigneAffichage& ligne);
  static void NettoyerLigne(TLigneAffichage& ligne);
  void Affirmer(TLigneAffichage& ligne, int t) const;
  void Nier(TLigneAffichage& ligne, int t) const;
  void Interroger(TLigneAffichage& ligne, int t, bool negative) const;
  const TMoteurCnj& moteur_;
};

}  // namespace rorur
