/*
 * Dialog offering the two conjugations of a verb in a non-editable combo box. The entries are
 * rebuilt from ChoixMorphologie at each show the program asks for, and Index reads back the pick
 * once the dialog is accepted. The dialog is centred over the caller in setVisible, before the
 * window appears.
 */
#include "fenetres/consultation/FrmSelMorph.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "commun/Aide.h"
#include "commun/Placement.h"
#include "commun/Texte.h"
#include "consultation/Validation.h"
#include "core/ContextesAide.h"

namespace rorur {

TFrmSelMorph::TFrmSelMorph(const TInfoVerbe& verbe, QWidget* frmCaller, QWidget* parent)
    : QDialog(parent), verbe_(verbe), frmCaller_(frmCaller) {
  setObjectName(QStringLiteral("FrmSelMorph"));
  setWindowTitle(Titre);
  TAide::DefinirContexte(this, AideChoixMorphologique);
  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(10, 10, 10, 0);
  auto* ligne = new QHBoxLayout;
  auto* lb = new QLabel(QStringLiteral("&Sélection :"), this);
  cbVerbe = new QComboBox(this);
  cbVerbe->setObjectName(QStringLiteral("cbVerbe"));
  cbVerbe->setEditable(false);
  cbVerbe->setMinimumWidth(260);
  lb->setBuddy(cbVerbe);
  ligne->addWidget(lb);
  ligne->addWidget(cbVerbe, 1);
  racine->addLayout(ligne);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  btnValider = new QPushButton(QStringLiteral("&Valider"), this);
  btnValider->setObjectName(QStringLiteral("btnValider"));
  btnValider->setDefault(true);
  btnAnnuler = new QPushButton(QStringLiteral("&Annuler"), this);
  btnAnnuler->setObjectName(QStringLiteral("btnAnnuler"));
  boutons->addWidget(btnValider);
  boutons->addWidget(btnAnnuler);
  racine->addLayout(boutons);
  LigneStatut = new QLabel(this);
  LigneStatut->setObjectName(QStringLiteral("LigneStatut"));
  LigneStatut->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  racine->addWidget(LigneStatut);
  connect(btnValider, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
  // Fixed to the layout's size hint, so the dialog cannot be resized.
  setFixedSize(sizeHint());
  AppliquerEtatNormal(this, true);
}

// currentIndex is -1 on an empty box; this clamps it to 0.
int TFrmSelMorph::Index() const { return std::max(0, cbVerbe->currentIndex()); }

void TFrmSelMorph::showEvent(QShowEvent* e) {
  // Shows raised by the window system skip the reload, so restoring the window keeps the learner's
  // pick.
  if (!e->spontaneous()) {
    const TChoixMorphologie c = ChoixMorphologie(verbe_);
    cbVerbe->clear();
    // Order matters: Index relies on 0 being Premier and 1 Second.
    cbVerbe->addItem(Q(c.Premier));
    cbVerbe->addItem(Q(c.Second));
    cbVerbe->setCurrentIndex(0);
    cbVerbe->setFocus();
    LigneStatut->setText(Statut);
  }
  QDialog::showEvent(e);
}

void TFrmSelMorph::setVisible(bool visible) {
  // Placed before it is shown, so that its frame is centred.
  if (visible && !isVisible()) CentrerSur(this, frmCaller_);
  QDialog::setVisible(visible);
}

}  // namespace rorur
