// Loading the data file, the usage table, the lexicon queries and the order.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "Fixture.h"
#include "lexicon/Chiffre.h"
#include "lexicon/Collation.h"
#include "lexicon/Emplois.h"
#include "lexicon/FormatDonnees.h"
#include "lexicon/Usage.h"

namespace rorur::test {
namespace {

// Loads a data file made of `lignes` and returns the French message of the
// failure, or "" when it loaded.
std::string ChargerDossier(const std::string& d, TLexique* sortie = nullptr) {
  TLexique l;
  try {
    TGenerateur g(GraineChiffre);
    l.ChargerLexique(d, g);
    l.Trier();
  } catch (const ErreurLexique& e) {
    return U(e.Message());
  }
  if (sortie) *sortie = l;
  return "";
}

std::string Charger(const std::vector<std::string>& lignes, TLexique* sortie = nullptr) {
  std::string d = DossierTemporaire();
  EcrireDonnees(d + "vorav00.dat", lignes);
  return ChargerDossier(d, sortie);
}

// The two auxiliaries every lexicon holds, after the lines of a test.
std::vector<std::string> AvecAuxiliaires(std::vector<std::string> lignes) {
  lignes.push_back("0010001avoir");
  lignes.push_back("0020002être");
  return lignes;
}

TEST(ChargerLexique, MessagesDesFichiers) {
  TLexique l;
  TGenerateur g(GraineChiffre);
  std::string d = DossierTemporaire();
  try {
    l.ChargerLexique(d, g);
    FAIL();
  } catch (const ErreurFichier& e) {
    EXPECT_EQ(e.Code(), 2);
    EXPECT_EQ(U(e.Message()), "Le fichier de données est introuvable.(2)");
  }
  try {
    l.ChargerLexique(d + "absent/", g);
    FAIL();
  } catch (const ErreurFichier& e) {
    EXPECT_EQ(U(e.Message()), "Chemin d'accès introuvable. (3)");
  }
  // A folder where the file should be cannot be read.
  ASSERT_EQ(mkdir((d + "vorav00.dat").c_str(), 0700), 0);
  try {
    l.ChargerLexique(d, g);
    FAIL();
  } catch (const ErreurFichier& e) {
    EXPECT_EQ(U(e.Message()), "Accès au fichier refusé. (5)");
  }
}

// What is not a regular file is refused before it is opened: a pipe would
// block the start-up, a device never end.
TEST(ChargerLexique, SeulUnFichierOrdinaireEstLu) {
  struct TCas {
    const char* nom;
    void (*preparer)(const std::string& fichier);
  };
  const TCas cas[] = {
      {"tube", [](const std::string& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }},
      {"lien_vers_un_tube",
       [](const std::string& f) {
         ASSERT_EQ(mkfifo((f + ".tube").c_str(), 0600), 0);
         ASSERT_EQ(symlink((f + ".tube").c_str(), f.c_str()), 0);
       }},
      {"lien_vers_dev_zero", [](const std::string& f) { ASSERT_EQ(symlink("/dev/zero", f.c_str()), 0); }},
  };
  for (const auto& c : cas) {
    const std::string d = DossierTemporaire();
    c.preparer(d + "vorav00.dat");
    EXPECT_EQ(ChargerDossier(d), "Accès au fichier refusé. (5)") << c.nom;
  }
}

// A huge file asks for no memory up front and is refused at its first byte
// that no data file holds (here a NUL of a sparse file of 8 GB).
TEST(ChargerLexique, FichierEnormeRefuseSansToutReserver) {
  const std::string d = DossierTemporaire();
  const std::string f = d + "vorav00.dat";
  { std::ofstream(f, std::ios::binary) << ""; }
  ASSERT_EQ(truncate(f.c_str(), std::int64_t{8} << 30), 0);
  EXPECT_EQ(ChargerDossier(d), "Unité LstVerbe, Enregistrement 0 erroné : erreur 9");
}

// A file cut short, in the middle of a line or just after one.
TEST(ChargerLexique, FichierCoupe) {
  const std::string d = DossierTemporaire();
  const std::string f = d + "vorav00.dat";
  EcrireDonnees(f, AvecAuxiliaires({"2550001aimer", "0220001finir", "2550001chanter"}));
  struct stat st {};
  ASSERT_EQ(stat(f.c_str(), &st), 0);
  ASSERT_EQ(truncate(f.c_str(), st.st_size - 5), 0);  // the line of être loses its end
  EXPECT_EQ(ChargerDossier(d), "Unité LstVerbe, Enregistrement 4 erroné : erreur 6");
  ASSERT_EQ(truncate(f.c_str(), st.st_size - 13), 0);  // être gone with its line break
  EXPECT_EQ(ChargerDossier(d), "Unité LstVerbe, Enregistrement 4 erroné : erreur 7");
}

struct TCasEnregistrement {
  const char* nom;
  std::vector<std::string> lignes;
  const char* message;
};

const TCasEnregistrement kEnregistrements[] = {
    {"modele_non_numerique",
     {"2550001aimer", "2550001chanter", "0220001finir", "0a10001zut"},
     "Unité LstVerbe, Enregistrement 3 erroné : erreur 0"},
    {"que_des_lignes_ignorees",
     {"0000001aimer", "0000001finir"},
     "Unité LstVerbe, Enregistrement 0 erroné : erreur 1"},
    {"fichier_vide", {}, "Unité LstVerbe, Enregistrement 0 erroné : erreur 1"},
    {"ligne_courte", {"2550001aimer", "2550001"}, "Unité LstVerbe, Enregistrement 1 erroné : erreur 2"},
    {"ligne_tres_courte", {"25"}, "Unité LstVerbe, Enregistrement 0 erroné : erreur 0"},
    {"emploi_non_numerique", {"255zz01aimer"}, "Unité LstVerbe, Enregistrement 0 erroné : erreur 3"},
    {"emploi_hors_table", {"2559999aimer"}, "Unité LstVerbe, Enregistrement 0 erroné : erreur 3"},
    {"modele_trop_grand",
     {"2550001aimer", "3000001aimer"},
     "Unité LstVerbe, Enregistrement 1 erroné : erreur 4"},
    {"modele_sans_groupe", {"1500001aimer"}, "Unité LstVerbe, Enregistrement 0 erroné : erreur 4"},
    {"modele_negatif", {"-010001aimer"}, "Unité LstVerbe, Enregistrement 0 erroné : erreur 0"},
    // A bit flipped in the file: a sign, a digit or a capital no infinitive
    // holds, or a word without an infinitive ending.
    {"chiffre_dans_l_infinitif",
     {"2550001aimer", "2550001ai9er"},
     "Unité LstVerbe, Enregistrement 1 erroné : erreur 5"},
    {"signe_dans_l_infinitif", {"2550001aim%r"}, "Unité LstVerbe, Enregistrement 0 erroné : erreur 5"},
    {"majuscule_dans_l_infinitif", {"2550001Aimer"}, "Unité LstVerbe, Enregistrement 0 erroné : erreur 5"},
    {"sans_terminaison",
     {"2550001aimer", "2550001bougonnmr"},
     "Unité LstVerbe, Enregistrement 1 erroné : erreur 5"},
    {"marque_pronominale_mal_placee",
     {"2550001(se) aimer"},
     "Unité LstVerbe, Enregistrement 0 erroné : erreur 5"},
    // Without its auxiliaries nothing can be conjugated.
    {"sans_etre_ni_avoir",
     {"2550001aimer", "0220001finir"},
     "Unité LstVerbe, Enregistrement 2 erroné : erreur 7"},
    {"sans_avoir", {"0020002être", "2550001aimer"}, "Unité LstVerbe, Enregistrement 2 erroné : erreur 7"},
    {"sans_etre", {"0010001avoir", "2550001aimer"}, "Unité LstVerbe, Enregistrement 2 erroné : erreur 7"},
};

class ErreurEnregistrementTest : public ::testing::TestWithParam<TCasEnregistrement> {};

TEST_P(ErreurEnregistrementTest, DonneLeMessage) {
  EXPECT_EQ(Charger(GetParam().lignes), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Lexique, ErreurEnregistrementTest, ::testing::ValuesIn(kEnregistrements),
                         [](const ::testing::TestParamInfo<TCasEnregistrement>& i) {
                           return std::string(i.param.nom);
                         });

TEST(ChargerLexique, LignesIgnoreesNeComptentPas) {
  TLexique l;
  EXPECT_EQ(Charger(AvecAuxiliaires({"0000001zzz", "2550001aimer", "0000001yyy", "2550001chanter"}), &l), "");
  EXPECT_EQ(l.Nombre(), 4);
  EXPECT_EQ(l.Compteur(), 4);
  EXPECT_FALSE(l.VerbeExiste("zzz"));
}

TEST(ChargerLexique, DoublonsAdjacentsEtInfinitifCoupe) {
  TLexique l;
  EXPECT_EQ(Charger(AvecAuxiliaires({"2550001aimer", "0220001finir", "0220011aimer",
                                     "2550001abcdefghijklmnopqrstuvwxyzaber"}),
                    &l),
            "");
  int p = l.Position("aimer");
  ASSERT_GE(p, 0);
  EXPECT_EQ(l.Infinitif(p + 1), "aimer");
  EXPECT_NE(l.ParamVerbe(p).VbType, l.ParamVerbe(p + 1).VbType);
  EXPECT_TRUE(l.VerbeExiste("abcdefghijklmnopqrstuvwxy"));
  EXPECT_EQ(l.Infinitif(0).size(), 25u);
}

TEST(ChargerLexique, LigneDe70CaracteresNeConsommeQue60Tirages) {
  // Only the first 60 characters of a line are enciphered and deciphered;
  // the rest is skipped and the keystream goes on with the next line.
  std::string d = DossierTemporaire();
  TGenerateur g(GraineChiffre);
  std::string longue = "2550001" + std::string(51, 'a') + "er";  // 60 characters
  ASSERT_TRUE(ChiffrerLigne(longue, g));
  longue += "0123456789";  // ten more, never deciphered
  std::string suivante = "0220001finir", avoir = "0010001avoir", etre = W("0020002être");
  for (std::string* x : {&suivante, &avoir, &etre}) ASSERT_TRUE(ChiffrerLigne(*x, g));
  {
    std::ofstream out(d + "vorav00.dat", std::ios::binary);
    out << longue << "\r\n" << suivante << "\r\n" << avoir << "\r\n" << etre << "\r\n";
  }
  TLexique l;
  TGenerateur g2(GraineChiffre);
  l.ChargerLexique(d, g2);
  l.Trier();
  EXPECT_TRUE(l.VerbeExiste("finir"));
  EXPECT_EQ(l.Nombre(), 4);
}

TEST(ChargerLexique, LignesVidesEtFinsDeLigneUnix) {
  std::string d = DossierTemporaire();
  TGenerateur g(GraineChiffre);
  std::string a = "2550001aimer", b = "0010001avoir", c = W("0020002être");
  for (std::string* x : {&a, &b, &c}) ASSERT_TRUE(ChiffrerLigne(*x, g));
  {
    std::ofstream out(d + "vorav00.dat", std::ios::binary);
    out << a << "\n\r\n\n" << b << "\n" << c << "\n";
  }
  TLexique l;
  TGenerateur g2(GraineChiffre);
  l.ChargerLexique(d, g2);
  EXPECT_EQ(l.Nombre(), 3);
}

TEST(ChargerLexique, DechiffrerSansRemettreLaGraineEchoue) {
  TLexique l;
  TGenerateur g(GraineChiffre);
  l.ChargerFichier(CheminLexique(), g);
  TLexique l2;
  EXPECT_THROW(l2.ChargerFichier(CheminLexique(), g), ErreurEnregistrement);
  g.Initialiser(GraineChiffre);
  TLexique l3;
  l3.ChargerFichier(CheminLexique(), g);
  EXPECT_EQ(l3.Nombre(), l.Nombre());
}

TEST(ChargerLexique, CorrectionsFixes) {
  const TLexique& l = Lexique();
  EXPECT_EQ(l.ChercheVerbe(W("férir")).VbEmploi.VbPersonne, 0);
  EXPECT_EQ(l.ChercheVerbe(W("dépourvoir")).VbEmploi.VbStatut, 1u);
  EXPECT_EQ(l.ChercheVerbe("parfaire").VbEmploi.VbStatut, 1u);
  EXPECT_EQ(l.InfoEtre().VbNom, W("être"));
  EXPECT_EQ(l.InfoEtre().VbEmploi.VbType, 2);
}

// The data file of version 2: a header, the usage fields of each verb, the CRC.

// Lines of version 2 (UTF-8) for a small lexicon: avoir, être and three verbs.
std::vector<std::string> LignesVersion2() {
  return {"0010001avoir\t2\t20",  "0020002être\t1\t20",     "2550001aimer\t16\t20",
          "0220001finir\t59\t10", "2550001niquer\t900\t11", "2550001abader\t0\t00"};
}

std::string Octets(const std::vector<std::string>& lignes, int version = 2) {
  std::vector<std::string> c;
  for (const auto& l : lignes) c.push_back(W(l));
  return ComposerDonnees(c, version).value();
}

std::string ChargerOctets(std::string_view octets, TLexique* sortie = nullptr) {
  const std::string d = DossierTemporaire();
  { std::ofstream(d + "vorav00.dat", std::ios::binary) << octets; }
  return ChargerDossier(d, sortie);
}

constexpr const char* kEndommage = "Unité LstVerbe, Enregistrement 0 erroné : erreur 9";

TEST(FormatDonnees, Version2DonneRangClasseEtMarque) {
  TLexique l;
  ASSERT_EQ(ChargerOctets(Octets(LignesVersion2()), &l), "");
  EXPECT_EQ(l.Version(), 2);
  EXPECT_EQ(l.Nombre(), 6);
  struct {
    const char* verbe;
    int rang;
    TClasseUsage classe;
    bool grossier;
  } attendus[] = {{"être", 1, TClasseUsage::TresCourant, false},
                  {"aimer", 16, TClasseUsage::TresCourant, false},
                  {"finir", 59, TClasseUsage::Courant, false},
                  {"niquer", 900, TClasseUsage::Courant, true},
                  {"abader", 0, TClasseUsage::Rare, false}};
  for (const auto& a : attendus) {
    const int p = l.Position(W(a.verbe));
    ASSERT_GE(p, 0) << a.verbe;
    EXPECT_EQ(RangUsage(l.Objet(p)), a.rang) << a.verbe;
    EXPECT_EQ(ClasseUsage(l.Objet(p)), a.classe) << a.verbe;
    EXPECT_EQ(EstGrossier(l.Objet(p)), a.grossier) << a.verbe;
  }
  // The model and usage row read as in a line of version 1.
  TParamVerbe finir = DecodeEmploi(1);
  finir.VbType = 22;
  EXPECT_EQ(l.ParamVerbe(l.Position("finir")), finir);
}

// A file of version 1 (no header, no CRC, no usage fields) is still read:
// every verb without a rank, rare, none crude.
TEST(FormatDonnees, FichierDeVersion1ToujoursLu) {
  TLexique l;
  ASSERT_EQ(Charger(AvecAuxiliaires({"2550001aimer", "2550001niquer"}), &l), "");
  EXPECT_EQ(l.Version(), 1);
  for (int i = 0; i < l.Nombre(); ++i) {
    EXPECT_EQ(RangUsage(l.Objet(i)), 0);
    EXPECT_EQ(ClasseUsage(l.Objet(i)), TClasseUsage::Rare);
    EXPECT_FALSE(EstGrossier(l.Objet(i)));
  }
}

// Where one byte of a sound file of version 2 may be damaged, and how.
struct TCasOctet {
  const char* nom;
  // Position from the start (>= 0) or from the end (< 0: -1 is the last byte).
  long position;
};

std::size_t PositionDe(const TCasOctet& c, const std::string& octets) {
  return c.position >= 0 ? static_cast<std::size_t>(c.position)
                         : octets.size() - static_cast<std::size_t>(-c.position);
}

const TCasOctet kOctets[] = {
    {"PremierOctet", 0},
    {"DansLEntete", 5},
    {"RetourChariotDeLEntete", 11},
    {"SautDeLigneDeLEntete", 12},
    {"ModeleDeAvoir", 14},
    {"InfinitifDeAvoir", 21},
    {"RangDeAvoir", 26},
    {"MarqueDeAvoir", 29},
    {"FinDeLigneDeAvoir", 30},
    {"PremierOctetDeLaDerniereLigne", -19},
    {"VersionDeLaDerniereLigne", -12},
    {"SommeDeControle", -5},
    {"DernierChiffre", -3},
    {"DernierRetourChariot", -2},
    {"DernierOctet", -1},
};

class OctetChangeTest : public ::testing::TestWithParam<TCasOctet> {};

TEST_P(OctetChangeTest, FichierSignaleEndommage) {
  const std::string sain = Octets(LignesVersion2());
  const std::size_t p = PositionDe(GetParam(), sain);
  ASSERT_LT(p, sain.size());
  for (unsigned masque : {0x01u, 0x20u, 0x80u, 0xFFu}) {
    std::string f = sain;
    f[p] = static_cast<char>(static_cast<unsigned char>(f[p]) ^ masque);
    EXPECT_EQ(ChargerOctets(f), kEndommage) << "masque " << masque;
  }
}

INSTANTIATE_TEST_SUITE_P(FormatDonnees, OctetChangeTest, ::testing::ValuesIn(kOctets),
                         [](const ::testing::TestParamInfo<TCasOctet>& i) {
                           return std::string(i.param.nom);
                         });

TEST(FormatDonnees, ChaqueOctetChangeEstVu) {
  // Every byte of the file, each changed into the values a flip, a slip of
  // the keyboard or a line break would give.
  const std::string sain = Octets(LignesVersion2());
  TLexique l;
  for (std::size_t p = 0; p < sain.size(); ++p)
    for (char c : {'\0', '\r', '\n', 'a'}) {
      if (sain[p] == c) continue;
      std::string f = sain;
      f[p] = c;
      TGenerateur g(GraineChiffre);
      try {
        l.Vider();
        l.ChargerOctets(f, g);
        ADD_FAILURE() << "octet " << p << " changé en " << int(c) << " : fichier lu";
      } catch (const ErreurEnregistrement& e) {
        EXPECT_EQ(e.Erreur(), ErrSommeControle) << "octet " << p;
      }
    }
}

TEST(FormatDonnees, FichierCoupeOuAllonge) {
  // Cut anywhere after its first line, a file of version 2 is known as such.
  const std::string sain = Octets(LignesVersion2());
  for (std::size_t n : {std::size_t{1}, std::size_t{2}, std::size_t{21}, sain.size() / 2, sain.size() - 13})
    EXPECT_EQ(ChargerOctets(sain.substr(0, sain.size() - n)), kEndommage) << n << " octets de moins";
  EXPECT_EQ(ChargerOctets(sain + "\r\n"), kEndommage);
  EXPECT_EQ(ChargerOctets(sain + Octets({"2550001chanter\t3\t20"}, 1)), kEndommage);
  // Two files put end to end: the CRC of the second does not cover the first.
  EXPECT_EQ(ChargerOctets(sain + sain), kEndommage);
}

// Lines of version 2 whose CRC holds but whose usage fields the loader
// cannot read: a file made by hand, or by another encoder.
struct TCasChamps {
  const char* nom;
  const char* ligne;
};

const TCasChamps kChamps[] = {
    {"SansChamps", "2550001chanter"},
    {"SansClasse", "2550001chanter\t3"},
    {"RangNonNumerique", "2550001chanter\tx\t20"},
    {"RangTropGrand", "2550001chanter\t65536\t20"},
    {"RangDeSixChiffres", "2550001chanter\t000003\t20"},
    {"ClasseInconnue", "2550001chanter\t3\t30"},
    {"MarqueInconnue", "2550001chanter\t3\t22"},
    {"ChampEnTrop", "2550001chanter\t3\t200"},
    {"ChampManquant", "2550001chanter\t3\t2"},
    {"RangVide", "2550001chanter\t\t20"},
};

class ChampsUsageTest : public ::testing::TestWithParam<TCasChamps> {};

TEST_P(ChampsUsageTest, EnregistrementErrone) {
  std::vector<std::string> lignes = LignesVersion2();
  lignes.insert(lignes.begin() + 2, GetParam().ligne);
  EXPECT_EQ(ChargerOctets(Octets(lignes)), "Unité LstVerbe, Enregistrement 2 erroné : erreur 8");
}

INSTANTIATE_TEST_SUITE_P(FormatDonnees, ChampsUsageTest, ::testing::ValuesIn(kChamps),
                         [](const ::testing::TestParamInfo<TCasChamps>& i) {
                           return std::string(i.param.nom);
                         });

TEST(FormatDonnees, VersionPlusRecente) {
  EXPECT_EQ(ChargerOctets(Octets(LignesVersion2(), 3)),
            "Unité LstVerbe, Enregistrement 0 erroné : erreur 10");
}

TEST(FormatDonnees, LeChiffreurEcritLaVersionCourante) {
  // The fixture lexicon, enciphered at build time, has its header and CRC.
  std::ifstream in(CheminLexique(), std::ios::binary);
  std::stringstream tout;
  tout << in.rdbuf();
  const std::string octets = tout.str();
  const TDecoupageDonnees d = DecouperDonnees(octets);
  EXPECT_EQ(d.Version, VersionDonnees);
  EXPECT_TRUE(d.Intact);
  EXPECT_EQ(Lexique().Version(), VersionDonnees);
}

TEST(Emplois, LignesTemoins) {
  TParamVerbe p0 = DecodeEmploi(0);
  EXPECT_EQ(p0.VbPersonne, 0);
  EXPECT_EQ(p0.VbTpSimple, BitSimple(TpInfPre));
  EXPECT_EQ(p0.VbTpCompose, 0);
  EXPECT_EQ(p0.VbStatut, StIntransitif | StDefectif);
  TParamVerbe p9 = DecodeEmploi(9);
  EXPECT_EQ(p9.VbPersonne, 1 << pIl);
  EXPECT_EQ(p9.VbTpSimple, TousTpSimple);
  EXPECT_EQ(p9.VbStatut, StIntransitif | StImpersonnel);
  TParamVerbe p2239 = DecodeEmploi(2239);
  EXPECT_EQ(p2239.VbAux, auxEtre);
  EXPECT_EQ(p2239.VbPersonne, (1 << pNous) | (1 << pVous) | (1 << pIls));
  EXPECT_EQ(p2239.VbStatut, StEssPronominal);
  TParamVerbe p2313 = DecodeEmploi(2313);
  EXPECT_EQ(p2313.VbTypeAux, 2);
  EXPECT_EQ(p2313.VbPersonne, ToutesPersonnes);
  EXPECT_EQ(p2313.VbTpSimple, BitSimple(TpInfPre));
  EXPECT_EQ(p2313.VbTpCompose, BitCompose(TpInfPas) | BitCompose(TpParPas));
  EXPECT_EQ(p2313.VbStatut, StIntransitif | StDefectif);
  EXPECT_GE(NbLignesEmplois, 2314);
}

TEST(Emplois, AuxiliaireDecode) {
  EXPECT_EQ(DecodeLigneEmploi({1, 63, 0, 0, 1, 5, 0, 0}).VbAux, auxAvoir);
  EXPECT_EQ(DecodeLigneEmploi({1, 63, 0, 0, 1, 5, 0, 0}).VbTypeAux, 1);
  EXPECT_EQ(DecodeLigneEmploi({2, 63, 0, 0, 1, 5, 0, 0}).VbAux, auxEtre);
  EXPECT_EQ(DecodeLigneEmploi({0, 63, 12, 3, 1, 5, 4, 17}).VbTpSimple,
            TousTpSimple & ~(BitSimple(TpIndImp) | BitSimple(TpIndPsi) | BitSimple(TpSubImp)));
  EXPECT_EQ(DecodeLigneEmploi({0, 63, 12, 3, 1, 5, 4, 17}).VbRection, 17);
}

TEST(ChercheVerbe, DefautsDUnVerbeAbsent) {
  TInfoVerbe v = Lexique().ChercheVerbe("xyz");
  EXPECT_EQ(v.VbNom, "xyz");
  EXPECT_EQ(v.VbEmploi.VbType, 7);
  EXPECT_EQ(v.VbEmploi.VbPersonne, ToutesPersonnes);
  EXPECT_EQ(v.VbEmploi.VbTpSimple, TousTpSimple);
  EXPECT_EQ(v.VbEmploi.VbTpCompose, TousTpCompose);
  EXPECT_EQ(v.VbEmploi.VbAux, auxAvoir);
  EXPECT_EQ(v.VbEmploi.VbStatut, 0u);
  TInfoVerbe l = Lexique().ChercheVerbe("abcdefghijklmnopqrstuvwxyzabcd");
  EXPECT_EQ(l.VbNom, "abcdefghijklmnopqrstuvwxy");
}

TEST(ChercheVerbe, SansEgardALaCasse) {
  EXPECT_TRUE(Lexique().VerbeExiste("Finir"));
  EXPECT_TRUE(Lexique().VerbeExiste(W("ÊTRE")));
  EXPECT_FALSE(Lexique().VerbeExiste("finirr"));
  EXPECT_EQ(Lexique().ChercheVerbe("FINIR").VbNom, "finir");
}

TEST(Collation, OrdreFrancais) {
  const auto& c = TCollation::Francaise();
  const char* ordre[] = {"cote", "coté", "côte", "côté", "coter"};
  for (std::size_t i = 0; i + 1 < std::size(ordre); ++i)
    EXPECT_LT(c.Comparer(W(ordre[i]), W(ordre[i + 1])), 0) << ordre[i] << " < " << ordre[i + 1];
  EXPECT_EQ(c.Comparer("Aimer", "aimer"), 0);
  EXPECT_LT(c.Comparer("entr'apercevoir", "entrapercevoir"), 0);
  EXPECT_LT(c.Comparer("entrapercevoir", "entraperceVoirs"), 0);
  EXPECT_LT(c.Comparer(W("abaisser"), W("âbre")), 0);
}

TEST(Collation, TriEtRechercheConcordent) {
  const TLexique& l = Lexique();
  const auto& c = TCollation::Francaise();
  for (int i = 0; i + 1 < l.Nombre(); ++i)
    EXPECT_LE(c.Comparer(l.Infinitif(i), l.Infinitif(i + 1)), 0) << U(l.Infinitif(i));
  for (int i = 0; i < l.Nombre(); ++i) {
    // The exact-spelling shortcut gives what the binary search on keys gives.
    int p = l.Position(l.Infinitif(i));
    ASSERT_GE(p, 0);
    EXPECT_EQ(p, l.PremierNonInferieur(l.Infinitif(i)));
    EXPECT_EQ(c.Comparer(l.Infinitif(p), l.Infinitif(i)), 0);
    EXPECT_EQ(l.Position(MinusculesCp1252(l.Infinitif(i)) + ""), p);
  }
  int a = l.Position("entr'apercevoir");
  int b = l.Position("entrapercevoir");
  ASSERT_GE(a, 0);
  EXPECT_EQ(b, a + 1);
}

}  // namespace
}  // namespace rorur::test
