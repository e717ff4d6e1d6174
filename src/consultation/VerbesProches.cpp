#include "consultation/VerbesProches.h"

#include <algorithm>
#include <array>
#include <bit>

#include "consultation/Validation.h"
#include "core/Cp1252.h"
#include "core/Globals.h"

namespace rorur {

namespace {

// No entry of the lexicon is longer than 25 characters, so a text longer
// than this is no verb within reach: it is not compared at all.
constexpr std::size_t kLongueurMax = 32;

constexpr unsigned char kOE = 0x9C;  // œ

// The letter without its accent (cedilla, diaeresis...), for the French
// letters; every other byte stands for itself.
constexpr std::array<unsigned char, 256> kBase = [] {
  std::array<unsigned char, 256> t{};
  for (int i = 0; i < 256; ++i) t[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i);
  auto groupe = [&](int de, int a, char base) {
    for (int i = de; i <= a; ++i) t[static_cast<std::size_t>(i)] = static_cast<unsigned char>(base);
  };
  groupe(0xE0, 0xE5, 'a');  // à á â ã ä å
  groupe(0xE7, 0xE7, 'c');  // ç
  groupe(0xE8, 0xEB, 'e');  // è é ê ë
  groupe(0xEC, 0xEF, 'i');  // ì í î ï
  groupe(0xF1, 0xF1, 'n');  // ñ
  groupe(0xF2, 0xF6, 'o');  // ò ó ô õ ö
  groupe(0xF9, 0xFC, 'u');  // ù ú û ü
  groupe(0xFD, 0xFD, 'y');  // ý
  groupe(0xFF, 0xFF, 'y');  // ÿ
  return t;
}();

unsigned char Octet(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

int CoutSubstitution(unsigned char x, unsigned char y) {
  if (x == y) return 0;
  return kBase[x] == kBase[y] ? 1 : 2;
}

// Dropping s[i] (or adding it, seen from the other text): half a mistake
// when it doubles a neighbour.
int CoutLettre(std::string_view s, std::size_t i) {
  const char c = s[i];
  if ((i > 0 && s[i - 1] == c) || (i + 1 < s.size() && s[i + 1] == c)) return 1;
  return 2;
}

bool EstOE(std::string_view s, std::size_t fin) { return fin >= 2 && s[fin - 2] == 'o' && s[fin - 1] == 'e'; }

// The text without a learner's slips: bare letters, "oe" for "œ", each run
// of one letter as one.  Two texts alike so differ by slips alone.
std::string SansGlissements(std::string_view s) {
  std::string r;
  for (char ch : s) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c == kOE) {
      if (r.empty() || r.back() != 'o') r.push_back('o');
      r.push_back('e');
      continue;
    }
    const char b = static_cast<char>(kBase[c]);
    if (r.empty() || r.back() != b) r.push_back(b);
  }
  return r;
}

// The bare letters of the typed text, counted ("œ" as "o" and "e").  Each
// mistake changes the counts by at most its weight in half mistakes (a
// letter changed: two counts for a whole mistake; one added or dropped: one
// count for half a mistake at least; accents and swaps: none), so the
// letters two texts do not share bound their distance from below.
class TLettres {
 public:
  explicit TLettres(std::string_view s) {
    Parcourir(s, [&](unsigned char b) {
      ++tape_[b];
      ++total_;
    });
    reste_ = tape_;
  }
  // A lower bound of the distance to `s`, in half mistakes.
  int Minimum(std::string_view s) {
    int communes = 0, total = 0;
    Parcourir(s, [&](unsigned char b) {
      ++total;
      if (reste_[b] > 0) {
        --reste_[b];
        ++communes;
      }
    });
    Parcourir(s, [&](unsigned char b) { reste_[b] = tape_[b]; });
    return total_ + total - 2 * communes;
  }

 private:
  template <class F>
  static void Parcourir(std::string_view s, F f) {
    for (char ch : s) {
      const unsigned char c = static_cast<unsigned char>(ch);
      if (c == kOE) {
        f(static_cast<unsigned char>('o'));
        f(static_cast<unsigned char>('e'));
      } else {
        f(kBase[c]);
      }
    }
  }
  std::array<int, 256> tape_{}, reste_{};
  int total_ = 0;
};

struct TCandidat {
  bool Glissements;  // differs from the typed text by slips alone
  int Distance;
  int Rang;       // 1 for an entry that the voice asked for makes less likely
  int Frequence;  // frequency lists the verb belongs to
  int Position;
};

}  // namespace

int DistanceOrthographique(std::string_view a, std::string_view b, int plafond) {
  if (plafond < 0) plafond = 0;
  const int au_dela = plafond + 1;
  if (a.size() > kLongueurMax || b.size() > kLongueurMax) return au_dela;
  const std::size_t n = a.size(), m = b.size();
  // Every letter added or dropped costs half a mistake at least.
  const std::size_t ecart = n > m ? n - m : m - n;
  if (static_cast<int>(ecart) > plafond) return au_dela;

  // Three rows of the table (this one and the two before it, for the swaps
  // and "œ" against "oe", which reach two letters back).
  std::array<int, kLongueurMax + 1> l2{}, l1{}, l0{};
  int *r2 = l2.data(), *r1 = l1.data(), *r0 = l0.data();
  r1[0] = 0;
  for (std::size_t j = 1; j <= m; ++j) {
    r1[j] = r1[j - 1] + CoutLettre(b, j - 1);
  }
  int minPrecedent = 0;
  for (std::size_t i = 1; i <= n; ++i) {
    const unsigned char x = Octet(a, i - 1);
    r0[0] = r1[0] + CoutLettre(a, i - 1);
    int minLigne = r0[0];
    for (std::size_t j = 1; j <= m; ++j) {
      const unsigned char y = Octet(b, j - 1);
      int d = r1[j - 1] + CoutSubstitution(x, y);
      d = std::min(d, r1[j] + CoutLettre(a, i - 1));
      d = std::min(d, r0[j - 1] + CoutLettre(b, j - 1));
      if (i >= 2 && j >= 2 && x == Octet(b, j - 2) && Octet(a, i - 2) == y && x != y)
        d = std::min(d, r2[j - 2] + 2);
      if (x == kOE && EstOE(b, j)) d = std::min(d, r1[j - 2] + 1);
      if (y == kOE && EstOE(a, i)) d = std::min(d, r2[j - 1] + 1);
      r0[j] = d;
      minLigne = std::min(minLigne, d);
    }
    // A way to the end crosses this row or the one before it (a swap or an
    // "œ" skips one row, never two).
    if (minLigne > plafond && minPrecedent > plafond) return au_dela;
    minPrecedent = minLigne;
    int* libre = r2;
    r2 = r1;
    r1 = r0;
    r0 = libre;
  }
  return std::min(r1[m], au_dela);
}

int PlafondVerbesProches(std::size_t longueur) {
  if (longueur <= 4) return 2;
  if (longueur <= 6) return 3;
  return 4;
}

std::vector<std::string> VerbesProches(std::string_view texte, const TLexique& lexique, int nombre) {
  std::vector<std::string> r;
  if (nombre <= 0) return r;
  texte = Rogner(texte);
  if (texte.size() > 2 * kLongueurMax) return r;
  const TNormalisation n = NormaliserSaisie(MinusculesCp1252(texte));
  const bool pronominal = n.Voix == vPronominale;
  std::string_view tige = n.s;
  // "s'en aler": the verb after "en", proposed with it.
  const bool en = pronominal && tige.size() > 3 && tige.substr(0, 3) == "en ";
  if (en) tige.remove_prefix(3);
  if (tige.empty() || tige.size() > kLongueurMax) return r;
  const int plafond = PlafondVerbesProches(tige.size());
  const std::string pli = SansGlissements(tige);
  TLettres lettres(tige);

  std::vector<TCandidat> candidats;
  for (int p = 0; p < lexique.Nombre(); ++p) {
    const std::string_view entree = lexique.Infinitif(p);
    const bool marquee = !entree.empty() && entree.back() == ')';
    std::string_view nom = entree;
    if (marquee) {
      const auto blanc = entree.rfind(" (");
      if (blanc == std::string_view::npos) continue;
      nom = entree.substr(0, blanc);
    }
    const std::size_t ecart = nom.size() > tige.size() ? nom.size() - tige.size() : tige.size() - nom.size();
    if (static_cast<int>(ecart) > plafond || lettres.Minimum(nom) > plafond) continue;
    const int d = DistanceOrthographique(tige, nom, plafond);
    if (d > plafond) continue;
    const TParamVerbe& param = lexique.ParamVerbe(p);
    // Typed without "se", the plain entry comes before its pronominal twin.
    const int rang = (!pronominal && marquee) ? 1 : 0;
    candidats.push_back({SansGlissements(nom) == pli, d, rang,
                         std::popcount(static_cast<unsigned>(param.VbFrequence & 7u)), p});
  }
  std::sort(candidats.begin(), candidats.end(), [](const TCandidat& x, const TCandidat& y) {
    if (x.Distance != y.Distance) return x.Distance < y.Distance;
    if (x.Rang != y.Rang) return x.Rang < y.Rang;
    if (x.Frequence != y.Frequence) return x.Frequence > y.Frequence;
    return x.Position < y.Position;
  });

  // Each verb is checked as the selection checks a typed verb, so that none
  // is proposed that would be refused in the voice asked for.
  struct TProche {
    std::string Forme, Cle;
    bool Glissements;
    int Distance;
  };
  std::vector<TProche> proches;
  bool glissements = false;
  for (const TCandidat& c : candidats) {
    const std::string_view entree = lexique.Infinitif(c.Position);
    const bool marquee = entree.back() == ')';
    std::string nom = marquee ? SansMarquePronominale(entree) : std::string(entree);
    std::string forme;
    if (en)
      forme = "s'en " + nom;
    else if (marquee)
      forme = AvecPronomEnTete(entree);
    else if (pronominal)
      forme = (VerbeElide(nom, lexique.ParamVerbe(c.Position).VbStatut) ? "s'" : "se ") + nom;
    else
      forme = nom;
    const TVerification v = VerifierSaisie(forme, lexique);
    if (!v.Ok || v.HorsLexique || (pronominal && v.Voix != vPronominale)) continue;
    std::string cle = pronominal ? forme : std::move(nom);
    if (std::any_of(proches.begin(), proches.end(), [&](const TProche& x) { return x.Cle == cle; })) continue;
    glissements = glissements || c.Glissements;
    proches.push_back({std::move(forme), std::move(cle), c.Glissements, c.Distance});
  }

  // Verbs that differ from the text by slips alone (an accent, a doubled
  // letter) are what the learner meant: no other is proposed beside them.
  // Otherwise, those within half a mistake of the nearest.
  for (const TProche& x : proches) {
    if (static_cast<int>(r.size()) >= nombre) break;
    if (glissements ? !x.Glissements : x.Distance > proches.front().Distance + 1) continue;
    r.push_back(x.Forme);
  }
  return r;
}

std::string LigneVerbesProches(const std::vector<std::string>& proches) {
  if (proches.empty()) return {};
  std::string r = proches.size() == 1 ? "Verbe proche : " : "Verbes proches : ";
  for (std::size_t i = 0; i < proches.size(); ++i) {
    if (i) r += ", ";
    r += proches[i];
  }
  return r;
}

}  // namespace rorur
