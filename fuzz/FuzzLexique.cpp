// libFuzzer target of the data file loader: the input is a plain lexicon,
// one line "MMMRRRRinfinitive" a line, which is enciphered as the encoder
// does, then loaded.  A file refused gives a French message; a lexicon
// loaded is sorted, every entry is found again, and a few verbs are
// conjugated and one of their forms identified.  Bit 0 of the first byte
// puts avoir and être at the head of the file; bit 1 writes the file in
// the current format (header, usage fields read after each infinitive, CRC
// fixed up), so that the checks past the CRC are reached.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Commun.h"
#include "engine/FlechirVb.h"
#include "identification/SearchVbInf.h"
#include "lexicon/Chiffre.h"
#include "lexicon/FormatDonnees.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t taille) {
  using namespace rorur;
  using fuzz::Verifier;
  if (taille == 0) return 0;
  const bool version2 = data[0] & 2;
  std::string clair = !(data[0] & 1) ? ""
                      : version2     ? "0010001avoir\t2\t20\n0020002\xEAtre\t1\t20\n"
                                     : "0010001avoir\n0020002\xEAtre\n";
  clair.append(reinterpret_cast<const char*>(data + 1), taille - 1);

  std::vector<std::string> lignes;
  std::size_t debut = 0;
  while (debut <= clair.size()) {
    std::size_t fin = clair.find('\n', debut);
    if (fin == std::string::npos) fin = clair.size();
    std::string ligne = clair.substr(debut, fin - debut);
    debut = fin + 1;
    if (ligne.size() > LongueurMaxLigne) ligne.resize(LongueurMaxLigne);
    if (ligne.empty()) continue;
    lignes.push_back(ligne);
  }
  // Each line enciphered on its own, the keystream running on; a line the
  // cipher cannot store is left out, as the encoder would refuse it.
  std::optional<std::string> compose;
  for (std::size_t fautive = 0; !(compose = ComposerDonnees(lignes, version2 ? 2 : 1, &fautive));)
    lignes.erase(lignes.begin() + static_cast<std::ptrdiff_t>(fautive));
  const std::string& fichier = *compose;

  TLexique lexique;
  TGenerateur lecture(GraineChiffre);
  try {
    lexique.ChargerOctets(fichier, lecture);
  } catch (const ErreurLexique& e) {
    Verifier(!e.Message().empty());
    return 0;
  }
  lexique.Trier();
  Verifier(lexique.Nombre() > 0 && lexique.VerbeExiste("avoir") && lexique.VerbeExiste("\xEAtre"));
  for (int i = 0; i < lexique.Nombre(); ++i) {
    Verifier(TLexique::InfinitifPlausible(lexique.Infinitif(i)) || lexique.Infinitif(i).size() == 25);
    const int p = lexique.Position(lexique.Infinitif(i));
    Verifier(p >= 0 && p <= i);
  }

  TMoteurCnj moteur;
  moteur.InfoEtre = lexique.InfoEtre();
  ident::TRechercheInfinitif recherche(lexique);
  const int pas = lexique.Nombre() / 4 + 1;
  for (int i = 0; i < lexique.Nombre(); i += pas) {
    TRequeteCnj r;
    r.Verbe = lexique.InfoVerbeIndex(i);
    if (r.Verbe.VbNom.Vue().find(" (") != std::string_view::npos) r.Voix = vPronominale;
    moteur.Conjuguer(r);
    for (const auto& temps : moteur.GrilleCnj)
      for (const auto& cellule : temps) Verifier(fuzz::TexteAffichable(cellule.Vue()));
    const auto forme = moteur.GrilleCnj[TpIndPre][pNous].Vue();
    if (!forme.empty()) {
      const int code = recherche.ChercherInfinitif(forme);
      Verifier(code <= 0 && code >= -7);
    }
  }
  return 0;
}
