/*
 * Renders the chosen tenses of a verb page twice, as plain text and as an HTML fragment, and both
 * renderers walk the same reduced layout. BlocsMontres takes the printed page's layout from
 * DispositionPage(4) and keeps in each row only the tenses listed. It drops rows and blocks left
 * empty and records each block's widest row. Both renderers then look up each kept tense in
 * page.Temps, and EchapperHtml escapes every text put into the HTML.
 */
#include "impression/Copie.h"

#include <algorithm>

#include "core/Cp1252.h"

namespace rorur {

namespace {

bool Montre(const std::vector<int>& temps, int t) {
  // A negative tense is never shown, even if the list holds one; the lookup is a linear search of
  // the list.
  return t >= 0 && std::find(temps.begin(), temps.end(), t) != temps.end();
}

// The blocks of the printed page, each row reduced to the tenses shown.
std::vector<TBlocMode> BlocsMontres(const std::vector<int>& temps) {
  std::vector<TBlocMode> r;
  for (const TBande& bande : DispositionPage(4))
    for (const TBlocMode& bloc : bande) {
      // Colonnes starts at 0 and grows to the widest kept row: with rows {0,1,2} and {3,4} and
      // tenses {0,1,3} shown, the rows become {0,1} and {3}, and Colonnes is 2.
      TBlocMode b{bloc.Mode, 0, {}};
      for (const auto& rangee : bloc.Rangees) {
        std::vector<int> garde;
        for (int t : rangee)
          if (Montre(temps, t)) garde.push_back(t);
        if (garde.empty()) continue;
        b.Colonnes = std::max(b.Colonnes, static_cast<int>(garde.size()));
        b.Rangees.push_back(std::move(garde));
      }
      // A mood with no tense shown gets no block, so it gets no empty table or heading.
      if (!b.Rangees.empty()) r.push_back(std::move(b));
    }
  return r;
}

}  // namespace

std::string EchapperHtml(std::string_view texte) {
  std::string r;
  r.reserve(texte.size());
  // Other bytes pass unchanged, so Windows-1252 text keeps its bytes; '"' is escaped because the
  // attribute values built below are double-quoted.
  for (char c : texte) switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      default: r += c;
    }
  return r;
}

std::string TexteTableaux(const TPageVerbe& page, const std::vector<int>& temps) {
  std::string r = page.Titre + '\n' + page.Affichage + '\n';
  for (const TBlocMode& bloc : BlocsMontres(temps))
    for (const auto& rangee : bloc.Rangees)
      for (int t : rangee) {
        // Every kept tense must be a valid index of page.Temps.
        const TTempsPage& tp = page.Temps[static_cast<std::size_t>(t)];
        r += '\n';
        r += LibModes[bloc.Mode];
        r += " — "_w;
        r += tp.Titre;
        r += '\n';
        // A person the verb lacks keeps its place in a table, not in a list.
        for (const TLignePage& l : tp.Lignes)
          if (!l.Texte.empty()) r += l.Texte + '\n';
      }
  return r;
}

std::string HtmlTableaux(const TPageVerbe& page, const std::vector<int>& temps) {
  std::string r = "<h2>" + EchapperHtml(page.Titre) + "</h2>\n<p>" + EchapperHtml(page.Affichage) + "</p>\n";
  for (const TBlocMode& bloc : BlocsMontres(temps)) {
    // The mood heading spans Colonnes cells, the widest row of the block, so it covers the whole
    // table.
    r += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n<tr><th colspan=\"" +
         std::to_string(bloc.Colonnes) + "\" align=\"left\">" + EchapperHtml(LibModes[bloc.Mode]) +
         "</th></tr>\n";
    for (const auto& rangee : bloc.Rangees) {
      r += "<tr>";
      for (int t : rangee) {
        const TTempsPage& tp = page.Temps[static_cast<std::size_t>(t)];
        r += "<td valign=\"top\"><b>" + EchapperHtml(tp.Titre) + "</b>";
        // Unlike the plain text, an empty line still writes a <br>, which keeps each person on its
        // own row in the cell.
        for (const TLignePage& l : tp.Lignes) {
          r += "<br>";
          r += l.Message ? "<i>" + EchapperHtml(l.Texte) + "</i>" : EchapperHtml(l.Texte);
        }
        r += "</td>";
      }
      r += "</tr>\n";
    }
    // An empty paragraph after each table keeps two moods' tables from touching when pasted.
    r += "</table>\n<p></p>\n";
  }
  return r;
}

}  // namespace rorur
