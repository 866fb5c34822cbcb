/*
 * Puts the station scene together under one root: the surroundings and pets come first, then the
 * sun, sky, decorations, camera and sign surface, which go back to the caller in a `StationParts`.
 * `ReadyStation` asks for meshes ahead of time under the same cache keys that the building steps
 * use, so the heavy work can be over before the scene goes up.
 */
#include "content/station/station.h"

#include "content/effects/effects.h"
#include "content/palette.h"
#include "content/station/layout.h"
#include "content/station/models/town.h"
#include "content/station/station_pieces.h"
#include "engine/mesh/mesh_cache.h"
#include "engine/render/directional_light.h"
#include "engine/render/material.h"
#include "engine/render/sky.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_builder.h"
#include "shop/signboard/signboard_image.h"

namespace Pellbrook::Content {
namespace {

/// Wide enough to reach round a building.
constexpr float SparkleScale = 6;

MeshPtr cloudsMesh() {
    return CachedMesh("Station/Clouds", [] { return Station::Clouds().Build(); });
}

// The clouds take neither light nor fog, so they keep their own colours at the horizon, and they
// cast no shadow on the town.
ObjectRef addSky(Builder root) {
    const Builder sky = root.Child("Sky").With<Sky>({._zenith = Palette::Sky});
    sky.Child("Clouds").Shows(cloudsMesh(), Materials::Make({.Lit = false, .Fogged = false})).CastsNoShadow();
    return sky;
}

Ref<Day::DecorationSystem> addDecorations(Builder root) {
    const Builder decorations = root.Child("Decorations");
    return decorations.Add<Day::DecorationSystem>({
        ._effect = Effects::Sparkle(decorations.Child("Sparkle"), {.Scale = SparkleScale}),
        ._equipmentObjectList = Station::BuildEquipment(decorations.Child("Equipment")),
        ._eliteStaffObjectList = Station::BuildStaff(decorations.Child("Staff")),
        ._attractingObjectList = Station::BuildTraffic(decorations.Child("Traffic")),
        ._mascotObject = Station::BuildMascot(decorations),
    });
}

// `BoardCenter` is given in the sign's own space, so it goes through the sign's spot to reach the
// world. The canvas is laid out in texels and scaled to the board's width in metres. The tint
// stays clear until there is a painting to show.
ObjectRef addSignSurface(Builder root) {
    const Builder board =
        root.Child("SignBoard").At(Layout::Sign.ToWorld(Layout::BoardCenter)).Turned({0, Layout::BoardViewYaw, 0});
    const UiBuilder surface = WorldCanvas(board, Vec2(Layout::BoardTexels), Layout::BoardSize.x).Child("Painting");
    surface.Add<RawImage>()->SetTint(Colors::Clear);
    return surface.With<Signboard::SignboardImage>();
}

} // namespace

StationParts BuildStation(Builder root) {
    const Builder station = root.Child("Station");
    Station::BuildSurroundings(station.Child("Surroundings"));
    Station::BuildPets(station.Child("Pets"));
    // A braced list is evaluated in order, so the parts are built from top to bottom.
    return {
        .Light = station.Child("Sun").With<DirectionalLight>({._yawOffset = Layout::SunYaw}),
        .Sky = addSky(station),
        .Decorations = addDecorations(station),
        .Camera = Station::BuildCameraRig(station),
        .SignSurface = addSignSurface(station),
    };
}

void ReadyStation() {
    cloudsMesh();
    Station::ReadySurroundings();
    Station::ReadyEquipment();
    Station::ReadyTraffic();
    Station::ReadyCrew();
}

} // namespace Pellbrook::Content
