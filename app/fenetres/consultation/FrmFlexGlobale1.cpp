/*
 * Builds the global conjugation view: a tool row, six mood groups and one captioned text box per
 * tense, all created from the table kBoites. The constructor lays the widgets out at design size.
 * Polices sets the fonts and box widths for a given scale. AjusterAEcran retries that scale until
 * the window fits the screen, and Preparer calls it before putting the focus on the present
 * indicative. Remplir fills every box from the shared state etat_, so the boxes follow whatever
 * voice, form and switches that state holds.
 */
#include "fenetres/consultation/FrmFlexGlobale1.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "commun/Aide.h"
#include "commun/BoiteTemps.h"
#include "commun/Placement.h"
#include "commun/Texte.h"
#include "core/ContextesAide.h"

namespace rorur {

namespace {

// One tense's box: the tense it shows, its object name, its caption, how many lines tall it is,
// and its row and column inside its own mood group's grid, not inside the window.
struct TBoiteGlobale {
  TTemps Temps;
  const char* Nom;
  const char* Libelle;
  int Lignes;          // lines the box shows
  int Ligne, Colonne;  // in its mood group
};

// Box width in pixels at scale 1. Polices gives infinitive boxes 3 pixels less and multiplies both
// widths by the scale.
constexpr int kLargeurBoite = 233;
// Design size of the whole window at scale 1. AjusterAEcran multiplies it by the scale when it
// tries to fit the screen.
const QSize kDessin(1016, 736);

// One entry per tense. memTemps and lbTemps are indexed by the entry's Temps, not by its position
// here. Rows and columns are local to the mood group: Passé composé at 1,0 sits under Présent at
// 0,0 in the indicative group. The infinitive's two tenses stack in column 0, rows 0 and 1.
constexpr std::array<TBoiteGlobale, NbTemps> kBoites = {{
    {TpIndPre, "memIndPre", "Présent", 6, 0, 0},
    {TpIndImp, "memIndImp", "Imparfait", 6, 0, 1},
    {TpIndPsi, "memIndPSi", "Passé simple", 6, 0, 2},
    {TpIndFsi, "memIndFsi", "Futur simple", 6, 0, 3},
    {TpIndPco, "memIndPCo", "Passé composé", 6, 1, 0},
    {TpIndPqp, "memIndPqP", "Plus-que-parfait", 6, 1, 1},
    {TpIndPan, "memIndPan", "Passé antérieur", 6, 1, 2},
    {TpIndFan, "memIndFan", "Futur antérieur", 6, 1, 3},
    {TpSubPre, "memSubPre", "Présent", 6, 0, 0},
    {TpSubImp, "memSubImp", "Imparfait", 6, 0, 1},
    {TpSubPas, "memSubPas", "Passé", 6, 0, 2},
    {TpSubPqp, "memSubPqP", "Plus-que-parfait", 6, 0, 3},
    {TpCndPre, "memCndPre", "Présent", 6, 0, 0},
    {TpCndPf1, "memCndPf1", "Passé 1ère forme", 6, 0, 1},
    {TpCndPf2, "memCndPf2", "Passé 2ème forme", 6, 0, 2},
    {TpInfPre, "memInfPre", "Présent", 2, 0, 0},
    {TpInfPas, "memInfPas", "Passé", 2, 1, 0},
    {TpImpPre, "memImpPre", "Présent", 4, 0, 0},
    {TpImpPas, "memImpPas", "Passé", 4, 0, 1},
    {TpParPre, "memParPre", "Présent", 5, 0, 0},
    {TpParPas, "memParPas", "Passé", 5, 0, 1},
}};

}  // namespace

TFrmFlexGlobale1::TFrmFlexGlobale1(TOptionsProgramme& options, TEtatVue& vues, QWidget* parent)
    : TVueFormes(2, options, vues, parent) {
  setObjectName(QStringLiteral("FrmFlexGlobale1"));
  setWindowTitle(Titre);
  TAide::DefinirContexte(this, AideConjugaisonGlobale);

  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(6, 4, 6, 6);
  racine->setSpacing(3);
  auto* outils = new QHBoxLayout;
  outils->setSpacing(4);
  // gbService and the four switch groups belong to the base view and its command bar; here they
  // are placed into this view's tool row.
  for (QGroupBox* g : {gbService, Barre->gbFormes, Barre->gbPronoms, Barre->gbVoix, Barre->gbAux})
    outils->addWidget(g);
  outils->addStretch(1);
  outils->addWidget(lbVerbe);
  racine->addLayout(outils);

  for (int m = 0; m < 6; ++m) {
    auto* g = new QGroupBox(Q(LibModes[static_cast<std::size_t>(m)]), this);
    g->setObjectName(QStringLiteral("gbMode%1").arg(m));
    auto* grille = new QGridLayout(g);
    grille->setContentsMargins(6, 2, 6, 4);
    grille->setHorizontalSpacing(8);
    grille->setVerticalSpacing(2);
    grille->setRowStretch(2, 1);  // the boxes at the top of a taller group
    gbModes[static_cast<std::size_t>(m)] = g;
  }
  // Each box goes into the grid of the group that ModeDuTemps picks for its tense, at the row and
  // column from the table.
  for (const TBoiteGlobale& d : kBoites) {
    QGroupBox* g = gbModes[ModeDuTemps(d.Temps)];
    auto* cellule = new QVBoxLayout;
    cellule->setSpacing(0);
    auto* l = new QLabel(QString::fromUtf8(d.Libelle), g);
    // An infinitive box shows two of its four lines: each key shows the
    // next one.  The other boxes go back to their first line.
    const bool infinitif = ModeDuTemps(d.Temps) == ModeInf;
    TBoiteTemps* b = NouvelleBoite(
        d.Lignes,
        infinitif ? TBoiteTemps::TApresTouche::LigneSuivante : TBoiteTemps::TApresTouche::RetourDebut, g,
        d.Nom);
    // The infinitive box is two lines tall but holds four, so it gets a scroll bar when needed.
    if (infinitif) b->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    cellule->addWidget(l);
    cellule->addWidget(b);
    // g->layout() is the QGridLayout given to the group in the loop above, which is what makes
    // this cast hold.
    static_cast<QGridLayout*>(g->layout())->addLayout(cellule, d.Ligne, d.Colonne);
    memTemps[d.Temps] = b;
    lbTemps[d.Temps] = l;
  }

  // Indicative and subjunctive take full rows. Conditional and infinitive share a row 3 to 1, and
  // imperative and participle share the last row equally. The final stretch keeps the groups at
  // the top.
  racine->addWidget(gbModes[ModeInd]);
  racine->addWidget(gbModes[ModeSub]);
  auto* conditionnel = new QHBoxLayout;
  conditionnel->addWidget(gbModes[ModeCnd], 3);
  conditionnel->addWidget(gbModes[ModeInf], 1);
  racine->addLayout(conditionnel);
  auto* bas = new QHBoxLayout;
  bas->addWidget(gbModes[ModeImp], 1);
  bas->addWidget(gbModes[ModePar], 1);
  racine->addLayout(bas);
  racine->addStretch(1);

  // The fonts are set at scale 1 before AjusterTaille so the first size is measured with design
  // fonts. AjusterAEcran may shrink both later.
  Polices(1.0);
  AjusterTaille(kDessin);
  AppliquerEtatNormal(this);
}

// Every font comes from the application font or a fixed pixel size multiplied by echelle. At 0.9,
// captions get qRound(11.7) = 12 px, boxes get qRound(9.9) = 10 px, ordinary boxes qRound(209.7) =
// 210 px wide and infinitive boxes qRound(207) = 207 px.
void TFrmFlexGlobale1::Polices(double echelle) {
  echelle_ = echelle;
  QFont fenetre = QApplication::font();
  fenetre.setPointSizeF(fenetre.pointSizeF() * echelle);
  setFont(fenetre);
  QFont titre = fenetre;
  titre.setBold(true);
  for (QGroupBox* g : gbModes) g->setFont(titre);
  QFont verbe = titre;
  verbe.setPointSizeF(titre.pointSizeF() * 1.3);
  lbVerbe->setFont(verbe);
  QFont serif(QStringLiteral("Times New Roman"));
  serif.setStyleHint(QFont::Serif);
  serif.setPixelSize(qRound(13 * echelle));
  // The boxes in a fixed-pitch font, as in the other views: the grid's
  // columns (pronoun, auxiliary, verb) stand one under the other.
  QFont texte = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  texte.setPixelSize(qRound(11 * echelle));
  for (const TBoiteGlobale& d : kBoites) {
    lbTemps[d.Temps]->setFont(serif);
    TBoiteTemps* b = memTemps[d.Temps];
    b->setFont(texte);
    const int largeur = ModeDuTemps(d.Temps) == ModeInf ? kLargeurBoite - 3 : kLargeurBoite;
    b->setFixedWidth(qRound(largeur * echelle));
  }
}

void TFrmFlexGlobale1::AjusterAEcran() {
  // The screen as the program measures it for its views, less the window's
  // frame (a title bar's worth before it has one).
  const TTailleEcran ecran = options_.Systeme.TailleEcran();
  // A zero or negative screen measure leaves the window at its current scale.
  if (ecran.Largeur <= 0 || ecran.Hauteur <= 0) return;
  // Before the window is shown there is no frame, so this difference is empty and the 8 by 32
  // allowance is used instead.
  const QSize cadre = frameGeometry().size() - size();
  const QSize dispo = QSize(ecran.Largeur, ecran.Hauteur) - (cadre.isEmpty() ? QSize(8, 32) : cadre);
  // On a small screen or with large fonts (1024 x 768 at 120 dots per inch)
  // the whole window comes smaller, boxes and fonts alike, rather than go
  // beyond the screen's edge.
  double echelle = 1.0;
  // At most four tries. Each applies the scale, takes the larger of the layout's minimum and the
  // scaled design size, and returns once that fits. Otherwise the scale shrinks by the tighter
  // ratio times 0.99. For example, 700 pixels available against 736 wanted gives 0.951 × 0.99 ≈
  // 0.942. If the fourth try still fails, its scale stays applied.
  for (int essai = 0; essai < 4; ++essai) {
    Polices(echelle);
    AjusterTaille(kDessin * echelle);
    const QSize voulu = minimumSizeHint().expandedTo(kDessin * echelle);
    if (voulu.width() <= dispo.width() && voulu.height() <= dispo.height()) return;
    echelle *= std::min(1.0 * dispo.width() / voulu.width(), 1.0 * dispo.height() / voulu.height()) * 0.99;
  }
}

void TFrmFlexGlobale1::Preparer() {
  AjusterAEcran();
  memTemps[TpIndPre]->setFocus(Qt::OtherFocusReason);
}

// Each tense box gets its lines from LignesGlobales, which reads the shared state. Only the two
// infinitive boxes also get a hint, from BulleInfinitif.
void TFrmFlexGlobale1::Remplir() {
  for (int t = 0; t < NbTemps; ++t)
    memTemps[static_cast<std::size_t>(t)]->DefinirLignes(LignesGlobales(etat_, t));
  for (TTemps t : {TpInfPre, TpInfPas}) memTemps[t]->setToolTip(TexteMessage(BulleInfinitif(etat_, t)));
}

// The top-left corner of the subjunctive group, 2 pixels down, in screen coordinates.
QPoint TFrmFlexGlobale1::PositionInfo() const { return gbModes[ModeSub]->mapToGlobal(QPoint(0, 2)); }

// Alt+Q with no other modifier quits. A keypad flag is ignored so the keypad does not block the
// match.
bool TFrmFlexGlobale1::ToucheQuitter(const QKeyEvent* k) const {
  return k->key() == Qt::Key_Q && (k->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
}

QWidget* TFrmFlexGlobale1::CoinMenu() const { return gbModes[ModeInd]; }

// The six mood groups count as background here, on top of what the base view already counts.
bool TFrmFlexGlobale1::EstFond(const QObject* objet) const {
  for (QGroupBox* g : gbModes)
    if (objet == g) return true;
  return TVueFormes::EstFond(objet);
}

}  // namespace rorur
