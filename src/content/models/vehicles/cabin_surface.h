#pragma once

#include "content/models/vehicles/car_recipe.h"
#include "engine/mesh/shape.h"

namespace Pellbrook::Content::Vehicles {

/// The wall of a cabin as a formula. `rise` goes from 0 at its foot to 1 at the eaves.
class CabinSurface {
public:
    explicit CabinSurface(const CarRecipe& recipe) : _recipe(&recipe) {}

    /// The cabin seen from above at that rise, as (x, z).
    Rect PlanAt(float rise) const;
    float HeightAt(float rise) const;

    /// A point on the right half of a corner post: `turn` 0 meets the side, 1 the front or the rear.
    Vec3 OnPost(bool front, float turn, float rise) const;
    Vec3 OnSide(float z, float rise) const;

    /// The rises at which every part of the wall is cut, so that neighbours meet without cracks.
    std::vector<float> Rises() const;

private:
    const CarRecipe* _recipe;
};

/// A stretch of cabin wall between two upright edges, which may hold a window.
class Pane {
public:
    using Edge = std::function<Vec3(float rise)>;

    /// `facing` points roughly out of the cabin; `sill` is the rise at which the window begins.
    Pane(const CabinSurface& cabin, Edge from, Edge to, Vec3 facing, float sill);

    /// A point of the wall; `across` goes from one edge to the other.
    Vertex At(float across, float rise, float lift = 0) const;

    Mesh Blank() const;
    Mesh Frame(float detail) const;
    Mesh Seal(float detail) const;
    Mesh Glass(float detail) const;

    /// A slanted strip of reflection on the glass; the measures are shares of the pane's width.
    Mesh Streak(float start, float width) const;

private:
    /// A point on the window's rim, and the point of the pane's border that the frame joins it to.
    struct RimPoint {
        Vec2 Window;
        Vec2 Border;
    };

    std::vector<RimPoint> rim(float shrink, float detail) const;

    Edge _from;
    Edge _to;
    Vec3 _facing;
    float _sill;
    std::vector<float> _rises;
};

Pane Windshield(const CarRecipe& car);
Pane RearWindow(const CarRecipe& car);

/// From front to back, on the side of that sign of x.
std::vector<Pane> SidePanes(const CarRecipe& car, float side);

} // namespace Pellbrook::Content::Vehicles
