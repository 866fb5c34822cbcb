/*
 * Turns laid-out text into triangles or pixels. Both ways walk the placed glyphs of a layout and
 * scale each outline by the size the layout ended up with, which may be smaller than the one asked
 * for. The mesh way sweeps an outline into a front face and adds walls when there is depth, while
 * the painting way turns distances to the outline into coverage. Emoji bypass the layout and come
 * as stored pictures.
 */
#include "engine/text/lettering.h"

#include "engine/base/error.h"
#include "engine/math/scalar.h"
#include "engine/render/bitmap.h"
#include "engine/text/utf8.h"

namespace Engine {

namespace {

constexpr float MeshTolerance = 0.006f;
constexpr float PaintTolerance = 0.002f;

Contours placedOutline(const PlacedGlyph& glyph, float size, float tolerance) {
    Contours outline;
    outline.Append(glyph.Source.Face->GlyphOutline(glyph.Id, tolerance), glyph.Origin, size);
    return outline;
}

/// The corners run clockwise seen from the front.
void addQuad(Mesh& mesh, const std::array<Vec3, 4>& corners, Vec3 normal, const LetteringStyle& style) {
    // Taken before the corners are added, so that the indices count from this quad: with 8
    // vertices present they are 8, 9, 10 and 8, 10, 11. Quads share no vertices, because a face
    // and a wall that meet need different normals.
    const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
    for (const Vec3& corner : corners) {
        mesh.Vertices.push_back(
            {.Position = corner, .Normal = normal, .Tint = style.Tint, .SelfLight = style.SelfLight});
    }
    mesh.Indices.insert(mesh.Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

/// Sweeps upwards and fills each stretch between two edges with one trapezoid, which needs no special case for holes.
void addFace(Mesh& mesh, const Contours& outline, const LetteringStyle& style) {
    std::set<float> heights;
    for (const Contours::Edge& edge : outline.Edges) {
        heights.insert(edge.From.y);
    }
    std::vector<std::pair<Contours::Span, float>> open;
    for (auto level = heights.begin(); level != heights.end(); ++level) {
        const float y = *level;
        const auto above = std::next(level);
        // No edge begins strictly between two neighbouring heights, so the spans halfway up stand
        // for the whole strip. Above the last height there are none, which closes all that is
        // still open.
        const auto spans =
            above == heights.end() ? std::vector<Contours::Span>{} : outline.SpansAt(std::midpoint(y, *above));
        const auto corner = [&](const Contours::Edge* edge, float height) {
            return Vec3(edge->XAt(height), height, -style.Depth);
        };
        for (const auto& [span, bottom] : open) {
            // A span found again in the strip above stays open, so a straight stem becomes one
            // quad even where other parts of the letter have corners beside it.
            if (std::ranges::find(spans, span) == spans.end()) {
                addQuad(mesh,
                        {corner(span.Left, bottom), corner(span.Left, y), corner(span.Right, y),
                         corner(span.Right, bottom)},
                        -Axis::Forward, style);
            }
        }
        std::vector<std::pair<Contours::Span, float>> stillOpen;
        for (const Contours::Span& span : spans) {
            // A continuing span keeps the height at which it began; a new one begins here.
            const auto begun = std::ranges::find(open, span, &std::pair<Contours::Span, float>::first);
            stillOpen.emplace_back(span, begun == open.end() ? y : begun->second);
        }
        open = std::move(stillOpen);
    }
}

void addWalls(Mesh& mesh, const Contours& outline, const LetteringStyle& style) {
    for (const auto& [from, to] : outline.Edges) {
        // The edge's direction turned a quarter to the left: from (0, 0) to (1, 0) it gives (0,
        // 1). This points out of the letter when the filled side lies to the right of the edge.
        const Vec3 outwards = Normalized(Vec3(from.y - to.y, to.x - from.x, 0));
        addQuad(mesh, {Vec3(from, 0), Vec3(to, 0), Vec3(to, -style.Depth), Vec3(from, -style.Depth)}, outwards, style);
    }
}

void paintGlyph(Bitmap& picture, const PlacedGlyph& glyph, float size, Color color) {
    const Contours outline = placedOutline(glyph, size, PaintTolerance);
    const float fatten = glyph.Source.Fatten * size;
    const float reach = fatten + 1;
    const Rect bounds = outline.ComputeBounds();
    const Vec2i low = glm::max(Vec2i(bounds.Min - reach), 0);
    // The conversion drops the fraction, so one is added to keep the last partly covered pixel.
    // The outer maximum turns the negative count of a glyph beyond the picture into 0.
    const Vec2i cells = glm::max(glm::min(Vec2i(bounds.Max + reach) + 1, picture.Size()) - low, 0);
    const std::vector<float> distances = SignedDistances(outline, low, cells, reach);
    for (int y = 0; y < cells.y; ++y) {
        for (int x = 0; x < cells.x; ++x) {
            // The edge is blended over one pixel: without fattening, a distance of 0 covers half,
            // 0.5 inside covers fully and 0.5 outside not at all.
            const float coverage = Clamp01(distances[y * cells.x + x] + fatten + 0.5f);
            picture.At(low.x + x, low.y + y).Cover(color.WithAlpha(color.a * coverage));
        }
    }
}

} // namespace

Mesh LetteringMesh(const Typeface& typeface, std::string_view text, const LetteringStyle& style) {
    TextLayout layout = LayOutText(typeface, text, {.Size = style.Size, .Align = style.Align});
    // Width grows in proportion to size, so one more layout is enough: text 4 wide with a limit of
    // 3 is set at 0.75 of its size.
    if (style.MaxWidth > 0 && layout.Extent.x > style.MaxWidth) {
        layout =
            LayOutText(typeface, text, {.Size = style.Size * style.MaxWidth / layout.Extent.x, .Align = style.Align});
    }
    Mesh mesh;
    for (const PlacedGlyph& glyph : layout.Glyphs) {
        const Contours outline = placedOutline(glyph, layout.Size, MeshTolerance);
        addFace(mesh, outline, style);
        // The walls join z = 0 to the front face at -Depth, and nothing closes the back.
        if (style.Depth > 0) {
            addWalls(mesh, outline, style);
        }
    }
    return mesh;
}

void PaintText(Bitmap& picture, const Typeface& typeface, std::string_view text, const TextFormat& format,
               const Rect& box, Color color) {
    const TextLayout layout = LayOutText(typeface, text, format, box);
    for (const PlacedGlyph& glyph : layout.Glyphs) {
        paintGlyph(picture, glyph, layout.Size, color);
    }
}

Bitmap EmojiPicture(const Typeface& typeface, std::string_view emoji) {
    const std::u32string characters = DecodeUtf8(emoji);
    const std::vector<ShapedGlyph> glyphs = typeface.Emoji->Shape(characters, 0, characters.size(), typeface.Language);
    // Glyph 0 is a font's sign for a missing character. Of several glyphs only the first is
    // pictured.
    if (glyphs.empty() || glyphs.front().Id == 0) {
        Raise("The emoji font has no picture for \"{}\"", emoji);
    }
    return typeface.Emoji->GlyphPicture(glyphs.front().Id);
}

} // namespace Engine
