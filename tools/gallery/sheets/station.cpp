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
using Upgrade::UpgradeType;

Bitmap shoot(Studio& studio, const Layout::View& view) {
    return studio.Shoot(Orbit{view.Target, view.Pitch, view.Yaw, view.Distance, view.FieldOfView});
}

void upgradeFully(Day::DecorationSystem& decorations) {
    for (const UpgradeType type : EnumValues<UpgradeType>()) {
        decorations.Show(type, Day::EarningSystem::CalcMaxLevel(type));
    }
}

} // namespace

void DrawStation(Studio& studio) {
    const Builder root = studio.NewScene();
    const Content::StationParts station = Content::BuildStation(root);
    Content::Vehicles::BuildVehicle(root.Child("Customer"), CarSkinId::SmallBlue);
    station.Decorations->Refresh();
    const Bitmap lowest = shoot(studio, Layout::HomeView);

    upgradeFully(*station.Decorations);
    studio.Run(0.4f);
    const Bitmap upgrade = shoot(studio, Layout::UpgradeView);
    station.Light->SetLocalEuler({0, Layout::PumpLightAngle, 0});
    const Bitmap pump = shoot(studio, Layout::PumpView);
    station.Light->SetLocalEuler(Vec3(0));
    const Bitmap top = shoot(studio, Layout::HomeView);
    studio.Save("station", Studio::Tile({lowest, top, pump, upgrade}, 4));
}

} // namespace Pellbrook::Gallery
