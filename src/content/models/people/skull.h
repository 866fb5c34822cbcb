#pragma once

#include "content/models/people/appearance.h"
#include "engine/mesh/kit.h"

namespace Pellbrook::Content::People {

using namespace Engine;

/// The surface of a head, on which places are (azimuth, elevation) in degrees: (0, 0) is between the eyes, and
/// positive azimuths lie to the figure's right. A degree is about 4.5 mm.
class Skull {
public:
    using Surface = std::function<Vec3(Vec2 place)>;
    /// The elevation of an edge for each azimuth in -180..180.
    using Edge = std::function<float(float azimuth)>;
    using Thickness = std::function<float(Vec2 place)>;

    Skull(FaceShape shape, Vec3 center);
    Skull(Surface surface, Vec3 center) : _surface(std::move(surface)), _center(center) {}

    Vec3 Center() const { return _center; }

    /// The point `lift` metres off the surface.
    Vec3 At(Vec2 place, float lift = 0) const;

    /// Turns +Z out of the surface and +Y up along it.
    Quat Facing(Vec2 place) const;

    Shape Whole() const;

    /// A flat spot that is painted on, with `outline` running round `middle`.
    Shape Spot(Vec2 middle, const Outline& outline, float lift) const;

    /// A line that is half sunk into the surface.
    Shape Stroke(const Outline& places, float startRadius, float endRadius, float lift = 0.002f) const;

    /// A cover from the crown down to a rolled edge. With `hang` above 0 it falls that far below the ears by the
    /// elevation -90, and does not follow the jaw. The functions are called when the model is built.
    Shape Cover(const Edge& edge, const Thickness& thickness, float hang = 0) const;

    /// A leaf-shaped lock of hair through the points (azimuth, elevation, lift).
    Shape Lock(const Path& spine, float halfWidth, float halfDepth) const;

private:
    Surface _surface;
    Vec3 _center;
};

} // namespace Pellbrook::Content::People
