#pragma once

#include "content/models/vehicles/car_recipe.h"
#include "core/actors/skin_ids.h"
#include "engine/math/color.h"

#include <string>

namespace Pellbrook::Content::Vehicles {

/// One car as it is seen: a body in its colours.
struct CarLook {
    CarBody Body = CarBody::Small;
    Color Paint;
    Color Accent;       ///< The roof of a two-tone body, or the stripes.
    bool Dirty = false; ///< Dull paint and glass, and splashes of mud.

    const CarRecipe& Recipe() const { return RecipeOf(Body); }
    CarLook Cleaned() const { return {Body, Paint, Accent, false}; }
    CarLook Soiled() const { return {Body, Paint, Accent, true}; }
    CarLook Repainted(Color paint) const { return {Body, paint, Accent, Dirty}; }

    /// Names the look among cached meshes.
    std::string Key() const;
};

/// Raises for a motorcycle and for `None`.
CarLook LookOf(CarSkinId id);

} // namespace Pellbrook::Content::Vehicles
