// The printed pages as a reader gets them: PDF files written by the page
// layout, read back with pdftotext (poppler-utils).  The forms, the headers,
// the number of pages, and on worksheets that each answer of the key answers
// its question.  RORUR_PDF_GARDER=folder keeps the files for review.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "ExportPdf.h"
#include "Fixture.h"
#include "MiseEnPage.h"
#include "consultation/EtatVue.h"
#include "consultation/Lancement.h"
#include "consultation/VueTemps.h"
#include "core/Cp1252.h"
#include "exercises/ExConjugaison.h"
#include "exercises/OptionsTest.h"
#include "exercises/ValidCnj.h"
#include "impression/Fiche.h"
#include "impression/PageVerbe.h"

namespace rorur::test {
namespace {

QString Q8(std::string_view cp1252) { return QString::fromStdString(U(cp1252)); }

class Pdf : public ::testing::Test {
 protected:
  void SetUp() override {
    AssurerApplicationGraphique();
    dossier_ = DossierTemporaire();
  }
  // The file's path; kept in RORUR_PDF_GARDER when it is set.
  std::string Chemin(const std::string& nom) const {
    if (const char* g = std::getenv("RORUR_PDF_GARDER")) {
      QDir().mkpath(QString::fromLocal8Bit(g));
      const std::string c = std::string(g) + "/" + nom;
      std::remove(c.c_str());
      return c;
    }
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
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return QStringLiteral("(pdftotext a échoué)");
  return QString::fromUtf8(p.readAllStandardOutput());
}

int NombrePages(const std::string& chemin) {
  QProcess p;
  p.start(QStringLiteral("pdfinfo"), {QString::fromStdString(chemin)});
  p.waitForFinished(60000);
  const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAll()));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of each page (pdftotext separates them by a form feed).
[[maybe_unused]] QStringList Pages(const QString& texte) {
  QStringList p = texte.split(QChar(0x0C));
  if (!p.isEmpty() && p.back().trimmed().isEmpty()) p.removeLast();
  return p;
}

// Runs of blanks as one: a form read back whatever the spacing of the columns.
QString Simple(QString s) {
  return s.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// A view's state on a verb, as the launch leaves it.
struct TVue {
  TMoteurCnj m;
  TEtatVue etat{m};
  TVue(const TLexique& l, const char* tape) {
    m.InfoEtre = l.InfoEtre();
    ConjuguerVerbeChoisi(m, ControlerSaisie(W(tape), l));
    etat.Ouvrir();
  }
};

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
  for (int k = 0; k < NbTemps; ++k)
    for (const TLignePage& l : page.Temps[static_cast<std::size_t>(k)].Lignes)
      EXPECT_TRUE(t.contains(Q8(l.Texte))) << U(l.Texte);
}

}  // namespace
}  // namespace rorur::test
