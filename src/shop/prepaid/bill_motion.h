#pragma once

#include "core/game.h"
#include "engine/tween/tween.h"

namespace Engine {
class Camera;
}

// How bills move in the prepaid and the change level.

namespace Pellbrook::Prepaid {

/// A dragged bill looks for its goal among so many colliders, within so many metres of the camera.
inline constexpr std::size_t DropSearchHits = 4;
inline constexpr float DropSearchReach = 3;

/// Moves a bill to the pointer on the plane through it that faces the camera, and then to a height in its parent's
/// space.
void FollowPointer(ObjectRef bill, Ref<Camera> camera, float dragHeight);

/// Slides a bill over a pocket, and lowers it in.
Tween FlyToPocket(ObjectRef bill, Vec3 pocketPosition);

} // namespace Pellbrook::Prepaid
