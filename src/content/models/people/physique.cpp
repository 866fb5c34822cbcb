/*
 * Holds the measures of each build and turns them into a trunk surface from which clothes are cut.
 * `Trunk::At` maps an azimuth in degrees and a height to a point, and every shape here samples it,
 * so garments on one body fit over each other and are kept apart by their lift. Heights are those
 * of a figure without `Rise`; `At` adds that itself, so callers must not.
 */
#include "content/models/people/physique.h"

namespace Pellbrook::Content::People {
namespace {

constexpr float Depth = 0.8f;

/// Cloth that reaches the neck has its rows closer together over the shoulders.
float heightOfRow(float bottom, float top, float v) {
    constexpr float Shoulders = 1;
    // Halfway, v = 0.5 gives 0.69 of the height, which leaves half of the rows for the top 31%.
    return LerpUnclamped(bottom, top, top > Shoulders ? v * (1.75f - 0.75f * v) : v);
}

int rowsBetween(float bottom, float top) {
    constexpr float TwoRows = 0.075f;
    // An even number, at least two: a height of 0.22 rounds to three pairs, so six rows.
    return 2 * std::max(1, static_cast<int>(std::lround((top - bottom) / TwoRows)));
}

} // namespace

Physique Physique::Of(Build build) {
    switch (build) {
    case Build::Petite:
        return {0.158f, 0.145f, 0.17f, 0, 0.86f, -0.04f};
    case Build::Slim:
        return {0.166f, 0.142f, 0.172f, 0, 0.88f, 0};
    case Build::Curvy:
        return {0.19f, 0.182f, 0.218f, 0.012f, 1.06f, -0.015f};
    case Build::Broad:
        return {0.228f, 0.19f, 0.186f, 0, 1.2f, 0.02f};
    case Build::Stout:
        return {0.208f, 0.238f, 0.222f, 0.04f, 1.14f, -0.01f};
    case Build::Lanky:
        return {0.168f, 0.155f, 0.162f, 0, 0.86f, 0.035f};
    case Build::Average:
        break;
    }
    // `Average` leaves the switch to end here, as would a value without a case.
    return {0.187f, 0.178f, 0.182f, 0.005f, 1, 0};
}

// The curve gives half the trunk's width at each height. The points beyond `Bottom` and `Top` are
// negative and would turn the surface inside out, so heights should stay between those two.
Trunk::Trunk(const Physique& physique)
    : _physique(physique),
      _halfWidth{{Bottom - 0.02f, -0.1f},
                 {Bottom, 0.02f},
                 {0.52f, physique.Hips * 0.76f},
                 {0.6f, physique.Hips},
                 {0.72f, physique.Waist},
                 {0.87f, physique.Chest},
                 {0.935f, physique.Chest},
                 {0.98f, physique.Chest * 0.82f},
                 {1.008f, 0.1f},
                 {Top, 0.04f},
                 {Top + 0.02f, -0.1f}} {}

Vec3 Trunk::At(Vec2 place, float lift) const {
    const Vec2 spoke{std::sin(Radians(place.x)), std::cos(Radians(place.x))};
    const float halfWidth = _halfWidth.Evaluate(place.y);
    // The belly is fullest at 0.7, gone at 0.5 and 0.9, and fades to nothing at the sides. One of
    // 0.04 adds 0.02 straight ahead at a height of 0.8.
    const float belly = _physique.Belly * SmoothStep(0.2f, 0, std::abs(place.y - 0.7f)) * std::max(0.0f, spoke.y);
    // The rise grows from none near the hem to all of it at the chest, so the torso stretches
    // while the hips stay on the legs.
    const float height = place.y + _physique.Rise * InverseLerp(Hem + 0.05f, Measure::ChestHeight, place.y);
    // The shoulders face upwards, where widening alone would not lift cloth off the body.
    const float onShoulder = SmoothStep(0.93f, 1, place.y);
    // `Depth` flattens the body but not the lift, so cloth stands off equally in front and at the
    // sides: a half width of 0.18 with a lift of 0.012 gives 0.192 sideways and 0.156 forwards.
    return {spoke.x * (halfWidth + lift), height + lift * onShoulder, spoke.y * (halfWidth * Depth + lift) + belly};
}

Quat Trunk::Facing(Vec2 place) const {
    // Two short steps over the surface, across and up; their cross product points outwards. At the
    // front that is X × Y = +Z.
    const Vec3 across = At(place + Vec2(2, 0)) - At(place - Vec2(2, 0));
    const Vec3 up = At(place + Vec2(0, 0.02f)) - At(place - Vec2(0, 0.02f));
    return LookRotation(glm::cross(Normalized(across), Normalized(up)), up);
}

Shape Trunk::Seat() const {
    constexpr float DomeTop = 0.72f;
    const auto point = [&](float u, float v) {
        const float height = LerpUnclamped(Bottom, DomeTop, v * (0.5f + v / 2));
        const float dome = InverseLerp(Hem - 0.02f, DomeTop, height);
        // Lies 0.004 inside the trunk, then sinks in to 0.104 at the top, which draws the upper
        // edge away under the clothes.
        return At({u * 360 - 180, height}, -0.004f - 0.1f * dome * dome);
    };
    return Patch(point, 24, 8, {0, Hem, 0});
}

Shape Trunk::Band(float bottom, float top, float lift) const {
    const auto point = [&](float u, float v) { return At({u * 360 - 180, heightOfRow(bottom, top, v)}, lift); };
    // A narrow strip below the shoulders is nearly straight and makes do with one row; the same
    // strip near the neck gets at least two.
    const int rows = top - bottom < 0.07f && top < 0.95f ? 1 : rowsBetween(bottom, top);
    return Patch(point, 24, rows, {0, (bottom + top) / 2, 0});
}

Shape Trunk::OpenBand(float bottom, float top, float lift, const Seam& seam) const {
    constexpr int Columns = 28;
    const int rows = rowsBetween(bottom, top) + 2;
    // The outermost columns and the lowest row turn in to the body.
    const float firstColumn = 1.0f / Columns;
    const float firstRow = 1.0f / static_cast<float>(rows);
    const auto point = [&](float u, float v) {
        const float height =
            heightOfRow(bottom, top, InverseLerp(firstRow, 1, v)) + std::min(0.0f, v - firstRow) * 0.05f;
        const float edge = seam(height);
        // The cloth runs from one edge round the back to the other, leaving `edge` degrees open on
        // each side of the front. The factor 0.8 keeps nearly all of the outermost column at the
        // edge's azimuth, so that it serves as the fold.
        const float azimuth = Lerp(edge, 360 - edge, InverseLerp(firstColumn * 0.8f, 1 - firstColumn * 0.8f, u));
        // The lift grows from zero over the fold; the smaller value wins, so the corners stay on
        // the body too.
        const float roll = std::min(InverseLerp(0, firstColumn, std::min(u, 1 - u)), InverseLerp(0, firstRow, v));
        return At({azimuth, height}, lift * roll);
    };
    return Patch(point, Columns, rows, {0, (bottom + top) / 2, 0});
}

Shape Trunk::Panel(float bottom, float top, float lift, const Seam& seam) const {
    const auto point = [&](float u, float v) {
        const float height = LerpUnclamped(bottom, top, v);
        // `seam` is half the panel's width in degrees, so the panel is centred on the front.
        return At({(u * 2 - 1) * seam(height), height}, lift);
    };
    return Patch(point, 8, rowsBetween(bottom, top), {0, (bottom + top) / 2, 0});
}

Shape Trunk::Cord(const Outline& places, float radius, float lift) const {
    // The path is worked out only when the shape is tessellated, so the trunk and the places are
    // copied into it. Below full detail the places are joined as they are, without smoothing.
    return {[=, *this](float detail) {
        Path path;
        for (const Vec2& place : detail < 1 ? places : SmoothProfile(places, 3)) {
            path.push_back(At(place, lift));
        }
        return Tube(path, radius).Tessellate(detail);
    }};
}

} // namespace Pellbrook::Content::People
