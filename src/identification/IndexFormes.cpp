/*
 * Builds an index from every one-word conjugated form of the lexicon's verbs to the grid cells
 * that write it, and looks words up in it. The constructor conjugates each verb in each of its
 * morphologies, and in both spellings when the spelling can change a word. Each single-word cell
 * is packed into a 64-bit entry of hash bits plus cell, and the entries are sorted into 65536
 * buckets by their top 16 hash bits. Chercher and Contient rehash the word, stop early when its
 * presence mark is unset, then scan one bucket. A second set of marks holds each form's skeleton
 * for SqueletteConnu.
 */
#include "identification/IndexFormes.h"

#include "consultation/Validation.h"
#include "core/Cp1252.h"
#include "engine/FlechirVb.h"
#include "identification/SearchVbInf.h"

namespace rorur::ident {

namespace {

// An entry: the high 38 bits of the word's hash, then the cell on 26 bits.
constexpr int BitsCellule = 26;
// The low 26 bits hold the cell from Coder and the upper 38 hold hash bits, so a word is
// recognised by those 38 hash bits alone.
constexpr std::uint64_t MasqueCellule = (1ull << BitsCellule) - 1;
constexpr int BitsSeaux = 16;  // about eight entries a bucket: one line of the cache

// Position takes bits 0–15, tense 16–19, person 20–22, spellings 23–24 and morphology 25, which is
// 26 bits in all and matches BitsCellule; the constructor refuses lexicons whose positions would
// not fit in 16 bits.
std::uint32_t Coder(const TFormeIndexee& f) {
  return static_cast<std::uint32_t>(f.Position) | (static_cast<std::uint32_t>(f.Tmp) << 16) |
         (static_cast<std::uint32_t>(f.Prs) << 20) | (static_cast<std::uint32_t>(f.Orthographes) << 23) |
         (static_cast<std::uint32_t>(f.Morphologie) << 25);
}

TFormeIndexee Decoder(std::uint32_t x) {
  TFormeIndexee f;
  f.Position = static_cast<int>(x & 0xFFFFu);
  f.Tmp = static_cast<TTemps>((x >> 16) & 0xFu);
  f.Prs = static_cast<std::uint8_t>((x >> 20) & 0x7u);
  f.Orthographes = static_cast<std::uint8_t>((x >> 23) & 0x3u);
  f.Morphologie = static_cast<std::uint8_t>((x >> 25) & 0x1u);
  return f;
}

// The word of a normalised cell, or an empty view when it holds none or several.
std::string_view Mot(const TCellule& c) {
  // " chante " gives "chante", while "ai chanté" gives an empty view, so texts of several words
  // never enter the index.
  const std::string_view s = c.Vue();
  std::size_t a = 0, b = s.size();
  while (a < b && s[a] == ' ') ++a;
  while (b > a && s[b - 1] == ' ') --b;
  for (std::size_t k = a; k < b; ++k)
    if (s[k] == ' ') return {};
  return s.substr(a, b - a);
}

// The cells of one word each: the simple tenses and the past participle's
// four agreement forms.
constexpr int NbPersonnesDe(int t) { return t == TpParPas ? 4 : NbPersonnes; }

// Whether the 1990 spelling may write a word of the verb otherwise: the
// engine changes only è of the future (céder), the doubled consonant of
// -eler and -eter, the circumflex of î and û, and the participle of
// dissoudre and absoudre.
bool NouvelleOrthographePossible(std::string_view infinitif, const TGrille& g) {
  // These endings answer true from the infinitive alone, even when no è, î or û shows in the grid.
  if (infinitif.ends_with("eler") || infinitif.ends_with("eter") || infinitif.ends_with("soudre") ||
      infinitif.ends_with("mouvoir"))
    return true;
  for (int t = 0; t <= TpParPas; ++t)
    for (const auto& c : g[static_cast<std::size_t>(t)])
      for (char x : c.Vue()) {
        const auto u = static_cast<unsigned char>(x);
        // Byte values of these letters in Windows-1252, the encoding of the cells.
        if (u == 0xE8 || u == 0xEE || u == 0xFB) return true;  // è î û
      }
  return false;
}

}  // namespace

// Each byte is folded in by xor and multiply, then high and low bits are mixed so that the top 16
// bits, which pick the bucket, depend on every byte.
std::uint64_t TIndexFormes::Hacher(std::string_view mot) {
  std::uint64_t h = 0xCBF29CE484222325ull;
  for (char c : mot) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001B3ull;
  }
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 29;
  return h;
}

TIndexFormes::TIndexFormes(const TLexique& lexique, bool toutConjuguer) {
  // A larger lexicon leaves debuts_ empty, so Chercher finds nothing and Contient answers false.
  if (lexique.Nombre() > 0xFFFF) return;  // positions are kept on 16 bits
  // The entries in the order found, then placed by bucket.
  std::vector<std::uint64_t> brutes;
  brutes.reserve(55 * static_cast<std::size_t>(lexique.Nombre()));
  presents_.assign(masqueBits_ + 1, 0);
  squelettes_.assign(masqueBits_ + 1, 0);
  const auto ajouter = [&](std::string_view mot, const TFormeIndexee& f) {
    const std::uint64_t h = Hacher(mot);
    brutes.push_back((h & ~MasqueCellule) | Coder(f));
    Marquer(presents_, h);
    Marquer(squelettes_, Squelette(mot));
  };

  TMoteurCnj m;
  m.InfoEtre = lexique.InfoEtre();
  TGrille traditionnelle;
  for (int i = 0; i < lexique.Nombre(); ++i) {
    TInfoVerbe base = lexique.InfoVerbeIndex(i);
    base.VbEmploi.VbType = static_cast<std::uint8_t>(ModeleMoteur(base.VbEmploi.VbType));
    TVoix voix = vActive;
    // Pronominal verbs are indexed under their name without the reflexive mark, conjugated in the
    // pronominal voice.
    if ((base.VbEmploi.VbStatut & StEssPronominal) || base.VbNom.Vue().find(" (") != std::string_view::npos) {
      base.VbNom = SansMarquePronominale(base.VbNom);
      voix = vPronominale;
    }
    // The compound tenses hold no word of their own.
    base.VbEmploi.VbTpCompose &= BitCompose(TpParPas);
    const int morphologies = DeuxFormes(base) ? 2 : 1;
    for (int morph = 0; morph < morphologies; ++morph) {
      TInfoVerbe v = base;
      if (morphologies == 2) AppliquerMorphologie(v, morph);
      // The request is kept so that the new-spelling pass starts from the same verb data as the
      // first pass.
      const TInfoVerbe requete = v;
      m.NouvOrtho = 0;
      m.Voix = voix;
      m.GenrePronom = 0;
      m.ConjuguerVerbe(v);
      TRechercheInfinitif::NormaliserGrille(m.GrilleCnj, voix == vPronominale);
      TFormeIndexee f{i, TpInfPre, 0, 0, static_cast<std::uint8_t>(morph)};
      const auto cellules = [&](auto&& faire) {
        for (int t = 0; t <= TpParPas; ++t) {
          if (t == TpInfPas) continue;
          f.Tmp = static_cast<TTemps>(t);
          for (int p = 0; p < NbPersonnesDe(t); ++p) {
            f.Prs = static_cast<std::uint8_t>(p);
            faire(static_cast<std::size_t>(t), static_cast<std::size_t>(p));
          }
        }
      };
      // When neither the option nor the verb calls for a second pass, one conjugation serves both
      // spellings.
      if (!toutConjuguer && !NouvelleOrthographePossible(base.VbNom.Vue(), m.GrilleCnj)) {
        f.Orthographes = OrthoTraditionnelle | OrthoNouvelle;
        cellules([&](std::size_t t, std::size_t p) {
          const std::string_view a = Mot(m.GrilleCnj[t][p]);
          if (!a.empty()) ajouter(a, f);
        });
        continue;
      }
      // The traditional grid is copied because the second conjugation overwrites m.GrilleCnj.
      traditionnelle = m.GrilleCnj;
      v = requete;
      m.NouvOrtho = 1;
      m.ConjuguerVerbe(v);
      TRechercheInfinitif::NormaliserGrille(m.GrilleCnj, voix == vPronominale);
      cellules([&](std::size_t t, std::size_t p) {
        const std::string_view a = Mot(traditionnelle[t][p]), b = Mot(m.GrilleCnj[t][p]);
        // An identical word gives one entry that carries both spelling bits; for the future of
        // céder the two words differ, so each gets its own entry with one bit.
        if (!a.empty() && a == b) {
          f.Orthographes = OrthoTraditionnelle | OrthoNouvelle;
          ajouter(a, f);
          return;
        }
        if (!a.empty()) {
          f.Orthographes = OrthoTraditionnelle;
          ajouter(a, f);
        }
        if (!b.empty()) {
          f.Orthographes = OrthoNouvelle;
          ajouter(b, f);
        }
      });
    }
  }

  const int decalage = 64 - BitsSeaux;
  const auto seau = [&](std::uint64_t x) { return static_cast<std::size_t>(x >> decalage); };
  debuts_.assign((std::size_t{1} << BitsSeaux) + 1, 0);
  // Counting sort: each count is stored one slot ahead, so after the prefix sum debuts_[b] is the
  // first entry of bucket b and debuts_[b + 1] is its end.
  for (std::uint64_t x : brutes) ++debuts_[seau(x) + 1];
  for (std::size_t b = 1; b < debuts_.size(); ++b) debuts_[b] += debuts_[b - 1];
  entrees_.resize(brutes.size());
  // Next free slot of each bucket; entries keep their order of discovery inside a bucket.
  std::vector<std::uint32_t> suivant(debuts_.begin(), debuts_.end() - 1);
  for (std::uint64_t x : brutes) entrees_[suivant[seau(x)]++] = x;
}

std::uint64_t TIndexFormes::Squelette(std::string_view mot) {
  std::size_t n = mot.size();
  const auto muette = [](char c) {
    return c == 's' || c == 't' || c == 'x' || c == 'd' || c == 'z' || c == 'e';
  };
  while (n > 1 && muette(LettreSansAccent(mot[n - 1]))) --n;
  std::uint64_t h = 0xCBF29CE484222325ull;
  char avant = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const char c = LettreSansAccent(mot[i]);
    if (c == avant) continue;
    // An e between g and a, o or u is skipped, so "mangeons" and "mangons" share a skeleton.
    if (c == 'e' && avant == 'g' && i + 1 < n) {
      const char d = LettreSansAccent(mot[i + 1]);
      if (d == 'a' || d == 'o' || d == 'u') continue;
    }
    avant = c;
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001B3ull;
  }
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 29;
  return h;
}

bool TIndexFormes::SqueletteConnu(std::string_view mot) const { return Marque(squelettes_, Squelette(mot)); }

// Every matching cell is appended and out is not cleared, so a form that several persons share
// yields several readings.
void TIndexFormes::Chercher(std::string_view mot, std::vector<TFormeIndexee>& out) const {
  if (debuts_.empty()) return;
  const std::uint64_t h = Hacher(mot);
  if (!Marque(presents_, h)) return;
  const std::size_t b = h >> (64 - BitsSeaux);
  for (std::uint32_t k = debuts_[b]; k < debuts_[b + 1]; ++k)
    if (((entrees_[k] ^ h) & ~MasqueCellule) == 0)
      out.push_back(Decoder(static_cast<std::uint32_t>(entrees_[k] & MasqueCellule)));
}

// Same lookup as Chercher, but it stops at the first entry whose hash bits match.
bool TIndexFormes::Contient(std::string_view mot) const {
  if (debuts_.empty()) return false;
  const std::uint64_t h = Hacher(mot);
  if (!Marque(presents_, h)) return false;
  const std::size_t b = h >> (64 - BitsSeaux);
  for (std::uint32_t k = debuts_[b]; k < debuts_[b + 1]; ++k)
    if (((entrees_[k] ^ h) & ~MasqueCellule) == 0) return true;
  return false;
}

}  // namespace rorur::ident
