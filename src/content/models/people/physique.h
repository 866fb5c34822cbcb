#pragma once

#include "content/models/people/appearance.h"
#include "content/models/people/figure_model.h"
#include "engine/tween/curve.h"

namespace Pellbrook::Content::People {

/// The girths of a build, in metres.
struct Physique {
    float Chest;
    float Waist;
    float Hips;
    float Belly; ///< How far it sticks out in front.
    float Limbs; ///< Scales the thickness of arms and legs.
    float Rise;  ///< How much longer than average the trunk is.

    static Physique Of(Build build);

    float ShoulderOut() const { return std::max(Chest, Waist - 0.012f) - 0.008f; }
};

/// The surface of a trunk, on which places are (azimuth in degrees, height on the average figure in metres).
class Trunk {
public:
    static constexpr float Bottom = 0.49f;
    static constexpr float Hem = 0.615f;
    static constexpr float Top = 1.025f;

    /// An azimuth for each height.
    using Seam = std::function<float(float height)>;

    explicit Trunk(const Physique& physique);

    Vec3 At(Vec2 place, float lift = 0) const;

    /// Turns +Z out of the surface and +Y up along it.
    Quat Facing(Vec2 place) const;

    /// The seat of the trousers, with a domed top on which the rest of the trunk turns.
    Shape Seat() const;

    /// Cloth all the way round, between two heights.
    Shape Band(float bottom, float top, float lift = 0) const;

    /// Cloth with a rolled edge between two heights, from `seam` round the back to its mirror image.
    Shape OpenBand(float bottom, float top, float lift, const Seam& seam) const;

    /// Cloth on the front, between `seam` and its mirror image.
    Shape Panel(float bottom, float top, float lift, const Seam& seam) const;

    Shape Cord(const Outline& places, float radius, float lift) const;

private:
    Physique _physique;
    Curve _halfWidth;
};

} // namespace Pellbrook::Content::People
