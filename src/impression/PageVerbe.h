// What a printed page of one verb holds: a header that describes the verb and
// says how it is shown, then its 21 tenses grouped by mood as the view of all
// tenses groups them, in the voice, auxiliary, gender, sentence form, person
// order and spelling of the view's state.  Texts are Windows-1252; the page
// layout (fonts, columns, page size) belongs to whoever paints it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "consultation/EtatVue.h"
#include "lexicon/LstVerbe.h"

namespace rorur {

struct TLignePage {
  std::string Texte;
  // "Ce verbe ne se conjugue pas à ce temps." and the like: a sentence that
  // may be broken over lines, where a form never is.
  bool Message = false;
  friend bool operator==(const TLignePage&, const TLignePage&) = default;
};

struct TTempsPage {
  int Temps = TpIndPre;
  std::string Titre;  // "Présent", "Passé 1ère forme"
  // The lines as the view shows them, read as sentences ("j'aime", "je n'ai
  // pas aimé"); a line left empty by the view stays empty, so that a person
  // keeps its line; the empty lines after the last form are dropped.
  std::vector<TLignePage> Lignes;
};

struct TRubriqueEntete {
  std::string Libelle;  // "Groupe"
  std::string Valeur;   // "1"
};

struct TPageVerbe {
  std::string Titre;  // the infinitive as the view reads it: "se méfier", "s'en aller"
  std::vector<TRubriqueEntete> Entete;
  // The sentence that says how the tables are shown: "Voix active, auxiliaire
  // avoir, forme affirmative, pronoms masculins, orthographe traditionnelle".
  std::string Affichage;
  std::array<TTempsPage, NbTemps> Temps;  // TTemps order
};

// The page of the verb that `etat` shows.  The lexicon, when given, says the
// model verb and how common the verb is (the engine's record no longer
// carries the model's number for a first-group verb).
TPageVerbe ComposerPage(const TEtatVue& etat, const TLexique* lexique = nullptr);

// The model verb of a verb and the description of its model ("céder",
// "alternance é/è"), from its catalogue number or, for a record the engine
// has rewritten, from its entry in the lexicon; nothing when neither says.
struct TModelePage {
  std::string Verbe;
  std::string Description;
};
std::optional<TModelePage> ModeleDuVerbe(const TInfoVerbe& verbe, const TLexique* lexique);

// The titles of the tenses as the view of all tenses writes them.
std::string_view TitreTempsGlobal(int t);

// The arrangement of the tenses on a page.  A band spans the page's width
// and holds mood blocks side by side; a block spans `Colonnes` columns and
// lists its rows of tenses (-1 for a place left empty).  With 4 columns the
// page is the view of all tenses: the indicative's simple tenses above its
// compound ones, the conditional beside the infinitive, the imperative
// beside the participle.  With 2 columns each simple tense stands beside its
// compound tense, mood by mood.
struct TBlocMode {
  TMode Mode = ModeInd;
  int Colonnes = 1;
  std::vector<std::vector<int>> Rangees;
};
using TBande = std::vector<TBlocMode>;
std::vector<TBande> DispositionPage(int colonnes);

// The verb of a lexicon entry loaded into the engine as the selection window
// launches it: the pronominal voice for a reflexive entry, the first of two
// conjugations; the engine keeps its gender and spelling.  False for a
// position outside the lexicon.
bool ChargerEntree(TMoteurCnj& moteur, const TLexique& lexique, int position);

}  // namespace rorur
