#pragma once

#include "content/models/vehicles/car_recipe.h"
#include "engine/mesh/model.h"

namespace Pellbrook::Content::Vehicles {

/// The side from which something is laid on the body, which also says what its two coordinates are.
enum class Face {
    Left,  ///< (z, y), on -X.
    Right, ///< (z, y).
    Front, ///< (x, y).
    Rear,  ///< (x, y).
    Top,   ///< (x, z).
};

/// The skin of a car below its cabin as a formula, so that lamps, seams and stripes sit exactly on it.
class BodySurface {
public:
    explicit BodySurface(const CarRecipe& recipe) : _recipe(&recipe) {}

    float TopAt(float x, float z) const;

    /// How far the wall curls in under the car at this height.
    float TuckAt(float y) const;

    Vec3 NormalAt(Vec3 point) const;

    /// The point of the skin seen straight from that face, lifted off it along its normal.
    Vec3 On(Face face, Vec2 at, float lift = 0) const;
    Path Trace(Face face, const Outline& line, float lift = 0) const;

    /// Stands a part that faces +Z on the skin. With `straighten` 1 it stays square to the face.
    Piece& Mount(Model& model, Face face, Vec2 at, Model part, float straighten = 0) const;

    /// A coat of paint in a shape whose whole rim is in view of its middle.
    Shape Decal(Face face, const Outline& outline, float lift = 0.004f, int rings = 2) const;

    /// A coat of paint over a rectangle, which follows the skin in that many steps each way.
    Shape Band(Face face, Rect area, Vec2i steps, float lift = 0.004f) const;

private:
    float distanceTo(Vec3 point) const;
    Mesh decal(Face face, const Outline& outline, float lift, int rings) const;
    Vertex vertexOn(Face face, Vec2 at, float lift) const;

    const CarRecipe* _recipe;
};

} // namespace Pellbrook::Content::Vehicles
