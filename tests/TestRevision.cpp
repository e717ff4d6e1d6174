// The exercises and the record of answers: what each exercise records of an
// answer (and what it does not), the Leitner boxes, and the review of past
// mistakes that asks them again before the usual draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "Fixture.h"
#include "exercises/ExClassement.h"
#include "exercises/ExConjugaison.h"
#include "exercises/ExIdentification.h"
#include "history/Historique.h"
#include "history/Leitner.h"

namespace rorur::test {
namespace {

// ---------------------------------------------------------------------------
// The boxes

struct TCasLeitner {
  // nullopt means the item was never answered wrongly and so has no box yet.
  const char* nom;
  std::optional<TEtatLeitner> avant;
  bool juste;
  std::int64_t jour;
  // nullopt means nothing is to be kept for the item.
  std::optional<TEtatLeitner> apres;
};

class Leitner : public ::testing::TestWithParam<TCasLeitner> {};

// Maps a box state, a verdict and the answer's day to the new state.
TEST_P(Leitner, ApresUneReponse) {
  const auto& c = GetParam();
  EXPECT_EQ(ApresReponse(c.avant, c.juste, c.jour), c.apres);
}

// A correct answer on or after the due day moves box b to b+1, due on the answer day plus the new
// box's interval: {1,11} answered on day 11 gives {2,13}, and {2,13} answered late on day 20 gives
// {3,24}. A correct answer before the due day changes nothing. Any wrong answer returns the item
// to box 1, due the next day. A correct answer in box 5 gives BoiteAcquise and keeps the old day.
INSTANTIATE_TEST_SUITE_P(
    Cas, Leitner,
    ::testing::Values(
        TCasLeitner{"erreur_nouvelle", std::nullopt, false, 10, TEtatLeitner{1, 11}},
        TCasLeitner{"juste_sans_erreur_passee", std::nullopt, true, 10, std::nullopt},
        TCasLeitner{"juste_a_l_echeance", TEtatLeitner{1, 11}, true, 11, TEtatLeitner{2, 13}},
        TCasLeitner{"juste_avant_l_echeance", TEtatLeitner{1, 11}, true, 10, TEtatLeitner{1, 11}},
        TCasLeitner{"juste_en_retard", TEtatLeitner{2, 13}, true, 20, TEtatLeitner{3, 24}},
        TCasLeitner{"boite_4_vers_5", TEtatLeitner{4, 30}, true, 30, TEtatLeitner{5, 46}},
        TCasLeitner{"erreur_en_boite_4", TEtatLeitner{4, 30}, false, 25, TEtatLeitner{1, 26}},
        TCasLeitner{"erreur_pas_encore_due", TEtatLeitner{2, 13}, false, 12, TEtatLeitner{1, 13}},
        TCasLeitner{"juste_en_boite_5_acquis", TEtatLeitner{5, 40}, true, 40, TEtatLeitner{BoiteAcquise, 40}},
        TCasLeitner{"acquis_reste_acquis", TEtatLeitner{BoiteAcquise, 40}, true, 100,
                    TEtatLeitner{BoiteAcquise, 40}},
        TCasLeitner{"erreur_sur_un_acquis", TEtatLeitner{BoiteAcquise, 40}, false, 100,
                    TEtatLeitner{1, 101}}),
    [](const ::testing::TestParamInfo<TCasLeitner>& i) { return std::string(i.param.nom); });

// Intervals double from box 1 to box 5. An acquired item is never due; any other item is due from
// its day onward.
TEST(Leitner, Intervalles) {
  EXPECT_EQ((std::vector<int>{IntervalleLeitner(1), IntervalleLeitner(2), IntervalleLeitner(3),
                              IntervalleLeitner(4), IntervalleLeitner(5)}),
            (std::vector<int>{1, 2, 4, 8, 16}));
  EXPECT_FALSE(EstDu(TEtatLeitner{BoiteAcquise, 0}, 1000));
  EXPECT_TRUE(EstDu(TEtatLeitner{3, 10}, 10));
  EXPECT_FALSE(EstDu(TEtatLeitner{3, 10}, 9));
}

// ---------------------------------------------------------------------------
// What the exercises record

// Keeps what the exercises tell it; offers a fixed list of items to review.
class TJournalTest : public TJournalExercices {
 public:
  // Keeps each recorded answer in order so the tests can read them back.
  void Noter(const TReponseNotee& r) override { notes.push_back(r); }
  // Returns the listed items of the given exercise, in list order and at most maximum of them; it
  // ignores the day, so the same items stay due every time it is asked.
  std::vector<TElementRevision> ElementsDus(TOptionTest exercice, std::int64_t, int maximum) override {
    std::vector<TElementRevision> r;
    for (const auto& [ex, e] : dus)
      if (ex == exercice && static_cast<int>(r.size()) < maximum) r.push_back(e);
    return r;
  }
  bool Enregistre() const override { return true; }
  std::vector<TReponseNotee> notes;
  std::vector<std::pair<TOptionTest, TElementRevision>> dus;
};

struct TBanc {
  // Members are built in declaration order, so moteur and generateur exist before tirage receives
  // them. The seed lambda returns 0, 1, 2, … on successive calls, which makes every draw
  // repeatable.
  explicit TBanc(const TLexique& l) : tirage(l, moteur, generateur, [this] { return graine++; }) {
    moteur.InfoEtre = l.InfoEtre();
  }
  std::uint32_t graine = 0;
  TMoteurCnj moteur;
  TGenerateur generateur;
  TTirage tirage;
};

class Enregistrement : public ::testing::Test {
 protected:
  template <class TEx>
  void Brancher(TEx& ex) {
    // The exercise records into the test journal and reads time from the fixture's maintenant, so
    // tests move the clock by changing that field.
    ex.Cadre.Journal = &journal;
    ex.Cadre.Horloge = [this] { return maintenant; };
    ex.Cadre.Ouvrir();
  }
  TBanc banc{Lexique()};
  TJournalTest journal;
  // An instant in milliseconds; adding 3000 to it gives the Instant expected on the first record.
  std::int64_t maintenant = 1'700'000'000'000;
};

TEST_F(Enregistrement, ConjugaisonChaqueReponseJugee) {
  TExerciceConjugaison ex(banc.tirage);
  Brancher(ex);
  const TParamTest options = ParamTestCnDefaut();
  ASSERT_EQ(ex.NouveauTest(options), TirageReussi);
  // 3 s pass between the draw and the first judged answer, so that answer records 3000 ms.
  maintenant += 3000;
  // Blank input is not judged, and not judged means not recorded.
  ex.Corriger("   ");  // not judged: nothing recorded
  EXPECT_TRUE(journal.notes.empty());
  ex.Corriger("zzz zzz");
  maintenant += 2000;
  // This answer comes 5000 ms after the draw, and its record shows 5000 rather than 2000:
  // durations run from the question, not from the previous answer.
  ex.Corriger(ex.TexteAttendu());
  // Once a correct answer ends the question, further answers add no record.
  ex.Corriger(ex.TexteAttendu());  // the test is over: not recorded again
  ASSERT_EQ(journal.notes.size(), 2u);
  const TReponseNotee& faux = journal.notes[0];
  EXPECT_EQ(faux.Exercice, otCn);
  EXPECT_EQ(faux.Verbe, Lexique().Infinitif(banc.tirage.VerbeQuestion));
  EXPECT_EQ(faux.Groupe, GroupeModele(Lexique().ParamVerbe(banc.tirage.VerbeQuestion).VbType));
  EXPECT_EQ(faux.Temps, banc.tirage.TempsQuestion);
  EXPECT_EQ(faux.Personne, banc.tirage.PersonneQuestion);
  EXPECT_EQ(faux.Voix, vActive);
  EXPECT_EQ(faux.Forme, 0);
  EXPECT_EQ(faux.Reponse, "zzz zzz");
  EXPECT_EQ(faux.Verdict, TVerdict::Faux);
  EXPECT_GT(faux.Diagnostic, 0);
  EXPECT_NE(faux.Genre, TGenreErreur::Aucune);  // what it is depends on the question drawn
  EXPECT_EQ(faux.DureeMs, 3000);
  EXPECT_EQ(faux.Instant, 1'700'000'003'000);
  EXPECT_FALSE(faux.Revision);
  // The recorded options are the option bytes followed by one more byte for the 1990 spelling.
  std::vector<std::uint8_t> attendues(options.Octets.begin(), options.Octets.end());
  attendues.push_back(0);  // the 1990 spelling, off
  EXPECT_EQ(faux.Options, attendues);
  EXPECT_EQ(journal.notes[1].Verdict, TVerdict::Juste);
  EXPECT_EQ(journal.notes[1].Diagnostic, 0);
  EXPECT_EQ(journal.notes[1].Genre, TGenreErreur::Aucune);
  EXPECT_EQ(journal.notes[1].DureeMs, 5000);

  // The solution asked for is a mistake; nothing after it.
  ASSERT_EQ(ex.NouveauTest(options), TirageReussi);
  // Asking for the solution records a Solution verdict with an empty answer and a duration of 0,
  // because the clock has not moved since the draw. It also ends the question, so the following
  // correct answer adds nothing.
  ex.Solution();
  ex.Corriger(ex.TexteAttendu());
  ASSERT_EQ(journal.notes.size(), 3u);
  EXPECT_EQ(journal.notes[2].Verdict, TVerdict::Solution);
  EXPECT_EQ(journal.notes[2].Reponse, "");
  EXPECT_EQ(journal.notes[2].DureeMs, 0);
}

TEST_F(Enregistrement, IdentificationSeulementLesReponsesJugees) {
  TExerciceIdentification ex(banc.tirage);
  Brancher(ex);
  TParamTest o = ParamTestIdDefaut();
  // With this option the question may ask for a single person; when it asks for a whole tense, the
  // record's Personne is -1.
  o.DefinirMot(TParamTest::OfsUnePersonne, 1);
  ASSERT_EQ(ex.NouveauTest(o), TirageReussi);
  const TReponse a = ex.Attendue();
  auto corriger = [&](TReponse r) { return ex.Corriger(r, ListeTempsDuMode(r.RepMode)); };
  // Fields left empty or misspelt are not answers yet.
  corriger({a.RepInfinitif, "", a.RepTemps, a.RepPersonne, ""});
  corriger({a.RepInfinitif, "indicatf", a.RepTemps, a.RepPersonne, ""});
  EXPECT_TRUE(journal.notes.empty());
  corriger({"zzzer", a.RepMode, a.RepTemps, a.RepPersonne, ""});
  corriger({a.RepInfinitif, a.RepMode, a.RepTemps, a.RepPersonne, ""});
  ASSERT_EQ(journal.notes.size(), 2u);
  EXPECT_EQ(journal.notes[0].Exercice, otId);
  EXPECT_EQ(journal.notes[0].Verdict, TVerdict::Faux);
  // For a wrong identification, Diagnostic holds the index of the wrong field, here the
  // infinitive.
  EXPECT_EQ(journal.notes[0].Diagnostic, static_cast<int>(TChampId::Infinitif));
  // The recorded answer joins the fields with " | "; only its first three fields are compared.
  const std::string joint = "zzzer | " + a.RepMode + " | " + a.RepTemps;
  EXPECT_EQ(journal.notes[0].Reponse.substr(0, joint.size()), joint);
  EXPECT_EQ(journal.notes[1].Verdict, TVerdict::Juste);
  EXPECT_EQ(journal.notes[1].Temps, banc.tirage.TempsQuestion);
  EXPECT_EQ(journal.notes[1].Personne, ex.QuestionPersonne() ? banc.tirage.PersonneQuestion : -1);
}

TEST_F(Enregistrement, IdentificationGenreDeLErreur) {
  // A wrong person alone, a wrong tense, a wrong accent on the infinitive.
  TExerciceIdentification ex(banc.tirage);
  Brancher(ex);
  // The review asks exactly this question.
  journal.dus = {{otId, {"aimer", TpIndPre, pJe, vActive, 1}}};
  ex.Cadre.Revision = true;
  ASSERT_EQ(ex.NouveauTest(ParamTestIdDefaut()), TirageReussi);
  ASSERT_EQ(U(ex.Attendue().RepInfinitif), "aimer");
  const TReponse a = ex.Attendue();
  auto corriger = [&](const std::string& inf, const std::string& temps, const std::string& personne) {
    ex.Corriger({W(inf), a.RepMode, W(temps), W(personne), ""}, ListeTempsDuMode(a.RepMode));
    return journal.notes.back();
  };
  // Right tense but wrong person gives Personne. A wrong tense gives AutreCellule. A different
  // accent on the infinitive gives Orthographe.
  EXPECT_EQ(corriger("aimer", "Présent", "2° personne du pluriel").Genre, TGenreErreur::Personne);
  EXPECT_EQ(corriger("aimer", "Imparfait", "1° personne du singulier").Genre, TGenreErreur::AutreCellule);
  EXPECT_EQ(corriger("aimér", "Présent", "1° personne du singulier").Genre, TGenreErreur::Orthographe);
  // A wrong answer does not end the question, so all three wrong answers are recorded.
  EXPECT_EQ(journal.notes.size(), 3u);
}

TEST_F(Enregistrement, ClassementChaqueVerbeUneFoisParPlace) {
  TExerciceClassement ex(banc.tirage);
  Brancher(ex);
  ASSERT_EQ(ex.NouveauTest(ParamTestClDefaut()), TirageReussi);
  // Box 0 holds the verbs not yet classified.
  const std::size_t n = ex.Boites[0].size();
  ASSERT_GE(n, 3u);
  // While box 0 still holds verbs, Corriger judges nothing.
  ex.Corriger();  // box 0 not empty: nothing judged
  EXPECT_TRUE(journal.notes.empty());
  while (!ex.Boites[0].empty()) ex.Deplacer(0, 0, 1);
  ex.Corriger();
  ASSERT_EQ(journal.notes.size(), n);
  std::size_t justes = 0;
  for (const auto& note : journal.notes) {
    EXPECT_EQ(note.Exercice, otCl);
    EXPECT_EQ(note.Temps, -1);
    EXPECT_EQ(note.Forme, -1);
    EXPECT_EQ(note.Reponse, "1");
    // A verb placed in box 1 is judged Juste only when it belongs to group 1.
    EXPECT_EQ(note.Verdict, note.Groupe == 1 ? TVerdict::Juste : TVerdict::Faux);
    // A misplaced verb is shown with a trailing '.', which the record leaves out.
    EXPECT_NE(note.Verbe.back(), '.');  // the mark of a misplaced verb is not part of it
    justes += note.Groupe == 1;
  }
  // If every verb drawn is of group 1, no verb is misplaced and the rest cannot run.
  if (justes == n) GTEST_SKIP() << "tous du premier groupe";
  // Placements already judged and not moved since are not recorded again.
  ex.Corriger();  // nothing moved: nothing new
  EXPECT_EQ(journal.notes.size(), n);
  // A misplaced verb moved to its group is judged again.
  auto& boite = ex.Boites[1];
  const auto mal = std::find_if(boite.begin(), boite.end(), [](const auto& i) { return i.Marque(); });
  ASSERT_NE(mal, boite.end());
  const int g = TExerciceClassement::Groupe(*mal);
  // Deplacer takes a source box, an index in it and a target box; here the verb goes to its own
  // group's box.
  ex.Deplacer(1, static_cast<int>(mal - boite.begin()), g);
  ex.Corriger();
  ASSERT_EQ(journal.notes.size(), n + 1);
  // The recorded answer is the number of the box chosen, as text.
  EXPECT_EQ(journal.notes.back().Reponse, std::to_string(g));
  EXPECT_EQ(journal.notes.back().Verdict, TVerdict::Juste);
}

TEST_F(Enregistrement, ClassementSolution) {
  TExerciceClassement ex(banc.tirage);
  Brancher(ex);
  ASSERT_EQ(ex.NouveauTest(ParamTestClDefaut()), TirageReussi);
  const std::size_t n = ex.Boites[0].size();
  const int g = TExerciceClassement::Groupe(ex.Boites[0][0]);
  // Solution records each verb still in box 0 as Solution and judges the one already placed. Here
  // that gives n-1 Solution records and one Juste record.
  ex.Deplacer(0, 0, g);  // one verb in its box, the others left in box 0
  ex.Solution();
  ASSERT_EQ(journal.notes.size(), n);
  EXPECT_EQ(journal.notes.front().Verdict, TVerdict::Solution);  // box 0 comes first
  EXPECT_EQ(journal.notes.back().Verdict, TVerdict::Juste);
  EXPECT_EQ(journal.notes.back().Reponse, std::to_string(g));
  EXPECT_EQ(std::count_if(journal.notes.begin(), journal.notes.end(),
                          [](const auto& x) { return x.Verdict == TVerdict::Solution; }),
            static_cast<long>(n - 1));
}

TEST_F(Enregistrement, SansJournalRienNeChange) {
  TExerciceConjugaison ex(banc.tirage);
  // Without a journal or a clock the exercise still corrects and scores: one correct answer gives
  // one point.
  ex.Cadre.Ouvrir();
  ASSERT_EQ(ex.NouveauTest(ParamTestCnDefaut()), TirageReussi);
  EXPECT_TRUE(ex.Corriger(ex.TexteAttendu()).Juste);
  EXPECT_EQ(ex.Cadre.Compteur.CptPoint, 1);
}

// ---------------------------------------------------------------------------
// The review

TEST_F(Enregistrement, ConjugaisonRevoitPuisTireCommeDHabitude) {
  // Only the second and fourth items can be asked. The first names a verb this lexicon lacks, and
  // the third belongs to identification, which ElementsDus filters out.
  journal.dus = {{otCn, {W("inconnaître"), TpIndPre, pJe, vActive, 1}},  // not in this lexicon
                 {otCn, {"finir", TpIndPre, pNous, vActive, 1}},
                 {otId, {"aimer", TpIndImp, pTu, vActive, 1}},  // another exercise's
                 {otCn, {"aimer", TpIndImp, pTu, vActive, 2}}};
  TExerciceConjugaison ex(banc.tirage);
  Brancher(ex);
  ex.Cadre.Revision = true;
  // The options would not ask these tenses: the review asks the mistakes as they were.
  TParamTest options = ParamTestCnDefaut();
  // The options allow only the subjunctive, yet the reviewed questions keep their own indicative
  // tenses.
  options.DefinirMot(TParamTest::OfsModes, 2);  // subjunctive only
  ASSERT_EQ(ex.NouveauTest(options), TirageReussi);
  EXPECT_TRUE(ex.Cadre.QuestionRevisee());
  EXPECT_EQ(U(ex.TexteAttendu()), "nous finissons");
  ex.Corriger("nous finissons");
  // Answers to a reviewed question are recorded with Revision set.
  EXPECT_TRUE(journal.notes.back().Revision);
  ASSERT_EQ(ex.NouveauTest(options), TirageReussi);
  EXPECT_EQ(U(ex.TexteAttendu()), "tu aimais");
  // Nothing left to review: the usual draw, under the options.
  ASSERT_EQ(ex.NouveauTest(options), TirageReussi);
  EXPECT_FALSE(ex.Cadre.QuestionRevisee());
  // Once the due items are used up, the review counts as exhausted and the draw obeys the options
  // again, giving a subjunctive tense.
  EXPECT_TRUE(ex.Cadre.RevisionEpuisee());
  EXPECT_EQ(ModeDuTemps(banc.tirage.TempsQuestion), ModeSub);
  ex.Corriger("zzz");
  EXPECT_FALSE(journal.notes.back().Revision);
  // The next opening reviews again what is still due.
  ex.Cadre.Ouvrir();
  ASSERT_EQ(ex.NouveauTest(options), TirageReussi);
  EXPECT_EQ(U(ex.TexteAttendu()), "nous finissons");
}

TEST_F(Enregistrement, RevisionPasseLesQuestionsImpossibles) {
  // A history made with another lexicon: hundreds of verbs this one lacks
  // before the one it has.
  for (int i = 0; i < 700; ++i)
    journal.dus.push_back({otCn, {"zz" + std::to_string(i) + "er", TpIndPre, pJe, vActive, 1}});
  journal.dus.push_back({otCn, {"finir", TpIndImp, pVous, vActive, 1}});
  TExerciceConjugaison ex(banc.tirage);
  Brancher(ex);
  ex.Cadre.Revision = true;
  ASSERT_EQ(ex.NouveauTest(ParamTestCnDefaut()), TirageReussi);
  EXPECT_TRUE(ex.Cadre.QuestionRevisee());
  EXPECT_EQ(U(ex.TexteAttendu()), "vous finissiez");
  ASSERT_EQ(ex.NouveauTest(ParamTestCnDefaut()), TirageReussi);
  EXPECT_TRUE(ex.Cadre.RevisionEpuisee());
}

TEST_F(Enregistrement, IdentificationRevoitUnePersonneOuUnTempsEntier) {
  // Person -1 marks a whole tense. For that item the review asks the whole tense even though the
  // options ask for one person.
  journal.dus = {{otId, {"finir", TpIndPre, -1, vActive, 1}}, {otId, {"aimer", TpIndFsi, pIls, vActive, 1}}};
  TExerciceIdentification ex(banc.tirage);
  Brancher(ex);
  ex.Cadre.Revision = true;
  TParamTest o = ParamTestIdDefaut();
  o.DefinirMot(TParamTest::OfsUnePersonne, 1);  // one person by the options
  ASSERT_EQ(ex.NouveauTest(o), TirageReussi);
  EXPECT_FALSE(ex.QuestionPersonne());  // the item was a whole tense
  // A whole tense lists every person, with the nous row at index 3, and is worth 6 points.
  EXPECT_EQ(ex.Flexion()[3], "nous  finissons");
  EXPECT_EQ(ex.Cadre.NbDePoints, 6);
  ASSERT_EQ(ex.NouveauTest(o), TirageReussi);
  EXPECT_TRUE(ex.QuestionPersonne());
  // A single-person item shows just its form, at index 0.
  EXPECT_EQ(ex.Flexion()[0], "ils   aimeront");
  EXPECT_EQ(ex.Attendue().RepPersonne, LibPersonne(pIls));
}

TEST_F(Enregistrement, ClassementRevoitDAbordPuisComplete) {
  // Classification items have no tense or person, hence -1 for both.
  journal.dus = {{otCl, {"aller", -1, -1, vActive, 1}}, {otCl, {"finir", -1, -1, vActive, 1}}};
  TExerciceClassement ex(banc.tirage);
  Brancher(ex);
  ex.Cadre.Revision = true;
  ASSERT_EQ(ex.NouveauTest(ParamTestClDefaut()), TirageReussi);
  const auto& b = ex.Boites[0];
  // Reviewed verbs come first and are marked Revise. New draws fill the box up to NbVerbesClasser
  // without repeating them.
  ASSERT_EQ(b.size(), static_cast<std::size_t>(NbVerbesClasser));
  EXPECT_EQ(b[0].Texte, "aller");
  EXPECT_EQ(b[1].Texte, "finir");
  EXPECT_TRUE(b[0].Revise);
  EXPECT_FALSE(b[2].Revise);
  for (std::size_t i = 2; i < b.size(); ++i) {
    EXPECT_NE(b[i].Texte, "aller");
    EXPECT_NE(b[i].Texte, "finir");
  }
  ASSERT_EQ(ex.NouveauTest(ParamTestClDefaut()), TirageReussi);
  EXPECT_TRUE(ex.Cadre.RevisionEpuisee());
}

TEST(RevisionDesErreurs, DUnJourALAutreAvecLeFichier) {
  // The exercise and the record together: a mistake made today comes back
  // tomorrow, not today.
  const std::string dossier = DossierTemporaire();
  // A day number times 86,400,000 ms plus 43,200,000 ms (12 h): midday of that day.
  std::int64_t maintenant = JourDeDate({2024, 3, 4}) * 86'400'000 + 43'200'000;
  // The real history, stored in a file in a temporary folder, reads the same clock as the
  // exercise.
  THistorique h(dossier + "historique.sqlite", nullptr, [&] { return maintenant; });
  TBanc banc(Lexique());
  TExerciceConjugaison ex(banc.tirage);
  ex.Cadre.Journal = &h;
  ex.Cadre.Horloge = [&] { return maintenant; };
  ex.Cadre.Revision = true;
  ex.Cadre.Ouvrir();
  const TParamTest options = ParamTestCnDefaut();
  ASSERT_EQ(ex.NouveauTest(options), TirageReussi);
  // A new history has nothing due, so the review is exhausted from the first draw.
  EXPECT_TRUE(ex.Cadre.RevisionEpuisee());
  const std::string attendu = ex.TexteAttendu();
  // A wrong answer puts the item in box 1, due the next day; the solution is then recorded as a
  // second answer.
  ex.Corriger("zzz");
  ex.Solution();
  ex.Cadre.Ouvrir();
  ASSERT_EQ(ex.NouveauTest(options), TirageReussi);
  // Still the same day, so the mistake is not yet due and the draw is the usual one.
  EXPECT_FALSE(ex.Cadre.QuestionRevisee());
  // One day later the item is due and is asked again.
  maintenant += 86'400'000;
  ex.Cadre.Ouvrir();
  ASSERT_EQ(ex.NouveauTest(options), TirageReussi);
  EXPECT_TRUE(ex.Cadre.QuestionRevisee());
  EXPECT_EQ(ex.TexteAttendu(), attendu);
  ex.Corriger(attendu);
  // The correct answer on the due day moves the item to box 2; the wrong answer, the solution and
  // this answer make 3 records.
  EXPECT_EQ(h.Boites(otCn).at(0).first.Boite, 2);
  EXPECT_EQ(h.NombreReponses(), 3);
}

}  // namespace
}  // namespace rorur::test
