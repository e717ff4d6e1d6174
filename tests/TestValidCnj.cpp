// The answer validator of the conjugation exercise: which word of a typed
// answer is wrong and why, on verbs of the fixture lexicon conjugated by the
// engine.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "exercises/ExConjugaison.h"
#include "exercises/ValidCnj.h"

namespace rorur::test {
namespace {

// Valideur reads only voix and aux from these settings; the two middle fields are not used by any
// code in this file.
constexpr TReglages Actif{};
// An aux of -1 keeps the auxiliary the lexicon gives the verb, because Valideur overrides VbAux
// only when aux is zero or more.
constexpr TReglages Passif{vPassive, 0, false, -1};
constexpr TReglages Pronominal{vPronominale, 0, false, -1};
// Forces être on an active verb. The question is then built for être even where the lexicon gives
// avoir, as in the avoir_choisi_etre_refuse case with passer.
constexpr TReglages AvecEtre{vActive, 0, false, auxEtre};

// The validator of a question, prepared as the exercise prepares it.
TValidReponse Valideur(std::string_view verbe, const TReglages& r, TTemps t, TPersonne p) {
  // A fresh engine for each question. Like TBanc in the usage tests, it takes the lexicon's
  // InfoEtre before it conjugates anything.
  TMoteurCnj m;
  m.InfoEtre = Lexique().InfoEtre();
  TInfoVerbe v = Lexique().ChercheVerbe(W(verbe));
  // For the pronominal voice the name is stripped of its pronominal mark before conjugation, so
  // the engine gets the bare verb.
  if (r.voix == vPronominale) v.VbNom = SansMarquePronominale(v.VbNom);
  // The override happens before conjugation, so both the grid and the participles below are built
  // with the chosen auxiliary.
  if (r.aux >= 0) v.VbEmploi.VbAux = static_cast<TAuxiliaire>(r.aux);
  // This call must come before PreparerValidateur, which reads m.GrilleCnj[t][p]. The grid is
  // filled while the participles are computed, and the validator compares the typed words with
  // that cell.
  const TParticipes participes = ConjuguerPourValider(m, v, r.voix);
  TValidReponse valid;
  // The validator gets the verb's use, the voice, the tense and person, the expected conjugated
  // form and the participles. Its Rep_A is what the failure message prints as the expected answer.
  PreparerValidateur(valid, v.VbEmploi, r.voix, t, p, m.GrilleCnj[t][p], participes);
  return valid;
}

// Feeds one typed answer to a prepared validator and returns its diagnosis number. It can be
// called again on the same validator for a second attempt.
int Diagnostic(TValidReponse& v, std::string_view reponseUtf8) {
  v.Get_Rep_U(W(reponseUtf8));
  // IsFlexionOk both decides the verdict and sets NumMess. Entry 0 of the message table is "Tout
  // est juste.", so a right answer must leave NumMess at 0.
  const bool juste = v.IsFlexionOk();
  // The verdict and the diagnosis never disagree.
  EXPECT_EQ(juste, v.NumMess == 0) << reponseUtf8;
  // Only the typed words are cleared between attempts. Fields such as GenreAccord stay, and
  // LePronomRetenuResteDUnEssaiALAutre relies on that.
  TValidReponse::ClearPhrase(v.Phrase_U);
  return v.NumMess;
}

// One row of the table-driven test. A question is named by verb, settings, tense and person,
// together with a typed answer and the diagnosis the validator must return.
struct TCas {
  // Becomes the test's name through the name generator, so each value must be unique and made only
  // of letters, digits and underscores.
  const char* nom;
  const char* verbe;
  TReglages reglages;
  TTemps temps;
  TPersonne personne;
  const char* reponse;  // UTF-8
  // A diagnosis constant. Its value also indexes the table that MessageValidation reads, as the
  // Messages test shows.
  int diagnostic;
};

// Each row is checked alone. For example, elision_collee builds aimer, present indicative, first
// person; "j'aime" is split after the apostrophe into "j' aime", which matches the grid's «j'
// aime» once spaces are compacted, so the result is DiagJuste.
const TCas kCas[] = {
    // Elision: the grid holds «j'    aime».
    {"elision_collee", "aimer", Actif, TpIndPre, pJe, "j'aime", DiagJuste},
    {"elision_espacee", "aimer", Actif, TpIndPre, pJe, "j' aime", DiagJuste},
    {"elision_espaces_autour", "aimer", Actif, TpIndPre, pJe, "  j'aime ", DiagJuste},
    {"elision_oubliee", "aimer", Actif, TpIndPre, pJe, "je aime", DiagEliderPronom},
    {"elision_de_trop", "finir", Actif, TpIndPre, pJe, "j'finis", DiagNePasElider},
    {"mot_oublie", "aimer", Actif, TpIndPre, pJe, "aime", DiagMotsOublies},
    {"mot_en_trop", "aimer", Actif, TpIndPre, pJe, "je j'aime", DiagMotsEnTrop},
    // que and qu'.
    {"que_elide_devant_consonne", "partir", Actif, TpSubPre, pJe, "qu' je parte", DiagQueConsonne},
    {"qu_colle_compte_un_mot", "partir", Actif, TpSubPre, pJe, "qu'je parte", DiagMotsOublies},
    {"qu_il", "partir", Actif, TpSubPre, pIl, "qu'il parte", DiagJuste},
    {"qu_ils", "partir", Actif, TpSubPre, pIls, "qu'ils partent", DiagJuste},
    {"que_non_elide_devant_voyelle", "partir", Actif, TpSubPre, pIl, "que il parte", DiagQueVoyelle},
    {"que_mal_ecrit", "partir", Actif, TpSubPre, pIl, "qu il parte", DiagQueSubjonctif},
    {"que_faux_meme_si_l_auxiliaire_est_admis", "passer", Actif, TpSubPas, pJe, "qu' je sois passé",
     DiagQueConsonne},
    // The other pronouns of the third person.
    {"elle_pour_il", "partir", Actif, TpIndPre, pIl, "elle part", DiagJuste},
    {"on_pour_il", "partir", Actif, TpIndPre, pIl, "on part", DiagJuste},
    {"elles_pour_ils", "partir", Actif, TpIndPre, pIls, "elles partent", DiagJuste},
    {"autre_personne", "partir", Actif, TpIndPre, pIl, "nous part", DiagPersonne},
    {"pas_un_pronom", "partir", Actif, TpIndPre, pIl, "lui part", DiagPronomInconnu},
    {"impersonnel_elle", "pleuvoir", Actif, TpIndPre, pIl, "elle pleut", DiagPronomImpersonnel},
    {"impersonnel_il", "pleuvoir", Actif, TpIndPre, pIl, "il pleut", DiagJuste},
    // Accents only, and other spellings.
    {"accent_du_verbe", "chanter", Actif, TpIndPre, pTu, "tu chantés", DiagAccentVerbe},
    {"verbe_mal_ecrit", "chanter", Actif, TpIndPre, pTu, "tu chante", DiagVerbe},
    {"accent_de_l_auxiliaire", "aller", Actif, TpIndPqp, pNous, "nous etions allés", DiagAccentAuxiliaire},
    {"accent_du_participe", "manger", Actif, TpIndPco, pJe, "j'ai mangè", DiagAccentParticipe},
    {"accent_sur_le_pronom", "chanter", Actif, TpIndPre, pTu, "tû chantes", DiagPronomInconnu},
    {"majuscule_au_pronom", "chanter", Actif, TpIndPre, pTu, "Tu chantes", DiagPronomInconnu},
    // être, for a verb that takes it, and its agreement.
    {"etre_je_masculin", "aller", Actif, TpIndPco, pJe, "je suis allé", DiagJuste},
    {"etre_je_feminin", "aller", Actif, TpIndPco, pJe, "je suis allée", DiagJuste},
    {"etre_tu_feminin", "aller", Actif, TpIndPco, pTu, "tu es allée", DiagJuste},
    {"etre_nous_feminin", "aller", Actif, TpIndPco, pNous, "nous sommes allées", DiagJuste},
    {"etre_je_pluriel", "aller", Actif, TpIndPco, pJe, "je suis allés", DiagAccordSingulier},
    {"etre_nous_singulier", "aller", Actif, TpIndPco, pNous, "nous sommes allé", DiagAccordPluriel},
    {"etre_il_masculin", "aller", Actif, TpIndPco, pIl, "il est allée", DiagAccordMasculinSingulier},
    {"etre_ils_masculin", "aller", Actif, TpIndPco, pIls, "ils sont allée", DiagAccordMasculinPluriel},
    {"etre_elle_feminin", "aller", Actif, TpIndPco, pIl, "elle est allée", DiagJuste},
    {"etre_elle_sans_accord", "aller", Actif, TpIndPco, pIl, "elle est allé", DiagAccordFemininSingulier},
    {"etre_elles_sans_accord", "aller", Actif, TpIndPco, pIls, "elles sont allés", DiagAccordFemininPluriel},
    {"avoir_pour_etre", "aller", Actif, TpIndPco, pJe, "j'ai allé", DiagAuxiliaireEtre},
    {"etre_autre_temps", "aller", Actif, TpIndPco, pJe, "je serai allé", DiagAuxiliairePersonneTemps},
    {"auxiliaire_mal_ecrit", "aller", Actif, TpIndPco, pJe, "je sui allé", DiagAuxiliaire},
    // Either auxiliary: être is accepted for avoir, then the participle agrees.
    {"etre_admis_pour_avoir", "passer", Actif, TpIndPco, pJe, "je suis passé", DiagJuste},
    {"etre_admis_feminin", "passer", Actif, TpIndPco, pJe, "je suis passée", DiagJuste},
    {"etre_admis_mais_accord_faux", "passer", Actif, TpIndPco, pJe, "je suis passés", DiagAccordSingulier},
    {"etre_admis_autre_temps", "passer", Actif, TpIndPco, pJe, "je serai passé", DiagAuxiliairePersonneTemps},
    {"etre_admis_imperatif_tu", "passer", Actif, TpImpPas, pTu, "sois passé", DiagJuste},
    {"etre_admis_imperatif_nous", "passer", Actif, TpImpPas, pNous, "soyons passés", DiagJuste},
    {"etre_admis_imperatif_accord", "passer", Actif, TpImpPas, pNous, "soyons passé", DiagAccordPluriel},
    {"avoir_choisi_etre_refuse", "passer", AvecEtre, TpIndPco, pJe, "je serai passé",
     DiagAuxiliairePersonneTemps},
    // avoir: no agreement with the subject.
    {"avoir_accord_interdit", "manger", Actif, TpIndPco, pJe, "j'ai mangée", DiagNePasAccorder},
    {"avoir_participe_faux", "manger", Actif, TpIndPco, pJe, "j'ai mangez", DiagParticipe},
    {"etre_pour_avoir", "finir", Actif, TpIndPco, pNous, "nous sommes fini", DiagAuxiliaireAvoir},
    {"avoir_mal_ecrit", "finir", Actif, TpIndPco, pNous, "nous avon fini", DiagAuxiliaire},
    // The imperative: no pronoun, so either gender.
    {"imperatif", "finir", Actif, TpImpPre, pTu, "finis", DiagJuste},
    {"imperatif_avec_pronom", "finir", Actif, TpImpPre, pTu, "tu finis", DiagMotsEnTrop},
    {"imperatif_passe_feminin", "aller", Actif, TpImpPas, pTu, "sois allée", DiagJuste},
    {"imperatif_passe_feminin_pluriel", "aller", Actif, TpImpPas, pVous, "soyez allées", DiagJuste},
    {"imperatif_passe_nombre", "aller", Actif, TpImpPas, pVous, "soyez allé", DiagAccordPluriel},
    // The passive voice.
    {"passif_present", "aimer", Passif, TpIndPre, pJe, "je suis aimé", DiagJuste},
    {"passif_present_feminin", "aimer", Passif, TpIndPre, pJe, "je suis aimée", DiagJuste},
    {"passif_avoir", "aimer", Passif, TpIndPre, pJe, "j'ai aimé", DiagAuxiliaireEtre},
    {"passif_autre_temps", "aimer", Passif, TpIndPre, pJe, "je serai aimé", DiagAuxiliairePersonneTemps},
    {"passif_compose", "aimer", Passif, TpIndPco, pJe, "j'ai été aimé", DiagJuste},
    {"passif_compose_feminin", "aimer", Passif, TpIndPco, pJe, "j'ai été aimée", DiagJuste},
    {"passif_compose_nombre", "aimer", Passif, TpIndPco, pJe, "j'ai été aimés", DiagAccordSingulier},
    {"passif_compose_elision", "aimer", Passif, TpIndPco, pJe, "je ai été aimé", DiagEliderPronom},
    {"passif_compose_verbe", "aimer", Passif, TpIndPco, pNous, "nous sommes été aimés", DiagVerbe},
    {"passif_compose_ete", "aimer", Passif, TpIndPco, pNous, "nous avons étés aimés", DiagAuxiliaire},
    {"passif_compose_il_elle", "aimer", Passif, TpIndPqp, pIl, "elle avait été aimée", DiagJuste},
    {"passif_imperatif_passe", "aimer", Passif, TpImpPas, pTu, "aie été aimée", DiagJuste},
    {"passif_imperatif_passe_verbe", "aimer", Passif, TpImpPas, pTu, "ai été aimé", DiagVerbe},
    // The pronominal voice.
    {"pronominal_present", "laver", Pronominal, TpIndPre, pJe, "je me lave", DiagJuste},
    {"pronominal_elide", "habiller", Pronominal, TpIndPre, pJe, "je m'habille", DiagJuste},
    {"pronominal_reflechi_faux", "laver", Pronominal, TpIndPre, pJe, "je te lave", DiagPersonne},
    {"pronominal_reflechi_inconnu", "laver", Pronominal, TpIndPre, pJe, "je lui lave", DiagPronomInconnu},
    {"pronominal_imperatif", "laver", Pronominal, TpImpPre, pTu, "lave-toi", DiagJuste},
    {"pronominal_imperatif_personne", "laver", Pronominal, TpImpPre, pTu, "lave-nous", DiagPersonne},
    {"pronominal_compose", "laver", Pronominal, TpIndPco, pJe, "je me suis lavé", DiagJuste},
    {"pronominal_compose_feminin", "laver", Pronominal, TpIndPco, pJe, "je me suis lavée", DiagJuste},
    {"pronominal_compose_nombre", "laver", Pronominal, TpIndPco, pJe, "je me suis lavés",
     DiagAccordSingulier},
    {"pronominal_compose_avoir", "laver", Pronominal, TpIndPco, pJe, "je me ai lavé", DiagAuxiliaireEtre},
    {"pronominal_elision_du_sujet", "laver", Pronominal, TpIndPco, pJe, "j'me ai lavé", DiagNePasElider},
    {"pronominal_sans_accord", "parler", Pronominal, TpIndPco, pIls, "ils se sont parlés", DiagNePasAccorder},
    // The reflexive pronoun elided or not is an elision, not another person;
    // the auxiliary that the learner's elision follows is what is wrong.
    {"pronominal_elide_devant_avoir", "laver", Pronominal, TpIndPco, pJe, "je m'ai lavé", DiagAuxiliaireEtre},
    {"pronominal_elide_devant_etre", "laver", Pronominal, TpIndPco, pJe, "je m'suis lavé", DiagNePasElider},
    {"pronominal_reflechi_non_elide", "habiller", Pronominal, TpIndPre, pJe, "je me habille",
     DiagEliderPronom},
    {"pronominal_reflechi_elide", "laver", Pronominal, TpIndPre, pJe, "je m'lave", DiagNePasElider},
    {"pronominal_reflechi_autre_personne_elide", "habiller", Pronominal, TpIndPre, pJe, "je t'habille",
     DiagPersonne},
    // en of s'en aller: out of its place, or its pronoun not elided.
    {"en_apres_l_auxiliaire", "aller", Pronominal, TpIndPco, pJe, "je me suis en allé", DiagEliderPronom},
    {"en_apres_l_auxiliaire_nous", "aller", Pronominal, TpIndPco, pNous, "nous nous sommes en allés",
     DiagVerbe},
    {"en_a_sa_place", "aller", Pronominal, TpIndPco, pJe, "je m'en suis allé", DiagJuste},
    {"en_pronom_non_elide", "aller", Pronominal, TpIndPre, pJe, "je me en vais", DiagEliderPronom},
    {"en_avec_avoir", "aller", Pronominal, TpIndPco, pJe, "je m'en ai allé", DiagAuxiliaireEtre},
    {"pronominal_sans_accord_elles", "parler", Pronominal, TpIndPco, pIls, "elles se sont parlé", DiagJuste},
    // The infinitive and participle are compared whole.
    {"participe_passe", "aimer", Actif, TpParPas, pJe, "aimé", DiagJuste},
    {"participe_passe_faux", "aimer", Actif, TpParPas, pJe, "aimée", DiagVerbe},
    {"infinitif_passe_faux", "aller", Actif, TpInfPas, pJe, "être allés", DiagVerbe},
};

// No state of its own; every instance builds its validator from the TCas parameter.
class Validation : public ::testing::TestWithParam<TCas> {};

TEST_P(Validation, Diagnostic) {
  const TCas& c = GetParam();
  TValidReponse v = Valideur(c.verbe, c.reglages, c.temps, c.personne);
  // On failure the expected answer Rep_A is printed with the diagnosis, which shows what the grid
  // held for that question.
  EXPECT_EQ(Diagnostic(v, c.reponse), c.diagnostic) << "attendu « " << U(v.Rep_A) << " »";
}

// The case name is taken from the nom field, so a failing case is reported under its own name.
INSTANTIATE_TEST_SUITE_P(Cas, Validation, ::testing::ValuesIn(kCas),
                         [](const ::testing::TestParamInfo<TCas>& i) { return std::string(i.param.nom); });

// Two attempts on one validator. The pronoun typed in the first attempt sets the gender that the
// second attempt's participle is checked against.
TEST(Validation, LePronomRetenuResteDUnEssaiALAutre) {
  // "elle" accepted once makes the next attempt's participle feminine.
  TValidReponse v = Valideur("aller", Actif, TpIndPco, pIl);
  // "elle" sets GenreAccord to feminine, so "allée" agrees.
  EXPECT_EQ(Diagnostic(v, "elle est allée"), DiagJuste);
  EXPECT_EQ(v.GenreAccord, gFeminin);
  // "il" resets it to masculine, and the same "allée" is now refused for masculine singular
  // agreement.
  EXPECT_EQ(Diagnostic(v, "il est allée"), DiagAccordMasculinSingulier);
  EXPECT_EQ(v.GenreAccord, gMasculin);
}

// Bad input: any text gets a diagnosis.
class SaisieQuelconque : public ::testing::TestWithParam<std::pair<const char*, std::string>> {};

// Each text is tried on three questions: the active passé composé, a present subjunctive that
// needs que, and a pronominal imperative that needs a hyphenated pronoun. A fresh validator is
// built for each, so no attempt carries state into the next.
TEST_P(SaisieQuelconque, RefuseeAvecUnDiagnostic) {
  for (auto [verbe, t, p] :
       {std::tuple{"aimer", TpIndPco, pJe}, {"partir", TpSubPre, pIl}, {"laver", TpImpPre, pTu}}) {
    // The imperative question uses the pronominal voice, so laver expects its reflexive pronoun.
    TValidReponse v = Valideur(verbe, t == TpImpPre ? Pronominal : Actif, t, p);
    v.Get_Rep_U(GetParam().second);
    EXPECT_FALSE(v.IsFlexionOk());
    EXPECT_NE(v.NumMess, DiagJuste);
    // The diagnosis must name a real message. NbDiagnostics is the size of the message table, and
    // numbers past it only yield "Erreur inconnue.".
    EXPECT_LT(v.NumMess, NbDiagnostics);
  }
}

// The inputs range from empty and blank text to very long words, many words, digits, punctuation,
// stray apostrophes and hyphens, and raw bytes. None of them is a valid answer to any of the three
// questions.
INSTANTIATE_TEST_SUITE_P(
    Textes, SaisieQuelconque,
    ::testing::Values(std::pair{"vide", std::string()}, std::pair{"blancs", std::string("   \t  ")},
                      std::pair{"tres_long", std::string(500, 'a')},
                      std::pair{"mots_nombreux",
                                std::string(250, ' ') + std::string(250, 'x') + " a b c d e f g"},
                      std::pair{"chiffres", std::string("123 456 789")},
                      std::pair{"ponctuation", std::string("!!! ??? ,;:")},
                      std::pair{"apostrophes", std::string("' '' ''' j'' 'j qu'' m' t' s'")},
                      std::pair{"apostrophe_finale", std::string("j'")},
                      std::pair{"tirets", std::string("-toi -nous -vous")},
                      std::pair{"octets_hauts", std::string("\x80\x81\x8d\xff\xfe")},
                      std::pair{"controles", std::string("\x01\x02 \x7f")}),
    [](const ::testing::TestParamInfo<std::pair<const char*, std::string>>& i) {
      // The first member of the pair names the instance.
      return std::string(i.param.first);
    });

// An empty or blank answer never reaches the diagnosis: CorrigerReponse refuses it with its own
// message.
TEST(Validation, ReponseVideRefuseeAvantLeValidateur) {
  TValidReponse v = Valideur("aimer", Actif, TpIndPre, pJe);
  for (const char* vide : {"", "   "}) {
    const TCorrection c = CorrigerReponse(v, vide);
    EXPECT_FALSE(c.Juste);
    EXPECT_EQ(U(c.Message), "Vous devez écrire la conjugaison du verbe.");
  }
}

// Get_Rep puts a space after each apostrophe and collapses runs of spaces. Only in the pronominal
// imperative does it move the hyphenated pronoun to the front, so "lave -toi" and "lave-toi" both
// become "-toi lave", while the active "lave-toi" is left as typed.
TEST(Validation, ReponseNormalisee) {
  struct {
    TVoix voix;
    TTemps temps;
    const char* texte;
    const char* normal;
  } cas[] = {
      {vActive, TpIndPre, "  j'aime  ", "j' aime"},
      {vActive, TpSubPre, "qu'il parte", "qu' il parte"},
      {vActive, TpSubPre, "qu'ils partent", "qu' ils partent"},
      {vActive, TpSubPre, "qu'on parte", "qu' on parte"},
      {vActive, TpIndPre, "je  m'habille", "je m' habille"},
      {vActive, TpIndPre, "j' aime", "j' aime"},
      {vPronominale, TpImpPre, "lave-toi", "-toi lave"},
      {vPronominale, TpImpPre, "lavons-nous", "-nous lavons"},
      {vPronominale, TpImpPre, "-toi lave", "-toi lave"},
      {vPronominale, TpImpPre, "lave -toi", "-toi lave"},
      {vActive, TpImpPre, "lave-toi", "lave-toi"},
      {vActive, TpIndPre, "il t'aime", "il t' aime"},
  };
  for (const auto& c : cas) {
    TValidReponse v;
    // Init sets voice, tense and person before Get_Rep. The person stays pJe here even for "qu'il
    // parte", since the expected strings do not depend on it.
    v.Init(c.voix, c.temps, pJe);
    TPhrase p;
    EXPECT_EQ(v.Get_Rep(W(c.texte), p), W(c.normal)) << c.texte;
  }
}

// Get_Rep_A places the words of an answer into a six-slot phrase. For "qu' il ait été aimé" in the
// passive subjunctive, the third slot stays empty.
TEST(Validation, MotsDeLaPhrase) {
  TValidReponse v;
  v.Init(vPassive, TpSubPas, pIl);
  v.Get_Rep_A("qu' il ait été aimé");
  EXPECT_EQ(v.Phrase_A, (TPhrase{"qu'", "il", "", "ait", "été", "aimé"}));
  v.Init(vActive, TpIndPco, pJe);
  v.Get_Rep_A("j' ai");  // fewer words than the table: the last slots stay empty
  EXPECT_EQ(v.Phrase_A, (TPhrase{"", "", "", "", "j'", "ai"}));
}

TEST(TexteValidation, Aides) {
  // CompacterEspaces trims the ends, turns tabs, line ends and other control characters into
  // spaces, and collapses runs. The control character alone therefore leaves nothing.
  EXPECT_EQ(CompacterEspaces("\t  j'    ai   aimé \r\n"), "j' ai aimé");
  EXPECT_EQ(CompacterEspaces(" \x01 "), "");
  // NbMots counts spaces plus one. An empty string is 1 word, and "a b  c", with three spaces,
  // counts 4.
  EXPECT_EQ(NbMots(""), 1);
  EXPECT_EQ(NbMots("a b  c"), 4);
  // MotNumero counts from 1. Word 0, a word past the end, and the empty word between two spaces
  // all give "".
  EXPECT_EQ(MotNumero("que je parte", 3), "parte");
  EXPECT_EQ(MotNumero("que je parte", 0), "");
  EXPECT_EQ(MotNumero("que je parte", 4), "");
  EXPECT_EQ(MotNumero("a  b", 2), "");
  EXPECT_EQ(MotNumero("", 1), "");
  // SansAccents uppercases and strips the accents of the listed letters only. á, ì, ò, ú and ñ are
  // uppercased but keep their marks, and É stays É.
  EXPECT_EQ(SansAccents(W("àâäçèéêëîïôöùûü áìòú ñ Éa")), W("AAACEEEEIIOOUUU ÁÌÒÚ Ñ ÉA"));
  // MotsPhrase gives a bit set of the word kinds a question expects. The compound subjunctive
  // needs que, pronoun, auxiliary and participle; the pronominal imperative needs the reflexive
  // pronoun and the verb; the simple active infinitive needs no marked word, so the result is 0.
  EXPECT_EQ(MotsPhrase(vActive, TempsCompose, ModeSub), MotQue | MotPronom | MotAuxiliaire | MotParticipe);
  EXPECT_EQ(MotsPhrase(vPronominale, TempsSimple, ModeImp), MotReflechi | MotVerbe);
  EXPECT_EQ(MotsPhrase(vActive, TempsSimple, ModeInf), 0);
}

// The expected texts are listed in diagnosis order, so entry n must be the message of diagnosis n.
TEST(TexteValidation, Messages) {
  const char* textes[] = {
      "Tout est juste.",
      "Vous avez oublié un ou plusieurs mots.",
      "Il y a un ou plusieurs mots en trop.",
      "Erreur d'accent(s) ou de tréma(s) dans le verbe.",
      "Erreur d'accent(s) ou de tréma(s) dans l'auxiliaire.",
      "Erreur d'accent(s) ou de tréma(s) dans le participe passé.",
      "Que suivi d'une consonne s'écrit que.",
      "Que suivi d'une voyelle s'écrit qu'.",
      "Au subjonctif, vous devez écrire que ou qu' .",
      "Pronom inconnu.",
      "Vous vous êtes trompé de personne.",
      "Vous avez oublié d'élider le pronom.",
      "Vous ne devez pas élider le pronom.",
      "Le verbe n'est pas correctement écrit.",
      "L'auxiliaire n'est pas correctement écrit.",
      "L'auxiliaire n'est pas à la personne ou au temps demandé.",
      "Vous devez utiliser l'auxiliaire être.",
      "Vous devez utiliser l'auxiliaire avoir.",
      "Vous ne devez pas accorder le participe passé.",
      "Le participe passé n'est pas correctement écrit.",
      "Vous devez accorder le participe passé au singulier.",
      "Vous devez accorder le participe passé au pluriel.",
      "Vous devez accorder le participe passé au masculin-singulier.",
      "Vous devez accorder le participe passé au masculin-pluriel.",
      "Vous devez accorder le participe passé au féminin-singulier.",
      "Vous devez accorder le participe passé au féminin-pluriel.",
      "Ce pronom ne convient pas aux verbes impersonnels.",
  };
  // Ties the table's length to NbDiagnostics: adding a diagnosis without its text here fails at
  // compile time.
  static_assert(std::size(textes) == NbDiagnostics);
  for (int n = 0; n < NbDiagnostics; ++n) EXPECT_EQ(U(TValidReponse::MessageValidation(n)), textes[n]);
  // 27 is the first number past the 27 messages. It and a negative number both fall outside the
  // table and give the fallback text.
  EXPECT_EQ(TValidReponse::MessageValidation(27), "Erreur inconnue.");
  EXPECT_EQ(TValidReponse::MessageValidation(-1), "Erreur inconnue.");
}

}  // namespace
}  // namespace rorur::test
