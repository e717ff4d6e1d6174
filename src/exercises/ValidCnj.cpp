#include "exercises/ValidCnj.h"

#include <bit>
#include <vector>

#include "core/Cp1252.h"
#include "engine/FlechirVb.h"

namespace rorur {

namespace {

constexpr std::uint8_t Q = MotQue, P = MotPronom, R = MotReflechi, V = MotVerbe, A = MotAuxiliaire,
                       PP = MotParticipe;

// [voice][kind of tense][mood: indicatif, subjonctif, conditionnel, impératif].
// The passive compound imperative ("aie été aimé") is read like the other
// passive compound tenses without their pronoun; the pronominal voice has no
// compound imperative.
constexpr std::uint8_t kMotsPhrase[3][2][4] = {
    {{P | V, Q | P | V, P | V, V}, {P | A | PP, Q | P | A | PP, P | A | PP, A | PP}},
    {{P | A | PP, Q | P | A | PP, P | A | PP, A | PP},
     {P | V | A | PP, Q | P | V | A | PP, P | V | A | PP, V | A | PP}},
    {{P | R | V, Q | P | R | V, P | R | V, R | V}, {P | R | A | PP, Q | P | R | A | PP, P | R | A | PP, 0}},
};

unsigned char Octet(char c) { return static_cast<unsigned char>(c); }

unsigned char Majuscule(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
  switch (c) {
    case 0x9A: return 0x8A;  // š
    case 0x9C: return 0x8C;  // œ
    case 0x9E: return 0x8E;  // ž
    case 0xFF: return 0x9F;  // ÿ
    default: return c;
  }
}

// Inserts a space after the first `mot` of s, `apres` characters into it,
// when a character other than a space follows; true when `mot` was found.
bool EspaceApres(std::string& s, std::string_view mot, std::size_t apres) {
  auto p = s.find(mot);
  if (p == std::string::npos) return false;
  p += apres;
  if (p < s.size() && s[p] != ' ') s.insert(p, 1, ' ');
  return true;
}

// The elided words are set apart from the word that follows them, as the
// grid writes them: "j'aime" becomes "j' aime", "qu'il" "qu' il".
void SepareElisions(std::string& s) {
  if (!EspaceApres(s, "qu'il", 3) && !EspaceApres(s, "qu'elle", 3) && !EspaceApres(s, "qu'on", 3) &&
      s.find("j' ") == std::string::npos)
    EspaceApres(s, "j'", 2);
  for (std::string_view e : {"m'", "t'", "s'"})
    if (EspaceApres(s, e, 2)) break;
}

// The elision that tells two forms of one pronoun apart ("me" and "m'"):
// DiagEliderPronom when the expected word is the elided one,
// DiagNePasElider when the learner's is, DiagJuste for any other pair.
std::uint8_t DiagElision(std::string_view a, std::string_view u) {
  static constexpr std::string_view paires[][2] = {{"je", "j'"}, {"me", "m'"}, {"te", "t'"}, {"se", "s'"}};
  for (const auto& p : paires) {
    if (a == p[1] && u == p[0]) return DiagEliderPronom;
    if (a == p[0] && u == p[1]) return DiagNePasElider;
  }
  return DiagJuste;
}

// The place (1-based) of the word "en" in a normalised answer, 0 when absent.
int PlaceEn(std::string_view s) {
  const int n = NbMots(s);
  for (int k = 1; k <= n; ++k)
    if (MotNumero(s, k) == "en") return k;
  return 0;
}

}  // namespace

std::uint8_t MotsPhrase(TVoix voix, TTypeTemps nature, TMode mode) {
  if (voix > vPronominale || nature > TempsCompose || mode > ModeImp) return 0;
  return kMotsPhrase[voix][nature][mode];
}

std::string CompacterEspaces(std::string_view texte) {
  while (!texte.empty() && Octet(texte.front()) <= ' ') texte.remove_prefix(1);
  while (!texte.empty() && Octet(texte.back()) <= ' ') texte.remove_suffix(1);
  std::string r;
  r.reserve(texte.size());
  for (char c : texte)
    if (!(c == ' ' && !r.empty() && r.back() == ' ')) r.push_back(c);
  return r;
}

int NbMots(std::string_view texte) {
  int n = 1;
  for (char c : texte)
    if (c == ' ') ++n;
  return n;
}

std::string_view MotNumero(std::string_view texte, int n) {
  if (n <= 0) return {};
  std::size_t debut = 0;
  for (int k = 1; k < n; ++k) {
    auto p = texte.find(' ', debut);
    if (p == std::string_view::npos) return {};
    debut = p + 1;
  }
  auto fin = texte.find(' ', debut);
  return texte.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut);
}

std::string SansAccents(std::string_view texte) {
  static constexpr std::string_view kAccents = "àâäçèéêëîïôöùûü"_w;
  static constexpr std::string_view kSimples = "aaaceeeeiioouuu";
  std::string r(texte);
  for (char& c : r) {
    auto i = kAccents.find(c);
    if (i != std::string_view::npos) c = kSimples[i];
    c = static_cast<char>(Majuscule(Octet(c)));
  }
  return r;
}

void TValidReponse::Init(TVoix V, TTemps T, TPersonne P) {
  Voix = V;
  Temps = T;
  CodePer = P;
  bSingulier = P == pJe || P == pTu || P == pIl;
}

bool TValidReponse::AccordSujet() const {
  if (VbAccordPp == 0 || VbAccordPp == 3) return false;
  // A pronominal verb whose participle never agrees ("ils se sont parlé").
  return !(Voix == vPronominale && (VbStatut & StPronSansAccord));
}

void TValidReponse::SetDataAccord(std::uint8_t TypeAux, TAuxiliaire Aux, std::uint8_t AccordPp,
                                  std::uint32_t Statut, std::string_view PPMS, std::string_view PPFS,
                                  std::string_view PPMP, std::string_view PPFP) {
  VbTypeAux = TypeAux;
  VbAux = Aux;
  VbAccordPp = AccordPp;
  VbStatut = Statut;
  PPMasSing = PPMS;
  PPFemSing = PPFS;
  PPMasPlur = PPMP;
  PPFemPlur = PPFP;
  bAccord = TypeAux != 0 && AccordSujet();
}

void TValidReponse::Get_Rep_A(std::string_view S) {
  NatureTemps = EstTempsSimple(Temps) ? TempsSimple : TempsCompose;
  Mode = ModeDuTemps(Temps);
  Rep_A = Get_Rep(S, Phrase_A);
}

void TValidReponse::Get_Rep_U(std::string_view S) { Rep_U = Get_Rep(S, Phrase_U); }

std::string TValidReponse::Get_Rep(std::string_view S, TPhrase& phrase) const {
  std::string s = CompacterEspaces(S);
  SepareElisions(s);
  // The pronoun after a pronominal imperative comes first, like the
  // reflexive pronoun of the other tenses: "lave-toi" is read "-toi lave".
  if (Voix == vPronominale && Temps == TpImpPre) {
    for (std::string_view r : {"-toi", "-nous", "-vous"}) {
      auto p = s.find(r);
      if (p == std::string::npos) continue;
      s.erase(p, r.size());
      s.insert(0, std::string(r) + ' ');
    }
    // A pronoun taken from the start or after a space leaves two spaces.
    s = CompacterEspaces(s);
  }
  // The words are taken from the end.
  const std::uint8_t mots = Mots();
  int n = NbMots(s);
  std::string* champs[] = {&phrase.VbPPs, &phrase.AxCnj, &phrase.VbCnj,
                           &phrase.PrRef, &phrase.PrPer, &phrase.LbQue};
  constexpr std::uint8_t bits[] = {MotParticipe, MotAuxiliaire, MotVerbe, MotReflechi, MotPronom, MotQue};
  for (int k = 0; k < 6; ++k) {
    if (mots & bits[k]) {
      *champs[k] = MotNumero(s, n);
      if (n > 0) --n;
    } else {
      champs[k]->clear();
    }
  }
  return s;
}

bool TValidReponse::IsPhraseOk() {
  const int a = NbMots(Rep_A), u = NbMots(Rep_U);
  if (a == u) return true;
  NumMess = u < a ? DiagMotsOublies : DiagMotsEnTrop;
  return false;
}

bool TValidReponse::IsFlexionOk() {
  NumMess = DiagJuste;
  if (Rep_A == Rep_U) return true;
  if (!IsPhraseOk()) return false;
  if (VerifPlaceEn()) return false;
  if (SansAccents(Rep_A) == SansAccents(Rep_U)) {
    VerifAccents();
    // A difference that no accent diagnosis names (a pronoun, que) is
    // judged below like any other.
    if (NumMess != DiagJuste) return false;
  }
  VerifMots();
  if (NumMess == DiagJuste) VerifMotsLibres();
  return NumMess == DiagJuste;
}

bool TValidReponse::VerifPlaceEn() {
  // "en" of s'en aller goes between the reflexive pronoun and the verb or the
  // auxiliary ("je m'en suis allé"); read as a pronoun elsewhere it would
  // give a wrong diagnosis ("je me suis en allé").
  const int a = PlaceEn(Rep_A), u = PlaceEn(Rep_U);
  if (a == 0 || u == 0 || a == u) return false;
  // The learner's words with "en" where it belongs: the pronoun before it
  // tells whether the learner's elision also followed the misplaced word.
  const int n = NbMots(Rep_U);
  std::vector<std::string_view> u2;
  for (int k = 1; k <= n; ++k)
    if (k != u) u2.push_back(MotNumero(Rep_U, k));
  u2.insert(u2.begin() + (a - 1), "en");
  NumMess = a >= 2 ? DiagElision(MotNumero(Rep_A, a - 1), u2[static_cast<std::size_t>(a - 2)])
                   : static_cast<std::uint8_t>(DiagJuste);
  if (NumMess == DiagJuste) NumMess = DiagVerbe;
  return true;
}

void TValidReponse::VerifAccents() {
  auto differe = [](const std::string& a, const std::string& u) {
    return !a.empty() && !u.empty() && a != u;
  };
  if (differe(Phrase_A.VbCnj, Phrase_U.VbCnj)) NumMess = DiagAccentVerbe;
  if (differe(Phrase_A.AxCnj, Phrase_U.AxCnj)) NumMess = DiagAccentAuxiliaire;
  if (differe(Phrase_A.VbPPs, Phrase_U.VbPPs)) NumMess = DiagAccentParticipe;
}

void TValidReponse::VerifMots() {
  const std::uint8_t m = Mots();
  std::uint8_t que = DiagJuste;
  if (m & MotQue) {
    VerifQue();
    que = NumMess;
  }
  if (m & MotPronom) VerifPronom();
  const bool elision = NumMess == DiagEliderPronom || NumMess == DiagNePasElider;
  if (NumMess != DiagJuste && !elision) return;

  // An elision diagnosis lets the next check replace it and stops the list
  // after that check if nothing did; but when that check accepted the
  // learner's own auxiliary (être for avoir), the pronoun is judged against
  // it and, if it fits, the participle is still checked.
  const bool auxApresPronom = (m & MotPronom) && (m & MotAuxiliaire) && !(m & (MotReflechi | MotVerbe));
  auto suite = [&](bool auxiliaire) {
    if (NumMess == DiagJuste) return true;
    if (auxiliaire && auxApresPronom && (NumMess == DiagEliderPronom || NumMess == DiagNePasElider))
      CorrigeElision();
    return NumMess == DiagJuste;
  };
  bool ok = true;
  // An elision of the reflexive pronoun lets the next check replace it too.
  bool elisionReflechi = false;
  if (ok && (m & MotReflechi)) {
    const bool avant = NumMess == DiagJuste;
    VerifReflechi();
    elisionReflechi = avant && (NumMess == DiagEliderPronom || NumMess == DiagNePasElider);
    ok = elisionReflechi || suite(false);
  }
  auto apresReflechi = [&](bool auxiliaire) {
    if (!elisionReflechi) return suite(auxiliaire);
    elisionReflechi = false;
    return false;
  };
  if (ok && (m & MotVerbe)) {
    VerifVerbe();
    ok = apresReflechi(false);
  }
  if (ok && (m & MotAuxiliaire)) {
    VerifAuxiliaire();
    ok = apresReflechi(true);
  }
  if (ok && (m & MotParticipe)) VerifParticipe();
  // A wrong que is never forgiven with the pronoun that follows it.
  if (NumMess == DiagJuste) NumMess = que;
}

void TValidReponse::VerifQue() {
  const auto& a = Phrase_A.LbQue;
  const auto& u = Phrase_U.LbQue;
  if (a.empty() || u.empty() || a == u) return;
  if (a == "que" && u == "qu'")
    NumMess = DiagQueConsonne;
  else if (u == "que" && a == "qu'")
    NumMess = DiagQueVoyelle;
  else
    NumMess = DiagQueSubjonctif;
}

void TValidReponse::VerifPronom() {
  const auto& a = Phrase_A.PrPer;
  const auto& u = Phrase_U.PrPer;
  if (a.empty() || u.empty()) return;
  auto genre = [&] {
    GenreAccord = EstPronomSujet(u) ? static_cast<TGenre>(GenreDePronom(u)) : gMasFem;
    bAccordPluriel = !bSingulier;
  };
  if (a == u) {
    genre();
    return;
  }
  // Before "en" (s'en aller) the first word of the table is the reflexive
  // pronoun, "je" being left before it.
  if (!EstPronomSujet(a) && EstPronomReflechi(a)) {
    VerifReflechi(a, u);
    return;
  }
  if (!EstPronomSujet(u)) {
    NumMess = DiagPronomInconnu;
  } else if (PersonneDePronom(u) != CodePer) {
    NumMess = DiagPersonne;
  } else {
    genre();
    if (a == "j'")
      NumMess = DiagEliderPronom;
    else if (u == "j'")
      NumMess = DiagNePasElider;
    else if (VbStatut & StImpersonnel)
      NumMess = DiagPronomImpersonnel;
  }
}

void TValidReponse::VerifReflechi() { VerifReflechi(Phrase_A.PrRef, Phrase_U.PrRef); }

void TValidReponse::VerifReflechi(std::string_view a, std::string_view u) {
  if (a.empty() || u.empty() || a == u) return;
  // "me" for "m'" is the same person: an elision, which the auxiliary the
  // learner wrote may explain ("je m'ai levé").
  if (const std::uint8_t e = DiagElision(a, u)) {
    NumMess = e;
    return;
  }
  NumMess = EstPronomReflechi(u) ? DiagPersonne : DiagPronomInconnu;
}

void TValidReponse::VerifVerbe() {
  if (!Phrase_A.VbCnj.empty() && !Phrase_U.VbCnj.empty() && Phrase_A.VbCnj != Phrase_U.VbCnj)
    NumMess = DiagVerbe;
}

void TValidReponse::VerifAuxiliaire() {
  const auto& a = Phrase_A.AxCnj;
  const auto& u = Phrase_U.AxCnj;
  bAccord = VbAux == auxEtre;
  if (a.empty() || u.empty()) return;
  if (a == u) {
    bAccord = VbAux == auxEtre && AccordSujet();
    return;
  }
  const TFormeAuxiliaire f = ChercherFormeAuxiliaire(u);
  if (!f.Trouvee) {
    NumMess = DiagAuxiliaire;
    return;
  }
  if (f.Aux == auxAvoir) {
    bAccord = false;
    NumMess = (Voix != vActive || VbTypeAux == 2) ? DiagAuxiliaireEtre : DiagAuxiliairePersonneTemps;
    return;
  }
  if (Voix != vActive) {
    NumMess = DiagAuxiliairePersonneTemps;
  } else if (VbTypeAux == 0) {
    NumMess = DiagAuxiliaireAvoir;
  } else if (VbTypeAux == 1) {
    // The imperative of être is the present subjunctive: "sois" as the je
    // form, "soyons" and "soyez" as the nous and vous forms.
    const bool juste = Temps == TpImpPas && CodePer != pTu ? EstFormeAuxiliaire(u, auxEtre, TpSubPas, CodePer)
                                                           : EstFormeAuxiliaire(u, auxEtre, Temps, CodePer);
    if (!juste) NumMess = DiagAuxiliairePersonneTemps;
  } else {
    NumMess = DiagAuxiliairePersonneTemps;
  }
  bAccord = AccordSujet();
}

void TValidReponse::VerifParticipe() {
  const auto& a = Phrase_A.VbPPs;
  const auto& u = Phrase_U.VbPPs;
  if (a.empty() || u.empty()) return;
  if (u != PPMasSing && u != PPFemSing && u != PPMasPlur && u != PPFemPlur)
    NumMess = DiagParticipe;
  else if (bAccord)
    VerifAccord();
  else if (u != a)
    NumMess = DiagNePasAccorder;
}

void TValidReponse::VerifAccord() {
  // Without a subject pronoun (the imperative) the participle may take
  // either gender.
  const TGenre genre = (Mots() & MotPronom) ? GenreAccord : gMasFem;
  const auto& u = Phrase_U.VbPPs;
  switch (genre) {
    case gMasculin:
      if (bSingulier && u != PPMasSing) NumMess = DiagAccordMasculinSingulier;
      if (!bSingulier && u != PPMasPlur) NumMess = DiagAccordMasculinPluriel;
      break;
    case gFeminin:
      if (bSingulier && u != PPFemSing) NumMess = DiagAccordFemininSingulier;
      if (!bSingulier && u != PPFemPlur) NumMess = DiagAccordFemininPluriel;
      break;
    default:
      if (bSingulier && u != PPFemSing && u != PPMasSing) NumMess = DiagAccordSingulier;
      if (!bSingulier && u != PPFemPlur && u != PPMasPlur) NumMess = DiagAccordPluriel;
      break;
  }
}

void TValidReponse::CorrigeElision() {
  if (NatureTemps != TempsCompose) return;
  const auto& u = Phrase_U.AxCnj;
  if (u.empty()) return;
  const bool voyelle = EstVoyelle(u[0]);
  if ((NumMess == DiagNePasElider && voyelle) || (NumMess == DiagEliderPronom && !voyelle))
    NumMess = DiagJuste;
}

void TValidReponse::VerifMotsLibres() {
  // Words before the first word of the table ("je" of "je m'en vais", or a
  // whole answer of the infinitive and participle moods) must be the
  // expected ones.
  const int libres = NbMots(Rep_A) - std::popcount(static_cast<unsigned>(Mots()));
  for (int k = 1; k <= libres; ++k) {
    const auto a = MotNumero(Rep_A, k), u = MotNumero(Rep_U, k);
    if (a == u) continue;
    NumMess = EstPronomSujet(a) && EstPronomSujet(u) ? DiagPersonne : DiagVerbe;
    return;
  }
}

std::string TValidReponse::MessageValidation(int numMess) {
  static constexpr std::string_view kAccent = "Erreur d'accent(s) ou de tréma(s) dans "_w;
  static constexpr std::string_view kAuxiliaire = "Vous devez utiliser l'auxiliaire "_w;
  static constexpr std::string_view kAccord = "Vous devez accorder le participe passé au "_w;
  std::string r;
  switch (numMess) {
    case 0: r = "Tout est juste"; break;
    case 1: r = "Vous avez oublié un ou plusieurs mots"_w; break;
    case 2: r = "Il y a un ou plusieurs mots en trop"; break;
    case 3: r = std::string(kAccent) + "le verbe"; break;
    case 4: r = std::string(kAccent) + "l'auxiliaire"; break;
    case 5: r = std::string(kAccent) + std::string("le participe passé"_w); break;
    case 6: r = "Que suivi d'une consonne s'écrit que"_w; break;
    case 7: r = "Que suivi d'une voyelle s'écrit qu'"_w; break;
    case 8: r = "Au subjonctif, vous devez écrire que ou qu' "_w; break;
    case 9: r = "Pronom inconnu"; break;
    case 10: r = "Vous vous êtes trompé de personne"_w; break;
    case 11: r = "Vous avez oublié d'élider le pronom"_w; break;
    case 12: r = "Vous ne devez pas élider le pronom"_w; break;
    case 13: r = "Le verbe n'est pas correctement écrit"_w; break;
    case 14: r = "L'auxiliaire n'est pas correctement écrit"_w; break;
    case 15: r = "L'auxiliaire n'est pas à la personne ou au temps demandé"_w; break;
    case 16: r = std::string(kAuxiliaire) + std::string("être"_w); break;
    case 17: r = std::string(kAuxiliaire) + "avoir"; break;
    case 18: r = "Vous ne devez pas accorder le participe passé"_w; break;
    case 19: r = "Le participe passé n'est pas correctement écrit"_w; break;
    case 20: r = std::string(kAccord) + "singulier"; break;
    case 21: r = std::string(kAccord) + "pluriel"; break;
    case 22: r = std::string(kAccord) + "masculin-singulier"; break;
    case 23: r = std::string(kAccord) + "masculin-pluriel"; break;
    case 24: r = std::string(kAccord) + std::string("féminin-singulier"_w); break;
    case 25: r = std::string(kAccord) + std::string("féminin-pluriel"_w); break;
    case 26: r = "Ce pronom ne convient pas aux verbes impersonnels"; break;
    default: r = "Erreur inconnue"; break;
  }
  return r + '.';
}

TParticipes ParticipesDeLaGrille(const TGrille& g) {
  const auto& pp = g[TpParPas];
  return {pp[0], pp[1], pp[2], pp[3]};
}

TParticipes ConjuguerPourValider(TMoteurCnj& m, const TInfoVerbe& verbe, TVoix voix) {
  TRequeteCnj r = m.Requete();
  r.Verbe = verbe;
  r.Voix = voix;
  m.Conjuguer(r);
  return m.Participes();
}

void PreparerValidateur(TValidReponse& v, const TParamVerbe& verbe, TVoix voix, TTemps t, TPersonne p,
                        std::string_view cellule, const TParticipes& participes) {
  v = TValidReponse{};
  v.Init(voix, t, p);
  v.SetDataAccord(verbe.VbTypeAux, voix == vActive ? verbe.VbAux : auxEtre, verbe.VbAccordPp, verbe.VbStatut,
                  participes[0], participes[1], participes[2], participes[3]);
  v.Get_Rep_A(CompacterEspaces(cellule));
}

TReponse ReponseAttendue(std::string_view infinitif, TTemps t, int personne, std::string_view voix) {
  TReponse r;
  r.RepInfinitif = Rogner(infinitif);
  r.RepMode = Rogner(LibTempsMode[t].Mode);
  r.RepTemps = Rogner(LibTempsMode[t].Temps);
  if (personne >= 0) r.RepPersonne = Rogner(LibPersonne(personne));
  r.RepVoix = Rogner(voix);
  return r;
}

}  // namespace rorur
