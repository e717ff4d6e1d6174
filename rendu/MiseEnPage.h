// The page layout of everything the program prints, written once over Qt's
// painting: the page of a verb, the contents of a booklet and the pages of a
// worksheet, each with its footer (the program's name, the date, the page
// number).  It paints on any paged device: a PDF writer, a printer, the
// print preview.  Black on white; a form is never cut: the tables take the
// size, and the number of columns, that let their longest line fit.
#pragma once

#include <QFont>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "impression/Fiche.h"
#include "impression/PageVerbe.h"

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace rorur {

// What every page says at its foot, besides the program's name and the page
// number.
struct TPiedPage {
  QString Date;        // "13 décembre 2025"
  QString Complement;  // after the date: "graine 42"
};

// Today in French words.
QString DateDuJour();

// The fonts of the pages: a plain sans-serif, or its narrow cut for very
// long forms.
QFont PolicePage(qreal points, bool gras = false, bool italique = false, bool etroite = false);

// How the tables of a verb fill a page: the number of columns (4 as the view
// of all tenses, 2 with each simple tense beside its compound tense), the
// size of their text in points, the narrow font.
struct TPlanVerbe {
  int Colonnes = 4;
  qreal Taille = 10;
  bool Etroite = false;
};

// The A4 page of the program's documents, with their margins.
QPageLayout MiseEnPageA4(QPageLayout::Orientation orientation);

// The orientation in which the verb's tables read best on an A4 page: the
// one whose text is the larger, portrait when both are alike.
QPageLayout::Orientation OrientationConseillee(const TPageVerbe& page);

// An entry of a booklet's contents: the verb as the contents write it and
// the page it is on.
struct TEntreeSommaire {
  QString Verbe;
  int Page = 0;
};

class TDocument {
 public:
  TDocument(QPagedPaintDevice& device, TPiedPage pied);
  ~TDocument();
  TDocument(const TDocument&) = delete;
  TDocument& operator=(const TDocument&) = delete;

  // The pages these take on the device (measured before painting, so that
  // each footer can say "page 3 sur 12").
  int PagesSommaire(std::size_t entrees) const;
  int PagesFiche(const TFiche& fiche) const;

  // Starts painting; false when the device refuses (a printer that fails, a
  // file that cannot be written).  `total` is the number of pages to come.
  bool Commencer(int total);
  // Each verb page after the first turns to the orientation where its
  // tables read best (a booklet); otherwise the device's orientation stays
  // (the one the user chose in the preview).
  void OrientationLibre(bool libre) { orientationLibre_ = libre; }
  void PageVerbe(const TPageVerbe& page);
  // The plan PageVerbe would choose for the device's page.
  TPlanVerbe PlanVerbe(const TPageVerbe& page) const;
  void Sommaire(const std::vector<TEntreeSommaire>& entrees);
  void Fiche(const TFiche& fiche);
  // Ends painting; false when the device failed on the way.
  bool Terminer();

  int PagesPeintes() const { return pages_; }
  // A document whose device failed (a full disk) stops at the next page.
  void DefinirEchec(std::function<bool()> echec) { echec_ = std::move(echec); }
  bool EnEchec() const { return echec_ && echec_(); }

 private:
  struct TMesures;
  void NouvellePage();
  void Pied();

  QPagedPaintDevice& device_;
  TPiedPage pied_;
  std::unique_ptr<QPainter> painter_;
  int total_ = 0;
  int pages_ = 0;
  bool orientationLibre_ = false;
  std::function<bool()> echec_;
};

}  // namespace rorur
