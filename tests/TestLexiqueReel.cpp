// The real lexicon of the program (data/vorav00.dat and its plain text
// data/lexique.tsv): it loads, it is the plain text enciphered, and its
// entries are consistent with the engine and the usage table.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Fixture.h"
#include "consultation/Validation.h"
#include "lexicon/Chiffre.h"
#include "lexicon/Emplois.h"
#include "lexicon/FormatDonnees.h"
#include "lexicon/Rections.h"
#include "lexicon/Usage.h"

namespace rorur::test {
namespace {

struct TLigneLexique {
  int modele, emploi;
  std::string infinitif;  // UTF-8
  int rang, classe, grossier;
};

std::vector<TLigneLexique> LireLexiqueEnClair() {
  std::ifstream in(RORUR_LEXIQUE_TSV);
  std::vector<TLigneLexique> r;
  std::string ligne;
  while (std::getline(in, ligne)) {
    if (ligne.empty() || ligne[0] == '#') continue;
    std::istringstream l(ligne);
    std::string m, e, inf, rang, classe, grossier;
    std::getline(l, m, '\t');
    std::getline(l, e, '\t');
    std::getline(l, inf, '\t');
    std::getline(l, rang, '\t');
    std::getline(l, classe, '\t');
    std::getline(l, grossier);
    r.push_back({std::stoi(m), std::stoi(e), inf, std::stoi(rang), std::stoi(classe), std::stoi(grossier)});
  }
  return r;
}

const TLexique& LexiqueReel() {
  static const TLexique lexique = [] {
    TLexique l;
    l.Charger(RORUR_LEXIQUE_DAT);
    return l;
  }();
  return lexique;
}

const std::vector<TLigneLexique>& EnClair() {
  static const auto lignes = LireLexiqueEnClair();
  return lignes;
}

TEST(LexiqueReel, SeChargeAvecAuMoins9500Entrees) {
  EXPECT_GE(LexiqueReel().Nombre(), 9500);
  EXPECT_EQ(LexiqueReel().Nombre(), static_cast<int>(EnClair().size()));
}

TEST(LexiqueReel, SeDechiffreEnLexiqueEnClair) {
  std::ifstream in(RORUR_LEXIQUE_DAT, std::ios::binary);
  std::stringstream tout;
  tout << in.rdbuf();
  const std::string octets = tout.str();
  const TDecoupageDonnees d = DecouperDonnees(octets);
  ASSERT_TRUE(d.Intact);
  ASSERT_EQ(d.Version, VersionDonnees);
  std::vector<std::string> dechiffrees;
  TGenerateur g(GraineChiffre);
  std::string ligne;
  for (char c : d.Lignes) {
    if (c == '\r') continue;
    if (c == '\n') {
      TLexique::DecrypteLigne(ligne.data(), static_cast<int>(ligne.size()), g);
      dechiffrees.push_back(ligne);
      ligne.clear();
    } else {
      ligne.push_back(c);
    }
  }
  EXPECT_TRUE(ligne.empty()) << "dernière ligne sans fin de ligne";
  ASSERT_EQ(dechiffrees.size(), EnClair().size() + 1);
  EXPECT_EQ(dechiffrees[0], "000FORMAT 2");
  for (std::size_t i = 0; i < EnClair().size(); ++i) {
    const auto& e = EnClair()[i];
    EXPECT_EQ(dechiffrees[i + 1],
              LigneVerbe(e.modele, e.emploi, W(e.infinitif), e.rang, e.classe, e.grossier != 0))
        << "ligne " << i + 2;
  }
}

// Model numbers a lexicon entry may carry: the catalogue of the models
// (the engine's internal numbers 6-21, 86, 88, 89 and 99 are reached only
// through the spelling classification and the choice between two conjugations).
bool ModeleDuCatalogue(int m) {
  if (m == 1 || m == 2 || (m >= 22 && m <= 85) || m == 87 || (m >= 90 && m <= 98) || (m >= 100 && m <= 110))
    return true;
  return m == 210 || m == 220 || (m >= 224 && m <= 255);
}

TEST(LexiqueReel, ModelesEtLignesDEmploiConnus) {
  for (const auto& e : EnClair()) {
    EXPECT_TRUE(ModeleDuCatalogue(e.modele)) << e.infinitif << " : modèle " << e.modele;
    EXPECT_GE(e.emploi, 0) << e.infinitif;
    EXPECT_LT(e.emploi, NbLignesEmplois) << e.infinitif;
    EXPECT_LE(e.infinitif.size(), 25u + 8u) << e.infinitif;  // 25 letters, some of two bytes
  }
}

TEST(LexiqueReel, PronominauxMarquesEtConjuguesAvecEtre) {
  int n = 0;
  for (int i = 0; i < LexiqueReel().Nombre(); ++i) {
    const std::string nom(LexiqueReel().Infinitif(i));
    const auto& p = LexiqueReel().ParamVerbe(i);
    const bool se = nom.size() > 5 && nom.compare(nom.size() - 5, 5, " (se)") == 0;
    const bool s = nom.size() > 5 && nom.compare(nom.size() - 5, 5, " (s')") == 0;
    EXPECT_EQ(se || s, (p.VbStatut & StEssPronominal) != 0) << U(nom);
    if (!se && !s) continue;
    ++n;
    EXPECT_EQ(p.VbTypeAux, 2) << U(nom);
    // "s'" before a vowel or a mute h, "se" otherwise.
    EXPECT_EQ(s, VerbeElide(SansMarquePronominale(nom), p.VbStatut)) << U(nom);
  }
  EXPECT_GE(n, 200);
}

TEST(LexiqueReel, VerbesTemoins) {
  struct TTemoin {
    const char* verbe;
    int modele;
    int aux;  // VbTypeAux
  };
  const TTemoin temoins[] = {
      {"avoir", 1, 0},    {"être", 2, 0},      {"aimer", 255, 0},   {"finir", 22, 0},     {"aller", 25, 2},
      {"venir", 26, 2},   {"tenir", 26, 0},    {"partir", 27, 2},   {"dormir", 27, 0},    {"sortir", 27, 1},
      {"mourir", 30, 2},  {"naître", 78, 2},   {"tomber", 255, 2},  {"monter", 255, 1},   {"passer", 255, 1},
      {"rester", 255, 2}, {"devenir", 26, 2},  {"arriver", 255, 2}, {"descendre", 55, 1}, {"entrer", 255, 1},
      {"céder", 210, 0},  {"appeler", 250, 0}, {"geler", 251, 0},   {"jeter", 252, 0},    {"acheter", 253, 0},
      {"payer", 240, 0},  {"asseoir", 50, 0},  {"voir", 40, 0},     {"prendre", 56, 0},   {"faire", 61, 0},
      {"dire", 69, 0},    {"haïr", 23, 0},     {"falloir", 47, 0},  {"pleuvoir", 48, 0},  {"gésir", 33, 0},
      {"ouïr", 87, 0},
  };
  for (const auto& t : temoins) {
    const TInfoVerbe v = LexiqueReel().ChercheVerbe(W(t.verbe));
    EXPECT_TRUE(LexiqueReel().VerbeExiste(W(t.verbe))) << t.verbe;
    EXPECT_EQ(v.VbEmploi.VbType, t.modele) << t.verbe;
    EXPECT_EQ(v.VbEmploi.VbTypeAux, t.aux) << t.verbe;
  }
  const auto etre = LexiqueReel().InfoEtre().VbEmploi;
  EXPECT_EQ(etre.VbType, 2);
  EXPECT_EQ(etre.VbPersonne, 63);
  EXPECT_EQ(etre.VbTpSimple, TousTpSimple);
  const auto falloir = LexiqueReel().ChercheVerbe("falloir").VbEmploi;
  EXPECT_EQ(falloir.VbPersonne, 1u << pIl);
  EXPECT_TRUE(falloir.VbStatut & StImpersonnel);
  EXPECT_TRUE(LexiqueReel().ChercheVerbe(W("acheter")).VbEmploi.VbStatut & StEleterE);
  EXPECT_FALSE(LexiqueReel().ChercheVerbe(W("jeter")).VbEmploi.VbStatut & StEleterE);
  EXPECT_TRUE(LexiqueReel().ChercheVerbe(W("haïr")).VbEmploi.VbStatut & StHAspire);
  EXPECT_FALSE(LexiqueReel().ChercheVerbe(W("habiter")).VbEmploi.VbStatut & StHAspire);
  EXPECT_TRUE(LexiqueReel().VerbeExiste(W("évanouir (s')")));
  EXPECT_TRUE(LexiqueReel().VerbeExiste(W("souvenir (se)")));
  EXPECT_TRUE(LexiqueReel().ChercheVerbe(W("aller")).VbEmploi.VbFrequence & 4);
}

// The constructions of the verbs: every list exists; the most frequent verbs
// have some; a few are checked by their texts.
TEST(LexiqueReel, Constructions) {
  int avec = 0, frequents = 0, frequentsAvec = 0;
  for (int i = 0; i < LexiqueReel().Nombre(); ++i) {
    const auto& p = LexiqueReel().ParamVerbe(i);
    EXPECT_LE(p.VbRection, NbRections) << U(LexiqueReel().Infinitif(i));
    if (p.VbRection) ++avec;
    if (p.VbFrequence & 4) {
      ++frequents;
      if (p.VbRection) ++frequentsAvec;
    }
  }
  EXPECT_GE(avec, 1000);
  EXPECT_GE(frequentsAvec * 10, frequents * 9);  // nine in ten Dubois-Buyse verbs at least
  auto textes = [](const char* verbe) {
    std::vector<std::string> r;
    for (int n : NumerosListe(ListeRection(LexiqueReel().ChercheVerbe(W(verbe)).VbEmploi.VbRection)))
      r.push_back(U(TexteConstruction(n)));
    return r;
  };
  auto contient = [](const std::vector<std::string>& v, const char* t) {
    return std::find(v.begin(), v.end(), t) != v.end();
  };
  EXPECT_TRUE(contient(textes("obéir"), "à qa"));
  EXPECT_TRUE(contient(textes("dire"), "qch à qn"));
  EXPECT_TRUE(contient(textes("commencer"), "à V inf."));
  EXPECT_TRUE(contient(textes("méfier (se)"), "se de V inf."));
  for (const auto& t : textes("méfier (se)")) EXPECT_EQ(t.substr(0, 2), "se") << t;
}

// Every entry conjugates: its infinitive comes back in the grid, and a verb
// with persons and a present tense has a present form.
TEST(LexiqueReel, ChaqueEntreeSeConjugue) {
  TMoteurCnj m;
  m.InfoEtre = LexiqueReel().InfoEtre();
  for (int i = 0; i < LexiqueReel().Nombre(); ++i) {
    TRequeteCnj r;
    r.Verbe = LexiqueReel().InfoVerbeIndex(i);
    if (r.Verbe.VbEmploi.VbStatut & StEssPronominal) r.Voix = vPronominale;
    m.Conjuguer(r);
    const TInfoVerbe& v = m.VerbeCourant;
    EXPECT_NE(m.GrilleCnj[TpInfPre][0].Vue().find(v.VbNom.Vue()), std::string_view::npos)
        << U(LexiqueReel().Infinitif(i));
    const auto& e = v.VbEmploi;
    if (e.VbPersonne != 0 && ContientSimple(e.VbTpSimple, TpIndPre)) {
      bool une = false;
      for (int p = 0; p < NbPersonnes; ++p)
        une = une || !m.GrilleCnj[TpIndPre][static_cast<std::size_t>(p)].Vide();
      EXPECT_TRUE(une) << U(LexiqueReel().Infinitif(i));
    }
  }
}

// The verb typed as in the selection window, conjugated as the views do;
// the cell in UTF-8, or "refusé" when the typed verb or the voice is refused.
std::string CelluleReelle(const char* tape, TVoix voix, int genre, int aux, int t, int p) {
  TVerification v = VerifierSaisie(W(tape), LexiqueReel());
  if (!v.Ok || (voix == vPronominale) != (v.Voix == vPronominale)) return "refusé";
  TRequeteCnj r;
  r.Verbe = v.Verbe;
  r.Voix = voix;
  r.Feminin = genre == 3;
  const TInfoVerbe verbe = VerbeDeRequete(r);
  if (voix == vPassive && !AdmetPassif(verbe)) return "refusé";
  if (aux >= 0) {
    if (verbe.VbEmploi.VbTypeAux != 1 && aux != verbe.VbEmploi.VbAux) return "refusé";
    r.Auxiliaire = static_cast<TAuxiliaire>(aux);
  }
  TMoteurCnj m;
  m.InfoEtre = LexiqueReel().InfoEtre();
  m.Conjuguer(r);
  return U(m.GrilleCnj[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)].Vue());
}

struct TCasEmploi {
  const char* nom;
  const char* tape;
  TVoix voix;
  int genre, aux;  // aux -1: the verb's own
  int temps, personne;
  const char* attendu;
};

// The usage rows of the verbs a learner meets: auxiliary, voices, agreement.
const TCasEmploi kEmplois[] = {
    // The reflexive pronoun is an indirect object: the participle never agrees.
    {"se_parler", "se parler", vPronominale, 3, -1, TpIndPco, pIls, "elles se   sont     parlé"},
    {"se_telephoner", "se téléphoner", vPronominale, 3, -1, TpIndPco, pIls, "elles se   sont     téléphoné"},
    {"se_ressembler", "se ressembler", vPronominale, 3, -1, TpIndPco, pIls, "elles se   sont     ressemblé"},
    {"se_nuire", "se nuire", vPronominale, 0, -1, TpIndPco, pIls, "ils   se   sont     nui"},
    {"se_succeder", "se succéder", vPronominale, 3, -1, TpIndPqp, pIls, "elles s'   étaient  succédé"},
    {"s_arroger", "s'arroger", vPronominale, 3, -1, TpIndPco, pIls, "elles se   sont     arrogé"},
    {"se_rire", "se rire", vPronominale, 3, -1, TpIndPco, pIls, "elles se   sont     ri"},
    // Elsewhere it agrees.
    {"se_douter", "se douter", vPronominale, 3, -1, TpIndPco, pIls, "elles se   sont     doutées"},
    {"se_laver", "se laver", vPronominale, 3, -1, TpIndPco, pIls, "elles se   sont     lavées"},
    {"s_ensuivre", "s'ensuivre", vPronominale, 0, -1, TpIndPco, pIls, "ils   se   sont     ensuivis"},
    // No pronominal voice.
    {"se_pleuvoir", "se pleuvoir", vPronominale, 0, -1, TpIndPre, pIl, "refusé"},
    {"se_falloir", "se falloir", vPronominale, 0, -1, TpIndPre, pIl, "refusé"},
    {"se_raffoler", "se raffoler", vPronominale, 0, -1, TpIndPre, pJe, "refusé"},
    {"se_naitre", "se naître", vPronominale, 0, -1, TpIndPco, pIls, "refusé"},
    {"s_avoir", "s'avoir", vPronominale, 0, -1, TpIndPre, pJe, "refusé"},
    // No passive for an impersonal verb.
    {"falloir_passif", "falloir", vPassive, 0, -1, TpIndPco, pIl, "refusé"},
    {"pleuvoir_passif", "pleuvoir", vPassive, 0, -1, TpIndPco, pIl, "refusé"},
    // Verbs of movement and change of state with être.
    {"repartir_etre", "repartir", vActive, 0, auxEtre, TpIndPco, pIl, "il    est      reparti"},
    {"repartir_avoir", "repartir", vActive, 0, auxAvoir, TpIndPco, pIl, "il    a        reparti"},
    {"ressusciter_etre", "ressusciter", vActive, 0, auxEtre, TpIndPco, pIl, "il    est      ressuscité"},
    {"paraitre_etre", "paraître", vActive, 3, auxEtre, TpIndPco, pIl, "elle  est      parue"},
    {"resulter_accorde", "résulter", vActive, 0, auxEtre, TpIndPco, pIls, "ils   sont     résultés"},
    // Participles without feminine or plural when nothing makes them agree.
    {"nuire_nui", "nuire", vActive, 0, -1, TpParPas, 1, ""},
    {"plaire_plu", "plaire", vActive, 0, -1, TpParPas, 1, ""},
    {"dormir_dormi", "dormir", vActive, 0, -1, TpParPas, 2, ""},
    {"courir_couru_transitif", "courir", vActive, 0, -1, TpParPas, 1, "courue"},
    // Models.
    {"jogger", "jogger", vActive, 0, -1, TpIndPre, pNous, "nous  joggons"},
    {"tweeter", "tweeter", vActive, 0, -1, TpIndPre, pJe, "je    tweete"},
    {"bequeter_1990", "bèqueter", vActive, 0, -1, TpIndPre, pJe, "je    bèquète"},
    {"creneler_1990", "crèneler", vActive, 0, -1, TpIndPre, pIl, "il    crènèle"},
    // Persons.
    {"s_ensuivre_il", "s'ensuivre", vPronominale, 0, -1, TpIndPre, pIl, "il    s'   ensuit"},
    {"s_ensuivre_sans_je", "s'ensuivre", vPronominale, 0, -1, TpIndPre, pJe, ""},
    {"s_entrebattre_sans_il", "s'entrebattre", vPronominale, 0, -1, TpIndPre, pIl, ""},
    {"s_entrebattre_nous", "s'entrebattre", vPronominale, 0, -1, TpIndPre, pNous, "nous  nous entrebattons"},
    {"incomber_il", "incomber", vActive, 0, -1, TpIndPre, pIl, "il    incombe"},
    {"incomber_sans_je", "incomber", vActive, 0, -1, TpIndPre, pJe, ""},
};

class EmploiReel : public ::testing::TestWithParam<TCasEmploi> {};

TEST_P(EmploiReel, DonneLaForme) {
  const TCasEmploi& c = GetParam();
  EXPECT_EQ(CelluleReelle(c.tape, c.voix, c.genre, c.aux, c.temps, c.personne), c.attendu);
}

INSTANTIATE_TEST_SUITE_P(LexiqueReel, EmploiReel, ::testing::ValuesIn(kEmplois),
                         [](const ::testing::TestParamInfo<TCasEmploi>& i) {
                           return std::string(i.param.nom);
                         });

// The verb's grid as the views compute it, in the 1990 spelling or not.
TGrille GrilleReelle(TInfoVerbe v, bool nouvOrtho) {
  const bool pronominal = (v.VbEmploi.VbStatut & StEssPronominal) || v.VbNom.Contient(" (");
  if (pronominal) v.VbNom = SansMarquePronominale(v.VbNom);
  if (v.VbEmploi.VbType >= 210) v.VbEmploi.VbType = 7;
  TMoteurCnj m;
  m.InfoEtre = LexiqueReel().InfoEtre();
  m.NouvOrtho = nouvOrtho ? 1 : 0;
  m.Voix = pronominal ? vPronominale : vActive;
  m.ConjuguerVerbe(v);
  return m.GrilleCnj;
}

// In the 1990 spelling, a verb chosen in its traditional spelling
// (connaître, entraîner, brûler) gives the same forms as its entry in the
// new spelling (connaitre, entrainer, bruler).
TEST(LexiqueReel, Orthographe1990CommeLEntreeRectifiee) {
  int paires = 0;
  std::vector<std::string> differents;
  for (int i = 0; i < LexiqueReel().Nombre(); ++i) {
    const std::string_view nom = LexiqueReel().Infinitif(i);
    const TChaine25 rectifie = InfinitifRectifie(nom);
    if (rectifie == nom || !LexiqueReel().VerbeExiste(rectifie.Vue())) continue;
    TInfoVerbe ancien = LexiqueReel().InfoVerbeIndex(i);
    TInfoVerbe nouveau = LexiqueReel().ChercheVerbe(rectifie.Vue());
    // Only the spelling must differ: the persons, tenses and auxiliary of the
    // two entries come from their own usage rows.
    const auto& a = ancien.VbEmploi;
    const auto& n = nouveau.VbEmploi;
    if (a.VbPersonne != n.VbPersonne || a.VbTpSimple != n.VbTpSimple || a.VbAux != n.VbAux ||
        a.VbAccordPp != n.VbAccordPp || a.VbStatut != n.VbStatut)
      continue;
    ++paires;
    if (GrilleReelle(ancien, true) != GrilleReelle(nouveau, true)) differents.push_back(U(nom));
  }
  EXPECT_GE(paires, 20);
  EXPECT_TRUE(differents.empty()) << ::testing::PrintToString(differents);
}

struct TCas1990 {
  const char* nom;
  const char* verbe;
  bool nouvOrtho;
  int temps, personne;
  const char* attendu;
};

const TCas1990 kCas1990[] = {
    {"connaitre_il", "connaître", true, TpIndPre, pIl, "il    connait"},
    {"connaitre_il_traditionnel", "connaître", false, TpIndPre, pIl, "il    connaît"},
    {"connaitre_infinitif", "connaître", true, TpInfPre, 0, "connaitre"},
    {"connaitre_passe_simple", "connaître", true, TpIndPsi, pNous, "nous  connûmes"},
    {"connaitre_subjonctif_imparfait", "connaître", true, TpSubImp, pIl, "qu' il    connût"},
    {"entrainer_subjonctif", "entraîner", true, TpSubPre, pIl, "qu' il    entraine"},
    {"entrainer_traditionnel", "entraîner", false, TpSubPre, pIl, "qu' il    entraîne"},
    {"naitre_il", "naître", true, TpIndPre, pIl, "il    nait"},
    {"accroitre_il", "accroître", true, TpIndPre, pIl, "il    accroit"},
    {"murir_imparfait", "mûrir", true, TpIndImp, pJe, "je    murissais"},
    {"bruler_futur", "brûler", true, TpIndFsi, pNous, "nous  brulerons"},
    {"plaire_il", "plaire", true, TpIndPre, pIl, "il    plait"},
    // Croître keeps the accents that tell it from croire; jeûner keeps its own.
    {"croitre_il", "croître", true, TpIndPre, pIl, "il    croît"},
    {"croitre_participe", "croître", true, TpParPas, 0, "crû"},
    {"jeuner_il", "jeûner", true, TpIndPre, pIl, "il    jeûne"},
};

class Cas1990 : public ::testing::TestWithParam<TCas1990> {};

TEST_P(Cas1990, DonneLaForme) {
  const TCas1990& c = GetParam();
  ASSERT_TRUE(LexiqueReel().VerbeExiste(W(c.verbe))) << c.verbe;
  const TGrille g = GrilleReelle(LexiqueReel().ChercheVerbe(W(c.verbe)), c.nouvOrtho);
  EXPECT_EQ(U(g[static_cast<std::size_t>(c.temps)][static_cast<std::size_t>(c.personne)].Vue()), c.attendu);
}

INSTANTIATE_TEST_SUITE_P(LexiqueReel, Cas1990, ::testing::ValuesIn(kCas1990),
                         [](const ::testing::TestParamInfo<TCas1990>& i) {
                           return std::string(i.param.nom);
                         });

// Every verb of movement or change of state that takes être in standard French
// takes it, alone or as one of its two auxiliaries.
TEST(LexiqueReel, VerbesDeMouvementAvecEtre) {
  const char* verbes[] = {"aller",       "arriver",  "décéder",    "descendre",  "devenir",      "échoir",
                          "éclore",      "entrer",   "intervenir", "monter",     "mourir",       "naître",
                          "partir",      "parvenir", "passer",     "provenir",   "redescendre",  "redevenir",
                          "remonter",    "renaître", "rentrer",    "repartir",   "repasser",     "ressortir",
                          "ressusciter", "rester",   "retomber",   "retourner",  "revenir",      "sortir",
                          "survenir",    "tomber",   "venir",      "accourir",   "apparaître",   "convenir",
                          "demeurer",    "expirer",  "paraître",   "reparaître", "réapparaître", "résulter",
                          "trépasser",   "échapper", "advenir",    "choir",      "déchoir"};
  for (const char* v : verbes) {
    ASSERT_TRUE(LexiqueReel().VerbeExiste(W(v))) << v;
    EXPECT_NE(LexiqueReel().ChercheVerbe(W(v)).VbEmploi.VbTypeAux, 0) << v;
  }
}

// The rules that tie a usage row together, on every entry.
TEST(LexiqueReel, EmploisCoherents) {
  for (int i = 0; i < LexiqueReel().Nombre(); ++i) {
    const std::string nom = U(LexiqueReel().Infinitif(i));
    const auto& p = LexiqueReel().ParamVerbe(i);
    const bool pronominal = p.VbStatut & StEssPronominal;
    const bool transitif = p.VbStatut & (StTransitifDirect | StTransitifIndirect);
    // An impersonal verb has no object: neither passive nor pronominal voice.
    if ((p.VbStatut & StImpersonnel) && !(p.VbPersonne & ~((1u << pIl) | (1u << pIls))) && !pronominal) {
      EXPECT_FALSE(transitif) << nom;
    }
    // "No pronominal use" is said of a transitive verb only, never with the
    // agreement of that use.
    if (p.VbStatut & StSansPronominal) {
      EXPECT_TRUE(transitif && !pronominal) << nom;
      EXPECT_FALSE(p.VbStatut & StPronSansAccord) << nom;
    }
    // With être the participle agrees, but for the impersonal "il".
    if (p.VbTypeAux != 0 && p.VbPersonne != (1u << pIl)) {
      EXPECT_NE(p.VbAccordPp, 3) << nom;
    }
  }
}

// How common the verbs are, as the builder ranked them from the word forms
// of subtitles.
int RangDe(std::string_view verbeUtf8) {
  const int p = LexiqueReel().Position(W(verbeUtf8));
  return p < 0 ? -1 : RangUsage(LexiqueReel().Objet(p));
}

TEST(LexiqueReel, LesVerbesLesPlusCourantsEnTete) {
  for (const char* v :
       {"être", "avoir", "faire", "aller", "pouvoir", "dire", "vouloir", "savoir", "voir", "venir"}) {
    const int rang = RangDe(v);
    EXPECT_GE(rang, 1) << v;
    EXPECT_LE(rang, 15) << v;
  }
  EXPECT_EQ(RangDe("être"), 1);
}

// A word that is mostly something else (a pronoun, a noun, an adverb, an
// adjective, a form of another verb) does not carry a rare verb to the top.
TEST(LexiqueReel, PasDeVerbeEnTeteParSesHomographes) {
  const struct {
    const char* verbe;
    const char* homographe;
  } cas[] = {
      {"monder", "monde"},   {"luire", "lui"},      {"taire", "tu"},      {"maintenir", "maintenant"},
      {"désoler", "désolé"}, {"pendre", "pendant"}, {"sommer", "sommes"}, {"poster", "poste"},
      {"fier (se)", "fier"}, {"suivre", "suis"},
  };
  for (const auto& c : cas) EXPECT_GT(RangDe(c.verbe), 30) << c.verbe << " par « " << c.homographe << " »";
  for (const auto& c : cas)
    if (std::string_view(c.verbe) != "suivre") {
      EXPECT_GT(RangDe(c.verbe), 100) << c.verbe;
    }
}

TEST(LexiqueReel, RangEtClasseDeChaqueEntree) {
  // Classes follow the ranks: every "très courant" before every "courant",
  // every "courant" before every "rare"; a pronominal entry ranks with its verb.
  int maxi[3] = {0, 0, 0}, mini[3] = {1 << 30, 1 << 30, 1 << 30}, nombre[3] = {0, 0, 0};
  std::map<std::string, int> rangs;
  for (int i = 0; i < LexiqueReel().Nombre(); ++i) {
    const TObjVerbe& o = LexiqueReel().Objet(i);
    const std::string nom = U(LexiqueReel().Infinitif(i));
    EXPECT_GE(RangUsage(o), 1) << nom;
    const auto c = static_cast<int>(ClasseUsage(o));
    maxi[c] = std::max(maxi[c], int{RangUsage(o)});
    mini[c] = std::min(mini[c], int{RangUsage(o)});
    ++nombre[c];
    const std::string verbe = U(SansMarquePronominale(LexiqueReel().Infinitif(i)));
    const auto [it, nouveau] = rangs.emplace(verbe, RangUsage(o));
    if (!nouveau) {
      EXPECT_EQ(it->second, RangUsage(o)) << nom;
    }
  }
  EXPECT_LT(maxi[2], mini[1]);
  EXPECT_LT(maxi[1], mini[0]);
  EXPECT_GE(nombre[2], 250);
  EXPECT_GE(nombre[1], 1000);
  EXPECT_GE(nombre[0], 6000);
}

TEST(LexiqueReel, VerbesGrossiersMarques) {
  for (const char* v : {"foutre", "niquer", "enculer", "emmerder", "démerder (se)", "chier"})
    EXPECT_TRUE(EstGrossier(LexiqueReel().Objet(LexiqueReel().Position(W(v))))) << v;
  for (const char* v : {"aimer", "baisser", "bander", "être", "fourrer", "pêcher"})
    EXPECT_FALSE(EstGrossier(LexiqueReel().Objet(LexiqueReel().Position(W(v))))) << v;
}

}  // namespace
}  // namespace rorur::test
