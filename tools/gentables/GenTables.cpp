// Build-time generator: turns the readable tables under data/ into C++ arrays.
//   gentables emplois <emplois.tsv> <sortie.cpp>
//   gentables rections <constructions.tsv> <rections.tsv> <sortie.cpp>
// A malformed table stops the build with a message naming the line.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Cp1252.h"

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

int Ecrire(const std::string& sortie, const std::string& contenu);

int Emplois(const std::string& entree, const std::string& sortie) {
  std::ifstream in(entree);
  if (!in) Echec(entree, 0, "fichier introuvable");
  struct Ligne {
    long v[8];
  };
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
    out << "    {" << l.v[0] << ", " << l.v[1] << ", " << l.v[2] << ", " << l.v[3] << ", " << l.v[4] << ", "
        << l.v[5] << "u, " << l.v[6] << ", " << l.v[7] << "},\n";
  }
  out << "};\n\nconst int NbLignesEmplois = " << table.size() << ";\n\n}  // namespace rorur\n";
  return Ecrire(sortie, out.str());
}

// Writes only when the content changed, so that the build does not redo work.
int Ecrire(const std::string& sortie, const std::string& contenu) {
  std::ifstream ancien(sortie);
  std::stringstream vieux;
  vieux << ancien.rdbuf();
  if (vieux.str() != contenu) {
    std::ofstream o(sortie, std::ios::binary);
    o << contenu;
    if (!o) Echec(sortie, 0, "écriture impossible");
  }
  return 0;
}

// Non-empty, non-comment lines of a table, with their line numbers.
std::vector<std::pair<int, std::string>> Lignes(const std::string& fichier) {
  std::ifstream in(fichier);
  if (!in) Echec(fichier, 0, "fichier introuvable");
  std::vector<std::pair<int, std::string>> r;
  std::string texte;
  int n = 0;
  while (std::getline(in, texte)) {
    ++n;
    if (!texte.empty() && texte.back() == '\r') texte.pop_back();
    if (texte.empty() || texte[0] == '#') continue;
    r.emplace_back(n, texte);
  }
  return r;
}

// A C++ string literal of Windows-1252 bytes (octal escapes for the others).
std::string Litteral(const std::string& cp1252) {
  std::string r = "\"";
  for (char c : cp1252) {
    auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7F && c != '"' && c != '\\') {
      r.push_back(c);
    } else {
      char b[8];
      std::snprintf(b, sizeof b, "\\%03o", u);
      r += b;
    }
  }
  return r + "\"";
}

int Rections(const std::string& fichierConstructions, const std::string& fichierRections,
             const std::string& sortie) {
  constexpr std::size_t kTexteMax = 32, kListeMax = 100;
  std::ostringstream out;
  out << "// Generated from data/constructions.tsv and data/rections.tsv by tools/gentables; do not edit.\n"
      << "#include \"lexicon/Rections.h\"\n\nnamespace rorur {\n\n"
      << "const TConstruction TableConstructions[] = {\n";
  std::vector<bool> connue(1000, false);
  int nbConstructions = 0;
  long precedent = 0;
  for (const auto& [n, texte] : Lignes(fichierConstructions)) {
    auto c = Champs(texte);
    if (c.size() != 2) Echec(fichierConstructions, n, "2 colonnes attendues");
    long numero = Nombre(c[0], fichierConstructions, n, 999);
    if (numero <= precedent) Echec(fichierConstructions, n, "numéros non croissants");
    precedent = numero;
    auto w = rorur::DepuisUtf8(c[1]);
    if (!w || w->empty() || w->size() > kTexteMax)
      Echec(fichierConstructions, n, "texte invalide (1 à 32 caractères Windows-1252)");
    connue[static_cast<std::size_t>(numero)] = true;
    out << "    {" << numero << ", " << Litteral(*w) << "},\n";
    ++nbConstructions;
  }
  out << "};\n\nconst int NbConstructions = " << nbConstructions << ";\n\n"
      << "const char* const TableRections[] = {\n";
  long attendu = 1;
  for (const auto& [n, texte] : Lignes(fichierRections)) {
    auto c = Champs(texte);
    if (c.size() != 2) Echec(fichierRections, n, "2 colonnes attendues");
    if (Nombre(c[0], fichierRections, n, 65535) != attendu)
      Echec(fichierRections, n, "numéro attendu : " + std::to_string(attendu));
    const std::string& liste = c[1];
    if (liste.size() > kListeMax) Echec(fichierRections, n, "liste de plus de 100 caractères");
    std::istringstream in(liste);
    std::string item;
    while (std::getline(in, item, ';')) {
      long numero = Nombre(item, fichierRections, n, 999);
      if (numero != 1 && !connue[static_cast<std::size_t>(numero)])
        Echec(fichierRections, n, "construction inconnue : " + item);
    }
    out << "    " << Litteral(liste) << ",\n";
    ++attendu;
  }
  if (attendu == 1) out << "    \"\",\n";  // an array may not be empty
  out << "};\n\nconst int NbRections = " << attendu - 1 << ";\n\n}  // namespace rorur\n";
  return Ecrire(sortie, out.str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "emplois") return Emplois(argv[2], argv[3]);
  if (argc == 5 && std::string(argv[1]) == "rections") return Rections(argv[2], argv[3], argv[4]);
  std::cerr << "usage : gentables emplois <emplois.tsv> <sortie.cpp>\n"
               "        gentables rections <constructions.tsv> <rections.tsv> <sortie.cpp>\n";
  return 2;
}
