// The options of the three exercises without their dialog: which tenses a
// record allows, which verbs its frequency lists and models let through,
// the counters of verbs per model, the rules that tie the mood and tense
// boxes together, and the checks of "Valider" with their messages.  The
// options dialog shows this state and passes the user's clicks to it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ParamTest.h"
#include "lexicon/LstVerbe.h"
#include "lexicon/ModeleVb.h"
#include "lexicon/Usage.h"

namespace rorur {

// The tense boxes, in the order of their bits: the four simple tense names
// (bits 0-3 of PtTpSimples), then the seven compound ones (bits 0-6 of
// PtTpComposes).
enum TCaseTemps : std::uint8_t {
  CtPresent,
  CtImparfait,
  CtPasseSimple,
  CtFuturSimple,
  CtPasseCompose,
  CtPlusQueParfait,
  CtPasseAnterieur,
  CtFuturAnterieur,
  CtPasse1,
  CtPasse2,
  CtPasse
};
constexpr int NbCasesTemps = 11;
constexpr int NbModes = 6;
constexpr int NbCasesSimples = 4;

extern const std::array<std::string_view, NbCasesTemps> LibCasesTemps;
extern const std::array<std::string_view, NbPersonnes> LibCasesPersonnes;
// The lists of the "&Fréquence" page, in the order of their bits: the three
// frequency lists (DFG, ENF, EDB) and the common verbs ("Verbes courants").
constexpr int NbListesFrequence = 4;
extern const std::array<std::string_view, NbListesFrequence> LibFrequences;
// The box that lets crude verbs be drawn.
extern const std::string_view LibAccepterGrossiers;
// The bits of the frequency lists proper: a filter on them removes the
// models it leaves without verbs from the selection.
constexpr std::uint8_t FqListes = FqDictFondamental | FqEducNationale | FqDuboisBuyse;

// A tense of the grid as the options name it: its mood and its tense box.
struct TTempsOption {
  TMode Mode;
  TCaseTemps Nom;
};
TTempsOption TempsOption(int t);
bool CaseTempsCochee(const TParamTest& p, TCaseTemps c);
// A tense is allowed when its mood and its tense name are both selected.
bool TempsPermis(const TParamTest& p, int t);

// The verb (its ListesDuVerbe) belongs to every list the record requires and
// to none it excludes, of the lists in `masque` (those the lexicon carries:
// a list no verb carries is no condition).
bool FrequenceAdmise(const TParamTest& p, std::uint8_t listes, std::uint8_t masque = 0xFF);
// The model number the options file a verb under: in the 1990 spelling the
// -eler and -eter verbs that double their consonant (250, 252) follow
// geler and acheter (251, 253), except appeler, rappeler and the -jeter verbs.
int ModeleDesOptions(std::string_view infinitif, int modele, bool nouvOrtho);
// The model is selected in one of the three sets.
bool ModeleSelectionne(const TParamTest& p, int modele);
// Group 1, 2 or 3 is in a PtGroupes value.
constexpr bool GroupePermis(std::uint16_t ptGroupes, int groupe) {
  return groupe >= 1 && groupe <= 3 && ((ptGroupes >> (groupe - 1)) & 1u);
}

// Counts the verbs of each model that pass the record's lists, and removes
// from the record's model sets every model that its frequency lists proper
// (FqListes) leave without verbs.  The common-verb and crude filters only
// hide a model: it stays selected, so that widening them brings it back.
void CompterVerbesModeles(TParamTest& p, const TLexique& lexique, bool nouvOrtho, TNbVerbesModele& nb);

// The messages of the options (Windows-1252, shown as they stand).
extern const std::string_view
    MsgAucunVerbeOptions;  // "Il n'y a pas de verbes correspondant aux options choisies."
std::string MsgChoisirAuMoins(std::string_view combien, std::string_view quoi);
std::string MsgModeSansTemps(TMode mode);
extern const std::string_view MsgImperatifSansPersonne;

enum TPageOption : std::uint8_t { PageFrequence, PageGroupe, PageModeTemps, PagePersonne };

// A frequency box: checked, unchecked or grayed.
enum class TEtatFrequence : std::uint8_t { Exigee, Exclue, Indifferente };

struct TCase {
  bool Cochee = true;
  bool Active = true;
};

// The mood and tense boxes and the rules that tie them: a mood that is
// unchecked disables and unchecks the tenses that only it owns; a tense that
// is unchecked unchecks every mood left without a checked tense.  Every
// change, by the user or by a rule, runs the rules of its box.
class TCasesModesTemps {
 public:
  explicit TCasesModesTemps(TOptionTest test = otId) : test_(test) {}

  const TCase& Mode(TMode m) const { return modes_[m]; }
  const TCase& Temps(TCaseTemps t) const { return temps_[t]; }
  // A click on a box (nothing happens on a disabled box).
  void CocherMode(TMode m, bool cochee);
  void CocherTemps(TCaseTemps t, bool cochee);

  // Every box checked and enabled, then the record applied as clicks would
  // (for the conjugation exercise the infinitive and participle stay
  // unchecked and disabled).
  void Charger(const TParamTest& p, TOptionTest test);
  std::uint16_t Modes() const;
  std::uint16_t TpSimples() const;
  std::uint16_t TpComposes() const;
  // The tense boxes a mood box owns.
  static bool PossedeTemps(TMode m, TCaseTemps t);

 private:
  void DefinirMode(TMode m, bool cochee);
  void DefinirTemps(TCaseTemps t, bool cochee);
  void ActiverTemps(TCaseTemps t, bool active);
  void RegleMode(TMode m);
  void RegleTousModes();
  void RegleTempsDecoche();
  bool ModeSansTemps(TMode m) const;

  TOptionTest test_;
  std::array<TCase, NbModes> modes_{};
  std::array<TCase, NbCasesTemps> temps_{};
};

// One row of the model list of a group.
struct TLigneModele {
  int Modele = 0;
  std::string VerbeType;         // "Verbe type"
  std::string Caracteristiques;  // "Caractéristiques"
  int Nombre = 0;                // "Nombre"
  bool Cochee = false;
};

// The options dialog without its widgets.  The dialog is created once and
// reused: each opening starts again from the stored record, except for the
// state of the check-all button.
class TEditeurOptionsTest {
 public:
  explicit TEditeurOptionsTest(const TLexique& lexique) : lexique_(lexique) {}

  // Opening: the stored record of the kind becomes the working copy, the
  // frequency boxes, the counters and the other boxes follow from it.
  void Ouvrir(TOptionTest test, const TParamTest& stocke, bool nouvOrtho);

  TOptionTest OptionTest() const { return test_; }
  const TParamTest& Courant() const { return courant_; }
  const TNbVerbesModele& NbVerbesModele() const { return nb_; }

  // What the kind shows.
  std::string_view Titre() const;
  int AideDialogue() const;
  int AidePage(TPageOption page) const;
  bool PageVisible(TPageOption page) const { return test_ != otCl || page <= PageGroupe; }
  bool ModesImpersonnelsVisibles() const { return test_ == otId; }

  // "&Fréquence": the four list boxes and the crude box, as the user leaves
  // them.  A list no verb carries is shown disabled, in the third state.
  std::array<TEtatFrequence, NbListesFrequence> Frequences{};
  bool AccepterGrossiers = false;
  bool ListeDisponible(int liste) const;

  // "&Groupe": the rows of a group's model list; checking a row selects its
  // model.  CocherModele answers whether the group's set went from empty to
  // non-empty or back (its tab's icon changes).
  std::vector<TLigneModele> LignesModeles(int groupe) const;
  bool CocherModele(int groupe, std::string_view verbeType, bool cochee);
  // No model of the group is selected that has verbs under the lists chosen.
  bool GroupeVide(int groupe) const;
  // The tab's icon: 1 when the group has no selected model, else 0.
  int IconeGroupe(int groupe) const { return GroupeVide(groupe) ? 1 : 0; }
  // The check-all button: flips its own state and checks or unchecks every
  // row of the group's list accordingly; answers the new state.
  bool BasculerCocherTout(int groupe);

  // "&Mode\Temps".
  TCasesModesTemps Cases;
  // "&Personne": the six boxes of the conjugation, "Une seule" of the
  // identification.
  TPersonneSet Personnes = 0;
  bool UnePersonne = false;

  // The checks: an empty text when they pass, else the message to show.
  std::string VerifierFrequences();
  std::string VerifierGroupes();
  std::string VerifierModesTemps();
  std::string VerifierPersonnes();
  std::string VerifierImperatif() const;
  // The check run when the user leaves a page (the page stays when it fails).
  std::string QuitterPage(TPageOption page);
  // "&Valider": every check in order; when all pass, the working copy
  // replaces the stored record, whose PtListeModifiee then says whether the
  // drawable verbs changed.
  std::string Valider(TParamTest& stocke);

 private:
  const TLexique& lexique_;
  TOptionTest test_ = otId;
  bool nouvOrtho_ = false;
  TParamTest courant_;
  TParamTest sauve_;  // the model sets as they were at the opening
  TNbVerbesModele nb_{};
  bool cocherTout_ = false;
  bool videParFiltre_ = false;  // the opening's count left no model selected
  bool AucunModeleAvecVerbes() const;
};

}  // namespace rorur
