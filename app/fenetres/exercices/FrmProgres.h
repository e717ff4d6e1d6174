// « Mes progrès »: what the history of answers says of a learner — the
// success rate week by week, by mood and tense, by group, sentence form and
// exercise, the twenty most missed verbs with their most frequent mistake,
// the mistakes waiting for review — and the history exported for a
// spreadsheet or erased.  Created for each opening.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "history/Historique.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace rorur {

class TGraphiqueSemaines;

class TFrmProgres : public QDialog {
  Q_OBJECT

 public:
  static inline const QString Titre = QStringLiteral("Mes progrès");
  static constexpr int ContexteAide = 90;

  TFrmProgres(THistorique& historique, QWidget* parent = nullptr, THorlogeMurale horloge = InstantSysteme);

  // Reads the history again and shows it.
  void Actualiser();
  // « Exporter (CSV) »: every answer, into the file the learner chooses.
  void btnExporterClick();
  // « Effacer l'historique », after a confirmation that names what is lost.
  void btnEffacerClick();

  // Where the export goes (a file dialog; a test gives its own); empty: cancelled.
  std::function<QString()> ChoisirFichier;

  const TResumeProgres& Resume() const { return resume_; }

  QLabel* lbResume = nullptr;
  QLabel* lbRevision = nullptr;
  QLabel* lbFichier = nullptr;
  QTabWidget* pgcProgres = nullptr;
  TGraphiqueSemaines* grSemaines = nullptr;
  QTreeWidget* lvTemps = nullptr;
  QTreeWidget* lvGroupes = nullptr;
  QTreeWidget* lvVerbes = nullptr;
  QPushButton* btnExporter = nullptr;
  QPushButton* btnEffacer = nullptr;
  QPushButton* btnFermer = nullptr;

 private:
  THistorique& historique_;
  THorlogeMurale horloge_;
  TResumeProgres resume_;
};

}  // namespace rorur
