/*
 * Builds the one-mood view: a tool row of six mood buttons, the shared switch groups, eight fixed
 * boxes in two columns and a four-panel status bar. A mood button or an Alt key calls
 * ExChangerMode, which stores modeActif_ and asks for a redraw. Remplir reads DispositionMode for
 * that mood to retitle the eight boxes, hide the ones it leaves unused and fill the rest from
 * etat_. It then checks the mood's button and rewrites the status bar. Preparer resets the view to
 * the indicative each time it runs.
 */
#include "fenetres/consultation/FrmFlexMode.h"

#include <QButtonGroup>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "commun/Aide.h"
#include "commun/BoiteTemps.h"
#include "commun/Placement.h"
#include "commun/Texte.h"
#include "core/ContextesAide.h"

namespace rorur {

namespace {

// One mood button: its mood, its text with '&' before the Alt letter, its hint, the key ToucheVue
// matches, and its object name.
struct TBoutonMode {
  TMode Mode;
  const char* Texte;
  const char* Hint;
  Qt::Key Touche;  // with Alt
  const char* Nom;
};

// The tool bar's order; the underlined letter is the key.
constexpr std::array<TBoutonMode, 6> kModes = {{
    {ModeInd, "&Indicatif", "Indicatif", Qt::Key_I, "tlbtInd"},
    {ModeSub, "&Subjonctif", "Subjonctif", Qt::Key_S, "tlbtSub"},
    {ModeCnd, "&Conditionnel", "Conditionnel", Qt::Key_C, "tlbtCnd"},
    {ModeImp, "I&mpératif", "Impératif", Qt::Key_M, "tlbtImp"},
    {ModePar, "&Participe", "Participe", Qt::Key_P, "tlbtPar"},
    {ModeInf, "I&nfinitif", "Infinitif", Qt::Key_N, "tlbtInf"},
}};

}  // namespace

TFrmFlexMode::TFrmFlexMode(TOptionsProgramme& options, TEtatVue& vues, QWidget* parent)
    : TVueFormes(1, options, vues, parent) {
  setObjectName(QStringLiteral("FrmFlexMode"));
  setWindowTitle(Titre);
  TAide::DefinirContexte(this, AideConjugaisonMode);

  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(6, 3, 6, 2);
  racine->setSpacing(2);

  // The tool bar on two rows: quit, the verb and the moods; then the switches.
  gbModes = GroupeOutils(QString(), "gbModes", this);
  // The six buttons share one QButtonGroup, exclusive by default, so checking a mood in Remplir
  // can clear the previously checked one.
  auto* modes = new QButtonGroup(this);
  for (const TBoutonMode& d : kModes) {
    QToolButton* b = BoutonOutil(gbModes, QString::fromUtf8(d.Texte), QString::fromUtf8(d.Hint), d.Nom);
    modes->addButton(b);
    tlbtModes[d.Mode] = b;
    const TMode m = d.Mode;
    // The mood is copied into the lambda, so each button keeps its own mood after the loop
    // variable is gone.
    connect(b, &QToolButton::clicked, this, [this, m] { ExChangerMode(m); });
  }
  auto* ligne1 = new QHBoxLayout;
  ligne1->setSpacing(4);
  ligne1->addWidget(gbService);
  ligne1->addWidget(gbModes);
  ligne1->addStretch(1);
  ligne1->addWidget(lbVerbe);
  racine->addLayout(ligne1);
  auto* ligne2 = new QHBoxLayout;
  ligne2->setSpacing(4);
  for (QGroupBox* g : {Barre->gbFormes, Barre->gbPronoms, Barre->gbVoix, Barre->gbAux}) ligne2->addWidget(g);
  ligne2->addStretch(1);
  racine->addLayout(ligne2);

  // Eight boxes in two columns of four.
  pnlTemps = new QWidget(this);
  pnlTemps->setObjectName(QStringLiteral("pnlTemps"));
  auto* grille = new QGridLayout(pnlTemps);
  grille->setContentsMargins(0, 0, 0, 0);
  grille->setHorizontalSpacing(6);
  grille->setVerticalSpacing(0);
  QFont fixe = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixe.setPointSize(9);
  // The titles set here come from the indicative layout. Remplir retitles the boxes for whichever
  // mood is active.
  const TDispositionMode d = DispositionMode(ModeInd);
  for (int i = 0; i < NbBoitesMode; ++i) {
    const auto k = static_cast<std::size_t>(i);
    auto* g = new QGroupBox(Q(d.Titres[k]), pnlTemps);
    g->setObjectName(QStringLiteral("gpTemps%1").arg(i + 1));
    auto* l = new QVBoxLayout(g);
    l->setContentsMargins(4, 0, 4, 2);
    gpTemps[k] = g;
    // Every box is six lines tall, whatever the mood, and is named memTemps1 to memTemps8.
    memTemps[k] = NouvelleBoite(6, TBoiteTemps::TApresTouche::Rien, g,
                                QStringLiteral("memTemps%1").arg(i + 1).toLatin1().constData());
    memTemps[k]->setFont(fixe);
    memTemps[k]->DefinirRemonteeAuClic(true);
    l->addWidget(memTemps[k]);
    // i % 4 gives the row and i / 4 the column, so boxes 0 to 3 fill the left column and 4 to 7
    // the right. Box 5 lands at row 1, column 1.
    grille->addWidget(g, i % 4, i / 4);
  }
  // An empty stretching fifth row keeps the four rows of boxes at the top of the area.
  grille->setRowStretch(4, 1);
  racine->addWidget(pnlTemps, 1);

  // The status bar: voice, mood, form, gender.
  auto* etat = new QHBoxLayout;
  etat->setSpacing(2);
  // Four sunken panels. BarreEtat sets their text and width.
  for (std::size_t i = 0; i < pnlEtat.size(); ++i) {
    pnlEtat[i] = new QLabel(this);
    pnlEtat[i]->setObjectName(QStringLiteral("pnlEtat%1").arg(i + 1));
    pnlEtat[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlEtat[i]->setFixedHeight(22);
    etat->addWidget(pnlEtat[i]);
  }
  etat->addStretch(1);
  racine->addLayout(etat);

  AjusterTaille(QSize(792, 568));
  AppliquerEtatNormal(this);
}

// The mood goes back to the indicative without a redraw here; the first box takes the focus.
void TFrmFlexMode::Preparer() {
  modeActif_ = ModeInd;
  memTemps[0]->setFocus(Qt::OtherFocusReason);
}

void TFrmFlexMode::ExChangerMode(TMode mode) {
  modeActif_ = mode;
  Redessiner();
}

// A slot whose tense is negative for this mood is hidden and keeps its old lines. Visible slots
// are refilled from the shared state.
void TFrmFlexMode::Remplir() {
  const TDispositionMode d = DispositionMode(modeActif_);
  for (std::size_t i = 0; i < memTemps.size(); ++i) {
    gpTemps[i]->setTitle(Q(d.Titres[i]));
    gpTemps[i]->setVisible(d.Temps[i] >= 0);
    if (d.Temps[i] >= 0) memTemps[i]->DefinirLignes(etat_.Lignes(d.Temps[i]));
  }
  tlbtModes[modeActif_]->setChecked(true);
  BarreEtat();
}

// The mood's tenses in slot order, skipping the slots marked negative.
std::vector<int> TFrmFlexMode::TempsMontres() const {
  std::vector<int> t;
  for (int k : DispositionMode(modeActif_).Temps)
    if (k >= 0) t.push_back(k);
  return t;
}

// Each panel's width follows its text plus 16 pixels, so the panels shrink and grow as the voice,
// mood, form or gender changes.
void TFrmFlexMode::BarreEtat() {
  const auto textes = TextesEtat(moteur_.Voix, modeActif_, etat_.Forme(), moteur_.GenrePronom);
  for (std::size_t i = 0; i < pnlEtat.size(); ++i) {
    pnlEtat[i]->setText(Q(textes[i]));
    pnlEtat[i]->setFixedWidth(pnlEtat[i]->fontMetrics().horizontalAdvance(pnlEtat[i]->text()) + 16);
  }
}

// Slot 6 is row 2 of the right column, so the point is that box's top-left corner, 2 pixels down,
// on screen.
QPoint TFrmFlexMode::PositionInfo() const { return gpTemps[6]->mapToGlobal(QPoint(0, 2)); }

// The rectangle starts at the window's top-left on screen, spans its full width, and ends where
// the first status panel starts.
QRect TFrmFlexMode::ZoneInfo() const {
  // Above the status bar.
  return QRect(mapToGlobal(QPoint(0, 0)), QSize(width(), pnlEtat[0]->mapTo(this, QPoint(0, 0)).y()));
}

// Ctrl+Q quits this view, not Alt+Q as in the global view.
bool TFrmFlexMode::ToucheQuitter(const QKeyEvent* k) const {
  return k->key() == Qt::Key_Q && (k->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

// Only Alt alone (the keypad flag aside) is checked. A match on a mood letter switches the mood
// and consumes the key; any other key returns false.
bool TFrmFlexMode::ToucheVue(const QKeyEvent* k) {
  if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return false;
  for (const TBoutonMode& d : kModes)
    if (k->key() == d.Touche) {
      ExChangerMode(d.Mode);
      return true;
    }
  return false;
}

bool TFrmFlexMode::EstFond(const QObject* objet) const {
  // The tense area, the mood row and the eight box groups count as background, along with what the
  // base view counts.
  if (objet == pnlTemps || objet == gbModes) return true;
  for (QGroupBox* g : gpTemps)
    if (objet == g) return true;
  return TVueFormes::EstFond(objet);
}

}  // namespace rorur
