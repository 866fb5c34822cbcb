#pragma once

#include "engine/text/font_face.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

/// A face, and how a typeface uses it.
struct Font {
    const FontFace* Face = nullptr;
    float Fatten = 0;                  ///< Ems added all round each glyph, to match the weight of the other fonts.
    char32_t LastCharacter = 0x10FFFF; ///< Higher characters are left to later fonts.
};

/// The fonts that write one language: each character is taken from the first font that has it.
struct Typeface {
    std::vector<Font> Fonts;
    std::string Language;
    const FontFace* Emoji = nullptr;

    /// Reads a font list and keeps the fonts that serve `language` ("en", "zh-TW"). Raises a `ContentError` when the
    /// list is malformed or names a font that is not installed.
    static Typeface Load(const std::filesystem::path& fontList, const std::string& language);

    /// Null when no font has the character.
    const Font* FontFor(char32_t character) const;
};

} // namespace Engine
