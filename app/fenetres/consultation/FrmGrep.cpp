/*
 * Dialog for choosing the verb-search criteria: groups, auxiliary, uses, peculiarities, frequency
 * lists and a pattern for the verb form. TChoixCriteres is the exchange form between controls and
 * criteria. Choix reads the controls into it, AfficherChoix writes one back, and FrmActivate fills
 * the dialog from either the default criterion or options_.CritereDemande. Valider checks the
 * choice with ControlerChoix. On success it stores the criterion in options_ and accepts; on
 * failure it shows the message and focuses the faulty field. Ouvrir records the caller and runs
 * the dialog modally, and the first programmatic show centres it on that caller.
 */
#include "fenetres/consultation/FrmGrep.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "commun/Aide.h"
#include "commun/BarreCaracteres.h"
#include "commun/Placement.h"
#include "commun/Texte.h"
#include "core/ContextesAide.h"
#include "core/Cp1252.h"
#include "core/Messages.h"
#include "lexicon/Usage.h"

namespace rorur {

namespace {

// Three states by default so a box can mean required, excluded or indifferent. The group boxes
// pass false and have only two.
QCheckBox* Case(const QString& texte, const char* nom, QWidget* parent, bool troisEtats = true) {
  auto* c = new QCheckBox(texte, parent);
  c->setObjectName(QString::fromLatin1(nom));
  c->setTristate(troisEtats);
  return c;
}

QRadioButton* Bouton(const QString& texte, const char* nom, QWidget* parent) {
  auto* r = new QRadioButton(texte, parent);
  r->setObjectName(QString::fromLatin1(nom));
  return r;
}

// A titled group holding its controls, one under the other (or side by side).
QGroupBox* Cadre(const QString& titre, QWidget* parent, std::initializer_list<QWidget*> controles,
                 bool enLigne = false) {
  // Each control is moved into the new group, stacked with 4 pixels between or laid side by side
  // with 16. The trailing stretch keeps them at the start.
  auto* g = new QGroupBox(titre, parent);
  QBoxLayout* l = enLigne ? static_cast<QBoxLayout*>(new QHBoxLayout(g)) : new QVBoxLayout(g);
  l->setSpacing(enLigne ? 16 : 4);
  for (QWidget* c : controles) {
    c->setParent(g);
    l->addWidget(c);
  }
  l->addStretch(1);
  return g;
}

// Ticked: required; unticked: excluded; third state: indifferent.
Qt::CheckState EtatQt(TEtatCase e) {
  // Indifferent, and any value not listed, shows as the third state.
  switch (e) {
    case TEtatCase::Exige: return Qt::Checked;
    case TEtatCase::Exclu: return Qt::Unchecked;
    case TEtatCase::Indifferent: break;
  }
  return Qt::PartiallyChecked;
}

TEtatCase EtatCase(const QCheckBox* c) {
  switch (c->checkState()) {
    case Qt::Checked: return TEtatCase::Exige;
    case Qt::Unchecked: return TEtatCase::Exclu;
    // The third state, or any other state, reads as Indifferent, so EtatCase(EtatQt(x)) gives x
    // back for all three values.
    case Qt::PartiallyChecked: break;
  }
  return TEtatCase::Indifferent;
}

}  // namespace

// The text is first composed so a letter followed by an accent mark becomes one character. Each
// character then becomes its single Windows-1252 byte. A character with no such byte becomes 0x7F,
// so the result keeps one byte per composed character.
std::string ModeleDeLaZone(const QString& texte) {
  std::string r;
  r.reserve(static_cast<std::size_t>(texte.size()));
  for (QChar c : Compose(texte)) {
    const auto b = UnicodeVersCp1252(c.unicode());
    r.push_back(b ? static_cast<char>(*b) : '\x7F');
  }
  return r;
}

// Bit k of listesDisponibles enables list k, in the order DFG, ENF, Dubois-Buyse, common verbs.
// With 0b0101, DFG and Dubois-Buyse are enabled and the other two are greyed with a hint.
TFrmGrep::TFrmGrep(TOptionsProgramme& options, bool barreVisible, QWidget* parent,
                   std::uint8_t listesDisponibles)
    : QDialog(parent), options_(options) {
  setObjectName(QStringLiteral("FrmGrep"));
  setWindowTitle(Titre);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  TAide::DefinirContexte(this, AideCriteres);

  // The verb groups are plain two-state boxes; ticked means that group is wanted.
  ChkGrp1 = Case(QStringLiteral("&1 °"), "ChkGrp1", this, false);
  ChkGrp2 = Case(QStringLiteral("&2 °"), "ChkGrp2", this, false);
  ChkGrp3 = Case(QStringLiteral("&3 °"), "ChkGrp3", this, false);
  RdAuxAvoir = Bouton(QStringLiteral("Avoir"), "RdAuxAvoir", this);
  RdAuxEtre = Bouton(QStringLiteral("Etre"), "RdAuxEtre", this);
  RdAuxAvoirOuEtre = Bouton(QStringLiteral("Avoir ou être"), "RdAuxAvoirOuEtre", this);
  RdAuxAvoirEtEtre = Bouton(QStringLiteral("Avoir et être"), "RdAuxAvoirEtEtre", this);
  ChkTransitifD = Case(QStringLiteral("Transitif direct"), "ChkTransitifD", this);
  ChkTransitifI = Case(QStringLiteral("Transitif indirect"), "ChkTransitifI", this);
  ChkIntransitif = Case(QStringLiteral("Intransitif"), "ChkIntransitif", this);
  ChkPronominal = Case(QStringLiteral("Essentiellement pronominal"), "ChkPronominal", this);
  ChkPPInv = Case(QStringLiteral("Participe passé invariable"), "ChkPPInv", this);
  ChkImpersonnel = Case(QStringLiteral("Impersonnel"), "ChkImpersonnel", this);
  ChkDefectif = Case(QStringLiteral("Défectif"), "ChkDefectif", this);
  ChkReciproque = Case(QStringLiteral("Réciproque"), "ChkReciproque", this);
  // The reciprocal box stays in the third state and disabled, and is hidden once placed. Choix
  // therefore reads it as Indifferent, and AfficherChoix puts it back there.
  ChkReciproque->setCheckState(Qt::PartiallyChecked);
  ChkReciproque->setEnabled(false);
  chkFreqDFG = Case(QStringLiteral("Dictionnaire fondamental de la langue française"), "chkFreqDFG", this);
  chkFreqENF = Case(QStringLiteral("Liste Education nationale française"), "chkFreqENF", this);
  chkFreqEDB = Case(QStringLiteral("Echelle orthographique Dubois-Buyse"), "chkFreqEDB", this);
  chkFreqCourant = Case(Q(LibVerbesCourants), "chkFreqCourant", this);
  {
    const std::array<QCheckBox*, 4> listes = {chkFreqDFG, chkFreqENF, chkFreqEDB, chkFreqCourant};
    for (std::size_t k = 0; k < listes.size(); ++k) {
      // A list no verb carries would empty the list of verbs.
      const bool disponible = (listesDisponibles >> k) & 1u;
      listes[k]->setEnabled(disponible);
      if (!disponible) listes[k]->setToolTip(Q(MsgListeIndisponible));
    }
  }

  edPatternGrep = new QLineEdit(this);
  edPatternGrep->setObjectName(QStringLiteral("edPatternGrep"));
  edPatternGrep->setMaxLength(static_cast<int>(TCritereRecherche::LongueurMaxForme));
  TAide::DefinirContexte(edPatternGrep, AideModele);
  // textEdited fires only on user edits, not on setText, so the setText inside MettreEnMinuscules
  // does not call it again.
  connect(edPatternGrep, &QLineEdit::textEdited, this, &TFrmGrep::MettreEnMinuscules);
  clbSpecialChars = new TBarreCaracteres(this);
  clbSpecialChars->DefinirCible(edPatternGrep);
  clbSpecialChars->setVisible(barreVisible);
  tlbbtnShowSpecialChars = clbSpecialChars->CreerBoutonBascule(this);
  tlbbtnShowSpecialChars->setObjectName(QStringLiteral("tlbbtnShowSpecialChars"));

  auto* gbGroupe = Cadre(QStringLiteral("Groupe"), this, {ChkGrp1, ChkGrp2, ChkGrp3}, true);
  auto* gbAux =
      Cadre(QStringLiteral("Auxiliaire"), this, {RdAuxAvoir, RdAuxEtre, RdAuxAvoirOuEtre, RdAuxAvoirEtEtre});
  auto* gbEmploi =
      Cadre(QStringLiteral("Emploi"), this, {ChkTransitifD, ChkTransitifI, ChkIntransitif, ChkPronominal});
  auto* gbParticularites =
      Cadre(QStringLiteral("Particularités"), this, {ChkPPInv, ChkImpersonnel, ChkDefectif, ChkReciproque});
  ChkReciproque->hide();
  auto* gbFrequence =
      Cadre(QStringLiteral("Fréquence"), this, {chkFreqDFG, chkFreqENF, chkFreqEDB, chkFreqCourant});
  // The pattern box, its button and the bar on one line.
  auto* gbForme = new QGroupBox(QStringLiteral("Forme du verbe recherché"), this);
  TAide::DefinirContexte(gbForme, AideModele);
  auto* lf = new QHBoxLayout(gbForme);
  for (QWidget* w : std::initializer_list<QWidget*>{edPatternGrep, tlbbtnShowSpecialChars, clbSpecialChars})
    w->setParent(gbForme);
  edPatternGrep->setMinimumWidth(170);
  lf->addWidget(edPatternGrep, 1);
  lf->addWidget(tlbbtnShowSpecialChars);
  lf->addWidget(clbSpecialChars);

  // Group in row 0 and uses in row 1 of column 0. Auxiliary and peculiarities span both rows in
  // columns 1 and 2. Frequency and the pattern group span all three columns in rows 2 and 3.
  auto* grille = new QGridLayout;
  grille->addWidget(gbGroupe, 0, 0);
  grille->addWidget(gbEmploi, 1, 0);
  grille->addWidget(gbAux, 0, 1, 2, 1);
  grille->addWidget(gbParticularites, 0, 2, 2, 1);
  grille->addWidget(gbFrequence, 2, 0, 1, 3);
  grille->addWidget(gbForme, 3, 0, 1, 3);
  grille->setColumnStretch(0, 1);
  grille->setColumnStretch(2, 1);

  btnValidate = new QPushButton(QStringLiteral("&Valider"), this);
  btnValidate->setObjectName(QStringLiteral("btnValidate"));
  // Only Valider is default and the others are not auto-default, so Enter validates wherever the
  // focus is.
  btnValidate->setDefault(true);
  btnEffacer = new QPushButton(QStringLiteral("&Effacer"), this);
  btnEffacer->setObjectName(QStringLiteral("btnEffacer"));
  btnEffacer->setAutoDefault(false);
  btnCancel = new QPushButton(QStringLiteral("&Annuler"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnCancel->setAutoDefault(false);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  boutons->addWidget(btnValidate);
  boutons->addWidget(btnEffacer);
  boutons->addWidget(btnCancel);

  LigneStatut = new QLabel(this);
  LigneStatut->setObjectName(QStringLiteral("LigneStatut"));
  LigneStatut->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  LigneStatut->setFixedHeight(22);

  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(8, 8, 8, 0);
  racine->addLayout(grille, 1);
  racine->addLayout(boutons);
  racine->addWidget(LigneStatut);

  connect(btnValidate, &QPushButton::clicked, this, &TFrmGrep::btnValidateClick);
  // Effacer reloads the default criterion instead of the stored one.
  connect(btnEffacer, &QPushButton::clicked, this, [this] { FrmActivate(true); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  // The caller follows the moves of the dialog.
  suivi_ = new TSuiviDeplacements(this, [this] { return FrmCaller; });
  TailleAuMoins(this, QSize(632, 443));
  AppliquerEtatNormal(this, true);
  FrmActivate();
}

// Auxiliary codes: avoir 0, avoir et être 1, être 2, and 3 for avoir ou être or no button checked.
// Défectif and Impersonnel ride in Emplois at 4 and 5, the same order AfficherChoix uses.
TChoixCriteres TFrmGrep::Choix() const {
  TChoixCriteres c;
  c.Groupes = {ChkGrp1->isChecked(), ChkGrp2->isChecked(), ChkGrp3->isChecked()};
  c.Auxiliaire = RdAuxAvoir->isChecked()         ? 0
                 : RdAuxAvoirEtEtre->isChecked() ? 1
                 : RdAuxEtre->isChecked()        ? 2
                                                 : 3;
  const std::array<const QCheckBox*, 6> emplois = {ChkTransitifD, ChkTransitifI, ChkIntransitif,
                                                   ChkPronominal, ChkDefectif,   ChkImpersonnel};
  for (std::size_t k = 0; k < emplois.size(); ++k) c.Emplois[k] = EtatCase(emplois[k]);
  c.PpInvariable = EtatCase(ChkPPInv);
  c.Reciproque = EtatCase(ChkReciproque);
  const std::array<const QCheckBox*, 4> frequences = {chkFreqDFG, chkFreqENF, chkFreqEDB, chkFreqCourant};
  for (std::size_t k = 0; k < frequences.size(); ++k) c.Frequences[k] = EtatCase(frequences[k]);
  c.Forme = ModeleDeLaZone(edPatternGrep->text());
  return c;
}

void TFrmGrep::AfficherChoix(const TChoixCriteres& c) {
  ChkGrp1->setChecked(c.Groupes[0]);
  ChkGrp2->setChecked(c.Groupes[1]);
  ChkGrp3->setChecked(c.Groupes[2]);
  const std::array<QRadioButton*, 4> aux = {RdAuxAvoir, RdAuxAvoirEtEtre, RdAuxEtre, RdAuxAvoirOuEtre};
  // Any code above 3 shows as avoir ou être.
  aux[c.Auxiliaire <= 3 ? c.Auxiliaire : 3]->setChecked(true);
  const std::array<QCheckBox*, 6> emplois = {ChkTransitifD, ChkTransitifI, ChkIntransitif,
                                             ChkPronominal, ChkDefectif,   ChkImpersonnel};
  for (std::size_t k = 0; k < emplois.size(); ++k) emplois[k]->setCheckState(EtatQt(c.Emplois[k]));
  ChkPPInv->setCheckState(EtatQt(c.PpInvariable));
  ChkReciproque->setCheckState(Qt::PartiallyChecked);
  const std::array<QCheckBox*, 4> frequences = {chkFreqDFG, chkFreqENF, chkFreqEDB, chkFreqCourant};
  for (std::size_t k = 0; k < frequences.size(); ++k)
    frequences[k]->setCheckState(frequences[k]->isEnabled() ? EtatQt(c.Frequences[k]) : Qt::PartiallyChecked);
  edPatternGrep->setText(Q(c.Forme));
}

void TFrmGrep::FrmActivate(bool effacer) {
  AfficherChoix(ChoixDeCritere(effacer ? CritereDefaut() : options_.CritereDemande));
  ChkGrp1->setFocus();
  LigneStatut->setText(Statut);
}

// Lower-cases and composes the pattern as it is typed. Returning when nothing changes avoids
// resetting the caret. The caret is recomputed on the composed prefix because composing can
// shorten it: "E" plus a combining acute with the caret at 2 becomes "é" with the caret at 1.
void TFrmGrep::MettreEnMinuscules(const QString& texte) {
  // Accents typed or pasted as marks after their letter are joined to it.
  const QString minuscules = Compose(texte.toLower());
  if (minuscules == texte) return;
  const int caret = static_cast<int>(Compose(texte.left(edPatternGrep->cursorPosition()).toLower()).size());
  edPatternGrep->setText(minuscules);
  edPatternGrep->setCursorPosition(caret);
}

void TFrmGrep::btnValidateClick() {
  const TControleCriteres r = ControlerChoix(Choix());
  // The pattern is rewritten only when it passed or was itself the faulty field. A fault elsewhere
  // leaves what the user typed untouched. Only spaces are trimmed.
  if (r.Champ == TChampCritere::Forme || r.Ok) {
    // The pattern trimmed of its blanks, as it was checked.
    QString t = Compose(edPatternGrep->text());
    while (t.startsWith(QLatin1Char(' '))) t.remove(0, 1);
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    edPatternGrep->setText(t);
  }
  if (!r.Ok) {
    // The help context follows the faulty field. For the auxiliary, the focus goes to avoir if it
    // is checked, otherwise to avoir et être.
    BoiteMessages().Afficher(r.Message, TBoutons::Ok,
                             r.Champ == TChampCritere::Forme ? AideModele : AideCriteres);
    switch (r.Champ) {
      case TChampCritere::Groupe: ChkGrp1->setFocus(); break;
      case TChampCritere::Auxiliaire:
        (RdAuxAvoir->isChecked() ? RdAuxAvoir : RdAuxAvoirEtEtre)->setFocus();
        break;
      case TChampCritere::Forme: edPatternGrep->setFocus(); break;
      case TChampCritere::Aucun: break;
    }
    return;
  }
  // The criterion is stored before accept, so it is in options_ by the time exec returns.
  options_.CritereDemande = r.Critere;
  accept();
}

// Returns exec's result: accepted after a valid Valider, rejected by Annuler or closing.
int TFrmGrep::Ouvrir(QWidget* appelant) {
  FrmCaller = appelant;
  return exec();
}

void TFrmGrep::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A show coming from the window system, such as a restore, is skipped. Only a show the program
  // starts recentres the dialog on the caller and puts the focus back on the first group box.
  if (e->spontaneous()) return;
  suivi_->Centrer(FrmCaller);
  ChkGrp1->setFocus();
}

}  // namespace rorur
