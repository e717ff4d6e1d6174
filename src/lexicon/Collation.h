// The order of infinitives: case-insensitive French collation from ICU.
// Letters are compared first without regard to accents, accents break ties
// (from left to right: cote < coté < côte < côté), and hyphens and apostrophes
// weigh less than letters: "entr'apercevoir" sits next to "entrapercevoir".
// Sorting and lookup both compare sort keys, so they always agree.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace rorur {

class TCollation {
 public:
  TCollation();
  ~TCollation();
  TCollation(const TCollation&) = delete;
  TCollation& operator=(const TCollation&) = delete;

  // The sort key of a Windows-1252 text; keys compare with memcmp (as
  // std::string comparison), equal keys meaning equal infinitives.
  void Cle(std::string_view cp1252, std::string& sortie) const;
  std::string Cle(std::string_view cp1252) const;
  // <0, 0, >0.
  int Comparer(std::string_view a, std::string_view b) const;

  // The shared instance.
  static const TCollation& Francaise();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rorur
