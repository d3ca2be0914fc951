// SPDX-License-Identifier: GPL-3.0-or-later
#include "NearestName.h"

#include <algorithm>
#include <cctype>

namespace {

// Finds the known name closest to a mistyped one and words it as a suggestion. DidYouMean asks
// NearestName, which measures the typed text against each known name with Distance; letters are
// compared through Folded, so case costs nothing.
char Folded(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Edits from one to the other, a swap of two neighbours counting as one (optimal string
// alignment distance).
std::size_t Distance(std::string_view a, std::string_view b)
{
    // d[i][j] holds the edits between the first i letters of a and the first j of b; row and
    // column 0 are pure deletions and insertions.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = Folded(a[i - 1]) == Folded(b[j - 1]) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // "ab" against "ba" would cost two substitutions; this takes d[0][0] + 1 = 1 instead.
            if (i > 1 && j > 1 && Folded(a[i - 1]) == Folded(b[j - 2]) && Folded(a[i - 2]) == Folded(b[j - 1]))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

}  // namespace

std::string NearestName(std::string_view typed, const std::vector<std::string>& known)
{
    // A very long text is no misspelt name.
    if (typed.empty() || typed.size() > 100)
        return {};
    const std::size_t allowed = std::max<std::size_t>(1, typed.size() / 3);
    std::string nearest;
    // Seven typed letters allow 7 / 3 = 2 edits, so best starts at 3. The strict comparison below
    // keeps the first of equals.
    std::size_t best = allowed + 1;
    for (const std::string& name : known)
        if (const std::size_t distance = Distance(typed, name); distance < best) {
            best = distance;
            nearest = name;
        }
    return nearest;
}

std::string DidYouMean(std::string_view typed, const std::vector<std::string>& known, const std::string& otherwise)
{
    const std::string nearest = NearestName(typed, known);
    return nearest.empty() ? otherwise : " (did you mean " + nearest + "?)";
}
