#include "exercises/CorrectionCnj.h"

#include <algorithm>

#include "consultation/Validation.h"
#include "core/Cp1252.h"
#include "exercises/AnalyseErreur.h"
#include "exercises/ExConjugaison.h"
#include "identification/Identifieur.h"
#include "lexicon/LstVerbe.h"

namespace rorur {

namespace {

// The grid of a verb in a voice, with its participles; the one place where
// the corrector conjugates.
struct TConjugaison {
  TGrille Grille{};
  TParticipes Participes{};
};

TConjugaison Conjuguer(TMoteurCnj& m, const TInfoVerbe& verbe, TVoix voix, std::uint8_t genre, bool ortho) {
  m.NouvOrtho = ortho ? 1 : 0;
  m.GenrePronom = genre;
  TConjugaison c;
  c.Participes = ConjuguerPourValider(m, verbe, voix);
  c.Grille = m.GrilleCnj;
  return c;
}

std::string Guillemets(std::string_view s) {
  return std::string("« "_w) + std::string(s) + std::string(" »"_w);
}

// The last word of a text.
std::string_view DernierMot(std::string_view s) {
  const auto p = s.rfind(' ');
  return p == std::string_view::npos ? s : s.substr(p + 1);
}

std::string NoteOrthographe(bool rectifiee) {
  return std::string(rectifiee ? "Vous avez écrit l'orthographe rectifiée de 1990 ; la question suit "
                                 "l'orthographe traditionnelle."_w
                               : "Vous avez écrit l'orthographe traditionnelle ; la question suit "
                                 "l'orthographe rectifiée de 1990."_w);
}

}  // namespace

std::string TCorrection::Texte() const {
  return Explication.empty() ? Message : Message + '\r' + Explication;
}

std::string NormaliserReponse(std::string_view tape) {
  std::string r;
  r.reserve(tape.size());
  for (char c0 : tape) {
    auto c = static_cast<unsigned char>(c0);
    // ’ ‘ ` ´: the apostrophes of word processors and phones.
    if (c == 0x92 || c == 0x91 || c == '`' || c == 0xB4) c = '\'';
    if (c == 0xA0 || c == '\t') c = ' ';
    r.push_back(static_cast<char>(MinusculeCp1252(c)));
  }
  // A sentence's full stop (or its ellipsis) after the form.
  while (!r.empty() && (r.back() == ' ' || r.back() == '.' || r.back() == '\x85')) r.pop_back();
  return r;
}

TCorrection CorrigerReponse(TValidReponse& v, std::string_view tape) {
  TCorrection c;
  const std::string texte = NormaliserReponse(Rogner(tape));
  if (Rogner(texte).empty()) {
    c.Message = MsgConjugaisonVide;
    return c;
  }
  v.Get_Rep_U(texte);
  c.Juste = v.IsFlexionOk();
  c.Message = TValidReponse::MessageValidation(v.NumMess);
  if (!c.Juste) c.Genre = TGenreErreur::Autre;
  TValidReponse::ClearPhrase(v.Phrase_U);
  return c;
}

int AutreOrthographe(const TLexique& lexique, std::string_view infinitif) {
  const char iCirc = Car1252<"î">(), uCirc = Car1252<"û">();
  auto existe = [&](const std::string& s) {
    if (s == infinitif) return -1;
    const int p = lexique.Position(s);
    return p >= 0 && lexique.Infinitif(p) == s ? p : -1;
  };
  // Traditional to 1990: î and û lose their circumflex, "-eoir" its e.
  std::string r(infinitif);
  std::replace(r.begin(), r.end(), iCirc, 'i');
  std::replace(r.begin(), r.end(), uCirc, 'u');
  if (r.size() > 4 && r.ends_with("eoir")) r.erase(r.size() - 4, 1);
  if (const int p = existe(r); p >= 0) return p;
  // And back: one circumflex on an i or a u, or the e of "-eoir".
  const std::string s(infinitif);
  if (s.size() > 4 && s.ends_with("soir")) {
    std::string t = s;
    t.insert(t.size() - 3, 1, 'e');
    if (const int p = existe(t); p >= 0) return p;
  }
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != 'i' && s[i] != 'u') continue;
    std::string t = s;
    t[i] = s[i] == 'i' ? iCirc : uCirc;
    if (const int p = existe(t); p >= 0) return p;
  }
  return -1;
}

bool OrthographeRectifiee(const TLexique& lexique, std::string_view infinitif) {
  // The variants of the lexicon differ from the traditional ones by a
  // circumflex on i or u, or by asseoir's e.
  const int p = AutreOrthographe(lexique, infinitif);
  if (p < 0) return false;
  auto accents = [](std::string_view s) {
    return std::count_if(s.begin(), s.end(),
                         [](char c) { return c == Car1252<"î">() || c == Car1252<"û">(); });
  };
  const std::string_view autre = lexique.Infinitif(p);
  return autre.size() > infinitif.size() || accents(autre) > accents(infinitif);
}

TCorrecteurCnj::TCorrecteurCnj() : moteur_(std::make_unique<TMoteurCnj>()) {}
TCorrecteurCnj::~TCorrecteurCnj() = default;

bool TCorrecteurCnj::Preparer(const TQuestionCnj& q, const TInfoVerbe& etre, const TLexique* lexique) {
  TMoteurCnj& m = *moteur_;
  m.InfoEtre = etre;
  d_ = TDonneesQuestion{};
  autres_.clear();
  d_.Q = q;
  TInfoVerbe& base = d_.Q.Verbe;
  if (base.VbEmploi.VbType >= 210) base.VbEmploi.VbType = 7;
  if (q.Voix == vPronominale) base.VbNom = SansMarquePronominale(base.VbNom);

  // The alternation model that the engine gives a first-group verb.
  d_.Conjugue = base;
  m.NouvOrtho = q.NouvOrtho ? 1 : 0;
  m.Voix = vActive;
  m.ConjuguerVerbe(d_.Conjugue);

  const TConjugaison c = Conjuguer(m, base, q.Voix, q.GenrePronom, q.NouvOrtho);
  d_.Grille = c.Grille;
  d_.Participes = c.Participes;
  const TCellule& cellule = d_.Grille[q.Temps][q.Personne];
  d_.Attendu = CompacterEspaces(cellule);
  PreparerValidateur(d_.Validateur, base.VbEmploi, q.Voix, q.Temps, q.Personne, cellule, d_.Participes);
  if (cellule.Vide()) return false;

  // The other conjugation of a verb that has two.
  std::vector<std::pair<TInfoVerbe, std::string>> formes{{base, std::string()}};
  if (DeuxFormes(base)) {
    TInfoVerbe second = base;
    AppliquerMorphologie(second, 1);
    std::string_view libelle = ChoixMorphologie(base).Second;
    if (libelle.size() > 3 && libelle.substr(1, 2) == "- ") libelle.remove_prefix(3);
    std::string note = Guillemets(base.VbNom.Vue()) +
                       std::string(" a deux conjugaisons ; vous avez écrit l'autre ("_w) +
                       std::string(libelle) + ").";
    AjouterAutre(second, q.NouvOrtho, note);
    formes.emplace_back(second, std::move(note));
  }
  // The other spelling, of the same entry and of the entry that writes it.
  const bool entreeRectifiee = lexique && OrthographeRectifiee(*lexique, base.VbNom.Vue());
  for (const auto& [verbe, note] : formes) {
    AjouterAutre(verbe, !q.NouvOrtho, note.empty() ? NoteOrthographe(!q.NouvOrtho || entreeRectifiee) : note);
    if (!lexique) continue;
    const int p = AutreOrthographe(*lexique, verbe.VbNom.Vue());
    if (p < 0) continue;
    TInfoVerbe autre = verbe;
    autre.VbNom = lexique->Infinitif(p);
    // Its own model: the 1990 entries of connaître's family have theirs.
    if (const int modele = lexique->ParamVerbe(p).VbType; modele < 210)
      autre.VbEmploi.VbType = static_cast<std::uint8_t>(modele);
    for (bool ortho : {q.NouvOrtho, !q.NouvOrtho})
      AjouterAutre(autre, ortho, note.empty() ? NoteOrthographe(!entreeRectifiee) : note);
  }
  // The variants that the references give beside the program's own form.
  if (q.Voix != vPassive && EstTempsSimple(q.Temps)) {
    const std::string nom = SansMarquePronominale(base.VbNom.Vue());
    for (const auto& v : ident::Variantes()) {
      if (v.Tmp != q.Temps || v.Prs != q.Personne || SansMarquePronominale(v.Infinitif) != nom) continue;
      const std::string_view mot = DernierMot(d_.Attendu);
      if (mot == v.Forme) continue;
      TAutre a;
      a.Validateur = d_.Validateur;
      TValidReponse::ClearPhrase(a.Validateur.Phrase_A);
      a.Validateur.Get_Rep_A(d_.Attendu.substr(0, d_.Attendu.size() - mot.size()) + v.Forme);
      a.Note = Guillemets(v.Forme) + " est une variante de " + Guillemets(mot) + ".";
      autres_.push_back(std::move(a));
    }
  }
  return true;
}

void TCorrecteurCnj::AjouterAutre(const TInfoVerbe& verbe, bool ortho, std::string note) {
  TMoteurCnj& m = *moteur_;
  const TConjugaison c = Conjuguer(m, verbe, d_.Q.Voix, d_.Q.GenrePronom, ortho);
  const TCellule& cellule = c.Grille[d_.Q.Temps][d_.Q.Personne];
  const std::string texte = CompacterEspaces(cellule);
  if (texte.empty() || texte == d_.Attendu) return;
  for (const auto& a : autres_)
    if (a.Validateur.Rep_A == texte) return;
  TAutre a;
  PreparerValidateur(a.Validateur, verbe.VbEmploi, d_.Q.Voix, d_.Q.Temps, d_.Q.Personne, cellule,
                     c.Participes);
  a.Note = std::move(note);
  autres_.push_back(std::move(a));
}

std::vector<std::string> TCorrecteurCnj::AutresReponses() const {
  std::vector<std::string> r;
  for (const auto& a : autres_) r.push_back(a.Validateur.Rep_A);
  return r;
}

TCorrection TCorrecteurCnj::Corriger(std::string_view tape) {
  TCorrection c;
  const std::string texte = NormaliserReponse(Rogner(tape));
  if (Rogner(texte).empty()) {
    c.Message = MsgConjugaisonVide;
    c.Genre = TGenreErreur::Autre;
    return c;
  }
  TValidReponse& v = d_.Validateur;
  v.Get_Rep_U(texte);
  c.Juste = v.IsFlexionOk();
  if (!c.Juste) {
    for (auto& a : autres_) {
      a.Validateur.Get_Rep_U(texte);
      const bool juste = a.Validateur.IsFlexionOk();
      TValidReponse::ClearPhrase(a.Validateur.Phrase_U);
      if (!juste) continue;
      c.Juste = true;
      c.Explication = a.Note;
      // The pronoun the learner chose holds for the next attempts too.
      v.GenreAccord = a.Validateur.GenreAccord;
      v.NumMess = DiagJuste;
      break;
    }
  }
  c.Message = TValidReponse::MessageValidation(v.NumMess);
  if (!c.Juste) {
    const TExplication e = ExpliquerErreur(d_, v, *moteur_);
    c.Genre = e.Genre;
    c.Explication = e.Texte;
  }
  TValidReponse::ClearPhrase(v.Phrase_U);
  return c;
}

}  // namespace rorur
