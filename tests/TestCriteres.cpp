// The search by criteria without widgets: the checks of the dialog's boxes,
// the record they give, the filter on the test lexicon, and on the real
// lexicon the narrowing of the scanned slice (it never drops an entry that a
// full scan keeps) and a few criteria checked against an independent reading
// of the entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "Fixture.h"
#include "consultation/Criteres.h"
#include "consultation/Match.h"
#include "lexicon/Usage.h"

namespace rorur::test {
namespace {

// ---------------------------------------------------------------------------
// The dialog's checks

struct TCasControle {
  // Used both as the gtest parameter suffix and by PrintTo, so it must be a valid test-name
  // identifier and unique in the table.
  const char* nom;
  // Changes the default boxes built in MessageEtChamp; a no-op lambda tests the defaults
  // themselves.
  std::function<void(TChoixCriteres&)> choisir;
  const char* message;  // "" when accepted
  // The box the check points the user to; Aucun when the choice is accepted.
  TChampCritere champ;
  // The expected text is the pattern with blanks trimmed on acceptance, as in modele_rogne, and
  // left as typed, blanks included, when the group check fails first.
  const char* forme;  // the box afterwards
};

// The cases are applied in order to a default set of boxes. The auxiliary cases show that values 0
// and 1 are refused when box 3 of Emplois is Exige, while value 2, the default value and an Exclu
// box 3 are accepted. The last case shows that the group check runs before the pattern is looked
// at.
const TCasControle kControles[] = {
    {"par_defaut", [](TChoixCriteres&) {}, "", TChampCritere::Aucun, ""},
    {"aucun_groupe",
     [](TChoixCriteres& c) {
       // One flag per group; all three false is the only way to trigger the group message.
       c.Groupes = {false, false, false};
     },
     "Vous devez choisir au moins un groupe.", TChampCritere::Groupe, ""},
    {"un_groupe_suffit",
     [](TChoixCriteres& c) {
       c.Groupes = {false, true, false};
     },
     "", TChampCritere::Aucun, ""},
    {"avoir_et_pronominal",
     [](TChoixCriteres& c) {
       c.Auxiliaire = 0;
       c.Emplois[3] = TEtatCase::Exige;
     },
     "Un verbe pronominal ou réciproque se conjugue avec être.", TChampCritere::Auxiliaire, ""},
    {"avoir_et_etre_et_pronominal",
     [](TChoixCriteres& c) {
       c.Auxiliaire = 1;
       c.Emplois[3] = TEtatCase::Exige;
     },
     "Un verbe pronominal ou réciproque se conjugue avec être.", TChampCritere::Auxiliaire, ""},
    {"etre_et_pronominal",
     [](TChoixCriteres& c) {
       c.Auxiliaire = 2;
       c.Emplois[3] = TEtatCase::Exige;
     },
     "", TChampCritere::Aucun, ""},
    {"avoir_ou_etre_et_pronominal", [](TChoixCriteres& c) { c.Emplois[3] = TEtatCase::Exige; }, "",
     TChampCritere::Aucun, ""},
    {"avoir_sauf_pronominal",
     [](TChoixCriteres& c) {
       c.Auxiliaire = 0;
       // Excluding that use with auxiliary 0 is accepted, so the rule only applies when the use is
       // required.
       c.Emplois[3] = TEtatCase::Exclu;
     },
     "", TChampCritere::Aucun, ""},
    {"modele_errone", [](TChoixCriteres& c) { c.Forme = "[ab"; }, "Le crochet fermant manque.",
     TChampCritere::Forme, "[ab"},
    {"modele_rogne", [](TChoixCriteres& c) { c.Forme = "  *cer "; }, "", TChampCritere::Aucun, "*cer"},
    {"modele_de_blancs", [](TChoixCriteres& c) { c.Forme = "   "; }, "", TChampCritere::Aucun, ""},
    {"groupe_avant_modele",
     [](TChoixCriteres& c) {
       // Both faults at once: the expected message and field are the group ones, and the box keeps
       // " ]a[" untouched.
       c.Groupes = {false, false, false};
       c.Forme = " ]a[";
     },
     "Vous devez choisir au moins un groupe.", TChampCritere::Groupe, " ]a["},
};

// Found by argument-dependent lookup, so gtest failure messages print the case name rather than
// the struct's raw bytes.
void PrintTo(const TCasControle& c, std::ostream* o) { *o << c.nom; }

class ControleCriteres : public ::testing::TestWithParam<TCasControle> {};

TEST_P(ControleCriteres, MessageEtChamp) {
  const auto& c = GetParam();
  TChoixCriteres choix;
  c.choisir(choix);
  const TControleCriteres r = ControlerChoix(choix);
  EXPECT_EQ(U(r.Message), c.message);
  // A rejected choice always carries a message, so Ok must agree with an empty expected message.
  EXPECT_EQ(r.Ok, std::string(c.message).empty());
  EXPECT_EQ(r.Champ, c.champ);
  EXPECT_EQ(r.Forme, c.forme);
  // Critere is only meaningful on acceptance; its stored pattern must equal the trimmed box text.
  if (r.Ok) {
    EXPECT_EQ(r.Critere.Forme(), c.forme);
  }
}

// Each instance gets the case's nom as its name, for example
// Criteres/ControleCriteres.modele_rogne.
INSTANTIATE_TEST_SUITE_P(Criteres, ControleCriteres, ::testing::ValuesIn(kControles),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST(ChoixCriteres, ParDefautCommeLeRecordParDefaut) {
  // Both directions are checked, so the default boxes and the default record stay in step.
  EXPECT_EQ(ChoixDeCritere(CritereDefaut()), TChoixCriteres{});
  EXPECT_EQ(ControlerChoix(TChoixCriteres{}).Critere, CritereDefaut());
}

TEST(ChoixCriteres, RecordDesTroisEtats) {
  TChoixCriteres choix;
  choix.Groupes = {true, false, true};
  choix.Auxiliaire = 1;
  choix.Emplois = {TEtatCase::Exige,       TEtatCase::Indifferent, TEtatCase::Exclu,
                   TEtatCase::Indifferent, TEtatCase::Exclu,       TEtatCase::Exige};
  choix.PpInvariable = TEtatCase::Exclu;
  choix.Frequences = {TEtatCase::Exclu, TEtatCase::Indifferent, TEtatCase::Exige, TEtatCase::Indifferent};
  choix.Forme = "*cer";
  const TControleCriteres r = ControlerChoix(choix);
  ASSERT_TRUE(r.Ok);
  // Byte 0 holds the pattern length and bytes 1 to 4 the pattern text itself.
  const auto& o = r.Critere.Octets;
  EXPECT_EQ(o[0], 4);
  EXPECT_EQ(std::string(o.begin() + 1, o.begin() + 5), "*cer");
  // 0x0A is 2 + 8, the bits of groups 1 and 3, so group n sets bit n.
  EXPECT_EQ(o[256], 0x0A);                    // groups 1 and 3
  // The required boxes at indices 0 and 5 give 0x01 and 0x40, and the excluded boxes at 2 and 4
  // give 0x04 and 0x20. Index 4 maps to bit 5, so a box's index is not its bit number.
  EXPECT_EQ(r.Critere.StatutExige(), 0x41u);  // transitif direct, impersonnel
  EXPECT_EQ(r.Critere.StatutExclu(), 0x24u);  // intransitif, défectif
  EXPECT_EQ(o[296], 1);
  EXPECT_EQ(o[297], 1);
  EXPECT_EQ(o[298], 4);
  EXPECT_EQ(o[299], 1);
  // And back to the same boxes.
  EXPECT_EQ(ChoixDeCritere(r.Critere), choix);
  // The ticked participle box asks for the invariable participle.
  choix.PpInvariable = TEtatCase::Exige;
  EXPECT_EQ(ControlerChoix(choix).Critere.PpInvariable(), 0);
}

TEST(ChoixCriteres, ValeursInconnuesIndifferentes) {
  TCritereRecherche c = CritereDefaut();
  // Values outside the known range are written directly to the record to see how reading back
  // handles them.
  c.Octets[TCritereRecherche::OfsAuxiliaire] = 9;
  c.Octets[TCritereRecherche::OfsPpInvariable] = 7;
  const TChoixCriteres choix = ChoixDeCritere(c);
  // Auxiliary 9 reads back as 3 and participle 7 as Indifferent, so unknown bytes widen the choice
  // rather than failing.
  EXPECT_EQ(choix.Auxiliaire, 3);
  EXPECT_EQ(choix.PpInvariable, TEtatCase::Indifferent);
}

// ---------------------------------------------------------------------------
// The filter on the test lexicon

std::vector<std::string> Entrees(const TLexique& lexique, const std::vector<int>& positions) {
  // Positions are turned into infinitive text in the same order, so a mismatch is readable and
  // order still matters.
  std::vector<std::string> r;
  for (int p : positions) r.push_back(U(lexique.Infinitif(p)));
  return r;
}

TEST(FiltreCriteres, SansCritereToutLeLexique) {
  TFiltreCriteres f(Lexique());
  // The expected result is every position from 0 to Nombre()-1 in ascending order.
  std::vector<int> tout(static_cast<std::size_t>(Lexique().Nombre()));
  for (std::size_t i = 0; i < tout.size(); ++i) tout[i] = static_cast<int>(i);
  EXPECT_EQ(f.Filtrer(CritereDefaut()), tout);
  EXPECT_TRUE(f.TrancheSure());
}

TEST(FiltreCriteres, LeModeleVoitLInfinitifSansSaMarque) {
  TFiltreCriteres f(Lexique());
  TCritereRecherche c = CritereDefaut();
  c.DefinirForme(W("méfi*r"));
  // "méfi*r" reaches "méfier (se)", so the pattern is matched against the infinitive alone.
  EXPECT_EQ(Entrees(Lexique(), f.Filtrer(c)), std::vector<std::string>{"méfier (se)"});
  c.DefinirForme("*(se)");
  // No entry matches "*(se)", which shows that the reflexive mark is never part of the text being
  // matched.
  EXPECT_TRUE(f.Filtrer(c).empty());
  c.DefinirForme(W("entre-ha?r"));
  EXPECT_EQ(Entrees(Lexique(), f.Filtrer(c)), std::vector<std::string>{"entre-haïr (s')"});
}

TEST(FiltreCriteres, TransitifDirectSaufIntransitif) {
  TFiltreCriteres f(Lexique());
  TCritereRecherche c = CritereDefaut();
  c.DefinirStatutExige(StTransitifDirect);
  c.DefinirStatutExclu(StIntransitif);
  const std::vector<int> gardees = f.Filtrer(c);
  ASSERT_FALSE(gardees.empty());
  int attendues = 0;
  // The expected count is taken straight from each entry's status bits, independently of the
  // filter.
  for (int i = 0; i < Lexique().Nombre(); ++i) {
    const auto s = Lexique().ParamVerbe(i).VbStatut;
    attendues += (s & StTransitifDirect) && !(s & StIntransitif);
  }
  EXPECT_EQ(static_cast<int>(gardees.size()), attendues);
  const auto noms = Entrees(Lexique(), gardees);
  EXPECT_NE(std::find(noms.begin(), noms.end(), "aimer"), noms.end());
  EXPECT_EQ(std::find(noms.begin(), noms.end(), "passer"), noms.end());  // also intransitive
}

TEST(FiltreCriteres, ModeleRefuseNeGardeRien) {
  TFiltreCriteres f(Lexique());
  TCritereRecherche c = CritereDefaut();
  c.DefinirForme("[ab");
  // A pattern the check refuses keeps no entry rather than every entry.
  EXPECT_TRUE(f.Filtrer(c).empty());
}

// ---------------------------------------------------------------------------
// The real lexicon

const TLexique& LexiqueReel() {
  // The lexicon is loaded once, on first use; C++ initializes function-local statics only once,
  // even across threads, and every real-lexicon test shares it.
  static const TLexique lexique = [] {
    TLexique l;
    l.Charger(RORUR_LEXIQUE_DAT);
    return l;
  }();
  return lexique;
}

const TFiltreCriteres& FiltreReel() {
  // Constructed after the lexicon above, so it is destroyed before the lexicon it was built from.
  static const TFiltreCriteres f(LexiqueReel());
  return f;
}

std::string Mot(std::string_view entree) {
  std::array<char, 64> tampon;
  // The result is copied into a std::string before the 64-byte buffer goes out of scope.
  return std::string(MotDeLEntree(entree, tampon));
}

// The letters a pattern may hold, in Windows-1252.
const std::string& Alphabet() {
  static const std::string a = W("abcdefghijklmnopqrstuvwxyzâçèéêëîïôöûüœ'-");
  return a;
}

// Every entry whose word begins with a text lies in the slice of that text
// followed by "*": for every beginning of every word of the lexicon.
TEST(NarrowingLexiqueReel, DebutsDeMots) {
  const TLexique& l = LexiqueReel();
  const TFiltreCriteres& f = FiltreReel();
  // The slice checks below only make sense if the filter reports that its slices can be relied on.
  ASSERT_TRUE(f.TrancheSure());
  // Many words share beginnings, so each prefix pattern's slice is computed once and cached.
  std::map<std::string, TFiltreCriteres::TTranche> tranches;
  for (int i = 0; i < l.Nombre(); ++i) {
    const std::string mot = Mot(l.Infinitif(i));
    for (std::size_t n = 1; n <= mot.size(); ++n) {
      const std::string modele = mot.substr(0, n) + "*";
      auto it = tranches.find(modele);
      if (it == tranches.end()) it = tranches.emplace(modele, f.Tranche(modele)).first;
      // Debut is inclusive and Fin exclusive; ASSERT stops at the first entry a slice leaves out.
      ASSERT_TRUE(i >= it->second.Debut && i < it->second.Fin) << U(modele) << " perd " << U(l.Infinitif(i));
    }
  }
  // The slices do narrow: a few letters leave a small part of the lexicon.
  const auto t = f.Tranche("mang*");
  // Without this check, slices spanning the whole lexicon would pass every assertion above.
  EXPECT_LT(t.Fin - t.Debut, 50);
}

// Every entry whose first character a bracket group takes lies in the slice
// of that group followed by "*": for every list and range of one or two
// letters of the alphabet, plain and negated.
TEST(NarrowingLexiqueReel, Groupes) {
  const TLexique& l = LexiqueReel();
  const TFiltreCriteres& f = FiltreReel();
  // Only the first and last positions for each initial are kept, and both must fall inside the
  // slice.
  std::map<char, std::pair<int, int>> etendue;  // first character -> first and last position
  for (int i = 0; i < l.Nombre(); ++i) {
    const std::string mot = Mot(l.Infinitif(i));
    // An empty word has no initial to record.
    if (mot.empty()) continue;
    auto [it, nouveau] = etendue.emplace(mot[0], std::make_pair(i, i));
    if (!nouveau) it->second.second = i;
  }
  std::vector<std::string> groupes;
  for (char x : Alphabet()) {
    groupes.push_back(std::string("[") + x + "]");
    groupes.push_back(std::string("[!") + x + "]");
    for (char y : Alphabet()) {
      const std::string intervalle = std::string(1, x) + "-" + y;
      int code = 0;
      // Ranges the range check refuses are skipped, so only accepted ranges produce patterns.
      if (!ValiderIntervalle("[" + intervalle + "]", code)) continue;
      groupes.push_back("[" + intervalle + "]");
      groupes.push_back("[!" + intervalle + "]");
      // A range followed by a literal z, mixing a range and a single letter in one group.
      groupes.push_back("[" + intervalle + "z]");
    }
  }
  int verifies = 0;
  for (const std::string& g : groupes) {
    const std::string modele = g + "*";
    int code = 0;
    // The group may still be refused once "*" is added; only accepted patterns count toward the
    // total.
    if (!ValiderModele(modele, code)) continue;
    ++verifies;
    const auto t = f.Tranche(modele);
    for (const auto& [premier, positions] : etendue) {
      // The group alone is matched against a one-character string, which selects the initials it
      // takes.
      if (ModeleCorrespond(g, std::string(1, premier)) != Correspond) continue;
      EXPECT_TRUE(positions.first >= t.Debut && positions.second < t.Fin)
          << U(modele) << " perd les mots en " << U(std::string(1, premier));
    }
  }
  // Guards against the skips above silently leaving almost nothing tested.
  EXPECT_GT(verifies, 1000);
}

// Patterns of every kind, made from the lexicon's words: the filter keeps
// exactly what a scan of the whole lexicon keeps.
TEST(NarrowingLexiqueReel, FiltreEgalBalayageComplet) {
  const TLexique& l = LexiqueReel();
  const TFiltreCriteres& f = FiltreReel();
  // A fixed seed makes the generated patterns the same on every run.
  std::mt19937 alea(20240611);
  auto tirage = [&](int n) { return static_cast<int>(alea() % static_cast<unsigned>(n)); };
  auto lettre = [&] {
    return Alphabet()[static_cast<std::size_t>(tirage(static_cast<int>(Alphabet().size())))];
  };
#if defined(__SANITIZE_ADDRESS__)
  const int nombre = 60;
#else
  const int nombre = 600;
#endif
  int valides = 0, nonVides = 0;
  for (int k = 0; k < nombre; ++k) {
    const std::string mot = Mot(l.Infinitif(tirage(l.Nombre())));
    std::string modele;
    for (std::size_t i = 0; i < mot.size(); ++i) {
      // Out of 12 draws, one each gives "?", a range, a negated pair, a pair containing the word's
      // own letter or a star; the other 7 copy the letter.
      switch (tirage(12)) {
        case 0: modele += '?'; break;
        case 1: modele += std::string("[") + lettre() + "-" + lettre() + "]"; break;
        case 2: modele += std::string("[!") + lettre() + lettre() + "]"; break;
        case 3: modele += std::string("[") + mot[i] + lettre() + "]"; break;
        case 4:
          // This avoids writing two stars in a row.
          if (modele.empty() || modele.back() != '*') modele += '*';
          // The star also skips up to two further letters, on top of the loop's own step.
          i += static_cast<std::size_t>(tirage(3));
          break;
        default: modele += mot[i]; break;
      }
      // One time in 8 the pattern stops early and ends with a star, so longer words can still
      // match.
      if (tirage(8) == 0) {
        if (modele.back() != '*') modele += '*';
        break;
      }
    }
    // One time in 6 a leading star is added, giving patterns that a prefix slice cannot narrow.
    if (tirage(6) == 0 && modele.front() != '*') modele = "*" + modele;
    int code = 0;
    if (!ValiderModele(modele, code)) continue;
    ++valides;
    TCritereRecherche c = CritereDefaut();
    c.DefinirForme(modele);
    std::vector<int> balayage;
    // The reference result comes from GardeEntree applied to every entry with all of its data,
    // with no slicing.
    for (int i = 0; i < l.Nombre(); ++i)
      if (GardeEntree(c, l.Infinitif(i), l.ParamVerbe(i), ListesDuVerbe(l.Objet(i)), l.ListesPresentes()))
        balayage.push_back(i);
    nonVides += !balayage.empty();
    // Equal vectors mean the same positions in the same order.
    ASSERT_EQ(f.Filtrer(c), balayage) << U(modele);
  }
  // Keeps the generator honest: over a third of the patterns must be valid, and over a third of
  // those must keep something.
  EXPECT_GT(valides, nombre / 3);
  EXPECT_GT(nonVides, valides / 3);
}

// ---------------------------------------------------------------------------
// A few criteria against an independent reading of the entries

bool Finit(const std::string& s, std::string_view fin) {
  // A byte-wise suffix test; on UTF-8 text this is enough for the endings used below.
  return s.size() >= fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
}

// For example, model 22 gives group 2, model 2 gives group 3, and model 111 falls through to group
// 1.
int GroupeDuModele(int m) {
  if (m >= 20 && m <= 24) return 2;
  if (m == 1 || m == 2 || (m >= 25 && m <= 110)) return 3;
  return 1;
}

struct TCasLexiqueReel {
  const char* nom;
  // Applied to a default record, so every criterion not set here stays indifferent.
  std::function<void(TCritereRecherche&)> criteres;
  std::function<bool(const std::string& mot, const TParamVerbe&)> garde;  // mot in UTF-8
  const char* exemple;                                                    // an entry that must be kept
};

const TCasLexiqueReel kCasReels[] = {
    {"finissent_en_cer", [](TCritereRecherche& c) { c.DefinirForme("*cer"); },
     [](const std::string& m, const TParamVerbe&) { return Finit(m, "cer"); }, "placer"},
    {"commencent_de_a_a_e", [](TCritereRecherche& c) { c.DefinirForme("[a-e]*"); },
     [](const std::string& m, const TParamVerbe&) {
       // The expected set counts â and ç as lying within a-e, but not é, è, ê or ë.
       for (const char* debut : {"a", "â", "b", "c", "ç", "d", "e"})
         if (m.rfind(debut, 0) == 0) return true;
       return false;
     },
     "danser"},
    {"cinq_lettres", [](TCritereRecherche& c) { c.DefinirForme("?????"); },
     [](const std::string& m, const TParamVerbe&) { return W(m).size() == 5; }, "aimer"},
    {"en_er_sans_voyelle_initiale", [](TCritereRecherche& c) { c.DefinirForme("[!aeiou]*er"); },
     [](const std::string& m, const TParamVerbe&) {
       // Only the five unaccented vowels are refused as initials, so "é" or "â" words still pass.
       return Finit(m, "er") && std::string("aeiou").find(m[0]) == std::string::npos;
     },
     "méfier (se)"},
    {"troisieme_groupe_etre_intransitif",
     [](TCritereRecherche& c) {
       c.DefinirGroupe(1, false);
       c.DefinirGroupe(2, false);
       c.Octets[TCritereRecherche::OfsAuxiliaire] = 2;
       c.DefinirStatutExige(StIntransitif);
     },
     [](const std::string&, const TParamVerbe& p) {
       return GroupeDuModele(p.VbType) == 3 && p.VbTypeAux == 2 && (p.VbStatut & StIntransitif);
     },
     "venir"},
    {"defectifs_de_dubois_buyse",
     [](TCritereRecherche& c) {
       c.DefinirStatutExige(StDefectif);
       // A single frequency flag is required, matched against the entry's frequency bits.
       c.Octets[TCritereRecherche::OfsFreqExigees] = FqDuboisBuyse;
     },
     [](const std::string&, const TParamVerbe& p) {
       return (p.VbStatut & StDefectif) && (p.VbFrequence & FqDuboisBuyse);
     },
     "extraire"},
    {"pronominaux_au_participe_variable",
     [](TCritereRecherche& c) {
       c.DefinirStatutExige(StEssPronominal);
       c.Octets[TCritereRecherche::OfsPpInvariable] = 1;
     },
     [](const std::string&, const TParamVerbe& p) {
       return (p.VbStatut & StEssPronominal) && p.VbAccordPp != 0 && p.VbAccordPp != 3;
     },
     "méfier (se)"},
    {"avoir_seul_sauf_transitif_direct_en_ir",
     [](TCritereRecherche& c) {
       c.Octets[TCritereRecherche::OfsAuxiliaire] = 0;
       c.DefinirStatutExclu(StTransitifDirect);
       c.DefinirForme("*ir");
     },
     [](const std::string& m, const TParamVerbe& p) {
       return p.VbTypeAux == 0 && !(p.VbStatut & StTransitifDirect) && Finit(m, "ir");
     },
     "obéir"},
};

void PrintTo(const TCasLexiqueReel& c, std::ostream* o) { *o << c.nom; }

class CriteresLexiqueReel : public ::testing::TestWithParam<TCasLexiqueReel> {};

TEST_P(CriteresLexiqueReel, CommeUneLectureIndependante) {
  const auto& cas = GetParam();
  const TLexique& l = LexiqueReel();
  TCritereRecherche c = CritereDefaut();
  cas.criteres(c);
  std::set<std::string> attendues;
  for (int i = 0; i < l.Nombre(); ++i)
    if (cas.garde(U(Mot(l.Infinitif(i))), l.ParamVerbe(i))) attendues.insert(U(l.Infinitif(i)));
  const auto gardees = Entrees(l, FiltreReel().Filtrer(c));
  EXPECT_EQ(std::set<std::string>(gardees.begin(), gardees.end()), attendues);
  // Set equality alone would hide an entry kept twice.
  EXPECT_EQ(gardees.size(), attendues.size());  // no entry twice
  // The named example rules out both sides being empty and trivially equal.
  EXPECT_TRUE(attendues.count(cas.exemple)) << cas.exemple;
}

INSTANTIATE_TEST_SUITE_P(Criteres, CriteresLexiqueReel, ::testing::ValuesIn(kCasReels),
                         [](const auto& i) { return std::string(i.param.nom); });

}  // namespace
}  // namespace rorur::test
