/*
 * Makes the mud on a windshield: a curved mesh for one stretch of the glass, a random picture to
 * lay on it, and the points where dirt markers go. Mesh and markers both place themselves through
 * the pane by shares of its width and height, so they follow the same curve. The constants tie
 * them together: the coat runs past the open window on every outer side, while the markers stay
 * inside it.
 */
#include "content/levels/windshield/muddy_glass.h"

#include "content/palette.h"
#include "engine/math/random_source.h"
#include "engine/mesh/surface.h"

namespace Pellbrook::Content {
namespace {

/// In front of the glass, which lies 0.012 deep, and still behind the face of the frame.
constexpr float CoatLift = -0.005f;
constexpr float MarkerLift = 0.035f;
// The part of the window that the frame leaves open, as shares of the pane, and the round corners within it.
constexpr float OpenFrom = 0.07f;
constexpr float OpenTo = 0.93f;
constexpr float OpenBottom = 0.2f;
constexpr float OpenTop = 0.9f;
constexpr float CornerAcross = 0.12f;
constexpr float CornerRise = 0.16f;

// Each coat reaches this far past the shared edge, so two neighbours overlap by twice as much,
// which is also the width of the fade.
constexpr float CoatOverlap = 0.04f;
// Lower than `OpenBottom`, as `CoatTop` is higher than `OpenTop`, so the coat's ends stay under
// the frame.
constexpr float CoatBottom = 0.1f;
constexpr float CoatTop = 1;

constexpr int MarkerColumns = 5;
constexpr int MarkerRows = 6;

const Vec2i PictureSize{64, 64};

/// Smooth noise in 0..1 over a grid of random values, with this many cells each way across the picture.
class Lumps {
public:
    Lumps(int seed, Vec2i cells) : _cells(cells) {
        RandomSource random(static_cast<std::uint64_t>(seed));
        // Values sit on the corners of the cells, hence one more than the cells each way: 5 by 5
        // cells need 36.
        _values.resize(static_cast<std::size_t>((cells.x + 1) * (cells.y + 1)));
        for (float& value : _values) {
            value = random.Value();
        }
    }

    float At(Vec2 uv) const {
        const Vec2 cell = glm::clamp(uv, Vec2(0), Vec2(1)) * Vec2(_cells);
        // At a share of exactly 1 the cell would be one past the last; this keeps the last cell,
        // with `t` at 1, so `corner + 1` stays within the values.
        const Vec2i corner = glm::min(Vec2i(cell), _cells - 1);
        const Vec2 t = glm::smoothstep(Vec2(0), Vec2(1), cell - Vec2(corner));
        const auto value = [&](int x, int y) { return _values[static_cast<std::size_t>(y * (_cells.x + 1) + x)]; };
        const float bottom = Lerp(value(corner.x, corner.y), value(corner.x + 1, corner.y), t.x);
        const float top = Lerp(value(corner.x, corner.y + 1), value(corner.x + 1, corner.y + 1), t.x);
        return Lerp(bottom, top, t.y);
    }

private:
    Vec2i _cells;
    std::vector<float> _values;
};

bool isInRoundCorner(float across, float rise) {
    // Each part is how far the point lies past the start of a corner's curve, or 0 between the
    // corners. At across 0.1 and rise 0.22 the parts are 0.09 and 0.14, or 0.75 and 0.875 of the
    // corner's size; their length is 1.15, so the frame hides the point.
    const Vec2 fromCorner{std::max({OpenFrom + CornerAcross - across, across - (OpenTo - CornerAcross), 0.0f}),
                          std::max({OpenBottom + CornerRise - rise, rise - (OpenTop - CornerRise), 0.0f})};
    return glm::length(fromCorner / Vec2(CornerAcross, CornerRise)) > 1;
}

} // namespace

Vec3 OnGlass(const Vehicles::Pane& windshield, float across, float rise, float lift) {
    return windshield.At(across, rise, lift).Position;
}

// Both counts in `cells` must be at least 1, as the loops divide by them.
Mesh MudCoat(const Vehicles::Pane& windshield, GlassStretch stretch, Vec2i cells) {
    // Where two coats meet they overlap and fade into each other, so that no seam shows.
    const float from = stretch.From > 0 ? stretch.From - CoatOverlap : stretch.From;
    const float to = stretch.To < 1 ? stretch.To + CoatOverlap : stretch.To;
    const auto fade = [&](float across) {
        // Only an edge shared with another coat fades; an outer edge counts as 1 away and stays
        // opaque. For the stretch 0 to 0.5 the coat ends at 0.54, so at 0.5 its alpha is 0.04 /
        // 0.08 = 0.5, and the neighbour's is the same there.
        const float fromInnerEdge =
            std::min(stretch.From > 0 ? across - from : 1.0f, stretch.To < 1 ? to - across : 1.0f);
        return Clamp01(fromInnerEdge / (2 * CoatOverlap));
    };
    Mesh mesh;
    for (int row = 0; row <= cells.y; ++row) {
        const float v = static_cast<float>(row) / static_cast<float>(cells.y);
        for (int column = 0; column <= cells.x; ++column) {
            const float u = static_cast<float>(column) / static_cast<float>(cells.x);
            const float across = Lerp(from, to, u);
            Vertex vertex = windshield.At(across, Lerp(CoatBottom, CoatTop, v), CoatLift);
            vertex.Uv = {u, v};
            vertex.Tint = Colors::White.WithAlpha(fade(across));
            vertex.Gloss = 0.05f;
            vertex.SelfLight = 0.15f;
            mesh.Vertices.push_back(vertex);
        }
    }
    StitchRows(mesh, 0, cells.y + 1, cells.x + 1, false);
    WindToNormals(mesh);
    return mesh;
}

TexturePtr MudPicture(int seed) {
    const Lumps broad(seed, {5, 5});
    const Lumps fine(seed + 1, {13, 13});
    const Lumps streaks(seed + 2, {28, 3});
    const Color dry = Color::Hex(0xC9A877);
    Bitmap pixels(PictureSize);
    for (int y = 0; y < PictureSize.y; ++y) {
        for (int x = 0; x < PictureSize.x; ++x) {
            const Vec2 uv = (Vec2(x, y) + 0.5f) / Vec2(PictureSize);
            // The weights add up to 1, so the mix stays within 0..1 and the thresholds keep their
            // meaning.
            const float wet = SmoothStep(0.35f, 0.75f, broad.At(uv) * 0.65f + fine.At(uv) * 0.35f);
            // Rain has run down through the dust in thin streaks.
            const float runs = SmoothStep(0.55f, 0.8f, streaks.At(uv));
            // Splashed up from below, so thickest at the foot of the glass.
            const float thickness = Clamp01(0.94f + 0.08f * wet - 0.06f * uv.y - 0.1f * runs);
            const Color tint = Lerp(Lerp(dry, Palette::Mud, wet), Palette::Brown, runs * 0.35f);
            // Thickness becomes the opacity: about 0.78 at its thinnest, in a dry streak near the
            // top, and 1 at most.
            pixels.At(x, y) = Pixel::From(tint.WithAlpha(thickness));
        }
    }
    return MakeTexture(std::move(pixels));
}

// Markers sit in the middle of their grid cells. For the stretch 0 to 0.5 the first lies at across
// 0.113 and rise 0.258, which gives 0.9 in the corner test and is kept; a finer grid would move it
// outward, and could lose it.
std::vector<Vec3> MarkerPoints(const Vehicles::Pane& windshield, GlassStretch stretch) {
    const float from = std::max(stretch.From, OpenFrom);
    const float to = std::min(stretch.To, OpenTo);
    std::vector<Vec3> points;
    for (int row = 0; row < MarkerRows; ++row) {
        const float rise = Lerp(OpenBottom, OpenTop, (static_cast<float>(row) + 0.5f) / MarkerRows);
        for (int column = 0; column < MarkerColumns; ++column) {
            const float across = Lerp(from, to, (static_cast<float>(column) + 0.5f) / MarkerColumns);
            if (!isInRoundCorner(across, rise)) {
                points.push_back(OnGlass(windshield, across, rise, MarkerLift));
            }
        }
    }
    return points;
}

} // namespace Pellbrook::Content
