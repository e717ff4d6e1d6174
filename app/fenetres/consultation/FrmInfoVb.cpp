/*
 * Builds and runs the single floating verb-description panel: a frameless, always-on-top tool
 * window whose slim title label carries three drawn buttons and also serves as a drag handle.
 * ShowInfoVerbe creates the panel on first use and fills it, then only places and shows it.
 * Detruire, ApplicationDesactivee and Instance all go through one file-level guarded pointer.
 * Replier and Deplier change the fixed height. After each show or resize, PlacerBoutons puts the
 * up and down buttons on one spot and shows only the one that applies. The title colour follows
 * window activation.
 */
#include "fenetres/consultation/FrmInfoVb.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>

#include "commun/Aide.h"
#include "commun/GroupeInfoVerbe.h"
#include "core/ContextesAide.h"

namespace rorur {

namespace {

// Guarded pointer that turns null by itself when the panel is deleted, including through
// WA_DeleteOnClose, so the static helpers never reach a deleted panel.
QPointer<TFrmInfoVb> instance;

// A small button of the title bar, drawn: a cross, or a triangle up or down.
class TBoutonTitre : public QAbstractButton {
 public:
  enum class TDessin { Fermer, Replier, Deplier };
  TBoutonTitre(TDessin dessin, const QString& hint, const char* nom, QWidget* parent)
      : QAbstractButton(parent), dessin_(dessin) {
    setObjectName(QString::fromLatin1(nom));
    setToolTip(hint);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
  }
  QSize sizeHint() const override {
    // Size follows the font, at least 12 pixels high and one less wide: a font 16 pixels high
    // gives a button 13 wide by 14 high.
    const int h = std::max(12, fontMetrics().height() - 2);
    return {h - 1, h};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half-pixel inset puts the one-pixel border on pixel centres, so it stays sharp under
    // antialiasing.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(palette().color(QPalette::Mid));
    p.setBrush(isDown() ? palette().color(QPalette::Mid) : palette().color(QPalette::Button));
    p.drawRect(r);
    // The drawing keeps to the middle half of the button in each direction.
    const QRectF d = r.adjusted(r.width() * 0.25, r.height() * 0.25, -r.width() * 0.25, -r.height() * 0.25);
    p.setPen(QPen(palette().color(QPalette::ButtonText), 1.4));
    if (dessin_ == TDessin::Fermer) {
      p.drawLine(d.topLeft(), d.bottomRight());
      p.drawLine(d.topRight(), d.bottomLeft());
      return;
    }
    QPainterPath t;
    // Replier draws the base at the bottom and the point at the top (an up arrow); Deplier draws
    // the reverse.
    const bool haut = dessin_ == TDessin::Replier;
    t.moveTo(d.left(), haut ? d.bottom() : d.top());
    t.lineTo(d.right(), haut ? d.bottom() : d.top());
    t.lineTo(d.center().x(), haut ? d.top() : d.bottom());
    t.closeSubpath();
    p.setBrush(palette().color(QPalette::ButtonText));
    p.drawPath(t);
  }

 private:
  TDessin dessin_;
};

}  // namespace

TFrmInfoVb::TFrmInfoVb(QWidget* proprietaire)
    : QFrame(proprietaire, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("FrmInfoVb"));
  setWindowTitle(Titre);
  setAttribute(Qt::WA_ShowWithoutActivating);
  // close() would delete the panel, but the close button is wired to hide, so the hidden panel
  // stays the instance and keeps its description.
  setAttribute(Qt::WA_DeleteOnClose);
  TAide::DefinirContexte(this, AideInfoVerbe);
  // No frame from the window manager: a line of its own around it.
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);

  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(0, 0, 0, 0);
  racine->setSpacing(0);
  SubTitleFrm = new QLabel(Titre, this);
  SubTitleFrm->setObjectName(QStringLiteral("SubTitleFrm"));
  SubTitleFrm->setAutoFillBackground(true);
  SubTitleFrm->setContentsMargins(4, 0, 0, 0);
  SubTitleFrm->setFixedHeight(std::max(13, fontMetrics().height()));
  // Only events sent to the label itself reach eventFilter; clicks on the child buttons go to the
  // buttons.
  SubTitleFrm->installEventFilter(this);
  racine->addWidget(SubTitleFrm);

  spbtnClose =
      new TBoutonTitre(TBoutonTitre::TDessin::Fermer, QStringLiteral("Fermer"), "spbtnClose", SubTitleFrm);
  spbtnUp =
      new TBoutonTitre(TBoutonTitre::TDessin::Replier, QStringLiteral("Replier"), "spbtnUp", SubTitleFrm);
  spbtnDown =
      new TBoutonTitre(TBoutonTitre::TDessin::Deplier, QStringLiteral("Déplier"), "spbtnDown", SubTitleFrm);
  // The buttons sit in no layout: they get their size here and their place in PlacerBoutons.
  for (QAbstractButton* b : {spbtnClose, spbtnUp, spbtnDown}) b->resize(b->sizeHint());
  connect(spbtnClose, &QAbstractButton::clicked, this, &QWidget::hide);
  connect(spbtnUp, &QAbstractButton::clicked, this, &TFrmInfoVb::Replier);
  connect(spbtnDown, &QAbstractButton::clicked, this, &TFrmInfoVb::Deplier);

  auto* corps = new QVBoxLayout;
  corps->setContentsMargins(15, 8, 18, 10);
  gbInfoVerbe = new TGroupeInfoVerbe(TGroupeInfoVerbe::TDisposition::EnColonne, this);
  corps->addWidget(gbInfoVerbe);
  racine->addLayout(corps, 1);

  // The design size, larger when the fonts need it.
  resize(QSize(334, 244).expandedTo(minimumSizeHint()));
  setFixedWidth(width());
  // Design height that EstReplie compares against and that Deplier returns to.
  FirstFullHeight = height();
  FullHeight = FirstFullHeight;
  ColorerTitre(false);
}

TFrmInfoVb* TFrmInfoVb::Instance() { return instance.data(); }

TFrmInfoVb* TFrmInfoVb::ShowInfoVerbe(const TInfoVerbe& verbe, const QPoint& position, QWidget* proprietaire,
                                      QWidget* appelant, const QRect& zone) {
  TFrmInfoVb* f = instance.data();
  if (!f) {
    // Filled once: the panel describes the verb as it was when opened.
    f = new TFrmInfoVb(proprietaire);
    f->gbInfoVerbe->Afficher(verbe);
    instance = f;
  }
  QPoint p = position;
  // Example: zone from y 100 to 599, panel 244 high, asked at y 450: 450+244 = 694 > 600, so y
  // becomes max(100, 356) = 356. A panel taller than the zone keeps its top at the zone's top.
  if (zone.isValid() && p.y() + f->height() > zone.bottom() + 1)
    p.setY(std::max(zone.top(), zone.bottom() + 1 - f->height()));
  f->move(p);
  f->show();
  f->raise();
  if (appelant) appelant->activateWindow();
  return f;
}

void TFrmInfoVb::Detruire() {
  if (!instance) return;
  TFrmInfoVb* f = instance.data();
  // The pointer is cleared before deletion, so Instance already returns null while the panel is
  // torn down.
  instance.clear();
  f->hide();
  delete f;
}

void TFrmInfoVb::ApplicationDesactivee() {
  if (instance) instance->hide();
}

bool TFrmInfoVb::EstReplie() const { return height() < FirstFullHeight; }

void TFrmInfoVb::Replier() {
  // Title height plus 2 for the one-pixel frame line above and below; this is below
  // FirstFullHeight, which is what EstReplie reads.
  setFixedHeight(SubTitleFrm->height() + 2);
  PlacerBoutons();
}

void TFrmInfoVb::Deplier() {
  setFixedHeight(FullHeight);
  PlacerBoutons();
}

void TFrmInfoVb::PlacerBoutons() {
  // Buttons are centred vertically. Close sits 1 pixel from the right edge, Replier 2 pixels to
  // its left, and Deplier on the same spot as Replier.
  const int haut = (SubTitleFrm->height() - spbtnClose->height()) / 2;
  spbtnClose->move(SubTitleFrm->width() - spbtnClose->width() - 1, haut);
  spbtnUp->move(spbtnClose->x() - spbtnUp->width() - 2, haut);
  spbtnDown->move(spbtnUp->pos());
  // The button in front is the one that can be clicked.
  const bool replie = EstReplie();
  spbtnDown->setVisible(replie);
  spbtnUp->setVisible(!replie);
}

void TFrmInfoVb::showEvent(QShowEvent* e) {
  QFrame::showEvent(e);
  // Each show sets the expand height back to the design height.
  FullHeight = FirstFullHeight;
  PlacerBoutons();
}

void TFrmInfoVb::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  PlacerBoutons();
}

void TFrmInfoVb::ColorerTitre(bool actif) {
  QPalette p = SubTitleFrm->palette();
  p.setColor(QPalette::Window,
             palette().color(actif ? QPalette::Active : QPalette::Inactive, QPalette::Highlight));
  p.setColor(QPalette::WindowText, palette().color(QPalette::Active, QPalette::HighlightedText));
  // When inactive, the Mid colour overrides the inactive highlight set above; the text keeps the
  // active highlighted-text colour either way.
  if (!actif) p.setColor(QPalette::Window, palette().color(QPalette::Mid));
  SubTitleFrm->setPalette(p);
}

void TFrmInfoVb::changeEvent(QEvent* e) {
  QFrame::changeEvent(e);
  if (e->type() == QEvent::ActivationChange) ColorerTitre(isActiveWindow());
}

void TFrmInfoVb::keyPressEvent(QKeyEvent* e) {
  // The keypad flag is masked out so Alt with a keypad key still counts as plain Alt. Any Alt
  // combination is consumed here.
  if ((e->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier) {
    // Alt+V hides the panel, as in the view; no other Alt key goes further.
    if (e->key() == Qt::Key_V) hide();
    e->accept();
    return;
  }
  QFrame::keyPressEvent(e);
}

bool TFrmInfoVb::eventFilter(QObject* objet, QEvent* e) {
  if (objet != SubTitleFrm) return QFrame::eventFilter(objet, e);
  // The title drags the panel; its buttons do not.
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() != Qt::LeftButton) break;
      glisse_ = true;
      // Offset from the panel's top-left corner to the cursor; each move keeps it, so the point
      // grabbed stays under the cursor.
      prise_ = m->globalPosition().toPoint() - pos();
      return true;
    }
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (!glisse_ || !(m->buttons() & Qt::LeftButton)) break;
      move(m->globalPosition().toPoint() - prise_);
      return true;
    }
    case QEvent::MouseButtonRelease: glisse_ = false; break;
    default: break;
  }
  return QFrame::eventFilter(objet, e);
}

}  // namespace rorur
