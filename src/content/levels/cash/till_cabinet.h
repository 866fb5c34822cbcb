#pragma once

#include "engine/mesh/model.h"

/// The counter on the forecourt that holds the till. It is used from +Z; its origin is on the ground under the front
/// edge of its top.
namespace Pellbrook::Content::TillCabinet {

using Engine::Model;
using Engine::Vec2;
using Engine::Vec3;

inline constexpr float TopHeight = 1;
/// Along x and z.
inline const Vec2 TopSize{1.4f, 0.62f};

/// Where the origin of the cash drawer is.
inline const Vec3 DrawerOpen{0, 0.81f, 0.26f};
inline const Vec3 DrawerShut{0, 0.81f, -0.3f};

/// Without drawer, tray and register.
Model Body();
Model Shadow();

} // namespace Pellbrook::Content::TillCabinet
