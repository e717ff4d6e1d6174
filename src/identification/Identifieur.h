// Identification of a whole text as a learner copies it out of a book or out
// of the program's own tables: "lave-toi", "ne t'en va pas", "chanté-je ?",
// "est-ce que nous nous sommes lavées", "s'être lavé", "veuillez".
//
// A bare form (one to three words, no pronoun, no sentence mark) goes to the
// ending analysis of TRechercheInfinitif, as the search window has always
// done.  Any other text is read as a sentence: its verb word (the last word
// that is not a pronoun, "ne", "pas" or "est-ce que") is analysed alone, and
// every verb that it can belong to is conjugated, in each voice, auxiliary,
// gender and sentence form that the views offer; the text is compared with
// every line that the views write, with its pronouns or without.  Only what a
// view shows is ever reported.
//
// When nothing is found, the nearest texts that the program writes are
// suggested: the verb word is changed by the mistakes learners make (an
// accent, a doubled letter, a silent final letter cost half of any other
// letter), each change is analysed, and what a view writes is kept.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "exercises/GenreErreur.h"
#include "identification/SearchVbInf.h"
#include "lexicon/LstVerbe.h"

namespace rorur::ident {

class TIndexFormes;
class TSuggesteur;

// One reading of a text.
struct TLecture {
  TChaine30 Infinitif;  // the lexicon's text, reflexive mark included
  TTemps Tmp = TpInfPre;
  TPersonne Prs = pJe;  // participle rows: as in TInfoDesinence
  TVoix Vox = vActive;
  std::uint8_t Forme = 0;         // 0 affirmative, 1 negative, 2 interrogative, 3 interro-negative
  bool Feminin = false;           // read only with feminine pronouns or agreement
  bool Variante = false;          // a variant form that the tables do not show
  bool AutreOrthographe = false;  // found only in the other spelling (1990 or traditional)
  friend bool operator==(const TLecture&, const TLecture&) = default;
};

// A text close to one that matched nothing, and what it is.
struct TSuggestion {
  std::string Texte;    // Windows-1252, as the program writes it (single blanks, small letters)
  double Distance = 0;  // the cost of the mistakes mended and of the verb's rarity
  std::vector<TLecture> Lectures;
  TGenreErreur Genre = TGenreErreur::Aucune;  // the main mistake mended
  std::string Explication;                    // "faire est irrégulier" (Windows-1252); may be empty
};

struct TIdentification {
  std::string Forme;                     // the text read: trimmed, single blanks, small letters
  std::vector<TLecture> Lectures;        // empty when nothing was found
  std::vector<TSuggestion> Suggestions;  // only when nothing was found
  int Code = RechRienTape;               // RechTrouve when Lectures holds something
};

// How a text is cleaned before it is compared: small letters, typographic
// apostrophes straight, single blanks, none after an apostrophe or around a
// hyphen, and no final question mark.
std::string NormaliserTexte(std::string_view texte);

// "prendre, passé composé, 3° personne du singulier" — the short words of a
// reading (the indicative is not named), Windows-1252.
std::string LibelleCourt(const TLecture& l);
// "Actif : Indicatif Présent à la 1° personne du singulier", then the
// sentence form, the gender and a variant when they tell something (the
// spelling is left to the caller).
std::string LibelleLecture(const TLecture& l);
// "négative", "interrogative"...; empty for the affirmative.
std::string_view LibelleForme(int forme);

// Variant forms that the references give beside the program's own (the
// imperative of vouloir "veuillez", "je puis"...).
struct TVariante {
  std::string Forme;      // Windows-1252
  std::string Infinitif;  // the lexicon's text
  TTemps Tmp;
  TPersonne Prs;
};
const std::vector<TVariante>& Variantes();

class TIdentifieur {
 public:
  // `nouvOrtho`: the spelling tried first (the other one is tried after).
  explicit TIdentifieur(const TLexique& lexique, bool nouvOrtho = false);
  TIdentifieur(const TIdentifieur&) = delete;
  TIdentifieur& operator=(const TIdentifieur&) = delete;
  ~TIdentifieur();

  void DefinirOrthographe(bool nouvOrtho);

  // Every reading of a text (Windows-1252), and the suggestions when there is none.
  TIdentification Identifier(std::string_view texte, int maxSuggestions = 5);
  // The readings alone.
  std::vector<TLecture> Lire(std::string_view texte);
  // The nearest texts that the program writes (at most `max`), nearest first.
  std::vector<TSuggestion> Suggerer(std::string_view texte, int max = 5);

  // The code of the ending analysis for the last bare text read (its message
  // tells the learner what to check).
  int DernierCode() const { return dernierCode_; }

  // The index of every one-word form of the lexicon (built at its first use).
  const TIndexFormes& Index();

  // Bounds of the suggestion search.
  static constexpr std::size_t MaxTexte = 60;  // characters of the text
  static constexpr std::size_t MaxMot = 25;    // characters of the verb word

 private:
  struct TLectureTable {
    std::uint8_t Tmp, Prs, Vox, Forme;
    bool Feminin;
  };
  struct TTable {
    std::unordered_map<std::string, std::vector<TLectureTable>> textes;
  };
  using TCleTable = std::uint64_t;

  std::vector<TLecture> LireNormalise(const std::string& texte, bool avecVariantes);
  bool EstPhrase(const std::string& texte) const;
  void LireForme(const std::string& texte, bool ortho, bool autre, std::vector<TLecture>& out);
  void LirePhrase(const std::string& texte, std::vector<TLecture>& out);
  void LireTables(const std::string& texte, std::vector<TLecture>& out);
  void AjouterVariantes(const std::string& texte, std::vector<TLecture>& out);
  std::vector<int> Candidats(const std::string& texte, bool ortho);
  const std::vector<int>& CandidatsMot(const std::string& mot, bool ortho);
  const TTable& Table(int position, bool ortho);
  TLecture Lecture(int position, const TLectureTable& x, bool autre) const;
  void Construire(int position, bool ortho, TTable& table);

  const TLexique& lexique_;
  std::unique_ptr<TSuggesteur> suggesteur_;
  std::unique_ptr<TMoteurCnj> moteur_;
  std::unique_ptr<TRechercheInfinitif> recherche_;
  TMoteurCnj generateur_;
  bool nouvOrtho_ = false;
  int dernierCode_ = RechRienTape;

  // The tables of the verbs last compared, the oldest dropped first.
  std::unordered_map<TCleTable, std::pair<TTable, std::list<TCleTable>::iterator>> tables_;
  std::list<TCleTable> ordreTables_;
  // The verbs that a word may belong to, per spelling.
  std::array<std::unordered_map<std::string, std::vector<int>>, 2> mots_;
};

}  // namespace rorur::ident
