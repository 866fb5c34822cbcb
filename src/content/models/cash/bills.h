#pragma once

#include "engine/mesh/model.h"

#include <array>

/// Money and what holds it. Everything lies on y = 0 at the origin, and is used and read from +Z.
namespace Pellbrook::Content::Cash {

using Engine::Color;
using Engine::Model;
using Engine::Vec2;
using Engine::Vec3;

/// The dollars of each bill. A bill is named by its index here.
inline constexpr std::array BillValues{1, 5, 10, 20, 50};
inline constexpr int BillCount = static_cast<int>(BillValues.size());

/// Along x and z.
inline const Vec2 BillSize{0.16f, 0.3f};
inline constexpr float BillThickness = 0.0016f;

/// Green, blue, purple, orange and pink.
Color BillColor(int index);

/// One bill, printed on both sides.
Model Bill(int index);
Engine::MeshPtr BillMesh(int index);

/// A slightly untidy pile whose top is at `height`.
Model BillPile(int index, float height);

Model Coin(Color metal);

} // namespace Pellbrook::Content::Cash
