// What the commands of rorur-cli share: a buffered writer that turns
// Windows-1252 into UTF-8 and stops at the first failed write, the reading
// of standard input line by line within a length, the usage error, the
// echo of a typed text, and the loading of the lexicon.
#pragma once

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "core/Cp1252.h"
#include "core/Messages.h"
#include "lexicon/LstVerbe.h"

namespace rorur::cli {

// Exit statuses shared by the commands.
constexpr int CodeUsage = 2;
constexpr int CodeLexique = 3;
constexpr int CodeEntreeSortie = 4;  // output that cannot be written, input line too long

// The output could not be written (a full disk, a closed pipe…); `erreur`
// is the system's code, 0 when unknown.  Thrown by TSortie, caught once by
// Executer, which says so and answers CodeEntreeSortie.
struct ErreurEcriture {
  int erreur = 0;
};

// Flushes `o` and throws ErreurEcriture when anything written to it was lost.
void VerifierEcriture(std::ostream& o);

// The buffer of an output stream, passed through: it notes the system's code
// of the first write that failed, which the stream itself forgets.
class TTamponVerifie : public std::streambuf {
 public:
  explicit TTamponVerifie(std::streambuf* destination) : destination_(destination) {}
  int Erreur() const { return erreur_; }

 protected:
  int overflow(int c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    errno = 0;
    const int r = destination_ ? destination_->sputc(traits_type::to_char_type(c)) : traits_type::eof();
    if (traits_type::eq_int_type(r, traits_type::eof())) Noter();
    return r;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    errno = 0;
    const std::streamsize r = destination_ ? destination_->sputn(s, n) : 0;
    if (r != n) Noter();
    return r;
  }
  int sync() override {
    errno = 0;
    const int r = destination_ ? destination_->pubsync() : -1;
    if (r != 0) Noter();
    return r;
  }

 private:
  void Noter() {
    if (erreur_ == 0) erreur_ = errno;
  }
  std::streambuf* destination_;
  int erreur_ = 0;
};

// Windows-1252 -> UTF-8 by table into one large buffer, for the output of
// many forms.  A failed write throws ErreurEcriture, so that a long run
// stops at once.
class TSortie {
 public:
  explicit TSortie(std::ostream& o) : o_(o), tampon_(new char[kTaille]) {
    for (int c = 0; c < 256; ++c) {
      std::string s = VersUtf8(std::string(1, static_cast<char>(c)));
      auto& u = utf8_[static_cast<std::size_t>(c)];
      u.n = static_cast<unsigned char>(s.size());
      for (std::size_t k = 0; k < s.size(); ++k) u.o[k] = s[k];
    }
  }
  // What is left is written; a failure then shows in the stream's state,
  // which Executer checks.
  ~TSortie() {
    if (n_) o_.write(tampon_.get(), static_cast<std::streamsize>(n_));
    o_.flush();
  }
  TSortie(const TSortie&) = delete;
  TSortie& operator=(const TSortie&) = delete;

  // Text already in UTF-8.
  TSortie& Utf8(std::string_view s) {
    Place(s.size());
    if (s.size() > kTaille) {
      Ecrire(s.data(), s.size());
      return *this;
    }
    std::memcpy(tampon_.get() + n_, s.data(), s.size());
    n_ += s.size();
    return *this;
  }
  // Text in Windows-1252.
  TSortie& W(std::string_view s) {
    if (s.size() * 3 > kTaille) {  // very long text: by pieces
      for (std::size_t i = 0; i < s.size(); i += 1024) W(s.substr(i, 1024));
      return *this;
    }
    Place(s.size() * 3);
    char* p = tampon_.get() + n_;
    std::size_t ascii = 0;
    while (ascii < s.size() && static_cast<unsigned char>(s[ascii]) < 0x80) ++ascii;
    std::memcpy(p, s.data(), ascii);
    p += ascii;
    for (char c : s.substr(ascii)) {
      const auto& u = utf8_[static_cast<unsigned char>(c)];
      p[0] = u.o[0];
      p[1] = u.o[1];
      p[2] = u.o[2];
      p += u.n;
    }
    n_ = static_cast<std::size_t>(p - tampon_.get());
    return *this;
  }
  // A UTF-8 head, a Windows-1252 text and a line break.
  void Ligne(std::string_view tete, std::string_view texte) {
    if (tete.size() + texte.size() * 3 + 1 > kTaille) {
      Utf8(tete).W(texte).Car('\n');
      return;
    }
    Place(tete.size() + texte.size() * 3 + 1);
    char* p = tampon_.get() + n_;
    std::memcpy(p, tete.data(), tete.size());
    p += tete.size();
    const char* c = texte.data();
    const char* const fin = c + texte.size();
    while (c < fin) {
      // Eight ASCII characters at a time, then one character.
      std::uint64_t mot;
      if (fin - c >= 8 && (std::memcpy(&mot, c, 8), (mot & 0x8080808080808080ull) == 0)) {
        std::memcpy(p, &mot, 8);
        p += 8;
        c += 8;
        continue;
      }
      const auto& u = utf8_[static_cast<unsigned char>(*c++)];
      p[0] = u.o[0];
      p[1] = u.o[1];
      p[2] = u.o[2];
      p += u.n;
    }
    *p++ = '\n';
    n_ = static_cast<std::size_t>(p - tampon_.get());
  }
  TSortie& Entier(int n) {
    char b[16];
    int k = 0;
    bool negatif = n < 0;
    unsigned v = negatif ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    do {
      b[k++] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v);
    if (negatif) b[k++] = '-';
    Place(static_cast<std::size_t>(k));
    while (k) tampon_[n_++] = b[--k];
    return *this;
  }
  TSortie& Car(char c) {
    Place(1);
    tampon_[n_++] = c;
    return *this;
  }
  // A JSON string of a Windows-1252 text.
  TSortie& Json(std::string_view s) {
    Car('"');
    for (char c : s) {
      switch (c) {
        case '"': Utf8("\\\""); break;
        case '\\': Utf8("\\\\"); break;
        case '\r': Utf8("\\r"); break;
        case '\n': Utf8("\\n"); break;
        case '\t': Utf8("\\t"); break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            Utf8("\\u00");
            Car(kHex[(c >> 4) & 15]);
            Car(kHex[c & 15]);
          } else {
            W(std::string_view(&c, 1));
          }
      }
    }
    return Car('"');
  }
  void Vider() {
    const std::size_t n = n_;
    n_ = 0;
    if (n) Ecrire(tampon_.get(), n);
    VerifierEcriture(o_);
  }

 private:
  static constexpr std::size_t kTaille = 1 << 18;
  void Ecrire(const char* d, std::size_t n) {
    errno = 0;
    o_.write(d, static_cast<std::streamsize>(n));
    if (!o_) throw ErreurEcriture{errno};
  }
  // Makes room for n more bytes.
  void Place(std::size_t n) {
    if (n_ + n > kTaille && n_) {
      const std::size_t k = n_;
      n_ = 0;
      Ecrire(tampon_.get(), k);
    }
  }
  struct TUtf8 {
    char o[3]{};
    unsigned char n = 0;
  };
  std::ostream& o_;
  std::unique_ptr<char[]> tampon_;
  std::size_t n_ = 0;
  std::array<TUtf8, 256> utf8_{};
};

// The messages of the settings and of the history go to the tool's error
// stream, in UTF-8; a question is answered No.
class TBoiteErreurs : public TBoiteMessages {
 public:
  explicit TBoiteErreurs(std::ostream& err) : err_(err) {}
  TBouton Afficher(std::string_view texte, TBoutons boutons, int) override;

 private:
  std::ostream& err_;
};

// Prints a usage error in French and returns the exit status 2; what the
// message repeats of the command line goes through Visible.
int ErreurUsage(std::ostream& err, const std::string& msg);

// The longest line read from standard input, line break excluded: far more
// than any verb or form, and a bound on what a line costs.
constexpr std::size_t LongueurMaxLigneEntree = 4096;

// The lines of standard input, one at a time.  A line longer than
// LongueurMaxLigneEntree stops the reading (the rest may never end, as
// /dev/zero does not): Suivante answers false and TropLongue() is set.
class TLignesEntree {
 public:
  explicit TLignesEntree(std::istream& entree) : entree_(entree) {}
  // The next line without its line break (and its carriage return); false at
  // the end of the input or at a line too long.
  bool Suivante(std::string& ligne);
  bool TropLongue() const { return tropLongue_; }
  int Numero() const { return numero_; }
  // Prints the message of a line too long and answers CodeEntreeSortie.
  int ErreurLigne(std::ostream& erreurs) const;

 private:
  std::istream& entree_;
  int numero_ = 0;
  bool tropLongue_ = false;
};

// A text typed on the command line (UTF-8) as it can be echoed in a
// message: control characters, the invisible characters that reorder or
// hide text (bidirectional controls, zero-width and line separators) and
// bytes that are not UTF-8 are shown as \xHH, byte by byte, so that nothing
// typed reaches the terminal as a command or changes how the line reads.
std::string Visible(std::string_view utf8);

// Loads and sorts the lexicon of `chemin`, or the program's own data file when
// it is empty; false after printing the loader's French message.
bool ChargerLexique(TLexique& lexique, const std::string& chemin, std::ostream& err);

}  // namespace rorur::cli
