// Suggestions for a text that reads as nothing, on the real lexicon: the
// table of learners' mistakes and its rates by kind.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "Fixture.h"
#include "consultation/VueTemps.h"
#include "identification/Identifieur.h"
#include "identification/IndexFormes.h"
#include "identification/SearchVbInf.h"

namespace rorur::test {
namespace {

using ident::TIdentifieur;

TIdentifieur& Id() {
  static TIdentifieur id(LexiqueComplet());
  return id;
}

struct TErreur {
  std::string classe, saisie;
  std::vector<std::string> attendus;
};

std::vector<TErreur> Erreurs(const std::string& fichier) {
  std::vector<TErreur> r;
  std::ifstream f(fichier);
  std::string ligne;
  while (std::getline(f, ligne)) {
    if (ligne.empty() || ligne[0] == '#') continue;
    std::istringstream l(ligne);
    TErreur e;
    std::string attendus;
    std::getline(l, e.classe, '\t');
    std::getline(l, e.saisie, '\t');
    std::getline(l, attendus);
    for (std::size_t p = 0;;) {
      const std::size_t q = attendus.find(" | ", p);
      e.attendus.push_back(attendus.substr(p, q - p));
      if (q == std::string::npos) break;
      p = q + 3;
    }
    r.push_back(e);
  }
  return r;
}

// The rank of the first suggestion the learner meant (1 for the first), 0 when none is offered.
int Rang(const TErreur& e, const ident::TIdentification& r) {
  for (std::size_t i = 0; i < r.Suggestions.size(); ++i)
    for (const auto& a : e.attendus)
      if (U(r.Suggestions[i].Texte) == a) return static_cast<int>(i) + 1;
  return 0;
}

// The rates of one table, by kind; the misses are printed.
void Mesurer(const std::string& fichier) {
  const auto erreurs = Erreurs(fichier);
  ASSERT_GE(erreurs.size(), 150u);
  struct TTaux {
    int n = 0, premier = 0, cinq = 0;
  };
  std::map<std::string, TTaux> taux;
  TTaux total;
  std::string manques;
  for (const auto& e : erreurs) {
    const auto r = Id().Identifier(W(e.saisie));
    EXPECT_TRUE(r.Lectures.empty()) << e.saisie << " se lit tel quel";
    const int rang = Rang(e, r);
    for (TTaux* t : {&taux[e.classe], &total}) {
      ++t->n;
      t->premier += rang == 1;
      t->cinq += rang >= 1;
    }
    if (rang != 1) {
      manques += "  " + e.saisie + " -> " + (r.Suggestions.empty() ? "(rien)" : U(r.Suggestions[0].Texte)) +
                 (rang ? " (rang " + std::to_string(rang) + ")" : "") + "\n";
    }
  }
  auto ligne = [](const std::string& nom, const TTaux& t) {
    char b[160];
    std::snprintf(b, sizeof b, "  %-18s %3d  premier %5.1f %%  cinq premiers %5.1f %%\n", nom.c_str(), t.n,
                  100.0 * t.premier / t.n, 100.0 * t.cinq / t.n);
    return std::string(b);
  };
  std::string rapport;
  for (const auto& [nom, t] : taux) rapport += ligne(nom, t);
  rapport += ligne("ensemble", total);
  std::printf("%s", rapport.c_str());
  std::printf("Attendu absent ou pas en premier :\n%s", manques.c_str());
}

TEST(Suggestions, TableDesApprenants) { Mesurer(RORUR_FIXTURES "/fautes-suggestions.tsv"); }
// Written after the suggestions were tuned on the first table.
TEST(Suggestions, TableTemoin) { Mesurer(RORUR_FIXTURES "/fautes-suggestions-temoin.tsv"); }

}  // namespace
}  // namespace rorur::test

namespace rorur::test {
namespace {

// The words of a verb's cells and the lines of its views.
struct TVerbeConjugue {
  TInfoVerbe v;
  TMoteurCnj m;
  TGrille mots;  // normalised: the verb's words only
  std::string Mot(int t, int p) const {
    return std::string(Rogner(mots[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)].Vue()));
  }
  std::string Ligne(int t, int p) const {
    return ident::NormaliserTexte(PhraseLisible(LignesTemps(m, t, 1)[static_cast<std::size_t>(p)]));
  }
};

// A verb conjugated in the active voice; false for an essentially pronominal
// or impersonal verb.
bool Conjuguer(int position, TVerbeConjugue& c) {
  c.v = LexiqueComplet().InfoVerbeIndex(position);
  c.v.VbEmploi.VbType = static_cast<std::uint8_t>(ModeleMoteur(c.v.VbEmploi.VbType));
  if ((c.v.VbEmploi.VbStatut & (StEssPronominal | StImpersonnel)) || c.v.VbNom.Contient(" (")) return false;
  c.m.InfoEtre = LexiqueComplet().InfoEtre();
  TRequeteCnj requete;
  requete.Verbe = c.v;
  c.m.Conjuguer(requete);
  c.mots = c.m.GrilleCnj;
  ident::TRechercheInfinitif::NormaliserGrille(c.mots, false);
  return true;
}

struct TTaux {
  int n = 0, premier = 0, cinq = 0;
  std::string exemples;  // the first misses
  void Compter(const std::string& tape, const std::string& attendu) {
    const auto r = Id().Identifier(tape);
    ASSERT_TRUE(r.Lectures.empty()) << U(tape);
    // The lexicon holds some 1990 spellings as verbs of their own (connaitre):
    // either spelling of the circumflex answers.
    const auto sansCirconflexe = [](std::string s) {
      for (char& x : s)
        if (static_cast<unsigned char>(x) == 0xEE || static_cast<unsigned char>(x) == 0xFB)
          x = static_cast<unsigned char>(x) == 0xEE ? 'i' : 'u';
      return s;
    };
    int rang = 0;
    for (std::size_t i = 0; i < r.Suggestions.size() && !rang; ++i)
      if (sansCirconflexe(r.Suggestions[i].Texte) == sansCirconflexe(attendu)) rang = static_cast<int>(i) + 1;
    ++n;
    premier += rang == 1;
    cinq += rang >= 1;
    if (rang != 1 && exemples.size() < 600)
      exemples += "  " + U(tape) + " -> " + (r.Suggestions.empty() ? "rien" : U(r.Suggestions[0].Texte)) +
                  " (" + U(attendu) + " rang " + std::to_string(rang) + ")\n";
  }
  double Premier() const { return n ? 100.0 * premier / n : 0; }
  double Cinq() const { return n ? 100.0 * cinq / n : 0; }
};

// Every irregular verb conjugated like a regular one, from the stem its
// "nous" form shows: the present ("vous faisez"), the past participle ("il a
// prené"), the future ("je buverai").  One verb in three, under the time the
// tests allow.
TEST(Suggestions, SurregularisationSurLeLexique) {
  TTaux present, presentIls, participe, futur;
  const TLexique& lex = LexiqueComplet();
  for (int i = 0; i < lex.Nombre(); i += 3) {
    const TInfoVerbe v = lex.InfoVerbeIndex(i);
    if (GroupeModele(ModeleMoteur(v.VbEmploi.VbType)) != 3 && v.VbNom != "aller") continue;
    TVerbeConjugue c;
    if (!Conjuguer(i, c)) continue;
    const std::string nous = c.Mot(TpIndPre, pNous);
    if (nous.size() < 5 || !nous.ends_with("ons")) continue;
    const std::string radical = nous.substr(0, nous.size() - 3);
    const auto essayer = [&](TTaux& taux, const std::string& tape, const std::string& reel, int t, int p) {
      if (reel.empty() || Id().Identifier(tape).Code == ident::RechTrouve) return;
      taux.Compter(tape, c.Ligne(t, p));
    };
    if (radical + "ez" != c.Mot(TpIndPre, pVous))
      essayer(present, "vous " + radical + "ez", c.Mot(TpIndPre, pVous), TpIndPre, pVous);
    if (radical + "ent" != c.Mot(TpIndPre, pIls))
      essayer(presentIls, "ils " + radical + "ent", c.Mot(TpIndPre, pIls), TpIndPre, pIls);
    const std::string pp = c.Mot(TpParPas, 0);
    if (!pp.empty() && static_cast<unsigned char>(pp.back()) != 0xE9)
      essayer(participe, "il a " + radical + W("é"), pp, TpIndPco, pIl);
    if (radical + "erai" != c.Mot(TpIndFsi, pJe) && !EstVoyelle(radical[0]))
      essayer(futur, "je " + radical + "erai", c.Mot(TpIndFsi, pJe), TpIndFsi, pJe);
  }
  for (const auto& [nom, t] :
       {std::pair{"vous", &present}, {"ils", &presentIls}, {"participe", &participe}, {"futur", &futur}}) {
    std::printf("  %-10s %4d  premier %5.1f %%  cinq premiers %5.1f %%\n", nom, t->n, t->Premier(),
                t->Cinq());
    EXPECT_GE(t->n, t == &present ? 4 : 20) << nom;
    EXPECT_GE(t->Premier(), 90.0) << nom << "\n" << t->exemples;
    EXPECT_GE(t->Cinq(), 95.0) << nom << "\n" << t->exemples;
  }
}

// The verb word of a line replaced by another word: "tu aimes" -> "tu aime".
std::string Remplacer(const std::string& ligne, const std::string& mot, const std::string& nouveau) {
  const auto p = ligne.rfind(mot);
  if (p == std::string::npos || mot.empty()) return {};
  return ligne.substr(0, p) + nouveau + ligne.substr(p + mot.size());
}

void Rapport(const char* nom, const TTaux& t, double premier, double cinq, int n = 20) {
  std::printf("  %-12s %4d  premier %5.1f %%  cinq premiers %5.1f %%\n", nom, t.n, t.Premier(), t.Cinq());
  EXPECT_GE(t.n, n) << nom;
  EXPECT_GE(t.Premier(), premier) << nom << "\n" << t.exemples;
  EXPECT_GE(t.Cinq(), cinq) << nom << "\n" << t.exemples;
}

// A form of the verb for another person than the pronoun's ("tu aime",
// "nous finissez"), an indicative after "que", a passé simple or an
// infinitive after the auxiliary ("il a prit", "il a manger").
TEST(Suggestions, AutreCelluleSurLeLexique) {
  TTaux personne, que, participe;
  const TLexique& lex = LexiqueComplet();
  for (int i = 0; i < lex.Nombre(); i += 31) {
    TVerbeConjugue c;
    if (!Conjuguer(i, c)) continue;
    for (int t : {TpIndPre, TpIndImp, TpIndFsi}) {
      const int p = i % 6, q = (i / 6 + 1 + p) % 6;
      const std::string ligne = c.Ligne(t, q), lu = c.Mot(t, p), meme = c.Mot(t, q);
      if (ligne.empty() || lu.empty() || lu == meme) continue;
      const std::string tape = Remplacer(ligne, meme, lu);
      if (!tape.empty() && Id().Lire(tape).empty()) personne.Compter(tape, ligne);
    }
    {
      const int p = i % 6;
      const std::string sub = c.Ligne(TpSubPre, p), ind = c.Mot(TpIndPre, p), s = c.Mot(TpSubPre, p);
      const std::string tape = Remplacer(sub, s, ind);
      if (!sub.empty() && ind != s && !tape.empty() && Id().Lire(tape).empty()) que.Compter(tape, sub);
    }
    if (c.v.VbEmploi.VbTypeAux == 0) {
      const std::string pco = c.Ligne(TpIndPco, pIl), pp = c.Mot(TpParPas, 0);
      for (const std::string& autre : {c.Mot(TpIndPsi, pIl), c.Mot(TpInfPre, 0)}) {
        const std::string tape = Remplacer(pco, pp, autre);
        if (!autre.empty() && autre != pp && !tape.empty() && Id().Lire(tape).empty())
          participe.Compter(tape, pco);
      }
    }
  }
  Rapport("personne", personne, 85, 95);
  Rapport("que", que, 85, 95);
  Rapport("participe", participe, 85, 95);
}

// avoir for être ("il a arrivé"), and the agreement with être ("elle est
// arrivé"), on every verb conjugated with être.
TEST(Suggestions, AuxiliaireEtAccordSurLeLexique) {
  TTaux auxiliaire, accord;
  const TLexique& lex = LexiqueComplet();
  for (int i = 0; i < lex.Nombre(); ++i) {
    if (lex.ParamVerbe(i).VbTypeAux != 2) continue;
    TVerbeConjugue c;
    if (!Conjuguer(i, c)) continue;
    const std::string pco = c.Ligne(TpIndPco, pIl), pp = c.Mot(TpParPas, 0);
    if (pco.empty() || pp.empty()) continue;
    const std::string tape = "il a " + pp;
    if (Id().Lire(tape).empty()) auxiliaire.Compter(tape, pco);
    TVerbeConjugue f = c;
    f.m.GenrePronom = 3;
    Reconjuguer(f.m);
    const std::string feminin = f.Ligne(TpIndPco, pIl);
    const std::string tapeF = "elle est " + pp;
    if (feminin != tapeF && Id().Lire(tapeF).empty()) accord.Compter(tapeF, feminin);
  }
  Rapport("auxiliaire", auxiliaire, 90, 98);
  Rapport("accord", accord, 90, 98);
}

// Accents lost and letters doubled or undoubled in the verb word.
TEST(Suggestions, OrthographeSurLeLexique) {
  TTaux accents, doubles;
  const TLexique& lex = LexiqueComplet();
  for (int i = 0; i < lex.Nombre(); i += 11) {
    TVerbeConjugue c;
    if (!Conjuguer(i, c)) continue;
    const int t = i % 2 ? TpIndPre : TpIndImp, p = i % 6;
    const std::string ligne = c.Ligne(t, p), mot = c.Mot(t, p);
    if (ligne.empty() || mot.size() < 4) continue;
    std::string sans = mot;
    for (char& x : sans)
      if (static_cast<unsigned char>(x) >= 0xE8 && static_cast<unsigned char>(x) <= 0xEB) x = 'e';
    if (sans != mot) {
      const std::string tape = Remplacer(ligne, mot, sans);
      if (Id().Lire(tape).empty()) accents.Compter(tape, ligne);
    }
    std::string autre = mot;
    const std::size_t k = 2 + static_cast<std::size_t>(i) % (mot.size() - 3);
    if (autre[k] == autre[k - 1])
      autre.erase(k, 1);
    else if (!EstVoyelle(autre[k]))
      autre.insert(k, 1, autre[k]);
    if (autre != mot) {
      const std::string tape = Remplacer(ligne, mot, autre);
      if (Id().Lire(tape).empty()) doubles.Compter(tape, ligne);
    }
  }
  Rapport("accents", accents, 85, 97);
  Rapport("doubles", doubles, 80, 95);
}

// What the program writes is never corrected: these read as they are.
TEST(Suggestions, FormesReellesIntactes) {
  const char* cas[] = {"vous contredisez",  "vous dites",  "il a sorti",   "je prendrai",  "vas-y",
                       "j'y vais",          "vous faites", "il est sorti", "ils font",     "je suis",
                       "que je sois",       "il a été",    "il s'est tu",  "je m'en vais", "elle est allée",
                       "ils se sont parlé", "tu peux",     "je puis",      "va-t'en",      "payé",
                       "nous payons",       "je paie",     "je paye"};
  for (const char* c : cas) {
    const auto r = Id().Identifier(W(c));
    EXPECT_FALSE(r.Lectures.empty()) << c;
    EXPECT_TRUE(r.Suggestions.empty()) << c;
  }
}

// Every suggestion of the tables is a text that the program reads, with the
// reading given.
TEST(Suggestions, SuggestionsRelues) {
  for (const char* nom : {"/fautes-suggestions.tsv", "/fautes-suggestions-temoin.tsv"})
    for (const auto& e : Erreurs(std::string(RORUR_FIXTURES) + nom))
      for (const auto& s : Id().Identifier(W(e.saisie)).Suggestions) {
        ASSERT_EQ(s.Lectures.size(), 1u);
        const auto lues = Id().Lire(s.Texte);
        bool trouve = false;
        // A form in the 1990 spelling of a traditional entry (dinez of dîner)
        // reads back as the entry that writes it so (diner), when there is one.
        const TChaine25 rectifie = InfinitifRectifie(SansMarquePronominale(s.Lectures[0].Infinitif.Vue()));
        for (const auto& l : lues)
          trouve = trouve ||
                   ((l.Infinitif == s.Lectures[0].Infinitif ||
                     (s.Lectures[0].AutreOrthographe && l.Infinitif == rectifie.Vue())) &&
                    l.Tmp == s.Lectures[0].Tmp && l.Prs == s.Lectures[0].Prs && l.Vox == s.Lectures[0].Vox);
        EXPECT_TRUE(trouve) << e.saisie << " -> " << U(s.Texte) << " ("
                            << U(ident::LibelleCourt(s.Lectures[0])) << ")";
      }
}

// The index holds every one-word form of every verb: the 1990 spelling of the
// verbs that the index does not conjugate twice writes nothing new.
TEST(IndexFormes, CompletSurLeLexique) {
  const ident::TIndexFormes index(LexiqueComplet()), tout(LexiqueComplet(), true);
  EXPECT_EQ(index.Nombre(), tout.Nombre());
  EXPECT_EQ(index.Empreinte(), tout.Empreinte());
  std::vector<ident::TFormeIndexee> lues;
  for (int i = 0; i < LexiqueComplet().Nombre(); i += 17) {
    TVerbeConjugue c;
    if (!Conjuguer(i, c)) continue;
    for (int t : {TpInfPre, TpIndPre, TpIndPsi, TpSubImp, TpParPas})
      for (int p = 0; p < (t == TpParPas ? 4 : 6); ++p) {
        const std::string m = c.Mot(t, p);
        if (m.empty() || m.find(' ') != std::string::npos) continue;
        lues.clear();
        index.Chercher(m, lues);
        EXPECT_TRUE(std::any_of(lues.begin(), lues.end(), [&](const auto& f) {
          return f.Position == i && f.Tmp == t && f.Prs == p;
        })) << U(m);
      }
  }
  EXPECT_FALSE(index.Contient("zapouillons"));
  EXPECT_TRUE(index.SqueletteConnu(W("apellons")));  // appelons
  EXPECT_FALSE(index.SqueletteConnu("zapouillons"));
}

// How common a verb is decides between mistakes of equal cost, and a crude
// verb never comes before a neutral one.
TEST(Suggestions, UsageDecide) {
  TLexique lex;
  lex.Charger(RORUR_LEXIQUE_DAT);
  const auto rang = [&](const char* inf, std::uint16_t r, bool grossier = false) {
    const int p = lex.Position(W(inf));
    ASSERT_GE(p, 0) << inf;
    lex.DefinirUsage(p, r, grossier);
  };
  const auto premiere = [&](TIdentifieur& id, const char* texte) {
    const auto s = id.Suggerer(W(texte));
    return s.empty() ? std::string() : U(s[0].Texte);
  };
  // venir common, vener rare: the learner's likely intention before an accent slip.
  rang("venir", 30);
  rang("vener", 9000);
  rang("baiser", 1500, true);
  rang("faire", 5);
  rang("vouloir", 12);
  {
    TIdentifieur id(lex);
    EXPECT_EQ(premiere(id, "ils venent"), "ils viennent");
    EXPECT_EQ(premiere(id, "vous faisez"), "vous faites");
    const auto s = id.Suggerer(W("vous biasez"));
    bool grossierVu = false;
    for (const auto& x : s) {
      const bool grossier = x.Lectures[0].Infinitif == "baiser";
      EXPECT_FALSE(grossierVu && !grossier) << U(x.Texte) << " after a crude verb";
      grossierVu = grossierVu || grossier;
    }
    ASSERT_FALSE(s.empty());
    EXPECT_NE(s[0].Lectures[0].Infinitif, "baiser");
  }
  // The other way round, the rare verb's accent slip comes first; a verb no
  // longer marked crude is as near as its letters make it.
  rang("venir", 9000);
  rang("vener", 30);
  rang("baiser", 1);
  {
    TIdentifieur id(lex);
    EXPECT_EQ(premiere(id, "ils venent"), "ils vènent");
    EXPECT_EQ(premiere(id, "vous biasez"), "vous baisez");
  }
}

// A typed text, its first suggestion (none: the text is read as it is), and
// what that suggestion says it mends.
struct TCasSuggestion {
  const char* tape;
  const char* texte;
  TGenreErreur genre;
  const char* explication;
};

void VerifierPremiere(const TCasSuggestion& c) {
  const auto r = Id().Identifier(W(c.tape));
  if (!*c.texte) {
    EXPECT_TRUE(r.Suggestions.empty() || !r.Lectures.empty()) << c.tape;
    return;
  }
  ASSERT_FALSE(r.Suggestions.empty()) << c.tape;
  const auto& s = r.Suggestions[0];
  EXPECT_EQ(U(s.Texte), c.texte) << c.tape;
  EXPECT_EQ(s.Genre, c.genre) << c.tape << " : " << U(s.Explication);
  EXPECT_EQ(U(s.Explication), c.explication) << c.tape;
}

// Each suggestion says what it mends: its kind and a few words.
TEST(Suggestions, GenresEtExplications) {
  const TCasSuggestion cas[] = {
      {"vous faisez", "vous faites", TGenreErreur::Surregularisation, "faire est irrégulier"},
      {"il a mouru", "il est mort", TGenreErreur::Surregularisation,
       "mourir est irrégulier ; mourir se conjugue avec être"},
      {"il a arrivé", "il est arrivé", TGenreErreur::Auxiliaire, "arriver se conjugue avec être"},
      {"il est dormi", "il a dormi", TGenreErreur::Auxiliaire, "dormir se conjugue avec avoir"},
      {"je m'ai levé", "je me suis levé", TGenreErreur::Auxiliaire,
       "à la voix pronominale, l'auxiliaire est être"},
      {"tu veut", "tu veux", TGenreErreur::AutreCellule, "« veut » est la forme de « il »"},
      {"il a prit", "il a pris", TGenreErreur::AutreCellule,
       "« prit » : passé simple ; après l'auxiliaire, le participe passé"},
      {"lèves-toi", "lève-toi", TGenreErreur::AutreCellule, "à l'impératif, pas de « s »"},
      {"que je fais", "que je fasse", TGenreErreur::Que, "après « que », le subjonctif"},
      {"elle est allé", "elle est allée", TGenreErreur::Accord, "le participe s'accorde avec le sujet"},
      {"elles se sont parlées", "elles se sont parlé", TGenreErreur::Accord,
       "le participe ne s'accorde pas ici"},
      {"je ai", "j'ai", TGenreErreur::Apostrophe, "élision devant une voyelle"},
      {"je me suis en allé", "je m'en suis allé", TGenreErreur::PlaceEn, "place de « en »"},
      {"va-y", "vas-y", TGenreErreur::PlaceEn, "devant « y », l'impératif prend un « s »"},
      {"il se souvient", "", TGenreErreur::Aucune, ""},  // read as it is
      {"nous mangons", "nous mangeons", TGenreErreur::AlternanceRadical, "g devient ge devant a et o"},
      {"nous commencons", "nous commençons", TGenreErreur::AlternanceRadical, "c devient ç devant a et o"},
      {"ils chantont", "ils chantent", TGenreErreur::TerminaisonPersonne, "terminaison de chanter"},
      {"il a etudié", "il a étudié", TGenreErreur::Orthographe, "accent"},
      {"je finit", "je finis", TGenreErreur::AutreCellule, "« finit » est la forme de « il »"},
      {"finnir", "finir", TGenreErreur::Orthographe, "lettre double"},
  };
  for (const auto& c : cas) VerifierPremiere(c);
}

// Slips that learners make often enough to come first, though more than one
// letter apart: the fai- of faire said fe-, an -er- too many in the future or
// one r for its rr, -airent for -èrent, ont without its t, the e of asseoir
// kept, an elision without its apostrophe or before an aspirated h.  A verb's
// name after "de" elides.
TEST(Suggestions, GlissementsFrequents) {
  const TCasSuggestion cas[] = {
      {"il fesait", "il faisait", TGenreErreur::Orthographe, "« fai- » se prononce ici « fe- »"},
      {"nous fesons", "nous faisons", TGenreErreur::Orthographe, "« fai- » se prononce ici « fe- »"},
      {"il refesait", "il refaisait", TGenreErreur::Orthographe, "« fai- » se prononce ici « fe- »"},
      {"il courrera", "il courra", TGenreErreur::Surregularisation, "courir est irrégulier"},
      {"ils mourreront", "ils mourront", TGenreErreur::Surregularisation, "mourir est irrégulier"},
      {"je boirerai", "je boirai", TGenreErreur::Surregularisation, "boire est irrégulier"},
      {"je mourai", "je mourrai", TGenreErreur::Orthographe, "lettre double"},
      {"je pourais", "je pourrais", TGenreErreur::Orthographe, "lettre double"},
      {"nous verons", "nous verrons", TGenreErreur::Orthographe, "lettre double"},
      {"ils chantairent", "ils chantèrent", TGenreErreur::TerminaisonPersonne, "terminaison de chanter"},
      {"ils arrivairent", "ils arrivèrent", TGenreErreur::TerminaisonPersonne, "terminaison d'arriver"},
      {"ils on", "ils ont", TGenreErreur::Orthographe, "lettre finale"},
      {"je m'asseois", "je m'assois", TGenreErreur::Orthographe, "orthographe"},
      {"ils s'asseoient", "ils s'assoient", TGenreErreur::Orthographe, "orthographe"},
      {"que il vienne", "qu'il vienne", TGenreErreur::Apostrophe, "élision devant une voyelle"},
      {"que elle soit", "qu'elle soit", TGenreErreur::Apostrophe, "élision devant une voyelle"},
      {"qu il parte", "qu'il parte", TGenreErreur::Apostrophe, "élision devant une voyelle"},
      {"j aime", "j'aime", TGenreErreur::Apostrophe, "élision devant une voyelle"},
      {"j'hais", "je hais", TGenreErreur::Apostrophe, "pas d'élision devant un h aspiré"},
      {"j'hurle", "je hurle", TGenreErreur::Apostrophe, "pas d'élision devant un h aspiré"},
      {"il achete", "il achète", TGenreErreur::AlternanceRadical, "accent du radical d'acheter"},
      {"il appele", "il appelle", TGenreErreur::AlternanceRadical,
       "consonne simple ou double du radical d'appeler"},
      {"j'envoyerai", "j'enverrai", TGenreErreur::TerminaisonPersonne, "terminaison d'envoyer"},
      {"ils habitont", "ils habitent", TGenreErreur::TerminaisonPersonne, "terminaison d'habiter"},
      {"ils hurlont", "ils hurlent", TGenreErreur::TerminaisonPersonne, "terminaison de hurler"},
  };
  for (const auto& c : cas) VerifierPremiere(c);
}

}  // namespace
}  // namespace rorur::test
