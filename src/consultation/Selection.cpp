/*
 * Supports the verb selection window: the typed characters it accepts, the list of lexicon entries
 * it shows and the search within that list, the expanded construction texts, a preview of a verb's
 * group, auxiliary and notes, and a summary of stored search criteria. The list keeps only lexicon
 * positions. When it is filled with a new lexicon, it builds one contiguous buffer of lower-case
 * infinitives with start offsets, and Chercher compares against that buffer without converting
 * entries on each search.
 */
#include "consultation/Selection.h"

#include <charconv>
#include <cstring>
#include <utility>

namespace rorur {

bool CaractereSaisiAccepte(unsigned char c) {
  if (c >= 'a' && c <= 'z') return true;
  // '\b' passes the filter so that backspace still works in the box.
  if (c == ' ' || c == '\'' || c == '-' || c == '\b') return true;
  // œ too: a few verbs carry it (œuvrer, manœuvrer, écœurer).
  static constexpr std::string_view kAccents = "àâçèéêëîïñôöûüÿœ"_w;
  return kAccents.find(static_cast<char>(c)) != std::string_view::npos;
}

// ---------------------------------------------------------------------------
// The list

void TListeSelection::Vider() { positions_.clear(); }

void TListeSelection::Remplir(const TLexique& lexique) {
  // Fills the list with every position from 0 to Nombre()-1, in lexicon order.
  std::vector<int> tout(static_cast<std::size_t>(lexique.Nombre()));
  for (std::size_t i = 0; i < tout.size(); ++i) tout[i] = static_cast<int>(i);
  Remplir(lexique, std::move(tout));
}

void TListeSelection::Remplir(const TLexique& lexique, std::vector<int> positions) {
  positions_ = std::move(positions);
  // The lower-case buffer is kept when the same lexicon comes again with a matching Nombre()+1
  // offsets; then only the shown positions change.
  if (lexique_ == &lexique && debuts_.size() == static_cast<std::size_t>(lexique.Nombre()) + 1) return;
  // The lower-case texts of the lexicon, once.
  lexique_ = &lexique;
  const int n = lexique.Nombre();
  minuscules_.clear();
  debuts_.clear();
  debuts_.reserve(static_cast<std::size_t>(n) + 1);
  // The reserve is only a size hint; push_back grows the buffer past it when needed.
  minuscules_.reserve(static_cast<std::size_t>(n) * 12);
  for (int i = 0; i < n; ++i) {
    // debuts_[i] is where entry i starts; the final offset pushed after the loop makes
    // debuts_[i+1]-debuts_[i] the length of every entry, including the last.
    debuts_.push_back(static_cast<std::uint32_t>(minuscules_.size()));
    for (char c : lexique.Infinitif(i))
      minuscules_.push_back(static_cast<char>(MinusculeCp1252(static_cast<unsigned char>(c))));
  }
  debuts_.push_back(static_cast<std::uint32_t>(minuscules_.size()));
}

std::string_view TListeSelection::Entree(int i) const { return lexique_->Infinitif(PositionLexique(i)); }

int TListeSelection::Chercher(std::string_view texte) const {
  const std::string cle = MinusculesCp1252(texte);
  // The entry whose text, from `decalage` on, begins with `debut` and ends
  // with `marque` (any ending when it is empty).
  auto premiere = [&](std::string_view debut, std::string_view marque) {
    for (std::size_t i = 0; i < positions_.size(); ++i) {
      const auto p = static_cast<std::size_t>(positions_[i]);
      // Entries are read from the buffer by lexicon position, but the index returned is the row in
      // positions_, not that position.
      const std::string_view e(minuscules_.data() + debuts_[p], debuts_[p + 1] - debuts_[p]);
      // With a marker, the entry must end with it and the part before the marker must be at least
      // as long as debut; for example, "méfier (se)" for the rest "méf".
      if (!marque.empty() && (!e.ends_with(marque) || e.size() - marque.size() < debut.size())) continue;
      // The first row in list order wins, so duplicates resolve to the earliest.
      if (e.starts_with(debut)) return static_cast<int>(i);
    }
    return -1;
  };
  // The typed text is first tried as a prefix of the shown entries.
  const int i = premiere(cle, {});
  if (i >= 0) return i;
  // A learner types the pronoun in front, as the box shows a reflexive entry
  // ("se méfier" for "méfier (se)"): the reflexive entry, or else the verb
  // (lever, conjugated at the pronominal voice).
  for (const auto& [pronom, marque] : {std::pair<std::string_view, std::string_view>{"se ", " (se)"},
                                       std::pair<std::string_view, std::string_view>{"s'", " (s')"}}) {
    // "se " and "s'" differ at their second character, so at most one pronoun applies and the loop
    // returns on it.
    if (!std::string_view(cle).starts_with(pronom)) continue;
    const std::string_view reste = std::string_view(cle).substr(pronom.size());
    const int r = premiere(reste, marque);
    // For example, "se lever" finds "lever (se)" if it is shown, else the first entry beginning
    // with "lever".
    return r >= 0 ? r : premiere(reste, {});
  }
  return -1;
}

// ---------------------------------------------------------------------------
// Constructions

std::string DevelopperRection(std::string_view liste, const std::function<std::string_view(int)>& texte) {
  std::string r;
  while (!liste.empty()) {
    // Items are separated by ';' and trimmed; empty items are skipped.
    const auto fin = liste.find(';');
    std::string_view element = Rogner(liste.substr(0, fin));
    liste = fin == std::string_view::npos ? std::string_view{} : liste.substr(fin + 1);
    if (element.empty()) continue;
    int numero = 0;
    const auto [p, ec] = std::from_chars(element.data(), element.data() + element.size(), numero);
    // Only an item that parses as a number in full counts; "12a" gives "inconnu".
    const bool nombre = ec == std::errc{} && p == element.data() + element.size();
    // Number 1 contributes no line.
    if (nombre && numero == 1) continue;
    // Only 2..225 and 500..603 are looked up, and a listed number whose text comes back empty also
    // gives "inconnu".
    const bool connu = nombre && ((numero >= 2 && numero <= 225) || (numero >= 500 && numero <= 603));
    const std::string_view t = connu ? texte(numero) : std::string_view{};
    if (t.empty()) {
      // Unlike known texts, the unknown marker has no leading space; since every item ends with
      // '\r', the result has a trailing one.
      r += "inconnu";
    } else {
      r += ' ';
      r += t;
    }
    r += '\r';
  }
  return r;
}

// ---------------------------------------------------------------------------
// Preview

TApercuVerbe ApercuVerbe(std::string_view entree, const TParamVerbe& param, TMoteurCnj& brouillon) {
  TInfoVerbe v;
  v.VbNom = entree;
  v.VbEmploi = param;
  const int m = param.VbType;
  if (EstPremierGroupe(m)) {
    // The alternation of a first-group verb comes from its written form, as
    // the engine finds it when it conjugates.
    TRequeteCnj r = brouillon.Requete();
    r.Verbe = v;
    r.Voix = vActive;
    // The scratch engine's voice is saved before Conjuguer and restored after it, so the preview
    // leaves that voice as it was, while VerbeCourant now holds the previewed verb.
    const TVoix voix = brouillon.Voix;
    brouillon.Conjuguer(r);
    brouillon.Voix = voix;
    v.VbNom = brouillon.VerbeCourant.VbNom;  // without its reflexive marker
    // Only the name and the type are taken back; the other usage fields stay those of param.
    v.VbEmploi.VbType = brouillon.VerbeCourant.VbEmploi.VbType;
  }
  const TDescriptionVerbe d = DecrireVerbe(v);
  TApercuVerbe a;
  a.Groupe = d.DvGroupe;
  a.Auxiliaire = d.DvAuxiliaire.Texte();
  a.Couleur = d.Couleur;
  a.Rection = param.VbRection;
  // Each nonempty note ends with '\r', then the H note is appended, and a trailing '\r' is
  // dropped; so one note and no H note give just the note.
  for (const auto& note : d.DvNotes) {
    if (note.Vide()) continue;
    a.Notes += note.Vue();
    a.Notes += '\r';
  }
  a.Notes += NoteH(v.VbNom.Vue(), param.VbStatut);
  if (!a.Notes.empty() && a.Notes.back() == '\r') a.Notes.pop_back();
  return a;
}

// ---------------------------------------------------------------------------
// Criteria summary

TResumeCriteres ResumerCriteres(const TCritereRecherche& c) {
  const auto& o = c.Octets;
  // Reads the four bytes at ofs as a little-endian 32-bit value.
  auto mot32 = [&](std::size_t ofs) {
    return static_cast<std::uint32_t>(o[ofs]) | (static_cast<std::uint32_t>(o[ofs + 1]) << 8) |
           (static_cast<std::uint32_t>(o[ofs + 2]) << 16) | (static_cast<std::uint32_t>(o[ofs + 3]) << 24);
  };
  TResumeCriteres r;
  r.Groupe = "Groupe : ";
  const std::uint8_t groupes = o[TCritereRecherche::OfsGroupes];
  // Bits 0x02, 0x04 and 0x08 select groups 1, 2 and 3; for example, 0x02|0x04 gives "Groupe :  1,
  // 2." once the comma is replaced below.
  if (groupes & 0x02) r.Groupe += " 1,";
  if (groupes & 0x04) r.Groupe += " 2,";
  if (groupes & 0x08) r.Groupe += " 3.";
  // With no group bit set, the text ends in a blank and is left unchanged.
  if (r.Groupe.back() == ',') r.Groupe.back() = '.';

  static constexpr std::array<std::string_view, 4> kAux = {"avoir", "avoir et être"_w, "être"_w,
                                                           "avoir ou être"_w};
  const std::uint8_t aux = o[TCritereRecherche::OfsAuxiliaire];
  r.Auxiliaire = "Auxiliaire : ";
  // Codes 0..3 index the four labels; any other code leaves only the heading.
  if (aux < kAux.size()) r.Auxiliaire += kAux[aux];

  const std::uint32_t exige = mot32(TCritereRecherche::OfsStatutExige);
  const std::uint32_t exclu = mot32(TCritereRecherche::OfsStatutExclu);
  // A bit set in both words reads as required; a bit set in neither gives an empty line.
  auto emploi = [&](std::uint32_t bit, std::string_view texte) -> std::string {
    if (exige & bit) return std::string(texte);
    if (exclu & bit) return "Sauf " + std::string(texte);
    return {};
  };
  r.Emplois[0] = emploi(StTransitifDirect, "transitif direct");
  r.Emplois[1] = emploi(StTransitifIndirect, "transitif indirect");
  r.Emplois[2] = emploi(StIntransitif, "intransitif");
  r.Emplois[3] = emploi(StEssPronominal, "essentiellement pronominal");
  const std::uint8_t pp = o[TCritereRecherche::OfsPpInvariable];
  static constexpr std::string_view kPp = "participe passé invariable"_w;
  // This criterion is a byte: 0 requires, 1 excludes, and any other value gives nothing.
  r.Emplois[4] = pp == 0 ? std::string(kPp) : pp == 1 ? "Sauf " + std::string(kPp) : std::string();
  r.Emplois[5] = emploi(StDefectif, "défectif"_w);
  r.Emplois[6] = emploi(StImpersonnel, "impersonnel");

  // Frequency reads as active when either byte is nonzero.
  const bool frequence =
      o[TCritereRecherche::OfsFreqExigees] != 0 || o[TCritereRecherche::OfsFreqExclues] != 0;
  r.Frequence = frequence ? "actif" : "non actif";
  // The form is stored as a length byte followed by that many characters; a length of 0 reads
  // "aucune".
  const std::size_t lg = o[TCritereRecherche::OfsForme];
  r.Forme = lg == 0
                ? std::string("aucune")
                : std::string(reinterpret_cast<const char*>(o.data() + TCritereRecherche::OfsForme + 1), lg);
  return r;
}

}  // namespace rorur
