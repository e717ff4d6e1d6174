// The printed pages as a reader gets them: PDF files written by the page
// layout, read back with pdftotext (poppler-utils).  The forms, the headers,
// the number of pages, and on worksheets that each answer of the key answers
// its question.  RORUR_PDF_GARDER=folder keeps the files for review.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "Commandes.h"
#include "ExportPdf.h"
#include "Fixture.h"
#include "LancerCli.h"
#include "MiseEnPage.h"
#include "consultation/EtatVue.h"
#include "consultation/Lancement.h"
#include "consultation/VueTemps.h"
#include "core/Cp1252.h"
#include "core/Options.h"
#include "exercises/ExConjugaison.h"
#include "exercises/OptionsTest.h"
#include "exercises/ValidCnj.h"
#include "impression/Fiche.h"
#include "impression/Livret.h"
#include "impression/PageVerbe.h"

namespace rorur::test {
namespace {

// Passes its argument through U and reads the result as UTF-8 with QString::fromStdString, so
// engine text can be compared with what pdftotext prints.
QString Q8(std::string_view cp1252) { return QString::fromStdString(U(cp1252)); }

// Each test gets a fresh temporary folder; paths are built as dossier_ + name with no separator
// added, so the value from DossierTemporaire is used as a prefix just as it is.
class Pdf : public ::testing::Test {
 protected:
  void SetUp() override {
    // Needed before anything paints a page or starts a QProcess, since both need an application
    // object.
    AssurerApplicationGraphique();
    dossier_ = DossierTemporaire();
  }
  // The file's path; kept in RORUR_PDF_GARDER when it is set.
  std::string Chemin(const std::string& nom) const {
    if (const char* g = std::getenv("RORUR_PDF_GARDER")) {
      QDir().mkpath(QString::fromLocal8Bit(g));
      const std::string c = std::string(g) + "/" + nom;
      // Removes a file left by an earlier run in the kept folder; without it the CLI runs below
      // would meet an existing file and refuse it with code 4.
      std::remove(c.c_str());
      return c;
    }
    // Without RORUR_PDF_GARDER the file goes to the per-test temporary folder.
    return dossier_ + nom;
  }
  std::string dossier_;
};

// The text of a PDF; `-layout` keeps each printed line on its line.
QString Texte(const std::string& chemin, bool disposition = false) {
  QProcess p;
  QStringList args;
  if (disposition) args << QStringLiteral("-layout");
  args << QString::fromStdString(chemin) << QStringLiteral("-");
  p.start(QStringLiteral("pdftotext"), args);
  // A timeout or a failing exit gives a fixed marker text instead of empty output, so the contains
  // checks fail with something readable in the message.
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return QStringLiteral("(pdftotext a échoué)");
  return QString::fromUtf8(p.readAllStandardOutput());
}

int NombrePages(const std::string& chemin) {
  QProcess p;
  p.start(QStringLiteral("pdfinfo"), {QString::fromStdString(chemin)});
  p.waitForFinished(60000);
  // pdfinfo prints a "Pages:" line; when it is missing, for example because the file was never
  // written, the result is -1, which never equals an expected count.
  const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAll()));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of each page (pdftotext separates them by a form feed).
QStringList Pages(const QString& texte) {
  QStringList p = texte.split(QChar(0x0C));
  // pdftotext ends every page with a form feed, so the split leaves one blank piece at the end:
  // "a\fb\f" gives ["a", "b", ""] and then two pages.
  if (!p.isEmpty() && p.back().trimmed().isEmpty()) p.removeLast();
  return p;
}

// Runs of blanks as one: a form read back whatever the spacing of the columns.
QString Simple(QString s) {
  // Newlines count as blanks too, so a whole page becomes one line: "Groupe :\n   1" reads "Groupe
  // : 1".
  return s.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// A view's state on a verb, as the launch leaves it.
struct TVue {
  // m is declared before etat, so it is built first; etat keeps a reference to it from its
  // construction.
  TMoteurCnj m;
  TEtatVue etat{m};
  TVue(const TLexique& l, const char* tape) {
    // InfoEtre is copied from the lexicon before conjugating, so compound tenses have the
    // auxiliary's data when ConjuguerVerbeChoisi runs.
    m.InfoEtre = l.InfoEtre();
    ConjuguerVerbeChoisi(m, ControlerSaisie(W(tape), l));
    etat.Ouvrir();
  }
};

// The footer date is fixed, so its text can be checked; the page count callback returns one page
// per TPageVerbe and the paint callback draws them in order.
TIssueImpression Ecrire(const std::string& chemin, const std::vector<TPageVerbe>& pages) {
  return EcrirePdf(
      chemin, false, QPageLayout::Portrait, QStringLiteral("Conjugaison"),
      {QStringLiteral("1er mai 2025"), {}}, [&](TDocument&) { return static_cast<int>(pages.size()); },
      [&](TDocument& d) { return PeindreVerbes(d, pages); });
}

TEST_F(Pdf, UnVerbeSurUnePage) {
  TVue v(Lexique(), "aimer");
  const TPageVerbe page = ComposerPage(v.etat, &Lexique());
  const std::string c = Chemin("aimer.pdf");
  const TIssueImpression r = Ecrire(c, {page});
  ASSERT_TRUE(r.Ok) << U(r.Message);
  EXPECT_EQ(NombrePages(c), 1);
  const QString t = Simple(Texte(c, true));
  for (const char* attendu :
       {"aimer", "Groupe : 1", "Modèle : abaisser (Régulier)", "Auxiliaire : avoir",
        "Emploi : transitif direct", "Note(s) : Aucune", "Voix active, auxiliaire avoir", "Indicatif",
        "Subjonctif", "Conditionnel", "Impératif", "Infinitif", "Participe", "Passé 1ère forme", "Rorur",
        "1er mai 2025", "page 1 sur 1"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(attendu))) << attendu << "\n" << t.toStdString();
  // Every line of every tense on the composed page must appear in the PDF, so a cut or dropped
  // form shows up here.
  for (int k = 0; k < NbTemps; ++k)
    for (const TLignePage& l : page.Temps[static_cast<std::size_t>(k)].Lignes)
      EXPECT_TRUE(t.contains(Q8(l.Texte))) << U(l.Texte);
}

// The page of a lexicon entry in the pronominal voice, in a sentence form.
TPageVerbe PagePronominale(const TLexique& l, int position, int forme) {
  TMoteurCnj m;
  m.InfoEtre = l.InfoEtre();
  TEtatVue etat(m);
  // The entry is loaded and the view opened before the voice and form change, the order the launch
  // follows.
  ChargerEntree(m, l, position);
  etat.Ouvrir();
  etat.ChangerVoix(vPronominale);
  etat.ChangerForme(forme);
  return ComposerPage(etat, &l);
}

// The twenty entries of the real lexicon whose pronominal forms are the
// longest (the compound tenses of long verbs), in the lexicon's order.
std::vector<int> VingtPlusLongs(const TLexique& l) {
  std::vector<std::pair<std::size_t, int>> longueurs;
  TMoteurCnj m;
  m.InfoEtre = l.InfoEtre();
  for (int i = 0; i < l.Nombre(); ++i) {
    const std::string_view e = l.Infinitif(i);
    // An entry is measured when its infinitive contains " (" or when AdmetPronominal accepts its
    // verb info; every other entry is skipped.
    if (e.find(" (") == std::string_view::npos && !AdmetPronominal(l.InfoVerbeIndex(i))) continue;
    TEtatVue etat(m);
    ChargerEntree(m, l, i);
    etat.Ouvrir();
    etat.ChangerVoix(vPronominale);
    std::size_t n = 0;
    // The length of an entry is that of its longest readable line in the subjunctive pluperfect,
    // pronominal voice.
    for (const std::string& ligne : etat.Lignes(TpSubPqp)) n = std::max(n, PhraseLisible(ligne).size());
    longueurs.emplace_back(n, i);
  }
  // Longest first, ties by lower index: (40, 7), (40, 3), (38, 1) sort to (40, 3), (40, 7), (38,
  // 1).
  std::sort(longueurs.begin(), longueurs.end(),
            [](auto a, auto b) { return a.first > b.first || (a.first == b.first && a.second < b.second); });
  std::vector<int> r;
  for (std::size_t k = 0; k < 20 && k < longueurs.size(); ++k) r.push_back(longueurs[k].second);
  // After the twenty are taken, the indices are put back in ascending order so the booklet follows
  // the lexicon.
  std::sort(r.begin(), r.end());
  return r;
}

// avancer is empty by default; a test passes one to stop the writing after a number of verbs.
TIssueImpression EcrireLivret(const std::string& chemin, const TLivret& livret,
                              const std::function<bool(std::size_t)>& avancer = {}) {
  return EcrirePdf(
      chemin, false, QPageLayout::Portrait, QStringLiteral("Livret"), {QStringLiteral("1er mai 2025"), {}},
      [&](TDocument& d) { return PagesLivret(d, livret); },
      [&](TDocument& d) { return PeindreLivret(d, livret, avancer); });
}

// No form is cut, whatever its length: every line of every tense reads
// whole on its verb's page, and the booklet's contents send to that page.
TEST_F(Pdf, LivretDesVingtVerbesLesPlusLongs) {
  const TLexique& l = LexiqueComplet();
  const std::vector<int> positions = VingtPlusLongs(l);
  ASSERT_EQ(positions.size(), 20u);
  TLivret livret;
  for (int p : positions) livret.Verbes.push_back(Q8(PagePronominale(l, p, FpNegative).Titre));
  livret.Page = [&](std::size_t i) { return PagePronominale(l, positions[i], FpNegative); };
  const std::string c = Chemin("vingt-plus-longs.pdf");
  const TIssueImpression r = EcrireLivret(c, livret);
  ASSERT_TRUE(r.Ok) << U(r.Message);
  // Twenty verb pages plus one contents page.
  EXPECT_EQ(NombrePages(c), 21);
  const QStringList pages = Pages(Texte(c, true));
  ASSERT_EQ(pages.size(), 21);
  const QString sommaire = Simple(pages[0]);
  // Simple may turn a leading line break into a space, so the contents may start with either form.
  EXPECT_TRUE(sommaire.startsWith(QStringLiteral(" Sommaire")) ||
              sommaire.startsWith(QStringLiteral("Sommaire")));
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const TPageVerbe page = livret.Page(i);
    const QString titre = Q8(page.Titre);
    // "se désolidariser . . . . 2" in the contents.
    EXPECT_TRUE(QRegularExpression(QRegularExpression::escape(titre) + QStringLiteral("[ .]+") +
                                   QString::number(static_cast<int>(i) + 2) + QStringLiteral("\\b"))
                    .match(sommaire)
                    .hasMatch())
        << titre.toStdString();
    const QString texte = Simple(pages[static_cast<int>(i) + 1]);
    EXPECT_TRUE(texte.contains(titre)) << titre.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Voix pronominale, auxiliaire être, forme négative")))
        << titre.toStdString();
    for (const TTempsPage& t : page.Temps)
      for (const TLignePage& ligne : t.Lignes)
        if (!ligne.Message) {
          EXPECT_TRUE(texte.contains(Q8(ligne.Texte))) << U(ligne.Texte);
        }
  }
}

TEST_F(Pdf, LivretAnnuleNeLaisseRien) {
  TLivret livret;
  std::vector<int> positions;
  for (int i = 0; i < 12; ++i) positions.push_back(i);
  for (int p : positions) livret.Verbes.push_back(Q8(Lexique().Infinitif(p)));
  livret.Page = [&](std::size_t i) { return PagePronominale(Lexique(), positions[i], FpAffirmative); };
  const std::string c = dossier_ + "annule.pdf";
  // The callback answers false once five verbs are done, which cancels the writing midway.
  const TIssueImpression r = EcrireLivret(c, livret, [](std::size_t fait) { return fait < 5; });
  EXPECT_FALSE(r.Ok);
  EXPECT_TRUE(r.Annule);
  // After a cancel the folder must hold no entry at all, hidden ones included, so no partial or
  // temporary file is left behind.
  EXPECT_TRUE(QDir(QString::fromStdString(dossier_))
                  .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden)
                  .isEmpty());
  // Eleven verbs or fewer: no contents.
  livret.Verbes.resize(3);
  ASSERT_TRUE(EcrireLivret(c, livret).Ok);
  EXPECT_EQ(NombrePages(c), 3);
  EXPECT_FALSE(Texte(c).contains(QStringLiteral("Sommaire")));
}

// The page count comes from the document's PagesFiche and the paint callback always reports
// success.
TIssueImpression EcrireFiche(const std::string& chemin, const TFiche& fiche) {
  return EcrirePdf(
      chemin, false, QPageLayout::Portrait, TitreDocument(fiche),
      {QStringLiteral("1er mai 2025"), QStringLiteral("graine 1")},
      [&](TDocument& d) { return d.PagesFiche(fiche); },
      [&](TDocument& d) {
        d.Fiche(fiche);
        return true;
      });
}

// The sheet's numbered items, before and after "Corrigé": number -> the
// lines from its number to the next one.
struct TFicheLue {
  // Each map goes from an item number to its lines; items split over several lines keep every
  // piece.
  std::map<int, QStringList> Questions, Reponses;
  int PageCorrige = -1;  // the page where the key starts
};

// Reads the items of a sheet from plain text: numbered lines go to Questions until the first
// "Corrigé", then to Reponses, with numbering restarted.
TFicheLue Lire(const QString& texte) {
  TFicheLue f;
  const QStringList pages = Pages(texte);
  std::map<int, QStringList>* cible = &f.Questions;
  int numero = 0;
  // An item line is a number, a dot, a space and its text; other non-blank lines continue the
  // current item.
  const QRegularExpression item(QStringLiteral("^(\\d+)\\. (.*)$"));
  // What is printed around the items: the blanks' labels, the headings, the footer.
  const QRegularExpression autour(QStringLiteral(
      "^((Infinitif|Mode|Temps|Personne|Groupe|Nom|Date) :.*|Fiche d'exercices.*|Rorur|page \\d+ sur \\d+|"
      ".*mai 2025.*)$"));
  for (int p = 0; p < pages.size(); ++p)
    for (QString ligne : pages[p].split(QLatin1Char('\n'))) {
      ligne = ligne.trimmed();
      if (ligne == QStringLiteral("Corrigé")) {
        // Only the first "Corrigé" sets the page, so a key that runs over several pages keeps its
        // first page.
        if (f.PageCorrige < 0) f.PageCorrige = p;
        cible = &f.Reponses;
        numero = 0;
        continue;
      }
      if (ligne.isEmpty()) continue;
      if (autour.match(ligne).hasMatch()) {
        // A page heading resets the current number, so lines that follow it are not joined to the
        // item before the page break.
        if (ligne.startsWith(QStringLiteral("Fiche"))) numero = 0;
        continue;
      }
      const auto m = item.match(ligne);
      if (m.hasMatch()) {
        numero = m.captured(1).toInt();
        (*cible)[numero] << m.captured(2);
      } else if (numero > 0) {
        (*cible)[numero] << ligne;
      }
    }
  return f;
}

// "finir — Subjonctif imparfait, 2° personne du pluriel": the verb, the
// tense and the person (-1 when none is named).
struct TDesignation {
  std::string Verbe;
  int Temps = -1, Personne = -1;
};
std::optional<TDesignation> Designation(const QString& texte) {
  // The separator is a space, a dash and a space, three characters, hence the +3 below.
  const int tiret = texte.indexOf(QStringLiteral(" — "));
  if (tiret < 0) return std::nullopt;
  TDesignation d;
  d.Verbe = W(texte.left(tiret).toStdString());
  QString reste = texte.mid(tiret + 3);
  const int virgule = reste.indexOf(QStringLiteral(", "));
  if (virgule >= 0) {
    // The text after the first ", " is read as the person by PersonneDeLib and cut off before the
    // tense is matched.
    d.Personne = PersonneDeLib(W(reste.mid(virgule + 2).toStdString()));
    reste = reste.left(virgule);
  }
  for (int t = 0; t < NbTemps; ++t)
    if (Q8(DesignationQuestion("", t, -1)).mid(3) == reste) d.Temps = t;
  // No tense matched means the text is not a designation, and the caller's assertion reports it.
  if (d.Temps < 0) return std::nullopt;
  return d;
}

// The parameter is the seed passed to ComposerFiche; the same seed must give the same drawing.
class PdfFiche : public Pdf, public ::testing::WithParamInterface<std::uint32_t> {};

// Each answer of the conjugation key is accepted by the exercise's own
// validator for the question above it.
TEST_P(PdfFiche, ConjugaisonCorrigeJuste) {
  const TResultatFiche r =
      ComposerFiche(Lexique(), 0, TExerciceFiche::Conjuguer, ParamTestCnDefaut(), 40, GetParam());
  ASSERT_EQ(r.Code, TirageReussi);
  const std::string c = Chemin("fiche-conjuguer-" + std::to_string(GetParam()) + ".pdf");
  ASSERT_TRUE(EcrireFiche(c, r.Fiche).Ok);
  const QString texte = Texte(c);
  EXPECT_TRUE(texte.contains(QStringLiteral("Fiche d'exercices — Conjugaison")));
  EXPECT_TRUE(texte.contains(QStringLiteral("Nom :")) && texte.contains(QStringLiteral("Date :")));
  const TFicheLue f = Lire(texte);
  ASSERT_EQ(f.Questions.size(), 40u);
  ASSERT_EQ(f.Reponses.size(), 40u);
  // pdfinfo and the form feeds of pdftotext must agree on the number of pages.
  EXPECT_EQ(NombrePages(c), static_cast<int>(Pages(texte).size()));
  // The key on its own page(s).
  EXPECT_GT(f.PageCorrige, 0);
  // The page where the key starts has no "Nom :" blank, so the key does not share a page with the
  // questions.
  EXPECT_FALSE(Pages(texte)[f.PageCorrige].contains(QStringLiteral("Nom :")));
  TMoteurCnj m;
  m.InfoEtre = Lexique().InfoEtre();
  for (const auto& [n, q] : f.Questions) {
    // Lines are joined with spaces because pdftotext may wrap one printed item over several lines.
    const auto d = Designation(q.join(QLatin1Char(' ')));
    ASSERT_TRUE(d) << q.join(QLatin1Char(' ')).toStdString();
    ASSERT_GE(d->Personne, 0);
    m.VerbeCourant = Lexique().ChercheVerbe(d->Verbe);
    m.Voix = vActive;
    m.ConjuguerVerbe(m.VerbeCourant);
    TValidReponse v;
    // The validator gets the grid cell for the question's tense and person, and the participles of
    // the same grid, as the exercise itself would.
    PreparerValidateur(v, m.VerbeCourant.VbEmploi, vActive, static_cast<TTemps>(d->Temps),
                       static_cast<TPersonne>(d->Personne), m.GrilleCnj[d->Temps][d->Personne],
                       ParticipesDeLaGrille(m.GrilleCnj));
    const QString reponse = f.Reponses.at(n).join(QLatin1Char(' '));
    const TCorrection correction = CorrigerReponse(v, W(reponse.toStdString()));
    EXPECT_TRUE(correction.Juste) << n << ". " << q.join(QLatin1Char(' ')).toStdString() << " -> "
                                  << reponse.toStdString() << " : " << U(correction.Message);
  }
}

// The key's verb, tense and person give the form of the question.
TEST_P(PdfFiche, IdentificationCorrigeJuste) {
  // The exercise is drawn both with and without a single person per question.
  for (int unePersonne : {0, 1}) {
    TParamTest o = ParamTestIdDefaut();
    o.DefinirMot(TParamTest::OfsUnePersonne, static_cast<std::uint16_t>(unePersonne));
    const TResultatFiche r = ComposerFiche(Lexique(), 0, TExerciceFiche::Identifier, o, 30, GetParam());
    ASSERT_EQ(r.Code, TirageReussi);
    const std::string c =
        Chemin("fiche-identifier-" + std::to_string(unePersonne) + "-" + std::to_string(GetParam()) + ".pdf");
    ASSERT_TRUE(EcrireFiche(c, r.Fiche).Ok);
    const TFicheLue f = Lire(Texte(c));
    ASSERT_EQ(f.Questions.size(), 30u);
    ASSERT_EQ(f.Reponses.size(), 30u);
    TMoteurCnj m;
    m.InfoEtre = Lexique().InfoEtre();
    for (const auto& [n, reponse] : f.Reponses) {
      // Only the first line of an answer is the designation; the lines after it are "ou : "
      // readings.
      const auto d = Designation(reponse.front());
      ASSERT_TRUE(d) << reponse.front().toStdString();
      m.VerbeCourant = Lexique().ChercheVerbe(d->Verbe);
      m.Voix = vActive;
      m.ConjuguerVerbe(m.VerbeCourant);
      QStringList formes;
      for (int p = 0; p < NbPersonnes; ++p) {
        const std::string cellule = PhraseLisible(m.GrilleCnj[d->Temps][p].Vue());
        // A named person keeps only that cell; with no person, every non-empty cell of the tense
        // is kept, so a question showing a whole tense must list all of them in order.
        if (d->Personne < 0 ? !cellule.empty() : p == d->Personne) formes << Q8(cellule);
      }
      // Both sides are joined with '|' so that a missing, extra or reordered form makes the
      // comparison fail.
      EXPECT_EQ(f.Questions.at(n).join(QLatin1Char('|')).toStdString(),
                formes.join(QLatin1Char('|')).toStdString())
          << n << ". " << reponse.join(QLatin1Char(' ')).toStdString();
      // "ou : ..." lists other readings of the same form.
      for (int k = 1; k < reponse.size(); ++k)
        EXPECT_TRUE(reponse[k].startsWith(QStringLiteral("ou : ")) ||
                    reponse[k - 1].startsWith(QStringLiteral("ou : ")));
    }
  }
}

TEST_P(PdfFiche, ClassementCorrigeJuste) {
  const TResultatFiche r =
      ComposerFiche(Lexique(), 0, TExerciceFiche::Classer, ParamTestClDefaut(), 100, GetParam());
  ASSERT_EQ(r.Code, TirageReussi);
  const std::string c = Chemin("fiche-classer-" + std::to_string(GetParam()) + ".pdf");
  ASSERT_TRUE(EcrireFiche(c, r.Fiche).Ok);
  const TFicheLue f = Lire(Texte(c));
  ASSERT_EQ(f.Questions.size(), 100u);
  ASSERT_EQ(f.Reponses.size(), 100u);
  for (const auto& [n, q] : f.Questions) {
    // The question's first line, trimmed, is the verb; the expected key line is "verb : N° groupe"
    // with N from GroupeModele of its type.
    const QString verbe = q.front().trimmed();
    const QString attendu =
        verbe + QStringLiteral(" : %1° groupe")
                    .arg(GroupeModele(Lexique().ChercheVerbe(W(verbe.toStdString())).VbEmploi.VbType));
    EXPECT_EQ(f.Reponses.at(n).front(), attendu) << n;
  }
}

// Each PdfFiche test runs once per seed.
INSTANTIATE_TEST_SUITE_P(Graines, PdfFiche, ::testing::Values(1u, 20250501u));

// --- rorur-cli, run in-process -------------------------------------------------

TEST_F(Pdf, CliVerbesTapes) {
  const std::string c = Chemin("cli-verbes.pdf");
  // A refused verb is said and left out; the others are printed.
  TResultatCli r = LancerCli({"imprimer", "--voix", "pronominale", "--feminin", "--forme", "interrogative",
                              "laver", "zzz", "--pdf", c});
  // Code 1 reports the refused verb, yet the accepted verb is still printed, one page.
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.erreurs.find("zzz : "), std::string::npos) << r.erreurs;
  EXPECT_EQ(r.sortie, c + " : 1 page.\n");
  const QString t = Simple(Texte(c, true));
  EXPECT_TRUE(t.contains(QStringLiteral("se laver"))) << t.toStdString();
  EXPECT_TRUE(
      t.contains(QStringLiteral("Voix pronominale, auxiliaire être, forme interrogative, pronoms féminins")));
  EXPECT_TRUE(t.contains(QStringLiteral("se lave-t-elle ?"))) << t.toStdString();

  // Verbs read on standard input, one a line, in their order.
  const std::string d = Chemin("cli-entree.pdf");
  // The blank line on standard input is skipped, giving two pages, in input order.
  r = LancerCli({"imprimer", "-", "--pdf", d}, "finir\n\nvenir\n");
  ASSERT_EQ(r.code, 0) << r.erreurs;
  const QStringList pages = Pages(Texte(d));
  ASSERT_EQ(pages.size(), 2);
  EXPECT_TRUE(pages[0].startsWith(QStringLiteral("finir")));
  EXPECT_TRUE(pages[1].startsWith(QStringLiteral("venir")));
  EXPECT_TRUE(pages[1].contains(QStringLiteral("page 2 sur 2")));

  // An existing file is left as it is, unless it is to be replaced.
  const std::string avant = Texte(d).toStdString();
  r = LancerCli({"imprimer", "aimer", "--pdf", d});
  // Code 4 and an unchanged file when the target exists and --remplacer is absent.
  EXPECT_EQ(r.code, 4);
  EXPECT_EQ(r.erreurs, "rorur-cli : Le fichier « " + d + " » existe déjà ; --remplacer le remplace.\n");
  EXPECT_EQ(Texte(d).toStdString(), avant);
  r = LancerCli({"imprimer", "aimer", "--pdf", d, "--remplacer"});
  EXPECT_EQ(r.code, 0) << r.erreurs;
  EXPECT_TRUE(Texte(d).startsWith(QStringLiteral("aimer")));
}

// "--liste" with the criteria of "lister": the same verbs, one a page, after
// the contents.
TEST_F(Pdf, CliLivretDUneListe) {
  // The expected verbs come from "lister" with the same group criterion, one infinitive per line.
  const TResultatCli liste = LancerCli({"lister", "--groupe", "2", "--format", "infinitifs"});
  ASSERT_EQ(liste.code, 0);
  QStringList verbes = QString::fromStdString(liste.sortie).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  const std::string c = Chemin("cli-livret.pdf");
  TResultatCli r = LancerCli({"imprimer", "--liste", "--groupe", "2", "--rectifications", "--pdf", c});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  const QStringList pages = Pages(Texte(c));
  // When a contents page is expected, each verb page sits one further along.
  const int avecSommaire = verbes.size() > 10 ? 1 : 0;
  ASSERT_EQ(pages.size(), verbes.size() + avecSommaire);
  for (int i = 0; i < verbes.size(); ++i) {
    const QString titre = Q8(TitreEntree(W(verbes[i].toStdString())));
    EXPECT_TRUE(pages[i + avecSommaire].startsWith(titre)) << titre.toStdString();
    // --rectifications must show on every page of the booklet.
    EXPECT_TRUE(pages[i + avecSommaire].contains(QStringLiteral("orthographe rectifiée (1990)")));
  }
  // Criteria that keep nothing: nothing is written.
  const std::string d = dossier_ + "vide.pdf";
  // The model "*zzz" keeps no verb, so the command fails with code 1 and writes no file.
  r = LancerCli({"imprimer", "--liste", "--modele", "*zzz", "--pdf", d});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.erreurs.find("La liste ne compte aucun verbe"), std::string::npos) << r.erreurs;
  EXPECT_FALSE(QFile::exists(QString::fromStdString(d)));
}

TEST_F(Pdf, CliFicheReproductible) {
  // b goes to the temporary folder even when files are kept, so only a is left for review.
  const std::string a = Chemin("cli-fiche-a.pdf"), b = dossier_ + "cli-fiche-b.pdf";
  // The default options, in a file of their own (a named file must exist).
  const std::string options = dossier_ + "options.svg";
  {
    TOptionsProgramme o;
    o.OptionsParDefaut();
    const auto image = o.Image();
    // The default options are written out as their image, because --options needs a file that
    // exists.
    std::ofstream(options, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
  }
  TResultatCli r = LancerCli(
      {"fiche", "identifier", "--questions", "12", "--graine", "77", "--options", options, "--pdf", a});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  EXPECT_NE(r.sortie.find(" pages, graine 77.\n"), std::string::npos) << r.sortie;
  r = LancerCli(
      {"fiche", "identifier", "--questions", "12", "--graine", "77", "--options", options, "--pdf", b});
  ASSERT_EQ(r.code, 0);
  // The same seed and options give the same text, page for page.
  EXPECT_EQ(Texte(a), Texte(b));
  EXPECT_TRUE(Texte(a).contains(QStringLiteral("graine 77")));
  EXPECT_EQ(Lire(Texte(a)).Questions.size(), 12u);
}

// The options as they stand: options that let no verb through make no sheet.
TEST_F(Pdf, CliFicheSansVerbe) {
  TBoiteConsole boite;
  TOptionsProgramme reglages(&boite);
  reglages.OptionsParDefaut();
  for (int g = 1; g <= 3; ++g)
    for (int m = 0; m < 256; ++m) reglages.ParamTestCn.ChoisirModele(g, m, false);
  reglages.Preferences.PrSauveConjuguer = 1;
  reglages.FichierOptions = dossier_ + "options.svg";
  // The settings are saved to the file the command reads with --options.
  ASSERT_TRUE(reglages.SauverOptions());
  const std::string c = dossier_ + "fiche.pdf";
  const TResultatCli r = LancerCli(
      {"fiche", "conjuguer", "--questions", "10", "--options", reglages.FichierOptions, "--pdf", c});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.erreurs, "rorur-cli : Il n'y a pas de verbes correspondant aux options choisies.\n");
  // A failed drawing writes no PDF at all.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(c)));
}

}  // namespace
}  // namespace rorur::test
