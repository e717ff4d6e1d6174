/*
 * Shows the verb-classification exercise as four TBoiteVerbes lists: box 0 holds the verbs to sort
 * and boxes 1 to 3 hold the groups. A box never moves a row itself. Drags and Alt+digit only emit
 * Deplacer(source, ligne, cible); the window passes this to ex_.Deplacer, and Afficher then
 * rebuilds every list from ex_.Boites. The exercise's boxes are therefore the state, and the lists
 * are a view redrawn after each draw, move, correction and solution. The TFrmExercice base drives
 * the overridden TirerTest, CorrigerTest, MontrerSolution, FocusReponse and Liberer.
 */
#include "fenetres/exercices/FrmTestCl.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "commun/Texte.h"

namespace rorur {

namespace {

// A misplaced verb is written in magenta, selected or not.
class TDessinVerbe : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The final full stop that marks a misplaced verb is found in the displayed text. The highlight
  // background is set to Midlight so a selected misplaced verb keeps its magenta text instead of
  // the usual selection colours.
  void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(o, index);
    if (o->text.endsWith(QLatin1Char('.'))) {
      const QColor magenta(255, 0, 255);
      o->palette.setColor(QPalette::Text, magenta);
      o->palette.setColor(QPalette::HighlightedText, magenta);
      o->palette.setColor(QPalette::Highlight, o->palette.color(QPalette::Midlight));
    }
  }
};

}  // namespace

// ---------------------------------------------------------------------------
// The boxes

TBoiteVerbes::TBoiteVerbes(int numero, QWidget* parent) : QListWidget(parent), numero_(numero) {
  // The object names run LstBVerbe0 to LstBVerbe3.
  setObjectName(QStringLiteral("LstBVerbe%1").arg(numero));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDropIndicatorShown(false);
  // Copy as the drop action keeps the view from deleting the dragged row; only Deplacer moves
  // anything.
  setDragDropMode(QAbstractItemView::DragDrop);
  setDefaultDropAction(Qt::CopyAction);
  setUniformItemSizes(true);
  // A verb too long for its box keeps its ending, which tells its group.
  setTextElideMode(Qt::ElideMiddle);
  // Only the group boxes get the delegate; box 0 draws its verbs in the normal colours.
  if (numero > 0) setItemDelegate(new TDessinVerbe(this));
}

// With single selection, the first selected item is the only one.
int TBoiteVerbes::VerbeChoisi() const {
  const QList<QListWidgetItem*> choisis = selectedItems();
  return choisis.isEmpty() ? -1 : row(choisis.first());
}

// Alt must be the only modifier; the keypad flag is masked out, so Alt plus a keypad digit also
// counts, while Alt+Shift+1 gives -1.
int TBoiteVerbes::CibleTouche(const QKeyEvent* e) {
  if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return -1;
  switch (e->key()) {
    case Qt::Key_0: return 0;
    case Qt::Key_1: return 1;
    case Qt::Key_2: return 2;
    case Qt::Key_3: return 3;
    default: return -1;
  }
}

bool TBoiteVerbes::event(QEvent* e) {
  // With a verb selected, Alt+digit belongs to the box: the group boxes'
  // own Alt+1 to Alt+3 would take the focus away before the key is
  // released.
  if (e->type() == QEvent::ShortcutOverride && CibleTouche(static_cast<QKeyEvent*>(e)) >= 0 &&
      VerbeChoisi() >= 0) {
    // Accepting the override makes the key arrive as ordinary key events here instead of firing
    // the group boxes' mnemonics.
    e->accept();
    return true;
  }
  return QListWidget::event(e);
}

// Acts on release. Auto-repeated releases are skipped, so a held key sends the verb once. A target
// equal to the source is passed on too; ex_.Deplacer decides what it means.
void TBoiteVerbes::keyReleaseEvent(QKeyEvent* e) {
  const int cible = CibleTouche(e);
  const int ligne = VerbeChoisi();
  if (cible >= 0 && ligne >= 0 && !e->isAutoRepeat()) {
    emit Deplacer(numero_, ligne, cible);
    e->accept();
    return;
  }
  QListWidget::keyReleaseEvent(e);
}

// Only a drag from a TBoiteVerbes with a selected row is accepted; drags from any other source are
// refused.
bool TBoiteVerbes::Accepte(const QDropEvent* e) const {
  const auto* source = qobject_cast<const TBoiteVerbes*>(e->source());
  return source && source->VerbeChoisi() >= 0;
}

void TBoiteVerbes::dragEnterEvent(QDragEnterEvent* e) {
  if (Accepte(e)) {
    e->setDropAction(Qt::CopyAction);
    e->accept();
  } else {
    e->ignore();
  }
}

void TBoiteVerbes::dragMoveEvent(QDragMoveEvent* e) {
  if (Accepte(e)) {
    e->setDropAction(Qt::CopyAction);
    e->accept();
  } else {
    e->ignore();
  }
}

void TBoiteVerbes::dropEvent(QDropEvent* e) {
  if (!Accepte(e)) {
    e->ignore();
    return;
  }
  // The exercise moves the verb; the boxes are shown again from it (the
  // drag itself moves nothing).
  const auto* source = qobject_cast<const TBoiteVerbes*>(e->source());
  e->setDropAction(Qt::CopyAction);
  e->accept();
  // The row is read from the source box at drop time, through its current selection.
  emit Deplacer(source->Numero(), source->VerbeChoisi(), numero_);
}

// ---------------------------------------------------------------------------
// The window

TFrmTestCl::TFrmTestCl(const TLexique& lexique, TMoteurCnj& moteur, TOptionsProgramme& options,
                       TFrmOptionTest* dialogueOptions, QWidget* parent)
    : TFrmExercice(otCl, Titre, ContexteAide, options, dialogueOptions, parent),
      tirage_(lexique, moteur),
      ex_(tirage_) {
  setObjectName(QStringLiteral("FrmTestCl"));
  auto* l = new QHBoxLayout(pnlExercice);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(6);
  // All four boxes start under pnlExercice; boxes 1 to 3 are re-parented into their group boxes
  // below.
  for (int b = 0; b < 4; ++b) {
    LstBVerbe[static_cast<std::size_t>(b)] = new TBoiteVerbes(b, pnlExercice);
    connect(LstBVerbe[static_cast<std::size_t>(b)], &TBoiteVerbes::Deplacer, this, &TFrmTestCl::DragDropBox);
  }
  // Box 0 lines up with the lists of the three groups.
  auto* depart = new QVBoxLayout;
  depart->setContentsMargins(0, 0, 0, 0);
  auto* lbDepart = new QLabel(QStringLiteral("&Verbes à classer"), pnlExercice);
  lbDepart->setObjectName(QStringLiteral("lbVerbes"));
  // The label's mnemonic gives the focus to box 0.
  lbDepart->setBuddy(LstBVerbe[0]);
  depart->addWidget(lbDepart);
  depart->addWidget(LstBVerbe[0], 1);
  l->addLayout(depart, 1);
  for (int g = 1; g <= 3; ++g) {
    // The "&" makes Alt+1 to Alt+3 the group boxes' mnemonics, the keys TBoiteVerbes::event takes
    // over while a verb is selected.
    auto* gb = new QGroupBox(QStringLiteral("&%1° Groupe").arg(g), pnlExercice);
    gb->setObjectName(QStringLiteral("gbGroupe%1").arg(g));
    auto* lg = new QVBoxLayout(gb);
    lg->setContentsMargins(1, 1, 1, 1);
    LstBVerbe[static_cast<std::size_t>(g)]->setParent(gb);
    lg->addWidget(LstBVerbe[static_cast<std::size_t>(g)]);
    gbGroupe[static_cast<std::size_t>(g - 1)] = gb;
    l->addWidget(gb, 1);
  }
}

// The boxes are redrawn from ex_ even when the draw fails. Selection, focus and the status text
// are set only on success.
int TFrmTestCl::TirerTest() {
  const int r = ex_.NouveauTest(Options());
  Afficher();
  if (r != TirageReussi) return r;
  LstBVerbe[0]->setCurrentRow(0);
  LstBVerbe[0]->setFocus();
  LigneStatut->setText(Q(StatutClassement));
  return r;
}

// Each box keeps its current row across the rebuild, clamped to its new size. For example, row 4
// was current and the box now holds 3 verbs, so row 2 becomes current. A box with no current row
// stays without one.
void TFrmTestCl::Afficher() {
  for (int b = 0; b < 4; ++b) {
    TBoiteVerbes* boite = LstBVerbe[static_cast<std::size_t>(b)];
    const int choisi = boite->currentRow();
    boite->clear();
    for (const auto& item : ex_.Boites[static_cast<std::size_t>(b)]) {
      auto* ligne = new QListWidgetItem(Q(item.Texte), boite);
      // The tooltip gives the full text, which the middle elision may hide.
      ligne->setToolTip(ligne->text());
    }
    if (boite->count() > 0 && choisi >= 0) boite->setCurrentRow(std::min(choisi, boite->count() - 1));
  }
}

QStringList TFrmTestCl::Textes(int boite) const {
  QStringList r;
  const TBoiteVerbes* b = LstBVerbe[static_cast<std::size_t>(boite)];
  for (int i = 0; i < b->count(); ++i) r << b->item(i)->text();
  return r;
}

void TFrmTestCl::DragDropBox(int source, int ligne, int cible) {
  // A move the exercise refuses changes nothing on screen.
  if (!ex_.Deplacer(source, ligne, cible)) return;
  Afficher();
  // The next verb of the box is ready for the keyboard; the moved one is
  // the last of its new box.
  TBoiteVerbes* s = LstBVerbe[static_cast<std::size_t>(source)];
  // Moving row 2 out of a 5-row box leaves the next verb at row 2; if the moved verb was last, the
  // min picks the new last row.
  if (s->count() > 0) s->setCurrentRow(std::min(ligne, s->count() - 1));
  // When source equals cible, the row chosen just above stays selected.
  if (source != cible) {
    TBoiteVerbes* c = LstBVerbe[static_cast<std::size_t>(cible)];
    c->clearSelection();
  }
}

// Afficher after Corriger shows the marks. The focus stays on box 0 while it still holds verbs;
// otherwise it goes to the first marked verb, scanning boxes 1 to 3 in order and each box from the
// top.
TFrmExercice::TVerdict TFrmTestCl::CorrigerTest() {
  const auto c = ex_.Corriger();
  Afficher();
  TVerdict v{c.Juste, c.Message, LstBVerbe[0]};
  if (!ex_.Boites[0].empty()) return v;
  // The focus on the first misplaced verb.
  for (int b = 1; b <= 3; ++b)
    for (std::size_t i = 0; i < ex_.Boites[static_cast<std::size_t>(b)].size(); ++i)
      if (ex_.Boites[static_cast<std::size_t>(b)][i].Marque()) {
        LstBVerbe[static_cast<std::size_t>(b)]->setCurrentRow(static_cast<int>(i));
        v.Focus = LstBVerbe[static_cast<std::size_t>(b)];
        return v;
      }
  return v;
}

void TFrmTestCl::MontrerSolution() {
  // The exercise places every verb in its group; the lists then show it.
  ex_.Solution();
  Afficher();
}

std::string TFrmTestCl::TexteAide() const { return std::string(MsgRegleGroupes); }

void TFrmTestCl::FocusReponse() { LstBVerbe[0]->setFocus(); }

// Clears both the exercise's boxes and their lists, so no verb survives into the next display.
void TFrmTestCl::Liberer() {
  for (auto& b : ex_.Boites) b.clear();
  for (TBoiteVerbes* b : LstBVerbe) b->clear();
  LigneStatut->clear();
}

}  // namespace rorur
