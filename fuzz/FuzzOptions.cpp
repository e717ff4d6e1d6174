// libFuzzer target of the settings file: any bytes as rorur.svg are read
// (or refused for the defaults), applied, saved; the file saved, read,
// applied and saved again gives the same bytes.
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Commun.h"
#include "core/Options.h"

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

rorur::TSysteme Systeme() {
  rorur::TSysteme s;
  s.TypeLecteur = [](const std::string&) { return rorur::TTypeLecteur::Fixe; };
  s.EspaceInsuffisant = [](const std::string&, std::int64_t) { return false; };
  s.TailleEcran = [] { return rorur::TTailleEcran{1024, 768}; };
  return s;
}

// One run of the program over the file: start-up, then closing.
void Session(const std::string& chemin, rorur::TBoiteMessages& boite, int langue) {
  rorur::TOptionsProgramme o(&boite, Systeme());
  o.FichierOptions = chemin;
  o.CodeLangue = langue;
  if (o.ChargerOptions())
    o.AppliquerOptions();
  else
    o.OptionsParDefaut();
  rorur::fuzz::Verifier(o.SauverOptions());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t taille) {
  using namespace rorur;
  static fuzz::TBoiteMuette boite;
  const std::string chemin = Dossier() + "rorur.svg";
  {
    std::ofstream out(chemin, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(taille));
  }
  const int langue = taille > 0 && (data[0] & 1) ? 9 : 0;
  Session(chemin, boite, langue);
  const auto premier = Lire(chemin);
  fuzz::Verifier(premier.size() == TailleFichierOptions);
  Session(chemin, boite, langue);
  fuzz::Verifier(Lire(chemin) == premier);
  return 0;
}
