/*
 * Builds the tense-set tables that a usage row points into, and decodes a row into a verb's
 * parameters. The auxiliary comes from the auxiliary kind, the tense sets are chosen by index, and
 * the other fields are copied.
 */
#include "lexicon/Emplois.h"

namespace rorur {

namespace {
// S ORs together the bit of each listed simple tense. Sauf is its complement within TousTpSimple,
// so Sauf({TpImpPre}) is every simple tense except the present imperative.
constexpr TTpSimpleSet S(std::initializer_list<int> temps) {
  TTpSimpleSet r = 0;
  for (int t : temps) r = static_cast<TTpSimpleSet>(r | BitSimple(t));
  return r;
}
constexpr TTpSimpleSet Sauf(std::initializer_list<int> temps) {
  return static_cast<TTpSimpleSet>(TousTpSimple & ~S(temps));
}
}  // namespace

const std::array<TTpSimpleSet, 16> TabTpSimple = {
    TousTpSimple,
    S({TpInfPre}),
    S({TpInfPre, TpParPre}),
    S({TpInfPre, TpIndPre}),
    S({TpInfPre, TpParPre, TpIndPre, TpIndImp, TpSubPre}),
    S({TpInfPre, TpIndPre, TpIndImp}),
    S({TpInfPre, TpParPre, TpIndPre, TpIndImp}),
    Sauf({TpImpPre}),
    S({TpInfPre, TpParPre, TpIndPre, TpIndImp, TpIndFsi, TpSubPre, TpCndPre}),
    S({TpInfPre, TpIndPre, TpIndPsi, TpIndFsi, TpSubImp, TpCndPre}),
    Sauf({TpImpPre, TpIndImp}),
    Sauf({TpIndPsi, TpSubImp}),
    Sauf({TpIndImp, TpIndPsi, TpSubImp}),
    Sauf({TpParPre, TpImpPre}),
    S({TpInfPre, TpImpPre, TpIndPre, TpIndFsi, TpCndPre}),
    Sauf({TpParPre, TpIndImp}),
};

// Index 0 allows every compound tense, 1 none, 2 only the past infinitive and past participle, and
// 3 all but the past imperative.
const std::array<TTpComposeSet, 4> TabTpCompose = {
    TousTpCompose,
    0,
    static_cast<TTpComposeSet>(BitCompose(TpInfPas) | BitCompose(TpParPas)),
    static_cast<TTpComposeSet>(TousTpCompose & ~BitCompose(TpImpPas)),
};

TParamVerbe DecodeLigneEmploi(const TLigneEmploi& l) {
  TParamVerbe p;
  p.VbTypeAux = l.TypeAux;
  switch (l.TypeAux) {
    // Kinds 0 and 1 both default to avoir; the kind itself stays in VbTypeAux, so kind 1 still
    // allows être.
    case 0:
    case 1: p.VbAux = auxAvoir; break;
    case 2: p.VbAux = auxEtre; break;
    default: ArretProgramme(140);
  }
  p.VbAccordPp = l.AccordPp;
  p.VbStatut = l.Statut;
  p.VbPersonne = l.Personnes;
  // The generator guarantees the indexes; the masks keep a bad row inside the tables.
  p.VbTpSimple = TabTpSimple[l.IdxSimple & 15u];
  p.VbTpCompose = TabTpCompose[l.IdxCompose & 3u];
  p.VbFrequence = l.Frequence;
  p.VbRection = l.Rection;
  return p;
}

// `numero` is not range-checked here.
TParamVerbe DecodeEmploi(int numero) { return DecodeLigneEmploi(TableEmplois[numero]); }

}  // namespace rorur
