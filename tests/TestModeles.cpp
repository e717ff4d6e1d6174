// Patterns on infinitives: the checker's codes and messages, and the
// matcher's answers, each as one table of named cases.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "consultation/Match.h"

namespace rorur::test {
namespace {

// One row of the checker table. nom doubles as the gtest parameter name, so it may hold only
// letters, digits and underscores and must be unique across the table. modele goes through W
// before checking, and code is what ValiderModele must write.
struct TCasValidation {
  const char* nom;
  const char* modele;  // UTF-8
  int code;
};

// Rows are grouped by expected code, valid patterns first. They pin the group grammar. A letter
// may sit before or after a range ([xa-f], [a-fx]), and a negated group may hold a range ([!a-f]).
// A negated group holding both a letter and a range ([!xa-f]) is refused as
// ModeleIntervalleMalDefini. A hyphen outside brackets, or last in a group, counts as a plain
// letter.
const TCasValidation kValidations[] = {
    {"etoile_et_lettres", "*er", ModeleValide},
    {"point_d_interrogation", "?ou*", ModeleValide},
    {"intervalle", "[a-c]*", ModeleValide},
    {"liste_niee", "[!aeiou]*er", ModeleValide},
    {"lettre_avant_intervalle", "[xa-f]", ModeleValide},
    {"lettre_apres_intervalle", "[a-fx]", ModeleValide},
    {"intervalle_nie", "[!a-f]", ModeleValide},
    {"trait_d_union_hors_crochets", "a-b", ModeleValide},
    {"trait_d_union_seul", "-", ModeleValide},
    {"trait_d_union_final_dans_le_groupe", "[a-b-]", ModeleValide},
    {"lettres_accentuees", "*é[ç-ê]*œ*", ModeleValide},
    {"intervalle_d_accents", "[e-é]", ModeleValide},
    {"apostrophe", "entr'*", ModeleValide},
    {"plusieurs_groupes", "[!a][b-c]?[de]", ModeleValide},
    {"trente_cinq_operateurs", "*?*?*?*?*?*?*?*?*?*?*?*?*?*?*?*?*?*", ModeleValide},
    {"vide", "", ModeleVide},
    {"etoiles_consecutives", "**er", ModeleEtoilesConsecutives},
    {"etoiles_consecutives_au_bout", "ai**", ModeleEtoilesConsecutives},
    {"crochet_ouvrant_manque", "a]b", ModeleSansCrochetOuvrant},
    {"second_crochet_fermant", "[a]]", ModeleSansCrochetOuvrant},
    {"crochet_fermant_manque", "[ab", ModeleSansCrochetFermant},
    {"second_groupe_ouvert", "[a-c][", ModeleSansCrochetFermant},
    {"crochets_inverses", "]a[", ModeleCrochetsInverses},
    {"negation_hors_groupe", "a!b", ModeleNegationMalPlacee},
    {"negation_au_bout", "*!", ModeleNegationMalPlacee},
    {"negation_dans_le_groupe", "[a!]", ModeleNegationMalPlacee},
    {"double_negation", "[!!a]", ModeleNegationMalPlacee},
    {"bornes_inversees", "[c-a]", ModeleBornesInversees},
    {"de_z_a_a", "[z-a]", ModeleBornesInversees},
    {"accent_apres_sa_lettre", "[é-e]", ModeleBornesInversees},
    {"deux_intervalles", "[a-c-e]", ModeleIntervalleMalDefini},
    {"intervalle_sans_fin", "[a-]", ModeleIntervalleMalDefini},
    {"intervalle_sans_debut", "[-a]", ModeleIntervalleMalDefini},
    {"intervalle_trop_long", "[!xa-f]", ModeleIntervalleMalDefini},
    {"operateur_dans_le_groupe", "[a*]", ModeleIntervalleMalDefini},
    {"groupe_dans_le_groupe", "[[a]", ModeleIntervalleMalDefini},
    {"crochets_vides", "[]", ModeleIntervalleVide},
    {"negation_seule", "[!]", ModeleIntervalleVide},
    {"blanc", "ai mer", ModeleCaractereInvalide},
    {"chiffre", "a1", ModeleCaractereInvalide},
    {"majuscule", "Aimer", ModeleCaractereInvalide},
    {"a_grave", "*à", ModeleCaractereInvalide},
    {"point", "aim.r", ModeleCaractereInvalide},
    // The first fault from the start is the one reported.
    {"chiffre_avant_etoiles", "1**", ModeleCaractereInvalide},
    {"etoiles_avant_chiffre", "**1", ModeleEtoilesConsecutives},
};

class ValidationModele : public ::testing::TestWithParam<TCasValidation> {};

TEST_P(ValidationModele, Code) {
  const auto& c = GetParam();
  // Preset to 99 so that a call which never writes code fails the check for every row whose
  // expected code is not 99.
  int code = 99;
  // ValiderModele reports twice, by its return value and through code. The second check ties them
  // together: true must come exactly with ModeleValide.
  const bool valide = ValiderModele(W(c.modele), code);
  EXPECT_EQ(code, c.code);
  EXPECT_EQ(valide, c.code == ModeleValide);
}

// The generator names each instance after its row, e.g. Modeles/ValidationModele.Code/vide, so a
// failure points straight at the table entry.
INSTANTIATE_TEST_SUITE_P(Modeles, ValidationModele, ::testing::ValuesIn(kValidations),
                         [](const auto& i) { return std::string(i.param.nom); });

// ValiderIntervalle checks one bracket group given as a narrow string, with the same out-parameter
// convention as ValiderModele. "[!]" is refused as an empty interval, like the whole-pattern row
// negation_seule.
TEST(ValiderIntervalle, UnGroupeSeul) {
  int code = 99;
  EXPECT_TRUE(ValiderIntervalle("[a-c]", code));
  EXPECT_EQ(code, ModeleValide);
  EXPECT_FALSE(ValiderIntervalle("[!]", code));
  EXPECT_EQ(code, ModeleIntervalleVide);
  // Not a group at all: refused, nothing read outside the text.
  EXPECT_FALSE(ValiderIntervalle("-ab]", code));
  EXPECT_EQ(code, ModeleIntervalleMalDefini);
  // An opening bracket with nothing after it is refused too; only the return value is checked
  // here.
  EXPECT_FALSE(ValiderIntervalle("[", code));
}

TEST(MessageModele, TexteDeChaqueCode) {
  // Each error code maps to a fixed French message, compared in UTF-8 through U. Codes outside the
  // set, such as -11 or 3, fall back to "Erreur inconnue.".
  const std::pair<int, const char*> messages[] = {
      {ModeleEtoilesConsecutives, "Au moins deux * consécutifs."},
      {ModeleIntervalleVide, "L'intervalle de recherche n'est pas défini."},
      {ModeleBornesInversees, "La lettre de début de recherche est plus grande que celle de fin."},
      {ModeleNegationMalPlacee, "Le caractère de négation doit suivre le crochet ouvrant( [! )."},
      {ModeleCaractereInvalide, "Le modèle de recherche contient des caractères invalides."},
      {ModeleCrochetsInverses, "Les crochets sont inversés."},
      {ModeleSansCrochetFermant, "Le crochet fermant manque."},
      {ModeleSansCrochetOuvrant, "Le crochet ouvrant manque."},
      {ModeleIntervalleMalDefini, "L'intervalle de recherche n'est pas correctement défini."},
      {ModeleVide, "L'intervalle de recherche est vide."},
      {-11, "Erreur inconnue."},
      {3, "Erreur inconnue."},
  };
  // The code is streamed into the failure message so that a mismatch names the code it came from.
  for (const auto& [code, texte] : messages) EXPECT_EQ(U(MessageModele(code)), texte) << code;
}

// One matcher row. Pattern and word both go through W, and resultat is the single outcome
// ModeleCorrespond must return: Correspond, or the reason the word fails.
struct TCasCorrespondance {
  const char* nom;
  const char* modele;  // UTF-8
  const char* mot;
  int resultat;
};

// Letter order in ranges follows RangCaractere, not byte order. ç counts between c and d, and œ
// between n and p, so "[a-e]" takes "çà" but refuses "écrire", whose é ranks after e. When no
// split fits a star, the result is MotPlusCourt. "re*er" against "revenir" finds no final "er",
// and "*a*b*c" against "xcybza" runs out of word before a b and then a c follow the a.
const TCasCorrespondance kCorrespondances[] = {
    {"finale", "*er", "aimer", Correspond},
    {"etoile_seule", "*", "aimer", Correspond},
    {"etoile_seule_mot_vide", "*", "", Correspond},
    {"lettre_etoile_mot_vide", "a*", "", MotPlusCourt},
    {"lettre_etoile_une_lettre", "a*", "a", Correspond},
    {"interrogation_initiale", "?ou*", "couper", Correspond},
    {"interrogation_sans_lettre_de_plus", "?ou*", "ouvrir", LettreDifferente},
    {"intervalle", "[a-c]*", "chanter", Correspond},
    {"hors_intervalle", "[a-c]*", "danser", GroupeRefuse},
    {"c_cedille_entre_c_et_d", "[a-e]*", "çà", Correspond},
    {"e_aigu_apres_e", "[a-e]*", "écrire", GroupeRefuse},
    {"e_aigu_dans_son_intervalle", "[e-é]*", "écrire", Correspond},
    {"oe_entre_n_et_p", "[n-p]*", "œuvrer", Correspond},
    {"liste_niee_refuse", "[!aeiou]*", "aimer", GroupeRefuse},
    {"liste_niee_accepte", "[!aeiou]*", "finir", Correspond},
    {"liste", "[abc]", "b", Correspond},
    {"lettre_avant_intervalle", "[xa-f]", "x", Correspond},
    {"intervalle_apres_lettre", "[xa-f]", "c", Correspond},
    {"ni_lettre_ni_intervalle", "[xa-f]", "g", GroupeRefuse},
    {"lettre_apres_intervalle", "[a-fx]", "x", Correspond},
    {"intervalle_nie_dehors", "[!a-f]", "g", Correspond},
    {"intervalle_nie_dedans", "[!a-f]", "a", GroupeRefuse},
    {"trait_d_union_final_du_groupe", "a[a-b-]c", "a-c", Correspond},
    {"trait_d_union_litteral", "a-b", "a-b", Correspond},
    {"accent_different", "e", "é", LettreDifferente},
    {"mot_plus_court", "aimer", "aime", MotPlusCourt},
    {"mot_plus_long", "aime", "aimer", MotPlusLong},
    {"mot_plus_long_apres_groupe", "[a-z]", "ab", MotPlusLong},
    {"groupe_au_bout_du_mot", "a[b-c]", "a", MotPlusCourt},
    {"interrogation_mot_vide", "?", "", MotPlusCourt},
    {"etoile_interrogation_mot_vide", "*?", "", MotPlusCourt},
    {"etoile_puis_groupe", "*[a-c]", "xb", Correspond},
    {"etoile_au_milieu", "re*er", "revenir", MotPlusCourt},
    {"etoile_au_milieu_vide", "re*er", "reer", Correspond},
    {"plusieurs_etoiles", "*a*b*c", "xaybzc", Correspond},
    {"plusieurs_etoiles_ordre", "*a*b*c", "xcybza", MotPlusCourt},
    {"apostrophe", "*'*", "entr'apercevoir", Correspond},
    {"oe", "*œ*", "manœuvrer", Correspond},
    {"cinq_lettres", "?????", "aimer", Correspond},
    {"cinq_lettres_pas_six", "?????", "danser", MotPlusLong},
    // A star and question marks that use the word up, with nothing but stars
    // after them: the word fits, as it does "ai?".
    {"etoile_interrogation_au_bout", "ai*?", "aie", Correspond},
    {"etoile_interrogation_etoile_au_bout", "ai*?*", "aie", Correspond},
    {"sans_etoile", "ai?", "aie", Correspond},
    {"une_lettre_de_trop_demandee", "ai*??", "aie", MotPlusCourt},
    {"etoile_interrogation_lettre", "ai*?e", "aie", MotPlusCourt},
    // Groups the checker refuses: the matcher says so and reads nothing more.
    {"crochets_vides", "[]", "a", GroupeMalForme},
    {"negation_seule", "[!]", "a", GroupeMalForme},
    {"intervalle_sans_fin", "[a-]", "a", GroupeMalForme},
    {"groupe_ouvert_sans_touche", "[ab", "z", GroupeMalForme},
    {"groupe_ouvert_touche", "[ab", "a", GroupeMalForme},
    {"groupe_ouvert_apres_etoile", "*[a", "xa", GroupeMalForme},
};

class CorrespondanceModele : public ::testing::TestWithParam<TCasCorrespondance> {};

TEST_P(CorrespondanceModele, Resultat) {
  const auto& c = GetParam();
  // ModeleCorrespond takes both strings through W and returns an int that is compared with the
  // row's named outcome.
  EXPECT_EQ(ModeleCorrespond(W(c.modele), W(c.mot)), c.resultat);
}

INSTANTIATE_TEST_SUITE_P(Modeles, CorrespondanceModele, ::testing::ValuesIn(kCorrespondances),
                         [](const auto& i) { return std::string(i.param.nom); });

// rang takes the first unit of W's result as the whole letter, which holds for the one-letter
// strings here. It casts that unit to unsigned char so accented letters are not passed as negative
// values.
TEST(RangCaractere, OrdreFrancais) {
  auto rang = [](const char* c) { return RangCaractere(static_cast<unsigned char>(W(c)[0])); };
  EXPECT_LT(rang("a"), rang("b"));
  EXPECT_LT(rang("c"), rang("ç"));
  EXPECT_LT(rang("ç"), rang("d"));
  EXPECT_LT(rang("e"), rang("é"));
  EXPECT_LT(rang("é"), rang("f"));
  EXPECT_LT(rang("n"), rang("œ"));
  EXPECT_LT(rang("œ"), rang("p"));
  // Hyphen and apostrophe, both allowed in patterns, rank below a.
  EXPECT_LT(rang("-"), rang("a"));
  EXPECT_LT(rang("'"), rang("a"));
}

}  // namespace
}  // namespace rorur::test
