#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Whether a line may end between two neighbouring characters: after a space or a hyphen, and anywhere in Chinese and
/// Japanese except before closing or after opening punctuation. Korean keeps its words whole.
bool MayBreakBetween(char32_t before, char32_t after);

/// A zero-width space. Written into Chinese or Japanese, it marks where a line may end, between phrases: a paragraph
/// that has one ends its lines only at a mark or after a space.
inline constexpr char32_t BreakMark = U'\u200B';

struct LineBreaks {
    std::u32string Text;            ///< Without the marks.
    std::vector<bool> MayStartLine; ///< For each character of `Text`.
};

/// Where the lines of one paragraph may begin.
LineBreaks FindLineBreaks(std::u32string_view text);

} // namespace Engine
