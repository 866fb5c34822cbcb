/*
 * Builds what stays the same at every level: the pump, a table of scenery pieces and one parked
 * car. `BuildSurroundings` and `ReadySurroundings` walk the same table and share the mesh
 * functions, so the keys, options and far versions made ready are the very ones shown later. A new
 * piece needs only a new row in `pieces`.
 */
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

// Adds to the island the shade under the pump. The island stands at the canopy's centre and turns
// with the pump, so the pump's offset along world Z enters as local X with its sign reversed: a
// pump 1 m further along Z gives -1. This holds for a quarter turn, so a change of the pump's yaw
// touches this line too.
Scenery mainIsland() {
    Scenery island = PumpIsland(5.5f);
    island.AddShade({Layout::CanopyCenter.z - Layout::Pump.Position.z, Layout::IslandHeight, 0}, {0.9f, 0.4f});
    return island;
}

struct Piece {
    std::string Name;
    std::function<Scenery()> Describe;
    Props::SceneryOptions Options;
    Layout::Spot Where;

    // The name serves as object name and as cache key, so it must be unique in the table.
    // "Station/Pump", "Station/Nozzle" and "Station/Clouds" are already taken by other meshes.
    std::string Key() const { return "Station/" + Name; }
};

// Rows with an empty spot stay at the origin, their models being laid out in world space. The side
// given to `Neighbours` follows the lot: the entrance lies at negative Z, the exit at positive Z.
std::vector<Piece> pieces() {
    return {
        {"Island", mainIsland, CloseUp, {Layout::CanopyCenter, Layout::Pump.Yaw}},
        {"Sign", PylonSign, Near, Layout::Sign},
        {"Roadside", Roadside, Near, {}},
        {"LotBorder", LotBorder, Middle, {}},
        {"Park", Park, Near, {}},
        {"BackStreet", BackStreetHouses, Middle, {}},
        {"ParkHouses", ParkHouses, Far, {}},
        {"NeighboursBeforeEntrance", [] { return Neighbours(-1); }, Far, {}},
        {"NeighboursPastExit", [] { return Neighbours(1); }, Far, {}},
        {"UpperTown", UpperTown, Far, {}},
        {"Countryside", Countryside, Far, {}},
        {"Terrain", Terrain, Middle, {}},
    };
}

/// The pump and its nozzle turn plainer in the wide view of the station, never in the pump's own close-ups.
constexpr FarVersion FarPump{.Detail = {.Share = 0.5f, .Error = 0.004f}, .Below = 0.2f};

MeshPtr pumpMesh() {
    return CachedMesh("Station/Pump", [] { return FuelPumpWithNozzleOut(Palette::Red).Build(); });
}

// A mesh apart from the pump's, so that the nozzle can be hidden on its own.
MeshPtr nozzleMesh() {
    return CachedMesh("Station/Nozzle", [] { return HolsteredNozzle(Palette::Regular).Build(); });
}

constexpr CarSkinId ParkedCar = CarSkinId::MediumRed;

// The nozzle gets no place of its own, as it is modelled in the pump's space. `PumpHolster` sits
// on the pump, not on the nozzle: it switches the nozzle off and has to keep running to switch it
// on again.
void addPump(Builder root) {
    const Builder pump = root.Child("Pump").At(Layout::Pump.Position).Turned({0, Layout::Pump.Yaw, 0});
    pump.Shows(pumpMesh()).ShowsFar(FarPump);
    const Builder nozzle = pump.Child("Nozzle").Shows(nozzleMesh()).ShowsFar(FarPump);
    pump.Add<PumpHolster>({._nozzle = nozzle});
}

} // namespace

void BuildSurroundings(Builder root) {
    addPump(root);
    for (const Piece& piece : pieces()) {
        const Builder object = root.Child(piece.Name).At(piece.Where.Position).Turned({0, piece.Where.Yaw, 0});
        Props::ShowScenery(object, piece.Key(), piece.Describe, piece.Options);
    }
    // `CarPark` is the middle of two bays, so 1.25 m along X puts the car in one of them, at x =
    // 2.85.
    Vehicles::BuildDistantVehicle(root.Child("ParkedCar").At(Layout::CarPark + Vec3(1.25f, 0, 0)).Turned({0, 180, 0}),
                                  ParkedCar);
}

void ReadySurroundings() {
    // The detail must equal that of `ShowsFar` in `addPump`, or the far version made here is not
    // the one shown.
    FarVersionOf(pumpMesh(), FarPump.Detail);
    FarVersionOf(nozzleMesh(), FarPump.Detail);
    for (const Piece& piece : pieces()) {
        Props::ReadyScenery(piece.Key(), piece.Describe, piece.Options);
    }
    Vehicles::ReadyDistantVehicle(ParkedCar);
}

} // namespace Pellbrook::Content::Station
