/*
 * Builds a verb's description from its lexicon record: group and colour from its model, auxiliary,
 * frequency class with rank, and up to four usage notes from status bits, packed to the front.
 * First-group models also get one or two spelling-alternation notes. NoteH separately gives the
 * note on an infinitive's initial h.
 */
#include "consultation/Description.h"

#include "lexicon/Usage.h"

namespace rorur {

namespace {

bool Bit(std::uint32_t statut, int b) { return (statut >> b) & 1u; }

// The c/g note of the models with a c/ç or g/ge alternation.
std::string_view NoteCG(std::string_view inf) {
  // Decided by the third letter from the end: "placer" has 'c' there and gets the c/ç note; any
  // other letter, as in "manger", gets the g/ge note.
  return (inf.size() >= 3 && inf[inf.size() - 3] == 'c') ? "alternance -c-/-ç-"_w : "alternance -g-/-ge-"_w;
}

}  // namespace

TDescriptionVerbe DecrireVerbe(const TInfoVerbe& verbe) {
  TDescriptionVerbe d;
  const int m = verbe.VbEmploi.VbType;
  const bool groupe1 = EstPremierGroupe(m);
  if (groupe1) {
    // Only groups 1 and 2 set a digit and a colour; every other model keeps the defaults.
    d.DvGroupe = '1';
    d.Couleur = TCouleurGroupe::Jaune;
  } else if (ModelesDeuxiemeGroupe.Contient(m)) {
    d.DvGroupe = '2';
    d.Couleur = TCouleurGroupe::Cyan;
  }
  // Any VbTypeAux other than 0 or 1 reads as "être".
  switch (verbe.VbEmploi.VbTypeAux) {
    case 0: d.DvAuxiliaire = "avoir"; break;
    case 1: d.DvAuxiliaire = "avoir ou être"_w; break;
    default: d.DvAuxiliaire = "être"_w; break;
  }

  // A verb with rank 0 gets no frequency text.
  if (RangUsage(verbe) != 0) {
    const TClasseUsage c = ClasseUsage(verbe);
    d.DvFrequence = LibelleClasseUsage(c);
    // The rank of a rare verb says little: most share the last one.
    if (c != TClasseUsage::Rare) d.DvFrequence += " (rang " + std::to_string(RangUsage(verbe)) + ")";
    if (EstGrossier(verbe)) d.DvFrequence += ", grossier";
  }

  const std::uint32_t st = verbe.VbEmploi.VbStatut;
  auto& n = d.DvNotes;
  if (Bit(st, 0) && Bit(st, 1))
    n[0] = "transitif direct et indirect";
  else if (Bit(st, 0))
    n[0] = "transitif direct";
  else if (Bit(st, 1))
    n[0] = "transitif indirect";
  if (Bit(st, 2)) n[1] = "intransitif";
  if (Bit(st, 3)) n[2] = "essentiellement pronominal";
  if (Bit(st, 5) && Bit(st, 6))
    n[3] = "défectif, impersonnel"_w;
  else if (Bit(st, 5))
    n[3] = "défectif"_w;
  else if (Bit(st, 6))
    n[3] = "impersonnel";
  // Close the gaps between the four usage notes.
  if (n[2].Vide()) {
    n[2] = n[3];
    n[3].Vider();
  }
  // Example with only bits 2 and 5: {"", intransitif, "", défectif} first becomes {"",
  // intransitif, défectif, ""}, then {intransitif, défectif, "", ""}.
  if (n[1].Vide()) {
    n[1] = n[2];
    n[2] = n[3];
    n[3].Vider();
  }
  if (n[0].Vide()) {
    n[0] = n[1];
    n[1] = n[2];
    n[2] = n[3];
    n[3].Vider();
  }

  if (groupe1) {
    const auto inf = verbe.VbNom.Vue();
    switch (m) {
      case MpgPayerY:
      case MpgPayerI: n[4] = "alternance -ay-/-ai- ou -ai-"; break;
      case MpgNettoyer: n[4] = "alternance -y-/-i-"; break;
      case MpgEnvoyer: n[4] = "alternance -y-/-i- et -verr-"; break;
      case MpgAppeler:
        // Decided by the third letter from the end: "appeler" has 'l' there, while "jeter" has 't'
        // and gets the -et-/-ett- note.
        n[4] = (inf.size() >= 3 && inf[inf.size() - 3] == 'l') ? "alternance -el-/-ell-"
                                                               : "alternance -et-/-ett-";
        break;
      case MpgLever: n[4] = "alternance -e-/-è-"_w; break;
      case MpgCeder: n[4] = "alternance -é-/-è-"_w; break;
      case MpgPlacer: n[4] = NoteCG(inf); break;
      case MpgDepecer:
        n[4] = "alternance -e-/-è-"_w;
        n[5] = NoteCG(inf);
        break;
      case MpgProteger:
        n[4] = "alternance -é-/-è-"_w;
        n[5] = NoteCG(inf);
        break;
      default: break;
    }
    if (n[4].Vide()) {
      n[4] = n[5];
      n[5].Vider();
    }
  }
  return d;
}

std::string_view NoteH(std::string_view infinitif, std::uint32_t statut) {
  // Only an infinitive whose first byte is a lowercase 'h' gets a note; every other infinitive
  // gets an empty view.
  if (infinitif.empty() || infinitif[0] != 'h') return {};
  return (statut & StHAspire) ? "H aspiré"_w : "H muet";
}

}  // namespace rorur
