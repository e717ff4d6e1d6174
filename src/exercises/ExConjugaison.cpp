#include "exercises/ExConjugaison.h"

#include "core/Cp1252.h"

namespace rorur {

const std::string_view MsgConjugaisonVide = "Vous devez écrire la conjugaison du verbe."_w;
const std::string_view StatutConjugaison = "Entrez la conjugaison demandée."_w;

int TExerciceConjugaison::NouveauTest(const TParamTest& options) {
  Cadre.Debuter(options);
  TTirage& tirage = Cadre.Tirage();
  const int r = tirage.TirerQuestion(options, true);
  if (r != TirageReussi) return r;
  Cadre.Compter();
  tirage.QuestionPersonne = tirage.PersonneSeule;
  tirage.IndiceQuestion(false);

  const TMoteurCnj& m = tirage.Moteur();
  const TInfoVerbe& verbe = m.VerbeCourant;
  // The infinitive shown and expected, in the 1990 spelling when it is on.
  attendue_ = ReponseAttendue(m.Infinitif(verbe).Vue(), tirage.TempsQuestion, tirage.PersonneQuestion,
                              LibVoix[m.Voix]);
  const auto& cellule = m.GrilleCnj[tirage.TempsQuestion][tirage.PersonneQuestion];
  attendu_ = CompacterEspaces(cellule);
  PreparerValidateur(valid_, verbe.VbEmploi, m.Voix, tirage.TempsQuestion, tirage.PersonneQuestion, cellule,
                     ParticipesDeLaGrille(m.GrilleCnj));
  Cadre.NbDePoints = 1;
  message_.clear();
  return r;
}

TCorrection CorrigerReponse(TValidReponse& v, std::string_view tape) {
  TCorrection c;
  const std::string_view texte = Rogner(tape);
  if (texte.empty()) {
    c.Message = MsgConjugaisonVide;
    return c;
  }
  v.Get_Rep_U(texte);
  c.Juste = v.IsFlexionOk();
  c.Message = TValidReponse::MessageValidation(v.NumMess);
  TValidReponse::ClearPhrase(v.Phrase_U);
  return c;
}

TCorrection TExerciceConjugaison::Corriger(std::string_view tape) {
  TCorrection c = CorrigerReponse(valid_, tape);
  message_ = c.Message;
  if (c.Juste && !Cadre.Autre) Cadre.Terminer(Cadre.NbDePoints);
  return c;
}

const std::string& TExerciceConjugaison::Solution() {
  if (!Cadre.Autre) Cadre.Terminer(0);
  return attendu_;
}

}  // namespace rorur
