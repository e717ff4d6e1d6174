// The conjugation engine on the verbs that show each of its rules.
#include <gtest/gtest.h>

#include <optional>

#include "Fixture.h"

namespace rorur::test {
namespace {

// One engine row: an infinitive of the fixture lexicon, the settings to conjugate it with, and the
// single grid cell to compare. The grid is indexed by tense, then column.
struct TCas {
  const char* nom;    // the row's name in test output
  const char* verbe;  // infinitive of the fixture lexicon (UTF-8)
  TReglages reglages;
  // Grid row, given as a tense constant such as TpIndPre.
  int temps;
  // Grid column. For personal tenses, 0 to 5 run from je to ils. For infinitives and participles
  // the column picks the agreed form, as the prendre rows show: 0 pris, 1 prise, 2 pris, 3 prises.
  // That is masculine and feminine singular, then masculine and feminine plural.
  int personne;
  const char* attendu;  // the cell exactly as the grid holds it
};

// TReglages fields in brace order are voice, pronoun gender and rectified spelling, followed by -1
// in every preset here. Actif is value-initialised and gives the active forms with masculine
// pronouns and traditional spelling, as the aimer rows show.
constexpr TReglages Actif{};
constexpr TReglages Passif{vPassive, 0, false, -1};
constexpr TReglages Pronominal{vPronominale, 0, false, -1};
// Gender 3 turns the third-person pronouns into elle and elles and makes participles agree in the
// feminine. 0 keeps il, ils and masculine forms.
constexpr TReglages Feminin{vActive, 3, false, -1};
constexpr TReglages PassifFeminin{vPassive, 3, false, -1};
// The third field set to true selects rectified spellings: "il plait", "cèderai", "dissout", "mu"
// and "épèle" in place of the circumflexed or doubled forms.
constexpr TReglages Rectifie{vActive, 0, true, -1};

// attendu keeps the grid's padding. The pronoun column is six wide ("je" plus four spaces), a
// pronominal object five ("m'" plus three), and an auxiliary nine ("suis" plus five). So "je
// suis     aimée" is 6 + 9 + 5 characters. The simple forms of avoir and être are padded to eight,
// hence "aie     ". An empty attendu marks an unused cell, such as the imperative je, any person
// but il for pleuvoir, or every person of férir.
const TCas kCas[] = {
    // The request and the grid.
    {"aimer_je", "aimer", Actif, TpIndPre, 0, "j'    aime"},
    {"aimer_tu", "aimer", Actif, TpIndPre, 1, "tu    aimes"},
    {"aimer_il", "aimer", Actif, TpIndPre, 2, "il    aime"},
    {"aimer_nous", "aimer", Actif, TpIndPre, 3, "nous  aimons"},
    {"aimer_vous", "aimer", Actif, TpIndPre, 4, "vous  aimez"},
    {"aimer_ils", "aimer", Actif, TpIndPre, 5, "ils   aiment"},
    {"aimer_imperatif_tu", "aimer", Actif, TpImpPre, 1, "aime"},
    {"aimer_imperatif_nous", "aimer", Actif, TpImpPre, 3, "aimons"},
    {"aimer_imperatif_vous", "aimer", Actif, TpImpPre, 4, "aimez"},
    {"aimer_imperatif_je_vide", "aimer", Actif, TpImpPre, 0, ""},
    {"aimer_infinitif", "aimer", Actif, TpInfPre, 0, "aimer"},
    {"aimer_participe_present", "aimer", Actif, TpParPre, 0, "aimant"},
    {"pleuvoir_reste_il_au_feminin", "pleuvoir", Feminin, TpIndPre, 2, "il    pleut"},
    {"pleuvoir_seulement_il", "pleuvoir", Actif, TpIndPre, 0, ""},
    {"s_en_aller_infinitif", "aller", Pronominal, TpInfPre, 0, "s'en aller"},
    {"connaitre_sans_circonflexe", "connaitre", Actif, TpIndPre, 2, "il    connait"},
    {"connaitre_circonflexe", "connaître", Actif, TpIndPre, 2, "il    connaît"},
    {"passif_feminin_je", "aimer", PassifFeminin, TpIndPre, 0, "je    suis     aimée"},
    {"passif_feminin_elle", "aimer", PassifFeminin, TpIndPre, 2, "elle  est      aimée"},
    {"passif_feminin_nous", "aimer", PassifFeminin, TpIndPre, 3, "nous  sommes   aimées"},
    {"passif_compose", "aimer", Passif, TpIndPco, 3, "nous  avons    été aimés"},
    {"passif_subjonctif", "aimer", Passif, TpSubPre, 0, "que je    sois     aimé"},
    {"passif_participe", "aimer", Passif, TpParPas, 1, "ayant été aimée"},
    {"passif_infinitif_passe", "aimer", Passif, TpInfPas, 2, "avoir été aimés"},
    {"passif_participe_present", "aimer", Passif, TpParPre, 3, "étant aimées"},
    {"passif_imperatif", "aimer", Passif, TpImpPre, 1, "sois     aimé"},
    {"passif_imperatif_passe", "aimer", Passif, TpImpPas, 3, "ayons    été aimés"},
    // Simple tenses and their assembly.
    {"finir_je", "finir", Actif, TpIndPre, 0, "je    finis"},
    {"finir_ils", "finir", Actif, TpIndPre, 5, "ils   finissent"},
    {"finir_subjonctif", "finir", Actif, TpSubPre, 0, "que je    finisse"},
    {"finir_subjonctif_il", "finir", Actif, TpSubPre, 2, "qu' il    finisse"},
    {"hair_je", "haïr", Actif, TpIndPre, 0, "je    hais"},
    {"hair_nous", "haïr", Actif, TpIndPre, 3, "nous  haïssons"},
    {"hair_passe_simple", "haïr", Actif, TpIndPsi, 0, "je    haïs"},
    {"hair_passe_simple_nous", "haïr", Actif, TpIndPsi, 3, "nous  haïmes"},
    {"hair_imparfait", "haïr", Actif, TpIndImp, 0, "je    haïssais"},
    {"hair_imperatif", "haïr", Actif, TpImpPre, 1, "hais"},
    {"hair_futur", "haïr", Actif, TpIndFsi, 0, "je    haïrai"},
    {"hair_participe", "haïr", Actif, TpParPas, 0, "haï"},
    {"hair_participe_present", "haïr", Actif, TpParPre, 0, "haïssant"},
    {"ouir_je", "ouïr", Actif, TpIndPre, 0, "j'    ouïs"},
    {"ouir_imparfait", "ouïr", Actif, TpIndImp, 3, "nous  ouïssions"},
    {"ouir_participe_present", "ouïr", Actif, TpParPre, 0, "oyant"},
    {"laver_pronominal", "laver", Pronominal, TpIndPre, 0, "je    me   lave"},
    {"laver_imperatif_tu", "laver", Pronominal, TpImpPre, 1, "lave-toi "},
    {"laver_imperatif_nous", "laver", Pronominal, TpImpPre, 3, "lavons-nous"},
    {"laver_imperatif_vous", "laver", Pronominal, TpImpPre, 4, "lavez-vous"},
    {"habiller_pronominal_elide", "habiller", Pronominal, TpIndPre, 0, "je    m'   habille"},
    {"habiter_elide", "habiter", Actif, TpIndPre, 0, "j'    habite"},
    {"oeuvrer_elide", "œuvrer", Actif, TpIndPre, 0, "j'    œuvre"},
    {"oeilletonner_pronominal_elide", "œilletonner", Pronominal, TpIndPre, 0, "je    m'   œilletonne"},
    {"oeuvrer_que_j", "œuvrer", Actif, TpSubPre, 0, "que j'    œuvre"},
    {"jogger_g_dur", "jogger", Actif, TpIndPre, 3, "nous  joggons"},
    {"jogger_g_dur_imparfait", "jogger", Actif, TpIndImp, 0, "je    joggais"},
    {"tweeter_sans_doublement", "tweeter", Actif, TpIndPre, 0, "je    tweete"},
    {"interpeler_rectifie_double_le_l", "interpeler", Rectifie, TpIndPre, 0, "j'    interpelle"},
    {"entretuer_sans_je_a_l_imperatif", "entretuer (s')", Pronominal, TpImpPre, 1, ""},
    {"entretuer_pluriel", "entretuer (s')", Pronominal, TpIndPre, 3, "nous  nous entretuons"},
    {"entretuer_imperatif_nous", "entretuer (s')", Pronominal, TpImpPre, 3, "entretuons-nous"},
    {"avoir_imperatif_tu", "avoir", Actif, TpImpPre, 1, "aie     "},
    {"avoir_imperatif_nous", "avoir", Actif, TpImpPre, 3, "ayons   "},
    {"avoir_imperatif_vous", "avoir", Actif, TpImpPre, 4, "ayez    "},
    {"avoir_present", "avoir", Actif, TpIndPre, 0, "j'    ai      "},
    {"avoir_subjonctif", "avoir", Actif, TpSubPre, 0, "que j'    aie     "},
    {"etre_present", "être", Actif, TpIndPre, 0, "je    suis    "},
    {"etre_compose", "être", Actif, TpIndPco, 0, "j'    ai       été"},
    {"rendre_il", "rendre", Actif, TpIndPre, 2, "il    rend"},
    {"dire_vous", "dire", Actif, TpIndPre, 4, "vous  dites"},
    {"contredire_vous", "contredire", Actif, TpIndPre, 4, "vous  contredisez"},
    {"faire_vous", "faire", Actif, TpIndPre, 4, "vous  faites"},
    {"faire_ils", "faire", Actif, TpIndPre, 5, "ils   font"},
    {"faire_subjonctif", "faire", Actif, TpSubPre, 3, "que nous  fassions"},
    {"savoir_imperatif", "savoir", Actif, TpImpPre, 1, "sache"},
    {"savoir_participe_present", "savoir", Actif, TpParPre, 0, "sachant"},
    {"pouvoir_je", "pouvoir", Actif, TpIndPre, 0, "je    peux"},
    {"pouvoir_subjonctif", "pouvoir", Actif, TpSubPre, 0, "que je    puisse"},
    {"plaire_il", "plaire", Actif, TpIndPre, 2, "il    plaît"},
    {"plaire_il_rectifie", "plaire", Rectifie, TpIndPre, 2, "il    plait"},
    {"taire_il", "taire", Actif, TpIndPre, 2, "il    tait"},
    {"seoir_il", "seoir", Actif, TpIndPre, 2, "il    sied"},
    {"seoir_participe", "seoir", Actif, TpParPre, 1, "seyant"},
    {"seoir_imparfait", "seoir", Actif, TpIndImp, 2, "il    seyait"},
    {"aller_present", "aller", Actif, TpIndPre, 0, "je    vais"},
    {"aller_subjonctif", "aller", Actif, TpSubPre, 0, "que j'    aille"},
    {"aller_imperatif", "aller", Actif, TpImpPre, 1, "va"},
    {"s_en_aller_present", "aller", Pronominal, TpIndPre, 0, "je    m'   en vais"},
    {"s_en_aller_imperatif_tu", "aller", Pronominal, TpImpPre, 1, "va-t'en"},
    {"s_en_aller_imperatif_nous", "aller", Pronominal, TpImpPre, 3, "allons-nous-en"},
    {"s_en_aller_imperatif_vous", "aller", Pronominal, TpImpPre, 4, "allez-vous-en"},
    {"s_en_aller_participe_present", "aller", Pronominal, TpParPre, 0, "s'en allant"},
    // Present stems and the first group.
    {"placer_je", "placer", Actif, TpIndPre, 0, "je    place"},
    {"placer_nous", "placer", Actif, TpIndPre, 3, "nous  plaçons"},
    {"placer_subjonctif_nous", "placer", Actif, TpSubPre, 3, "que nous  placions"},
    {"manger_nous", "manger", Actif, TpIndPre, 3, "nous  mangeons"},
    {"payer_classe_8", "payer", Actif, TpIndPre, 0, "je    paie"},
    {"appeler_double", "appeler", Actif, TpIndPre, 0, "j'    appelle"},
    {"appeler_rectifie_double", "appeler", Rectifie, TpIndPre, 0, "j'    appelle"},
    {"epeler_rectifie_accent", "épeler", Rectifie, TpIndPre, 0, "j'    épèle"},
    {"epeler_double", "épeler", Actif, TpIndPre, 0, "j'    épelle"},
    {"acheter_accent", "acheter", Actif, TpIndPre, 0, "j'    achète"},
    {"grasseyer_reste_y", "grasseyer", Actif, TpIndPre, 0, "je    grasseye"},
    {"ceder_je", "céder", Actif, TpIndPre, 0, "je    cède"},
    {"ceder_nous", "céder", Actif, TpIndPre, 3, "nous  cédons"},
    {"celebrer_je", "célébrer", Actif, TpIndPre, 0, "je    célèbre"},
    {"leguer_je", "léguer", Actif, TpIndPre, 0, "je    lègue"},
    {"regner_je", "régner", Actif, TpIndPre, 0, "je    règne"},
    {"mener_je", "mener", Actif, TpIndPre, 0, "je    mène"},
    {"sevrer_je", "sevrer", Actif, TpIndPre, 0, "je    sèvre"},
    {"depecer_je", "dépecer", Actif, TpIndPre, 0, "je    dépèce"},
    {"depecer_nous", "dépecer", Actif, TpIndPre, 3, "nous  dépeçons"},
    {"depecer_imparfait_nous", "dépecer", Actif, TpIndImp, 3, "nous  dépecions"},
    {"abreger_je", "abréger", Actif, TpIndPre, 0, "j'    abrège"},
    {"abreger_imparfait", "abréger", Actif, TpIndImp, 0, "j'    abrégeais"},
    {"abreger_imparfait_nous", "abréger", Actif, TpIndImp, 3, "nous  abrégions"},
    {"rapiecer_nous", "rapiécer", Actif, TpIndPre, 3, "nous  rapiéçons"},
    {"rapiecer_imparfait_nous", "rapiécer", Actif, TpIndImp, 3, "nous  rapiécions"},
    {"nettoyer_je", "nettoyer", Actif, TpIndPre, 0, "je    nettoie"},
    {"appuyer_ils", "appuyer", Actif, TpIndPre, 5, "ils   appuient"},
    {"creer_je", "créer", Actif, TpIndPre, 0, "je    crée"},
    {"crier_je", "crier", Actif, TpIndPre, 0, "je    crie"},
    {"venir_ils", "venir", Actif, TpIndPre, 5, "ils   viennent"},
    {"mourir_je", "mourir", Actif, TpIndPre, 0, "je    meurs"},
    {"prendre_ils", "prendre", Actif, TpIndPre, 5, "ils   prennent"},
    {"devoir_ils", "devoir", Actif, TpIndPre, 5, "ils   doivent"},
    {"asseoir_je", "asseoir", Actif, TpIndPre, 0, "j'    assois"},
    {"assoir_je", "assoir", Actif, TpIndPre, 0, "j'    assois"},
    {"assoir_futur", "assoir", Actif, TpIndFsi, 0, "j'    assoirai"},
    {"croitre_je", "croître", Actif, TpIndPre, 0, "je    croîs"},
    // Imperfect, passé simple, future, present participle.
    {"placer_imparfait", "placer", Actif, TpIndImp, 0, "je    plaçais"},
    {"placer_imparfait_nous", "placer", Actif, TpIndImp, 3, "nous  placions"},
    {"placer_passe_simple", "placer", Actif, TpIndPsi, 0, "je    plaçai"},
    {"placer_passe_simple_ils", "placer", Actif, TpIndPsi, 5, "ils   placèrent"},
    {"placer_futur", "placer", Actif, TpIndFsi, 0, "je    placerai"},
    {"manger_imparfait", "manger", Actif, TpIndImp, 0, "je    mangeais"},
    {"manger_imparfait_nous", "manger", Actif, TpIndImp, 3, "nous  mangions"},
    {"finir_imparfait", "finir", Actif, TpIndImp, 0, "je    finissais"},
    {"finir_participe_present", "finir", Actif, TpParPre, 0, "finissant"},
    {"bruire_futur", "bruire", Actif, TpIndFsi, 0, "je    bruirai"},
    {"envoyer_futur", "envoyer", Actif, TpIndFsi, 0, "j'    enverrai"},
    {"payer_futur", "payer", Actif, TpIndFsi, 0, "je    paierai"},
    {"ceder_futur", "céder", Actif, TpIndFsi, 0, "je    céderai"},
    {"ceder_futur_rectifie", "céder", Rectifie, TpIndFsi, 0, "je    cèderai"},
    {"mener_futur", "mener", Actif, TpIndFsi, 0, "je    mènerai"},
    {"appeler_futur", "appeler", Actif, TpIndFsi, 0, "j'    appellerai"},
    {"aller_futur", "aller", Actif, TpIndFsi, 0, "j'    irai"},
    {"aller_passe_simple", "aller", Actif, TpIndPsi, 0, "j'    allai"},
    {"venir_passe_simple", "venir", Actif, TpIndPsi, 0, "je    vins"},
    {"venir_passe_simple_nous", "venir", Actif, TpIndPsi, 3, "nous  vînmes"},
    {"venir_futur", "venir", Actif, TpIndFsi, 0, "je    viendrai"},
    {"pouvoir_passe_simple", "pouvoir", Actif, TpIndPsi, 0, "je    pus"},
    {"faire_passe_simple", "faire", Actif, TpIndPsi, 0, "je    fis"},
    {"faire_futur", "faire", Actif, TpIndFsi, 0, "je    ferai"},
    {"apercevoir_passe_simple", "apercevoir", Actif, TpIndPsi, 0, "j'    aperçus"},
    {"croitre_passe_simple", "croître", Actif, TpIndPsi, 0, "je    crûs"},
    {"croitre_subjonctif_imparfait", "croître", Actif, TpSubImp, 2, "qu' il    crût"},
    {"savoir_futur", "savoir", Actif, TpIndFsi, 0, "je    saurai"},
    {"seoir_futur", "seoir", Actif, TpIndFsi, 2, "il    siéra"},
    {"fleurir_imparfait", "fleurir", Actif, TpIndImp, 2, "il    fleurissait"},
    {"devoir_conditionnel", "devoir", Actif, TpCndPre, 3, "nous  devrions"},
    // Participles, compound tenses, passive.
    {"aller_compose", "aller", Actif, TpIndPco, 0, "je    suis     allé"},
    {"aller_compose_elle", "aller", Feminin, TpIndPco, 2, "elle  est      allée"},
    {"aller_compose_elles", "aller", Feminin, TpIndPco, 5, "elles sont     allées"},
    {"aller_infinitif_passe_feminin", "aller", Actif, TpInfPas, 1, "être allée"},
    {"s_en_aller_infinitif_passe", "aller", Pronominal, TpInfPas, 0, "s'en être allé"},
    {"s_en_aller_infinitif_passe_feminin", "aller", Pronominal, TpInfPas, 1, "s'en être allée"},
    {"s_en_aller_participe_compose", "aller", Pronominal, TpParPas, 5, "s'en étant allé"},
    {"s_en_aller_compose", "aller", Pronominal, TpIndPco, 0, "je    m'   en suis     allé"},
    {"se_laver_je", "laver", Pronominal, TpIndPco, 0, "je    me   suis     lavé"},
    {"se_laver_tu", "laver", Pronominal, TpIndPco, 1, "tu    t'   es       lavé"},
    {"se_laver_ils", "laver", Pronominal, TpIndPco, 5, "ils   se   sont     lavés"},
    {"se_laver_plus_que_parfait", "laver", Pronominal, TpIndPqp, 0, "je    m'   étais    lavé"},
    {"se_laver_passe_anterieur", "laver", Pronominal, TpIndPan, 0, "je    me   fus      lavé"},
    {"se_laver_infinitif_passe", "laver", Pronominal, TpInfPas, 0, "s'être lavé"},
    {"se_laver_infinitif_passe_pluriel", "laver", Pronominal, TpInfPas, 2, "s'être lavés"},
    {"se_laver_participe_compose", "laver", Pronominal, TpParPas, 5, "s'étant lavé"},
    {"se_parler_sans_accord", "parler", Pronominal, TpIndPco, 5, "ils   se   sont     parlé"},
    {"aimer_conditionnel_passe_2", "aimer", Actif, TpCndPf2, 2, "il    eût      aimé"},
    {"aimer_conditionnel_passe_2_je", "aimer", Actif, TpCndPf2, 0, "j'    eusse    aimé"},
    {"aimer_imperatif_passe", "aimer", Actif, TpImpPas, 1, "aie      aimé"},
    {"venir_imperatif_passe", "venir", Actif, TpImpPas, 4, "soyez    venus"},
    {"aimer_infinitif_passe", "aimer", Actif, TpInfPas, 0, "avoir aimé"},
    {"aimer_participe_compose", "aimer", Actif, TpParPas, 5, "ayant aimé"},
    {"venir_participe_compose", "venir", Actif, TpParPas, 5, "étant venu"},
    {"passif_infinitif", "aimer", Passif, TpInfPre, 0, "être aimé"},
    {"passif_infinitif_f", "aimer", Passif, TpInfPre, 1, "être aimée"},
    {"passif_infinitif_mp", "aimer", Passif, TpInfPre, 2, "être aimés"},
    {"passif_infinitif_fp", "aimer", Passif, TpInfPre, 3, "être aimées"},
    {"prendre_participe", "prendre", Actif, TpParPas, 0, "pris"},
    {"prendre_participe_f", "prendre", Actif, TpParPas, 1, "prise"},
    {"prendre_participe_mp", "prendre", Actif, TpParPas, 2, "pris"},
    {"prendre_participe_fp", "prendre", Actif, TpParPas, 3, "prises"},
    {"devoir_participe", "devoir", Actif, TpParPas, 0, "dû"},
    {"devoir_participe_f", "devoir", Actif, TpParPas, 1, "due"},
    {"devoir_participe_mp", "devoir", Actif, TpParPas, 2, "dus"},
    {"devoir_participe_fp", "devoir", Actif, TpParPas, 3, "dues"},
    {"dissoudre_participe", "dissoudre", Actif, TpParPas, 0, "dissous"},
    {"dissoudre_participe_f", "dissoudre", Actif, TpParPas, 1, "dissoute"},
    {"dissoudre_participe_mp", "dissoudre", Actif, TpParPas, 2, "dissous"},
    {"dissoudre_participe_fp", "dissoudre", Actif, TpParPas, 3, "dissoutes"},
    {"dissoudre_rectifie", "dissoudre", Rectifie, TpParPas, 0, "dissout"},
    {"dissoudre_rectifie_f", "dissoudre", Rectifie, TpParPas, 1, "dissoute"},
    {"dissoudre_rectifie_mp", "dissoudre", Rectifie, TpParPas, 2, "dissouts"},
    {"dissoudre_rectifie_fp", "dissoudre", Rectifie, TpParPas, 3, "dissoutes"},
    {"mouvoir_participe", "mouvoir", Actif, TpParPas, 0, "mû"},
    {"mouvoir_participe_f", "mouvoir", Actif, TpParPas, 1, "mue"},
    {"mouvoir_rectifie", "mouvoir", Rectifie, TpParPas, 0, "mu"},
    {"mouvoir_rectifie_mp", "mouvoir", Rectifie, TpParPas, 2, "mus"},
    {"pleuvoir_participe_invariable", "pleuvoir", Actif, TpParPas, 1, ""},
    {"faire_participe", "faire", Actif, TpParPas, 0, "fait"},
    {"venir_participe", "venir", Actif, TpParPas, 0, "venu"},
    {"asseoir_participe", "asseoir", Actif, TpParPas, 0, "assis"},
    {"ouir_participe", "ouïr", Actif, TpParPas, 0, "ouï"},
    {"ferir_sans_personne", "férir", Actif, TpIndPre, 2, ""},
    {"ferir_infinitif", "férir", Actif, TpInfPre, 0, "férir"},
    // Faults that the comparison of the whole lexicon with other tables showed.
    {"gesir_il_circonflexe", "gésir", Actif, TpIndPre, 2, "il    gît"},
    {"gesir_il_rectifie", "gésir", Rectifie, TpIndPre, 2, "il    git"},
    {"gesir_nous", "gésir", Actif, TpIndPre, 3, "nous  gisons"},
    {"affeager_nous_garde_ge", "afféager", Actif, TpIndPre, 3, "nous  afféageons"},
    {"affeager_participe_present", "afféager", Actif, TpParPre, 0, "afféageant"},
    {"affeager_imparfait", "afféager", Actif, TpIndImp, 0, "j'    afféageais"},
    {"amuir_imparfait", "amuïr", Actif, TpIndImp, 0, "j'    amuïssais"},
    {"amuir_present_garde_le_trema", "amuïr", Actif, TpIndPre, 0, "j'    amuïs"},
    {"amuir_present_il", "amuïr", Actif, TpIndPre, 2, "il    amuït"},
    {"amuir_imperatif", "amuïr", Actif, TpImpPre, 1, "amuïs"},
    {"entrehair_present_sans_trema", "entrehaïr", Actif, TpIndPre, 0, "j'    entrehais"},
    {"refoutre_il", "refoutre", Actif, TpIndPre, 2, "il    refout"},
    {"refoutre_je", "refoutre", Actif, TpIndPre, 0, "je    refous"},
    {"entrehair_imparfait", "entrehaïr", Actif, TpIndImp, 3, "nous  entrehaïssions"},
    {"ouir_imparfait_ils", "ouïr", Actif, TpIndImp, 5, "ils   ouïssaient"},
    {"messoir_il", "messoir", Actif, TpIndPre, 2, "il    messied"},
    {"messoir_imparfait", "messoir", Actif, TpIndImp, 2, "il    messeyait"},
    {"messoir_futur", "messoir", Actif, TpIndFsi, 2, "il    messiéra"},
    {"autosuffire_participe", "autosuffire", Actif, TpParPas, 0, "autosuffi"},
    {"enclore_il", "enclore", Actif, TpIndPre, 2, "il    enclôt"},
    {"enclore_je", "enclore", Actif, TpIndPre, 0, "j'    enclos"},
};

// Parameterised over kCas. Each row gets a fresh engine, so nothing one verb leaves in TMoteurCnj
// reaches the next. This matters because the engine keeps participles between calls, as
// LePassifReprendLesParticipesApresUnActif shows.
class MoteurCellule : public ::testing::TestWithParam<TCas> {};

TEST_P(MoteurCellule, DonneLaForme) {
  const TCas& c = GetParam();
  TMoteurCnj m;
  // Conjuguer fills m's grid for the infinitive with the given settings, and Cel reads one cell
  // back as UTF-8.
  Conjuguer(m, c.verbe, c.reglages);
  EXPECT_EQ(Cel(m, c.temps, c.personne), c.attendu);
}

// Rows are named by nom, so each nom must be a unique identifier; gtest refuses a repeated
// parameter name at registration.
INSTANTIATE_TEST_SUITE_P(Formes, MoteurCellule, ::testing::ValuesIn(kCas),
                         [](const ::testing::TestParamInfo<TCas>& i) { return std::string(i.param.nom); });

// The model a first-group verb receives from its spelling.
struct TClasse {
  const char* verbe;
  // The VbType the engine assigns. For example, céder, célébrer, léguer and régner share 13,
  // placer and manger share 14, and aimer, créer, crier, grasseyer, jogger and tweeter all get 7.
  int modele;
};
const TClasse kClasses[] = {
    {"céder", 13},    {"célébrer", 13}, {"léguer", 13},   {"régner", 13}, {"mener", 12},   {"sevrer", 12},
    {"appeler", 11},  {"acheter", 12},  {"placer", 14},   {"manger", 14}, {"dépecer", 15}, {"abréger", 16},
    {"rapiécer", 16}, {"payer", 8},     {"nettoyer", 9},  {"appuyer", 9}, {"envoyer", 10}, {"créer", 7},
    {"crier", 7},     {"aimer", 7},     {"grasseyer", 7}, {"jogger", 7},  {"tweeter", 7},  {"courrieler", 11},
};

TEST(ClasserPremierGroupe, DonneLeModeleDAlternance) {
  for (const auto& c : kClasses) {
    TMoteurCnj m;
    // Conjuguer without settings uses the Actif defaults and returns the verb record it
    // conjugated. The record's VbEmploi.VbType holds the model chosen from the spelling.
    TInfoVerbe v = Conjuguer(m, c.verbe);
    EXPECT_EQ(v.VbEmploi.VbType, c.modele) << c.verbe;
  }
}

// With rectified spelling, épeler moves to 12 and conjugates "épèle". appeler, rappeler,
// interpeler and projeter stay on 11 and keep the doubled consonant, as in "j'    interpelle".
TEST(ClasserPremierGroupe, RectificationsNeDoublentQueAppelerEtJeter) {
  TMoteurCnj m;
  EXPECT_EQ(Conjuguer(m, "épeler", {vActive, 0, true, -1}).VbEmploi.VbType, 12);
  EXPECT_EQ(Conjuguer(m, "appeler", {vActive, 0, true, -1}).VbEmploi.VbType, 11);
  EXPECT_EQ(Conjuguer(m, "rappeler", {vActive, 0, true, -1}).VbEmploi.VbType, 11);
  EXPECT_EQ(Conjuguer(m, "interpeler", {vActive, 0, true, -1}).VbEmploi.VbType, 11);
  EXPECT_EQ(Conjuguer(m, "projeter", {vActive, 0, true, -1}).VbEmploi.VbType, 11);
}

// Croître keeps its î where it would read as croire, in the 1990 spelling too.
TEST(ConjuguerVerbe, CroitreGardeSonCirconflexe) {
  // Both spellings take the direct path: look the record up with ChercheVerbe, force the model,
  // then call ConjuguerVerbe. Every fresh engine in this file that reaches ConjuguerVerbe directly
  // first receives InfoEtre from the lexicon.
  for (const char* verbe : {"croître", "croitre"}) {
    TMoteurCnj m;
    m.InfoEtre = Lexique().InfoEtre();
    TInfoVerbe v = Lexique().ChercheVerbe(W(verbe));
    // Model 76 is forced on both records, so the result does not depend on the model each spelling
    // has in the lexicon. croîs and croît keep the î under either spelling, while "nous croissons"
    // has none.
    v.VbEmploi.VbType = 76;
    m.ConjuguerVerbe(v);
    EXPECT_EQ(Cel(m, TpIndPre, 0), "je    croîs") << verbe;
    EXPECT_EQ(Cel(m, TpIndPre, 2), "il    croît") << verbe;
    EXPECT_EQ(Cel(m, TpImpPre, 1), "croîs") << verbe;
    EXPECT_EQ(Cel(m, TpIndPre, 3), "nous  croissons") << verbe;
  }
}

TEST(ConjuguerVerbe, SansCirconflexeAussiALaRequeteSuivante) {
  // A change of gender conjugates the same record again: the accent must not
  // come back ("il connait", then "elle connait").
  TMoteurCnj m;
  TInfoVerbe v = Conjuguer(m, "connaitre");
  EXPECT_EQ(Cel(m, TpIndPre, 2), "il    connait");
  // Only the gender switch changes. The same record goes through ConjuguerVerbe again, with no new
  // lookup.
  m.GenrePronom = 3;
  m.ConjuguerVerbe(v);
  EXPECT_EQ(Cel(m, TpIndPre, 2), "elle  connait");
  EXPECT_EQ(m.Radical().RdModele, 77);
}

// payer's spelling gives model 8 ("je    paie" in kCas). Forced to 6, it conjugates "je    paye",
// the same form that the catalogue_seconde request produces.
TEST(ConjuguerVerbe, PayerEnModele6GardeLeY) {
  TMoteurCnj m;
  m.InfoEtre = Lexique().InfoEtre();
  TInfoVerbe v = Lexique().ChercheVerbe("payer");
  v.VbEmploi.VbType = 6;
  m.ConjuguerVerbe(v);
  EXPECT_EQ(Cel(m, TpIndPre, 0), "je    paye");
  EXPECT_EQ(v.VbEmploi.VbType, 6);
}

// Model 20, forced here on fleurir, gives "florissait" and "florissant". The plain lookup gives
// "fleurissait", as the fleurir_imparfait row shows.
TEST(ConjuguerVerbe, FleurirEnModele20) {
  TMoteurCnj m;
  m.InfoEtre = Lexique().InfoEtre();
  TInfoVerbe v = Lexique().ChercheVerbe("fleurir");
  v.VbEmploi.VbType = 20;
  m.ConjuguerVerbe(v);
  EXPECT_EQ(Cel(m, TpIndImp, 2), "il    florissait");
  EXPECT_EQ(Cel(m, TpParPre, 0), "florissant");
}

TEST(ConjuguerVerbe, SecondesConjugaisons) {
  struct {
    const char* verbe;
    int modele;
    int temps, personne;
    const char* attendu;
  } cas[] = {
      {"asseoir", 89, TpIndPre, 0, "j'    assieds"}, {"asseoir", 89, TpIndPre, 3, "nous  asseyons"},
      {"assoir", 89, TpIndPre, 0, "j'    assieds"},  {"assoir", 89, TpIndFsi, 0, "j'    assiérai"},
      {"ouïr", 86, TpIndPre, 0, "j'    ois"},        {"ouïr", 86, TpIndPsi, 0, "j'    ouïs"},
      {"ouïr", 86, TpIndFsi, 0, "j'    orrai"},      {"échoir", 88, TpIndPre, 2, "il    échet"},
      {"échoir", 88, TpIndPre, 5, "ils   échéent"},  {"échoir", 88, TpSubPre, 2, "qu' il    échée"},
  };
  // Each row forces a model onto a lexicon verb. 89 on asseoir and assoir gives assieds and
  // asseyons, 86 on ouïr gives ois and orrai, and 88 on échoir gives échet and échéent. These
  // differ from the "assois" and "ouïs" that kCas expects from the plain lookup.
  for (const auto& c : cas) {
    TMoteurCnj m;
    m.InfoEtre = Lexique().InfoEtre();
    TInfoVerbe v = Lexique().ChercheVerbe(W(c.verbe));
    // VbType is a std::uint8_t, so the model is narrowed explicitly; every value in these tables
    // fits.
    v.VbEmploi.VbType = static_cast<std::uint8_t>(c.modele);
    m.ConjuguerVerbe(v);
    EXPECT_EQ(Cel(m, c.temps, c.personne), c.attendu) << c.verbe << " " << c.modele;
  }
}

TEST(RadicauxPresent, TroisiemeGroupe) {
  struct {
    const char* verbe;
    int modele;
    const char *pres, *nous, *ils, *subj, *subjNous;
  } cas[] = {
      {"venir", 26, "vien", "ven", "vienn", "vienn", "ven"},
      {"mourir", 30, "meur", "mour", "meur", "meur", "mour"},
      {"asseoir", 50, "assoi", "assoy", "assoi", "assoi", "assoy"},
      {"assoir", 50, "assoi", "assoy", "assoi", "assoi", "assoy"},
      {"asseoir", 89, "assied", "assey", "assey", "assey", "assey"},
      {"assoir", 89, "assied", "assey", "assey", "assey", "assey"},
  };
  // Radical() exposes the present stems the engine computed: je, nous, ils, subjunctive and
  // subjunctive nous. venir under 26 shows three shapes: vien, ven and vienn. asseoir and assoir
  // give identical stems under 50, and again under 89.
  for (const auto& c : cas) {
    TMoteurCnj m;
    m.InfoEtre = Lexique().InfoEtre();
    TInfoVerbe v = Lexique().ChercheVerbe(W(c.verbe));
    v.VbEmploi.VbType = static_cast<std::uint8_t>(c.modele);
    m.ConjuguerVerbe(v);
    const auto& r = m.Radical();
    EXPECT_EQ(U(r.RdPres), c.pres) << c.verbe << " " << c.modele;
    EXPECT_EQ(U(r.RdPresNous), c.nous) << c.verbe;
    EXPECT_EQ(U(r.RdPresIls), c.ils) << c.verbe;
    EXPECT_EQ(U(r.RdSubj), c.subj) << c.verbe;
    EXPECT_EQ(U(r.RdSubjNous), c.subjNous) << c.verbe;
  }
}

TEST(ConjuguerVerbe, ImparfaitSansPresentNeGardePasLaCedille) {
  // A model-14 verb whose present indicative is not in use builds its
  // imperfect from the bare stems.
  TMoteurCnj m;
  m.InfoEtre = Lexique().InfoEtre();
  // VerbeParDefaut builds a record from the infinitive alone, and VbTpSimple is then cut down to
  // two simple tenses. BitSimple maps a tense to its bit, and a tense whose bit is clear yields an
  // empty cell, as the present indicative check shows.
  TInfoVerbe v = TLexique::VerbeParDefaut("placer");
  v.VbEmploi.VbTpSimple = BitSimple(TpInfPre) | BitSimple(TpIndImp);
  m.ConjuguerVerbe(v);
  EXPECT_EQ(Cel(m, TpIndImp, 0), "je    placais");
  EXPECT_EQ(Cel(m, TpIndPre, 0), "");
}

TEST(ConjuguerVerbe, Modele20SansImparfaitDonneAntSeul) {
  TMoteurCnj m;
  m.InfoEtre = Lexique().InfoEtre();
  TInfoVerbe v = TLexique::VerbeParDefaut("fleurir");
  v.VbEmploi.VbType = 20;
  // The present participle and present indicative are in use here, but the imperfect is not. Under
  // model 20 the participle cell then holds the ending "ant" alone, not the "florissant" of the
  // full record.
  v.VbEmploi.VbTpSimple = BitSimple(TpInfPre) | BitSimple(TpParPre) | BitSimple(TpIndPre);
  m.ConjuguerVerbe(v);
  EXPECT_EQ(Cel(m, TpParPre, 0), "ant");
}

TEST(ConjuguerVerbe, FerirNAAucunePersonne) {
  TMoteurCnj m;
  Conjuguer(m, "férir");
  // Tenses for which EstModePersonnel is false are skipped. Every column of every other tense must
  // be empty, up to NbPersonnes. férir's infinitive is checked in kCas instead.
  for (int t = 0; t < NbTemps; ++t) {
    if (!EstModePersonnel(t)) continue;
    for (int p = 0; p < NbPersonnes; ++p) EXPECT_EQ(Cel(m, t, p), "") << t << " " << p;
  }
}

TEST(ConjuguerVerbe, PronominalSansAccordGardeLeMasculinSingulier) {
  TMoteurCnj m;
  // Settings are pronominal with gender 3. parler stays "parlé" in all six persons of the passé
  // composé, whatever the gender or number of the subject. Its past infinitive fills column 0
  // only, and columns 1 to 3, which hold the agreed forms for other verbs, stay empty.
  Conjuguer(m, "parler", {vPronominale, 3, false, -1});
  for (int p = 0; p < NbPersonnes; ++p)
    EXPECT_TRUE(Cel(m, TpIndPco, p).ends_with("parlé")) << Cel(m, TpIndPco, p);
  // Nor does the past infinitive: "s'être parlé" only.
  EXPECT_EQ(Cel(m, TpInfPas, 0), "s'être parlé");
  for (int k = 1; k < 4; ++k) EXPECT_EQ(Cel(m, TpInfPas, k), "") << k;
  // Where it agrees, the past infinitive has its four forms.
  Conjuguer(m, "laver", {vPronominale, 3, false, -1});
  EXPECT_EQ(Cel(m, TpInfPas, 3), "s'être lavées");
}

TEST(ConjuguerVerbe, LePassifReprendLesParticipesApresUnActif) {
  TMoteurCnj m;
  // The engine keeps the participles of its last passive request and reuses them when the same
  // verb is conjugated again with another gender.
  Conjuguer(m, "aimer", Passif);
  EXPECT_EQ(Cel(m, TpIndPre, 0), "je    suis     aimé");
  // A change of gender in the passive reuses the saved participles.
  m.GenrePronom = 3;
  // The record is looked up again and passed straight to ConjuguerVerbe. m.Voix is still passive
  // from the previous call, and only GenrePronom differs.
  TInfoVerbe v = Lexique().ChercheVerbe("aimer");
  m.ConjuguerVerbe(v);
  EXPECT_EQ(Cel(m, TpIndPre, 2), "elle  est      aimée");
  // An active request of another verb, then its passive: new participles.
  Conjuguer(m, "prendre", Passif);
  // prendre's passive must show its own participle, pris, not the aimé left from the previous
  // verb.
  EXPECT_EQ(Cel(m, TpIndPre, 5), "ils   sont     pris");
  // Feminine again must give prises, the agreed form of the new verb.
  Conjuguer(m, "prendre", PassifFeminin);
  EXPECT_EQ(Cel(m, TpIndPre, 5), "elles sont     prises");
}

// What a request does before the engine's pass: the catalogue's model, the
// conjugation chosen, the reflexive marker, the auxiliary chosen.
struct TCasRequete {
  const char* nom;
  const char* entree;  // as the fixture lexicon writes it (UTF-8)
  TVoix voix;
  // Premiere and Seconde choose between a verb's two catalogue models, so payer gives paie or
  // paye. A verb with one conjugation, such as aimer, keeps it under Seconde.
  TConjugaison conjugaison;
  // Empty leaves the verb's auxiliary. auxEtre turns passer into "je    suis     passé", but aimer
  // still conjugates with avoir.
  std::optional<TAuxiliaire> aux;
  int temps, personne;
  const char* attendu;
};

class RequeteTest : public ::testing::TestWithParam<TCasRequete> {};

TEST_P(RequeteTest, Cellule) {
  const auto& c = GetParam();
  TMoteurCnj m;
  m.InfoEtre = Lexique().InfoEtre();
  // TRequeteCnj gathers a whole request in one value. Fields not set here keep their defaults, and
  // these rows expect masculine forms.
  TRequeteCnj r;
  r.Verbe = Lexique().ChercheVerbe(W(c.entree));
  r.Voix = c.voix;
  r.Conjugaison = c.conjugaison;
  r.Auxiliaire = c.aux;
  // m.Conjuguer returns the grid indexed by tense, then column. Each cell's Vue() is converted to
  // UTF-8 for the comparison.
  EXPECT_EQ(U(m.Conjuguer(r)[static_cast<std::size_t>(c.temps)][static_cast<std::size_t>(c.personne)].Vue()),
            c.attendu);
  // The request's voice is copied into the engine's own Voix switch.
  EXPECT_EQ(m.Voix, c.voix);
  // The stored name has the lexicon's marker removed: "méfier (se)" holds no parenthesis once
  // conjugated, while the grid still shows the pronoun, as in "s'absenter".
  EXPECT_EQ(m.VerbeCourant.VbNom.Vue().find('('), std::string_view::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, RequeteTest,
    ::testing::Values(
        TCasRequete{
            "catalogue_premiere", "payer", vActive, TConjugaison::Premiere, {}, TpIndPre, 0, "je    paie"},
        TCasRequete{
            "catalogue_seconde", "payer", vActive, TConjugaison::Seconde, {}, TpIndPre, 0, "je    paye"},
        TCasRequete{"catalogue_seconde_au_passif",
                    "payer",
                    vPassive,
                    TConjugaison::Seconde,
                    {},
                    TpIndPre,
                    0,
                    "je    suis     payé"},
        TCasRequete{"une_conjugaison_seulement",
                    "aimer",
                    vActive,
                    TConjugaison::Seconde,
                    {},
                    TpIndPre,
                    0,
                    "j'    aime"},
        TCasRequete{"seconde_du_troisieme_groupe",
                    "asseoir",
                    vActive,
                    TConjugaison::Seconde,
                    {},
                    TpIndPre,
                    0,
                    "j'    assieds"},
        TCasRequete{"marque_pronominale",
                    "méfier (se)",
                    vPronominale,
                    TConjugaison::Enregistree,
                    {},
                    TpIndPco,
                    3,
                    "nous  nous sommes   méfiés"},
        TCasRequete{"marque_infinitif",
                    "absenter (s')",
                    vPronominale,
                    TConjugaison::Enregistree,
                    {},
                    TpInfPre,
                    0,
                    "s'absenter"},
        TCasRequete{"auxiliaire_choisi", "passer", vActive, TConjugaison::Enregistree, auxEtre, TpIndPco, 0,
                    "je    suis     passé"},
        TCasRequete{"auxiliaire_du_verbe_garde", "aimer", vActive, TConjugaison::Enregistree, auxEtre,
                    TpIndPco, 0, "j'    ai       aimé"}),
    [](const ::testing::TestParamInfo<TCasRequete>& i) { return std::string(i.param.nom); });

// A passive request right after another verb takes its own participles,
// which Participes() gives back.
TEST(Requete, LePassifPrendLesParticipesDeSonVerbe) {
  TMoteurCnj m;
  m.InfoEtre = Lexique().InfoEtre();
  TRequeteCnj r;
  // finir is conjugated first in the active, so the passive of prendre that follows starts from an
  // engine that holds another verb's state.
  r.Verbe = Lexique().ChercheVerbe("finir");
  m.Conjuguer(r);
  r.Verbe = Lexique().ChercheVerbe("prendre");
  r.Voix = vPassive;
  // Feminin in the request becomes GenrePronom 3 in the engine, as the check on m.GenrePronom
  // confirms.
  r.Feminin = true;
  m.Conjuguer(r);
  EXPECT_EQ(Cel(m, TpIndPre, 5), "elles sont     prises");
  EXPECT_EQ(m.GenrePronom, 3);
  // Participes() returns the agreed past participles, indexed like the participle columns: 0 is
  // the masculine singular and 3 the feminine plural.
  const TParticipes p = m.Participes();
  EXPECT_EQ(U(p[0].Vue()), "pris");
  EXPECT_EQ(U(p[3].Vue()), "prises");
  // The switches as they stand give the same grid again.
  m.GenrePronom = 0;
  // Requete() hands back the request as the engine's switches now stand. With GenrePronom reset to
  // 0, the rerun gives the masculine "ils   sont     pris", even though Feminin was set in r.
  m.Conjuguer(m.Requete());
  EXPECT_EQ(Cel(m, TpIndPre, 5), "ils   sont     pris");
}

TEST(ConjuguerVerbe, LaisseLesPronomsSelonLeGenre) {
  TMoteurCnj m;
  Conjuguer(m, "aimer", Feminin);
  // TabPronoms holds the padded pronoun column, six wide. Gender 3 changes only the third persons,
  // so "je    " is unchanged.
  EXPECT_EQ(U(m.TabPronoms[2]), "elle  ");
  EXPECT_EQ(U(m.TabPronoms[5]), "elles ");
  EXPECT_EQ(U(m.TabPronoms[0]), "je    ");
  // pleuvoir keeps il even with gender 3, matching the pleuvoir_reste_il_au_feminin row.
  Conjuguer(m, "pleuvoir", Feminin);
  EXPECT_EQ(U(m.TabPronoms[2]), "il    ");
}

// No model number reads outside a table; numbers without rules give a grid
// of pronouns and endings, never a crash.
TEST(ConjuguerVerbe, ToutNumeroDeModeleDonneUneGrille) {
  // Every byte value of VbType is tried under each of the three voices, 768 runs in all, on an
  // invented infinitive with status StTransitifDirect. The check is only that no cell exceeds 50
  // units.
  for (int modele = 0; modele <= 255; ++modele) {
    for (TVoix voix : {vActive, vPronominale, vPassive}) {
      TMoteurCnj m;
      m.InfoEtre = Lexique().InfoEtre();
      TInfoVerbe v = TLexique::VerbeParDefaut("zarbouillir");
      v.VbEmploi.VbType = static_cast<std::uint8_t>(modele);
      v.VbEmploi.VbStatut = StTransitifDirect;
      // The engine keeps state between passes, so each combination runs the requested voice after
      // an active pass on a copy of the record, not on a fresh engine.
      TInfoVerbe actif = v;
      m.Voix = vActive;
      m.ConjuguerVerbe(actif);
      m.Voix = voix;
      m.ConjuguerVerbe(v);
      for (const auto& ligne : m.GrilleCnj)
        for (const auto& c : ligne) EXPECT_LE(c.Longueur(), 50);
    }
  }
}

TEST(ConjuguerVerbe, InfinitifsLongsSontCoupes) {
  TMoteurCnj m;
  m.InfoEtre = Lexique().InfoEtre();
  // A 25-letter infinitive in the pronominal voice. The infinitive cell keeps the whole word
  // behind "s'", 27 characters, and every cell, compound forms included, stays within 50.
  TInfoVerbe v = TLexique::VerbeParDefaut("anticonstitutionnaliserer");
  m.Voix = vPronominale;
  m.ConjuguerVerbe(v);
  EXPECT_EQ(Cel(m, TpInfPre, 0), "s'anticonstitutionnaliserer");
  for (const auto& ligne : m.GrilleCnj)
    for (const auto& c : ligne) EXPECT_LE(c.Longueur(), 50);
}

TEST(FormesAuxiliaire, RechercheEtVerification) {
  // ChercherFormeAuxiliaire searches the auxiliaries' forms. "eussions" is found with Aux 0, tense
  // TpSubImp and person 3 (nous), while "aimons" is not found.
  auto f = ChercherFormeAuxiliaire("eussions");
  ASSERT_TRUE(f.Trouvee);
  EXPECT_EQ(f.Aux, 0);
  EXPECT_EQ(f.Temps, TpSubImp);
  EXPECT_EQ(f.Personne, 3);
  EXPECT_FALSE(ChercherFormeAuxiliaire("aimons").Trouvee);
  // EstFormeAuxiliaire checks a form against one auxiliary, tense and person. In these calls 0
  // goes with avoir's forms (avons, aie) and 1 with être's (fût), so "ai" is refused under 1.
  EXPECT_TRUE(EstFormeAuxiliaire("avons", 0, TpIndPco, 3));
  EXPECT_TRUE(EstFormeAuxiliaire(W("fût"), 1, TpCndPf2, 2));
  EXPECT_TRUE(EstFormeAuxiliaire("aie", 0, TpImpPas, 4));  // the person is not looked at
  EXPECT_FALSE(EstFormeAuxiliaire("ai", 1, TpIndPco, 0));
}

TEST(FormesAuxiliaireDeathTest, TempsSimpleArreteLeProgramme) {
  // Called with a simple tense, TpIndPre, EstFormeAuxiliaire ends the process with exit code 10.
  // EXPECT_EXIT runs the call in a child process, and the empty pattern accepts any output.
  EXPECT_EXIT(EstFormeAuxiliaire("ai", 0, TpIndPre, 0), ::testing::ExitedWithCode(10), "");
}

}  // namespace
}  // namespace rorur::test
