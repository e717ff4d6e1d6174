/*
 * Print preview, printing and PDF export of a TDocumentAImprimer. Preparer gives a printer the A4
 * layout, the title, the creator and the optional hook. PeindreSurImprimante then drives a
 * TDocument over that printer in order (Commencer with the total, Peindre with a progress
 * callback, Terminer) and answers a failure text, empty on success. TProgression shows a
 * window-modal progress dialog only for long documents. ExporterPdf writes through EcrirePdf
 * rather than a QPrinter, and remembers the chosen folder in dernierDossier.
 */
#include "commun/Impression.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QStandardPaths>

#include "commun/MessageCentre.h"
#include "commun/Texte.h"

namespace rorur {

namespace {

// The folder of the last export, shared by all exports of the run; it is empty until the first
// export, which starts from the user's Documents folder.
QString dernierDossier;

// Why a printer failed, as the user reads it.
QString EchecImprimante(const QPrinter& p) {
  if (p.outputFormat() == QPrinter::PdfFormat)
    return QStringLiteral("L'impression n'a pas pu écrire le fichier « %1 »").arg(p.outputFileName());
  // A printer with no name is reported as the default one.
  const QString nom = p.printerName().isEmpty() ? QStringLiteral("par défaut") : p.printerName();
  return QStringLiteral("L'imprimante « %1 » n'a pas pu imprimer « %2 »").arg(nom, p.docName());
}

// A progress dialog for a document of many steps, none for a short one.
class TProgression {
 public:
  TProgression(QWidget* parent, const TDocumentAImprimer& d, const QString& texte) {
    // With at most SommaireAuDela steps no dialog is made; dialogue_ stays null and the callback
    // always answers true.
    if (d.Etapes <= SommaireAuDela) return;
    dialogue_ = new QProgressDialog(texte, QStringLiteral("Annuler"), 0, static_cast<int>(d.Etapes), parent);
    dialogue_->setObjectName(QStringLiteral("DlgProgression"));
    dialogue_->setWindowTitle(d.Titre);
    dialogue_->setWindowModality(Qt::WindowModal);
    // The dialog shows at once and stays open when the last step is reached, until the destructor
    // deletes it.
    dialogue_->setMinimumDuration(0);
    dialogue_->setAutoClose(false);
    dialogue_->setValue(0);
  }
  ~TProgression() { delete dialogue_; }
  TProgression(const TProgression&) = delete;
  TProgression& operator=(const TProgression&) = delete;

  // Told how many steps are done; false once the user cancelled.
  std::function<bool(std::size_t)> Avancer() {
    // The callback captures this, so it must not outlive the TProgression; each caller keeps both
    // in the same scope.
    return [this](std::size_t fait) {
      if (!dialogue_) return true;
      dialogue_->setValue(static_cast<int>(fait));
      // Painting runs on the GUI thread, so events are processed here to let the dialog repaint
      // and register a click on Annuler.
      QApplication::processEvents();
      return !dialogue_->wasCanceled();
    };
  }

 private:
  QProgressDialog* dialogue_ = nullptr;
};

// Paints the document on a printer: empty, or why it failed.
QString PeindreSurImprimante(QPrinter& p, const TDocumentAImprimer& d,
                             const std::function<bool(std::size_t)>& avancer, bool* annule = nullptr) {
  TDocument doc(p, {DateDuJour(), d.Complement});
  // When the document cannot start, nothing is painted and the reason is answered.
  if (!doc.Commencer(d.Total(doc))) return EchecImprimante(p);
  const bool fini = d.Peindre(doc, avancer);
  // A print run given up is not sent to the printer.
  if (!fini) p.abort();
  const bool termine = doc.Terminer();
  if (annule) *annule = !fini;
  // Only a finished run is checked for a failure; a run the user gave up answers no message even
  // if Terminer failed.
  if (fini && (!termine || p.printerState() == QPrinter::Error)) return EchecImprimante(p);
  return {};
}

void Preparer(QPrinter& p, const TDocumentAImprimer& d) {
  p.setPageLayout(MiseEnPageA4(d.Orientation));
  p.setDocName(d.Titre);
  p.setCreator(QStringLiteral("Rorur"));
  if (TImpression::PreparerImprimante) TImpression::PreparerImprimante(p);
}

}  // namespace

QString NomDeFichier(const QString& titre) {
  // Example: "Passé composé : être" gives "passé-composé---être". The loop then collapses the
  // dashes, since one replace pass leaves "--" from "---", and the result is
  // "passé-composé-être.pdf". Accented letters are kept; a title with no letter or digit gives
  // "rorur.pdf".
  QString n = titre.toLower();
  for (QChar& c : n)
    if (!c.isLetterOrNumber() && c != QLatin1Char('-')) c = QLatin1Char('-');
  while (n.contains(QStringLiteral("--"))) n.replace(QStringLiteral("--"), QStringLiteral("-"));
  if (n.startsWith(QLatin1Char('-'))) n.remove(0, 1);
  if (n.endsWith(QLatin1Char('-'))) n.chop(1);
  return (n.isEmpty() ? QStringLiteral("rorur") : n) + QStringLiteral(".pdf");
}

bool TImpression::Apercu(QWidget* parent, const TDocumentAImprimer& d) {
  QPrinter imprimante(QPrinter::HighResolution);
  Preparer(imprimante, d);
  QPrintPreviewDialog apercu(&imprimante, parent);
  apercu.setObjectName(QStringLiteral("DlgApercu"));
  apercu.setWindowTitle(QStringLiteral("Aperçu avant impression — ") + d.Titre);
  QString echec;
  // The preview may ask for pages more than once; each request repaints with no progress, and only
  // the last failure is kept for after the dialog closes.
  QObject::connect(&apercu, &QPrintPreviewDialog::paintRequested, &apercu, [&](QPrinter* p) {
    const QString e = PeindreSurImprimante(*p, d, {});
    if (!e.isEmpty()) echec = e;
  });
  apercu.exec();
  if (!echec.isEmpty()) MessageCentre(echec + QLatin1Char('.'));
  // The preview answers true in every case, even when painting failed.
  return true;
}

bool TImpression::Imprimer(QWidget* parent, const TDocumentAImprimer& d) {
  QPrinter imprimante(QPrinter::HighResolution);
  Preparer(imprimante, d);
  // When set, the ChoisirImprimante hook replaces the print dialog; a false answer prints nothing.
  if (ChoisirImprimante) {
    if (!ChoisirImprimante(parent, imprimante)) return false;
  } else {
    QPrintDialog choix(&imprimante, parent);
    choix.setWindowTitle(QStringLiteral("Imprimer — ") + d.Titre);
    if (choix.exec() != QDialog::Accepted) return false;
  }
  TProgression progression(parent, d, QStringLiteral("Impression de « %1 »…").arg(d.Titre));
  bool annule = false;
  const QString echec = PeindreSurImprimante(imprimante, d, progression.Avancer(), &annule);
  if (!echec.isEmpty()) {
    MessageCentre(echec + QLatin1Char('.'));
    return false;
  }
  // True only for a run that finished; a cancelled run answers false without a message.
  return !annule;
}

QString TImpression::ExporterPdf(QWidget* parent, const QString& nomPropose, const TDocumentAImprimer& d) {
  QString chemin;
  // When set, the ChoisirFichier hook replaces the file dialog; an empty path answers nothing
  // written.
  if (ChoisirFichier) {
    chemin = ChoisirFichier(parent, nomPropose);
  } else {
    if (dernierDossier.isEmpty())
      dernierDossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog choix(parent, QStringLiteral("Exporter en PDF"), QDir(dernierDossier).filePath(nomPropose),
                      QStringLiteral("Documents PDF (*.pdf)"));
    choix.setObjectName(QStringLiteral("DlgExporterPdf"));
    choix.setAcceptMode(QFileDialog::AcceptSave);
    choix.setDefaultSuffix(QStringLiteral("pdf"));
    // The dialog asks before an existing file is replaced.
    if (choix.exec() == QDialog::Accepted && !choix.selectedFiles().isEmpty())
      chemin = choix.selectedFiles().front();
  }
  if (chemin.isEmpty()) return {};
  // The folder is remembered as soon as a file is chosen, even if writing then fails.
  dernierDossier = QFileInfo(chemin).absolutePath();

  TProgression progression(parent, d,
                           QStringLiteral("Écriture de « %1 »…").arg(QFileInfo(chemin).fileName()));
  const auto avancer = progression.Avancer();
  // The wait cursor is restored before any message is shown.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const TIssueImpression r =
      EcrirePdf(chemin.toStdString(), true, d.Orientation, d.Titre, {DateDuJour(), d.Complement}, d.Total,
                [&](TDocument& doc) { return d.Peindre(doc, avancer); });
  QApplication::restoreOverrideCursor();
  if (r.Ok) return chemin;
  // An export the user cancelled ends silently; any other failure is reported, and the empty
  // answer means no file.
  if (!r.Annule) MessageCentre(TexteMessage(r.Message) + QLatin1Char('.'));
  return {};
}

}  // namespace rorur
