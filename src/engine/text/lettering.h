#pragma once

#include "engine/mesh/mesh.h"
#include "engine/text/text_layout.h"

namespace Engine {

class Bitmap;

struct LetteringStyle {
    float Size = 1;     ///< The em in metres; capitals are about 0.73 of it.
    float MaxWidth = 0; ///< Wider text shrinks to this; 0 for no limit.
    float Depth = 0;    ///< How far the letters stand out; 0 makes them flat.
    Color Tint;
    float SelfLight = 0.6f;
    TextAlign Align = TextAlign::Center;
};

/// Text as plain triangles that need no texture, so they merge into any model. It is centred on the origin, stands
/// on the plane z = 0 and is read from -Z. A flat letter has about 40 triangles.
Mesh LetteringMesh(const Typeface& typeface, std::string_view text, const LetteringStyle& style = {});

/// Paints text into a box of a picture; the box and the format's size are in pixels.
void PaintText(Bitmap& picture, const Typeface& typeface, std::string_view text, const TextFormat& format,
               const Rect& box, Color color);

/// The colour picture of one emoji, about 128 pixels high. Raises an error when the emoji font has none.
Bitmap EmojiPicture(const Typeface& typeface, std::string_view emoji);

} // namespace Engine
