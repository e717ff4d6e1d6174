/*
 * The constructor starts the reading thread; Recevoir joins it, rethrows any caught error, then
 * moves lexicon and generator state out. fil_ is declared last, so the thread starts after the
 * members it uses exist.
 */
#include "fenetres/principale/LectureLexique.h"

#include <utility>

#include "lexicon/Chiffre.h"

namespace rorur {

TLectureLexique::TLectureLexique(std::string dossier) : generateur_(GraineChiffre) {
  fil_ = std::thread([this, dossier = std::move(dossier)] {
    try {
      lexique_.ChargerLexique(dossier, generateur_);
    } catch (...) {
      erreur_ = std::current_exception();
    }
  });
}

TLectureLexique::~TLectureLexique() {
  if (fil_.joinable()) fil_.join();
}

void TLectureLexique::Recevoir(TLexique& lexique, TGenerateur& generateur) {
  if (fil_.joinable()) fil_.join();
  if (erreur_) std::rethrow_exception(std::exchange(erreur_, nullptr));
  lexique = std::move(lexique_);
  generateur.Initialiser(generateur_.Etat());
}

}  // namespace rorur
