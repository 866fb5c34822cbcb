/*
 * Models an opened fuel filler out of a housing, a neck and a hinged lid, and opens it either
 * through keys in a clip or at once. Both ways take the housing's pose and the lid's angle from
 * the same mounting. They reach the parts by the child names that `OpenFiller` gives them, so it
 * has to run first and the names must stay in step. The meshes are cached by name and can be built
 * ahead of time.
 */
#include "content/levels/fuelling/open_filler.h"

#include "content/effects/effect_kit.h"
#include "content/levels/level_kit.h"
#include "engine/mesh/kit.h"
#include "forecourt/nozzle/refueling_point.h"

namespace Pellbrook::Content {
namespace {

// The housing is described facing +Y, with its hinge towards +Z.
constexpr float HousingRadius = 0.092f;
/// Just over the vehicle's own cap.
constexpr float FloorHeight = 0.026f;
constexpr float NeckRadius = 0.05f;
const Vec3 Hinge{0, 0.04f, HousingRadius + 0.008f};
constexpr float OpeningSeconds = 0.4f;
constexpr float Detail = 2.2f;

// What differs between the two kinds of vehicle. Turning by -90 about z points the housing's +Y
// along +X, out of a car's flank, while on a motorcycle's tank it keeps facing up.
struct Mounting {
    Vec3 HousingAngles;
    float HousingScale;
    Vec3 NeckAngles;
    float LidDegrees;
};

Mounting mountingOf(FillerIn place) {
    if (place == FillerIn::CarSide) {
        return {{0, 0, -90}, 1, Nozzle::RefuelingPoint::CarAngles, 128};
    }
    return {{0, 0, 0}, 0.88f, Nozzle::RefuelingPoint::BikeAngles, 118};
}

Model housing() {
    Model model;
    // The cylinder is lowered by half its height, so its top lies exactly at `FloorHeight` and
    // covers what is below.
    model.Add(Cylinder(HousingRadius + 0.004f, 0.07f))
        .At({0, FloorHeight - 0.035f, 0})
        .Painted(Palette::Slate)
        .Shaded(0);
    // The profile ends on the point where it began, which closes the ring. Its inner radius of
    // 0.082 is less than the floor's 0.096, so no gap shows between them.
    model
        .Add(Lathe({{HousingRadius - 0.01f, FloorHeight},
                    {HousingRadius - 0.004f, FloorHeight + 0.012f},
                    {HousingRadius + 0.008f, FloorHeight + 0.012f},
                    {HousingRadius + 0.016f, 0.01f},
                    {HousingRadius + 0.016f, -0.04f},
                    {HousingRadius - 0.01f, -0.04f},
                    {HousingRadius - 0.01f, FloorHeight}},
                   70))
        .Painted({Palette::Chrome, 0.95f, 0.1f, 0});
    model.Add(Capsule(0.013f, 0.07f)).Along(Axis::Right).At(Hinge).Painted(Palette::Steel).Glossy();
    return model;
}

Model neck() {
    constexpr float MouthHeight = 0.045f;
    Model model;
    model.Add(Cylinder(NeckRadius, 0.1f)).At({0, MouthHeight - 0.05f, 0}).Painted({Palette::Shadow, 0, 0, 0});
    model.Add(Torus(NeckRadius + 0.004f, 0.012f)).At({0, MouthHeight, 0}).Painted({Palette::Yellow, 0.8f, 0.3f, 0});
    return model;
}

/// Shut, and measured from the hinge. Its seal and the station's drop are on the underside.
Model lid() {
    // The disc is described about its own middle and then moved back by the hinge's z, so that a
    // plain turn about x swings the lid. Shut, its underside is at 0.04 + 0.006 - 0.009 = 0.037,
    // about level with the ring's top at 0.038.
    Model disc;
    disc.Add(Cylinder(HousingRadius, 0.018f, 0.008f)).Painted({Palette::Chrome, 0.95f, 0.15f, 0.2f});
    disc.Add(Torus(0.066f, 0.007f)).At({0, -0.009f, 0}).Painted(Palette::Navy);
    disc.Add(Cylinder(0.064f, 0.006f)).At({0, -0.009f, 0}).Painted(Palette::White).Glowing(0.25f);
    disc.Add(Extrusion(Drop(0.027f), 0.008f, 0.002f))
        .Turned({-90, 0, 0})
        .At({0, -0.013f, 0.009f})
        .Painted(Palette::Orange)
        .Glowing(0.25f);
    Model model;
    model.Add(disc).At({0, 0.006f, -Hinge.z});
    return model;
}

// The name alone tells the cached meshes apart, so each name must go with one `describe` function.
MeshPtr meshOf(std::string_view name, Model (*describe)()) {
    return CachedMesh(fmt::format("Fuelling/{}", name), [describe] { return describe().Build(Detail); });
}

// About 45 droplets from the rate come on top of the burst of 16. In its longest life of 0.42 s,
// gravity pulls one down by about 0.44.
ParticleStyle spilledFuel() {
    return {.Picture = Effects::PictureOf(Effects::Shape::Droplet),
            .Facing = ParticleFacing::Stretched,
            .Stretch = 0.025f,
            .Burst = 16,
            .Rate = 130,
            .Duration = 0.35f,
            .Spread = 62,
            .Radius = 0.04f,
            .Speed = {0.7f, 1.7f},
            .Life = {0.25f, 0.42f},
            .Size = {0.025f, 0.065f},
            .Colors = {Palette::Amber, Palette::Lamp, Palette::Orange, Palette::Yellow},
            .Gravity = {0, -5, 0},
            .SizeOverLife = Effects::FadesFrom(0.6f)};
}

} // namespace

void ReadyOpenFiller() {
    meshOf("Housing", housing);
    meshOf("Lid", lid);
    meshOf("Neck", neck);
}

OpenFillerParts OpenFiller(Builder filler) {
    const Builder frame = filler.Child("Housing").Inactive().Shows(meshOf("Housing", housing));
    frame.Child("Lid").At(Hinge).Shows(meshOf("Lid", lid));

    // The box itself stays active and only the neck is hidden, so the overflow below it does not
    // depend on the neck being shown. The spill starts at 0.03, just inside the mouth at 0.045.
    const Builder gasBox = filler.Child("GasBox").Turned(Nozzle::RefuelingPoint::CarAngles);
    gasBox.Child("Neck").Inactive().Shows(meshOf("Neck", neck));
    return {.GasBox = gasBox,
            .Overflow = Effects::Assemble(gasBox.Child("Overflow").At({0, 0.03f, 0}), {}, {spilledFuel()})};
}

void KeyFillerOpening(ClipBuilder& clip, FillerIn place, float seconds) {
    const Mounting mounting = mountingOf(place);
    // The keys at 0 hide the parts again whenever the clip starts over. With `seconds` at 1, the
    // housing shows at 1, the neck at 1.04, and the lid comes to rest at 1.4 after swinging a
    // little too far.
    clip.Active("Housing", {{0, false}, {seconds, true}})
        .Pose("Housing", mounting.HousingAngles)
        .UniformScale("Housing", {{0, mounting.HousingScale}})
        .Active("Neck", {{0, false}, {seconds + OpeningSeconds / 10, true}})
        .Rotation("Lid",
                  {{seconds, {0, 0, 0}}, {seconds + OpeningSeconds, {mounting.LidDegrees, 0, 0}, Ease::OutBack}});
}

void ShowFillerOpen(ObjectRef filler, FillerIn place) {
    const Mounting mounting = mountingOf(place);
    const Builder frame = Builder(filler->Find("Housing")).Turned(mounting.HousingAngles).Scaled(mounting.HousingScale);
    frame->SetActive(true);
    frame->Find("Lid")->SetLocalEuler({mounting.LidDegrees, 0, 0});
    // `OpenFiller` leaves the box at the car's angles, so a motorcycle's neck has to be turned
    // here.
    filler->Find("GasBox")->SetLocalEuler(mounting.NeckAngles);
    filler->Find("GasBox/Neck")->SetActive(true);
}

Ref<VirtualCamera> FillerShot(Builder level, std::string name, ObjectRef filler, const Layout::View& view) {
    const Ref<VirtualCamera> shot = LevelShot(level, std::move(name), view);
    shot->_follow = filler;
    // The view's position now counts as an offset from the filler, no longer as a place in the
    // level.
    shot->_followOffset = view.Position();
    return shot;
}

} // namespace Pellbrook::Content
