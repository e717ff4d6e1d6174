/*
 * Checks a verb typed by the learner and resolves it in the lexicon. ControlerTexteTape puts text
 * typed outside the box under the box's rules. VerifierSaisie normalises the text through
 * NormaliserSaisie, which turns a reflexive prefix into a pronominal candidate. It then stops at
 * the first failed check with one of the messages below and resolves the infinitive by trying, in
 * turn, the clicked entry, the candidate, the plain infinitive and a reflexive entry from
 * ChercherPronominal. ChoixMorphologie gives the two items for verbs conjugated two ways.
 */
#include "consultation/Validation.h"

#include <algorithm>

#include "consultation/Selection.h"
#include "core/Cp1252.h"

namespace rorur {

const std::string_view MsgChoisirVerbe = "Vous devez choisir un verbe";
const std::string_view MsgMalSaisi = "Ce verbe n'est pas correctement saisi";
const std::string_view MsgPasUnVerbe = "Ce n'est probablement pas un verbe";
const std::string_view MsgTerminaison = "Un verbe se termine généralement par : \r er\r ir\r ïr\r re"_w;
const std::string_view MsgHorsListe = "Ce type de verbe doit appartenir à la liste"_w;
const std::string_view MsgPasPronominal = "Ce verbe ne se conjugue pas \rà la voix pronominale"_w;
const std::string_view MsgTropLong = "Ce verbe est trop long (25 caractères au plus)"_w;
const std::string_view MsgCaracteres = "Le verbe contient des caractères que le programme ne connaît pas"_w;
const std::string_view MsgPasDansLaListe = "Ce verbe n'est pas dans la liste";
const std::string_view MsgConjuguerRegulier = "Le conjuguer comme un verbe régulier du premier groupe ?"_w;

namespace {

// Only the prefix of `s` is lower-cased, so `debut` must be given in lower case: Commence("Se
// lever", "se ") holds.
bool Commence(std::string_view s, std::string_view debut) {
  return s.size() >= debut.size() && MinusculesCp1252(s.substr(0, debut.size())) == debut;
}
std::size_t Compte(std::string_view s, char c) {
  return static_cast<std::size_t>(std::count(s.begin(), s.end(), c));
}
bool Contient(std::string_view s, std::string_view x) { return s.find(x) != std::string_view::npos; }

}  // namespace

TTexteTape ControlerTexteTape(std::string_view texte) {
  TTexteTape r;
  std::string s;
  for (char ch : MinusculesCp1252(texte)) {
    // The tab and the typographic apostrophe are mapped before the acceptance test, so they are
    // kept as a blank and an apostrophe instead of refusing the text; a backspace refuses it
    // outright.
    if (ch == '\t') ch = ' ';
    if (ch == '\x92') ch = '\'';
    if (ch == '\b' || !CaractereSaisiAccepte(static_cast<unsigned char>(ch))) {
      r.Message = std::string(MsgCaracteres);
      return r;
    }
    // Leading blanks and every blank after another are skipped, and the one trailing blank left is
    // dropped below, so "  aimer  " is measured as "aimer", 5 characters.
    if (ch == ' ' && (s.empty() || s.back() == ' ')) continue;
    s.push_back(ch);
  }
  if (!s.empty() && s.back() == ' ') s.pop_back();
  if (static_cast<int>(s.size()) > LongueurMaxSaisie) {
    r.Message = std::string(MsgTropLong);
    return r;
  }
  r.Ok = true;
  r.Texte = std::move(s);
  return r;
}

TNormalisation NormaliserSaisie(std::string_view texte) {
  TNormalisation n;
  // Blanks trimmed and runs of blanks reduced to one; a typographic
  // apostrophe counts as the plain one.
  std::string s;
  for (char ch : Rogner(texte)) {
    if (ch == '\t') ch = ' ';
    if (ch == '\x92') ch = '\'';
    if (ch == ' ' && !s.empty() && s.back() == ' ') continue;
    s.push_back(ch);
  }
  // The prefix is matched regardless of case, but the rest keeps its case: "se lever" gives s
  // "lever" and candidate "lever (se)".
  if (Commence(s, "se ")) {
    s = std::string(Rogner(std::string_view(s).substr(3)));
    n.Voix = vPronominale;
    n.c = s + " (se)";
  } else if (Commence(s, "s'")) {
    s = std::string(Rogner(std::string_view(s).substr(2)));
    n.Voix = vPronominale;
    n.c = s + " (s')";
  }
  n.s = s;
  const bool blanc = Contient(s, " ");
  const std::size_t apostrophes = Compte(s, '\'');
  const std::size_t tirets = Compte(s, '-');
  // Accepted are a word with no blank, apostrophe or hyphen; a single apostrophe only after
  // "entr'"; "en aller" (what "s'en aller" leaves), read as pronominal aller; otherwise one word
  // with at most two single hyphens, none leading.
  if (!blanc && apostrophes == 0 && tirets == 0) {
    n.Ok = true;
  } else if (!blanc && apostrophes == 1 && Commence(s, "entr'")) {
    n.Ok = true;
  } else if (s == "en aller") {
    n.s = "aller";
    n.Voix = vPronominale;
    n.Ok = true;
  } else {
    n.Ok = !Contient(s, "--") && !Commence(s, "-") && tirets < 3 && apostrophes == 0 && !blanc;
  }
  return n;
}

std::string ChercherPronominal(std::string_view s, const TLexique& lexique) {
  // A vowel-initial infinitive takes "(s')" and any other takes "(se)". An infinitive beginning
  // with h gets a second try with "(s')", so both spellings of its reflexive entry are looked up.
  std::string c = std::string(s) + ((!s.empty() && EstVoyelle(s[0])) ? " (s')" : " (se)");
  if (lexique.VerbeExiste(c)) return c;
  if (!s.empty() && s[0] == 'h') {
    c = std::string(s) + " (s')";
    if (lexique.VerbeExiste(c)) return c;
  }
  return {};
}

TVerification VerifierSaisie(std::string_view texte, const TLexique& lexique, std::string_view verbeDeListe) {
  TVerification v;
  // The refusal returns a copy of v that keeps Voix and HorsLexique as already set.
  auto echec = [&](std::string_view m) {
    v.Ok = false;
    v.Message = std::string(m);
    return v;
  };
  if (Rogner(texte).empty()) return echec(MsgChoisirVerbe);
  TNormalisation n = NormaliserSaisie(texte);
  v.Voix = n.Voix;
  if (!n.Ok) {
    // "s'en aler": of the verbs taken with "en", the lexicon holds only aller.
    v.HorsLexique = n.Voix == vPronominale && Commence(n.s, "en ") && n.s.find(' ', 3) == std::string::npos;
    return echec(MsgMalSaisi);
  }
  std::string s = n.s;
  const std::string& c = n.c;
  if (s.size() < 4) return echec(MsgPasUnVerbe);
  if (!FinInfinitive(s)) {
    v.HorsLexique = true;
    return echec(MsgTerminaison);
  }

  // Resolution: the first rule that matches wins.
  bool resolu = false;
  // Each later step runs only while the verb is unresolved, in this order: the clicked entry when
  // it equals the candidate, then the candidate, then the plain infinitive.
  if (!c.empty() && !verbeDeListe.empty() && c == verbeDeListe) {
    s = std::string(verbeDeListe);
    resolu = lexique.VerbeExiste(s);
  }
  if (!resolu && !c.empty() && lexique.VerbeExiste(c)) {
    s = c;
    resolu = true;
  }
  if (!resolu && lexique.VerbeExiste(s)) resolu = true;
  // When the candidate has no "aller", s becomes the candidate. An unknown verb typed with "se "
  // thus ends as "... (se)", and its last two characters "e)" fail the -er test below, giving
  // MsgHorsListe.
  if (!resolu && !c.empty() && !Contient(c, "aller")) {
    s = c;
    resolu = lexique.VerbeExiste(s);
  }
  // Only a text typed without a prefix is looked up as a reflexive entry, and finding one sets the
  // pronominal voice: "absenter" may resolve to "absenter (s')".
  if (!resolu && c.empty()) {
    std::string p = ChercherPronominal(s, lexique);
    if (!p.empty()) {
      v.Voix = vPronominale;
      s = p;
      resolu = true;
    }
  }
  if (!resolu) {
    v.HorsLexique = true;
    if (s.size() < 2 || MinusculesCp1252(s.substr(s.size() - 2)) != "er") return echec(MsgHorsListe);
    // An -er verb absent from the lexicon is conjugated as a regular first-group verb.
  }
  v.s = s;
  v.Verbe = lexique.ChercheVerbe(s);
  const auto& e = v.Verbe.VbEmploi;
  // A pronominal request is refused only for an impersonal verb lacking the vous person, or for an
  // intransitive or StSansPronominal one. Aller and essentially pronominal verbs pass, and any
  // other verb is accepted.
  if (v.Voix == vPronominale) {
    if (AdmetPronominal(v.Verbe)) {
      v.Ok = true;
      return v;
    }
    // A transitive verb without a pronominal use ("je me raffole", "je m'ai")
    // is refused like an intransitive one.
    const bool impersonnelSansVous = (e.VbStatut & StImpersonnel) && !ContientPersonne(e.VbPersonne, pVous);
    if ((impersonnelSansVous || (e.VbStatut & (StIntransitif | StSansPronominal))) && s != "aller" &&
        !(e.VbStatut & StEssPronominal))
      return echec(MsgPasPronominal);
  }
  if (e.VbStatut & StEssPronominal) v.Voix = vPronominale;
  v.Ok = true;
  return v;
}

TChoixMorphologie ChoixMorphologie(const TInfoVerbe& verbe) {
  const auto nom = verbe.VbNom.Vue();
  // The items depend on the engine model of the verb's type, and for one model on the infinitive
  // itself; any other model gets an empty pair.
  switch (ModeleMoteur(verbe.VbEmploi.VbType)) {
    case 7: return {"1- forme en ..ai..", "2- forme en ..ay.."};
    case 22: return {"1- Orner de fleurs (fleur-)", "2- Prospérer (alternance fleur/flor)"_w};
    case 27:
      if (nom == "sortir") return {"1- Sortir : quitter", "2- Sortir : obtenir"};
      if (nom == "ressortir") return {"1- Sortir à nouveau"_w, "2- Etre du ressort de"};
      if (nom == "repartir") return {"1- Répondre rapidement"_w, "2- Partir à nouveau"_w};
      return {"1- S'en aller", "2- Partager"};
    case 35: return {"1- Saillir : faire saillie", "2- Saillir : s'accoupler"};
    case 50: return {"1- forme en ..soi..", "2- forme en ..sied.."};
    case 54: return {"1- forme en ..choi..", "2- forme en ..cher.."};
    case 87: return {"1- forme en ouï.."_w, "2- forme en oy.."};
    case 92: return {"1- Désinences du 3° groupe"_w, "2- Désinences du 2° groupe"_w};
    default: return {};
  }
}

}  // namespace rorur
