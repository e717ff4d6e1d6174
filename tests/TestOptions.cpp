// The options file at the byte level: its CRC, the default records, the first
// run, damaged files, the checks before saving and a save read back.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <dirent.h>
#include <bitset>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "Fixture.h"
#include "core/Chemins.h"
#include "core/Options.h"

namespace rorur::test {
namespace {

// Records what would have been shown and answers from a list (No when empty).
class TBoiteTest : public TBoiteMessages {
 public:
  // Prompts with only an Ok button are answered Ok without taking from `reponses`. Any other
  // prompt takes the front answer, or No once the list is used up. A case that queues {Oui, Non}
  // can therefore see one retry and then a refusal. Every text and help number is recorded in call
  // order.
  TBouton Afficher(std::string_view texte, TBoutons boutons, int aide) override {
    textes.push_back(U(texte));
    aides.push_back(aide);
    if (boutons == TBoutons::Ok) return TBouton::Ok;
    if (reponses.empty()) return TBouton::Non;
    TBouton r = reponses.front();
    reponses.pop_front();
    return r;
  }
  std::vector<std::string> textes;
  std::vector<int> aides;
  std::deque<TBouton> reponses;
};

// A missing or unreadable file yields an empty vector: the stream fails, and both iterators then
// compare equal. Callers compare sizes or contents without checking the open.
std::vector<std::uint8_t> LireFichier(const std::string& chemin) {
  std::ifstream in(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void EcrireFichier(const std::string& chemin, const std::vector<std::uint8_t>& octets) {
  // The file is truncated, so a shorter vector written over an existing file leaves no old bytes
  // behind. An empty vector makes an empty file.
  std::ofstream out(chemin, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
}

std::uint32_t Lire32(const std::vector<std::uint8_t>& b, std::size_t ofs) {
  // Little-endian, with byte `ofs` the lowest. The top byte is shifted as a uint32 because a
  // promoted byte of 0x80 or more, shifted left by 24 as an int, would go past int's range.
  // Example: bytes 2C 00 00 00 read as 44.
  return static_cast<std::uint32_t>(b[ofs] | (b[ofs + 1] << 8) | (b[ofs + 2] << 16)) |
         (static_cast<std::uint32_t>(b[ofs + 3]) << 24);
}

// Rewrites the stored CRC after an edit, as a correct file would have it.
void RefaireCrc(std::vector<std::uint8_t>& b) {
  // The CRC covers the whole file with its own four bytes taken as zero, so a copy is cleared
  // there first. The result is stored little-endian at offsets 0-3, the same rule the first-run
  // test checks on a file the program wrote.
  auto copie = b;
  for (int i = 0; i < 4; ++i) copie[static_cast<std::size_t>(i)] = 0;
  std::uint32_t crc = CrcOptions(copie.data(), copie.size());
  for (int i = 0; i < 4; ++i) b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (8 * i));
}

std::vector<std::string> FichiersDe(const std::string& dossier) {
  std::vector<std::string> r;
  // A folder that cannot be opened gives an empty list. readdir order is unspecified, so callers
  // compare only lists of zero or one name, or counts.
  if (DIR* d = opendir(dossier.c_str())) {
    while (dirent* e = readdir(d))
      if (std::string n = e->d_name; n != "." && n != "..") r.push_back(n);
    closedir(d);
  }
  return r;
}

// A settings object whose file lies in a fresh folder, on a fixed disk.
struct TBanc {
  TBoiteTest boite;
  // The result is joined directly with file names such as "rorur.svg", so it ends with a
  // separator.
  std::string dossier = DossierTemporaire();
  // Members are initialized in declaration order, so `boite` and `dossier` exist before `options`
  // takes the box's address. Moving this member above them would hand it a pointer to an unbuilt
  // box.
  TOptionsProgramme options{&boite, Systeme()};
  TBanc() {
    options.FichierOptions = dossier + "rorur.svg";
    // Code 0 is what CodeLangueDe answers for French environments. The defaults then hide the
    // special-characters bar unless a test changes this.
    options.CodeLangue = 0;
  }
  static TSysteme Systeme() {
    TSysteme s;
    // Every path counts as a fixed disk and the screen is 1280 by 1024; the position tests use
    // these as their bounds. Tests that need another drive or screen replace the hooks on
    // `options.Systeme`.
    s.TypeLecteur = [](const std::string&) { return TTypeLecteur::Fixe; };
    s.TailleEcran = [] { return TTailleEcran{1280, 1024}; };
    return s;
  }
};

// The expected bytes of a record: every byte 0 but the listed ones.
template <std::size_t N>
std::array<std::uint8_t, N> Octets(const std::map<std::size_t, std::uint8_t>& nonNuls) {
  // `r{}` zero-fills every byte. Offsets in the map must be below N, since operator[] does not
  // check.
  std::array<std::uint8_t, N> r{};
  for (auto [ofs, v] : nonNuls) r[ofs] = v;
  return r;
}

int NombreModeles(const TParamTest& p, int groupe) {
  int n = 0;
  // Counts the model numbers 0 to 255 whose bit is set for the given group in this record.
  for (int m = 0; m < 256; ++m) n += p.ModeleChoisi(groupe, m) ? 1 : 0;
  return n;
}

TEST(CrcOptions, ComplementDuCrc32Usuel) {
  const std::uint8_t abc[] = {'a', 'b', 'c'};
  // The usual CRC-32 of "abc" is 0x352441C2, and its bitwise complement is the expected value.
  // With no bytes, the usual CRC is 0, so its complement is all ones.
  EXPECT_EQ(CrcOptions(abc, 3), 0xCADBBE3Du);
  EXPECT_EQ(CrcOptions(abc, 0), 0xFFFFFFFFu);
}

TEST(EnregistrementsParDefaut, CritereOctetParOctet) {
  // Of the 300-byte default criterion, only bytes 256, 296 and 297 are nonzero, holding 0x0E, 2
  // and 3.
  EXPECT_EQ(CritereDefaut().Octets, (Octets<300>({{256, 0x0E}, {296, 2}, {297, 3}})));
}

TEST(EnregistrementsParDefaut, ExercicesOctetParOctet) {
  // Kind, groups, moods, tenses, persons, list to build, the model sets, then the lists:
  // group 1 = 210, 220, 224-255; group 2 = 22-24; group 3 = 1, 2, 25-85, 87, 90-98.
  std::map<std::size_t, std::uint8_t> commun = {
      {1, 0x07},  {5, 0x0F},  {7, 0x7F},        {12, 0x01},       {39, 0x04}, {40, 0x10}, {41, 0xFF},
      {42, 0xFF}, {43, 0xFF}, {44, 0xFF},       {47, 0xC0},       {48, 0x01}, {77, 0x06}, {80, 0xFE},
      {81, 0xFF}, {82, 0xFF}, {83, 0xFF},       {84, 0xFF},       {85, 0xFF}, {86, 0xFF}, {87, 0xBF},
      {88, 0xFC}, {89, 0x07}, {109, FqCourant}, {110, FqGrossier}};  // the common verbs only, no crude verb
  // The three defaults share everything but the kind byte at offset 0 and a few other fields. The
  // model sets read as three 32-byte bitsets at offsets 13, 45 and 77, one bit per model. For
  // example, model 210 of group 1 is bit 2 of byte 13 + 26 = 39, giving 0x04; models 1 and 2 of
  // group 3 are bits 1 and 2 of byte 77, giving 0x06.
  auto id = commun, cn = commun, cl = commun;
  id[3] = 0x3F;
  cn[0] = 0x01, cn[3] = 0x0F, cn[11] = 0x3F;
  // In Cl, byte 89 goes from 0x07 (models 96-98) to 0xF7, adding 100-103, and byte 90 at 0x7F adds
  // 104-110.
  cl[0] = 0x02, cl[3] = 0x3F, cl[89] = 0xF7, cl[90] = 0x7F;  // and 100-110
  EXPECT_EQ(ParamTestIdDefaut().Octets, Octets<111>(id));
  EXPECT_EQ(ParamTestCnDefaut().Octets, Octets<111>(cn));
  EXPECT_EQ(ParamTestClDefaut().Octets, Octets<111>(cl));

  // Worked counts from the sets above: group 1 has 1 + 1 + 32 = 34 models and group 2 has 3. Group
  // 3 has 2 + 61 + 1 + 9 = 73, and Cl adds 11 to it for 84.
  EXPECT_EQ(NombreModeles(ParamTestIdDefaut(), 1), 34);
  EXPECT_EQ(NombreModeles(ParamTestIdDefaut(), 2), 3);
  EXPECT_EQ(NombreModeles(ParamTestIdDefaut(), 3), 73);
  EXPECT_EQ(NombreModeles(ParamTestClDefaut(), 3), 84);
}

TEST(ChargerOptions, PremierLancement) {
  TBanc b;
  b.options.CarSpeciauxPref = 0;
  // No file exists yet, so loading fails without a message, and the folder stays empty until the
  // save.
  EXPECT_FALSE(b.options.ChargerOptions());
  b.options.OptionsParDefaut();
  EXPECT_EQ(b.options.CritereDemande, CritereDefaut());
  EXPECT_EQ(b.options.ParamTestId, ParamTestIdDefaut());
  EXPECT_EQ(b.options.ParamTestCn, ParamTestCnDefaut());
  EXPECT_EQ(b.options.ParamTestCl, ParamTestClDefaut());
  EXPECT_EQ(b.options.Preferences.PrAffichage, 0);
  EXPECT_EQ(b.options.NouvOrtho, 0);
  EXPECT_EQ(b.options.CarSpeciauxVisibles, 0);  // the system speaks French

  ASSERT_TRUE(b.options.SauverOptions());
  // A save where nothing is wrong shows no message at all.
  EXPECT_TRUE(b.boite.textes.empty());
  auto f = LireFichier(b.options.FichierOptions);
  // The checks trace the layout. A 4-byte CRC, a 4-byte format tag and 4 zero bytes come first.
  // Then 7 preference bytes at 12-18, the 300-byte criterion at 19, and the Cl, Id and Cn records
  // of 111 bytes at 319, 430 and 541. Last come eleven 32-bit window fields at 652 and one byte at
  // 696: 652 + 44 + 1 = 697.
  ASSERT_EQ(f.size(), 697u);
  EXPECT_EQ(Lire32(f, 4), EtiquetteFormat);
  EXPECT_EQ(Lire32(f, 8), 0u);
  for (std::size_t i = 12; i < 19; ++i) EXPECT_EQ(f[i], 0) << "préférence " << i - 12;
  EXPECT_TRUE(std::equal(f.begin() + 19, f.begin() + 319, CritereDefaut().Octets.begin()));
  EXPECT_TRUE(std::equal(f.begin() + 319, f.begin() + 430, ParamTestClDefaut().Octets.begin()));
  EXPECT_TRUE(std::equal(f.begin() + 430, f.begin() + 541, ParamTestIdDefaut().Octets.begin()));
  EXPECT_TRUE(std::equal(f.begin() + 541, f.begin() + 652, ParamTestCnDefaut().Octets.begin()));
  auto sansCrc = f;
  std::fill_n(sansCrc.begin(), 4, 0);
  EXPECT_EQ(Lire32(f, 0), CrcOptions(sansCrc.data(), sansCrc.size()));
  EXPECT_EQ(FichiersDe(b.dossier), std::vector<std::string>{"rorur.svg"});  // no temporary left

  // Read back at the next start.
  TBanc suivant;
  suivant.options.FichierOptions = b.options.FichierOptions;
  // A second settings object with its own box reads the file the first one wrote, as the next run
  // would.
  EXPECT_TRUE(suivant.options.ChargerOptions());
}

TEST(OptionsParDefaut, BarreDesCaracteresEtPreferenceDAccord) {
  // The first run shows the bar to a non-French system, and the preference
  // says so: the next run, reading the file, shows it again.
  for (int langue : {0, 9}) {
    TBanc b;
    b.options.CodeLangue = langue;
    b.options.OptionsParDefaut();
    // Here 9 is what CodeLangueDe answers for non-French environments. Either nonzero code means
    // the bar is shown.
    const std::uint8_t attendu = langue != 0 ? 1 : 0;
    EXPECT_EQ(b.options.CarSpeciauxVisibles, attendu) << langue;
    EXPECT_EQ(b.options.CarSpeciauxPref, attendu) << langue;
    ASSERT_TRUE(b.options.SauverOptions());
    TBanc suivant;
    suivant.options.FichierOptions = b.options.FichierOptions;
    ASSERT_TRUE(suivant.options.ChargerOptions());
    // `suivant` has language code 0, so the visible bar can only come from the preference read
    // from the file. A file saved by a non-French first run keeps the bar shown.
    suivant.options.AppliquerOptions();
    EXPECT_EQ(suivant.options.CarSpeciauxVisibles, attendu) << langue;
  }
}

struct TCasLangue {
  const char* nom;
  const char *lcAll, *lcMessages, *lang;
  int code;
};

class CodeLangue : public ::testing::TestWithParam<TCasLangue> {};

TEST_P(CodeLangue, SelonLEnvironnement) {
  const auto& c = GetParam();
  // The rows show the lookup order: LC_ALL, then LC_MESSAGES, then LANG, with null and empty
  // values passed over. Only a French language (fr, fr_FR, fr_CA, fr_BE, fr_CH) gives 0. "fy_NL",
  // "C" and no value at all give 9.
  EXPECT_EQ(CodeLangueDe(c.lcAll, c.lcMessages, c.lang), c.code);
}

INSTANTIATE_TEST_SUITE_P(Environnements, CodeLangue,
                         ::testing::Values(TCasLangue{"france", nullptr, nullptr, "fr_FR.UTF-8", 0},
                                           TCasLangue{"canada", nullptr, nullptr, "fr_CA", 0},
                                           TCasLangue{"francais_seul", nullptr, nullptr, "fr", 0},
                                           TCasLangue{"anglais", nullptr, nullptr, "en_US.UTF-8", 9},
                                           TCasLangue{"frison_pas_francais", nullptr, nullptr, "fy_NL", 9},
                                           TCasLangue{"messages_avant_lang", nullptr, "de_DE", "fr_FR", 9},
                                           TCasLangue{"lc_all_avant_tout", "fr_BE", "de_DE", "en_GB", 0},
                                           TCasLangue{"vide_ignore", "", "", "fr_CH", 0},
                                           TCasLangue{"rien", nullptr, nullptr, nullptr, 9},
                                           TCasLangue{"posix", nullptr, nullptr, "C", 9}),
                         [](const ::testing::TestParamInfo<TCasLangue>& i) {
                           // Test names come from `nom`, so these must stay unique and use only
                           // letters, digits and underscores, as gtest requires of parameter
                           // names.
                           return std::string(i.param.nom);
                         });

// A settings file as the program writes it, `taille` bytes long (a longer
// one carries its CRC over the whole).
void EcrireReglages(const std::string& chemin, std::size_t taille = TailleFichierOptions) {
  TOptionsProgramme o;
  o.OptionsParDefaut();
  // All seven preference bytes are nonzero, so a reload that fell back to defaults would show.
  o.Preferences = {1, 1, 1, 1, 1, 1, 2};
  const auto image = o.Image();
  std::vector<std::uint8_t> f(image.begin(), image.end());
  // Padding past the image is 0x5A, not zero. Because the CRC is then redone over the full length,
  // a 5000-byte file passes the CRC check just as a 697-byte one does.
  f.resize(taille, 0x5A);
  RefaireCrc(f);
  EcrireFichier(chemin, f);
}

// What lies at a path, to compare before and after: its type, and the
// text of a link or the bytes of a file.
std::string Decrire(const std::string& chemin) {
  struct stat st {};
  // lstat does not follow links, so a link is described as a link, even one that points nowhere or
  // into a loop.
  if (lstat(chemin.c_str(), &st) != 0) return "rien";
  if (S_ISLNK(st.st_mode)) {
    char cible[4096];
    const ssize_t n = readlink(chemin.c_str(), cible, sizeof cible);
    // readlink adds no terminating zero, so only the returned count of bytes is used. A failure
    // gives an empty target.
    return "lien vers " + std::string(cible, n > 0 ? static_cast<std::size_t>(n) : 0);
  }
  // A folder is described by its entry count only, which is enough to see whether it kept its
  // contents.
  if (S_ISDIR(st.st_mode)) return "dossier de " + std::to_string(FichiersDe(chemin).size());
  // A pipe is only named. Opening it for reading would block until a writer appeared.
  if (S_ISFIFO(st.st_mode)) return "tube";
  // Anything else is read whole; an unreadable file reads as empty text.
  const auto f = LireFichier(chemin);
  return "fichier " + std::string(f.begin(), f.end());
}

// "rorur.svg.mis-de-cote-" followed by the date and time, AAAA-MM-JJ-HHMMSS.
bool EstNomMisDeCote(std::string_view nom) {
  constexpr std::string_view debut = "rorur.svg.mis-de-cote-";
  constexpr std::string_view forme = "9999-99-99-999999";
  // The length check comes first, so the loop below never reads past `nom`. An empty name, as when
  // no set-aside entry was found, fails here.
  if (nom.size() != debut.size() + forme.size() || nom.substr(0, debut.size()) != debut) return false;
  for (std::size_t i = 0; i < forme.size(); ++i) {
    const char c = nom[debut.size() + i];
    // A '9' in the pattern accepts any digit; any other character must match itself.
    // "0000-00-00-000000" passes, while a name with "-2" appended fails the length test.
    if (forme[i] == '9' ? (c < '0' || c > '9') : c != forme[i]) return false;
  }
  return true;
}

// What may lie at the settings file's place instead of a settings file.
// Each is set aside whole under a dated name (a link keeps pointing where it
// pointed, and what it points to is left as it was), with a message that
// says where, and the save writes a settings file of its own in its place.
struct TCasRefuse {
  const char* nom;
  // Builds the situation at the settings path. It receives the folder, which ends in a separator,
  // and the file's full path.
  void (*preparer)(const std::string& dossier, const std::string& fichier);
  // The expected Lecture after loading. A regular file whose content is rejected is Abimee, as is
  // a link leading to one. A folder, a pipe, a link to either, a dangling link or a link loop is
  // Autre.
  TLectureOptions lecture;
  // What must stay as it was beside the settings file ("" for nothing).
  const char* temoin;
};

// gtest prints parameters through this, so failure output shows the case name rather than the
// struct's raw bytes.
void PrintTo(const TCasRefuse& c, std::ostream* o) { *o << c.nom; }

// The message's first line for the file at `chemin`.
std::string PremiereLigne(TLectureOptions lecture, const std::string& chemin) {
  // Only Autre gets the "something other than a file" wording; every other kind gets the
  // damaged-file wording here.
  if (lecture == TLectureOptions::Autre)
    return "À la place du fichier des options « " + chemin + " » se trouve autre chose qu'un fichier.";
  return "Le fichier des options « " + chemin +
         " » est abîmé, ou ce n'est pas un fichier d'options de Rorur.";
}

void Abimer(const std::string& f, std::size_t octet, std::uint8_t valeur, bool refaireCrc) {
  // Starts from a file that loads, so the one changed byte is the only fault. With `refaireCrc`
  // the CRC matches again, and only the checks after the CRC can reject the file.
  EcrireReglages(f);
  auto b = LireFichier(f);
  b[octet] = valeur;
  if (refaireCrc) RefaireCrc(b);
  EcrireFichier(f, b);
}

// Offset 0 lies in the CRC and offset 12 is the first preference byte. Offsets 430 and 319 are the
// kind bytes of the Id and Cl records, which the defaults set to 0 and 2. With the CRC redone, a
// wrong kind alone is enough for the file to be refused.
const TCasRefuse kCasRefuses[] = {
    {"crc_modifie", [](const std::string&, const std::string& f) { Abimer(f, 0, 0x77, false); },
     TLectureOptions::Abimee, ""},
    {"octet_modifie_sans_crc", [](const std::string&, const std::string& f) { Abimer(f, 12, 0, false); },
     TLectureOptions::Abimee, ""},
    {"genre_identifier_a_1", [](const std::string&, const std::string& f) { Abimer(f, 430, 1, true); },
     TLectureOptions::Abimee, ""},
    {"genre_classer_a_0", [](const std::string&, const std::string& f) { Abimer(f, 319, 0, true); },
     TLectureOptions::Abimee, ""},
    {"fichier_coupe",
     [](const std::string&, const std::string& f) {
       EcrireReglages(f);
       auto b = LireFichier(f);
       // Cut to 300 bytes, inside the criterion record.
       b.resize(300);
       EcrireFichier(f, b);
     },
     TLectureOptions::Abimee, ""},
    {"lecture_seule_abime",
     [](const std::string&, const std::string& f) {
       Abimer(f, 0, 0x77, false);
       // The file is read-only, yet it is still expected to be set aside and replaced.
       ASSERT_EQ(chmod(f.c_str(), 0444), 0);
     },
     TLectureOptions::Abimee, ""},
    {"notes_de_l_utilisateur",
     [](const std::string&, const std::string& f) {
       // Plain user text, not a settings file, is also classed Abimee and moved aside rather than
       // overwritten.
       std::ofstream(f) << "Verbes à revoir : acquérir, résoudre, coudre.\n";
     },
     TLectureOptions::Abimee, ""},
    {"lien_vers_les_notes_de_l_utilisateur",
     [](const std::string& d, const std::string& f) {
       std::ofstream(d + "notes.txt") << "Verbes à revoir : acquérir, résoudre, coudre.\n";
       // An absolute link. Its target, the witness notes.txt, must keep its text, so only the link
       // itself is moved.
       ASSERT_EQ(symlink((d + "notes.txt").c_str(), f.c_str()), 0);
     },
     TLectureOptions::Abimee, "notes.txt"},
    {"lien_relatif_vers_un_fichier_abime",
     [](const std::string& d, const std::string& f) {
       Abimer(d + "ancien.svg", 0, 0x77, false);
       // A relative target is resolved against the link's folder. After the move to a dated name
       // in the same folder, the link still leads to ancien.svg, which must stay unchanged.
       ASSERT_EQ(symlink("ancien.svg", f.c_str()), 0);
     },
     TLectureOptions::Abimee, "ancien.svg"},
    {"dossier",
     [](const std::string&, const std::string& f) {
       ASSERT_EQ(mkdir(f.c_str(), 0700), 0);
       // A subfolder, so the folder that is set aside must still report one entry afterwards.
       ASSERT_EQ(mkdir((f + "/garde").c_str(), 0700), 0);
     },
     TLectureOptions::Autre, ""},
    // Opening a pipe for reading would wait for a writer forever.
    {"tube", [](const std::string&, const std::string& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); },
     TLectureOptions::Autre, ""},
    {"lien_vers_un_tube",
     [](const std::string& d, const std::string& f) {
       ASSERT_EQ(mkfifo((d + "tube").c_str(), 0600), 0);
       ASSERT_EQ(symlink((d + "tube").c_str(), f.c_str()), 0);
     },
     TLectureOptions::Autre, "tube"},
    {"lien_vers_un_dossier",
     [](const std::string& d, const std::string& f) {
       ASSERT_EQ(mkdir((d + "ailleurs").c_str(), 0700), 0);
       ASSERT_EQ(symlink((d + "ailleurs").c_str(), f.c_str()), 0);
     },
     TLectureOptions::Autre, "ailleurs"},
    // Neither the folders nor the file a link to nothing names are created.
    {"lien_vers_rien",
     [](const std::string& d, const std::string& f) {
       // The witness "absent" must still describe as "rien" afterwards.
       ASSERT_EQ(symlink((d + "absent/sous/vrai.svg").c_str(), f.c_str()), 0);
     },
     TLectureOptions::Autre, "absent"},
    {"boucle_de_liens",
     [](const std::string& d, const std::string& f) {
       ASSERT_EQ(symlink(f.c_str(), (d + "boucle").c_str()), 0);
       // `f` and `boucle` point at each other, so following either fails. Only lstat sees what
       // they are.
       ASSERT_EQ(symlink((d + "boucle").c_str(), f.c_str()), 0);
     },
     TLectureOptions::Autre, "boucle"},
};

std::string NomCas(const ::testing::TestParamInfo<TCasRefuse>& i) { return i.param.nom; }

class FichierRefuse : public ::testing::TestWithParam<TCasRefuse> {
 protected:
  // Checks that what was at the settings file's place is now at a dated
  // name beside it, whole, that the witness did not change, and that the
  // save wrote a settings file of its own.
  void VerifierMisDeCote(TBanc& b, const std::string& avant, const std::string& temoinAvant,
                         const std::string& suite) {
    const auto& c = GetParam();
    const std::string& f = b.options.FichierOptions;
    std::string misDeCote;
    for (const auto& n : FichiersDe(b.dossier))
      if (n.find(".mis-de-cote-") != std::string::npos) misDeCote = n;
    EXPECT_TRUE(EstNomMisDeCote(misDeCote)) << misDeCote;
    // The moved entry is compared with its description before loading. A link must still be a link
    // with the same target text, a folder must keep its entries, and a file its bytes.
    EXPECT_EQ(Decrire(b.dossier + misDeCote), avant);
    EXPECT_EQ(b.boite.textes,
              std::vector<std::string>{PremiereLigne(c.lecture, f) +
                                       "\rIl a été mis de côté dans le même dossier, sous le nom\r« " +
                                       misDeCote + " ».\r" + suite});
    // `*c.temoin` tests the first character, so "" means the case has no witness.
    if (*c.temoin) {
      EXPECT_EQ(Decrire(b.dossier + c.temoin), temoinAvant);
    }

    b.boite.textes.clear();
    ASSERT_TRUE(b.options.SauverOptions());
    // The streamed `front()` is evaluated only when the expectation fails, that is, only when the
    // list is not empty.
    EXPECT_TRUE(b.boite.textes.empty()) << b.boite.textes.front();
    EXPECT_EQ(LireFichier(f).size(), TailleFichierOptions);
    struct stat st {};
    ASSERT_EQ(lstat(f.c_str(), &st), 0);
    // lstat shows the save wrote a regular file at the path itself, not through the link that was
    // moved aside.
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(Decrire(b.dossier + misDeCote), avant);
    if (*c.temoin) {
      EXPECT_EQ(Decrire(b.dossier + c.temoin), temoinAvant);
    }
    // A fresh reader must accept what the save wrote.
    TBanc relu;
    relu.options.FichierOptions = f;
    EXPECT_TRUE(relu.options.ChargerOptions());
  }
};

TEST_P(FichierRefuse, MisDeCoteAuDemarrage) {
  const auto& c = GetParam();
  TBanc b;
  c.preparer(b.dossier, b.options.FichierOptions);
  // Described before loading, for comparison with what ends up under the dated name.
  const std::string avant = Decrire(b.options.FichierOptions);
  const std::string temoinAvant = *c.temoin ? Decrire(b.dossier + c.temoin) : "";
  EXPECT_FALSE(b.options.ChargerOptions());
  EXPECT_EQ(b.options.Lecture, c.lecture);
  // Nothing read is kept: the defaults apply.
  EXPECT_EQ(b.options.Preferences, TPreferences{});
  // The path is already empty after the load: the entry was moved during the load itself, not at
  // the next save.
  EXPECT_EQ(Decrire(b.options.FichierOptions), "rien");
  // The set-aside path lies in the same folder as the settings file.
  EXPECT_EQ(b.options.FichierMisDeCote.substr(0, b.dossier.size()), b.dossier);
  b.options.OptionsParDefaut();
  EXPECT_EQ(b.options.ParamTestCn, ParamTestCnDefaut());
  VerifierMisDeCote(b, avant, temoinAvant, "Les options par défaut sont utilisées.");
}

// The same found at closing (put there while the program ran, or by a
// program that did not read the file first).
TEST_P(FichierRefuse, MisDeCoteALaFermeture) {
  const auto& c = GetParam();
  TBanc b;
  b.options.OptionsParDefaut();
  c.preparer(b.dossier, b.options.FichierOptions);
  const std::string avant = Decrire(b.options.FichierOptions);
  const std::string temoinAvant = *c.temoin ? Decrire(b.dossier + c.temoin) : "";
  // Saving without a prior load still finds the entry, moves it, writes a new file and reports
  // success.
  ASSERT_TRUE(b.options.SauverOptions());
  // The save's message is the set-aside one; its check then finds nothing
  // wrong in the file it wrote.
  auto textes = b.boite.textes;
  b.boite.textes.clear();
  std::string misDeCote;
  for (const auto& n : FichiersDe(b.dossier))
    if (n.find(".mis-de-cote-") != std::string::npos) misDeCote = n;
  EXPECT_EQ(textes, std::vector<std::string>{PremiereLigne(c.lecture, b.options.FichierOptions) +
                                             "\rIl a été mis de côté dans le même dossier, sous le nom\r« " +
                                             misDeCote +
                                             " ».\rLes options sont enregistrées "
                                             "dans un nouveau fichier."});
  EXPECT_EQ(Decrire(b.dossier + misDeCote), avant);
  if (*c.temoin) {
    EXPECT_EQ(Decrire(b.dossier + c.temoin), temoinAvant);
  }
  EXPECT_EQ(LireFichier(b.options.FichierOptions).size(), TailleFichierOptions);
}

// A reader that never saves (rorur-cli) leaves the file where it is, and
// would not replace it.
TEST_P(FichierRefuse, LaisseEnPlaceSansMiseDeCote) {
  const auto& c = GetParam();
  TBanc b;
  // With MiseDeCote off, the load reports the same kind but shows nothing and moves nothing. The
  // save then refuses rather than replace what is there.
  b.options.MiseDeCote = false;
  c.preparer(b.dossier, b.options.FichierOptions);
  const std::string avant = Decrire(b.options.FichierOptions);
  EXPECT_FALSE(b.options.ChargerOptions());
  EXPECT_EQ(b.options.Lecture, c.lecture);
  EXPECT_TRUE(b.boite.textes.empty());
  b.options.OptionsParDefaut();
  EXPECT_FALSE(b.options.SauverOptions());
  EXPECT_EQ(Decrire(b.options.FichierOptions), avant);
}

INSTANTIATE_TEST_SUITE_P(Cas, FichierRefuse, ::testing::ValuesIn(kCasRefuses), NomCas);

TEST(ChargerOptions, FichierVideCommeAuPremierLancement) {
  TBanc b;
  // An empty file counts as no file: kind Absente, no message and no set-aside. The save then
  // writes over it.
  EcrireFichier(b.options.FichierOptions, {});
  EXPECT_FALSE(b.options.ChargerOptions());
  EXPECT_EQ(b.options.Lecture, TLectureOptions::Absente);
  b.options.OptionsParDefaut();
  ASSERT_TRUE(b.options.SauverOptions());
  EXPECT_TRUE(b.boite.textes.empty());
  EXPECT_EQ(FichiersDe(b.dossier), std::vector<std::string>{"rorur.svg"});
}

TEST(ChargerOptions, DeuxMisesDeCoteLaMemeSeconde) {
  TBanc b;
  // A frozen clock gives both set-asides the same date and time. The second one gets "-2" appended
  // instead of replacing the first.
  b.options.Systeme.Maintenant = [] { return std::time_t{1700000000}; };
  std::vector<std::string> noms;
  for (const char* texte : {"premier", "second"}) {
    // The previous load moved the old file away, so each pass writes a fresh one.
    std::ofstream(b.options.FichierOptions) << texte;
    EXPECT_FALSE(b.options.ChargerOptions());
    noms.push_back(b.options.FichierMisDeCote);
  }
  ASSERT_EQ(noms.size(), 2u);
  EXPECT_EQ(noms[1], noms[0] + "-2");
  EXPECT_EQ(Decrire(noms[0]), "fichier premier");
  EXPECT_EQ(Decrire(noms[1]), "fichier second");
}

TEST(SauverOptions, RelectureDeChaqueChamp) {
  TBanc b;
  auto& o = b.options;
  o.Preferences = {1, 1, 0, 1, 1, 1, 2};
  // The fill patterns differ per record (7i+3, 5i+1, 11i+2, 13i+9), so a record written at another
  // record's place would not read back equal.
  for (std::size_t i = 0; i < 300; ++i) o.CritereDemande.Octets[i] = static_cast<std::uint8_t>(i * 7 + 3);
  for (std::size_t i = 0; i < 111; ++i) {
    o.ParamTestCl.Octets[i] = static_cast<std::uint8_t>(i * 5 + 1);
    o.ParamTestId.Octets[i] = static_cast<std::uint8_t>(i * 11 + 2);
    o.ParamTestCn.Octets[i] = static_cast<std::uint8_t>(i * 13 + 9);
  }
  // Byte 0 is then set to each record's kind, since a record whose kind does not match its slot is
  // refused, as the damaged-file cases show.
  o.ParamTestCl.DefinirOctet(0, otCl);
  o.ParamTestId.DefinirOctet(0, otId);
  o.ParamTestCn.DefinirOctet(0, otCn);
  // Includes -1 and -32000 to show that negative values survive as 32-bit two's complement.
  o.PlacementFenetre = {44, 2, 1, -1, -32000, 7, 8, 120, 45, 680, 130};
  o.CarSpeciauxPref = 1;
  ASSERT_TRUE(o.SauverOptions());

  TBanc relu;
  relu.options.FichierOptions = o.FichierOptions;
  // Loading does not adjust the records: the arbitrary bytes come back exactly as written.
  ASSERT_TRUE(relu.options.ChargerOptions());
  EXPECT_EQ(relu.options.Preferences, o.Preferences);
  EXPECT_EQ(relu.options.CritereDemande, o.CritereDemande);
  EXPECT_EQ(relu.options.ParamTestCl, o.ParamTestCl);
  EXPECT_EQ(relu.options.ParamTestId, o.ParamTestId);
  EXPECT_EQ(relu.options.ParamTestCn, o.ParamTestCn);
  EXPECT_EQ(relu.options.PlacementFenetre, o.PlacementFenetre);
  EXPECT_EQ(relu.options.CarSpeciauxPref, 1);
  EXPECT_EQ(relu.options.Image(), o.Image());
  EXPECT_TRUE(relu.boite.textes.empty());

  // Little-endian integers at their places.
  auto f = LireFichier(o.FichierOptions);
  // Field 0 at 652 holds 44. Field 4 at 652 + 16 holds -32000, read as its 32-bit pattern. Field
  // 10 at 692 holds 130, and byte 696 is CarSpeciauxPref.
  EXPECT_EQ(Lire32(f, 652), 44u);
  EXPECT_EQ(Lire32(f, 652 + 4 * 4), static_cast<std::uint32_t>(-32000));
  EXPECT_EQ(Lire32(f, 652 + 4 * 10), 130u);
  EXPECT_EQ(f[696], 1);
}

TEST(SauverOptions, RemplaceUnFichierPlusLong) {
  TBanc b;
  EcrireReglages(b.options.FichierOptions, 5000);
  // The 5000-byte file loads because its CRC covers its full length. The save then leaves exactly
  // 697 bytes and no other entry.
  ASSERT_TRUE(b.options.ChargerOptions());
  ASSERT_TRUE(b.options.SauverOptions());
  EXPECT_EQ(LireFichier(b.options.FichierOptions).size(), 697u);
  EXPECT_EQ(FichiersDe(b.dossier), std::vector<std::string>{"rorur.svg"});
}

// A settings file without write permission is read and used; only its
// save is refused, and it stays as it was.
TEST(SauverOptions, FichierEnLectureSeuleLuPuisGarde) {
  TBanc avant;
  avant.options.OptionsParDefaut();
  avant.options.Preferences = {1, 0, 0, 0, 1, 1, 1};
  // A non-default Cn field, so the test can see that Cn comes from the file.
  avant.options.ParamTestCn.DefinirOctet(TParamTest::OfsPersonnes, 0x01);
  ASSERT_TRUE(avant.options.SauverOptions());
  const auto octets = LireFichier(avant.options.FichierOptions);
  // Only the file is read-only; its folder stays writable.
  ASSERT_EQ(chmod(avant.options.FichierOptions.c_str(), 0444), 0);

  TBanc b;
  b.options.FichierOptions = avant.options.FichierOptions;
  ASSERT_TRUE(b.options.ChargerOptions());
  // Being read-only does not make the file invalid: the kind is Valide and no message is shown.
  EXPECT_EQ(b.options.Lecture, TLectureOptions::Valide);
  EXPECT_TRUE(b.boite.textes.empty());
  b.options.AppliquerOptions();
  // Preference 5 was 1, so new spelling is on. Preference 4 was 1, so the changed Cn record is
  // kept.
  EXPECT_EQ(b.options.NouvOrtho, 1);
  EXPECT_EQ(b.options.Preferences.PrAffichage, 1);
  EXPECT_EQ(b.options.ParamTestCn, avant.options.ParamTestCn);

  // A changed field makes the save a real change. It is still refused with the read-only message,
  // the bytes stay identical, and no temporary is left.
  b.options.Preferences.PrNouvOrtho = 0;
  EXPECT_FALSE(b.options.SauverOptions());
  EXPECT_EQ(b.boite.textes, std::vector<std::string>{"Le fichier de sauvegarde est en lecture seulement.\r"
                                                     "Supprimez l'attribut Lecture seule."});
  EXPECT_EQ(LireFichier(b.options.FichierOptions), octets);
  EXPECT_EQ(FichiersDe(avant.dossier), std::vector<std::string>{"rorur.svg"});
}

// Runs `faire` in a child process and answers its exit status (-1 when it
// did not end normally).
int DansUnProcessus(const std::function<int()>& faire) {
  const pid_t pid = fork();
  // _exit leaves without running exit handlers or flushing the stdio buffers copied from the
  // parent, so the parent's output is not duplicated. Permission, user and mount changes made by
  // `faire` stay in the child.
  if (pid == 0) _exit(faire());
  int statut = 0;
  // -1 covers a failed fork, a failed wait and a child ended by a signal. Exit values are cut to
  // their low byte.
  if (pid < 0 || waitpid(pid, &statut, 0) != pid || !WIFEXITED(statut)) return -1;
  return WEXITSTATUS(statut);
}

// A full disk for the rest of the process: a small memory file system of
// its own over `dossier`, filled up.  False when the system refuses one.
bool DisquePlein(const std::string& dossier) {
  const uid_t uid = geteuid();
  const gid_t gid = getegid();
  // Without root, a new user namespace comes with the new mount namespace. This gives the process
  // the right to mount inside it.
  if (unshare(uid == 0 ? CLONE_NEWNS : CLONE_NEWNS | CLONE_NEWUSER) != 0) return false;
  if (uid != 0) {
    // The kernel requires setgroups to be denied before an unprivileged process writes its
    // gid_map. Each map sends the current id to 0 inside the namespace, one id wide.
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
    std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
  }
  // Mounts are made private recursively so the tmpfs below does not spread back to the parent's
  // namespace.
  if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  // A 64 KiB tmpfs over the folder hides its real contents in this process only. Files written
  // afterwards live in memory and vanish with the process.
  if (mount("rorur", dossier.c_str(), "tmpfs", 0, "size=64k") != 0) return false;
  return true;
}

void Remplir(const std::string& chemin) {
  std::ofstream out(chemin, std::ios::binary);
  const std::vector<char> bloc(4096, 'x');
  // 64 blocks of 4096 bytes make 256 KiB, four times the disk, so writing stops at the first
  // failure with the disk full.
  for (int i = 0; i < 64 && out; ++i) out.write(bloc.data(), static_cast<std::streamsize>(bloc.size()));
}

// Where no temporary file can be made beside the settings file, the file
// itself is rewritten: its folder is closed to writing, or the disk is full
// (rewriting the same bytes needs no new space).
struct TCasEnPlace {
  const char* nom;
  // 697 for a file of the normal size, 5000 for a longer one that the rewrite must cut down.
  std::size_t tailleAvant;
  bool dossierFerme;
};

class SauvegardeEnPlace : public ::testing::TestWithParam<TCasEnPlace> {};

TEST_P(SauvegardeEnPlace, GardeLesReglages) {
  const auto& c = GetParam();
  TBanc b;
  b.options.OptionsParDefaut();
  b.options.Preferences = {1, 0, 1, 0, 1, 1, 2};
  b.options.PlacementFenetre = {44, 0, 1, -1, -1, -1, -1, 30, 40, 590, 120};
  // The expected bytes are fixed before the child runs. The rewritten file must equal this image
  // exactly, so a 5000-byte file must end up at 697 bytes.
  const auto image = b.options.Image();
  const std::string& fichier = b.options.FichierOptions;
  // The child checks what it wrote: a memory disk goes with it.
  const int statut = DansUnProcessus([&] {
    if (c.dossierFerme) {
      // The file is written before the folder is closed and the user changes, while creating it is
      // still allowed.
      EcrireReglages(fichier, c.tailleAvant);
      // Root writes anywhere: the save runs as an ordinary user.
      if (chmod(fichier.c_str(), 0666) != 0 || chmod(b.dossier.c_str(), 0555) != 0) return 10;
      // setgid comes before setuid, since after giving up root the group could no longer be
      // changed.
      if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 11;
    } else {
      // 77 marks a system that refuses the namespaces or the tmpfs; the parent turns it into a
      // skip.
      if (!DisquePlein(b.dossier)) return 77;
      // Written after the mount, so the file lies on the small disk that is then filled.
      EcrireReglages(fichier, c.tailleAvant);
      Remplir(b.dossier + "remplissage");
    }
    // Exit codes: 1 means the save failed or showed a message, 2 wrong bytes, 3 a leftover entry.
    // The filler file is expected.
    if (!b.options.SauverOptions() || !b.boite.textes.empty()) return 1;
    if (LireFichier(fichier) != std::vector<std::uint8_t>(image.begin(), image.end())) return 2;
    for (const auto& f : FichiersDe(b.dossier))
      if (f != "rorur.svg" && f != "remplissage") return 3;
    return 0;
  });
  // The child's chmod changed the real folder, so the parent reopens it for cleanup.
  chmod(b.dossier.c_str(), 0700);
  if (statut == 77) GTEST_SKIP() << "pas de disque en mémoire ici";
  EXPECT_EQ(statut, 0);
}

INSTANTIATE_TEST_SUITE_P(Cas, SauvegardeEnPlace,
                         ::testing::Values(TCasEnPlace{"dossier_ferme", 697, true},
                                           TCasEnPlace{"dossier_ferme_fichier_plus_long", 5000, true},
                                           TCasEnPlace{"disque_plein", 697, false},
                                           TCasEnPlace{"disque_plein_fichier_plus_long", 5000, false}),
                         [](const ::testing::TestParamInfo<TCasEnPlace>& i) {
                           return std::string(i.param.nom);
                         });

TEST(SauverOptions, DossierFermeSansFichierRefuse) {
  TBanc b;
  b.options.OptionsParDefaut();
  const int statut = DansUnProcessus([&] {
    // The folder is still empty here, so nothing but a new entry could be written.
    if (chmod(b.dossier.c_str(), 0555) != 0) return 10;
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 11;
    // The save must fail with this exact unknown-error text, and the check after the child proves
    // nothing was created.
    return !b.options.SauverOptions() &&
                   b.boite.textes == std::vector<std::string>{"Erreur inconnue. Code : 1217 (CFG)."}
               ? 0
               : 1;
  });
  chmod(b.dossier.c_str(), 0700);
  EXPECT_EQ(statut, 0);
  EXPECT_TRUE(FichiersDe(b.dossier).empty());
}

TEST(SauverOptions, RienNeResteApresDesInterruptions) {
  // Saves killed at any moment leave at most a temporary file behind; the
  // next save removes it.  The settings file is always whole.
  TBanc b;
  b.options.OptionsParDefaut();
  ASSERT_TRUE(b.options.SauverOptions());
  // Forty kills after 200 + 97·i microseconds, from 200 up to 200 + 97·39 = 3983. Each kill thus
  // lands at a different point of the save loop.
  for (int i = 0; i < 40; ++i) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
      for (;;) b.options.SauverOptions();
    std::this_thread::sleep_for(std::chrono::microseconds(200 + 97 * i));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    // After each kill the settings file must still be whole, at 697 bytes.
    EXPECT_EQ(LireFichier(b.options.FichierOptions).size(), 697u);
  }
  // The next save removes any leftover temporary, so only the settings file remains.
  ASSERT_TRUE(b.options.SauverOptions());
  EXPECT_EQ(FichiersDe(b.dossier), std::vector<std::string>{"rorur.svg"});
}

struct TCasRefus {
  const char* nom;
  // Adjusts the bench's system hooks or path before the save.
  void (*preparer)(TBanc& b);
  // Answers queued for the box, in order; once they are used up, the box answers No.
  std::vector<TBouton> reponses;
  // Both the expected result of the save and whether the file exists afterwards.
  bool sauve;
  std::vector<std::string> messages;
};

class RefusDeSauvegarde : public ::testing::TestWithParam<TCasRefus> {};

TEST_P(RefusDeSauvegarde, MessageEtFichierIntact) {
  const auto& c = GetParam();
  TBanc b;
  b.options.OptionsParDefaut();
  c.preparer(b);
  b.boite.reponses.assign(c.reponses.begin(), c.reponses.end());
  EXPECT_EQ(b.options.SauverOptions(), c.sauve);
  EXPECT_EQ(b.boite.textes, c.messages);
  // A refused save must leave no file at the path.
  EXPECT_EQ(FichierExiste(b.options.FichierOptions), c.sauve);
}

const char* const kDisquette = "Il n'y a pas de disquette dans le lecteur\rVoulez-vous réessayer?";

INSTANTIATE_TEST_SUITE_P(
    Cas, RefusDeSauvegarde,
    ::testing::Values(
        TCasRefus{"systeme_de_fichiers_en_lecture_seule",
                  [](TBanc& b) {
                    b.options.Systeme.TypeLecteur = [](const std::string&) {
                      return TTypeLecteur::LectureSeule;
                    };
                  },
                  {},
                  false,
                  {"La sauvegarde des options n'est possible que sur un disque ou une disquette."}},
        TCasRefus{"lieu_indetermine",
                  [](TBanc& b) {
                    b.options.Systeme.TypeLecteur = [](const std::string&) {
                      return TTypeLecteur::Indetermine;
                    };
                  },
                  {},
                  false,
                  {"La sauvegarde des options n'est possible que sur un disque ou une disquette."}},
        TCasRefus{"support_absent_abandon",
                  [](TBanc& b) {
                    b.options.Systeme.TypeLecteur = [](const std::string&) { return TTypeLecteur::Amovible; };
                    // The drive is never ready. The box asks, Oui retries, and Non gives up, so
                    // two identical prompts are expected.
                    b.options.Systeme.LecteurPret = [](const std::string&) { return false; };
                  },
                  {TBouton::Oui, TBouton::Non},
                  false,
                  {kDisquette, kDisquette}},
        TCasRefus{"support_insere_apres_une_question",
                  [](TBanc& b) {
                    b.options.Systeme.TypeLecteur = [](const std::string&) { return TTypeLecteur::Amovible; };
                    // The counter lives in the stored lambda. The first readiness check answers
                    // false and later ones true, so one Oui is enough.
                    b.options.Systeme.LecteurPret = [n = 0](const std::string&) mutable { return ++n > 1; };
                  },
                  {TBouton::Oui},
                  true,
                  {kDisquette}},
        TCasRefus{"disque_plein",
                  [](TBanc& b) {
                    b.options.Systeme.EspaceInsuffisant = [](const std::string&, std::int64_t n) {
                      // Only a request for exactly 690 bytes is answered as too much, so this case
                      // also pins the size the save asks about. Any other request passes.
                      return n == 690;
                    };
                  },
                  {},
                  false,
                  {"La disquette ou le disque est plein."}},
        TCasRefus{"dossier_impossible",
                  [](TBanc& b) {
                    // A regular file named "fichier" blocks the creation of the folder
                    // "fichier/sous".
                    EcrireFichier(b.dossier + "fichier", {1});
                    b.options.FichierOptions = b.dossier + "fichier/sous/rorur.svg";
                  },
                  {},
                  false,
                  {"Le répertoire du logiciel n'a pas été trouvé."}},
        TCasRefus{"aucun_chemin", [](TBanc& b) { b.options.FichierOptions.clear(); }, {}, false, {}}),
    [](const ::testing::TestParamInfo<TCasRefus>& i) { return std::string(i.param.nom); });

TEST(SauverOptions, DossierManquantCree) {
  TBanc b;
  // Two missing folder levels must be created before writing.
  b.options.FichierOptions = b.dossier + "a/b/rorur.svg";
  b.options.OptionsParDefaut();
  ASSERT_TRUE(b.options.SauverOptions());
  EXPECT_EQ(LireFichier(b.options.FichierOptions).size(), 697u);
}

// A link to a settings file (kept with the user's other files) is read and
// saved through.
TEST(SauverOptions, LienVersDesReglagesSuivi) {
  TBanc b;
  std::string vrai = b.dossier + "vrai.svg";
  // The real file is longer than normal, so saving through the link must cut it to 697 bytes.
  EcrireReglages(vrai, 5000);
  ASSERT_EQ(symlink(vrai.c_str(), b.options.FichierOptions.c_str()), 0);
  ASSERT_TRUE(b.options.ChargerOptions());
  b.options.Preferences.PrNouvOrtho = 0;
  ASSERT_TRUE(b.options.SauverOptions());
  EXPECT_TRUE(b.boite.textes.empty());
  struct stat st {};
  ASSERT_EQ(lstat(b.options.FichierOptions.c_str(), &st), 0);
  // The path is still a link afterwards: the save wrote to its target rather than in its place.
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  const auto f = LireFichier(vrai);
  ASSERT_EQ(f.size(), 697u);
  // Byte 17 is preference 5, cleared before the save.
  EXPECT_EQ(f[12 + 5], 0);
}

// Runs `faire` as an ordinary user in a child process (root reads and
// writes anywhere); the folder is opened to that user.
int CommeUtilisateur(const std::string& dossier, mode_t modeDossier, const std::function<int()>& faire) {
  const int statut = DansUnProcessus([&] {
    // The folder mode is changed before dropping rights, while that is still allowed.
    if (chmod(dossier.c_str(), modeDossier) != 0) return 10;
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 11;
    return faire();
  });
  // The child's chmod changed the real folder, so the parent restores it for cleanup.
  chmod(dossier.c_str(), 0700);
  return statut;
}

TEST(ChargerOptions, FichierIllisibleMisDeCote) {
  TBanc b;
  const std::string& f = b.options.FichierOptions;
  EcrireReglages(f);
  // With mode 0, an ordinary user cannot read the file; root could, hence the user change.
  ASSERT_EQ(chmod(f.c_str(), 0), 0);
  // 0777 lets the ordinary user move the file aside and create a new one.
  const int statut = CommeUtilisateur(b.dossier, 0777, [&] {
    if (b.options.ChargerOptions() || b.options.Lecture != TLectureOptions::Illisible) return 1;
    // The message quotes only the file name of the set-aside path.
    const std::string nom = NomDe(b.options.FichierMisDeCote);
    if (b.boite.textes != std::vector<std::string>{"Le fichier des options « " + f +
                                                   " » ne peut pas être lu.\rIl a été mis de côté dans le "
                                                   "même dossier, sous le nom\r« " +
                                                   nom +
                                                   " ».\rLes options "
                                                   "par défaut sont utilisées."})
      return 2;
    b.options.OptionsParDefaut();
    return b.options.SauverOptions() ? 0 : 3;
  });
  EXPECT_EQ(statut, 0);
  EXPECT_EQ(LireFichier(f).size(), 697u);
  // The new settings file and the unreadable one moved beside it make two entries.
  EXPECT_EQ(FichiersDe(b.dossier).size(), 2u);
}

// A folder where nothing can be renamed: the file stays as it was, and
// the save is refused rather than writing over it.
TEST(ChargerOptions, MiseDeCoteImpossible) {
  TBanc b;
  const std::string& f = b.options.FichierOptions;
  std::ofstream(f) << "Verbes à revoir : acquérir.\n";
  // 0666 makes the text readable to the ordinary user, so it is judged damaged rather than
  // unreadable. The 0555 folder then stops it from being moved.
  ASSERT_EQ(chmod(f.c_str(), 0666), 0);
  const std::string premiere = PremiereLigne(TLectureOptions::Abimee, f);
  const int statut = CommeUtilisateur(b.dossier, 0555, [&] {
    if (b.options.ChargerOptions()) return 1;
    if (b.boite.textes !=
        std::vector<std::string>{premiere + "\rIl n'a pas pu être mis de côté : il reste tel quel, et "
                                            "les options ne seront pas enregistrées.\rLes options par "
                                            "défaut sont utilisées."})
      return 2;
    b.boite.textes.clear();
    b.options.OptionsParDefaut();
    // The save is refused rather than writing over the file that could not be moved aside.
    if (b.options.SauverOptions()) return 3;
    return b.boite.textes == std::vector<std::string>{premiere +
                                                      "\rIl n'a pas pu être mis de côté : les options ne "
                                                      "sont pas enregistrées."}
               ? 0
               : 4;
  });
  EXPECT_EQ(statut, 0);
  // The content is untouched, and the entry listing shows nothing else was created.
  EXPECT_EQ(Decrire(f), "fichier Verbes à revoir : acquérir.\n");
  EXPECT_EQ(FichiersDe(b.dossier), std::vector<std::string>{"rorur.svg"});
}

TEST(AppliquerOptions, PositionRestaureeSeulementSurLEcran) {
  struct TCas {
    std::uint8_t sauvePosition;
    int gauche, haut;
    bool restauree;
  };
  // On the bench's 1280 by 1024 screen, a left of 0-1279 and a top of 0-1023 are restored, while
  // 1280, 1024 and -1 are not. With PrSauvePosition 0, even an on-screen point gives no position.
  for (auto c :
       {TCas{1, 100, 50, true}, TCas{1, 0, 0, true}, TCas{1, 1280, 50, false}, TCas{1, 1279, 1023, true},
        TCas{1, 10, 1024, false}, TCas{1, -1, 10, false}, TCas{0, 100, 50, false}}) {
    TBanc b;
    b.options.Preferences.PrSauvePosition = c.sauvePosition;
    b.options.PlacementFenetre.Gauche = c.gauche;
    b.options.PlacementFenetre.Haut = c.haut;
    // The result is the position to use, and is empty when none is restored.
    auto p = b.options.AppliquerOptions();
    EXPECT_EQ(p.has_value(), c.restauree) << c.gauche << "," << c.haut;
    if (p) {
      EXPECT_EQ(*p, (TPosition{c.gauche, c.haut}));
    }
  }
}

TEST(AppliquerOptions, VueLimiteeParLEcran) {
  struct TCas {
    int largeur;
    std::uint8_t stockee, appliquee;
  };
  // The rows trace the limit. At 1280 and 1024 wide, view 2 stays; at 800 a 2 drops to 1 and a 1
  // stays. At 640 both become 0, and an out-of-range 9 becomes 0 even on a wide screen.
  for (auto c : {TCas{1280, 2, 2}, TCas{1024, 2, 2}, TCas{800, 2, 1}, TCas{800, 1, 1}, TCas{640, 2, 0},
                 TCas{640, 1, 0}, TCas{1280, 9, 0}}) {
    TBanc b;
    // Captures `c` by reference; the hook is only called within this iteration.
    b.options.Systeme.TailleEcran = [&] { return TTailleEcran{c.largeur, 600}; };
    b.options.Preferences.PrAffichage = c.stockee;
    b.options.AppliquerOptions();
    EXPECT_EQ(b.options.Preferences.PrAffichage, c.appliquee) << c.largeur << " " << int(c.stockee);
  }
}

TEST(AppliquerOptions, BlocsGardesSelonLesPreferences) {
  TBanc b;
  auto& o = b.options;
  TCritereRecherche critere = CritereDefaut();
  critere.DefinirForme("*cer");
  TParamTest cl = ParamTestClDefaut(), id = ParamTestIdDefaut(), cn = ParamTestCnDefaut();
  // Each record gets a mark that differs from its default, so keeping and replacing can be told
  // apart.
  cl.DefinirOctet(TParamTest::OfsFreqExigees, 1);
  id.DefinirOctet(TParamTest::OfsFreqExigees, 2);
  cn.DefinirOctet(TParamTest::OfsFreqExigees, 4);
  o.CritereDemande = critere, o.ParamTestCl = cl, o.ParamTestId = id, o.ParamTestCn = cn;
  // The two rows show that preference 1 keeps the criterion, 2 Cl, 3 Id and 4 Cn, and 5 turns new
  // spelling on. A block whose preference is 0 goes back to its default.
  o.Preferences = {0, 1, 0, 1, 0, 1, 0};
  o.CarSpeciauxPref = 1;
  o.AppliquerOptions();
  EXPECT_EQ(o.CritereDemande, critere);
  EXPECT_EQ(o.ParamTestCl, ParamTestClDefaut());
  EXPECT_EQ(o.ParamTestId, id);
  EXPECT_EQ(o.ParamTestCn, ParamTestCnDefaut());
  EXPECT_EQ(o.NouvOrtho, 1);
  EXPECT_EQ(o.CarSpeciauxVisibles, 1);

  o.Preferences = {0, 0, 1, 0, 1, 0, 0};
  // The previous apply replaced Cl and Cn with defaults, so they are set again.
  o.ParamTestCl = cl, o.ParamTestCn = cn;
  o.CarSpeciauxPref = 0;
  o.AppliquerOptions();
  EXPECT_EQ(o.CritereDemande, CritereDefaut());
  EXPECT_EQ(o.ParamTestCl, cl);
  EXPECT_EQ(o.ParamTestId, ParamTestIdDefaut());
  EXPECT_EQ(o.ParamTestCn, cn);
  EXPECT_EQ(o.NouvOrtho, 0);
  EXPECT_EQ(o.CarSpeciauxVisibles, 0);
}

// The search criteria through the file: kept when the preference says so,
// and a record no dialog could have written brought back field by field.
TEST(CriteresEnregistres, AllerRetour) {
  TCritereRecherche critere = CritereDefaut();
  critere.DefinirForme("[!a-c]*er");
  critere.DefinirGroupe(2, false);
  critere.DefinirStatutExige(StTransitifDirect | StDefectif);
  critere.DefinirStatutExclu(StIntransitif);
  critere.Octets[TCritereRecherche::OfsPpInvariable] = 1;
  critere.Octets[TCritereRecherche::OfsAuxiliaire] = 0;
  critere.Octets[TCritereRecherche::OfsFreqExigees] = 4;
  critere.Octets[TCritereRecherche::OfsFreqExclues] = 1;
  // With preference 1 the criterion comes back as saved; with 0 it comes back as the default.
  for (std::uint8_t garder : {1, 0}) {
    TBanc b;
    b.options.OptionsParDefaut();
    b.options.Preferences.PrSauveRecherche = garder;
    b.options.CritereDemande = critere;
    ASSERT_TRUE(b.options.SauverOptions());
    TBanc relu;
    relu.options.FichierOptions = b.options.FichierOptions;
    ASSERT_TRUE(relu.options.ChargerOptions());
    relu.options.AppliquerOptions();
    EXPECT_EQ(relu.options.CritereDemande, garder ? critere : CritereDefaut()) << int(garder);
  }
}

struct TCasCritereAbime {
  const char* nom;
  std::function<void(TCritereRecherche&)> abimer;
  std::function<void(TCritereRecherche&)> attendu;  // applied to the record before it was damaged
};

void PrintTo(const TCasCritereAbime& c, std::ostream* o) { *o << c.nom; }

class CritereAbime : public ::testing::TestWithParam<TCasCritereAbime> {};

TEST_P(CritereAbime, ChampRamene) {
  TCritereRecherche critere = CritereDefaut();
  critere.DefinirForme("*ger");
  critere.DefinirStatutExige(StTransitifDirect);
  TBanc b;
  b.options.OptionsParDefaut();
  b.options.Preferences.PrSauveRecherche = 1;
  b.options.CritereDemande = critere;
  ASSERT_TRUE(b.options.SauverOptions());
  auto f = LireFichier(b.options.FichierOptions);
  TCritereRecherche abime;
  // Copies the criterion out of the file's bytes as stored, rather than from the object.
  std::copy_n(f.begin() + 19, 300, abime.Octets.begin());
  GetParam().abimer(abime);
  std::copy(abime.Octets.begin(), abime.Octets.end(), f.begin() + 19);
  // With the CRC redone, the file passes its CRC check, and only the field checks applied later
  // act.
  RefaireCrc(f);
  EcrireFichier(b.options.FichierOptions, f);

  TBanc relu;
  relu.options.FichierOptions = b.options.FichierOptions;
  // A damaged field does not fail the load. Only that field is brought back when applied, and no
  // message is shown.
  ASSERT_TRUE(relu.options.ChargerOptions());
  relu.options.AppliquerOptions();
  TCritereRecherche attendu = critere;
  GetParam().attendu(attendu);
  EXPECT_EQ(relu.options.CritereDemande, attendu);
  EXPECT_EQ(relu.options.Preferences.PrSauveRecherche, 1);  // the rest of the file is kept
  EXPECT_TRUE(relu.boite.textes.empty());
}

// In the saved criterion, 297 holds 3, 296 holds 2 and 256 holds 0x0E. An unknown 297 or 296
// returns to the saved value, while a known 2 stays. A group byte of 0 returns, but 0x05 keeps
// only its group bit 0x04 and byte 270 returns to its saved value. Status and frequency bits
// without a case are dropped, and so is an exclusion that is also required. A 36-letter pattern, a
// length byte of 255 or an unreadable pattern empties it, while 35 letters stay.
INSTANTIATE_TEST_SUITE_P(
    Options, CritereAbime,
    ::testing::ValuesIn(std::vector<TCasCritereAbime>{
        {"auxiliaire_inconnu", [](TCritereRecherche& c) { c.Octets[297] = 9; }, [](TCritereRecherche&) {}},
        {"auxiliaire_connu_garde", [](TCritereRecherche& c) { c.Octets[297] = 2; },
         [](TCritereRecherche& c) { c.Octets[297] = 2; }},
        {"participe_inconnu", [](TCritereRecherche& c) { c.Octets[296] = 200; }, [](TCritereRecherche&) {}},
        {"aucun_groupe", [](TCritereRecherche& c) { c.Octets[256] = 0; }, [](TCritereRecherche&) {}},
        {"bits_hors_groupes", [](TCritereRecherche& c) { c.Octets[256] = 0x05, c.Octets[270] = 0xFF; },
         [](TCritereRecherche& c) { c.Octets[256] = 0x04; }},
        {"emplois_sans_case",
         [](TCritereRecherche& c) { c.DefinirStatutExclu(StHAspire | StIntransitif | 0x80000000u); },
         [](TCritereRecherche& c) { c.DefinirStatutExclu(StIntransitif); }},
        {"exige_et_exclu", [](TCritereRecherche& c) { c.DefinirStatutExclu(StTransitifDirect | StDefectif); },
         [](TCritereRecherche& c) { c.DefinirStatutExclu(StDefectif); }},
        {"frequences_inconnues", [](TCritereRecherche& c) { c.Octets[298] = 0xFC, c.Octets[299] = 0x0C; },
         [](TCritereRecherche& c) { c.Octets[298] = FqDuboisBuyse | FqCourant; }},
        {"modele_trop_long", [](TCritereRecherche& c) { c.DefinirForme(std::string(36, 'a')); },
         [](TCritereRecherche& c) { c.DefinirForme(""); }},
        {"modele_de_255_octets", [](TCritereRecherche& c) { c.Octets[0] = 255; },
         [](TCritereRecherche& c) { c.DefinirForme(""); }},
        {"modele_illisible", [](TCritereRecherche& c) { c.DefinirForme("A1 \x01"); },
         [](TCritereRecherche& c) { c.DefinirForme(""); }},
        {"modele_de_35_lettres", [](TCritereRecherche& c) { c.DefinirForme(std::string(35, 'a')); },
         [](TCritereRecherche& c) { c.DefinirForme(std::string(35, 'a')); }},
    }),
    [](const ::testing::TestParamInfo<TCasCritereAbime>& i) { return std::string(i.param.nom); });

TEST(CheminOptions, BesideTheProgramOrInTheUserFolder) {
  std::string d = DossierTemporaire();
  auto env = [](std::map<std::string, std::string> valeurs) {
    // A getenv-like lookup over the map: names not in it answer null.
    return [valeurs = std::move(valeurs)](const char* nom) -> const char* {
      auto it = valeurs.find(nom);
      return it == valeurs.end() ? nullptr : it->second.c_str();
    };
  };
  // A writable folder keeps the file beside the program.
  EXPECT_EQ(CheminOptions(d + "rorur.svg", env({})), d + "rorur.svg");
  // The file created to test writing has been removed again.
  EXPECT_EQ(FichiersDe(d), std::vector<std::string>{});  // the probe file is gone
  // A folder where nothing can be created sends it to the user's folder.
  std::string ailleurs = d + "absent/rorur.svg";
  // An absolute XDG_CONFIG_HOME comes first, and a relative one is ignored in favour of
  // HOME/.config. With neither variable, the answer is an empty path.
  EXPECT_EQ(CheminOptions(ailleurs, env({{"XDG_CONFIG_HOME", "/x/conf/"}, {"HOME", "/h"}})),
            "/x/conf/Zazuda/Vaziv7/rorur.svg");
  EXPECT_EQ(CheminOptions(ailleurs, env({{"HOME", "/h"}})), "/h/.config/Zazuda/Vaziv7/rorur.svg");
  EXPECT_EQ(CheminOptions(ailleurs, env({{"XDG_CONFIG_HOME", "relatif"}, {"HOME", "/h"}})),
            "/h/.config/Zazuda/Vaziv7/rorur.svg");
  EXPECT_EQ(CheminOptions(ailleurs, env({})), "");
}

TEST(FileUtil, LieuxOrdinaires) {
  std::string d = DossierTemporaire();
  // A temporary folder (often a memory file system) is a place to write.
  auto t = TypeLecteur(d + "absent/rorur.svg");
  // A path whose folder does not exist still gets a drive type from the nearest existing place.
  EXPECT_TRUE(t == TTypeLecteur::Fixe || t == TTypeLecteur::Amovible);
  EXPECT_TRUE(LecteurPret(d));
  EXPECT_GT(EspaceLibre(d), 0);
  EXPECT_FALSE(EspaceInsuffisant(d + "rorur.svg", 690));
  // 690 bytes fit in a temporary folder; 2^62 bytes never do.
  EXPECT_TRUE(EspaceInsuffisant(d + "rorur.svg", std::int64_t{1} << 62));
  EXPECT_EQ(DossierDe("/a/b.svg"), "/a");
  // The root keeps its slash rather than becoming empty.
  EXPECT_EQ(DossierDe("/b.svg"), "/");
  EXPECT_EQ(NomDe("/a/b.svg"), "b.svg");
  EXPECT_TRUE(CreerDossier(d + "x/y/z"));
  // Creating a folder that already exists also counts as success.
  EXPECT_TRUE(CreerDossier(d + "x/y/z"));
}

}  // namespace
}  // namespace rorur::test
