// What the view by tense shows for one tense: the caption of the
// conjugation box, the six lines in the chosen person order, the hints (the
// negative form of each line) and the lines of a sentence-form popup.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/DataCnj.h"
#include "engine/FlechirVb.h"

namespace rorur {

using TSixLignes = std::array<std::string, NbPersonnes>;

// "Présent de l'Indicatif à la voix active".
std::string LegendeTemps(int t, TVoix voix);

// The cell shown on each of the six lines: je, tu, il, nous, vous, ils when
// `ordrePronom` is 1 or the mood is impersonal or the imperative; otherwise
// je, tu, il, ils, nous, vous.
std::array<int, NbPersonnes> OrdreLignes(int t, int ordrePronom);

// The six lines of tense t as the engine left them, in the order of
// OrdreLignes ("/puis" after the first person of pouvoir in the present,
// "Ce verbe ne se conjugue pas à ce temps." when the tense is empty).
TSixLignes LignesTemps(const TMoteurCnj& m, int t, int ordrePronom);

// The hints of the six lines: the negative form of each cell, as the views
// show it.
TSixLignes BullesTemps(const TMoteurCnj& m, int t, int ordrePronom, bool bElision);

// The lines of tense t in a sentence form (1 negative, 2 interrogative,
// 3 interro-negative), in the line order of the views: exactly the row of the
// display grid that TDataCnj fills for that form, as the views by mood and
// all tenses show it.
TSixLignes LignesForme(const TMoteurCnj& m, int t, int ordrePronom, int forme, bool bElision,
                       char carEAccent);

// pouvoir in the present indicative, active voice: the first person also
// reads "puis".
bool AvecPuis(const TMoteurCnj& m, int t);

// The title of the verb's information group: the infinitive, after "se " or
// "s'" for an essentially pronominal verb; in the 1990 spelling when it is
// on, as the forms below it.
std::string TitreVerbe(const TInfoVerbe& verbe, bool nouvOrtho = false);

// The switches the view offers for the verb in the engine.
struct TCommandesVue {
  bool Voix = false;        // the voice group: a transitive verb with a passive or a pronominal voice
  bool Passif = false;      // its passive button: AdmetPassif
  bool Pronominal = false;  // its pronominal button: AdmetPronominal
  bool Auxiliaire = false;  // the auxiliary group: avoir or être by use
  bool Genre = false;       // the gender button: not for an impersonal verb
};
TCommandesVue CommandesVue(const TMoteurCnj& m);

// When the view opens in the passive or pronominal voice, a verb that takes
// either auxiliary is shown with être.
void OuvrirVue(TMoteurCnj& m);

// Conjugates VerbeCourant again with the switches as they stand.
void Reconjuguer(TMoteurCnj& m);

// The switches of the view.  Each answers whether it changed something (the
// grid is then recomputed); a switch the view does not offer for the verb is
// refused, and so is a change of auxiliary outside the active voice.
// For a verb that takes either auxiliary, `auxActif` is the auxiliary to
// take back in the active voice; être is taken in the other voices.
// Without it the auxiliary stays as it is.
bool ChangerVoix(TMoteurCnj& m, TVoix voix, std::optional<TAuxiliaire> auxActif = std::nullopt);
bool ChangerAuxiliaire(TMoteurCnj& m, TAuxiliaire aux);
bool ChangerGenre(TMoteurCnj& m);

// The vowel before an inverted "je": "é", or "è" in the 1990 spelling.
char CarEAccentDe(bool nouvOrtho);

// A line as a sentence reads it, in a hint or a popup: one blank between
// words, none after an elided word ("je n'aime pas", not "je    n' aime pas ").
std::string PhraseLisible(std::string_view ligne);

}  // namespace rorur
