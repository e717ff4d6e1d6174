// What the tests of the consultation windows share, beyond the bench of
// every window test: the selection window and the three views at hand.
#pragma once

#include <QApplication>
#include <QtTest>

#include "BancFenetres.h"
#include "consultation/Lancement.h"
#include "core/Cp1252.h"
#include "fenetres/consultation/FrmFlechir.h"
#include "fenetres/consultation/FrmFlexGlobale1.h"
#include "fenetres/consultation/FrmFlexMode.h"
#include "fenetres/consultation/FrmSelVb.h"

namespace rorur::test {

struct TBanc : TBancPrincipal {
  QString FichierOptions() const { return dossier.path() + QStringLiteral("/rorur.svg"); }
  TFrmSelVb* Sel() const { return frm->FrmSelVb; }
  TFrmFlechir* Vue() const { return frm->FrmFlechir; }

  // The selection window shown (not modally, so that the test goes on).
  void MontrerSelection() {
    frm->show();
    Sel()->show();
    Sel()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Sel()));
  }
  TFrmFlexMode* Mode() const { return frm->FrmFlexMode; }
  TFrmFlexGlobale1* Globale() const { return frm->FrmFlexGlobale1; }

  // A view on a verb, as the launch leaves the engine (not modally, so that
  // the test goes on): the view by tense unless another is given.
  void MontrerVue(const char* verbe, TVueConjugaison* vue = nullptr) {
    if (!vue) vue = Vue();
    TVerbeChoisi v = ControlerSaisie(W(QString::fromUtf8(verbe)), frm->ListeVerbes());
    QVERIFY(v.Ok);
    frm->EtatVues().Lancer(v);
    frm->show();
    vue->FrmCaller = Sel();
    vue->show();
    vue->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(vue));
  }
  static std::string W(const QString& s) { return *DepuisUtf8(s.toStdString()); }
};

}  // namespace rorur::test
