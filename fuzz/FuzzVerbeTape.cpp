// libFuzzer target of a typed verb: any bytes typed as a verb (Windows-1252)
// go through the rules of the typed box, the validation and, when accepted,
// the engine and a sentence form; a verb the lexicon lacks, through the
// search of the verbs near it.  The first byte chooses the settings: bit
// 0 the 1990 spellings, bit 1 feminine pronouns, bits 2-3 the sentence form,
// bit 4 the second conjugation of a verb that has two.
#include <cstdint>

#include "Commun.h"
#include "consultation/Lancement.h"
#include "consultation/Selection.h"
#include "consultation/Validation.h"
#include "consultation/VerbesProches.h"
#include "engine/DataCnj.h"
#include "engine/FlechirVb.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t taille) {
  using namespace rorur;
  using fuzz::Verifier;
  if (taille == 0) return 0;
  const std::uint8_t reglages = data[0];
  const std::string_view texte(reinterpret_cast<const char*>(data + 1), taille - 1);

  // Any bytes at all: bounded, and never more than the verbs asked for.
  Verifier(VerbesProches(texte, fuzz::Lexique()).size() <= static_cast<std::size_t>(NbVerbesProches));

  const TTexteTape tape = ControlerTexteTape(texte);
  if (!tape.Ok) {
    Verifier(!tape.Message.empty());
    return 0;
  }
  Verifier(static_cast<int>(tape.Texte.size()) <= LongueurMaxSaisie);
  for (char c : tape.Texte) Verifier(c != '\b' && CaractereSaisiAccepte(static_cast<unsigned char>(c)));

  TVerbeChoisi choix = ControlerSaisie(tape.Texte, fuzz::Lexique());
  if (choix.HorsLexique) {
    // The verbs near it, as the selection window shows them: each one a
    // verb of the lexicon that the selection accepts.
    const auto proches = VerbesProches(tape.Texte, fuzz::Lexique());
    Verifier(proches.size() <= static_cast<std::size_t>(NbVerbesProches));
    for (const auto& p : proches) {
      const TVerbeChoisi v = ControlerSaisie(p, fuzz::Lexique());
      Verifier(v.Ok && !v.HorsLexique && fuzz::TexteAffichable(p));
      Verifier(v.Voix == vPronominale || choix.Voix != vPronominale);
    }
  }
  if (!choix.Ok) {
    Verifier(!choix.Message.empty() && fuzz::TexteAffichable(choix.Message));
    return 0;
  }
  if (choix.ChoixMorphologique) AppliquerMorphologie(choix.Verbe, (reglages >> 4) & 1);

  static TMoteurCnj moteur;
  static TGrilleAffichage grille;
  moteur.InfoEtre = fuzz::Lexique().InfoEtre();
  moteur.NouvOrtho = reglages & 1;
  moteur.GenrePronom = (reglages & 2) ? 3 : 0;
  ConjuguerVerbeChoisi(moteur, choix);
  TDataCnj formes(moteur);
  formes.bElision = VerbeElide(moteur.VerbeCourant.VbNom.Vue(), moteur.VerbeCourant.VbEmploi.VbStatut);
  formes.SetDesinence((reglages >> 2) & 3, grille);
  for (const auto& temps : grille)
    for (const auto& cellule : temps) Verifier(fuzz::TexteAffichable(cellule.Vue()));
  for (const auto& temps : moteur.GrilleCnj)
    for (const auto& cellule : temps) Verifier(fuzz::TexteAffichable(cellule.Vue()));
  return 0;
}
