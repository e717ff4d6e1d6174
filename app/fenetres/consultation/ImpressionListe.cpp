/*
 * Offers printing and PDF export of the current verb list as a booklet, through a tool button's
 * menu and a Ctrl+P shortcut on the owning window. The positions callback is called at each print
 * or export, so the booklet follows the list as it stands then. Livret fills a TDocumentAImprimer
 * whose Total and Peindre lambdas share the booklet and the positions through shared_ptr, which
 * keeps them alive after Livret returns.
 */
#include "fenetres/consultation/ImpressionListe.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <memory>

#include "commun/Impression.h"
#include "commun/MessageCentre.h"
#include "commun/Texte.h"
#include "impression/Livret.h"

namespace rorur {

TImpressionListe::TImpressionListe(QWidget* fenetre, const TLexique& lexique,
                                   const TOptionsProgramme& options,
                                   std::function<std::vector<int>()> positions)
    : QObject(fenetre),
      fenetre_(fenetre),
      lexique_(lexique),
      options_(options),
      positions_(std::move(positions)) {
  setObjectName(QStringLiteral("ImpressionListe"));
  actImprimer = new QAction(TexteImprimer, fenetre);
  actImprimer->setObjectName(QStringLiteral("actImprimerListe"));
  actImprimer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  // Added to the window itself, so Ctrl+P acts while focus is anywhere inside it, not only when
  // the menu is open.
  actImprimer->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  fenetre->addAction(actImprimer);
  connect(actImprimer, &QAction::triggered, this, &TImpressionListe::Imprimer);
  // Export has no shortcut and is reached only through the button's menu.
  actExporter = new QAction(TexteExporter, fenetre);
  actExporter->setObjectName(QStringLiteral("actExporterListe"));
  connect(actExporter, &QAction::triggered, this, &TImpressionListe::Exporter);
}

QToolButton* TImpressionListe::Bouton(QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QStringLiteral("ToolBtImprimer"));
  b->setText(QStringLiteral("Imprimer"));
  b->setToolTip(QStringLiteral("Imprimer la liste (Ctrl+P) ou l'exporter en PDF : un verbe par page"));
  b->setFocusPolicy(Qt::NoFocus);
  b->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(b);
  menu->setObjectName(QStringLiteral("mnuImprimerListe"));
  menu->addAction(actImprimer);
  menu->addAction(actExporter);
  b->setMenu(menu);
  return b;
}

bool TImpressionListe::Livret(TDocumentAImprimer& d) {
  auto positions = std::make_shared<std::vector<int>>(positions_());
  // A non-empty refusal text stops the booklet; it is shown and nothing is printed.
  const std::string refus = RefusLivret(static_cast<int>(positions->size()));
  if (!refus.empty()) {
    MessageCentre(TexteMessage(refus) + QLatin1Char('.'));
    return false;
  }
  auto livret = std::make_shared<TLivret>();
  for (int p : *positions) livret->Verbes.push_back(Q(TitreEntree(lexique_.Infinitif(p))));
  const bool nouvOrtho = options_.NouvOrtho != 0;
  const TLexique* lexique = &lexique_;
  livret->Page = [positions, lexique, nouvOrtho](std::size_t i) {
    return PageEntree(*lexique, (*positions)[i], nouvOrtho);
  };
  const std::size_t n = positions->size();
  // One verb titles the document with its own entry; otherwise the count is used, for example
  // "Livret de 12 verbes".
  d.Titre = n == 1 ? livret->Verbes.front() : QStringLiteral("Livret de %1 verbes").arg(n);
  // Past SommaireAuDela verbs the booklet is portrait; otherwise the first verb's page advises the
  // orientation.
  d.Orientation = n > SommaireAuDela ? QPageLayout::Portrait : OrientationConseillee(livret->Page(0));
  // One progress step per verb.
  d.Etapes = n;
  d.Total = [livret](TDocument& doc) { return PagesLivret(doc, *livret); };
  d.Peindre = [livret](TDocument& doc, const std::function<bool(std::size_t)>& avancer) {
    return PeindreLivret(doc, *livret, avancer);
  };
  return true;
}

void TImpressionListe::Imprimer() {
  TDocumentAImprimer d;
  if (Livret(d)) TImpression::Imprimer(fenetre_, d);
}

void TImpressionListe::Exporter() {
  TDocumentAImprimer d;
  if (Livret(d)) TImpression::ExporterPdf(fenetre_, NomDeFichier(d.Titre), d);
}

}  // namespace rorur
