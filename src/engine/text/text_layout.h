#pragma once

#include "engine/text/typeface.h"

#include <string_view>
#include <vector>

namespace Engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextFormat {
    float Size = 48;        ///< The em, in the units of the box.
    float MinScale = 0.45f; ///< How far the text may shrink to fit its box; 1 never shrinks.
    TextAlign Align = TextAlign::Center;
    VerticalAlign Vertical = VerticalAlign::Middle;
    bool Wraps = true;
    float LineSpacing = 1.22f; ///< Ems from one baseline to the next.

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    Font Source;
    std::uint32_t Id = 0;
    Vec2 Origin{}; ///< On the baseline.
};

struct TextLayout {
    std::vector<PlacedGlyph> Glyphs; ///< Without spaces.
    float Size = 0;                  ///< The em after shrinking.
    Vec2 Extent{};                   ///< Of the whole block.
    int LineCount = 0;
    bool Overflows = false; ///< It does not fit even at its smallest.
};

/// Sets UTF-8 text in a box: wrapped into lines of even length, and shrunk rather than broken inside a word.
/// Nothing is rasterised. A character that no font has is logged as a warning.
TextLayout LayOutText(const Typeface& typeface, std::string_view text, const TextFormat& format, const Rect& box);

/// Sets text at its full size with no wrapping. It is aligned to the origin: centred on it by default.
TextLayout LayOutText(const Typeface& typeface, std::string_view text, TextFormat format);

} // namespace Engine
