// The validator over a whole lexicon: for every verb, every personal tense
// and every person whose form exists, the form the engine writes is
// accepted as the learner types it, and a corrupted answer (one letter of
// the verb changed, the participle's number changed, the pronoun elided or
// not) is never accepted.
//
// By default on the fixture lexicon; RORUR_LEXIQUE_EXERCICES names another
// data file, and RORUR_PAS_EXERCICES takes one verb in that many:
//   RORUR_LEXIQUE_EXERCICES=data/vorav00.dat ./build/bin/rorur_tests --gtest_filter='*ValidationLexique*'
#include <gtest/gtest.h>

#include <cstdlib>

#include "Fixture.h"
#include "exercises/ValidCnj.h"

namespace rorur::test {
namespace {

const TLexique& LexiqueProprietes() {
  static const TLexique lexique = [] {
    TLexique l;
    const char* env = std::getenv("RORUR_LEXIQUE_EXERCICES");
    l.Charger(env && *env ? env : CheminLexique());
    return l;
  }();
  return lexique;
}

int Pas() {
  const char* env = std::getenv("RORUR_PAS_EXERCICES");
  const int n = env ? std::atoi(env) : 1;
  return n > 0 ? n : 1;
}

// The cell as a learner types it: single blanks, none after an elided word
// ("j'aime", "qu'il parte").
std::string Tape(std::string_view cellule) {
  std::string r;
  for (char c : CompacterEspaces(cellule)) {
    if (c == ' ' && !r.empty() && r.back() == '\'') continue;
    r.push_back(c);
  }
  return r;
}

std::size_t DernierMot(const std::string& s) {
  const auto p = s.rfind(' ');
  return p == std::string::npos ? 0 : p + 1;
}

class ValidationLexique : public ::testing::TestWithParam<TVoix> {
 protected:
  void Verifier(const TInfoVerbe& entree) {
    const TVoix voix = GetParam();
    TInfoVerbe verbe = entree;
    if (voix == vPronominale) verbe.VbNom = SansMarquePronominale(verbe.VbNom);
    const TParticipes participes = ConjuguerPourValider(m_, verbe, voix);
    std::array<std::string_view, 4> formes;
    for (std::size_t k = 0; k < 4; ++k) formes[k] = participes[k].Vue();
    for (int t = 0; t < NbTemps; ++t) {
      if (!EstModePersonnel(t)) continue;
      for (int p = 0; p < NbPersonnes; ++p) {
        const TCellule& cellule = m_.GrilleCnj[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)];
        if (cellule.Vide()) continue;
        PreparerValidateur(v_, verbe.VbEmploi, voix, static_cast<TTemps>(t), static_cast<TPersonne>(p),
                           cellule, participes);
        ++questions_;
        const std::string compacte = CompacterEspaces(cellule);
        Accepte(verbe, t, p, compacte);
        const std::string tape = Tape(cellule);
        Accepte(verbe, t, p, tape);

        // One letter of the verb (or of the participle) changed.
        std::string faux = compacte;
        const std::size_t d = DernierMot(faux);
        faux[d] = faux[d] == 'z' ? 'q' : 'z';
        Refuse(verbe, t, p, faux, "lettre changée");

        // The participle in the other number.
        if (MotsPhrase(voix, EstTempsSimple(t) ? TempsSimple : TempsCompose, ModeDuTemps(t)) & MotParticipe) {
          const std::string participe = compacte.substr(d);
          for (int k = 0; k < 4; ++k) {
            if (formes[static_cast<std::size_t>(k)] != participe) continue;
            const std::string_view autre = formes[static_cast<std::size_t>(k ^ 2)];
            if (autre.empty() || autre == participe) break;
            Refuse(verbe, t, p, compacte.substr(0, d) + std::string(autre), "accord changé");
            break;
          }
        }

        // The subject pronoun elided or not.
        for (auto [de, vers] :
             {std::pair{"j'", "je "}, {"je ", "j'"}, {"qu'il", "que il"}, {"que je ", "que j'"}}) {
          const auto pos = tape.find(de);
          if (pos != 0 && !(de[0] == 'q' && pos != std::string::npos)) continue;
          std::string e = tape;
          e.replace(pos, std::string_view(de).size(), vers);
          Refuse(verbe, t, p, e, "élision");
        }
      }
    }
  }

  void Accepte(const TInfoVerbe& verbe, int t, int p, const std::string& reponse) {
    v_.Get_Rep_U(reponse);
    if (!v_.IsFlexionOk()) Noter(verbe, t, p, reponse, "refusée", v_.NumMess);
    TValidReponse::ClearPhrase(v_.Phrase_U);
  }

  void Refuse(const TInfoVerbe& verbe, int t, int p, const std::string& reponse, const char* quoi) {
    v_.Get_Rep_U(reponse);
    const bool juste = v_.IsFlexionOk();
    if (juste || v_.NumMess == 0) Noter(verbe, t, p, reponse, quoi, v_.NumMess);
    TValidReponse::ClearPhrase(v_.Phrase_U);
  }

  void Noter(const TInfoVerbe& verbe, int t, int p, const std::string& reponse, const char* quoi, int num) {
    if (++fautes_ > 20) return;
    ADD_FAILURE() << U(verbe.VbNom) << " " << U(LibVoix[GetParam()]) << " temps " << t << " personne " << p
                  << " : « " << U(reponse) << " » (" << quoi << ", diagnostic " << num << ") ; attendu « "
                  << U(v_.Rep_A) << " »";
  }

  TMoteurCnj m_;
  TValidReponse v_;
  int fautes_ = 0;
  long questions_ = 0;
};

TEST_P(ValidationLexique, FormesAccepteesEtCorruptionsRefusees) {
  const TLexique& lex = LexiqueProprietes();
  m_.InfoEtre = lex.InfoEtre();
  const int pas = Pas();
  for (int i = 0; i < lex.Nombre(); i += pas) {
    const TInfoVerbe verbe = lex.InfoVerbeIndex(i);
    const std::uint32_t statut = verbe.VbEmploi.VbStatut;
    const bool pronominal = statut & StEssPronominal;
    switch (GetParam()) {
      case vActive:
        if (pronominal) continue;  // never asked in the active voice
        break;
      case vPassive:
        if (pronominal || !(statut & (StTransitifDirect | StTransitifIndirect)) || !AdmetPassif(verbe))
          continue;
        break;
      case vPronominale: break;
    }
    Verifier(verbe);
  }
  EXPECT_EQ(fautes_, 0) << "sur " << questions_ << " questions";
  EXPECT_GT(questions_, 0);
}

INSTANTIATE_TEST_SUITE_P(Proprietes, ValidationLexique, ::testing::Values(vActive, vPassive, vPronominale),
                         [](const ::testing::TestParamInfo<TVoix>& i) {
                           return std::string(i.param == vActive    ? "active"
                                              : i.param == vPassive ? "passive"
                                                                    : "pronominale");
                         });

}  // namespace
}  // namespace rorur::test
