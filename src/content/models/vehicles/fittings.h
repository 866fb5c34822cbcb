#pragma once

#include "content/models/vehicles/car_look.h"
#include "engine/mesh/model.h"

namespace Pellbrook::Content::Vehicles {

// What is bolted to every body, and the small parts that other vehicles share. Loose parts face +Z.

Model RoundLamp(float radius);
Model OblongLamp(Vec2 size, const Finish& lens);
Model Grille(Vec2 size, int bars);
Model NumberPlate(Color color);

/// The capped filler, centred on the origin.
Model FillerNeck();

/// Lamps, grille and bumpers.
Model CarEnds(const CarLook& look);

/// Door seams, handles, mirrors, wipers and the filler.
Model CarSides(const CarLook& look);

/// The rims of the wheel arches.
Model ArchFlares(const CarLook& look);

/// The outline of the front door, as (z, y).
Outline FrontDoorOutline(const CarRecipe& car);

/// The middle of the filler opening, on the skin.
Vec3 FillerPoint(const CarRecipe& car);

} // namespace Pellbrook::Content::Vehicles
