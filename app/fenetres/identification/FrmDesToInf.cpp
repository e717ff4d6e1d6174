/*
 * A dialog that finds the infinitives behind a typed conjugated form. FrmSearchClick runs the
 * search with the spelling the program conjugates with. Afficher then stores the reply in reponse_
 * and fills LstBInf either with the verbs read or with the nearest forms suggested. The list's
 * current row drives AfficherLigne, which writes that row's readings into redResult, coloured by
 * voice. The Details button switches between two fixed heights computed in the constructor.
 * Conjuguer hands the chosen infinitive to the selection window. Each show resets the height and
 * position, and each hide drops the reply.
 */
#include "fenetres/identification/FrmDesToInf.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "commun/Aide.h"
#include "commun/BarreCaracteres.h"
#include "commun/EditVerbe.h"
#include "commun/MarqueOrthographe.h"
#include "commun/MenuVues.h"
#include "commun/Placement.h"
#include "commun/Texte.h"
#include "core/Cp1252.h"
#include "core/Messages.h"
#include "fenetres/consultation/FrmSelVb.h"
#include "identification/LibellesRecherche.h"

namespace rorur {

namespace {

// The window's design: its width, its height with the details, the editing
// panel and the details box.
constexpr int kLargeur = 604;
constexpr int kHauteur = 356;
constexpr QSize kEdition(450, 154);
constexpr QSize kListe(181, 64);
constexpr int kHauteurDetails = 169;

// Passive is blue, pronominal is red, and active, like any other value, falls through to green.
QColor CouleurVoix(TVoix v) {
  switch (v) {
    case vPassive: return {0, 0, 255};
    case vPronominale: return {255, 0, 0};
    case vActive: break;
  }
  return {0, 128, 0};
}

QPushButton* Bouton(const QString& texte, const char* nom, QWidget* parent) {
  auto* b = new QPushButton(texte, parent);
  b->setObjectName(QString::fromLatin1(nom));
  // With autoDefault off, only btnSearch, set as default, answers Enter.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TFrmDesToInf::TFrmDesToInf(const TLexique& lexique, TOptionsProgramme& options, const TMoteurCnj& moteur,
                           TFrmSelVb* selection, QWidget* parent)
    : QDialog(parent),
      lexique_(lexique),
      options_(options),
      moteurProgramme_(moteur),
      selection_(selection),
      recherche_(lexique),
      identifieur_(lexique),
      suivi_(new TSuiviDeplacements(this, [] { return FenetrePrincipale(); })) {
  setObjectName(QStringLiteral("FrmDesToInf"));
  setWindowTitle(Titre);
  // CustomizeWindowHint makes only the listed title-bar hints apply: title, system menu, minimise
  // and close.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setStatusTip(Hint);
  TAide::DefinirContexte(this, ContexteAide);

  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(0, 0, 0, 0);
  pnlScreen = new QFrame(this);
  pnlScreen->setObjectName(QStringLiteral("pnlScreen"));
  racine->addWidget(pnlScreen);

  auto* grille = new QGridLayout(pnlScreen);
  grille->setContentsMargins(7, 9, 9, 7);
  grille->setHorizontalSpacing(12);
  grille->setVerticalSpacing(17);
  grille->addWidget(CreerEdition(), 0, 0, Qt::AlignTop | Qt::AlignLeft);

  auto* boutons = new QVBoxLayout;
  boutons->setSpacing(6);
  btnSearch = Bouton(QStringLiteral("&Rechercher"), "btnSearch", pnlScreen);
  btnSearch->setDefault(true);
  btnConjugue = Bouton(QStringLiteral("&Conjuguer"), "btnConjugue", pnlScreen);
  btnDetail = Bouton(TexteDetails, "btnDetail", pnlScreen);
  btnCancel = Bouton(QStringLiteral("&Quitter"), "btnCancel", pnlScreen);
  for (QPushButton* b : {btnSearch, btnConjugue, btnDetail, btnCancel}) boutons->addWidget(b);
  boutons->addStretch(1);
  // "&Conjuguer" keeps its place while it is hidden: the buttons under it
  // do not move.
  QSizePolicy garde = btnConjugue->sizePolicy();
  garde.setRetainSizeWhenHidden(true);
  btnConjugue->setSizePolicy(garde);
  btnConjugue->hide();
  btnConjugue->setEnabled(false);
  grille->addLayout(boutons, 0, 1, 2, 1);

  redResult = new QTextEdit(pnlScreen);
  redResult->setObjectName(QStringLiteral("redResult"));
  redResult->setReadOnly(true);
  redResult->setFixedSize(kEdition.width(), kHauteurDetails);
  grille->addWidget(redResult, 1, 0, Qt::AlignTop | Qt::AlignLeft);
  grille->setRowStretch(2, 1);

  PopupShowDes = new TMenuVues(options_, this);
  PopupShowDes->setObjectName(QStringLiteral("PopupShowDes"));
  // Both panels open the views menu at the click, mapped to screen coordinates; Alt+F2 opens it
  // over the editing panel.
  for (QFrame* w : {pnlScreen, pnlEdition}) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this,
            [this, w](const QPoint& p) { PopupShowDes->Ouvrir(w->mapToGlobal(p)); });
  }
  auto* menuClavier = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F2), this);
  connect(menuClavier, &QShortcut::activated, this, [this] { PopupShowDes->OuvrirSur(pnlEdition); });

  connect(btnSearch, &QPushButton::clicked, this, &TFrmDesToInf::FrmSearchClick);
  connect(btnConjugue, &QPushButton::clicked, this, &TFrmDesToInf::FrmConjugueClick);
  connect(btnDetail, &QPushButton::clicked, this, &TFrmDesToInf::FrmDetailClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // A row change shows that row's details, and a double click conjugates it like the button.
  connect(LstBInf, &QListWidget::currentRowChanged, this, &TFrmDesToInf::AfficherLigne);
  connect(LstBInf, &QListWidget::itemDoubleClicked, this, &TFrmDesToInf::FrmConjugueClick);

  // The heights: the whole window, and the part above the details.
  DetailSize = std::max(kHauteur, sizeHint().height());
  setFixedSize(kLargeur, DetailSize);
  // The grid is laid out at full size at once, so redResult's top is known before the first show.
  // SummarySize is that top, so the collapsed window ends just above the details box.
  grille->setGeometry(QRect(0, 0, kLargeur, DetailSize));
  SummarySize = redResult->geometry().top();
  AppliquerEtatNormal(this, true);
}

QFrame* TFrmDesToInf::CreerEdition() {
  pnlEdition = new QFrame(pnlScreen);
  pnlEdition->setObjectName(QStringLiteral("pnlEdition"));
  pnlEdition->setFrameStyle(QFrame::Panel | QFrame::Raised);
  pnlEdition->setFixedWidth(kEdition.width());
  pnlEdition->setMinimumHeight(kEdition.height());
  auto* l = new QVBoxLayout(pnlEdition);
  l->setContentsMargins(9, 6, 9, 6);
  l->setSpacing(4);

  lbForme = new QLabel(QStringLiteral("Forme conjuguée :"), pnlEdition);
  lbForme->setObjectName(QStringLiteral("lbForme"));
  l->addWidget(lbForme);

  auto* ligne = new QHBoxLayout;
  ligne->setSpacing(4);
  EdDesToSearch = new TEditVerbe(pnlEdition);
  EdDesToSearch->setObjectName(QStringLiteral("EdDesToSearch"));
  EdDesToSearch->setMaxLength(LongueurMaxForme);
  lbForme->setBuddy(EdDesToSearch);
  ligne->addWidget(EdDesToSearch, 1);
  clbSpecialChars = new TBarreCaracteres(pnlEdition);
  clbSpecialChars->DefinirCible(EdDesToSearch);
  clbSpecialChars->setVisible(options_.CarSpeciauxVisibles != 0);
  tlbbtnSpecialChars = clbSpecialChars->CreerBoutonBascule(pnlEdition);
  ligne->addWidget(tlbbtnSpecialChars);
  l->addLayout(ligne);
  l->addWidget(clbSpecialChars);

  LstBInf = new QListWidget(pnlEdition);
  LstBInf->setObjectName(QStringLiteral("LstBInf"));
  LstBInf->setFixedSize(kListe);
  LstBInf->setSelectionMode(QAbstractItemView::SingleSelection);
  lbProches = new QLabel(TexteProches, pnlEdition);
  lbProches->setObjectName(QStringLiteral("lbProches"));
  lbProches->setBuddy(LstBInf);
  // The label keeps its space while hidden, so the list does not shift when suggestions make it
  // appear.
  QSizePolicy garde = lbProches->sizePolicy();
  garde.setRetainSizeWhenHidden(true);
  lbProches->setSizePolicy(garde);
  lbProches->hide();
  l->addWidget(lbProches);
  l->addWidget(LstBInf);
  l->addStretch(1);
  return pnlEdition;
}

// ---------------------------------------------------------------------------
// The search and what it found

void TFrmDesToInf::FrmSearchClick() {
  // Emptying the list and calling Rafraichir hides Conjuguer while the search runs.
  LstBInf->clear();
  redResult->clear();
  Rafraichir();
  // The search follows the spelling the program conjugates with.
  recherche_.Moteur().NouvOrtho = moteurProgramme_.NouvOrtho;
  Afficher(ident::ChercherSaisie(recherche_, identifieur_, W(EdDesToSearch->text())));
}

void TFrmDesToInf::Afficher(const ident::TReponseRecherche& reponse) {
  reponse_ = reponse;
  // The label over the list appears whenever Suggestions() holds for the new reply.
  lbProches->setVisible(Suggestions());
  // On a hit, the list gets one row per reading, each giving its infinitive.
  if (reponse_.Code == ident::RechTrouve) {
    RemplirLectures(LstBInf, reponse_.Lectures);
  } else if (Suggestions()) {
    // Nothing as typed: the nearest forms take the place of the verbs.
    LstBInf->clear();
    for (const auto& s : reponse_.Suggestions) {
      LstBInf->addItem(Q(s.Texte));
      LstBInf->item(LstBInf->count() - 1)->setToolTip(Explication(s));
    }
  } else {
    const std::string_view message = ident::MessageRecherche(reponse_.Code);
    // A non-empty message gets a final full stop; an empty one shows nothing. Only an empty query
    // clears the field.
    if (!message.empty()) BoiteMessages().Afficher(std::string(message) + ".", TBoutons::Ok, ContexteAide);
    if (reponse_.Code == ident::RechRienTape) EdDesToSearch->clear();
    EdDesToSearch->setFocus();
  }
  // Rafraichir then selects row 0, which fills the details.
  Rafraichir();
}

void TFrmDesToInf::RemplirLectures(QListWidget* liste, const std::vector<ident::TResultat>& lectures) {
  liste->clear();
  for (const auto& l : lectures) liste->addItem(Q(l.Infinitif.Vue()));
}

// With an empty list, Conjuguer is hidden and disabled. Otherwise row 0 is shown: if it is already
// current, setCurrentRow would not signal a change, so AfficherLigne is called directly.
void TFrmDesToInf::Rafraichir() {
  const bool vide = LstBInf->count() == 0;
  btnConjugue->setVisible(!vide);
  btnConjugue->setEnabled(!vide);
  if (vide) return;
  if (LstBInf->currentRow() == 0)
    AfficherLigne(0);
  else
    LstBInf->setCurrentRow(0);
}

void TFrmDesToInf::AfficherLigne(int ligne) {
  const bool proches = Suggestions();
  const std::size_t n = proches ? reponse_.Suggestions.size() : reponse_.Details.size();
  // In found mode, a row with no Details entry, including -1 after a clear, is handed to
  // AfficherDetails, which shows that reading's endings or nothing.
  if (!proches && (ligne < 0 || ligne >= static_cast<int>(n))) {
    AfficherDetails(reponse_.Lectures, ligne);
    return;
  }
  redResult->clear();
  if (ligne < 0 || ligne >= static_cast<int>(n)) return;
  const auto k = static_cast<std::size_t>(ligne);
  const std::vector<ident::TLecture>& lectures =
      proches ? reponse_.Suggestions[k].Lectures : reponse_.Details[k];
  QTextCursor c(redResult->document());
  bool premiere = true;
  for (const auto& l : lectures) {
    if (!premiere) c.insertBlock();
    premiere = false;
    QTextCharFormat f;
    f.setForeground(CouleurVoix(l.Vox));
    std::string texte = ident::LibelleLecture(l);
    // Suggestion lines start with their infinitive and a colon.
    if (proches) texte = std::string(l.Infinitif.Vue()) + " : " + texte;
    // A reading in the other spelling is marked with the spelling it belongs to, the opposite of
    // the one the program uses.
    if (l.AutreOrthographe)
      texte += (moteurProgramme_.NouvOrtho ? " (orthographe traditionnelle)" : " (orthographe de 1990)");
    c.insertText(Q(texte), f);
  }
  // What the suggestion mends, in the text's colour.
  if (proches && !reponse_.Suggestions[k].Explication.empty()) {
    c.insertBlock();
    QTextCharFormat f;
    f.setForeground(redResult->palette().color(QPalette::Text));
    f.setFontItalic(true);
    c.insertText(Explication(reponse_.Suggestions[k]), f);
  }
  redResult->moveCursor(QTextCursor::Start);
}

// Capitalises a leading letter and adds a full stop; an empty explanation stays empty.
QString TFrmDesToInf::Explication(const ident::TSuggestion& s) {
  QString e = Q(s.Explication);
  if (e.isEmpty()) return e;
  if (e[0].isLetter()) e[0] = e[0].toUpper();
  return e + QLatin1Char('.');
}

// One line per ending, coloured by voice, then in italics and in the text colour the note on what
// was not retained and the note on pronouns without agreement.
void TFrmDesToInf::AfficherDetails(const std::vector<ident::TResultat>& lectures, int lecture) {
  redResult->clear();
  if (lecture < 0 || lecture >= static_cast<int>(lectures.size())) return;
  const ident::TDesinence& d = lectures[static_cast<std::size_t>(lecture)].Desinences;
  QTextCursor c(redResult->document());
  bool premiere = true;
  auto ligne = [&](const QString& texte, const QColor& couleur, bool note) {
    if (!premiere) c.insertBlock();
    premiere = false;
    QTextCharFormat f;
    f.setForeground(couleur);
    f.setFontItalic(note);
    c.insertText(texte, f);
  };
  for (int i = 0; i < d.Nombre(); ++i) ligne(Q(ident::LibelleDesinence(d[i])), CouleurVoix(d[i].Vox), false);
  // What the lines do not say, in the text's colour.
  const QColor texte = redResult->palette().color(QPalette::Text);
  const std::string reste = ident::LibelleNonRetenues(d);
  if (!reste.empty()) ligne(Q(reste), texte, true);
  if (reponse_.PronomsSansAccord) ligne(NotePronomsSansAccord, texte, true);
  redResult->moveCursor(QTextCursor::Start);
}

// Reads back the non-empty lines of redResult.
QStringList TFrmDesToInf::LignesDetails() const {
  QStringList lignes;
  for (QTextBlock b = redResult->document()->begin(); b.isValid(); b = b.next())
    if (!b.text().isEmpty()) lignes << b.text();
  return lignes;
}

QList<QColor> TFrmDesToInf::CouleursDetails() const {
  // Skips the same empty blocks as LignesDetails, so colour i belongs to line i; each colour is
  // taken from the block's first fragment.
  QList<QColor> couleurs;
  for (QTextBlock b = redResult->document()->begin(); b.isValid(); b = b.next())
    if (!b.text().isEmpty()) couleurs << b.begin().fragment().charFormat().foreground().color();
  return couleurs;
}

// ---------------------------------------------------------------------------
// The buttons

void TFrmDesToInf::FrmConjugueClick() {
  const int i = LstBInf->currentRow();
  const std::size_t n = Suggestions() ? reponse_.Suggestions.size() : reponse_.Lectures.size();
  // Does nothing without a selection window, with the button disabled (empty list), or with a row
  // outside the current mode's list.
  if (!selection_ || !btnConjugue->isEnabled() || i < 0 || i >= static_cast<int>(n)) return;
  const auto k = static_cast<std::size_t>(i);
  const std::string verbe = Suggestions() ? ident::InfinitifAConjuguer(reponse_.Suggestions[k], lexique_)
                                          : ident::InfinitifAConjuguer(reponse_.Lectures[k], lexique_);
  // The views return to the window that opened this one.
  selection_->ConjuguerPuisRevenir(Q(verbe), FrmCaller);
}

// Records the caller before the modal loop, so centring and conjuguer use it; returns exec's
// result.
int TFrmDesToInf::Ouvrir(QWidget* appelant) {
  FrmCaller = appelant;
  return exec();
}

// Uses isHidden rather than isVisible, so the answer holds before the window is shown.
bool TFrmDesToInf::DetailsVisibles() const { return !redResult->isHidden(); }

void TFrmDesToInf::FrmDetailClick() {
  // Toggles between the collapsed and the full height, then centres again.
  Hauteur(DetailsVisibles() ? SummarySize : DetailSize);
  CentrerEtSuivre();
}

void TFrmDesToInf::Hauteur(int hauteur) {
  const bool details = hauteur == DetailSize;
  redResult->setVisible(details);
  btnDetail->setText(details ? TexteSansDetails : TexteDetails);
  setFixedHeight(hauteur);
}

// ---------------------------------------------------------------------------
// Window events

void TFrmDesToInf::CentrerEtSuivre() {
  // The main window stays where it is while this one moves over it, and
  // keeps its offset from where this one was asked to be.
  suivi_->Centrer(FrmCaller);
}

int TFrmDesToInf::DeltaLeft() const { return suivi_->Ecart().x(); }
int TFrmDesToInf::DeltaTop() const { return suivi_->Ecart().y(); }

void TFrmDesToInf::setVisible(bool visible) {
  // Sized and placed before it is shown, so that its frame is centred.
  if (visible && !isVisible()) {
    Hauteur(SummarySize);
    CentrerEtSuivre();
  }
  QDialog::setVisible(visible);
}

void TFrmDesToInf::showEvent(QShowEvent* e) {
  // Spontaneous events come from the window system, such as a restore; only a show made by the
  // program refreshes the title mark, the list and the focus.
  if (!e->spontaneous()) {
    setWindowTitle(MarqueOrthographe(windowTitle(), options_.NouvOrtho != 0));
    Rafraichir();
    EdDesToSearch->setFocus();
  }
  QDialog::showEvent(e);
}

void TFrmDesToInf::hideEvent(QHideEvent* e) {
  if (!e->spontaneous()) {
    EdDesToSearch->clear();
    LstBInf->clear();
    redResult->clear();
    // The reply is reset, so the next show starts empty, and the search's lists are freed.
    reponse_ = {};
    lbProches->hide();
    recherche_.LibererListes();
    Rafraichir();
  }
  QDialog::hideEvent(e);
}

}  // namespace rorur
