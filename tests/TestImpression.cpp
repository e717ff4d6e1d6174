// What goes on paper, without a printer: the page of a verb as the views'
// state shows it, the tables copied from a view, the worksheets drawn from
// the exercises, the footer, and a document written beside its place.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "Fixture.h"
#include "consultation/EtatVue.h"
#include "consultation/Lancement.h"
#include "consultation/VueTemps.h"
#include "exercises/Tirage.h"
#include "impression/Copie.h"
#include "impression/Fiche.h"
#include "impression/FichierSortie.h"
#include "impression/Livret.h"
#include "impression/PageVerbe.h"
#include "impression/Pied.h"

namespace rorur::test {
namespace {

// The engine as the launch leaves it, the view's state opened on it.
struct TBanc {
  // Declared before etat, which keeps a reference to it, so the engine exists before the view's
  // state is built.
  TMoteurCnj m;
  TEtatVue etat{m};
  // The engine's options are set before the typed verb is checked and conjugated, and the view's
  // state is opened only after, on the finished grid; genre 0 gives masculine pronouns.
  explicit TBanc(const char* tape, int genre = 0, bool nouvOrtho = false) {
    m.InfoEtre = Lexique().InfoEtre();
    m.GenrePronom = static_cast<std::uint8_t>(genre);
    m.NouvOrtho = nouvOrtho ? 1 : 0;
    ConjuguerVerbeChoisi(m, ControlerSaisie(W(tape), Lexique()));
    etat.Ouvrir();
  }
  TPageVerbe Page() const { return ComposerPage(etat, &Lexique()); }
};

// The text of each line of tense t on the page, empty lines included.
std::vector<std::string> Lignes(const TPageVerbe& p, int t) {
  std::vector<std::string> r;
  for (const TLignePage& l : p.Temps[static_cast<std::size_t>(t)].Lignes) r.push_back(U(l.Texte));
  return r;
}

// The value of the header entry with that label, or "(absente)" when the page has no such entry,
// as for the model of a verb outside the lexicon.
std::string Rubrique(const TPageVerbe& p, const char* libelle) {
  for (const auto& r : p.Entete)
    if (U(r.Libelle) == libelle) return U(r.Valeur);
  return "(absente)";
}

// --- The page of a verb ------------------------------------------------------

struct TCasEntete {
  // Used only as the test's name suffix, hence the underscores, the only separator gtest accepts
  // in parameter names.
  const char* nom;
  const char* verbe;
  const char* titre;
  const char* groupe;
  const char* modele;
  const char* auxiliaire;
  const char* notes;
};

// The model verb comes from the lexicon even where the engine has rewritten
// the record's model number (every first-group verb).
const TCasEntete kEntetes[] = {
    {"premier_groupe_alternance", "céder", "céder", "1", "céder (alternance é/è)", "avoir",
     "alternance -é-/-è-"},
    {"premier_groupe_regulier", "aimer", "aimer", "1", "abaisser (Régulier)", "avoir", "Aucune"},
    {"deuxieme_groupe", "finir", "finir", "2", "finir (Régulier)", "avoir", "Aucune"},
    {"etre", "aller", "aller", "3", "aller (plusieurs bases : v-/all-/ir-/aill-)", "être", "Aucune"},
    {"essentiellement_pronominal", "se méfier", "se méfier", "1",
     "apprécier (Régulier, doublement du i, i suivi de e muet)", "être", "Aucune"},
    {"h_muet", "habiter", "habiter", "1", "abaisser (Régulier)", "avoir", "H muet"},
    {"hors_lexique", "bloguer", "bloguer", "1", "(absente)", "avoir", "Aucune"},
};

class EnteteTest : public ::testing::TestWithParam<TCasEntete> {};

TEST_P(EnteteTest, DecritLeVerbe) {
  const TCasEntete& c = GetParam();
  TBanc b(c.verbe);
  const TPageVerbe p = b.Page();
  EXPECT_EQ(U(p.Titre), c.titre);
  EXPECT_EQ(Rubrique(p, "Groupe"), c.groupe);
  EXPECT_EQ(Rubrique(p, "Modèle"), c.modele);
  EXPECT_EQ(Rubrique(p, "Auxiliaire"), c.auxiliaire);
  EXPECT_EQ(Rubrique(p, "Note(s)"), c.notes);
}

INSTANTIATE_TEST_SUITE_P(PageVerbe, EnteteTest, ::testing::ValuesIn(kEntetes),
                         [](const ::testing::TestParamInfo<TCasEntete>& i) {
                           return std::string(i.param.nom);
                         });

TEST(PageVerbe, EmploiDuVerbeEtVerbeInconnu) {
  // A verb outside the lexicon still gets a page, with a usage entry marking it unknown.
  EXPECT_EQ(Rubrique(TBanc("aimer").Page(), "Emploi"), "transitif direct");
  EXPECT_EQ(Rubrique(TBanc("bloguer").Page(), "Emploi"), "INCONNU (verbe non référencé)");
}

TEST(PageVerbe, FormesCommeLaVueLesMontreLuesEnPhrases) {
  TBanc b("aimer");
  TPageVerbe p = b.Page();
  // The display line states each option of the view in words.
  EXPECT_EQ(
      U(p.Affichage),
      "Voix active, auxiliaire avoir, forme affirmative, pronoms masculins, orthographe traditionnelle");
  // The persons in the view's order, without the columns of the grid.
  EXPECT_EQ(Lignes(p, TpIndPre), (std::vector<std::string>{"j'aime", "tu aimes", "il aime", "nous aimons",
                                                           "vous aimez", "ils aiment"}));
  // The imperative's three persons first; the compound participle after the
  // past participle's four forms.
  EXPECT_EQ(Lignes(p, TpImpPre), (std::vector<std::string>{"aime", "aimons", "aimez"}));
  EXPECT_EQ(Lignes(p, TpParPas),
            (std::vector<std::string>{"aimé", "aimée", "aimés", "aimées", "ayant aimé"}));
  EXPECT_EQ(Lignes(p, TpInfPre), (std::vector<std::string>{"aimer"}));

  // Switching order, voice, gender and form before composing again shows that the page follows the
  // view's state rather than the typed verb alone.
  b.etat.ChangerOrdre();
  b.etat.ChangerVoix(vPassive);
  b.etat.ChangerGenre();
  b.etat.ChangerForme(FpNegative);
  p = b.Page();
  EXPECT_EQ(U(p.Affichage), "Voix passive, forme négative, pronoms féminins, orthographe traditionnelle");
  EXPECT_EQ(Lignes(p, TpIndPco)[0], "je n'ai pas été aimée");
  // The other order: je, tu, il, ils, nous, vous.
  EXPECT_EQ(Lignes(p, TpIndPco)[3], "elles n'ont pas été aimées");
}

TEST(PageVerbe, MessagesEtPersonnesManquantes) {
  TBanc b("aimer");
  b.etat.ChangerForme(FpInterrogative);
  TPageVerbe p = b.Page();
  // The interrogative has no subjunctive present, so that tense holds one line flagged as a
  // message instead of forms.
  ASSERT_EQ(p.Temps[TpSubPre].Lignes.size(), 1u);
  EXPECT_TRUE(p.Temps[TpSubPre].Lignes[0].Message);
  EXPECT_EQ(U(p.Temps[TpSubPre].Lignes[0].Texte), "La forme n'existe pas pour ce mode et ce temps.");
  EXPECT_FALSE(p.Temps[TpIndPre].Lignes[0].Message);

  // A verb of the third person keeps it on its line; nothing after it.
  p = TBanc("pleuvoir").Page();
  // The two empty lines keep "il pleut" at the third person's index.
  EXPECT_EQ(Lignes(p, TpIndPre), (std::vector<std::string>{"", "", "il pleut"}));
  // A tense the verb lacks reads as the view's message.
  ASSERT_FALSE(p.Temps[TpImpPre].Lignes.empty());
  EXPECT_TRUE(p.Temps[TpImpPre].Lignes[0].Message);
}

TEST(PageVerbe, TitreALaVoixPronominaleEtOrthographe) {
  TBanc b("laver");
  // The pronominal voice must be accepted for "laver" before the title can read "se laver".
  ASSERT_TRUE(b.etat.ChangerVoix(vPronominale));
  EXPECT_EQ(U(b.Page().Titre), "se laver");
  EXPECT_EQ(U(TBanc("s'absenter").Page().Titre), "s'absenter");
  TBanc r("céder", 0, true);
  EXPECT_NE(U(r.Page().Affichage).find("orthographe rectifiée (1990)"), std::string::npos);
  // With rectified spelling "céder" takes è in the future.
  EXPECT_EQ(Lignes(r.Page(), TpIndFsi)[0], "je cèderai");
}

// Every tense is on the page once, whatever the number of columns.
TEST(PageVerbe, DispositionSansOubli) {
  // The layout is checked at four and two columns.
  for (int colonnes : {4, 2}) {
    std::multiset<int> vus;
    for (const TBande& bande : DispositionPage(colonnes)) {
      // The widths of each band's mood blocks must add up to the column count, and no row may be
      // wider than its block.
      int largeur = 0;
      for (const TBlocMode& bloc : bande) {
        largeur += bloc.Colonnes;
        for (const auto& rangee : bloc.Rangees) {
          EXPECT_LE(static_cast<int>(rangee.size()), bloc.Colonnes);
          for (int t : rangee)
            if (t >= 0) {
              vus.insert(t);
              EXPECT_EQ(ModeDuTemps(t), bloc.Mode) << t;
            }
        }
      }
      EXPECT_EQ(largeur, colonnes);
    }
    // Counting through a multiset catches a tense placed twice as well as one left out.
    EXPECT_EQ(vus.size(), static_cast<std::size_t>(NbTemps)) << colonnes;
    for (int t = 0; t < NbTemps; ++t) EXPECT_EQ(vus.count(t), 1u) << colonnes << " " << t;
  }
}

TEST(PageVerbe, EntreeDuLexique) {
  const TLexique& l = Lexique();
  TMoteurCnj m;
  m.InfoEtre = l.InfoEtre();
  // Positions below zero or from Nombre() up are refused.
  EXPECT_FALSE(ChargerEntree(m, l, -1));
  EXPECT_FALSE(ChargerEntree(m, l, l.Nombre()));
  ASSERT_TRUE(ChargerEntree(m, l, l.Position(W("méfier (se)"))));
  EXPECT_EQ(m.Voix, vPronominale);
  // Without a typed text, loading a lexicon entry sets the pronominal voice of "méfier (se)"
  // itself.
  EXPECT_EQ(Cel(m, TpIndPre, 0), "je    me   méfie");
  // The first of two conjugations.
  ASSERT_TRUE(ChargerEntree(m, l, l.Position("payer")));
  // Of the two conjugations of "payer", the "paie" one is loaded.
  EXPECT_EQ(Cel(m, TpIndPre, 0), "je    paie");
}

// --- Copy -------------------------------------------------------------------------

TEST(Copie, TexteDesTempsMontres) {
  TBanc b("pleuvoir");
  // The copied text is the title, the display line, a blank line, then "Mood — Tense" and its
  // lines; the two empty person lines of "pleuvoir" are left out.
  const std::string texte = U(TexteTableaux(b.Page(), {TpIndPre}));
  EXPECT_EQ(texte,
            "pleuvoir\nVoix active, auxiliaire avoir, forme affirmative, pronoms masculins, orthographe "
            "traditionnelle\n\nIndicatif — Présent\nil pleut\n");
  // The order of the page, whatever the order asked.
  const std::string deux = U(TexteTableaux(TBanc("aimer").Page(), {TpIndPco, TpIndPre}));
  // Tenses come out in page order even when asked in another order.
  EXPECT_LT(deux.find("Indicatif — Présent"), deux.find("Indicatif — Passé composé"));
}

TEST(Copie, HtmlUneTableParMode) {
  TBanc b("aimer");
  std::vector<int> tous;
  for (int t = 0; t < NbTemps; ++t) tous.push_back(t);
  // All tenses at once: one table per mood and one cell per tense, each mood headed across four
  // columns.
  const std::string html = U(HtmlTableaux(b.Page(), tous));
  auto compter = [&](const std::string& motif) {
    std::size_t n = 0;
    for (auto i = html.find(motif); i != std::string::npos; i = html.find(motif, i + 1)) ++n;
    return n;
  };
  EXPECT_EQ(compter("<table"), 6u);
  EXPECT_EQ(compter("<td"), static_cast<std::size_t>(NbTemps));
  EXPECT_NE(html.find("<th colspan=\"4\" align=\"left\">Indicatif</th>"), std::string::npos);
  EXPECT_NE(html.find("<b>Présent</b><br>j'aime<br>tu aimes"), std::string::npos);
  // One mood of the view by mood: its four tenses on one row.
  const std::string sub = U(HtmlTableaux(b.Page(), {TpSubPre, TpSubImp, TpSubPas, TpSubPqp}));
  EXPECT_NE(sub.find("colspan=\"4\""), std::string::npos);
  EXPECT_EQ(sub.find("Indicatif"), std::string::npos);
  // The five characters &, <, >, " become entities.
  EXPECT_EQ(EchapperHtml("a<b & \"c\">"), "a&lt;b &amp; &quot;c&quot;&gt;");
}

// --- Worksheets -------------------------------------------------------------------

TParamTest Modeles(TParamTest p, std::initializer_list<int> modeles) {
  for (int g = 1; g <= 3; ++g)
    for (int m = 0; m < 256; ++m) p.ChoisirModele(g, m, false);
  for (int m : modeles) p.ChoisirModele(GroupeModele(m), m);
  return p;
}

// Fixes the lexicon and the second argument so that tests vary only the exercise, options, count
// and seed.
TResultatFiche Fiche(TExerciceFiche ex, const TParamTest& o, int n, std::uint32_t graine) {
  return ComposerFiche(Lexique(), 0, ex, o, n, graine);
}

TEST(Fiche, MemeGraineMemeFiche) {
  for (auto [ex, o] : {std::pair{TExerciceFiche::Conjuguer, ParamTestCnDefaut()},
                       std::pair{TExerciceFiche::Identifier, ParamTestIdDefaut()},
                       std::pair{TExerciceFiche::Classer, ParamTestClDefaut()}}) {
    // The same seed gives the same statements and answers; seed 43 must give a different sheet.
    const TResultatFiche a = Fiche(ex, o, 20, 42), b = Fiche(ex, o, 20, 42), c = Fiche(ex, o, 20, 43);
    ASSERT_EQ(a.Code, TirageReussi);
    ASSERT_EQ(a.Fiche.Questions.size(), 20u);
    std::vector<std::string> ea, eb, ec;
    for (const auto& q : a.Fiche.Questions) ea.push_back(q.Enonce + q.Reponse);
    for (const auto& q : b.Fiche.Questions) eb.push_back(q.Enonce + q.Reponse);
    for (const auto& q : c.Fiche.Questions) ec.push_back(q.Enonce + q.Reponse);
    EXPECT_EQ(ea, eb);
    EXPECT_NE(ea, ec);
    EXPECT_EQ(a.Fiche.Graine, 42u);
    // Drawn, not listed: the verbs do not come in the lexicon's (alphabetical) order.
    std::vector<int> verbes;
    for (const auto& q : a.Fiche.Questions) verbes.push_back(q.Verbe);
    // A sorted list would mean verbs were taken in lexicon order rather than drawn.
    EXPECT_FALSE(std::is_sorted(verbes.begin(), verbes.end())) << ea.front();
  }
}

// Each answer of the key answers its question, in the verb's own tables.
TEST(Fiche, ConjugaisonCorrigee) {
  // One hundred conjugation questions with seed 7, each checked against a fresh active conjugation
  // of its own verb.
  const TResultatFiche r = Fiche(TExerciceFiche::Conjuguer, ParamTestCnDefaut(), 100, 7);
  ASSERT_EQ(r.Fiche.Questions.size(), 100u);
  std::set<int> verbes;
  TMoteurCnj m;
  m.InfoEtre = Lexique().InfoEtre();
  for (const TQuestionFiche& q : r.Fiche.Questions) {
    verbes.insert(q.Verbe);
    ASSERT_GE(q.Temps, 0);
    ASSERT_GE(q.Personne, 0);
    EXPECT_TRUE(EstModePersonnel(q.Temps));
    m.VerbeCourant = Lexique().InfoVerbeIndex(q.Verbe);
    m.Voix = vActive;
    m.ConjuguerVerbe(m.VerbeCourant);
    // The answer must equal the grid cell made readable, and the statement must equal the
    // designation built from infinitive, tense and person.
    EXPECT_EQ(U(q.Reponse), U(PhraseLisible(m.GrilleCnj[q.Temps][q.Personne].Vue()))) << U(q.Enonce);
    EXPECT_EQ(q.Enonce, DesignationQuestion(Lexique().Infinitif(q.Verbe), q.Temps, q.Personne));
    EXPECT_TRUE(q.Champs.empty());
  }
  // The fixture offers more than a hundred drawable verbs: most come once.
  EXPECT_GT(verbes.size(), 60u);
}

TEST(Fiche, ConjugaisonALaSeulePersonnePermise) {
  TParamTest o = ParamTestCnDefaut();
  // The persons byte as a bit mask: only bit pTu set, so each question must ask for "tu".
  o.DefinirOctet(TParamTest::OfsPersonnes, 1u << pTu);
  const TResultatFiche r = Fiche(TExerciceFiche::Conjuguer, o, 30, 3);
  ASSERT_EQ(r.Code, TirageReussi);
  for (const TQuestionFiche& q : r.Fiche.Questions) {
    EXPECT_EQ(q.Personne, pTu);
    EXPECT_NE(U(q.Enonce).find("2° personne du singulier"), std::string::npos) << U(q.Enonce);
  }
  // A list of two verbs: every question differs while the options allow it.
  const TResultatFiche d = Fiche(TExerciceFiche::Conjuguer, Modeles(ParamTestCnDefaut(), {24}), 40, 9);
  ASSERT_EQ(d.Code, TirageReussi);
  std::set<std::string> enonces;
  for (const auto& q : d.Fiche.Questions) enonces.insert(q.Enonce);
  EXPECT_GE(enonces.size(), 38u);
}

TEST(Fiche, IdentificationEtSesAutresLectures) {
  TParamTest o = ParamTestIdDefaut();
  // Setting this word to 1 asks for one person at a time: such questions hold one form and four
  // answer fields, and infinitives or participles hold three.
  o.DefinirMot(TParamTest::OfsUnePersonne, 1);
  const TResultatFiche r = Fiche(TExerciceFiche::Identifier, o, 100, 11);
  ASSERT_EQ(r.Fiche.Questions.size(), 100u);
  TMoteurCnj m;
  m.InfoEtre = Lexique().InfoEtre();
  bool variante = false;
  for (const TQuestionFiche& q : r.Fiche.Questions) {
    m.VerbeCourant = Lexique().InfoVerbeIndex(q.Verbe);
    m.Voix = vActive;
    m.ConjuguerVerbe(m.VerbeCourant);
    if (q.Personne >= 0) {
      ASSERT_EQ(q.Formes.size(), 1u);
      EXPECT_EQ(q.Formes[0], PhraseLisible(m.GrilleCnj[q.Temps][q.Personne].Vue()));
      EXPECT_EQ(q.Champs.size(), 4u);
      // A variant never repeats the main answer.
      for (const std::string& v : q.Variantes) EXPECT_NE(v, q.Reponse);
      variante = variante || !q.Variantes.empty();
    } else {
      // An infinitive or a participle: its forms, without a person to find.
      EXPECT_FALSE(EstModePersonnel(q.Temps));
      EXPECT_EQ(q.Champs.size(), 3u);
      EXPECT_FALSE(q.Formes.empty());
    }
  }
  // "je finis", "il aima"... read as two tenses somewhere in a hundred.
  EXPECT_TRUE(variante);

  // The whole tense: its forms one a line.
  const TResultatFiche t = Fiche(TExerciceFiche::Identifier, ParamTestIdDefaut(), 10, 5);
  for (const TQuestionFiche& q : t.Fiche.Questions) {
    EXPECT_EQ(q.Personne, -1);
    EXPECT_GE(q.Formes.size(), 1u);
    EXPECT_EQ(q.Reponse, DesignationQuestion(Lexique().Infinitif(q.Verbe), q.Temps, -1));
  }
}

TEST(Fiche, ClassementSansDoublonEtListeCourte) {
  const TResultatFiche r = Fiche(TExerciceFiche::Classer, ParamTestClDefaut(), 60, 2);
  ASSERT_EQ(r.Fiche.Questions.size(), 60u);
  EXPECT_FALSE(r.Incomplete);
  std::set<int> verbes;
  for (const TQuestionFiche& q : r.Fiche.Questions) {
    // insert's second is false on a repeated verb, so each verb appears once.
    EXPECT_TRUE(verbes.insert(q.Verbe).second) << U(q.Enonce);
    const int g = GroupeModele(Lexique().ParamVerbe(q.Verbe).VbType);
    EXPECT_EQ(U(q.Reponse), std::to_string(g) + "° groupe");
    // size() counts bytes, so a statement holds at most 18 bytes.
    EXPECT_LE(q.Enonce.size(), 18u);
  }
  // Models 22 and 24: five verbs, every one on the sheet, once.
  const TResultatFiche c = Fiche(TExerciceFiche::Classer, Modeles(ParamTestClDefaut(), {22, 24}), 10, 4);
  EXPECT_EQ(c.Code, TirageReussi);
  EXPECT_TRUE(c.Incomplete);
  EXPECT_EQ(c.Fiche.Questions.size(), 5u);
}

TEST(Fiche, OptionsSansVerbeEtNombreBorne) {
  for (auto ex : {TExerciceFiche::Conjuguer, TExerciceFiche::Identifier, TExerciceFiche::Classer}) {
    // Options that leave no model give a failure code and an empty sheet for every exercise.
    const TResultatFiche r = Fiche(ex, Modeles(ParamTestCnDefaut(), {}), 10, 1);
    EXPECT_EQ(r.Code, TirageSansVerbe);
    EXPECT_TRUE(r.Fiche.Questions.empty());
  }
  // The question count is clamped: 1 gives the minimum and 1000 gives the maximum.
  EXPECT_EQ(Fiche(TExerciceFiche::Conjuguer, ParamTestCnDefaut(), 1, 1).Fiche.Questions.size(),
            static_cast<std::size_t>(QuestionsFicheMin));
  EXPECT_EQ(Fiche(TExerciceFiche::Classer, ParamTestClDefaut(), 1000, 1).Fiche.Questions.size(),
            static_cast<std::size_t>(QuestionsFicheMax));
}

// --- Booklets --------------------------------------------------------------------

TEST(Livret, ListeRefuseeOuTitree) {
  // From 1 to 500 verbs a booklet is allowed (empty refusal); 0 and 501 or more are refused, with
  // counts grouped by a space and "\r" between the two sentences.
  EXPECT_EQ(RefusLivret(1), "");
  EXPECT_EQ(RefusLivret(500), "");
  EXPECT_EQ(U(RefusLivret(501)),
            "La liste compte 501 verbes ; un livret en imprime 500 au plus.\rRéduisez la liste "
            "par une recherche (modèle ou critères)");
  EXPECT_NE(U(RefusLivret(9760)).find("9 760 verbes"), std::string::npos);
  EXPECT_NE(RefusLivret(0), "");
  // An entry's pronoun in parentheses moves before the infinitive in the title.
  EXPECT_EQ(U(TitreEntree(W("méfier (se)"))), "se méfier");
  EXPECT_EQ(U(TitreEntree(W("absenter (s')"))), "s'absenter");
  // The entry's page: an impersonal verb keeps "il" in a feminine booklet.
  const TPageVerbe p = PageEntree(Lexique(), Lexique().Position("pleuvoir"), false, true, FpNegative);
  EXPECT_EQ(Lignes(p, TpIndPre), (std::vector<std::string>{"", "", "il ne pleut pas"}));
  EXPECT_EQ(Lignes(PageEntree(Lexique(), Lexique().Position("aimer"), false, true), TpIndPre)[2],
            "elle aime");
}

// --- Footer -----------------------------------------------------------------------

TEST(Pied, DateEtPage) {
  // Day 1 is written "1er"; a month outside 1 to 12 gives an empty string.
  EXPECT_EQ(U(DateEnLettres(2025, 5, 1)), "1er mai 2025");
  EXPECT_EQ(U(DateEnLettres(2024, 12, 13)), "13 décembre 2024");
  EXPECT_EQ(U(DateEnLettres(2024, 2, 29)), "29 février 2024");
  EXPECT_EQ(DateEnLettres(2024, 13, 1), "");
  EXPECT_EQ(NumeroPage(3, 12), "page 3 sur 12");
}

// --- A document written beside its place -----------------------------------------

std::string Lire(const std::string& chemin) {
  // Reads the whole file as bytes; a file that can't be opened gives an empty string.
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Entry names in the folder without "." and ".."; an unreadable folder gives an empty set.
std::set<std::string> Contenu(const std::string& dossier) {
  std::set<std::string> r;
  if (DIR* d = opendir(dossier.c_str())) {
    while (dirent* e = readdir(d))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") r.insert(e->d_name);
    closedir(d);
  }
  return r;
}

// The temporary stream closes at the end of the statement, so the file is complete on return.
void Ecrire(const std::string& chemin, const std::string& texte) { std::ofstream(chemin) << texte; }

TEST(FichierSortie, EcritPuisNomme) {
  const std::string d = DossierTemporaire();
  TFichierSortie f;
  ASSERT_TRUE(f.Ouvrir(d + "fiche.pdf", false)) << U(f.Message());
  // Nothing shows under the document's name while it is written.
  EXPECT_TRUE(Contenu(d).empty());
  ASSERT_TRUE(f.Ecrire("%PDF", 4));
  ASSERT_TRUE(f.Valider()) << U(f.Message());
  EXPECT_EQ(Lire(d + "fiche.pdf"), "%PDF");
  // After Valider, only the document remains in the folder.
  EXPECT_EQ(Contenu(d), (std::set<std::string>{"fiche.pdf"}));
}

struct TCasRefus {
  const char* nom;
  // Relative to a fresh temporary folder.
  const char* chemin;  // in the test's folder, which holds "existe" and "dossier/"
  bool remplacer;
  const char* message;  // its beginning
};

const TCasRefus kRefus[] = {
    {"dossier_absent", "absent/fiche.pdf", false, "Le dossier « "},
    {"fichier_pour_dossier", "existe/fiche.pdf", false, "« "},
    {"fichier_existant", "existe", false, "Le fichier « "},
    {"dossier_pour_fichier", "dossier", true, "« "},
    {"sans_nom", "dossier/", false, "Aucun nom de fichier"},
};

class RefusTest : public ::testing::TestWithParam<TCasRefus> {};

TEST_P(RefusTest, RienNEstTouche) {
  const TCasRefus& c = GetParam();
  const std::string d = DossierTemporaire();
  Ecrire(d + "existe", "ancien");
  mkdir((d + "dossier").c_str(), 0755);
  TFichierSortie f;
  EXPECT_FALSE(f.Ouvrir(d + c.chemin, c.remplacer));
  // rfind at position 0 checks that the message begins with the expected text.
  EXPECT_EQ(U(f.Message()).rfind(c.message, 0), 0u) << U(f.Message());
  EXPECT_FALSE(f.Valider());
  // After each refusal the folder and the old file's content are exactly as set up.
  EXPECT_EQ(Contenu(d), (std::set<std::string>{"existe", "dossier"}));
  EXPECT_EQ(Lire(d + "existe"), "ancien");
}

INSTANTIATE_TEST_SUITE_P(FichierSortie, RefusTest, ::testing::ValuesIn(kRefus),
                         [](const ::testing::TestParamInfo<TCasRefus>& i) {
                           return std::string(i.param.nom);
                         });

TEST(FichierSortie, RemplaceEntierOuPasDuTout) {
  const std::string d = DossierTemporaire();
  Ecrire(d + "fiche.pdf", "ancien");
  {
    TFichierSortie f;
    ASSERT_TRUE(f.Ouvrir(d + "fiche.pdf", true));
    f.Ecrire("moitié", 6);
    // A write that failed on the way (the disk is full): the old file stays.
    f.Echouer(ENOSPC);
    EXPECT_FALSE(f.Ecrire("encore", 6));
    EXPECT_FALSE(f.Valider());
    EXPECT_EQ(U(f.Message()),
              "Le fichier « " + d + "fiche.pdf » n'a pas été écrit (plus de place sur le disque)");
  }
  EXPECT_EQ(Lire(d + "fiche.pdf"), "ancien");
  {
    // Given up (a cancelled booklet): nothing was written.
    TFichierSortie f;
    ASSERT_TRUE(f.Ouvrir(d + "fiche.pdf", true));
    // f is destroyed without Valider, and the old content stays.
    f.Ecrire("neuf", 4);
  }
  EXPECT_EQ(Lire(d + "fiche.pdf"), "ancien");
  TFichierSortie f;
  ASSERT_TRUE(f.Ouvrir(d + "fiche.pdf", true));
  f.Ecrire("neuf", 4);
  ASSERT_TRUE(f.Valider());
  EXPECT_EQ(Lire(d + "fiche.pdf"), "neuf");
  // A successful replacement leaves only the new file, with no leftover beside it.
  EXPECT_EQ(Contenu(d), (std::set<std::string>{"fiche.pdf"}));
}

// A file that appears while the document is written is not replaced.
TEST(FichierSortie, FichierApparuEntreTemps) {
  const std::string d = DossierTemporaire();
  TFichierSortie f;
  ASSERT_TRUE(f.Ouvrir(d + "fiche.pdf", false));
  f.Ecrire("neuf", 4);
  // Opened without replacing, so a file created meanwhile under the same name makes Valider fail
  // and keeps the newcomer's content.
  Ecrire(d + "fiche.pdf", "autre");
  EXPECT_FALSE(f.Valider());
  EXPECT_NE(U(f.Message()).find("existe déjà"), std::string::npos);
  EXPECT_EQ(Lire(d + "fiche.pdf"), "autre");
  EXPECT_EQ(Contenu(d), (std::set<std::string>{"fiche.pdf"}));
}

}  // namespace
}  // namespace rorur::test
