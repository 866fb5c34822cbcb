#include "content/levels/windshield/spray_gun.h"

#include "content/palette.h"
#include "engine/mesh/kit.h"
#include "engine/mesh/mesh_cache.h"

namespace Pellbrook::Content {
namespace {

Model gunModel() {
    const Finish body{.Tint = Palette::Teal, .Gloss = 0.6f};
    const Finish rubber{.Tint = Palette::Tyre, .Gloss = 0.2f};
    Model model;
    // The body, with the valve block behind the lance.
    model.Add(RoundedBox({0.075f, 0.085f, 0.17f}, 0.03f)).At({0, 0, 0}).Painted(body);
    model.Add(RoundedBox({0.06f, 0.03f, 0.12f}, 0.012f)).At({0, 0.055f, -0.01f}).Painted(Palette::Yellow);
    // Grip and trigger, leaning back as a hand holds them.
    model.Add(RoundedBox({0.055f, 0.16f, 0.06f}, 0.025f)).Turned({-18, 0, 0}).At({0, -0.1f, -0.06f}).Painted(rubber);
    model.Add(RoundedBox({0.02f, 0.07f, 0.025f}, 0.009f))
        .Turned({-10, 0, 0})
        .At({0, -0.07f, 0.01f})
        .Painted(Palette::Red);
    // The lance and its brass tip.
    model.Add(Cylinder(0.014f, 0.22f, 0.004f))
        .Along(Axis::Forward)
        .At({0, 0.005f, 0.19f})
        .Painted({.Tint = Palette::Chrome, .Gloss = 0.95f, .SelfLight = 0.08f});
    model.Add(Cylinder(0.024f, 0.05f, 0.008f))
        .Along(Axis::Forward)
        .At({0, 0.005f, LanceTip - 0.025f})
        .Painted({.Tint = Palette::Gold, .Gloss = 0.8f});
    model.Add(Torus(0.024f, 0.006f))
        .Along(Axis::Forward)
        .At({0, 0.005f, LanceTip})
        .Painted({.Tint = Palette::Gold, .Gloss = 0.8f});
    // The hose leaves the foot of the grip and runs back over the hood to the player's hand, out of view.
    const Path hose = Spline({{0, -0.17f, -0.09f},
                              {0, -0.3f, -0.22f},
                              {0.05f, -0.36f, -0.6f},
                              {0.12f, -0.32f, -1.3f},
                              {0.2f, -0.22f, -2.2f},
                              {0.3f, -0.05f, -3.4f}});
    model.Add(Tube(hose, 0.022f)).Painted({.Tint = Palette::Navy, .Gloss = 0.35f});
    model.Add(Cylinder(0.03f, 0.05f, 0.01f)).Turned({-30, 0, 0}).At({0, -0.175f, -0.095f}).Painted(Palette::Chrome);
    return model;
}

} // namespace

void SprayGun(Builder gun) {
    gun.Shows(CachedMesh("Windshield/SprayGun", [] { return gunModel().Build(1.2f); }));
}

} // namespace Pellbrook::Content
