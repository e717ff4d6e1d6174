// "Classer les verbes": up to ten infinitives in the list on the left, to be
// sorted into the boxes of the three groups by dragging them or with
// Alt+0 to Alt+3; "&Corriger" marks the misplaced ones (in magenta, with a
// final full stop).
#pragma once

#include <QListWidget>
#include <array>

#include "core/ContextesAide.h"
#include "engine/FlechirVb.h"
#include "exercises/ExClassement.h"
#include "fenetres/exercices/FrmExercice.h"
#include "lexicon/LstVerbe.h"

class QGroupBox;

namespace rorur {

// One of the four boxes: every box is the source and the target of drags;
// Alt+0 to Alt+3 released send its selected verb to that box.
class TBoiteVerbes : public QListWidget {
  Q_OBJECT

 public:
  TBoiteVerbes(int numero, QWidget* parent);
  int Numero() const { return numero_; }
  // The verb the box would give: its selected row, or -1.
  int VerbeChoisi() const;

 signals:
  // A verb of box `source` dropped here, or sent by the keyboard.
  void Deplacer(int source, int ligne, int cible);

 protected:
  bool event(QEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  // The box Alt+key sends to, or -1.
  static int CibleTouche(const QKeyEvent* e);
  bool Accepte(const QDropEvent* e) const;
  int numero_;
};

class TFrmTestCl : public TFrmExercice {
  Q_OBJECT

 public:
  static inline const QString Titre = QStringLiteral("Classer les verbes");
  static constexpr int ContexteAide = AideExerciceClasser;

  TFrmTestCl(const TLexique& lexique, TMoteurCnj& moteur, TOptionsProgramme& options,
             TFrmOptionTest* dialogueOptions, QWidget* parent = nullptr);

  TCadreExercice& Cadre() override { return ex_.Cadre; }
  TTirage& Tirage() { return tirage_; }
  const TExerciceClassement& Exercice() const { return ex_; }
  // Moves a verb as a drop does, and shows the boxes again.
  void DragDropBox(int source, int ligne, int cible);
  // The texts of a box as they are shown.
  QStringList Textes(int boite) const;

  std::array<TBoiteVerbes*, 4> LstBVerbe{};
  std::array<QGroupBox*, 3> gbGroupe{};  // around boxes 1 to 3

 protected:
  int TirerTest() override;
  TVerdict CorrigerTest() override;
  void MontrerSolution() override;
  std::string TexteAide() const override;
  void FocusReponse() override;
  void Liberer() override;
  bool MarqueOrthographe() const override { return false; }

 private:
  void Afficher();

  TTirage tirage_;
  TExerciceClassement ex_;
};

}  // namespace rorur
