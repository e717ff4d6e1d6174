// From the typed verb to the engine loaded and run: the checks of the typed
// text, the record of the verb to conjugate, whether the learner must choose
// between two conjugations, then the conjugation the views show.
#pragma once

#include <string>
#include <string_view>

#include "core/Globals.h"
#include "engine/FlechirVb.h"
#include "lexicon/LstVerbe.h"

namespace rorur {

struct TVerbeChoisi {
  bool Ok = false;
  std::string Message;  // why the text was refused (Windows-1252, shown with "." appended)
  std::string s;        // the resolved entry ("méfier (se)") or -er verb
  TVoix Voix = vActive;
  TInfoVerbe Verbe{};  // its record, with the model the engine conjugates (ModeleMoteur)
  // The verb has two conjugations: the learner chooses one (ChoixMorphologie,
  // then AppliquerMorphologie with the index chosen) before it is conjugated.
  bool ChoixMorphologique = false;
  // The verb is not in the lexicon (refused, or accepted as a regular -er
  // verb): verbs near it may be proposed (VerbesProches).
  bool HorsLexique = false;
};

// The typed text and the entry last clicked in the list (empty when none).
TVerbeChoisi ControlerSaisie(std::string_view texte, const TLexique& lexique,
                             std::string_view verbeDeListe = {});

// Loads the engine with the verb and conjugates it in the voice found (see
// TMoteurCnj::Conjuguer).  GenrePronom and NouvOrtho stay as they are; the
// views' order of the persons is TEtatVue's (TEtatVue::Lancer).
void ConjuguerVerbeChoisi(TMoteurCnj& m, const TVerbeChoisi& v);

// The view the launch opens for a preference: 0 by tense, 1 by mode, 2
// global; any other value opens the view by tense.
int VueOuverte(int prAffichage);

}  // namespace rorur
