// The construction texts and the construction lists of the verbs.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "lexicon/Rections.h"

namespace rorur::test {
namespace {

struct TTexte {
  int numero;
  const char* texte;  // UTF-8; "" when the number is none of the table
};

class TexteDeConstruction : public ::testing::TestWithParam<TTexte> {};

// The table holds UTF-8 text after conversion by U; numbers outside the table give an empty text.
TEST_P(TexteDeConstruction, Donne) { EXPECT_EQ(U(TexteConstruction(GetParam().numero)), GetParam().texte); }

INSTANTIATE_TEST_SUITE_P(Numeros, TexteDeConstruction,
                         ::testing::Values(TTexte{2, "à ce que V subj."}, TTexte{107, "qch"},
                                           TTexte{160, "qn"}, TTexte{225, "vers qn"}, TTexte{500, "se"},
                                           TTexte{599, "s'en"}, TTexte{603, "s'en V inf."}, TTexte{1, ""},
                                           TTexte{0, ""}, TTexte{226, ""}, TTexte{499, ""}, TTexte{604, ""},
                                           TTexte{-3, ""}),
                         [](const auto& i) {
                           // Test names may hold only letters, digits and underscores, so -3
                           // cannot appear as "n-3" and is named n9999 instead.
                           return "n" + std::to_string(i.param.numero < 0 ? 9999 : i.param.numero);
                         });

// Both ranges are full: 2..225 gives 224 texts and 500..603 gives 104 more, which makes the 328
// counted. The second range holds only reflexive constructions, starting with "se" or "s'en".
TEST(TableConstructions, DeuxPlagesCompletes) {
  EXPECT_EQ(NbConstructions, 328);
  for (int n = 2; n <= 225; ++n) EXPECT_FALSE(TexteConstruction(n).empty()) << n;
  for (int n = 500; n <= 603; ++n) {
    const auto t = TexteConstruction(n);
    EXPECT_TRUE(t.substr(0, 2) == "se" || t.substr(0, 4) == "s'en") << n;
  }
}

// Each list is at most 100 bytes and ends with ';'. Each number in it is either 1, which has no
// text, or a number with a text. Indexes 0 and NbRections+1 fall outside and give empty lists.
TEST(TableRections, ListesBienFormees) {
  ASSERT_GE(NbRections, 1);
  for (int k = 1; k <= NbRections; ++k) {
    const auto liste = ListeRection(k);
    EXPECT_LE(liste.size(), 100u) << k;
    EXPECT_EQ(liste.back(), ';') << k;
    for (int n : NumerosListe(liste)) EXPECT_TRUE(n == 1 || !TexteConstruction(n).empty()) << k << " : " << n;
  }
  EXPECT_TRUE(ListeRection(0).empty());
  EXPECT_TRUE(ListeRection(NbRections + 1).empty());
}

TEST(NumerosListe, DecoupeAuPointVirgule) {
  EXPECT_EQ(NumerosListe("1;2;6;12;13;21;107;160;"), (std::vector<int>{1, 2, 6, 12, 13, 21, 107, 160}));
  EXPECT_EQ(NumerosListe("12;300"), (std::vector<int>{12, 300}));  // a last item without ";"
  // Empty or non-numeric items give 0 rather than being dropped, so the count of items is kept.
  EXPECT_EQ(NumerosListe("a;;7;"), (std::vector<int>{0, 0, 7}));
  EXPECT_TRUE(NumerosListe("").empty());
}

}  // namespace
}  // namespace rorur::test
