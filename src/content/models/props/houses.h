#pragma once

#include "content/models/props/scenery.h"

namespace Pellbrook::Content::Props {

enum class HouseKind {
    Gabled,    ///< Turns its gable to the street.
    Cottage,   ///< Turns its eaves to the street, with a dormer.
    Hipped,    ///< A roof that slopes on all sides, and a balcony or a porch.
    Shopfront, ///< Flat-roofed, with an awning.
    Stepped,   ///< A stepped gable in front of its roof.
    Tower,     ///< A clock tower with a spire.
};

inline constexpr float HouseDepth = 5;

struct HouseStyle {
    HouseKind Kind = HouseKind::Gabled;
    float Width = 5;
    int Floors = 1;
    Color Walls;
    Color Roof;
};

Model House(const HouseStyle& style);

/// The house at a number in a street. Neighbours differ in kind, size and colour.
HouseStyle HouseAt(int number, int mostFloors = 2);

/// Houses side by side along X, centred on the origin, with trees in the gaps.
Scenery Terrace(int count, int firstNumber, int mostFloors = 2);

/// A plain block with flat windows, for a skyline.
Model DistantBlock(Vec3 size, Color walls);

} // namespace Pellbrook::Content::Props
