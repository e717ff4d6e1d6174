// The round trip of whole texts: every line that the conjugation views write
// for a verb (every voice, auxiliary, gender and sentence form, in both
// spellings) is identified back to a reading that includes its own verb,
// tense, person, voice and sentence form; so is the line without its
// subject pronoun (and without "que") where a learner may leave them out.
//
// The lines come from the views' own state (TEtatVue), as a learner sees
// them.  By default on the fixture lexicon; RORUR_LEXIQUE_PHRASES names a
// data file (the real lexicon in ctest), RORUR_PAS_PHRASES checks one verb in
// N besides the first verb of every model (the sanitizer build).
#include <cstdlib>
#include <set>
#include <sstream>
#include <unordered_set>

#include <gtest/gtest.h>

#include "Fixture.h"
#include "consultation/EtatVue.h"
#include "consultation/Lancement.h"
#include "consultation/Validation.h"
#include "identification/Identifieur.h"
#include "identification/LibellesRecherche.h"

namespace rorur::test {
namespace {

const TLexique& LexiquePhrases() {
  static const TLexique lexique = [] {
    TLexique l;
    const char* env = std::getenv("RORUR_LEXIQUE_PHRASES");
    l.Charger(env && *env ? env : CheminLexique());
    return l;
  }();
  return lexique;
}

int Pas() {
  const char* env = std::getenv("RORUR_PAS_PHRASES");
  const int n = env ? std::atoi(env) : 1;
  return n > 0 ? n : 1;
}

constexpr std::array<std::string_view, 10> kSujets = {"je ", "j'",    "tu ",   "il ",  "elle ",
                                                      "on ", "nous ", "vous ", "ils ", "elles "};

class TAllerRetourPhrases {
 public:
  TAllerRetourPhrases(const TLexique& lexique, bool nouvOrtho)
      : lexique_(lexique), id_(lexique, nouvOrtho), nouvOrtho_(nouvOrtho) {
    moteur_.InfoEtre = lexique.InfoEtre();
    moteur_.NouvOrtho = nouvOrtho ? 1 : 0;
  }

  void Verbe(int position) {
    entree_ = std::string(lexique_.Infinitif(position));
    vus_.clear();
    TVerbeChoisi choix;
    choix.Ok = true;
    choix.Verbe = lexique_.InfoVerbeIndex(position);
    const bool essPronominal =
        (choix.Verbe.VbEmploi.VbStatut & StEssPronominal) || entree_.find(" (") != std::string::npos;
    choix.Voix = essPronominal ? vPronominale : vActive;
    const int morphologies = DeuxFormes(choix.Verbe) ? 2 : 1;
    for (int morph = 0; morph < morphologies; ++morph) {
      TVerbeChoisi c = choix;
      // Only a verb of two conjugations is given one by the learner's choice.
      if (morphologies == 2) AppliquerMorphologie(c.Verbe, morph);
      modele_ = ModeleMoteur(c.Verbe.VbEmploi.VbType);
      ConjuguerVerbeChoisi(moteur_, c);
      moteur_.GenrePronom = 0;
      TEtatVue etat(moteur_);
      etat.Ouvrir();
      std::vector<TVoix> voix{moteur_.Voix};
      if (moteur_.Voix == vActive) {
        if (etat.Commandes().Passif) voix.push_back(vPassive);
        if (etat.Commandes().Pronominal || c.Verbe.VbNom == "aller") voix.push_back(vPronominale);
      }
      for (TVoix v : voix) {
        if (v != moteur_.Voix) {
          if (!etat.ChangerVoix(v)) {
            // s'en aller: the views reach it by the typed "s'en aller" only.
            moteur_.Voix = v;
            Reconjuguer(moteur_);
            etat.ChangerForme(FpAffirmative);
          }
        }
        std::vector<TAuxiliaire> auxiliaires{moteur_.VerbeCourant.VbEmploi.VbAux};
        if (v == vActive && etat.Commandes().Auxiliaire) auxiliaires = {auxAvoir, auxEtre};
        for (TAuxiliaire aux : auxiliaires) {
          etat.ChangerAuxiliaire(aux);
          for (int genre = 0; genre < (etat.Commandes().Genre ? 2 : 1); ++genre) {
            if ((moteur_.GenrePronom != 0) != (genre != 0)) etat.ChangerGenre();
            for (int forme = 0; forme < NbFormes; ++forme) {
              etat.ChangerForme(forme);
              for (int t = 0; t < NbTemps; ++t) Lignes(etat.Lignes(t), t, v, forme);
            }
          }
        }
      }
    }
  }

  const std::vector<std::string>& Echecs() const { return echecs_; }
  long NbTextes() const { return nbTextes_; }

 private:
  void Lignes(const TSixLignes& lignes, int t, TVoix v, int forme) {
    if (SansFormePropre(modele_, t)) return;
    if (lignes[0] == MsgTempsVide || lignes[0] == MsgFormeAbsente) return;
    if (forme == FpAffirmative) affirmatives_[static_cast<std::size_t>(t)] = lignes;
    const bool personnel = EstModePersonnel(t) && ModeDuTemps(t) != ModeImp;
    for (int p = 0; p < NbPersonnes; ++p) {
      std::string texte = PhraseLisible(lignes[static_cast<std::size_t>(p)]);
      if (texte.empty()) continue;
      const auto barre = texte.find('/');
      if (barre != std::string::npos) texte = PhraseLisible(texte.substr(0, barre));  // "je peux/puis"
      // A line that the sentence form leaves as it is (a participle) reads as
      // the affirmative one.
      const bool inchangee =
          forme != FpAffirmative &&
          PhraseLisible(affirmatives_[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)]) ==
              PhraseLisible(lignes[static_cast<std::size_t>(p)]);
      Verifier(texte, t, p, v, inchangee ? FpAffirmative : forme, false);
      if (!personnel || forme >= 2) continue;
      std::string_view s = texte;
      if (s.substr(0, 4) == "que ")
        s.remove_prefix(4);
      else if (s.substr(0, 3) == "qu'")
        s.remove_prefix(3);
      for (auto sujet : kSujets) {
        if (s.substr(0, sujet.size()) != sujet || s.size() == sujet.size()) continue;
        if (v == vPronominale && (sujet == "nous " || sujet == "vous ")) break;
        Verifier(std::string(s.substr(sujet.size())), t, p, v, forme, true);
        break;
      }
    }
  }

  void Verifier(const std::string& texte, int t, int p, TVoix v, int forme, bool sansPronom) {
    // A text that another switch writes alike (je, tu, nous, vous in both
    // genders; the participles in every sentence form) is read once.
    std::string cle = texte;
    cle += {'\0',
            static_cast<char>(t),
            static_cast<char>(p),
            static_cast<char>(v),
            static_cast<char>(forme),
            static_cast<char>(sansPronom)};
    if (!vus_.insert(std::move(cle)).second) return;
    ++nbTextes_;
    const auto lectures = id_.Lire(texte);
    for (const auto& l : lectures) {
      // The rows of the infinitive and the participles have no person: their
      // lines are genders and numbers, often alike.
      // In the 1990 spelling the forms of connaître are those of the entry
      // connaitre, which the identification names.
      const bool verbe =
          l.Infinitif == entree_ || (nouvOrtho_ && l.Infinitif == InfinitifRectifie(entree_).Vue());
      if (!verbe || l.Tmp != t || (EstModePersonnel(t) && l.Prs != p)) continue;
      // Without any pronoun, a pronominal form is the active one.
      const bool voixOk =
          l.Vox == v || ((sansPronom || !Reflechi(texte)) && v == vPronominale && l.Vox == vActive);
      if (voixOk && l.Forme == forme && !l.AutreOrthographe) return;
    }
    // The entry's 1990 spelling may be another entry whose participle agrees
    // otherwise (déjeûner, déjeuner): its agreed participles are that
    // entry's, which does not have them.
    if (nouvOrtho_ && t == TpParPas && AccordDifferent()) return;
    if (echecs_.size() >= 2000) return;
    std::ostringstream m;
    m << U(entree_) << (nouvOrtho_ ? " [1990]" : "") << " : « " << U(texte) << " » attendu "
      << U(ident::LibelleDesinence({static_cast<TTemps>(t), static_cast<TPersonne>(p), v})) << ", forme "
      << forme << " ; lu :";
    for (const auto& l : lectures) m << " | " << U(ident::LibelleCourt(l));
    echecs_.push_back(m.str());
  }

  bool AccordDifferent() const {
    const TChaine25 rectifie = InfinitifRectifie(entree_);
    const int a = lexique_.Position(entree_), b = lexique_.Position(rectifie.Vue());
    if (rectifie == entree_ || a < 0 || b < 0) return false;
    const TParamVerbe &x = lexique_.ParamVerbe(a), &y = lexique_.ParamVerbe(b);
    return x.VbAccordPp != y.VbAccordPp || x.VbStatut != y.VbStatut;
  }

  // The text holds a reflexive pronoun.
  static bool Reflechi(const std::string& texte) {
    const std::string t = " " + texte + " ";
    for (std::string_view r :
         {" me ", " m'", " te ", " t'", " se ", " s'", " nous ", " vous ", "-toi", "-nous", "-vous"})
      if (t.find(r) != std::string::npos) return true;
    return false;
  }

  // Tenses for which the engine has no stem for a model: the full lexicon's
  // usage rows leave them out, the few rows of the fixture cannot.
  static bool SansFormePropre(int modele, int t) {
    const bool passeSimple = t == TpIndPsi || t == TpSubImp;
    if (modele == 62 || modele == 84) return passeSimple;   // distraire, clore
    if (modele == 52) return passeSimple || t >= TpInfPas;  // seoir: no participle either
    return false;
  }

  int modele_ = 0;
  std::unordered_set<std::string> vus_;
  std::array<TSixLignes, NbTemps> affirmatives_{};
  const TLexique& lexique_;
  TMoteurCnj moteur_;
  ident::TIdentifieur id_;
  bool nouvOrtho_;
  std::string entree_;
  std::vector<std::string> echecs_;
  long nbTextes_ = 0;
};

class AllerRetourPhrases : public ::testing::TestWithParam<bool> {};

TEST_P(AllerRetourPhrases, ChaqueLigneDesVuesEstRetrouvee) {
  const TLexique& lexique = LexiquePhrases();
  TAllerRetourPhrases ar(lexique, GetParam());
  const int pas = Pas();
  std::set<int> modeles;
  for (int i = 0; i < lexique.Nombre(); ++i) {
    // A second entry with the same infinitive is never reached by a lookup.
    if (lexique.Position(lexique.Infinitif(i)) != i) continue;
    const bool premier = modeles.insert(lexique.ParamVerbe(i).VbType).second;
    if (premier || i % pas == 0) ar.Verbe(i);
  }
  const auto& echecs = ar.Echecs();
  std::ostringstream m;
  for (std::size_t k = 0; k < echecs.size() && k < 300; ++k) m << echecs[k] << "\n";
  EXPECT_TRUE(echecs.empty()) << echecs.size() << " textes sur " << ar.NbTextes() << " non retrouvés :\n"
                              << m.str();
  RecordProperty("textes", static_cast<int>(ar.NbTextes()));
}

INSTANTIATE_TEST_SUITE_P(Orthographes, AllerRetourPhrases, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return i.param ? std::string("Rectifiee") : std::string("Traditionnelle");
                         });

}  // namespace
}  // namespace rorur::test
