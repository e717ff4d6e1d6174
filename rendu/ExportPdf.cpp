/*
 * Writes PDF files through a TFichierSortie, which is validated only when the whole document has
 * been written and abandoned otherwise. A QIODevice adapter hands the PDF writer's bytes to that
 * file. EcrirePdf opens the file, asks the page total before painting so footers can give it,
 * paints, then validates or abandons. AssurerApplicationGraphique gives a program without windows
 * the application object that Qt's fonts need. PagesLivret predicts the page count of
 * PeindreLivret, contents included.
 */
#include "ExportPdf.h"

#include <QGuiApplication>
#include <QIODevice>
#include <QPdfWriter>
#include <cerrno>
#include <cstdlib>

#include "core/Cp1252.h"
#include "impression/FichierSortie.h"

namespace rorur {

namespace {

// The bytes of the PDF writer, straight into the file being written.
class TSortieFichier : public QIODevice {
 public:
  explicit TSortieFichier(TFichierSortie& fichier) : fichier_(fichier) {}
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* octets, qint64 n) override {
    // Answering -1 tells QIODevice and the PDF writer that the write failed; otherwise the whole
    // block counts as written.
    return fichier_.Ecrire(octets, static_cast<std::size_t>(n)) ? n : -1;
  }

 private:
  TFichierSortie& fichier_;
};

// Qt's own notices (a missing runtime folder, font cache remarks) are not
// the tool's to say.
void Silence(QtMsgType type, const QMessageLogContext&, const QString& message) {
  // Only critical and fatal messages reach stderr; every other Qt message is dropped.
  if (type == QtCriticalMsg || type == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

void AssurerApplicationGraphique() {
  if (QCoreApplication::instance()) return;
  const bool ecran = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  // Offscreen is forced only when there is no display and the user has not chosen a platform.
  if (!ecran && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(Silence);
  // These are static because QGuiApplication keeps referring to argc and argv for as long as it
  // lives.
  static int argc = 1;
  static char nom[] = "rorur-cli";
  static char* argv[] = {nom, nullptr};
  static QGuiApplication* application = new QGuiApplication(argc, argv);
  (void)application;
}

TIssueImpression EcrirePdf(const std::string& chemin, bool remplacer, QPageLayout::Orientation orientation,
                           const QString& titre, const TPiedPage& pied,
                           const std::function<int(TDocument&)>& total, const TPeintre& peindre) {
  TIssueImpression r;
  TFichierSortie fichier;
  if (!fichier.Ouvrir(chemin, remplacer)) {
    r.Message = fichier.Message();
    r.Existant = fichier.Existant();
    return r;
  }
  TSortieFichier sortie(fichier);
  sortie.open(QIODevice::WriteOnly);
  bool peint = false, commence = false;
  {
    // The braces make the writer and the document end here, before the device is closed and the
    // file is validated or abandoned.
    QPdfWriter pdf(&sortie);
    pdf.setPageLayout(MiseEnPageA4(orientation));
    pdf.setTitle(titre);
    pdf.setCreator(QStringLiteral("Rorur"));
    TDocument doc(pdf, pied);
    doc.DefinirEchec([&fichier] { return fichier.EnEchec(); });
    // A PDF page takes the orientation its verb reads best in; a printer
    // keeps the one it was given for the whole run.
    doc.OrientationLibre(true);
    // The total is computed before painting begins so that every footer can show it.
    commence = doc.Commencer(total(doc));
    if (commence) {
      peint = peindre(doc);
      r.Pages = doc.PagesPeintes();
      // The writer sends its last bytes when the painting ends.
      if (!doc.Terminer()) fichier.Echouer(0);
    }
  }
  sortie.close();
  // A failed start is reported with a message; a painter that gave up is reported as cancelled,
  // with no message.
  if (!commence) {
    fichier.Abandonner();
    r.Message = std::string("Le document n'a pas pu être commencé"_w);
    return r;
  }
  if (!peint) {
    fichier.Abandonner();
    r.Annule = true;
    return r;
  }
  if (!fichier.Valider()) {
    r.Message = fichier.Message();
    r.Existant = fichier.Existant();
    return r;
  }
  r.Ok = true;
  return r;
}

bool PeindreVerbes(TDocument& doc, const std::vector<TPageVerbe>& pages) {
  for (const TPageVerbe& p : pages) {
    if (doc.EnEchec()) break;
    doc.PageVerbe(p);
  }
  // This always answers true: a failed file stops the loop, and the file's own state reports the
  // failure.
  return true;
}

int PagesLivret(const TDocument& doc, const TLivret& livret) {
  const std::size_t n = livret.Verbes.size();
  // The contents pages are counted only beyond SommaireAuDela verbs; for example, 150 verbs over 3
  // contents pages give 153 pages.
  return (n > SommaireAuDela ? doc.PagesSommaire(n) : 0) + static_cast<int>(n);
}

bool PeindreLivret(TDocument& doc, const TLivret& livret, const std::function<bool(std::size_t)>& avancer) {
  const std::size_t n = livret.Verbes.size();
  if (n > SommaireAuDela) {
    const int avant = doc.PagesSommaire(n);
    std::vector<TEntreeSommaire> entrees;
    entrees.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
      entrees.push_back({livret.Verbes[i], avant + static_cast<int>(i) + 1});
    doc.Sommaire(entrees);
  }
  for (std::size_t i = 0; i < n && !doc.EnEchec(); ++i) {
    // Before page i, avancer hears that i verbs are done; false stops at once and leaves the
    // remaining verbs unpainted.
    if (avancer && !avancer(i)) return false;
    doc.PageVerbe(livret.Page(i));
  }
  // A final call with n reports that the booklet is complete and can still give up.
  return !avancer || avancer(n);
}

QString TitreDocument(const TFiche& fiche) { return QString::fromStdString(VersUtf8(fiche.Titre)); }

}  // namespace rorur
