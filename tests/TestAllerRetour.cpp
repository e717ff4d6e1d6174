// The round trip: every form that the engine produces for a verb of the
// lexicon (simple forms, auxiliary + participle, passive forms) is found
// back by the identification, with its verb, tense, person and voice.
//
// By default on the fixture lexicon; RORUR_LEXIQUE_ALLER_RETOUR names
// another data file (vorav00.dat, or a plain lexique.tsv that is enciphered
// first), for instance the full lexicon:
//   RORUR_LEXIQUE_ALLER_RETOUR=data/vorav00.dat ./build/bin/rorur_tests --gtest_filter='AllerRetour*'
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "Fixture.h"
#include "consultation/Validation.h"
#include "identification/LibellesRecherche.h"
#include "identification/SearchVbInf.h"

namespace rorur::test {
namespace {

using ident::TInfoDesinence;
using ident::TRechercheInfinitif;

const TLexique& LexiqueAllerRetour() {
  static const TLexique lexique = [] {
    TLexique l;
    const char* env = std::getenv("RORUR_LEXIQUE_ALLER_RETOUR");
    std::string chemin = env && *env ? env : CheminLexique();
    if (chemin.size() > 4 && chemin.substr(chemin.size() - 4) == ".tsv") {
      const std::string dat = DossierTemporaire() + "vorav00.dat";
      const std::string cmd = std::string(RORUR_CHIFFREUR) + " chiffrer '" + chemin + "' '" + dat + "'";
      if (std::system(cmd.c_str()) != 0) throw std::runtime_error("chiffrement impossible : " + chemin);
      chemin = dat;
    }
    l.Charger(chemin);
    return l;
  }();
  return lexique;
}

// A cell as a learner types it: single blanks, none at either end.
std::string Tape(std::string_view cellule) {
  std::string r;
  for (char c : cellule) {
    if (c == ' ' && (r.empty() || r.back() == ' ')) continue;
    r.push_back(c);
  }
  while (!r.empty() && r.back() == ' ') r.pop_back();
  return r;
}

// Tenses for which the engine has no stem for a model: their verbs lack
// these tenses (a usage row of the full lexicon leaves them out, the few rows
// of the fixture cannot), and what the engine writes there is the bare
// ending ("is", "it") or a made-up participle ("seis").
bool SansFormePropre(int modele, int t) {
  const bool passeSimple = t == TpIndPsi || t == TpSubImp;
  if (modele == 62 || modele == 84) return passeSimple;   // distraire, clore
  if (modele == 52) return passeSimple || t >= TpInfPas;  // seoir: no participle either
  return false;
}

struct TAttendu {
  TTemps t;
  std::set<int> personnes;  // any of them; empty: any person (infinitive and participle rows)
  TVoix voix;
  std::string origine;  // how the form was made, for the failure message
};

class TAllerRetour {
 public:
  TAllerRetour(const TLexique& lexique, bool nouvOrtho) : lexique_(lexique), recherche_(lexique, moteur_) {
    moteur_.InfoEtre = lexique.InfoEtre();
    moteur_.NouvOrtho = nouvOrtho ? 1 : 0;
    generateur_.InfoEtre = lexique.InfoEtre();
    generateur_.NouvOrtho = moteur_.NouvOrtho;
  }

  void Verbe(int position) {
    const std::string entree(lexique_.Infinitif(position));
    attendus_.clear();
    TRequeteCnj r;
    r.Verbe = lexique_.InfoVerbeIndex(position);
    if ((r.Verbe.VbEmploi.VbStatut & StEssPronominal) || r.Verbe.VbNom.Contient(" (")) r.Voix = vPronominale;
    const TVoix voix = r.Voix;
    const TInfoVerbe v = VerbeDeRequete(r);
    modeles_.insert(v.VbEmploi.VbType);
    modele_ = v.VbEmploi.VbType;
    Simples(v, voix, "");
    Composes(v, voix, "");
    if (DeuxFormes(v)) {
      TInfoVerbe second = v;
      AppliquerMorphologie(second, 1);
      modeles_.insert(second.VbEmploi.VbType);
      modele_ = second.VbEmploi.VbType;
      Simples(second, voix, "seconde forme, ");
      modele_ = v.VbEmploi.VbType;
    }
    if (AdmetPassif(lexique_.InfoVerbeIndex(position))) Passifs(v);
    for (const auto& [forme, liste] : attendus_) Verifier(entree, forme, liste);
  }

  const std::vector<std::string>& Echecs() const { return echecs_; }
  int NbFormes() const { return nbFormes_; }
  const std::set<int>& Modeles() const { return modeles_; }

 private:
  void Conjuguer(const TInfoVerbe& v, TVoix voix, int genre) {
    TRequeteCnj r = generateur_.Requete();
    r.Verbe = v;
    r.Voix = voix;
    r.Feminin = genre == 3;
    generateur_.Conjuguer(r);
  }

  const TCellule& Cel(int t, int p) const {
    return generateur_.GrilleCnj[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)];
  }

  // The forms of row t, each with the persons that share it.
  void Ligne(const TGrille& g, int t, TVoix voix, bool personnel, const std::string& origine,
             std::size_t mots) {
    if (SansFormePropre(modele_, t)) return;
    for (int p = 0; p < NbPersonnes; ++p) {
      const std::string f = Tape(g[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)].Vue());
      if (f.empty()) continue;
      if (static_cast<std::size_t>(std::count(f.begin(), f.end(), ' ')) + 1 != mots) {
        // Only the one-word cells of the participle row are simple forms.
        if (!(t == TpParPas && mots == 1)) echecs_.push_back(U(f) + " : nombre de mots inattendu");
        continue;
      }
      TAttendu a{static_cast<TTemps>(t), {}, voix, origine};
      if (personnel)
        for (int q = 0; q < NbPersonnes; ++q)
          if (Tape(g[static_cast<std::size_t>(t)][static_cast<std::size_t>(q)].Vue()) == f)
            a.personnes.insert(q);
      attendus_[f].push_back(a);
    }
  }

  void Simples(const TInfoVerbe& v, TVoix voix, const std::string& origine) {
    Conjuguer(v, voix, 0);
    TGrille g = generateur_.GrilleCnj;
    TRechercheInfinitif::NormaliserGrille(g, voix == vPronominale);
    for (int t = TpInfPre; t <= TpParPas; ++t)
      if (t != TpInfPas) Ligne(g, t, voix, EstModePersonnel(t), origine + "forme simple", 1);
  }

  void Composes(TInfoVerbe v, TVoix voix, const std::string& origine) {
    std::vector<TAuxiliaire> auxiliaires{v.VbEmploi.VbAux};
    if (v.VbEmploi.VbTypeAux == 1 && voix == vActive) auxiliaires = {auxAvoir, auxEtre};
    for (auto aux : auxiliaires)
      for (int genre : {0, 3}) {
        v.VbEmploi.VbAux = aux;
        Conjuguer(v, voix, genre);
        TGrille g = generateur_.GrilleCnj;
        TRechercheInfinitif::NormaliserGrille(g, voix == vPronominale);
        const std::string o = origine + "forme composée" + (genre ? ", féminin" : "");
        // The infinitive and the compound participle, whole.
        Ligne(generateur_.GrilleCnj, TpInfPas, voix, false, o, 2);
        TGrille seul{};
        seul[TpParPas][5] = generateur_.GrilleCnj[TpParPas][5];
        Ligne(seul, TpParPas, voix, false, o, 2);
        for (int t = TpImpPas; t <= TpCndPf2; ++t) Ligne(g, t, voix, true, o, 2);
      }
  }

  void Passifs(const TInfoVerbe& v) {
    for (int genre : {0, 3}) {
      Conjuguer(v, vPassive, genre);
      TGrille g = generateur_.GrilleCnj;
      TRechercheInfinitif::NormaliserGrille(g, false);
      const std::string o = std::string("passif") + (genre ? ", féminin" : "");
      if (SansFormePropre(modele_, TpParPas)) return;
      for (int t : {TpInfPre, TpParPre}) Ligne(generateur_.GrilleCnj, t, vPassive, false, o, 2);
      for (int t : {TpInfPas, TpParPas}) Ligne(generateur_.GrilleCnj, t, vPassive, false, o, 3);
      for (int t = TpImpPre; t <= TpCndPre; ++t) Ligne(g, t, vPassive, true, o, 2);
      for (int t = TpImpPas; t <= TpCndPf2; ++t) Ligne(g, t, vPassive, true, o, 3);
    }
  }

  void Verifier(const std::string& entree, const std::string& forme, const std::vector<TAttendu>& liste) {
    ++nbFormes_;
    const int code = recherche_.ChercherInfinitif(forme);
    const auto* r = recherche_.Resultat(entree);
    // In the 1990 spelling the forms of connaître are those of the entry
    // connaitre, which the identification names.
    const auto* rectifie = moteur_.NouvOrtho ? recherche_.Resultat(InfinitifRectifie(entree).Vue()) : nullptr;
    for (const auto& a : liste) {
      bool ok = false;
      for (const auto* x : {r, rectifie}) {
        if (code != 0 || !x) continue;
        const auto& d = x->Desinences;
        for (int i = 0; i < d.Nombre() && !ok; ++i)
          ok = d[i].Tmp == a.t && d[i].Vox == a.voix && (a.personnes.empty() || a.personnes.count(d[i].Prs));
      }
      if (ok) continue;
      // The entry in the 1990 spelling may have its own usage: a participle
      // that agrees in the traditional entry (déjeûner) does not in the
      // 1990 one (déjeuner), which alone the identification names.
      if (moteur_.NouvOrtho && AccordDifferent(entree)) {
        ++ecartsEmploi_;
        continue;
      }
      std::ostringstream m;
      m << U(entree) << " : « " << U(forme) << " » (" << a.origine << ") attendu "
        << U(ident::LibelleDesinence(
               {a.t, static_cast<TPersonne>(a.personnes.empty() ? 0 : *a.personnes.begin()), a.voix}))
        << " ; obtenu code " << code;
      if (r)
        for (int i = 0; i < r->Desinences.Nombre(); ++i)
          m << " | " << U(ident::LibelleDesinence(r->Desinences[i]));
      echecs_.push_back(m.str());
    }
  }

  // The entry's 1990 spelling is another entry whose participle agrees
  // otherwise.
  bool AccordDifferent(const std::string& entree) const {
    const TChaine25 rectifie = InfinitifRectifie(entree);
    const int a = lexique_.Position(entree), b = lexique_.Position(rectifie.Vue());
    if (rectifie == entree || a < 0 || b < 0) return false;
    const TParamVerbe &x = lexique_.ParamVerbe(a), &y = lexique_.ParamVerbe(b);
    return x.VbAccordPp != y.VbAccordPp || x.VbStatut != y.VbStatut;
  }

 public:
  int EcartsEmploi() const { return ecartsEmploi_; }

 private:
  int ecartsEmploi_ = 0;
  const TLexique& lexique_;
  TMoteurCnj moteur_;
  TMoteurCnj generateur_;
  TRechercheInfinitif recherche_;
  std::map<std::string, std::vector<TAttendu>> attendus_;
  std::vector<std::string> echecs_;
  std::set<int> modeles_;
  int nbFormes_ = 0;
  int modele_ = 0;
};

class AllerRetour : public ::testing::TestWithParam<bool> {};

TEST_P(AllerRetour, ChaqueFormeDuMoteurRetrouveSonVerbe) {
  const TLexique& lexique = LexiqueAllerRetour();
  TAllerRetour ar(lexique, GetParam());
  int doublons = 0;
  for (int i = 0; i < lexique.Nombre(); ++i) {
    // A second entry with the same infinitive is never reached by a lookup.
    if (lexique.Position(lexique.Infinitif(i)) != i) {
      ++doublons;
      continue;
    }
    ar.Verbe(i);
  }
  const auto& echecs = ar.Echecs();
  std::ostringstream m;
  for (std::size_t k = 0; k < echecs.size() && k < 5000; ++k) m << echecs[k] << "\n";
  EXPECT_TRUE(echecs.empty()) << echecs.size() << " formes sur " << ar.NbFormes() << " non retrouvées :\n"
                              << m.str();
  RecordProperty("formes", ar.NbFormes());
  RecordProperty("ecarts_emploi_1990", ar.EcartsEmploi());
  RecordProperty("doublons", doublons);
}

INSTANTIATE_TEST_SUITE_P(Orthographes, AllerRetour, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return i.param ? std::string("Rectifiee") : std::string("Traditionnelle");
                         });

// The fixture holds a verb of every model the engine knows (a second
// conjugation counts: fleurir is the only verb of model 20).
TEST(AllerRetourFixture, CouvreChaqueModele) {
  TAllerRetour ar(Lexique(), false);
  for (int i = 0; i < Lexique().Nombre(); ++i) ar.Verbe(i);
  std::set<int> attendus{1, 2, 6, 7};
  for (int m = 20; m <= 98; ++m) attendus.insert(m);
  for (int m : {210, 220}) attendus.insert(m);
  std::set<int> manquants;
  for (int m : attendus)
    if (!ar.Modeles().count(m)) manquants.insert(m);
  // The catalogue numbers are seen as their own numbers before the engine maps them.
  std::set<int> catalogue;
  for (int i = 0; i < Lexique().Nombre(); ++i) catalogue.insert(Lexique().ParamVerbe(i).VbType);
  for (int m = 224; m <= 255; ++m)
    if (!catalogue.count(m)) manquants.insert(m);
  for (int m : {210, 220}) {
    if (catalogue.count(m)) manquants.erase(m);
  }
  std::ostringstream s;
  for (int m : manquants) s << m << " ";
  EXPECT_TRUE(manquants.empty()) << "modèles sans verbe : " << s.str();
}

}  // namespace
}  // namespace rorur::test
