/*
 * Builds the worksheet dialog and turns its controls into a sheet. Three exclusive radio buttons
 * pick the exercise, a spin box the number of questions, and a digits-only field the seed.
 * Composer reads them, draws a seed from the clock when the field gives no number, takes the
 * stored options of that exercise and asks ComposerFiche for the sheet. Apercu and Exporter each
 * call Composer again and hand the sheet, wrapped by DocumentFiche, to TImpression. « Options… »
 * opens the shared options dialog on the exercise's own kind.
 */
#include "fenetres/exercices/FrmFiche.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "commun/Aide.h"
#include "commun/Impression.h"
#include "commun/MessageCentre.h"
#include "commun/Placement.h"
#include "commun/Texte.h"
#include "exercises/OptionsTest.h"
#include "exercises/Tirage.h"
#include "fenetres/exercices/FrmOptionTest.h"

namespace rorur {

namespace {

// Indexed by the value of TExerciceFiche in OuvrirOptions, so its order must follow Exercice()'s:
// conjuguer, identifier, classer.
constexpr std::array<TOptionTest, 3> kGenres = {otCn, otId, otCl};

// The lambdas capture the sheet by copy, so the document still holds it after the caller's
// optional is gone. Total counts the pages through PagesFiche. Peindre paints the whole sheet in
// one call, ignores the page filter it is given, and always reports success. The seed goes into
// the complement so that a printed sheet can be drawn again.
TDocumentAImprimer DocumentFiche(const TFiche& fiche) {
  TDocumentAImprimer d;
  d.Titre = Q(fiche.Titre);
  d.Orientation = QPageLayout::Portrait;
  d.Complement = QStringLiteral("graine %1").arg(fiche.Graine);
  d.Total = [fiche](TDocument& doc) { return doc.PagesFiche(fiche); };
  d.Peindre = [fiche](TDocument& doc, const std::function<bool(std::size_t)>&) {
    doc.Fiche(fiche);
    return true;
  };
  return d;
}

}  // namespace

TFrmFiche::TFrmFiche(const TLexique& lexique, TOptionsProgramme& options, TFrmOptionTest* optionsTest,
                     QWidget* parent)
    : QDialog(parent), lexique_(lexique), options_(options), optionsTest_(optionsTest) {
  setObjectName(QStringLiteral("FrmFiche"));
  setWindowTitle(Titre);
  TAide::DefinirContexte(this, 81);

  auto* racine = new QVBoxLayout(this);
  auto* gbExercice = new QGroupBox(QStringLiteral("Exercice"), this);
  gbExercice->setObjectName(QStringLiteral("gbExercice"));
  auto* le = new QVBoxLayout(gbExercice);
  // The button group makes the three radio buttons exclusive.
  auto* groupe = new QButtonGroup(this);
  const std::array<QString, 3> textes = {
      QStringLiteral("&Conjuguer : un verbe, un temps, une personne"),
      QStringLiteral("&Identifier : l'infinitif, le mode, le temps, la personne"),
      QStringLiteral("C&lasser : le groupe de chaque verbe")};
  const std::array<const char*, 3> noms = {"rdConjuguer", "rdIdentifier", "rdClasser"};
  for (std::size_t i = 0; i < rdExercice.size(); ++i) {
    rdExercice[i] = new QRadioButton(textes[i], gbExercice);
    rdExercice[i]->setObjectName(QString::fromLatin1(noms[i]));
    groupe->addButton(rdExercice[i]);
    le->addWidget(rdExercice[i]);
  }
  // The opening choice matches the fallback of Exercice().
  rdExercice[0]->setChecked(true);
  racine->addWidget(gbExercice);

  auto* formulaire = new QFormLayout;
  spQuestions = new QSpinBox(this);
  spQuestions->setObjectName(QStringLiteral("spQuestions"));
  spQuestions->setRange(QuestionsFicheMin, QuestionsFicheMax);
  spQuestions->setValue(20);
  formulaire->addRow(
      QStringLiteral("&Nombre de questions (%1 à %2) :").arg(QuestionsFicheMin).arg(QuestionsFicheMax),
      spQuestions);
  edGraine = new QLineEdit(this);
  edGraine->setObjectName(QStringLiteral("edGraine"));
  edGraine->setPlaceholderText(QStringLiteral("au hasard"));
  edGraine->setMaxLength(10);
  // Up to ten digits are accepted, but a value above 4294967295 makes toUInt fail in Composer, and
  // a clock seed then replaces it.
  edGraine->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), edGraine));
  edGraine->setToolTip(
      QStringLiteral("La même graine redonne la même fiche ; vide, une graine est tirée et écrite ici"));
  formulaire->addRow(QStringLiteral("&Graine :"), edGraine);
  racine->addLayout(formulaire);

  lbOptions = new QLabel(
      QStringLiteral(
          "Les questions suivent les options de l'exercice telles qu'elles sont. La fiche porte une "
          "ligne pour le nom et la date, puis le corrigé à partir d'une nouvelle page."),
      this);
  lbOptions->setObjectName(QStringLiteral("lbOptions"));
  lbOptions->setWordWrap(true);
  racine->addWidget(lbOptions);

  auto* boutons = new QHBoxLayout;
  // Every button is created without auto-default, so only btnApercu, made default below, answers
  // Enter.
  auto bouton = [&](const QString& texte, const char* nom) {
    auto* b = new QPushButton(texte, this);
    b->setObjectName(QString::fromLatin1(nom));
    b->setAutoDefault(false);
    boutons->addWidget(b);
    return b;
  };
  btnOptions = bouton(QStringLiteral("&Options…"), "btnOptions");
  boutons->addStretch(1);
  btnApercu = bouton(QStringLiteral("&Aperçu et impression…"), "btnApercu");
  btnExporter = bouton(QStringLiteral("E&xporter en PDF…"), "btnExporter");
  btnFermer = bouton(QStringLiteral("&Fermer"), "btnFermer");
  btnApercu->setDefault(true);
  // Without an options dialog the button stays disabled.
  btnOptions->setEnabled(optionsTest_ != nullptr);
  racine->addLayout(boutons);

  connect(btnOptions, &QPushButton::clicked, this, &TFrmFiche::OuvrirOptions);
  connect(btnApercu, &QPushButton::clicked, this, &TFrmFiche::Apercu);
  connect(btnExporter, &QPushButton::clicked, this, &TFrmFiche::Exporter);
  connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
  AppliquerEtatNormal(this);
}

TExerciceFiche TFrmFiche::Exercice() const {
  if (rdExercice[1]->isChecked()) return TExerciceFiche::Identifier;
  if (rdExercice[2]->isChecked()) return TExerciceFiche::Classer;
  return TExerciceFiche::Conjuguer;
}

// An empty or unparsable seed field makes ok false. The clock seed is then written back into the
// field, so the exported file name and the printed complement both show it. A failed draw shows
// one message and returns nothing. An incomplete draw still returns the shorter sheet. For
// example, 30 questions asked with only 12 verbs to classify gives a message naming 12 and a sheet
// of 12.
std::optional<TFiche> TFrmFiche::Composer() {
  bool ok = false;
  std::uint32_t graine = edGraine->text().toUInt(&ok);
  if (!ok) {
    graine = GraineHorloge();
    edGraine->setText(QString::number(graine));
  }
  const TExerciceFiche ex = Exercice();
  const TParamTest& param =
      OptionsFiche(ex, options_.ParamTestCl, options_.ParamTestId, options_.ParamTestCn);
  const TResultatFiche r =
      ComposerFiche(lexique_, options_.NouvOrtho, ex, param, spQuestions->value(), graine);
  if (r.Code != TirageReussi) {
    MessageCentre(Q(MsgAucunVerbeOptions));
    return std::nullopt;
  }
  if (r.Incomplete)
    MessageCentre(
        QStringLiteral("Les options ne laissent que %1 verbes à classer : la fiche n'en compte pas plus.")
            .arg(r.Fiche.Questions.size()));
  return r.Fiche;
}

void TFrmFiche::Apercu() {
  if (const auto f = Composer()) TImpression::Apercu(this, DocumentFiche(*f));
}

void TFrmFiche::Exporter() {
  // The seed is read after Composer, so it is the seed that was actually used.
  if (const auto f = Composer())
    TImpression::ExporterPdf(this, NomDeFichier(Q(f->Titre) + QStringLiteral(" ") + edGraine->text()),
                             DocumentFiche(*f));
}

void TFrmFiche::OuvrirOptions() {
  // optionsTest_ can be null; the button is disabled in that case.
  if (optionsTest_) optionsTest_->Ouvrir(kGenres[static_cast<std::size_t>(Exercice())], this);
}

}  // namespace rorur
