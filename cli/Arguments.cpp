/*
 * Command-line option parsing for the tool. A command first declares its options, each one stored
 * as a record holding its names, whether a value follows, the message used when that value is
 * missing, and an action. Lire then walks the arguments once, in order, and sends each one to a
 * matching option, to the handler for positional arguments, or to a refusal. An action returns an
 * empty string when it accepts its input and a French message otherwise; the first message stops
 * the reading. The overloads that take a target wrap it in an action that always accepts.
 */
#include "Arguments.h"
#include "Sortie.h"

#include <algorithm>
#include <ostream>

namespace rorur::cli {

TArguments::TArguments(std::string_view commande, std::string aide, std::vector<std::string> arguments)
    : commande_(commande), aide_(std::move(aide)), arguments_(std::move(arguments)) {}

// A flag only ever sets its target to true, so the target must start out false.
void TArguments::Drapeau(std::initializer_list<std::string_view> noms, bool& cible) {
  Drapeau(noms, [&cible] {
    cible = true;
    return std::string();
  });
}

void TArguments::Drapeau(std::initializer_list<std::string_view> noms, std::function<std::string()> action) {
  options_.push_back(
      {{noms.begin(), noms.end()}, false, {}, [action = std::move(action)](const std::string&) {
         return action();
       }});
}

void TArguments::Valeur(std::initializer_list<std::string_view> noms, std::string manque,
                        std::string& cible) {
  // A repeated option overwrites its target: "--lexique a --lexique b" leaves b.
  Valeur(noms, std::move(manque), [&cible](const std::string& v) {
    cible = v;
    return std::string();
  });
}

void TArguments::Valeur(std::initializer_list<std::string_view> noms, std::string manque, TAction action) {
  options_.push_back({{noms.begin(), noms.end()}, true, std::move(manque), std::move(action)});
}

std::string TArguments::OptionInconnue(const std::string& argument) const {
  if (sansNom_) return "option inconnue : « " + argument + " ».";
  return "option inconnue pour « " + commande_ + " » : « " + argument + " ».";
}

// A linear scan in declaration order; if a name is declared twice, the first option declared with
// it wins.
const TArguments::TOption* TArguments::Trouver(std::string_view argument) const {
  for (const auto& o : options_)
    if (std::find(o.noms.begin(), o.noms.end(), argument) != o.noms.end()) return &o;
  return nullptr;
}

std::optional<int> TArguments::Lire(std::ostream& sortie, std::ostream& erreurs) {
  for (std::size_t i = 0; i < arguments_.size(); ++i) {
    const std::string& x = arguments_[i];
    // Checked before anything else, but only when the argument is reached: an earlier error
    // returns first, and "--lexique --help" takes --help as the path.
    if (x == "--help" || x == "-h") {
      sortie << aide_;
      return 0;
    }
    std::string erreur;
    if (const TOption* o = Trouver(x)) {
      if (!o->avecValeur) {
        erreur = o->action({});
      } else if (i + 1 >= arguments_.size()) {
        erreur = o->manque;
      } else {
        // The next argument is always taken as the value, even when it begins with a hyphen:
        // "--voix --feminin" is refused as an unknown voice.
        erreur = o->action(arguments_[++i]);
      }
    } else if (!positionnel_ || (x.size() > 1 && x[0] == '-' && !tiretsPositionnels_)) {
      erreur = OptionInconnue(x);
    } else {
      erreur = positionnel_(x);
    }
    // The first refused argument ends the reading, and every argument after it is ignored.
    if (!erreur.empty()) return ErreurUsage(erreurs, erreur);
  }
  return std::nullopt;
}

void OptionLexique(TArguments& a, std::string& chemin) {
  a.Valeur({"--lexique"}, "--lexique demande un chemin.", chemin);
}

void OptionVoix(TArguments& a, std::optional<TVoix>& voix) {
  a.Choix<std::optional<TVoix>>({"--voix"}, "--voix demande active, passive ou pronominale.", "voix inconnue",
                                "active, passive ou pronominale",
                                {{"active", vActive}, {"passive", vPassive}, {"pronominale", vPronominale}},
                                voix);
}

void OptionAuxiliaire(TArguments& a, std::optional<TAuxiliaire>& aux) {
  // Both spellings, "etre" and "être", select the same auxiliary.
  a.Choix<std::optional<TAuxiliaire>>({"--auxiliaire"}, "--auxiliaire demande avoir ou etre.",
                                      "auxiliaire inconnu", "avoir ou etre",
                                      {{"avoir", auxAvoir}, {"etre", auxEtre}, {"être", auxEtre}}, aux);
}

}  // namespace rorur::cli
