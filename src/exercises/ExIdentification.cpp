#include "exercises/ExIdentification.h"

#include "core/Cp1252.h"
#include "exercises/ValidCnj.h"

namespace rorur {

namespace {

bool MemeTexte(std::string_view a, std::string_view b) { return MinusculesCp1252(a) == MinusculesCp1252(b); }

template <class Liste>
bool DansListe(const Liste& liste, std::string_view texte) {
  for (std::string_view x : liste)
    if (MemeTexte(x, texte)) return true;
  return false;
}

template <class Liste>
bool DansListeSansAccents(const Liste& liste, std::string_view texte) {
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
  return accents ? std::string(".\rVérifiez le(s) accent(s)"_w) : std::string(".\rVérifiez l'orthographe"_w);
}

TReponse Rogne(const TReponse& r) {
  return {std::string(Rogner(r.RepInfinitif)), std::string(Rogner(r.RepMode)),
          std::string(Rogner(r.RepTemps)), std::string(Rogner(r.RepPersonne)),
          std::string(Rogner(r.RepVoix))};
}

}  // namespace

std::vector<std::string_view> ListeTempsDuMode(std::string_view mode) {
  const std::string m = MinusculesCp1252(Rogner(mode));
  if (m == MinusculesCp1252(LibModes[ModeInd]))
    return {LibTemps[0], LibTemps[1], LibTemps[2], LibTemps[3],
            LibTemps[4], LibTemps[5], LibTemps[6], LibTemps[7]};
  if (m == MinusculesCp1252(LibModes[ModeSub])) return {LibTemps[0], LibTemps[1], LibTemps[8], LibTemps[5]};
  if (m == MinusculesCp1252(LibModes[ModeCnd])) return {LibTemps[0], LibTemps[9], LibTemps[10]};
  for (TMode x : {ModeImp, ModeInf, ModePar})
    if (m == MinusculesCp1252(LibModes[x])) return {LibTemps[0], LibTemps[8]};
  return {};
}

int TExerciceIdentification::NouveauTest(const TParamTest& options) {
  Cadre.Debuter(options);
  TTirage& tirage = Cadre.Tirage();
  const int r = tirage.TirerQuestion(options, options.Mot(TParamTest::OfsUnePersonne) == 1);
  if (r != TirageReussi) return r;
  Cadre.Compter();
  const TTemps t = tirage.TempsQuestion;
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
    Cadre.NbDePoints = 8;
    flexion_[0] = ligne[tirage.PersonneQuestion].Texte();
  } else {
    Cadre.NbDePoints = 6;
    for (int p = 0; p < NbPersonnes; ++p)
      flexion_[static_cast<std::size_t>(p)] = ligne[static_cast<std::size_t>(p)].Texte();
  }
  statut_ = std::string("Entrez l'infinitif, le mode") + (tirage.QuestionPersonne ? ", " : " et ") +
            "le temps" + (tirage.QuestionPersonne ? " et la personne " : " ") +
            std::string("correspondant à la conjugaison."_w);
  return r;
}

TCorrectionId TExerciceIdentification::Corriger(const TReponse& saisie,
                                                const std::vector<std::string_view>& listeTemps) {
  const TReponse eleve = Rogne(saisie);
  const bool personne = QuestionPersonne();
  TCorrectionId c;
  std::string message;
  auto faux = [&](TChampId champ, std::string m) {
    c.Champ = champ;
    c.Message = std::move(m) + '.';
    return c;
  };

  // The form of the answers.
  if (eleve.RepInfinitif.empty()) return faux(TChampId::Infinitif, Ecrire("l'infinitif du verbe"));
  if (eleve.RepMode.empty()) return faux(TChampId::Mode, Ecrire("un mode"));
  if (!DansListe(LibModes, eleve.RepMode))
    return faux(TChampId::Mode, PasCeci("un mode") + Verifier(DansListeSansAccents(LibModes, eleve.RepMode)));
  if (eleve.RepTemps.empty()) return faux(TChampId::Temps, Ecrire("un temps"));
  if (DansListe(LibTemps, eleve.RepTemps)) {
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

  // The answers themselves.
  const TReponse& a = attendue_;
  if (!InfinitifJuste(eleve.RepInfinitif)) {
    std::string m = PasCeci("cet infinitif");
    if (SansAccents(eleve.RepInfinitif) == SansAccents(a.RepInfinitif))
      m += ".\r\rVérifiez les accents, les trémas ou les cédilles"_w;
    return faux(TChampId::Infinitif, m);
  }
  // Weights of the items found wrong: mood 2, tense 3, person 4.
  int poidsMode = 0, poidsTemps = 0, poidsPersonne = 0;
  if (!MemeTexte(eleve.RepMode, a.RepMode)) {
    c.Champ = TChampId::Mode;
    poidsMode = 2;
    message = PasCeci("ce mode");
    if (!personne) return faux(c.Champ, message);
  }
  if (!MemeTexte(eleve.RepTemps, a.RepTemps)) {
    c.Champ = TChampId::Temps;
    poidsTemps = 3;
    message = PasCeci("ce temps");
    if (!personne) return faux(c.Champ, message);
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
    if (!Cadre.Autre) Cadre.Terminer(Cadre.NbDePoints);
    return c;
  }
  switch (poids) {
    case 7: return faux(TChampId::Temps, "Il y a une erreur sur le temps ou la personne");
    case 9: return faux(TChampId::Mode, "Il y a une erreur sur le mode ou le temps ou la personne");
    case 6: return faux(TChampId::Mode, "Il y a une erreur sur le mode ou la personne");
    case 5: return faux(TChampId::Mode, "Il y a une erreur sur le mode ou le temps");
    default: return faux(c.Champ, message);
  }
}

bool TExerciceIdentification::InfinitifJuste(std::string_view saisi) const {
  return saisi == attendue_.RepInfinitif || saisi == infinitifs_[0] || saisi == infinitifs_[1];
}

TReponse TExerciceIdentification::Solution(const TReponse& saisie) {
  TReponse r = Rogne(saisie);
  const TReponse& a = attendue_;
  auto corrige = [&](std::string& champ, const std::string& juste, bool infinitif) {
    if (infinitif ? InfinitifJuste(champ) : MemeTexte(champ, juste)) return;
    champ = juste;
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
