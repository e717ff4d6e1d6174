/*
 * Turns a TResumeProgres into what the learner reads: French numbers and row labels in
 * Windows-1252, the two summary sentences, and three UTF-8 renderings (aligned text, tsv, JSON).
 * Sections gathers the six row groups once, dropping category rows without answers, and each
 * renderer walks it in that order, so a section added there reaches all three formats. Labels
 * become UTF-8 only where they are written out, through VersUtf8.
 */
#include "history/Progres.h"

#include <cstdio>

#include "core/Cp1252.h"
#include "core/HorlogeMurale.h"
#include "exercises/ValidCnj.h"

namespace rorur {

// Groups digits by three from the right with a no-break space (0xA0 in Windows-1252): 1201 gives
// "1 201" and -12345 gives "-12 345".
std::string NombreFrancais(std::int64_t n) {
  const bool negatif = n < 0;
  std::string chiffres = std::to_string(negatif ? -n : n);
  std::string r;
  for (std::size_t i = 0; i < chiffres.size(); ++i) {
    if (i > 0 && (chiffres.size() - i) % 3 == 0) r += '\xA0';
    r += chiffres[i];
  }
  return negatif ? "-" + r : r;
}

std::string PourcentageFrancais(double p) {
  char b[32];
  // printf rounds to one decimal, then the comma replaces the point: 87.46 gives "87,5 %", with a
  // no-break space before the sign.
  std::snprintf(b, sizeof b, "%.1f", p);
  std::string r = b;
  for (char& c : r)
    if (c == '.') c = ',';
  return r + "\xA0%";
}

std::string LibelleErreur(const TVerbeManque& v) {
  // A specific kind wins; Autre and Aucune fall through to the conjugation's diagnosis, and to the
  // Autre label when there is none (Diagnostic -1).
  if (v.Genre != TGenreErreur::Autre && v.Genre != TGenreErreur::Aucune)
    return std::string(LibelleGenreErreur(v.Genre));
  if (v.Diagnostic >= 0) {
    std::string m = TValidReponse::MessageValidation(v.Diagnostic);
    // The validation message is a sentence; its final period is dropped so that it reads as a
    // label.
    if (!m.empty() && m.back() == '.') m.pop_back();
    return m;
  }
  return std::string(LibelleGenreErreur(TGenreErreur::Autre));
}

std::string LibelleTempsProgres(int t) {
  const auto& l = LibTempsMode[static_cast<std::size_t>(t)];
  // The mood, then the tense in lowercase: "Indicatif passé composé".
  return std::string(l.Mode) + " " + MinusculesCp1252(l.Temps);
}

std::string LibelleGroupeProgres(int groupe) {
  // French ordinals: 1 gives "1er groupe", while 2 and 3 give "2e groupe" and "3e groupe".
  return groupe == 1 ? "1er groupe" : std::to_string(groupe) + "e groupe";
}

std::string LibelleFormeProgres(int forme) {
  std::string f(LibFormes[static_cast<std::size_t>(forme)]);
  // Capitalizes by ASCII arithmetic, so the forms in the table must start with an unaccented
  // lowercase letter.
  if (!f.empty()) f[0] = static_cast<char>(f[0] - 'a' + 'A');
  return f;
}

std::string LibelleExerciceProgres(int exercice) {
  static constexpr std::string_view kExercices[] = {"Identifier", "Conjuguer", "Classer"};
  return std::string(kExercices[exercice]);
}

namespace {

std::string Compte(std::int64_t n, std::string_view mot) {
  // French plural: only counts above one take an s, so 0 and 1 stay singular ("1 réponse").
  return NombreFrancais(n) + " " + std::string(mot) + (n > 1 ? "s" : "");
}

}  // namespace

std::string PhraseResume(const TResumeProgres& r) {
  if (r.Total.Reponses == 0) return std::string("Aucune réponse enregistrée pour le moment."_w);
  std::string t = Compte(r.Total.Reponses, "réponse"_w);
  // One day gives "le 4 mars 2024" and several give "du … au …". The two days only mean something
  // once an answer exists, hence the early return.
  if (r.PremierJour == r.DernierJour)
    t += " le " + DateEnLettres(r.PremierJour);
  else
    t += " du " + DateEnLettres(r.PremierJour) + " au " + DateEnLettres(r.DernierJour);
  return t + ", " + PourcentageFrancais(r.Total.Pourcentage()) + std::string(" de réussite."_w);
}

std::string PhraseRevision(const TResumeProgres& r) {
  std::string t("Révision des erreurs : "_w);
  t += r.Dus == 0 ? std::string("aucune à revoir aujourd'hui"_w)
                  : NombreFrancais(r.Dus) + std::string(" à revoir aujourd'hui"_w);
  t += " ; boîtes 1 à 5 :"_w;
  // Always five counts after "boîtes 1 à 5", e.g. " 3, 0, 2, 1, 0", then the known items.
  for (std::size_t i = 0; i < r.ParBoite.size(); ++i) t += (i ? ", " : " ") + NombreFrancais(r.ParBoite[i]);
  return t + " ; " + Compte(r.Acquis, "acquise") + ".";
}

namespace {

// The rows of the summary, as the three formats list them.  Labels are Windows-1252.
struct TLigne {
  std::string Libelle;
  TTaux Taux;
};

// Keeps only rows with at least one answer. libelle receives the row's index in the array, and
// each caller maps it to a label; groups add one because index 0 is group 1.
std::vector<TLigne> Lignes(const TTaux* debut, std::size_t n, auto libelle) {
  std::vector<TLigne> r;
  for (std::size_t i = 0; i < n; ++i)
    if (debut[i].Reponses > 0) r.push_back({libelle(i), debut[i]});
  return r;
}

struct TSection {
  const char* Cle;  // tsv and JSON
  std::string_view Titre;
  std::vector<TLigne> Lignes;
};

std::vector<TSection> Sections(const TResumeProgres& r) {
  std::vector<TSection> s;
  s.push_back({"exercice", "Par exercice",
               Lignes(r.ParExercice.data(), r.ParExercice.size(),
                      [](std::size_t i) { return LibelleExerciceProgres(static_cast<int>(i)); })});
  s.push_back({"mode", "Par mode", Lignes(r.ParMode.data(), r.ParMode.size(), [](std::size_t i) {
                 return std::string(LibModes[i]);
               })});
  s.push_back({"temps", "Par temps", Lignes(r.ParTemps.data(), r.ParTemps.size(), [](std::size_t i) {
                 return LibelleTempsProgres(static_cast<int>(i));
               })});
  s.push_back({"groupe", "Par groupe", Lignes(r.ParGroupe.data(), r.ParGroupe.size(), [](std::size_t i) {
                 return LibelleGroupeProgres(static_cast<int>(i) + 1);
               })});
  s.push_back({"forme", "Par forme de phrase",
               Lignes(r.ParForme.data(), r.ParForme.size(),
                      [](std::size_t i) { return LibelleFormeProgres(static_cast<int>(i)); })});
  std::vector<TLigne> semaines;
  // Weeks are taken as they come, with no filter on answers, each labelled by its Monday.
  for (const auto& w : r.Semaines) semaines.push_back({"semaine du " + DateEnLettres(w.Lundi), w.Taux});
  s.push_back({"semaine", "Par semaine", std::move(semaines)});
  return s;
}

// Width of a UTF-8 text in characters.
std::size_t Largeur(std::string_view utf8) {
  std::size_t n = 0;
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), that is, code points:
  // "réponse" is 8 bytes but 7 wide.
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string Colonne(const std::string& utf8, std::size_t largeur, bool aDroite = false) {
  const std::size_t l = Largeur(utf8);
  // Pads with spaces up to the width, on the left when aDroite. A longer text is kept whole and
  // pushes the next columns to the right.
  const std::string blancs(l < largeur ? largeur - l : 0, ' ');
  return aDroite ? blancs + utf8 : utf8 + blancs;
}

std::string Pluriel(std::int64_t n, std::string_view mot) {
  // Like Compte but in UTF-8: only the number goes through VersUtf8, so mot must already be UTF-8.
  return VersUtf8(NombreFrancais(n)) + " " + std::string(mot) + (n > 1 ? "s" : "");
}

std::string Taux1(double p) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", p);
  // Keeps printf's decimal point for the tsv and JSON that machines read, unlike
  // PourcentageFrancais.
  return b;
}

std::string Json(std::string_view utf8) {
  std::string r = "\"";
  for (unsigned char c : utf8) {
    if (c == '"' || c == '\\') {
      r += '\\';
      r += static_cast<char>(c);
    } else if (c < 0x20) {
      char b[8];
      std::snprintf(b, sizeof b, "\\u%04x", c);
      r += b;
    } else {
      r += static_cast<char>(c);
    }
  }
  return r + "\"";
}

}  // namespace

std::string ResumeEnTexte(const TResumeProgres& r) {
  // Even without any answer, the review line is shown as long as some box, the known count or the
  // due count is non-zero.
  const bool boites = r.Dus + r.Acquis > 0 || r.ParBoite != decltype(r.ParBoite){};
  if (r.Total.Reponses == 0)
    return VersUtf8(PhraseResume(r)) + "\n" + (boites ? VersUtf8(PhraseRevision(r)) + "\n" : "");
  std::string t = "Mes progrès : " + VersUtf8(PhraseResume(r)) + "\n";
  for (const TSection& s : Sections(r)) {
    // Empty sections get no title in the text form, while tsv and JSON still walk them.
    if (s.Lignes.empty()) continue;
    t += "\n" + std::string(s.Titre) + "\n";
    std::size_t largeur = 0;
    // The label column takes the width of the section's longest label, counted in characters after
    // conversion to UTF-8.
    for (const TLigne& l : s.Lignes) largeur = std::max(largeur, Largeur(VersUtf8(l.Libelle)));
    for (const TLigne& l : s.Lignes)
      t += "  " + Colonne(VersUtf8(l.Libelle), largeur) + "  " +
           Colonne(Pluriel(l.Taux.Reponses, "réponse"), 16, true) + "  " +
           Colonne(VersUtf8(PourcentageFrancais(l.Taux.Pourcentage())), 7, true) + "\n";
  }
  if (!r.VerbesManques.empty()) {
    t += "\nVerbes les plus manqués\n";
    std::size_t largeur = 0;
    for (const auto& v : r.VerbesManques) largeur = std::max(largeur, Largeur(VersUtf8(v.Verbe)));
    int rang = 0;
    // The rank is right-aligned in five columns ("   1."), the verb is padded to the longest verb,
    // then "3 erreurs sur 10" takes sixteen columns, followed by the error's label.
    for (const auto& v : r.VerbesManques)
      t += Colonne(std::to_string(++rang) + ".", 5, true) + " " + Colonne(VersUtf8(v.Verbe), largeur) + "  " +
           Colonne(Pluriel(v.Erreurs, "erreur") + " sur " + VersUtf8(NombreFrancais(v.Reponses)), 16) + "  " +
           VersUtf8(LibelleErreur(v)) + "\n";
  }
  t += "\n" + VersUtf8(PhraseRevision(r)) + "\n";
  return t;
}

std::string ResumeEnTsv(const TResumeProgres& r) {
  std::string t = "section\tlibellé\tréponses\tjustes\ttaux\n";
  auto ligne = [&](std::string_view section, const std::string& libelle, const TTaux& x) {
    t += std::string(section) + "\t" + VersUtf8(libelle) + "\t" + std::to_string(x.Reponses) + "\t" +
         std::to_string(x.Justes) + "\t" + Taux1(x.Pourcentage()) + "\n";
  };
  // The total comes first with an empty label. Sections follow in the order of Sections, each with
  // its Cle as the first field.
  ligne("total", "", r.Total);
  for (const TSection& s : Sections(r))
    for (const TLigne& l : s.Lignes) ligne(s.Cle, l.Libelle, l.Taux);
  for (const auto& v : r.VerbesManques) {
    // Right answers are derived as Reponses - Erreurs: 10 answers with 3 errors give 7 and "70.0".
    // The error label follows as a sixth field.
    t += "verbe\t" + VersUtf8(v.Verbe) + "\t" + std::to_string(v.Reponses) + "\t" +
         std::to_string(v.Reponses - v.Erreurs) + "\t" +
         Taux1(v.Reponses
                   ? 100.0 * static_cast<double>(v.Reponses - v.Erreurs) / static_cast<double>(v.Reponses)
                   : 0) +
         "\t" + VersUtf8(LibelleErreur(v)) + "\n";
  }
  // Box lines carry three fields: the box number (1 to 5, then acquis and dus) and a count.
  for (std::size_t i = 0; i < r.ParBoite.size(); ++i)
    t += "boite\t" + std::to_string(i + 1) + "\t" + std::to_string(r.ParBoite[i]) + "\n";
  t += "boite\tacquis\t" + std::to_string(r.Acquis) + "\n";
  t += "boite\tdus\t" + std::to_string(r.Dus) + "\n";
  return t;
}

std::string ResumeEnJson(const TResumeProgres& r) {
  auto taux = [](const TTaux& x) {
    return "\"reponses\": " + std::to_string(x.Reponses) + ", \"justes\": " + std::to_string(x.Justes) +
           ", \"taux\": " + Taux1(x.Pourcentage());
  };
  std::string t = "{\n  " + taux(r.Total);
  // The two days are written only when there are answers, as ISO dates through DateIso.
  if (r.Total.Reponses > 0)
    t += ",\n  \"premier_jour\": " + Json(DateIso(r.PremierJour)) +
         ", \"dernier_jour\": " + Json(DateIso(r.DernierJour));
  for (const TSection& s : Sections(r)) {
    t += ",\n  \"par_" + std::string(s.Cle) + "\": [";
    // premier puts a comma before every object except the first, and a section without rows ends
    // as "[]".
    bool premier = true;
    for (const TLigne& l : s.Lignes) {
      t += premier ? "\n    {" : ",\n    {";
      premier = false;
      t += "\"libelle\": " + Json(VersUtf8(l.Libelle)) + ", " + taux(l.Taux) + "}";
    }
    t += premier ? "]" : "\n  ]";
  }
  t += ",\n  \"verbes_manques\": [";
  bool premier = true;
  for (const auto& v : r.VerbesManques) {
    t += premier ? "\n    {" : ",\n    {";
    premier = false;
    t += "\"verbe\": " + Json(VersUtf8(v.Verbe)) + ", \"erreurs\": " + std::to_string(v.Erreurs) +
         ", \"reponses\": " + std::to_string(v.Reponses) +
         ", \"erreur\": " + Json(VersUtf8(LibelleErreur(v))) + "}";
  }
  t += premier ? "]" : "\n  ]";
  // The five box counts form a plain array, followed by the known and due counts.
  t += ",\n  \"revision\": {\"boites\": [";
  for (std::size_t i = 0; i < r.ParBoite.size(); ++i) t += (i ? ", " : "") + std::to_string(r.ParBoite[i]);
  t += "], \"acquis\": " + std::to_string(r.Acquis) + ", \"dus\": " + std::to_string(r.Dus) + "}\n}\n";
  return t;
}

}  // namespace rorur
