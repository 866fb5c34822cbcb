#include "content/models/vehicles/vehicles.h"
#include "content/palette.h"
#include "content/station/layout.h"
#include "content/station/models/forecourt.h"
#include "content/station/models/grounds.h"
#include "content/station/models/pump.h"
#include "content/station/models/town.h"
#include "content/station/nozzle_in_use.h"
#include "content/station/station_pieces.h"
#include "content/station/streets.h"
#include "engine/mesh/mesh_cache.h"
#include "engine/render/far_choice.h"

namespace Pellbrook::Content::Station {
namespace {

constexpr Props::SceneryOptions CloseUp{.Detail = 1.5f};
constexpr Props::SceneryOptions Near{.Detail = 0.7f};
constexpr Props::SceneryOptions Middle{};
constexpr Props::SceneryOptions Far{.CastsShadows = false};

Builder addScenery(Builder parent, const std::string& name, const std::function<Scenery()>& describe,
                   Props::SceneryOptions options) {
    const Builder object = parent.Child(name);
    Props::ShowScenery(object, "Station/" + name, describe, options);
    return object;
}

Scenery mainIsland() {
    Scenery island = PumpIsland(5.5f);
    island.AddShade({Layout::CanopyCenter.z - Layout::Pump.Position.z, Layout::IslandHeight, 0}, {0.9f, 0.4f});
    return island;
}

/// The pump and its nozzle turn plainer in the wide view of the station, never in the pump's own close-ups.
constexpr FarVersion FarPump{.Detail = {.Share = 0.5f, .Error = 0.004f}, .Below = 0.2f};

void addPump(Builder root) {
    const Builder pump = root.Child("Pump").At(Layout::Pump.Position).Turned({0, Layout::Pump.Yaw, 0});
    pump.Shows(CachedMesh("Station/Pump", [] { return FuelPumpWithNozzleOut(Palette::Red).Build(); }))
        .ShowsFar(FarPump);
    const Builder nozzle =
        pump.Child("Nozzle")
            .Shows(CachedMesh("Station/Nozzle", [] { return HolsteredNozzle(Palette::Regular).Build(); }))
            .ShowsFar(FarPump);
    pump.Add<PumpHolster>({._nozzle = nozzle});
}

} // namespace

void BuildSurroundings(Builder root) {
    addPump(root);
    addScenery(root, "Island", mainIsland, CloseUp).At(Layout::CanopyCenter).Turned({0, Layout::Pump.Yaw, 0});
    addScenery(root, "Sign", PylonSign, Near).At(Layout::Sign.Position).Turned({0, Layout::Sign.Yaw, 0});
    addScenery(root, "Roadside", Roadside, Near);
    addScenery(root, "LotBorder", LotBorder, Middle);
    addScenery(root, "Park", Park, Near);
    addScenery(root, "BackStreet", BackStreetHouses, Middle);
    addScenery(root, "ParkHouses", ParkHouses, Far);
    addScenery(root, "NeighboursBeforeEntrance", [] { return Neighbours(-1); }, Far);
    addScenery(root, "NeighboursPastExit", [] { return Neighbours(1); }, Far);
    addScenery(root, "UpperTown", UpperTown, Far);
    addScenery(root, "Countryside", Countryside, Far);
    addScenery(root, "Terrain", Terrain, Middle);
    Vehicles::BuildDistantVehicle(root.Child("ParkedCar").At(Layout::CarPark + Vec3(1.25f, 0, 0)).Turned({0, 180, 0}),
                                  CarSkinId::MediumRed);
}

} // namespace Pellbrook::Content::Station
