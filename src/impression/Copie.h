// The tables a view shows, as the clipboard carries them: plain text for
// any program, HTML for a word processor, which keeps their layout (one
// table per mood, the tenses side by side as on the printed page).
// Texts are Windows-1252.
#pragma once

#include <string>
#include <vector>

#include "impression/PageVerbe.h"

namespace rorur {

// The verb and how it is shown, then each tense of `temps` in the order of
// the printed page: its mood and title on one line, its forms one a line,
// an empty line between tenses.  Lines end with '\n'.
std::string TexteTableaux(const TPageVerbe& page, const std::vector<int>& temps);

// The same tenses as an HTML fragment: a heading, the line that says how
// they are shown, then one table per mood whose cells hold a tense's title
// in bold and its forms one a line.
std::string HtmlTableaux(const TPageVerbe& page, const std::vector<int>& temps);

// "&", "<", ">" and '"' written as HTML entities.
std::string EchapperHtml(std::string_view texte);

}  // namespace rorur
