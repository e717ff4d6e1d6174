/*
 * Puts into words why a conjugation answer is wrong. ExpliquerErreur returns an empty explanation
 * for a right answer; otherwise TAnalyse::Expliquer tries the causes in a fixed order and returns
 * the first that fits. Most checks repair the answer one way, such as adding a word or an
 * apostrophe or dropping a negation, and ask a copy of the question's validator whether the repair
 * is accepted. Other checks compare the first wrong word with the expected one, or search the grid
 * in d_.Grille. Surregularisation also conjugates pseudo-verbs with the shared engine.
 */
#include "exercises/AnalyseErreur.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <tuple>
#include <vector>

#include "core/Cp1252.h"
#include "lexicon/LstVerbe.h"

namespace rorur {

namespace {

using G = TGenreErreur;

// The texts below join Windows-1252 literals ("..."_w, string views) and
// strings.
std::string operator+(const std::string& a, std::string_view b) { return a + std::string(b); }
std::string operator+(std::string_view a, const std::string& b) { return std::string(a) + b; }

// Wraps a text in French quotation marks, spaces included, for the messages.
std::string Gu(std::string_view s) { return std::string("« "_w) + std::string(s) + std::string(" »"_w); }

// Splits on single spaces and drops empty pieces, so leading, trailing or doubled spaces give no
// word: " a  b" gives {"a", "b"}, and an empty text gives no word. The loop runs while debut <=
// size so that a last word ending the text is kept.
std::vector<std::string> Mots(std::string_view s) {
  std::vector<std::string> r;
  std::size_t debut = 0;
  while (debut <= s.size()) {
    const auto fin = s.find(' ', debut);
    const auto mot = s.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut);
    if (!mot.empty()) r.emplace_back(mot);
    if (fin == std::string_view::npos) break;
    debut = fin + 1;
  }
  return r;
}

// Joins with one space, so Joindre(Mots(s)) is s with its spacing normalised; the repairs below
// rebuild their trial texts this way.
std::string Joindre(const std::vector<std::string>& mots) {
  std::string r;
  for (const auto& m : mots) {
    if (!r.empty()) r += ' ';
    r += m;
  }
  return r;
}

// The text after the last space, or the whole text when there is no space.
std::string_view DernierMot(std::string_view s) {
  const auto p = s.rfind(' ');
  return p == std::string_view::npos ? s : s.substr(p + 1);
}

// Indexed by person (pJe to pIls), for messages and for the subject pronoun reinserted by
// MotsManquants.
constexpr std::array<std::string_view, NbPersonnes> kPronoms = {"je", "tu", "il", "nous", "vous", "ils"};

bool EstQue(std::string_view m) { return m == "que" || m == "qu'"; }

// The letters after which an elided je, me, te, se, que is tried: a vowel by EstVoyelle, or h.
bool EstElidable(char c) { return EstVoyelle(c) || c == 'h'; }

// The words of a normalised answer that carry the verb: without "que", the
// subject pronoun and the reflexive pronouns ("en aille", "ai mangé").
std::string PartieVerbale(std::string_view s) {
  // At most one "que" and one subject pronoun are skipped, then any number of reflexive pronouns.
  // A trailing -toi, -nous or -vous is cut only from a longer word: "lève-toi" gives "lève", while
  // a bare "-toi" stays.
  std::vector<std::string> m = Mots(s);
  std::size_t k = 0;
  if (k < m.size() && EstQue(m[k])) ++k;
  if (k < m.size() && EstPronomSujet(m[k])) ++k;
  while (k < m.size() && EstPronomReflechi(m[k])) ++k;
  std::vector<std::string> reste(m.begin() + static_cast<std::ptrdiff_t>(k), m.end());
  for (auto& x : reste)
    for (std::string_view r : {"-toi", "-nous", "-vous"})
      if (x.size() > r.size() && x.ends_with(r)) x.erase(x.size() - r.size());
  return Joindre(reste);
}

// Edit distance (insertions, deletions, substitutions) kept in one row; diag holds the previous
// row's value at j-1. It counts bytes, so in Windows-1252 "é" against "e" costs 1, and "aime"
// against "aimes" is 1.
int Distance(std::string_view a, std::string_view b) {
  std::vector<int> l(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) l[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    int diag = l[0];
    l[0] = static_cast<int>(i);
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const int haut = l[j];
      l[j] = std::min({l[j] + 1, l[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diag = haut;
    }
  }
  return l[b.size()];
}

// The parts in which two words differ, once their common beginning and end
// are set aside, and the letter before them.
struct TDifference {
  std::string Attendu, Ecrit;
  char Avant = '\0';
};

// The suffix scan is capped so that it never overlaps the common prefix. Example: e "appelle", u
// "appele" share the prefix "appel" (5) and then a suffix of 1 ("e"). That gives Attendu "l",
// Ecrit "" and Avant 'l', the doubled-consonant case of Alternance.
TDifference Difference(std::string_view e, std::string_view u) {
  std::size_t debut = 0;
  while (debut < e.size() && debut < u.size() && e[debut] == u[debut]) ++debut;
  std::size_t fin = 0;
  while (fin < e.size() - debut && fin < u.size() - debut && e[e.size() - 1 - fin] == u[u.size() - 1 - fin])
    ++fin;
  return {std::string(e.substr(debut, e.size() - debut - fin)),
          std::string(u.substr(debut, u.size() - debut - fin)), debut > 0 ? e[debut - 1] : '\0'};
}

// The ending of a person that the expected word shows ("-ons", "-ez", "-s").
std::string Terminaison(std::string_view e, int p) {
  // Only a proper suffix counts: the word must be longer than the ending.
  auto fin = [&](std::string_view s) { return e.size() > s.size() && e.ends_with(s); };
  switch (p) {
    case pNous:
      for (std::string_view s : {"ons", "mes"})
        if (fin(s)) return std::string(s);
      break;
    case pVous:
      for (std::string_view s : {"ez", "tes"})
        if (fin(s)) return std::string(s);
      break;
    case pIls:
      for (std::string_view s : {"ent", "ont"})
        if (fin(s)) return std::string(s);
      break;
    // For je, "ai" is tried first; otherwise je, like tu and il, gets the last letter ("finis"
    // gives "s"). A word of one letter gives an empty ending, and callers then give up.
    case pJe:
      if (fin("ai")) return "ai";
      [[fallthrough]];
    default:
      if (e.size() > 1) return std::string(1, e.back());
  }
  return {};
}

// A character outside the listed letters, an unaccented one included, gives "un accent
// circonflexe". That is why callers test Accentuee before they trust this name.
std::string Accent(char c) {
  const std::string_view s(&c, 1);
  if (s == "ç"_w) return std::string("une cédille"_w);
  if (s == "é"_w) return "un accent aigu";
  if (s == "è"_w || s == "à"_w || s == "ù"_w) return "un accent grave";
  if (s == "ë"_w || s == "ï"_w || s == "ü"_w) return std::string("un tréma"_w);
  return "un accent circonflexe";
}

// A character counts as unaccented only when SansAccents maps it to its own uppercase. Any other
// result, such as for an accented letter, makes it accented.
bool Accentuee(char c) {
  return SansAccents(std::string_view(&c, 1)) !=
         std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
}

// Holds references to the question data, the verdict and the engine, so it must not outlive them.
// u_ is the learner's answer (Rep_U) and a_ the expected one (Rep_A), both taken from the verdict.
class TAnalyse {
 public:
  TAnalyse(const TDonneesQuestion& d, const TValidReponse& v, TMoteurCnj& m)
      : d_(d), v_(v), m_(m), q_(d.Q), u_(v.Rep_U), a_(v.Rep_A) {}

  TExplication Expliquer();

 private:
  TExplication R(G g, std::string texte = {}) const { return {g, std::move(texte)}; }
  // The question's validator accepts the text.
  bool Accepte(std::string_view texte) const {
    // Works on a copy, so the question's own validator and its verdict are left untouched by trial
    // texts.
    TValidReponse v = d_.Validateur;
    v.Get_Rep_U(texte);
    return v.IsFlexionOk();
  }
  bool Compose() const { return !EstTempsSimple(q_.Temps); }
  std::string Infinitif() const { return std::string(q_.Verbe.VbNom.Vue()); }

  // The first word of the answer that differs from the expected one (verb,
  // auxiliary, participle), with the expected word.
  bool MotFaux(std::string& ecrit, std::string& attendu) const;

  bool Apostrophe(TExplication& r) const;
  bool TraitUnion(TExplication& r) const;
  bool PlaceEn(TExplication& r) const;
  bool MotsManquants(TExplication& r) const;
  bool MotsEnTrop(TExplication& r) const;
  // `rare`: the form is only that of a tense learners hardly use (the
  // imperfect subjunctive), and another cause may be likelier.
  bool AutreCellule(TExplication& r, bool entiere, bool* rare = nullptr) const;
  bool ParticipeAutreForme(TExplication& r) const;
  bool Alternance(TExplication& r) const;
  bool TroisiemePluriel(TExplication& r) const;
  bool Surregularisation(TExplication& r) const;
  // `stricte`: only the expected stem followed by the ending of another person, or by none.
  bool TerminaisonPersonne(TExplication& r, bool stricte) const;
  bool Orthographe(TExplication& r) const;
  TExplication Pronom() const;
  TExplication Auxiliaire() const;
  TExplication Accord() const;

  // The cells of the verb that a text is right for (another tense or person
  // than the question's), whole or by its verb words alone.
  std::vector<std::pair<int, int>> Cellules(std::string_view texte, bool entiere) const;

  const TDonneesQuestion& d_;
  const TValidReponse& v_;
  TMoteurCnj& m_;
  const TQuestionCnj& q_;
  const std::string& u_;
  const std::string& a_;
};

// The personal tenses, the likeliest confusions first: a form shared by the
// indicative and the imperative is named as the indicative.
constexpr std::array<TTemps, 17> kTempsPersonnels = {
    TpIndPre, TpIndImp, TpIndPsi, TpIndFsi, TpCndPre, TpSubPre, TpSubImp, TpImpPre, TpIndPco,
    TpIndPqp, TpIndPan, TpIndFan, TpCndPf1, TpSubPas, TpSubPqp, TpCndPf2, TpImpPas};

// Each non-empty cell except the question's own is tried with a validator prepared for that cell.
// The whole-answer mode asks it to accept the full text; the other mode compares the verb words
// only, and an answer with no verb words matches nothing. Results follow the kTempsPersonnels
// order, person by person, so front() is the likeliest confusion.
std::vector<std::pair<int, int>> TAnalyse::Cellules(std::string_view texte, bool entiere) const {
  std::vector<std::pair<int, int>> r;
  const std::string partie = PartieVerbale(texte);
  for (int t : kTempsPersonnels) {
    for (int p = 0; p < NbPersonnes; ++p) {
      if (t == q_.Temps && p == q_.Personne) continue;
      const TCellule& c = d_.Grille[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)];
      if (c.Vide()) continue;
      TValidReponse v;
      PreparerValidateur(v, q_.Verbe.VbEmploi, q_.Voix, static_cast<TTemps>(t), static_cast<TPersonne>(p), c,
                         d_.Participes);
      bool ok;
      if (entiere) {
        v.Get_Rep_U(texte);
        ok = v.IsFlexionOk();
      } else {
        ok = !partie.empty() && PartieVerbale(v.Rep_A) == partie;
      }
      if (ok) r.emplace_back(t, p);
    }
  }
  return r;
}

// The fields are tried in order (conjugated verb, auxiliary, participle); only one filled in both
// answers and different counts. When none is found, both outputs are left as the caller set them.
bool TAnalyse::MotFaux(std::string& ecrit, std::string& attendu) const {
  const TPhrase& a = v_.Phrase_A;
  const TPhrase& u = v_.Phrase_U;
  for (auto champ : {&TPhrase::VbCnj, &TPhrase::AxCnj, &TPhrase::VbPPs}) {
    if (!(a.*champ).empty() && !(u.*champ).empty() && a.*champ != u.*champ) {
      ecrit = u.*champ;
      attendu = a.*champ;
      return true;
    }
  }
  return false;
}

// Each elidable prefix is tried on each word in two ways. A lone prefix is joined to a next word
// that starts with a vowel or h ("j aime" gives "j'aime"). Otherwise an apostrophe is put inside
// the word ("jaime", "quil"). Only a repair the validator accepts is reported.
bool TAnalyse::Apostrophe(TExplication& r) const {
  // "jaime", "j aime", "je maime", "quil": the apostrophe of an elision left out.
  const std::vector<std::string> m = Mots(u_);
  for (std::size_t k = 0; k < m.size(); ++k) {
    const std::string& w = m[k];
    for (std::string_view e : {"qu", "j", "m", "t", "s"}) {
      if (!w.starts_with(e)) continue;
      std::vector<std::string> essai = m;
      if (w == e && k + 1 < m.size() && EstElidable(m[k + 1][0])) {
        essai[k] += "'" + m[k + 1];
        essai.erase(essai.begin() + static_cast<std::ptrdiff_t>(k) + 1);
      } else if (w.size() > e.size() && EstElidable(w[e.size()]) && w[e.size()] != '\'') {
        essai[k].insert(e.size(), "'");
      } else {
        continue;
      }
      if (Accepte(Joindre(essai))) {
        r = R(G::Apostrophe, "L'élision s'écrit avec une apostrophe : "_w + Gu(std::string(e) + "'") + ".");
        return true;
      }
    }
  }
  // "va-t-en": the t of "va-t'en" is the pronoun te.
  if (const auto p = u_.find("-t-en"); p != std::string::npos) {
    std::string essai = u_;
    essai.replace(p, 5, "-t'en");
    if (Accepte(essai)) {
      r = R(G::Apostrophe,
            std::string("Dans « va-t'en », « t' » est le pronom « te » élidé : une apostrophe, pas un "
                        "trait d'union."_w));
      return true;
    }
  }
  return false;
}

bool TAnalyse::TraitUnion(TExplication& r) const {
  // Only the present imperative is handled. A last word toi, nous, vous or moi is tried glued to
  // the word before it by a hyphen.
  if (q_.Temps != TpImpPre) return false;
  std::vector<std::string> m = Mots(u_);
  if (m.size() >= 2) {
    const std::string& dernier = m.back();
    if (dernier == "toi" || dernier == "nous" || dernier == "vous" || dernier == "moi") {
      std::vector<std::string> essai(m.begin(), m.end() - 1);
      essai.back() += "-" + dernier;
      if (Accepte(Joindre(essai))) {
        r = R(G::TraitUnion,
              std::string("À l'impératif, le pronom qui suit le verbe s'y lie par un trait d'union."_w));
        return true;
      }
    }
  }
  // In the pronominal voice, any of these pieces in the answer gives the message at once, with no
  // validator trial.
  if (q_.Voix == vPronominale) {
    for (std::string_view faux : {"-te", "-me", "-se", "-t'", "-m'"})
      if (u_.find(faux) != std::string::npos) {
        r = R(G::PronomReflechi,
              std::string("À l'impératif, le pronom réfléchi se place après le verbe : « -toi », "
                          "« -nous », « -vous »."_w));
        return true;
      }
  }
  return false;
}

// Acts only when the expected answer holds "en". When both answers hold it at different word
// indexes, the message is about its place. When the answer lacks it, "en" is tried at every
// position from 0 to the word count.
bool TAnalyse::PlaceEn(TExplication& r) const {
  const std::vector<std::string> a = Mots(a_), u = Mots(u_);
  const auto ia = std::find(a.begin(), a.end(), "en"), iu = std::find(u.begin(), u.end(), "en");
  if (ia == a.end()) return false;
  if (iu != u.end() && (ia - a.begin()) != (iu - u.begin())) {
    r = R(G::PlaceEn,
          std::string("Dans « s'en aller », « en » se place juste après le pronom réfléchi, devant le "
                      "verbe ou l'auxiliaire."_w));
    return true;
  }
  if (iu != u.end()) return false;
  // "je me suis allé": en left out.
  for (std::size_t k = 0; k <= u.size(); ++k) {
    std::vector<std::string> essai = u;
    essai.insert(essai.begin() + static_cast<std::ptrdiff_t>(k), "en");
    if (k > 0) {
      std::string& avant = essai[k - 1];
      // A reflexive me, te, se before the inserted "en" is turned into m', t', s', as "en" begins
      // with a vowel.
      if (avant == "me" || avant == "te" || avant == "se") avant = avant.substr(0, 1) + "'";
    }
    if (Accepte(Joindre(essai))) {
      r = R(G::PlaceEn,
            std::string("Il manque « en » : « s'en aller » le garde à tous les temps, juste après le "
                        "pronom réfléchi."_w));
      return true;
    }
  }
  return false;
}

// Three repairs in order, each tried with the validator: "que" (subjunctive only), then the
// reflexive pronoun (pronominal only), then the subject pronoun (not in the imperative).
bool TAnalyse::MotsManquants(TExplication& r) const {
  const std::vector<std::string> u = Mots(u_);
  const bool subjonctif = ModeDuTemps(q_.Temps) == ModeSub;
  // que left out.
  if (subjonctif && (u.empty() || !EstQue(u[0]))) {
    for (std::string_view que : {"que ", "qu'"})
      if (Accepte(std::string(que) + u_)) {
        r = R(G::Que,
              std::string("Au subjonctif, la forme se donne avec « que » (« qu' » devant une voyelle)."_w));
        return true;
      }
  }
  // The reflexive pronoun left out.
  if (q_.Voix == vPronominale) {
    // The reflexive pronoun goes after an optional "que" and subject pronoun, in its full and its
    // elided form for the question's person.
    std::size_t k = 0;
    if (k < u.size() && EstQue(u[k])) ++k;
    if (k < u.size() && EstPronomSujet(u[k])) ++k;
    static constexpr std::array<std::array<std::string_view, 2>, NbPersonnes> reflechis = {
        {{"me", "m'"}, {"te", "t'"}, {"se", "s'"}, {"nous", "nous"}, {"vous", "vous"}, {"se", "s'"}}};
    for (std::string_view refl : reflechis[q_.Personne]) {
      std::vector<std::string> essai = u;
      essai.insert(essai.begin() + static_cast<std::ptrdiff_t>(k), std::string(refl));
      if (Accepte(Joindre(essai))) {
        r = R(G::PronomReflechi,
              std::string("À la voix pronominale, le verbe se conjugue avec un pronom réfléchi "
                          "(me, te, se, nous, vous)."_w));
        return true;
      }
    }
  }
  // The subject pronoun left out.
  if (q_.Temps != TpImpPre && q_.Temps != TpImpPas) {
    // The subject pronoun goes after a leading "que". je also tries "j'", il also tries elle and
    // on, and ils also tries elles.
    std::size_t k = (!u.empty() && EstQue(u[0])) ? 1 : 0;
    std::vector<std::string> sujets{std::string(kPronoms[q_.Personne])};
    if (q_.Personne == pJe) sujets.push_back("j'");
    if (q_.Personne == pIl) sujets.insert(sujets.end(), {"elle", "on"});
    if (q_.Personne == pIls) sujets.push_back("elles");
    for (const auto& s : sujets) {
      std::vector<std::string> essai = u;
      essai.insert(essai.begin() + static_cast<std::ptrdiff_t>(k), s);
      if (Accepte(Joindre(essai))) {
        r = R(G::PronomSujet, std::string("Donnez la forme avec son pronom sujet."));
        return true;
      }
    }
  }
  return false;
}

bool TAnalyse::MotsEnTrop(TExplication& r) const {
  std::vector<std::string> u = Mots(u_);
  // The imperative has no subject.
  if ((q_.Temps == TpImpPre || q_.Temps == TpImpPas) && !u.empty() && EstPronomSujet(u[0])) {
    std::vector<std::string> essai(u.begin() + 1, u.end());
    if (Accepte(Joindre(essai))) {
      r = R(G::PronomSujet, std::string("À l'impératif, pas de pronom sujet."_w));
      return true;
    }
  }
  // ne ... pas.
  std::vector<std::string> sans;
  bool negation = false;
  for (const auto& w : u) {
    // Removes ne, pas, n' and the n' that starts a word, and notes that a negation was seen; trial
    // text is built only when one was.
    if (w == "ne" || w == "pas" || w == "n'") {
      negation = true;
      continue;
    }
    if (w.starts_with("n'") && w.size() > 2) {
      negation = true;
      sans.push_back(w.substr(2));
      continue;
    }
    sans.push_back(w);
  }
  if (negation && !sans.empty()) {
    std::string essai = Joindre(sans);
    // "je n'aime pas": the pronoun elides again once ne is gone.
    if (essai.starts_with("je ") && essai.size() > 3 && EstElidable(essai[3])) essai.replace(0, 3, "j'");
    if (Accepte(essai)) {
      r = R(G::Autre, std::string("On demande la forme affirmative, sans « ne ... pas »."_w));
      return true;
    }
  }
  return false;
}

bool TAnalyse::AutreCellule(TExplication& r, bool entiere, bool* rare) const {
  // ecrit and attendu stay empty when MotFaux finds no differing word, and the tests below check
  // for that.
  const auto cellules = Cellules(u_, entiere);
  if (cellules.empty()) return false;
  const int t = q_.Temps, p = q_.Personne;
  std::string ecrit, attendu;
  MotFaux(ecrit, attendu);
  const std::string partie = PartieVerbale(u_);
  const std::string sujet = entiere ? std::string("C'est ") : Gu(partie) + " est ";

  // The same tense, another person: the person's ending.
  std::vector<int> personnes;
  // Same tense first: the persons are listed as "« je », de « tu » et de « il »". The separator is
  // "" for the first, ", de " between, and " et de " before the last.
  for (auto [t2, p2] : cellules)
    if (t2 == t) personnes.push_back(p2);
  if (!personnes.empty()) {
    std::string qui;
    for (std::size_t i = 0; i < personnes.size(); ++i)
      qui += (i == 0 ? "" : (i + 1 == personnes.size() ? " et de " : ", de ")) +
             Gu(kPronoms[static_cast<std::size_t>(personnes[i])]);
    if (entiere) {
      r = R(G::Personne, "C'est la forme de " + qui + " ; on demande celle de " + Gu(kPronoms[p]) + ".");
    } else {
      std::string texte = sujet + "la forme de " + qui;
      // In partial mode, the expected ending (from attendu, else from the last expected word) is
      // named only when the written word does not already end with it. Otherwise the message asks
      // for the question's person.
      const std::string fin = Terminaison(attendu.empty() ? DernierMot(a_) : attendu, p);
      if (!fin.empty() && !(ecrit.size() > fin.size() && ecrit.ends_with(fin)))
        texte += " ; avec " + Gu(kPronoms[p]) + ", le verbe se termine ici par " + Gu("-" + fin);
      else
        texte += " ; on demande celle de " + Gu(kPronoms[p]);
      r = R(G::TerminaisonPersonne, texte + ".");
    }
    return true;
  }

  // Another tense: the same person first.
  auto [t2, p2] = cellules.front();
  // Another tense is named through a cell of the question's person if there is one, else through
  // the first cell, the likeliest.
  for (auto c : cellules)
    if (c.second == p) {
      std::tie(t2, p2) = c;
      break;
    }
  if (rare) {
    auto subImp = [](int x) { return x == TpSubImp || x == TpSubPqp || x == TpCndPf2; };
    *rare = subImp(t2) && !subImp(t) && t != TpIndPsi && t != TpIndPan;
  }
  const TMode mode = ModeDuTemps(t), mode2 = ModeDuTemps(t2);
  std::string texte;
  // Three shapes. A subjunctive question answered in another mode gets the "que" rule. An
  // imperative question gets the imperative rule when the answer adds "s" at tu or starts with a
  // subject pronoun. Otherwise both tenses are named, plus the other person when it differs.
  if (mode == ModeSub && mode2 != ModeSub) {
    texte = "Après « que », le subjonctif : "_w +
            (entiere ? std::string("c'est ici ") : Gu(partie) + " est ") + std::string(NomTemps(t2));
  } else if (mode == ModeImp && ((!ecrit.empty() && ecrit == attendu + "s" && p == pTu) ||
                                 (!Mots(u_).empty() && EstPronomSujet(Mots(u_)[0])))) {
    const bool pronom = EstPronomSujet(Mots(u_)[0]);
    const bool s = !ecrit.empty() && ecrit == attendu + "s" && p == pTu;
    const std::string_view regle =
        pronom && s ? "À l'impératif, ni pronom sujet ni « s » à la 2e personne : "_w
        : pronom    ? "À l'impératif, pas de pronom sujet : "_w
                    : "À l'impératif, pas de « s » à la 2e personne du singulier : "_w;
    texte = regle + Gu(pronom ? u_ : partie) + " est " + std::string(NomTemps(t2));
  } else {
    texte = sujet + std::string(NomTemps(t2));
    if (p2 != p) texte += " de " + Gu(kPronoms[static_cast<std::size_t>(p2)]);
    texte += " ; on demande " + std::string(NomTemps(t));
  }
  r = R(G::AutreCellule, texte + ".");
  return true;
}

bool TAnalyse::ParticipeAutreForme(TExplication& r) const {
  const std::string& w = v_.Phrase_U.VbPPs;
  // Only compound tenses where the participle word differs. The infinitive (or "aller") gets its
  // own message; otherwise the word is looked up as the last word of a simple personal tense cell.
  if (w.empty() || w == v_.Phrase_A.VbPPs || !Compose()) return false;
  if (w == d_.Q.Verbe.VbNom.Vue() || w == "aller") {
    r = R(G::AutreCellule, std::string("Après l'auxiliaire, le participe passé, pas l'infinitif."_w));
    return true;
  }
  for (int t : kTempsPersonnels) {
    if (!EstTempsSimple(t)) continue;
    for (int p = 0; p < NbPersonnes; ++p) {
      const TCellule& c = d_.Grille[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)];
      if (c.Vide() || DernierMot(CompacterEspaces(c)) != w) continue;
      r = R(G::AutreCellule,
            Gu(w) + " est " + std::string(NomTemps(t)) + " ; après l'auxiliaire, le participe passé."_w);
      return true;
    }
  }
  return false;
}

bool TAnalyse::Alternance(TExplication& r) const {
  std::string w, e;
  if (!MotFaux(w, e)) return false;
  // Each case below reads the Difference between the expected and the written word. The
  // -eler/-eter cases come before the generic è case, so "achette" against "achète" (Attendu "è",
  // Ecrit "et", l 't') gets the message about not doubling.
  const TDifference d = Difference(e, w);
  const std::string nom = Infinitif();
  const bool eler = nom.ends_with("eler") || nom.ends_with("eter");
  // For -eler/-eter verbs, l is the l or t before the final "er".
  const char l = eler ? nom[nom.size() - 3] : '\0';
  const std::string eGrave(1, Car1252<"è">()), eAigu(1, Car1252<"é">()), cCed(1, Car1252<"ç">());
  std::string texte;
  if (d.Attendu == cCed && d.Ecrit == "c")
    texte = "Devant « a » et « o », le « c » prend une cédille : « ç »."_w;
  else if (d.Attendu == "c" && d.Ecrit == cCed)
    texte = "Devant « e » et « i », le « c » ne prend pas de cédille."_w;
  else if (d.Attendu == "e" && d.Ecrit.empty() && d.Avant == 'g')
    texte = "Devant « a » et « o », le « g » s'écrit « ge »."_w;
  else if (eler && d.Attendu == std::string(1, l) && d.Ecrit.empty() && d.Avant == l)
    texte = "Devant un « e » muet, ce verbe double sa consonne (« ll », « tt »)."_w;
  else if (eler && d.Attendu.empty() && d.Ecrit == std::string(1, l) && d.Avant == l)
    texte = "La consonne ne se double que devant un « e » muet."_w;
  else if (eler && d.Attendu == eGrave && d.Ecrit == std::string("e") + l)
    texte = "Ce verbe ne double pas sa consonne : devant un « e » muet, il prend un accent grave (« è »)."_w;
  else if (eler && d.Attendu == std::string("e") + l && d.Ecrit == eGrave)
    texte = "Ce verbe double sa consonne devant un « e » muet au lieu de prendre un accent grave."_w;
  else if (d.Attendu == eGrave && (d.Ecrit == "e" || d.Ecrit == eAigu))
    texte = "Devant une syllabe muette, le « e » ou le « é » du radical devient « è »."_w;
  else if ((d.Attendu == "e" || d.Attendu == eAigu) && d.Ecrit == eGrave)
    texte = "Devant une terminaison prononcée, le radical garde son « e » ou son « é »."_w;
  else if (d.Attendu == "i" && d.Ecrit == "y")
    texte = "Devant un « e » muet, le « y » du radical devient « i »."_w;
  else if (d.Attendu == "y" && d.Ecrit == "i")
    texte = "Devant une terminaison prononcée, le radical s'écrit avec « y »."_w;
  if (texte.empty()) return false;
  r = R(G::AlternanceRadical, texte);
  return true;
}

bool TAnalyse::TroisiemePluriel(TExplication& r) const {
  // "ils savont": -ont belongs to être, avoir, aller, faire and the future.
  const std::string& w = v_.Phrase_U.VbCnj;
  // Only for ils at the present indicative, when the written verb word ends in -ont and the
  // expected one does not ("ils savont" against "savent").
  if (q_.Temps != TpIndPre || q_.Personne != pIls || !w.ends_with("ont") ||
      v_.Phrase_A.VbCnj.ends_with("ont"))
    return false;
  r = R(G::Surregularisation,
        std::string(
            "Au présent, seuls être, avoir, aller et faire ont une 3e personne du pluriel en « -ont »."_w));
  return true;
}

bool TAnalyse::Surregularisation(TExplication& r) const {
  const TPhrase& a = v_.Phrase_A;
  const TPhrase& u = v_.Phrase_U;
  const bool participe = !a.VbPPs.empty() && !u.VbPPs.empty() && a.VbPPs != u.VbPPs;
  const std::string& w = participe ? u.VbPPs : u.VbCnj;
  if (w.empty() || (!participe && w == a.VbCnj)) return false;
  // First-group verbs are skipped, except model 10.
  const int modele = d_.Conjugue.VbEmploi.VbType;
  const int groupe = GroupeModele(modele);
  if (groupe == 1 && modele != 10) return false;
  const std::string nom = Infinitif();
  const int t = q_.Temps, p = q_.Personne;

  // The stems the verb shows, each followed as a regular verb would be.
  TMoteurCnj& m = m_;
  // This reuses the shared engine. After the call its switches hold the question's spelling,
  // masculine pronouns and the active voice. Its grid holds the last pseudo-verb tried.
  m.NouvOrtho = q_.NouvOrtho ? 1 : 0;
  m.GenrePronom = 0;
  m.Voix = vActive;
  TInfoVerbe actif = q_.Verbe;
  m.ConjuguerVerbe(actif);
  // Copied because each pseudo-verb conjugated below overwrites GrilleCnj.
  const TGrille g = m.GrilleCnj;
  auto mot = [&](int tt, int pp) {
    return std::string(
        DernierMot(CompacterEspaces(g[static_cast<std::size_t>(tt)][static_cast<std::size_t>(pp)])));
  };
  std::vector<std::string> radicaux;
  auto ajouter = [&](std::string s) {
    if (!s.empty() && std::find(radicaux.begin(), radicaux.end(), s) == radicaux.end()) radicaux.push_back(s);
  };
  auto sans = [](const std::string& s, std::string_view fin) {
    return s.size() > fin.size() && s.ends_with(fin) ? s.substr(0, s.size() - fin.size()) : std::string();
  };
  // Candidate stems come from the infinitive less two letters or "oir", the present nous less
  // -ons, ils less -ent, je less s/x/e, and the imperfect je less -ais. Empty and repeated stems
  // are dropped. For a grid with "prenons", "prennent", "prends" and "prenais", "prendre" gives
  // "prend", "pren", "prenn".
  ajouter(nom.size() > 2 ? nom.substr(0, nom.size() - 2) : std::string());
  ajouter(sans(nom, "oir"));
  ajouter(sans(mot(TpIndPre, pNous), "ons"));
  ajouter(sans(mot(TpIndPre, pIls), "ent"));
  const std::string je = mot(TpIndPre, pJe);
  for (std::string_view f : {"s", "x", "e"}) ajouter(sans(je, f));
  ajouter(sans(mot(TpIndImp, pJe), "ais"));

  struct TModele {
    int numero;
    std::string_view fin, nom;
  };
  static constexpr TModele modeles[] = {{6, "er", "chanter"}, {20, "ir", "finir"}, {55, "re", "rendre"}};
  for (const auto& s : radicaux) {
    for (const auto& mo : modeles) {
      // A second-group verb is not tested against finir.
      if (groupe == 2 && mo.numero == 20) continue;
      const std::string pseudo = s + std::string(mo.fin);
      TInfoVerbe v = TLexique::VerbeParDefaut(pseudo);
      v.VbEmploi.VbType = static_cast<std::uint8_t>(mo.numero);
      m.ConjuguerVerbe(v);
      bool trouve = false;
      // A participle counts if it equals any of the four participle forms of the pseudo-verb.
      // Otherwise the last word of the question's own cell is compared.
      if (participe) {
        for (int k = 0; k < 4; ++k)
          trouve = trouve || m.GrilleCnj[TpParPas][static_cast<std::size_t>(k)].Vue() == w;
      } else {
        trouve = DernierMot(CompacterEspaces(
                     m.GrilleCnj[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)])) == w;
      }
      if (!trouve) continue;
      std::string texte;
      // Message choice: an irregular participle first. A pseudo-verb equal to the infinitive at
      // the future or conditional means that tense is not built on the infinitive. Then comes the
      // 2nd-group message, else the general irregular one.
      if (participe)
        texte = "Le participe passé du verbe "_w + Gu(nom) +
                " est irrégulier : il ne se forme pas comme celui de "_w + Gu(mo.nom) + ".";
      else if (pseudo == nom && (t == TpIndFsi || t == TpCndPre))
        texte = std::string(t == TpIndFsi ? "Le futur du verbe " : "Le conditionnel du verbe ") + Gu(nom) +
                " ne se forme pas sur son infinitif.";
      else if (groupe == 2)
        texte = Gu(nom) + " est un verbe du 2e groupe : il ne se conjugue pas comme "_w + Gu(mo.nom) + ".";
      else
        texte = Gu(nom) + " est irrégulier : "_w + AuTemps(t) + ", il ne se conjugue pas comme " +
                Gu(mo.nom) + ".";
      r = R(G::Surregularisation, texte);
      return true;
    }
  }
  return false;
}

bool TAnalyse::TerminaisonPersonne(TExplication& r, bool stricte) const {
  std::string w, e;
  // The participle word and a wrong word that adds "yi" are left to other checks.
  if (!MotFaux(w, e) || w == v_.Phrase_U.VbPPs) return false;
  if (w.find("yi") != std::string::npos && e.find("yi") == std::string::npos) return false;
  const int p = q_.Personne;
  const std::string fin = Terminaison(e, p);
  if (fin.empty()) return false;
  // The expected word is split into a stem and its person ending, and the written word must keep
  // that stem. With "finissons" for nous: ending "ons", stem "finiss".
  const std::string radical = e.substr(0, e.size() - fin.size());
  if (!w.starts_with(radical)) return false;
  // Strict mode wants the rest to be a listed ending, or nothing: "finissez" leaves "ez" and
  // passes. The loose mode instead allows at most 4 letters after the stem and an edit distance of
  // at most 2.
  if (stricte) {
    static constexpr std::string_view terminaisons[] = {"",    "s",   "x",    "t",   "d",    "e",  "es",
                                                        "ent", "ont", "ons",  "ez",  "ai",   "as", "a",
                                                        "ais", "ait", "ions", "iez", "aient"};
    const std::string_view reste = std::string_view(w).substr(radical.size());
    if (std::find(std::begin(terminaisons), std::end(terminaisons), reste) == std::end(terminaisons))
      return false;
  } else if (w.size() > radical.size() + 4 || Distance(w, e) > 2) {
    return false;
  }
  r = R(G::TerminaisonPersonne,
        "Avec " + Gu(kPronoms[p]) + ", le verbe se termine ici par " + Gu("-" + fin) + ".");
  return true;
}

bool TAnalyse::Orthographe(TExplication& r) const {
  std::string w, e;
  if (!MotFaux(w, e)) return false;
  // Same letters apart from accents, and same length: the first differing byte says which accent
  // is wrong. With "mangeames" for nous at the passé simple, that byte is where "â" is expected,
  // which gives the passé-simple circumflex message.
  if (SansAccents(w) == SansAccents(e) && w.size() == e.size()) {
    std::size_t i = 0;
    while (i < w.size() && w[i] == e[i]) ++i;
    // The words are byte-for-byte equal here, so nothing is said.
    if (i == w.size()) return false;
    const char ce = e[i], cu = w[i];
    const int t = q_.Temps, p = q_.Personne;
    std::string texte;
    // The circumflex cases need an expected letter with a circumflex and an unaccented letter
    // written.
    const bool circonflexe = Accentuee(ce) && Accent(ce) == "un accent circonflexe" && !Accentuee(cu);
    if (circonflexe && (t == TpIndPsi || t == TpIndPan) && (p == pNous || p == pVous))
      texte = "Au passé simple, « nous » et « vous » prennent un accent circonflexe."_w;
    else if (circonflexe && (t == TpSubImp || t == TpSubPqp || t == TpCndPf2) && p == pIl)
      texte = "À l'imparfait du subjonctif, la 3e personne du singulier prend un accent circonflexe."_w;
    else if (!Accentuee(cu))
      texte = "Il manque " + Accent(ce) + ".";
    else if (!Accentuee(ce))
      texte = "Il y a un accent de trop.";
    else
      texte = "Il faut " + Accent(ce) + ", pas " + Accent(cu) + ".";
    r = R(G::Orthographe, texte);
    return true;
  }
  const int dist = Distance(w, e);
  // Beyond the accent case, only near misses are explained: distance 1, or 2 when the expected
  // word has at least 6 bytes.
  if (dist > 2 || (dist == 2 && e.size() < 6)) return false;
  const TDifference d = Difference(e, w);
  std::string texte;
  if (w.find("yi") != std::string::npos && e.find("yi") == std::string::npos)
    texte = "Pas de « i » après le « y » dans cette terminaison."_w;
  else if ((d.Attendu.size() == 1 && d.Ecrit.empty() && d.Avant == d.Attendu[0]) ||
           (d.Ecrit.size() == 1 && d.Attendu.empty() && d.Avant == d.Ecrit[0]))
    texte = "Vérifiez les consonnes doubles."_w;
  else if (e.size() == w.size() + 1 && e.starts_with(w))
    texte = "Il manque une lettre muette à la fin du mot."_w;
  else
    texte = "Une faute d'orthographe : vérifiez le mot lettre par lettre."_w;
  r = R(G::Orthographe, texte);
  return true;
}

TExplication TAnalyse::Pronom() const {
  const TPhrase& a = v_.Phrase_A;
  const TPhrase& u = v_.Phrase_U;
  // Built from the validator's diagnosis; any other code gives an empty Autre explanation.
  switch (v_.NumMess) {
    case DiagPronomInconnu:
      // A reflexive pronoun that is not a reflexive, written after a valid subject, is named as
      // such; otherwise the subject pronouns are listed.
      if (!u.PrRef.empty() && u.PrRef != a.PrRef && !EstPronomReflechi(u.PrRef) && EstPronomSujet(u.PrPer))
        return R(G::PronomReflechi,
                 std::string(
                     "Le pronom réfléchi est me, te, se, nous ou vous, de la même personne que le sujet."_w));
      return R(G::Personne,
               std::string("Les pronoms sujets sont je, tu, il, elle, on, nous, vous, ils, elles."));
    case DiagPronomImpersonnel:
      return R(G::Personne, std::string("Un verbe impersonnel n'a que « il » pour sujet."_w));
    case DiagPersonne:
      // Same subject but another reflexive: the expected reflexive is quoted, trimmed by Rogner.
      if (u.PrPer == a.PrPer && !u.PrRef.empty() && u.PrRef != a.PrRef)
        return R(G::PronomReflechi, "Le pronom réfléchi est de la même personne que le sujet : avec "_w +
                                        Gu(kPronoms[q_.Personne]) + ", " + Gu(Rogner(a.PrRef)) + ".");
      return R(G::Personne, "Le pronom " + Gu(u.PrPer) + " ne convient pas : on demande la " +
                                std::string(LibPersonne(q_.Personne)) + ".");
    default: break;
  }
  return R(G::Autre);
}

TExplication TAnalyse::Auxiliaire() const {
  const std::string nom = Infinitif();
  // The voice decides before the diagnosis code: pronominal and passive always call for être.
  // Otherwise the message follows the code, with avoir for any code but DiagAuxiliaireEtre.
  if (q_.Voix == vPronominale)
    return R(G::Auxiliaire,
             std::string("À la voix pronominale, les temps composés se forment avec « être »."_w));
  if (q_.Voix == vPassive)
    return R(G::Auxiliaire, std::string("Le passif se forme avec l'auxiliaire « être »."_w));
  if (v_.NumMess == DiagAuxiliaireEtre)
    return R(G::Auxiliaire, Gu(nom) + " se conjugue avec « être » aux temps composés."_w);
  return R(G::Auxiliaire, Gu(nom) + " se conjugue avec « avoir » aux temps composés."_w);
}

TExplication TAnalyse::Accord() const {
  // Participles 0, 1 and 2 being equal is read as an invariable participle.
  if (v_.NumMess == DiagNePasAccorder) {
    if (q_.Voix == vPronominale)
      return R(G::Accord,
               std::string("Le pronom réfléchi est ici complément d'objet indirect : le participe passé ne "
                           "s'accorde pas."_w));
    if (d_.Participes[0] == d_.Participes[1] && d_.Participes[0] == d_.Participes[2])
      return R(G::Accord, std::string("Le participe passé de ce verbe est invariable."_w));
    return R(G::Accord, std::string("Avec « avoir », le participe passé ne s'accorde pas avec le sujet."_w));
  }
  if (q_.Voix == vPronominale)
    return R(G::Accord,
             std::string("À la voix pronominale, le participe passé s'accorde ici avec le sujet."_w));
  if (q_.Voix == vPassive)
    return R(G::Accord, std::string("Au passif, le participe passé s'accorde avec le sujet."_w));
  return R(G::Accord, std::string("Avec « être », le participe passé s'accorde avec le sujet."_w));
}

TExplication TAnalyse::Expliquer() {
  TExplication r;
  // A character that no French word holds: nothing to say of the word.
  constexpr std::string_view accentuees = "àâäçèéêëîïôöùûüÿœ"_w;
  // Only lowercase a-z, the listed accented letters, apostrophe, space and hyphen are analysed; an
  // answer with any other byte gets Autre.
  for (char c : u_)
    if (!((c >= 'a' && c <= 'z') || c == '\'' || c == ' ' || c == '-' ||
          accentuees.find(c) != std::string_view::npos))
      return R(G::Autre);
  // Slips of form first: they hide what the words are.
  if (Apostrophe(r) || TraitUnion(r) || PlaceEn(r)) return r;
  switch (v_.NumMess) {
    case DiagMotsOublies:
      // Missing words: repairs first, then the whole answer as another cell. With too many words,
      // the other cell is tried first.
      if (MotsManquants(r) || AutreCellule(r, true)) return r;
      return R(G::Autre);
    case DiagMotsEnTrop:
      if (AutreCellule(r, true) || MotsEnTrop(r)) return r;
      return R(G::Autre);
    case DiagQueConsonne: return R(G::Que, std::string("« que » ne s'élide que devant une voyelle."_w));
    case DiagQueVoyelle:
      return R(G::Que, std::string("Devant une voyelle, « que » s'élide : qu'il, qu'elle, qu'on."_w));
    case DiagQueSubjonctif:
      return R(G::Que, std::string("Le subjonctif se donne avec « que » ou « qu' »."_w));
    case DiagPersonne:
      if (AutreCellule(r, true)) return r;
      return Pronom();
    case DiagPronomInconnu:
    case DiagPronomImpersonnel: return Pronom();
    case DiagEliderPronom:
    case DiagNePasElider: {
      const std::string nom = Infinitif();
      if (v_.NumMess == DiagNePasElider && !nom.empty() && nom[0] == 'h' &&
          (q_.Verbe.VbEmploi.VbStatut & StHAspire))
        return R(G::Apostrophe, "Le h du verbe " + Gu(nom) + " est aspiré : pas d'élision."_w);
      if (v_.NumMess == DiagEliderPronom)
        return R(G::Apostrophe,
                 std::string("Devant une voyelle ou un h muet, je, me, te, se s'élident : j', m', t', "
                             "s'."_w));
      return R(G::Apostrophe,
               std::string("je, me, te, se ne s'élident que devant une voyelle ou un h muet."_w));
    }
    case DiagAuxiliaireEtre:
    case DiagAuxiliaireAvoir: return Auxiliaire();
    case DiagNePasAccorder:
    case DiagAccordSingulier:
    case DiagAccordPluriel:
    case DiagAccordMasculinSingulier:
    case DiagAccordMasculinPluriel:
    case DiagAccordFemininSingulier:
    case DiagAccordFemininPluriel: return Accord();
    default: break;
  }
  // A wrong word: what it is, from the likeliest cause.
  TExplication cellule;
  bool rare = false;
  // A wrong word: a partial other-cell match wins unless it is rare. A rare one is held back until
  // the stem and ending checks have failed, and it still comes before the loose ending and
  // spelling checks.
  const bool autreCellule = AutreCellule(cellule, false, &rare);
  if (autreCellule && !rare) return cellule;
  if (ParticipeAutreForme(r) || Alternance(r) || TroisiemePluriel(r) || TerminaisonPersonne(r, true) ||
      Surregularisation(r))
    return r;
  if (autreCellule) return cellule;
  if (TerminaisonPersonne(r, false) || Orthographe(r)) return r;
  return R(G::Autre);
}

}  // namespace

// Indexed by tense number, so the order must follow the TTemps values; t must lie in 0 to
// NbTemps-1.
std::string_view NomTemps(int t) {
  static constexpr std::array<std::string_view, NbTemps> noms = {
      "l'infinitif présent"_w,
      "le participe présent"_w,
      "l'impératif présent"_w,
      "le présent de l'indicatif"_w,
      "l'imparfait de l'indicatif",
      "le passé simple"_w,
      "le futur simple",
      "le subjonctif présent"_w,
      "le subjonctif imparfait",
      "le conditionnel présent"_w,
      "l'infinitif passé"_w,
      "le participe passé"_w,
      "l'impératif passé"_w,
      "le passé composé"_w,
      "le plus-que-parfait",
      "le passé antérieur"_w,
      "le futur antérieur"_w,
      "le subjonctif passé"_w,
      "le subjonctif plus-que-parfait",
      "le conditionnel passé"_w,
      "le conditionnel passé 2e forme"_w,
  };
  return noms[static_cast<std::size_t>(t)];
}

std::string AuTemps(int t) {
  const std::string_view n = NomTemps(t);
  // "le passé simple" gives "au passé simple"; a name starting otherwise gets "à ", as in "à
  // l'imparfait de l'indicatif".
  if (n.starts_with("le ")) return "au " + std::string(n.substr(3));
  return std::string("à "_w) + std::string(n);
}

TExplication ExpliquerErreur(const TDonneesQuestion& d, const TValidReponse& verdict, TMoteurCnj& moteur) {
  if (verdict.NumMess == DiagJuste) return {};
  // A wrong answer may leave the engine passed in with changed switches and grid (see
  // Surregularisation).
  return TAnalyse(d, verdict, moteur).Expliquer();
}

}  // namespace rorur
