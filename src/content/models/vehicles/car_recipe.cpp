/*
 * Holds the measures of each car body as a constant and hands them out by reference. `RecipeOf`
 * picks the constant for a body, and the modelling code derives lamps, doors, arches and bumpers
 * from its numbers, so changing one measure moves several parts at once. Fields that a recipe
 * leaves out keep the defaults of the struct, and those it names must follow the order of
 * declaration. The pillar lists are vectors, filled when the program starts, so no static
 * initializer in another source file should rely on a recipe.
 */
#include "content/models/vehicles/car_recipe.h"

namespace Pellbrook::Content::Vehicles {
namespace {

/// A tall, round town car with a wheel at each corner.
const CarRecipe Small{
    .Length = 3.15f,
    .Width = 1.78f,
    .Sill = 0.25f,
    .Belt = 1.02f,
    .NoseDrop = 0.16f,
    .Shoulder = 0.16f,
    .NoseRadius = 0.42f,
    .TailRadius = 0.38f,
    .WingRise = 0.06f,
    .WheelRadius = 0.35f,
    .FrontAxle = 0.98f,
    .RearAxle = -0.98f,
    .Wheels = WheelStyle::Dish,
    .Lamps = LampStyle::Round,
    .Cabin = {.FootFront = 0.8f,
              .FootRear = -1.46f,
              .EavesFront = 0.5f,
              .EavesRear = -1.1f,
              .EavesHeight = 1.8f,
              .RoofRise = 0.19f,
              .CornerRadius = 0.15f,
              .Pillars = {-0.47f}},
    .Seat = {-0.38f, 0.77f, -0.06f},
    .FillerOnSide = {-0.56f, 0.81f},
};

/// A square off-roader on big wheels.
const CarRecipe Medium{
    .Length = 3.7f,
    .Width = 1.9f,
    .Sill = 0.38f,
    .Belt = 1.24f,
    .NoseDrop = 0.03f,
    .Shoulder = 0.12f,
    .NoseRadius = 0.28f,
    .TailRadius = 0.25f,
    .WheelRadius = 0.44f,
    .FrontAxle = 1.17f,
    .RearAxle = -1.15f,
    .Wheels = WheelStyle::Rugged,
    .Lamps = LampStyle::Round,
    .DarkTrim = true,
    .Cabin = {.FootFront = 0.8f,
              .FootRear = -1.77f,
              .EavesFront = 0.58f,
              .EavesRear = -1.66f,
              .EavesHeight = 2.03f,
              .RoofRise = 0.12f,
              .CornerRadius = 0.11f,
              .Pillars = {-0.38f, -1.02f}},
    .Seat = {-0.42f, 0.99f, 0.02f},
    .FillerOnSide = {-0.55f, 0.97f},
};

/// A long hood and a fastback.
const CarRecipe Muscle{
    .Length = 4.35f,
    .Width = 1.96f,
    .Sill = 0.22f,
    .Belt = 1,
    .NoseDrop = 0.02f,
    .Shoulder = 0.12f,
    .NoseRadius = 0.26f,
    .TailRadius = 0.26f,
    .WingRise = 0.02f,
    .WheelRadius = 0.396f,
    .FrontAxle = 1.38f,
    .RearAxle = -1.3f,
    .Wheels = WheelStyle::Sport,
    .Lamps = LampStyle::Twin,
    .Cabin = {.FootFront = 0.62f,
              .FootRear = -1.85f,
              .EavesFront = 0.2f,
              .EavesRear = -0.95f,
              .EavesHeight = 1.74f,
              .RoofRise = 0.12f,
              .CornerRadius = 0.12f,
              .Pillars = {-0.76f}},
    .Seat = {-0.44f, 0.74f, -0.36f},
    .FillerOnSide = {-1.84f, 0.79f},
};

/// Three boxes and four doors.
const CarRecipe Sedan{
    .Length = 4,
    .Width = 1.82f,
    .Sill = 0.25f,
    .Belt = 1.01f,
    .NoseDrop = 0.09f,
    .TailDrop = 0.02f,
    .Shoulder = 0.14f,
    .NoseRadius = 0.38f,
    .TailRadius = 0.28f,
    .WheelRadius = 0.374f,
    .FrontAxle = 1.27f,
    .RearAxle = -1.12f,
    .Wheels = WheelStyle::Alloy,
    .Lamps = LampStyle::Oblong,
    .Cabin = {.FootFront = 0.92f,
              .FootRear = -1.32f,
              .EavesFront = 0.52f,
              .EavesRear = -0.92f,
              .EavesHeight = 1.76f,
              .RoofRise = 0.15f,
              .CornerRadius = 0.12f,
              .Pillars = {-0.38f}},
    .Seat = {-0.39f, 0.75f, 0},
    .FillerOnSide = {-1.63f, 0.79f},
    .Doors = 2,
};

/// An upright cab with swelling wings and a short, falling boot.
const CarRecipe Taxi{
    .Length = 3.9f,
    .Width = 1.86f,
    .Sill = 0.26f,
    .Belt = 1.08f,
    .NoseDrop = 0.1f,
    .TailDrop = 0.16f,
    .Shoulder = 0.19f,
    .NoseRadius = 0.45f,
    .TailRadius = 0.42f,
    .WingRise = 0.09f,
    .WheelRadius = 0.374f,
    .FrontAxle = 1.28f,
    .RearAxle = -1.2f,
    .Wheels = WheelStyle::Dish,
    .Lamps = LampStyle::Round,
    .Cabin = {.FootFront = 0.86f,
              .FootRear = -1.5f,
              .EavesFront = 0.64f,
              .EavesRear = -1.2f,
              .EavesHeight = 1.9f,
              .RoofRise = 0.22f,
              .CornerRadius = 0.15f,
              .Pillars = {-0.4f}},
    .Seat = {-0.4f, 0.83f, 0.04f},
    .FillerOnSide = {-0.72f, 0.8f},
};

/// A low wedge with a raked screen.
const CarRecipe Police{
    .Length = 4.25f,
    .Width = 1.92f,
    .Sill = 0.23f,
    .Belt = 1.03f,
    .NoseDrop = 0.17f,
    .TailDrop = -0.04f,
    .Shoulder = 0.12f,
    .NoseRadius = 0.45f,
    .TailRadius = 0.26f,
    .WheelRadius = 0.396f,
    .FrontAxle = 1.28f,
    .RearAxle = -1.25f,
    .Wheels = WheelStyle::Steel,
    .Lamps = LampStyle::Slim,
    .DarkTrim = true,
    .Cabin = {.FootFront = 1,
              .FootRear = -1.6f,
              .EavesFront = 0.42f,
              .EavesRear = -0.98f,
              .EavesHeight = 1.77f,
              .RoofRise = 0.12f,
              .CornerRadius = 0.12f,
              .Pillars = {-0.48f}},
    .Seat = {-0.43f, 0.77f, -0.08f},
    .FillerOnSide = {-1.77f, 0.8f},
};

/// One tall box with a snub nose.
const CarRecipe Van{
    .Length = 3.9f,
    .Width = 1.92f,
    .Sill = 0.28f,
    .Belt = 1.17f,
    .NoseDrop = 0.1f,
    .Shoulder = 0.15f,
    .NoseRadius = 0.42f,
    .TailRadius = 0.28f,
    .WheelRadius = 0.38f,
    .FrontAxle = 1.22f,
    .RearAxle = -1.2f,
    .Wheels = WheelStyle::Steel,
    .Lamps = LampStyle::Round,
    .Cabin = {.FootFront = 1.42f,
              .FootRear = -1.88f,
              .EavesFront = 1.08f,
              .EavesRear = -1.8f,
              .EavesHeight = 2.04f,
              .RoofRise = 0.2f,
              .CornerRadius = 0.16f,
              .Pillars = {0.06f},
              .PanelledRear = true},
    .Seat = {-0.43f, 0.93f, 0.5f},
    .FillerOnSide = {-0.58f, 0.88f},
};

/// A cab ahead of a tall box.
const CarRecipe Ambulance{
    .Length = 4.3f,
    .Width = 1.94f,
    .Sill = 0.28f,
    .Belt = 1.15f,
    .NoseDrop = 0.14f,
    .Shoulder = 0.14f,
    .NoseRadius = 0.4f,
    .TailRadius = 0.2f,
    .WheelRadius = 0.4f,
    .FrontAxle = 1.42f,
    .RearAxle = -1.25f,
    .Wheels = WheelStyle::Steel,
    .Lamps = LampStyle::Oblong,
    .DarkTrim = true,
    .Cabin = {.FootFront = 1.35f,
              .FootRear = -0.1f,
              .EavesFront = 0.98f,
              .EavesRear = -0.1f,
              .EavesHeight = 1.95f,
              .RoofRise = 0.14f,
              .CornerRadius = 0.12f},
    .Seat = {-0.42f, 0.9f, 0.45f},
    .FillerOnSide = {-0.5f, 0.86f},
};

/// An old farm truck.
const CarRecipe Pickup{
    .Length = 3.95f,
    .Width = 1.84f,
    .Sill = 0.32f,
    .Belt = 1.12f,
    .NoseDrop = 0.06f,
    .Shoulder = 0.15f,
    .NoseRadius = 0.36f,
    .TailRadius = 0.22f,
    .WingRise = 0.07f,
    .WheelRadius = 0.39f,
    .FrontAxle = 1.27f,
    .RearAxle = -1.2f,
    .Wheels = WheelStyle::Dish,
    .Lamps = LampStyle::Round,
    .Cabin = {.FootFront = 0.82f,
              .FootRear = -0.5f,
              .EavesFront = 0.58f,
              .EavesRear = -0.44f,
              .EavesHeight = 1.9f,
              .RoofRise = 0.17f,
              .CornerRadius = 0.12f},
    .Seat = {-0.39f, 0.87f, 0},
    .FillerOnSide = {-0.62f, 0.86f},
    .BedFront = -0.6f,
};

} // namespace

// The parity of the index picks the side and its half of the range picks the axle: 0 and 2 are on
// -X, 0 and 1 in front. On `Small` wheel 0 is at (-0.79, 0.35, 0.98) and wheel 3 at (0.79, 0.35,
// -0.98). The index is not checked. The -1 that `CarOptions::MissingWheel` uses for none would
// come out as the front right wheel, so a caller must rule it out first.
Vec3 CarRecipe::WheelCenter(int index) const {
    // How far the outer face of a tyre stands out beyond the side of the body.
    constexpr float StandsProud = 0.05f;
    // The hub is the middle of the tyre, so half the tyre's width comes off the position of its
    // outer face. On `Medium` that is 0.95 + 0.05 - 0.15 = 0.85, and the tyre spans 0.7 to 1.0.
    const float reach = HalfWidth() + StandsProud - TyreWidth / 2;
    // A hub at the height of the wheel's radius puts the bottom of the tyre on the ground, at y =
    // 0.
    return {index % 2 == 0 ? -reach : reach, WheelRadius, index < 2 ? FrontAxle : RearAxle};
}

// The reference is to a constant that lives as long as the program, so callers may keep it or its
// address. `CarLook::Recipe` passes it on, and `ArchFlares` stores the address in a shape that may
// be tessellated after it has returned. Building a recipe here on the fly would leave such
// pointers dangling.
const CarRecipe& RecipeOf(CarBody body) {
    // There is no default case, so a compiler that checks enum switches can point out a body
    // without a recipe. A new body needs its enumerator, its constant and a case here.
    switch (body) {
    case CarBody::Small:
        return Small;
    case CarBody::Medium:
        return Medium;
    case CarBody::Muscle:
        return Muscle;
    case CarBody::Sedan:
        return Sedan;
    case CarBody::Taxi:
        return Taxi;
    case CarBody::Police:
        return Police;
    case CarBody::Van:
        return Van;
    case CarBody::Ambulance:
        return Ambulance;
    case CarBody::Pickup:
        return Pickup;
    }
    // Reached only by a value that is none of the enumerators, such as a bad cast. Running off the
    // end of a function that returns a reference is undefined, so such a value gets the smallest
    // car instead.
    return Small;
}

} // namespace Pellbrook::Content::Vehicles
