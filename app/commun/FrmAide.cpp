/*
 * The help window, built on a QHelpEngine that it holds by reference, so the engine must outlive
 * it. TNavigateurAide reads qthelp pages and their pictures from the engine and leaves other
 * schemes to QTextBrowser. TFrmAide puts a contents tree and a keyword index, each on a tab,
 * beside the browser with Back, Forward and Home buttons. Every page it opens goes through
 * MontrerPage, which ignores an invalid address, for example a file the collection does not have.
 */
#include "commun/FrmAide.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpLink>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "commun/Aide.h"
#include "commun/Texte.h"

namespace rorur {

TNavigateurAide::TNavigateurAide(QHelpEngine& moteur, QWidget* parent)
    : QTextBrowser(parent), moteur_(moteur) {
  // Links outside the help collection are handed to the system rather than opened in the browser.
  setOpenExternalLinks(true);
}

QVariant TNavigateurAide::loadResource(int type, const QUrl& adresse) {
  // Pages and pictures inside the collection come from the engine as bytes.
  if (adresse.scheme() == QLatin1String("qthelp")) return moteur_.fileData(adresse);
  return QTextBrowser::loadResource(type, adresse);
}

TFrmAide::TFrmAide(QHelpEngine& moteur, QWidget* parent) : QWidget(parent, Qt::Window), moteur_(moteur) {
  setObjectName(QStringLiteral("FrmAide"));
  setWindowTitle(QStringLiteral("Aide de Rorur"));
  // Closing the help window does not count toward quitting the application.
  setAttribute(Qt::WA_QuitOnClose, false);
  resize(960, 640);

  onglets_ = new QTabWidget;
  sommaire_ = new QTreeView;
  sommaire_->setObjectName(QStringLiteral("arbreSommaire"));
  sommaire_->setModel(moteur_.contentModel());
  sommaire_->setHeaderHidden(true);
  sommaire_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The tree is expanded one level only once the engine reports that the contents exist; expanding
  // earlier would act on an empty model.
  connect(moteur_.contentModel(), &QHelpContentModel::contentsCreated, sommaire_,
          [this] { sommaire_->expandToDepth(0); });
  auto ouvrirSommaire = [this](const QModelIndex& i) {
    if (QHelpContentItem* item = moteur_.contentModel()->contentItemAt(i)) MontrerPage(item->url());
  };
  connect(sommaire_, &QTreeView::activated, this, ouvrirSommaire);
  // Both a single click and activation (Enter or a double click) open the item's page.
  connect(sommaire_, &QTreeView::clicked, this, ouvrirSommaire);
  onglets_->addTab(sommaire_, QStringLiteral("&Sommaire"));

  auto* pageIndex = new QWidget;
  auto* colIndex = new QVBoxLayout(pageIndex);
  colIndex->setContentsMargins(4, 4, 4, 4);
  recherche_ = new QLineEdit;
  recherche_->setObjectName(QStringLiteral("edMotCle"));
  recherche_->setPlaceholderText(QStringLiteral("Mot-clé"));
  index_ = new QListView;
  index_->setObjectName(QStringLiteral("lstMotsCles"));
  index_->setModel(moteur_.indexModel());
  index_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  colIndex->addWidget(recherche_);
  colIndex->addWidget(index_);
  connect(recherche_, &QLineEdit::textChanged, this, [this](const QString& t) {
    // filter narrows the index to the keywords matching the typed text, with accents joined first,
    // and answers the first match. When nothing matches, the selection is left as it was.
    QModelIndex premier = moteur_.indexModel()->filter(Compose(t));
    if (premier.isValid()) index_->setCurrentIndex(premier);
  });
  // Enter in the field opens the keyword the filter selected.
  connect(recherche_, &QLineEdit::returnPressed, this, [this] { OuvrirMotCle(index_->currentIndex()); });
  connect(index_, &QListView::activated, this, &TFrmAide::OuvrirMotCle);
  connect(index_, &QListView::clicked, this, &TFrmAide::OuvrirMotCle);
  onglets_->addTab(pageIndex, QStringLiteral("&Index"));
  // Whichever way a tab is chosen (click, Alt key, menu), typing goes to it:
  // the keyword field of the index, the tree of the contents.
  connect(onglets_, &QTabWidget::currentChanged, this, [this](int onglet) {
    // Tab 1 is the index and tab 0 is the contents, following the order of addTab above.
    if (onglet == 1)
      recherche_->setFocus();
    else
      sommaire_->setFocus();
  });

  navigateur_ = new TNavigateurAide(moteur_);
  navigateur_->setObjectName(QStringLiteral("navigateurAide"));
  auto* boutons = new QHBoxLayout;
  auto* precedent = new QPushButton(QStringLiteral("&Précédent"));
  auto* suivant = new QPushButton(QStringLiteral("Sui&vant"));
  auto* accueil = new QPushButton(QStringLiteral("&Accueil"));
  accueil->setObjectName(QStringLiteral("btnAccueil"));
  precedent->setEnabled(false);
  suivant->setEnabled(false);
  connect(precedent, &QPushButton::clicked, navigateur_, &QTextBrowser::backward);
  connect(suivant, &QPushButton::clicked, navigateur_, &QTextBrowser::forward);
  // The buttons start disabled because the history is empty; the browser's history signals then
  // enable and disable them.
  connect(navigateur_, &QTextBrowser::backwardAvailable, precedent, &QPushButton::setEnabled);
  connect(navigateur_, &QTextBrowser::forwardAvailable, suivant, &QPushButton::setEnabled);
  connect(accueil, &QPushButton::clicked, this,
          [this] { MontrerPage(moteur_.findFile(TAide::Adresse(TAide::PageSommaire))); });
  boutons->addWidget(precedent);
  boutons->addWidget(suivant);
  boutons->addWidget(accueil);
  boutons->addStretch();
  auto* droite = new QWidget;
  auto* colDroite = new QVBoxLayout(droite);
  colDroite->setContentsMargins(0, 0, 0, 0);
  colDroite->addLayout(boutons);
  colDroite->addWidget(navigateur_);

  auto* separateur = new QSplitter;
  separateur->addWidget(onglets_);
  separateur->addWidget(droite);
  // The page side takes three times the growth of the tabs; 260 and 700 are only the starting
  // widths.
  separateur->setStretchFactor(1, 3);
  separateur->setSizes({260, 700});
  auto* cadre = new QVBoxLayout(this);
  cadre->setContentsMargins(4, 4, 4, 4);
  cadre->addWidget(separateur);
  // The window title follows the title of each page shown.
  connect(navigateur_, &QTextBrowser::sourceChanged, this,
          [this] { setWindowTitle(QStringLiteral("Aide de Rorur — %1").arg(navigateur_->documentTitle())); });
}

void TFrmAide::MontrerPage(const QUrl& adresse) {
  if (adresse.isValid()) navigateur_->setSource(adresse);
}

void TFrmAide::MontrerSommaire() {
  onglets_->setCurrentIndex(0);
  sommaire_->setFocus();
}

void TFrmAide::MontrerIndex() {
  onglets_->setCurrentIndex(1);
  recherche_->setFocus();
  recherche_->selectAll();
  // When no page has been shown yet, the contents page fills the right side, so it is not blank
  // beside the index.
  if (navigateur_->source().isEmpty()) MontrerPage(moteur_.findFile(TAide::Adresse(TAide::PageSommaire)));
}

QUrl TFrmAide::PageAffichee() const { return navigateur_->source(); }

void TFrmAide::OuvrirMotCle(const QModelIndex& index) {
  if (!index.isValid()) return;
  // The keyword is read from its displayed text. When it leads to several documents, the first one
  // is opened; when it leads to none, nothing happens.
  QString motCle = moteur_.indexModel()->data(index, Qt::DisplayRole).toString();
  QList<QHelpLink> liens = moteur_.documentsForKeyword(motCle);
  if (!liens.isEmpty()) MontrerPage(liens.first().url);
}

void TFrmAide::keyPressEvent(QKeyEvent* e) {
  // Escape closes the window; every other key goes the usual way.
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}

}  // namespace rorur
