// The one option parser of rorur-cli.  A command declares its options on the
// TArguments it is given, then calls Lire(): the parser answers --help and -h
// with the command's own help, and refuses an unknown option or a missing
// value with the same French messages for every command.
//
// Adding a command:
//   1. write cli/MaCommande.cpp: a function `int MaCommande(TArguments&, const
//      TFlux&)` that declares its options, calls Lire() and does its work, and
//      its entry `extern const TCommande CommandeMaCommande = {...}` (name,
//      line of the general help, help text, function);
//   2. name that entry in the table of Commandes.cpp (one line, in the order
//      of the general help) and its file in cli/CMakeLists.txt.
// Adding an option is one call in the command's function: Drapeau for a
// switch, Valeur for an option followed by a value, Choix for a value among
// named ones; the options several commands share (--lexique, --voix,
// --auxiliaire) have their own function below.
#pragma once

#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Globals.h"

namespace rorur::cli {

// The streams of one run.
struct TFlux {
  std::istream& entree;
  std::ostream& sortie;
  std::ostream& erreurs;
};

class TArguments;

// One command of rorur-cli.
struct TCommande {
  std::string_view nom;
  // Its lines in the list of commands of "rorur-cli --help".
  std::string_view resume;
  // Its paragraphs in "rorur-cli --help", which its own help repeats after
  // its lines; empty when only its own help describes it.
  std::string_view details;
  // "rorur-cli NOM --help", when not made of the lines and the paragraphs.
  std::string_view aide;
  int (*executer)(TArguments& arguments, const TFlux& flux);
};

class TArguments {
 public:
  // What an option does with its value (UTF-8): "" when it is taken, else
  // the French message of the usage error, full stop included.
  using TAction = std::function<std::string(const std::string& valeur)>;

  TArguments(std::string_view commande, std::string aide, std::vector<std::string> arguments);

  // A switch; every spelling given names it ("--feminin", "--féminin").
  void Drapeau(std::initializer_list<std::string_view> noms, bool& cible);
  void Drapeau(std::initializer_list<std::string_view> noms, std::function<std::string()> action);
  // An option followed by its value; `manque` is the message when nothing follows.
  void Valeur(std::initializer_list<std::string_view> noms, std::string manque, std::string& cible);
  void Valeur(std::initializer_list<std::string_view> noms, std::string manque, TAction action);
  // A value among named ones (each spelling with what it sets); another value
  // is refused as "`inconnu` : « valeur » (`attendus`).".
  template <class T>
  void Choix(std::initializer_list<std::string_view> noms, std::string manque, std::string inconnu,
             std::string attendus, std::initializer_list<std::pair<std::string_view, T>> valeurs, T& cible) {
    std::vector<std::pair<std::string, T>> v;
    for (const auto& [nom, valeur] : valeurs) v.emplace_back(std::string(nom), valeur);
    Valeur(noms, std::move(manque),
           [v = std::move(v), &cible, inconnu = std::move(inconnu),
            attendus = std::move(attendus)](const std::string& valeur) -> std::string {
             for (const auto& [nom, x] : v)
               if (nom == valeur) {
                 cible = x;
                 return {};
               }
             return inconnu + " : « " + valeur + " » (" + attendus + ").";
           });
  }

  // What is not an option, in order ("-" included).  A command that takes
  // none refuses them as unknown options.
  void Positionnels(TAction action) { positionnel_ = std::move(action); }
  // From now on, an argument that begins with a hyphen and names no option is
  // given to Positionnels (an answer such as "-aime").
  void TiretsPositionnels() { tiretsPositionnels_ = true; }
  // Unknown options are refused without the command's name.
  void OptionInconnueSansNom() { sansNom_ = true; }
  // The message of an unknown option.
  std::string OptionInconnue(const std::string& argument) const;

  // Reads the arguments in order: nullopt when the command is to run; else
  // its exit status, after printing the help (0) or a usage error (CodeUsage).
  std::optional<int> Lire(std::ostream& sortie, std::ostream& erreurs);

 private:
  struct TOption {
    std::vector<std::string> noms;
    bool avecValeur;
    std::string manque;
    TAction action;
  };
  const TOption* Trouver(std::string_view argument) const;

  std::string commande_;
  std::string aide_;
  std::vector<std::string> arguments_;
  std::vector<TOption> options_;
  TAction positionnel_;
  bool tiretsPositionnels_ = false;
  bool sansNom_ = false;
};

// Options shared by several commands.
void OptionLexique(TArguments& a, std::string& chemin);                 // --lexique CHEMIN
void OptionVoix(TArguments& a, std::optional<TVoix>& voix);             // --voix active|passive|pronominale
void OptionAuxiliaire(TArguments& a, std::optional<TAuxiliaire>& aux);  // --auxiliaire avoir|etre

}  // namespace rorur::cli
