/*
 * Builds the "A propos" dialog, with the program icon on the left and, on the right, a heading
 * with the version and a selectable text giving the license and the open data sources of the
 * lexicon. The text label has a fixed width, so the dialog's fixed size follows from that width
 * and the wrapped height. The OK button accepts the dialog, and the dialog carries the main
 * window's help context.
 */
#include "fenetres/principale/FrmAPropos.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "commun/Aide.h"
#include "commun/Dessins.h"
#include "commun/Placement.h"
#include "core/ContextesAide.h"

#ifndef RORUR_VERSION
// The build may define RORUR_VERSION itself; this definition is used only when it does not.
#define RORUR_VERSION "0.0.0"
#endif

namespace rorur {

// The version is a compile-time literal taken from the macro, so it is the same in the heading and
// for any caller.
QString TFrmAPropos::Version() { return QStringLiteral(RORUR_VERSION); }

QString TFrmAPropos::Licence() {
  return QStringLiteral("GNU GPL version 3 ou ultérieure (GPL-3.0-or-later)");
}

TFrmAPropos::TFrmAPropos(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmAPropos"));
  setWindowTitle(QStringLiteral("A propos de Rorur"));
  TAide::DefinirContexte(this, AideFenetrePrincipale);

  auto* icone = new QLabel;
  // The icon sits at the top of its column, so it stays level with the heading however tall the
  // wrapped text grows.
  icone->setPixmap(QPixmap::fromImage(DessinIcone(96)));
  icone->setAlignment(Qt::AlignTop);

  auto* titre = new QLabel(QStringLiteral("<h2>Rorur</h2><p>Version %1</p>").arg(Version()));
  titre->setObjectName(QStringLiteral("lbTitre"));
  auto* texte = new QLabel(
      QStringLiteral(
          "<p>Conjugaison des verbes français : tous les modes et tous les temps, les voix active, "
          "passive et pronominale, les formes négative et interrogative, l'orthographe rectifiée de "
          "1990 ; recherche de l'infinitif d'une forme conjuguée ; trois exercices.</p>"
          "<p>Licence du programme : %1.</p>"
          "<p>Le lexique des verbes est établi à partir de données ouvertes :</p>"
          "<ul>"
          "<li>hunspell-fr, dictionnaire orthographique de Dicollecte — MPL 2.0 ;</li>"
          "<li>verbiste, de Pierre Sarrazin — GNU GPL version 2 ou ultérieure ;</li>"
          "<li>Lefff, lexique des formes fléchies du français — LGPL-LR ;</li>"
          "<li>la liste des verbes de l'échelle orthographique Dubois-Buyse ;</li>"
          "<li>les tables du lexique-grammaire du LADL et du LIGM — LGPL-LR ;</li>"
          "<li>french-verbs-transitive, tiré du Wiktionnaire — CC BY-SA 3.0.</li>"
          "</ul>"
          "<p>Le fichier NOTICE livré avec le programme en donne le détail.</p>")
          .arg(Licence()));
  texte->setObjectName(QStringLiteral("lbTexte"));
  texte->setWordWrap(true);
  // With word wrap, the fixed width makes the long text break into lines at 440 pixels instead of
  // widening the dialog.
  texte->setFixedWidth(440);
  texte->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok);
  // The text is set explicitly, so the button reads "OK" whatever translation of the standard
  // buttons is installed.
  boutons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* droite = new QVBoxLayout;
  droite->addWidget(titre);
  droite->addWidget(texte);
  auto* haut = new QHBoxLayout;
  haut->addWidget(icone);
  // A stretch of 1 gives any extra width to the text column, while the icon keeps its own width.
  haut->addLayout(droite, 1);
  auto* cadre = new QVBoxLayout(this);
  cadre->addLayout(haut);
  cadre->addWidget(boutons);
  // The dialog takes exactly its layout's size hint and cannot be resized.
  cadre->setSizeConstraint(QLayout::SetFixedSize);
  AppliquerEtatNormal(this, true);
}

}  // namespace rorur
