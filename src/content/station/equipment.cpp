#include "day/decorations/equipment.h"

#include "content/station/layout.h"
#include "content/station/models/buildings.h"
#include "content/station/models/forecourt.h"
#include "content/station/models/grounds.h"
#include "content/station/replaces.h"
#include "content/station/station_pieces.h"

namespace Pellbrook::Content::Station {
namespace {

using Day::EquipmentType;

struct Plan {
    EquipmentType Type;
    Layout::Spot Where;
    Scenery (*Describe)();
    float Detail;
    std::function<Scenery()> StandIn; ///< What is there until it is built.
    float Front = 0; ///< How far ahead of its middle it is celebrated, so that its walls do not hide the sparkle.
};

std::function<Scenery()> lawn(Vec2 size, int variety) {
    return [=] { return VacantPlot(size, variety); };
}

Scenery gardenWithFestoons() {
    Scenery festoons;
    // Moved by minus the garden's position first and turned by minus its yaw second. The garden's
    // spot later turns and then moves the whole, which cancels both, so the festoons' own
    // coordinates come out as world ones.
    festoons.Add(Festoons(), -Layout::Garden.Position);
    Scenery garden = FountainGarden();
    garden.Add(std::move(festoons), Vec3(0), -Layout::Garden.Yaw);
    return garden;
}

/// What the level cameras see from nearby is built finer.
std::vector<Plan> plans() {
    // With the pump's yaw of 90, local +X runs along world -Z.
    const Layout::Spot underCanopy{Layout::CanopyCenter, Layout::Pump.Yaw};
    return {
        {EquipmentType::GasStation01, underCanopy, Canopy, 0.65f, {}},
        {EquipmentType::Store, Layout::Shop, Shop, 0.5f, lawn({8.6f, 6.6f}, 0), 3.8f},
        {EquipmentType::CarWash, Layout::Wash, CarWash, 0.5f, lawn({7.2f, 6.6f}, 1), 3.8f},
        {EquipmentType::GasStation02, underCanopy, SecondPump, 0.5f, IslandPlanter},
        {EquipmentType::Garage, Layout::Garage, Garage, 0.5f, lawn({8.4f, 6.6f}, 4), 3.8f},
        {EquipmentType::Cafe, Layout::Cafe, Cafe, 0.5f, lawn({6, 6.4f}, 2), 2},
        {EquipmentType::GasStation03, Layout::RoadsideIsland, RoadsidePumps, 0.55f, {}},
        {EquipmentType::Grass, Layout::Garden, gardenWithFestoons, 0.5f, lawn({5.2f, 6.2f}, 3)},
        {EquipmentType::GasStation04, Layout::Chargers, ChargingBays, 0.5f, lawn({5, 5.4f}, 5)},
    };
}

Builder addAt(Builder parent, std::string name, const Layout::Spot& spot) {
    return parent.Child(std::move(name)).At(spot.Position).Turned({0, spot.Yaw, 0});
}

std::string keyOf(const Plan& plan) {
    return "Station/" + std::string(EnumName(plan.Type));
}

std::string plotKeyOf(const Plan& plan) {
    return keyOf(plan) + "Plot";
}

} // namespace

void ReadyEquipment() {
    for (const Plan& plan : plans()) {
        Props::ReadyScenery(keyOf(plan), plan.Describe, {.Detail = plan.Detail});
        if (plan.StandIn) {
            Props::ReadyScenery(plotKeyOf(plan), plan.StandIn);
        }
    }
}

std::vector<Ref<Day::Equipment>> BuildEquipment(Builder root) {
    std::vector<Ref<Day::Equipment>> pieces;
    for (const Plan& plan : plans()) {
        const std::string name(EnumName(plan.Type));
        // The origin goes `Front` ahead and the model back by as much, so the model still stands
        // on its spot. The shop, at x = -18.5 and facing +X, gets its origin at -18.5 + 3.8 =
        // -14.7.
        const Builder piece = addAt(root, name, {plan.Where.ToWorld({0, 0, plan.Front}), plan.Where.Yaw}).Inactive();
        Props::ShowScenery(piece.Child("Model").At({0, 0, -plan.Front}), keyOf(plan), plan.Describe,
                           {.Detail = plan.Detail});
        if (plan.StandIn) {
            const Builder plot = addAt(root, name + "Plot", plan.Where);
            Props::ShowScenery(plot, plotKeyOf(plan), plan.StandIn);
            piece.Add<Replaces>({._standIn = plot});
        }
        pieces.push_back(piece.Add<Day::Equipment>({._equipmentType = plan.Type}));
    }
    return pieces;
}

} // namespace Pellbrook::Content::Station
