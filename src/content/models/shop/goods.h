#pragma once

#include "engine/mesh/model.h"

/// The inside of the shop. Every model stands on y = 0 at the origin and faces +Z.
namespace Pellbrook::Content::Shop {

using Engine::Color;
using Engine::Model;
using Engine::Vec2;
using Engine::Vec3;

/// Each has a shape and a colour of its own.
enum class GoodsKind { Soda, Can, Crisps, Milk, Cereal, Jam, Noodles, Chocolate, Detergent, Juice };

/// The box that the article fills: 0.15 to 0.23 m wide and 0.17 to 0.36 m tall.
Vec3 GoodsSize(GoodsKind kind);

/// The article in its usual colour, or in another.
Model Goods(GoodsKind kind);
Model Goods(GoodsKind kind, Color paint);

/// The article in its usual colour, fine enough for a close-up.
Engine::MeshPtr GoodsMesh(GoodsKind kind);

} // namespace Pellbrook::Content::Shop
