/*
 * Turns the criteria dialog's boxes into a search record and back, tests one entry against a
 * record, and narrows the lexicon before testing. ChoixDeCritere reads the record's bits into box
 * states, and ControlerChoix runs its checks in order, writing the record only when all of them
 * pass. TFiltreCriteres folds every infinitive once, at construction, into plis_ with its offsets
 * in debuts_. Tranche then binary-searches these folded keys to bound the positions a pattern's
 * leading letters allow, and Filtrer runs GardeEntree on each position of that slice. When folding
 * fails or the lexicon is out of folded order, sure_ is false and every search scans all entries.
 */
#include "consultation/Criteres.h"

#include <algorithm>
#include <numeric>

#include "consultation/Match.h"
#include "core/Cp1252.h"
#include "lexicon/Usage.h"

namespace rorur {

// ---------------------------------------------------------------------------
// The dialog's boxes

namespace {

// A bit set in both masks reads as required, because the required mask is tested first.
TEtatCase EtatDuBit(std::uint32_t exige, std::uint32_t exclu, std::uint32_t bit) {
  if (exige & bit) return TEtatCase::Exige;
  if (exclu & bit) return TEtatCase::Exclu;
  return TEtatCase::Indifferent;
}

// Indifferent adds the bit to neither mask, and a bit in neither mask sets no condition.
void AjouterBit(TEtatCase e, std::uint32_t bit, std::uint32_t& exige, std::uint32_t& exclu) {
  if (e == TEtatCase::Exige) exige |= bit;
  if (e == TEtatCase::Exclu) exclu |= bit;
}

}  // namespace

TChoixCriteres ChoixDeCritere(const TCritereRecherche& c) {
  TChoixCriteres r;
  for (int g = 1; g <= 3; ++g) r.Groupes[static_cast<std::size_t>(g - 1)] = c.Groupe(g);
  r.Auxiliaire = c.Auxiliaire() <= 3 ? c.Auxiliaire() : 3;
  for (std::size_t k = 0; k < BitsEmplois.size(); ++k)
    r.Emplois[k] = EtatDuBit(c.StatutExige(), c.StatutExclu(), BitsEmplois[k]);
  // Record byte 0 means an invariable participle is required and 1 means it is excluded; 2, or any
  // other byte, shows as indifferent.
  switch (c.PpInvariable()) {
    case 0: r.PpInvariable = TEtatCase::Exige; break;
    case 1: r.PpInvariable = TEtatCase::Exclu; break;
    default: r.PpInvariable = TEtatCase::Indifferent; break;
  }
  for (std::size_t k = 0; k < r.Frequences.size(); ++k)
    r.Frequences[k] = EtatDuBit(c.FreqExigees(), c.FreqExclues(), 1u << k);
  r.Forme = std::string(c.Forme());
  return r;
}

TControleCriteres ControlerChoix(const TChoixCriteres& choix) {
  TControleCriteres r;
  // Until the pattern is checked, the box keeps its text untrimmed, so a refusal on group or
  // auxiliary hands it back as typed.
  r.Forme = choix.Forme;
  if (std::none_of(choix.Groupes.begin(), choix.Groupes.end(), [](bool g) { return g; })) {
    r.Message = "Vous devez choisir au moins un groupe.";
    r.Champ = TChampCritere::Groupe;
    return r;
  }
  // Emplois[3] is the "Essentiellement pronominal" box, the one matching StEssPronominal in
  // BitsEmplois.
  const bool pronominal = choix.Emplois[3] == TEtatCase::Exige || choix.Reciproque == TEtatCase::Exige;
  if ((choix.Auxiliaire == 0 || choix.Auxiliaire == 1) && pronominal) {
    r.Message = std::string("Un verbe pronominal ou réciproque se conjugue avec être"_w) + ".";
    r.Champ = TChampCritere::Auxiliaire;
    return r;
  }
  r.Forme = std::string(Rogner(choix.Forme));
  int code = ModeleValide;
  // ModeleVide (an empty pattern) passes as no pattern condition; every other refusal code yields
  // its own message.
  if (!ValiderModele(r.Forme, code) && code != ModeleVide) {
    r.Message = MessageModele(code);
    r.Champ = TChampCritere::Forme;
    return r;
  }

  TCritereRecherche& c = r.Critere;
  c.DefinirForme(r.Forme);
  for (int g = 1; g <= 3; ++g) c.DefinirGroupe(g, choix.Groupes[static_cast<std::size_t>(g - 1)]);
  c.Octets[TCritereRecherche::OfsAuxiliaire] = choix.Auxiliaire <= 3 ? choix.Auxiliaire : 3;
  std::uint32_t exige = 0, exclu = 0;
  for (std::size_t k = 0; k < BitsEmplois.size(); ++k)
    AjouterBit(choix.Emplois[k], BitsEmplois[k], exige, exclu);
  c.DefinirStatutExige(exige);
  c.DefinirStatutExclu(exclu);
  // The inverse of the switch in ChoixDeCritere: 0 required, 1 excluded, 2 indifferent.
  c.Octets[TCritereRecherche::OfsPpInvariable] = choix.PpInvariable == TEtatCase::Exige   ? 0
                                                 : choix.PpInvariable == TEtatCase::Exclu ? 1
                                                                                          : 2;
  std::uint32_t freqExigees = 0, freqExclues = 0;
  for (std::size_t k = 0; k < choix.Frequences.size(); ++k)
    AjouterBit(choix.Frequences[k], 1u << k, freqExigees, freqExclues);
  // With four frequency boxes, both masks fit in the low four bits of a byte.
  c.Octets[TCritereRecherche::OfsFreqExigees] = static_cast<std::uint8_t>(freqExigees);
  c.Octets[TCritereRecherche::OfsFreqExclues] = static_cast<std::uint8_t>(freqExclues);
  r.Ok = true;
  return r;
}

// ---------------------------------------------------------------------------
// One entry

int GroupeRecherche(int modele) { return GroupeDuModele(modele); }

std::string_view MotDeLEntree(std::string_view entree, std::array<char, 64>& tampon) {
  const std::size_t p = entree.find('(');
  // With no bracket, or with a bracket at the very start (no blank before it), the entry is
  // returned unchanged.
  if (p == std::string_view::npos || p == 0) return entree;
  // The five characters from the blank before "(".
  const std::size_t debut = p - 1;
  const std::size_t fin = std::min(entree.size(), debut + 5);
  // A marker at the end leaves a prefix of the entry, so no copy is needed. Example: "laver (se)"
  // has p=6, debut=5, and fin=min(10,10)=10, which is the size, so the result is "laver".
  if (fin == entree.size()) return entree.substr(0, debut);
  const std::string_view suite = entree.substr(fin);
  // If the text before the marker plus the text after it exceeds 64 bytes, only the part before
  // the marker is kept.
  if (debut + suite.size() > tampon.size()) return entree.substr(0, debut);
  // The result joins the text before the blank to the text after the marker. It points into
  // tampon, so it is valid only while the caller's buffer is.
  std::copy(entree.begin(), entree.begin() + static_cast<std::ptrdiff_t>(debut), tampon.begin());
  std::copy(suite.begin(), suite.end(), tampon.begin() + static_cast<std::ptrdiff_t>(debut));
  return {tampon.data(), debut + suite.size()};
}

bool GardeEntree(const TCritereRecherche& c, std::string_view entree, const TParamVerbe& param,
                 std::uint8_t listes, std::uint8_t disponibles) {
  const std::uint8_t aux = c.Auxiliaire();
  // Auxiliary 3 accepts any verb; any other value must equal the verb's VbTypeAux exactly.
  if (aux != 3 && aux != param.VbTypeAux) return false;
  const int groupe = GroupeRecherche(param.VbType);
  if (groupe != 0 && !c.Groupe(groupe)) return false;
  // A participle counts as invariable when VbAccordPp is 0 or 3.
  const bool ppInvariable = param.VbAccordPp == 0 || param.VbAccordPp == 3;
  switch (c.PpInvariable()) {
    case 0:
      if (!ppInvariable) return false;
      break;
    case 1:
      if (ppInvariable) return false;
      break;
    case 2: break;
    // A stored value above 2 keeps no entry.
    default: return false;
  }
  const std::uint32_t exige = c.StatutExige();
  // Every required status bit must be present and no excluded bit may be.
  if ((param.VbStatut & exige) != exige || (param.VbStatut & c.StatutExclu()) != 0) return false;
  // Masking with disponibles drops conditions on lists the lexicon lacks. For example, required
  // 0b0011 with disponibles 0b0001 asks only for list 0.
  const auto freqExigees = static_cast<std::uint8_t>(c.FreqExigees() & disponibles);
  if ((listes & freqExigees) != freqExigees || (listes & c.FreqExclues() & disponibles) != 0) return false;
  const std::string_view forme = c.Forme();
  if (forme.empty()) return true;
  std::array<char, 64> tampon;
  // The pattern sees the infinitive without its reflexive marker.
  return ModeleCorrespond(forme, MotDeLEntree(entree, tampon)) == Correspond;
}

// ---------------------------------------------------------------------------
// The filter and its narrowing

namespace {

// A character's base letters in the lexicon's primary order: accents and
// case do not count, œ and æ are two letters, apostrophe and hyphen weigh
// nothing, the blank and the brackets of a reflexive marker come before
// every letter.  nullptr for a character the order is not known for.
const char* Pli(unsigned char c) {
  // Built once, on the first call; unset entries stay nullptr, which is what marks a character as
  // unknown.
  static const std::array<const char*, 256> table = [] {
    std::array<const char*, 256> t{};
    static const char* const kLettres[26] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                             "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
    for (int l = 0; l < 26; ++l) t[static_cast<std::size_t>('a' + l)] = kLettres[l];
    t[' '] = " ";
    t['('] = "(";
    t[')'] = ")";
    t['\''] = "";
    t['-'] = "";
    struct TVariante {
      std::string_view lettres;
      const char* pli;
    };
    static constexpr TVariante kVariantes[] = {
        {"àáâãäå"_w, "a"}, {"æ"_w, "ae"},     {"ç"_w, "c"},  {"èéêë"_w, "e"}, {"ìíîï"_w, "i"},
        {"ñ"_w, "n"},      {"òóôõöø"_w, "o"}, {"œ"_w, "oe"}, {"ùúûü"_w, "u"}, {"ýÿ"_w, "y"},
    };
    for (const auto& v : kVariantes)
      for (char x : v.lettres) t[static_cast<unsigned char>(x)] = v.pli;
    return t;
  }();
  // The lookup goes through MinusculeCp1252, so a capital letter is expected to share the table
  // entry of its lowercase form.
  return table[MinusculeCp1252(c)];
}

// The folded text; false when a character has no known place.
bool Plier(std::string_view texte, std::string& sortie) {
  for (char x : texte) {
    const char* p = Pli(static_cast<unsigned char>(x));
    // On failure, sortie keeps whatever was appended before the unknown character.
    if (!p) return false;
    sortie += p;
  }
  return true;
}

std::string Successeur(std::string pli) {
  // Increments the last byte, so "ab" becomes "ac", the first key after every key that begins with
  // "ab". Callers pass only non-empty strings.
  pli.back() = static_cast<char>(static_cast<unsigned char>(pli.back()) + 1);
  return pli;
}

}  // namespace

TFiltreCriteres::TFiltreCriteres(const TLexique& lexique) : lexique_(lexique) {
  const int n = lexique.Nombre();
  // Holds n+1 offsets: the last one closes the final entry, so entry i spans debuts_[i] to
  // debuts_[i+1].
  debuts_.reserve(static_cast<std::size_t>(n) + 1);
  plis_.reserve(static_cast<std::size_t>(n) * 12);
  std::array<bool, 256> premiere{};
  for (int i = 0; i < n; ++i) {
    const std::string_view entree = lexique.Infinitif(i);
    debuts_.push_back(static_cast<std::uint32_t>(plis_.size()));
    // An unknown character turns narrowing off, but folding goes on so that the offsets stay
    // aligned.
    if (!Plier(entree, plis_)) sure_ = false;
    std::array<char, 64> tampon;
    const std::string_view mot = MotDeLEntree(entree, tampon);
    // The pattern sees the word: it must be the entry's beginning.
    if (entree.substr(0, mot.size()) != mot) sure_ = false;
    // Raw first bytes are kept for the bracket-group test in Tranche.
    if (!mot.empty()) premiere[static_cast<unsigned char>(mot[0])] = true;
  }
  debuts_.push_back(static_cast<std::uint32_t>(plis_.size()));
  // Starts at 1, leaving byte 0 out of the first characters.
  for (int c = 1; c < 256; ++c)
    if (premiere[static_cast<std::size_t>(c)]) premieres_.push_back(static_cast<char>(c));
  // The narrowing relies on the lexicon being in the order of its folded
  // letters; an order of another kind turns it off.
  auto pli = [&](int i) {
    const auto d = debuts_[static_cast<std::size_t>(i)];
    return std::string_view(plis_).substr(d, debuts_[static_cast<std::size_t>(i) + 1] - d);
  };
  // Any entry whose fold sorts below the previous one disables narrowing.
  for (int i = 1; i < n && sure_; ++i)
    if (pli(i) < pli(i - 1)) sure_ = false;
}

// A lower-bound binary search: it returns the first position whose fold is not less than cle, or
// Nombre() when every fold is less.
int TFiltreCriteres::PremierNonInferieur(std::string_view cle) const {
  int bas = 0, haut = lexique_.Nombre();
  while (bas < haut) {
    const int milieu = bas + (haut - bas) / 2;
    const auto d = debuts_[static_cast<std::size_t>(milieu)];
    const std::string_view pli =
        std::string_view(plis_).substr(d, debuts_[static_cast<std::size_t>(milieu) + 1] - d);
    if (pli < cle)
      bas = milieu + 1;
    else
      haut = milieu;
  }
  return bas;
}

TFiltreCriteres::TTranche TFiltreCriteres::Tranche(std::string_view modele) const {
  const TTranche tout{0, lexique_.Nombre()};
  if (!sure_ || modele.empty() || modele[0] == '*' || modele[0] == '?') return tout;
  // The first letters of the pattern's words, folded.
  std::string debut;
  // Each distinct first character is tested against the bracket group alone; the slice spans the
  // smallest to the largest folded letter among those that match. For "[bc]*", it runs from the
  // first fold ≥ "b" to the first fold ≥ "d".
  if (modele[0] == '[') {
    const std::size_t fermant = modele.find(']');
    if (fermant == std::string_view::npos) return tout;
    const std::string_view groupe = modele.substr(0, fermant + 1);
    int premier = 256, dernier = -1;
    for (char c : premieres_) {
      if (ModeleCorrespond(groupe, std::string_view(&c, 1)) != Correspond) continue;
      const char* p = Pli(static_cast<unsigned char>(c));
      // A character that folds to nothing lets a matching entry sort by its next letter, so no
      // bound holds.
      if (!p || !*p) return tout;  // an apostrophe or a hyphen weighs nothing
      premier = std::min(premier, static_cast<int>(static_cast<unsigned char>(p[0])));
      dernier = std::max(dernier, static_cast<int>(static_cast<unsigned char>(p[0])));
    }
    // When no first character of the lexicon matches, the slice is empty.
    if (dernier < 0) return {0, 0};
    const std::string bas(1, static_cast<char>(premier)), haut(1, static_cast<char>(dernier));
    return {PremierNonInferieur(bas), PremierNonInferieur(Successeur(haut))};
  }
  // The literal prefix, up to the first operator, is folded. For "ré*" the fold is "re", and the
  // slice runs from the first fold ≥ "re" to the first fold ≥ "rf".
  const std::size_t fin = modele.find_first_of("*?[]!");
  // An unknown character, or a prefix that folds to nothing (such as a lone hyphen), gives the
  // whole lexicon.
  if (!Plier(modele.substr(0, fin), debut) || debut.empty()) return tout;
  return {PremierNonInferieur(debut), PremierNonInferieur(Successeur(debut))};
}

void TFiltreCriteres::Filtrer(const TCritereRecherche& c, std::vector<int>& positions) const {
  positions.clear();
  const std::string_view forme = c.Forme();
  TTranche t{0, lexique_.Nombre()};
  if (!forme.empty()) {
    int code = ModeleValide;
    // An invalid pattern leaves positions empty.
    if (!ValiderModele(forme, code)) return;
    t = Tranche(forme);
  }
  // The bits of the frequency lists the lexicon carries, passed on so that absent lists impose
  // nothing.
  const std::uint8_t disponibles = lexique_.ListesPresentes();
  for (int i = t.Debut; i < t.Fin; ++i)
    if (GardeEntree(c, lexique_.Infinitif(i), lexique_.ParamVerbe(i), ListesDuVerbe(lexique_.Objet(i)),
                    disponibles))
      positions.push_back(i);
}

std::vector<int> TFiltreCriteres::Filtrer(const TCritereRecherche& c) const {
  std::vector<int> r;
  Filtrer(c, r);
  return r;
}

}  // namespace rorur
