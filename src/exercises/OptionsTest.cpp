/*
 * Holds the labels and messages of the test options and the rules that read a TParamTest record:
 * which mood and tense box a tense number names, whether a tense or a verb's frequency lists pass
 * the options, and how many verbs each conjugation model keeps. TCasesModesTemps keeps the mood
 * and tense boxes consistent: each mood enables the tense boxes it owns, and a mood left without a
 * ticked tense is unticked. TEditeurOptionsTest edits a copy of the stored record. Each page is
 * checked as it is left through QuitterPage, and Valider runs every check in page order before
 * copying the record back and flagging whether the drawable verbs changed.
 */
#include "exercises/OptionsTest.h"

#include "core/Cp1252.h"
#include "lexicon/Usage.h"

namespace rorur {

// Indexed by TCaseTemps in box order: CaseTempsCochee reads the boxes below NbCasesSimples from
// one bit word and the rest from another.
const std::array<std::string_view, NbCasesTemps> LibCasesTemps = {"Présent"_w,
                                                                  "Imparfait"_w,
                                                                  "Passé simple"_w,
                                                                  "Futur simple"_w,
                                                                  "Passé composé"_w,
                                                                  "Plus-que-parfait"_w,
                                                                  "Passé antérieur"_w,
                                                                  "Futur antérieur"_w,
                                                                  "Passé 1° forme"_w,
                                                                  "Passé 2° forme"_w,
                                                                  "Passé"_w};
// Indexed by person, the three singular persons first and then the three plural ones.
const std::array<std::string_view, NbPersonnes> LibCasesPersonnes = {
    "1° personne (je, j')"_w, "2° personne (tu)"_w,   "3° personne (il, elle, on)"_w,
    "1° personne (nous)"_w,   "2° personne (vous)"_w, "3° personne (ils, elles)"_w};
// Entry b labels the list of bit b in the required and excluded bytes, the indexing that Ouvrir
// and VerifierFrequences use for Frequences.
const std::array<std::string_view, NbListesFrequence> LibFrequences = {
    "Dictionnaire fondamental de la langue française"_w, "Liste Education nationale française"_w,
    "Echelle orthographique Dubois-Buyse", LibVerbesCourants};
const std::string_view LibAccepterGrossiers = "Accepter les verbes grossiers";

const std::string_view MsgAucunVerbeOptions = "Il n'y a pas de verbes correspondant aux options choisies.";
// The \r characters split the text into lines in the message box.
const std::string_view MsgImperatifSansPersonne =
    "Vous avez choisi le mode impératif mais \rvous avez exclu les personnes correspondantes: \r"
    "- 2° personne du singulier: tu\r- 1° personne du pluriel: nous\r- 2° personne du pluriel: vous."_w;

// For example, MsgChoisirAuMoins("deux", "groupes") gives "Vous devez choisir au moins deux
// groupes."
std::string MsgChoisirAuMoins(std::string_view combien, std::string_view quoi) {
  return "Vous devez choisir au moins " + std::string(combien) + ' ' + std::string(quoi) + '.';
}

std::string MsgModeSansTemps(TMode mode) {
  return std::string(LibModes[mode]) +
         std::string(" sélectionné, mais vous n'avez pas choisi de temps lui correspondant."_w);
}

namespace {

// Maps each tense number to its mood and the tense box that governs it. One box can serve several
// moods: CtPresent serves all six moods listed here, and CtPasse serves the infinitive,
// participle, imperative and subjunctive. For example, entry 4 is the indicative with CtImparfait.
constexpr TTempsOption kTempsOption[NbTemps] = {
    {ModeInf, CtPresent},        {ModePar, CtPresent},        {ModeImp, CtPresent},
    {ModeInd, CtPresent},        {ModeInd, CtImparfait},      {ModeInd, CtPasseSimple},
    {ModeInd, CtFuturSimple},    {ModeSub, CtPresent},        {ModeSub, CtImparfait},
    {ModeCnd, CtPresent},        {ModeInf, CtPasse},          {ModePar, CtPasse},
    {ModeImp, CtPasse},          {ModeInd, CtPasseCompose},   {ModeInd, CtPlusQueParfait},
    {ModeInd, CtPasseAnterieur}, {ModeInd, CtFuturAnterieur}, {ModeSub, CtPasse},
    {ModeSub, CtPlusQueParfait}, {ModeCnd, CtPasse1},         {ModeCnd, CtPasse2},
};

bool BitMot(std::uint16_t mot, int bit) { return (mot >> bit) & 1u; }

bool AucunModele(const TParamTest& p) {
  for (std::size_t i = 0; i < 3 * TParamTest::TailleModeles; ++i)
    if (p.Octets[TParamTest::OfsModeles + i] != 0) return false;
  return true;
}

// Copies only the three model blocks and leaves the frequency, mood and other bytes of vers as
// they are.
void CopierModeles(TParamTest& vers, const TParamTest& depuis) {
  for (std::size_t i = 0; i < 3 * TParamTest::TailleModeles; ++i)
    vers.Octets[TParamTest::OfsModeles + i] = depuis.Octets[TParamTest::OfsModeles + i];
}

}  // namespace

// A number outside 0..NbTemps-1 goes to ArretProgramme instead of indexing the table.
TTempsOption TempsOption(int t) {
  if (t < 0 || t >= NbTemps) ArretProgramme(211);
  return kTempsOption[t];
}

// Box NbCasesSimples is bit 0 of the compound word, the next box is bit 1, and so on.
bool CaseTempsCochee(const TParamTest& p, TCaseTemps c) {
  if (c < NbCasesSimples) return BitMot(p.Mot(TParamTest::OfsTpSimples), c);
  return BitMot(p.Mot(TParamTest::OfsTpComposes), c - NbCasesSimples);
}

// A tense passes only if both its mood bit and its box are ticked. For example, the subjunctive
// imperfect needs the subjunctive bit and the CtImparfait box, which it shares with the indicative
// imperfect.
bool TempsPermis(const TParamTest& p, int t) {
  const TTempsOption o = TempsOption(t);
  return BitMot(p.Mot(TParamTest::OfsModes), o.Mode) && CaseTempsCochee(p, o.Nom);
}

// Only bits inside masque count. Every required list must be among the verb's lists, and no
// excluded list may be. For example, with required 0b01 and excluded 0b10, a verb in lists 0b11
// fails and a verb in 0b01 passes.
bool FrequenceAdmise(const TParamTest& p, std::uint8_t listes, std::uint8_t masque) {
  const auto exigees = static_cast<std::uint8_t>(p.Octet(TParamTest::OfsFreqExigees) & masque);
  const auto exclues = static_cast<std::uint8_t>(p.Octet(TParamTest::OfsFreqExclues) & masque);
  return (listes & exigees) == exigees && (listes & exclues) == 0;
}

// With the switch off, or for any model other than 250 and 252, the model is returned unchanged.
// With it on, those two models move to the next number, except for the appeler family and the
// infinitives ending in jeter. For example, model 252 becomes 253.
int ModeleDesOptions(std::string_view infinitif, int modele, bool nouvOrtho) {
  if (!nouvOrtho || (modele != 250 && modele != 252)) return modele;
  for (std::string_view garde :
       {"appeler", "rappeler", "entr'appeler", "entr'appeler (s')", "entrappeler", "entrappeler (s')"})
    if (infinitif == garde) return modele;
  constexpr std::string_view jeter = "jeter";
  // This is a suffix test, so compounds such as rejeter also keep their model.
  if (infinitif.size() >= jeter.size() && infinitif.substr(infinitif.size() - jeter.size()) == jeter)
    return modele;
  return modele + 1;
}

bool ModeleSelectionne(const TParamTest& p, int modele) {
  return p.ModeleChoisi(1, modele) || p.ModeleChoisi(2, modele) || p.ModeleChoisi(3, modele);
}

// Counts, per model number, the verbs that pass the filter. It then unticks models that no verb
// reaches. parListes filters only on the FqListes bits the lexicon holds, while nb also applies
// the other available bits. The unticking uses parListes, so a model emptied only by those other
// bits stays ticked with a zero count.
void CompterVerbesModeles(TParamTest& p, const TLexique& lexique, bool nouvOrtho, TNbVerbesModele& nb) {
  nb.fill(0);
  TNbVerbesModele parListes{};
  const std::uint8_t disponibles = lexique.ListesPresentes();
  for (int i = 0; i < lexique.Nombre(); ++i) {
    const TObjVerbe& o = lexique.Objet(i);
    const std::uint8_t listes = ListesDuVerbe(o);
    if (!FrequenceAdmise(p, listes, disponibles & FqListes)) continue;
    const auto m =
        static_cast<std::size_t>(ModeleDesOptions(lexique.Infinitif(i), o.O_VbParam.VbType, nouvOrtho));
    ++parListes[m];
    if (FrequenceAdmise(p, listes, disponibles)) ++nb[m];
  }
  // A model without verbs is unticked only in the first group, in order 1 to 3, where it is
  // ticked; the break skips the later groups.
  for (int m = 0; m < 256; ++m) {
    if (parListes[static_cast<std::size_t>(m)] != 0) continue;
    for (int g = 1; g <= 3; ++g)
      if (p.ModeleChoisi(g, m)) {
        p.ChoisirModele(g, m, false);
        break;
      }
  }
}

// The mood and tense boxes.

bool TCasesModesTemps::PossedeTemps(TMode m, TCaseTemps t) {
  // Indicative: every box up to CtFuturAnterieur. Subjunctive: four boxes. Conditional: present
  // and the two past forms. Every other mood: present and past.
  switch (m) {
    case ModeInd: return t <= CtFuturAnterieur;
    case ModeSub: return t == CtPresent || t == CtImparfait || t == CtPasse || t == CtPlusQueParfait;
    case ModeCnd: return t == CtPresent || t == CtPasse1 || t == CtPasse2;
    default: return t == CtPresent || t == CtPasse;
  }
}

// Clicks on a disabled box are ignored. DefinirMode and DefinirTemps skip this check, so the rules
// can still untick disabled boxes.
void TCasesModesTemps::CocherMode(TMode m, bool cochee) {
  if (modes_[m].Active) DefinirMode(m, cochee);
}

void TCasesModesTemps::CocherTemps(TCaseTemps t, bool cochee) {
  if (temps_[t].Active) DefinirTemps(t, cochee);
}

// Returning when nothing changes is what ends the cascade, because RegleMode and RegleTempsDecoche
// call back into DefinirMode and DefinirTemps.
void TCasesModesTemps::DefinirMode(TMode m, bool cochee) {
  if (modes_[m].Cochee == cochee) return;
  modes_[m].Cochee = cochee;
  RegleMode(m);
}

void TCasesModesTemps::DefinirTemps(TCaseTemps t, bool cochee) {
  if (temps_[t].Cochee == cochee) return;
  temps_[t].Cochee = cochee;
  // Only unticking can leave a mood without a tense, so ticking a tense changes no mood.
  if (!cochee) RegleTempsDecoche();
}

// Disabling a box also unticks it, which may untick moods in turn. Enabling a box leaves its tick
// as it was.
void TCasesModesTemps::ActiverTemps(TCaseTemps t, bool active) {
  temps_[t].Active = active;
  if (!active) DefinirTemps(t, false);
}

// The five indicative-only boxes follow the indicative. The imperfect and pluperfect follow the
// indicative or the subjunctive. The two past forms follow the conditional. RegleTousModes then
// sets the shared present and past boxes.
void TCasesModesTemps::RegleMode(TMode m) {
  auto coche = [&](TMode x) { return modes_[x].Cochee; };
  if (m == ModeInd)
    for (TCaseTemps t : {CtPasseSimple, CtFuturSimple, CtPasseCompose, CtPasseAnterieur, CtFuturAnterieur})
      ActiverTemps(t, coche(ModeInd));
  if (m == ModeInd || m == ModeSub) {
    ActiverTemps(CtImparfait, coche(ModeInd) || coche(ModeSub));
    ActiverTemps(CtPlusQueParfait, coche(ModeInd) || coche(ModeSub));
  }
  if (m == ModeCnd) {
    ActiverTemps(CtPasse1, coche(ModeCnd));
    ActiverTemps(CtPasse2, coche(ModeCnd));
  }
  RegleTousModes();
}

// The present box stays enabled while any mood is ticked. The past box stays enabled while the
// subjunctive, imperative, infinitive or participle is ticked.
void TCasesModesTemps::RegleTousModes() {
  bool un = false;
  for (const auto& c : modes_) un = un || c.Cochee;
  ActiverTemps(CtPresent, un);
  ActiverTemps(CtPasse, modes_[ModeSub].Cochee || modes_[ModeImp].Cochee || modes_[ModeInf].Cochee ||
                            modes_[ModePar].Cochee);
}

// For example, a conditional with only Imparfait ticked returns true, because PossedeTemps gives
// the conditional no imperfect.
bool TCasesModesTemps::ModeSansTemps(TMode m) const {
  for (int t = 0; t < NbCasesTemps; ++t)
    if (PossedeTemps(m, static_cast<TCaseTemps>(t)) && temps_[static_cast<std::size_t>(t)].Cochee)
      return false;
  return true;
}

// Unticking a mood here can disable further tense boxes and reenter this method before it returns.
// In the conjugation exercise the infinitive and participle are never rechecked.
void TCasesModesTemps::RegleTempsDecoche() {
  auto reteste = [&](TMode m) {
    if (modes_[m].Cochee && ModeSansTemps(m)) DefinirMode(m, false);
  };
  reteste(ModeImp);
  if (test_ != otCn) {
    reteste(ModeInf);
    reteste(ModePar);
  }
  reteste(ModeCnd);
  reteste(ModeInd);
  reteste(ModeSub);
}

// Moods are loaded before tenses because each mood enables the tense boxes it owns. A box that
// stays disabled is left unticked whatever its bit in the record says. In the conjugation exercise
// the infinitive and participle are disabled first, so they stay unticked.
void TCasesModesTemps::Charger(const TParamTest& p, TOptionTest test) {
  test_ = test;
  modes_.fill({});
  temps_.fill({});
  if (test == otCn) {
    for (TMode m : {ModeInf, ModePar}) {
      DefinirMode(m, false);
      modes_[m].Active = false;
    }
  }
  const std::uint16_t modes = p.Mot(TParamTest::OfsModes);
  for (int m = 0; m < NbModes; ++m)
    if (modes_[static_cast<std::size_t>(m)].Active) DefinirMode(static_cast<TMode>(m), BitMot(modes, m));
  for (int t = 0; t < NbCasesTemps; ++t)
    if (temps_[static_cast<std::size_t>(t)].Active)
      DefinirTemps(static_cast<TCaseTemps>(t), CaseTempsCochee(p, static_cast<TCaseTemps>(t)));
}

// Bit m stands for mood m. TpSimples and TpComposes pack the tense boxes in the layout that
// CaseTempsCochee reads.
std::uint16_t TCasesModesTemps::Modes() const {
  std::uint16_t r = 0;
  for (int m = 0; m < NbModes; ++m)
    if (modes_[static_cast<std::size_t>(m)].Cochee) r = static_cast<std::uint16_t>(r | (1u << m));
  return r;
}

std::uint16_t TCasesModesTemps::TpSimples() const {
  std::uint16_t r = 0;
  for (int t = 0; t < NbCasesSimples; ++t)
    if (temps_[static_cast<std::size_t>(t)].Cochee) r = static_cast<std::uint16_t>(r | (1u << t));
  return r;
}

std::uint16_t TCasesModesTemps::TpComposes() const {
  std::uint16_t r = 0;
  for (int t = NbCasesSimples; t < NbCasesTemps; ++t)
    if (temps_[static_cast<std::size_t>(t)].Cochee)
      r = static_cast<std::uint16_t>(r | (1u << (t - NbCasesSimples)));
  return r;
}

// The dialog.

void TEditeurOptionsTest::Ouvrir(TOptionTest test, const TParamTest& stocke, bool nouvOrtho) {
  test_ = test;
  nouvOrtho_ = nouvOrtho;
  // The pages edit courant_, while sauve_ keeps the record as it was opened so its models can be
  // copied back.
  courant_ = stocke;
  sauve_ = stocke;
  const std::uint8_t exigees = courant_.Octet(TParamTest::OfsFreqExigees);
  const std::uint8_t exclues = courant_.Octet(TParamTest::OfsFreqExclues);
  // A list the lexicon lacks shows as indifferent whatever the record says. A list that is both
  // required and excluded shows as required.
  for (int b = 0; b < NbListesFrequence; ++b)
    Frequences[static_cast<std::size_t>(b)] = !ListeDisponible(b)     ? TEtatFrequence::Indifferente
                                              : ((exigees >> b) & 1u) ? TEtatFrequence::Exigee
                                              : ((exclues >> b) & 1u) ? TEtatFrequence::Exclue
                                                                      : TEtatFrequence::Indifferente;
  // The box is ticked unless FqGrossier is in the excluded byte.
  AccepterGrossiers = (exclues & FqGrossier) == 0;
  // This count can already untick models that no verb reaches under the stored filter.
  CompterVerbesModeles(courant_, lexique_, nouvOrtho_, nb_);
  // Set when the record ticked models but none of them has verbs under its own filter;
  // VerifierFrequences consumes it.
  videParFiltre_ = !AucunModele(sauve_) && AucunModeleAvecVerbes();
  // The classification has no mood and tense boxes, so they are not loaded.
  if (test_ != otCl) Cases.Charger(courant_, test_);
  Personnes = courant_.Octet(TParamTest::OfsPersonnes);
  // Only the value 1 means one person; any other stored value means a whole tense.
  UnePersonne = courant_.Mot(TParamTest::OfsUnePersonne) == 1;
}

// Any exercise other than otId or otCn gets the classification title, and AideDialogue and
// AidePage fall back to their default branches in the same way.
std::string_view TEditeurOptionsTest::Titre() const {
  switch (test_) {
    case otId: return "Options identifier";
    case otCn: return "Options conjuguer";
    default: return "Options classer";
  }
}

int TEditeurOptionsTest::AideDialogue() const {
  switch (test_) {
    case otId: return 15;
    case otCn: return 16;
    default: return 14;
  }
}

int TEditeurOptionsTest::AidePage(TPageOption page) const {
  switch (page) {
    case PageFrequence: return 74;
    case PageGroupe: return 46;
    case PageModeTemps: return test_ == otId ? 57 : 49;
    default: return test_ == otId ? 48 : 47;
  }
}

// Skips catalogue models with no counted verb. Outside the classification, group 3 stops after the
// first NbModelesGroupe3SansDefectifs entries.
std::vector<TLigneModele> TEditeurOptionsTest::LignesModeles(int groupe) const {
  std::vector<TLigneModele> lignes;
  auto catalogue = CatalogueModeles(groupe);
  std::size_t n = catalogue.size();
  if (groupe == 3 && test_ != otCl) n = NbModelesGroupe3SansDefectifs;
  for (std::size_t i = 0; i < n; ++i) {
    TNodeDataOpt d = LireModele(catalogue[i], &nb_);
    if (d.NbVerbe < 1) continue;
    lignes.push_back({d.TypeVerbe, std::move(d.Caption), std::move(d.DetailVerbe), d.NbVerbe,
                      courant_.ModeleChoisi(groupe, d.TypeVerbe)});
  }
  return lignes;
}

// Only indices 0 to 7 can be present; any other index reads as unavailable.
bool TEditeurOptionsTest::ListeDisponible(int liste) const {
  return liste >= 0 && liste < 8 && ((lexique_.ListesPresentes() >> liste) & 1u);
}

// Ticks on models with no counted verb do not make a group non-empty.
bool TEditeurOptionsTest::GroupeVide(int groupe) const {
  for (int m = 0; m < 256; ++m)
    if (courant_.ModeleChoisi(groupe, m) && nb_[static_cast<std::size_t>(m)] != 0) return false;
  return true;
}

bool TEditeurOptionsTest::AucunModeleAvecVerbes() const {
  return GroupeVide(1) && GroupeVide(2) && GroupeVide(3);
}

// Finds the model by its caption. Returns true only when this tick change switches the group
// between empty and non-empty. An unknown caption changes nothing and returns false.
bool TEditeurOptionsTest::CocherModele(int groupe, std::string_view verbeType, bool cochee) {
  for (auto d : CatalogueModeles(groupe)) {
    const TNodeDataOpt n = LireModele(d);
    if (n.Caption != verbeType) continue;
    const bool vide = GroupeVide(groupe);
    courant_.ChoisirModele(groupe, n.TypeVerbe, cochee);
    return vide != GroupeVide(groupe);
  }
  return false;
}

// One flag is shared by every group: after a tick-all in group 1, the next call on group 2 unticks
// all there. Only the lines LignesModeles lists, the models with verbs, are touched.
bool TEditeurOptionsTest::BasculerCocherTout(int groupe) {
  cocherTout_ = !cocherTout_;
  for (const auto& l : LignesModeles(groupe)) courant_.ChoisirModele(groupe, l.Modele, cocherTout_);
  return cocherTout_;
}

std::string TEditeurOptionsTest::VerifierFrequences() {
  std::uint8_t exigees = 0, exclues = 0;
  for (int b = 0; b < NbListesFrequence; ++b) {
    const auto e = Frequences[static_cast<std::size_t>(b)];
    if (e == TEtatFrequence::Exigee) exigees = static_cast<std::uint8_t>(exigees | (1u << b));
    if (e == TEtatFrequence::Exclue) exclues = static_cast<std::uint8_t>(exclues | (1u << b));
  }
  if (!AccepterGrossiers) exclues = static_cast<std::uint8_t>(exclues | FqGrossier);
  courant_.DefinirOctet(TParamTest::OfsFreqExigees, exigees);
  courant_.DefinirOctet(TParamTest::OfsFreqExclues, exclues);
  // A stored filter that left no model at the opening: the models of the
  // record come back under the filter chosen now, so that a wider filter
  // passes at once.
  if (videParFiltre_) CopierModeles(courant_, sauve_);
  // Cleared so the stored models come back at most once per opening.
  videParFiltre_ = false;
  CompterVerbesModeles(courant_, lexique_, nouvOrtho_, nb_);
  if (AucunModeleAvecVerbes()) {
    // A record that selected no model at all (a settings file can hold one)
    // gets its models on the next page, whose check names what is missing;
    // failing here would keep the learner from ever reaching it.
    if (AucunModele(sauve_)) return {};
    CopierModeles(courant_, sauve_);
    return std::string(MsgAucunVerbeOptions);
  }
  return {};
}

// Bit g-1 marks group g when it has a ticked model with verbs, so groups 1 and 3 give 0b101. The
// word is written even when the check then fails. The classification needs two groups; the other
// exercises need one.
std::string TEditeurOptionsTest::VerifierGroupes() {
  std::uint16_t groupes = 0;
  int n = 0;
  for (int g = 1; g <= 3; ++g)
    if (!GroupeVide(g)) {
      groupes = static_cast<std::uint16_t>(groupes | (1u << (g - 1)));
      ++n;
    }
  courant_.DefinirMot(TParamTest::OfsGroupes, groupes);
  if (test_ == otCl && n < 2) return MsgChoisirAuMoins("deux", "groupes");
  if (n < 1) return MsgChoisirAuMoins("un", "groupe");
  return {};
}

// Each word is written before its check, so the record holds what the boxes show even on failure.
// When several moods lack a tense, the message names the last one in mood order.
std::string TEditeurOptionsTest::VerifierModesTemps() {
  courant_.DefinirMot(TParamTest::OfsModes, Cases.Modes());
  if (Cases.Modes() == 0) return MsgChoisirAuMoins("un", "mode");
  courant_.DefinirMot(TParamTest::OfsTpSimples, Cases.TpSimples());
  courant_.DefinirMot(TParamTest::OfsTpComposes, Cases.TpComposes());
  if (Cases.TpSimples() == 0 && Cases.TpComposes() == 0) return MsgChoisirAuMoins("un", "temps");
  int manque = -1;
  for (int m = 0; m < NbModes; ++m) {
    const auto mode = static_cast<TMode>(m);
    if (test_ == otCn && (mode == ModeInf || mode == ModePar)) continue;
    if (!Cases.Mode(mode).Cochee) continue;
    bool un = false;
    for (int t = 0; t < NbCasesTemps; ++t)
      un = un || (TCasesModesTemps::PossedeTemps(mode, static_cast<TCaseTemps>(t)) &&
                  Cases.Temps(static_cast<TCaseTemps>(t)).Cochee);
    if (!un) manque = m;
  }
  if (manque >= 0) return MsgModeSansTemps(static_cast<TMode>(manque));
  return {};
}

// The identification only stores the one-person switch and never fails. The conjugation stores the
// person bits masked to ToutesPersonnes and needs at least one. The classification stores nothing
// here.
std::string TEditeurOptionsTest::VerifierPersonnes() {
  if (test_ == otId) {
    courant_.DefinirMot(TParamTest::OfsUnePersonne, UnePersonne ? 1 : 0);
    return {};
  }
  if (test_ != otCn) return {};
  courant_.DefinirOctet(TParamTest::OfsPersonnes, static_cast<std::uint8_t>(Personnes & ToutesPersonnes));
  if ((Personnes & ToutesPersonnes) == 0) return MsgChoisirAuMoins("une", "personne");
  return {};
}

// Fails only when the imperative is the sole mood and none of tu, nous or vous is ticked. It reads
// the values that VerifierModesTemps and VerifierPersonnes wrote into courant_, so it must run
// after them.
std::string TEditeurOptionsTest::VerifierImperatif() const {
  if (test_ != otCn) return {};
  const std::uint8_t personnes = courant_.Octet(TParamTest::OfsPersonnes);
  const std::uint8_t imperatives = (1u << pTu) | (1u << pNous) | (1u << pVous);
  if (courant_.Mot(TParamTest::OfsModes) == (1u << ModeImp) && (personnes & imperatives) == 0)
    return std::string(MsgImperatifSansPersonne);
  return {};
}

// Checks only the page being left. Any page other than the three named is handled as the person
// page, and the classification skips both mood and person checks.
std::string TEditeurOptionsTest::QuitterPage(TPageOption page) {
  switch (page) {
    case PageFrequence: return VerifierFrequences();
    case PageGroupe: return VerifierGroupes();
    case PageModeTemps: return test_ == otCl ? std::string() : VerifierModesTemps();
    default: return test_ == otCl ? std::string() : VerifierPersonnes();
  }
}

// Stops at the first message and leaves stocke untouched, so a failed validation stores nothing.
std::string TEditeurOptionsTest::Valider(TParamTest& stocke) {
  std::string m = VerifierFrequences();
  if (m.empty()) m = VerifierGroupes();
  if (m.empty() && test_ != otCl) m = VerifierModesTemps();
  if (m.empty() && test_ != otCl) m = VerifierPersonnes();
  if (m.empty()) m = VerifierImperatif();
  if (!m.empty()) return m;
  // The drawable verbs change when the frequency lists change or when a
  // model that has verbs is selected or deselected; a model without verbs,
  // dropped from the sets by the count, changes nothing.
  bool change = courant_.Octet(TParamTest::OfsFreqExigees) != stocke.Octet(TParamTest::OfsFreqExigees) ||
                courant_.Octet(TParamTest::OfsFreqExclues) != stocke.Octet(TParamTest::OfsFreqExclues);
  for (int g = 1; g <= 3 && !change; ++g)
    for (int mod = 0; mod < 256 && !change; ++mod)
      change = nb_[static_cast<std::size_t>(mod)] != 0 &&
               courant_.ModeleChoisi(g, mod) != stocke.ModeleChoisi(g, mod);
  stocke = courant_;
  // The flag is set after the copy, but it comes from the comparison made against the previous
  // stocke.
  stocke.DefinirOctet(TParamTest::OfsListeModifiee, change ? 1 : 0);
  return {};
}

}  // namespace rorur
