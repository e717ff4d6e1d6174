// The encoder of the verb data file.
//
//   rorur-chiffreur chiffrer LEXIQUE.tsv vorav00.dat
//       A plain lexicon (UTF-8, one verb per line: model, usage row and
//       infinitive separated by tabs; '#' starts a comment) in, the
//       enciphered data file out.
//   rorur-chiffreur brut LIGNES.txt vorav00.dat
//       Enciphers every line as it stands (UTF-8 in), without any check: for
//       test files that the loader must refuse.
//   rorur-chiffreur dechiffrer vorav00.dat
//       Prints the data file as a plain lexicon, as the program reads it.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Cp1252.h"
#include "lexicon/Chiffre.h"
#include "lexicon/Emplois.h"
#include "lexicon/LstVerbe.h"

using namespace rorur;

namespace {

int Usage() {
  std::cerr << "usage : rorur-chiffreur chiffrer LEXIQUE.tsv SORTIE.dat\n"
               "        rorur-chiffreur brut LIGNES.txt SORTIE.dat\n"
               "        rorur-chiffreur dechiffrer FICHIER.dat\n";
  return 2;
}

bool LireLignes(const std::string& chemin, std::vector<std::string>& lignes) {
  std::ifstream in(chemin, std::ios::binary);
  if (!in) {
    std::cerr << "Impossible de lire " << chemin << "\n";
    return false;
  }
  std::string l;
  while (std::getline(in, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lignes.push_back(l);
  }
  return true;
}

int Ecrire(const std::string& chemin, const std::vector<std::string>& lignes1252) {
  TGenerateur g(GraineChiffre);
  std::string sortie;
  for (std::size_t i = 0; i < lignes1252.size(); ++i) {
    std::string l = lignes1252[i];
    if (!ChiffrerLigne(l, g)) {
      std::cerr << "Ligne " << i + 1 << " : caractère impossible à chiffrer\n";
      return 1;
    }
    sortie += l;
    sortie += "\r\n";
  }
  std::ofstream out(chemin, std::ios::binary);
  out << sortie;
  if (!out) {
    std::cerr << "Impossible d'écrire " << chemin << "\n";
    return 1;
  }
  return 0;
}

int Chiffrer(const std::string& entree, const std::string& sortie) {
  std::vector<std::string> lignes, formees;
  if (!LireLignes(entree, lignes)) return 1;
  int n = 0;
  for (const auto& texte : lignes) {
    ++n;
    if (texte.empty() || texte[0] == '#') continue;
    std::istringstream in(texte);
    std::string modele, emploi, infinitif;
    if (!std::getline(in, modele, '\t') || !std::getline(in, emploi, '\t') || !std::getline(in, infinitif)) {
      std::cerr << entree << ":" << n << ": trois colonnes attendues\n";
      return 1;
    }
    int m = -1, e = -1;
    try {
      m = std::stoi(modele);
      e = std::stoi(emploi);
    } catch (...) {
    }
    auto inf = DepuisUtf8(infinitif);
    if (m < 0 || m > 255 || e < 0 || e >= NbLignesEmplois || e > 9999) {
      std::cerr << entree << ":" << n << ": modèle ou emploi invalide\n";
      return 1;
    }
    if (!inf || inf->empty() || inf->size() > 25) {
      std::cerr << entree << ":" << n << ": infinitif invalide (1 à 25 caractères Windows-1252)\n";
      return 1;
    }
    char tete[16];
    std::snprintf(tete, sizeof tete, "%03d%04d", m, e);
    formees.push_back(tete + *inf);
  }
  return Ecrire(sortie, formees);
}

int Brut(const std::string& entree, const std::string& sortie) {
  std::vector<std::string> lignes, formees;
  if (!LireLignes(entree, lignes)) return 1;
  for (const auto& l : lignes) {
    auto c = DepuisUtf8(l);
    if (!c) {
      std::cerr << "Ligne non convertible : " << l << "\n";
      return 1;
    }
    formees.push_back(*c);
  }
  return Ecrire(sortie, formees);
}

int Dechiffrer(const std::string& chemin) {
  std::ifstream in(chemin, std::ios::binary);
  if (!in) {
    std::cerr << "Impossible de lire " << chemin << "\n";
    return 1;
  }
  std::stringstream tout;
  tout << in.rdbuf();
  const std::string texte = tout.str();
  TGenerateur g(GraineChiffre);
  std::string ligne;
  auto sortir = [&] {
    if (ligne.empty()) return;
    TLexique::DecrypteLigne(ligne.data(), static_cast<int>(ligne.size()), g);
    std::string_view l = ligne;
    if (l.size() >= 7)
      std::cout << VersUtf8(l.substr(0, 3)) << '\t' << VersUtf8(l.substr(3, 4)) << '\t'
                << VersUtf8(l.substr(7)) << '\n';
    else
      std::cout << VersUtf8(l) << '\n';
    ligne.clear();
  };
  bool dans = false;
  for (char c : texte) {
    if (c == '\r' || c == '\n') {
      if (dans) sortir();
      dans = false;
      continue;
    }
    dans = true;
    if (ligne.size() < static_cast<std::size_t>(LongueurMaxLigne)) ligne.push_back(c);
  }
  if (dans) sortir();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> a(argv + 1, argv + argc);
  if (a.size() == 3 && a[0] == "chiffrer") return Chiffrer(a[1], a[2]);
  if (a.size() == 3 && a[0] == "brut") return Brut(a[1], a[2]);
  if (a.size() == 2 && a[0] == "dechiffrer") return Dechiffrer(a[1]);
  return Usage();
}
