// "Conjugaison globale": the 21 tenses of the verb on one screen, grouped by
// mood, in the sentence form chosen on the tool bar.  The imperative's three
// persons stand on its first lines, the compound participle follows the past
// participle's four forms, and a box too narrow for its lines shows them all
// in a hint.
#pragma once

#include <array>

#include "fenetres/consultation/VueFormes.h"

class QGroupBox;
class QLabel;

namespace rorur {

class TFrmFlexGlobale1 : public TVueFormes {
  Q_OBJECT

 public:
  static inline const QString Titre = QStringLiteral("Conjugaison globale");

  TFrmFlexGlobale1(TOptionsProgramme& options, TEtatVue& vues, QWidget* parent = nullptr);

  // The box of each tense (TTemps order) and the mood groups (TMode order).
  std::array<TBoiteTemps*, NbTemps> memTemps{};
  std::array<QLabel*, NbTemps> lbTemps{};
  std::array<QGroupBox*, 6> gbModes{};
  // 1, or less when the window is made smaller to fit the screen.
  double Echelle() const { return echelle_; }

 protected:
  void Remplir() override;
  void Preparer() override;
  QPoint PositionInfo() const override;
  bool ToucheQuitter(const QKeyEvent* k) const override;
  QWidget* CoinMenu() const override;
  bool EstFond(const QObject* objet) const override;

 private:
  // The fonts and boxes at a scale of their design size.
  void Polices(double echelle);
  void AjusterAEcran();

  double echelle_ = 1.0;
};

}  // namespace rorur
