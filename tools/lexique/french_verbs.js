// The compound tenses, the passive and the pronominal voice of the npm package
// french-verbs, on the verbs of french-verbs-lefff, as the lexicon comparison
// reads them.
//
//   node french_verbs.js < requests
//
// Each request line is "infinitive<TAB>voices", voices being letters among
// a (active compound tenses), p (passive), r (pronominal voice).  Each answer
// line is "n<TAB>voice<TAB>gender<TAB>tense<TAB>column<TAB>form", n being the
// rank of the request, tense and column in the engine's numbering (tense 0-20;
// column = person, or for the infinitive and participle rows 0 m. sg., 1 f. sg.,
// 2 m. pl., 3 f. pl., 5 the compound participle).  A verb whose auxiliary the
// package cannot tell gives the line "n<TAB>a<TAB>-<TAB>-<TAB>-<TAB>?".
// french-verbs leaves the agreement to its caller: the participle is asked to
// agree with the subject whenever the auxiliary is être, as standard grammar
// does outside the pronominal verbs whose reflexive pronoun is an indirect object.
'use strict';

const FrenchVerbs = require('french-verbs');
const Lefff = require('french-verbs-lefff/dist/conjugations.json');

const SIMPLES = [
  ['PRESENT', 3], ['IMPARFAIT', 4], ['PASSE_SIMPLE', 5], ['FUTUR', 6],
  ['SUBJONCTIF_PRESENT', 7], ['SUBJONCTIF_IMPARFAIT', 8], ['CONDITIONNEL_PRESENT', 9],
];
const COMPOSES = [
  ['PASSE_COMPOSE', 13], ['PLUS_QUE_PARFAIT', 14], ['PASSE_ANTERIEUR', 15], ['FUTUR_ANTERIEUR', 16],
  ['SUBJONCTIF_PASSE', 17], ['SUBJONCTIF_PLUS_QUE_PARFAIT', 18], ['CONDITIONNEL_PASSE_1', 19],
  ['CONDITIONNEL_PASSE_2', 20],
];
const PERSONNES = [0, 1, 2, 3, 4, 5];
const IMPERATIF = [1, 3, 4];
// Columns of the rows without persons: gender and number.
const COLONNES = [[0, 'M', 'S'], [1, 'F', 'S'], [2, 'M', 'P'], [3, 'F', 'P']];

const sortie = [];
function ecrire(n, voix, genre, temps, col, forme) {
  sortie.push(`${n}\t${voix}\t${genre}\t${temps}\t${col}\t${forme}`);
  if (sortie.length > 4096) {
    process.stdout.write(sortie.join('\n') + '\n');
    sortie.length = 0;
  }
}

function forme(verbe, temps, personne, options, pronominal, voix) {
  try {
    return FrenchVerbs.getConjugation(Lefff, verbe, temps, personne, options, pronominal, null, null, voix);
  } catch (e) {
    return null;
  }
}

function personnels(n, v, genre, liste, personnes, options, pronominal, voix, accord, lettre) {
  for (const [temps, t] of liste) {
    for (const p of personnes) {
      const o = accord ? { ...options, agreeGender: genre, agreeNumber: p >= 3 ? 'P' : 'S' } : options;
      const f = forme(v, temps, p, o, pronominal, voix);
      if (f) ecrire(n, lettre, genre, t, p, f);
    }
  }
}

function sansPersonne(n, v, temps, t, colonnes, options, pronominal, voix, accord, lettre) {
  for (const [col, g, nb] of colonnes) {
    const o = accord ? { ...options, agreeGender: g, agreeNumber: nb } : options;
    const f = forme(v, temps, 2, o, pronominal, voix);
    if (f) ecrire(n, lettre, '-', t, col, f);
  }
}

function actif(n, v) {
  let aux;
  try {
    aux = FrenchVerbs.getAux(v, undefined, false);
  } catch (e) {
    ecrire(n, 'a', '-', '-', '-', '?');
    return;
  }
  const etre = aux === 'ETRE';
  const options = { aux };
  for (const genre of etre ? ['M', 'F'] : ['M']) {
    personnels(n, v, genre, COMPOSES, PERSONNES, options, false, null, etre, 'a');
    personnels(n, v, genre, [['IMPERATIF_PASSE', 12]], IMPERATIF, options, false, null, etre, 'a');
  }
  sansPersonne(n, v, 'INFINITIF_PASSE', 10, etre ? COLONNES : COLONNES.slice(0, 1), options, false, null, etre, 'a');
  sansPersonne(n, v, 'PARTICIPE_PASSE_COMPOSE', 11, [[5, 'M', 'S']], options, false, null, false, 'a');
}

function passif(n, v) {
  const options = {};
  for (const genre of ['M', 'F']) {
    personnels(n, v, genre, SIMPLES.concat(COMPOSES), PERSONNES, options, false, 'Pass', true, 'p');
    personnels(n, v, genre, [['IMPERATIF_PRESENT', 2], ['IMPERATIF_PASSE', 12]], IMPERATIF, options, false,
               'Pass', true, 'p');
  }
  for (const [temps, t] of [['INFINITIF', 0], ['PARTICIPE_PRESENT', 1], ['INFINITIF_PASSE', 10],
                            ['PARTICIPE_PASSE_COMPOSE', 11]])
    sansPersonne(n, v, temps, t, COLONNES, options, false, 'Pass', true, 'p');
}

function pronominal(n, v) {
  const options = { aux: 'ETRE' };
  for (const genre of ['M', 'F']) {
    personnels(n, v, genre, SIMPLES, PERSONNES, options, true, null, false, 'r');
    personnels(n, v, genre, COMPOSES, PERSONNES, options, true, null, true, 'r');
  }
  sansPersonne(n, v, 'INFINITIF', 0, COLONNES.slice(0, 1), options, true, null, false, 'r');
  sansPersonne(n, v, 'PARTICIPE_PRESENT', 1, COLONNES.slice(0, 1), options, true, null, false, 'r');
  sansPersonne(n, v, 'INFINITIF_PASSE', 10, COLONNES, options, true, null, true, 'r');
  sansPersonne(n, v, 'PARTICIPE_PASSE_COMPOSE', 11, [[5, 'M', 'S']], options, true, null, false, 'r');
}

const lignes = require('fs').readFileSync(0, 'utf8').split('\n');
lignes.forEach((ligne, n) => {
  const [v, voix] = ligne.split('\t');
  if (!v || !(v in Lefff)) return;
  if (voix.includes('a')) actif(n, v);
  if (voix.includes('p')) passif(n, v);
  if (voix.includes('r')) pronominal(n, v);
});
process.stdout.write(sortie.length ? sortie.join('\n') + '\n' : '');
