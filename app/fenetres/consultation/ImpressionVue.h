// Paper and clipboard for a conjugation view: « Imprimer… » (Ctrl+P) opens
// the print preview of the verb's page, « Exporter en PDF… » writes it, and
// « Copier les tableaux » (Ctrl+C) puts the tables the view shows on the
// clipboard, as plain text and as HTML.  A tool button of the view offers the
// three, and so does the context menu of its boxes.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "consultation/EtatVue.h"
#include "impression/PageVerbe.h"

class QAction;
class QPlainTextEdit;
class QToolButton;
class QWidget;

namespace rorur {

class TImpressionVue : public QObject {
  Q_OBJECT

 public:
  static inline const QString TexteImprimer = QStringLiteral("&Imprimer…");
  static inline const QString TexteExporter = QStringLiteral("E&xporter en PDF…");
  static inline const QString TexteCopier = QStringLiteral("&Copier les tableaux");

  // `etat`: what the view shows; `temps`: the tenses it shows, which a copy
  // takes (the printed page always holds the 21).
  TImpressionVue(QWidget* vue, std::function<const TEtatVue&()> etat,
                 std::function<std::vector<int>()> temps);

  // The tool button with the three commands, for the view's tool bar.
  QToolButton* Bouton(QWidget* parent);
  // A box whose context menu offers the commands and where Ctrl+C copies the
  // tables (a selection of its own, when there is one, is copied instead).
  void Surveiller(QPlainTextEdit* boite);

  // The page as the view shows it now.
  TPageVerbe Page() const;
  void Imprimer();
  void Exporter();
  void Copier();

  QAction* actImprimer = nullptr;
  QAction* actExporter = nullptr;
  QAction* actCopier = nullptr;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  QWidget* vue_;
  std::function<const TEtatVue&()> etat_;
  std::function<std::vector<int>()> temps_;
};

}  // namespace rorur
