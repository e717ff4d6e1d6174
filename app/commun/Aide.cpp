/*
 * Answers F1 across the application and shows the help pages of a compiled Qt Help collection in a
 * single reused window. Installer stores the collection path and installs the object as an
 * application-wide event filter. A plain F1 on a widget first works out a context number from the
 * open menu, the menu bar or the focused widget chain, closes any popups, then opens that
 * context's page or the contents. The help engine is opened on the first request and checked
 * before it is kept. The table mapping numbers to pages is read once, and every failure goes
 * through SignalerErreur.
 */
#include "commun/Aide.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHelpEngine>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTextStream>
#include <QWindow>

#include "commun/FrmAide.h"

namespace rorur {

namespace {
const char* const kPropriete = "rorur_aide";
}

// The default reporter shows a modal warning over the active modal widget, else the active window,
// else with no parent; callers may replace it.
TAide::TAide(QObject* parent) : QObject(parent) {
  SignalerErreur = [](const QString& texte) {
    QWidget* sur = QApplication::activeModalWidget();
    if (!sur) sur = QApplication::activeWindow();
    QMessageBox boite(QMessageBox::Warning, QStringLiteral("Rorur"), texte, QMessageBox::Ok, sur);
    boite.exec();
  };
}

TAide::~TAide() { Fermer(); }

// Only the path is stored here; it is first checked when Ouvrir runs on the first request.
void TAide::Installer(const QString& fichierCollection) {
  fichier_ = fichierCollection;
  if (qApp) qApp->installEventFilter(this);
}

void TAide::DefinirContexte(QObject* objet, int contexte) {
  // A dynamic property, so any QObject, whether a widget or a QAction, can carry a context without
  // subclassing.
  if (objet) objet->setProperty(kPropriete, contexte);
}

// An object without the property gives 0, the same as an explicit 0; ContexteExplicite tells the
// two apart by answering -1.
int TAide::ContexteDe(const QObject* objet) { return objet ? objet->property(kPropriete).toInt() : 0; }

namespace {

// The context a widget or action carries, or -1 when it has none of its own
// (a message box carries 0, its own topic).
int ContexteExplicite(const QObject* objet) {
  if (!objet) return -1;
  QVariant v = objet->property(kPropriete);
  return v.isValid() ? v.toInt() : -1;
}

}  // namespace

// Search order: the popup's highlighted item, then the action that opened the popup, then the
// active action of the menu bar that got the key, then the focus widget and its parents. Example:
// an edit with no context inside a dialog carrying 12 gives -1 for the edit, then 12 for the
// dialog.
int TAide::ContexteActif(QObject* recepteur) {
  if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
    if (int n = ContexteExplicite(menu->activeAction()); n >= 0) return n;
    if (int n = ContexteExplicite(menu->menuAction()); n >= 0) return n;
  }
  if (auto* barre = qobject_cast<QMenuBar*>(recepteur))
    if (int n = ContexteExplicite(barre->activeAction()); n >= 0) return n;
  QWidget* w = QApplication::focusWidget();
  if (!w) w = QApplication::activeModalWidget();
  if (!w) w = QApplication::activeWindow();
  for (; w; w = w->parentWidget()) {
    if (int n = ContexteExplicite(w); n >= 0) return n;
    // The climb stops at the window, so a dialog never takes its owner window's context.
    if (w->isWindow()) break;
  }
  return -1;
}

bool TAide::eventFilter(QObject* objet, QEvent* evenement) {
  if (evenement->type() == QEvent::KeyPress) {
    auto* touche = static_cast<QKeyEvent*>(evenement);
    // Only F1 with no modifier, on a widget receiver; every other key or receiver goes on to its
    // normal handling.
    if (touche->key() == Qt::Key_F1 && touche->modifiers() == Qt::NoModifier && objet->isWidgetType()) {
      // Read before the popups close, because closing them loses the highlighted action.
      int n = ContexteActif(objet);
      // An open menu closes as the help opens, as it would on a click.
      for (QWidget* p = QApplication::activePopupWidget(); p; p = QApplication::activePopupWidget())
        p->close();
      if (n >= 0) {
        AfficherContexte(n);
      } else {
        AfficherSommaire();
      }
      // Consumed, so the focused widget never sees the F1.
      return true;
    }
  }
  return QObject::eventFilter(objet, evenement);
}

bool TAide::Ouvrir() {
  // Once an engine is kept, later calls return at once; a failure leaves moteur_ null, so the next
  // request checks and reports again.
  if (moteur_) return true;
  if (fichier_.isEmpty() || !QFileInfo(fichier_).isFile()) {
    SignalerErreur(QStringLiteral("L'aide n'est pas installée sur cet ordinateur (fichier %1 introuvable).")
                       .arg(fichier_.isEmpty() ? NomCollection : fichier_));
    return false;
  }
  // Held in a local until every check passes, so an engine that fails a check is destroyed on
  // return.
  auto moteur = std::make_unique<QHelpEngine>(fichier_);
  moteur->setReadOnly(true);
  const auto illisible = [this](const QString& fichier) {
    SignalerErreur(
        QStringLiteral("L'aide n'est pas installée sur cet ordinateur (fichier %1 illisible).").arg(fichier));
    return false;
  };
  if (!moteur->setupData() || !moteur->registeredDocumentations().contains(EspaceDeNoms))
    return illisible(fichier_);
  // The collection names the pages' file; that file must be there and hold
  // the contents page, or every topic would open blank.
  const QString pages = moteur->documentationFileName(EspaceDeNoms);
  // fileData is empty when findFile gives an invalid address or the page has no content.
  if (!QFileInfo(pages).isFile() || moteur->fileData(moteur->findFile(Adresse(PageSommaire))).isEmpty())
    return illisible(pages.isEmpty() ? fichier_ : pages);
  moteur_ = std::move(moteur);
  return true;
}

void TAide::ChargerContextes() {
  if (contextesCharges_) return;
  // Set before reading, so a missing table is not retried and every later lookup gives "".
  contextesCharges_ = true;
  // The table beside the help collection, else the one built into the
  // program.  A line: number, tab, page (with its anchor), then a free note.
  QString aCote = QFileInfo(fichier_).absolutePath() + QStringLiteral("/contextes.tsv");
  // Example: with fichier_ "/opt/r/rorur.qhc", "/opt/r/contextes.tsv" is used if it exists;
  // otherwise the table built into the program's resources is used.
  QFile f(!fichier_.isEmpty() && QFileInfo::exists(aCote) ? aCote : QStringLiteral(":/aide/contextes.tsv"));
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return;
  QTextStream in(&f);
  while (!in.atEnd()) {
    QString ligne = in.readLine();
    if (ligne.startsWith(QLatin1Char('#'))) continue;
    QStringList champs = ligne.split(QLatin1Char('\t'));
    bool ok = false;
    int n = champs.value(0).trimmed().toInt(&ok);
    // Blank lines and lines with a non-numeric first field or an empty page are skipped; for a
    // repeated number, the last line wins.
    if (ok && champs.size() >= 2 && !champs[1].trimmed().isEmpty()) pages_.insert(n, champs[1].trimmed());
  }
}

QString TAide::PageDuContexte(int contexte) {
  ChargerContextes();
  return pages_.value(contexte);
}

QUrl TAide::Adresse(const QString& page) {
  QUrl adresse(QStringLiteral("qthelp://%1/%2/").arg(EspaceDeNoms, DossierVirtuel));
  return adresse.resolved(QUrl(page));
}

QUrl TAide::Trouver(const QString& page) const {
  if (!moteur_ || page.isEmpty()) return {};
  QUrl voulue = Adresse(page);
  // findFile is given the address without its anchor, and the anchor is put back on the address it
  // returns.
  QUrl sansAncre = voulue.adjusted(QUrl::RemoveFragment);
  QUrl trouvee = moteur_->findFile(sansAncre);
  if (!trouvee.isValid()) return {};
  trouvee.setFragment(voulue.fragment());
  return trouvee;
}

TFrmAide* TAide::Montrer() {
  // Built once and reused; the QPointer goes null if the window is destroyed, and it is rebuilt
  // then.
  if (!fenetre_) fenetre_ = new TFrmAide(*moteur_);
  // A help window opened from a modal window must stay usable: it becomes
  // that window's companion.
  fenetre_->winId();
  QWidget* modale = QApplication::activeModalWidget();
  if (QWindow* w = fenetre_->windowHandle())
    w->setTransientParent(modale && modale != fenetre_ ? modale->windowHandle() : nullptr);
  fenetre_->show();
  fenetre_->raise();
  fenetre_->activateWindow();
  return fenetre_;
}

bool TAide::AfficherContexte(int contexte) {
  // Recorded before opening, so it keeps the request even when the help cannot be shown.
  dernierContexte_ = contexte;
  if (!Ouvrir()) return false;
  QUrl adresse = Trouver(PageDuContexte(contexte));
  if (!adresse.isValid()) {
    SignalerErreur(QStringLiteral("Erreur inconnue renvoyée par l'aide (rubrique %1).").arg(contexte));
    return false;
  }
  Montrer()->MontrerPage(adresse);
  return true;
}

bool TAide::AfficherSommaire() {
  dernierContexte_ = 0;
  if (!Ouvrir()) return false;
  TFrmAide* f = Montrer();
  f->MontrerSommaire();
  f->MontrerPage(Trouver(PageSommaire));
  return true;
}

bool TAide::AfficherIndex() {
  dernierContexte_ = 0;
  if (!Ouvrir()) return false;
  Montrer()->MontrerIndex();
  return true;
}

TFrmAide* TAide::Fenetre() const { return fenetre_.data(); }

void TAide::Fermer() {
  // The window shows the engine's models: it goes before the engine.
  delete fenetre_.data();
}

}  // namespace rorur
