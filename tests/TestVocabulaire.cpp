// The grammatical vocabulary, labels and pronoun helpers.
#include <gtest/gtest.h>

#include <optional>

#include <cstring>
#include <functional>
#include <iostream>
#include <string>

#include "Fixture.h"
#include "core/Alea.h"
#include "core/Chaine.h"
#include "core/Messages.h"
#include "lexicon/Emplois.h"

namespace rorur::test {
namespace {

// An empty view holds no pointer: copying it must not hand one to memmove
// (the sanitizer build stops on it).
TEST(Chaine, VueVide) {
  TChaine<5> c("ab");
  c.Ajouter(std::string_view{});
  c.Inserer(std::string_view{}, 1);
  EXPECT_EQ(c.Vue(), "ab");
  c = std::string_view{};
  EXPECT_TRUE(c.Vide());
}

TEST(Vocabulaire, ModeDuTemps) {
  EXPECT_EQ(ModeDuTemps(TpCndPf2), ModeCnd);
  EXPECT_EQ(ModeDuTemps(TpImpPas), ModeImp);
  EXPECT_EQ(ModeDuTemps(TpInfPre), ModeInf);
  EXPECT_EQ(ModeDuTemps(TpSubPqp), ModeSub);
  EXPECT_TRUE(EstModePersonnel(TpIndPre));
  EXPECT_FALSE(EstModePersonnel(TpParPas));
}

TEST(Vocabulaire, GroupeModele) {
  struct {
    int modele, groupe;
  } cas[] = {{224, 1}, {2, 3},   {24, 2}, {6, 1}, {19, 1}, {210, 1},
             {220, 1}, {255, 1}, {20, 2}, {1, 3}, {25, 3}, {110, 3}};
  for (auto c : cas) EXPECT_EQ(GroupeModele(c.modele), c.groupe) << c.modele;
  EXPECT_TRUE(EstPremierGroupe(215));
  EXPECT_FALSE(EstPremierGroupe(22));
}

TEST(Vocabulaire, VerbeElide) {
  EXPECT_FALSE(VerbeElide(W("haïr"), StHAspire));
  EXPECT_TRUE(VerbeElide("habiter", 0));
  EXPECT_FALSE(VerbeElide("yodler", 0));
  EXPECT_TRUE(VerbeElide(W("écrire"), 0));
  EXPECT_FALSE(VerbeElide(W("àbc"), 0));
  EXPECT_TRUE(VerbeElide(W("œuvrer"), 0));  // œ elides like any vowel
  EXPECT_FALSE(VerbeElide("", 0));
}

TEST(Vocabulaire, MarquesPronominales) {
  EXPECT_EQ(AvecPronomEnTete("absenter (s')"), "s'absenter");
  EXPECT_EQ(AvecPronomEnTete(W("méfier (se)")), W("se méfier"));
  EXPECT_EQ(AvecPronomEnTete("aimer"), "aimer");
  EXPECT_EQ(SansMarquePronominale(W("méfier (se)")), W("méfier"));
  EXPECT_EQ(SansMarquePronominale("absenter (s')"), "absenter");
  EXPECT_EQ(SansMarquePronominale("aimer"), "aimer");
}

TEST(Vocabulaire, EnsemblesDeTemps) {
  TTpComposeSet s = BitCompose(TpParPas);
  unsigned char octets[2];
  std::memcpy(octets, &s, 2);
  EXPECT_EQ(octets[0], 0x08);
  EXPECT_EQ(octets[1], 0x00);
  EXPECT_EQ(BitCompose(TpCndPf2), 1u << 12);
  EXPECT_TRUE(ContientCompose(TousTpCompose, TpInfPas));
  EXPECT_FALSE(ContientCompose(TousTpCompose, TpIndPre));
}

TEST(Vocabulaire, LibellesEtPronoms) {
  EXPECT_EQ(TempsDeLib(W(" indicatif "), W("PASSÉ COMPOSÉ")), TpIndPco);
  EXPECT_EQ(TempsDeLib("Conditionnel", W("Passé 2° forme")), TpCndPf2);
  EXPECT_EQ(PersonneDeLib(W("1° personne du pluriel")), 3);
  EXPECT_EQ(PersonneDeLib(W("3° personne du singulier")), 2);
  EXPECT_EQ(U(LibPersonne(4)), "2° personne du pluriel");
  struct {
    const char* mot;
    int personne, genre;
  } pronoms[] = {{"je", 0, 2}, {"j'", 0, 2},   {"tu", 1, 2},   {"il", 2, 0},  {"elle", 2, 1},
                 {"on", 2, 2}, {"nous", 3, 2}, {"vous", 4, 2}, {"ils", 5, 0}, {"elles", 5, 1}};
  for (auto p : pronoms) {
    EXPECT_EQ(PersonneDePronom(p.mot), p.personne) << p.mot;
    EXPECT_EQ(GenreDePronom(p.mot), p.genre) << p.mot;
    EXPECT_TRUE(EstPronomSujet(p.mot)) << p.mot;
  }
  EXPECT_FALSE(EstPronomSujet("me"));
  EXPECT_TRUE(EstPronomReflechi("-toi"));
  EXPECT_TRUE(EstPronomReflechi("m'"));
  EXPECT_FALSE(EstPronomReflechi(""));
  EXPECT_FALSE(EstPronomReflechi("je"));
  EXPECT_TRUE(FinInfinitive("fiche"));
  EXPECT_TRUE(FinInfinitive(W("ouïr")));
  EXPECT_FALSE(FinInfinitive("chant"));
}

TEST(Vocabulaire, AdmetPassif) {
  TInfoVerbe v = TLexique::VerbeParDefaut("aimer");
  EXPECT_FALSE(AdmetPassif(v));
  v.VbEmploi.VbStatut = StTransitifDirect;
  EXPECT_TRUE(AdmetPassif(v));
  v.VbEmploi.VbTpCompose = 0;
  EXPECT_FALSE(AdmetPassif(v));
  TInfoVerbe o = TLexique::VerbeParDefaut(W("obéir"));
  EXPECT_TRUE(AdmetPassif(o));
}

TEST(Vocabulaire, AdmetPronominal) {
  TInfoVerbe v = TLexique::VerbeParDefaut("aimer");
  EXPECT_FALSE(AdmetPronominal(v));  // nothing known: neither transitive
  v.VbEmploi.VbStatut = StTransitifDirect;
  EXPECT_TRUE(AdmetPronominal(v));
  v.VbEmploi.VbStatut = StTransitifIndirect;
  EXPECT_TRUE(AdmetPronominal(v));
  v.VbEmploi.VbStatut = StTransitifIndirect | StSansPronominal;  // raffoler
  EXPECT_FALSE(AdmetPronominal(v));
}

// A value no caller passes stops the program with its code, after saying so
// in French on the error stream.
TEST(VocabulaireDeathTest, ValeursImpossiblesArretentLeProgramme) {
  struct TCas {
    std::function<void()> arret;
    int code;
    const char* raison;  // a piece of the message without accents (the pattern is bytes)
  };
  const TLigneEmploi auxiliaireInconnu{3, 63, 0, 0, 1, 1, 0, 0};
  const TCas cas[] = {
      {[] { GroupeModele(5); }, 100, "n'appartient"},
      {[] { GroupeModele(150); }, 100, "n'appartient"},
      {[] { ModeDuTemps(21); }, 211, "hors de 0"},
      {[] { TempsDeLib("Indicatif", "Passé 3"); }, 22, "un libell"},
      {[] { PersonneDePronom("chat"); }, 23, "pronom sujet est inconnu"},
      {[] { GenreDePronom("me"); }, 24, "pas un pronom sujet"},
      {[&] { DecodeLigneEmploi(auxiliaireInconnu); }, 140, "la table des emplois"},
  };
  for (const auto& c : cas) {
    const std::string motif = "Erreur interne du programme \\(code " + std::to_string(c.code) + "\\) : .*" +
                              c.raison + ".*\nLe programme va s'arr";
    EXPECT_EXIT(c.arret(), ::testing::ExitedWithCode(c.code), motif) << c.code;
  }
}

// The application's box shows the message too, once it is on the error stream.
class TBoiteArret : public TBoiteMessages {
 public:
  TBouton Afficher(std::string_view, TBoutons, int) override { return TBouton::Ok; }
  void AfficherErreurFatale(std::string_view texte) override {
    std::cerr << "[boite] " << VersUtf8(texte) << std::endl;
  }
};

TEST(VocabulaireDeathTest, LArretSeMontreAussiDansLaBoiteInstallee) {
  EXPECT_EXIT(
      {
        TBoiteArret boite;
        InstallerBoiteMessages(&boite);
        ModeDuTemps(-1);
      },
      ::testing::ExitedWithCode(211),
      "^Erreur interne du programme \\(code 211\\).*\n\\[boite\\] Erreur interne");
}

TEST(Generateur, PasEtTirage) {
  TGenerateur g(0);
  EXPECT_EQ(g.Pas(), 1u);
  EXPECT_EQ(g.Pas(), 134775814u);
  TGenerateur h(12345);
  for (int i = 0; i < 1000; ++i) EXPECT_LT(h.Tirage(16), 16u);
  EXPECT_EQ(h.Tirage(0), 0u);
  TGenerateur a(7), b(7);
  EXPECT_EQ(a.Tirage(100), b.Tirage(100));
  // The draw is the upper half of state * k.
  TGenerateur c(0);
  std::uint32_t etat = 0u * 134775813u + 1u;
  EXPECT_EQ(c.Tirage(1000), static_cast<std::uint32_t>((static_cast<std::uint64_t>(etat) * 1000u) >> 32));
}

TEST(Chaine, CoupeSansErreur) {
  TChaine<5> s("abcdefgh");
  EXPECT_EQ(s.Vue(), "abcde");
  s.Ajouter("xyz");
  EXPECT_EQ(s.Vue(), "abcde");
  s.Couper(2);
  EXPECT_EQ(s.Vue(), "abc");
  s.Couper(9);  // fewer characters than the cut: unchanged
  EXPECT_EQ(s.Vue(), "abc");
  s.Inserer("XYZ", 1);
  EXPECT_EQ(s.Vue(), "aXYZb");
  s.Supprimer(1, 10);
  EXPECT_EQ(s.Vue(), "a");
  s.Inserer("", 5);
  EXPECT_EQ(s.Vue(), "a");
  EXPECT_TRUE(s.Remplacer("a", "bb"));
  EXPECT_EQ(s.Vue(), "bb");
}

// An empty view may carry no data pointer (std::string_view{}); appending or
// assigning it must not pass that pointer on (the sanitizer build stops there).
TEST(Chaine, VueVideSansDonnees) {
  TChaine<5> s("ab");
  s.Ajouter(std::string_view{});
  EXPECT_EQ(s.Vue(), "ab");
  s = std::string_view{};
  EXPECT_TRUE(s.Vide());
}

TEST(Cp1252, AllerRetour) {
  const std::string texte = "àâçèéêëîïôöùûüÿœŒ€’«»";
  auto w = DepuisUtf8(texte);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->size(), 21u);
  EXPECT_EQ(VersUtf8(*w), texte);
  EXPECT_FALSE(DepuisUtf8("\xC3"));      // cut sequence
  EXPECT_FALSE(DepuisUtf8("\xE2\x82"));  // cut sequence
  EXPECT_FALSE(DepuisUtf8("日本"));      // outside the code page
  EXPECT_FALSE(DepuisUtf8("\xC0\x80"));  // overlong
  EXPECT_EQ(MinusculesCp1252(W("ÉCOLE Œuvre")), W("école œuvre"));
}

// Accents written as combining marks after their letter are joined to it
// at the edge, before the code page is chosen: every French letter with a
// mark, a capital, a letter that takes two marks in the wrong order, and
// what composes to nothing the code page has.
TEST(Cp1252, AccentsComposes) {
  struct TCas {
    const char* decompose;
    std::optional<std::string> attendu;  // UTF-8; nothing when refused
    const char* approche;
  };
  const TCas cas[] = {
      {"e\u0301te\u0301", "été", "été"},
      {"a\u0300 c\u0327a e\u0300 e\u0302 e\u0308 i\u0302 i\u0308 o\u0302 o\u0308 u\u0300 u\u0302 u\u0308 "
       "y\u0308",
       "à ça è ê ë î ï ô ö ù û ü ÿ", "à ça è ê ë î ï ô ö ù û ü ÿ"},
      {"E\u0301COLE C\u0327A\u0300 Y\u0308", "ÉCOLE ÇÀ Ÿ", "ÉCOLE ÇÀ Ÿ"},
      {"de\u0301ja\u0300 ve\u0301cu", "déjà vécu", "déjà vécu"},
      // Marks are put in their canonical order first: a cedilla typed after
      // the acute goes on the e, which then makes no letter of French.
      {"e\u0301\u0327", std::nullopt, "??"},
      {"\u212B", "Å", "Å"},  // the ångström sign is the letter
      {"r\u0301", std::nullopt, "?"},
      {"e\u0301\u0301", std::nullopt, "é?"},
      {"\u0301e", std::nullopt, "?e"},
      // Invalid bytes stay where they are, and do not join what they part.
      {"e\xFF\u0301", std::nullopt, "e??"},
  };
  for (const auto& c : cas) {
    const auto w = DepuisUtf8(c.decompose);
    EXPECT_EQ(w ? std::optional<std::string>(VersUtf8(*w)) : std::nullopt, c.attendu) << c.decompose;
    EXPECT_EQ(VersUtf8(DepuisUtf8Approche(c.decompose)), c.approche) << c.decompose;
  }
  EXPECT_EQ(ComposerUtf8("fu\u0302mes \u05D0\u05B8"), "fûmes \u05D0\u05B8");  // other scripts keep theirs
  EXPECT_EQ(ComposerUtf8("e\xCC"), "e\xCC");                                  // not UTF-8: as it is
}

}  // namespace
}  // namespace rorur::test
