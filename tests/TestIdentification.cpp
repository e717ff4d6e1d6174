// Identification: the ending analysis, the search with its result codes, the
// verifications, the match record and the words shown to the learner.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "Fixture.h"
#include "identification/LibellesRecherche.h"
#include "identification/SearchVbInf.h"

namespace rorur::test {
namespace {

using ident::TDesinence;
using ident::TInfoDesinence;
using ident::TRechercheInfinitif;

// Collects the candidates' infinitives in the order ListeCandidats holds them, so a test can
// compare the whole list at once, order and duplicates included.
std::vector<std::string> Candidats(const TRechercheInfinitif& r) {
  std::vector<std::string> v;
  for (const auto& c : r.ListeCandidats()) v.push_back(U(c.Infinitif));
  return v;
}

// A linear search, used where other candidates may also be present and only one of them matters.
bool Contient(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// The matches of one verb, worded as the search window words them.
std::vector<std::string> Libelles(const TRechercheInfinitif& r, const std::string& infinitif) {
  // Gives an empty list both when the verb is not among the results and when it has no matches;
  // tests that must tell those apart call Resultat directly.
  std::vector<std::string> v;
  if (const auto* res = r.Resultat(W(infinitif)))
    for (int i = 0; i < res->Desinences.Nombre(); ++i)
      v.push_back(U(ident::LibelleDesinence(res->Desinences[i])));
  return v;
}

// A lexicon of its own, from data file lines ("MMMRRRRinfinitive").
TLexique LexiqueDe(const std::vector<std::string>& lignes) {
  // Writes the lines to vorav00.dat in the temporary folder and loads that file, so a test can
  // search a handful of chosen verbs instead of the full Lexique(); each call rewrites the same
  // file name.
  const std::string d = DossierTemporaire();
  EcrireDonnees(d + "vorav00.dat", lignes);
  TLexique l;
  l.Charger(d + "vorav00.dat");
  return l;
}

// --- The ending analysis ---------------------------------------------------

TEST(AnalyserForme, PresentDuPremierGroupe) {
  // AnalyserForme fills both the candidate list and the hypotheses; for "aimons" the list must
  // hold aimer alone, and its hypothesis must record present indicative, first group, nous.
  TRechercheInfinitif r(Lexique());
  r.AnalyserForme("aimons");
  EXPECT_EQ(Candidats(r), std::vector<std::string>{"aimer"});
  const auto* h = r.Hypothese("aimer");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->Temps, TpIndPre);
  EXPECT_EQ(h->GroupeVb, 1);
  EXPECT_EQ(h->Personne, pNous);
}

TEST(AnalyserForme, ImparfaitDuSecondGroupe) {
  TRechercheInfinitif r(Lexique());
  // The stem "finiss" must lead back to finir, and must not also be read as a first-group stem
  // with -er added.
  r.AnalyserForme("finissait");
  const auto c = Candidats(r);
  EXPECT_TRUE(Contient(c, "finir"));
  EXPECT_FALSE(Contient(c, "finisser"));
}

TEST(AnalyserForme, HairPerdSonTremaPourLAnalyse) {
  TRechercheInfinitif r(Lexique());
  // HaiTrouve is set for a form of haïr, and the candidate still carries its diaeresis even though
  // the analysis worked without it.
  r.AnalyserForme(W("haïssons"));
  EXPECT_TRUE(r.HaiTrouve);
  EXPECT_TRUE(Contient(Candidats(r), "haïr"));
}

TEST(AnalyserForme, ParticipesEtAuxiliaire) {
  // "né" appears twice because the traditional and the rectified spelling, naître and naitre, must
  // both become hypotheses of their own.
  struct {
    const char* mot;
    const char* candidat;
    TTemps temps;
  } cas[] = {
      {"aimées", "aimer", TpParPas}, {"mises", "mettre", TpParPas}, {"né", "naître", TpParPas},
      {"né", "naitre", TpParPas},    {"eue", "avoir", TpParPas},    {"ayant", "avoir", TpParPre},
      {"close", "clore", TpParPas},  {"sont", "être", TpIndPre},
  };
  // Each word gets a fresh search so that its hypotheses cannot come from an earlier word; any_of
  // is used because one form yields several hypotheses, and one with the right infinitive and
  // tense is enough.
  for (const auto& c : cas) {
    TRechercheInfinitif r(Lexique());
    r.AnalyserForme(W(c.mot));
    const auto& hs = r.ListeHypotheses();
    EXPECT_TRUE(std::any_of(
        hs.begin(), hs.end(),
        [&](const ident::THypothese& h) { return U(h.Infinitif) == c.candidat && h.Temps == c.temps; }))
        << c.mot << " -> " << c.candidat;
  }
}

TEST(AnalyserForme, RepartirSeConjugueAvecEtre) {
  // The hypothesis for repartir must carry a verb record whose auxiliary is être.
  TRechercheInfinitif r(Lexique());
  r.AnalyserForme("repartit");
  const auto* h = r.Hypothese("repartir");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->EnregVerbe.VbEmploi.VbAux, auxEtre);
}

TEST(AnalyserForme, VerbeEssentiellementPronominal) {
  TRechercheInfinitif r(Lexique());
  r.AnalyserForme(W("méfiions"));
  // The hypothesis is looked up under the lexicon's name with its "(se)" mark, and its voice is
  // pronominal.
  const auto* h = r.Hypothese(W("méfier (se)"));
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->Voix, vPronominale);
  EXPECT_EQ(U(h->EnregVerbe.VbNom), "méfier");  // the engine conjugates it without its mark
}

TEST(ProposerInfinitif, TroisLettresNeSontJamaisCherchees) {
  // Besides avoir and être, this lexicon holds only "ire" and "irer", so the two proposals differ
  // only in the length of the infinitive.
  const TLexique l = LexiqueDe({"0010001avoir", "0020002être", "2550001ire", "2550001irer"});
  TRechercheInfinitif r(l);
  r.ProposerInfinitif("ire", "ir", 0, TpIndPre, 0);
  // A three-letter infinitive is never proposed, even though "ire" is in the lexicon.
  EXPECT_TRUE(r.ListeCandidats().empty());
  r.ProposerInfinitif("irer", "ir", 0, TpIndPre, 0);
  EXPECT_EQ(Candidats(r), std::vector<std::string>{"irer"});
}

TEST(BasesTroisiemeGroupe, UneLigneDonneUnCandidat) {
  TRechercheInfinitif r(Lexique());
  // BasesTroisiemeGroupe returns true when the stem matches a third-group line, and it adds that
  // line's infinitive as the only candidate.
  EXPECT_TRUE(r.BasesTroisiemeGroupe("prend", 2, 0, TpIndPre));
  EXPECT_EQ(Candidats(r), std::vector<std::string>{"prendre"});
  // "aill" alone is aller's stem ("que j'aille"), not one of a verb in -aillir.
  TRechercheInfinitif r2(Lexique());
  EXPECT_TRUE(r2.BasesTroisiemeGroupe("aill", 2, 0, TpSubPre));
  EXPECT_EQ(Candidats(r2), std::vector<std::string>{"aller"});
  TRechercheInfinitif r3(Lexique());
  // An unknown stem adds nothing and returns false.
  EXPECT_FALSE(r3.BasesTroisiemeGroupe("xyz", 2, 0, TpIndPre));
}

TEST(RetirerAccord, FormesFeminines) {
  struct {
    const char* mot;
    const char* attendu;
  } cas[] = {{"aimées", "aimés"},
             {"aimée", "aimé"},
             {"aimés", "aimés"},
             {"mises", "mis"},
             {"prise", "pris"},
             {"faites", "faits"},
             {"dissoute", "dissout"},
             {"close", "clos"},
             {"closes", "clos"},
             {"incluses", "inclus"},
             {"haïes", "haïs"},
             {"e", "e"},
             {"", ""}};
  // Feminine agreement is removed and masculine forms pass through: "aimées" gives "aimés", but
  // where the masculine already ends in s the plural adds nothing, so "mises" gives "mis" and
  // "closes" gives "clos"; a lone "e" and the empty string come back unchanged.
  for (const auto& c : cas)
    EXPECT_EQ(U(TRechercheInfinitif::RetirerAccord(W(c.mot)).Vue()), c.attendu) << c.mot;
}

// --- The search ------------------------------------------------------------

struct TCasRecherche {
  // Doubles as the gtest name suffix, so each value must be unique and made only of letters,
  // digits and underscores.
  const char* nom;
  const char* texte;
  // 0 when the search succeeds, otherwise the negative code that ChercherInfinitif must return.
  int code;
  const char* infinitif;              // a verb that must be found ("" for none)
  std::vector<const char*> libelles;  // its matches, all of them, in order
};

// The codes have these meanings: -1 for no word, -2 for more than three words, -3 for an unknown
// auxiliary, -4 for nothing found, -5 for an être/avoir confusion or a wrong agreement, and -6 and
// -7 for a bad first or second word of a passive or compound form. An unknown first word gives -3
// before any -6 check; labels are listed in the stored order, so "aimons" puts Impératif before
// Indicatif.
const TCasRecherche kRecherches[] = {
    // Result codes.
    {"vide", "", -1, "", {}},
    {"blancs", "    ", -1, "", {}},
    {"quatre_mots", "nous avons été aimés", -2, "", {}},
    {"auxiliaire_inconnu", "mange aimé", -3, "", {}},
    {"debut_d_auxiliaire", "s allé", -3, "", {}},
    {"auxiliaire_trop_long", "auraientx aimé", -3, "", {}},
    {"rien", "zapouillons", -4, "", {}},
    {"apostrophe", "'", -4, "", {}},
    {"chiffres", "1234", -4, "", {}},
    {"capitales", "AIMONS", -4, "", {}},
    {"passif_avec_avoir", "a zzz", -5, "", {}},
    {"feminin_apres_avoir", "ont aimées", -5, "", {}},
    {"passif_premier_mot", "est été aimé", -6, "", {}},
    {"passif_premier_mot_inconnu", "zz été aimé", -3, "", {}},
    {"passif_second_mot", "a est aimé", -7, "", {}},
    {"nous_singulier", "sommes allé", -4, "", {}},
    {"passif_nous_singulier", "sommes aimé", -4, "", {}},
    {"maudi", "est maudie", -4, "", {}},
    // One word.
    {"puis", "puis", 0, "pouvoir", {"Actif : Indicatif Présent à la 1° personne du singulier"}},
    {"aimons",
     "aimons",
     0,
     "aimer",
     {"Actif : Impératif Présent à la 1° personne du pluriel",
      "Actif : Indicatif Présent à la 1° personne du pluriel"}},
    {"eumes", "eûmes", 0, "avoir", {"Actif : Indicatif Passé simple à la 1° personne du pluriel"}},
    {"vainquit", "vainquît", 0, "vaincre", {"Actif : Subjonctif Imparfait à la 3° personne du singulier"}},
    {"haimes", "haïmes", 0, "haïr", {"Actif : Indicatif Passé simple à la 1° personne du pluriel"}},
    {"aimees", "aimées", 0, "aimer", {"Actif : Participe Passé au féminin-pluriel"}},
    {"eue", "eue", 0, "avoir", {"Actif : Participe Passé au féminin-singulier"}},
    {"ne", "né", 0, "naître", {"Actif : Participe Passé au masculin-singulier"}},
    {"ne_rectifie", "né", 0, "naitre", {"Actif : Participe Passé au masculin-singulier"}},
    {"du", "dû", 0, "devoir", {"Actif : Participe Passé au masculin-singulier"}},
    {"mu", "mû", 0, "mouvoir", {"Actif : Participe Passé au masculin-singulier"}},
    {"cru", "crû", 0, "croître", {"Actif : Participe Passé au masculin-singulier"}},
    {"mis",
     "mis",
     0,
     "mettre",
     {"Actif : Indicatif Passé simple à la 1° personne du singulier",
      "Actif : Indicatif Passé simple à la 2° personne du singulier",
      "Actif : Participe Passé au masculin-singulier", "Actif : Participe Passé au masculin-pluriel"}},
    {"incluse", "incluse", 0, "inclure", {"Actif : Participe Passé au féminin-singulier"}},
    {"mene",
     "mène",
     0,
     "mener",
     {"Actif : Impératif Présent à la 2° personne du singulier",
      "Actif : Indicatif Présent à la 1° personne du singulier",
      "Actif : Indicatif Présent à la 3° personne du singulier",
      "Actif : Subjonctif Présent à la 1° personne du singulier",
      "Actif : Subjonctif Présent à la 3° personne du singulier"}},
    {"placons",
     "plaçons",
     0,
     "placer",
     {"Actif : Impératif Présent à la 1° personne du pluriel",
      "Actif : Indicatif Présent à la 1° personne du pluriel"}},
    {"enverrai", "enverrai", 0, "envoyer", {"Actif : Indicatif Futur simple à la 1° personne du singulier"}},
    {"appellerons",
     "appellerons",
     0,
     "appeler",
     {"Actif : Indicatif Futur simple à la 1° personne du pluriel"}},
    {"seconde_forme_payer",
     "payions",
     0,
     "payer",
     {"Actif : Indicatif Imparfait à la 1° personne du pluriel",
      "Actif : Subjonctif Présent à la 1° personne du pluriel"}},
    {"seconde_forme_fleurir",
     "florissait",
     0,
     "fleurir",
     {"Actif : Indicatif Imparfait à la 3° personne du singulier"}},
    {"infinitif", "aimer", 0, "aimer", {"Actif : Infinitif Présent"}},
    {"pronominal", "méfiant", 0, "méfier (se)", {"Pronominal : Participe Présent"}},
    {"pronominal_imperatif",
     "méfiez",
     0,
     "méfier (se)",
     {"Pronominal : Impératif Présent à la 2° personne du pluriel",
      "Pronominal : Indicatif Présent à la 2° personne du pluriel"}},
    // An auxiliary and a participle.
    {"compose", "a aimé", 0, "aimer", {"Actif : Indicatif Passé composé à la 3° personne du singulier"}},
    {"compose_feminin_pluriel",
     "sont allées",
     0,
     "aller",
     {"Actif : Indicatif Passé composé à la 3° personne du pluriel"}},
    {"compose_vous_de_politesse",
     "êtes allé",
     0,
     "aller",
     {"Actif : Indicatif Passé composé à la 2° personne du pluriel"}},
    {"compose_subjonctif_et_imperatif",
     "aie aimé",
     0,
     "aimer",
     {"Actif : Impératif Passé à la 2° personne du singulier",
      "Actif : Subjonctif Passé à la 1° personne du singulier"}},
    {"infinitif_passe", "être allée", 0, "aller", {"Actif : Infinitif Passé"}},
    {"participe_compose", "ayant aimé", 0, "aimer", {"Actif : Participe Passé"}},
    {"compose_pronominal",
     "est méfiée",
     0,
     "méfier (se)",
     {"Pronominal : Indicatif Passé composé à la 3° personne du singulier"}},
    {"infinitif_passe_pronominal", "s'être méfié", 0, "méfier (se)", {"Pronominal : Infinitif Passé"}},
    {"compose_avoir_de_repartir",
     "a reparti",
     0,
     "repartir",
     {"Actif : Indicatif Passé composé à la 3° personne du singulier"}},
    {"compose_etre_de_repartir",
     "est reparti",
     0,
     "repartir",
     {"Actif : Indicatif Passé composé à la 3° personne du singulier",
      "Passif : Indicatif Présent à la 3° personne du singulier"}},
    {"compose_seconde_forme",
     "a sorti",
     0,
     "sortir",
     {"Actif : Indicatif Passé composé à la 3° personne du singulier"}},
    {"compose_et_passif",
     "est passé",
     0,
     "passer",
     {"Actif : Indicatif Passé composé à la 3° personne du singulier",
      "Passif : Indicatif Présent à la 3° personne du singulier"}},
    // Passive forms.
    {"passif", "suis aimée", 0, "aimer", {"Passif : Indicatif Présent à la 1° personne du singulier"}},
    {"passif_vous", "êtes aimé", 0, "aimer", {"Passif : Indicatif Présent à la 2° personne du pluriel"}},
    {"passif_infinitif", "être aimée", 0, "aimer", {"Passif : Infinitif Présent"}},
    {"passif_participe", "ayant été aimés", 0, "aimer", {"Passif : Participe Passé au masculin-pluriel"}},
    {"passif_compose",
     "ont été prises",
     0,
     "prendre",
     {"Passif : Indicatif Passé composé à la 3° personne du pluriel"}},
    {"passif_du", "est due", 0, "devoir", {"Passif : Indicatif Présent à la 3° personne du singulier"}},
    {"passif_dissous",
     "sont dissoutes",
     0,
     "dissoudre",
     {"Passif : Indicatif Présent à la 3° personne du pluriel"}},
    {"passif_maudit",
     "est maudit",
     0,
     "maudire",
     {"Passif : Indicatif Présent à la 3° personne du singulier"}},
};

// A fixture with no members of its own; it exists only to carry TCasRecherche values.
class Rechercher : public ::testing::TestWithParam<TCasRecherche> {};

TEST_P(Rechercher, CodeEtCorrespondances) {
  const auto& c = GetParam();
  TRechercheInfinitif r(Lexique());
  EXPECT_EQ(r.ChercherInfinitif(W(c.texte)), c.code);
  // A failed search must leave no result behind, so a nonzero code with a non-empty list also
  // fails the test.
  if (c.code != 0) {
    EXPECT_TRUE(r.ListeResultats().empty());
    return;
  }
  // Only the named verb's matches are compared, exactly and in order; other verbs found for the
  // same text are not checked.
  std::vector<std::string> attendus(c.libelles.begin(), c.libelles.end());
  EXPECT_EQ(Libelles(r, c.infinitif), attendus) << c.texte << " / " << c.infinitif;
}

INSTANTIATE_TEST_SUITE_P(Identification, Rechercher, ::testing::ValuesIn(kRecherches),
                         [](const ::testing::TestParamInfo<TCasRecherche>& i) {
                           // Each instance is named after nom, for example
                           // Identification/Rechercher.CodeEtCorrespondances/aimons.
                           return std::string(i.param.nom);
                         });

// "puis" must yield exactly one verb with exactly one match, the first person singular.
TEST(ChercherInfinitif, PuisNeGardeQueLaPremierePersonne) {
  TRechercheInfinitif r(Lexique());
  ASSERT_EQ(r.ChercherInfinitif("puis"), 0);
  ASSERT_EQ(r.ListeResultats().size(), 1u);
  EXPECT_EQ(r.ListeResultats()[0].Desinences.Nombre(), 1);
}

TEST(ChercherInfinitif, UnOuPlusieursVerbes) {
  // The same search object serves two texts one after the other; plain "cru" must not reach
  // croître, whose participle carries the circumflex.
  TRechercheInfinitif r(Lexique());
  // "cru" is croire's participle; croître's is "crû".
  ASSERT_EQ(r.ChercherInfinitif("cru"), 0);
  EXPECT_NE(r.Resultat("croire"), nullptr);
  EXPECT_EQ(r.Resultat(W("croître")), nullptr);
  // "pu": pouvoir's participle; "plu": plaire's and pleuvoir's.
  ASSERT_EQ(r.ChercherInfinitif("plu"), 0);
  EXPECT_NE(r.Resultat("plaire"), nullptr);
  EXPECT_NE(r.Resultat("pleuvoir"), nullptr);
}

TEST(ChercherInfinitif, RendLeGenreEtLaVoixDuMoteur) {
  // The engine's gender and voice are set before the search and must be the same afterwards, even
  // though "sont allées" is read as a feminine plural in the active voice.
  TMoteurCnj moteur;
  moteur.GenrePronom = 3;
  moteur.Voix = vPronominale;
  TRechercheInfinitif r(Lexique(), moteur);
  EXPECT_EQ(r.ChercherInfinitif(W("sont allées")), 0);
  EXPECT_EQ(moteur.GenrePronom, 3);
  EXPECT_EQ(moteur.Voix, vPronominale);
}

TEST(ChercherInfinitif, OrthographeRectifiee) {
  TMoteurCnj moteur;
  // With NouvOrtho set to 1, rectified spellings such as "cèderai" and "dissout" are accepted; the
  // same "cèderai" under a default engine gives -4.
  moteur.NouvOrtho = 1;
  TRechercheInfinitif r(Lexique(), moteur);
  ASSERT_EQ(r.ChercherInfinitif(W("cèderai")), 0);
  EXPECT_NE(r.Resultat(W("céder")), nullptr);
  ASSERT_EQ(r.ChercherInfinitif(W("est dissout")), 0);
  EXPECT_NE(r.Resultat("dissoudre"), nullptr);
  TRechercheInfinitif traditionnelle(Lexique());
  EXPECT_EQ(traditionnelle.ChercherInfinitif(W("cèderai")), -4);
}

// Texts of any kind get a result code, and the lists never hold more than
// fifteen matches a verb.
TEST(ChercherInfinitif, TextesQuelconques) {
  TRechercheInfinitif r(Lexique());
  // A fixed seed makes the 2000 random texts the same on every run, so a failure can be replayed.
  std::mt19937 alea(20240611);
  // Accented letters, apostrophe, hyphen and space are included so that random texts also split
  // into several words and reach the auxiliary checks.
  const std::string lettres = W("aeiouéèêîïûüçhsrtnlmdvpbgfjqxyz'- ");
  // Hand-picked edge texts: long runs of one letter or of spaces, a lone apostrophe or hyphen,
  // very long words beside "a", an embedded NUL byte (the length-3 constructor keeps it), two raw
  // high bytes, and runs of spaces.
  std::vector<std::string> textes = {std::string(200, 'a'),
                                     std::string(200, ' '),
                                     "'",
                                     "-",
                                     "' '",
                                     std::string(60, 'e') + " a",
                                     "a " + std::string(60, 'e'),
                                     std::string("a\0b", 3),
                                     "\xFF\xFE",
                                     "a  b   c"};
  for (int i = 0; i < 2000; ++i) {
    std::string s;
    // Lengths run from 0 to 23, so the empty text is drawn too.
    const int n = static_cast<int>(alea() % 24);
    for (int k = 0; k < n; ++k) s.push_back(lettres[alea() % lettres.size()]);
    textes.push_back(s);
  }
  for (const auto& t : textes) {
    const int code = r.ChercherInfinitif(t);
    // Whatever the text, the code stays within 0 to -7, results exist exactly when the code is 0,
    // and no verb holds more than MaxDesinences matches.
    EXPECT_TRUE(code <= 0 && code >= -7) << U(t);
    EXPECT_EQ(code == 0, !r.ListeResultats().empty()) << U(t);
    for (const auto& res : r.ListeResultats()) EXPECT_LE(res.Desinences.Nombre(), ident::MaxDesinences);
  }
}

// --- Every reading of a text ----------------------------------------------

TEST(ChercherInfinitif, ToutesLesLectures) {
  // Each group of verbs shares forms: éloigner with its pronominal entry, bruir with bruire, arder
  // with ardre, and amuïr (s') beside adirer and adire (s'). The search must keep every verb that
  // fits, not just the first one found.
  const TLexique l = LexiqueDe({"0010001avoir", "0020002être", "2550001éloigner", "2550005éloigner (s')",
                                "0220001bruir", "0240002bruire", "2550001arder", "0550002ardre",
                                "0230005amuïr (s')", "0690001adirer", "0690005adire (s')"});
  TRechercheInfinitif r(l);
  ASSERT_EQ(r.ChercherInfinitif(W("est éloigné")), 0);
  // The same text reads as a present passive for éloigner and as a pronominal compound past for
  // éloigner (s').
  EXPECT_EQ(Libelles(r, "éloigner"),
            std::vector<std::string>{"Passif : Indicatif Présent à la 3° personne du singulier"});
  EXPECT_EQ(Libelles(r, "éloigner (s')"),
            std::vector<std::string>{"Pronominal : Indicatif Passé composé à la 3° personne du singulier"});
  ASSERT_EQ(r.ChercherInfinitif("bruissait"), 0);
  EXPECT_NE(r.Resultat("bruir"), nullptr);
  EXPECT_NE(r.Resultat("bruire"), nullptr);
  ASSERT_EQ(r.ChercherInfinitif(W("a ardé")), 0);
  EXPECT_NE(r.Resultat("arder"), nullptr);
  EXPECT_NE(r.Resultat("ardre"), nullptr);
  // A verb that is only pronominal and has a diaeresis must be found both from a simple form and
  // from être plus its participle.
  ASSERT_EQ(r.ChercherInfinitif(W("amuïmes")), 0);
  EXPECT_NE(r.Resultat(W("amuïr (s')")), nullptr);
  ASSERT_EQ(r.ChercherInfinitif(W("est amuïe")), 0);
  EXPECT_NE(r.Resultat(W("amuïr (s')")), nullptr);
}

// --- The grid as the verification reads it --------------------------------

TEST(NormaliserGrille, SansPronoms) {
  TMoteurCnj m;
  Conjuguer(m, "aimer");
  // NormaliserGrille rewrites m.GrilleCnj in place. Subject pronouns are removed, and a compound
  // form is padded so its participle starts in column ten: "ai" plus seven spaces, "suis" plus
  // five. The infinitive and participle compound forms keep a single space.
  TRechercheInfinitif::NormaliserGrille(m.GrilleCnj, false);
  EXPECT_EQ(Cel(m, TpIndPre, 0), "aime");
  EXPECT_EQ(Cel(m, TpIndPre, 2), "aime");
  EXPECT_EQ(Cel(m, TpSubPre, 5), "aiment");
  EXPECT_EQ(Cel(m, TpIndPco, 0), "ai       aimé");
  EXPECT_EQ(Cel(m, TpSubPas, 2), "ait      aimé");
  EXPECT_EQ(Cel(m, TpCndPf2, 2), "eût      aimé");
  EXPECT_EQ(Cel(m, TpInfPas, 0), "avoir aimé");
  EXPECT_EQ(Cel(m, TpParPas, 5), "ayant aimé");

  Conjuguer(m, "méfier (se)", {vPronominale});
  // With the second argument true, reflexive pronouns are removed from simple forms ("méfions")
  // but the "s'" of the past infinitive is kept.
  TRechercheInfinitif::NormaliserGrille(m.GrilleCnj, true);
  EXPECT_EQ(Cel(m, TpInfPre, 0), "méfier");
  EXPECT_EQ(Cel(m, TpParPre, 0), "méfiant");
  EXPECT_EQ(Cel(m, TpIndPre, 3), "méfions");
  EXPECT_EQ(Cel(m, TpImpPre, 1), "méfie");
  EXPECT_EQ(Cel(m, TpSubPre, 2), "méfie");
  EXPECT_EQ(Cel(m, TpIndPco, 0), "suis     méfié");
  EXPECT_EQ(Cel(m, TpIndPqp, 0), "étais    méfié");
  EXPECT_EQ(Cel(m, TpInfPas, 0), "s'être méfié");

  // A fresh Conjuguer refills the grid before it is normalized again; with these options the
  // participles come out as allée and allées.
  Conjuguer(m, "aller", {vActive, 3});
  TRechercheInfinitif::NormaliserGrille(m.GrilleCnj, false);
  EXPECT_EQ(Cel(m, TpIndPco, 2), "est      allée");
  EXPECT_EQ(Cel(m, TpIndPco, 5), "sont     allées");
}

// --- The match record -----------------------------------------------------

TInfoDesinence D(int t, int p, TVoix v = vActive) {
  // Builds a match from plain ints, so loops can step through tense and person numbers.
  return {static_cast<TTemps>(t), static_cast<TPersonne>(p), v};
}

TEST(Desinences, QuinzeAuPlusSansPerdreUnTemps) {
  TDesinence d;
  // Six present indicative persons, six present subjunctive persons and three imperfect persons
  // make exactly fifteen, which fills the record.
  for (int p = 0; p < 6; ++p) d.Ajouter(D(TpIndPre, p));
  for (int p = 0; p < 6; ++p) d.Ajouter(D(TpSubPre, p));
  for (int p = 0; p < 3; ++p) d.Ajouter(D(TpIndImp, p));
  d.Ajouter(D(TpIndPre, 0));  // already there: not counted
  EXPECT_EQ(d.Nombre(), 15);
  EXPECT_EQ(d.NbNonRetenues, 0);

  // Once fifteen are held, a further person of a tense already shown is counted in NbNonRetenues
  // and dropped.
  d.Ajouter(D(TpIndImp, 3));  // a tense already shown: left out
  EXPECT_EQ(d.Nombre(), 15);
  EXPECT_EQ(d.NbNonRetenues, 1);
  EXPECT_FALSE(d.Contient(D(TpIndImp, 3)));

  // A new tense, or the same tense in another voice, replaces an entry of a tense that has
  // several. In this trace the count goes from 1 to 3, yet all three original tenses are still
  // present.
  d.Ajouter(D(TpCndPre, 0));            // a new tense takes the place of a repeated one
  d.Ajouter(D(TpIndPre, 0, vPassive));  // a new voice is a new tense too
  EXPECT_EQ(d.Nombre(), 15);
  EXPECT_EQ(d.NbNonRetenues, 3);
  EXPECT_TRUE(d.Contient(D(TpCndPre, 0)));
  EXPECT_TRUE(d.Contient(D(TpIndPre, 0, vPassive)));
  for (int t : {TpIndPre, TpSubPre, TpIndImp})
    EXPECT_TRUE(std::any_of(d.TbDesinence.begin(), d.TbDesinence.end(),
                            [&](const TInfoDesinence& x) { return x.Tmp == t; }));
  EXPECT_EQ(U(ident::LibelleNonRetenues(d)), "… et 3 autres correspondances");

  // When all fifteen entries are distinct tenses there is no repeated tense to give way, so a
  // sixteenth tense is dropped.
  TDesinence e;  // fifteen tenses: a sixteenth is counted, and dropped
  for (int t = 0; t < 15; ++t) e.Ajouter(D(t, 0));
  e.Ajouter(D(15, 0));
  EXPECT_EQ(e.Nombre(), 15);
  EXPECT_EQ(e.NbNonRetenues, 1);
  EXPECT_FALSE(e.Contient(D(15, 0)));
}

// --- Words ----------------------------------------------------------------

TEST(Libelles, CommeLaFenetreDeRecherche) {
  // Persons 0 to 5 read as first singular to third plural. A past participle with person 0 to 3
  // reads as a gender and number, and with person 5 it gets no suffix. Infinitives and the present
  // participle get no person at all.
  struct {
    TInfoDesinence d;
    const char* texte;
  } cas[] = {
      {D(TpIndPre, 3), "Actif : Indicatif Présent à la 1° personne du pluriel"},
      {D(TpParPas, 3, vPassive), "Passif : Participe Passé au féminin-pluriel"},
      {D(TpParPas, 0), "Actif : Participe Passé au masculin-singulier"},
      {D(TpParPas, 5), "Actif : Participe Passé"},
      {D(TpInfPre, 1, vPassive), "Passif : Infinitif Présent"},
      {D(TpParPre, 0, vPronominale), "Pronominal : Participe Présent"},
      {D(TpImpPas, 1), "Actif : Impératif Passé à la 2° personne du singulier"},
      {D(TpCndPf2, 5, vPronominale), "Pronominal : Conditionnel Passé 2° forme à la 3° personne du pluriel"},
  };
  for (const auto& c : cas) EXPECT_EQ(U(ident::LibelleDesinence(c.d)), c.texte);
}

TEST(Libelles, MessagesDesCodes) {
  // Each failure code has its own message; the lines of the -4 message are separated by '\r', and
  // code 0 gives an empty text.
  EXPECT_EQ(U(ident::MessageRecherche(-1)), "Vous devez entrer au moins un mot");
  EXPECT_EQ(U(ident::MessageRecherche(-2)), "Il y a trop de mots. Vous devez entrer un, deux ou trois mots");
  EXPECT_EQ(U(ident::MessageRecherche(-3)), "Auxiliaire inconnu ou confusion sur le temps");
  EXPECT_EQ(U(ident::MessageRecherche(-4)),
            "Recherche infructueuse. Vérifiez ces points:\r  - rectifications de l'orthographe de 1990\r"
            "  - accent grave, aigu ou circonflexe\r  - tréma\r  - lettre double\r"
            "  - confusion c/ç/qu  ou  g/ge/j\r  - accord ou non du participe passé\r"
            "  - auxiliaire être ou avoir");
  EXPECT_EQ(U(ident::MessageRecherche(-5)),
            "Confusion entre les auxiliaires être et avoir ou accord erroné du participe passé");
  EXPECT_EQ(
      U(ident::MessageRecherche(-6)),
      "A la voix passive et aux temps composés le 1° mot est le verbe avoir conjugué aux temps simples");
  EXPECT_EQ(U(ident::MessageRecherche(-7)),
            "A la voix passive et aux temps composés le 2° mot est le participe passé du verbe être");
  EXPECT_TRUE(ident::MessageRecherche(0).empty());
}

// --- The quick lookup -----------------------------------------------------

TEST(IndexLexique, RepondCommeLeLexique) {
  // TIndexLexique must give the same Position as the lexicon for every text, whether found or not.
  const TLexique& l = Lexique();
  ident::TIndexLexique index(l);
  std::vector<std::string> textes;
  for (int i = 0; i < l.Nombre(); ++i) {
    const std::string e(l.Infinitif(i));
    textes.push_back(e);
    // Adds a lowercase variant, or, when lowercasing changes nothing, the infinitive plus "s", a
    // near miss that must not be found.
    textes.push_back(MinusculesCp1252(e) == e ? e + "s" : MinusculesCp1252(e));
    std::string majuscules;
    // std::toupper on unsigned char values gives an uppercase copy, checking that the index treats
    // letter case exactly as the lexicon does.
    for (char c : e) majuscules.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    textes.push_back(majuscules);
    // The infinitive without its last character, a prefix that must not match the full entry.
    textes.push_back(e.substr(0, e.size() - 1));
  }
  std::mt19937 alea(7);
  // Besides letters, parentheses and quotes, two raw bytes outside the alphabet are added so that
  // the index also meets characters no infinitive contains.
  const std::string lettres = W("aeirtnséèêïçAÉ'- ()") + "\x01\xAD";
  for (int i = 0; i < 3000; ++i) {
    std::string s;
    for (int k = 0, n = 1 + static_cast<int>(alea() % 9); k < n; ++k)
      s.push_back(lettres[alea() % lettres.size()]);
    textes.push_back(s);
    // Appending "er" turns many random stems into infinitive-shaped texts, so the lookup goes past
    // its first characters more often.
    textes.push_back(s + "er");
  }
  for (const auto& t : textes) EXPECT_EQ(index.Position(t), l.Position(t)) << U(t);
}

}  // namespace
}  // namespace rorur::test
