// Learners' answers in the conjugation exercise (tests/fixtures/
// erreurs-apprenants.tsv, written from teaching, not from the code), checked
// over the real lexicon: every right answer is accepted, and every wrong one
// is refused with an explanation of the kind a teacher would name.  The
// rates by kind are printed for the record.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "Fixture.h"
#include "exercises/CorrectionCnj.h"

namespace rorur::test {
namespace {

// One fixture row: the file line number for messages, then verb, options, learner's answer and
// expected verdict as UTF-8, and tense and person as the integer values of TTemps and TPersonne.
struct TLigne {
  int numero = 0;
  std::string verbe, options, reponse, attendu;  // UTF-8
  int temps = 0, personne = 0;
};

std::vector<TLigne> Lignes() {
  std::ifstream f(RORUR_FIXTURES_SOURCES "/erreurs-apprenants.tsv");
  std::vector<TLigne> r;
  std::string l;
  // n counts every physical line, blanks and '#' comments included, so a failure names the line as
  // it stands in the file.
  for (int n = 1; std::getline(f, l); ++n) {
    if (l.empty() || l[0] == '#') continue;
    std::vector<std::string> c;
    // Splits on every tab and keeps empty fields, so "a\t\tb" gives three fields; a row with too
    // few or too many tabs fails the count check below.
    for (std::size_t debut = 0;;) {
      const auto tab = l.find('\t', debut);
      c.push_back(l.substr(debut, tab == std::string::npos ? std::string::npos : tab - debut));
      if (tab == std::string::npos) break;
      debut = tab + 1;
    }
    if (c.size() != 6) {
      ADD_FAILURE() << "ligne " << n << " : six champs attendus";
      continue;
    }
    // The file order is verb, options, tense, person, answer, expected; the braces follow TLigne's
    // member order, so fields 4 and 5 come before the two integers; std::stoi throws on a
    // non-numeric tense or person.
    r.push_back({n, c[0], c[1], c[4], c[5], std::stoi(c[2]), std::stoi(c[3])});
  }
  return r;
}

// Maps the kind names written in the fixture to TGenreErreur; a name missing here fails its row
// rather than being skipped.
const std::map<std::string, TGenreErreur>& Genres() {
  static const std::map<std::string, TGenreErreur> g = {
      {"AutreCellule", TGenreErreur::AutreCellule},
      {"Surregularisation", TGenreErreur::Surregularisation},
      {"TerminaisonPersonne", TGenreErreur::TerminaisonPersonne},
      {"AlternanceRadical", TGenreErreur::AlternanceRadical},
      {"Apostrophe", TGenreErreur::Apostrophe},
      {"PronomReflechi", TGenreErreur::PronomReflechi},
      {"Auxiliaire", TGenreErreur::Auxiliaire},
      {"PlaceEn", TGenreErreur::PlaceEn},
      {"Accord", TGenreErreur::Accord},
      {"Orthographe", TGenreErreur::Orthographe},
      {"Que", TGenreErreur::Que},
      {"Personne", TGenreErreur::Personne},
      {"Autre", TGenreErreur::Autre},
      {"TraitUnion", TGenreErreur::TraitUnion},
      {"PronomSujet", TGenreErreur::PronomSujet},
  };
  return g;
}

TCorrection Corriger(TCorrecteurCnj& c, const TLigne& l) {
  const TLexique& lex = LexiqueComplet();
  TQuestionCnj q;
  // A verb absent from the lexicon fails the expectation, but the default record still lets the
  // correction run so the row reports its message.
  const int p = lex.Position(W(l.verbe));
  EXPECT_GE(p, 0) << l.verbe;
  q.Verbe = p >= 0 ? lex.InfoVerbeIndex(p) : TLexique::VerbeParDefaut(W(l.verbe));
  // "pronominale" and "passive" pick the voice, anything else is active; "1990" only switches to
  // the new spelling and leaves the voice active.
  q.Voix = l.options == "pronominale" ? vPronominale : l.options == "passive" ? vPassive : vActive;
  q.NouvOrtho = l.options == "1990";
  q.Temps = static_cast<TTemps>(l.temps);
  q.Personne = static_cast<TPersonne>(l.personne);
  EXPECT_TRUE(c.Preparer(q, lex.InfoEtre(), &lex)) << l.verbe << " " << l.temps << " " << l.personne;
  return c.Corriger(W(l.reponse));
}

TEST(ErreursApprenants, ChaqueReponseAccepteeOuExpliquee) {
  TCorrecteurCnj c;
  struct TTaux {
    int lignes = 0, justes = 0;
  };
  std::map<std::string, TTaux> taux;
  int verbeSeul = 0, total = 0;
  for (const TLigne& l : Lignes()) {
    const TCorrection r = Corriger(c, l);
    ++total;
    const std::string lieu = "ligne " + std::to_string(l.numero) + " : " + l.verbe + " " +
                             std::to_string(l.temps) + " " + std::to_string(l.personne) + " « " + l.reponse +
                             " » → " + U(r.Message) + " / " + U(r.Explication);
    TTaux& t = taux[l.attendu];
    ++t.lignes;
    // Counts refusals that give only the generic spelling message with no explanation, for the
    // summary printed at the end.
    if (!r.Juste && r.Message == "Le verbe n'est pas correctement écrit." && r.Explication.empty())
      ++verbeSeul;
    bool ok;
    // "juste" needs acceptance with no explanation, "juste-note" acceptance with one; any other
    // verdict needs a refusal of exactly that kind, with an explanation unless the kind is Autre.
    if (l.attendu == "juste") {
      ok = r.Juste && r.Explication.empty();
    } else if (l.attendu == "juste-note") {
      ok = r.Juste && !r.Explication.empty();
    } else {
      const auto g = Genres().find(l.attendu);
      EXPECT_NE(g, Genres().end()) << lieu;
      ok = !r.Juste && g != Genres().end() && r.Genre == g->second &&
           (r.Genre == TGenreErreur::Autre || !r.Explication.empty());
    }
    // The bool adds 0 or 1, so each kind's line shows rows met over rows seen.
    t.justes += ok;
    EXPECT_TRUE(ok) << lieu << " (attendu : " << l.attendu << ", genre " << static_cast<int>(r.Genre) << ")";
  }
  std::printf("Erreurs d'apprenants : %d lignes, %d avec « Le verbe n'est pas correctement écrit. » seul\n",
              total, verbeSeul);
  for (const auto& [genre, t] : taux) std::printf("  %-20s %3d / %3d\n", genre.c_str(), t.justes, t.lignes);
}

}  // namespace
}  // namespace rorur::test
