/*
 * Builds the preferences dialog as three tabs of check boxes plus a choice of conjugation view,
 * all loaded from TOptionsProgramme. On validation the boxes are gathered into a TChoixPreferences
 * and handed to AppliquerPreferences with the engine, then the dialog is accepted. Cancel only
 * rejects, so nothing is written. Radio buttons exist only for the views the screen width offers;
 * each is tagged with its index, which btnValidateClick reads back. OuvrirPreferences runs one
 * dialog modally on the stack.
 */
#include "fenetres/consultation/FrmPref.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "commun/Aide.h"
#include "commun/Placement.h"
#include "consultation/Preferences.h"
#include "core/ContextesAide.h"

namespace rorur {

namespace {

// One titled group holding its controls, one under the other.
QGroupBox* Cadre(const QString& titre, QWidget* parent, std::initializer_list<QWidget*> controles) {
  // Controls come in without a parent and are reparented into the group, one per row.
  auto* g = new QGroupBox(titre, parent);
  auto* l = new QVBoxLayout(g);
  for (QWidget* c : controles) {
    c->setParent(g);
    l->addWidget(c);
  }
  return g;
}

// The box has no parent until Cadre gives it one, so every box made here must pass through Cadre.
QCheckBox* Case(const QString& texte, const char* nom) {
  auto* c = new QCheckBox(texte);
  c->setObjectName(QString::fromLatin1(nom));
  return c;
}

}  // namespace

TFrmPref::TFrmPref(TOptionsProgramme& options, TMoteurCnj& moteur, QWidget* parent)
    : QDialog(parent), options_(options), moteur_(moteur) {
  setObjectName(QStringLiteral("FrmPref"));
  setWindowTitle(Titre);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  TAide::DefinirContexte(this, AidePreferences);

  pgcPreference = new QTabWidget(this);
  pgcPreference->setObjectName(QStringLiteral("pgcPreference"));

  // General.
  auto* general = new QWidget;
  auto* lg = new QVBoxLayout(general);
  ChkOptWindowPos = Case(QStringLiteral("Enregistrer la position"), "ChkOptWindowPos");
  ChkOptGrep = Case(QStringLiteral("Enregistrer"), "ChkOptGrep");
  ChkOptNewOrtho = Case(QStringLiteral("Rectifications de 1990"), "ChkOptNewOrtho");
  auto* haut = new QHBoxLayout;
  haut->addWidget(Cadre(QStringLiteral("Fenêtre"), general, {ChkOptWindowPos}));
  haut->addWidget(Cadre(QStringLiteral("Options de recherche"), general, {ChkOptGrep}));
  lg->addLayout(haut);
  rdgDisplayCnj = new QGroupBox(QStringLiteral("Affichage des conjugaisons"), general);
  rdgDisplayCnj->setObjectName(QStringLiteral("rdgDisplayCnj"));
  auto* lr = new QVBoxLayout(rdgDisplayCnj);
  static const std::array<QString, 3> kVues = {QStringLiteral("par temps (résolution minimum de 640x480)"),
                                               QStringLiteral("par mode (résolution minimum de 800x600)"),
                                               QStringLiteral("globale (résolution minimum de 1024x768)")};
  // The count offered must not exceed 3, the size of kVues and rdVues.
  offertes_ = NombreVuesOffertes(ClasseEcran(options_.Systeme.TailleEcran().Largeur));
  // Button i stands for view i. Entries of rdVues at or past offertes_ stay null.
  for (int i = 0; i < offertes_; ++i) {
    auto* r = new QRadioButton(kVues[static_cast<std::size_t>(i)], rdgDisplayCnj);
    r->setObjectName(QStringLiteral("rdVue%1").arg(i));
    r->setProperty("tag", i);
    lr->addWidget(r);
    rdVues[static_cast<std::size_t>(i)] = r;
  }
  // The index IndexVueOfferte returns must be below offertes_, since the later entries are null.
  rdVues[static_cast<std::size_t>(IndexVueOfferte(options_.Preferences.PrAffichage, offertes_))]->setChecked(
      true);
  lg->addWidget(rdgDisplayCnj);
  lg->addWidget(Cadre(QStringLiteral("Orthographe"), general, {ChkOptNewOrtho}));
  lg->addStretch(1);
  pgcPreference->addTab(general, QStringLiteral("&Général"));

  // Exercises.
  auto* tests = new QWidget;
  auto* lt = new QVBoxLayout(tests);
  ChkOptClasser = Case(QStringLiteral("Classer"), "ChkOptClasser");
  ChkOptIdentifier = Case(QStringLiteral("Identifier"), "ChkOptIdentifier");
  ChkOptConjuguer = Case(QStringLiteral("Conjuguer"), "ChkOptConjuguer");
  lt->addWidget(Cadre(QStringLiteral("Sauvegarde des options"), tests,
                      {ChkOptClasser, ChkOptIdentifier, ChkOptConjuguer}));
  ChkOptHistorique = Case(QStringLiteral("Enregistrer mes réponses (Mes progrès, révision des erreurs)"),
                          "ChkOptHistorique");
  lt->addWidget(Cadre(QStringLiteral("Historique"), tests, {ChkOptHistorique}));
  lt->addStretch(1);
  pgcPreference->addTab(tests, QStringLiteral("&Tests"));

  // Miscellaneous.
  auto* divers = new QWidget;
  auto* ld = new QVBoxLayout(divers);
  chkOptSpecialChars =
      Case(QStringLiteral("Afficher la liste des caractères accentués et la lettre ç"), "chkOptSpecialChars");
  ld->addWidget(Cadre(QStringLiteral("Caractères spéciaux"), divers, {chkOptSpecialChars}));
  ld->addStretch(1);
  pgcPreference->addTab(divers, QStringLiteral("&Divers"));

  btnValidate = new QPushButton(QStringLiteral("&Valider"), this);
  btnValidate->setObjectName(QStringLiteral("btnValidate"));
  btnValidate->setDefault(true);
  btnCancel = new QPushButton(QStringLiteral("&Annuler"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  boutons->addWidget(btnValidate);
  boutons->addWidget(btnCancel);
  auto* racine = new QVBoxLayout(this);
  racine->addWidget(pgcPreference);
  racine->addLayout(boutons);
  connect(btnValidate, &QPushButton::clicked, this, &TFrmPref::btnValidateClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  // The values stored.
  const TPreferences& p = options_.Preferences;
  // Stored flags are bytes; any nonzero value ticks the box.
  ChkOptWindowPos->setChecked(p.PrSauvePosition != 0);
  ChkOptClasser->setChecked(p.PrSauveClasser != 0);
  ChkOptIdentifier->setChecked(p.PrSauveIdentifier != 0);
  ChkOptConjuguer->setChecked(p.PrSauveConjuguer != 0);
  ChkOptGrep->setChecked(p.PrSauveRecherche != 0);
  ChkOptNewOrtho->setChecked(p.PrNouvOrtho != 0);
  chkOptSpecialChars->setChecked(options_.CarSpeciauxPref != 0);
  // Inverted: the box is ticked when PrSansHistorique is zero, meaning answers are kept.
  ChkOptHistorique->setChecked(options_.PrSansHistorique == 0);

  pgcPreference->setCurrentIndex(0);
  // Fixed to the layout's size, at least 460 pixels wide.
  setFixedSize(sizeHint().expandedTo(QSize(460, 0)));
  // The main window follows the moves of the dialog from where it is asked
  // to be: placing and framing the dialog never moves it.
  auto* suivi = new TSuiviDeplacements(this, [] { return FenetrePrincipale(); });
  suivi->Centrer();
}

void TFrmPref::btnValidateClick() {
  TChoixPreferences c;
  auto un = [](const QCheckBox* b) { return static_cast<std::uint8_t>(b->isChecked() ? 1 : 0); };
  c.Preferences.PrSauvePosition = un(ChkOptWindowPos);
  c.Preferences.PrSauveClasser = un(ChkOptClasser);
  c.Preferences.PrSauveIdentifier = un(ChkOptIdentifier);
  c.Preferences.PrSauveConjuguer = un(ChkOptConjuguer);
  c.Preferences.PrSauveRecherche = un(ChkOptGrep);
  c.Preferences.PrNouvOrtho = un(ChkOptNewOrtho);
  // Null entries for views not offered are skipped. The ticked button's tag gives PrAffichage; the
  // buttons share one group, so at most one is ticked.
  for (QRadioButton* r : rdVues)
    if (r && r->isChecked())
      c.Preferences.PrAffichage = static_cast<std::uint8_t>(r->property("tag").toInt());
  c.CarSpeciaux = un(chkOptSpecialChars);
  // Here the flag is positive, ticked meaning record, the opposite sense of PrSansHistorique.
  c.EnregistrerReponses = un(ChkOptHistorique);
  // Options are written before accept, so exec reports Accepted only once they are applied.
  AppliquerPreferences(c, options_, moteur_);
  accept();
}

bool OuvrirPreferences(TOptionsProgramme& options, TMoteurCnj& moteur, QWidget* parent) {
  TFrmPref dialogue(options, moteur, parent);
  return dialogue.exec() == QDialog::Accepted;
}

}  // namespace rorur
