/*
 * Edits the stored options of one exercise through editeur_, which holds the working state and
 * says what is allowed. There are four tabs: word lists, the verb models of each group, modes and
 * tenses, and persons. Ouvrir records the exercise and its caller, then runs exec. Showing the
 * window loads the editor from the stored parameters into the widgets, centres the window and
 * installs an application-wide key filter. Hiding it removes the filter and empties the model
 * list. Leaving a tab, and "&Valider", first copy the boxes into the editor. While interne_ is
 * set, the signal handlers ignore changes the code makes itself.
 */
#include "fenetres/exercices/FrmOptionTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "commun/Aide.h"
#include "commun/Placement.h"
#include "commun/Texte.h"
#include "core/Messages.h"

namespace rorur {

namespace {

// The smallest size the dialog is given, through TailleAuMoins.
constexpr QSize kTaille(620, 430);

const QString kBulleCourants = QStringLiteral(
    "Les 1 500 verbes les plus employés, d'après les formes des sous-titres de films et de séries.");

// The object names are indexed by the value of the mode, tense case and person, in the same order
// as the Lib* labels.
constexpr std::array<const char*, NbModes> kNomsModes = {"ChkModInd", "ChkModSub", "ChkModCnd",
                                                         "ChkModImp", "ChkModInf", "ChkModPar"};
constexpr std::array<const char*, NbCasesTemps> kNomsTemps = {"ChkTsPre", "ChkTsImp", "ChkTsPsi", "ChkTsFsi",
                                                              "ChkTcPco", "ChkTcPqp", "ChkTcPan", "ChkTcFan",
                                                              "ChkTcPf1", "ChkTcPf2", "ChkTcPas"};
constexpr std::array<const char*, NbPersonnes> kNomsPersonnes = {"ChkPerSin1", "ChkPerSin2", "ChkPerSin3",
                                                                 "ChkPerPlu1", "ChkPerPlu2", "ChkPerPlu3"};

QCheckBox* Case(const QString& texte, const char* nom, QWidget* parent) {
  auto* c = new QCheckBox(texte, parent);
  c->setObjectName(QString::fromLatin1(nom));
  return c;
}

// The group box gets its own vertical layout; Ajouter and the later addStretch calls rely on it.
QGroupBox* Cadre(const QString& titre, const char* nom, QWidget* parent) {
  auto* g = new QGroupBox(titre, parent);
  g->setObjectName(QString::fromLatin1(nom));
  new QVBoxLayout(g);
  return g;
}

// Reparents the widget into the box, then adds it to the box's layout made by Cadre.
void Ajouter(QGroupBox* g, QWidget* w) {
  w->setParent(g);
  g->layout()->addWidget(w);
}

// The two pictures of the group tabs: a green mark for a group with selected
// models, an empty grey ring for a group without.
QIcon Icone(bool choisi) {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter d(&p);
  d.setRenderHint(QPainter::Antialiasing);
  if (choisi) {
    d.setPen(Qt::NoPen);
    d.setBrush(QColor(0, 140, 60));
    d.drawEllipse(QRectF(1, 1, 14, 14));
    QPen trait(Qt::white, 2.2);
    trait.setCapStyle(Qt::RoundCap);
    d.setPen(trait);
    d.drawPolyline(QPolygonF({QPointF(4.5, 8.5), QPointF(7, 11), QPointF(11.5, 5)}));
  } else {
    d.setPen(QPen(QColor(140, 140, 140), 1.6));
    d.setBrush(Qt::NoBrush);
    d.drawEllipse(QRectF(2, 2, 12, 12));
  }
  return QIcon(p);
}

// Maps the three frequency states to the three states of a box. Indifferente, and any other value,
// becomes the grey partial state; EtatFrequence reverses the mapping.
Qt::CheckState EtatQt(TEtatFrequence e) {
  switch (e) {
    case TEtatFrequence::Exigee: return Qt::Checked;
    case TEtatFrequence::Exclue: return Qt::Unchecked;
    case TEtatFrequence::Indifferente: break;
  }
  return Qt::PartiallyChecked;
}

TEtatFrequence EtatFrequence(const QCheckBox* c) {
  switch (c->checkState()) {
    case Qt::Checked: return TEtatFrequence::Exigee;
    case Qt::Unchecked: return TEtatFrequence::Exclue;
    case Qt::PartiallyChecked: break;
  }
  return TEtatFrequence::Indifferente;
}

}  // namespace

TFrmOptionTest::TFrmOptionTest(const TLexique& lexique, TOptionsProgramme& options, QWidget* parent)
    : QDialog(parent), options_(options), editeur_(lexique) {
  setObjectName(QStringLiteral("FrmOptionTest"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  // Built before CreerGroupe, which puts icones_[0] on the group tabs. Index 0 is the check mark
  // and index 1 is the empty ring.
  icones_ = {Icone(true), Icone(false)};

  pgcOption = new QTabWidget(this);
  pgcOption->setObjectName(QStringLiteral("pgcOption"));
  tbsFrequence = CreerFrequence();
  tbsGroupe = CreerGroupe();
  tbsModeTps = CreerModeTemps();
  tbsPersonne = CreerPersonne();
  // The tabs are added in the order of TPageOption, because FrmActivate and PageChangee use a tab
  // index as a page value.
  pgcOption->addTab(tbsFrequence, QStringLiteral("&Fréquence"));
  pgcOption->addTab(tbsGroupe, QStringLiteral("&Groupe"));
  pgcOption->addTab(tbsModeTps, QStringLiteral("&Mode\\Temps"));
  pgcOption->addTab(tbsPersonne, QStringLiteral("&Personne"));
  connect(pgcOption, &QTabWidget::currentChanged, this, &TFrmOptionTest::PageChangee);

  btnValidate = new QPushButton(QStringLiteral("&Valider"), this);
  btnValidate->setObjectName(QStringLiteral("btnValidate"));
  btnValidate->setDefault(true);
  btnCancel = new QPushButton(QStringLiteral("&Annuler"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnCancel->setAutoDefault(false);
  connect(btnValidate, &QPushButton::clicked, this, &TFrmOptionTest::btnValidateClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  boutons->addWidget(btnValidate);
  boutons->addWidget(btnCancel);

  auto* racine = new QVBoxLayout(this);
  racine->addWidget(pgcOption, 1);
  racine->addLayout(boutons);
  TailleAuMoins(this, kTaille);
  AppliquerEtatNormal(this, true);
}

// Removes the application filter in case the dialog is destroyed while it is shown.
TFrmOptionTest::~TFrmOptionTest() { qApp->removeEventFilter(this); }

QWidget* TFrmOptionTest::CreerFrequence() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tbsFrequence"));
  auto* l = new QVBoxLayout(page);
  auto* listes = Cadre(QStringLiteral("Listes"), "gbListes", page);
  chkFreqDFG = Case(Q(LibFrequences[0]), "chkFreqDFG", listes);
  chkFreqENF = Case(Q(LibFrequences[1]), "chkFreqENF", listes);
  chkFreqEDB = Case(Q(LibFrequences[2]), "chkFreqEDB", listes);
  chkFreqCourant = Case(Q(LibFrequences[3]), "chkFreqCourant", listes);
  // Tri-state boxes: checked is required, unchecked is excluded, partial is ignored.
  for (QCheckBox* c : CasesListes()) {
    c->setTristate(true);
    Ajouter(listes, c);
  }
  auto* legende = new QLabel(QStringLiteral("Coché : le verbe doit être dans la liste.\n"
                                            "Non coché : le verbe ne doit pas être dans la liste.\n"
                                            "Grisé : la liste n'est pas prise en compte."),
                             page);
  legende->setObjectName(QStringLiteral("lbLegende"));
  lbListesIndisponibles =
      new QLabel(QStringLiteral("Une liste estompée n'est pas disponible : aucun verbe du "
                                "lexique n'en porte la marque."),
                 page);
  lbListesIndisponibles->setObjectName(QStringLiteral("lbListesIndisponibles"));
  lbListesIndisponibles->setWordWrap(true);
  chkGrossiers = Case(Q(LibAccepterGrossiers), "chkGrossiers", page);
  chkGrossiers->setToolTip(
      QStringLiteral("Sans cette case, les exercices ne proposent jamais un verbe grossier ou injurieux."));
  l->addWidget(listes);
  l->addWidget(legende);
  l->addWidget(lbListesIndisponibles);
  l->addSpacing(8);
  l->addWidget(chkGrossiers);
  l->addStretch(1);
  return page;
}

QWidget* TFrmOptionTest::CreerGroupe() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tbsGroupe"));
  auto* l = new QVBoxLayout(page);
  auto* haut = new QHBoxLayout;
  tbcGroupe = new QTabBar(page);
  tbcGroupe->setObjectName(QStringLiteral("tbcGroupe"));
  tbcGroupe->setDrawBase(false);
  // Tab index is the group minus one; the real icons are set when the dialog opens.
  for (const char* g : {"1°", "2°", "3°"}) tbcGroupe->addTab(icones_[0], QString::fromUtf8(g));
  connect(tbcGroupe, &QTabBar::currentChanged, this, &TFrmOptionTest::OngletChange);
  sbCocherVerbe = new QToolButton(page);
  sbCocherVerbe->setObjectName(QStringLiteral("sbCocherVerbe"));
  sbCocherVerbe->setText(QStringLiteral("Tout cocher ou décocher"));
  sbCocherVerbe->setToolTip(HintCocher);
  sbCocherVerbe->setStatusTip(HintCocher);
  connect(sbCocherVerbe, &QToolButton::clicked, this, &TFrmOptionTest::sbCocherVerbeClick);
  haut->addWidget(tbcGroupe);
  haut->addStretch(1);
  haut->addWidget(sbCocherVerbe);

  lvOptionGrp = new QTreeWidget(page);
  lvOptionGrp->setObjectName(QStringLiteral("lvOptionGrp"));
  lvOptionGrp->setColumnCount(3);
  lvOptionGrp->setHeaderLabels(
      {QStringLiteral("Verbe type"), QStringLiteral("Caractéristiques"), QStringLiteral("Nombre")});
  lvOptionGrp->setRootIsDecorated(false);
  lvOptionGrp->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lvOptionGrp->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvOptionGrp->setUniformRowHeights(true);
  lvOptionGrp->header()->setStretchLastSection(false);
  lvOptionGrp->header()->setSectionResizeMode(0, QHeaderView::Fixed);
  lvOptionGrp->header()->setSectionResizeMode(1, QHeaderView::Stretch);
  lvOptionGrp->header()->setSectionResizeMode(2, QHeaderView::Fixed);
  lvOptionGrp->setColumnWidth(0, 130);
  lvOptionGrp->setColumnWidth(2, 64);
  lvOptionGrp->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  // itemChanged also fires when rows are filled or checked by code, which is why RemplirListe and
  // sbCocherVerbeClick set interne_.
  connect(lvOptionGrp, &QTreeWidget::itemChanged, this,
          [this](QTreeWidgetItem* ligne) { LigneCochee(ligne); });

  l->addLayout(haut);
  l->addWidget(lvOptionGrp, 1);
  return page;
}

QWidget* TFrmOptionTest::CreerModeTemps() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tbsModeTps"));
  auto* l = new QHBoxLayout(page);
  auto* modes = Cadre(QStringLiteral("&Modes"), "gbModes", page);
  for (int m = 0; m < NbModes; ++m) {
    QCheckBox* c =
        Case(Q(LibModes[static_cast<std::size_t>(m)]), kNomsModes[static_cast<std::size_t>(m)], modes);
    ChkModes[static_cast<std::size_t>(m)] = c;
    Ajouter(modes, c);
    // clicked comes only from the user. After the editor records the change, every mode and tense
    // box is redrawn, because one change can alter the checked and enabled state of the others.
    connect(c, &QCheckBox::clicked, this, [this, m](bool coche) {
      editeur_.Cases.CocherMode(static_cast<TMode>(m), coche);
      AfficherModesTemps();
    });
  }
  auto* simples = Cadre(QStringLiteral("Temps &simples"), "gbTpSimples", page);
  auto* composes = Cadre(QStringLiteral("Temps &composés"), "gbTpComposes", page);
  for (int t = 0; t < NbCasesTemps; ++t) {
    // The first NbCasesSimples tense cases go under simple tenses, the rest under compound ones.
    QGroupBox* g = t < NbCasesSimples ? simples : composes;
    QCheckBox* c =
        Case(Q(LibCasesTemps[static_cast<std::size_t>(t)]), kNomsTemps[static_cast<std::size_t>(t)], g);
    ChkTemps[static_cast<std::size_t>(t)] = c;
    Ajouter(g, c);
    connect(c, &QCheckBox::clicked, this, [this, t](bool coche) {
      editeur_.Cases.CocherTemps(static_cast<TCaseTemps>(t), coche);
      AfficherModesTemps();
    });
  }
  for (QGroupBox* g : {modes, simples, composes}) static_cast<QVBoxLayout*>(g->layout())->addStretch(1);
  l->addWidget(modes);
  l->addWidget(simples);
  l->addWidget(composes);
  return page;
}

QWidget* TFrmOptionTest::CreerPersonne() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tbsPersonne"));
  auto* colonne = new QVBoxLayout(page);
  auto* l = new QHBoxLayout;
  gbPersonnes = Cadre(QStringLiteral("Personnes d'une question"), "gbPersonnes", page);
  RdPerAll = new QRadioButton(QStringLiteral("Toutes"), gbPersonnes);
  RdPerAll->setObjectName(QStringLiteral("RdPerAll"));
  RdPerOne = new QRadioButton(QStringLiteral("Une seule"), gbPersonnes);
  RdPerOne->setObjectName(QStringLiteral("RdPerOne"));
  Ajouter(gbPersonnes, RdPerAll);
  Ajouter(gbPersonnes, RdPerOne);
  lbLegendePersonnes =
      new QLabel(QStringLiteral("Toutes : la question montre les six personnes d'un temps.\n"
                                "Une seule : la question montre une seule forme, dont il faut\n"
                                "aussi trouver la personne."),
                 page);
  lbLegendePersonnes->setObjectName(QStringLiteral("lbLegendePersonnes"));
  gbSingulier = Cadre(QStringLiteral("Singulier"), "gbSingulier", page);
  gbPluriel = Cadre(QStringLiteral("Pluriel"), "gbPluriel", page);
  for (int p = 0; p < NbPersonnes; ++p) {
    // Persons 0 to 2 are singular, 3 to 5 plural.
    QGroupBox* g = p < 3 ? gbSingulier : gbPluriel;
    QCheckBox* c = Case(Q(LibCasesPersonnes[static_cast<std::size_t>(p)]),
                        kNomsPersonnes[static_cast<std::size_t>(p)], g);
    ChkPersonnes[static_cast<std::size_t>(p)] = c;
    Ajouter(g, c);
  }
  for (QGroupBox* g : {gbPersonnes, gbSingulier, gbPluriel}) {
    static_cast<QVBoxLayout*>(g->layout())->addStretch(1);
    l->addWidget(g, 0, Qt::AlignTop);
  }
  l->addStretch(1);
  colonne->addLayout(l);
  colonne->addWidget(lbLegendePersonnes);
  colonne->addStretch(1);
  return page;
}

// Picks the stored parameters of OptionTest; otCl, and any other value, falls through to
// ParamTestCl.
TParamTest& TFrmOptionTest::Stocke() {
  switch (OptionTest) {
    case otId: return options_.ParamTestId;
    case otCn: return options_.ParamTestCn;
    case otCl: break;
  }
  return options_.ParamTestCl;
}

// Both fields are set before exec because showing the dialog reads them in FrmActivate and
// CentrerSur. Returns the dialog's result code.
int TFrmOptionTest::Ouvrir(TOptionTest test, QWidget* appelant) {
  OptionTest = test;
  FrmCaller = appelant;
  return exec();
}

// ---------------------------------------------------------------------------
// Opening

void TFrmOptionTest::setVisible(bool visible) {
  if (visible && !isVisible()) {
    FrmActivate();
    // Centred over the exercise before it is shown, so that its frame is.
    CentrerSur(this, FrmCaller);
    qApp->installEventFilter(this);
  } else if (!visible && isVisible()) {
    qApp->removeEventFilter(this);
    interne_ = true;
    lvOptionGrp->clear();
    interne_ = false;
  }
  QDialog::setVisible(visible);
}

void TFrmOptionTest::FrmActivate() {
  // Set for the whole load, so setCurrentIndex and the check changes below trigger no handler; it
  // is cleared before the focus is chosen.
  interne_ = true;
  pgcOption->setCurrentIndex(PageFrequence);
  page_ = PageFrequence;
  editeur_.Ouvrir(OptionTest, Stocke(), options_.NouvOrtho != 0);
  setWindowTitle(Q(editeur_.Titre()));
  TAide::DefinirContexte(this, editeur_.AideDialogue());
  const std::array<QWidget*, 4> pages = {tbsFrequence, tbsGroupe, tbsModeTps, tbsPersonne};
  // Each page's visibility and help context come from the editor for this exercise.
  for (int p = 0; p < 4; ++p) {
    const auto page = static_cast<TPageOption>(p);
    pgcOption->setTabVisible(p, editeur_.PageVisible(page));
    TAide::DefinirContexte(pages[static_cast<std::size_t>(p)], editeur_.AidePage(page));
  }
  TAide::DefinirContexte(pgcOption, editeur_.AidePage(PageFrequence));

  bool indisponible = false;
  const auto frequences = CasesListes();
  for (std::size_t b = 0; b < frequences.size(); ++b) {
    frequences[b]->setCheckState(EtatQt(editeur_.Frequences[b]));
    // A list no verb carries would empty every draw: it is offered disabled.
    const bool disponible = editeur_.ListeDisponible(static_cast<int>(b));
    frequences[b]->setEnabled(disponible);
    // A disabled list gets the unavailability message; the fourth list, chkFreqCourant, gets its
    // own tooltip when available.
    frequences[b]->setToolTip(!disponible ? Q(MsgListeIndisponible) : b == 3 ? kBulleCourants : QString());
    indisponible = indisponible || !disponible;
  }
  lbListesIndisponibles->setVisible(indisponible);
  chkGrossiers->setChecked(editeur_.AccepterGrossiers);

  // The tabs' pictures; the list waits until the frequency page is left.
  for (int g : {3, 2, 1}) RafraichirIcone(g);
  // groupe_ is kept at 1 to match tab 0. The list is filled only when the frequency page is left,
  // in PageChangee.
  tbcGroupe->setCurrentIndex(0);
  groupe_ = 1;
  lvOptionGrp->clear();

  const bool identification = OptionTest == otId;
  // ChkModes is indexed by the TMode value itself.
  for (TMode m : {ModeInf, ModePar}) ChkModes[m]->setVisible(editeur_.ModesImpersonnelsVisibles());
  AfficherModesTemps();
  gbPersonnes->setVisible(identification);
  lbLegendePersonnes->setVisible(identification);
  gbSingulier->setVisible(OptionTest == otCn);
  gbPluriel->setVisible(OptionTest == otCn);
  for (int p = 0; p < NbPersonnes; ++p)
    ChkPersonnes[static_cast<std::size_t>(p)]->setChecked(ContientPersonne(editeur_.Personnes, p));
  (editeur_.UnePersonne ? RdPerOne : RdPerAll)->setChecked(true);
  interne_ = false;
  // The first box the learner can change.
  for (QCheckBox* c : CasesListes())
    if (c->isEnabled()) {
      c->setFocus();
      return;
    }
  chkGrossiers->setFocus();
}

// The boxes the editor reads only when a check runs.
void TFrmOptionTest::LireCases() {
  const auto frequences = CasesListes();
  for (std::size_t b = 0; b < frequences.size(); ++b) editeur_.Frequences[b] = EtatFrequence(frequences[b]);
  editeur_.AccepterGrossiers = chkGrossiers->isChecked();
  // Each checked person sets bit p. For example, the first and fourth boxes checked give 1 | 8 =
  // 9.
  TPersonneSet personnes = 0;
  for (int p = 0; p < NbPersonnes; ++p)
    if (ChkPersonnes[static_cast<std::size_t>(p)]->isChecked())
      personnes = static_cast<TPersonneSet>(personnes | (1u << p));
  editeur_.Personnes = personnes;
  editeur_.UnePersonne = RdPerOne->isChecked();
}

// Both the check and the enabled state come from the editor's cases, so a case it makes inactive
// is greyed out.
void TFrmOptionTest::AfficherModesTemps() {
  for (int m = 0; m < NbModes; ++m) {
    const TCase& c = editeur_.Cases.Mode(static_cast<TMode>(m));
    ChkModes[static_cast<std::size_t>(m)]->setChecked(c.Cochee);
    ChkModes[static_cast<std::size_t>(m)]->setEnabled(c.Active);
  }
  for (int t = 0; t < NbCasesTemps; ++t) {
    const TCase& c = editeur_.Cases.Temps(static_cast<TCaseTemps>(t));
    ChkTemps[static_cast<std::size_t>(t)]->setChecked(c.Cochee);
    ChkTemps[static_cast<std::size_t>(t)]->setEnabled(c.Active);
  }
}

// ---------------------------------------------------------------------------
// The pages

void TFrmOptionTest::Message(const std::string& texte, int aide) {
  BoiteMessages().Afficher(texte, TBoutons::Ok, aide);
}

// The boxes are copied into the editor before it judges the page being left. If it answers with a
// message, the tab is set back under interne_ so the reset does not enter here again, and the
// message uses that page's help. Only when the frequency page is left are the icons of groups 3
// and 2 recomputed, the tab bar reset to its first tab and the list rebuilt for group 1.
void TFrmOptionTest::PageChangee(int index) {
  if (interne_) return;
  const auto quittee = static_cast<TPageOption>(page_);
  LireCases();
  const std::string message = editeur_.QuitterPage(quittee);
  if (!message.empty()) {
    // The page stays.
    interne_ = true;
    pgcOption->setCurrentIndex(page_);
    interne_ = false;
    Message(message, editeur_.AidePage(quittee));
    return;
  }
  page_ = index;
  TAide::DefinirContexte(pgcOption, editeur_.AidePage(static_cast<TPageOption>(index)));
  if (quittee == PageFrequence) {
    RafraichirIcone(3);
    RafraichirIcone(2);
    interne_ = true;
    tbcGroupe->setCurrentIndex(0);
    interne_ = false;
    groupe_ = 1;
    RemplirListe(1);
  }
}

int TFrmOptionTest::IconeOnglet(int groupe) const { return editeur_.IconeGroupe(groupe); }

void TFrmOptionTest::RafraichirIcone(int groupe) {
  // The editor's answer indexes icones_: 0 gives the check mark, 1 the ring.
  tbcGroupe->setTabIcon(groupe - 1, icones_[static_cast<std::size_t>(editeur_.IconeGroupe(groupe))]);
}

void TFrmOptionTest::ChoisirGroupe(int groupe) {
  // Groups outside 1 to 3 are ignored. Changing the tab emits currentChanged, which reaches
  // OngletChange.
  if (groupe >= 1 && groupe <= 3) tbcGroupe->setCurrentIndex(groupe - 1);
}

// An index of -1 means no tab. The icon of the group being left is refreshed before groupe_ moves
// to the new tab and its rows are built.
void TFrmOptionTest::OngletChange(int index) {
  if (interne_ || index < 0) return;
  RafraichirIcone(groupe_);
  groupe_ = index + 1;
  RemplirListe(groupe_);
}

// Rows are built apart and added in one call, with updates off. interne_ keeps the setCheckState
// of each new row from reaching LigneCochee.
void TFrmOptionTest::RemplirListe(int groupe) {
  interne_ = true;
  lvOptionGrp->setUpdatesEnabled(false);
  lvOptionGrp->clear();
  QList<QTreeWidgetItem*> lignes;
  for (const TLigneModele& m : editeur_.LignesModeles(groupe)) {
    auto* ligne = new QTreeWidgetItem;
    const QString caracteristiques = Q(m.Caracteristiques).trimmed();
    ligne->setText(0, Q(m.VerbeType));
    ligne->setText(1, caracteristiques);
    ligne->setToolTip(1, caracteristiques);
    ligne->setText(2, Nombre(m.Nombre));
    ligne->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    ligne->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    ligne->setCheckState(0, m.Cochee ? Qt::Checked : Qt::Unchecked);
    lignes << ligne;
  }
  lvOptionGrp->addTopLevelItems(lignes);
  lvOptionGrp->setUpdatesEnabled(true);
  interne_ = false;
}

void TFrmOptionTest::LigneCochee(QTreeWidgetItem* ligne) {
  if (interne_ || !ligne) return;
  // The verb type text of column 0 identifies the model. The icon is refreshed only when the
  // editor reports a change.
  if (editeur_.CocherModele(groupe_, W(ligne->text(0)), ligne->checkState(0) == Qt::Checked))
    RafraichirIcone(groupe_);
}

void TFrmOptionTest::sbCocherVerbeClick() {
  // The editor decides the new state for the whole group. The rows are then set to match under
  // interne_, so LigneCochee does not send each row to CocherModele again.
  const bool coche = editeur_.BasculerCocherTout(groupe_);
  interne_ = true;
  lvOptionGrp->setUpdatesEnabled(false);
  for (int i = 0; i < lvOptionGrp->topLevelItemCount(); ++i)
    lvOptionGrp->topLevelItem(i)->setCheckState(0, coche ? Qt::Checked : Qt::Unchecked);
  lvOptionGrp->setUpdatesEnabled(true);
  interne_ = false;
  RafraichirIcone(groupe_);
}

// ---------------------------------------------------------------------------
// "&Valider" and the keys

void TFrmOptionTest::btnValidateClick() {
  // The editor writes into the stored parameters only when it returns no message. With a message
  // the dialog stays open, and the message uses the help of the current page.
  LireCases();
  const std::string message = editeur_.Valider(Stocke());
  if (!message.empty()) {
    Message(message, editeur_.AidePage(static_cast<TPageOption>(page_)));
    return;
  }
  accept();
}

bool TFrmOptionTest::eventFilter(QObject* objet, QEvent* e) {
  // The filter sees every event of the application. It acts only on key releases aimed at a widget
  // of this window.
  if (e->type() != QEvent::KeyRelease) return false;
  auto* w = qobject_cast<QWidget*>(objet);
  if (!w || w->window() != this) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  // Alt alone held, keys of the main row or of the keypad, on release.
  if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier || k->isAutoRepeat()) return false;
  switch (k->key()) {
    case Qt::Key_1: ChoisirGroupe(1); return true;
    case Qt::Key_2: ChoisirGroupe(2); return true;
    case Qt::Key_3: ChoisirGroupe(3); return true;
    case Qt::Key_C: sbCocherVerbeClick(); return true;
    default: return false;
  }
}

}  // namespace rorur
