/*
 * Corrects the identification test, where the learner names the infinitive, mood, tense and, for
 * some questions, person of a drawn conjugated form. Corriger first checks that each field is a
 * known label, returning unrecorded at the first failure. It then compares the fields with the
 * expected answer, accepting either spelling of the infinitive, another verb writing the same
 * form, and, with a person, another cell holding the same words; from there each verdict is
 * recorded. Explanations quote grille_ or the learner's verb conjugated by a separate engine. The
 * solution replaces each wrong field for two points each.
 */
#include "exercises/ExIdentification.h"

#include "consultation/Validation.h"
#include "core/Cp1252.h"
#include "exercises/AnalyseErreur.h"
#include "exercises/CorrectionCnj.h"
#include "exercises/ValidCnj.h"

namespace rorur {

namespace {

// Equal once both sides are lowered by MinusculesCp1252, so "Indicatif" matches "indicatif".
bool MemeTexte(std::string_view a, std::string_view b) { return MinusculesCp1252(a) == MinusculesCp1252(b); }

template <class Liste>
bool DansListe(const Liste& liste, std::string_view texte) {
  for (std::string_view x : liste)
    if (MemeTexte(x, texte)) return true;
  return false;
}

template <class Liste>
bool DansListeSansAccents(const Liste& liste, std::string_view texte) {
  // Used only after an exact match failed, to choose between the accents hint and the spelling
  // hint.
  const std::string s = SansAccents(texte);
  for (std::string_view x : liste)
    if (SansAccents(x) == s) return true;
  return false;
}

// The tense of a mood and tense label pair, or -1 when they are no pair.
int TempsDesLibelles(std::string_view mode, std::string_view temps) {
  for (int t = 0; t < NbTemps; ++t)
    if (MemeTexte(LibTempsMode[static_cast<std::size_t>(t)].Mode, Rogner(mode)) &&
        MemeTexte(LibTempsMode[static_cast<std::size_t>(t)].Temps, Rogner(temps)))
      return t;
  return -1;
}

std::string Ecrire(std::string_view quoi) { return std::string("Vous devez écrire "_w) + std::string(quoi); }
std::string PasCeci(std::string_view quoi) { return "Ce n'est pas " + std::string(quoi); }
std::string Verifier(bool accents) {
  // Opens with the full stop that ends the first sentence; faux adds the last one, giving "Ce
  // n'est pas un mode.", a new line, then "Vérifiez l'orthographe.".
  return accents ? std::string(".\rVérifiez le(s) accent(s)"_w) : std::string(".\rVérifiez l'orthographe"_w);
}

TReponse Rogne(const TReponse& r) {
  return {std::string(Rogner(r.RepInfinitif)), std::string(Rogner(r.RepMode)),
          std::string(Rogner(r.RepTemps)), std::string(Rogner(r.RepPersonne)),
          std::string(Rogner(r.RepVoix))};
}

// A field as the learner may end it: with a full stop.
std::string SansPoint(std::string_view s) {
  s = Rogner(s);
  while (!s.empty() && s.back() == '.') s.remove_suffix(1);
  return std::string(Rogner(s));
}

// The fields as the correction reads them: the infinitive as an answer of
// the conjugation exercise (small letters, straight apostrophes), the
// labels without a final full stop and with the program's ordinals.
TReponse Normaliser(const TReponse& r) {
  // The mood keeps its typed case; every comparison below ignores case.
  return {NormaliserReponse(Rogner(r.RepInfinitif)), SansPoint(r.RepMode),
          LibelleOrdinal(SansPoint(r.RepTemps)), LibelleOrdinal(SansPoint(r.RepPersonne)),
          std::string(Rogner(r.RepVoix))};
}

std::string Gu(std::string_view s) { return std::string("« "_w) + std::string(s) + std::string(" »"_w); }

// A grid cell as a sentence writes it: "j'aime", not "j'    aime".
std::string Phrase(std::string_view cellule) {
  std::string r;
  for (char c : CompacterEspaces(cellule))
    if (!(c == ' ' && !r.empty() && r.back() == '\'')) r.push_back(c);
  return r;
}

// The fields of an answer as the record keeps them.
std::string Joindre(const TReponse& r, bool personne) {
  // For example "aimer | indicatif | présent", with the person added only when the question asks
  // one.
  std::string s = r.RepInfinitif + " | " + r.RepMode + " | " + r.RepTemps;
  if (personne) s += " | " + r.RepPersonne;
  return s;
}

}  // namespace

std::string LibelleOrdinal(std::string_view texte) {
  const std::string t = MinusculesCp1252(Rogner(texte));
  struct TOrdinal {
    std::string_view ecrit;
    char chiffre;
  };
  // The person field drops "è": "première" typed there reads "premire".
  static const TOrdinal ordinaux[] = {
      {"1re", '1'},         {"1ère"_w, '1'},    {"1ere", '1'},       {"1er", '1'},      {"première"_w, '1'},
      {"premiere", '1'},    {"premire", '1'},   {"2e", '2'},         {"2ème"_w, '2'},   {"2eme", '2'},
      {"2me", '2'},         {"2nde", '2'},      {"deuxième"_w, '2'}, {"deuxieme", '2'}, {"deuxime", '2'},
      {"seconde", '2'},     {"3e", '3'},        {"3ème"_w, '3'},     {"3eme", '3'},     {"3me", '3'},
      {"troisième"_w, '3'}, {"troisieme", '3'}, {"troisime", '3'}};
  for (const auto& o : ordinaux) {
    const auto p = t.find(o.ecrit);
    // The ordinal must stand as a whole word with another word after it: "2e personne" qualifies,
    // but a field that holds only "2e" does not.
    if (p == std::string::npos || (p > 0 && t[p - 1] != ' ') || p + o.ecrit.size() >= t.size() ||
        t[p + o.ecrit.size()] != ' ')
      continue;
    std::string r = t;
    // "2e personne …" becomes "2° personne …", which is kept only if it equals a person or tense
    // label case aside; the label is then returned as the list writes it.
    r.replace(p, o.ecrit.size(), std::string(1, o.chiffre) + std::string("°"_w));
    for (const auto& liste : {std::vector<std::string_view>(LibPersonnes.begin(), LibPersonnes.end()),
                              std::vector<std::string_view>(LibTemps.begin(), LibTemps.end())})
      for (std::string_view l : liste)
        if (MinusculesCp1252(l) == r) return std::string(l);
  }
  // No ordinal led to a label, so the trimmed text comes back unchanged.
  return std::string(Rogner(texte));
}

std::vector<std::string_view> ListeTempsDuMode(std::string_view mode) {
  const std::string m = MinusculesCp1252(Rogner(mode));
  if (m == MinusculesCp1252(LibModes[ModeInd]))
    return {LibTemps[0], LibTemps[1], LibTemps[2], LibTemps[3],
            LibTemps[4], LibTemps[5], LibTemps[6], LibTemps[7]};
  if (m == MinusculesCp1252(LibModes[ModeSub])) return {LibTemps[0], LibTemps[1], LibTemps[8], LibTemps[5]};
  if (m == MinusculesCp1252(LibModes[ModeCnd])) return {LibTemps[0], LibTemps[9], LibTemps[10]};
  for (TMode x : {ModeImp, ModeInf, ModePar})
    if (m == MinusculesCp1252(LibModes[x])) return {LibTemps[0], LibTemps[8]};
  // An unknown mood gives an empty list, and Corriger then makes no mood-tense check.
  return {};
}

TExerciceIdentification::TExerciceIdentification(TTirage& tirage) : Cadre(tirage) {}
TExerciceIdentification::~TExerciceIdentification() = default;

std::vector<TGrille> TExerciceIdentification::Grilles(int position) {
  std::vector<TGrille> r;
  const TLexique& lexique = Cadre.Tirage().Lexique();
  // An index outside the lexicon gives no grid, so a caller must check the position before taking
  // front().
  if (position < 0 || position >= lexique.Nombre()) return r;
  // An engine of the exercise's own, made on first use and given the lexicon's être record for
  // auxiliaries, conjugates other verbs apart from the drawer's engine.
  if (!moteur_) {
    moteur_ = std::make_unique<TMoteurCnj>();
    moteur_->InfoEtre = lexique.InfoEtre();
  }
  TRequeteCnj requete;
  requete.Verbe = lexique.InfoVerbeIndex(position);
  // Follows the spelling option that the question was drawn under.
  requete.Rectifications = Cadre.Tirage().Moteur().NouvOrtho != 0;
  const int formes = DeuxFormes(requete.Verbe) ? 2 : 1;
  for (int k = 0; k < formes; ++k) {
    // The recorded conjugation comes first, so front() is always that one; a verb with two
    // conjugations gets a second grid.
    requete.Conjugaison = k == 0 ? TConjugaison::Enregistree : TConjugaison::Seconde;
    r.push_back(moteur_->Conjuguer(requete));
  }
  return r;
}

bool TExerciceIdentification::MemeForme(const TReponse& eleve, int t, int p) {
  const TLexique& lexique = Cadre.Tirage().Lexique();
  const int position = lexique.Position(eleve.RepInfinitif);
  // Only an entry whose infinitive is exactly the learner's counts.
  if (position < 0 || lexique.Infinitif(position) != eleve.RepInfinitif) return false;
  const TTirage& q = Cadre.Tirage();
  const auto& ligne = grille_[q.TempsQuestion];
  // The forms of two verbs align their words differently (être's own forms
  // are padded like an auxiliary): compared with single blanks.
  auto meme = [](const TCellule& a, const TCellule& b) {
    return !a.Vide() && CompacterEspaces(a.Vue()) == CompacterEspaces(b.Vue());
  };
  // The question's cell at its own tense is set against the learner's verb at tense t. With a
  // person, one cell of any grid must match ("je suis": être and suivre); without one, the whole
  // row must match, empty cells against empty cells.
  for (const TGrille& g : Grilles(position)) {
    const auto& l = g[static_cast<std::size_t>(t)];
    if (p >= 0) {
      if (meme(ligne[q.PersonneQuestion], l[static_cast<std::size_t>(p)])) return true;
      continue;
    }
    bool toutes = true;
    for (std::size_t k = 0; k < l.size(); ++k)
      toutes = toutes && (ligne[k].Vide() ? l[k].Vide() : meme(ligne[k], l[k]));
    if (toutes) return true;
  }
  return false;
}

std::string TExerciceIdentification::CeQueDonne(const TReponse& eleve, bool autreVerbe) {
  const int t = TempsDesLibelles(eleve.RepMode, eleve.RepTemps);
  const bool personne = QuestionPersonne();
  const int p = personne ? PersonneDeLib(eleve.RepPersonne) : -1;
  // Labels that name no tense, or no person when one is asked, give no explanation.
  if (t < 0 || (personne && p < 0)) return {};
  const TLexique& lexique = Cadre.Tirage().Lexique();
  TGrille g = grille_;
  if (autreVerbe) {
    const int position = lexique.Position(eleve.RepInfinitif);
    if (position < 0 || lexique.Infinitif(position) != eleve.RepInfinitif)
      return Gu(eleve.RepInfinitif) + std::string(" n'est pas un verbe de la liste."_w);
    // Only the recorded conjugation is quoted.
    g = Grilles(position).front();
  }
  const auto& ligne = g[static_cast<std::size_t>(t)];
  std::string debut = AuTemps(t);
  // At the head of the sentence.
  if (debut[0] == 'a') debut[0] = 'A';
  if (debut.starts_with("à "_w)) debut.replace(0, 1, "À"_w);
  if (personne) debut += std::string(", à la "_w) + std::string(LibPersonne(p));
  // Another verb is named ("« suivre » donne"); the question's own verb is put as a hypothesis
  // ("ce serait").
  const std::string verbe = autreVerbe ? Gu(eleve.RepInfinitif) + " donne " : std::string("ce serait ");
  if (personne) {
    const auto& c = ligne[static_cast<std::size_t>(p)];
    if (c.Vide()) return debut + ", ce verbe n'a pas de forme.";
    return debut + ", " + verbe + Gu(Phrase(c.Vue())) + ".";
  }
  std::string formes;
  int n = 0;
  for (const auto& c : ligne) {
    // Quotes at most the first two non-empty cells, followed by "…".
    if (c.Vide() || n == 2) continue;
    formes += (n++ ? ", " : "") + Phrase(c.Vue());
  }
  if (n == 0) return debut + ", ce verbe n'a pas de forme.";
  return debut + ", " + verbe + Gu(formes + std::string("…"_w)) + ".";
}

int TExerciceIdentification::NouveauTest(const TParamTest& options) {
  Cadre.Debuter(options);
  TTirage& tirage = Cadre.Tirage();
  const bool revisee = Cadre.PoserRevision(otId);
  const int r =
      revisee ? TirageReussi : tirage.TirerQuestion(options, options.Mot(TParamTest::OfsUnePersonne) == 1);
  if (r != TirageReussi) return r;
  Cadre.Compter();
  const TTemps t = tirage.TempsQuestion;
  // Infinitive and participle tenses have no person, so none is asked there even when the options
  // want one.
  tirage.TempsImpersonnel = t == TpInfPre || t == TpParPre || t == TpInfPas || t == TpParPas;
  tirage.QuestionPersonne = tirage.PersonneSeule && !tirage.TempsImpersonnel;
  const TMoteurCnj& m = tirage.Moteur();
  attendue_ = ReponseAttendue(m.Infinitif(m.VerbeCourant).Vue(), t,
                              tirage.QuestionPersonne ? tirage.PersonneQuestion : -1, {});
  // Both spellings of the infinitive are right, whatever the option: the
  // traditional one (entraîner) and the 1990 one (entrainer).
  infinitifs_ = {std::string(Rogner(m.VerbeCourant.VbNom.Vue())),
                 std::string(Rogner(InfinitifRectifie(m.VerbeCourant.VbNom.Vue()).Vue()))};
  tirage.IndiceQuestion(true);
  grille_ = m.GrilleCnj;

  flexion_ = {};
  const auto& ligne = grille_[t];
  if (tirage.QuestionPersonne) {
    // Eight points for four fields, six for three: the solution takes two per wrong field, so an
    // answer with every field wrong earns 0.
    Cadre.NbDePoints = 8;
    flexion_[0] = ligne[tirage.PersonneQuestion].Texte();
  } else {
    Cadre.NbDePoints = 6;
    for (int p = 0; p < NbPersonnes; ++p)
      flexion_[static_cast<std::size_t>(p)] = ligne[static_cast<std::size_t>(p)].Texte();
  }
  // With a person this reads "Entrez l'infinitif, le mode, le temps et la personne correspondant à
  // la conjugaison."; without one, "Entrez l'infinitif, le mode et le temps correspondant à la
  // conjugaison.".
  statut_ = std::string("Entrez l'infinitif, le mode") + (tirage.QuestionPersonne ? ", " : " et ") +
            "le temps" + (tirage.QuestionPersonne ? " et la personne " : " ") +
            std::string("correspondant à la conjugaison."_w);
  Cadre.DebuterQuestion(options, revisee);
  return r;
}

namespace {
// faux classes a message that holds this word as a spelling mistake.
constexpr std::string_view kVerifiez = "Vérifiez"_w;
}  // namespace

TCorrectionId TExerciceIdentification::Corriger(const TReponse& saisie,
                                                const std::vector<std::string_view>& listeTemps) {
  const TReponse eleve = Normaliser(saisie);
  const bool personne = QuestionPersonne();
  TCorrectionId c;
  std::string message;
  // Sets the field and message, closes the message with a full stop, and classes it. The form
  // checks return the copy it gives back, while the later steps keep adjusting c itself.
  auto faux = [&](TChampId champ, std::string m) {
    c.Champ = champ;
    c.Message = std::move(m) + '.';
    c.Genre =
        c.Message.find(kVerifiez) != std::string::npos ? TGenreErreur::Orthographe : TGenreErreur::Autre;
    return c;
  };

  // The form of the answers.
  if (eleve.RepInfinitif.empty()) return faux(TChampId::Infinitif, Ecrire("l'infinitif du verbe"));
  if (eleve.RepMode.empty()) return faux(TChampId::Mode, Ecrire("un mode"));
  if (!DansListe(LibModes, eleve.RepMode))
    return faux(TChampId::Mode, PasCeci("un mode") + Verifier(DansListeSansAccents(LibModes, eleve.RepMode)));
  if (eleve.RepTemps.empty()) return faux(TChampId::Temps, Ecrire("un temps"));
  if (DansListe(LibTemps, eleve.RepTemps)) {
    // A known tense is checked against the mood's list only when the caller passes a list.
    if (!listeTemps.empty() && !DansListe(listeTemps, eleve.RepTemps))
      return faux(TChampId::Temps, "Ce temps ne correspond pas au mode");
  } else {
    return faux(TChampId::Temps,
                PasCeci("un temps") + Verifier(DansListeSansAccents(LibTemps, eleve.RepTemps)));
  }
  if (personne) {
    if (eleve.RepPersonne.empty()) return faux(TChampId::Personne, Ecrire("une personne"));
    if (!DansListe(LibPersonnes, eleve.RepPersonne))
      return faux(TChampId::Personne, PasCeci("une personne") + Verifier(false));
  }

  // The answers themselves: from here on, each correction is recorded
  // (before a right one ends the test).
  const bool ouvert = !Cadre.Autre;
  auto noter = [&](TCorrectionId& r) -> TCorrectionId& {
    if (!ouvert) return r;
    TReponseNotee n = Cadre.NouvelleNote(otId);
    n.Reponse = Joindre(eleve, personne);
    n.Verdict = r.Juste ? TVerdict::Juste : TVerdict::Faux;
    n.Diagnostic = static_cast<int>(r.Champ);
    n.Genre = r.Juste ? TGenreErreur::Aucune : r.Genre;
    Cadre.Noter(n);
    return r;
  };
  const TReponse& a = attendue_;
  const TLexique& lexique = Cadre.Tirage().Lexique();
  std::string note;
  if (eleve.RepInfinitif != a.RepInfinitif) {
    // The same verb in the other spelling (connaitre, connaître), an entry of
    // its own or not (rentrainer, rentraîner).
    const bool rectifiee = eleve.RepInfinitif == infinitifs_[1] && infinitifs_[1] != infinitifs_[0];
    // An accepted spelling leaves a note naming the spelling written; it becomes the explanation
    // if the other fields are right.
    if (InfinitifJuste(eleve.RepInfinitif))
      note = std::string(
          (OrthographeRectifiee(lexique, eleve.RepInfinitif) || rectifiee)
              ? "Vous avez écrit l'infinitif dans l'orthographe rectifiée de 1990 ; la question "
                "suit l'orthographe traditionnelle."_w
              : "Vous avez écrit l'infinitif dans l'orthographe traditionnelle ; la question suit "
                "l'orthographe rectifiée de 1990."_w);
  }
  // No accepted spelling, so the infinitive names another verb.
  if (eleve.RepInfinitif != a.RepInfinitif && note.empty()) {
    // Another verb that writes the same form there ("je suis": être, suivre).
    const int t = TempsDesLibelles(eleve.RepMode, eleve.RepTemps);
    const int p = personne ? PersonneDeLib(eleve.RepPersonne) : -1;
    // Another verb whose form coincides here earns the test's points as a right answer.
    if (t >= 0 && (!personne || p >= 0) && MemeForme(eleve, t, p)) {
      c.Juste = true;
      c.Message = MsgToutEstJuste;
      c.Explication = "C'est aussi une forme de " + Gu(eleve.RepInfinitif) + " ; la question la tirait de " +
                      Gu(a.RepInfinitif) + ".";
      if (!Cadre.Autre) Cadre.Terminer(Cadre.NbDePoints);
      return noter(c);
    }
    std::string m = PasCeci("cet infinitif");
    // The same letters once SansAccents is applied: the hint this adds makes faux class the
    // mistake as spelling.
    if (SansAccents(eleve.RepInfinitif) == SansAccents(a.RepInfinitif))
      m += ".\r\rVérifiez les accents, les trémas ou les cédilles"_w;
    faux(TChampId::Infinitif, m);
    // Says what the learner's verb gives at the learner's mood, tense and person.
    c.Explication = CeQueDonne(eleve, true);
    return noter(c);
  }
  // Weights of the items found wrong: mood 2, tense 3, person 4.
  int poidsMode = 0, poidsTemps = 0, poidsPersonne = 0;
  if (!MemeTexte(eleve.RepMode, a.RepMode)) {
    c.Champ = TChampId::Mode;
    poidsMode = 2;
    message = PasCeci("ce mode");
    // Without a person, the first wrong field among mood and tense settles the answer.
    if (!personne) {
      faux(c.Champ, message);
      c.Genre = TGenreErreur::AutreCellule;
      c.Explication = CeQueDonne(eleve, false);
      return noter(c);
    }
  }
  if (!MemeTexte(eleve.RepTemps, a.RepTemps)) {
    c.Champ = TChampId::Temps;
    poidsTemps = 3;
    message = PasCeci("ce temps");
    if (!personne) {
      faux(c.Champ, message);
      c.Genre = TGenreErreur::AutreCellule;
      c.Explication = CeQueDonne(eleve, false);
      return noter(c);
    }
  }
  if (personne && !MemeTexte(eleve.RepPersonne, a.RepPersonne)) {
    c.Champ = TChampId::Personne;
    poidsPersonne = 4;
    message = PasCeci("cette personne");
  }

  if (personne && c.Champ != TChampId::Aucun) {
    // Another tense or person that gives exactly the same form is right.
    const int t = TempsDesLibelles(eleve.RepMode, eleve.RepTemps);
    const int p = PersonneDeLib(eleve.RepPersonne);
    if (t >= 0 && p >= 0) {
      const TTirage& q = Cadre.Tirage();
      if (grille_[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)] ==
          grille_[q.TempsQuestion][q.PersonneQuestion]) {
        c.Champ = TChampId::Aucun;
        poidsMode = poidsTemps = poidsPersonne = 0;
        message.clear();
      } else if (ModeDuTemps(t) == ModeImp && (p == pJe || p == pIl || p == pIls)) {
        c.Champ = TChampId::Personne;
        poidsPersonne = 4;
        message =
            "A l'impératif il n'y a que trois personnes:\r- 2° personne du singulier: tu\r"
            "- 1° personne du pluriel: nous\r- 2° personne du pluriel: vous"_w;
      }
    }
  }
  const int poids = poidsMode + poidsTemps + poidsPersonne;

  if (c.Champ == TChampId::Aucun) {
    c.Juste = true;
    c.Message = MsgToutEstJuste;
    c.Explication = note;
    if (!Cadre.Autre) Cadre.Terminer(Cadre.NbDePoints);
    return noter(c);
  }
  // Read from the message, so it also holds when a combined message below replaces the rule's
  // text.
  const bool imperatif = message.starts_with("A l'imp"_w);
  // Single weights 2, 3 and 4 fall to the field's own message.
  switch (poids) {
    case 7: faux(TChampId::Temps, "Il y a une erreur sur le temps ou la personne"); break;
    case 9: faux(TChampId::Mode, "Il y a une erreur sur le mode ou le temps ou la personne"); break;
    case 6: faux(TChampId::Mode, "Il y a une erreur sur le mode ou la personne"); break;
    case 5: faux(TChampId::Mode, "Il y a une erreur sur le mode ou le temps"); break;
    default: faux(c.Champ, message); break;
  }
  // The right mood and tense with another person is a mistake of person.
  c.Genre = imperatif || poids == 4 ? TGenreErreur::Personne : TGenreErreur::AutreCellule;
  // Quotes the question's verb at the cell the learner named ("ce serait …").
  if (!imperatif) c.Explication = CeQueDonne(eleve, false);
  return noter(c);
}

bool TExerciceIdentification::InfinitifJuste(std::string_view saisi) const {
  // Accepts the expected infinitive, either spelling of the question's verb, or the lexicon entry
  // that writes it in the other spelling.
  if (saisi == attendue_.RepInfinitif || saisi == infinitifs_[0] || saisi == infinitifs_[1]) return true;
  const TLexique& lexique = Cadre.Tirage().Lexique();
  const int autre = AutreOrthographe(lexique, attendue_.RepInfinitif);
  return autre >= 0 && lexique.Infinitif(autre) == saisi;
}

TReponse TExerciceIdentification::Solution(const TReponse& saisie) {
  // Fields are compared as typed, trimmed and without case, but not normalized, so "2e personne"
  // is replaced.
  TReponse r = Rogne(saisie);
  if (!Cadre.Autre) {
    TReponseNotee n = Cadre.NouvelleNote(otId);
    // Recorded once, with the learner's fields, before they are replaced.
    n.Reponse = Joindre(r, QuestionPersonne());
    n.Verdict = TVerdict::Solution;
    n.Genre = TGenreErreur::Autre;
    Cadre.Noter(n);
  }
  const TReponse& a = attendue_;
  auto corrige = [&](std::string& champ, const std::string& juste, bool infinitif) {
    if (infinitif ? InfinitifJuste(champ) : MemeTexte(champ, juste)) return;
    champ = juste;
    // For example, a question with a person (8 points) with the mood and the person wrong earns 4.
    Cadre.NbDePoints -= 2;
  };
  corrige(r.RepInfinitif, a.RepInfinitif, true);
  corrige(r.RepMode, a.RepMode, false);
  corrige(r.RepTemps, a.RepTemps, false);
  if (QuestionPersonne()) corrige(r.RepPersonne, a.RepPersonne, false);
  if (!Cadre.Autre) Cadre.Terminer(Cadre.NbDePoints);
  return r;
}

}  // namespace rorur
