/*
 * Builds and drives the "Identifier" exercise form. The constructor lays out a read-only grid for
 * the drawn conjugated form and an answer group with an infinitive field and editable mood, tense
 * and person combos. TirerTest asks ex_ for a new test, empties every field and fills the grid.
 * CorrigerTest and MontrerSolution read the fields through Saisie and pass them to ex_. An event
 * filter on the fields records the last one entered in dernierChamp_, which FocusReponse returns
 * to, and it refills the tense list when the focus leaves the mood combo.
 */
#include "fenetres/exercices/FrmTestId.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "commun/BarreCaracteres.h"
#include "commun/ChampSaisie.h"
#include "commun/Texte.h"

namespace rorur {

namespace {

// An editable combo with NoInsert: typing text never adds an item, so the list holds only the
// labels Remplir puts in.
QComboBox* Liste(const char* nom, QWidget* parent) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString::fromLatin1(nom));
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setMaxVisibleItems(12);
  return c;
}

// Replaces the items with the labels, then leaves no item selected and the edit text empty, so the
// learner starts from a blank field rather than from the first label.
void Remplir(QComboBox* c, const auto& libelles) {
  c->clear();
  for (std::string_view l : libelles) c->addItem(Q(l));
  c->setCurrentIndex(-1);
  c->clearEditText();
}

}  // namespace

TFrmTestId::TFrmTestId(const TLexique& lexique, TMoteurCnj& moteur, TOptionsProgramme& options,
                       TFrmOptionTest* dialogueOptions, QWidget* parent)
    : TFrmExercice(otId, Titre, ContexteAide, options, dialogueOptions, parent),
      tirage_(lexique, moteur),
      ex_(tirage_) {
  setObjectName(QStringLiteral("FrmTestId"));
  auto* l = new QVBoxLayout(pnlExercice);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(10);

  memFlexion = new QPlainTextEdit(pnlExercice);
  memFlexion->setObjectName(QStringLiteral("memFlexion"));
  // The grid is display only: it takes no focus and no selection, so Tab moves straight to the
  // answer fields.
  memFlexion->setReadOnly(true);
  memFlexion->setFocusPolicy(Qt::NoFocus);
  memFlexion->setTextInteractionFlags(Qt::NoTextInteraction);
  memFlexion->setLineWrapMode(QPlainTextEdit::NoWrap);
  memFlexion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The grid aligns the pronouns with spaces, for a fixed-pitch font.
  QFont fixe = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixe.setBold(true);
  fixe.setPointSizeF(fixe.pointSizeF() + 1);
  memFlexion->setFont(fixe);
  const QFontMetrics m(fixe);
  // The height fits exactly NbPersonnes lines: the line spacing times NbPersonnes, plus both frame
  // borders, both document margins and 4 pixels of slack. The scroll bar is off, so the grid never
  // scrolls.
  memFlexion->setFixedHeight(m.lineSpacing() * NbPersonnes + 2 * memFlexion->frameWidth() +
                             static_cast<int>(2 * memFlexion->document()->documentMargin()) + 4);
  l->addWidget(memFlexion);

  gbReponse = new QGroupBox(QStringLiteral("Réponse"), pnlExercice);
  gbReponse->setObjectName(QStringLiteral("gbReponse"));
  auto* g = new QGridLayout(gbReponse);
  g->setHorizontalSpacing(10);
  g->setVerticalSpacing(8);
  auto etiquette = [this](const QString& texte, const char* nom) {
    auto* e = new QLabel(texte, gbReponse);
    e->setObjectName(QString::fromLatin1(nom));
    return e;
  };
  EdInfinitif = new QLineEdit(gbReponse);
  EdInfinitif->setObjectName(QStringLiteral("EdInfinitif"));
  EdInfinitif->setMaxLength(LongueurMaxInfinitif);
  FiltrerSaisie(EdInfinitif, TChampSaisie::Infinitif);
  clbSpecialChars = new TBarreCaracteres(gbReponse);
  clbSpecialChars->DefinirCible(EdInfinitif);
  // The bar of special characters starts shown or hidden according to the program's options.
  clbSpecialChars->setVisible(options.CarSpeciauxVisibles != 0);
  tlbbtnSpecialChars = clbSpecialChars->CreerBoutonBascule(gbReponse);
  cbMode = Liste("cbMode", gbReponse);
  cbTemps = Liste("cbTemps", gbReponse);
  cbPersonne = Liste("cbPersonne", gbReponse);
  FiltrerSaisie(cbMode->lineEdit(), TChampSaisie::Mode);
  FiltrerSaisie(cbTemps->lineEdit(), TChampSaisie::Temps);
  FiltrerSaisie(cbPersonne->lineEdit(), TChampSaisie::Personne);
  // Kept as a member because TirerTest shows or hides it with cbPersonne.
  lbPersonne = etiquette(QStringLiteral("Personne "), "lbPersonne");

  auto* ligneInfinitif = new QHBoxLayout;
  ligneInfinitif->setSpacing(4);
  ligneInfinitif->addWidget(EdInfinitif, 1);
  ligneInfinitif->addWidget(tlbbtnSpecialChars);
  g->addWidget(etiquette(QStringLiteral("Infinitif"), "lbInfinitif"), 0, 0);
  g->addLayout(ligneInfinitif, 0, 1);
  g->addWidget(clbSpecialChars, 1, 1);
  g->addWidget(etiquette(QStringLiteral("Mode"), "lbMode"), 2, 0);
  g->addWidget(cbMode, 2, 1);
  g->addWidget(etiquette(QStringLiteral("Temps"), "lbTemps"), 3, 0);
  g->addWidget(cbTemps, 3, 1);
  g->addWidget(lbPersonne, 4, 0);
  g->addWidget(cbPersonne, 4, 1);
  g->setColumnStretch(1, 1);
  g->setRowStretch(5, 1);
  // The fields stay in place when the person is not asked.
  g->setColumnMinimumWidth(0, lbPersonne->sizeHint().width());
  l->addWidget(gbReponse, 1);

  // The filter goes on each combo and on its inner line edit, because the focus can land on either
  // one.
  for (QWidget* w :
       std::initializer_list<QWidget*>{EdInfinitif, cbMode, cbTemps, cbPersonne, cbMode->lineEdit(),
                                       cbTemps->lineEdit(), cbPersonne->lineEdit()})
    w->installEventFilter(this);
  // Until the learner enters a field, FocusReponse returns to the infinitive.
  dernierChamp_ = EdInfinitif;
}

bool TFrmTestId::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::FocusIn) {
    // The field the focus comes back to after the options.
    for (QComboBox* c : {cbMode, cbTemps, cbPersonne})
      if (objet == c || objet == c->lineEdit()) dernierChamp_ = c;
    if (objet == EdInfinitif) dernierChamp_ = EdInfinitif;
  } else if (e->type() == QEvent::FocusOut && (objet == cbMode || objet == cbMode->lineEdit()) &&
             static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
    cbExitMode();
  }
  // Events are never consumed here; the base filter still sees every one.
  return TFrmExercice::eventFilter(objet, e);
}

// The typed tense survives the refill: it is saved, the list is rebuilt for the mood's text, and
// then it is written back as edit text, even when it is not in the new list.
void TFrmTestId::cbExitMode() {
  const QString temps = cbTemps->currentText();
  Remplir(cbTemps, ListeTempsDuMode(W(cbMode->currentText())));
  cbTemps->setEditText(temps);
}

// Every field is emptied before the result is checked, so a failed draw leaves a blank form and
// returns the draw's code unchanged.
int TFrmTestId::TirerTest() {
  const int r = ex_.NouveauTest(Options());
  EdInfinitif->clear();
  for (QComboBox* c : {cbMode, cbTemps, cbPersonne}) {
    c->clear();
    c->clearEditText();
  }
  memFlexion->clear();
  if (r != TirageReussi) return r;

  Remplir(cbMode, LibModes);
  // When the person is asked, its label and combo are both shown and enabled; otherwise both are
  // hidden and disabled.
  const bool personne = ex_.QuestionPersonne();
  lbPersonne->setVisible(personne);
  cbPersonne->setVisible(personne);
  lbPersonne->setEnabled(personne);
  cbPersonne->setEnabled(personne);
  if (personne) Remplir(cbPersonne, LibPersonnes);
  QStringList lignes;
  for (const auto& f : ex_.Flexion()) lignes << Q(f);
  // With a person to identify, only the first line of the flexion is shown; otherwise every line
  // is shown, one per row.
  if (personne) lignes = {lignes.first()};
  memFlexion->setPlainText(lignes.join(QLatin1Char('\n')));
  EdInfinitif->setFocus();
  dernierChamp_ = EdInfinitif;
  LigneStatut->setText(Q(ex_.LigneStatut()));
  return r;
}

TReponse TFrmTestId::Saisie() const {
  TReponse r;
  r.RepInfinitif = W(EdInfinitif->text());
  r.RepMode = W(cbMode->currentText());
  r.RepTemps = W(cbTemps->currentText());
  // With no person asked, the person answer stays empty whatever the hidden combo holds.
  r.RepPersonne = ex_.QuestionPersonne() ? W(cbPersonne->currentText()) : std::string();
  return r;
}

// Maps the field named by the correction to its widget; Aucun gives nullptr.
QWidget* TFrmTestId::Champ(TChampId champ) const {
  switch (champ) {
    case TChampId::Infinitif: return EdInfinitif;
    case TChampId::Mode: return cbMode;
    case TChampId::Temps: return cbTemps;
    case TChampId::Personne: return cbPersonne;
    case TChampId::Aucun: break;
  }
  return nullptr;
}

TFrmExercice::TVerdict TFrmTestId::CorrigerTest() {
  std::vector<std::string> liste;
  // The correction gets the tenses listed for the mood currently entered, as cbExitMode last
  // filled them.
  for (int i = 0; i < cbTemps->count(); ++i) liste.push_back(W(cbTemps->itemText(i)));
  // The views point into liste's strings, which stay alive until the function returns, after
  // Corriger has finished.
  const std::vector<std::string_view> vues(liste.begin(), liste.end());
  const TCorrectionId c = ex_.Corriger(Saisie(), vues);
  return {c.Juste, c.Texte(), Champ(c.Champ)};
}

void TFrmTestId::MontrerSolution() {
  // The solution is built from the current answer.
  const TReponse r = ex_.Solution(Saisie());
  EdInfinitif->setText(Q(r.RepInfinitif));
  cbMode->setEditText(Q(r.RepMode));
  cbTemps->setEditText(Q(r.RepTemps));
  // The person is written only when it is asked, because cbPersonne is hidden otherwise.
  if (ex_.QuestionPersonne()) cbPersonne->setEditText(Q(r.RepPersonne));
}

std::string TFrmTestId::TexteAide() const { return ex_.TexteIndice(); }

void TFrmTestId::FocusReponse() {
  if (dernierChamp_) dernierChamp_->setFocus();
}

// Unlike TirerTest, this also empties the status line.
void TFrmTestId::Liberer() {
  EdInfinitif->clear();
  for (QComboBox* c : {cbMode, cbTemps, cbPersonne}) c->clear();
  memFlexion->clear();
  LigneStatut->clear();
}

}  // namespace rorur
