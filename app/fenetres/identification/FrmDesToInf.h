// "Recherche infinitif": the learner types a conjugated form, with or without
// its pronouns; the window lists the verbs it belongs to and, for the one
// selected, every mood, tense, person and voice where the form occurs, each
// line in the colour of its voice.  "&Conjuguer" opens the conjugation of
// the verb selected through the verb selection.
#pragma once

#include <QDialog>
#include <QString>

#include "core/ContextesAide.h"
#include "core/Options.h"
#include "engine/FlechirVb.h"
#include "identification/RechercheSaisie.h"
#include "identification/SearchVbInf.h"
#include "lexicon/LstVerbe.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;
class QToolButton;

namespace rorur {

class TBarreCaracteres;
class TEditVerbe;
class TFrmSelVb;
class TMenuVues;
class TSuiviDeplacements;

class TFrmDesToInf : public QDialog {
  Q_OBJECT

 public:
  static inline const QString Titre = QStringLiteral("Recherche infinitif");
  static inline const QString Hint = QStringLiteral("F1: Aide. Sélectionnez une commande. ");
  static inline const QString TexteDetails = QStringLiteral("&Détails >>");
  static inline const QString TexteSansDetails = QStringLiteral("<< Sans &détails");
  static inline const QString NotePronomsSansAccord =
      QStringLiteral("Aucune de ces formes ne s'accorde avec les pronoms tapés.");
  static inline const QString TexteProches = QStringLiteral("Forme introuvable. Formes proches :");
  // What a suggestion mends, as the details and its hint say it: "Faire est irrégulier."
  static QString Explication(const ident::TSuggestion& s);
  // A form of three words with its pronouns fits.
  static constexpr int LongueurMaxForme = 45;
  static constexpr int ContexteAide = AideRechercheInfinitif;

  // `moteur`: the program's engine, whose spelling the search follows (the
  // search conjugates with an engine of its own).  `selection` conjugates
  // the verb chosen.
  TFrmDesToInf(const TLexique& lexique, TOptionsProgramme& options, const TMoteurCnj& moteur,
               TFrmSelVb* selection, QWidget* parent = nullptr);

  // "&Rechercher": searches the typed form and shows what was found.
  void FrmSearchClick();
  // "&Détails >>" / "<< Sans &détails".
  void FrmDetailClick();
  // "&Conjuguer": the selected verb to the verb selection, which opens its
  // conjugation in the preferred view.
  void FrmConjugueClick();
  bool DetailsVisibles() const;
  // The one place where an answer is shown: the message of its code, or the
  // verbs found in the list and the matches of the selected one in the
  // details.
  void Afficher(const ident::TReponseRecherche& reponse);

  // The answer of the last search (empty after closing).
  const ident::TReponseRecherche& Reponse() const { return reponse_; }
  // The details as plain lines, and the colour of each.
  QStringList LignesDetails() const;
  QList<QColor> CouleursDetails() const;

  // Shown modally over `appelant`, the window it returns to and that
  // conjugations return to.
  int Ouvrir(QWidget* appelant);
  QWidget* FrmCaller = nullptr;  // the window that opened this one
  int DetailSize = 0;            // height with the details
  int SummarySize = 0;           // height without them
  // From this window to the main window, which keeps them while it follows.
  int DeltaLeft() const;
  int DeltaTop() const;

  QFrame* pnlScreen = nullptr;
  QFrame* pnlEdition = nullptr;
  QLabel* lbForme = nullptr;
  TEditVerbe* EdDesToSearch = nullptr;
  QToolButton* tlbbtnSpecialChars = nullptr;
  TBarreCaracteres* clbSpecialChars = nullptr;
  QListWidget* LstBInf = nullptr;
  QLabel* lbProches = nullptr;  // over the list when it holds the nearest forms
  QPushButton* btnSearch = nullptr;
  QPushButton* btnConjugue = nullptr;
  QPushButton* btnDetail = nullptr;
  QPushButton* btnCancel = nullptr;
  QTextEdit* redResult = nullptr;
  TMenuVues* PopupShowDes = nullptr;

 protected:
  void setVisible(bool visible) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  QFrame* CreerEdition();
  // Both take any list of readings (a verb and its matches): the verbs
  // found, or another list of readings shown beside them.
  void RemplirLectures(QListWidget* liste, const std::vector<ident::TResultat>& lectures);
  void AfficherDetails(const std::vector<ident::TResultat>& lectures, int lecture);
  // The details of line `ligne` of the list: a verb found, or a form suggested.
  void AfficherLigne(int ligne);
  // The list holds the nearest forms, not verbs found.
  bool Suggestions() const { return reponse_.Code != ident::RechTrouve && !reponse_.Suggestions.empty(); }
  void Rafraichir();
  void Hauteur(int hauteur);
  void CentrerEtSuivre();

  const TLexique& lexique_;
  TOptionsProgramme& options_;
  const TMoteurCnj& moteurProgramme_;
  TFrmSelVb* selection_;
  ident::TRechercheInfinitif recherche_;
  ident::TIdentifieur identifieur_;
  ident::TReponseRecherche reponse_;
  TSuiviDeplacements* suivi_;  // the main window follows this one
};

}  // namespace rorur
