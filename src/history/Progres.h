// The summary of a learner's progress, as « Mes progrès » shows it and
// rorur-cli progres writes it, and the French number formats they share.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "exercises/GenreErreur.h"

namespace rorur {

struct TTaux {
  std::int64_t Reponses = 0;
  std::int64_t Justes = 0;
  // 0 to 100; 0 without answers.
  double Pourcentage() const {
    return Reponses ? 100.0 * static_cast<double>(Justes) / static_cast<double>(Reponses) : 0.0;
  }
  void Ajouter(bool juste, std::int64_t n = 1) {
    Reponses += n;
    if (juste) Justes += n;
  }
  friend bool operator==(const TTaux&, const TTaux&) = default;
};

struct TVerbeManque {
  std::string Verbe;  // Windows-1252
  std::int64_t Erreurs = 0;
  std::int64_t Reponses = 0;
  // The most frequent kind among its mistakes (Autre when nothing finer is
  // known), and the conjugation's most frequent diagnosis (-1 when none).
  TGenreErreur Genre = TGenreErreur::Autre;
  int Diagnostic = -1;
};

struct TSemaineProgres {
  std::int64_t Lundi = 0;  // the day that starts the week
  TTaux Taux;
};

// The summary of « Mes progrès » and of rorur-cli progres.  Moods, tenses
// and sentence forms count the conjugation and identification answers;
// groups count all three exercises.
struct TResumeProgres {
  TTaux Total;
  std::array<TTaux, 3> ParExercice{};  // by TOptionTest
  std::array<TTaux, 6> ParMode{};      // by TMode
  std::array<TTaux, NbTemps> ParTemps{};
  std::array<TTaux, 3> ParGroupe{};               // groups 1, 2, 3
  std::array<TTaux, 4> ParForme{};                // affirmative, negative, interrogative, interro-negative
  std::vector<TVerbeManque> VerbesManques;        // the twenty most missed, most missed first
  std::vector<TSemaineProgres> Semaines;          // weeks with answers, in order
  std::int64_t PremierJour = 0, DernierJour = 0;  // of the first and last answers
  // The review: items in boxes 1 to 5 (index 0 to 4), known, due today.
  std::array<std::int64_t, 5> ParBoite{};
  std::int64_t Acquis = 0;
  std::int64_t Dus = 0;
};
constexpr int NbVerbesManques = 20;

// The summary as rorur-cli progres writes it (UTF-8): French text, one line
// per row (tsv, numbers as machines read them), or JSON.
std::string ResumeEnTexte(const TResumeProgres& r);
std::string ResumeEnTsv(const TResumeProgres& r);
std::string ResumeEnJson(const TResumeProgres& r);

// The sentences the summary opens and ends with (Windows-1252): "1 201
// réponses du 4 mars 2024 au 12 mai 2024, 80,0 % de réussite." (or "Aucune
// réponse enregistrée pour le moment."), and the state of the review.
std::string PhraseResume(const TResumeProgres& r);
std::string PhraseRevision(const TResumeProgres& r);
// Labels of the rows (Windows-1252): "Indicatif passé composé", "1er groupe",
// "Affirmative", "Conjuguer".
std::string LibelleTempsProgres(int temps);
std::string LibelleGroupeProgres(int groupe);
std::string LibelleFormeProgres(int forme);
std::string LibelleExerciceProgres(int exercice);

// French number formats (Windows-1252): "12 345" with a no-break space
// between thousands, "87,5 %".
std::string NombreFrancais(std::int64_t n);
std::string PourcentageFrancais(double p);
// The label of a mistake for the summary: the kind when one is known, the
// diagnosis of the conjugation otherwise.
std::string LibelleErreur(const TVerbeManque& v);

}  // namespace rorur
