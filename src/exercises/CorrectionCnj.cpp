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
struct TGrilleVoix {
  TGrille Grille{};
  TParticipes Participes{};
};

TGrilleVoix Conjuguer(TMoteurCnj& m, const TInfoVerbe& verbe, TVoix voix, std::uint8_t genre, bool ortho) {
  m.NouvOrtho = ortho ? 1 : 0;
  m.GenrePronom = genre;
  TGrilleVoix c;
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
    // The dashes that word processors put for a hyphen ("lève–toi").
    if (c == 0x96 || c == 0x97) c = '-';
    r.push_back(static_cast<char>(MinusculeCp1252(c)));
  }
  // A sentence's full stop, ellipsis or exclamation mark ("mange !") after the form.
  while (!r.empty() && (r.back() == ' ' || r.back() == '.' || r.back() == '!' || r.back() == '\x85'))
    r.pop_back();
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

namespace {

// How far an infinitive follows the rectified spelling of 1990: no
// circumflex on i or u, asseoir without its e, compounds welded
// (entrouvrir, contremanifester), è before a mute syllable (crèneler,
// règlementer), argüer.
int ScoreRectifie(std::string_view s) {
  int n = 0;
  for (char c : s) {
    if (c == Car1252<"î">() || c == Car1252<"û">() || c == '\'' || c == '-') --n;
    if (c == Car1252<"è">() || c == Car1252<"ü">()) ++n;
  }
  if (s.find("eoir") != std::string_view::npos) n -= 2;
  return n;
}

}  // namespace

int AutreOrthographe(const TLexique& lexique, std::string_view infinitif) {
  // The reflexive mark of a pronominal entry stays as it is.
  std::string_view marque;
  for (std::string_view m : {" (se)", " (s')"})
    if (infinitif.ends_with(m)) marque = m;
  const std::string s(infinitif.substr(0, infinitif.size() - marque.size()));
  auto existe = [&](const std::string& base) {
    const std::string t = base + std::string(marque);
    if (base == s) return -1;
    const int p = lexique.Position(t);
    return p >= 0 && lexique.Infinitif(p) == t ? p : -1;
  };
  const char iCirc = Car1252<"î">(), uCirc = Car1252<"û">(), eGrave = Car1252<"è">(), eAigu = Car1252<"é">(),
             uTrema = Car1252<"ü">();
  // Traditional to 1990: î and û lose their circumflex, "-eoir" its e.
  std::string r = s;
  std::replace(r.begin(), r.end(), iCirc, 'i');
  std::replace(r.begin(), r.end(), uCirc, 'u');
  if (r.size() > 4 && r.ends_with("eoir")) r.erase(r.size() - 4, 1);
  if (const int p = existe(r); p >= 0) return p;
  // Back, or one letter changed either way: a circumflex on i or u, the e of
  // "-eoir", a compound welded or not, é or è, u or ü.
  if (s.size() > 4 && s.ends_with("soir")) {
    std::string t = s;
    t.insert(t.size() - 3, 1, 'e');
    if (const int p = existe(t); p >= 0) return p;
  }
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    std::string t = s;
    if (c == 'i' || c == 'u' || c == eAigu || c == eGrave || c == uTrema) {
      t[i] = c == 'i' ? iCirc : c == eAigu ? eGrave : c == eGrave ? eAigu : c == uTrema ? 'u' : uCirc;
      if (const int p = existe(t); p >= 0) return p;
      if (c == 'u') {
        t[i] = uTrema;
        if (const int p = existe(t); p >= 0) return p;
      }
    }
    if (c == '\'' || c == '-') {
      t = s;
      t.erase(i, 1);
      if (const int p = existe(t); p >= 0) return p;
    } else if (i > 0) {
      for (char trait : {'-', '\''}) {
        t = s;
        t.insert(i, 1, trait);
        if (const int p = existe(t); p >= 0) return p;
      }
    }
  }
  return -1;
}

bool OrthographeRectifiee(const TLexique& lexique, std::string_view infinitif) {
  const int p = AutreOrthographe(lexique, infinitif);
  return p >= 0 && ScoreRectifie(infinitif) > ScoreRectifie(lexique.Infinitif(p));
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
  base.VbEmploi.VbType = static_cast<std::uint8_t>(ModeleMoteur(base.VbEmploi.VbType));
  if (q.Voix == vPronominale) base.VbNom = SansMarquePronominale(base.VbNom);

  // The alternation model that the engine gives a first-group verb.
  d_.Conjugue = base;
  m.NouvOrtho = q.NouvOrtho ? 1 : 0;
  m.Voix = vActive;
  m.ConjuguerVerbe(d_.Conjugue);

  const TGrilleVoix c = Conjuguer(m, base, q.Voix, q.GenrePronom, q.NouvOrtho);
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
  // The other spelling, of the same entry and of the entry that writes it
  // (a pronominal verb's entry carries its reflexive mark).
  std::string nomEntree(base.VbNom.Vue());
  int contrepartie = lexique ? AutreOrthographe(*lexique, nomEntree) : -1;
  for (std::string_view marque : {" (se)", " (s')"}) {
    if (contrepartie >= 0 || !lexique || q.Voix != vPronominale) break;
    contrepartie = AutreOrthographe(*lexique, std::string(base.VbNom.Vue()) + std::string(marque));
    if (contrepartie >= 0) nomEntree = std::string(base.VbNom.Vue()) + std::string(marque);
  }
  const bool entreeRectifiee = lexique && OrthographeRectifiee(*lexique, nomEntree);
  for (std::size_t k = 0; k < formes.size(); ++k) {
    const auto& [verbe, note] = formes[k];
    AjouterAutre(verbe, !q.NouvOrtho, note.empty() ? NoteOrthographe(!q.NouvOrtho || entreeRectifiee) : note);
    if (contrepartie < 0) continue;
    // The other entry with its own parameters (béqueter doubles its t where
    // bèqueter does not), in the same conjugation and with the same auxiliary.
    TInfoVerbe autre = lexique->InfoVerbeIndex(contrepartie);
    if (q.Voix == vPronominale) autre.VbNom = SansMarquePronominale(autre.VbNom);
    autre.VbEmploi.VbType = static_cast<std::uint8_t>(ModeleMoteur(autre.VbEmploi.VbType));
    if (k == 1) AppliquerMorphologie(autre, 1);
    autre.VbEmploi.VbAux = verbe.VbEmploi.VbAux;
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
  const TGrilleVoix c = Conjuguer(m, verbe, d_.Q.Voix, d_.Q.GenrePronom, ortho);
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
