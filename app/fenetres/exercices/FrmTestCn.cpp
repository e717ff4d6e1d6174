/*
 * Shows the conjugation exercise. A raised panel of five bold, read-only labels gives the question
 * (voice, infinitive, mood, tense, person), and a line edit under it takes the answer. A bar of
 * special characters types into that edit. TirerTest draws a question through ex_ and copies the
 * expected TReponse's fields into the labels. CorrigerTest gives the typed text to ex_.Corriger
 * and returns its verdict, with the focus on the edit. The TFrmExercice base drives these
 * overrides.
 */
#include "fenetres/exercices/FrmTestCn.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "commun/BarreCaracteres.h"
#include "commun/ChampSaisie.h"
#include "commun/Texte.h"

namespace rorur {

TFrmTestCn::TFrmTestCn(const TLexique& lexique, TMoteurCnj& moteur, TOptionsProgramme& options,
                       TFrmOptionTest* dialogueOptions, QWidget* parent)
    : TFrmExercice(otCn, Titre, ContexteAide, options, dialogueOptions, parent),
      tirage_(lexique, moteur),
      ex_(tirage_) {
  setObjectName(QStringLiteral("FrmTestCn"));
  auto* l = new QVBoxLayout(pnlExercice);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(14);

  // The question: voice, infinitive, mood, tense, person.
  pnlDataCnj = new QFrame(pnlExercice);
  pnlDataCnj->setObjectName(QStringLiteral("pnlDataCnj"));
  pnlDataCnj->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* g = new QGridLayout(pnlDataCnj);
  g->setContentsMargins(12, 12, 12, 12);
  g->setHorizontalSpacing(12);
  g->setVerticalSpacing(8);
  QFont gras = font();
  gras.setBold(true);
  gras.setPointSizeF(gras.pointSizeF() + 1);
  // Each caption is paired with the member that receives its value label, so one loop creates and
  // stores all five. noms gives the value labels' object names in the same order.
  const std::array<std::pair<const char*, QLabel**>, 5> lignes = {{{"Voix", &PnlVoix},
                                                                   {"Infinitif", &PnlInfinitif},
                                                                   {"Mode", &PnlMode},
                                                                   {"Temps", &PnlTemps},
                                                                   {"Personne", &PnlPersonne}}};
  const std::array<const char*, 5> noms = {"PnlVoix", "PnlInfinitif", "PnlMode", "PnlTemps", "PnlPersonne"};
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    auto* e = new QLabel(QString::fromUtf8(lignes[i].first), pnlDataCnj);
    // Caption labels are named lb followed by the caption, such as lbVoix.
    e->setObjectName(QStringLiteral("lb") + QString::fromUtf8(lignes[i].first));
    auto* v = new QLabel(pnlDataCnj);
    v->setObjectName(QString::fromLatin1(noms[i]));
    // Read like fields that cannot be written in.
    v->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    v->setBackgroundRole(QPalette::Base);
    v->setAutoFillBackground(true);
    v->setFont(gras);
    // The minimum height fits the bold font plus 8 pixels, so an empty label keeps its size before
    // the first question.
    v->setMinimumHeight(QFontMetrics(gras).height() + 8);
    v->setContentsMargins(6, 0, 6, 0);
    *lignes[i].second = v;
    g->addWidget(e, static_cast<int>(i), 0);
    g->addWidget(v, static_cast<int>(i), 1);
  }
  g->setColumnStretch(1, 1);
  l->addWidget(pnlDataCnj);

  // The answer, and the special characters under it.
  gbConjugaison = new QGroupBox(QStringLiteral("Conjugaison"), pnlExercice);
  gbConjugaison->setObjectName(QStringLiteral("gbConjugaison"));
  auto* lc = new QVBoxLayout(gbConjugaison);
  lc->setSpacing(6);
  auto* ligne = new QHBoxLayout;
  ligne->setSpacing(4);
  EdFlechir = new QLineEdit(gbConjugaison);
  EdFlechir->setObjectName(QStringLiteral("EdFlechir"));
  // The answer cannot be longer than LongueurMaxReponse characters.
  EdFlechir->setMaxLength(LongueurMaxReponse);
  EdFlechir->setFont(gras);
  FiltrerSaisie(EdFlechir, TChampSaisie::Conjugaison);
  clbSpecialChars = new TBarreCaracteres(gbConjugaison);
  clbSpecialChars->DefinirCible(EdFlechir);
  // The bar's first visibility comes from the program options; a non-zero CarSpeciauxVisibles
  // shows it.
  clbSpecialChars->setVisible(options.CarSpeciauxVisibles != 0);
  // The bar makes its own toggle button, which sits at the right of the answer edit.
  tlbbtnSpecialChars = clbSpecialChars->CreerBoutonBascule(gbConjugaison);
  ligne->addWidget(EdFlechir, 1);
  ligne->addWidget(tlbbtnSpecialChars);
  lc->addLayout(ligne);
  lc->addWidget(clbSpecialChars);
  l->addWidget(gbConjugaison);
  l->addStretch(1);
}

int TFrmTestCn::TirerTest() {
  const int r = ex_.NouveauTest(Options());
  // The edit is cleared before the draw result is checked, so a failed draw leaves an empty edit
  // and empty labels instead of the previous question.
  EdFlechir->clear();
  if (r != TirageReussi) {
    for (QLabel* p : {PnlVoix, PnlInfinitif, PnlMode, PnlTemps, PnlPersonne}) p->clear();
    return r;
  }
  const TReponse& q = ex_.Attendue();
  PnlVoix->setText(Q(q.RepVoix));
  PnlInfinitif->setText(Q(q.RepInfinitif));
  PnlMode->setText(Q(q.RepMode));
  PnlTemps->setText(Q(q.RepTemps));
  PnlPersonne->setText(Q(q.RepPersonne));
  EdFlechir->setFocus();
  LigneStatut->setText(Q(StatutConjugaison));
  return r;
}

TFrmExercice::TVerdict TFrmTestCn::CorrigerTest() {
  // The verdict's text comes from TCorrection::Texte, and its focus is the edit.
  const TCorrection c = ex_.Corriger(W(EdFlechir->text()));
  // The diagnosis, then the line that explains it.
  return {c.Juste, c.Texte(), EdFlechir};
}

// The expected form is written into the answer edit, in place of what was typed.
void TFrmTestCn::MontrerSolution() { EdFlechir->setText(Q(ex_.Solution())); }

std::string TFrmTestCn::TexteAide() const { return ex_.TexteIndice(); }

void TFrmTestCn::FocusReponse() { EdFlechir->setFocus(); }

// Clears the answer, the five question labels and the status line.
void TFrmTestCn::Liberer() {
  EdFlechir->clear();
  for (QLabel* p : {PnlVoix, PnlInfinitif, PnlMode, PnlTemps, PnlPersonne}) p->clear();
  LigneStatut->clear();
}

}  // namespace rorur
