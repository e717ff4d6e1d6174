#include "VerbeTape.h"
#include "Arguments.h"
#include "Sortie.h"
#include "VoixTapee.h"

#include <ostream>

#include "consultation/Validation.h"
#include "consultation/VerbesProches.h"
#include "core/Cp1252.h"

namespace rorur::cli {

namespace {

// French texts of the tool (Windows-1252, like the program's other messages).
constexpr std::string_view kMsgConjugueRegulier =
    "Ce verbe n'est pas dans la liste ; il est conjugué comme un verbe régulier du premier groupe"_w;

class TResolution {
 public:
  TResolution(std::string_view tape, const TLexique& lexique, TSortie& sortie, std::ostream& erreurs)
      : tape_(tape), lexique_(lexique), sortie_(sortie), erreurs_(erreurs) {}

  std::nullopt_t Refus(std::string_view message, std::string_view proches = {}) {
    sortie_.Vider();
    erreurs_ << Visible(tape_) << " : " << VersUtf8(LigneTerminal(message)) << ".";
    if (!proches.empty()) erreurs_ << " " << VersUtf8(proches) << ".";
    erreurs_ << "\n";
    return std::nullopt;
  }
  // A refused verb that the lexicon lacks is followed by the verbs near it.
  std::nullopt_t Refus(const TVerification& v, std::string_view verifie) {
    if (!v.HorsLexique) return Refus(v.Message);
    return Refus(v.Message, LigneVerbesProches(VerbesProches(verifie, lexique_)));
  }
  void Regulier(std::string_view verifie) {
    const std::string proches = LigneVerbesProches(VerbesProches(verifie, lexique_));
    if (proches.empty()) return;
    sortie_.Vider();
    erreurs_ << Visible(tape_) << " : " << VersUtf8(LigneTerminal(kMsgConjugueRegulier)) << ". "
             << VersUtf8(proches) << ".\n";
  }

 private:
  std::string_view tape_;
  const TLexique& lexique_;
  TSortie& sortie_;
  std::ostream& erreurs_;
};

}  // namespace

std::string LigneTerminal(std::string_view msg) {
  std::string r;
  for (char c : msg) {
    if (c == '\r') {
      if (!r.empty() && r.back() != ' ') r.push_back(' ');
    } else if (!(c == ' ' && !r.empty() && r.back() == ' ')) {
      r.push_back(c);
    }
  }
  return r;
}

void OptionsVerbeMontre(TArguments& a, TDemandeVerbe& demande, bool& feminin, int& forme,
                        bool& rectifications) {
  OptionVoix(a, demande.voix);
  OptionAuxiliaire(a, demande.auxiliaire);
  a.Drapeau({"--feminin", "--féminin"}, feminin);
  OptionForme(a, forme);
  a.Drapeau({"--rectifications"}, rectifications);
  a.Drapeau({"--seconde-forme"}, demande.secondeForme);
}

std::optional<TVerbeTape> ResoudreVerbe(std::string_view tapeUtf8, const TLexique& lexique,
                                        const TDemandeVerbe& o, TSortie& sortie, std::ostream& erreurs) {
  TResolution r(tapeUtf8, lexique, sortie, erreurs);
  auto tape = DepuisUtf8(tapeUtf8);
  if (!tape) return r.Refus(MsgCaracteres);
  // An entry as "lister" writes it ("méfier (se)", "abader (s')") is the
  // pronominal infinitive "se méfier", "s'abader"; then the rules of the
  // box where a verb is typed: length, characters, case.
  const TTexteTape t = ControlerTexteTape(AvecPronomEnTete(Rogner(*tape)));
  if (!t.Ok) return r.Refus(t.Message);
  const std::string& texte = t.Texte;
  std::string verifie = texte;
  TVerification v = VerifierSaisie(verifie, lexique);
  if (!v.Ok) return r.Refus(v, verifie);
  if (o.voix == vPronominale && v.Voix != vPronominale) {
    // As if typed after "se " (or "s'" before a vowel or a mute h).
    std::string nom = std::string(Rogner(texte));
    const bool elide = VerbeElide(nom, v.Verbe.VbEmploi.VbStatut);
    verifie = (elide ? "s'" : "se ") + nom;
    v = VerifierSaisie(verifie, lexique);
    if (!v.Ok) return r.Refus(v, verifie);
  }
  // Conjugated as a regular -er verb; the verbs near it are said.
  if (v.HorsLexique) r.Regulier(verifie);

  TVerbeTape resultat;
  resultat.Entree = v.s;
  TRequeteCnj& requete = resultat.Requete;
  requete.Verbe = v.Verbe;
  requete.Voix = v.Voix;
  requete.Conjugaison = o.secondeForme ? TConjugaison::Seconde : TConjugaison::Premiere;
  const std::string_view refus = ChoisirVoixEtAuxiliaire(requete, o.voix, o.auxiliaire);
  if (!refus.empty()) return r.Refus(refus);
  resultat.Voix = requete.Voix;
  return resultat;
}

void ConjuguerVerbeTape(TMoteurCnj& moteur, const TVerbeTape& v) {
  TRequeteCnj r = v.Requete;
  r.Feminin = moteur.GenrePronom == 3;
  r.Rectifications = moteur.NouvOrtho != 0;
  moteur.Conjuguer(r);
}

}  // namespace rorur::cli
