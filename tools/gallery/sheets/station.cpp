/*
 * Draws the station before and after its upgrades, then from the ground, and last at the limits of
 * the upgrade view. One scene serves all three sheets, and the upgrades are never taken back, so
 * the pictures of the lowest level have to be taken first. Each shot sets the angle of the
 * station's light before the camera, because the angle of the shot before would otherwise remain.
 */
#include "content/station/station.h"

#include "content/models/vehicles/vehicles.h"
#include "content/station/layout.h"
#include "day/decorations/decoration_system.h"
#include "day/earning_system.h"
#include "gallery/sheets.h"
#include "gallery/studio.h"

namespace Pellbrook::Gallery {
namespace {

namespace Layout = Content::Layout;
using Content::StationParts;
using Upgrade::UpgradeType;

const Vec2i Small{450, 800};
const Vec2i Tallest{450, 1050};

// Copies the layout's view into an orbit. Fog and haze are not given, so they keep the orbit's
// defaults.
Bitmap shoot(Studio& studio, const StationParts& station, const Layout::View& view, float lightAngle,
             Vec2i size = Studio::Portrait) {
    station.Light->SetLocalEuler({0, lightAngle, 0});
    return studio.Shoot(Orbit{view.Target, view.Pitch, view.Yaw, view.Distance, view.FieldOfView}, size);
}

// Goes straight to the highest level of each type, without showing those between.
void upgradeFully(Day::DecorationSystem& decorations) {
    for (const UpgradeType type : EnumValues<UpgradeType>()) {
        decorations.Show(type, Day::EarningSystem::CalcMaxLevel(type));
    }
}

/// What levels see: the views all round from the lot, then the pump and the sign from close by.
Bitmap shootFromTheGround(Studio& studio, const StationParts& station) {
    std::vector<Layout::View> views;
    for (const float yaw : {0.0f, 70.0f, 100.0f, 180.0f, 270.0f}) {
        views.push_back({{0, 1.3f, 0}, 9, yaw, 7, 46});
    }
    for (const float yaw : {180.0f, 250.0f}) {
        views.push_back({Layout::Workshop.ToWorld({0, 1.3f, 0}), 10, yaw, 7, 46});
    }
    views.push_back({Layout::Pump.ToWorld({-0.25f, 1.1f, 0}), 10, 130, 4, 46});
    views.push_back(Layout::SignboardView);
    views.push_back(Layout::VisitorView);
    std::vector<Bitmap> pictures;
    for (const Layout::View& view : views) {
        // The light angle is worked out from each view's own yaw. The ten views make two rows of
        // five.
        pictures.push_back(shoot(studio, station, view, Layout::LightAngleFor(view.Yaw), Small));
    }
    return Studio::Tile(pictures, 5);
}

/// The home view and the corners of the upgrade view's range, on the tallest screen.
Bitmap shootTheFurthestReach(Studio& studio, const StationParts& station) {
    std::vector<Bitmap> pictures{shoot(studio, station, Layout::HomeView, 0, Tallest)};
    const Rect& range = Layout::UpgradeRange;
    for (const float x : {range.Min.x, range.Max.x}) {
        // The range is a flat rectangle, so its y stands for z on the ground. Two values of x and
        // two of z give four corners, which with the home view fill one row of five.
        for (const float z : {range.Min.y, range.Max.y}) {
            Layout::View view = Layout::UpgradeView;
            view.Target = {x, 0, z};
            pictures.push_back(shoot(studio, station, view, 0, Tallest));
        }
    }
    return Studio::Tile(pictures, 5);
}

} // namespace

void DrawStation(Studio& studio) {
    const Builder root = studio.NewScene();
    const StationParts station = Content::BuildStation(root);
    Content::Vehicles::BuildVehicle(root.Child("Customer"), CarSkinId::SmallBlue);
    station.Decorations->Refresh();
    const Bitmap lowest = shoot(studio, station, Layout::HomeView, 0);
    const Bitmap pump = shoot(studio, station, Layout::PumpView, Layout::PumpLightAngle);

    upgradeFully(*station.Decorations);
    // Lets the new decorations run for a moment before they are photographed.
    studio.Run(0.4f);
    const Bitmap upgrade = shoot(studio, station, Layout::UpgradeView, 0);
    const Bitmap top = shoot(studio, station, Layout::HomeView, 0);
    // The sheet's order is not that of the shots: both home views come first, so that the lowest
    // and highest levels stand side by side.
    studio.Save("station", Studio::Tile({lowest, top, pump, upgrade}, 4));
    studio.Save("station_close", shootFromTheGround(studio, station));
    studio.Save("station_reach", shootTheFurthestReach(studio, station));
}

} // namespace Pellbrook::Gallery
