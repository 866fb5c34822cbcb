/*
 * Opens font faces and reads them through two libraries: HarfBuzz picks and places glyphs, while
 * FreeType supplies their outlines and colour pictures. `Open` keeps one object per file and index
 * for the whole run. `Shape` yields the glyph ids that the two glyph methods take. Lengths from
 * shaping and outlines are converted from font units to ems, and glyph loading is serialised by a
 * lock on the face.
 */
#include "engine/text/font_face.h"

#include "engine/base/error.h"
#include "engine/render/bitmap.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <mutex>

namespace Engine {

namespace {

// Owns a C object and frees it with the given function. The deleter has no state.
template <class T, auto Release>
using Handle = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

/// Turns the pen strokes of a glyph into straight edges.
struct Tracer {
    float EmsPerUnit;
    // The farthest, in ems, that a straight piece may stray from its curve.
    float Tolerance;
    Vec2 Pen{};
    Contours Traced;

    Vec2 ToEms(const FT_Vector* point) const { return Vec2(point->x, point->y) * EmsPerUnit; }

    void LineTo(Vec2 end) {
        Traced.Edges.push_back({Pen, end});
        Pen = end;
    }

    // Splits a cubic curve at even steps of its parameter. The gap between curve and chord is at
    // most 0.75 * bend / steps², which gives the count: a bend of 0.04 with a tolerance of 0.001
    // gives sqrt(30), rounded up to 6. With no bend the loop is skipped and one straight edge
    // remains.
    void CurveTo(Vec2 first, Vec2 second, Vec2 end) {
        const Vec2 start = Pen;
        const float bend =
            std::max(glm::length(start - 2.0f * first + second), glm::length(first - 2.0f * second + end));
        const int steps = static_cast<int>(std::ceil(std::sqrt(0.75f * bend / Tolerance)));
        for (int step = 1; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const float u = 1 - t;
            LineTo(u * u * u * start + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * end);
        }
        // The last piece ends on the given point itself, so rounding leaves no gap before the next
        // stroke.
        LineTo(end);
    }
};

constexpr FT_Outline_Funcs TracerSteps{
    .move_to =
        [](const FT_Vector* to, void* user) {
            auto& tracer = *static_cast<Tracer*>(user);
            // Starting a new contour only moves the pen, so no edge joins it to the previous one.
            // FreeType closes each contour itself.
            tracer.Pen = tracer.ToEms(to);
            return 0;
        },
    .line_to =
        [](const FT_Vector* to, void* user) {
            auto& tracer = *static_cast<Tracer*>(user);
            tracer.LineTo(tracer.ToEms(to));
            return 0;
        },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* user) {
            auto& tracer = *static_cast<Tracer*>(user);
            // Raises a quadratic curve to the same curve in cubic form. With start 0, control 3
            // and end 9, the two cubic controls are 2 and 5.
            const Vec2 pull = 2.0f * tracer.ToEms(control);
            tracer.CurveTo((tracer.Pen + pull) / 3.0f, (tracer.ToEms(to) + pull) / 3.0f, tracer.ToEms(to));
            return 0;
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
            auto& tracer = *static_cast<Tracer*>(user);
            tracer.CurveTo(tracer.ToEms(first), tracer.ToEms(second), tracer.ToEms(to));
            return 0;
        },
};

// Undoes the multiplication by alpha and puts the channels in red, green, blue order. A red byte
// of 64 under an alpha of 128 becomes 0.5. Fully transparent pixels become black, which avoids
// dividing by zero.
Color fromPremultipliedBgra(const unsigned char* bytes) {
    const float alpha = bytes[3];
    const auto channel = [&](int index) { return alpha > 0 ? static_cast<float>(bytes[index]) / alpha : 0; };
    return {channel(2), channel(1), channel(0), alpha / 255};
}

} // namespace

// Members are destroyed in reverse order, so the face is released before its library. The order
// matters, as closing the library also discards its remaining faces.
struct FontFace::Handles {
    Handle<FT_LibraryRec_, FT_Done_FreeType> Library;
    Handle<FT_FaceRec_, FT_Done_Face> Face;
    Handle<hb_font_t, hb_font_destroy> Shaper;
    float EmsPerUnit = 0;
    std::mutex GlyphSlot; ///< A face loads every glyph into the same slot.
};

const FontFace& FontFace::Open(const std::filesystem::path& file, int index) {
    static std::mutex mutex;
    static std::map<std::pair<std::filesystem::path, int>, std::unique_ptr<FontFace>> faces;

    // Held while the font is opened too, so two threads asking for the same face get the same
    // object. Entries are not removed, which keeps the returned references valid.
    const std::scoped_lock lock(mutex);
    std::unique_ptr<FontFace>& face = faces[{file, index}];
    if (!face) {
        // If opening throws, the entry stays null and the next call tries again.
        face.reset(new FontFace(file, index));
    }
    return *face;
}

FontFace::FontFace(const std::filesystem::path& file, int index) : _handles(std::make_unique<Handles>()) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Handed over at once, so that the throw below still frees the library.
    _handles->Library.reset(library);

    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), index, &face) != 0) {
        throw ContentError(fmt::format("{}: face {} of this font cannot be read", file.string(), index));
    }
    _handles->Face.reset(face);

    // HarfBuzz counts references: the font keeps its face and the face its blob, so these local
    // handles may go at the end of the constructor.
    const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), index));
    _handles->Shaper.reset(hb_font_create(tables.get()));
    _handles->EmsPerUnit = 1 / static_cast<float>(hb_face_get_upem(tables.get()));
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_handles->Shaper.get(), character, &glyph) != 0;
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text, std::size_t first, std::size_t count,
                                         const std::string& language) const {
    const std::vector<hb_codepoint_t> characters(text.begin(), text.end());
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // The whole text is passed along with the range, so shaping can see the neighbours of a part.
    // It also makes the cluster numbers count from the start of the text, not of the range.
    hb_buffer_add_codepoints(buffer.get(), characters.data(), static_cast<int>(characters.size()), first,
                             static_cast<int>(count));
    hb_buffer_set_language(buffer.get(), hb_language_from_string(language.c_str(), -1));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Fills in only what is still unset, here the script, so the language and direction must be
    // set before it.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_handles->Shaper.get(), buffer.get(), nullptr, 0);

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &length);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &length);
    std::vector<ShapedGlyph> glyphs;
    for (unsigned index = 0; index < length; ++index) {
        // After shaping, `codepoint` holds a glyph id and no longer a character.
        glyphs.push_back({.Id = infos[index].codepoint,
                          .Character = infos[index].cluster,
                          .Advance = static_cast<float>(positions[index].x_advance) * _handles->EmsPerUnit,
                          .Offset = Vec2(positions[index].x_offset, positions[index].y_offset) * _handles->EmsPerUnit});
    }
    return glyphs;
}

Contours FontFace::GlyphOutline(std::uint32_t glyph, float tolerance) const {
    // Held until the outline has been traced, because the next load overwrites the slot.
    const std::scoped_lock lock(_handles->GlyphSlot);
    FT_Face face = _handles->Face.get();
    // Without scaling, the points come in font units, which is what the tracer's conversion to ems
    // expects.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) {
        Raise("Glyph {} of {} has no outline", glyph, face->family_name);
    }
    FT_Outline& strokes = face->glyph->outline;
    Tracer tracer{.EmsPerUnit = _handles->EmsPerUnit, .Tolerance = tolerance};
    if (FT_Outline_Decompose(&strokes, &TracerSteps, &tracer) != 0) {
        Raise("The outline of glyph {} of {} is damaged", glyph, face->family_name);
    }
    // PostScript outlines fill to the left of their strokes, so they run the other way from what
    // `Contours` wants. Swapping the ends of each edge turns them round; the edges' order in the
    // list may stay, since they are used one by one.
    if (FT_Outline_Get_Orientation(&strokes) == FT_ORIENTATION_POSTSCRIPT) {
        for (Contours::Edge& edge : tracer.Traced.Edges) {
            std::swap(edge.From, edge.To);
        }
    }
    return std::move(tracer.Traced);
}

Bitmap FontFace::GlyphPicture(std::uint32_t glyph) const {
    const std::scoped_lock lock(_handles->GlyphSlot);
    FT_Face face = _handles->Face.get();
    // Takes the first stored bitmap size. Selecting it does not disturb `GlyphOutline`, which
    // loads without scaling. The pixel mode is checked because loading with colour may still give
    // a plain glyph, whose bytes would be misread below.
    if (FT_Select_Size(face, 0) != 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0 ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        Raise("Glyph {} of {} has no colour picture", glyph, face->family_name);
    }
    const FT_Bitmap& stored = face->glyph->bitmap;
    const Vec2i size(stored.width, stored.rows);
    Bitmap picture(size);
    for (int y = 0; y < size.y; ++y) {
        // Turns the picture over: with 4 rows, row 0 of the result is stored row 3. Rows are
        // stepped by the pitch because they may be padded beyond 4 bytes per pixel.
        const unsigned char* row = stored.buffer + std::ptrdiff_t{stored.pitch} * (size.y - 1 - y);
        for (int x = 0; x < size.x; ++x) {
            picture.At(x, y) = Pixel::From(fromPremultipliedBgra(row + std::ptrdiff_t{4} * x));
        }
    }
    return picture;
}

} // namespace Engine
