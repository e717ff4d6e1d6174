/*
 * A fixed-size conjugation view of one verb: six mood groups of tense buttons, the verb's
 * description, a teal box with six lines of the current tense, then form, pronoun, voice and
 * auxiliary switches. Each switch asks the engine (moteur_) to change, redraws the current tense
 * through AfficherTemps, and reads the engine's state back into the buttons through
 * SynchroniserBoutons. Activer loads the current verb and installs an application-wide event
 * filter. That filter sends this window's keys, mood-group focus, right clicks and tooltips to
 * Touche, ModeEnter, the view menu and Bulle; hiding the window removes it.
 */
#include "consultation/FrmFlechir.h"

#include <QApplication>
#include <QFocusEvent>
#include <algorithm>
#include <QButtonGroup>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "consultation/Description.h"
#include "consultation/FrmTrans.h"
#include "shell/Aide.h"
#include "shell/Placement.h"
#include "shell/Texte.h"

namespace rorur {

namespace {

const QColor kSarcelle(0, 128, 128);  // the conjugation box
const QColor kMarine(0, 0, 128);

// One tense button: its mood group, its caption with the & mnemonic, its hint, its tense, the
// letter key that picks it within the focused group, and its grid cell.
struct TBoutonTemps {
  TMode Mode;
  const char* Texte;
  const char* Hint;
  TTemps Temps;
  char Touche;
  int Ligne, Colonne;
};

// Simple tenses on the first row, their compound tenses under them.
constexpr std::array<TBoutonTemps, NbTemps> kBoutons = {{
    {ModeInd, "&Pré", "Présent", TpIndPre, 'P', 0, 0},
    {ModeInd, "I&mp", "Imparfait", TpIndImp, 'M', 0, 1},
    {ModeInd, "P &S", "Passé simple", TpIndPsi, 'S', 0, 2},
    {ModeInd, "&F S", "Futur simple", TpIndFsi, 'F', 0, 3},
    {ModeInd, "P &C", "Passé composé", TpIndPco, 'C', 1, 0},
    {ModeInd, "Pl&u", "Plus-que-parfait", TpIndPqp, 'U', 1, 1},
    {ModeInd, "PA&n", "Passé antérieur", TpIndPan, 'N', 1, 2},
    {ModeInd, "F &A", "Futur antérieur", TpIndFan, 'A', 1, 3},
    {ModeSub, "&Pré", "Présent", TpSubPre, 'P', 0, 0},
    {ModeSub, "I&mp", "Imparfait", TpSubImp, 'M', 0, 1},
    {ModeSub, "P&as", "Passé", TpSubPas, 'A', 1, 0},
    {ModeSub, "Pl&u", "Plus-que-parfait", TpSubPqp, 'U', 1, 1},
    {ModeCnd, "&Pré", "Présent", TpCndPre, 'P', 0, 0},
    {ModeCnd, "P &1°", "Passé 1° forme", TpCndPf1, '1', 1, 0},
    {ModeCnd, "P &2°", "Passé 2° forme", TpCndPf2, '2', 1, 1},
    {ModeImp, "&Pré", "Présent", TpImpPre, 'P', 0, 0},
    {ModeImp, "P&as", "Passé", TpImpPas, 'A', 1, 0},
    {ModeInf, "&Pré", "Présent", TpInfPre, 'P', 0, 0},
    {ModeInf, "P&as", "Passé", TpInfPas, 'A', 1, 0},
    {ModePar, "&Pré", "Présent", TpParPre, 'P', 0, 0},
    {ModePar, "P&as", "Passé", TpParPas, 'A', 1, 0},
}};

// Captions of the mood groups, indexed by the same numbers as gbModes and the Mode field of
// kBoutons.
constexpr std::array<const char*, 6> kModes = {"Indicatif", "Subjonctif", "Conditionnel",
                                               "Impératif", "Infinitif", "Participe"};
// The present of each mood, by mood index: ModeEnter shows kPresents[mode] when a group is
// entered.
constexpr std::array<TTemps, 6> kPresents = {TpIndPre, TpSubPre, TpCndPre, TpImpPre, TpInfPre, TpParPre};

// Linear search over the six presents; decides the colour of a tense button and of its hint.
bool EstPresent(int t) {
  for (TTemps p : kPresents)
    if (p == t) return true;
  return false;
}

// Checkable and never focused: a click leaves the focus on the mood group, which Touche relies on
// to map letter keys.
QToolButton* BoutonRapide(QWidget* parent, const QString& texte, const QString& hint, const char* nom) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(nom));
  b->setText(texte);
  b->setShortcut({});  // the letters act through the window's keys
  b->setToolTip(hint);
  b->setFocusPolicy(Qt::NoFocus);
  b->setCheckable(true);
  return b;
}

void Colorer(QWidget* w, QPalette::ColorRole role, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(role, c);
  w->setPalette(p);
}

// A line as a hint reads it: one blank between words, none after an apostrophe.
QString Lisible(const QString& ligne) {
  QString r;
  // Trimmed first, then a blank is dropped after a blank or an apostrophe: "tu   aimes" gives "tu
  // aimes", "j'  aime" gives "j'aime".
  for (QChar c : ligne.trimmed()) {
    if (c == QLatin1Char(' ') && (r.endsWith(QLatin1Char(' ')) || r.endsWith(QLatin1Char('\'')))) continue;
    r.append(c);
  }
  return r;
}

// Values are bold, while CreerInfo's etiquette labels are explicitly plain, so values stand out.
QLabel* Valeur(QWidget* parent, const char* nom) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(nom));
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

}  // namespace

// Lays out from top to bottom the mood groups, the verb information, the conjugation box, the
// switches and the status line.
TFrmFlechir::TFrmFlechir(TOptionsProgramme& options, TMoteurCnj& moteur, QWidget* parent)
    : TVueConjugaison(0, options, parent), moteur_(moteur) {
  setObjectName(QStringLiteral("FrmFlechir"));
  setWindowTitle(Titre);
  TAide::DefinirContexte(this, 66);
  // The application's tooltip palette: Bulle recolours the global QToolTip palette for tense hints
  // and restores this copy for other hints and on hide.
  paletteBulles_ = QToolTip::palette();

  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(8, 4, 8, 0);
  racine->setSpacing(4);

  auto* modes = new QHBoxLayout;
  modes->setSpacing(4);
  CreerModes(this, modes);
  racine->addLayout(modes);
  CreerInfo();
  racine->addWidget(gbInfoVerbe);

  gbCnj = new QGroupBox(this);
  gbCnj->setObjectName(QStringLiteral("gbCnj"));
  auto* c = new QVBoxLayout(gbCnj);
  memDesinence = new QPlainTextEdit(gbCnj);
  memDesinence->setObjectName(QStringLiteral("memDesinence"));
  memDesinence->setReadOnly(true);
  memDesinence->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Display only: no focus and no text interaction; its hints come from its viewport through
  // Bulle.
  memDesinence->setFocusPolicy(Qt::NoFocus);
  memDesinence->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memDesinence->setTextInteractionFlags(Qt::NoTextInteraction);
  QFont fixe = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixe.setBold(true);
  fixe.setPointSize(12);
  memDesinence->setFont(fixe);
  QPalette p = memDesinence->palette();
  p.setColor(QPalette::Base, kSarcelle);
  p.setColor(QPalette::Text, Qt::white);
  memDesinence->setPalette(p);
  const int hauteurLigne = QFontMetrics(fixe).lineSpacing();
  // Room for the six person lines: with a line spacing of 20 and a frame width of 1, 6×20 + 2 + 10
  // = 132 pixels.
  memDesinence->setFixedHeight(6 * hauteurLigne + 2 * memDesinence->frameWidth() + 10);
  c->addWidget(memDesinence);
  racine->addWidget(gbCnj);

  auto* bas = new QHBoxLayout;
  CreerCommandes(bas);
  racine->addLayout(bas);

  LigneStatut = new QLabel(this);
  LigneStatut->setObjectName(QStringLiteral("LigneStatut"));
  LigneStatut->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  LigneStatut->setFixedHeight(22);
  racine->addWidget(LigneStatut);

  setFixedSize(632, 448);
  AppliquerEtatNormal(this);
}

// Undoes Activer's filter on qApp; hideEvent removes it too, and Qt ignores removing a filter that
// is not installed.
TFrmFlechir::~TFrmFlechir() { qApp->removeEventFilter(this); }

// Creates the six mood boxes first, then puts each of the 21 tense buttons in its box's grid at
// (Ligne, Colonne) and in one exclusive group, so at most one tense is checked across all moods.
void TFrmFlechir::CreerModes(QWidget* parent, QHBoxLayout* ligne) {
  auto* tous = new QButtonGroup(this);
  tous->setExclusive(true);
  for (int m = 0; m < 6; ++m) {
    auto* g = new QGroupBox(QString::fromUtf8(kModes[static_cast<std::size_t>(m)]), parent);
    g->setObjectName(QStringLiteral("gbMode%1").arg(m));
    // StrongFocus lets a group take the focus by click or Tab; the FocusIn filter then shows its
    // present, and the letter keys act within it.
    g->setFocusPolicy(Qt::StrongFocus);
    // Needed for the Window colour that EclairerMode sets to be painted behind the buttons.
    g->setAutoFillBackground(true);
    auto* l = new QGridLayout(g);
    l->setContentsMargins(4, 2, 4, 4);
    l->setSpacing(2);
    gbModes[static_cast<std::size_t>(m)] = g;
  }
  for (const auto& d : kBoutons) {
    QGroupBox* g = gbModes[d.Mode];
    auto* b = BoutonRapide(g, QString::fromUtf8(d.Texte), QString::fromUtf8(d.Hint),
                           QStringLiteral("sbTemps%1").arg(static_cast<int>(d.Temps)).toLatin1().constData());
    b->setFixedSize(40, 24);
    // Presents teal, the two indicative futures red, every other tense navy.
    const QColor couleur = EstPresent(d.Temps)                                  ? kSarcelle
                           : (d.Temps == TpIndFsi || d.Temps == TpIndFan) ? QColor(Qt::red)
                                                                          : kMarine;
    Colorer(b, QPalette::ButtonText, couleur);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    // The tense shown stands out among the 21 buttons.
    b->setStyleSheet(QStringLiteral("QToolButton { color: %1; }"
                                    "QToolButton:checked { background-color: #ffffd0; border: 2px solid #303030;"
                                    " border-radius: 3px; }")
                         .arg(couleur.name()));
    tous->addButton(b);
    static_cast<QGridLayout*>(g->layout())->addWidget(b, d.Ligne, d.Colonne);
    // sbTemps is indexed by tense, so AfficherTemps and Touche reach a button from its tense
    // number.
    sbTemps[d.Temps] = b;
    const int t = d.Temps;
    connect(b, &QToolButton::clicked, this, [this, t] { AfficherTemps(t); });
  }
  for (QGroupBox* g : gbModes) ligne->addWidget(g);
  ligne->addStretch(1);
}

void TFrmFlechir::CreerInfo() {
  gbInfoVerbe = new QGroupBox(this);
  gbInfoVerbe->setObjectName(QStringLiteral("gbInfoVerbe"));
  QFont titre = gbInfoVerbe->font();
  titre.setBold(true);
  gbInfoVerbe->setFont(titre);
  auto* g = new QGridLayout(gbInfoVerbe);
  g->setHorizontalSpacing(8);
  g->setVerticalSpacing(2);
  auto etiquette = [this](const QString& t) {
    auto* l = new QLabel(t, gbInfoVerbe);
    QFont f = l->font();
    f.setBold(false);
    l->setFont(f);
    return l;
  };
  ZnGroup = Valeur(gbInfoVerbe, "ZnGroup");
  ZnAux = Valeur(gbInfoVerbe, "ZnAux");
  for (std::size_t i = 0; i < ZnEmploi.size(); ++i)
    ZnEmploi[i] = Valeur(gbInfoVerbe, QStringLiteral("ZnEmploi%1").arg(i + 1).toLatin1().constData());
  ZnParticularite1 = Valeur(gbInfoVerbe, "ZnParticularite1");
  ZnParticularite2 = Valeur(gbInfoVerbe, "ZnParticularite2");
  // Group and auxiliary, then the usage notes two by two, then the spelling notes.
  g->addWidget(etiquette(QStringLiteral("Groupe :")), 0, 0);
  g->addWidget(ZnGroup, 0, 1);
  g->addWidget(etiquette(QStringLiteral("Auxiliaire :")), 0, 2);
  g->addWidget(ZnAux, 0, 3);
  g->addWidget(etiquette(QStringLiteral("Emploi :")), 1, 0);
  g->addWidget(ZnEmploi[0], 1, 1);
  g->addWidget(ZnEmploi[1], 1, 3);
  g->addWidget(ZnEmploi[2], 2, 1);
  g->addWidget(ZnEmploi[3], 2, 3);
  g->addWidget(etiquette(QStringLiteral("Note(s) :")), 3, 0);
  g->addWidget(ZnParticularite1, 3, 1);
  g->addWidget(ZnParticularite2, 3, 3);
  // The value columns 1 and 3 take the spare width; the label columns keep their text width.
  g->setColumnStretch(1, 1);
  g->setColumnStretch(3, 1);
}

void TFrmFlechir::CreerCommandes(QHBoxLayout* ligne) {
  auto groupe = [this](const QString& titre, const char* nom) {
    auto* g = new QGroupBox(titre, this);
    g->setObjectName(QString::fromLatin1(nom));
    auto* l = new QHBoxLayout(g);
    l->setContentsMargins(6, 2, 6, 6);
    l->setSpacing(3);
    return g;
  };
  auto ajouter = [](QGroupBox* g, QToolButton* b) {
    b->setMinimumSize(36, 26);
    g->layout()->addWidget(b);
    return b;
  };

  gbFormes = groupe(QStringLiteral("Forme"), "gbFormes");
  sbAffirmation = ajouter(gbFormes, BoutonRapide(gbFormes, QStringLiteral("affirm."), QStringLiteral("forme affirmative"), "sbAffirmation"));
  sbNegation = ajouter(gbFormes, BoutonRapide(gbFormes, QStringLiteral("ne… pas"), QStringLiteral("forme négative (Ctrl+F7)"), "sbNegation"));
  sbInterrogation = ajouter(gbFormes, BoutonRapide(gbFormes, QStringLiteral("?"), QStringLiteral("forme interrogative (Ctrl+F8)"), "sbInterrogation"));
  SbInterroNegative = ajouter(gbFormes, BoutonRapide(gbFormes, QStringLiteral("ne… pas\u00a0?"), QStringLiteral("forme interronégative (Ctrl+F9)"), "SbInterroNegative"));
  // The form buttons are not checkable. sbAffirmation has no click handler: its enabled state
  // alone marks that a form popup is open.
  for (QToolButton* b : {sbAffirmation, sbNegation, sbInterrogation, SbInterroNegative}) b->setCheckable(false);
  connect(sbNegation, &QToolButton::clicked, this, [this] { OuvrirForme(1); });
  connect(sbInterrogation, &QToolButton::clicked, this, [this] { OuvrirForme(2); });
  connect(SbInterroNegative, &QToolButton::clicked, this, [this] { OuvrirForme(3); });

  gbPronoms = groupe(QStringLiteral("Pronoms"), "gbPronoms");
  sbGenrePronom = ajouter(gbPronoms, BoutonRapide(gbPronoms, QStringLiteral("elle"), QStringLiteral("Changer le genre (F11)"), "sbGenrePronom"));
  sbOrdrePronom = ajouter(gbPronoms, BoutonRapide(gbPronoms, QStringLiteral("il-ils"), QStringLiteral("Changer l'ordre des désinences (F12)"), "sbOrdrePronom"));
  connect(sbGenrePronom, &QToolButton::clicked, this, &TFrmFlechir::ClickGenrePronom);
  connect(sbOrdrePronom, &QToolButton::clicked, this, &TFrmFlechir::ClickOrdre);

  gbVoix = groupe(QStringLiteral("Voix"), "gbVoix");
  auto voix = [&](const char* texte, TVoix v, const char* touche, const char* nom) {
    // The hint is the voice's label from LibVoix followed by its key, for example " (F4)".
    QString hint = Q(LibVoix[v]) + QStringLiteral(" (") + QLatin1String(touche) + QLatin1Char(')');
    QToolButton* b = ajouter(gbVoix, BoutonRapide(gbVoix, QString::fromUtf8(texte), hint, nom));
    connect(b, &QToolButton::clicked, this, [this, v] { ClickVoix(v); });
    return b;
  };
  sbActif = voix("Ac.", vActive, "F4", "sbActif");
  sbPassif = voix("Pa.", vPassive, "F5", "sbPassif");
  sbPronominal = voix("Pr.", vPronominale, "F6", "sbPronominal");

  gbAux = groupe(QStringLiteral("Auxiliaire"), "gbAux");
  sbAvoir = ajouter(gbAux, BoutonRapide(gbAux, QStringLiteral("avoir"), QStringLiteral("avoir (F2)"), "sbAvoir"));
  sbEtre = ajouter(gbAux, BoutonRapide(gbAux, QStringLiteral("être"), QStringLiteral("être (F3)"), "sbEtre"));
  connect(sbAvoir, &QToolButton::clicked, this, [this] { ClickAux(auxAvoir); });
  connect(sbEtre, &QToolButton::clicked, this, [this] { ClickAux(auxEtre); });

  btnQuitter = new QPushButton(QStringLiteral("&Quitter"), this);
  btnQuitter->setObjectName(QStringLiteral("btnQuitter"));
  // Not auto-default, so it never becomes the dialog's default button for Return.
  btnQuitter->setAutoDefault(false);
  connect(btnQuitter, &QPushButton::clicked, this, &QDialog::reject);

  for (QGroupBox* g : {gbFormes, gbPronoms, gbVoix, gbAux}) ligne->addWidget(g);
  ligne->addStretch(1);
  ligne->addWidget(btnQuitter, 0, Qt::AlignBottom);
}

// ---------------------------------------------------------------------------
// What is shown

void TFrmFlechir::Activer() {
  // Installed on qApp so that keys and events of any child reach eventFilter, which keeps only the
  // widgets of this window.
  qApp->installEventFilter(this);
  // CommandesVue tells which switches the current verb allows; the passive and pronominal buttons
  // are hidden and disabled together when not allowed.
  const TCommandesVue c = CommandesVue(moteur_);
  OuvrirVue(moteur_);
  gbAux->setVisible(c.Auxiliaire);
  gbVoix->setVisible(c.Voix);
  sbPassif->setVisible(c.Passif);
  sbPassif->setEnabled(c.Passif);
  sbPronominal->setVisible(c.Pronominal);
  sbPronominal->setEnabled(c.Pronominal);
  sbGenrePronom->setVisible(c.Genre);
  SynchroniserBoutons();
  // Taken after SynchroniserBoutons, so it holds the engine's auxiliary; ClickVoix restores it
  // when coming back to the active voice.
  AuxAvoirSel = sbAvoir->isChecked();

  const TInfoVerbe& v = moteur_.VerbeCourant;
  // Computed once per verb, then passed to the hints and to the form popups.
  bElision = VerbeElide(v.VbNom.Vue(), v.VbEmploi.VbStatut);
  gbInfoVerbe->setTitle(Q(TitreVerbe(v)));
  const TDescriptionVerbe d = DecrireVerbe(v);
  ZnGroup->setText(QString(QLatin1Char(d.DvGroupe)));
  ZnAux->setText(Q(d.DvAuxiliaire.Vue()));
  for (std::size_t i = 0; i < ZnEmploi.size(); ++i) ZnEmploi[i]->setText(Q(d.DvNotes[i].Vue()));
  // An empty first note means the usage is unknown: the first usage label then reads Inconnu in
  // blue. Otherwise it takes ZnAux's text colour, which undoes the blue left by an earlier verb.
  const bool inconnu = d.DvNotes[0].Vide();
  if (inconnu) ZnEmploi[0]->setText(Inconnu);
  Colorer(ZnEmploi[0], QPalette::WindowText, inconnu ? QColor(0, 0, 255) : ZnAux->palette().color(QPalette::WindowText));
  ZnParticularite1->setText(d.DvNotes[4].Vide() ? QStringLiteral("Aucune") : Q(d.DvNotes[4].Vue()));
  ZnParticularite2->setText(Q(d.DvNotes[5].Vue()));

  // Each activation starts at the indicative present in the affirmative: sbAffirmation is disabled
  // and the three other forms are enabled.
  AfficherTemps(TpIndPre);
  sbAffirmation->setEnabled(false);
  sbNegation->setEnabled(true);
  sbInterrogation->setEnabled(true);
  SbInterroNegative->setEnabled(true);
  btnQuitter->setEnabled(true);
  LigneStatut->setText(Statut);
}

// Reads voice, auxiliary, pronoun gender and order back from the engine rather than from the
// clicks, so a refused change leaves the buttons matching the engine.
void TFrmFlechir::SynchroniserBoutons() {
  const bool actif = moteur_.Voix == vActive;
  sbActif->setChecked(moteur_.Voix == vActive);
  sbPassif->setChecked(moteur_.Voix == vPassive);
  sbPronominal->setChecked(moteur_.Voix == vPronominale);
  // avoir is shown only in the active voice; outside it, avoir is unchecked and être checked.
  sbAvoir->setVisible(actif);
  const bool avoir = actif && moteur_.VerbeCourant.VbEmploi.VbAux == auxAvoir;
  sbAvoir->setChecked(avoir);
  sbEtre->setChecked(!avoir);
  sbGenrePronom->setChecked(moteur_.GenrePronom == 3);
  sbOrdrePronom->setChecked(moteur_.OrdrePronom == 0);
}

// Paints the chosen group teal with white text and gives the others the window's own colours; a
// mode outside 0..5 lights none.
void TFrmFlechir::EclairerMode(int mode) {
  for (int m = 0; m < 6; ++m) {
    QGroupBox* g = gbModes[static_cast<std::size_t>(m)];
    QPalette p = g->palette();
    const bool eclaire = m == mode;
    p.setColor(QPalette::Window, eclaire ? kSarcelle : palette().color(QPalette::Window));
    p.setColor(QPalette::WindowText, eclaire ? QColor(Qt::white) : palette().color(QPalette::WindowText));
    g->setPalette(p);
  }
  modeEclaire_ = mode;
}

// The focus goes to the tense's group so letter keys pick tenses of that mood. The
// OtherFocusReason and focusInterne_ both keep the FocusIn filter from calling ModeEnter, which
// would replace the tense by the present.
void TFrmFlechir::AfficherTemps(int t) {
  tempsCourant_ = t;
  const TMode m = ModeDuTemps(t);
  focusInterne_ = true;
  gbModes[m]->setFocus(Qt::OtherFocusReason);
  focusInterne_ = false;
  EclairerMode(m);
  sbTemps[static_cast<std::size_t>(t)]->setChecked(true);
  // The legend depends on the voice as well as the tense.
  gbCnj->setTitle(Q(LegendeTemps(t, moteur_.Voix)));
  const TSixLignes l = LignesTemps(moteur_, t);
  QStringList lignes;
  for (const auto& x : l) lignes << Q(x);
  // One block per person, so a block number is the index of its hint in bulles_.
  memDesinence->setPlainText(lignes.join(QLatin1Char('\n')));
  // Hints for the same six lines, read by Bulle(int).
  bulles_ = BullesTemps(moteur_, t, bElision);
}

QStringList TFrmFlechir::Lignes() const { return memDesinence->toPlainText().split(QLatin1Char('\n')); }

// A line outside 0..NbPersonnes-1 has no hint.
QString TFrmFlechir::Bulle(int ligne) const {
  if (ligne < 0 || ligne >= NbPersonnes) return {};
  return Q(bulles_[static_cast<std::size_t>(ligne)]);
}

QString TFrmFlechir::BulleEn(const QPoint& position) const {
  const QTextCursor curseur = memDesinence->cursorForPosition(position);
  const QRect r = memDesinence->cursorRect(curseur);
  // cursorForPosition snaps to the nearest line, so a point below the cursor rectangle, or more
  // than one pixel above it, gets no hint.
  if (position.y() > r.bottom() || position.y() < r.top() - 1) return {};
  return Bulle(curseur.block().blockNumber());
}

void TFrmFlechir::ModeEnter(int mode) {
  EclairerMode(mode);
  AfficherTemps(kPresents[static_cast<std::size_t>(mode)]);
}

// ---------------------------------------------------------------------------
// Switches

void TFrmFlechir::ClickAux(TAuxiliaire aux) {
  // Outside the active voice, the auxiliary cannot change: the buttons are only resynchronised,
  // which undoes the check the click toggled.
  if (moteur_.Voix != vActive) {
    SynchroniserBoutons();
    return;
  }
  // Redraws only when the engine accepted the change; the buttons are resynchronised either way.
  if (ChangerAuxiliaire(moteur_, aux)) AfficherTemps(tempsCourant_);
  SynchroniserBoutons();
  AuxAvoirSel = sbAvoir->isChecked();
}

void TFrmFlechir::ClickVoix(TVoix voix) {
  // AuxAvoirSel holds the active-voice auxiliary saved by Activer or ClickAux, taken before the
  // voice changes.
  const TAuxiliaire auxActif = AuxAvoirSel ? auxAvoir : auxEtre;
  if (ChangerVoix(moteur_, voix)) {
    // Back in the active voice, the auxiliary last chosen there.
    if (voix == vActive && CommandesVue(moteur_).Auxiliaire && moteur_.VerbeCourant.VbEmploi.VbAux != auxActif)
      ChangerAuxiliaire(moteur_, auxActif);
    AfficherTemps(tempsCourant_);
  }
  SynchroniserBoutons();
}

void TFrmFlechir::ClickGenrePronom() {
  // Redraws only when the gender changed.
  if (ChangerGenre(moteur_)) AfficherTemps(tempsCourant_);
  SynchroniserBoutons();
}

void TFrmFlechir::ClickOrdre() {
  // Redraws whatever ChangerOrdre answers.
  ChangerOrdre(moteur_);
  AfficherTemps(tempsCourant_);
  SynchroniserBoutons();
}

void TFrmFlechir::OuvrirForme(int forme) {
  static const std::array<QString, 3> kTitres = {QStringLiteral("Forme négative"), QStringLiteral("Forme interrogative"),
                                                 QStringLiteral("Forme interronégative")};
  static const std::array<QColor, 3> kCouleurs = {QColor(183, 201, 234), QColor(225, 225, 225), QColor(250, 230, 197)};
  static constexpr std::array<int, 3> kTouches = {Qt::Key_F7, Qt::Key_F8, Qt::Key_F9};
  // forme 1, 2 and 3 are negative, interrogative and interronegative; i = forme − 1 picks the
  // title, colour, key and button, so forme 2 gives F8 and grey.
  if (forme < 1 || forme > 3) return;
  const std::size_t i = static_cast<std::size_t>(forme - 1);
  QToolButton* bouton = std::array<QToolButton*, 3>{sbNegation, sbInterrogation, SbInterroNegative}[i];
  // A disabled button means its popup is open, and the request is refused.
  if (!bouton->isEnabled()) return;

  // While the popup is open, neither it nor the window can be opened or closed again.
  struct TGarde {
    // TGarde restores the buttons when OuvrirForme returns, normally or by an exception: the
    // form's button and Quitter are enabled again and sbAffirmation disabled.
    TFrmFlechir* f;
    QToolButton* b;
    ~TGarde() {
      f->sbAffirmation->setEnabled(false);
      b->setEnabled(true);
      f->btnQuitter->setEnabled(true);
    }
  } garde{this, bouton};
  btnQuitter->setEnabled(false);
  bouton->setEnabled(false);
  sbAffirmation->setEnabled(true);

  // The lines of the current tense in the chosen form; the e-accent character follows the
  // new-spelling option.
  const TSixLignes l = LignesForme(moteur_, tempsCourant_, forme, bElision, CarEAccentDe(options_.NouvOrtho != 0));
  QStringList lignes;
  for (const auto& x : l) lignes << Q(x);
  // The conjugation box's rectangle in screen coordinates, handed to TFrmTrans.
  const QRect boite(memDesinence->mapToGlobal(QPoint(0, 0)), memDesinence->size());
  TFrmTrans trans(kTitres[i], kCouleurs[i], kTouches[i], boite, lignes, this);
  trans.exec();
}

// ---------------------------------------------------------------------------
// Keys, mouse and hints

void TFrmFlechir::hideEvent(QHideEvent* e) {
  // Stops filtering and restores the tooltip palette, which a tense hint may have left recoloured.
  qApp->removeEventFilter(this);
  QToolTip::setPalette(paletteBulles_);
  TVueConjugaison::hideEvent(e);
}

// Answers true when the key was used, and the filter then swallows it.
bool TFrmFlechir::Touche(QKeyEvent* k) {
  // The keypad flag is ignored, so keypad keys act like the main ones.
  const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
  const TCommandesVue c = CommandesVue(moteur_);
  switch (k->key()) {
    case Qt::Key_F2:
      // Alt+F2 opens the view menu at the window's corner; otherwise F2 picks avoir when the verb
      // allows it. F2 through F6 are swallowed even when their switch is not offered.
      if (mods == Qt::AltModifier) {
        PopUpShowDes->OuvrirSur(this);
        return true;
      }
      if (c.Auxiliaire) ClickAux(auxAvoir);
      return true;
    case Qt::Key_F3:
      if (c.Auxiliaire) ClickAux(auxEtre);
      return true;
    case Qt::Key_F4:
    case Qt::Key_F5:
    case Qt::Key_F6:
      if (c.Voix) ClickVoix(k->key() == Qt::Key_F4 ? vActive : k->key() == Qt::Key_F5 ? vPassive : vPronominale);
      return true;
    case Qt::Key_F7:
    case Qt::Key_F8:
    case Qt::Key_F9:
      // Only Ctrl+F7, Ctrl+F8 and Ctrl+F9 open a form; any other combination goes on to normal
      // handling.
      if (mods != Qt::ControlModifier) return false;
      OuvrirForme(k->key() == Qt::Key_F7 ? 1 : k->key() == Qt::Key_F8 ? 2 : 3);
      return true;
    case Qt::Key_F11:
      ClickGenrePronom();
      return true;
    case Qt::Key_F12:
      ClickOrdre();
      return true;
    default:
      break;
  }
  // Letters with Ctrl, Alt or Meta are left to shortcuts and mnemonics.
  if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString texte = k->text().toUpper();
  // Only the letters used in kBoutons pass, after upper-casing: "a" becomes "A".
  if (texte.size() != 1 || !QStringLiteral("12ACFMNPSU").contains(texte[0])) return false;
  // A tense key: it picks a tense of the mood group that has the focus.
  const char lettre = texte[0].toLatin1();
  // With focus on the indicative group, "A" clicks Futur antérieur; on the subjunctive group,
  // Passé. A letter with no tense in the focused mood, or a focus outside every group, does
  // nothing but is still swallowed.
  QWidget* focus = QApplication::focusWidget();
  for (int m = 0; m < 6; ++m) {
    if (focus != gbModes[static_cast<std::size_t>(m)]) continue;
    for (const auto& d : kBoutons)
      if (d.Mode == m && d.Touche == lettre) sbTemps[d.Temps]->click();
  }
  return true;
}

bool TFrmFlechir::Bulle(QHelpEvent* e, QObject* objet) {
  // Over the conjugation box, the hint of the line under the mouse is shown only while the pointer
  // stays in that line's full-width strip; a blank hint hides any tooltip.
  if (objet == memDesinence->viewport()) {
    QToolTip::setPalette(paletteBulles_);
    const QString bulle = BulleEn(e->pos());
    if (bulle.trimmed().isEmpty()) {
      QToolTip::hideText();
    } else {
      const QTextCursor curseur = memDesinence->cursorForPosition(e->pos());
      QRect ligne = memDesinence->cursorRect(curseur);
      ligne.setLeft(0);
      ligne.setRight(memDesinence->viewport()->width());
      QToolTip::showText(e->globalPos(), Lisible(bulle), memDesinence->viewport(), ligne);
    }
    return true;
  }
  auto* bouton = qobject_cast<QToolButton*>(objet);
  // Other widgets get the saved palette back and the default tooltip handling.
  if (!bouton) {
    QToolTip::setPalette(paletteBulles_);
    return false;
  }
  // Cyan by default, which covers the switch buttons; yellow for the indicative futures, green for
  // the presents.
  QColor couleur(0, 255, 255);
  for (const auto& d : kBoutons) {
    if (sbTemps[d.Temps] != bouton) continue;
    if (d.Temps == TpIndFsi || d.Temps == TpIndFan) couleur = QColor(255, 255, 0);
    if (EstPresent(d.Temps)) couleur = QColor(0, 255, 0);
  }
  QPalette p = paletteBulles_;
  p.setColor(QPalette::ToolTipBase, couleur);
  p.setColor(QPalette::ToolTipText, Qt::black);
  QToolTip::setPalette(p);
  QToolTip::showText(e->globalPos(), bouton->toolTip(), bouton);
  return true;
}

bool TFrmFlechir::eventFilter(QObject* objet, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(objet);
  // Only widgets whose top-level window is this one are handled; everything else, the form popup
  // included, goes to the base filter.
  if (!w || w->window() != this) return TVueConjugaison::eventFilter(objet, e);
  switch (e->type()) {
    case QEvent::KeyPress:
      if (Touche(static_cast<QKeyEvent*>(e))) return true;
      break;
    case QEvent::FocusIn: {
      // The learner enters a mood group: its present is shown.  Focus given
      // back to the window (after a popup) changes nothing.
      const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
      const bool entree = r == Qt::MouseFocusReason || r == Qt::TabFocusReason || r == Qt::BacktabFocusReason ||
                          r == Qt::ShortcutFocusReason;
      if (!focusInterne_ && entree)
        for (int m = 0; m < 6; ++m)
          if (objet == gbModes[static_cast<std::size_t>(m)]) ModeEnter(m);
      break;
    }
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() != Qt::RightButton) break;
      // A right click on the window or a group box opens the view menu at the pointer; a click on
      // a button, label or the text box does not.
      const bool fond = objet == this || objet == gbInfoVerbe || objet == gbFormes || objet == gbPronoms ||
                        objet == gbVoix || objet == gbAux ||
                        std::find(gbModes.begin(), gbModes.end(), objet) != gbModes.end();
      if (fond) {
        PopUpShowDes->Ouvrir(m->globalPosition().toPoint());
        return true;
      }
      break;
    }
    case QEvent::ToolTip:
      // Every tooltip in this window is answered by Bulle, whose result decides whether it is
      // consumed.
      return Bulle(static_cast<QHelpEvent*>(e), objet);
    default:
      break;
  }
  return TVueConjugaison::eventFilter(objet, e);
}

}  // namespace rorur
