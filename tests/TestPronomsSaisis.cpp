// Forms typed with their pronouns: "nous eûmes", "qu'il vainquît", "je me
// suis lavé".
#include <gtest/gtest.h>

#include "Fixture.h"
#include "identification/LibellesRecherche.h"
#include "identification/Pronoms.h"

namespace rorur::test {
namespace {

// Each case gives the typed text, the form left once the pronouns are removed, the persons as a
// bitmask of 1 << person, and whether "que" or a reflexive pronoun was seen. The cases show that
// extra spaces are dropped, "Qu'" is matched whatever its case, both apostrophes are accepted, and
// "se" allows il and ils alike.
TEST(DecomposerSaisie, PronomsRetires) {
  struct {
    const char* texte;
    const char* forme;
    TPersonneSet personnes;
    bool que, reflechi;
  } cas[] = {
      {"nous eûmes", "eûmes", 1 << pNous, false, false},
      {"  Qu'il   vainquît ", "vainquît", 1 << pIl, true, false},
      {"elles ont été prises", "ont été prises", 1 << pIls, false, false},
      {"je me suis lavé", "suis lavé", 1 << pJe, false, true},
      {"j'aime", "aime", 1 << pJe, false, false},
      {"j’aime", "aime", 1 << pJe, false, false},
      {"que nous nous lavions", "lavions", 1 << pNous, true, true},
      {"se méfie", "méfie", (1 << pIl) | (1 << pIls), false, true},
      {"aimons", "aimons", 0, false, false},
      {"nous", "nous", 0, false, false},  // a pronoun alone is no form: left as typed
      {"", "", 0, false, false},
  };
  for (const auto& c : cas) {
    auto d = ident::DecomposerSaisie(W(c.texte));
    EXPECT_EQ(U(d.Forme), c.forme) << c.texte;
    EXPECT_EQ(d.Personnes, c.personnes) << c.texte;
    EXPECT_EQ(d.Que, c.que) << c.texte;
    EXPECT_EQ(d.Reflechi, c.reflechi) << c.texte;
  }
}

// The search of a typed text as the command line and the search window do it.
std::vector<std::string> Chercher(const char* texte) {
  // Searches with the pronominal voice when the text was reflexive. If that search fails, it
  // searches once more without it.
  ident::TRechercheInfinitif r(Lexique());
  const auto d = ident::DecomposerSaisie(W(texte));
  r.VoixPronominaleSaisie = d.Reflechi;
  int code = r.ChercherInfinitif(d.Forme);
  if (code != ident::RechTrouve && d.Reflechi) {
    r.VoixPronominaleSaisie = false;
    code = r.ChercherInfinitif(d.Forme);
  }
  std::vector<std::string> lignes;
  // A failed search gives a single line with its code; otherwise there is one line per ending of
  // each infinitive that the typed pronouns keep.
  if (code != ident::RechTrouve) return {"code " + std::to_string(code)};
  for (const auto& res : ident::FiltrerSelonPronoms(r.ListeResultats(), d))
    for (int i = 0; i < res.Desinences.Nombre(); ++i)
      lignes.push_back(U(res.Infinitif) + " | " + U(ident::LibelleDesinence(res.Desinences[i])));
  return lignes;
}

TEST(PronomsSaisis, ChoisissentLesCorrespondances) {
  using L = std::vector<std::string>;
  EXPECT_EQ(Chercher("nous eûmes"),
            (L{"avoir | Actif : Indicatif Passé simple à la 1° personne du pluriel"}));
  EXPECT_EQ(Chercher("que j'aie"), (L{"avoir | Actif : Subjonctif Présent à la 1° personne du singulier"}));
  // "finis" is both a présent and a passé simple form in the first person singular, so both stay.
  EXPECT_EQ(Chercher("je finis"),
            (L{"finir | Actif : Indicatif Présent à la 1° personne du singulier",
               "finir | Actif : Indicatif Passé simple à la 1° personne du singulier"}));
  EXPECT_EQ(Chercher("elles ont été prises"),
            (L{"prendre | Passif : Indicatif Passé composé à la 3° personne du pluriel"}));
  EXPECT_EQ(Chercher("je me suis lavé"),
            (L{"laver | Pronominal : Indicatif Passé composé à la 1° personne du singulier"}));
  EXPECT_EQ(Chercher("elle s'est méfiée"),
            (L{"méfier (se) | Pronominal : Indicatif Passé composé à la 3° personne du singulier"}));
  // A pronoun that fits no match: the matches of the form are shown all the same.
  EXPECT_EQ(Chercher("je aimes"), (L{"aimer | Actif : Indicatif Présent à la 2° personne du singulier",
                                     "aimer | Actif : Subjonctif Présent à la 2° personne du singulier"}));
}

}  // namespace
}  // namespace rorur::test
