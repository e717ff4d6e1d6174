/*
 * Builds the print, PDF export and table-copy commands of a conjugation view as three actions
 * added to the view itself, and reuses them in a tool button's menu and in the context menu of
 * each box passed to Surveiller. Each command rebuilds the page from the view's current state
 * through Page(). Printing and export wrap that page in a one-page document. Copying puts text and
 * HTML of the tenses from temps_ on the clipboard. The event filter installed on a box and its
 * viewport takes over that box's Ctrl+C and context menu.
 */
#include "fenetres/consultation/ImpressionVue.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QToolButton>

#include "commun/Impression.h"
#include "commun/Texte.h"
#include "impression/Copie.h"

namespace rorur {

namespace {

// Total always answers 1, and Peindre ignores the callback it is given, paints the one page and
// returns true.
TDocumentAImprimer DocumentVerbe(const TPageVerbe& page) {
  TDocumentAImprimer d;
  d.Titre = Q(page.Titre);
  d.Orientation = OrientationConseillee(page);
  d.Total = [](TDocument&) { return 1; };
  // The page is captured by value, so the document does not depend on the caller's page once
  // DocumentVerbe returns.
  d.Peindre = [page](TDocument& doc, const std::function<bool(std::size_t)>&) {
    doc.PageVerbe(page);
    return true;
  };
  return d;
}

}  // namespace

TImpressionVue::TImpressionVue(QWidget* vue, std::function<const TEtatVue&()> etat,
                               std::function<std::vector<int>()> temps)
    : QObject(vue), vue_(vue), etat_(std::move(etat)), temps_(std::move(temps)) {
  setObjectName(QStringLiteral("ImpressionVue"));
  // Each action is parented to the view and added to it. WidgetWithChildrenShortcut makes its key
  // fire only while the focus is inside this view.
  auto action = [&](const QString& texte, const QKeySequence& touche, const char* nom,
                    void (TImpressionVue::*f)()) {
    auto* a = new QAction(texte, vue);
    a->setObjectName(QString::fromLatin1(nom));
    a->setShortcut(touche);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    vue->addAction(a);
    connect(a, &QAction::triggered, this, f);
    return a;
  };
  actImprimer =
      action(TexteImprimer, QKeySequence(Qt::CTRL | Qt::Key_P), "actImprimer", &TImpressionVue::Imprimer);
  // Export gets an empty key sequence, so it has no shortcut.
  actExporter = action(TexteExporter, {}, "actExporterPdf", &TImpressionVue::Exporter);
  actCopier =
      action(TexteCopier, QKeySequence(Qt::CTRL | Qt::Key_C), "actCopierTableaux", &TImpressionVue::Copier);
}

QToolButton* TImpressionVue::Bouton(QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QStringLiteral("tlbtImprimer"));
  b->setText(QStringLiteral("Imprimer"));
  b->setToolTip(QStringLiteral("Imprimer (Ctrl+P), exporter en PDF, copier les tableaux (Ctrl+C)"));
  // Clicking the button leaves the focus where it was in the view.
  b->setFocusPolicy(Qt::NoFocus);
  // A click opens the menu at once; the button has no action of its own.
  b->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(b);
  menu->setObjectName(QStringLiteral("mnuImprimer"));
  menu->addAction(actImprimer);
  menu->addAction(actExporter);
  menu->addSeparator();
  menu->addAction(actCopier);
  b->setMenu(menu);
  return b;
}

// Both the box and its viewport are watched; eventFilter maps an event on the viewport back to its
// parent box.
void TImpressionVue::Surveiller(QPlainTextEdit* boite) {
  boite->installEventFilter(this);
  boite->viewport()->installEventFilter(this);
}

// Recomposed at each call from etat_, so a command takes the state at the moment it runs.
TPageVerbe TImpressionVue::Page() const { return ComposerPage(etat_(), TImpression::Lexique()); }

void TImpressionVue::Imprimer() { TImpression::Apercu(vue_, DocumentVerbe(Page())); }

void TImpressionVue::Exporter() {
  const TPageVerbe page = Page();
  TImpression::ExporterPdf(vue_, NomDeFichier(Q(page.Titre)), DocumentVerbe(page));
}

void TImpressionVue::Copier() {
  const TPageVerbe page = Page();
  const std::vector<int> temps = temps_();
  auto* donnees = new QMimeData;
  // The same page and tense list feed both flavours, so a plain or rich paste shows the same
  // tables.
  donnees->setText(Q(TexteTableaux(page, temps)));
  donnees->setHtml(Q(HtmlTableaux(page, temps)));
  // The clipboard takes ownership of the QMimeData allocated above.
  QGuiApplication::clipboard()->setMimeData(donnees);
}

bool TImpressionVue::eventFilter(QObject* objet, QEvent* e) {
  auto* boite = qobject_cast<QPlainTextEdit*>(objet);
  // The object is either the box or its viewport, whose parent is the box; any other object passes
  // through.
  if (!boite && objet->parent()) boite = qobject_cast<QPlainTextEdit*>(objet->parent());
  if (!boite) return QObject::eventFilter(objet, e);
  const bool selection = boite->textCursor().hasSelection();
  // The cast is only reached once the type test has passed, and both event types are key events.
  const bool copie = (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress) &&
                     static_cast<QKeyEvent*>(e)->matches(QKeySequence::Copy);
  if (copie && e->type() == QEvent::ShortcutOverride) {
    // The key comes to the box as a key press, below, rather than to the
    // view's command: the box knows whether it has a selection.
    e->accept();
    return true;
  }
  if (copie && e->type() == QEvent::KeyPress) {
    // Before the box sends its caret back to the start, which would drop
    // the selection.
    if (selection)
      boite->copy();
    else
      Copier();
    return true;
  }
  // The box's own context menu is replaced; the menu lives on the stack and exec blocks until it
  // closes.
  if (e->type() == QEvent::ContextMenu) {
    QMenu menu(boite);
    menu.setObjectName(QStringLiteral("mnuContexteBoite"));
    if (selection) {
      // Offered only when the box has a selection, and it copies that selection rather than the
      // tables.
      QAction* s = menu.addAction(QStringLiteral("Copier la &sélection"), boite, &QPlainTextEdit::copy);
      s->setObjectName(QStringLiteral("actCopierSelection"));
    }
    menu.addAction(actCopier);
    menu.addSeparator();
    menu.addAction(actImprimer);
    menu.addAction(actExporter);
    menu.exec(static_cast<QContextMenuEvent*>(e)->globalPos());
    return true;
  }
  return QObject::eventFilter(objet, e);
}

}  // namespace rorur
