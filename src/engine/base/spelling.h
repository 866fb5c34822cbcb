#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

/// The one of `candidates` that `word` most likely misspells: the fewest letters to add, drop or change, ignoring
/// case, and no more than a third of the word's letters (at least one). Nothing when none is that near, or when
/// `word` is one of them.
std::optional<std::string> NearestSpelling(std::string_view word, std::span<const std::string> candidates);

} // namespace Engine
