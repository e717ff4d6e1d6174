/*
 * Puts search results into the window's Windows-1252 wording: a match's voice, mood, tense and
 * person, the message of a result code, and the count of matches left out.
 */
#include "identification/LibellesRecherche.h"

namespace rorur::ident {

namespace {

constexpr std::string_view kMsgRienTape = "Vous devez entrer au moins un mot";
constexpr std::string_view kMsgTropDeMots = "Il y a trop de mots. Vous devez entrer un, deux ou trois mots";
// The message as the program has always shown it.
constexpr std::string_view kMsgAuxInconnu = "Auxiliaire inconnu ou confusion sur le temps";
constexpr std::string_view kMsgInfructueuse =
    "Recherche infructueuse. Vérifiez ces points:\r"
    "  - rectifications de l'orthographe de 1990\r"
    "  - accent grave, aigu ou circonflexe\r"
    "  - tréma\r"
    "  - lettre double\r"
    "  - confusion c/ç/qu  ou  g/ge/j\r"
    "  - accord ou non du participe passé\r"
    "  - auxiliaire être ou avoir"_w;
constexpr std::string_view kMsgPassifAvecAvoir =
    "Confusion entre les auxiliaires être et avoir ou accord erroné du participe passé"_w;
constexpr std::string_view kMsgPassifPremierMot =
    "A la voix passive et aux temps composés le 1° mot est le verbe avoir conjugué aux temps simples"_w;
constexpr std::string_view kMsgPassifSecondMot =
    "A la voix passive et aux temps composés le 2° mot est le participe passé du verbe être"_w;

}  // namespace

std::string LibelleDesinence(const TInfoDesinence& d) {
  const auto& tm = LibTempsMode[d.Tmp];
  std::string s(LibVoixTitre[d.Vox]);
  s += ' ';
  s += tm.Mode;
  s += ' ';
  s += tm.Temps;
  // Personal moods name the person. The past participle, whose Prs holds its agreement form, names
  // gender and number instead. Other non-personal rows end after the tense.
  if (EstModePersonnel(d.Tmp)) {
    s += " à la "_w;
    s += LibPersonne(d.Prs);
  } else if (d.Tmp == TpParPas && d.Prs <= 3) {
    s += " au ";
    s += LibGenres[(d.Prs == 1 || d.Prs == 3) ? gFeminin : gMasculin];
    s += '-';
    s += LibNombres[d.Prs >= 2 ? 1 : 0];
  }
  return s;
}

// The views refer to constants with static storage, so they stay valid after the call; 0 and
// unknown codes reach the default, an empty view.
std::string_view MessageRecherche(int code) {
  switch (code) {
    case RechRienTape: return kMsgRienTape;
    case RechTropDeMots: return kMsgTropDeMots;
    case RechAuxInconnu: return kMsgAuxInconnu;
    case RechInfructueuse: return kMsgInfructueuse;
    case RechPassifAvecAvoir: return kMsgPassifAvecAvoir;
    case RechPassifPremierMot: return kMsgPassifPremierMot;
    case RechPassifSecondMot: return kMsgPassifSecondMot;
    default: return {};
  }
}

std::string LibelleNonRetenues(const TDesinence& des) {
  // Zero or a negative count gives nothing. A count of 1 takes the singular wording, and any other
  // count takes the plural wording with its number, so 4 writes "4 autres correspondances".
  if (des.NbNonRetenues <= 0) return {};
  if (des.NbNonRetenues == 1) return "\x85 et 1 autre correspondance";
  return "\x85 et " + std::to_string(des.NbNonRetenues) + " autres correspondances";
}

}  // namespace rorur::ident
