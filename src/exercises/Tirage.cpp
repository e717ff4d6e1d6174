#include "exercises/Tirage.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "core/Cp1252.h"
#include "exercises/OptionsTest.h"
#include "lexicon/Usage.h"

namespace rorur {

std::uint32_t GraineHorloge() {
  using namespace std::chrono;
  const auto maintenant = system_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(duration_cast<milliseconds>(maintenant).count() % 86'400'000);
}

THorloge HorlogeReproductible(std::uint32_t graine) {
  return [graine, rang = 0u]() mutable {
    // The finaliser of MurmurHash3 over a Weyl sequence.
    std::uint32_t h = graine + 0x9E3779B9u * rang++;
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
  };
}

// What the options ask of a verb and of its question.
struct TTirage::TContraintes {
  std::uint16_t Groupes = 0;
  bool Conjugaison = false;
  TTpSimpleSet Simples = 0;    // conjugation: the allowed simple tenses
  TTpComposeSet Composes = 0;  // and compound tenses
  TPersonneSet Personnes = 0;  // conjugation: the allowed persons
  std::array<TPersonne, NbPersonnes> Ordre{};
  int NbPersonnesPermises = 0;
};

TTirage::TTirage(const TLexique& lexique, TMoteurCnj& moteur, TGenerateur& generateur, THorloge horloge)
    : lexique_(lexique), moteur_(moteur), generateur_(generateur), horloge_(std::move(horloge)) {}

void TTirage::ConstruireListeTest(const TParamTest& param) {
  liste_.clear();
  const bool nouvOrtho = moteur_.NouvOrtho != 0;
  const std::uint8_t disponibles = lexique_.ListesPresentes();
  for (int i = 0; i < lexique_.Nombre(); ++i) {
    const TObjVerbe& o = lexique_.Objet(i);
    if (!FrequenceAdmise(param, ListesDuVerbe(o), disponibles)) continue;
    if (ModeleSelectionne(param, ModeleDesOptions(lexique_.Infinitif(i), o.O_VbParam.VbType, nouvOrtho)))
      liste_.push_back(i);
  }
}

int TTirage::TirerVerbe() {
  const auto n = static_cast<std::uint32_t>(liste_.size());
  const std::uint32_t r = generateur_.Tirage(n);
  if (r >= n) return -1;
  return liste_[r];
}

bool TTirage::Convient(int b, const TContraintes& c) const {
  const TParamVerbe& e = lexique_.ParamVerbe(b);
  if (!GroupePermis(c.Groupes, GroupeModele(e.VbType))) return false;
  const std::uint32_t statut = e.VbStatut & (StEssPronominal | StDefectif | StImpersonnel);
  if (statut == 0) return true;
  if (!c.Conjugaison) return false;
  if (statut & StEssPronominal) return false;
  return ((e.VbTpSimple & c.Simples) != 0 || (e.VbTpCompose & c.Composes) != 0) &&
         (e.VbPersonne & c.Personnes) != 0;
}

bool TTirage::PaireValide(int t, int p, const TParamTest& param, const TContraintes& c) const {
  // The conjugation exercise never asks an infinitive or a participle.
  if (c.Conjugaison && !EstModePersonnel(t)) return false;
  if (!TempsPermis(param, t)) return false;
  // A form of a person the verb does not have is never asked, even where
  // the grid writes one (the compound imperative of "pleuvoir").
  const bool personnel = EstModePersonnel(t);
  const TPersonneSet personnes = moteur_.VerbeCourant.VbEmploi.VbPersonne;
  const auto& ligne = moteur_.GrilleCnj[static_cast<std::size_t>(t)];
  auto existe = [&](int q) {
    return !ligne[static_cast<std::size_t>(q)].Vide() && (!personnel || ContientPersonne(personnes, q));
  };
  if (PersonneSeule) return existe(p);
  for (int q = 0; q < NbPersonnes; ++q)
    if (existe(q)) return true;
  return false;
}

void TTirage::ConjuguerQuestion(int b) {
  VerbeQuestion = b;
  const std::uint8_t genre = moteur_.GenrePronom;
  TRequeteCnj r = moteur_.Requete();
  r.Verbe = lexique_.InfoVerbeIndex(b);
  r.Voix = vActive;
  r.Feminin = false;
  moteur_.Conjuguer(r);
  moteur_.GenrePronom = genre;
}

bool TTirage::Questionner(int b, const TParamTest& param, const TContraintes& c) {
  ConjuguerQuestion(b);

  // The persons a question may ask.
  std::array<TPersonne, NbPersonnes> personnes{pJe, pTu, pIl, pNous, pVous, pIls};
  int nbPersonnes = NbPersonnes;
  const bool restreintes = c.Conjugaison && c.NbPersonnesPermises > 0;
  if (restreintes) {
    personnes = c.Ordre;
    nbPersonnes = c.NbPersonnesPermises;
  }
  int paires = 0;
  for (int t = 0; t < NbTemps; ++t)
    for (int k = 0; k < nbPersonnes; ++k)
      paires += PaireValide(t, personnes[static_cast<std::size_t>(k)], param, c);
  if (paires == 0) return false;

  for (int essai = 1; essai <= LimiteTirages; ++essai) {
    const int t = static_cast<int>(generateur_.Tirage(NbTemps));
    int p = static_cast<int>(generateur_.Tirage(NbPersonnes));
    if (restreintes) p = c.Ordre[generateur_.Tirage(static_cast<std::uint32_t>(c.NbPersonnesPermises))];
    if (PaireValide(t, p, param, c)) {
      TempsQuestion = static_cast<TTemps>(t);
      PersonneQuestion = static_cast<TPersonne>(p);
      return true;
    }
  }
  // The verb has a question: take one of its pairs, each with the same chance.
  int k = static_cast<int>(generateur_.Tirage(static_cast<std::uint32_t>(paires)));
  for (int t = 0; t < NbTemps; ++t)
    for (int i = 0; i < nbPersonnes; ++i) {
      const int p = personnes[static_cast<std::size_t>(i)];
      if (PaireValide(t, p, param, c) && k-- == 0) {
        TempsQuestion = static_cast<TTemps>(t);
        PersonneQuestion = static_cast<TPersonne>(p);
        return true;
      }
    }
  return false;
}

int TTirage::TirerQuestion(const TParamTest& param, bool personneSeule) {
  generateur_.Initialiser(horloge_());
  PersonneSeule = personneSeule;
  TContraintes c;
  c.Groupes = param.Mot(TParamTest::OfsGroupes);
  c.Conjugaison = param.Octet(TParamTest::OfsTest) == otCn;
  if (c.Conjugaison) {
    c.Personnes = static_cast<TPersonneSet>(param.Octet(TParamTest::OfsPersonnes) & ToutesPersonnes);
    for (int p = 0; p < NbPersonnes; ++p)
      if (ContientPersonne(c.Personnes, p))
        c.Ordre[static_cast<std::size_t>(c.NbPersonnesPermises++)] = static_cast<TPersonne>(p);
    for (int t = 0; t < NbTemps; ++t) {
      if (!EstModePersonnel(t) || !TempsPermis(param, t)) continue;
      if (EstTempsSimple(t))
        c.Simples = static_cast<TTpSimpleSet>(c.Simples | BitSimple(t));
      else
        c.Composes = static_cast<TTpComposeSet>(c.Composes | BitCompose(t));
    }
  }

  bool unVerbeConvient = false;
  for (int essai = 1; essai <= LimiteTirages; ++essai) {
    const int b = TirerVerbe();
    if (b < 0) return TirageSansVerbe;
    if (!Convient(b, c)) continue;
    unVerbeConvient = true;
    if (Questionner(b, param, c)) return TirageReussi;
  }
  // Every verb of the list in turn, from a random place.
  const auto n = static_cast<std::uint32_t>(liste_.size());
  const std::uint32_t depart = generateur_.Tirage(n);
  for (std::uint32_t k = 0; k < n; ++k) {
    const int b = liste_[(depart + k) % n];
    if (!Convient(b, c)) continue;
    unVerbeConvient = true;
    if (Questionner(b, param, c)) return TirageReussi;
  }
  return unVerbeConvient ? TirageSansForme : TirageSansVerbe;
}

std::vector<TVerbeClasse> TTirage::TirerVerbesClasser(std::uint16_t ptGroupes) {
  std::vector<TVerbeClasse> verbes;
  const auto n = static_cast<std::uint32_t>(liste_.size());
  const int voulus = static_cast<int>(std::min<std::uint32_t>(n, NbVerbesClasser));
  generateur_.Initialiser(horloge_());
  if (voulus == 0) return verbes;

  std::vector<bool> pris(n, false);
  // The infinitives as the 1990 spelling writes them when it is on; two
  // entries that it spells alike (connaître, connaitre) are not both shown.
  auto nom = [&](int b) {
    return moteur_.NouvOrtho ? std::string(InfinitifRectifie(lexique_.Infinitif(b)).Vue())
                             : std::string(lexique_.Infinitif(b));
  };
  auto groupe = [&](std::uint32_t r) { return GroupeModele(lexique_.ParamVerbe(liste_[r]).VbType); };
  // `g` 0: any group the options allow.
  auto acceptable = [&](std::uint32_t r, int g) {
    if (pris[r]) return false;
    const int b = liste_[r];
    if (!(g == 0 ? GroupePermis(ptGroupes, groupe(r)) : groupe(r) == g) ||
        lexique_.Infinitif(b).size() > static_cast<std::size_t>(LongueurMaxClasser))
      return false;
    const std::string texte = nom(b);
    for (const TVerbeClasse& v : verbes)
      if (v.Infinitif == texte) return false;
    return true;
  };
  auto tirer = [&](int g) {
    std::uint32_t trouve = n;
    for (int essai = 1; essai <= LimiteTirages && trouve == n; ++essai) {
      const std::uint32_t r = generateur_.Tirage(n);
      if (acceptable(r, g)) trouve = r;
    }
    // Every entry in turn, from a random place.
    const std::uint32_t depart = generateur_.Tirage(n);
    for (std::uint32_t i = 0; i < n && trouve == n; ++i)
      if (acceptable((depart + i) % n, g)) trouve = (depart + i) % n;
    return trouve;
  };
  auto prendre = [&](std::uint32_t r) {
    pris[r] = true;
    const int b = liste_[r];
    verbes.push_back({nom(b), lexique_.Objet(b), b});
  };

  // A test mixes the groups: first a share of each group the options allow
  // and the list holds (two verbs each when ten are drawn from three
  // groups), then the rest from the whole list, then everything in a random
  // order.  In a list of common verbs most are of the first group: drawn
  // from the whole list alone, a test would often hold nothing else.
  std::vector<int> groupes;
  for (int g = 1; g <= 3; ++g)
    if (GroupePermis(ptGroupes, g)) groupes.push_back(g);
  const int parGroupe = groupes.size() > 1 ? voulus / (2 * static_cast<int>(groupes.size())) + 1 : 0;
  for (int k = 0; k < parGroupe; ++k)
    for (int g : groupes) {
      if (static_cast<int>(verbes.size()) >= voulus) break;
      const std::uint32_t r = tirer(g);
      if (r != n) prendre(r);
    }
  while (static_cast<int>(verbes.size()) < voulus) {
    const std::uint32_t r = tirer(0);
    if (r == n) break;  // the list holds no other acceptable verb
    prendre(r);
  }
  for (std::size_t i = verbes.size(); i > 1; --i)
    std::swap(verbes[i - 1], verbes[generateur_.Tirage(static_cast<std::uint32_t>(i))]);
  return verbes;
}

int TTirage::PositionExacte(std::string_view infinitif) const {
  // Entries that compare equal (another accent, a capital) follow the one
  // Position gives.
  const int p = lexique_.Position(infinitif);
  if (p < 0) return -1;
  for (int b = p; b < lexique_.Nombre() && b < p + 8; ++b)
    if (lexique_.Infinitif(b) == infinitif) return b;
  return -1;
}

bool TTirage::PoserQuestion(std::string_view infinitif, int temps, int personne, TVoix voix) {
  // The exercises ask the active voice only.
  if (voix != vActive || temps < 0 || temps >= NbTemps || personne < -1 || personne >= NbPersonnes)
    return false;
  const int b = PositionExacte(infinitif);
  if (b < 0) return false;
  ConjuguerQuestion(b);

  PersonneSeule = personne >= 0;
  const bool personnel = EstModePersonnel(temps);
  const TPersonneSet personnes = moteur_.VerbeCourant.VbEmploi.VbPersonne;
  const auto& ligne = moteur_.GrilleCnj[static_cast<std::size_t>(temps)];
  auto existe = [&](int q) {
    return !ligne[static_cast<std::size_t>(q)].Vide() && (!personnel || ContientPersonne(personnes, q));
  };
  bool forme = false;
  for (int q = 0; q < NbPersonnes; ++q)
    if (PersonneSeule ? q == personne && existe(q) : existe(q)) forme = true;
  if (!forme) return false;
  TempsQuestion = static_cast<TTemps>(temps);
  PersonneQuestion = static_cast<TPersonne>(PersonneSeule ? personne : 0);
  return true;
}

void TTirage::IndiceQuestion(bool identification) {
  TexteIndice = "C'est un verbe du ";
  TexteIndice += static_cast<char>('0' + GroupeModele(moteur_.VerbeCourant.VbEmploi.VbType));
  TexteIndice += "° groupe.\r\r"_w;
  TexteIndice += "C'est un mode ";
  TexteIndice += EstModePersonnel(TempsQuestion) ? "personnel" : "impersonnel";
  TexteIndice += ".\r\rC'est un temps ";
  TexteIndice += EstTempsSimple(TempsQuestion) ? std::string_view("simple") : "composé"_w;
  TexteIndice += ".\r\r";
  if (identification && QuestionPersonne) {
    TexteIndice += "C'est une personne du ";
    TexteIndice += PersonneQuestion <= pIl ? "singulier" : "pluriel";
    TexteIndice += ".\r\r";
  }
}

}  // namespace rorur
