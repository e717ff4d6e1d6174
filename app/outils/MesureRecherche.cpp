// Measures the infinitive search window as a learner meets it, on a real
// display (tools/mesure-recherche.sh runs it on a virtual X server): from
// "&Rechercher" to the details of the first verb found repainted, the details
// open.  The forms are written by the engine for verbs spread over the whole
// lexicon: passive compound tenses (three words, "auraient été aimés"),
// passive simple tenses (two words) and active simple tenses (one word).
// Usage: rorur-mesure-recherche DATA_FOLDER [verbs]
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "commun/EditVerbe.h"
#include "commun/Texte.h"
#include "fenetres/identification/FrmDesToInf.h"
#include "fenetres/principale/FrmRorur.h"
#include "identification/SearchVbInf.h"
#include "outils/Mesures.h"

using namespace rorur;
using namespace rorur::mesure;

namespace {

// A cell of the grid as a learner types it: without "que" and the subject
// pronoun, single blanks.
std::string Forme(const TCellule& cellule) {
  std::string s;
  for (char c : cellule.Vue())
    if (!(c == ' ' && (s.empty() || s.back() == ' '))) s.push_back(c);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

struct TFormes {
  std::vector<QString> un, deux, trois;
};

// For each verb taken, one form of each length, the tense and person turning.
TFormes Formes(const TLexique& lexique, int nbVerbes) {
  constexpr std::array<TTemps, 8> kComposes = {TpIndPco, TpIndPqp, TpIndPan, TpIndFan,
                                               TpSubPas, TpSubPqp, TpCndPf1, TpCndPf2};
  constexpr std::array<TTemps, 6> kSimples = {TpIndPre, TpIndImp, TpIndPsi, TpIndFsi, TpSubImp, TpCndPre};
  TFormes f;
  TMoteurCnj m;
  m.InfoEtre = lexique.InfoEtre();
  int pris = 0;
  for (int i = 0; pris < nbVerbes && i < lexique.Nombre(); ++i) {
    const int p = static_cast<int>(static_cast<long long>(i) * 7919 % lexique.Nombre());
    TInfoVerbe v = lexique.ChercheVerbe(lexique.Infinitif(p));
    if (lexique.Infinitif(p).find('(') != std::string_view::npos || !AdmetPassif(v)) continue;
    const int t = pris % static_cast<int>(kComposes.size());
    const int personne = pris % NbPersonnes;
    TRequeteCnj r;
    r.Verbe = v;
    m.Conjuguer(r);
    ident::TRechercheInfinitif::NormaliserGrille(m.GrilleCnj, false);
    const TCellule un = m.GrilleCnj[kSimples[static_cast<std::size_t>(pris) % kSimples.size()]]
                                   [static_cast<std::size_t>(personne)];
    r.Voix = vPassive;
    TGrille g = m.Conjuguer(r);
    ident::TRechercheInfinitif::NormaliserGrille(g, false);
    const auto& trois = g[kComposes[static_cast<std::size_t>(t)]][static_cast<std::size_t>(personne)];
    const auto& deux =
        g[kSimples[static_cast<std::size_t>(pris) % kSimples.size()]][static_cast<std::size_t>(personne)];
    if (trois.Vide() || deux.Vide() || un.Vide()) continue;
    f.un.push_back(Q(Forme(un)));
    f.deux.push_back(Q(Forme(deux)));
    f.trois.push_back(Q(Forme(trois)));
    ++pris;
  }
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const auto arguments = LireArguments(argc, argv, "rorur-mesure-recherche DOSSIER_DONNEES [verbes]", 60);
  if (!arguments) return 2;
  const int nbVerbes = arguments->Nombre;
  TProgrammeMesure programme(arguments->Dossier);
  if (!programme.Demarrer()) return 1;
  TFrmRorur& principale = programme.Principale();
  TFrmDesToInf* recherche = principale.FrmDesToInf;
  recherche->FrmCaller = &principale;
  recherche->show();
  recherche->FrmDetailClick();
  const TFormes formes = Formes(principale.ListeVerbes(), nbVerbes);

  int introuvables = 0;
  auto mesurer = [&](const std::vector<QString>& liste) {
    std::vector<double> v;
    for (const QString& forme : liste) {
      recherche->EdDesToSearch->setText(forme);
      QApplication::processEvents();
      QElapsedTimer chrono;
      chrono.start();
      recherche->btnSearch->click();
      recherche->redResult->viewport()->repaint();
      recherche->LstBInf->viewport()->repaint();
      v.push_back(static_cast<double>(chrono.nsecsElapsed()) / 1e6);
      if (recherche->LstBInf->count() == 0) {
        ++introuvables;
        std::printf("introuvable : « %s »\n", qPrintable(forme));
      }
    }
    return v;
  };
  QTimer::singleShot(200, [&] {
    mesurer(formes.un);  // warms the caches up
    Resume("Rechercher -> détails affichés, trois mots", mesurer(formes.trois));
    Resume("Rechercher -> détails affichés, deux mots", mesurer(formes.deux));
    Resume("Rechercher -> détails affichés, un mot", mesurer(formes.un));
    std::printf("Exemples : « %s », « %s », « %s »\n", qPrintable(formes.trois.front()),
                qPrintable(formes.deux.front()), qPrintable(formes.un.front()));
    application.exit(introuvables == 0 ? 0 : 1);
  });
  return application.exec();
}
