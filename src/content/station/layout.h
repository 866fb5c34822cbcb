#pragma once

#include "engine/math/geometry.h"
#include "engine/math/rotation.h"

#include <array>

/// Where things stand in the station, in world metres and degrees. The ground is at height 0.
///
///                     -X   back street, houses
///           garage      shop      wash
///           apron    garden                cafe
///      -Z               canopy, pump    (level cameras)   chargers      +Z
///           way in ->          parked car ->      way out
///                      sign
///                     +X   main road, park, houses, home camera
namespace Pellbrook::Content::Layout {

using Engine::Quat;
using Engine::Rect;
using Engine::Vec2;
using Engine::Vec3;

/// A place on the ground and the way that the thing standing there faces; at yaw 0 it faces +Z.
struct Spot {
    Vec3 Position;
    float Yaw = 0;

    Quat Rotation() const { return Engine::FromEuler({0, Yaw, 0}); }
    Vec3 ToWorld(Vec3 local) const { return Position + Rotation() * local; }
};

/// A camera that looks at `Target` from `Distance` away.
struct View {
    Vec3 Target;
    float Pitch = 0;
    float Yaw = 0;
    float Distance = 0;
    float FieldOfView = 0; ///< Vertical, on a 9:16 screen.

    Vec3 Euler() const { return {Pitch, Yaw, 0}; }
    Quat Rotation() const { return Engine::FromEuler(Euler()); }
    Vec3 Position() const { return Target - Rotation() * Engine::Axis::Forward * Distance; }
};

// The forecourt

/// The customer's vehicle. Its filler and its driver's window are on the -X side.
inline const Spot Parked{{0, 0, 0}, 0};

inline constexpr float IslandHeight = 0.16f;

/// The pump that the levels use: on its island, just behind the car's tail, with a display on both faces.
inline const Spot Pump{{-2.2f, IslandHeight, -2.8f}, 90};

/// The canopy stops short of the driver's window, so that flights from home reach the level cameras in the open.
inline const Vec3 CanopyCenter{-2.2f, 0, -4.3f};
inline const Vec2 CanopySize{4.0f, 9.2f}; ///< Along x and z.
inline constexpr float CanopyClearance = 4.5f;

/// Nothing stands here at any upgrade level, as (x, z): room for the levels' cameras and props.
inline const Rect LevelArea{{-9, -1.5f}, {2, 6}};

// Ways, as points for smooth paths

inline const std::array<Vec3, 6> WayIn{
    {{7.4f, 0, -23}, {5.4f, 0, -17.5f}, {1.7f, 0, -12.5f}, {0.1f, 0, -7.5f}, {0, 0, -3}, {0, 0, 0}}};

/// For a customer on foot, and for a car that follows one that was turned away.
inline const std::array<Vec3, 4> WayInShort{{{0.3f, 0, -4.6f}, {0.05f, 0, -3}, {0, 0, -1.5f}, {0, 0, 0}}};

inline const std::array<Vec3, 6> WayOut{
    {{0, 0, 0}, {0, 0, 2.5f}, {1.0f, 0, 6}, {4.6f, 0, 10.5f}, {7.4f, 0, 15}, {8.0f, 0, 21}}};

// Buildings, by the middle of their floor. All face the road.

inline const Spot Shop{{-18.5f, 0, -12.4f}, 90};
inline const Spot Wash{{-18.5f, 0, -3.2f}, 90}; ///< Cars drive through it towards +X.
inline const Spot Garage{{-18.0f, 0, -22.5f}, 90};
inline const Spot Cafe{{-13.6f, 0, 3.7f}, 90};
inline const Spot Garden{{-7.0f, 0, -13.2f}, 90};
inline const Spot Chargers{{-5.4f, 0, 8.8f}, 90};
inline const Spot RoadsideIsland{{3.0f, 0, -3.4f}, 90};

/// A car being worked on, with its tail to the garage door: its -X side faces +Z and its nose the road.
inline const Spot Workshop{{-10.0f, 0, -22.5f}, 90};

/// Nothing stands here at any upgrade level, as (x, z).
inline const Rect WorkshopArea{{-14, -27}, {-2, -16}};

// The sign

inline const Spot Sign{{5.5f, 0, -7.0f}, 76};

/// The middle of the board that the player paints, in the sign's own space, and its size.
inline const Vec3 BoardCenter{0, 5.2f, 0.27f};
inline const Vec2 BoardSize{3.4f, 2.72f};
inline const Engine::Vec2i BoardTexels{640, 512};

/// The yaw of a camera or a canvas that looks straight at the board.
inline const float BoardViewYaw = Sign.Yaw + 180;

// Views

inline const View HomeView{{-4.4f, 1, -3.4f}, 33, -114, 65, 34};
inline const View HomeViewForCustomer{{-3.4f, 1, -3.0f}, 31, -112, 58, 34};
inline const View VisitorView{{-0.1f, 1.9f, -1.2f}, 11, -170, 12, 46};
inline const View SignboardView{Sign.ToWorld(BoardCenter), 0, BoardViewYaw, 8.8f, 46};

/// Looks at the point that dragging moves, from nearly along -X, which is how drags are mapped to the ground.
inline const View UpgradeView{{-2.2f, 0, -3.6f}, 38, -108, 58, 34};

/// How far that point can be dragged, as (x, z).
inline const Rect UpgradeRange{{-20, -23}, {5.5f, 9}};

/// A good first shot for a level at the pump: the driver's side from the front, with the town behind.
inline const View PumpView{{-0.2f, 1.35f, 0.1f}, 11, 116, 8.4f, 46};

// The sun

/// The yaw along which the sun's rays travel while the light is not turned.
inline constexpr float SunYaw = -62;

/// A level's `LightAngleY` that puts the sun over the left shoulder of a camera with this yaw.
constexpr float LightAngleFor(float cameraYaw) {
    return cameraYaw + 45 - SunYaw;
}

/// For levels at the pump: lights the driver's face, and throws the canopy's shadow away from the car.
inline constexpr float PumpLightAngle = 198;

} // namespace Pellbrook::Content::Layout
