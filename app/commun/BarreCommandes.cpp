/*
 * Holds the shared pieces of the conjugation views' switches. CommandeDeTouche maps function keys
 * to commands. The factories build framed rows of small fixed-size buttons. TBarreCommandes fills
 * four groups from constant tables, picking text, hint and name by style, and turns clicks into
 * signals. Executer emits those same signals for keys, so a view handles keys and clicks in one
 * place. Regler pushes a view's state back into the buttons.
 */
#include "commun/BarreCommandes.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

#include "commun/Texte.h"

namespace rorur {

TCommande CommandeDeTouche(const QKeyEvent* e) {
  // The keypad flag is dropped, so a key that carries it still matches. Example: Shift+F4 gives
  // Actif, Ctrl+Shift+F7 gives Aucune, Alt+F2 gives MenuVues and Ctrl+F2 gives Avoir.
  const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
  const bool ctrlSeul = mods == Qt::ControlModifier;
  switch (e->key()) {
    case Qt::Key_F2: return mods == Qt::AltModifier ? TCommande::MenuVues : TCommande::Avoir;
    case Qt::Key_F3: return TCommande::Etre;
    case Qt::Key_F4: return TCommande::Actif;
    case Qt::Key_F5: return TCommande::Passif;
    case Qt::Key_F6: return TCommande::Pronominal;
    case Qt::Key_F7: return ctrlSeul ? TCommande::Negative : TCommande::Aucune;
    case Qt::Key_F8: return ctrlSeul ? TCommande::Interrogative : TCommande::Aucune;
    case Qt::Key_F9: return ctrlSeul ? TCommande::InterroNegative : TCommande::Aucune;
    case Qt::Key_F10: return ctrlSeul ? TCommande::Affirmative : TCommande::Aucune;
    case Qt::Key_F11: return TCommande::Genre;
    case Qt::Key_F12: return TCommande::Ordre;
    default: return TCommande::Aucune;
  }
}

QGroupBox* GroupeOutils(const QString& titre, const char* nom, QWidget* parent) {
  auto* g = new QGroupBox(titre, parent);
  g->setObjectName(QString::fromLatin1(nom));
  auto* l = new QHBoxLayout(g);
  // The top margin is 2 in an untitled frame and 1 under a title.
  l->setContentsMargins(3, titre.isEmpty() ? 2 : 1, 3, 2);
  l->setSpacing(2);
  return g;
}

namespace {

// A tool button never narrower than its text, whatever the font: the size
// it asks for is its text's, at least the design size, and layouts never
// give it less.
class TBoutonOutil : public QToolButton {
 public:
  TBoutonOutil(const QSize& plancher, QWidget* parent) : QToolButton(parent), plancher_(plancher) {
    // With a fixed policy, layouts give the button exactly its size hint.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  }
  // Example: text needing 28×20 with a floor of 34×24 gives 34×24; text needing 50×20 gives 50×24.
  QSize sizeHint() const override { return QToolButton::sizeHint().expandedTo(plancher_); }
  QSize minimumSizeHint() const override { return sizeHint(); }

 private:
  QSize plancher_;
};

}  // namespace

QToolButton* NouveauBouton(QWidget* parent, const QString& texte, const QString& hint, const char* nom,
                           bool basculant, const QSize& plancher) {
  auto* b = new TBoutonOutil(plancher, parent);
  b->setObjectName(QString::fromLatin1(nom));
  b->setText(texte);
  // Cleared after setText, which gives a button a mnemonic shortcut from an '&' in its text.
  b->setShortcut({});
  b->setToolTip(hint);
  b->setFocusPolicy(Qt::NoFocus);
  b->setCheckable(basculant);
  return b;
}

QToolButton* BoutonOutil(QGroupBox* groupe, const QString& texte, const QString& hint, const char* nom,
                         bool basculant) {
  QToolButton* b = NouveauBouton(groupe, texte, hint, nom, basculant);
  // Expects the layout that GroupeOutils sets on the group.
  groupe->layout()->addWidget(b);
  return b;
}

namespace {

// One button in the two styles: its text, and the hint and name of each style.
struct TBouton {
  const char* Texte;
  const char* HintParTemps;
  const char* NomParTemps;
  const char* HintEnPlace;
  const char* NomEnPlace;
};

// The index is the form number: button f emits FormeDemandee(f), and Regler indexes this array
// with etat.Forme().
constexpr std::array<TBouton, NbFormes> kFormes = {{
    {"affirm.", "forme affirmative", "sbAffirmation", "forme affirmative", "tlbtAffirmative"},
    {"ne… pas", "forme négative (Ctrl+F7)", "sbNegation", "forme négative", "tlbtNegative"},
    {"?", "forme interrogative (Ctrl+F8)", "sbInterrogation", "forme interrogative", "tlbtInterrogative"},
    {"ne… pas\u00a0?", "forme interronégative (Ctrl+F9)", "SbInterroNegative", "forme interronégative",
     "tlbtInterroNegative"},
}};
constexpr TBouton kGenre = {"elle", "Changer le genre (F11)", "sbGenrePronom", "Changer le genre",
                            "tlbtGenrePronom"};
constexpr TBouton kOrdre = {"il-ils", "Changer l'ordre des désinences (F12)", "sbOrdrePronom",
                            "Changer l'ordre des désinences", "tlbtOrdrePronom"};
// Index v is cast to TVoix, so this order must follow the enum: active, passive, pronominal.
constexpr std::array<TBouton, 3> kVoix = {{
    {"Ac.", "active (F4)", "sbActif", "voix active", "tlbtActif"},
    {"Pa.", "passive (F5)", "sbPassif", "voix passive", "tlbtPassif"},
    {"Pr.", "pronominale (F6)", "sbPronominal", "voix pronominale", "tlbtPronominal"},
}};
constexpr TBouton kAvoir = {"avoir", "avoir (F2)", "sbAvoir", "auxiliaire avoir", "tlbtAvoir"};
constexpr TBouton kEtre = {"être", "être (F3)", "sbEtre", "auxiliaire être", "tlbtEtre"};

}  // namespace

TBarreCommandes::TBarreCommandes(TStyle style, QWidget* parent) : QObject(parent), style_(style) {
  const bool enPlace = style == TStyle::EnPlace;
  // The view by tense names its groups; the tool bars of the other views are
  // plain frames, their hints telling what each button does.
  auto groupe = [&](const char* titre, const char* nom) {
    return GroupeOutils(enPlace ? QString() : QString::fromUtf8(titre), nom, parent);
  };
  auto bouton = [&](QGroupBox* g, const TBouton& b, bool basculant = true) {
    return BoutonOutil(g, QString::fromUtf8(b.Texte),
                       QString::fromUtf8(enPlace ? b.HintEnPlace : b.HintParTemps),
                       enPlace ? b.NomEnPlace : b.NomParTemps, basculant);
  };
  auto exclusifs = [this](std::initializer_list<QToolButton*> boutons) {
    // Owned by the bar; in an exclusive group, checking one button unchecks the others.
    auto* g = new QButtonGroup(this);
    g->setExclusive(true);
    for (QToolButton* b : boutons) g->addButton(b);
  };

  gbFormes = groupe("Forme", "gbFormes");
  for (std::size_t f = 0; f < kFormes.size(); ++f) {
    // Form buttons are checkable only in place; in the by-tense style they are plain buttons.
    sbFormes[f] = bouton(gbFormes, kFormes[f], enPlace);
    const int forme = static_cast<int>(f);
    connect(sbFormes[f], &QToolButton::clicked, this, [this, forme] { emit FormeDemandee(forme); });
  }
  if (enPlace) exclusifs({sbFormes[0], sbFormes[1], sbFormes[2], sbFormes[3]});

  gbPronoms = groupe("Pronoms", "gbPronoms");
  sbGenrePronom = bouton(gbPronoms, kGenre);
  sbOrdrePronom = bouton(gbPronoms, kOrdre);
  connect(sbGenrePronom, &QToolButton::clicked, this, &TBarreCommandes::GenreDemande);
  connect(sbOrdrePronom, &QToolButton::clicked, this, &TBarreCommandes::OrdreDemande);

  gbVoix = groupe("Voix", "gbVoix");
  for (std::size_t v = 0; v < kVoix.size(); ++v) {
    sbVoix[v] = bouton(gbVoix, kVoix[v]);
    const TVoix voix = static_cast<TVoix>(v);
    connect(sbVoix[v], &QToolButton::clicked, this, [this, voix] { emit VoixDemandee(voix); });
  }
  exclusifs({sbVoix[0], sbVoix[1], sbVoix[2]});

  gbAux = groupe("Auxiliaire", "gbAux");
  sbAvoir = bouton(gbAux, kAvoir);
  sbEtre = bouton(gbAux, kEtre);
  exclusifs({sbAvoir, sbEtre});
  connect(sbAvoir, &QToolButton::clicked, this, [this] { emit AuxiliaireDemande(auxAvoir); });
  connect(sbEtre, &QToolButton::clicked, this, [this] { emit AuxiliaireDemande(auxEtre); });
}

// setChecked emits toggled and not clicked, and every connection here listens to clicked, so
// setting the buttons emits no request.
void TBarreCommandes::Regler(const TEtatVue& etat) {
  const TMoteurCnj& m = etat.Moteur();
  const TCommandesVue c = etat.Commandes();
  gbAux->setVisible(c.Auxiliaire);
  gbVoix->setVisible(c.Voix);
  sbVoix[vPassive]->setVisible(c.Passif);
  sbVoix[vPassive]->setEnabled(c.Passif);
  sbVoix[vPronominale]->setVisible(c.Pronominal);
  sbVoix[vPronominale]->setEnabled(c.Pronominal);
  sbGenrePronom->setVisible(c.Genre);

  for (std::size_t v = 0; v < sbVoix.size(); ++v) sbVoix[v]->setChecked(m.Voix == static_cast<TVoix>(v));
  const bool actif = m.Voix == vActive;
  sbAvoir->setVisible(actif);
  // Outside the active voice, avoir is hidden and être stays down. Example: with the passive
  // voice, actif is false, so sbEtre is checked.
  const bool avoir = actif && m.VerbeCourant.VbEmploi.VbAux == auxAvoir;
  sbAvoir->setChecked(avoir);
  sbEtre->setChecked(!avoir);
  sbGenrePronom->setChecked(m.GenrePronom == 3);
  sbOrdrePronom->setChecked(etat.OrdrePronom() == 0);
  if (style_ == TStyle::EnPlace) sbFormes[static_cast<std::size_t>(etat.Forme())]->setChecked(true);
}

// Aucune and MenuVues emit nothing; the view acts on the menu key itself.
void TBarreCommandes::Executer(TCommande c) {
  switch (c) {
    case TCommande::Avoir: emit AuxiliaireDemande(auxAvoir); break;
    case TCommande::Etre: emit AuxiliaireDemande(auxEtre); break;
    case TCommande::Actif: emit VoixDemandee(vActive); break;
    case TCommande::Passif: emit VoixDemandee(vPassive); break;
    case TCommande::Pronominal: emit VoixDemandee(vPronominale); break;
    case TCommande::Affirmative: emit FormeDemandee(FpAffirmative); break;
    case TCommande::Negative: emit FormeDemandee(FpNegative); break;
    case TCommande::Interrogative: emit FormeDemandee(FpInterrogative); break;
    case TCommande::InterroNegative: emit FormeDemandee(FpInterroNegative); break;
    case TCommande::Genre: emit GenreDemande(); break;
    case TCommande::Ordre: emit OrdreDemande(); break;
    case TCommande::Aucune:
    case TCommande::MenuVues: break;
  }
}

}  // namespace rorur
