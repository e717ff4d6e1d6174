/*
 * Paints the weekly success chart in a widget. DefinirSemaines stores the weeks and schedules a
 * repaint. Zone derives the plotting rectangle from the font metrics. Point maps a week to pixels:
 * x follows its Monday's position between the first and last Monday, and y follows its success
 * rate. paintEvent draws the scale, the date labels, the line and the points. event answers
 * tooltip requests with Bulle, which finds the week whose point is nearest the cursor.
 */
#include "fenetres/exercices/GraphiqueSemaines.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "commun/Texte.h"
#include "core/HorlogeMurale.h"

namespace rorur {

namespace {

// "4 mars" under the axis: the year only when it changes.
QString DateCourte(std::int64_t jour, bool annee) {
  QString d = Q(DateEnLettres(jour));
  // Cuts the text at its last space, which drops the year from the end.
  if (!annee) d = d.left(d.lastIndexOf(QLatin1Char(' ')));
  return d;
}

}  // namespace

TGraphiqueSemaines::TGraphiqueSemaines(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("grSemaines"));
  setMouseTracking(true);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
}

void TGraphiqueSemaines::DefinirSemaines(std::vector<TSemaineProgres> semaines) {
  semaines_ = std::move(semaines);
  update();
}

QRectF TGraphiqueSemaines::Zone() const {
  const QFontMetrics fm(font());
  // The left margin fits the widest scale label plus 14 px. The bottom leaves two text lines, for
  // the dates and the caption, plus 10 px. The top leaves one line, so the "100 %" label fits.
  // Neither side drops below 10 px.
  const qreal gauche = fm.horizontalAdvance(QStringLiteral("100 %")) + 14;
  const qreal bas = 2 * fm.height() + 10;
  return QRectF(gauche, fm.height(), std::max<qreal>(10, width() - gauche - 24),
                std::max<qreal>(10, height() - bas - fm.height()));
}

QPointF TGraphiqueSemaines::Point(std::size_t i) const {
  const QRectF z = Zone();
  const std::int64_t premier = semaines_.front().Lundi, dernier = semaines_.back().Lundi;
  // A single Monday, or all weeks on the same Monday, is centred. Otherwise x is proportional:
  // Mondays at days 0, 7 and 28 in a 280 px zone land at left+0, left+70 and left+280.
  const qreal x = dernier == premier
                      ? z.center().x()
                      : z.left() + z.width() * static_cast<qreal>(semaines_[i].Lundi - premier) /
                                       static_cast<qreal>(dernier - premier);
  // 0 % sits on the bottom edge and 100 % on the top: 75 % in a 200 px zone is 150 px above the
  // bottom.
  const qreal y = z.bottom() - z.height() * semaines_[i].Taux.Pourcentage() / 100.0;
  return {x, y};
}

QString TGraphiqueSemaines::Bulle(const QPoint& position) const {
  // Only points within 12 px count (squared distance 144). Each point at least as close replaces
  // the text, so the nearest wins and, at equal distance, the later week wins.
  qreal meilleure = 12 * 12;
  QString r;
  for (std::size_t i = 0; i < semaines_.size(); ++i) {
    const QPointF d = Point(i) - QPointF(position);
    const qreal d2 = d.x() * d.x() + d.y() * d.y();
    if (d2 > meilleure) continue;
    meilleure = d2;
    const auto& s = semaines_[i];
    r = QStringLiteral("Semaine du %1 : %2 réponse%3, %4 de réussite")
            .arg(Q(DateEnLettres(s.Lundi)), Q(NombreFrancais(s.Taux.Reponses)),
                 s.Taux.Reponses > 1 ? QStringLiteral("s") : QString(),
                 Q(PourcentageFrancais(s.Taux.Pourcentage())));
  }
  return r;
}

bool TGraphiqueSemaines::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* h = static_cast<QHelpEvent*>(e);
    const QString b = Bulle(h->pos());
    if (b.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(h->globalPos(), b, this);
    // The tooltip event is always consumed; an empty text hides any tooltip already shown.
    return true;
  }
  return QWidget::event(e);
}

void TGraphiqueSemaines::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPalette& pal = palette();
  if (semaines_.empty()) {
    p.setPen(pal.color(QPalette::PlaceholderText));
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Pas encore de réponse enregistrée."));
    return;
  }
  const QRectF z = Zone();
  const QFontMetrics fm(font());

  // The scale: a line every 25 %.
  QColor grille = pal.color(QPalette::Text);
  grille.setAlpha(40);
  // Five lines, at 0, 25, 50, 75 and 100 %. The 0 line is drawn in the full text colour as the
  // axis and the others faintly.
  for (int pc = 0; pc <= 100; pc += 25) {
    const qreal y = z.bottom() - z.height() * pc / 100.0;
    p.setPen(QPen(pc == 0 ? pal.color(QPalette::Text) : grille, 1));
    p.drawLine(QPointF(z.left(), y), QPointF(z.right(), y));
    p.setPen(pal.color(QPalette::Text));
    // A non-breaking space keeps the number and "%" together.
    const QString t = QStringLiteral("%1\u00A0%").arg(pc);
    p.drawText(QRectF(0, y - fm.height() / 2.0, z.left() - 6, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
               t);
  }

  // Dates of Mondays under the axis, as many as fit.
  const std::size_t n = semaines_.size();
  // The width of a long date sets the step: 30 weeks, 130 px labels and a 600 px zone give
  // ceil(6.5) = 7, so every 7th Monday is labelled.
  const qreal largeurDate = fm.horizontalAdvance(QStringLiteral("30 septembre 2024")) + 12;
  const std::size_t pas =
      std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(n * largeurDate / z.width())));
  // Starts at 0, so the first label shows its year.
  int anneePrecedente = 0;
  for (std::size_t i = 0; i < n; i += pas) {
    const QPointF pt = Point(i);
    const int annee = DateDuJour(semaines_[i].Lundi).Annee;
    const QString t = DateCourte(semaines_[i].Lundi, annee != anneePrecedente);
    anneePrecedente = annee;
    p.setPen(pal.color(QPalette::Text));
    p.drawLine(QPointF(pt.x(), z.bottom()), QPointF(pt.x(), z.bottom() + 4));
    // Centred under its tick, but inside the widget.
    const qreal gauche = std::clamp(pt.x() - largeurDate / 2, 0.0, std::max(0.0, width() - largeurDate));
    p.drawText(QRectF(gauche, z.bottom() + 6, largeurDate, fm.height()), Qt::AlignCenter, t);
  }
  p.drawText(QRectF(z.left(), z.bottom() + 6 + fm.height(), z.width(), fm.height()), Qt::AlignCenter,
             QStringLiteral("Semaines (réussite en pourcentage des réponses)"));

  // The curve, then its points: the more answers, the larger the point.
  const QColor couleur = pal.color(QPalette::Highlight);
  // The path joins the weeks in order, so a week without answers is simply crossed by the line.
  QPainterPath chemin(Point(0));
  for (std::size_t i = 1; i < n; ++i) chemin.lineTo(Point(i));
  p.setPen(QPen(couleur, 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(chemin);
  // Starting at 1 avoids dividing by zero when every week has 0 answers.
  std::int64_t plus = 1;
  for (const auto& s : semaines_) plus = std::max(plus, s.Taux.Reponses);
  p.setBrush(couleur);
  for (std::size_t i = 0; i < n; ++i) {
    // The radius runs from 2.5 to 6 px with the square root of the share of the busiest week: 25
    // answers out of 100 give 2.5 + 3.5 × 0.5 = 4.25.
    const qreal r =
        2.5 + 3.5 * std::sqrt(static_cast<qreal>(semaines_[i].Taux.Reponses) / static_cast<qreal>(plus));
    p.drawEllipse(Point(i), r, r);
  }
}

}  // namespace rorur
