/*
 * A dialog that shows the six conjugated lines of one tense, with a row of six mood groups holding
 * the tense buttons from kBoutons, a verb information group, the conjugation box, a command bar
 * and a status line. Every tense choice, whether by button, by entering a mood group or by letter
 * key, goes through AfficherTemps, which reads the lines and hints from etat_ and moteur_. The
 * negative, interrogative and interronegative forms open a TFrmTrans popup held in trans_, and
 * FormeFermee restores the buttons when it finishes. Keys, focus, right clicks and tooltips reach
 * the view through an application-wide event filter that Activer installs and that hiding or
 * destruction removes.
 */
#include "fenetres/consultation/FrmFlechir.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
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
#include <algorithm>

#include "commun/Aide.h"
#include "commun/BarreCommandes.h"
#include "commun/Bulles.h"
#include "commun/GroupeInfoVerbe.h"
#include "commun/Placement.h"
#include "commun/Texte.h"
#include "core/ContextesAide.h"
#include "fenetres/consultation/FrmTrans.h"
#include "fenetres/consultation/ImpressionVue.h"

namespace rorur {

namespace {

// Teal is also the background of the lit mood group and the text colour of the present-tense
// buttons.
const QColor kSarcelle(0, 128, 128);  // the conjugation box
const QColor kMarine(0, 0, 128);

// One tense button: its mood group, its label with a & mnemonic, its tooltip, its tense, the
// letter that picks it while its mood group has the focus, and its grid cell.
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

// The order must follow TMode, since group m is titled kModes[m] and receives the buttons whose
// Mode is m.
constexpr std::array<const char*, 6> kModes = {"Indicatif", "Subjonctif", "Conditionnel",
                                               "Impératif", "Infinitif",  "Participe"};
// The present of each mood, indexed by TMode: ModeEnter opens mood m on kPresents[m].
constexpr std::array<TTemps, 6> kPresents = {TpIndPre, TpSubPre, TpCndPre, TpImpPre, TpInfPre, TpParPre};

// True for the six tenses that a mood opens on; these get the teal colour.
bool EstPresent(int t) {
  for (TTemps p : kPresents)
    if (p == t) return true;
  return false;
}

void Colorer(QWidget* w, QPalette::ColorRole role, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(role, c);
  w->setPalette(p);
}

}  // namespace

// Builds the layout from top to bottom: moods, verb information, conjugation box, commands, status
// line. The number 0 is this view's own number, which the base class compares with the view chosen
// in the menu.
TFrmFlechir::TFrmFlechir(TOptionsProgramme& options, TEtatVue& vues, QWidget* parent)
    : TVueConjugaison(0, options, parent), moteur_(vues.Moteur()), etat_(vues) {
  setObjectName(QStringLiteral("FrmFlechir"));
  setWindowTitle(Titre);
  TAide::DefinirContexte(this, AideConjugaisonTemps);

  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(8, 4, 8, 0);
  racine->setSpacing(4);

  auto* modes = new QHBoxLayout;
  modes->setSpacing(1);
  CreerModes(this, modes);
  racine->addLayout(modes);
  gbInfoVerbe = new TGroupeInfoVerbe(TGroupeInfoVerbe::TDisposition::EnLigne, this);
  // Only the pointers are copied, so the Zn members reach the labels owned by the shared group.
  ZnGroup = gbInfoVerbe->ZnGroup;
  ZnAux = gbInfoVerbe->ZnAux;
  ZnEmploi = gbInfoVerbe->ZnEmploi;
  ZnParticularite1 = gbInfoVerbe->ZnParticularite1;
  ZnParticularite2 = gbInfoVerbe->ZnParticularite2;
  racine->addWidget(gbInfoVerbe);

  gbCnj = new QGroupBox(this);
  gbCnj->setObjectName(QStringLiteral("gbCnj"));
  auto* c = new QVBoxLayout(gbCnj);
  memDesinence = new QPlainTextEdit(gbCnj);
  memDesinence->setObjectName(QStringLiteral("memDesinence"));
  memDesinence->setReadOnly(true);
  // The box only displays text: no wrapping, focus, scrollbar or selection. Its one interaction is
  // the per-line hint served through the event filter.
  memDesinence->setLineWrapMode(QPlainTextEdit::NoWrap);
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
  // Exactly six lines, one per person, plus both frames and 10 px; with a 19 px line spacing and a
  // 1 px frame that gives 114 + 2 + 10 = 126 px.
  memDesinence->setFixedHeight(6 * hauteurLigne + 2 * memDesinence->frameWidth() + 10);
  c->addWidget(memDesinence);
  racine->addWidget(gbCnj);

  auto* bas = new QHBoxLayout;
  CreerCommandes(bas);
  racine->addLayout(bas);

  // The status line, and "&Quitter" at its end.
  auto* statut = new QHBoxLayout;
  LigneStatut = new QLabel(this);
  LigneStatut->setObjectName(QStringLiteral("LigneStatut"));
  LigneStatut->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  LigneStatut->setFixedHeight(22);
  statut->addWidget(LigneStatut, 1);
  // The lambdas run at print time, so the print covers whatever tense is current then.
  Impression = new TImpressionVue(
      this, [this]() -> const TEtatVue& { return etat_; },
      [this] { return std::vector<int>{tempsCourant_}; });
  Impression->Surveiller(memDesinence);
  statut->addWidget(Impression->Bouton(this));
  statut->addWidget(btnQuitter);
  racine->addLayout(statut);
  // This replaces the margins set at the top; only this last call counts.
  racine->setContentsMargins(3, 4, 3, 4);

  // The design size, larger when the fonts need it: nothing is ever cut.
  AjusterTaille(QSize(632, 448));
  AppliquerEtatNormal(this);
}

// The filter sits on the whole application, so it must not outlive the view.
TFrmFlechir::~TFrmFlechir() { qApp->removeEventFilter(this); }

void TFrmFlechir::CreerModes(QWidget* parent, QHBoxLayout* ligne) {
  // One exclusive group spans all 21 buttons, so checking a tense in one mood unchecks the checked
  // tense in every other mood.
  auto* tous = new QButtonGroup(this);
  tous->setExclusive(true);
  for (int m = 0; m < 6; ++m) {
    auto* g = new QGroupBox(QString::fromUtf8(kModes[static_cast<std::size_t>(m)]), parent);
    g->setObjectName(QStringLiteral("gbMode%1").arg(m));
    // The groups take the focus so that entering one shows its present and the letter keys act on
    // it.
    g->setFocusPolicy(Qt::StrongFocus);
    g->setAutoFillBackground(true);
    auto* l = new QGridLayout(g);
    l->setContentsMargins(3, 2, 3, 4);
    l->setSpacing(2);
    gbModes[static_cast<std::size_t>(m)] = g;
  }
  for (const auto& d : kBoutons) {
    // The groups exist already: the first loop filled gbModes before any button is placed.
    QGroupBox* g = gbModes[d.Mode];
    QToolButton* b =
        NouveauBouton(g, QString::fromUtf8(d.Texte), QString::fromUtf8(d.Hint),
                      QStringLiteral("sbTemps%1").arg(static_cast<int>(d.Temps)).toLatin1().constData(), true,
                      QSize(34, 24));
    // Presents are teal, the two indicative futures red and every other tense navy; Bulle repeats
    // the same split for the tooltip colours.
    const QColor couleur = EstPresent(d.Temps)                            ? kSarcelle
                           : (d.Temps == TpIndFsi || d.Temps == TpIndFan) ? QColor(Qt::red)
                                                                          : kMarine;
    Colorer(b, QPalette::ButtonText, couleur);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    // The tense shown stands out among the 21 buttons.
    b->setStyleSheet(
        QStringLiteral("QToolButton { color: %1; }"
                       "QToolButton:checked { background-color: #ffffd0; border: 2px solid #303030;"
                       " border-radius: 3px; }")
            .arg(couleur.name()));
    tous->addButton(b);
    static_cast<QGridLayout*>(g->layout())->addWidget(b, d.Ligne, d.Colonne);
    // sbTemps is indexed by tense number, so AfficherTemps and Touche find a button from its
    // TTemps.
    sbTemps[d.Temps] = b;
    const int t = d.Temps;
    connect(b, &QToolButton::clicked, this, [this, t] { AfficherTemps(t); });
  }
  for (QGroupBox* g : gbModes) ligne->addWidget(g);
  ligne->addStretch(1);
}

void TFrmFlechir::CreerCommandes(QHBoxLayout* ligne) {
  Barre = new TBarreCommandes(TBarreCommandes::TStyle::ParTemps, this);
  gbFormes = Barre->gbFormes;
  sbAffirmation = Barre->sbFormes[FpAffirmative];
  sbNegation = Barre->sbFormes[FpNegative];
  sbInterrogation = Barre->sbFormes[FpInterrogative];
  SbInterroNegative = Barre->sbFormes[FpInterroNegative];
  gbPronoms = Barre->gbPronoms;
  sbGenrePronom = Barre->sbGenrePronom;
  sbOrdrePronom = Barre->sbOrdrePronom;
  gbVoix = Barre->gbVoix;
  sbActif = Barre->sbVoix[vActive];
  sbPassif = Barre->sbVoix[vPassive];
  sbPronominal = Barre->sbVoix[vPronominale];
  gbAux = Barre->gbAux;
  sbAvoir = Barre->sbAvoir;
  sbEtre = Barre->sbEtre;
  // Each handler changes etat_ and then calls Barre->Regler, so the bar always shows the state's
  // settings again.
  connect(Barre, &TBarreCommandes::FormeDemandee, this, &TFrmFlechir::OuvrirForme);
  connect(Barre, &TBarreCommandes::VoixDemandee, this, &TFrmFlechir::ClickVoix);
  connect(Barre, &TBarreCommandes::AuxiliaireDemande, this, &TFrmFlechir::ClickAux);
  connect(Barre, &TBarreCommandes::GenreDemande, this, &TFrmFlechir::ClickGenrePronom);
  connect(Barre, &TBarreCommandes::OrdreDemande, this, &TFrmFlechir::ClickOrdre);

  btnQuitter = new QPushButton(QStringLiteral("&Quitter"), this);
  btnQuitter->setObjectName(QStringLiteral("btnQuitter"));
  // Not auto-default, so pressing Enter in the dialog does not quit it.
  btnQuitter->setAutoDefault(false);
  connect(btnQuitter, &QPushButton::clicked, this, &QDialog::reject);

  for (QGroupBox* g : {gbFormes, gbPronoms, gbVoix, gbAux}) ligne->addWidget(g);
  ligne->addStretch(1);
}

// ---------------------------------------------------------------------------
// What is shown

void TFrmFlechir::Activer() {
  qApp->installEventFilter(this);
  // The state is opened before the bar and the lines read from it.
  etat_.Ouvrir();
  Barre->Regler(etat_);
  gbInfoVerbe->Afficher(moteur_.VerbeCourant);

  // Each opening starts on the indicative present in the affirmative, so the affirmative button is
  // off and the three other form buttons are on.
  AfficherTemps(TpIndPre);
  sbAffirmation->setEnabled(false);
  sbNegation->setEnabled(true);
  sbInterrogation->setEnabled(true);
  SbInterroNegative->setEnabled(true);
  btnQuitter->setEnabled(true);
  LigneStatut->setText(Statut);
}

// The lit group gets a teal background and white text; every other group takes the dialog's own
// colours, so only one mood is lit at a time.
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

void TFrmFlechir::AfficherTemps(int t) {
  tempsCourant_ = t;
  const TMode m = ModeDuTemps(t);
  // The flag covers the FocusIn that setFocus causes, so the filter does not take it as the
  // learner entering the mood, which would jump back to that mood's present.
  focusInterne_ = true;
  gbModes[m]->setFocus(Qt::OtherFocusReason);
  focusInterne_ = false;
  EclairerMode(m);
  // Through the exclusive group this unchecks the button checked before.
  sbTemps[static_cast<std::size_t>(t)]->setChecked(true);
  gbCnj->setTitle(Q(LegendeTemps(t, moteur_.Voix)));
  const TSixLignes l = etat_.Lignes(t);
  QStringList lignes;
  for (const auto& x : l) lignes << Q(x);
  memDesinence->setPlainText(lignes.join(QLatin1Char('\n')));
  // The hints are rebuilt together with the lines, so Bulle(n) stays in step with line n of the
  // box.
  bulles_ = BullesTemps(moteur_, t, etat_.OrdrePronom(), etat_.Elision());
  // An open popup follows the new tense with the lines of its own form.
  if (TFrmTrans* popup = trans_.data()) popup->DefinirLignes(LignesTrans());
}

// One string per line of the box; an empty box still gives a single empty string.
QStringList TFrmFlechir::Lignes() const { return memDesinence->toPlainText().split(QLatin1Char('\n')); }

QString TFrmFlechir::Bulle(int ligne) const {
  // Line numbers outside the six persons give no hint.
  if (ligne < 0 || ligne >= NbPersonnes) return {};
  return Q(bulles_[static_cast<std::size_t>(ligne)]);
}

// cursorForPosition snaps to the nearest line even in the blank area below the sixth, so the point
// must also fall within that line's rectangle, with one pixel of slack above, or no hint is given.
QString TFrmFlechir::BulleEn(const QPoint& position) const {
  const QTextCursor curseur = memDesinence->cursorForPosition(position);
  const QRect r = memDesinence->cursorRect(curseur);
  if (position.y() > r.bottom() || position.y() < r.top() - 1) return {};
  return Bulle(curseur.block().blockNumber());
}

void TFrmFlechir::ModeEnter(int mode) {
  EclairerMode(mode);
  // Entering mood 2, the conditional, shows kPresents[2], that is TpCndPre.
  AfficherTemps(kPresents[static_cast<std::size_t>(mode)]);
}

// ---------------------------------------------------------------------------
// Switches

void TFrmFlechir::ClickAux(TAuxiliaire aux) {
  // The box is redrawn only when the state reports a change, but the bar is set again either way.
  if (etat_.ChangerAuxiliaire(aux)) AfficherTemps(tempsCourant_);
  Barre->Regler(etat_);
}

void TFrmFlechir::ClickVoix(TVoix voix) {
  if (etat_.ChangerVoix(voix)) AfficherTemps(tempsCourant_);
  Barre->Regler(etat_);
}

void TFrmFlechir::ClickGenrePronom() {
  if (etat_.ChangerGenre()) AfficherTemps(tempsCourant_);
  Barre->Regler(etat_);
}

void TFrmFlechir::ClickOrdre() {
  // A change of pronoun order always redraws.
  etat_.ChangerOrdre();
  AfficherTemps(tempsCourant_);
  Barre->Regler(etat_);
}

namespace {

// These three arrays are indexed by forme - 1, from negative 0 to interronegative 2, giving each
// popup its title, background colour and key F7 to F9.
const std::array<QString, 3> kTitresFormes = {QStringLiteral("Forme négative"),
                                              QStringLiteral("Forme interrogative"),
                                              QStringLiteral("Forme interronégative")};
const std::array<QColor, 3> kCouleursFormes = {QColor(183, 201, 234), QColor(225, 225, 225),
                                               QColor(250, 230, 197)};
constexpr std::array<int, 3> kTouchesFormes = {Qt::Key_F7, Qt::Key_F8, Qt::Key_F9};

}  // namespace

// Null while no popup is open, since FormeFermee clears trans_.
TFrmTrans* TFrmFlechir::Trans() const { return trans_.data(); }

QStringList TFrmFlechir::LignesTrans() const {
  // The lines as the views by mood and all tenses show this form.
  const TSixLignes l = LignesForme(moteur_, tempsCourant_, etat_.OrdrePronom(), formeOuverte_,
                                   etat_.Elision(), CarEAccentDe(options_.NouvOrtho != 0));
  QStringList lignes;
  for (const auto& x : l) lignes << Q(x);
  return lignes;
}

void TFrmFlechir::OuvrirForme(int forme) {
  if (forme == FpAffirmative) {
    // The affirmative is the box itself: the popup goes.
    if (TFrmTrans* t = trans_.data()) t->reject();
    return;
  }
  // Forms out of range, and the form already open, change nothing.
  if (forme < FpNegative || forme > FpInterroNegative || forme == formeOuverte_) return;
  const std::array<QToolButton*, 3> boutons = {sbNegation, sbInterrogation, SbInterroNegative};
  const std::size_t i = static_cast<std::size_t>(forme - 1);
  // While a popup is open, its own button and "Quitter" are off, the
  // affirmative on: it closes the popup.
  if (formeOuverte_ != FpAffirmative) boutons[static_cast<std::size_t>(formeOuverte_ - 1)]->setEnabled(true);
  formeOuverte_ = forme;
  btnQuitter->setEnabled(false);
  boutons[i]->setEnabled(false);
  sbAffirmation->setEnabled(true);
  // An open popup is reused, retitled, recoloured and refilled in place rather than replaced.
  if (TFrmTrans* t = trans_.data()) {
    t->Definir(kTitresFormes[i], kCouleursFormes[i], kTouchesFormes[i], LignesTrans());
    return;
  }
  // The popup receives the box's rectangle in screen coordinates.
  const QRect boite(memDesinence->mapToGlobal(QPoint(0, 0)), memDesinence->size());
  auto* t =
      new TFrmTrans(kTitresFormes[i], kCouleursFormes[i], kTouchesFormes[i], boite, LignesTrans(), this);
  trans_ = t;
  // The popup is deleted on close; the finished connection resets the buttons and trans_.
  t->setAttribute(Qt::WA_DeleteOnClose);
  connect(t, &QDialog::finished, this, &TFrmFlechir::FormeFermee);
  t->show();
  t->activateWindow();
}

// Back to the affirmative: the three form buttons and Quitter on, the affirmative off.
void TFrmFlechir::FormeFermee() {
  trans_ = nullptr;
  formeOuverte_ = FpAffirmative;
  sbAffirmation->setEnabled(false);
  for (QToolButton* b : {sbNegation, sbInterrogation, SbInterroNegative}) b->setEnabled(true);
  btnQuitter->setEnabled(true);
}

// ---------------------------------------------------------------------------
// Keys, mouse and hints

void TFrmFlechir::hideEvent(QHideEvent* e) {
  // A spontaneous hide coming from the window system keeps the popup; a hide requested by the
  // program closes it.
  if (TFrmTrans* t = trans_.data(); t && !e->spontaneous()) t->reject();
  qApp->removeEventFilter(this);
  CouleursBulleHabituelles();
  TVueConjugaison::hideEvent(e);
}

// Returns true when the key was used. Commands come first, then the keys that close the popup,
// then the tense letters.
bool TFrmFlechir::Touche(QKeyEvent* k) {
  // The keypad flag is ignored, so the keypad's 1 and 2 pick tenses like the main row does.
  const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
  switch (const TCommande c = CommandeDeTouche(k)) {
    case TCommande::Aucune: break;
    case TCommande::MenuVues: PopUpShowDes->OuvrirSur(this); return true;
    default: Barre->Executer(c); return true;
  }
  // Esc or the popup's key, in the view while the popup is open, closes the
  // popup rather than the view.
  if (TFrmTrans* t = trans_.data(); t && (k->key() == Qt::Key_Escape || k->key() == t->FrmKey())) {
    t->reject();
    return true;
  }
  // With Ctrl, Alt or Meta held, the key goes on to the dialog, for example to the Alt mnemonics.
  if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString texte = k->text().toUpper();
  // Only the letters of some tense key pass; a lower-case letter is raised by toUpper first.
  if (texte.size() != 1 || !QStringLiteral("12ACFMNPSU").contains(texte[0])) return false;
  // A tense key: it picks a tense of the mood group that has the focus.
  const char lettre = texte[0].toLatin1();
  // With the indicative group focused, 'S' clicks the passé simple. A letter its mood lacks, or
  // the focus elsewhere, still swallows the key.
  QWidget* focus = QApplication::focusWidget();
  for (int m = 0; m < 6; ++m) {
    if (focus != gbModes[static_cast<std::size_t>(m)]) continue;
    for (const auto& d : kBoutons)
      if (d.Mode == m && d.Touche == lettre) sbTemps[d.Temps]->click();
  }
  return true;
}

// Over the box, the hint of the line is shown across the full width of that line. Over a tense
// button, its tooltip appears in the colour of its class. Elsewhere the usual colours come back
// and the event is left to Qt.
bool TFrmFlechir::Bulle(QHelpEvent* e, QObject* objet) {
  if (objet == memDesinence->viewport()) {
    const QTextCursor curseur = memDesinence->cursorForPosition(e->pos());
    QRect ligne = memDesinence->cursorRect(curseur);
    ligne.setLeft(0);
    ligne.setRight(memDesinence->viewport()->width());
    AfficherBulle(e, memDesinence->viewport(), BulleEn(e->pos()), {}, ligne);
    return true;
  }
  auto* bouton = qobject_cast<QToolButton*>(objet);
  if (!bouton) {
    CouleursBulleHabituelles();
    return false;
  }
  // Cyan by default, yellow for the indicative futures and green for presents: brighter shades of
  // the button text colours.
  QColor couleur(0, 255, 255);
  for (const auto& d : kBoutons) {
    if (sbTemps[d.Temps] != bouton) continue;
    if (d.Temps == TpIndFsi || d.Temps == TpIndFan) couleur = QColor(255, 255, 0);
    if (EstPresent(d.Temps)) couleur = QColor(0, 255, 0);
  }
  AfficherBulle(e, bouton, bouton->toolTip(), couleur);
  return true;
}

// While installed, this filter sees every event of the application; it handles the widgets of this
// window and the command keys typed in the popup.
bool TFrmFlechir::eventFilter(QObject* objet, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(objet);
  // The view's keys work in the popup too.
  if (w && trans_ && w->window() == trans_.data() && e->type() == QEvent::KeyPress &&
      CommandeDeTouche(static_cast<QKeyEvent*>(e)) != TCommande::Aucune && Touche(static_cast<QKeyEvent*>(e)))
    return true;
  // Events for other windows pass to the base filter untouched.
  if (!w || w->window() != this) return TVueConjugaison::eventFilter(objet, e);
  switch (e->type()) {
    case QEvent::KeyPress:
      if (Touche(static_cast<QKeyEvent*>(e))) return true;
      break;
    case QEvent::FocusIn: {
      // The learner enters a mood group: its present is shown.  Focus given
      // back to the window (after a popup) changes nothing.
      const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
      const bool entree = r == Qt::MouseFocusReason || r == Qt::TabFocusReason ||
                          r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason;
      // The loop runs only for a focus change made by the learner, so ModeEnter shows the present
      // of the group entered.
      if (!focusInterne_ && entree)
        for (int m = 0; m < 6; ++m)
          if (objet == gbModes[static_cast<std::size_t>(m)]) ModeEnter(m);
      break;
    }
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() != Qt::RightButton) break;
      // A right click on the background or on one of the groups, not on a button or on the box,
      // opens the view menu at the pointer.
      const bool fond = objet == this || objet == gbInfoVerbe || objet == gbFormes || objet == gbPronoms ||
                        objet == gbVoix || objet == gbAux ||
                        std::find(gbModes.begin(), gbModes.end(), objet) != gbModes.end();
      if (fond) {
        PopUpShowDes->Ouvrir(m->globalPosition().toPoint());
        return true;
      }
      break;
    }
    case QEvent::ToolTip: return Bulle(static_cast<QHelpEvent*>(e), objet);
    default: break;
  }
  return TVueConjugaison::eventFilter(objet, e);
}

}  // namespace rorur
