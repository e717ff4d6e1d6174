/*
 * Builds the « Mes progrès » dialog over a THistorique and a wall clock. The constructor lays out
 * two summary labels, a tab widget holding the weekly chart and three tree lists, a file label and
 * three buttons, then calls Actualiser. Actualiser is where the history is read: it takes one
 * summary at the clock's current instant, keeps it in resume_, refills every label and list from
 * scratch and enables the buttons from the history's state. Export and erase both act on the
 * history. Erasing asks first, then calls Actualiser so the view matches the emptied history.
 */
#include "fenetres/exercices/FrmProgres.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "commun/Aide.h"
#include "commun/Placement.h"
#include "commun/Texte.h"
#include "core/Messages.h"
#include "fenetres/exercices/GraphiqueSemaines.h"

namespace rorur {

namespace {

// Makes a list that cannot be selected in: flat rows, the first column stretching and the others
// sized to their contents; a caller may change the resize modes afterwards, as lvVerbes does.
QTreeWidget* Liste(const QStringList& colonnes, const char* nom, QWidget* parent) {
  auto* l = new QTreeWidget(parent);
  l->setObjectName(QString::fromLatin1(nom));
  l->setHeaderLabels(colonnes);
  l->setRootIsDecorated(false);
  l->setUniformRowHeights(true);
  // Rows cannot be selected, but StrongFocus still lets the list take keyboard focus, so it can be
  // scrolled from the keyboard.
  l->setSelectionMode(QAbstractItemView::NoSelection);
  l->setFocusPolicy(Qt::StrongFocus);
  l->header()->setStretchLastSection(false);
  l->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  // Starts at 1 because column 0 has just been set to Stretch.
  for (int c = 1; c < colonnes.size(); ++c)
    l->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  return l;
}

// A row "label, answers, success"; numbers on the right, in French.
QTreeWidgetItem* Ligne(const QString& libelle, const TTaux& t, QTreeWidgetItem* parent = nullptr) {
  // With a parent the row is attached at construction; without one the caller must insert it, as
  // EnTete does with addTopLevelItem.
  auto* i = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem;
  i->setText(0, libelle);
  i->setText(1, Q(NombreFrancais(t.Reponses)));
  i->setText(2, Q(PourcentageFrancais(t.Pourcentage())));
  i->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  i->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  return i;
}

// A bold top-level row. With a TTaux it also carries the numbers (a mood in lvTemps); without one
// it carries only the title (a section heading in lvGroupes). The font is set on every column so
// the numbers are bold too.
QTreeWidgetItem* EnTete(QTreeWidget* l, const QString& texte, const TTaux* t = nullptr) {
  auto* i = t ? Ligne(texte, *t) : new QTreeWidgetItem(QStringList{texte});
  QFont gras = l->font();
  gras.setBold(true);
  for (int c = 0; c < l->columnCount(); ++c) i->setFont(c, gras);
  l->addTopLevelItem(i);
  return i;
}

}  // namespace

TFrmProgres::TFrmProgres(THistorique& historique, QWidget* parent, THorlogeMurale horloge)
    : QDialog(parent), historique_(historique), horloge_(std::move(horloge)) {
  setObjectName(QStringLiteral("FrmProgres"));
  setWindowTitle(Titre);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  // Attaches the help context, the same ContexteAide the message boxes of this dialog use.
  TAide::DefinirContexte(this, ContexteAide);

  lbResume = new QLabel(this);
  lbResume->setObjectName(QStringLiteral("lbResume"));
  QFont gras = lbResume->font();
  gras.setBold(true);
  // The summary is bold and one point larger than the dialog's font.
  gras.setPointSizeF(gras.pointSizeF() + 1);
  lbResume->setFont(gras);
  lbResume->setWordWrap(true);
  lbRevision = new QLabel(this);
  lbRevision->setObjectName(QStringLiteral("lbRevision"));
  lbRevision->setWordWrap(true);

  pgcProgres = new QTabWidget(this);
  pgcProgres->setObjectName(QStringLiteral("pgcProgres"));
  grSemaines = new TGraphiqueSemaines(pgcProgres);
  pgcProgres->addTab(grSemaines, QStringLiteral("&Semaines"));
  lvTemps = Liste({QStringLiteral("Mode et temps"), QStringLiteral("Réponses"), QStringLiteral("Réussite")},
                  "lvTemps", pgcProgres);
  pgcProgres->addTab(lvTemps, QStringLiteral("Modes et &temps"));
  lvGroupes = Liste({QStringLiteral("Exercice, groupe, forme de phrase"), QStringLiteral("Réponses"),
                     QStringLiteral("Réussite")},
                    "lvGroupes", pgcProgres);
  pgcProgres->addTab(lvGroupes, QStringLiteral("&Groupes et formes"));
  lvVerbes = Liste({QStringLiteral("Verbe"), QStringLiteral("Erreurs"), QStringLiteral("Réponses"),
                    QStringLiteral("Erreur la plus fréquente")},
                   "lvVerbes", pgcProgres);
  // Overrides the defaults set by Liste: the verb column fits its text and the last column, the
  // most frequent mistake, takes the spare width.
  lvVerbes->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  lvVerbes->header()->setSectionResizeMode(3, QHeaderView::Stretch);
  pgcProgres->addTab(lvVerbes, QStringLiteral("&Verbes les plus manqués"));

  lbFichier = new QLabel(this);
  lbFichier->setObjectName(QStringLiteral("lbFichier"));
  lbFichier->setWordWrap(true);
  lbFichier->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The placeholder colour makes the file path read as secondary information.
  lbFichier->setForegroundRole(QPalette::PlaceholderText);

  btnExporter = new QPushButton(QStringLiteral("&Exporter (CSV)"), this);
  btnExporter->setObjectName(QStringLiteral("btnExporter"));
  btnExporter->setToolTip(QStringLiteral("Toutes vos réponses dans un fichier pour un tableur"));
  btnEffacer = new QPushButton(QStringLiteral("E&ffacer l'historique"), this);
  btnEffacer->setObjectName(QStringLiteral("btnEffacer"));
  btnFermer = new QPushButton(QStringLiteral("Fe&rmer"), this);
  btnFermer->setObjectName(QStringLiteral("btnFermer"));
  // Fermer is the default button; the other two lose autoDefault so Enter, pressed while either
  // has focus, still closes instead of exporting or erasing.
  btnFermer->setDefault(true);
  for (QPushButton* b : {btnExporter, btnEffacer}) b->setAutoDefault(false);
  connect(btnExporter, &QPushButton::clicked, this, &TFrmProgres::btnExporterClick);
  connect(btnEffacer, &QPushButton::clicked, this, &TFrmProgres::btnEffacerClick);
  connect(btnFermer, &QPushButton::clicked, this, &QDialog::accept);

  auto* boutons = new QHBoxLayout;
  boutons->addWidget(btnExporter);
  boutons->addWidget(btnEffacer);
  boutons->addStretch(1);
  boutons->addWidget(btnFermer);
  auto* racine = new QVBoxLayout(this);
  racine->addWidget(lbResume);
  racine->addWidget(lbRevision);
  racine->addWidget(pgcProgres, 1);
  racine->addWidget(lbFichier);
  racine->addLayout(boutons);

  // The default path prompt is a native save dialog opened on a suggested file in the home folder;
  // a test can put its own function here. An empty result means cancelled, which btnExporterClick
  // checks.
  ChoisirFichier = [this] {
    return QFileDialog::getSaveFileName(this, QStringLiteral("Exporter l'historique"),
                                        QDir::home().filePath(QStringLiteral("historique-rorur.csv")),
                                        QStringLiteral("Fichiers CSV (*.csv)"));
  };

  // Filled before resizing and centring, so the dialog is complete the first time it is shown.
  Actualiser();
  resize(QSize(680, 520));
  CentrerSur(this);
}

void TFrmProgres::Actualiser() {
  // One summary per refresh, taken at horloge_'s instant; resume_ keeps it for btnExporterClick,
  // which quotes its answer count.
  resume_ = historique_.Resume(horloge_());
  const TResumeProgres& r = resume_;
  lbResume->setText(Q(PhraseResume(r)));
  lbRevision->setText(Q(PhraseRevision(r)));

  QString fichier =
      QStringLiteral("Fichier de l'historique : %1").arg(QString::fromStdString(historique_.Chemin()));
  // The suffix explains why answers may not be recorded: a read-only or unavailable file, or, in
  // any other state, recording switched off in the preferences.
  switch (historique_.Etat()) {
    case TEtatHistorique::LectureSeule:
      fichier += QStringLiteral(" (lu sans être modifié : vos réponses n'y sont pas enregistrées)");
      break;
    case TEtatHistorique::Indisponible: fichier += QStringLiteral(" (inaccessible)"); break;
    default:
      if (!historique_.Actif())
        fichier +=
            QStringLiteral(" — l'enregistrement de vos réponses est désactivé (Préférences, onglet Tests)");
      break;
  }
  lbFichier->setText(fichier);
  // Erasing needs the file open and something to lose. For example, 0 answers with 2 items due
  // still enables it. Export needs at least one answer, whatever the state.
  const bool modifiable = historique_.Etat() == TEtatHistorique::Ouvert;
  btnEffacer->setEnabled(modifiable && r.Total.Reponses + r.Dus + r.Acquis > 0);
  btnExporter->setEnabled(r.Total.Reponses > 0);

  grSemaines->DefinirSemaines(r.Semaines);

  // Moods, each with its tenses.
  lvTemps->clear();
  // One bold row for each mood that has answers, with its tenses under it. ModeDuTemps picks the
  // tenses belonging to mood m, and a tense with no answer gets no row.
  for (int m = 0; m < static_cast<int>(r.ParMode.size()); ++m) {
    if (r.ParMode[static_cast<std::size_t>(m)].Reponses == 0) continue;
    QTreeWidgetItem* mode =
        EnTete(lvTemps, Q(LibModes[static_cast<std::size_t>(m)]), &r.ParMode[static_cast<std::size_t>(m)]);
    for (int t = 0; t < NbTemps; ++t)
      if (ModeDuTemps(t) == m && r.ParTemps[static_cast<std::size_t>(t)].Reponses > 0)
        Ligne(Q(LibTempsMode[static_cast<std::size_t>(t)].Temps), r.ParTemps[static_cast<std::size_t>(t)],
              mode);
  }
  // Everything is expanded and then the expand arrows are hidden, so the tenses always show under
  // their mood.
  lvTemps->expandAll();
  lvTemps->setRootIsDecorated(false);

  lvGroupes->clear();
  // A heading is added only when the first non-empty entry is met, so a section whose n entries
  // all have 0 answers shows nothing. debut points to n consecutive rates.
  auto section = [&](const QString& titre, const TTaux* debut, int n, auto libelle) {
    QTreeWidgetItem* s = nullptr;
    for (int i = 0; i < n; ++i) {
      if (debut[i].Reponses == 0) continue;
      if (!s) s = EnTete(lvGroupes, titre);
      Ligne(Q(libelle(i)), debut[i], s);
    }
  };
  section(QStringLiteral("Exercices"), r.ParExercice.data(), 3,
          [](int i) { return LibelleExerciceProgres(i); });
  // ParGroupe is indexed 0 to 2, but the groups are labelled 1 to 3, hence i + 1.
  section(QStringLiteral("Groupes"), r.ParGroupe.data(), 3,
          [](int i) { return LibelleGroupeProgres(i + 1); });
  section(QStringLiteral("Formes de phrase"), r.ParForme.data(), 4,
          [](int i) { return LibelleFormeProgres(i); });
  lvGroupes->expandAll();

  // Rows appear in the order of VerbesManques, with no bold heading rows.
  lvVerbes->clear();
  for (const TVerbeManque& v : r.VerbesManques) {
    auto* i = new QTreeWidgetItem(lvVerbes);
    i->setText(0, Q(v.Verbe));
    i->setText(1, Q(NombreFrancais(v.Erreurs)));
    i->setText(2, Q(NombreFrancais(v.Reponses)));
    i->setText(3, Q(LibelleErreur(v)));
    i->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    i->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  }
}

void TFrmProgres::btnExporterClick() {
  // A missing hook counts as a cancel.
  const QString chemin = ChoisirFichier ? ChoisirFichier() : QString();
  if (chemin.isEmpty()) return;
  // The history's own message says why, when it could not be written.
  if (historique_.ExporterCsv(chemin.toStdString()))
    BoiteMessages().Afficher(
        W(QStringLiteral("Vos %1 réponses ont été exportées dans « %2 ».")
              .arg(Q(NombreFrancais(resume_.Total.Reponses)), QDir::toNativeSeparators(chemin))),
        TBoutons::Ok, ContexteAide);
}

// Builds a phrase naming what would be lost. With 12 answers over two days and 3 errors due, it
// reads "vos 12 réponses enregistrées du X au Y, et les 3 erreurs qui attendaient d'être
// révisées". With a single answer on one day, it reads "votre réponse enregistrée le X".
void TFrmProgres::btnEffacerClick() {
  const TContenuHistorique c = historique_.Contenu();
  QString perdu;
  if (c.Reponses > 0) {
    perdu = c.Reponses == 1
                ? QStringLiteral("votre réponse enregistrée ")
                : QStringLiteral("vos %1 réponses enregistrées ").arg(Q(NombreFrancais(c.Reponses)));
    perdu += c.PremierJour == c.DernierJour
                 ? QStringLiteral("le %1").arg(Q(DateEnLettres(c.PremierJour)))
                 : QStringLiteral("du %1 au %2")
                       .arg(Q(DateEnLettres(c.PremierJour)), Q(DateEnLettres(c.DernierJour)));
  }
  if (c.ElementsRevision > 0) {
    if (!perdu.isEmpty()) perdu += QStringLiteral(", et ");
    perdu += c.ElementsRevision == 1 ? QStringLiteral("l'erreur qui attendait d'être révisée")
                                     : QStringLiteral("les %1 erreurs qui attendaient d'être révisées")
                                           .arg(Q(NombreFrancais(c.ElementsRevision)));
  }
  // Nothing to lose: no question is asked and nothing is erased.
  if (perdu.isEmpty()) return;
  const QString question =
      QStringLiteral(
          "Effacer l'historique supprime définitivement %1 : « Mes progrès » repartira de zéro "
          "et la révision n'aura plus d'erreur à vous reposer.\rVoulez-vous effacer "
          "l'historique ?")
          .arg(perdu);
  // Any answer other than Oui leaves the history untouched.
  if (BoiteMessages().Afficher(W(question), TBoutons::OuiNon, ContexteAide) != TBouton::Oui) return;
  historique_.Effacer();
  // Refreshing after the erase brings the labels and lists up to date and disables Effacer and
  // Exporter.
  Actualiser();
}

}  // namespace rorur
