// The verb selection window's logic: the key filter, the search while typing,
// the constructions, the preview and the criteria summary.
#include <gtest/gtest.h>

#include <map>

#include "Fixture.h"
#include "consultation/Selection.h"

namespace rorur::test {
namespace {

// Lowercase letters, space, apostrophe, hyphen and the listed accented letters are accepted.
// Uppercase, digits, punctuation, tab and "ù" are refused. Each character is tested through the
// first unit of its W conversion.
TEST(CaractereSaisiAccepte, Caracteres) {
  for (const char* ok : {"a", "z", " ", "'", "-", "é", "è", "ê", "ë", "à", "â",
                         "ç", "î", "ï", "ñ", "ô", "ö", "û", "ü", "ÿ", "œ"})
    EXPECT_TRUE(CaractereSaisiAccepte(static_cast<unsigned char>(W(ok)[0]))) << ok;
  for (const char* refuse : {"A", "Z", "É", "0", "9", ".", ";", "_", "ù", "\t"})
    EXPECT_FALSE(CaractereSaisiAccepte(static_cast<unsigned char>(W(refuse)[0]))) << refuse;
}

struct TCasRecherche {
  const char* nom;
  const char* texte;
  const char* trouve;  // "" when nothing begins with the text
};

// Case is ignored, accents are not ("ep" finds nothing). A leading "se " or "s'" finds the "(se)"
// or "(s')" entry, else the plain verb, as "se servir" finds "servir". "se" alone, with no space,
// is just the start of a verb such as seoir.
const TCasRecherche kRecherches[] = {
    {"debut", "ache", "acheter"},
    {"majuscules", "ACHE", "acheter"},
    {"accent_compte", "ép", "épeler"},
    {"sans_accent", "ep", ""},
    {"premier_du_haut", "a", "abdiquer"},
    {"entree_pronominale", "méfier (se)", "méfier (se)"},
    {"apostrophe", "entr'", "entr'apercevoir"},
    {"aucun", "abc", ""},
    {"trop_long", "acheterr", ""},
    // The pronoun in front, as the box shows a reflexive entry.
    {"pronom_devant", "se méfier", "méfier (se)"},
    {"pronom_devant_debut", "se mé", "méfier (se)"},
    {"pronom_elide", "s'absenter", "absenter (s')"},
    {"pronom_elide_debut", "s'h", "habituer (s')"},
    {"pronom_devant_verbe_sans_entree_reflechie", "se servir", "servir"},
    {"pronom_devant_majuscules", "SE MÉFIER", "méfier (se)"},
    {"pronom_seul", "se ", "méfier (se)"},
    {"se_debut_d_un_verbe", "se", "seoir"},
    {"pronom_devant_aucun", "se zzz", ""},
};

class RechercheTest : public ::testing::TestWithParam<TCasRecherche> {};

// Chercher returns the index of the first entry starting with the text, or a negative number when
// there is none.
TEST_P(RechercheTest, PremierQuiCommenceParLeTexte) {
  TListeSelection l;
  l.Remplir(Lexique());
  const int i = l.Chercher(W(GetParam().texte));
  EXPECT_EQ(i < 0 ? std::string() : U(l.Entree(i)), GetParam().trouve);
}

INSTANTIATE_TEST_SUITE_P(Selection, RechercheTest, ::testing::ValuesIn(kRecherches),
                         [](const ::testing::TestParamInfo<TCasRecherche>& i) {
                           return std::string(i.param.nom);
                         });

// The list holds every lexicon entry in lexicon order; an empty text finds index 0.
TEST(ListeSelection, ToutLeLexiqueDansSonOrdre) {
  TListeSelection l;
  l.Remplir(Lexique());
  ASSERT_EQ(l.Nombre(), Lexique().Nombre());
  for (int i = 0; i < l.Nombre(); ++i) EXPECT_EQ(l.Entree(i), Lexique().Infinitif(i));
  EXPECT_EQ(l.Chercher(""), 0);
  const int p = l.Chercher("payer");
  ASSERT_GE(p, 0);
  EXPECT_EQ(l.Param(p).VbType, 240);
}

// A stub table stands in for the construction texts. Each number with a text adds a space, the
// text and '\r'. 1 and empty items add nothing. Numbers without a text and non-numeric items add
// "inconnu\r" with no space, so "1;107;160;" gives " qch\r qn\r".
TEST(DevelopperRection, Listes) {
  const std::map<int, std::string_view> table = {
      {2, "à ce que V subj."_w}, {107, "qch"}, {160, "qn"}, {599, "s'en"}};
  auto texte = [&](int n) {
    auto it = table.find(n);
    return it == table.end() ? std::string_view{} : it->second;
  };
  struct {
    const char* liste;
    const char* attendu;
  } cas[] = {
      {"1;", ""},
      {"", ""},
      {"1;107;160;", " qch\r qn\r"},
      {"107;160", " qch\r qn\r"},  // a last number without ';'
      {"300;", "inconnu\r"},       // outside both tables
      {"224;", "inconnu\r"},       // in the table's range, without text
      {"2;599;", " à ce que V subj.\r s'en\r"},
      {"1;;107;", " qch\r"},
      {"abc;107;", "inconnu\r qch\r"},
      {"-5;", "inconnu\r"},
  };
  for (auto c : cas) EXPECT_EQ(U(DevelopperRection(c.liste, texte)), c.attendu) << c.liste;
}

struct TCasApercu {
  const char* nom;
  const char* entree;
  char groupe;
  const char* auxiliaire;
  const char* notes;
  TCouleurGroupe couleur;
};

// Notes are joined by '\r'. The colour follows the group: 1 is yellow, 2 cyan, 3 green.
const TCasApercu kApercus[] = {
    {"appeler", "appeler", '1', "avoir", "transitif direct\ralternance -el-/-ell-", TCouleurGroupe::Jaune},
    {"acheter", "acheter", '1', "avoir", "transitif direct\ralternance -e-/-è-", TCouleurGroupe::Jaune},
    {"placer", "placer", '1', "avoir", "transitif direct\ralternance -c-/-ç-", TCouleurGroupe::Jaune},
    {"mefier", "méfier (se)", '1', "être", "essentiellement pronominal", TCouleurGroupe::Jaune},
    {"habiter", "habiter", '1', "avoir", "transitif direct\rH muet", TCouleurGroupe::Jaune},
    {"hair", "haïr", '2', "avoir", "transitif direct\rH aspiré", TCouleurGroupe::Cyan},
    {"passer", "passer", '1', "avoir ou être", "transitif direct\rintransitif", TCouleurGroupe::Jaune},
    {"pleuvoir", "pleuvoir", '3', "avoir", "intransitif\rimpersonnel", TCouleurGroupe::Vert},
};

class ApercuTest : public ::testing::TestWithParam<TCasApercu> {};

TEST_P(ApercuTest, Panneau) {
  const auto& c = GetParam();
  const int p = Lexique().Position(W(c.entree));
  ASSERT_GE(p, 0);
  // A scratch engine the preview may use to conjugate.
  TMoteurCnj brouillon;
  TApercuVerbe a = ApercuVerbe(Lexique().Infinitif(p), Lexique().ParamVerbe(p), brouillon);
  EXPECT_EQ(a.Groupe, c.groupe);
  EXPECT_EQ(U(a.Auxiliaire), c.auxiliaire);
  EXPECT_EQ(U(a.Notes), c.notes);
  EXPECT_EQ(a.Couleur, c.couleur);
}

INSTANTIATE_TEST_SUITE_P(Selection, ApercuTest, ::testing::ValuesIn(kApercus),
                         [](const ::testing::TestParamInfo<TCasApercu>& i) {
                           return std::string(i.param.nom);
                         });

// The preview leaves the engine's voice as it found it, so the caller's engine can be shared.
TEST(ApercuVerbe, LaVoixDuMoteurNeChangePas) {
  TMoteurCnj brouillon;
  brouillon.Voix = vPronominale;
  const int p = Lexique().Position("appeler");
  ApercuVerbe(Lexique().Infinitif(p), Lexique().ParamVerbe(p), brouillon);
  EXPECT_EQ(brouillon.Voix, vPronominale);
}

// Default criteria: every group and auxiliary, no use, frequency or form filter.
TEST(ResumerCriteres, SansCritere) {
  TResumeCriteres r = ResumerCriteres(CritereDefaut());
  EXPECT_EQ(r.Groupe, "Groupe :  1, 2, 3.");
  EXPECT_EQ(U(r.Auxiliaire), "Auxiliaire : avoir ou être");
  for (const auto& e : r.Emplois) EXPECT_EQ(e, "");
  EXPECT_EQ(r.Frequence, "non actif");
  EXPECT_EQ(r.Forme, "aucune");
}

TEST(ResumerCriteres, Criteres) {
  TCritereRecherche c = CritereDefaut();
  auto& o = c.Octets;
  // Bit n stands for group n: 0x0A sets bits 1 and 3, and 0x06 below sets bits 1 and 2.
  o[TCritereRecherche::OfsGroupes] = 0x0A;  // groups 1 and 3
  o[TCritereRecherche::OfsStatutExige] = StTransitifDirect;
  o[TCritereRecherche::OfsStatutExclu] = StIntransitif | StDefectif;
  o[TCritereRecherche::OfsPpInvariable] = 1;
  o[TCritereRecherche::OfsAuxiliaire] = 1;
  // Any excluded frequency makes the summary read "actif".
  o[TCritereRecherche::OfsFreqExclues] = 4;
  // Bytes 0 to 3 hold a count, 3, then the three characters of the form pattern "*er".
  o[0] = 3;
  o[1] = '*';
  o[2] = 'e';
  o[3] = 'r';
  TResumeCriteres r = ResumerCriteres(c);
  EXPECT_EQ(r.Groupe, "Groupe :  1, 3.");
  EXPECT_EQ(U(r.Auxiliaire), "Auxiliaire : avoir et être");
  // Required uses fill the first slots; excluded ones read "Sauf …" in slots 2, 4 and 5 here, and
  // slot 1 stays empty.
  EXPECT_EQ(r.Emplois[0], "transitif direct");
  EXPECT_EQ(r.Emplois[1], "");
  EXPECT_EQ(r.Emplois[2], "Sauf intransitif");
  EXPECT_EQ(U(r.Emplois[4]), "Sauf participe passé invariable");
  EXPECT_EQ(U(r.Emplois[5]), "Sauf défectif");
  EXPECT_EQ(r.Frequence, "actif");
  EXPECT_EQ(r.Forme, "*er");
  o[TCritereRecherche::OfsGroupes] = 0x06;  // 1 and 2: the last comma becomes a full stop
  EXPECT_EQ(ResumerCriteres(c).Groupe, "Groupe :  1, 2.");
}

}  // namespace
}  // namespace rorur::test
