#include "commun/MessageCentre.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "commun/Aide.h"
#include "commun/Placement.h"
#include "commun/Texte.h"

namespace rorur {

namespace {

// A message box placed at the centre of a window (or of the screen) once it
// knows its own size.
class TBoiteCentree : public QMessageBox {
 public:
  TBoiteCentree(QWidget* sur) : QMessageBox(sur), sur_(sur) {}

 protected:
  void showEvent(QShowEvent* e) override {
    QMessageBox::showEvent(e);
    QRect zone;
    // A window not shown yet (the main window while the program starts, a
    // message about the settings file) has no place to centre on.
    if (sur_ && sur_->isVisible()) {
      zone = sur_->frameGeometry();
    } else if (QScreen* ecran = QGuiApplication::primaryScreen()) {
      zone = ecran->geometry();
    }
    QSize t = frameGeometry().size();
    move(Centre(zone.left(), zone.width(), t.width()), Centre(zone.top(), zone.height(), t.height()));
  }

 private:
  QWidget* sur_;
};

// The title's width in a bold title font, and room for three buttons of
// the title bar and its edges.
int LargeurMinimale(const QMessageBox& boite) {
  QFont titre = boite.font();
  titre.setBold(true);
  const QFontMetrics m(titre);
  return m.horizontalAdvance(boite.windowTitle()) + 3 * (m.height() + 12) + 64;
}

void PreparerBoite(QMessageBox& boite, const QString& texte, TBoutons boutons) {
  boite.setWindowTitle(QStringLiteral("Rorur"));
  boite.setTextFormat(Qt::PlainText);
  boite.setText(texte);
  // A short text would make a box too narrow for its title bar, where a
  // window manager then cuts the title ("R...r"): the box is at least as
  // wide as its title and the title bar's buttons ask.
  if (auto* grille = qobject_cast<QGridLayout*>(boite.layout()))
    grille->addItem(new QSpacerItem(LargeurMinimale(boite), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                    grille->rowCount(), 0, 1, grille->columnCount());
  if (boutons == TBoutons::OuiNon) {
    boite.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    boite.button(QMessageBox::Yes)->setText(QStringLiteral("&Oui"));
    boite.button(QMessageBox::No)->setText(QStringLiteral("&Non"));
    boite.setDefaultButton(QMessageBox::Yes);
  } else {
    boite.setStandardButtons(QMessageBox::Ok);
    boite.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  }
}

}  // namespace

TBouton MessageCentre(const QString& texte, TBoutons boutons, int aide) {
  QWidget* active = QApplication::activeModalWidget();
  if (!active) active = QApplication::activeWindow();
  if (!active) active = FenetrePrincipale();
  TBoiteCentree boite(active);
  boite.setIcon(QMessageBox::NoIcon);
  PreparerBoite(boite, texte, boutons);
  TAide::DefinirContexte(&boite, aide);
  int r = boite.exec();
  if (boutons == TBoutons::Ok) return TBouton::Ok;
  return r == QMessageBox::Yes ? TBouton::Oui : TBouton::Non;
}

TBouton TBoiteMessagesQt::Afficher(std::string_view texte, TBoutons boutons, int aide) {
  return MessageCentre(TexteMessage(texte), boutons, aide);
}

void TBoiteMessagesQt::AfficherErreurFatale(std::string_view texte) {
  TBoiteCentree boite(nullptr);
  boite.setIcon(QMessageBox::Critical);
  PreparerBoite(boite, TexteMessage(texte), TBoutons::Ok);
  boite.exec();
}

}  // namespace rorur
