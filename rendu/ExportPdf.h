// PDF documents written where the user asked, whole or not at all, and what
// a program without windows needs to paint them.
#pragma once

#include <QPageLayout>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "MiseEnPage.h"
#include "impression/Fiche.h"
#include "impression/Livret.h"
#include "impression/PageVerbe.h"

class QPagedPaintDevice;

namespace rorur {

// A program without windows (rorur-cli) paints with Qt's fonts: this makes
// the application object it needs, on the offscreen platform when there is
// no display to talk to.  Nothing when one exists already.
void AssurerApplicationGraphique();

// The outcome of writing or printing a document.
struct TIssueImpression {
  bool Ok = false;
  bool Annule = false;    // given up by the user: nothing was written
  bool Existant = false;  // a file of that name is there and was not to be replaced
  std::string Message;    // why it failed (Windows-1252, without a final full stop)
  int Pages = 0;
};

// Paints a document on a paged device (PDF writer, printer, preview); the
// painter answers false to give up.
using TPeintre = std::function<bool(TDocument&)>;

// Writes a PDF at `chemin` through a file beside it that takes its name only
// once whole (see TFichierSortie); each verb page in its best orientation.  `remplacer`: an existing file may
// be replaced.  The total number of pages is asked first, so that each footer can give it.
TIssueImpression EcrirePdf(const std::string& chemin, bool remplacer, QPageLayout::Orientation orientation,
                           const QString& titre, const TPiedPage& pied,
                           const std::function<int(TDocument&)>& total, const TPeintre& peindre);

// The documents themselves, on any paged device already set up.  In a PDF
// file each verb page after the first takes the orientation where it reads
// best: the caller gives the first page's (OrientationConseillee).
// One verb a page.
bool PeindreVerbes(TDocument& doc, const std::vector<TPageVerbe>& pages);

// A booklet: the contents (beyond SommaireAuDela verbs), then one verb a
// page, made when painted so that memory does not grow with the booklet.
// `avancer` is told how many verbs are done and answers false to give up.
struct TLivret {
  std::vector<QString> Verbes;  // as the contents write them, in order
  std::function<TPageVerbe(std::size_t)> Page;
};
int PagesLivret(const TDocument& doc, const TLivret& livret);
bool PeindreLivret(TDocument& doc, const TLivret& livret,
                   const std::function<bool(std::size_t)>& avancer = {});

// The title of the PDF of a worksheet and of a verb.
QString TitreDocument(const TFiche& fiche);

}  // namespace rorur
