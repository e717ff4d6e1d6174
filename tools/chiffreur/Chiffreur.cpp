// The encoder of the verb data file.
//
//   rorur-chiffreur chiffrer LEXIQUE.tsv vorav00.dat
//       A plain lexicon (UTF-8, one verb per line: model, usage row and
//       infinitive separated by tabs, then optionally the usage rank, the
//       class 0-2 and the crude mark 0-1; '#' starts a comment) in, the
//       enciphered data file out, in the current format with its CRC.
//   rorur-chiffreur brut LIGNES.txt vorav00.dat
//       Enciphers every line as it stands (UTF-8 in), without any check nor
//       header or CRC, as a file of version 1: for test files that the
//       loader must refuse, and for older files.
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
#include "lexicon/FormatDonnees.h"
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

int Ecrire(const std::string& chemin, const std::vector<std::string>& lignes1252, int version) {
  std::size_t fautive = 0;
  const auto sortie = ComposerDonnees(lignes1252, version, &fautive);
  if (!sortie) {
    std::cerr << "Ligne " << fautive + 1 << " : caractère impossible à chiffrer\n";
    return 1;
  }
  std::ofstream out(chemin, std::ios::binary);
  out << *sortie;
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
    std::vector<std::string> champs;
    std::istringstream in(texte);
    for (std::string c; std::getline(in, c, '\t');) champs.push_back(c);
    if (champs.size() != 3 && champs.size() != 6) {
      std::cerr << entree << ":" << n << ": trois ou six colonnes attendues\n";
      return 1;
    }
    auto entier = [](const std::string& t) {
      if (t.empty() || t.size() > 6 || t.find_first_not_of("0123456789") != std::string::npos) return -1;
      return std::stoi(t);
    };
    const int m = entier(champs[0]), e = entier(champs[1]);
    auto inf = DepuisUtf8(champs[2]);
    if (m < 0 || m > 255 || e < 0 || e >= NbLignesEmplois || e > 9999) {
      std::cerr << entree << ":" << n << ": modèle ou emploi invalide\n";
      return 1;
    }
    if (!inf || inf->empty() || inf->size() > 25) {
      std::cerr << entree << ":" << n << ": infinitif invalide (1 à 25 caractères Windows-1252)\n";
      return 1;
    }
    int rang = 0, classe = 0, grossier = 0;
    if (champs.size() == 6) {
      rang = entier(champs[3]);
      classe = entier(champs[4]);
      grossier = entier(champs[5]);
      if (rang < 0 || rang > 65535 || classe < 0 || classe > 2 || grossier < 0 || grossier > 1) {
        std::cerr << entree << ":" << n << ": rang (0 à 65535), classe (0 à 2) ou marque (0 ou 1) invalide\n";
        return 1;
      }
    }
    formees.push_back(LigneVerbe(m, e, *inf, rang, classe, grossier != 0));
  }
  return Ecrire(sortie, formees, VersionDonnees);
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
  return Ecrire(sortie, formees, 1);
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
  const TDecoupageDonnees d = DecouperDonnees(texte);
  if (!d.Intact) {
    std::cerr << chemin << " : fichier endommagé (somme de contrôle)\n";
    return 1;
  }
  if (d.Version >= 2) std::cout << "# format " << d.Version << '\n';
  TGenerateur g(GraineChiffre);
  std::string ligne;
  auto sortir = [&] {
    if (ligne.empty()) return;
    TLexique::DecrypteLigne(ligne.data(), static_cast<int>(ligne.size()), g);
    std::string_view l = ligne;
    if (d.Version >= 2 && l.substr(0, 3) == "000") {
      ligne.clear();  // the header
      return;
    }
    if (l.size() >= 7) {
      std::string reste = VersUtf8(l.substr(7));
      // Version 2 ends the infinitive with the rank and "CG": the class and
      // the crude mark get a column each, as "chiffrer" reads them.
      if (d.Version >= 2 && reste.size() >= 3 && reste[reste.size() - 3] == '\t')
        reste.insert(reste.size() - 1, 1, '\t');
      std::cout << VersUtf8(l.substr(0, 3)) << '\t' << VersUtf8(l.substr(3, 4)) << '\t' << reste << '\n';
    } else {
      std::cout << VersUtf8(l) << '\n';
    }
    ligne.clear();
  };
  bool dans = false;
  for (char c : d.Lignes) {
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
