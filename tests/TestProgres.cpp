// « Mes progrès » and the review in the windows, on the offscreen platform:
// the window opened from the Test menu over a history of known answers, its
// export and its erasing with a confirmation that names what is lost; an
// exercise that records its answers and reviews a past mistake; the
// preference that stops the recording; the hint of the weekly curve.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include "BancFenetres.h"
#include "commun/Aide.h"
#include "commun/Texte.h"
#include "core/HorlogeMurale.h"
#include "fenetres/consultation/FrmPref.h"
#include "fenetres/exercices/FrmProgres.h"
#include "fenetres/exercices/FrmTestCn.h"
#include "fenetres/exercices/GraphiqueSemaines.h"

using namespace rorur;
using rorur::test::attentes;
using rorur::test::QuandModale;
using rorur::test::Taper;
using rorur::test::TBancPrincipal;

namespace {

// One day as 24 × 3600 × 1000; the tests subtract it from InstantSysteme() and expect the date two
// days back, so instants are counted in milliseconds.
constexpr std::int64_t kJour = 86'400'000;

// Builds one recorded answer of the otCn exercise, group 1, typed reply "x". A right verdict gets
// diagnostic 0 and no error kind; any other verdict gets diagnostic 13 and TGenreErreur::Autre, so
// every wrong answer made here counts as a mistake of the same kind.
TReponseNotee Note(const char* verbe, int temps, int personne, TVerdict verdict, std::int64_t instant) {
  TReponseNotee n;
  n.Instant = instant;
  n.Exercice = otCn;
  n.Verbe = verbe;
  n.Groupe = 1;
  n.Temps = temps;
  n.Personne = personne;
  n.Reponse = "x";
  n.Verdict = verdict;
  n.Diagnostic = verdict == TVerdict::Juste ? 0 : 13;
  n.Genre = verdict == TVerdict::Juste ? TGenreErreur::Aucune : TGenreErreur::Autre;
  return n;
}

// The main window with a history in its own folder; `avant` fills the
// history before the program starts.
struct TBanc : TBancPrincipal {
  std::string chemin;
  // The path is set before Creer so that the program opens its history at this file. `avant`
  // writes through a THistorique of its own, which is destroyed at the end of the if block before
  // Creer runs, so the program's instance opens a file already filled. If Creer fails, the window
  // is never shown.
  explicit TBanc(const std::function<void(THistorique&)>& avant = {}) {
    chemin = (dossier.path() + QStringLiteral("/donnees/historique.sqlite")).toStdString();
    fichierHistorique = chemin;
    if (avant) {
      THistorique h(chemin, &boite);
      avant(h);
    }
    if (!Creer()) return;
    frm->show();
  }
  // The program's own history, the one its windows read and write; it dereferences what frm
  // returns, so it is used only after Creer has succeeded.
  THistorique& H() { return *frm->Historique(); }
};

// Three answers two days ago: aimer wrong twice (one mistake to review),
// finir right.
void TroisReponses(THistorique& h) {
  // The three answers are one second apart on the same day. Because aimer is wrong twice on the
  // same tense and person, the review holds one element for it, not two.
  const std::int64_t t = InstantSysteme() - 2 * kJour;
  h.Noter(Note("aimer", TpIndPre, pNous, TVerdict::Faux, t));
  h.Noter(Note("aimer", TpIndPre, pNous, TVerdict::Faux, t + 1000));
  h.Noter(Note("finir", TpIndImp, pJe, TVerdict::Juste, t + 2000));
}

}  // namespace

class TestProgres : public QObject {
  Q_OBJECT

 private slots:
  // Test mode sends QStandardPaths locations to test folders, so a run does not read or write the
  // user's real settings.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  // Each test gets a fresh `attentes` object, and cleanup deletes it and clears the pointer, so no
  // test shares one with the next.
  void init() { attentes = new QObject; }
  void cleanup() {
    delete attentes;
    attentes = nullptr;
  }

  void menuOuvreMesProgres() {
    TBanc b(TroisReponses);
    QVERIFY(b.frm->mmiProgres->isEnabled());
    QCOMPARE(b.frm->mmiProgres->text(), QStringLiteral("Mes &progrès"));
    bool vue = false;
    QString titre, resume, revision, fichier;
    int aide = -1, modes = -1;
    QStringList verbe, temps;
    // QuandModale is set up before the shortcut because the modal window blocks until it closes.
    // The handler copies what it sees into locals and closes the window; the comparisons run once
    // control returns.
    QuandModale<TFrmProgres>([&](TFrmProgres* f) {
      vue = true;
      titre = f->windowTitle();
      aide = TAide::ContexteDe(f);
      resume = f->lbResume->text();
      revision = f->lbRevision->text();
      fichier = f->lbFichier->text();
      modes = f->lvTemps->topLevelItemCount();
      const QTreeWidgetItem* ind = f->lvTemps->topLevelItem(0);
      temps = QStringList{ind->text(0), ind->text(1), ind->text(2), ind->child(0)->text(0),
                          ind->child(0)->text(2)};
      const QTreeWidgetItem* v = f->lvVerbes->topLevelItem(0);
      verbe = QStringList{v->text(0), v->text(1), v->text(2), v->text(3)};
      QCOMPARE(f->lvVerbes->topLevelItemCount(), 1);
      f->btnFermer->click();
    });
    // The shortcut reaches the main window only once it is active, hence the wait before Ctrl+M.
    b.frm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.frm.get()));
    QTest::keyClick(b.frm->windowHandle(), Qt::Key_M, Qt::ControlModifier);
    QVERIFY(vue);
    QCOMPARE(titre, QStringLiteral("Mes progrès"));
    QCOMPARE(aide, TFrmProgres::ContexteAide);
    const QString jour = Q(DateEnLettres(JourLocal(InstantSysteme() - 2 * kJour)));
    // One right answer out of three gives 1/3 = 33,3 %, written with a decimal comma and a
    // non-breaking space before the sign.
    QCOMPARE(resume, QStringLiteral("3 réponses le %1, 33,3\u00A0% de réussite.").arg(jour));
    // The two wrong aimer answers give one element to review, due today and sitting in box 1; none
    // is acquired yet.
    QCOMPARE(
        revision,
        QStringLiteral(
            "Révision des erreurs : 1 à revoir aujourd'hui ; boîtes 1 à 5 : 1, 0, 0, 0, 0 ; 0 acquise."));
    QVERIFY2(fichier.contains(QString::fromStdString(b.chemin)), qPrintable(fichier));
    QCOMPARE(modes, 1);
    // The Indicatif row covers all 3 answers at 33,3 %. Its Présent child is at 0,0 % because both
    // aimer answers in that tense were wrong; the right finir answer is in the imparfait.
    QCOMPARE(temps, (QStringList{"Indicatif", "3", "33,3\u00A0%", "Présent", "0,0\u00A0%"}));
    // Only one verb row is listed, aimer, with its two answers both wrong, although finir was
    // answered too.
    QCOMPARE(verbe, (QStringList{"aimer", "2", "2", "Le verbe n'est pas correctement écrit"}));
  }

  void exporterEnCsv() {
    TBanc b(TroisReponses);
    TFrmProgres f(b.H(), b.frm.get());
    const QString chemin = b.dossier.path() + QStringLiteral("/mes réponses.csv");
    // The file chooser is replaced by a lambda, so no dialog opens. The path holds a space and an
    // accented letter.
    f.ChoisirFichier = [&] { return chemin; };
    f.btnExporter->click();
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    // The export starts with the UTF-8 byte order mark, then the header row separated by
    // semicolons.
    QVERIFY(
        octets.startsWith("\xEF\xBB\xBF"
                          "date;heure;exercice;verbe;"));
    // Four CRLF line ends: the header plus one line for each of the three answers.
    QCOMPARE(octets.count("\r\n"), 4);
    QCOMPARE(b.boite.messages.value(0),
             QStringLiteral("Vos 3 réponses ont été exportées dans « %1 ».").arg(chemin));
    // Cancelled: nothing more.
    f.ChoisirFichier = [] { return QString(); };
    f.btnExporter->click();
    QCOMPARE(b.boite.messages.size(), 1);
  }

  void effacerApresConfirmation() {
    TBanc b(TroisReponses);
    TFrmProgres f(b.H(), b.frm.get());
    QVERIFY(f.btnEffacer->isEnabled());
    const QString jour = Q(DateEnLettres(JourLocal(InstantSysteme() - 2 * kJour)));
    const QString question =
        QStringLiteral(
            "Effacer l'historique supprime définitivement vos 3 réponses enregistrées le %1, et l'erreur qui "
            "attendait d'être révisée : « Mes progrès » repartira de zéro et la révision n'aura plus "
            "d'erreur à "
            "vous reposer.\rVoulez-vous effacer l'historique ?")
            .arg(jour);
    // The test box answers the coming question with Non, so the history keeps its 3 answers. The
    // question names the count, the day and the mistake that was waiting for review.
    b.boite.reponses = {TBouton::Non};
    f.btnEffacer->click();
    QCOMPARE(b.boite.messages.value(0), question);
    QCOMPARE(b.H().Contenu().Reponses, 3);
    // Answered Oui, both the answers and the review elements are erased. With nothing left, the
    // summary says so and Export and Erase are disabled.
    b.boite.reponses = {TBouton::Oui};
    f.btnEffacer->click();
    QCOMPARE(b.H().Contenu().Reponses, 0);
    QCOMPARE(b.H().Contenu().ElementsRevision, 0);
    QCOMPARE(f.lbResume->text(), QStringLiteral("Aucune réponse enregistrée pour le moment."));
    QVERIFY(!f.btnEffacer->isEnabled());
    QVERIFY(!f.btnExporter->isEnabled());
    QCOMPARE(f.lvVerbes->topLevelItemCount(), 0);
  }

  void exerciceEnregistreEtRevise() {
    TBanc b(TroisReponses);
    bool vue = false, revisionOfferte = false;
    QString question, statut, apresRevision;
    QuandModale<TFrmTestCn>([&](TFrmTestCn* f) {
      vue = true;
      // Review is offered, enabled but not yet pressed, because the history holds one mistake due
      // today.
      revisionOfferte = f->btnRevision->isEnabled() && !f->btnRevision->isChecked();
      // A wrong answer is recorded.
      Taper(f->EdFlechir, QStringLiteral("zzz"));
      f->btnCorrection->click();
      // The review asks the mistake of two days ago at once.
      f->btnRevision->click();
      question = f->PnlInfinitif->text() + QLatin1Char('|') + f->PnlTemps->text() + QLatin1Char('|') +
                 f->PnlPersonne->text();
      statut = f->LigneStatut->text();
      Taper(f->EdFlechir, QStringLiteral("nous aimons"));
      f->btnCorrection->click();
      // Nothing else is due: the usual draw, and the button goes up.
      f->btnCorrection->click();
      apresRevision = f->LigneStatut->text();
      QVERIFY(!f->btnRevision->isChecked());
      f->btnQuit->click();
    });
    b.frm->Exercer(otCn);
    QVERIFY(vue);
    QVERIFY(revisionOfferte);
    QCOMPARE(question, QStringLiteral("aimer|Présent|1° personne du pluriel"));
    QVERIFY2(statut.startsWith(QStringLiteral("Révision de vos erreurs. ")), qPrintable(statut));
    QCOMPARE(apresRevision,
             QStringLiteral("Plus d'erreur à réviser aujourd'hui : question tirée comme d'habitude."));
    // Two answers are added to the 3 from before: the wrong "zzz" and the right review answer.
    QCOMPARE(b.H().Contenu().Reponses, 5);
    const auto boites = b.H().Boites(otCn);
    const auto aimer = std::find_if(boites.begin(), boites.end(), [](const auto& e) {
      return e.first.Verbe == "aimer" && e.first.Temps == TpIndPre;
    });
    QVERIFY(aimer != boites.end());
    // The right answer to the reviewed mistake moves aimer au présent from box 1 to box 2.
    QCOMPARE(aimer->first.Boite, 2);
  }

  void preferenceCoupeLEnregistrement() {
    TBanc b(TroisReponses);
    QuandModale<TFrmPref>([&](TFrmPref* p) {
      QVERIFY(p->ChkOptHistorique->isChecked());
      // The history box lives on page 1 of the preferences and is checked when history is on.
      p->pgcPreference->setCurrentIndex(1);
      QVERIFY(p->ChkOptHistorique->isVisible());
      p->ChkOptHistorique->setChecked(false);
      p->btnValidateClick();
    });
    b.frm->mmiPreference->trigger();
    // Unchecking sets PrSansHistorique to 1 and turns the history off: no review is offered, and
    // the wrong answer that follows is not recorded.
    QCOMPARE(b.options.PrSansHistorique, 1);
    QVERIFY(!b.H().Actif());
    bool revisionOfferte = true;
    QuandModale<TFrmTestCn>([&](TFrmTestCn* f) {
      revisionOfferte = f->btnRevision->isEnabled();
      Taper(f->EdFlechir, QStringLiteral("zzz"));
      f->btnCorrection->click();
      f->btnQuit->click();
    });
    b.frm->Exercer(otCn);
    QVERIFY(!revisionOfferte);
    QCOMPARE(b.H().Contenu().Reponses, 3);  // kept, and nothing added
    // Back on: the preference is saved with the others.
    QuandModale<TFrmPref>([&](TFrmPref* p) {
      QVERIFY(!p->ChkOptHistorique->isChecked());
      p->ChkOptHistorique->setChecked(true);
      p->btnValidateClick();
    });
    b.frm->mmiPreference->trigger();
    // Checking the box again resets the preference to 0 and the history comes back on, still
    // holding its 3 answers.
    QCOMPARE(b.options.PrSansHistorique, 0);
    QVERIFY(b.H().Actif());
  }

  void bulleDuGraphique() {
    TGraphiqueSemaines g;
    // A fixed size keeps the placement of the points, and so the pixel checks below, the same on
    // every run.
    g.resize(500, 260);
    const std::int64_t lundi = JourDeDate({2024, 3, 4});
    // Day numbers from JourDeDate: lundi + 14 is the Monday two weeks on. Its pairs are answers
    // and right answers, so {2, 1} gives 50,0 % and {40, 30} gives 75,0 %.
    g.DefinirSemaines({{lundi, {2, 1}}, {lundi + 14, {40, 30}}});
    QCOMPARE(g.Bulle(g.Point(0).toPoint()),
             QStringLiteral("Semaine du 4 mars 2024 : 2 réponses, 50,0\u00A0% de réussite"));
    // The hint still appears a few pixels away from a point, here 3 to the right and 2 down; the
    // corner (0, 0) is near no point and gives an empty string.
    QCOMPARE(g.Bulle(g.Point(1).toPoint() + QPoint(3, 2)),
             QStringLiteral("Semaine du 18 mars 2024 : 40 réponses, 75,0\u00A0% de réussite"));
    QVERIFY(g.Bulle(QPoint(0, 0)).isEmpty());
    // The later week lies right of the earlier one, its higher rate above it.
    QVERIFY(g.Point(1).x() > g.Point(0).x() + 100);
    QVERIFY(g.Point(1).y() < g.Point(0).y());
  }
};

// QTEST_MAIN supplies main with a QApplication; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestProgres)
#include "TestProgres.moc"
