// The description of the verb shown: a group titled with the infinitive (after
// "se " or "s'" for an essentially pronominal verb) giving its group, its
// auxiliary, how common it is, its usage notes and its spelling notes.  The view by tense lays
// the notes of each kind on one line, the verb information popup one under
// the other; both read in order, each kind on its own line, apart from the
// auxiliary.
#pragma once

#include <QGroupBox>
#include <array>

#include "core/Globals.h"

class QLabel;

namespace rorur {

class TGroupeInfoVerbe : public QGroupBox {
  Q_OBJECT

 public:
  static inline const QString Inconnu = QStringLiteral("INCONNU (verbe non référencé)");
  static inline const QString Aucune = QStringLiteral("Aucune");

  enum class TDisposition { EnLigne, EnColonne };

  TGroupeInfoVerbe(TDisposition disposition, QWidget* parent);

  // Fills the group from the verb's description.
  void Afficher(const TInfoVerbe& verbe);

  QLabel* ZnGroup = nullptr;
  QLabel* ZnAux = nullptr;
  QLabel* ZnFrequence = nullptr;  // hidden, with its caption, when the lexicon gives no rank
  std::array<QLabel*, 4> ZnEmploi{};
  QLabel* ZnParticularite1 = nullptr;
  QLabel* ZnParticularite2 = nullptr;

 private:
  // On one line, the notes after the first are introduced by a separator,
  // shown with them.
  std::array<QLabel*, 4> separateurs_{};
  QLabel* lbFrequence_ = nullptr;
  TDisposition disposition_;
};

}  // namespace rorur
