// What the windows share to put a document on paper: the print preview of
// Qt (with the printer's own dialog behind its Print button), the export to
// a PDF file chosen by the user, and a long document painted under a progress
// dialog that can be cancelled.  The layout itself is rorur_rendu's.  A
// printer or a file that fails is reported with the program's message box.
#pragma once

#include <QPageLayout>
#include <QString>
#include <functional>

#include "ExportPdf.h"
#include "MiseEnPage.h"
#include "lexicon/LstVerbe.h"

class QPrinter;
class QWidget;

namespace rorur {

// A document to put on paper: its title, its first page's orientation, the
// complement of its footer, its number of pages and its painting (which
// answers false when the user gave up).
struct TDocumentAImprimer {
  QString Titre;
  QPageLayout::Orientation Orientation = QPageLayout::Portrait;
  QString Complement;
  std::function<int(TDocument&)> Total;
  std::function<bool(TDocument&, const std::function<bool(std::size_t)>& avancer)> Peindre;
  // Above this many steps, the painting shows a progress dialog.
  std::size_t Etapes = 0;
};

class TImpression {
 public:
  // The program's lexicon: the printed pages name each verb's model from it.
  static void DefinirLexique(const TLexique* lexique) { lexique_ = lexique; }
  static const TLexique* Lexique() { return lexique_; }

  // The print preview; its Print button prints.  Answers whether the
  // preview was shown; a printer that failed has been reported.
  static bool Apercu(QWidget* parent, const TDocumentAImprimer& document);
  // The printer's dialog, then the printing (a booklet, under a progress
  // dialog).  Answers whether the document was printed whole.
  static bool Imprimer(QWidget* parent, const TDocumentAImprimer& document);
  // The file dialog, then the PDF written beside its place and renamed.
  // Answers the path written, empty when nothing was.
  static QString ExporterPdf(QWidget* parent, const QString& nomPropose, const TDocumentAImprimer& document);

  // What tests replace: the choice of the PDF file (empty: given up), the
  // printer's dialog (false: given up) and the set-up of every printer.
  static inline std::function<QString(QWidget*, const QString& nomPropose)> ChoisirFichier;
  static inline std::function<bool(QWidget*, QPrinter&)> ChoisirImprimante;
  static inline std::function<void(QPrinter&)> PreparerImprimante;

 private:
  static inline const TLexique* lexique_ = nullptr;
};

// A file name from a title: "aimer.pdf", "fiche-conjugaison.pdf".
QString NomDeFichier(const QString& titre);

}  // namespace rorur
