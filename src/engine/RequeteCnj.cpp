/*
 * Turns a caller's request into the record the engine conjugates, then runs the engine on it.
 * VerbeDeRequete prepares the record: engine model, chosen conjugation, infinitive without its
 * reflexive marker, chosen auxiliary. Conjuguer sets the switches from the request and conjugates,
 * with an active pass first for the passive. Requete and Participes read the switches and results
 * back.
 */
#include "engine/RequeteCnj.h"

#include <string_view>

#include "core/Cp1252.h"
#include "engine/FlechirVb.h"

namespace rorur {

// Decided on the engine model, so a catalogue model counts as MpgAimer. Models 50 and 87 qualify
// for every infinitive, model 54 for all but déchoir, model 7 only for -ayer infinitives, the
// others only for the names listed.
bool DeuxFormes(const TInfoVerbe& verbe) {
  const auto nom = verbe.VbNom.Vue();
  switch (ModeleMoteur(verbe.VbEmploi.VbType)) {
    case 7: return nom.ends_with("ayer");
    case 22: return nom == "fleurir";
    case 27: return nom == "sortir" || nom == "ressortir" || nom == "partir" || nom == "repartir";
    case 35: return nom == "saillir";
    case 50: return true;
    case 54: return nom != "déchoir"_w;
    case 87: return true;
    case 92: return nom == "chauvir";
    default: return false;
  }
}

// Index 0 changes only a model-35 record (intransitive, no participle agreement); other indexes
// move the record to its second conjugation. In model 27 only the four names change: partir keeps
// just the present infinitive, with no person and no compound tense.
void AppliquerMorphologie(TInfoVerbe& verbe, int index) {
  auto& e = verbe.VbEmploi;
  const auto nom = verbe.VbNom.Vue();
  if (index == 0) {
    if (e.VbType == 35) {
      e.VbStatut = StIntransitif;
      e.VbAccordPp = 0;
    }
    return;
  }
  switch (ModeleMoteur(e.VbType)) {
    case 7: e.VbType = 6; break;
    case 22: e.VbType = 20; break;
    case 50: e.VbType = 89; break;
    case 54: e.VbType = 88; break;
    case 87: e.VbType = 86; break;
    case 92: e.VbType = 22; break;
    case 35:
      e.VbType = 22;
      e.VbStatut = StTransitifDirect;
      e.VbAccordPp = 1;
      break;
    case 27:
      if (nom == "partir") {
        e.VbTypeAux = 0;
        e.VbAux = auxAvoir;
        e.VbStatut = StTransitifDirect | StDefectif;
        e.VbPersonne = 0;
        e.VbTpSimple = BitSimple(TpInfPre);
        e.VbTpCompose = 0;
      } else if (nom == "repartir") {
        e.VbTypeAux = 2;
        e.VbAux = auxEtre;
        e.VbStatut = StIntransitif;
      } else if (nom == "sortir") {
        e.VbType = 22;
        e.VbTypeAux = 0;
        e.VbAux = auxAvoir;
        e.VbStatut = StTransitifDirect | StDefectif;
        e.VbPersonne = static_cast<TPersonneSet>((1u << pIl) | (1u << pIls));
      } else if (nom == "ressortir") {
        e.VbType = 22;
        e.VbTypeAux = 0;
        e.VbAux = auxAvoir;
        e.VbStatut = StTransitifIndirect;
      }
      break;
    default: break;
  }
}

TInfoVerbe VerbeDeRequete(const TRequeteCnj& r) {
  TInfoVerbe v = r.Verbe;
  auto& e = v.VbEmploi;
  e.VbType = static_cast<std::uint8_t>(ModeleMoteur(e.VbType));
  // Enregistree leaves the record as the lexicon gives it; Premiere applies index 0 and Seconde
  // index 1.
  if (r.Conjugaison != TConjugaison::Enregistree && DeuxFormes(v))
    AppliquerMorphologie(v, r.Conjugaison == TConjugaison::Seconde ? 1 : 0);
  // "méfier (se)" is conjugated as "méfier".
  const std::string_view nom = v.VbNom.Vue();
  // Keeps what follows the five characters from " (": "méfier (se)" has 11, with the marker at 6,
  // and gives "méfier".
  if (const auto p = nom.find(" ("); p != std::string_view::npos) {
    TChaine25 sans(nom.substr(0, p));
    if (p + 5 < nom.size()) sans.Ajouter(nom.substr(p + 5));
    v.VbNom = sans;
  }
  // Only a record with VbTypeAux 1 takes the requested auxiliary.
  if (r.Auxiliaire && e.VbTypeAux == 1) e.VbAux = *r.Auxiliaire;
  return v;
}

const TGrille& TMoteurCnj::Conjuguer(const TRequeteCnj& r) {
  GenrePronom = r.Feminin ? 3 : 0;
  NouvOrtho = r.Rectifications ? 1 : 0;
  VerbeCourant = VerbeDeRequete(r);
  // The passive takes the participles of the active conjugation just made.
  if (r.Voix == vPassive) {
    TInfoVerbe actif = VerbeCourant;
    Voix = vActive;
    ConjuguerVerbe(actif);
  }
  Voix = r.Voix;
  ConjuguerVerbe(VerbeCourant);
  return GrilleCnj;
}

TRequeteCnj TMoteurCnj::Requete() const {
  TRequeteCnj r;
  r.Verbe = VerbeCourant;
  r.Voix = Voix;
  r.Feminin = GenrePronom == 3;
  r.Rectifications = NouvOrtho != 0;
  return r;
}

TParticipes TMoteurCnj::Participes() const {
  if (Voix == vPassive) return participesSauves_;
  const auto& pp = GrilleCnj[TpParPas];
  return {pp[0], pp[1], pp[2], pp[3]};
}

}  // namespace rorur
