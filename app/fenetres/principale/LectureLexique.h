// The lexicon read on a thread of its own while the splash window and the
// main window are being built: the reading of TLexique::ChargerLexique, with
// a generator of its own started from the cipher's seed, whose state is handed
// over with the lexicon so that the program's generator ends as if it had
// read the file itself.
#pragma once

#include <exception>
#include <string>
#include <thread>

#include "core/Alea.h"
#include "lexicon/LstVerbe.h"

namespace rorur {

class TLectureLexique {
 public:
  // Starts reading the data file of `dossier` (ending with '/').
  explicit TLectureLexique(std::string dossier);
  ~TLectureLexique();
  TLectureLexique(const TLectureLexique&) = delete;
  TLectureLexique& operator=(const TLectureLexique&) = delete;

  // Waits for the end of the reading, then moves the lexicon into `lexique`
  // and the generator's state into `generateur`; throws what the reading
  // threw (ErreurLexique and its kinds).  Once only.
  void Recevoir(TLexique& lexique, TGenerateur& generateur);

 private:
  TLexique lexique_;
  TGenerateur generateur_;
  std::exception_ptr erreur_;
  std::thread fil_;
};

}  // namespace rorur
