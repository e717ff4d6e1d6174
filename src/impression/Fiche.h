// A worksheet of one exercise for paper: numbered questions drawn as the
// exercise draws them, under its options as they stand, and the answer key.
// The same seed, options, lexicon and spelling give the same sheet.  Texts are
// Windows-1252.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ParamTest.h"
#include "lexicon/LstVerbe.h"

namespace rorur {

enum class TExerciceFiche : std::uint8_t { Conjuguer, Identifier, Classer };

constexpr int QuestionsFicheMin = 5;
constexpr int QuestionsFicheMax = 100;

struct TQuestionFiche {
  // What is asked on one line: "finir — Subjonctif imparfait, 2° personne du
  // pluriel" (conjugation), the infinitive (classification); empty for an
  // identification, which shows Formes.
  std::string Enonce;
  // Identification: the form to identify, or the forms of a whole tense.
  std::vector<std::string> Formes;
  // The labels of the blanks the learner fills ("Infinitif", "Mode", "Temps",
  // "Personne"; "Groupe"); none for a conjugation, written on a line.
  std::vector<std::string> Champs;
  std::string Reponse;  // the key: "que vous finissiez", "finir — Subjonctif imparfait", "2° groupe"
  // Identification of one person: the other readings of the same form in
  // the verb's tables, which the exercise also accepts.
  std::vector<std::string> Variantes;
  // What was drawn: lexicon index, tense and person (-1 when not asked).
  int Verbe = -1;
  int Temps = -1;
  int Personne = -1;
};

struct TFiche {
  TExerciceFiche Exercice = TExerciceFiche::Conjuguer;
  std::string Titre;     // "Fiche d'exercices — Conjugaison"
  std::string Consigne;  // what the learner does
  std::uint32_t Graine = 0;
  std::vector<TQuestionFiche> Questions;
};

extern const std::string_view TitreCorrige;  // "Corrigé"
extern const std::string_view LibelleNom;    // "Nom :"
extern const std::string_view LibelleDate;   // "Date :"

struct TResultatFiche {
  // TirageReussi, or the draw's answer when not a single question could be
  // drawn (the sheet is then empty).
  int Code = 0;
  TFiche Fiche;
  // Fewer questions than asked: the options allow fewer verbs to classify.
  bool Incomplete = false;
};

// Draws `nombre` questions (QuestionsFicheMin to QuestionsFicheMax; a number
// outside is brought inside) with an engine of its own, in the spelling
// `nouvOrtho`.  A verb is asked once while the options allow others; a
// classification never holds a verb twice.
TResultatFiche ComposerFiche(const TLexique& lexique, std::uint8_t nouvOrtho, TExerciceFiche exercice,
                             const TParamTest& options, int nombre, std::uint32_t graine);

// "finir — Subjonctif imparfait, 2° personne du pluriel"; without a person
// (p < 0) the tense alone.
std::string DesignationQuestion(std::string_view infinitif, int t, int p);

// The exercise of a word of the command line and the window's list
// ("conjuguer", "identifier", "classer"); false for another word.
bool ExerciceDeNom(std::string_view nom, TExerciceFiche& exercice);
// The options of that exercise in the settings' order of the three records.
const TParamTest& OptionsFiche(TExerciceFiche exercice, const TParamTest& cl, const TParamTest& id,
                               const TParamTest& cn);

}  // namespace rorur
