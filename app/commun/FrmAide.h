// The help window: the table of contents and the keyword index on the left,
// the page on the right, read from the compiled help collection.
#pragma once

#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

class QHelpEngine;
class QLineEdit;
class QListView;
class QTabWidget;
class QTreeView;

namespace rorur {

// Reads the pages and their pictures out of the help collection.
class TNavigateurAide : public QTextBrowser {
  Q_OBJECT

 public:
  TNavigateurAide(QHelpEngine& moteur, QWidget* parent = nullptr);
  QVariant loadResource(int type, const QUrl& adresse) override;

 private:
  QHelpEngine& moteur_;
};

class TFrmAide : public QWidget {
  Q_OBJECT

 public:
  explicit TFrmAide(QHelpEngine& moteur, QWidget* parent = nullptr);

  void MontrerPage(const QUrl& adresse);
  void MontrerSommaire();
  void MontrerIndex();
  QUrl PageAffichee() const;
  TNavigateurAide* Navigateur() const { return navigateur_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void OuvrirMotCle(const QModelIndex& index);

  QHelpEngine& moteur_;
  QTabWidget* onglets_;
  QTreeView* sommaire_;
  QLineEdit* recherche_;
  QListView* index_;
  TNavigateurAide* navigateur_;
};

}  // namespace rorur
