#include "consultation/Lancement.h"

#include "consultation/Validation.h"

namespace rorur {

TVerbeChoisi ControlerSaisie(std::string_view texte, const TLexique& lexique, std::string_view verbeDeListe) {
  TVerbeChoisi c;
  TVerification v = VerifierSaisie(texte, lexique, verbeDeListe);
  c.Voix = v.Voix;
  c.HorsLexique = v.HorsLexique;
  if (!v.Ok) {
    c.Message = std::move(v.Message);
    return c;
  }
  c.Ok = true;
  c.s = std::move(v.s);
  c.Verbe = v.Verbe;
  auto& e = c.Verbe.VbEmploi;
  if (e.VbType >= 210) e.VbType = 7;
  c.ChoixMorphologique = DeuxFormes(c.Verbe);
  return c;
}

void ConjuguerVerbeChoisi(TMoteurCnj& m, const TVerbeChoisi& v) {
  m.VerbeCourant = v.Verbe;
  if (v.Voix == vPronominale) m.VerbeCourant.VbNom = SansMarquePronominale(v.Verbe.VbNom);
  m.Voix = v.Voix;
  m.ConjuguerVerbe(m.VerbeCourant);
  m.OrdrePronom = 1;
}

int VueOuverte(int prAffichage) { return prAffichage == 1 || prAffichage == 2 ? prAffichage : 0; }

}  // namespace rorur
