/*
 * Holds the conjugation models of the three verb groups as fixed text entries and turns them into
 * tree node data. Each entry reads "*NNN !infinitive$ <description>": a model number in positions
 * 1 to 3, the model verb between '!' and '$', and its description between '<' and '>'.
 * CatalogueModeles hands out one group's entries, and LireModele cuts one entry into caption,
 * detail, model number and, when given a table, its verb count. GroupeCatalogue finds a model's
 * group by running LireModele over every entry of the three catalogues.
 */
#include "lexicon/ModeleVb.h"

#include "core/Cp1252.h"

namespace rorur {

// The array size must equal the number of initialisers: a shorter list leaves empty views at the
// end, which LireModele reads as model 0 with an empty caption. Group 1 numbers run from 210 to
// 255 with gaps.
const std::array<std::string_view, 34> ModelesGroupe1 = {
    "*210 !céder$      < alternance é/è>"_w,
    "*220 !amener$     < alternance e/è>"_w,
    "*224 !abdiquer$   <Régulier, permanence de qu>"_w,
    "*225 !disséquer$  < alternance é/è, permanence de qu>"_w,
    "*226 !conjuguer$  <Régulier, permanence de gu>"_w,
    "*227 !léguer$     < alternance é/è, permanence de gu>"_w,
    "*228 !avouer$     <Régulier, ou suivi de e muet>"_w,
    "*229 !attribuer$  <Régulier, u suivi de e muet>"_w,
    "*230 !ailler$     <Régulier, aill suivi de i>"_w,
    "*231 !conseiller$ <Régulier, eill suivi de i>"_w,
    "*232 !fouiller$   <Régulier, ouill suivi de i>"_w,
    "*233 !griller$    <Régulier, ill suivi de i>"_w,
    "*234 !allier$     <Régulier, doublement du i, i suivi de e muet, (llier)>"_w,
    "*235 !apprécier$  <Régulier, doublement du i, i suivi de e muet>"_w,
    "*236 !envoyer$    < alternance y/i, y suivi de i, modification du radical>"_w,
    "*237 !appuyer$    < alternance y/i, y suivi de i, y suivi de e muet>"_w,
    "*238 !aboyer$     < alternance y/i, y suivi de i, y suivi de e muet>"_w,
    "*239 !volleyer$   <Régulier, y suivi de i, y suivi de e muet>"_w,
    "*240 !balayer$    < alternance y/i, y suivi de i, y ou i suivi de e muet>"_w,
    "*241 !abréger$    < alternance g/ge et alternance é/è>"_w,
    "*242 !allonger$   < alternance g/ge>"_w,
    "*243 !rapiécer$   < alternance c/ç et alternance é/è>"_w,
    "*244 !dépecer$    < alternance c/ç et alternance e/è>"_w,
    "*245 !acquiescer$ < alternance sc/sç>"_w,
    "*246 !agacer$     < alternance c/ç>"_w,
    "*247 !baigner$    <Régulier, gn suivi de i>"_w,
    "*248 !régner$     < alternance é/è et gn suivi de i>"_w,
    "*249 !exceller$   <Régulier, ll suivi de i>"_w,
    "*250 !appeler$    < doublement du l>"_w,
    "*251 !geler$      < alternance e/è (non redoublement du l)>"_w,
    "*252 !jeter$      < doublement du t>"_w,
    "*253 !acheter$    < alternance e/è (non redoublement du t)>"_w,
    "*254 !agréer$     <Régulier, é suivi de e muet>"_w,
    "*255 !abaisser$   <Régulier>"_w,
};

// Group 2 holds models 22 to 24, none of which occur in the other two groups, so GroupeCatalogue
// can tell them apart.
const std::array<std::string_view, 3> ModelesGroupe2 = {
    "*022 !finir$      <Régulier>"_w,
    "*023 !haïr$       <permanence du ï>"_w,
    "*024 !bruire$     <Régulier, infinitif en ire>"_w,
};

// Numbers here run from 1 to 110 but skip 86, 88, 89 and 99. Models 95 to 98 repeat 59, 77, 78 and
// 79 for the spellings without a circumflex.
const std::array<std::string_view, 84> ModelesGroupe3 = {
    "*001 !avoir$      <auxiliaire, plusieurs bases>"_w,
    "*002 !être$       <auxiliaire, plusieurs bases>"_w,
    "*025 !aller$      <plusieurs bases : v-/all-/ir-/aill->"_w,
    "*026 !venir$      <alternance -ien-/-en->"_w,
    "*027 !sentir$     <deux bases : avec t, sans t>"_w,
    "*028 !vêtir$      <une seule base : -vêt->"_w,
    "*029 !courir$     <alternance -cour-/-courr->"_w,
    "*030 !mourir$     <alternance mour-/meur-/mourr->"_w,
    "*031 !ouvrir$     <deux bases : -ouvr-/-ouvert->"_w,
    "*032 !servir$     <alternance -ser-/-serv- >"_w,
    "*033 !gésir$      <alternance gés-/gi-/gî-/gis->"_w,
    "*034 !cueillir$   <une seule base : -cueill->"_w,
    "*035 !assaillir$  <une seule base : -aill->"_w,
    "*036 !fuir$       <alternance -fui-/-fuy->"_w,
    "*037 !conquérir$  <alternance -quér-/-quer-/-quier-/-quièr/-qu->"_w,
    "*038 !bouillir$   <alternance -bou-/-bouill->"_w,
    "*039 !prévoir$    <alternance prévoi-/prévoy->"_w,
    "*040 !voir$       <alternance -voi-/-voy-/-verr->"_w,
    "*041 !pourvoir$   <alternance -pourvoi-/-pourvoy->"_w,
    "*042 !apercevoir$ <alternance -çoi-/-cev->"_w,
    "*043 !pouvoir$    <alternance peu-/pouv-/puiss-/pourrr->"_w,
    "*044 !vouloir$    <alternance -vau-/-val-/-vaill-/-vaudr->"_w,
    "*045 !devoir$     <alternance -doi-/-dev->"_w,
    "*046 !savoir$     <alternance sai-/sav-/sach-/saur->"_w,
    "*047 !chaloir$    <défectif>"_w,
    "*048 !pleuvoir$   <alternance pleuv-/pleu-/pl->"_w,
    "*049 !valoir$     <alternance -val-/-vau-/-vaud-/-vaill- >"_w,
    "*050 !asseoir$    <alternance -assoi-/-assoy-/-assie-/-assey-/-ass->"_w,
    "*051 !surseoir$   <alternance surs-/sursoy-/sursoi-/surseoi->"_w,
    "*052 !messeoir$   <alternance -seoi-/-sied-/-sié-/-sey-/-sé->"_w,
    "*053 !mouvoir$    <alternance -meu-/-mouv->"_w,
    "*054 !choir$      <alternance -choi-/-ch-/-cher-; -éche-/-écher->"_w,
    "*055 !répondre$   <une seule base>"_w,
    "*056 !apprendre$  <alternance -prend-/-pren-/-prenn-/-pr->"_w,
    "*057 !peindre$    <alternance -ind-/-in-/-ign->"_w,
    "*058 !rompre$     <une seule base : -romp->"_w,
    "*059 !accroître$  <alternance -cr-/croi-/-croît-/-croiss->"_w,
    "*060 !vaincre$    <alternance -vainc-/-vainqu->"_w,
    "*061 !faire$      <alternance -f-/-fai-/-fer->"_w,
    "*062 !distraire$  <alternance -rai/-ray->"_w,
    "*063 !plaire$     <alternance -plai-/-plais->"_w,
    "*064 !mettre$     <alternance -met-/-mett->"_w,
    "*065 !battre$     <alternance -bat-/-batt->"_w,
    "*066 !suivre$     <alternance -sui-/-suiv->"_w,
    "*067 !vivre$      <alternance -vi-/-viv-/-véc->"_w,
    "*068 !frire$      <divers>"_w,
    "*069 !dire$       <alternance -di-/-dis-, -dites ou -disez >"_w,
    "*070 !lire$       <alternance -li-/-lis->"_w,
    "*071 !écrire$     <alternance -cri-/-criv->"_w,
    "*072 !rire$       <alternance -r-/-ri->"_w,
    "*073 !conduire$   <alternance -ui-/uis->"_w,
    "*074 !boire$      <alternance -boi-/-bu-/-buv-/-boiv->"_w,
    "*075 !croire$     <alternance croi-/croy->"_w,
    "*076 !croître$    <alternance -croî-(-croi-)/-croiss->"_w,
    "*077 !connaître$  <alternance -ai-/-aî-/-aiss->"_w,
    "*078 !naître$     <alternance -nai-/-naiss-/-naqu->"_w,
    "*079 !repaître$   <alternance rep-/repai-/repaît-/repaiss->"_w,
    "*080 !résoudre$   <alternance -soud-/-sou-/-solv->"_w,
    "*081 !coudre$     <alternance -coud-/-cous->"_w,
    "*082 !moudre$     <alternance -moud-/-moul->"_w,
    "*083 !conclure$   <alternance -clu-/-cl->"_w,
    "*084 !clore$      <alternance -clo-/-clos-; clô->"_w,
    "*085 !apparoir$   <défectif>"_w,
    "*087 !ouïr$       <alternance ouï-/oi-/oy-/or->"_w,
    "*090 !ramentevoir$<alternance -toi-/-tev->"_w,
    "*091 !fiche$      <une seule base : -fich->"_w,
    "*092 !chauvir$    <une seule base : chauv->"_w,
    "*093 !circuir$    <alternance circui-/circuy->"_w,
    "*094 !taire$      <alternance -tai-/-tais->"_w,
    "*095 !accroitre$  <alternance -cr-/croi-/-croiss->"_w,
    "*096 !connaitre$  <alternance -ai-/-aiss->"_w,
    "*097 !naitre$     <alternance -nai-/-naiss-/-naqu->"_w,
    "*098 !repaitre$   <alternance rep-/repai-/repaiss->"_w,
    "*100 !comparoir$  <défectif>"_w,
    "*101 !courre$     <défectif>"_w,
    "*102 !férir$      <défectif>"_w,
    "*103 !issir$      <défectif>"_w,
    "*104 !rassir$     <défectif>"_w,
    "*105 !ravoir$     <défectif>"_w,
    "*106 !tistre$     <défectif>"_w,
    "*107 !souloir$    <défectif>"_w,
    "*108 !enquerre$   <défectif>"_w,
    "*109 !se douloir$ <défectif>"_w,
    "*110 !ardoir$     <défectif>"_w,
};

// The span views a static array, so it stays valid for the program's whole run. Any group other
// than 1, 2 or 3 gets an empty span, and a loop over it does nothing.
std::span<const std::string_view> CatalogueModeles(int groupe) {
  switch (groupe) {
    case 1: return ModelesGroupe1;
    case 2: return ModelesGroupe2;
    case 3: return ModelesGroupe3;
    default: return {};
  }
}

namespace {

// The characters after the first `debut` up to the first `fin` after it.
std::string_view Entre(std::string_view d, char debut, char fin) {
  // If `debut` is absent the result is empty; if `fin` is absent everything after `debut` is
  // returned.
  auto a = d.find(debut);
  if (a == std::string_view::npos) return {};
  auto b = d.find(fin, a + 1);
  if (b == std::string_view::npos) return d.substr(a + 1);
  // For "*250 !appeler$     < doublement du l>" this gives "appeler" for '!'/'$' and " doublement
  // du l" for '<'/'>'. The blank after '<' is kept.
  return d.substr(a + 1, b - a - 1);
}

}  // namespace

TNodeDataOpt LireModele(std::string_view d, const TNbVerbesModele* nbVerbes) {
  TNodeDataOpt n;
  n.Caption = Entre(d, '!', '$');
  n.DetailVerbe = Entre(d, '<', '>');
  int modele = 0;
  // Only positions 1 to 3 are read, and non-digits there are skipped rather than rejected. "*022"
  // builds 0, 2, 22, so the leading zero drops out; an entry shorter than four characters yields
  // fewer digits, and an empty one yields 0.
  for (std::size_t i = 1; i < 4 && i < d.size(); ++i)
    if (d[i] >= '0' && d[i] <= '9') modele = modele * 10 + (d[i] - '0');
  n.TypeVerbe = modele;
  // Only the low 8 bits of the number index the counts. Every catalogue number is at most 255, so
  // each one indexes its own count; a three-digit number above 255 would wrap. Without a table,
  // NbVerbe keeps its default.
  if (nbVerbes) n.NbVerbe = (*nbVerbes)[static_cast<std::size_t>(modele & 0xFF)];
  return n;
}

// A linear search that parses each of the 121 entries in turn, group 1 first, and stops at the
// first match. The number ranges of the groups do not overlap, so the order does not change the
// answer. LireModele is called without a count table, since only the number is needed.
int GroupeCatalogue(int modele) {
  for (int g = 1; g <= 3; ++g)
    for (auto d : CatalogueModeles(g))
      if (LireModele(d).TypeVerbe == modele) return g;
  // Reached for any number that no entry carries, such as 0 or 86.
  return 0;
}

}  // namespace rorur
