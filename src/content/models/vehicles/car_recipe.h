#pragma once

#include "core/game.h"

#include <vector>

namespace Pellbrook::Content::Vehicles {

enum class CarBody { Small, Medium, Muscle, Sedan, Taxi, Police, Van, Ambulance, Pickup };

enum class WheelStyle { Dish, Alloy, Sport, Rugged, Steel };
enum class LampStyle { Round, Twin, Oblong, Slim };

/// The glasshouse. Lengths are z positions, at its foot on the belt line and at the eaves of its roof.
struct CabinMeasures {
    float FootFront = 0;
    float FootRear = 0;
    float EavesFront = 0;
    float EavesRear = 0;
    float EavesHeight = 0;
    float RoofRise = 0.15f;
    float CornerRadius = 0.15f;
    std::vector<float> Pillars; ///< Between the side windows, front to back.
    bool PanelledRear = false;  ///< No window behind the last pillar.
};

/// The measures of a body, in metres from the ground under its middle. It faces +Z; driver and filler are on -X.
struct CarRecipe {
    float Length = 0;
    float Width = 0;
    float Sill = 0.26f; ///< Height of the body's lower edge.
    float Belt = 1;     ///< Height of the body at the foot of the cabin.
    float NoseDrop = 0;
    float TailDrop = 0;
    float Shoulder = 0.15f;  ///< Radius between the sides and the top.
    float NoseRadius = 0.4f; ///< Of the front corners, seen from above.
    float TailRadius = 0.32f;
    float WingRise = 0; ///< How far the front wings swell above the hood.
    float WheelRadius = 0.36f;
    float FrontAxle = 0;
    float RearAxle = 0;
    WheelStyle Wheels = WheelStyle::Alloy;
    LampStyle Lamps = LampStyle::Round;
    bool DarkTrim = false; ///< Bumpers and mirrors of plastic.
    CabinMeasures Cabin;
    Vec3 Seat;          ///< The driver's hips.
    Vec2 FillerOnSide;  ///< (z, y).
    int Doors = 1;      ///< On each side.
    float BedFront = 0; ///< Where an open load bed begins; 0 for none.

    float HalfWidth() const { return Width / 2; }
    float Nose() const { return Length / 2; }
    float ArchRadius() const { return WheelRadius + 0.06f; }
    float RoofTop() const { return Cabin.EavesHeight + Cabin.RoofRise; }

    /// The middle of the hood's rear edge. Turning about +X by a negative angle opens it.
    Vec3 HoodHinge() const { return {0, Belt + 0.04f, Cabin.FootFront + 0.06f}; }

    /// Front left (-X), front right, rear left, rear right.
    Vec3 WheelCenter(int index) const;
};

inline constexpr int CarWheelCount = 4;
inline constexpr float TyreWidth = 0.3f;

const CarRecipe& RecipeOf(CarBody body);

} // namespace Pellbrook::Content::Vehicles
