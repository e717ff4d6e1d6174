// The correction of the conjugation exercise over the real lexicon, one
// class of answers at a time: every right answer written otherwise than the
// expected form is accepted with a line that says which it is, and every
// mistake of a class is refused with the explanation of that class.  The
// wrong answers are built here from the engine's forms as a learner would
// change them, not from the corrector's own rules.
//
// RORUR_PAS_CORRECTION takes one verb in that many (by default every verb,
// and one in eight for the classes that correct a dozen answers per verb).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "Fixture.h"
#include "consultation/Validation.h"
#include "exercises/CorrectionCnj.h"
#include "identification/Identifieur.h"

namespace rorur::test {
namespace {

int Pas(int parDefaut) {
  const char* env = std::getenv("RORUR_PAS_CORRECTION");
  const int n = env ? std::atoi(env) : parDefaut;
  return n > 0 ? n : 1;
}

// A cell as a learner types it: single blanks, none after an elided word.
std::string Tape(std::string_view cellule) {
  std::string r;
  for (char c : CompacterEspaces(cellule))
    if (!(c == ' ' && !r.empty() && r.back() == '\'')) r.push_back(c);
  return r;
}

// Where the last word of a typed form begins, after its blank or its elided
// pronoun ("aime" of "j'aime", "entr'ouvre" of "j'entr'ouvre").
std::size_t DebutDernierMot(const std::string& s) {
  const auto blanc = s.rfind(' ');
  std::size_t d = blanc == std::string::npos ? 0 : blanc + 1;
  for (std::string_view e : {"qu'", "j'", "m'", "t'", "s'"})
    if (s.compare(d, e.size(), e) == 0) return d + e.size();
  return d;
}
std::string DernierMot(const std::string& s) { return s.substr(DebutDernierMot(s)); }
std::string SansDernierMot(const std::string& s) { return s.substr(0, DebutDernierMot(s)); }

constexpr std::array<TTemps, 7> kSimples = {TpIndPre, TpIndImp, TpIndPsi, TpIndFsi,
                                            TpSubPre, TpSubImp, TpCndPre};

class CorrectionLexique : public ::testing::Test {
 protected:
  const TLexique& lex_ = LexiqueComplet();

  // The verbs of the lexicon drawn in the active voice (never an essentially
  // pronominal one), one in Pas().
  void PourChaqueVerbe(const std::function<void(const TInfoVerbe&)>& f, int pasParDefaut = 1) {
    const int pas = Pas(pasParDefaut);
    for (int i = 0; i < lex_.Nombre(); i += pas) {
      TInfoVerbe v = lex_.InfoVerbeIndex(i);
      if (v.VbEmploi.VbStatut & StEssPronominal) continue;
      v.VbEmploi.VbType = static_cast<std::uint8_t>(ModeleMoteur(v.VbEmploi.VbType));
      f(v);
    }
  }

  // Prepares the question; false when the verb has no form there.
  bool Poser(const TInfoVerbe& v, TTemps t, TPersonne p, TVoix voix = vActive, bool ortho = false) {
    TQuestionCnj q;
    q.Verbe = v;
    q.Voix = voix;
    q.Temps = t;
    q.Personne = p;
    q.NouvOrtho = ortho;
    return c_.Preparer(q, lex_.InfoEtre(), &lex_);
  }

  // The grid of a verb, as the question's.
  TGrille Grille(TInfoVerbe v, TVoix voix = vActive, bool ortho = false) {
    m_.InfoEtre = lex_.InfoEtre();
    m_.NouvOrtho = ortho ? 1 : 0;
    m_.GenrePronom = 0;
    if (voix == vPronominale) v.VbNom = SansMarquePronominale(v.VbNom);
    ConjuguerPourValider(m_, v, voix);
    return m_.GrilleCnj;
  }

  // The answer is accepted, with a line that says which right form it is
  // (`note`) or without one.
  void Accepte(const TInfoVerbe& v, const std::string& reponse, bool note) {
    ++reponses_;
    const TCorrection r = c_.Corriger(reponse);
    if (r.Juste && r.Explication.empty() != note) return;
    Noter(v, reponse, r, note ? "acceptée avec une note" : "acceptée");
  }

  // The answer is refused with an explanation of this kind.
  void Refuse(const TInfoVerbe& v, const std::string& reponse, TGenreErreur genre) {
    ++reponses_;
    const TCorrection r = c_.Corriger(reponse);
    if (!r.Juste && r.Genre == genre && !r.Explication.empty()) return;
    Noter(v, reponse, r, LibelleGenreErreur(genre));
  }

  void Noter(const TInfoVerbe& v, const std::string& reponse, const TCorrection& r,
             std::string_view attendu) {
    if (++fautes_ > 20) return;
    ADD_FAILURE() << U(v.VbNom) << " « " << U(reponse) << " » (attendu : " << U(attendu)
                  << ", forme attendue « " << U(c_.Attendu()) << " ») → " << U(r.Message) << " / "
                  << U(r.Explication) << " [" << U(LibelleGenreErreur(r.Genre)) << "]";
  }

  void TearDown() override {
    EXPECT_EQ(fautes_, 0) << "sur " << reponses_ << " réponses";
    EXPECT_GT(reponses_, 0);
  }

  TCorrecteurCnj c_;
  TMoteurCnj m_;
  int fautes_ = 0;
  long reponses_ = 0;
};

TEST_F(CorrectionLexique, SecondeConjugaisonAcceptee) {
  PourChaqueVerbe([&](const TInfoVerbe& v) {
    if (!DeuxFormes(v)) return;
    TInfoVerbe second = v;
    AppliquerMorphologie(second, 1);
    const TGrille a = Grille(v), b = Grille(second);
    for (int t = 0; t < NbTemps; ++t) {
      if (!EstModePersonnel(t)) continue;
      for (int p = 0; p < NbPersonnes; ++p) {
        const auto& x = a[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)];
        const auto& y = b[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)];
        if (x.Vide() || y.Vide() || CompacterEspaces(x.Vue()) == CompacterEspaces(y.Vue())) continue;
        if (!ContientPersonne(v.VbEmploi.VbPersonne, p)) continue;
        if (!Poser(v, static_cast<TTemps>(t), static_cast<TPersonne>(p))) continue;
        // être for avoir (repartir) is accepted by the validator alone, as for
        // any verb that takes both: nothing to note then.
        TValidReponse seul = c_.Validateur();
        Accepte(v, Tape(y.Vue()), !CorrigerReponse(seul, Tape(y.Vue())).Juste);
      }
    }
  });
}

TEST_F(CorrectionLexique, AutreOrthographeAcceptee) {
  PourChaqueVerbe([&](const TInfoVerbe& v) {
    for (bool ortho : {false, true}) {
      // The same entry in the other spelling, and the entry that writes the
      // infinitive in it.
      std::vector<TGrille> autres{Grille(v, vActive, !ortho)};
      const int position = AutreOrthographe(lex_, v.VbNom.Vue());
      if (position >= 0) {
        TInfoVerbe w = lex_.InfoVerbeIndex(position);
        w.VbEmploi.VbType = static_cast<std::uint8_t>(ModeleMoteur(w.VbEmploi.VbType));
        autres.push_back(Grille(w, vActive, ortho));
      }
      const TGrille g = Grille(v, vActive, ortho);
      for (TTemps t : {TpIndPre, TpIndFsi, TpCndPre, TpIndPco}) {
        for (int p : {pJe, pIl}) {
          const auto& x = g[t][static_cast<std::size_t>(p)];
          for (const TGrille& autre : autres) {
            const auto& y = autre[t][static_cast<std::size_t>(p)];
            if (x.Vide() || y.Vide() || CompacterEspaces(x.Vue()) == CompacterEspaces(y.Vue())) continue;
            if (!Poser(v, t, static_cast<TPersonne>(p), vActive, ortho)) continue;
            Accepte(v, Tape(y.Vue()), true);
          }
        }
      }
    }
  });
}

TEST_F(CorrectionLexique, VariantesAcceptees) {
  for (const auto& var : ident::Variantes()) {
    if (!EstModePersonnel(var.Tmp) || !EstTempsSimple(var.Tmp)) continue;
    const int position = lex_.Position(var.Infinitif);
    ASSERT_GE(position, 0) << U(var.Infinitif);
    TInfoVerbe v = lex_.InfoVerbeIndex(position);
    const TVoix voix = (v.VbEmploi.VbStatut & StEssPronominal) ? vPronominale : vActive;
    if (!Poser(v, var.Tmp, var.Prs, voix)) continue;
    const std::string attendu = Tape(c_.Attendu());
    Accepte(v, SansDernierMot(attendu) + var.Forme, DernierMot(attendu) != var.Forme);
  }
}

TEST_F(CorrectionLexique, ApostropheTypographiquePointEtMajuscule) {
  PourChaqueVerbe([&](const TInfoVerbe& v) {
    if (!Poser(v, TpIndPre, pJe)) return;
    std::string r = Tape(c_.Attendu());
    if (r.starts_with("j'")) r.replace(1, 1, "\x92");
    r[0] = static_cast<char>(r[0] - 32);
    Accepte(v, r + ".", false);
  });
}

// Another tense of the verb, at the person asked: "j'aimerai" for the
// conditional, the indicative after "que".
TEST_F(CorrectionLexique, AutreTempsNomme) {
  const std::pair<TTemps, TTemps> confusions[] = {{TpCndPre, TpIndFsi}, {TpIndFsi, TpCndPre},
                                                  {TpIndPsi, TpIndImp}, {TpIndPqp, TpCndPf1},
                                                  {TpIndPco, TpIndPsi}, {TpSubPre, TpIndPre}};
  PourChaqueVerbe(
      [&](const TInfoVerbe& v) {
        const TGrille g = Grille(v);
        for (auto [demande, ecrit] : confusions) {
          for (int p : {pJe, pNous}) {
            const auto& x = g[demande][static_cast<std::size_t>(p)];
            const auto& y = g[ecrit][static_cast<std::size_t>(p)];
            if (x.Vide() || y.Vide() || !ContientPersonne(v.VbEmploi.VbPersonne, p)) continue;
            std::string reponse = Tape(y.Vue());
            // After "que", the indicative as a learner writes it.
            if (demande == TpSubPre) reponse = (EstVoyelle(reponse[0]) ? "qu'" : "que ") + reponse;
            if (!Poser(v, demande, static_cast<TPersonne>(p))) continue;
            if (reponse == Tape(c_.Attendu())) continue;
            Refuse(v, reponse, TGenreErreur::AutreCellule);
          }
        }
      },
      8);
}

// The verb of another person after the pronoun asked: "tu veut".
TEST_F(CorrectionLexique, TerminaisonDUneAutrePersonne) {
  const std::pair<TPersonne, TPersonne> confusions[] = {{pTu, pIl}, {pJe, pIl}, {pIl, pJe}, {pIls, pIl}};
  PourChaqueVerbe(
      [&](const TInfoVerbe& v) {
        const TGrille g = Grille(v);
        for (TTemps t : {TpIndPre, TpIndImp, TpSubPre}) {
          for (auto [demande, ecrit] : confusions) {
            const auto& x = g[t][demande];
            const auto& y = g[t][ecrit];
            if (x.Vide() || y.Vide() || !ContientPersonne(v.VbEmploi.VbPersonne, demande)) continue;
            const std::string mot = DernierMot(Tape(y.Vue()));
            if (mot == DernierMot(Tape(x.Vue()))) continue;
            if (!Poser(v, t, demande)) continue;
            // The pronoun asked, elided as the word written needs.
            std::string debut = SansDernierMot(Tape(c_.Attendu()));
            if (debut.ends_with("j'") && !EstVoyelle(mot[0]) && mot[0] != 'h')
              debut = debut.substr(0, debut.size() - 2) + "je ";
            const std::string reponse = debut + mot;
            Refuse(v, reponse, TGenreErreur::TerminaisonPersonne);
          }
        }
      },
      8);
}

// A stem of the first group without its change: "nous mangons", "j'appele",
// "il achete", "j'envoye".
TEST_F(CorrectionLexique, AlternanceDuRadical) {
  PourChaqueVerbe([&](const TInfoVerbe& v) {
    if (!EstPremierGroupe(v.VbEmploi.VbType) || DeuxFormes(v)) return;
    TInfoVerbe sans = v;
    sans.VbEmploi.VbType = 6;  // the model that changes no stem
    const TGrille g = Grille(v);
    const int modele = m_.Radical().RdModele;
    const TGrille h = Grille(sans);
    for (TTemps t : {TpIndPre, TpIndImp, TpIndFsi}) {
      // The future of envoyer is its own: "envoyerai" is a regularised future.
      if (t == TpIndFsi && modele == 10) continue;
      for (int p : {pJe, pIl, pNous, pIls}) {
        const auto& x = g[t][static_cast<std::size_t>(p)];
        const auto& y = h[t][static_cast<std::size_t>(p)];
        if (x.Vide() || y.Vide() || x == y || !ContientPersonne(v.VbEmploi.VbPersonne, p)) continue;
        if (!Poser(v, t, static_cast<TPersonne>(p))) continue;
        Refuse(v, Tape(y.Vue()), TGenreErreur::AlternanceRadical);
      }
    }
  });
}

// An irregular verb conjugated on one of its stems like a regular verb:
// "vous faisez", "ils buvent", the future on the infinitive ("je venirai"),
// the participle on the stem of nous ("il a buvé").
TEST_F(CorrectionLexique, VerbeIrregulierRegularise) {
  PourChaqueVerbe([&](const TInfoVerbe& v) {
    if (GroupeModele(v.VbEmploi.VbType) != 3 || v.VbEmploi.VbType <= 2) return;
    const TGrille g = Grille(v);
    const std::string nous = DernierMot(Tape(g[TpIndPre][pNous].Vue()));
    if (!nous.ends_with("ons")) return;
    const std::string radical = nous.substr(0, nous.size() - 3);
    const std::string nom(v.VbNom.Vue());
    if (!nom.ends_with("ir") && !nom.ends_with("re")) return;
    struct {
      TTemps t;
      TPersonne p;
      std::string mot;
    } essais[] = {
        {TpIndPre, pVous, radical + "ez"},
        {TpIndPre, pIls, radical + "ent"},
        {TpIndFsi, pJe, (nom.ends_with("re") ? nom.substr(0, nom.size() - 1) : nom) + "ai"},
        {TpIndPco, pJe, radical + std::string("é"_w)},
    };
    for (const auto& e : essais) {
      if (!Poser(v, e.t, e.p)) continue;
      const std::string attendu = Tape(c_.Attendu());
      if (DernierMot(attendu) == e.mot) continue;
      // A form that the verb writes elsewhere is another mistake.
      bool reel = false;
      for (const auto& ligne : g)
        for (const auto& c : ligne) reel = reel || (!c.Vide() && DernierMot(Tape(c.Vue())) == e.mot);
      if (reel) continue;
      // The y of the stem before a mute e ("ils voyent") is the stem's own change.
      const std::string juste = DernierMot(attendu);
      int differences = 0;
      bool y = juste.size() == e.mot.size();
      for (std::size_t k = 0; y && k < juste.size(); ++k)
        if (juste[k] != e.mot[k]) {
          ++differences;
          y = juste[k] == 'i' && e.mot[k] == 'y';
        }
      Refuse(v, SansDernierMot(attendu) + e.mot,
             y && differences == 1 ? TGenreErreur::AlternanceRadical : TGenreErreur::Surregularisation);
    }
  });
}

// The elision left out, or its apostrophe: "je aime", "jaime".
TEST_F(CorrectionLexique, Elision) {
  PourChaqueVerbe([&](const TInfoVerbe& v) {
    if (!Poser(v, TpIndPre, pJe)) return;
    const std::string attendu = Tape(c_.Attendu());
    if (!attendu.starts_with("j'")) return;
    Refuse(v, "je " + attendu.substr(2), TGenreErreur::Apostrophe);
    Refuse(v, "j" + attendu.substr(2), TGenreErreur::Apostrophe);
  });
}

// The pronominal voice: the reflexive pronoun left out, avoir for être
// ("je m'ai levé").
TEST_F(CorrectionLexique, VoixPronominale) {
  PourChaqueVerbe([&](const TInfoVerbe& entree) {
    if (!AdmetPronominal(entree)) return;
    TInfoVerbe v = entree;
    v.VbNom = SansMarquePronominale(v.VbNom);
    if (Poser(v, TpIndPre, pNous, vPronominale)) {
      const std::string attendu = Tape(c_.Attendu());  // "nous nous lavons"
      if (attendu.starts_with("nous nous ")) Refuse(v, attendu.substr(5), TGenreErreur::PronomReflechi);
    }
    if (Poser(v, TpIndPco, pJe, vPronominale)) {
      const std::string attendu = Tape(c_.Attendu());  // "je me suis lavé", "je m'en suis allé"
      const std::string participe = DernierMot(attendu);
      const bool en = attendu.find(" en ") != std::string::npos;
      Refuse(v, std::string(en ? "je m'en ai " : "je m'ai ") + participe, TGenreErreur::Auxiliaire);
    }
  });
}

// avoir for a verb conjugated with être, and the participle left unagreed.
TEST_F(CorrectionLexique, AuxiliaireEtAccord) {
  PourChaqueVerbe([&](const TInfoVerbe& v) {
    if (v.VbEmploi.VbTypeAux != 2) return;
    if (!Poser(v, TpIndPco, pIl)) return;
    const std::string participe = DernierMot(Tape(c_.Attendu()));
    Refuse(v, "il a " + participe, TGenreErreur::Auxiliaire);
    if (Poser(v, TpIndPco, pIls) && DernierMot(Tape(c_.Attendu())) != participe)
      Refuse(v, "ils sont " + participe, TGenreErreur::Accord);
  });
}

// "que" left out at the subjunctive.
TEST_F(CorrectionLexique, QueOublie) {
  PourChaqueVerbe([&](const TInfoVerbe& v) {
    if (!Poser(v, TpSubPre, pNous)) return;
    const std::string attendu = Tape(c_.Attendu());  // "que nous aimions"
    if (attendu.starts_with("que ")) Refuse(v, attendu.substr(4), TGenreErreur::Que);
  });
}

// "en" of s'en aller out of its place, at every compound tense and person.
TEST_F(CorrectionLexique, PlaceDeEn) {
  TInfoVerbe aller = lex_.ChercheVerbe("aller");
  for (int t = TpIndPco; t < NbTemps; ++t) {
    for (int p = 0; p < NbPersonnes; ++p) {
      if (!Poser(aller, static_cast<TTemps>(t), static_cast<TPersonne>(p), vPronominale)) continue;
      // "je m'en suis allé" -> "je me suis en allé".
      std::string r = Tape(c_.Attendu());
      const auto en = r.find("en ");
      if (en == std::string::npos) continue;
      r.erase(en, 3);
      for (std::string_view elide : {"m'", "t'", "s'"})
        if (const auto e = r.find(elide); e != std::string::npos)
          r.replace(e, 2, std::string(1, elide[0]) + "e ");
      const auto dernier = r.rfind(' ');
      r.insert(dernier + 1, "en ");
      Refuse(aller, r, TGenreErreur::PlaceEn);
    }
  }
}

}  // namespace
}  // namespace rorur::test
