/*
 * Builds a nozzle resting in its pump's holster, and the hose between the two. The grip carries
 * the rest: the model and the tip hang below it, and the sleeve is constrained to it. The hose's
 * links are blended between a lead near the nozzle and the fixed outlet, and `FuelHose` draws
 * through them.
 */
#include "content/levels/fuelling/pump_nozzle.h"

#include "content/levels/fuelling/fuel_hose.h"
#include "content/palette.h"
#include "content/station/layout.h"
#include "content/station/models/pump.h"
#include "content/station/nozzle_in_use.h"
#include "engine/mesh/mesh_cache.h"
#include "engine/render/mesh_renderer.h"
#include "forecourt/nozzle/nozzle_constraint.h"

namespace Pellbrook::Content {
namespace {

/// The model's pose on the grip, chosen so that the grip's moves thread the spout through the filler.
const Vec3 ModelOffset{-0.06f, -0.02f, 0};
const Vec3 ModelAngles{0, 90, 0};
constexpr float Detail = 2.2f;
constexpr float SleeveLength = 0.07f;

/// How much of the nozzle's movement each point of the hose's loop takes up.
constexpr std::array<float, Station::HoseLoop.size()> LinkShares{0.74f, 0.5f, 0.27f, 0.12f, 0.03f, 0};

// Takes a point of the model into the grip's space by the same pose that `PumpNozzle` gives the
// mount: (0, 0, 1) turns to (1, 0, 0) and ends at (0.94, -0.02, 0).
Vec3 onGrip(Vec3 modelPoint) {
    return ModelOffset + FromEuler(ModelAngles) * modelPoint;
}

Builder placedAt(Builder parent, std::string name, Vec3 worldPoint) {
    return parent.Child(std::move(name)).At(parent->ToLocal(worldPoint));
}

Ref<Nozzle::NozzleConstraint> addHose(Builder parent, Builder grip, ObjectRef shivering) {
    const Builder lead = parent.Child("HoseLead");
    const Builder outlet = placedAt(parent, "HoseOutlet", Layout::Pump.ToWorld(Station::HoseOutlet));
    // Before the links, so that it has put the lead in place when their constraints take hold.
    const Builder hose = parent.Child("Hose");

    Nozzle::NozzleConstraintFields held;
    std::vector<ObjectRef> links;
    for (std::size_t index = 0; index < LinkShares.size(); ++index) {
        const float share = LinkShares[index];
        const Builder link = placedAt(parent, "HoseLink", Layout::Pump.ToWorld(Station::HoseLoop[index]));
        // The two weights add up to 1. If the lead moves by 0.5, the first link follows by 0.37
        // and the last stays put.
        held._constraints.push_back(link.Add<ParentConstraint>({._sources = {{lead, share}, {outlet, 1 - share}}}));
        links.push_back(link);
    }
    links.push_back(outlet);
    // The order counts: the first tube becomes the sleeve's start and the second its end, and the
    // hose runs on in that direction.
    for (const float along : {0.0f, SleeveLength}) {
        const Builder tube =
            placedAt(parent, "Sleeve", grip->ToWorld(onGrip(Station::NozzleHoseEnd - Axis::Up * along)));
        held._constraints.push_back(tube.Add<ParentConstraint>({._sources = {{grip}}}));
        held._tubes.push_back(tube);
    }

    hose.Add<FuelHose>({._skin = hose.Add<MeshRenderer>(),
                        ._sleeveStart = held._tubes.front(),
                        ._sleeveEnd = held._tubes.back(),
                        ._links = links,
                        ._lead = lead,
                        ._nozzle = shivering});
    return hose.Add<Nozzle::NozzleConstraint>(held);
}

MeshPtr nozzleMesh() {
    return CachedMesh("Fuelling/Nozzle", [] { return Station::FuelNozzle(Palette::Regular).Build(Detail); });
}

} // namespace

Quat HolsteredGripRotation() {
    // The grip's rotation times the model's must give the holster's, so the model's is undone on
    // the right.
    return Layout::Pump.Rotation() * FromEuler(Station::HolsterEuler) * glm::inverse(FromEuler(ModelAngles));
}

Vec3 HolsteredGripPosition() {
    return Layout::Pump.ToWorld(Station::HolsterPoint) - HolsteredGripRotation() * ModelOffset;
}

PumpNozzleParts PumpNozzle(Builder parent) {
    const Builder grip = placedAt(parent, "Grip", HolsteredGripPosition()).With<Station::NozzleInUse>();
    // The grip needs its final pose before `addHose` runs, which places the sleeve through the
    // grip's world transform.
    grip->SetRotation(HolsteredGripRotation());

    const Builder body = grip.Child("Body");
    // The mount holds the fixed pose, so the shiver can overwrite the angles of the model below
    // it. The tip hangs from the grip and stays still.
    const Builder shivering = body.Child("Mount").At(ModelOffset).Turned(ModelAngles).Child("Model");
    shivering.Shows(nozzleMesh());

    return {.Grip = grip,
            .Body = body,
            .Tip = grip.Child("Tip").At(onGrip(Station::NozzleTip)),
            .Constraint = addHose(parent, grip, shivering)};
}

void ReadyPumpNozzle() {
    nozzleMesh();
}

} // namespace Pellbrook::Content
