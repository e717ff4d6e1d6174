/*
 * Builds and runs the verb selection dialog. It shows a list of lexicon entries filtered by search
 * criteria, a line edit that jumps to the entry the typed text begins with, a preview of the
 * current entry, and the launch of the chosen verb into a conjugation view. TModeleVerbes exposes
 * liste_ to the QListView, and FiltrerListe and ChargerListeComplete refill liste_ and then reset
 * that model. The edit box and the list drive each other through verbeDeListe_ and
 * selectionInterne_, which keep a selection the code makes itself from being taken as a user's
 * choice. While the dialog is shown, it filters every application event to handle its Alt keys,
 * the list's right-button preview and clicks on its background.
 */
#include "fenetres/consultation/FrmSelVb.h"

#include <QAbstractButton>
#include <QAbstractListModel>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "commun/Aide.h"
#include "commun/BarreCaracteres.h"
#include "commun/EditVerbe.h"
#include "commun/MarqueOrthographe.h"
#include "commun/MenuVues.h"
#include "commun/Placement.h"
#include "commun/Texte.h"
#include "consultation/Validation.h"
#include "consultation/VerbesProches.h"
#include "core/ContextesAide.h"
#include "core/Messages.h"
#include "fenetres/consultation/FrmGrep.h"
#include "fenetres/consultation/FrmSelMorph.h"
#include "fenetres/consultation/ImpressionListe.h"
#include "fenetres/consultation/VueConjugaison.h"
#include "lexicon/Rections.h"

namespace rorur {

namespace {

// The constructions of the lexicon: the list of construction numbers of a
// verb and the text of a construction number.
std::string_view ListeRectionVerbe(int vbRection) { return ListeRection(vbRection); }
// Handed to DevelopperRection in AfficherApercu, together with the verb's construction list, so
// that construction numbers can be turned into text.
std::string_view TexteConstructionVerbe(int numero) { return TexteConstruction(numero); }

// Yellow and cyan each have their own colour; Vert, and any value outside the listed cases, falls
// through to green.
QColor CouleurPanneau(TCouleurGroupe c) {
  switch (c) {
    case TCouleurGroupe::Jaune: return {255, 255, 0};
    case TCouleurGroupe::Cyan: return {0, 255, 255};
    case TCouleurGroupe::Vert: break;
  }
  return {0, 255, 0};
}

// Edits a copy of the widget's palette and sets it back, so every other role keeps its current
// colour.
void Colorer(QWidget* w, QPalette::ColorRole role, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(role, c);
  w->setPalette(p);
}

// Sets an object name only when nom is non-null. An & in the text becomes a mnemonic once the
// label gets a buddy.
QLabel* Etiquette(const QString& texte, QWidget* parent, const char* nom = nullptr) {
  auto* l = new QLabel(texte, parent);
  if (nom) l->setObjectName(QString::fromLatin1(nom));
  return l;
}

QFrame* Separateur(QWidget* parent) {
  auto* f = new QFrame(parent);
  f->setFrameShape(QFrame::VLine);
  f->setFrameShadow(QFrame::Sunken);
  return f;
}

}  // namespace

// The list box's items: the lexicon's entries as they are stored.
class TModeleVerbes : public QAbstractListModel {
 public:
  // Keeps a reference to the dialog's liste_ rather than a copy, so rows always read its current
  // contents; the view learns of a refill only through Recharger.
  TModeleVerbes(const TListeSelection& liste, QObject* parent) : QAbstractListModel(parent), liste_(liste) {}
  int rowCount(const QModelIndex& parent = {}) const override {
    // A flat list: only the invalid root index has children.
    return parent.isValid() ? 0 : liste_.Nombre();
  }
  QVariant data(const QModelIndex& index, int role) const override {
    // Rows past Nombre() return an empty value, so a view query that arrives between a refill and
    // Recharger reads nothing out of range.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= liste_.Nombre()) return {};
    return Q(liste_.Entree(index.row()));
  }
  // liste_ has already been refilled when this is called. The empty begin/end pair only makes the
  // attached view drop its cached rows and selection and ask rowCount and data again.
  void Recharger() {
    beginResetModel();
    endResetModel();
  }

 private:
  const TListeSelection& liste_;
};

TFrmSelVb::TFrmSelVb(const TLexique& lexique, TOptionsProgramme& options, TEtatVue& vues, QWidget* parent)
    : QDialog(parent),
      lexique_(lexique),
      options_(options),
      etatVues_(vues),
      moteur_(vues.Moteur()),
      filtre_(lexique) {
  setObjectName(QStringLiteral("FrmSelVb"));
  setWindowTitle(Titre);
  // Title bar, system menu, minimise and close buttons, but no maximise button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  TAide::DefinirContexte(this, AideSelection);

  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(8, 6, 8, 0);
  racine->setSpacing(6);
  racine->addLayout(CreerHaut());
  clbSpecialChars = new TBarreCaracteres(this);
  // EdSelVerb and ToolBtSpecialChars exist only once CreerHaut has run above, so the bar's target
  // and the toggle connection must come after it.
  clbSpecialChars->DefinirCible(EdSelVerb);
  // The option is stored as an integer; any non-zero value shows the bar.
  clbSpecialChars->setVisible(options_.CarSpeciauxVisibles != 0);
  racine->addWidget(clbSpecialChars);
  connect(ToolBtSpecialChars, &QToolButton::clicked, clbSpecialChars, &TBarreCaracteres::Basculer);

  auto* corps = new QHBoxLayout;
  corps->setSpacing(10);
  racine->addLayout(corps, 1);

  // The list.
  auto* gauche = new QVBoxLayout;
  auto* titreListe = new QHBoxLayout;
  auto* lbInfinitifs = Etiquette(QStringLiteral("&Infinitifs:"), this, "lbInfinitifs");
  lbNbVerbe = Etiquette(QString(), this, "lbNbVerbe");
  titreListe->addWidget(lbInfinitifs);
  titreListe->addWidget(lbNbVerbe);
  titreListe->addStretch(1);
  gauche->addLayout(titreListe);
  lstbVerbe = new QListView(this);
  lstbVerbe->setObjectName(QStringLiteral("lstbVerbe"));
  lstbVerbe->setUniformItemSizes(true);
  lstbVerbe->setSelectionMode(QAbstractItemView::SingleSelection);
  lstbVerbe->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lstbVerbe->setContextMenuPolicy(Qt::PreventContextMenu);
  lstbVerbe->setFixedWidth(250);
  // ToucheAlt does not claim Alt+I, so the label's mnemonic reaches the list through this buddy.
  lbInfinitifs->setBuddy(lstbVerbe);
  gauche->addWidget(lstbVerbe, 1);
  corps->addLayout(gauche);

  // The preview, the constructions and the criteria summary.
  auto* droite = new QVBoxLayout;
  droite->setSpacing(2);
  pnlVerbe = new QFrame(this);
  pnlVerbe->setObjectName(QStringLiteral("pnlVerbe"));
  pnlVerbe->setFrameStyle(QFrame::Panel | QFrame::Raised);
  pnlVerbe->setAutoFillBackground(true);
  auto* g = new QGridLayout(pnlVerbe);
  g->setContentsMargins(8, 6, 8, 6);
  g->setHorizontalSpacing(10);
  ZnGroupe = Etiquette(QString(), pnlVerbe, "ZnGroupe");
  ZnAux = Etiquette(QString(), pnlVerbe, "ZnAux");
  ZnNotes = Etiquette(QString(), pnlVerbe, "ZnNotes");
  // Notes can be long, so they wrap inside the fixed-width panel.
  ZnNotes->setWordWrap(true);
  g->addWidget(Etiquette(QStringLiteral("Groupe:"), pnlVerbe), 0, 0, Qt::AlignTop);
  g->addWidget(ZnGroupe, 0, 1);
  g->addWidget(Etiquette(QStringLiteral("Auxiliaire:"), pnlVerbe), 1, 0, Qt::AlignTop);
  g->addWidget(ZnAux, 1, 1);
  g->addWidget(Etiquette(QStringLiteral("Emploi et note(s):"), pnlVerbe), 2, 0, Qt::AlignTop);
  g->addWidget(ZnNotes, 2, 1);
  g->setColumnStretch(1, 1);
  for (QLabel* l : {ZnGroupe, ZnAux, ZnNotes}) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  // Stays hidden until AfficherApercu shows it for a visible current entry.
  pnlVerbe->hide();
  droite->addWidget(pnlVerbe);

  pnlVerbeRection = new QFrame(this);
  pnlVerbeRection->setObjectName(QStringLiteral("pnlVerbeRection"));
  auto* r = new QVBoxLayout(pnlVerbeRection);
  r->setContentsMargins(0, 0, 0, 0);
  RichEdit1 = new QTextEdit(pnlVerbeRection);
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setReadOnly(true);
  RichEdit1->setContextMenuPolicy(Qt::NoContextMenu);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont serif(QStringLiteral("Times New Roman"));
  serif.setStyleHint(QFont::Serif);
  serif.setPointSize(11);
  RichEdit1->setFont(serif);
  r->addWidget(RichEdit1);
  // Shown only by AfficherApercu, and only when the verb has construction text.
  pnlVerbeRection->hide();
  droite->addWidget(pnlVerbeRection, 1);

  // Creates pnlGrep and its labels, which the next line adds to the layout.
  CreerCriteres();
  droite->addWidget(pnlGrep);
  droite->addStretch(0);
  auto* boutons = new QHBoxLayout;
  // The booklet of the list, beside the buttons: the top bar is full.
  Impression = new TImpressionListe(this, lexique_, options_, [this] {
    std::vector<int> positions;
    for (int i = 0; i < liste_.Nombre(); ++i) positions.push_back(liste_.PositionLexique(i));
    return positions;
  });
  ToolBtImprimer = Impression->Bouton(this);
  boutons->addWidget(ToolBtImprimer);
  boutons->addStretch(1);
  btnValider = new QPushButton(QStringLiteral("&Valider"), this);
  btnValider->setObjectName(QStringLiteral("btnValider"));
  // Enter in the edit box triggers Valider.
  btnValider->setDefault(true);
  btnQuitter = new QPushButton(QStringLiteral("&Quitter"), this);
  btnQuitter->setObjectName(QStringLiteral("btnQuitter"));
  boutons->addWidget(btnValider);
  boutons->addWidget(btnQuitter);
  droite->addLayout(boutons);
  corps->addLayout(droite, 1);

  LigneStatut = new QLabel(this);
  LigneStatut->setObjectName(QStringLiteral("LigneStatut"));
  LigneStatut->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  LigneStatut->setFixedHeight(22);
  racine->addWidget(LigneStatut);

  PopUpShowDes = new TMenuVues(options_, this);

  // The list: the whole lexicon, or what the criteria kept from the last run keep.
  modele_ = new TModeleVerbes(liste_, this);
  lstbVerbe->setModel(modele_);
  // The first call fills the list: liste_ starts empty, so for a non-empty lexicon its count
  // differs and FiltrerListe does not return early, whatever CritereDemande holds.
  FiltrerListe();

  // setText in LstBVerbeClick also fires this signal; verbeDeListe_ tells EdOnChange that case
  // apart from typing.
  connect(EdSelVerb, &QLineEdit::textChanged, this, &TFrmSelVb::EdOnChange);
  connect(lstbVerbe, &QListView::clicked, this, &TFrmSelVb::LstBVerbeClick);
  // Copies the double-clicked entry into the edit box before validating, so ControlerVerbe checks
  // that entry.
  connect(lstbVerbe, &QListView::doubleClicked, this, [this] {
    LstBVerbeClick();
    BtnValidateClick();
  });
  // Selections made by SelectionnerLigne or EdOnChange raise selectionInterne_ and are ignored
  // here; otherwise the edit box would be rewritten while the user types.
  connect(lstbVerbe->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    if (selectionInterne_) return;
    // The keyboard (or the mouse) chose another entry.
    LstBVerbeClick();
    if (pnlVerbe->isVisible()) AfficherApercu();
  });
  connect(btnValider, &QPushButton::clicked, this, &TFrmSelVb::BtnValidateClick);
  connect(btnQuitter, &QPushButton::clicked, this, &QDialog::reject);
  connect(ToolBtInfoVerbe, &QToolButton::clicked, this, &TFrmSelVb::ClickToolBtInfoVerbe);
  connect(ToolBtGrep, &QToolButton::clicked, this, &TFrmSelVb::BasculerCriteres);
  connect(ToolBtListe, &QToolButton::clicked, this, &TFrmSelVb::ListeComplete);
  connect(ToolBtSelection, &QToolButton::clicked, this, &TFrmSelVb::SbtSearchClick);

  TailleAuMoins(this, QSize(632, 448));
  AppliquerEtatNormal(this);

  // A smaller screen caps the preferred view to those it can show.
  if (QScreen* ecran = QGuiApplication::primaryScreen())
    connect(ecran, &QScreen::geometryChanged, this, &TFrmSelVb::PlafonnerVue);
}

// Screen class 0 forces view 0, and class 1 lowers view 2 to 1. For example, class 1 with
// PrAffichage 2 gives 1; with PrAffichage 0 it stays 0. Any other class leaves the preference
// unchanged.
void TFrmSelVb::PlafonnerVue() {
  const int classe = ClasseEcran(options_.Systeme.TailleEcran().Largeur);
  std::uint8_t& vue = options_.Preferences.PrAffichage;
  if (classe == 0) vue = 0;
  if (classe == 1 && vue == 2) vue = 1;
}

// Removes the application-wide filter installed by showEvent, in case the dialog is destroyed
// while still shown.
TFrmSelVb::~TFrmSelVb() { qApp->removeEventFilter(this); }

QHBoxLayout* TFrmSelVb::CreerHaut() {
  auto* haut = new QHBoxLayout;
  haut->setObjectName(QStringLiteral("pnlHaut"));
  haut->setSpacing(4);
  auto* lbChoix = Etiquette(QStringLiteral("&Choix :  "), this, "lbChoix");
  EdSelVerb = new TEditVerbe(this);
  EdSelVerb->setObjectName(QStringLiteral("EdSelVerb"));
  EdSelVerb->setFixedWidth(230);
  lbChoix->setBuddy(EdSelVerb);
  haut->addWidget(lbChoix);
  haut->addWidget(EdSelVerb);
  haut->addSpacing(12);

  // Builds a top-bar tool button with its text, tooltip and object name.
  auto outil = [this](const QString& texte, const QString& hint, const char* nom) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(nom));
    b->setText(texte);
    // The underline only shows the letter: the window's own Alt keys act
    // (ToucheAlt); a mnemonic would act a second time.
    b->setShortcut(QKeySequence());
    b->setToolTip(hint);
    // Clicking a tool button leaves keyboard focus in the edit box or the list.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  // The letter of each button's Alt key is underlined, as the help says.
  ToolBtSelection =
      outil(QStringLiteral("&Rechercher"), QStringLiteral("Recherche et sélection"), "ToolBtSelection");
  ToolBtListe = outil(QStringLiteral("&Liste"), QStringLiteral("Liste complète"), "ToolBtListe");
  ToolBtInfoVerbe = outil(QStringLiteral("&Aperçu"), QStringLiteral("Aperçu verbe"), "ToolBtInfoVerbe");
  ToolBtGrep =
      outil(QStringLiteral("Critère&s"), QStringLiteral("Voir les critères de recherche"), "ToolBtGrep");
  // No & here, so no letter is underlined; ToucheAlt maps Alt+D to this bar.
  ToolBtSpecialChars = outil(QStringLiteral("â ç"), TBarreCaracteres::Hint, "ToolBtSpecialChars");
  haut->addWidget(ToolBtSelection);
  haut->addWidget(ToolBtListe);
  haut->addWidget(Separateur(this));
  haut->addWidget(ToolBtInfoVerbe);
  haut->addWidget(ToolBtGrep);
  haut->addWidget(Separateur(this));
  haut->addWidget(ToolBtSpecialChars);
  haut->addStretch(1);
  return haut;
}

// Builds the criteria panel with one label per summary line; AfficherCriteres fills them by the
// same index.
void TFrmSelVb::CreerCriteres() {
  pnlGrep = new QFrame(this);
  pnlGrep->setObjectName(QStringLiteral("pnlGrep"));
  pnlGrep->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* l = new QVBoxLayout(pnlGrep);
  l->setContentsMargins(8, 6, 8, 6);
  l->setSpacing(1);
  auto* titre = Etiquette(QStringLiteral("Critères de recherche"), pnlGrep, "lbTitreCriteres");
  QFont f = titre->font();
  f.setBold(true);
  titre->setFont(f);
  l->addWidget(titre);
  for (std::size_t i = 0; i < lbCriteres_.size(); ++i) {
    lbCriteres_[i] = new QLabel(pnlGrep);
    lbCriteres_[i]->setObjectName(QStringLiteral("lbCritere%1").arg(i));
    lbCriteres_[i]->setWordWrap(true);
    l->addWidget(lbCriteres_[i]);
  }
  pnlGrep->hide();
}

// Slots 0 and 1 hold group and auxiliary, the emploi lines start at slot 2 and leave room for
// seven before slot 9, and slots 9 and 10 hold frequency and form. A slot left empty hides its
// label, so unused slots leave no gap.
void TFrmSelVb::AfficherCriteres() {
  const TResumeCriteres r = ResumerCriteres(options_.CritereDemande);
  std::array<QString, 11> lignes;
  lignes[0] = Q(r.Groupe);
  lignes[1] = Q(r.Auxiliaire);
  for (std::size_t i = 0; i < r.Emplois.size(); ++i) lignes[2 + i] = Q(r.Emplois[i]);
  lignes[9] = QStringLiteral("Critère fréquence : ") + Q(r.Frequence);
  lignes[10] = QStringLiteral("Forme des verbes à rechercher : ") + Q(r.Forme);
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    lbCriteres_[i]->setText(lignes[i]);
    lbCriteres_[i]->setVisible(!lignes[i].isEmpty());
  }
}

void TFrmSelVb::DefinirVue(int numero, TVueConjugaison* vue) {
  // Numbers outside 0–2 are ignored. A null view is accepted, and BtnValidateClick then falls back
  // to view 0.
  if (numero >= 0 && numero < static_cast<int>(vues_.size())) vues_[static_cast<std::size_t>(numero)] = vue;
}

// ---------------------------------------------------------------------------
// The list and the typed box

void TFrmSelVb::SelectionnerLigne(int ligne, bool enHaut) {
  // selectionInterne_ is raised around setCurrentIndex so that the currentChanged handler does not
  // call LstBVerbeClick and write the entry back into the edit box.
  const QModelIndex index = modele_->index(ligne);
  selectionInterne_ = true;
  lstbVerbe->setCurrentIndex(index);
  selectionInterne_ = false;
  // The entry found by typing comes to the top of the list, with those that
  // follow it; an entry picked in the list stays where it is.
  lstbVerbe->scrollTo(index, enHaut ? QAbstractItemView::PositionAtTop : QAbstractItemView::EnsureVisible);
}

// tape is true when the user typed. When verbeDeListe_ is set, the change came from
// LstBVerbeClick, and the stored entry is searched instead of the displayed text. Clearing it
// makes the next change count as typing again.
void TFrmSelVb::EdOnChange() {
  const bool tape = verbeDeListe_.isEmpty();
  const QString cherche = tape ? EdSelVerb->text() : verbeDeListe_;
  verbeDeListe_.clear();
  // An empty box searches nothing. Chercher gives a negative row when no entry matches.
  const int ligne = cherche.isEmpty() ? -1 : liste_.Chercher(W(cherche));
  if (ligne < 0) {
    // Nothing typed, or nothing the list begins with: no entry stands out,
    // as "&Valider" would take none.
    selectionInterne_ = true;
    lstbVerbe->selectionModel()->clear();
    selectionInterne_ = false;
    MasquerApercu();
    return;
  }
  // Typed text scrolls its match to the top of the list; a clicked entry only stays visible.
  SelectionnerLigne(ligne, tape);
  if (pnlVerbe->isVisible()) AfficherApercu();
}

// Stores the entry before setText, so the EdOnChange that setText triggers searches by the stored
// entry rather than by the AvecPronomEnTete form shown in the box.
void TFrmSelVb::LstBVerbeClick() {
  const QModelIndex index = lstbVerbe->currentIndex();
  if (!index.isValid()) return;
  const std::string_view entree = liste_.Entree(index.row());
  verbeDeListe_ = Q(entree);
  EdSelVerb->setText(Q(AvecPronomEnTete(entree)));
}

// ---------------------------------------------------------------------------
// The search by criteria

void TFrmSelVb::SbtSearchClick() {
  // Hides the preview and shows the criteria panel if it was toggled on, then opens the criteria
  // dialog. TFrmGrep receives options_, and on acceptance FiltrerListe reads
  // options_.CritereDemande.
  pnlVerbe->hide();
  pnlVerbeRection->hide();
  pnlGrep->setVisible(criteresVisibles_);
  LigneStatut->clear();
  {
    TFrmGrep grep(options_, clbSpecialChars->isVisible(), this, lexique_.ListesPresentes());
    // The dialog lives only in this block, so it is destroyed before the status line is restored.
    if (grep.Ouvrir(this) == QDialog::Accepted) FiltrerListe();
  }
  LigneStatut->setText(StatutSelection);
}

void TFrmSelVb::FiltrerListe() {
  // Skips work only when the criteria are unchanged and the list is whole. A filtered list with
  // unchanged criteria is filtered again.
  if (options_.CritereDemande == critereApplique_ && liste_.Nombre() == lexique_.Nombre()) return;
  critereApplique_ = options_.CritereDemande;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Repaints stay off during the refill; they are turned on again before the cursor is restored.
  lstbVerbe->setUpdatesEnabled(false);
  liste_.Remplir(lexique_, filtre_.Filtrer(critereApplique_));
  modele_->Recharger();
  // A shorter list would keep the place of the longer one, its end.
  lstbVerbe->scrollToTop();
  lstbVerbe->setUpdatesEnabled(true);
  QApplication::restoreOverrideCursor();
  lbNbVerbe->setText(Nombre(liste_.Nombre()));
  AfficherCriteres();
}

// Shows no wait cursor itself; ListeComplete wraps it in one. Resetting both the request and
// critereApplique_ to the default lets a later FiltrerListe with an unchanged request return
// early.
void TFrmSelVb::ChargerListeComplete() {
  lstbVerbe->setUpdatesEnabled(false);
  liste_.Remplir(lexique_);
  modele_->Recharger();
  lstbVerbe->scrollToTop();
  critereApplique_ = options_.CritereDemande = CritereDefaut();
  AfficherCriteres();
  lbNbVerbe->setText(Nombre(liste_.Nombre()));
  lstbVerbe->setUpdatesEnabled(true);
}

void TFrmSelVb::ListeComplete() {
  // Already whole: nothing to reload.
  if (liste_.Nombre() == lexique_.Nombre()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ChargerListeComplete();
  QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------------------
// Preview and criteria panels

void TFrmSelVb::AfficherApercu() {
  // Shows nothing when there is no current row or it lies outside the viewport, so the panels keep
  // their previous state.
  const QModelIndex index = lstbVerbe->currentIndex();
  if (!index.isValid() || !lstbVerbe->viewport()->rect().intersects(lstbVerbe->visualRect(index))) return;
  const int i = index.row();
  // Copies the spelling and auxiliary settings of the shared engine into brouillon_ before each
  // preview, so moteur_ itself, held const, is left untouched.
  brouillon_.NouvOrtho = moteur_.NouvOrtho;
  brouillon_.InfoEtre = moteur_.InfoEtre;
  const TApercuVerbe a = ApercuVerbe(liste_.Entree(i), liste_.Param(i), brouillon_);
  // The group is shown as one Latin-1 character.
  ZnGroupe->setText(QString(QLatin1Char(a.Groupe)));
  ZnAux->setText(Q(a.Auxiliaire));
  ZnNotes->setText(TexteMessage(a.Notes));
  QString rection;
  if (a.Rection != 0)
    rection = TexteMessage(DevelopperRection(ListeRectionVerbe(a.Rection), TexteConstructionVerbe));
  while (rection.endsWith(QLatin1Char('\n'))) rection.chop(1);
  RichEdit1->setPlainText(rection);

  const QColor couleur = CouleurPanneau(a.Couleur);
  Colorer(pnlVerbe, QPalette::Window, couleur);
  Colorer(RichEdit1, QPalette::Base, couleur);
  // Preview and criteria panel share the same place: showing the preview hides the criteria, and
  // MasquerApercu brings them back according to criteresVisibles_.
  pnlGrep->hide();
  pnlVerbe->show();
  // A verb without constructions has no box for them.
  pnlVerbeRection->setVisible(!rection.isEmpty());
}

void TFrmSelVb::MasquerApercu() {
  pnlVerbe->hide();
  pnlVerbeRection->hide();
  pnlGrep->setVisible(criteresVisibles_);
}

void TFrmSelVb::ClickToolBtInfoVerbe() {
  if (pnlVerbe->isHidden())
    AfficherApercu();
  else
    MasquerApercu();
}

// The flag flips even while the preview is up. The panel then appears only when MasquerApercu
// runs.
void TFrmSelVb::BasculerCriteres() {
  criteresVisibles_ = !criteresVisibles_;
  pnlGrep->setVisible(criteresVisibles_ && pnlVerbe->isHidden());
}

// ---------------------------------------------------------------------------
// Validation and launch

bool TFrmSelVb::ControlerVerbe() {
  // Checks the typed text against the lexicon, passing verbeDeListe_ as the entry last picked from
  // the list.
  const std::string tape = W(EdSelVerb->text());
  choix_ = ControlerSaisie(tape, lexique_, W(verbeDeListe_));
  // A verb the lexicon lacks: the verbs near it, the learner may have meant one.
  const std::string proches =
      choix_.HorsLexique ? LigneVerbesProches(VerbesProches(tape, lexique_)) : std::string();
  if (!choix_.Ok) {
    std::string message = choix_.Message + ".";
    // \r separates the lines of the message box.
    if (!proches.empty()) message += "\r" + proches + ".";
    BoiteMessages().Afficher(message, TBoutons::Ok, AideMessages);
    EdSelVerb->setFocus();
    return false;
  }
  // Accepted as a regular -er verb: asked first, unless another window
  // asked for it.
  if (!proches.empty() && !demandeur_) {
    const std::string question =
        std::string(MsgPasDansLaListe) + ".\r" + proches + ".\r" + std::string(MsgConjuguerRegulier);
    if (BoiteMessages().Afficher(question, TBoutons::OuiNon, AideMessages) != TBouton::Oui) {
      EdSelVerb->setFocus();
      return false;
    }
  }
  // Some verbs need a morphological choice first; cancelling that dialog cancels the whole launch.
  if (choix_.ChoixMorphologique) {
    TFrmSelMorph choix(choix_.Verbe, FenetrePrincipale(), this);
    if (choix.exec() != QDialog::Accepted) return false;
    AppliquerMorphologie(choix_.Verbe, choix.Index());
  }
  return true;
}

// Passes the checked choice to the shared view state, then opens the view for the preferred
// display.
void TFrmSelVb::BtnValidateClick() {
  if (ControlerVerbe()) {
    etatVues_.Lancer(choix_);
    // Views return to the window that asked for the verb, or to this dialog.
    QWidget* retour = demandeur_ ? demandeur_ : this;
    // The view menu of a view may ask for another view: the verb is then
    // shown again in that one.
    // The conjugation is not computed again: the new view shows the grid
    // the last one left.
    for (;;) {
      // For example, with PrAffichage 2, view 2 opens. If its menu switches the preference to 1,
      // the loop opens view 1. It ends once the preference read after Ouvrir returns is the view
      // just opened.
      const int v = VueOuverte(options_.Preferences.PrAffichage);
      TVueConjugaison* vue = vues_[static_cast<std::size_t>(v)];
      // A missing view falls back to view 0; with no view 0 either, nothing opens.
      if (!vue) vue = vues_[0];
      if (!vue) break;
      vue->Ouvrir(retour);
      if (VueOuverte(options_.Preferences.PrAffichage) == v) break;
    }
    EdSelVerb->clear();
    if (isVisible()) EdSelVerb->setFocus();
  }
  // Cleared whether or not the verb was accepted, so the next check does not reuse a stale list
  // entry.
  verbeDeListe_.clear();
}

// Lets another window conjugate a verb. While demandeur_ is set, ControlerVerbe skips the question
// about a verb conjugated as regular, and the views return to retour, or to this dialog when
// retour is null.
void TFrmSelVb::ConjuguerPuisRevenir(const QString& verbe, QWidget* retour) {
  demandeur_ = retour ? retour : this;
  verbeDeListe_.clear();
  EdSelVerb->setText(verbe);
  BtnValidateClick();
  demandeur_ = nullptr;
}

// ---------------------------------------------------------------------------
// Window events

void TFrmSelVb::setVisible(bool visible) {
  // Placed before it is shown, so that its frame lands on the main window's.
  if (visible && !isVisible()) PlacerSurPrincipale(this);
  QDialog::setVisible(visible);
}

void TFrmSelVb::showEvent(QShowEvent* e) {
  // Only shows made by the program reset the box and install the filter; a spontaneous show from
  // the window system keeps the state.
  if (!e->spontaneous()) {
    // The title carries the mark given by the current spelling option.
    setWindowTitle(MarqueOrthographe(windowTitle(), options_.NouvOrtho != 0));
    verbeDeListe_.clear();
    EdSelVerb->clear();
    EdSelVerb->setFocus();
    LigneStatut->setText(StatutSelection);
    // Installed on qApp so that key and mouse events of the children, such as RichEdit1 and the
    // list viewport, reach eventFilter.
    qApp->installEventFilter(this);
  }
  QDialog::showEvent(e);
}

void TFrmSelVb::hideEvent(QHideEvent* e) {
  // Spontaneous hides from the window system keep the filter, matching showEvent.
  if (!e->spontaneous()) qApp->removeEventFilter(this);
  QDialog::hideEvent(e);
}

// Dragging this dialog moves the main window's frame to the same corner; nothing moves when this
// dialog is itself the main window.
void TFrmSelVb::moveEvent(QMoveEvent* e) {
  QDialog::moveEvent(e);
  // The main window stays under this one.
  QWidget* principale = FenetrePrincipale();
  if (isVisible() && principale && principale != this) {
    const QPoint coin = CoinCadre(this);
    PlacerCadre(principale, coin.x(), coin.y());
  }
}

// A, L, R and S match the letters underlined on the tool buttons; D toggles the character bar and
// F2 opens the view menu. Other keys return false, so their mnemonics, such as Valider's and
// Quitter's, still act.
bool TFrmSelVb::ToucheAlt(int touche) {
  switch (touche) {
    case Qt::Key_A: ClickToolBtInfoVerbe(); return true;
    case Qt::Key_D: clbSpecialChars->Basculer(); return true;
    case Qt::Key_L: ListeComplete(); return true;
    case Qt::Key_R: SbtSearchClick(); return true;
    case Qt::Key_S: BasculerCriteres(); return true;
    case Qt::Key_F2: PopUpShowDes->OuvrirSur(this); return true;
    default: return false;
  }
}

// Handles clicks on the dialog's background only; buttons, the preview panels and the list are
// left alone. A right press opens the view menu, a left press toggles the criteria, and releasing
// any button other than the left hides the preview.
bool TFrmSelVb::SourisFond(QEvent* e) {
  auto* m = static_cast<QMouseEvent*>(e);
  QWidget* sous = childAt(m->position().toPoint());
  if (qobject_cast<QAbstractButton*>(sous)) return false;
  for (QWidget* w = sous; w; w = w->parentWidget())
    if (w == pnlVerbe || w == pnlVerbeRection || w == lstbVerbe) return false;
  if (e->type() == QEvent::MouseButtonPress) {
    if (m->button() == Qt::RightButton) {
      PopUpShowDes->Ouvrir(m->globalPosition().toPoint());
      return true;
    }
    if (m->button() == Qt::LeftButton) {
      BasculerCriteres();
      return true;
    }
  } else if (e->type() == QEvent::MouseButtonRelease && m->button() != Qt::LeftButton) {
    MasquerApercu();
  }
  return false;
}

// Installed on qApp, so key presses are first narrowed to widgets inside this dialog.
bool TFrmSelVb::eventFilter(QObject* objet, QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress: {
      auto* w = qobject_cast<QWidget*>(objet);
      if (!w || w->window() != this) break;
      auto* k = static_cast<QKeyEvent*>(e);
      if (objet == RichEdit1 && k->matches(QKeySequence::Copy)) {
        // The constructions are not copied.
        QApplication::clipboard()->clear();
        return true;
      }
      // The keypad flag is masked off, so Alt with a keypad key still counts as Alt alone.
      if ((k->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier && ToucheAlt(k->key())) return true;
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(e);
      // A right press makes the row under the mouse current and shows its preview; releasing that
      // button hides the preview, so it lasts only while the button is held.
      if (objet == lstbVerbe->viewport()) {
        if (e->type() == QEvent::MouseButtonPress && m->button() == Qt::RightButton) {
          // The preview of the entry under the mouse, while the button is held.
          const QModelIndex index = lstbVerbe->indexAt(m->position().toPoint());
          if (index.isValid() && index != lstbVerbe->currentIndex()) lstbVerbe->setCurrentIndex(index);
          AfficherApercu();
          return true;
        }
        if (e->type() == QEvent::MouseButtonRelease && m->button() != Qt::LeftButton) {
          MasquerApercu();
          return true;
        }
      } else if (objet == this) {
        if (SourisFond(e)) return true;
      }
      break;
    }
    default: break;
  }
  // Everything not handled here goes on to its target.
  return QDialog::eventFilter(objet, e);
}

}  // namespace rorur
