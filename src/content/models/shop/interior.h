#pragma once

#include "content/models/shop/shop_layout.h"
#include "engine/render/camera.h"
#include "engine/scene/builder.h"

namespace Pellbrook::Content::Shop {

/// What a level may leave out, to put something of its own there.
struct InteriorOptions {
    bool HasCounter = true;
    bool HasMainShelves = true;
};

/// Adds the furnished shop at `Site` below a level's root, and gives the room, in whose space the layout holds.
/// Nothing in it has a collider, and the counter is bare.
Engine::Builder AddInterior(Engine::Builder level, InteriorOptions options = {});

/// Models what `AddInterior` shows with those options. It touches no scene, and may run on a worker thread.
void ReadyInterior(InteriorOptions options = {});

/// The warm haze that pushes the shelves behind a subject 3 to 4 m from the camera.
Engine::CameraFields IndoorLens();

} // namespace Pellbrook::Content::Shop
