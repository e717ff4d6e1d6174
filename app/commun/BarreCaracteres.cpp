/*
 * Builds a row of small tool buttons, one for each letter of Caracteres, and each button inserts
 * its letter into the line edit given to DefinirCible. A separate toggle button from
 * CreerBoutonBascule shows or hides the bar. No button takes the focus, so the caret stays in the
 * edit.
 */
#include "commun/BarreCaracteres.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace rorur {

TBarreCaracteres::TBarreCaracteres(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("clbSpecialChars"));
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(2);
  for (qsizetype i = 0; i < Caracteres.size(); ++i) {
    const QChar c = Caracteres[i];
    auto* b = new QToolButton(this);
    b->setObjectName(QStringLiteral("sbCar%1").arg(i));
    b->setText(QString(c));
    b->setFocusPolicy(Qt::NoFocus);  // the typed box keeps the focus
    b->setFixedSize(26, 24);
    connect(b, &QToolButton::clicked, this, [this, c] { Inserer(c); });
    l->addWidget(b);
  }
  l->addStretch(1);
}

QToolButton* TBarreCaracteres::CreerBoutonBascule(QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QStringLiteral("tlbbtnSpecialChars"));
  b->setText(QStringLiteral("â ç"));
  b->setToolTip(Hint);
  b->setFocusPolicy(Qt::NoFocus);
  connect(b, &QToolButton::clicked, this, &TBarreCaracteres::Basculer);
  return b;
}

void TBarreCaracteres::Inserer(QChar c) {
  // With no target set, a click does nothing.
  if (!cible_) return;
  // Deselecting first keeps insert from replacing a selection.
  cible_->deselect();
  cible_->insert(QString(c));
  cible_->setFocus();
}

}  // namespace rorur
