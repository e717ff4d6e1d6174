// Short strings of fixed capacity, as the engine's records hold them: at most N
// single-byte (Windows-1252) characters and a length.  A write or a
// concatenation beyond the capacity is cut; it is never an error, and no
// operation allocates.  Positions are 0-based.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace rorur {

namespace detail {
// Copies n bytes between non-overlapping places.  Most copies of the engine
// are a few bytes long: fixed-size word moves beat a call to memcpy.
inline void CopierCourt(char* d, const char* s, std::size_t n) {
  if (n > 16) {
    std::memcpy(d, s, n);
  } else if (n >= 8) {
    std::memcpy(d, s, 8);
    std::memcpy(d + n - 8, s + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(d, s, 4);
    std::memcpy(d + n - 4, s + n - 4, 4);
  } else {
    for (std::size_t i = 0; i < n; ++i) d[i] = s[i];
  }
}
}  // namespace detail

template <int N>
class TChaine {
  static_assert(N > 0 && N < 256);

 public:
  static constexpr int Capacite = N;
  static constexpr int Absent = -1;

  constexpr TChaine() = default;
  TChaine(std::string_view s) { Affecter(s); }  // NOLINT: implicit on purpose, like a Pascal string
  TChaine(const char* s) { Affecter(s); }       // NOLINT

  int Longueur() const { return lg_; }
  bool Vide() const { return lg_ == 0; }
  const char* Donnees() const { return s_; }
  std::string_view Vue() const { return {s_, lg_}; }
  operator std::string_view() const { return Vue(); }  // NOLINT
  std::string Texte() const { return std::string(Vue()); }

  char operator[](int i) const { return s_[i]; }
  char& operator[](int i) { return s_[i]; }
  // The last character, or '\0' for an empty string.
  char Dernier() const { return lg_ ? s_[lg_ - 1] : '\0'; }
  char Premier() const { return lg_ ? s_[0] : '\0'; }

  void Vider() { lg_ = 0; }
  TChaine& Affecter(std::string_view s) {
    lg_ = static_cast<unsigned char>(std::min<std::size_t>(s.size(), N));
    if (lg_) std::memmove(s_, s.data(), lg_);
    return *this;
  }
  TChaine& operator=(std::string_view s) { return Affecter(s); }
  TChaine& operator=(const char* s) { return Affecter(s); }
  template <int M>
  TChaine& operator=(const TChaine<M>& s) {
    // Bounded by both capacities, which also lets the compiler see the copy stays inside.
    return Affecter(s.Vue().substr(0, static_cast<std::size_t>(M < N ? M : N)));
  }
  template <int M>
  TChaine(const TChaine<M>& s) {  // NOLINT
    *this = s;
  }

  TChaine& Ajouter(std::string_view s) {
    std::size_t n = std::min<std::size_t>(s.size(), static_cast<std::size_t>(N - lg_));
    if (n == 0) return *this;
    // A string appended to itself is read below its end: never an overlap.
    detail::CopierCourt(s_ + lg_, s.data(), n);
    lg_ = static_cast<unsigned char>(lg_ + n);
    return *this;
  }
  TChaine& Ajouter(char c) {
    if (lg_ < N) s_[lg_++] = c;
    return *this;
  }
  TChaine& operator+=(std::string_view s) { return Ajouter(s); }
  TChaine& operator+=(char c) { return Ajouter(c); }

  // Keep at most n characters.
  TChaine& Tronquer(int n) {
    if (n < lg_) lg_ = static_cast<unsigned char>(n < 0 ? 0 : n);
    return *this;
  }
  // cut(w, n): w without its last n characters, unchanged when it has fewer.
  TChaine& Couper(int n) {
    if (n > 0 && n <= lg_) lg_ = static_cast<unsigned char>(lg_ - n);
    return *this;
  }

  // First position of s at or after `depuis`, or Absent.
  int Position(std::string_view s, int depuis = 0) const {
    if (depuis < 0 || depuis > lg_) return Absent;
    auto r = Vue().find(s, static_cast<std::size_t>(depuis));
    return r == std::string_view::npos ? Absent : static_cast<int>(r);
  }
  bool Contient(std::string_view s) const { return Position(s) != Absent; }
  bool CommencePar(std::string_view s) const { return Vue().substr(0, s.size()) == s; }
  bool FinitPar(std::string_view s) const { return s.size() <= lg_ && Vue().substr(lg_ - s.size()) == s; }

  // Insert s before position pos (0..Longueur); what passes the capacity is cut.
  TChaine& Inserer(std::string_view s, int pos) {
    if (pos < 0 || pos > lg_) return *this;
    int n = static_cast<int>(std::min<std::size_t>(s.size(), static_cast<std::size_t>(N - pos)));
    int garde = std::min(lg_ - pos, N - pos - n);  // tail characters still fitting
    if (n == 0) return *this;
    std::memmove(s_ + pos + n, s_ + pos, static_cast<std::size_t>(garde));
    if (n) std::memmove(s_ + pos, s.data(), static_cast<std::size_t>(n));
    lg_ = static_cast<unsigned char>(pos + n + garde);
    return *this;
  }
  // Delete n characters from pos (clamped to the string).
  TChaine& Supprimer(int pos, int n) {
    if (pos < 0 || pos >= lg_ || n <= 0) return *this;
    n = std::min(n, lg_ - pos);
    std::memmove(s_ + pos, s_ + pos + n, static_cast<std::size_t>(lg_ - pos - n));
    lg_ = static_cast<unsigned char>(lg_ - n);
    return *this;
  }
  // Replace the first occurrence of `ancien` by `nouveau`; true when found.
  bool Remplacer(std::string_view ancien, std::string_view nouveau) {
    int p = Position(ancien);
    if (p == Absent) return false;
    Supprimer(p, static_cast<int>(ancien.size()));
    Inserer(nouveau, p);
    return true;
  }
  // Remove trailing spaces.
  TChaine& SupprimerEspacesFin() {
    while (lg_ && s_[lg_ - 1] == ' ') --lg_;
    return *this;
  }

  friend bool operator==(const TChaine& a, std::string_view b) { return a.Vue() == b; }
  template <int M>
  friend bool operator==(const TChaine& a, const TChaine<M>& b) {
    return a.Vue() == b.Vue();
  }

 private:
  unsigned char lg_ = 0;
  char s_[N]{};
};

using TChaine25 = TChaine<25>;
using TChaine30 = TChaine<30>;
using TCellule = TChaine<50>;

}  // namespace rorur
