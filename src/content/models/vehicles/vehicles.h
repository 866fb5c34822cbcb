#pragma once

#include "core/actors/skin_ids.h"
#include "core/game.h"

namespace Pellbrook::Content::Vehicles {

/// Puts a template for every `CarSkinId` but `None` into the catalogue, under its bare name, with `ReadyVehicle` to
/// ready it.
void RegisterVehicles();

/// Describes the close-up vehicle on `root`, as its template does.
void BuildVehicle(Builder root, CarSkinId id);

/// Models what `BuildVehicle` shows, far versions included. It touches no scene, and may run on a worker thread.
void ReadyVehicle(CarSkinId id);

/// Shows a cheap, empty version on `root`, with its contact shadow: for traffic and car parks.
void BuildDistantVehicle(Builder root, CarSkinId id);

/// Builds what `BuildDistantVehicle` shows, far version included. It touches no scene, and may run on a worker thread.
void ReadyDistantVehicle(CarSkinId id);

} // namespace Pellbrook::Content::Vehicles
