// "rorur-cli corriger": the diagnosis of the conjugation exercise for a typed
// answer to one question (verb, tense, person), or for a batch of questions.
// Exit status: 0 every answer was accepted, 1 at least one was not (or its
// question could not be asked), 2 a usage error, 3 the lexicon could not be
// loaded.
#include "Arguments.h"
#include "Sortie.h"
#include "VoixTapee.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

#include "consultation/Validation.h"
#include "core/Cp1252.h"
#include "engine/DataCnj.h"
#include "engine/FlechirVb.h"
#include "exercises/ExConjugaison.h"
#include "lexicon/LstVerbe.h"

namespace rorur::cli {

namespace {

constexpr std::string_view kResume =
    "  rorur-cli corriger [options] VERBE TEMPS PERSONNE RÉPONSE\n"
    "                                         corrige une réponse à l'exercice de conjugaison (« - » lit\n"
    "                                         une question par ligne : les quatre champs séparés par des "
    "tabulations)\n";

constexpr std::string_view kDetails = R"(Options de « corriger » :
  --voix active|passive|pronominale
  --auxiliaire avoir|etre     (verbes qui se conjuguent avec l'un ou l'autre)
  --feminin                   pronoms féminins (elle, elles)
  --rectifications            orthographe rectifiée de 1990
  --lexique CHEMIN            lit un autre fichier de données
TEMPS (0 à 20) et PERSONNE (colonne 0 à 5) se numérotent comme dans le format tsv de
« conjuguer ». Le diagnostic s'écrit tel que l'exercice l'affiche (« Tout est juste. »,
« Vous avez oublié d'élider le pronom. ») ; quand le programme reconnaît l'erreur, une ligne
l'explique (« C'est le futur simple ; on demande le conditionnel présent. »). Toute réponse
juste est acceptée : l'autre conjugaison d'un verbe qui en a deux (je paye, je paie), une
variante (je puis), l'une ou l'autre orthographe (une ligne dit laquelle a été écrite),
l'apostrophe typographique, un point final ; les majuscules se lisent en minuscules.
En lot (« - »), chaque question donne une ligne : le diagnostic, puis, s'il y en a une,
une tabulation et l'explication.
Code de sortie 0 quand la réponse est acceptée, 1 sinon.
)";

struct TOptions {
  std::optional<TVoix> voix;
  std::optional<TAuxiliaire> auxiliaire;
  bool feminin = false;
  bool rectifications = false;
  std::string lexique;
  std::vector<std::string> positionnels;
};

constexpr std::string_view kMsgCaracteres =
    "Le verbe contient des caractères que le programme ne connaît pas"_w;

// A number from `premier` to `dernier` written in decimal digits.
std::optional<int> Nombre(std::string_view s, int premier, int dernier) {
  if (s.empty() || s.size() > 2) return std::nullopt;
  int n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < premier || n > dernier) return std::nullopt;
  return n;
}

class TCorrecteur {
 public:
  TCorrecteur(const TLexique& lexique, const TOptions& o, TSortie& sortie, std::ostream& erreurs)
      : lexique_(lexique), o_(o), out_(sortie), err_(erreurs) {}

  bool Lot = false;  // questions read from the input, one per line

  // One question (UTF-8 texts); true when the answer is accepted.
  bool Corriger(std::string_view verbeUtf8, std::string_view tempsTexte, std::string_view personneTexte,
                std::string_view reponseUtf8) {
    const auto t = Nombre(tempsTexte, 0, NbTemps - 1);
    if (!t) return Refus(verbeUtf8, "Le temps est un nombre de 0 à 20"_w);
    const auto p = Nombre(personneTexte, 0, NbPersonnes - 1);
    if (!p) return Refus(verbeUtf8, "La personne est un nombre de 0 à 5"_w);
    if (!Preparer(verbeUtf8, static_cast<TTemps>(*t), static_cast<TPersonne>(*p))) return false;
    // A character that the program does not know stays a wrong character.
    const TCorrection c = correcteur_.Corriger(DepuisUtf8Approche(reponseUtf8));
    out_.W(c.Message);
    // A batch keeps one line per question: the explanation after a tab.
    if (!c.Explication.empty()) out_.Car(Lot ? '\t' : '\n').W(c.Explication);
    out_.Car('\n');
    return c.Juste;
  }

 private:
  bool Refus(std::string_view verbeUtf8, std::string_view message) {
    // A batch keeps one line of output per question.
    if (Lot) out_.W(message).Car('.').Car('\n');
    out_.Vider();
    err_ << Visible(verbeUtf8) << " : " << VersUtf8(message) << ".\n";
    return false;
  }

  // Conjugates the verb as asked and prepares the correction of the cell.
  bool Preparer(std::string_view verbeUtf8, TTemps t, TPersonne p) {
    const auto tape = DepuisUtf8(verbeUtf8);
    if (!tape) return Refus(verbeUtf8, kMsgCaracteres);
    // The rules of the box where a verb is typed: length, characters, case.
    const TTexteTape tt = ControlerTexteTape(*tape);
    if (!tt.Ok) return Refus(verbeUtf8, tt.Message);
    TVerification v = VerifierSaisie(tt.Texte, lexique_);
    if (!v.Ok) return Refus(verbeUtf8, v.Message);
    if (o_.voix == vPronominale && v.Voix != vPronominale) {
      // As if typed after "se " (or "s'" before a vowel or a mute h).
      const std::string nom(Rogner(tt.Texte));
      const bool elide = VerbeElide(nom, v.Verbe.VbEmploi.VbStatut);
      v = VerifierSaisie((elide ? "s'" : "se ") + nom, lexique_);
      if (!v.Ok) return Refus(verbeUtf8, v.Message);
    }
    TRequeteCnj r;
    r.Verbe = v.Verbe;
    r.Voix = v.Voix;
    r.Feminin = o_.feminin;
    r.Rectifications = o_.rectifications;
    const std::string_view refus = ChoisirVoixEtAuxiliaire(r, o_.voix, o_.auxiliaire);
    if (!refus.empty()) return Refus(verbeUtf8, refus);

    TQuestionCnj q;
    q.Verbe = VerbeDeRequete(r);
    q.Voix = r.Voix;
    q.Temps = t;
    q.Personne = p;
    q.GenrePronom = o_.feminin ? 3 : 0;
    q.NouvOrtho = o_.rectifications;
    if (!correcteur_.Preparer(q, lexique_.InfoEtre(), &lexique_))
      return Refus(verbeUtf8, "Cette forme n'existe pas");
    return true;
  }

  const TLexique& lexique_;
  const TOptions& o_;
  TSortie& out_;
  std::ostream& err_;
  TCorrecteurCnj correcteur_;
};

// The four fields of a line "VERBE<TAB>TEMPS<TAB>PERSONNE<TAB>RÉPONSE".
std::vector<std::string_view> Champs(std::string_view ligne) {
  std::vector<std::string_view> r;
  for (std::size_t debut = 0;;) {
    const auto tab = ligne.find('\t', debut);
    if (tab == std::string_view::npos || r.size() == 3) {
      r.push_back(ligne.substr(debut));
      return r;
    }
    r.push_back(ligne.substr(debut, tab - debut));
    debut = tab + 1;
  }
}

int Corriger(TArguments& a, const TFlux& flux) {
  auto& [entree, sortie, erreurs] = flux;
  TOptions o;
  OptionLexique(a, o.lexique);
  OptionVoix(a, o.voix);
  OptionAuxiliaire(a, o.auxiliaire);
  a.Drapeau({"--feminin", "--féminin"}, o.feminin);
  a.Drapeau({"--rectifications"}, o.rectifications);
  a.Positionnels([&](const std::string& x) {
    o.positionnels.push_back(x);
    // The answer may begin with a hyphen; after three fields everything is the answer.
    if (o.positionnels.size() >= 3) a.TiretsPositionnels();
    return std::string();
  });
  if (const auto fin = a.Lire(sortie, erreurs)) return *fin;
  const bool lot = o.positionnels.size() == 1 && o.positionnels[0] == "-";
  if (!lot && o.positionnels.size() != 4)
    return ErreurUsage(
        erreurs, "indiquez VERBE TEMPS PERSONNE RÉPONSE, ou « - » pour les lire sur l'entrée standard.");

  TLexique lexique;
  if (!ChargerLexique(lexique, o.lexique, erreurs)) return 3;
  TSortie out(sortie);
  TCorrecteur correcteur(lexique, o, out, erreurs);
  if (!lot) {
    const auto& f = o.positionnels;
    return correcteur.Corriger(f[0], f[1], f[2], f[3]) ? 0 : 1;
  }
  correcteur.Lot = true;
  bool tout = true;
  std::string ligne;
  TLignesEntree lignes(entree);
  while (lignes.Suivante(ligne)) {
    if (Rogner(ligne).empty()) continue;
    const auto f = Champs(ligne);
    if (f.size() != 4) {
      constexpr std::string_view kQuatreChamps = "quatre champs séparés par des tabulations sont attendus";
      out.Utf8(kQuatreChamps).Utf8(".\n").Vider();
      erreurs << "ligne " << lignes.Numero() << " : " << kQuatreChamps << ".\n";
      tout = false;
      continue;
    }
    tout = correcteur.Corriger(f[0], f[1], f[2], f[3]) && tout;
  }
  if (lignes.TropLongue()) {
    out.Vider();
    return lignes.ErreurLigne(erreurs);
  }
  return tout ? 0 : 1;
}

}  // namespace

extern const TCommande CommandeCorriger = {"corriger", kResume, kDetails, {}, Corriger};

}  // namespace rorur::cli
