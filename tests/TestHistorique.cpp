// The record of answers: where it lives, what an answer leaves in it, the
// summary and its export, erasing, and how the file stands up to a killed
// program, two programs writing at once, damaged files, a newer version and
// places that refuse writing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "Fixture.h"
#include "Processus.h"
#include "history/Historique.h"

namespace rorur::test {
namespace {

class TBoiteTest : public TBoiteMessages {
 public:
  // Records each message instead of showing it and answers Ok. The tests count textes to check
  // that a failure is reported exactly once.
  TBouton Afficher(std::string_view texte, TBoutons, int) override {
    textes.push_back(U(texte));
    return TBouton::Ok;
  }
  std::vector<std::string> textes;
};

// Milliseconds in a day; history instants are in milliseconds, so kLundi + k * kJour is noon k
// days after the Monday.
constexpr std::int64_t kJour = 86'400'000;
// Monday 4 March 2024, noon (UTC: the tests fix the time zone).
const std::int64_t kLundi = JourDeDate({2024, 3, 4}) * kJour + kJour / 2;

// A missing or unreadable file gives an empty string, so tests can compare bytes before and after
// without checking that the file exists.
std::string Lire(const std::string& chemin) {
  std::ifstream in(chemin, std::ios::binary);
  std::ostringstream s;
  if (in) s << in.rdbuf();
  return s.str();
}

void Ecrire(const std::string& chemin, const std::string& octets) {
  // Truncates first, so an empty string leaves an empty file, which FichierVideEstUnHistoriqueNeuf
  // relies on.
  std::ofstream(chemin, std::ios::binary | std::ios::trunc) << octets;
}

bool Existe(const std::string& chemin) {
  struct stat st {};
  return stat(chemin.c_str(), &st) == 0;
}

// A query answered by SQLite itself, beside the program's code.
std::string Sql(const std::string& chemin, const std::string& requete) {
  // Opens read-only, so these checks never change the file; if opening fails, r stays empty.
  // sqlite3_close runs either way, because SQLite can return a handle even when opening fails, and
  // closing a null handle does nothing.
  sqlite3* db = nullptr;
  std::string r;
  if (sqlite3_open_v2(chemin.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_exec(
        db, requete.c_str(),
        [](void* p, int n, char** valeurs, char**) {
          auto& s = *static_cast<std::string*>(p);
          // Columns are joined by '|' and rows by newlines, with NULL written as 'NULL': rows (1,
          // a) and (2, NULL) give '1|a' and '2|NULL' on two lines.
          for (int i = 0; i < n; ++i)
            s += std::string(i ? "|" : (s.empty() ? "" : "\n")) + (valeurs[i] ? valeurs[i] : "NULL");
          return 0;
        },
        &r, nullptr);
  }
  sqlite3_close(db);
  return r;
}
std::int64_t Nombre(const std::string& chemin, const std::string& requete) {
  const std::string s = Sql(chemin, requete);
  // Returns -1 when the query gave no row or the file would not open; with several rows, stoll
  // reads only the first number.
  return s.empty() ? -1 : std::stoll(s);
}

// A fixed answer that tests change field by field. A right verdict gets diagnostic 0 and no error
// kind; any other verdict gets diagnostic 13 and Autre.
TReponseNotee Note(std::string_view verbeUtf8, int temps, int personne, TVerdict verdict,
                   std::int64_t instant, TOptionTest exercice = otCn) {
  TReponseNotee n;
  n.Instant = instant;
  n.Exercice = exercice;
  n.Verbe = W(verbeUtf8);
  n.Groupe = 1;
  n.Temps = temps;
  n.Personne = personne;
  // Stored once in the reglage table; UneReponseEtTousSesChamps expects these bytes back as hex
  // 010700.
  n.Options = {1, 7, 0};
  n.Reponse = "j'aime";
  n.Verdict = verdict;
  n.Diagnostic = verdict == TVerdict::Juste ? 0 : 13;
  n.Genre = verdict == TVerdict::Juste ? TGenreErreur::Aucune : TGenreErreur::Autre;
  n.DureeMs = 4200;
  return n;
}

// The counts of the summary recomputed from the answers themselves: empty
// when they agree row for row.
std::string EcartsDesComptes(const std::string& chemin) {
  // j is the local day number: the instant plus decalage minutes, counted in whole days. j - ((j +
  // 3) % 7) is the Monday of that week, because day 0 (1 January 1970) was a Thursday. For j = 4,
  // (4 + 3) % 7 = 0, so the result is 4, a Monday; for j = 0 it is -3.
  const std::string recalcul =
      "SELECT j - ((j + 3) % 7), exercice, coalesce(temps, -1), groupe, coalesce(forme, -1), count(*),"
      " total(verdict = 1), min(j), max(j) FROM (SELECT *, (instant + decalage * 60000) / 86400000 AS j FROM "
      "reponse)"
      " GROUP BY 1, 2, 3, 4, 5";
  // Per verb: the error kind is 0 for right answers. The diagnostic is kept only for wrong answers
  // of exercise 1 with a positive diagnostic; otherwise it is -1.
  const std::string recalculVerbe =
      "SELECT verbe, CASE verdict WHEN 1 THEN 0 ELSE genre END,"
      " CASE WHEN verdict != 1 AND exercice = 1 AND diagnostic > 0 THEN diagnostic ELSE -1 END,"
      " count(*), total(verdict != 1) FROM reponse GROUP BY 1, 2, 3";
  const std::string comptes =
      "SELECT semaine, exercice, temps, groupe, forme, reponses, justes, premier, dernier FROM compte";
  const std::string comptesVerbe = "SELECT verbe, genre, diagnostic, reponses, erreurs FROM compte_verbe";
  // EXCEPT in both directions yields the rows found on only one side. All four results empty means
  // the stored tables agree row for row with the recomputation.
  return Sql(chemin, recalcul + " EXCEPT " + comptes) + Sql(chemin, comptes + " EXCEPT " + recalcul) +
         Sql(chemin, recalculVerbe + " EXCEPT " + comptesVerbe) +
         Sql(chemin, comptesVerbe + " EXCEPT " + recalculVerbe);
}

// Every test of this file reads days in UTC.
class Historique : public ::testing::Test {
 protected:
  void SetUp() override {
    // Keeps the previous TZ, or the fact that it was unset, so TearDown can restore it; tzset
    // makes the C library read the new value.
    const char* tz = std::getenv("TZ");
    if (tz) ancienTz_ = tz;
    avaitTz_ = tz != nullptr;
    // With UTC0, kLundi falls at noon on 4 March and each day starts at midnight UTC, which the
    // expected day and week numbers depend on.
    setenv("TZ", "UTC0", 1);
    tzset();
  }
  void TearDown() override {
    if (avaitTz_)
      setenv("TZ", ancienTz_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

  std::string dossier = DossierTemporaire();
  // dossier is joined without a separator, so it must already end with one.
  std::string chemin = dossier + "historique.sqlite";
  TBoiteTest boite;
  std::int64_t maintenant = kLundi;
  // Reads the member at each call, so a test moves time by assigning maintenant. Tests that pass
  // no clock leave THistorique to its own time source.
  THorlogeMurale horloge = [this] { return maintenant; };

 private:
  std::string ancienTz_;
  bool avaitTz_ = false;
};

// A history of `n` answers, each a mistake on its own item, then closed.
void Remplir(const std::string& chemin, int n, std::int64_t instant = kLundi) {
  // The history closes when h goes out of scope. Items are (i % 21, i % 6) pairs, which repeat
  // only after 42 answers, so up to 42 answers each get their own item.
  TBoiteTest b;
  THistorique h(chemin, &b);
  for (int i = 0; i < n; ++i) h.Noter(Note("aimer", i % 21, i % 6, TVerdict::Faux, instant + i));
}

// ---------------------------------------------------------------------------
// Where the file lives

struct TCasChemin {
  const char* nom;
  const char* xdg;
  const char* home;
  const char* attendu;
};

class CheminHistoriqueSelon : public ::testing::TestWithParam<TCasChemin> {};

TEST_P(CheminHistoriqueSelon, LEnvironnement) {
  const auto& c = GetParam();
  // Answers the two variables from the case's values; nullptr means unset, and any other name
  // reads as unset.
  const auto env = [&](const char* nom) -> const char* {
    if (std::string_view(nom) == "XDG_DATA_HOME") return c.xdg;
    if (std::string_view(nom) == "HOME") return c.home;
    return nullptr;
  };
  EXPECT_EQ(CheminHistorique(env), c.attendu);
}

// A relative or empty XDG_DATA_HOME falls back to HOME/.local/share, and trailing slashes are
// dropped. With no absolute folder at all the path is empty, and DossierImpossibleUnSeulMessage
// shows an empty path gives no history.
INSTANTIATE_TEST_SUITE_P(
    Cas, CheminHistoriqueSelon,
    ::testing::Values(
        TCasChemin{"dossier_de_donnees", "/d/x", "/home/u", "/d/x/Zazuda/Vaziv7/historique.sqlite"},
        TCasChemin{"barres_finales", "/d/x//", "/home/u", "/d/x/Zazuda/Vaziv7/historique.sqlite"},
        TCasChemin{"dossier_relatif_ignore", "donnees", "/home/u",
                   "/home/u/.local/share/Zazuda/Vaziv7/historique.sqlite"},
        TCasChemin{"dossier_vide", "", "/home/u", "/home/u/.local/share/Zazuda/Vaziv7/historique.sqlite"},
        TCasChemin{"seulement_home", nullptr, "/home/u/",
                   "/home/u/.local/share/Zazuda/Vaziv7/historique.sqlite"},
        TCasChemin{"home_relatif", nullptr, "u", ""}, TCasChemin{"rien", nullptr, nullptr, ""}),
    [](const ::testing::TestParamInfo<TCasChemin>& i) { return std::string(i.param.nom); });

TEST_F(Historique, DossiersCreesPourLUtilisateurSeul) {
  const std::string profond = dossier + "a/b/historique.sqlite";
  THistorique h(profond, &boite, horloge);
  // The first written answer creates the folders and the file; the checks after it read their
  // modes.
  h.Noter(Note("aimer", 3, 0, TVerdict::Juste, maintenant));
  struct stat st {};
  ASSERT_EQ(stat((dossier + "a/b").c_str(), &st), 0);
  // The innermost created folder is private to the user (0700), and the file is readable and
  // writable only by the user (0600).
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(stat(profond.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_TRUE(boite.textes.empty());
}

// ---------------------------------------------------------------------------
// What an answer leaves

TEST_F(Historique, UneReponseEtTousSesChamps) {
  {
    THistorique h(chemin, &boite, horloge);
    TReponseNotee n = Note("être", 13, 2, TVerdict::Faux, maintenant);
    n.Reponse = W("il a été");
    n.Genre = TGenreErreur::Auxiliaire;
    n.Diagnostic = 17;
    n.Revision = true;
    h.Noter(n);
    // The identification of a whole tense, and a classification.
    h.Noter(Note("finir", 4, -1, TVerdict::Juste, maintenant + 1000, otId));
    TReponseNotee c = Note("aller", -1, -1, TVerdict::Solution, maintenant + 2000, otCl);
    c.Forme = 0;
    h.Noter(c);
  }
  // Expected codes: exercice is 1 for otCn, 0 for otId and 2 for otCl; verdict is 0 wrong, 1 right
  // and 2 solution shown; genre is 7 for Auxiliaire and 13 for Autre. A tense or person of -1 is
  // stored as NULL, and the classification's forme is NULL even though c.Forme is 0.
  EXPECT_EQ(
      Sql(chemin,
          "SELECT instant, decalage, exercice, verbe, groupe, temps, personne, voix, forme, reponse, verdict,"
          " diagnostic, genre, duree, revision FROM reponse ORDER BY id"),
      std::to_string(kLundi) + "|0|1|être|1|13|2|0|0|il a été|0|17|7|4200|1\n" +
          std::to_string(kLundi + 1000) + "|0|0|finir|1|4|NULL|0|0|j'aime|1|0|0|4200|0\n" +
          std::to_string(kLundi + 2000) + "|0|2|aller|1|NULL|NULL|0|NULL|j'aime|2|13|13|4200|0");
  // The options in force are kept once for all the answers given under them.
  EXPECT_EQ(Sql(chemin, "SELECT count(*), hex(min(octets)) FROM reglage"), "1|010700");
  EXPECT_EQ(Nombre(chemin, "SELECT count(DISTINCT reglage) FROM reponse"), 1);
  // The file carries the schema version and this program's id, and is in write-ahead-log mode.
  EXPECT_EQ(Nombre(chemin, "PRAGMA user_version"), VersionHistorique);
  EXPECT_EQ(Nombre(chemin, "PRAGMA application_id"), IdentifiantHistorique);
  EXPECT_EQ(Sql(chemin, "PRAGMA journal_mode"), "wal");
  EXPECT_TRUE(boite.textes.empty());
}

TEST_F(Historique, EnregistrementCoupeNeTouchePasAuFichier) {
  Remplir(chemin, 3);
  const std::string avant = Lire(chemin);
  THistorique h(chemin, &boite, horloge);
  // Turned off after opening: Resume still sees the 3 answers already stored, the 5 new ones are
  // dropped, and the file's bytes are unchanged after Fermer.
  h.DefinirActif(false);
  EXPECT_FALSE(h.Enregistre());
  for (int i = 0; i < 5; ++i) h.Noter(Note("aimer", 3, 0, TVerdict::Faux, maintenant));
  EXPECT_EQ(h.Resume(maintenant).Total.Reponses, 3);
  h.Fermer();
  EXPECT_EQ(Lire(chemin), avant);
  // Off from the start: not even a file.
  THistorique rien(dossier + "autre.sqlite", &boite, horloge);
  rien.DefinirActif(false);
  rien.Noter(Note("aimer", 3, 0, TVerdict::Faux, maintenant));
  // Never turned on, so the path is never created.
  EXPECT_FALSE(Existe(dossier + "autre.sqlite"));
  EXPECT_TRUE(boite.textes.empty());
}

// ---------------------------------------------------------------------------
// The review boxes in the file

TEST_F(Historique, ElementsDusPremiereBoiteDAbord) {
  THistorique h(chemin, &boite, horloge);
  const std::int64_t j0 = kLundi;
  // aimer (present, je) wrong on day 0; finir wrong on day 0 then right on
  // day 1 (box 2, due day 3); venir wrong on day 2.  Another exercise's item
  // never comes up here.
  h.Noter(Note("finir", 3, 1, TVerdict::Faux, j0));
  h.Noter(Note("aimer", 3, 0, TVerdict::Faux, j0 + 1));
  h.Noter(Note("finir", 3, 1, TVerdict::Juste, j0 + kJour));
  h.Noter(Note("venir", 3, 0, TVerdict::Faux, j0 + 2 * kJour));
  h.Noter(Note("sortir", 4, -1, TVerdict::Faux, j0, otId));
  // Lists each due item as verb plus box number, in the order ElementsDus returns them.
  auto verbes = [&](std::int64_t instant, int maximum = 10) {
    std::vector<std::string> r;
    for (const auto& e : h.ElementsDus(otCn, instant, maximum))
      r.push_back(U(e.Verbe) + std::to_string(e.Boite));
    return r;
  };
  // Nothing is due on the day of the mistakes; a box 1 item comes back the next day.
  EXPECT_EQ(verbes(j0), std::vector<std::string>{});
  EXPECT_EQ(verbes(j0 + kJour), std::vector<std::string>{"aimer1"});
  // On day 3, aimer (box 1, due day 1) and venir (box 1, due day 3) come before finir in box 2.
  // The cap of 2 on the next line keeps the first two.
  EXPECT_EQ(verbes(j0 + 3 * kJour), (std::vector<std::string>{"aimer1", "venir1", "finir2"}));
  EXPECT_EQ(verbes(j0 + 3 * kJour, 2), (std::vector<std::string>{"aimer1", "venir1"}));
  // Items are kept per exercise: the identification item shows up only for otId, with person -1
  // and box 1.
  ASSERT_EQ(h.ElementsDus(otId, j0 + kJour, 10).size(), 1u);
  EXPECT_EQ(h.ElementsDus(otId, j0 + kJour, 10)[0], (TElementRevision{"sortir", 4, -1, vActive, 1}));
}

TEST_F(Historique, SemainesDeRevisionEnQuelquesMillisecondes) {
  // One item answered every day for ten weeks: wrong at first, then right
  // whenever it is due.  It comes back 1, 2, 4, 8 and 16 days after each
  // right answer, then is known; a mistake on day 60 starts it again.
  THistorique h(chemin, &boite, horloge);
  h.Noter(Note("aimer", 3, 0, TVerdict::Faux, kLundi));
  std::vector<int> jours;
  for (int j = 1; j <= 70; ++j) {
    const std::int64_t t = kLundi + j * kJour;
    if (j == 60) {
      h.Noter(Note("aimer", 3, 0, TVerdict::Faux, t));
      continue;
    }
    // The item is answered only on days when it is due, so jours records the days it came back.
    if (h.ElementsDus(otCn, t, 5).empty()) continue;
    jours.push_back(j);
    h.Noter(Note("aimer", 3, 0, TVerdict::Juste, t));
  }
  // Box b waits 2^(b-1) days. Right on day 1 moves it to box 2, back on day 3; then it returns on
  // days 7, 15 and 31. A right answer on day 31 in box 5 makes it known, so it stays away until
  // the mistake of day 60 puts it back in box 1: days 61, 63 and 67.
  EXPECT_EQ(jours, (std::vector<int>{1, 3, 7, 15, 31, 61, 63, 67}));
  const auto boites = h.Boites(otCn);
  ASSERT_EQ(boites.size(), 1u);
  // After the right answers of days 61, 63 and 67 it is in box 4, due 8 days after day 67.
  EXPECT_EQ(boites[0].first.Boite, 4);
  EXPECT_EQ(boites[0].second, JourLocal(kLundi) + 67 + 8);
}

// ---------------------------------------------------------------------------
// The summary

TEST_F(Historique, ResumeDUnJeuConnu) {
  THistorique h(chemin, &boite, horloge);
  const std::int64_t s1 = kLundi, s2 = kLundi + 7 * kJour + 3 * kJour;  // a Thursday, a week later
  auto note = [&](std::string_view v, int groupe, int temps, TVerdict verdict, std::int64_t t, TGenreErreur g,
                  int diag, TOptionTest ex = otCn) {
    TReponseNotee n = Note(v, temps, 0, verdict, t, ex);
    n.Groupe = groupe;
    n.Genre = g;
    n.Diagnostic = diag;
    h.Noter(n);
  };
  using G = TGenreErreur;
  note("aller", 3, TpIndPco, TVerdict::Faux, s1, G::Auxiliaire, 16);
  note("aller", 3, TpIndPco, TVerdict::Faux, s1 + 1, G::Autre, 13);
  note("aller", 3, TpIndPco, TVerdict::Faux, s1 + 2, G::Auxiliaire, 16);
  note("aller", 3, TpIndFsi, TVerdict::Juste, s1 + 3, G::Aucune, 0);
  note("finir", 2, TpSubPre, TVerdict::Faux, s2, G::Autre, 13);
  note("finir", 2, TpSubPre, TVerdict::Solution, s2 + 1, G::Autre, -1);
  note("aimer", 1, TpIndPre, TVerdict::Juste, s2 + 2, G::Aucune, 0);
  note("aimer", 1, TpIndPre, TVerdict::Juste, s2 + 3, G::Aucune, 0);
  note("placer", 1, TpIndPre, TVerdict::Faux, s2 + 4, G::Autre, 13, otId);
  note("aimer", 1, -1, TVerdict::Juste, s2 + 5, G::Aucune, -1, otCl);

  // The summary as of s2: ten answers, four of them right (aller's future, aimer twice, and the
  // classification).
  const TResumeProgres r = h.Resume(s2);
  EXPECT_EQ(r.Total, (TTaux{10, 4}));
  // otCn holds 8 of the 10 answers, 3 right; placer is the otId answer and the classification the
  // otCl one.
  EXPECT_EQ(r.ParExercice[otCn], (TTaux{8, 3}));
  EXPECT_EQ(r.ParExercice[otId], (TTaux{1, 0}));
  EXPECT_EQ(r.ParExercice[otCl], (TTaux{1, 1}));
  EXPECT_EQ(r.ParTemps[TpIndPco], (TTaux{3, 0}));
  // The present holds the two aimer answers plus placer, so 3 with 2 right. The indicative has 7
  // answers; the subjunctive has finir's two.
  EXPECT_EQ(r.ParTemps[TpIndPre], (TTaux{3, 2}));
  EXPECT_EQ(r.ParMode[ModeInd], (TTaux{7, 3}));
  EXPECT_EQ(r.ParMode[ModeSub], (TTaux{2, 0}));
  // Groups are indexed from 0. Group 1 has four answers (aimer three times and placer) with 3
  // right; group 3 is aller's four, with 1 right.
  EXPECT_EQ(r.ParGroupe[0], (TTaux{4, 3}));
  EXPECT_EQ(r.ParGroupe[2], (TTaux{4, 1}));
  // The classification has no sentence form.
  EXPECT_EQ(r.ParForme[0], (TTaux{9, 3}));
  // Weeks start on Monday: the first holds aller's 4 answers, the second everything from s2.
  ASSERT_EQ(r.Semaines.size(), 2u);
  EXPECT_EQ(r.Semaines[0].Lundi, JourLocal(kLundi));
  EXPECT_EQ(r.Semaines[0].Taux, (TTaux{4, 1}));
  EXPECT_EQ(r.Semaines[1].Lundi, JourLocal(kLundi) + 7);
  EXPECT_EQ(r.PremierJour, JourLocal(kLundi));
  EXPECT_EQ(r.DernierJour, JourLocal(kLundi) + 10);
  // An answer dated before the others (a clock put back) moves the first day.
  note("aimer", 1, TpIndPre, TVerdict::Juste, kLundi - 30 * kJour, G::Aucune, 0);
  // Contenu is read after the back-dated answer, while r was taken before it.
  EXPECT_EQ(h.Contenu().PremierJour, JourLocal(kLundi) - 30);
  EXPECT_EQ(h.Contenu().DernierJour, JourLocal(kLundi) + 10);

  // Verbs are ranked by mistakes: aller has 3 out of 4, finir 2 (the solution shown counts as
  // one), placer 1. aller's kind is Auxiliaire, the kind of two of its three mistakes.
  ASSERT_EQ(r.VerbesManques.size(), 3u);
  EXPECT_EQ(U(r.VerbesManques[0].Verbe), "aller");
  EXPECT_EQ(r.VerbesManques[0].Erreurs, 3);
  EXPECT_EQ(r.VerbesManques[0].Reponses, 4);
  EXPECT_EQ(r.VerbesManques[0].Genre, TGenreErreur::Auxiliaire);
  EXPECT_EQ(U(LibelleErreur(r.VerbesManques[0])), "auxiliaire");
  // Nothing finer than Autre: the conjugation's diagnosis speaks.
  EXPECT_EQ(U(r.VerbesManques[1].Verbe), "finir");
  EXPECT_EQ(U(LibelleErreur(r.VerbesManques[1])), "Le verbe n'est pas correctement écrit");
  // placer's diagnostic 13 gives no label because the answer comes from identification, so the
  // text stays 'autre'.
  EXPECT_EQ(U(r.VerbesManques[2].Verbe), "placer");
  EXPECT_EQ(U(LibelleErreur(r.VerbesManques[2])), "autre");

  // Items: aller, finir (box 1, due tomorrow), placer (identification).
  EXPECT_EQ(r.ParBoite[0], 3);
  EXPECT_EQ(r.Dus, 1);  // aller, wrong the week before
  // Eleven answers with the back-dated one. There are three review items, because answers that
  // were only ever right (aimer, aller's future) create none.
  EXPECT_EQ(h.Contenu().Reponses, 11);
  EXPECT_EQ(h.Contenu().ElementsRevision, 3);
}

TEST_F(Historique, ComptesAuPasDesReponses) {
  // Answers of every kind over twenty weeks, in a time zone with summer
  // time: the counts kept for the summary are those the answers give.
  setenv("TZ", "Europe/Paris", 1);
  // Under summer time the offset changes between answers, and the counts must follow each answer's
  // own decalage. TearDown still restores TZ.
  tzset();
  THistorique h(chemin, &boite);
  // Fixed seed, spread over 140 days: up to 26 verb names, every tense, person, verdict, group and
  // error kind, and diagnostics from -1 to 26.
  std::mt19937 g(3);
  for (int i = 0; i < 3000; ++i) {
    const auto ex = static_cast<TOptionTest>(g() % 3);
    TReponseNotee n =
        Note(std::string("v") + static_cast<char>('a' + g() % 26), static_cast<int>(g() % NbTemps),
             static_cast<int>(g() % 6), static_cast<TVerdict>(g() % 3),
             kLundi + static_cast<std::int64_t>(g() % (140 * kJour)), ex);
    n.Groupe = 1 + static_cast<int>(g() % 3);
    n.Genre = static_cast<TGenreErreur>(g() % NbGenresErreur);
    n.Diagnostic = static_cast<int>(g() % 28) - 1;
    h.Noter(n);
  }
  h.Fermer();
  EXPECT_EQ(EcartsDesComptes(chemin), "");
  EXPECT_EQ(Nombre(chemin, "SELECT sum(reponses) FROM compte"), 3000);
  EXPECT_TRUE(boite.textes.empty());
}

TEST_F(Historique, VingtVerbesAuPlus) {
  // Verb v gets (v % 7) + 1 wrong answers, so verbs 6, 13, 20 and 27 have the most, 7. Thirty
  // verbs exceed the NbVerbesManques kept, and those kept come in falling order of mistakes.
  THistorique h(chemin, &boite, horloge);
  for (int v = 0; v < 30; ++v)
    for (int k = 0; k <= v % 7; ++k)
      h.Noter(Note("verbe" + std::to_string(v), 3, k % 6, TVerdict::Faux, maintenant));
  const auto r = h.Resume(maintenant);
  ASSERT_EQ(r.VerbesManques.size(), static_cast<std::size_t>(NbVerbesManques));
  for (std::size_t i = 1; i < r.VerbesManques.size(); ++i)
    EXPECT_GE(r.VerbesManques[i - 1].Erreurs, r.VerbesManques[i].Erreurs);
  EXPECT_EQ(r.VerbesManques[0].Erreurs, 7);
}

struct TCasNombre {
  const char* nom;
  std::int64_t n;
  const char* attendu;
};
class NombreEnFrancais : public ::testing::TestWithParam<TCasNombre> {};
TEST_P(NombreEnFrancais, EspacesInsecables) {
  // Digits are grouped by three with a no-break space (U+00A0), and the minus sign stays in front:
  // -12345 gives '-12 345'.
  EXPECT_EQ(U(NombreFrancais(GetParam().n)), GetParam().attendu);
}
INSTANTIATE_TEST_SUITE_P(Cas, NombreEnFrancais,
                         ::testing::Values(TCasNombre{"zero", 0, "0"},
                                           TCasNombre{"trois_chiffres", 999, "999"},
                                           TCasNombre{"mille", 1000, "1\u00A0000"},
                                           TCasNombre{"cent_mille", 100000, "100\u00A0000"},
                                           TCasNombre{"million", 1234567, "1\u00A0234\u00A0567"},
                                           TCasNombre{"negatif", -12345, "-12\u00A0345"}),
                         [](const ::testing::TestParamInfo<TCasNombre>& i) {
                           return std::string(i.param.nom);
                         });

TEST(PourcentageEnFrancais, VirguleEtEspace) {
  // One decimal with a comma, and a no-break space before %: two thirds of 100, 66.666…, shows as
  // 66,7.
  EXPECT_EQ(U(PourcentageFrancais(87.5)), "87,5\u00A0%");
  EXPECT_EQ(U(PourcentageFrancais(100)), "100,0\u00A0%");
  EXPECT_EQ(U(PourcentageFrancais(2.0 / 3 * 100)), "66,7\u00A0%");
}

TEST_F(Historique, ResumeEnTexteTsvEtJson) {
  THistorique h(chemin, &boite, horloge);
  // With no answers, the text is a single sentence.
  EXPECT_EQ(ResumeEnTexte(h.Resume(maintenant)), "Aucune réponse enregistrée pour le moment.\n");
  h.Noter(Note("aller", TpIndPco, 0, TVerdict::Faux, maintenant));
  // 1201 answers with 1200 right: 1200/1201 is 99.92 %, shown as 99,9.
  for (int i = 0; i < 1200; ++i) h.Noter(Note("aimer", TpIndPre, i % 6, TVerdict::Juste, maintenant + i));
  // Taken one day later, so aller's mistake is due and counted as 1 to review.
  const TResumeProgres r = h.Resume(maintenant + kJour);
  const std::string texte = ResumeEnTexte(r);
  EXPECT_NE(texte.find("Mes progrès : 1\u00A0201 réponses le 4 mars 2024, 99,9\u00A0% de réussite.\n"),
            std::string::npos)
      << texte;
  EXPECT_NE(texte.find("\nPar temps\n"
                       "  Indicatif présent          1\u00A0200 réponses  100,0\u00A0%\n"
                       "  Indicatif passé composé         1 réponse    0,0\u00A0%\n"),
            std::string::npos)
      << texte;
  EXPECT_NE(
      texte.find("\nVerbes les plus manqués\n   1. aller  1 erreur sur 1    Le verbe n'est pas correctement "
                 "écrit\n"),
      std::string::npos)
      << texte;
  EXPECT_NE(texte.find("semaine du 4 mars 2024"), std::string::npos);
  EXPECT_NE(
      texte.find("Révision des erreurs : 1 à revoir aujourd'hui ; boîtes 1 à 5 : 1, 0, 0, 0, 0 ; 0 acquise."),
      std::string::npos)
      << texte;

  // The TSV uses a dot for decimals; its first two lines are the header and the total.
  const std::string tsv = ResumeEnTsv(r);
  EXPECT_EQ(tsv.substr(0, tsv.find('\n', tsv.find('\n') + 1) + 1),
            "section\tlibellé\tréponses\tjustes\ttaux\ntotal\t\t1201\t1200\t99.9\n");
  EXPECT_NE(tsv.find("temps\tIndicatif passé composé\t1\t0\t0.0\n"), std::string::npos);
  EXPECT_NE(tsv.find("verbe\taller\t1\t0\t0.0\tLe verbe n'est pas correctement écrit\n"), std::string::npos);
  EXPECT_NE(tsv.find("boite\tdus\t1\n"), std::string::npos);

  const std::string json = ResumeEnJson(r);
  // The first 82 characters are the opening brace, the totals and the first day in ISO form.
  EXPECT_EQ(json.substr(0, 82),
            "{\n  \"reponses\": 1201, \"justes\": 1200, \"taux\": 99.9,\n  \"premier_jour\": \"2024-03-04\"");
  EXPECT_NE(
      json.find("{\"verbe\": \"aller\", \"erreurs\": 1, \"reponses\": 1, \"erreur\": \"Le verbe n'est pas "
                "correctement écrit\"}"),
      std::string::npos);
  EXPECT_NE(json.find("\"revision\": {\"boites\": [1, 0, 0, 0, 0], \"acquis\": 0, \"dus\": 1}"),
            std::string::npos);
}

// ---------------------------------------------------------------------------
// Export and erasing

TEST_F(Historique, ExportCsvPourUnTableurFrancais) {
  THistorique h(chemin, &boite, horloge);
  // 3723000 ms is 1 h 2 min 3 s after noon, hence 13:02:03.
  TReponseNotee n = Note("être", TpIndPco, 2, TVerdict::Faux, kLundi + 3723000);  // 13:02:03
  n.Reponse = W("il a \"été\"; enfin");
  n.DureeMs = 4250;
  n.Diagnostic = 17;
  n.Genre = TGenreErreur::Auxiliaire;
  h.Noter(n);
  h.Noter(Note("finir", TpIndImp, -1, TVerdict::Juste, kLundi, otId));
  std::ostringstream out;
  ASSERT_TRUE(h.ExporterCsv(out));
  // The CSV starts with a UTF-8 byte order mark, separates fields with ';' and ends lines with
  // CRLF. It quotes a field holding ';' or '"' and doubles the quotes inside it, writes 4250 ms as
  // '4,2', and leaves the person empty for -1.
  EXPECT_EQ(
      out.str(),
      "\xEF\xBB\xBF"
      "date;heure;exercice;verbe;groupe;mode;temps;personne;voix;forme de phrase;réponse;verdict;diagnostic;"
      "genre d'erreur;durée (s);révision\r\n"
      "04/03/2024;13:02:03;Conjuguer;être;1;Indicatif;Passé composé;3° personne du singulier;active;"
      "affirmative;\"il a \"\"été\"\"; enfin\";faux;Vous devez utiliser l'auxiliaire "
      "avoir.;auxiliaire;4,2;non\r\n"
      "04/03/"
      "2024;12:00:00;Identifier;finir;1;Indicatif;Imparfait;;active;affirmative;j'aime;juste;;;4,2;non\r\n");
  // Into a file: written beside, then renamed; a folder that does not exist is said.
  ASSERT_TRUE(h.ExporterCsv(dossier + "export.csv"));
  // Same bytes as the stream, and the temporary '.partiel' file is gone after the rename.
  EXPECT_EQ(Lire(dossier + "export.csv"), out.str());
  EXPECT_FALSE(Existe(dossier + "export.csv.partiel"));
  EXPECT_TRUE(boite.textes.empty());
  // A failed export returns false and is reported once, with the path inside « ».
  EXPECT_FALSE(h.ExporterCsv(dossier + "absent/export.csv"));
  ASSERT_EQ(boite.textes.size(), 1u);
  EXPECT_EQ(boite.textes[0].rfind(
                "L'historique n'a pas pu être exporté dans « " + dossier + "absent/export.csv »", 0),
            0u);
}

TEST_F(Historique, EffacerOteTout) {
  THistorique h(chemin, &boite, horloge);
  for (int i = 0; i < 500; ++i) {
    TReponseNotee n = Note("aimer", i % 21, i % 6, TVerdict::Faux, maintenant + i);
    // Each answer holds marked text, so the files can be searched for it afterwards.
    n.Reponse = "secret" + std::to_string(i);
    h.Noter(n);
  }
  ASSERT_EQ(h.Contenu().Reponses, 500);
  // After Effacer, the loop below searches both the database and its write-ahead log for the
  // marked text; Lire gives an empty string for a missing log.
  ASSERT_TRUE(h.Effacer());
  EXPECT_EQ(h.Contenu().Reponses, 0);
  EXPECT_EQ(h.Contenu().ElementsRevision, 0);
  EXPECT_TRUE(h.ElementsDus(otCn, maintenant + 5 * kJour, 10).empty());
  // Nothing of the answers is left on the disk.
  for (const char* f : {"", "-wal"}) EXPECT_EQ(Lire(chemin + f).find("secret"), std::string::npos) << f;
  // The history stays usable after erasing.
  h.Noter(Note("aimer", 3, 0, TVerdict::Juste, maintenant));
  EXPECT_EQ(h.Contenu().Reponses, 1);
  EXPECT_TRUE(boite.textes.empty());
}

// ---------------------------------------------------------------------------
// Damaged files, newer versions, migrations

struct TCasAbime {
  const char* nom;
  // Receives the test's path so it can build a real history there first; the test then overwrites
  // that path with the returned bytes.
  std::string (*fabriquer)(const std::string& chemin);  // the file's bytes
};

std::string HistoriqueReel(const std::string& chemin, int n) {
  // Written by the program itself and then closed, so the bytes form a complete history.
  Remplir(chemin, n);
  return Lire(chemin);
}

class HistoriqueAbime : public Historique, public ::testing::WithParamInterface<TCasAbime> {};

TEST_P(HistoriqueAbime, MisDeCoteEtNouvelHistorique) {
  const std::string octets = GetParam().fabriquer(chemin);
  Ecrire(chemin, octets);
  THistorique h(chemin, &boite, horloge);
  h.Noter(Note("aimer", 3, 0, TVerdict::Faux, maintenant));
  h.Noter(Note("aimer", 3, 1, TVerdict::Faux, maintenant));
  // The set-aside name carries the clock's date and time: 4 March 2024, 12:00:00 UTC.
  const std::string nom = "historique-abime-20240304-120000.sqlite";
  // Two answers but one message: the damage is reported only once.
  ASSERT_EQ(boite.textes.size(), 1u);
  EXPECT_EQ(boite.textes[0],
            "Le fichier de l'historique de vos réponses était abîmé, ou n'était pas un historique de Rorur. "
            "Il a été mis de côté sous le nom « " +
                nom + " » et un nouvel historique commence.");
  EXPECT_EQ(h.FichierMisDeCote(), dossier + nom);
  // Set aside whole, never emptied.
  EXPECT_EQ(Lire(dossier + nom), octets);
  EXPECT_EQ(h.Contenu().Reponses, 2);
  h.Fermer();
  // The new file is a sound database.
  EXPECT_EQ(Sql(chemin, "PRAGMA quick_check"), "ok");
  // A second damaged file the same second gets a name of its own.
  Ecrire(chemin, octets);
  THistorique h2(chemin, &boite, horloge);
  h2.Noter(Note("aimer", 3, 0, TVerdict::Faux, maintenant));
  // Same second and the first name already taken, so '-2' is added.
  EXPECT_EQ(h2.FichierMisDeCote(), dossier + "historique-abime-20240304-120000-2.sqlite");
}

INSTANTIATE_TEST_SUITE_P(
    Cas, HistoriqueAbime,
    ::testing::Values(
        TCasAbime{"dechets",
                  [](const std::string&) {
                    // Fixed seed, so each run produces the same 8192 bytes of noise.
                    std::mt19937 g(7);
                    std::string s(8192, '\0');
                    for (char& c : s) c = static_cast<char>(g());
                    return s;
                  }},
        TCasAbime{"texte", [](const std::string&) { return std::string("ceci n'est pas un historique\n"); }},
        TCasAbime{"tronque",
                  [](const std::string& c) {
                    const std::string s = HistoriqueReel(c, 3000);
                    // Keeps half the bytes; the next case cuts 1000 bytes further in.
                    return s.substr(0, s.size() / 2);
                  }},
        TCasAbime{"tronque_en_plein_milieu_d_une_page",
                  [](const std::string& c) {
                    const std::string s = HistoriqueReel(c, 3000);
                    return s.substr(0, s.size() / 2 + 1000);
                  }},
        TCasAbime{"en_tete_ecrase",
                  [](const std::string& c) {
                    std::string s = HistoriqueReel(c, 300);
                    // Bytes 16 to 99 are the rest of SQLite's 100-byte header. The first 16, its
                    // magic string, are kept, so the file still starts like a database.
                    for (std::size_t i = 16; i < 100; ++i) s[i] = '\x5A';
                    return s;
                  }},
        TCasAbime{"page_ecrasee",
                  [](const std::string& c) {
                    std::string s = HistoriqueReel(c, 3000);
                    // Overwrites the 4096-byte block that starts at a multiple of 4096 near the
                    // middle. For a 40960-byte file, 40960 / 4096 / 2 = 5, so bytes 20480 to 24575
                    // change.
                    for (std::size_t i = 0; i < 4096; ++i)
                      s[s.size() / 4096 / 2 * 4096 + i] = static_cast<char>(i * 37);
                    return s;
                  }},
        TCasAbime{"base_d_un_autre_programme",
                  [](const std::string& c) {
                    // A sound SQLite file with other tables: it must be set aside, not read as a
                    // history.
                    sqlite3* db = nullptr;
                    sqlite3_open(c.c_str(), &db);
                    sqlite3_exec(db, "CREATE TABLE notes(texte); INSERT INTO notes VALUES('courses')",
                                 nullptr, nullptr, nullptr);
                    sqlite3_close(db);
                    return Lire(c);
                  }}),
    [](const ::testing::TestParamInfo<TCasAbime>& i) { return std::string(i.param.nom); });

TEST_F(Historique, FichierVideEstUnHistoriqueNeuf) {
  // An empty file counts as a new history, with no message and nothing set aside.
  Ecrire(chemin, "");
  THistorique h(chemin, &boite, horloge);
  h.Noter(Note("aimer", 3, 0, TVerdict::Faux, maintenant));
  EXPECT_TRUE(boite.textes.empty());
  EXPECT_EQ(h.Contenu().Reponses, 1);
  EXPECT_TRUE(h.FichierMisDeCote().empty());
}

TEST_F(Historique, VersionPlusRecenteLueJamaisEcrite) {
  Remplir(chemin, 4);
  {
    sqlite3* db = nullptr;
    sqlite3_open(chemin.c_str(), &db);
    // Raises the version above the program's and adds a column the program does not know.
    sqlite3_exec(db, "PRAGMA user_version = 7; ALTER TABLE reponse ADD COLUMN futur TEXT;", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
  }
  const std::string avant = Lire(chemin);
  THistorique h(chemin, &boite, horloge);
  for (int i = 0; i < 3; ++i) h.Noter(Note("aimer", 3, 0, TVerdict::Faux, maintenant));
  // Opened read-only: the new answers are dropped with one message for all three, the old ones are
  // still summed, Effacer is refused, and the file stays byte for byte as before.
  EXPECT_EQ(h.Etat(), TEtatHistorique::LectureSeule);
  EXPECT_FALSE(h.Enregistre());
  EXPECT_EQ(boite.textes,
            std::vector<std::string>{
                "L'historique de vos réponses a été écrit par une version plus récente de Rorur. "
                "Il est lu sans être modifié : vos réponses ne sont pas enregistrées."});
  EXPECT_EQ(h.Resume(maintenant).Total.Reponses, 4);
  EXPECT_FALSE(h.Effacer());
  h.Fermer();
  EXPECT_EQ(Lire(chemin), avant);
  EXPECT_EQ(Nombre(chemin, "PRAGMA user_version"), 7);
}

TEST_F(Historique, MigrationGardeLesReponses) {
  Remplir(chemin, 3);
  // The program's first migration plus one more, so the file is taken to version 2.
  const TMigrations deux = {MigrationsHistorique()[0], "ALTER TABLE reponse ADD COLUMN remarque TEXT;"};
  {
    TReglagesHistorique r;
    r.Migrations = &deux;
    THistorique h(chemin, &boite, horloge, r);
    h.Noter(Note("aimer", 3, 0, TVerdict::Juste, maintenant));
    EXPECT_EQ(h.Contenu().Reponses, 4);
  }
  EXPECT_EQ(Nombre(chemin, "PRAGMA user_version"), 2);
  // All four rows are still there after the column was added.
  EXPECT_EQ(Nombre(chemin, "SELECT count(remarque IS NULL) FROM reponse"), 4);
  // The program that knows version 1 only reads it.
  THistorique ancien(chemin, &boite, horloge);
  EXPECT_EQ(ancien.Ouvrir(), TEtatHistorique::LectureSeule);
  EXPECT_EQ(ancien.Resume(maintenant).Total.Reponses, 4);
  EXPECT_EQ(boite.textes.size(), 1u);
}

// ---------------------------------------------------------------------------
// Places that refuse writing: the exercise goes on, one message

struct TCasRefus {
  const char* nom;
  int reponsesAvant;  // a history already there
  bool fichierEnLectureSeule;
  bool dossierFerme;
  const char* message;  // its beginning
};

class EcritureRefusee : public Historique, public ::testing::WithParamInterface<TCasRefus> {};

TEST_P(EcritureRefusee, UnSeulMessage) {
  const auto& c = GetParam();
  if (c.reponsesAvant > 0) Remplir(chemin, c.reponsesAvant);
  // The folder is opened to every user before the child runs. The child then closes it if the case
  // asks, and any existing file is made read-only or writable by all.
  chmod(dossier.c_str(), 0777);
  if (c.reponsesAvant > 0) chmod(chemin.c_str(), c.fichierEnLectureSeule ? 0444 : 0666);
  // The lambda runs in a separate process and its return value is the status checked below: 0
  // passes, while 1 to 4, 10 and 11 name the step that failed.
  const int statut = DansUnProcessus([&] {
    if (c.dossierFerme && chmod(dossier.c_str(), 0555) != 0) return 10;
    if (!CommeUnUtilisateur()) return 11;
    TBoiteTest b;
    THistorique h(chemin, &b, horloge);
    for (int i = 0; i < 20; ++i) h.Noter(Note("aimer", 3, i % 6, TVerdict::Faux, maintenant + i));
    // Twenty refused answers must leave nothing written and exactly one message, starting with the
    // case's text.
    if (h.Enregistre()) return 1;
    if (b.textes.size() != 1) return 2;
    if (b.textes[0].rfind(c.message, 0) != 0) return 3;
    // What was there is still read.
    if (c.reponsesAvant > 0 && c.fichierEnLectureSeule &&
        h.Resume(maintenant).Total.Reponses != c.reponsesAvant)
      return 4;
    return 0;
  });
  // Restored so the parent can read the file and the fixture's folder is usable again.
  chmod(dossier.c_str(), 0700);
  EXPECT_EQ(statut, 0);
  // Checked from outside the child: the earlier answers are all still there, or no file was
  // created.
  if (c.reponsesAvant > 0)
    EXPECT_EQ(Nombre(chemin, "SELECT count(*) FROM reponse"), c.reponsesAvant);
  else
    EXPECT_FALSE(Existe(chemin));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, EcritureRefusee,
    ::testing::Values(TCasRefus{"dossier_ferme_sans_fichier", 0, false, true,
                                "Vos réponses ne peuvent pas être enregistrées : « "},
                      TCasRefus{"fichier_en_lecture_seule", 5, true, false,
                                "Vos réponses ne peuvent pas être enregistrées : « "},
                      TCasRefus{"dossier_ferme_et_fichier_en_lecture_seule", 5, true, true,
                                "Vos réponses ne peuvent pas être enregistrées : « "}),
    [](const ::testing::TestParamInfo<TCasRefus>& i) { return std::string(i.param.nom); });

TEST_F(Historique, DossierImpossibleUnSeulMessage) {
  Ecrire(dossier + "fichier", "x");
  // The path goes through a regular file, so no folder can be created there.
  THistorique h(dossier + "fichier/sous/historique.sqlite", &boite, horloge);
  for (int i = 0; i < 10; ++i) h.Noter(Note("aimer", 3, 0, TVerdict::Faux, maintenant));
  // Unavailable means no due items, an empty summary, and one message for all ten answers.
  EXPECT_EQ(h.Etat(), TEtatHistorique::Indisponible);
  ASSERT_EQ(boite.textes.size(), 1u);
  EXPECT_EQ(boite.textes[0],
            "Vos réponses ne peuvent pas être enregistrées : « " + dossier +
                "fichier/sous/historique.sqlite » n'est pas accessible en écriture. L'exercice "
                "continue sans historique.");
  EXPECT_TRUE(h.ElementsDus(otCn, maintenant, 5).empty());
  EXPECT_EQ(h.Resume(maintenant).Total.Reponses, 0);
  // No folder known at all.
  TBoiteTest b;
  // An empty path, which CheminHistorique gives when no folder is known, is also reported only
  // once.
  THistorique sans("", &b, horloge);
  sans.Noter(Note("aimer", 3, 0, TVerdict::Faux, maintenant));
  sans.Noter(Note("aimer", 3, 0, TVerdict::Faux, maintenant));
  EXPECT_EQ(b.textes.size(), 1u);
}

TEST_F(Historique, DisquePleinUnSeulMessage) {
  const int statut = DansUnProcessus([&] {
    // 77 means no small disk could be had, and the test is then skipped.
    if (!DisqueDeTaille(dossier, "1m")) return 77;
    TBoiteTest b;
    THistorique h(chemin, &b, horloge);
    int n = 0;
    // Writes 200-character answers until the first message, at most 20000; n ends one past the
    // answer that failed.
    for (; n < 20000 && b.textes.empty(); ++n) {
      TReponseNotee note = Note("aimer", n % 21, n % 6, TVerdict::Faux, maintenant + n);
      note.Reponse = std::string(200, 'a');
      h.Noter(note);
    }
    if (b.textes.empty()) return 1;
    // Fifty more answers add no message.
    for (int i = 0; i < 50; ++i) h.Noter(Note("aimer", 3, 0, TVerdict::Faux, maintenant));
    if (b.textes.size() != 1 || b.textes[0].find("le disque est plein") == std::string::npos) return 2;
    // Every answer written before is there, and the file is whole.
    const std::int64_t gardees = h.Contenu().Reponses;
    h.Fermer();
    // gardees == n - 1 means every answer before the failing one was kept and the failing one was
    // not; at least 20 must have fitted.
    if (gardees != n - 1 || gardees < 20) {
      fprintf(stderr, "n %d gardees %lld : %s\n", n, static_cast<long long>(gardees), b.textes[0].c_str());
      return 3;
    }
    if (Sql(chemin, "PRAGMA quick_check") != "ok") return 4;
    return 0;
  });
  if (statut == 77) GTEST_SKIP() << "pas de disque en mémoire ici";
  EXPECT_EQ(statut, 0);
}

// ---------------------------------------------------------------------------
// A program killed while it writes; two programs writing at once

TEST_F(Historique, ProgrammeTueEnPleineEcriture) {
  // A writer killed at random moments: the file always opens whole, with
  // every answer the writer saw written, and at most one more (the one it
  // was finishing); an answer and its review item go together.
  std::mt19937 alea(12345);
  std::int64_t vues = 0;
  for (int tour = 0; tour < 25; ++tour) {
    // The child writes each answer's index into the pipe right after Noter returns, so the parent
    // knows which answers it saw written.
    int tube[2];
    ASSERT_EQ(pipe(tube), 0);
    // Indices continue from the last round, so every answer has a new verb and its own review
    // item.
    const std::int64_t debut = vues;
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(tube[0]);
      TBoiteTest b;
      THistorique h(chemin, &b);
      // Every verb name is new, so each answer creates exactly one review item, which the revision
      // count check below relies on.
      for (std::int64_t i = debut;; ++i) {
        h.Noter(Note("verbe" + std::to_string(i), static_cast<int>(i % 21), static_cast<int>(i % 6),
                     TVerdict::Faux, kLundi + i));
        // A message means a write failed; the child then exits on its own, and the round fails.
        if (!b.textes.empty()) _exit(3);
        if (write(tube[1], &i, sizeof i) != sizeof i) _exit(2);
      }
    }
    close(tube[1]);
    // The first rounds kill the writer while it opens or makes its file;
    // the others once it writes.
    std::int64_t i = 0;
    // From round 4 on, the parent waits for the first written answer before the random delay of up
    // to 20 ms.
    if (tour >= 4 && read(tube[0], &i, sizeof i) == sizeof i) vues = i + 1;
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(alea)));
    kill(pid, SIGKILL);
    int statut = 0;
    // Once the child is reaped, the loop drains what it wrote before dying; vues ends one past the
    // last index seen.
    waitpid(pid, &statut, 0);
    while (read(tube[0], &i, sizeof i) == sizeof i) vues = i + 1;
    close(tube[0]);
    ASSERT_TRUE(WIFSIGNALED(statut)) << "l'écrivain s'est arrêté seul : " << WEXITSTATUS(statut);
    // Killed before it made its tables: nothing written yet.
    const bool tables = Nombre(chemin, "SELECT count(*) FROM sqlite_master WHERE name = 'reponse'") == 1;
    const std::int64_t n = tables ? Nombre(chemin, "SELECT count(*) FROM reponse") : 0;
    // The file may also hold the answer the child was finishing but had not yet reported, and
    // never fewer than reported.
    ASSERT_GE(n, vues);
    ASSERT_LE(n, vues + 1);
    // The next round starts from what the file actually holds.
    vues = n;
    if (tables) {
      // Each answer has its own item, so the review table grows exactly with the answers.
      ASSERT_EQ(Nombre(chemin, "SELECT count(*) FROM revision"), n);
    }
  }
  // More than 21 answers over all rounds.
  EXPECT_GT(vues, 21);
  EXPECT_EQ(Sql(chemin, "PRAGMA quick_check"), "ok");
  EXPECT_EQ(EcartsDesComptes(chemin), "");
  THistorique h(chemin, &boite, horloge);
  EXPECT_EQ(h.Contenu().Reponses, vues);
  EXPECT_TRUE(boite.textes.empty());
}

struct TCasEcrivains {
  const char* nom;
  bool wal;
  int synchrone;  // the rollback journal syncs at each answer otherwise: seconds of test
};
class DeuxEcrivains : public Historique, public ::testing::WithParamInterface<TCasEcrivains> {};

TEST_P(DeuxEcrivains, RienNeSePerd) {
  // Each writer uses its own verb names, so 600 answers make 600 items, and identical options make
  // one reglage row.
  constexpr int kParEcrivain = 300;
  int depart[2];
  ASSERT_EQ(pipe(depart), 0);
  TReglagesHistorique reglages;
  reglages.Wal = GetParam().wal;
  reglages.Synchrone = GetParam().synchrone;
  std::vector<pid_t> pids;
  for (int e = 0; e < 2; ++e) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(depart[1]);
      char c;
      // read blocks until the parent closes the write end; getting a byte instead of end of file
      // exits with 9.
      if (read(depart[0], &c, 1) != 0) _exit(9);  // both start when the pipe closes
      TBoiteTest b;
      // Uses the real clock and the case's journal mode and sync level.
      THistorique h(chemin, &b, InstantSysteme, reglages);
      for (int i = 0; i < kParEcrivain; ++i)
        h.Noter(Note("e" + std::to_string(e) + "v" + std::to_string(i), i % 21, i % 6, TVerdict::Faux,
                     kLundi + i));
      for (const auto& t : b.textes) fprintf(stderr, "écrivain %d : %s\n", e, t.c_str());
      _exit(b.textes.empty() ? 0 : 1);
    }
    pids.push_back(pid);
  }
  // Closing both ends releases both children at the same moment.
  close(depart[0]);
  close(depart[1]);
  for (pid_t pid : pids) {
    int statut = 0;
    waitpid(pid, &statut, 0);
    // A child exits 0 only if it received no message.
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
  }
  EXPECT_EQ(Nombre(chemin, "SELECT count(*) FROM reponse"), 2 * kParEcrivain);
  EXPECT_EQ(Nombre(chemin, "SELECT count(*) FROM revision"), 2 * kParEcrivain);
  EXPECT_EQ(Nombre(chemin, "SELECT count(*) FROM reglage"), 1);
  EXPECT_EQ(Sql(chemin, "PRAGMA quick_check"), "ok");
  EXPECT_EQ(EcartsDesComptes(chemin), "");
}

INSTANTIATE_TEST_SUITE_P(Modes, DeuxEcrivains,
                         ::testing::Values(TCasEcrivains{"journal_en_avance", true, 1},
                                           TCasEcrivains{"journal_d_annulation", false, 0}),
                         [](const ::testing::TestParamInfo<TCasEcrivains>& i) {
                           return std::string(i.param.nom);
                         });

}  // namespace
}  // namespace rorur::test
