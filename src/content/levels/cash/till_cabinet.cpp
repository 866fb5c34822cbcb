/*
 * Models the counter under the till from simple solids: a planked top, a case on a plinth, a door
 * and a dark slot for the drawer. The parts are placed from the sizes in the header and the
 * constants below, so a change to the height or depth of the top carries through to the case and
 * its front. `Body` joins the cupboard and the top, while `Shadow` stays a model of its own so
 * that it can be drawn with another material.
 */
#include "content/levels/cash/till_cabinet.h"

#include "content/palette.h"
#include "content/station/models/brand.h"
#include "engine/mesh/kit.h"

namespace Pellbrook::Content::TillCabinet {

using namespace Engine;

namespace {

constexpr float TopThickness = 0.06f;
constexpr float PlinthHeight = 0.1f;
// The height is what plinth and top leave over: 1 - 0.06 - 0.1 = 0.84.
const Vec3 CaseSize{1.3f, TopHeight - TopThickness - PlinthHeight, 0.56f};
// The origin lies under the top's front edge, so the counter extends towards -z: its middle is at
// -0.31 and the front of the case at -0.31 + 0.28 = -0.03.
const float Middle = -TopSize.y / 2;
const float Front = Middle + CaseSize.z / 2;

/// Wooden planks in a cream edge.
Model top() {
    constexpr int Planks = 4;
    constexpr float EdgeRadius = TopThickness / 2;
    const Color wood = Color::Hex(0xF2B06C);
    const Outline edge = RoundedRectangle(TopSize - EdgeRadius, 0.07f, 5);
    const Vec2 plank{TopSize.x - 0.1f, (TopSize.y - 0.08f) / Planks};

    Model model;
    model.Add(Hoop(Flat(edge, -EdgeRadius / 2), EdgeRadius)).Painted(Palette::Cream).Glossy(0.6f);
    // The slab's upper face lies 0.003 below the planks, which are flat and at height 0; in one
    // plane the two would flicker.
    model.Add(RoundedBox({TopSize.x - 0.04f, TopThickness, TopSize.y - 0.04f}, 0.01f, 0.07f))
        .At({0, -TopThickness / 2 - 0.003f, 0})
        .Painted(Palette::Wood);
    for (int i = 0; i < Planks; ++i) {
        // Centres the row on the top: with planks 0.135 deep, the factors -1.5 to 1.5 give z from
        // -0.2025 to 0.2025. Taking 0.005 off each plank leaves a narrow gap between neighbours.
        model.Add(FlatPolygon(RoundedRectangle(plank - 0.005f, 0.006f, 1)))
            .At({0, 0, plank.y * (static_cast<float>(i) - (Planks - 1) / 2.0f)})
            .Painted({Palette::Lighter(wood, i % 2 == 0 ? 0 : 0.1f), 0.1f, 0, 0});
    }
    return model;
}

Model door() {
    Model model;
    model.Add(Plate({0.54f, 0.5f}, 0.06f, 0.03f)).Painted(Palette::Lighter(Palette::Teal, 0.18f)).Glossy(0.4f);
    model.Add(Capsule(0.016f, 0.15f)).At({-0.2f, 0.08f, 0.03f}).Painted(Palette::Chrome).Glossy();
    return model;
}

Model cupboard() {
    // The case stands on the plinth, from 0.1 up to 0.94, where the top's edge begins.
    const float middleHeight = PlinthHeight + CaseSize.y / 2;
    Model model;
    model.Add(RoundedBox({CaseSize.x + 0.08f, PlinthHeight, CaseSize.z + 0.08f}, 0.04f, 0.12f))
        .At({0, PlinthHeight / 2, Middle})
        .Painted(Palette::Slate);
    model.Add(RoundedBox(CaseSize, 0.03f, 0.07f)).At({0, middleHeight, Middle}).Painted(Palette::Teal).Glossy(0.4f);
    // Being 0.014 larger than the case, the band stands out 0.007 on each side and is not buried
    // in it.
    model.Add(RoundedBox({CaseSize.x + 0.014f, 0.04f, CaseSize.z + 0.014f}, 0.015f, 0.075f))
        .At({0, 0.73f, Middle})
        .Painted(Palette::Yellow);
    model.Add(door()).At({0.29f, 0.42f, Front}).MirroredX();
    // The height follows `DrawerOpen`, so the slot stays with the drawer if that is moved.
    model.Add(Plate({1.14f, 0.15f}, 0.02f, 0.01f)).At({0, DrawerOpen.y + 0.04f, Front}).Painted(Palette::Ink);
    model.Add(Station::Logo(0.14f)).Turned({0, 180, 0}).At({0, 0.4f, Front - CaseSize.z});
    return model;
}

} // namespace

Model Body() {
    Model model = cupboard();
    model.Add(top()).At({0, TopHeight, Middle});
    return model;
}

Model Shadow() {
    Model model;
    // Lifted slightly so that the decal does not share a plane with the ground.
    model.Add(ContactDecal(TopSize, 0.35f)).At({0, 0.015f, Middle}).Painted(Palette::Shadow.WithAlpha(0.45f));
    return model;
}

} // namespace Pellbrook::Content::TillCabinet
