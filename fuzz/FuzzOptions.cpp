// libFuzzer target of the settings file: any bytes as rorur.svg are read
// (or set aside for the defaults), applied, used and saved; the file saved,
// read, applied and saved again gives the same bytes.
//
// The input's first byte steers the run, the rest is the file:
//   bit 0  the system's language is not French;
//   bit 1  keep the CRC as it is (else it is made right, so that the reading
//          goes past it to the records);
//   bit 2  keep the exercise kinds as they are (else bytes 319, 430 and 541
//          are made 2, 0 and 1, the only values the check lets through);
//   bit 3  use what was applied on the lexicon: the three exercises draw a
//          question, the search criteria filter the verbs.
#include <dirent.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Commun.h"
#include "consultation/Criteres.h"
#include "core/Options.h"
#include "exercises/ExClassement.h"
#include "exercises/ExConjugaison.h"
#include "exercises/ExIdentification.h"
#include "exercises/Tirage.h"

namespace {

std::string Dossier() {
  static const std::string d = [] {
    // In memory when the system offers it: every save is synced to its disk.
    std::string modele = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    modele += "/rorur-fuzz-optionsXXXXXX";
    std::vector<char> nom(modele.begin(), modele.end());
    nom.push_back('\0');
    const char* r = mkdtemp(nom.data());
    rorur::fuzz::Verifier(r != nullptr);
    return std::string(r) + "/";
  }();
  return d;
}

std::vector<char> Lire(const std::string& chemin) {
  std::ifstream in(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files of the folder other than the settings file: what was set aside.
std::vector<std::string> MisDeCote() {
  std::vector<std::string> r;
  if (DIR* d = opendir(Dossier().c_str())) {
    while (dirent* e = readdir(d))
      if (std::string n = e->d_name; n != "." && n != ".." && n != "rorur.svg") r.push_back(Dossier() + n);
    closedir(d);
  }
  return r;
}

rorur::TSysteme Systeme() {
  rorur::TSysteme s;
  s.TypeLecteur = [](const std::string&) { return rorur::TTypeLecteur::Fixe; };
  s.EspaceInsuffisant = [](const std::string&, std::int64_t) { return false; };
  s.TailleEcran = [] { return rorur::TTailleEcran{1024, 768}; };
  return s;
}

void Ecrire32(std::vector<std::uint8_t>& f, std::size_t ofs, std::uint32_t v) {
  for (std::size_t i = 0; i < 4 && ofs + i < f.size(); ++i)
    f[ofs + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// What the windows and the exercises do with the settings once applied.
void Utiliser(const rorur::TOptionsProgramme& o) {
  using namespace rorur;
  const TLexique& lexique = fuzz::Lexique();
  TMoteurCnj moteur;
  moteur.InfoEtre = lexique.InfoEtre();
  moteur.NouvOrtho = o.NouvOrtho;
  TGenerateur generateur;
  TTirage tirage(lexique, moteur, generateur, [] { return 7u; });
  {
    TExerciceConjugaison ex(tirage);
    ex.Cadre.Ouvrir();
    if (ex.NouveauTest(o.ParamTestCn) == TirageReussi) fuzz::Verifier(!ex.Solution().empty());
  }
  {
    TExerciceIdentification ex(tirage);
    ex.Cadre.Ouvrir();
    ex.NouveauTest(o.ParamTestId);
  }
  {
    TExerciceClassement ex(tirage);
    ex.Cadre.Ouvrir();
    ex.NouveauTest(o.ParamTestCl);
  }
  // The criteria dialog shows the record and checks it back; the list keeps
  // what the record asks.
  const TControleCriteres c = ControlerChoix(ChoixDeCritere(o.CritereDemande));
  fuzz::Verifier(c.Ok || !c.Message.empty());
  static const TFiltreCriteres filtre(lexique);
  const std::vector<int> gardes = filtre.Filtrer(o.CritereDemande);
  fuzz::Verifier(gardes.size() <= static_cast<std::size_t>(lexique.Nombre()));
}

// One run of the program over the file: start-up, then closing.  Answers
// whether the file was read as a settings file.
bool Session(const std::string& chemin, rorur::TBoiteMessages& boite, int langue, bool utiliser) {
  rorur::TOptionsProgramme o(&boite, Systeme());
  o.FichierOptions = chemin;
  o.CodeLangue = langue;
  const bool lu = o.ChargerOptions();
  if (lu)
    o.AppliquerOptions();
  else
    o.OptionsParDefaut();
  if (utiliser) Utiliser(o);
  rorur::fuzz::Verifier(o.SauverOptions());
  return lu;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t taille) {
  using namespace rorur;
  static fuzz::TBoiteMuette boite;
  if (taille == 0) return 0;
  const std::uint8_t pilote = data[0];
  std::vector<std::uint8_t> fichier(data + 1, data + taille);
  if (!(pilote & 4)) {
    for (auto [ofs, genre] : {std::pair{319u, otCl}, std::pair{430u, otId}, std::pair{541u, otCn}})
      if (ofs < fichier.size()) fichier[ofs] = static_cast<std::uint8_t>(genre);
  }
  if (!(pilote & 2) && fichier.size() >= 4) {
    Ecrire32(fichier, 0, 0);
    Ecrire32(fichier, 0, CrcOptions(fichier.data(), fichier.size() % 65536));
  }

  const std::string chemin = Dossier() + "rorur.svg";
  {
    std::ofstream out(chemin, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(fichier.data()), static_cast<std::streamsize>(fichier.size()));
  }
  const int langue = pilote & 1 ? 9 : 0;
  const bool lu = Session(chemin, boite, langue, (pilote & 8) != 0);
  // A file that was not read is kept whole under another name; nothing else
  // is ever put beside the settings.
  const auto aCote = MisDeCote();
  fuzz::Verifier(aCote.size() == (lu || fichier.empty() ? 0u : 1u));
  for (const auto& f : aCote) {
    fuzz::Verifier(Lire(f) == std::vector<char>(fichier.begin(), fichier.end()));
    unlink(f.c_str());
  }
  const auto premier = Lire(chemin);
  fuzz::Verifier(premier.size() == TailleFichierOptions);
  fuzz::Verifier(Session(chemin, boite, langue, false));
  fuzz::Verifier(MisDeCote().empty());
  fuzz::Verifier(Lire(chemin) == premier);
  return 0;
}
