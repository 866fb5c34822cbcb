#pragma once

#include "engine/text/contours.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Bitmap;

/// One glyph of shaped text. Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t Id = 0;
    std::size_t Character = 0; ///< The index of the first character it stands for.
    float Advance = 0;
    Vec2 Offset{};
};

/// One face of a font file. Faces never change and are shared by the whole process.
class FontFace {
public:
    /// Raises a `ContentError` when the file is missing or holds no such face.
    static const FontFace& Open(const std::filesystem::path& file, int index = 0);

    ~FontFace();

    bool Has(char32_t character) const;

    /// The glyphs for `count` characters of `text` from `first` on, kerned, in the forms that `language` uses.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, std::size_t first, std::size_t count,
                                   const std::string& language) const;

    /// A glyph's figure in ems, its curves followed to within `tolerance` ems.
    Contours GlyphOutline(std::uint32_t glyph, float tolerance) const;

    /// The picture that a colour font holds for a glyph, at the size it is stored in.
    Bitmap GlyphPicture(std::uint32_t glyph) const;

private:
    struct Handles;

    FontFace(const std::filesystem::path& file, int index);

    std::unique_ptr<Handles> _handles;
};

} // namespace Engine
