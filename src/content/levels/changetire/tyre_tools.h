#pragma once

#include "engine/mesh/model.h"

namespace Pellbrook::Content::TyreTools {

using Engine::Model;
using Engine::Vec3;

/// Where the wrench's socket ends, from the origin of its model: the point that meets a nut.
inline constexpr Vec3 WrenchTip{0.01f, 0.105f, -0.14f};

/// A cordless impact wrench without its socket, which points along -Z from `WrenchSocketAxis`; held by the grip
/// below the origin.
Model ImpactWrench();

/// Where the socket turns, from the origin of the wrench's model.
inline constexpr Vec3 WrenchSocketAxis{WrenchTip.x, WrenchTip.y, 0};

/// The socket, about its own axis along -Z.
Model WrenchSocket();

/// A wheel nut along +Y, its middle at the origin.
Model WheelNut();
inline constexpr float WheelNutRadius = 0.017f;
inline constexpr float WheelNutLength = 0.034f;

/// A trolley jack with its handle along -X, its saddle this high.
Model TrolleyJack(float saddleHeight);

} // namespace Pellbrook::Content::TyreTools
