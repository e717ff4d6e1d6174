/*
 * Turns checked input into a verb record prepared for the engine, and loads that record into the
 * engine.
 */
#include "consultation/Lancement.h"

#include "consultation/Validation.h"

namespace rorur {

TVerbeChoisi ControlerSaisie(std::string_view texte, const TLexique& lexique, std::string_view verbeDeListe) {
  TVerbeChoisi c;
  TVerification v = VerifierSaisie(texte, lexique, verbeDeListe);
  c.Voix = v.Voix;
  c.HorsLexique = v.HorsLexique;
  // A refused text still carries its voice and HorsLexique, so the caller can show the message and
  // propose nearby verbs.
  if (!v.Ok) {
    c.Message = std::move(v.Message);
    return c;
  }
  c.Ok = true;
  c.s = std::move(v.s);
  c.Verbe = v.Verbe;
  // The stored type is replaced by the engine's model before DeuxFormes reads the record.
  c.Verbe.VbEmploi.VbType = static_cast<std::uint8_t>(ModeleMoteur(c.Verbe.VbEmploi.VbType));
  c.ChoixMorphologique = DeuxFormes(c.Verbe);
  return c;
}

void ConjuguerVerbeChoisi(TMoteurCnj& m, const TVerbeChoisi& v) {
  // The request starts from the engine's current one, so only the verb and the voice are replaced.
  TRequeteCnj r = m.Requete();
  r.Verbe = v.Verbe;
  r.Voix = v.Voix;
  m.Conjuguer(r);
}

// Only 1 and 2 pass through; any other value, such as 5 or -1, maps to 0.
int VueOuverte(int prAffichage) { return prAffichage == 1 || prAffichage == 2 ? prAffichage : 0; }

}  // namespace rorur
