#pragma once

#include "content/models/props/scenery.h"

namespace Pellbrook::Content::Props {

enum class TreeKind { Round, Oak, Pine, Poplar, Blossom, Autumn, Apple };

/// About 4 m tall.
Model Tree(TreeKind kind);

/// A tenth of a tree's triangles, for the far distance.
Model DistantTree(TreeKind kind);

Model Bush(float radius, Color leaves);
Model FloweringBush(float radius, Color flowers);

/// A billowing row of bushes along X.
Model Hedge(float length, float height = 1);

/// A clay trough along X, full of flowering bushes.
Model Planter(float length, Color flowers);

/// A clipped tree in a pot, 1.7 m tall.
Model Topiary();

/// Flowers strewn over an ellipse of lawn.
Model FlowerPatch(Vec2 radii, int count, Color petals);

} // namespace Pellbrook::Content::Props
