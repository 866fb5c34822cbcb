#pragma once

#include "engine/math/color.h"
#include "engine/text/text_layout.h"

namespace Engine {

/// How a text looks.
struct TextStyle {
    TextFormat Format;
    Color Fill;
    Color Rim = Colors::Clear;
    float RimWidth = 0; ///< In ems; at most 0.15.
    float RimDrop = 0;  ///< Ems by which the rim is repeated lower down, as a solid shadow.

    /// A copy that `change` has altered.
    template <class Change>
    constexpr TextStyle With(Change change) const {
        TextStyle style = *this;
        change(style);
        return style;
    }

    constexpr TextStyle Sized(float size) const {
        return With([&](TextStyle& style) { style.Format.Size = size; });
    }
    constexpr TextStyle Colored(Color fill) const {
        return With([&](TextStyle& style) { style.Fill = fill; });
    }
    constexpr TextStyle Rimmed(Color rim) const {
        return With([&](TextStyle& style) { style.Rim = rim; });
    }
    constexpr TextStyle OnOneLine() const {
        return With([](TextStyle& style) { style.Format.Wraps = false; });
    }

    constexpr TextStyle Aligned(TextAlign align, VerticalAlign vertical = VerticalAlign::Middle) const {
        return With([&](TextStyle& style) {
            style.Format.Align = align;
            style.Format.Vertical = vertical;
        });
    }
};

} // namespace Engine
