// "Conjugaison par mode": every tense of one mood at once, in eight boxes
// of six lines (the simple tenses on the left, their compound tenses on the
// right), in the sentence form chosen on the tool bar; a status bar recalls
// the voice, mood, form and gender shown.
#pragma once

#include <array>

#include "fenetres/consultation/VueFormes.h"

class QGroupBox;
class QLabel;
class QWidget;

namespace rorur {

class TFrmFlexMode : public TVueFormes {
  Q_OBJECT

 public:
  static inline const QString Titre = QStringLiteral("Conjugaison par mode");

  TFrmFlexMode(TOptionsProgramme& options, TEtatVue& vues, QWidget* parent = nullptr);

  // Shows the tenses of a mood.
  void ExChangerMode(TMode mode);
  TMode ModeActif() const { return modeActif_; }
  std::vector<int> TempsMontres() const override;

  QGroupBox* gbModes = nullptr;
  std::array<QToolButton*, 6> tlbtModes{};  // in TMode order
  std::array<QGroupBox*, NbBoitesMode> gpTemps{};
  std::array<TBoiteTemps*, NbBoitesMode> memTemps{};
  QWidget* pnlTemps = nullptr;  // the area of the tenses
  std::array<QLabel*, 4> pnlEtat{};

 protected:
  void Remplir() override;
  void Preparer() override;
  QPoint PositionInfo() const override;
  QRect ZoneInfo() const override;
  bool ToucheQuitter(const QKeyEvent* k) const override;
  bool ToucheVue(const QKeyEvent* k) override;
  QWidget* CoinMenu() const override { return pnlTemps; }
  bool EstFond(const QObject* objet) const override;

 private:
  void BarreEtat();
  TMode modeActif_ = ModeInd;
};

}  // namespace rorur
