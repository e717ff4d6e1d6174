// The switches the three conjugation views share: the sentence forms, the
// gender and order of the pronouns, the voice and the auxiliary, each a
// group of small buttons with its keys.  The view by tense opens a sentence
// form in a popup; the views by mood and all tenses show it in place, one
// form button staying down.  Each view lays the groups out where it wants
// them.
#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <array>

#include "consultation/EtatVue.h"

class QGroupBox;
class QKeyEvent;
class QToolButton;
class QWidget;

namespace rorur {

// What a key asks of a conjugation view.
enum class TCommande {
  Aucune,
  Avoir,            // F2
  Etre,             // F3
  Actif,            // F4
  Passif,           // F5
  Pronominal,       // F6
  Negative,         // Ctrl+F7
  Interrogative,    // Ctrl+F8
  InterroNegative,  // Ctrl+F9
  Affirmative,      // Ctrl+F10
  Genre,            // F11
  Ordre,            // F12
  MenuVues,         // Alt+F2
};
// F2 to F6, F11 and F12 act whatever modifier is held (but Alt+F2 opens the
// view menu); the sentence forms take Ctrl alone.
TCommande CommandeDeTouche(const QKeyEvent* e);

// A titled (or, with an empty title, plain) frame of tool buttons in a row.
QGroupBox* GroupeOutils(const QString& titre, const char* nom, QWidget* parent);
// A small button: its text, its hint, no focus, no mnemonic of its own (the
// window handles the keys), at least `plancher` and never smaller than its
// text asks.
QToolButton* NouveauBouton(QWidget* parent, const QString& texte, const QString& hint, const char* nom,
                           bool basculant = true, const QSize& plancher = QSize(34, 24));
// Such a button at the end of a group.
QToolButton* BoutonOutil(QGroupBox* groupe, const QString& texte, const QString& hint, const char* nom,
                         bool basculant = true);

class TBarreCommandes : public QObject {
  Q_OBJECT

 public:
  enum class TStyle {
    ParTemps,  // a form opens in a popup; the hints give the keys
    EnPlace,   // the form shown stays down
  };

  TBarreCommandes(TStyle style, QWidget* parent);

  // Shows each switch the verb offers and puts down the buttons of the
  // voice, auxiliary, gender, order and (in place) form shown.
  void Regler(const TEtatVue& etat);
  // The command of a key, as its button would do it.
  void Executer(TCommande c);

  QGroupBox* gbFormes = nullptr;
  QGroupBox* gbPronoms = nullptr;
  QGroupBox* gbVoix = nullptr;
  QGroupBox* gbAux = nullptr;
  std::array<QToolButton*, NbFormes> sbFormes{};  // affirmative, negative, interrogative, interro-negative
  QToolButton* sbGenrePronom = nullptr;
  QToolButton* sbOrdrePronom = nullptr;
  std::array<QToolButton*, 3> sbVoix{};  // active, passive, pronominal
  QToolButton* sbAvoir = nullptr;
  QToolButton* sbEtre = nullptr;

 signals:
  void FormeDemandee(int forme);
  void VoixDemandee(TVoix voix);
  void AuxiliaireDemande(TAuxiliaire aux);
  void GenreDemande();
  void OrdreDemande();

 private:
  TStyle style_;
};

}  // namespace rorur
