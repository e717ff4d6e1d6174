// The booklet of the selection window's list: « Imprimer la liste… »
// (Ctrl+P) and « Exporter la liste en PDF… » put every verb of the list as it
// stands (the whole lexicon, or what a pattern or the criteria kept) on
// paper, one verb a page in alphabetical order, with contents beyond ten
// verbs, under a progress dialog that can be cancelled.  A list of more than
// 500 verbs is refused with a message.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "core/Options.h"
#include "lexicon/LstVerbe.h"

class QAction;
class QToolButton;
class QWidget;

namespace rorur {

struct TDocumentAImprimer;

class TImpressionListe : public QObject {
  Q_OBJECT

 public:
  static inline const QString TexteImprimer = QStringLiteral("&Imprimer la liste…");
  static inline const QString TexteExporter = QStringLiteral("E&xporter la liste en PDF…");

  // `positions`: the lexicon positions of the list shown, in its order.
  TImpressionListe(QWidget* fenetre, const TLexique& lexique, const TOptionsProgramme& options,
                   std::function<std::vector<int>()> positions);

  QToolButton* Bouton(QWidget* parent);
  void Imprimer();
  void Exporter();

  QAction* actImprimer = nullptr;
  QAction* actExporter = nullptr;

 private:
  // The booklet of the list, or nothing after the message of a refused list.
  bool Livret(TDocumentAImprimer& document);

  QWidget* fenetre_;
  const TLexique& lexique_;
  const TOptionsProgramme& options_;
  std::function<std::vector<int>()> positions_;
};

}  // namespace rorur
