/*
 * Turns the engine's affirmative cells into negative, interrogative and interro-negative display
 * cells. The builders insert text at offsets counted from the fixed-width columns the engine pads
 * its cells to, starting from where the subject pronoun is found. TDataCnj copies one tense row of
 * the engine's GrilleCnj person by person through these builders. It then marks a row left with no
 * form and reduces the padding spaces. Reduction must come last, since every offset assumes the
 * columns are still padded. FormeInterroNegative starts from FormeInterrogative's result, and
 * falls back on FormeNegative when the cell was wrapped in "Est-ce que".
 */
#include "engine/DataCnj.h"

#include <algorithm>

namespace rorur {

const std::string_view MsgTempsVide = "Ce verbe ne se conjugue pas à ce temps."_w;
const std::string_view MsgFormeAbsente = "La forme n'existe pas pour ce mode et ce temps."_w;

namespace {

using TTexte = TCelluleAffichage;

constexpr std::string_view kNeg = " pas ";  // the first negation adverb, after a space

// A vowel always elides; an h elides only when the verb is flagged through bElision.
bool Elide(char c, bool bElision) { return EstVoyelle(c) || (c == 'h' && bElision); }

bool Compose(int t) { return !EstTempsSimple(t); }

// Only pronominal cells shift the insertion points. base is the width of the reflexive part the
// caller counts past: 5 for the reflexive column, 2 for the "s'" of a participle. A cell
// containing "en " gets 3 more, so a pronominal cell with base 5 and "en " gives 8.
int Decalage(std::string_view cellule, TVoix voix, int base) {
  if (voix != vPronominale) return 0;
  return base + (cellule.find("en ") != std::string_view::npos ? 3 : 0);
}

// Position of the subject pronoun of person p (or of an elided "j'"), or -1.
int PositionPronom(const TTexte& out, int p, const TTablePronoms& pronoms, bool& elide) {
  elide = false;
  // Pronoun entries are 6-character columns with their padding, so the match covers the whole
  // column.
  int i = out.Position(pronoms[static_cast<std::size_t>(p)]);
  if (i == TTexte::Absent) {
    // The table always holds "je" in cell 0 after a request, but a cell may have been built with
    // the elided pronoun. The padded "j'" column is then found instead, and elide tells the caller
    // to rewrite it.
    i = out.Position("j'    ");
    elide = i != TTexte::Absent;
  }
  return i;
}

}  // namespace

std::string_view NeOuN(std::string_view mot, bool bElision) {
  // An empty word gets "ne ".
  return (!mot.empty() && Elide(mot[0], bElision)) ? "n' " : "ne ";
}

TTexte ReduireEspaces(std::string_view texte) {
  std::string_view s = Rogner(texte);
  TTexte r;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Each space followed by a space or a hyphen is dropped, so a run keeps only its last space.
    // Example: "aie      pas  chanté" becomes "aie pas chanté", and "chante -t-il" becomes
    // "chante-t-il".
    if (s[i] == ' ' && i + 1 < s.size() && (s[i + 1] == ' ' || s[i + 1] == '-')) continue;
    r.Ajouter(s[i]);
  }
  return r;
}

TTexte FormeNegative(std::string_view cellule, int p, int t, bool bElision, TVoix voix,
                     const TTablePronoms& pronoms) {
  TTexte out(cellule);
  // A person the verb lacks stays empty, which lets MarquerTempsVide find a tense with no form at
  // all.
  if (out.Vide()) return out;
  int decal = Decalage(cellule, voix, 5);
  // This first choice serves cells without a subject pronoun (imperative, infinitive, participle);
  // with a pronoun it is recomputed from the letter after the pronoun column.
  std::string_view ne = NeOuN(out.Vue(), bElision);

  bool elide = false;
  int i = PositionPronom(out, p, pronoms, elide);
  if (i != TTexte::Absent) {
    // The apostrophe sits right after the j, so replacing it gives "je" inside the same
    // 6-character column.
    if (elide) out[i + 1] = 'e';  // "j'" becomes "je" before the negation
    // i now points just past the pronoun column, at the reflexive pronoun or the verb.
    i += 6;
    // Example: "il    aime" gives "il    n' aime", the letter after the column deciding the
    // elision.
    ne = (i < out.Longueur() && Elide(out[i], bElision)) ? "n' " : "ne ";
    out.Inserer(ne, i);
    // In a compound or passive cell the offset 11 covers the 3 characters of "ne "/"n' " and the
    // 8-character auxiliary column, and decal covers a reflexive pronoun and "en ". The negation
    // therefore lands between auxiliary and participle; simple tenses take it at the end.
    if (Compose(t) || voix == vPassive)
      out.Inserer(kNeg, i + 11 + decal);  // after the auxiliary column
    else
      out.Ajouter(kNeg);
  }

  // The cases below handle the cells without a subject pronoun, where the search above found
  // nothing.
  switch (ModeDuTemps(t)) {
    case ModeImp:
      if (voix == vPronominale) {
        // Row 3 of TabReflechis is the suffix the engine appends after pronominal imperatives. It
        // is searched for and moved before the verb.
        const std::string_view suffixe = TabReflechis[3][static_cast<std::size_t>(p)];
        int s = suffixe.empty() ? TTexte::Absent : out.Position(suffixe);
        if (s != TTexte::Absent) {
          // "lave-toi " -> "ne te   lave pas "
          out.Supprimer(s, 5);
          // The preposed pronoun comes from row 1 when the verb now starts with an eliding letter,
          // from row 0 otherwise.
          const std::size_t rangee = Elide(out.Premier(), bElision) ? 1 : 0;
          out.Inserer(TabReflechis[rangee][static_cast<std::size_t>(p)], 0);
          out.Inserer("ne ", 0);
          out.Ajouter(" ").Ajouter("pas ");
          // The "-en" of "allons-nous-en", not the start of "co-encadre".
          int en = out.Position("-en ");
          if (en == TTexte::Absent && out.Vue().size() >= 3 &&
              out.Vue().substr(out.Vue().size() - 3) == "-en")
            en = static_cast<int>(out.Vue().size()) - 3;
          if (en != TTexte::Absent) {
            out.Supprimer(en, 3);
            // Offset 8 is "ne " plus the 5-character reflexive column, so "en " follows the
            // reflexive pronoun.
            out.Inserer("en ", 8);  // "ne nous en allons pas "
          }
        } else if (int te = out.Position("-t'en"); te != TTexte::Absent) {
          // "va-t'en" -> "ne t'   en va pas "
          out.Supprimer(te, 5);
          // Inserting at 0 in reverse order ("en ", then the elided pronoun, then "ne ") builds
          // "ne t'   en va" from "va".
          out.Inserer("en ", 0);
          out.Inserer(TabReflechis[1][static_cast<std::size_t>(p)], 0);
          out.Inserer("ne ", 0);
          out.Ajouter(" ").Ajouter("pas ");
        }
      } else {
        // Without a pronoun column the negation starts the cell, elided according to the cell's
        // first letter.
        out.Inserer(ne, 0);
        if (Compose(t) || voix == vPassive)
          out.Inserer(kNeg, 11);  // "n' aie      pas  chanté"
        else
          out.Ajouter(kNeg);  // "ne chante pas "
      }
      break;
    // Both adverbs precede an infinitive; "pas " goes in first so that "ne " ends up before it:
    // "ne pas chanter".
    case ModeInf:
      out.Inserer("pas ", 0);
      out.Inserer("ne ", 0);
      break;
    case ModePar: {
      decal = Decalage(cellule, voix, 2);
      if (t == TpParPre) {
        if (voix == vPassive) {
          out.Inserer(ne, 0);
          out.Inserer(kNeg, 8);  // "n' étant pas  aimé"
        } else {
          out.Inserer(ne, 0);
          out.Ajouter(" ").Ajouter("pas ");
        }
      } else if (t == TpParPas) {
        // In the participle row, cell 5 holds the compound form the engine builds ("ayant chanté",
        // "s'étant lavé"). Offset decal + 8 skips "ne " and "ayant"/"étant", plus "s'" when
        // pronominal. The bare participles in cells 0-3 are left affirmative, except in the
        // passive.
        if (p == 5 && voix != vPassive) {
          out.Inserer(ne, 0);
          out.Inserer(kNeg, decal + 8);  // "n' ayant pas  chanté", "ne s'étant pas  lavé"
        } else if (voix == vPassive) {
          out.Inserer(ne, 0);
          // In the passive every participle cell reads "ayant été ...", and 9 counts "n' ",
          // "ayant" and its following space.
          out.Inserer(kNeg, 9);  // "n' ayant  pas été aimé"
        }
      }
      break;
    }
    default: break;
  }
  return out;
}

namespace {

// The third person singular takes "-t-" when the word the pronoun follows
// ends in a vowel ("chante-t-il", "ficha-t-il", "a-t-il chanté", "sera-t-il
// aimé") and in "vainc-t-il", "convainc-t-il".  `avant` is the text before
// the pronoun's place.
bool TEuphonique(std::string_view avant) {
  avant = Rogner(avant);
  // The text is trimmed first, so the padding of the auxiliary column does not hide its last
  // letter: "a       " trims to "a", a vowel, and the pronoun becomes "-t-il".
  return !avant.empty() && (EstVoyelle(avant.back()) || avant.back() == 'c');
}

}  // namespace

TTexte FormeInterrogative(const TInfoVerbe& verbe, std::string_view cellule, int p, bool bElision, TVoix voix,
                          int t, const TTablePronoms& pronoms, char carEAccent) {
  (void)bElision;
  TTexte out(cellule);
  if (out.Vide()) return out;
  const TMode mode = ModeDuTemps(t);
  // Only indicative and conditional invert; Interroger marks the other modes before calling, so
  // this return only guards direct callers.
  if (mode != ModeInd && mode != ModeCnd) return out;

  const auto nom = verbe.VbNom.Vue();
  const int groupe = GroupeModele(verbe.VbEmploi.VbType);
  // For "je" in the present, second-group verbs and third-group verbs outside the list are not
  // inverted. Their whole cell is wrapped in "Est-ce que ... ?". First-group verbs go on to the
  // "chanté-je" form below.
  if (p == pJe && t == TpIndPre && voix != vPassive) {
    static constexpr std::string_view kInversables[] = {"aller", "avoir",   "devoir", "dire", "être"_w,
                                                        "faire", "pouvoir", "savoir", "voir", "vouloir"};
    bool inversable = false;
    for (auto v : kInversables) inversable = inversable || nom == v;
    if (groupe == 2 || (groupe == 3 && !inversable)) {
      TTexte r("Est-ce que ");
      r.Ajouter(cellule).Ajouter(" ?");
      return r;
    }
  }
  // The whole cell is replaced, pronoun included, so no pronoun is found below and "-je" is
  // appended at the end: "puis-je ?".
  if (p == pJe && t == TpIndPre && voix == vActive && nom == "pouvoir") out = "puis";

  const int decal = Decalage(cellule, voix, 5);
  bool elide = false;
  int i = PositionPronom(out, p, pronoms, elide);
  // Removing the 6-character pronoun column moves the auxiliary column to the front of the cell.
  if (i != TTexte::Absent) out.Supprimer(i, 6);

  // The pronoun goes after the auxiliary column in a compound tense or the
  // passive, at the end otherwise.
  const bool apresAuxiliaire = Compose(t) || voix == vPassive;
  // decal + 8 is just after the auxiliary column. Example: "a       chanté" gives place 8, the
  // inverted pronoun going between "a" and "chanté".
  const int place = apresAuxiliaire ? decal + 8 : out.Longueur();
  TTexte s("-");
  if (p == pIl && TEuphonique(out.Vue().substr(0, static_cast<std::size_t>(std::min(place, out.Longueur())))))
    s = "-t-";
  s.Ajouter(pronoms[static_cast<std::size_t>(p)]);
  // Couper removes two trailing characters of the padded "-t-il    " or "-t-elle  ", so the
  // compound form keeps some padding.
  if (p == pIl && Compose(t) && (s.Contient("-t-il") || s.Contient("-t-elle"))) s.Couper(2);

  if (p == pJe && t == TpIndPre && voix != vPassive && groupe == 1 && !out.Vide()) {
    out[out.Longueur() - 1] = carEAccent;  // "chanté-je"
  } else if (p == pJe && t == TpCndPf2) {
    if (out.CommencePar("eusse")) {
      out[4] = carEAccent;  // "eussé-je chanté"
    } else {
      int f = out.Position("fusse");
      if (f == 0 || f == 5) out[f + 4] = carEAccent;  // "me   fussé-je lavé"
    }
  }
  if (apresAuxiliaire)
    out.Inserer(s, place);
  else
    out.Ajouter(s);
  out.SupprimerEspacesFin().Ajouter(" ?");
  return out;
}

TTexte FormeInterroNegative(const TInfoVerbe& verbe, std::string_view cellule, int p, bool bElision,
                            TVoix voix, int t, const TTablePronoms& pronoms, char carEAccent) {
  TTexte out = FormeInterrogative(verbe, cellule, p, bElision, voix, t, pronoms, carEAccent);
  if (out.Vide()) return out;
  if (out.Contient("Est-ce que ")) {
    TTexte r("Est-ce que ");
    r.Ajouter(FormeNegative(cellule, p, t, bElision, voix, pronoms)).Ajouter(" ?");
    return r;
  }
  // The negation is chosen from the first letter of the inverted form, now that the pronoun has
  // moved behind the verb.
  out.Inserer(NeOuN(out.Vue(), bElision), 0);
  // In a simple active tense "pas" goes just before the question mark, after the inverted pronoun.
  // In other cases it goes after the pronoun, which sits between the auxiliary and the participle.
  if (EstTempsSimple(t) && voix != vPassive) {
    int q = out.Position("?");
    if (q != TTexte::Absent) out.Inserer("pas ", q);  // "ne chante-t-il pas ?"
  } else {
    TTexte tiret("-");
    tiret.Ajouter(pronoms[static_cast<std::size_t>(p)]);
    int k = out.Position(tiret);
    if (k != TTexte::Absent) {
      out.Inserer("pas ", k + 8);
    } else if (int e = out.Position(" -t-"); e != TTexte::Absent) {
      out.Inserer("pas ", e + 9);  // "n' a       -t-il   pas chanté ?"
    }
  }
  return out;
}

// ---------------------------------------------------------------------------

void TDataCnj::MarquerTempsVide(TLigneAffichage& ligne) {
  // A row counts as empty only when every person is empty; the message then takes cell 0.
  for (const auto& c : ligne)
    if (!c.Vide()) return;
  ligne[0] = MsgTempsVide;
}

void TDataCnj::MarquerFormeAbsente(TLigneAffichage& ligne) {
  ligne[0] = MsgFormeAbsente;
  // The other persons are cleared so the message stands alone in the row.
  for (int p = 1; p < NbPersonnes; ++p) ligne[static_cast<std::size_t>(p)].Vider();
}

void TDataCnj::NettoyerLigne(TLigneAffichage& ligne) {
  for (auto& c : ligne) c = ReduireEspaces(c);
}

void TDataCnj::MarquerTempsVide(TGrilleAffichage& g, int t) {
  MarquerTempsVide(g[static_cast<std::size_t>(t)]);
}
void TDataCnj::MarquerFormeAbsente(TGrilleAffichage& g, int t) {
  MarquerFormeAbsente(g[static_cast<std::size_t>(t)]);
}
void TDataCnj::NettoyerLigne(TGrilleAffichage& g, int t) { NettoyerLigne(g[static_cast<std::size_t>(t)]); }

void TDataCnj::Affirmer(TLigneAffichage& ligne, int t) const {
  for (int p = 0; p < NbPersonnes; ++p)
    ligne[static_cast<std::size_t>(p)] =
        moteur_.GrilleCnj[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)];
  MarquerTempsVide(ligne);
}

void TDataCnj::Nier(TLigneAffichage& ligne, int t) const {
  for (int p = 0; p < NbPersonnes; ++p)
    ligne[static_cast<std::size_t>(p)] =
        FormeNegative(moteur_.GrilleCnj[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)], p, t,
                      bElision, moteur_.Voix, moteur_.TabPronoms);
  // The je cell of active "pouvoir" also offers "ne puis pas" after a slash.
  if (t == TpIndPre && moteur_.VerbeCourant.VbNom == "pouvoir" && moteur_.Voix == vActive)
    ligne[0].Ajouter("/ne puis pas");
  MarquerTempsVide(ligne);
  NettoyerLigne(ligne);
}

void TDataCnj::Interroger(TLigneAffichage& ligne, int t, bool negative) const {
  const TMode m = ModeDuTemps(t);
  // Imperative, subjunctive, infinitive and participle rows have no interrogative; the whole row
  // becomes the absent-form message.
  if (m != ModeInd && m != ModeCnd) {
    MarquerFormeAbsente(ligne);
    return;
  }
  for (int p = 0; p < NbPersonnes; ++p) {
    const auto& c = moteur_.GrilleCnj[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)];
    ligne[static_cast<std::size_t>(p)] =
        negative ? FormeInterroNegative(moteur_.VerbeCourant, c, p, bElision, moteur_.Voix, t,
                                        moteur_.TabPronoms, CarEAccent)
                 : FormeInterrogative(moteur_.VerbeCourant, c, p, bElision, moteur_.Voix, t,
                                      moteur_.TabPronoms, CarEAccent);
  }
  MarquerTempsVide(ligne);
  NettoyerLigne(ligne);
}

TLigneAffichage TDataCnj::Ligne(int forme, int t) const {
  TLigneAffichage ligne;
  switch (forme) {
    case 1: Nier(ligne, t); break;
    case 2: Interroger(ligne, t, false); break;
    case 3: Interroger(ligne, t, true); break;
    // Any form number other than 1 to 3 gives the affirmative.
    default: Affirmer(ligne, t); break;
  }
  return ligne;
}

void TDataCnj::SetAffirmativeDesinence(TGrilleAffichage& g) const {
  for (int t = 0; t < NbTemps; ++t) Affirmer(g[static_cast<std::size_t>(t)], t);
}

void TDataCnj::SetNegativeDesinence(TGrilleAffichage& g) const {
  for (int t = 0; t < NbTemps; ++t) Nier(g[static_cast<std::size_t>(t)], t);
}

void TDataCnj::SetInterrogativeDesinence(TGrilleAffichage& g) const {
  for (int t = 0; t < NbTemps; ++t) Interroger(g[static_cast<std::size_t>(t)], t, false);
}

void TDataCnj::SetInterroNegativeDesinence(TGrilleAffichage& g) const {
  for (int t = 0; t < NbTemps; ++t) Interroger(g[static_cast<std::size_t>(t)], t, true);
}

void TDataCnj::SetDesinence(int forme, TGrilleAffichage& g) const {
  for (int t = 0; t < NbTemps; ++t) g[static_cast<std::size_t>(t)] = Ligne(forme, t);
}

}  // namespace rorur
