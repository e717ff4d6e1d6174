// The success rate week by week, painted: one point per week with answers,
// placed on a time axis (a week without answers leaves its gap), joined by a
// line; the scale from 0 to 100 %; the date of some Mondays under it.  A
// point's hint gives the week, its answers and its rate.
#pragma once

#include <QWidget>
#include <vector>

#include "history/Progres.h"

namespace rorur {

class TGraphiqueSemaines : public QWidget {
  Q_OBJECT

 public:
  explicit TGraphiqueSemaines(QWidget* parent = nullptr);

  void DefinirSemaines(std::vector<TSemaineProgres> semaines);
  const std::vector<TSemaineProgres>& Semaines() const { return semaines_; }
  // Where the point of a week is drawn (for the hints and the tests).
  QPointF Point(std::size_t i) const;
  // The hint of the point nearest to `position`, empty when none is near.
  QString Bulle(const QPoint& position) const;

  QSize minimumSizeHint() const override { return {360, 200}; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  bool event(QEvent* e) override;

 private:
  QRectF Zone() const;  // the plotting area, inside the axes
  std::vector<TSemaineProgres> semaines_;
};

}  // namespace rorur
