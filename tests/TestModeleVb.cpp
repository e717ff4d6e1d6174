// The catalogue of conjugation models that the exercise options offer.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Fixture.h"
#include "lexicon/ModeleVb.h"

namespace rorur::test {
namespace {

TEST(ModeleVb, DescripteursLus) {
  struct {
    std::string_view descripteur;
    const char* verbe;
    const char* description;
    int modele;
  } cas[] = {
      {ModelesGroupe1[0], "céder", " alternance é/è", 210},
      {ModelesGroupe2[0], "finir", "Régulier", 22},
      {ModelesGroupe3[0], "avoir", "auxiliaire, plusieurs bases", 1},
      {ModelesGroupe3[72], "repaitre", "alternance rep-/repai-/repaiss-", 98},
      {ModelesGroupe3[83], "ardoir", "défectif", 110},
  };
  for (const auto& c : cas) {
    const TNodeDataOpt n = LireModele(c.descripteur);
    EXPECT_EQ(U(n.Caption), c.verbe);
    EXPECT_EQ(U(n.DetailVerbe), c.description);
    EXPECT_EQ(n.TypeVerbe, c.modele);
    EXPECT_EQ(n.StaticText, "");
    EXPECT_EQ(n.ImageIndex, -1);
    EXPECT_EQ(n.Level, 1);
  }
}

TEST(ModeleVb, CasParticuliers) {
  std::map<int, TNodeDataOpt> parModele;
  for (int g = 1; g <= 3; ++g)
    for (auto d : CatalogueModeles(g)) parModele[LireModele(d).TypeVerbe] = LireModele(d);
  // No space between "$" and "<" after the longest model verb.
  EXPECT_EQ(parModele[90].Caption, "ramentevoir");
  EXPECT_EQ(parModele[90].DetailVerbe, "alternance -toi-/-tev-");
  EXPECT_EQ(parModele[109].Caption, "se douloir");
  // Trailing spaces belong to the description too.
  EXPECT_EQ(parModele[32].DetailVerbe, "alternance -ser-/-serv- ");
}

TEST(ModeleVb, NombreDeVerbesDuModele) {
  TNbVerbesModele nb{};
  nb[22] = 389;
  EXPECT_EQ(LireModele(ModelesGroupe2[0], &nb).NbVerbe, 389);
  EXPECT_EQ(LireModele(ModelesGroupe2[1], &nb).NbVerbe, 0);
  EXPECT_EQ(LireModele(ModelesGroupe2[1]).NbVerbe, 0);
}

TEST(ModeleVb, CatalogueOrdonneEtConnuDuMoteur) {
  EXPECT_EQ(CatalogueModeles(1).size(), 34u);
  EXPECT_EQ(CatalogueModeles(2).size(), 3u);
  EXPECT_EQ(CatalogueModeles(3).size(), 84u);
  EXPECT_TRUE(CatalogueModeles(0).empty());
  std::set<int> vus;
  for (int g = 1; g <= 3; ++g) {
    for (auto d : CatalogueModeles(g)) {
      const TNodeDataOpt n = LireModele(d);
      EXPECT_TRUE(ModeleConnu(n.TypeVerbe)) << n.TypeVerbe;
      EXPECT_EQ(GroupeModele(n.TypeVerbe), g) << n.TypeVerbe;
      EXPECT_TRUE(vus.insert(n.TypeVerbe).second) << "modèle en double " << n.TypeVerbe;
      EXPECT_FALSE(n.Caption.empty());
      EXPECT_FALSE(n.DetailVerbe.empty());
      // The descriptions line up in a fixed-pitch font after a model verb of
      // up to 11 letters.
      const auto bang = d.find('!'), dollar = d.find('$'), chevron = d.find('<');
      EXPECT_EQ(chevron - bang - 2, std::max<std::size_t>(dollar - bang - 1, 11)) << U(d);
    }
  }
  // Model 100 and the ten after it are the last eleven of group 3.
  EXPECT_EQ(LireModele(ModelesGroupe3[NbModelesGroupe3SansDefectifs]).TypeVerbe, 100);
  EXPECT_EQ(GroupeCatalogue(255), 1);
  EXPECT_EQ(GroupeCatalogue(24), 2);
  EXPECT_EQ(GroupeCatalogue(110), 3);
  EXPECT_EQ(GroupeCatalogue(7), 0);
}

// Models that a lexicon may hold outside the catalogue: the engine's own
// variants, which the options cannot select, so that their verbs are never
// drawn in an exercise.
const std::map<int, const char*> kModelesInternes = {
    {20, "fleurir au sens figuré (florissait)"},
    {21, "bénir (béni et bénit)"},
    {86, "variante de ouïr"},
    {88, "variante de choir"},
    {89, "asseoir en -soir"},
    {99, "variante interne"},
};

void VerifierModelesDuLexique(const TLexique& lexique) {
  std::set<int> catalogue;
  for (int g = 1; g <= 3; ++g)
    for (auto d : CatalogueModeles(g)) catalogue.insert(LireModele(d).TypeVerbe);
  for (int i = 0; i < lexique.Nombre(); ++i) {
    const int m = lexique.ParamVerbe(i).VbType;
    EXPECT_TRUE(catalogue.count(m) || kModelesInternes.count(m))
        << U(lexique.Infinitif(i)) << " : modèle " << m << " absent du catalogue";
  }
}

TEST(ModeleVb, ModelesDuLexiqueDeTest) { VerifierModelesDuLexique(Lexique()); }
TEST(ModeleVb, ModelesDuLexiqueReel) { VerifierModelesDuLexique(LexiqueComplet()); }

}  // namespace
}  // namespace rorur::test
