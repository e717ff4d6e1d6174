// The description of a verb in the consultation windows.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "consultation/Description.h"

namespace rorur::test {
namespace {

// Starts from the lexicon's default record for the name and overwrites the model number, the
// status bits and the auxiliary type, so each test sets only what it checks; the status is passed
// as a sum such as 4 + 32 + 64 to combine bits.
TInfoVerbe Verbe(const char* nom, int modele, std::uint32_t statut, int typeAux = 0) {
  TInfoVerbe v = TLexique::VerbeParDefaut(W(nom));
  v.VbEmploi.VbType = static_cast<std::uint8_t>(modele);
  v.VbEmploi.VbStatut = statut;
  v.VbEmploi.VbTypeAux = static_cast<std::uint8_t>(typeAux);
  return v;
}

// Turns the six notes to UTF-8 so that a whole description compares against one vector of
// literals.
std::vector<std::string> Notes(const TDescriptionVerbe& d) {
  std::vector<std::string> r;
  for (const auto& n : d.DvNotes) r.push_back(U(n));
  return r;
}

TEST(DecrireVerbe, GroupeEtAuxiliaire) {
  // Model 255 gives group '1', model 22 group '2' shown in cyan, and model 26 group '3'; auxiliary
  // type 2 reads "être" and type 1 reads "avoir ou être".
  EXPECT_EQ(DecrireVerbe(Verbe("aimer", 255, 1)).DvGroupe, '1');
  EXPECT_EQ(DecrireVerbe(Verbe("finir", 22, 1)).DvGroupe, '2');
  EXPECT_EQ(DecrireVerbe(Verbe("finir", 22, 1)).Couleur, TCouleurGroupe::Cyan);
  EXPECT_EQ(DecrireVerbe(Verbe("venir", 26, 4, 2)).DvGroupe, '3');
  EXPECT_EQ(U(DecrireVerbe(Verbe("venir", 26, 4, 2)).DvAuxiliaire), "être");
  EXPECT_EQ(U(DecrireVerbe(Verbe("monter", 255, 5, 1)).DvAuxiliaire), "avoir ou être");
}

TEST(DecrireVerbe, NotesResserrees) {
  using V = std::vector<std::string>;
  // Notes are packed forward: with 4 + 32 the verb gets "intransitif" then "défectif" in slots 0
  // and 1, with 64 added the two class notes join into slot 1, and with 64 alone "impersonnel"
  // takes slot 0; the stem alternation stays in slot 4 either way.
  EXPECT_EQ(Notes(DecrireVerbe(Verbe("parler", 7, 3))),
            (V{"transitif direct et indirect", "", "", "", "", ""}));
  EXPECT_EQ(Notes(DecrireVerbe(Verbe("choir", 54, 4 + 32))), (V{"intransitif", "défectif", "", "", "", ""}));
  EXPECT_EQ(Notes(DecrireVerbe(Verbe("falloir", 47, 4 + 32 + 64))),
            (V{"intransitif", "défectif, impersonnel", "", "", "", ""}));
  EXPECT_EQ(Notes(DecrireVerbe(Verbe("absenter", 255, 8))),
            (V{"essentiellement pronominal", "", "", "", "", ""}));
  EXPECT_EQ(Notes(DecrireVerbe(Verbe("neiger", 14, 64))),
            (V{"impersonnel", "", "", "", "alternance -g-/-ge-", ""}));
}

TEST(DecrireVerbe, NotesDuRadical) {
  // Slot 4 holds the first stem alternation and slot 5 a second one; model 15 fills both, model 16
  // only slot 5.
  EXPECT_EQ(U(DecrireVerbe(Verbe("appeler", 11, 1)).DvNotes[4]), "alternance -el-/-ell-");
  EXPECT_EQ(U(DecrireVerbe(Verbe("jeter", 11, 1)).DvNotes[4]), "alternance -et-/-ett-");
  auto d = DecrireVerbe(Verbe("dépecer", 15, 1));
  EXPECT_EQ(U(d.DvNotes[4]), "alternance -e-/-è-");
  EXPECT_EQ(U(d.DvNotes[5]), "alternance -c-/-ç-");
  d = DecrireVerbe(Verbe("abréger", 16, 1));
  EXPECT_EQ(U(d.DvNotes[5]), "alternance -g-/-ge-");
  EXPECT_EQ(U(DecrireVerbe(Verbe("payer", 8, 1)).DvNotes[4]), "alternance -ay-/-ai- ou -ai-");
  EXPECT_EQ(U(DecrireVerbe(Verbe("aimer", 7, 1)).DvNotes[4]), "");
  EXPECT_EQ(U(DecrireVerbe(Verbe("aimer", 255, 1)).DvNotes[4]), "");  // catalogue numbers: no note
}

TEST(NoteH, MuetOuAspire) {
  // A verb starting with h and without StHAspire reads "H muet"; the flag on a verb with no
  // initial h gives no note.
  EXPECT_EQ(U(NoteH("habiter", 0)), "H muet");
  EXPECT_EQ(U(NoteH(W("haïr"), StHAspire)), "H aspiré");
  EXPECT_EQ(U(NoteH("aimer", StHAspire)), "");
}

}  // namespace
}  // namespace rorur::test
