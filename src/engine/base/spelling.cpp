/*
 * Measures the edit distance from the word to each candidate and keeps the nearest within a limit
 * that grows with the word.
 */
#include "engine/base/spelling.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <vector>

namespace Engine {
namespace {

bool sameLetter(char a, char b) {
    // `tolower` is undefined for negative values, which a plain char may hold for bytes past 127.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

/// The fewest single letters to add, drop or change that turn one word into the other.
std::size_t editDistance(std::string_view from, std::string_view to) {
    // One row of the table is enough: row[j] is the distance from the letters of `from` taken so
    // far to the first j of `to`.
    std::vector<std::size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= from.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= to.size(); ++j) {
            // The old value is the next column's diagonal, so it is saved before it is
            // overwritten.
            const std::size_t above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (sameLetter(from[i - 1], to[j - 1]) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[to.size()];
}

} // namespace

std::optional<std::string> NearestSpelling(std::string_view word, std::span<const std::string> candidates) {
    if (std::ranges::find(candidates, word) != candidates.end()) {
        return std::nullopt;
    }
    std::optional<std::string> nearest;
    // One more than is allowed, as the test below is strict: 7 letters allow 7 / 3 = 2, so this
    // starts at 3. Among equals the first candidate stays.
    std::size_t nearestDistance = std::max<std::size_t>(word.size() / 3, 1) + 1;
    for (const std::string& candidate : candidates) {
        if (const std::size_t distance = editDistance(word, candidate); distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace Engine
