/*
 * Checks the voice and the auxiliary asked for a typed verb against what its entry allows. Each
 * one allowed is written into the request; otherwise one of the French messages below is returned.
 * The voice is settled first, so an auxiliary asked with the passive is refused.
 */
#include "VoixTapee.h"

#include "core/Cp1252.h"

namespace rorur::cli {

namespace {

constexpr std::string_view kMsgSeulementPronominal = "Ce verbe ne se conjugue qu'à la voix pronominale"_w;
constexpr std::string_view kMsgPasPassif = "Ce verbe ne se conjugue pas à la voix passive"_w;
constexpr std::string_view kMsgAuxActif =
    "L'auxiliaire ne se choisit qu'à la voix active : le passif et le pronominal se conjuguent avec être"_w;
constexpr std::string_view kMsgAuxAvoirSeul = "Ce verbe se conjugue uniquement avec l'auxiliaire avoir"_w;
constexpr std::string_view kMsgAuxEtreSeul = "Ce verbe se conjugue uniquement avec l'auxiliaire être"_w;

}  // namespace

std::string_view ChoisirVoixEtAuxiliaire(TRequeteCnj& r, std::optional<TVoix> voix,
                                         std::optional<TAuxiliaire> auxiliaire) {
  // A verb whose typed form made it pronominal cannot be asked in another voice. Asking for no
  // voice, or for the pronominal one, passes.
  if (voix && *voix != vPronominale && r.Voix == vPronominale) return kMsgSeulementPronominal;
  const TInfoVerbe verbe = VerbeDeRequete(r);
  const auto& e = verbe.VbEmploi;
  // The passive needs a direct or indirect transitive flag and the approval of AdmetPassif; only
  // then does it replace the voice of the typed form.
  if (voix == vPassive) {
    if (!(e.VbStatut & (StTransitifDirect | StTransitifIndirect)) || !AdmetPassif(verbe))
      return kMsgPasPassif;
    r.Voix = vPassive;
  }
  if (auxiliaire) {
    if (r.Voix != vActive) return kMsgAuxActif;
    // Only VbTypeAux 1 leaves a choice. A verb with a fixed auxiliary accepts only that one asked,
    // and then r.Auxiliaire is left unset.
    if (e.VbTypeAux == 1)
      r.Auxiliaire = auxiliaire;
    else if (*auxiliaire != e.VbAux)
      return e.VbAux == auxAvoir ? kMsgAuxAvoirSeul : kMsgAuxEtreSeul;
  }
  return {};
}

}  // namespace rorur::cli
