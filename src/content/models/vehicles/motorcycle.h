#pragma once

#include "core/game.h"
#include "engine/mesh/mesh.h"

namespace Pellbrook::Content::Vehicles {

enum class MotorcycleKind { BigCruiser, Cruiser, Naked };

/// In metres from the ground under its middle; it faces +Z. Grip and peg are the right-hand ones.
struct MotorcycleRecipe {
    Vec3 Seat; ///< The rider's hips.
    Vec3 GripFromSeat;
    Vec3 PegFromSeat;
    Vec3 Tank;
    Vec3 TankRadii;
    Vec3 SteeringHead;
    float FrontAxle = 0;
    float RearAxle = 0;
    float WheelRadius = 0;
    float TyreWidth = 0;
    int Spokes = 0;
    Color Paint;
    Color Accent;
    Color Rims;

    Vec3 Filler() const { return Tank + Axis::Up * TankRadii.y; }
    Vec3 Hub(float axle) const { return {0, WheelRadius, axle}; }
};

const MotorcycleRecipe& RecipeOf(MotorcycleKind kind);

/// Describes a close-up motorcycle on `root`, with its `CarSkinRoot`.
void BuildMotorcycle(Builder root, MotorcycleKind kind);

/// Models what `BuildMotorcycle` shows, far versions included. It touches no scene, and may run on a worker thread.
void ReadyMotorcycle(MotorcycleKind kind);

/// The whole machine in one coarse mesh, without a rider.
MeshPtr DistantMotorcycleMesh(MotorcycleKind kind);

} // namespace Pellbrook::Content::Vehicles
