// A verb typed on the command line, resolved as "conjuguer" resolves it for
// every command that shows a verb's tables: the rules of the box where a verb
// is typed, the lexicon (or a regular -er verb it lacks), the voice, the
// auxiliary and the second of two conjugations asked for.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "core/Globals.h"
#include "engine/FlechirVb.h"
#include "engine/RequeteCnj.h"
#include "lexicon/LstVerbe.h"

namespace rorur::cli {

class TArguments;
class TSortie;

struct TDemandeVerbe {
  std::optional<TVoix> voix;
  std::optional<TAuxiliaire> auxiliaire;
  bool secondeForme = false;
};

struct TVerbeTape {
  std::string Entree;  // the lexicon's entry ("méfier (se)"), or the -er verb
  // The request for the engine: the conjugation, the voice and the auxiliary
  // asked for (the pronouns and the spelling are the engine's switches).
  TRequeteCnj Requete{};
  TVoix Voix = vActive;
};

// The options of the commands that show a verb's tables: --voix,
// --auxiliaire, --feminin, --forme, --rectifications, --seconde-forme.
void OptionsVerbeMontre(TArguments& a, TDemandeVerbe& demande, bool& feminin, int& forme,
                        bool& rectifications);

// Nothing when the verb is refused; the reason (and, for a verb the lexicon
// lacks, the verbs near it) is then written on `erreurs` after what `sortie`
// holds.  A verb conjugated as a regular -er verb is said there too.
std::optional<TVerbeTape> ResoudreVerbe(std::string_view tapeUtf8, const TLexique& lexique,
                                        const TDemandeVerbe& demande, TSortie& sortie, std::ostream& erreurs);

// Conjugates the verb in the engine with its switches GenrePronom and
// NouvOrtho as they stand, and leaves it as VerbeCourant.
void ConjuguerVerbeTape(TMoteurCnj& moteur, const TVerbeTape& verbe);

// A message of the program ("\r" separates lines) as one line of the terminal.
std::string LigneTerminal(std::string_view message);

}  // namespace rorur::cli
