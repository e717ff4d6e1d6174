// The infinitive search window on the offscreen platform: a form typed (with
// or without its pronouns) and what is found, the details and their colours,
// the messages, what the box refuses, the conjugation of the verb found, the
// view menu, the special characters and the main window that follows.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>
#include <array>

#include "commun/BarreCaracteres.h"
#include "commun/EditVerbe.h"
#include "commun/MenuVues.h"
#include "commun/Placement.h"
#include "commun/Texte.h"
#include "consultation/Lancement.h"
#include "engine/FlechirVb.h"
#include "fenetres/consultation/FrmFlechir.h"
#include "fenetres/consultation/FrmSelVb.h"
#include "fenetres/consultation/VueConjugaison.h"
#include "fenetres/identification/FrmDesToInf.h"
#include "fenetres/principale/FrmRorur.h"

#include "BancFenetres.h"

using namespace rorur;
using namespace rorur::test;

namespace {

// A conjugation view that notes the verb the launch gave it.
class TVueTemoin : public TVueConjugaison {
 public:
  // Passes the view number, the options and the parent straight to TVueConjugaison, so the witness
  // is built exactly like a real view and can be installed in its place with DefinirVue.
  TVueTemoin(int numero, TOptionsProgramme& options, QWidget* parent)
      : TVueConjugaison(numero, options, parent) {}
  // Counts calls to Activer. The tests add this up over all three witnesses to prove that one
  // launch opened one view and no other.
  int ouvertures = 0;
  // The verb the engine holds as current at the moment of activation, read then because the engine
  // may move on afterwards.
  QString verbe;
  TVoix voix = vActive;
  // FrmCaller as it stood when the view was activated; the tests expect the main window here, not
  // the search window.
  QWidget* retour = nullptr;

 protected:
  // Records what the launch handed over, then closes itself without showing anything a test would
  // have to dismiss.
  void Activer() override {
    ++ouvertures;
    verbe = Q(Moteur().VerbeCourant.VbNom.Vue());
    voix = Moteur().Voix;
    retour = FrmCaller;
    // The reject is queued with a zero delay, so it runs from the event loop after Activer returns
    // and ends the view's run instead of leaving it open.
    QTimer::singleShot(0, this, &QDialog::reject);
  }
};

// The search window over the main window.
struct TBanc : TBancPrincipal {
  // Every helper and test reaches the search window through the main window that owns it, so they
  // all work on the same instance that the menu opens.
  TFrmDesToInf* Rech() const { return frm->FrmDesToInf; }

  // The search window shown as the menu shows it, but not modally, so that
  // the test goes on.
  void Montrer() {
    // A fixed position gives the geometry checks in laFenetrePrincipaleSuit a known main-window
    // frame to start from.
    frm->move(200, 150);
    frm->show();
    // The tests compare the caller that a conjugation view receives with frm, and
    // rechercherOuvreLaFenetre shows the menu setting this same caller.
    Rech()->FrmCaller = frm.get();
    Rech()->show();
    Rech()->activateWindow();
    // Key clicks sent before the window is active could be lost, so the helper waits for
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(Rech()));
  }
  void Chercher(const QString& forme) {
    // Several tests search more than once on one window, so the old text is cleared first;
    // otherwise the new form would be typed after it.
    Rech()->EdDesToSearch->clear();
    Taper(Rech()->EdDesToSearch, forme);
    // Return launches the search. Callers read the list, the details and the messages right after
    // this call, so they rely on the search finishing before it returns.
    QTest::keyClick(Rech()->EdDesToSearch, Qt::Key_Return);
  }
  QStringList Liste() const {
    QStringList l;
    // Collects the item texts in row order, so comparisons check the order as well, for example
    // être before suivre in deuxVerbesTrouves.
    for (int i = 0; i < Rech()->LstBInf->count(); ++i) l << Rech()->LstBInf->item(i)->text();
    return l;
  }
};

// The detail colours by voice, as detailsColoresParVoix pairs them: green for active, blue for
// passive, red for pronominal.
const QColor kVert(0, 128, 0), kBleu(0, 0, 255), kRouge(255, 0, 0);
// Compared word for word with the message box text, including its \r line separators and the
// double space in the c/ç/qu line.
const QString kInfructueuse = QStringLiteral(
    "Recherche infructueuse. Vérifiez ces points:\r  - rectifications de l'orthographe de 1990\r"
    "  - accent grave, aigu ou circonflexe\r  - tréma\r  - lettre double\r"
    "  - confusion c/ç/qu  ou  g/ge/j\r  - accord ou non du participe passé\r  - auxiliaire être ou avoir.");

}  // namespace

// Each slot builds its own TBanc, so no window, option or queued box answer carries over from one
// test to the next.
class TestRechercheInfinitif : public rorur::test::TTestFenetres {
  Q_OBJECT

 private slots:
  void rechercherOuvreLaFenetre() {
    TBanc b;
    QVERIFY(b.Creer());
    QVERIFY(b.frm->mmiRechercher->isEnabled());
    b.frm->show();
    bool vue = false;
    QString titre, detail;
    int hauteur = 0;
    // Each flag starts at the opposite of what is expected, so a callback that never ran cannot
    // pass these checks by accident.
    bool conjugue = true, details = true, focus = false;
    QWidget* appelant = nullptr;
    // Opened from the menu, the window runs modally, so its state is read inside this callback
    // while it is still shown, and checked only after trigger returns.
    QuandModale<TFrmDesToInf>([&](TFrmDesToInf* r) {
      vue = true;
      titre = r->windowTitle();
      hauteur = r->height();
      detail = r->btnDetail->text();
      conjugue = r->btnConjugue->isVisible();
      details = r->DetailsVisibles();
      focus = r->focusWidget() == r->EdDesToSearch;
      appelant = r->FrmCaller;
      // F1 opens the window's topic.
      QTest::keyClick(r->EdDesToSearch, Qt::Key_F1);
      // Ending the modal run lets mmiRechercher->trigger() return to the test.
      r->reject();
    });
    b.frm->mmiRechercher->trigger();
    QVERIFY(vue);
    QCOMPARE(titre, QStringLiteral("Recherche infinitif"));
    // The window opens at its summary height, and SummarySize must stay smaller than DetailSize
    // for the details toggle to show anything.
    QCOMPARE(hauteur, b.Rech()->SummarySize);
    QVERIFY(b.Rech()->SummarySize < b.Rech()->DetailSize);
    QCOMPARE(detail, QStringLiteral("&Détails >>"));
    QVERIFY(!conjugue);
    QVERIFY(!details);
    QVERIFY(focus);
    QCOMPARE(appelant, b.frm.get());
    // F1 records its help context, the same value the message box receives with every search
    // message in messages().
    QCOMPARE(b.frm->Aide().DernierContexte(), 45);
  }

  void eumesPuisConjuguer() {
    TBanc b;
    QVERIFY(b.Creer());
    b.Montrer();
    TFrmDesToInf* r = b.Rech();
    b.Chercher(QStringLiteral("eûmes"));
    QVERIFY(b.boite.messages.isEmpty());
    QCOMPARE(b.Liste(), QStringList{"avoir"});
    QCOMPARE(r->LstBInf->currentRow(), 0);
    // One reading gives one detail line, and CouleursDetails gives one colour per line, at the
    // same index.
    QCOMPARE(r->LignesDetails(), QStringList{"Actif : Indicatif Passé simple à la 1° personne du pluriel"});
    QCOMPARE(r->CouleursDetails(), QList<QColor>{kVert});
    QVERIFY(r->btnConjugue->isVisible() && r->btnConjugue->isEnabled());

    // The details are there, under the summary: "Détails >>" shows them.
    QVERIFY(!r->DetailsVisibles());
    // Each click toggles the details: the height switches between DetailSize and SummarySize, and
    // the button label flips with it.
    r->btnDetail->click();
    QVERIFY(r->redResult->isVisible());
    QCOMPARE(r->height(), r->DetailSize);
    QCOMPARE(r->btnDetail->text(), QStringLiteral("<< Sans &détails"));
    r->btnDetail->click();
    QVERIFY(!r->redResult->isVisible());
    QCOMPARE(r->height(), r->SummarySize);
    QCOMPARE(r->btnDetail->text(), QStringLiteral("&Détails >>"));

    // "&Conjuguer" opens the view by tense of avoir, which returns to the
    // main window.
    QString verbe;
    QWidget* retour = nullptr;
    QuandModale<TFrmFlechir>([&](TFrmFlechir* v) {
      verbe = v->gbInfoVerbe->title();
      retour = v->FrmCaller;
      v->reject();
    });
    QTest::keyClick(r, Qt::Key_C, Qt::AltModifier);  // the button clicks a moment later
    // The polling compare lets the event loop run the deferred click and the modal callback before
    // verbe is checked.
    QTRY_COMPARE(verbe, QStringLiteral("avoir"));
    QCOMPARE(retour, b.frm.get());
    // Conjugating from the search writes nothing into the selection window's own edit box.
    QCOMPARE(b.frm->FrmSelVb->EdSelVerb->text(), QString());
    // Back in the search, the verb found is still there.
    QCOMPARE(b.Liste(), QStringList{"avoir"});
    QVERIFY(b.boite.messages.isEmpty());
    // The selection is its own again: a verb it lacks is asked about there.
    b.frm->FrmSelVb->EdSelVerb->setText(QStringLiteral("aimmer"));
    b.boite.reponses = {TBouton::Non};
    b.frm->FrmSelVb->BtnValidateClick();
    QCOMPARE(b.boite.messages.size(), 1);
    QVERIFY(b.boite.messages[0].endsWith(QStringLiteral("premier groupe ?")));
  }

  // "&Conjuguer" opens the preferred view, the reflexive mark in front.
  void conjuguerOuvreLaVueChoisie_data() {
    // The vue column is the display preference. The view that actually opens is found through
    // VueOuverte, not by using the preference directly as an index.
    QTest::addColumn<QString>("forme");
    QTest::addColumn<int>("vue");
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<int>("voix");
    // The same form under the three preferences checks that only the view matching the preference
    // receives the launch.
    QTest::addRow("par_temps") << "eûmes" << 0 << "avoir" << int(vActive);
    QTest::addRow("par_mode") << "eûmes" << 1 << "avoir" << int(vActive);
    QTest::addRow("globale") << "eûmes" << 2 << "avoir" << int(vActive);
    QTest::addRow("se_mefier") << "méfiions" << 1 << "méfier" << int(vPronominale);
    QTest::addRow("s_absenter") << "absentes" << 0 << "absenter" << int(vPronominale);
    // The pronouns typed chose the pronominal voice of a verb that has it
    // only in use.
    QTest::addRow("je_me_lave") << "je me lave" << 2 << "laver" << int(vPronominale);
    // A passive form still hands the verb to the view with the active voice.
    QTest::addRow("passif") << "ont été prises" << 0 << "prendre" << int(vActive);
  }

  void conjuguerOuvreLaVueChoisie() {
    QFETCH(QString, forme);
    QFETCH(int, vue);
    TBanc b;
    QVERIFY(b.Creer());
    // One witness for each view number from 0 to 2, installed through DefinirVue. Each is parented
    // to the main window, which owns and frees it.
    std::array<TVueTemoin*, 3> temoins{};
    for (int v = 0; v < 3; ++v) {
      temoins[static_cast<std::size_t>(v)] = new TVueTemoin(v, b.options, b.frm.get());
      b.frm->FrmSelVb->DefinirVue(v, temoins[static_cast<std::size_t>(v)]);
    }
    // Set before Montrer and the search, so the launch reads the preference this row asks for.
    b.options.Preferences.PrAffichage = static_cast<std::uint8_t>(vue);
    b.Montrer();
    b.Chercher(forme);
    QCOMPARE(b.Liste().size(), 1);
    // A direct click rather than the Alt mnemonic: the witnesses' counts are read right after,
    // with no polling.
    b.Rech()->btnConjugue->click();
    // The view the launch opens for the preference, and no other.
    TVueTemoin* ouverte = temoins[static_cast<std::size_t>(VueOuverte(vue))];
    int ouvertures = 0;
    for (TVueTemoin* t : temoins) ouvertures += t->ouvertures;
    // A total of one, all of it on the expected witness, proves exactly one view opened.
    QCOMPARE(ouvertures, 1);
    QCOMPARE(ouverte->ouvertures, 1);
    QTEST(ouverte->verbe, "verbe");
    QTEST(int(ouverte->voix), "voix");
    QCOMPARE(ouverte->retour, b.frm.get());
    QVERIFY(b.boite.messages.isEmpty());
  }

  // The third column is what stays in the edit box after the message. Blank input is cleared to
  // "", while any other refused text is kept for correction.
  void messages_data() {
    QTest::addColumn<QString>("forme");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("resteDansLaBoite");
    QTest::addRow("vide") << ""
                          << "Vous devez entrer au moins un mot."
                          << "";
    QTest::addRow("blancs") << "     "
                            << "Vous devez entrer au moins un mot."
                            << "";
    // Four words exceed the limit of three, so the text is refused as it stands.
    QTest::addRow("quatre_mots") << "a b c d"
                                 << "Il y a trop de mots. Vous devez entrer un, deux ou trois mots."
                                 << "a b c d";
    QTest::addRow("auxiliaire_inconnu") << "xyz abc"
                                        << "Auxiliaire inconnu ou confusion sur le temps."
                                        << "xyz abc";
    // A text near to nothing the program writes: the checklist.
    QTest::addRow("introuvable") << "zxqwkj" << kInfructueuse << "zxqwkj";
    QTest::addRow("apostrophe_seule") << "'" << kInfructueuse << "'";
    // Verbs that the test lexicon lacks: no nearest form either ("ai venu"
    // has one, "suis venu", below).
    QTest::addRow("passif_avec_avoir")
        << "ai bâti"
        << "Confusion entre les auxiliaires être et avoir ou accord erroné du participe passé."
        << "ai bâti";
    QTest::addRow("premier_mot")
        << "suis été bâti"
        << "A la voix passive et aux temps composés le 1° mot est le verbe avoir conjugué aux temps simples."
        << "suis été bâti";
    QTest::addRow("second_mot")
        << "avons eu aimés"
        << "A la voix passive et aux temps composés le 2° mot est le participe passé du verbe être."
        << "avons eu aimés";
  }

  // A successful search comes first, so the test can see the failed search clear the list, the
  // details and the conjugate button.
  void messages() {
    QFETCH(QString, forme);
    QFETCH(QString, message);
    TBanc b;
    QVERIFY(b.Creer());
    b.Montrer();
    TFrmDesToInf* r = b.Rech();
    // A verb found before: the failed search clears it.
    b.Chercher(QStringLiteral("eûmes"));
    QCOMPARE(b.Liste().size(), 1);
    b.Chercher(forme);
    QCOMPARE(b.boite.messages, QStringList{message});
    // Every search message is shown with the same help context that F1 opens.
    QCOMPARE(b.boite.aides, QList<int>{45});
    QTEST(r->EdDesToSearch->text(), "resteDansLaBoite");
    // Focus goes back to the edit box so the user can correct the text at once.
    QVERIFY(r->EdDesToSearch->hasFocus());
    QCOMPARE(r->LstBInf->count(), 0);
    QVERIFY(r->LignesDetails().isEmpty());
    QVERIFY(!r->btnConjugue->isVisible());
    QVERIFY(!r->btnConjugue->isEnabled());
    // "&Conjuguer" has nothing to give: nothing opens.
    r->FrmConjugueClick();
    QCOMPARE(b.frm->FrmSelVb->EdSelVerb->text(), QString());
  }

  // Whatever reaches the box, it ends as a message or a result.
  void saisieRefusee_data() {
    // Colle chooses between pasting through the clipboard with Ctrl+V and typing key by key, so
    // that both input paths are filtered alike.
    QTest::addColumn<bool>("colle");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("boite");
    const QString a200(200, QLatin1Char('a'));
    const QString a45(45, QLatin1Char('a'));
    // From "AbC1é-'x ;ÿ" the capitals A and C, the digit 1 and the semicolon are dropped, while
    // lower case, accents, hyphen, apostrophe and space are kept, giving "bé-'x ÿ".
    QTest::addRow("capitales_chiffres") << false << "AbC1é-'x ;ÿ"
                                        << "bé-'x ÿ";
    // Two hundred letters, typed or pasted, end as the first 45.
    QTest::addRow("deux_cents_tapes") << false << a200 << a45;
    QTest::addRow("deux_cents_colles") << true << a200 << a45;
    // "Nous Eûmes 2 fois !" loses N, E, 2 and "!", but keeps the spaces on each side of the 2,
    // hence two spaces before "fois".
    QTest::addRow("colle_refuses") << true << "Nous Eûmes 2 fois !"
                                   << "ous ûmes  fois ";
    // The curly apostrophe is turned into the straight one rather than dropped.
    QTest::addRow("colle_apostrophe_typographique") << true << "qu’il eût"
                                                    << "qu'il eût";
    // The two symbols are dropped and the spaces around them stay, leaving "eûmes" followed by two
    // spaces.
    QTest::addRow("colle_hors_windows_1252") << true << "eûmes ☃ ∑"
                                             << "eûmes  ";
    // Accents written as marks after their letter, pasted or typed.
    QTest::addRow("colle_accents_decomposes") << true << "nous eu\u0302mes e\u0301te\u0301"
                                              << "nous eûmes été";
    QTest::addRow("accents_decomposes_tapes") << false << "nous fu\u0302mes"
                                              << "nous fûmes";
    // The tab and the newline are dropped and the three spaces stay; the search that follows then
    // reports blank input.
    QTest::addRow("colle_blancs") << true << "\t  \n "
                                  << "   ";
    // Cut at 45 characters: "qu'elles eussent été prises et encore d'autre" counts exactly 45, so
    // the final "s" and the words after it are lost.
    QTest::addRow("colle_trois_mots_et_pronoms")
        << true << "qu'elles eussent été prises et encore d'autres mots"
        << "qu'elles eussent été prises et encore d'autre";
  }

  // After input, the search must end in a message or in a list, never in both and never in
  // neither.
  void saisieRefusee() {
    QFETCH(bool, colle);
    QFETCH(QString, texte);
    TBanc b;
    QVERIFY(b.Creer());
    b.Montrer();
    TFrmDesToInf* r = b.Rech();
    if (colle) {
      QApplication::clipboard()->setText(texte);
      QTest::keyClick(r->EdDesToSearch, Qt::Key_V, Qt::ControlModifier);
    } else {
      Taper(r->EdDesToSearch, texte);
    }
    QTEST(r->EdDesToSearch->text(), "boite");
    // Whatever the path into the box, the text never exceeds LongueurMaxForme.
    QVERIFY(r->EdDesToSearch->text().size() <= TFrmDesToInf::LongueurMaxForme);
    r->btnSearch->click();
    QVERIFY(b.boite.messages.size() + r->LstBInf->count() > 0);
    QCOMPARE(b.boite.messages.isEmpty(), r->LstBInf->count() > 0);
  }

  // The pronouns typed narrow the readings of the bare form: "finis" alone gives six, and "je"
  // keeps only its two first-person-singular readings.
  void lesPronomsChoisissent_data() {
    QTest::addColumn<QString>("forme");
    QTest::addColumn<QStringList>("details");
    QTest::addRow("sans_pronom") << "finis"
                                 << QStringList{
                                        "Actif : Indicatif Présent à la 1° personne du singulier",
                                        "Actif : Indicatif Présent à la 2° personne du singulier",
                                        "Actif : Indicatif Passé simple à la 1° personne du singulier",
                                        "Actif : Indicatif Passé simple à la 2° personne du singulier",
                                        "Actif : Impératif Présent à la 2° personne du singulier",
                                        "Actif : Participe Passé au masculin-pluriel"};
    QTest::addRow("je") << "je finis"
                        << QStringList{"Actif : Indicatif Présent à la 1° personne du singulier",
                                       "Actif : Indicatif Passé simple à la 1° personne du singulier"};
    QTest::addRow("que") << "que tu finisses"
                         << QStringList{"Actif : Subjonctif Présent à la 2° personne du singulier",
                                        "Actif : Subjonctif Imparfait à la 2° personne du singulier"};
    // When no reading agrees with the pronouns, the readings are kept and a closing line says that
    // none of them agrees.
    QTest::addRow("sans_accord") << "je chantons"
                                 << QStringList{"Actif : Indicatif Présent à la 1° personne du pluriel",
                                                "Actif : Impératif Présent à la 1° personne du pluriel",
                                                "Aucune de ces formes ne s'accorde avec les pronoms tapés."};
  }

  void lesPronomsChoisissent() {
    QFETCH(QString, forme);
    TBanc b;
    QVERIFY(b.Creer());
    b.Montrer();
    b.Chercher(forme);
    QVERIFY(b.boite.messages.isEmpty());
    QTEST(b.Rech()->LignesDetails(), "details");
  }

  // A whole line of the tables: its sentence form is said.
  void lignesDesTableaux_data() {
    QTest::addColumn<QString>("forme");
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<QString>("ligne");
    // The sentence form is added after a comma: negative for "ne … pas", interrogative for the
    // inverted "aime-t-il".
    QTest::addRow("negatif")
        << "ne t'en va pas"
        << "aller"
        << "Pronominal : Impératif Présent à la 2° personne du singulier, forme négative";
    QTest::addRow("inversion")
        << "aime-t-il"
        << "aimer"
        << "Actif : Indicatif Présent à la 3° personne du singulier, forme interrogative";
    QTest::addRow("imperatif") << "lave-toi"
                               << "laver"
                               << "Pronominal : Impératif Présent à la 2° personne du singulier";
    QTest::addRow("variante") << "veuillez"
                              << "vouloir"
                              << "Actif : Impératif Présent à la 2° personne du pluriel (variante)";
  }

  void lignesDesTableaux() {
    QFETCH(QString, forme);
    TBanc b;
    QVERIFY(b.Creer());
    b.Montrer();
    b.Chercher(forme);
    QVERIFY(b.boite.messages.isEmpty());
    // The form was found as typed, so the nearest-forms label stays hidden.
    QVERIFY(b.Rech()->lbProches->isHidden());
    // value(0) gives an empty string on an empty list, so a failed search fails the compare
    // instead of reading out of range.
    QTEST(b.Liste().value(0), "verbe");
    QVERIFY(!b.Rech()->LignesDetails().isEmpty());
    QTEST(b.Rech()->LignesDetails().value(0), "ligne");
  }

  // Nothing as typed: the nearest forms, under their own label, and the
  // verb of the one chosen is conjugated.
  void formesProches() {
    TBanc b;
    QVERIFY(b.Creer());
    std::array<TVueTemoin*, 3> temoins{};
    for (int v = 0; v < 3; ++v) {
      temoins[static_cast<std::size_t>(v)] = new TVueTemoin(v, b.options, b.frm.get());
      b.frm->FrmSelVb->DefinirVue(v, temoins[static_cast<std::size_t>(v)]);
    }
    b.Montrer();
    // "il a prit" is not found as typed. The list then holds nearest forms, at most five, and the
    // first detail line names their infinitive before the reading.
    b.Chercher(QStringLiteral("il a prit"));
    QVERIFY(b.boite.messages.isEmpty());
    QVERIFY(!b.Rech()->lbProches->isHidden());
    QCOMPARE(b.Rech()->lbProches->text(), TFrmDesToInf::TexteProches);
    QCOMPARE(b.Liste().value(0), QStringLiteral("il a pris"));
    QVERIFY(b.Liste().size() <= 5);
    QCOMPARE(b.Rech()->LignesDetails().value(0),
             QStringLiteral("prendre : Actif : Indicatif Passé composé à la 3° personne du singulier"));
    // What it mends, in the details and as the hint of its line.
    const QString explication =
        QStringLiteral("« prit » : passé simple ; après l'auxiliaire, le participe passé.");
    QCOMPARE(b.Rech()->LignesDetails().value(1), explication);
    // The explanation appears twice: as the second detail line and as the tooltip of the list
    // item.
    QCOMPARE(b.Rech()->LstBInf->item(0)->toolTip(), explication);
    // The conjugation receives the infinitive of the chosen form, prendre, not the form text shown
    // in the list.
    b.Rech()->btnConjugue->click();
    int ouvertures = 0;
    QString verbe;
    for (TVueTemoin* t : temoins) {
      ouvertures += t->ouvertures;
      if (t->ouvertures) verbe = t->verbe;
    }
    QCOMPARE(ouvertures, 1);
    QCOMPARE(verbe, QStringLiteral("prendre"));
    // The auxiliary mended, with what it mends.
    b.Chercher(QStringLiteral("ai venu"));
    QVERIFY(b.boite.messages.isEmpty());
    QCOMPARE(b.Liste().value(0), QStringLiteral("suis venu"));
    QCOMPARE(b.Rech()->LignesDetails().value(1), QStringLiteral("Venir se conjugue avec être."));
    // A form found again puts the label away.
    b.Chercher(QStringLiteral("eûmes"));
    QVERIFY(b.Rech()->lbProches->isHidden());
    QCOMPARE(b.Liste().value(0), QStringLiteral("avoir"));
  }

  void detailsColoresParVoix_data() {
    QTest::addColumn<QString>("forme");
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QColor>("couleur");
    QTest::addRow("actif") << "eûmes"
                           << "Actif : Indicatif Passé simple à la 1° personne du pluriel" << kVert;
    QTest::addRow("passif") << "ont été prises"
                            << "Passif : Indicatif Passé composé à la 3° personne du pluriel" << kBleu;
    QTest::addRow("pronominal") << "méfiions"
                                << "Pronominal : Indicatif Imparfait à la 1° personne du pluriel" << kRouge;
    // A feminine plural participle is still an active reading, so its colour is green.
    QTest::addRow("participe_feminin_pluriel") << "chantées"
                                               << "Actif : Participe Passé au féminin-pluriel" << kVert;
  }

  void detailsColoresParVoix() {
    QFETCH(QString, forme);
    QFETCH(QString, ligne);
    QFETCH(QColor, couleur);
    TBanc b;
    QVERIFY(b.Creer());
    b.Montrer();
    b.Chercher(forme);
    const QStringList lignes = b.Rech()->LignesDetails();
    // indexOf gives -1 when the line is missing. The failure message then lists every detail line,
    // joined by '|', to show what was found instead.
    const int i = static_cast<int>(lignes.indexOf(ligne));
    QVERIFY2(i >= 0, qPrintable(lignes.join(QLatin1Char('|'))));
    // The colour is read at the index of the matching line, since CouleursDetails runs parallel to
    // LignesDetails.
    QCOMPARE(b.Rech()->CouleursDetails().value(i), couleur);
  }

  void deuxVerbesTrouves() {
    TBanc b;
    QVERIFY(b.Creer());
    b.Montrer();
    TFrmDesToInf* r = b.Rech();
    // "suis" reads as both être and suivre; the first row is selected automatically and only its
    // details are shown.
    b.Chercher(QStringLiteral("suis"));
    // The commonest verb first.
    QCOMPARE(b.Liste(), (QStringList{"être", "suivre"}));
    QCOMPARE(r->LstBInf->currentRow(), 0);
    QCOMPARE(r->LignesDetails(), QStringList{"Actif : Indicatif Présent à la 1° personne du singulier"});
    // A click on the other verb shows its own details, the indicative before the imperative.
    QListWidgetItem* suivre = r->LstBInf->item(1);
    // Item views take mouse events on their viewport, so the click goes to the centre of the
    // item's rectangle there.
    QTest::mouseClick(r->LstBInf->viewport(), Qt::LeftButton, {},
                      r->LstBInf->visualItemRect(suivre).center());
    // Selecting suivre replaces the details with its three readings; only the first and the last
    // are checked.
    QCOMPARE(r->LignesDetails().size(), 3);
    QCOMPARE(r->LignesDetails().value(0),
             QStringLiteral("Actif : Indicatif Présent à la 1° personne du singulier"));
    QCOMPARE(r->LignesDetails().value(2),
             QStringLiteral("Actif : Impératif Présent à la 2° personne du singulier"));
    // The keyboard too.
    r->LstBInf->setFocus();
    // Up moves the selection back to être, and the details shrink to its single reading.
    QTest::keyClick(r->LstBInf, Qt::Key_Up);
    QCOMPARE(r->LignesDetails().size(), 1);
    QListWidgetItem* etre = r->LstBInf->item(0);
    // A double click conjugates the verb clicked.
    QString verbe;
    QuandModale<TFrmFlechir>([&](TFrmFlechir* v) {
      verbe = v->gbInfoVerbe->title();
      v->reject();
    });
    const QPoint point = r->LstBInf->visualItemRect(etre).center();
    QTest::mouseClick(r->LstBInf->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(r->LstBInf->viewport(), Qt::LeftButton, {}, point);
    // Compared without polling: the double click launches the conjugation before mouseDClick
    // returns.
    QCOMPARE(verbe, QStringLiteral("être"));
  }

  void plusDeQuinzeCorrespondances() {
    TBanc b;
    QVERIFY(b.Creer());
    b.Montrer();
    // The response is built by hand and passed to Afficher, bypassing the search, to produce more
    // readings than the display keeps.
    ident::TReponseRecherche reponse;
    reponse.Code = ident::RechTrouve;
    ident::TResultat lecture;
    lecture.Infinitif = "fiche";
    for (int t = 0; t < ident::MaxDesinences; ++t)
      lecture.Desinences.Ajouter({static_cast<TTemps>(t), pIl, vActive});
    // Three more readings are counted as not kept, and this count feeds the closing line.
    lecture.Desinences.NbNonRetenues = 3;
    reponse.Lectures.push_back(lecture);
    b.Rech()->Afficher(reponse);
    const QStringList lignes = b.Rech()->LignesDetails();
    // Sixteen lines: fifteen readings plus one closing line that reports the 3 not kept.
    QCOMPARE(lignes.size(), 16);
    QCOMPARE(lignes.last(), QStringLiteral("… et 3 autres correspondances"));
  }

  void fermerVideLaFenetre() {
    TBanc b;
    QVERIFY(b.Creer());
    b.Montrer();
    TFrmDesToInf* r = b.Rech();
    b.Chercher(QStringLiteral("eûmes"));
    r->btnDetail->click();
    // Escape closes the window and empties it completely: the box, the list, the details and the
    // stored response.
    QTest::keyClick(r->EdDesToSearch, Qt::Key_Escape);
    QVERIFY(!r->isVisible());
    QCOMPARE(r->EdDesToSearch->text(), QString());
    QCOMPARE(r->LstBInf->count(), 0);
    QVERIFY(r->LignesDetails().isEmpty());
    QVERIFY(r->Reponse().Lectures.empty());
    // Opened again: the summary, nothing to conjugate.
    b.Montrer();
    // Reopened after closing with the details shown, it returns to the summary height.
    QCOMPARE(r->height(), r->SummarySize);
    QVERIFY(!r->btnConjugue->isVisible());
  }

  // The screen width decides which views the menu allows: 640 only by tense, 800 adds by mode,
  // 1024 adds the global view.
  void menuDesVues_data() {
    QTest::addColumn<int>("largeur");
    QTest::addColumn<bool>("mode");
    QTest::addColumn<bool>("global");
    QTest::addRow("640") << 640 << false << false;
    QTest::addRow("800") << 800 << true << false;
    QTest::addRow("1024") << 1024 << true << true;
  }

  void menuDesVues() {
    QFETCH(int, largeur);
    TBanc b;
    // Set before Creer, so the bench builds the windows for that screen width.
    b.largeurEcran = largeur;
    QVERIFY(b.Creer());
    b.Montrer();
    TFrmDesToInf* r = b.Rech();
    TMenuVues* menu = r->PopupShowDes;
    // Alt+F2, at the top-left corner of the editing panel.
    QTest::keyClick(r->EdDesToSearch, Qt::Key_F2, Qt::AltModifier);
    QTRY_VERIFY(menu->isVisible());
    // The menu opens at the top-left corner of pnlEdition, in global coordinates.
    QCOMPARE(menu->pos(), r->pnlEdition->mapToGlobal(QPoint(0, 0)));
    QTEST(menu->mniMode->isEnabled(), "mode");
    QTEST(menu->mniGlobal->isEnabled(), "global");
    QVERIFY(menu->mniTemps->isChecked());
    menu->close();
    // The right button on the panel.
    QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(300, 120),
                           r->pnlEdition->mapToGlobal(QPoint(300, 120)));
    QApplication::sendEvent(r->pnlEdition, &clic);
    QTRY_VERIFY(menu->isVisible());
    menu->close();
    // Choosing by mode where it is allowed stores the preference 1. At 640 nothing is triggered
    // and it stays 0, hence the expected value depends on the width.
    if (menu->mniMode->isEnabled()) menu->mniMode->trigger();
    QCOMPARE(b.options.Preferences.PrAffichage, largeur >= 800 ? 1 : 0);
  }

  void barreDesCaracteresSpeciaux() {
    TBanc b;
    QVERIFY(b.Creer());
    b.Montrer();
    TFrmDesToInf* r = b.Rech();
    // The bar's visibility at opening follows the CarSpeciauxVisibles option, and the tool button
    // toggles it.
    QCOMPARE(r->clbSpecialChars->isVisible(), b.options.CarSpeciauxVisibles != 0);
    if (!r->clbSpecialChars->isVisible()) r->tlbbtnSpecialChars->click();
    QVERIFY(r->clbSpecialChars->isVisible());
    Taper(r->EdDesToSearch, QStringLiteral("emes"));
    // The cursor sits after the first "e". The û button inserts at the cursor, moves it one place
    // on to 2 and gives focus back to the box.
    r->EdDesToSearch->setCursorPosition(1);
    r->clbSpecialChars->findChild<QToolButton*>(QStringLiteral("sbCar9"))->click();  // û
    QCOMPARE(r->EdDesToSearch->text(), QStringLiteral("eûmes"));
    QCOMPARE(r->EdDesToSearch->cursorPosition(), 2);
    QVERIFY(r->EdDesToSearch->hasFocus());
    QTest::keyClick(r->EdDesToSearch, Qt::Key_Return);
    QCOMPARE(b.Liste(), QStringList{"avoir"});
    r->tlbbtnSpecialChars->click();
    QVERIFY(!r->clbSpecialChars->isVisible());
  }

  void laFenetrePrincipaleSuit() {
    TBanc b;
    QVERIFY(b.Creer());
    b.Montrer();
    TFrmDesToInf* r = b.Rech();
    auto coin = [](const QWidget* w) { return w->frameGeometry().topLeft(); };
    // Opened with its frame centred over the main window's.
    const QRect p = b.frm->frameGeometry();
    const QSize t = r->frameGeometry().size();
    // The corner expected is the centred position, clamped to 0 on each axis so that the frame
    // never starts off the screen.
    QCOMPARE(coin(r), QPoint(std::max(0, Centre(p.left(), p.width(), t.width())),
                             std::max(0, Centre(p.top(), p.height(), t.height()))));
    const QPoint ecart = coin(b.frm.get()) - coin(r);
    // Moving the search window by (30, 20) drags the main window with it, keeping the same gap;
    // the move happens through events, hence the polling compare.
    PlacerCadre(r, coin(r).x() + 30, coin(r).y() + 20);
    QTRY_COMPARE(coin(b.frm.get()) - coin(r), ecart);
    // Never beyond the screen's top-left corner.
    PlacerCadre(r, -ecart.x() - 50, -ecart.y() - 40);
    QTRY_COMPARE(coin(b.frm.get()), QPoint(0, 0));
    // The details come and go over a main window that stays put.
    const QPoint principale = coin(b.frm.get());
    // Showing the details grows the window, and it is centred again over a main window that does
    // not move.
    r->btnDetail->click();
    const QRect m = b.frm->frameGeometry();
    const QSize d = r->frameGeometry().size();
    QTRY_COMPARE(coin(r), QPoint(std::max(0, Centre(m.left(), m.width(), d.width())),
                                 std::max(0, Centre(m.top(), m.height(), d.height()))));
    QCOMPARE(coin(b.frm.get()), principale);
    PlacerCadre(r, coin(r).x() + 5, coin(r).y() + 5);
    QTRY_COMPARE(coin(b.frm.get()), principale + QPoint(5, 5));
    // Closed, it no longer drags the main window.
    r->reject();
    // Once the search window is rejected, moving it leaves the main window where it was; the short
    // wait lets any pending move events run first.
    r->move(r->pos() + QPoint(40, 40));
    QTest::qWait(20);
    QCOMPARE(coin(b.frm.get()), principale + QPoint(5, 5));
  }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestRechercheInfinitif)
#include "TestRechercheInfinitif.moc"
