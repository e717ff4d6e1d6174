// The validation of a typed verb: normalisation of the reflexive prefixes,
// checks with their French messages, resolution in the lexicon, and the
// choice between the two conjugations of some verbs.
#pragma once

#include <string>
#include <string_view>

#include "core/Globals.h"
#include "engine/RequeteCnj.h"
#include "lexicon/LstVerbe.h"

namespace rorur {

// Messages (Windows-1252, shown with "." appended; "\r" is a line break).
extern const std::string_view MsgChoisirVerbe;
extern const std::string_view MsgMalSaisi;
extern const std::string_view MsgPasUnVerbe;
extern const std::string_view MsgTerminaison;
extern const std::string_view MsgHorsListe;
extern const std::string_view MsgPasPronominal;
extern const std::string_view MsgTropLong;
extern const std::string_view MsgCaracteres;
// A verb accepted although the lexicon lacks it, when verbs of the lexicon
// come near it: the learner may have meant one of them.
extern const std::string_view MsgPasDansLaListe;
extern const std::string_view MsgConjuguerRegulier;

// A verb typed elsewhere than in the selection window's box (the command
// line) meets the box's rules: capitals read as small letters, a tab as a
// blank, a typographic apostrophe as the plain one; any other character the
// box refuses (a digit, a sign, a control character) refuses the text; at
// most 25 characters once blanks are trimmed and runs of blanks reduced.
struct TTexteTape {
  bool Ok = false;
  std::string Texte;    // the text as the box would hold it
  std::string Message;  // when not Ok
};
TTexteTape ControlerTexteTape(std::string_view texte);

struct TNormalisation {
  bool Ok = false;
  std::string s;  // the normalised infinitive
  std::string c;  // the pronominal candidate ("méfier (se)"), or empty
  TVoix Voix = vActive;
};

TNormalisation NormaliserSaisie(std::string_view texte);

struct TVerification {
  bool Ok = false;
  std::string s;        // the resolved infinitive (a lexicon entry, or an -er verb)
  std::string Message;  // when not Ok
  TVoix Voix = vActive;
  TInfoVerbe Verbe{};  // the lookup of s
  // The verb is not in the lexicon: refused for its ending or its kind, or
  // after "s'en" (only aller has it), or accepted as a regular -er verb.
  bool HorsLexique = false;
};

// `verbeDeListe` is the entry last clicked in the list (empty when none).
TVerification VerifierSaisie(std::string_view texte, const TLexique& lexique,
                             std::string_view verbeDeListe = {});

// The reflexive entry of an infinitive ("absenter" -> "absenter (s')"), or empty.
std::string ChercherPronominal(std::string_view s, const TLexique& lexique);

struct TChoixMorphologie {
  std::string_view Premier, Second;
};
// The two items offered for a verb for which DeuxFormes holds.
TChoixMorphologie ChoixMorphologie(const TInfoVerbe& verbe);

}  // namespace rorur
