// Build-time generator: turns the readable tables under data/ into C++ arrays.
//   gentables emplois <emplois.tsv> <sortie.cpp>
// A malformed table stops the build with a message naming the line.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Echec(const std::string& fichier, int ligne, const std::string& msg) {
  std::cerr << fichier << ":" << ligne << ": " << msg << "\n";
  std::exit(1);
}

std::vector<std::string> Champs(const std::string& ligne) {
  std::vector<std::string> r;
  std::string c;
  std::istringstream in(ligne);
  while (std::getline(in, c, '\t')) r.push_back(c);
  return r;
}

long Nombre(const std::string& s, const std::string& f, int ligne, long max) {
  if (s.empty()) Echec(f, ligne, "champ vide");
  char* fin = nullptr;
  long v = std::strtol(s.c_str(), &fin, 10);
  if (*fin != '\0' || v < 0 || v > max) Echec(f, ligne, "valeur invalide : " + s);
  return v;
}

int Emplois(const std::string& entree, const std::string& sortie) {
  std::ifstream in(entree);
  if (!in) Echec(entree, 0, "fichier introuvable");
  struct Ligne { long v[8]; };
  std::vector<Ligne> table;
  std::vector<bool> vue;
  std::string texte;
  int n = 0;
  while (std::getline(in, texte)) {
    ++n;
    if (!texte.empty() && texte.back() == '\r') texte.pop_back();
    if (texte.empty() || texte[0] == '#') continue;
    auto c = Champs(texte);
    if (c.size() != 9) Echec(entree, n, "9 colonnes attendues");
    long de, a;
    auto tiret = c[0].find('-');
    if (tiret == std::string::npos) {
      de = a = Nombre(c[0], entree, n, 65535);
    } else {
      de = Nombre(c[0].substr(0, tiret), entree, n, 65535);
      a = Nombre(c[0].substr(tiret + 1), entree, n, 65535);
      if (a < de) Echec(entree, n, "intervalle inversé");
    }
    Ligne l{};
    const long max[8] = {2, 63, 15, 3, 255, 0xFFFFFFFFL, 255, 65535};
    for (int k = 0; k < 8; ++k) l.v[k] = Nombre(c[static_cast<size_t>(k) + 1], entree, n, max[k]);
    if (static_cast<size_t>(a) >= table.size()) {
      table.resize(static_cast<size_t>(a) + 1);
      vue.resize(static_cast<size_t>(a) + 1);
    }
    for (long i = de; i <= a; ++i) {
      if (vue[static_cast<size_t>(i)]) Echec(entree, n, "ligne " + std::to_string(i) + " en double");
      vue[static_cast<size_t>(i)] = true;
      table[static_cast<size_t>(i)] = l;
    }
  }
  for (size_t i = 0; i < vue.size(); ++i)
    if (!vue[i]) Echec(entree, n, "ligne " + std::to_string(i) + " absente");
  if (table.empty()) Echec(entree, n, "table vide");
  std::ostringstream out;
  out << "// Generated from data/emplois.tsv by tools/gentables; do not edit.\n"
      << "#include \"lexicon/Emplois.h\"\n\nnamespace rorur {\n\n"
      << "const TLigneEmploi TableEmplois[] = {\n";
  for (const auto& l : table) {
    out << "    {" << l.v[0] << ", " << l.v[1] << ", " << l.v[2] << ", " << l.v[3] << ", " << l.v[4]
        << ", " << l.v[5] << "u, " << l.v[6] << ", " << l.v[7] << "},\n";
  }
  out << "};\n\nconst int NbLignesEmplois = " << table.size() << ";\n\n}  // namespace rorur\n";
  // Write only when the content changed, so that the build does not redo work.
  std::ifstream ancien(sortie);
  std::stringstream vieux;
  vieux << ancien.rdbuf();
  if (vieux.str() != out.str()) {
    std::ofstream o(sortie, std::ios::binary);
    o << out.str();
    if (!o) Echec(sortie, 0, "écriture impossible");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "emplois") return Emplois(argv[2], argv[3]);
  std::cerr << "usage : gentables emplois <emplois.tsv> <sortie.cpp>\n";
  return 2;
}
