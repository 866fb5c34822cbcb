/*
 * Assembles whole houses, rows of them and plain skyline blocks out of boxes, extrusions and the
 * wall parts. HouseAt turns a street number into a HouseStyle, and House builds from that style
 * alone: a roof chosen by kind, then the openings, then the wall box and plinth. Each roof is
 * modelled with y = 0 at the top of the walls and is lifted there by House, so roof code never
 * needs the number of floors. Terrace runs this path once for each plot and adds the greenery.
 * Windows and doors sit at Front, the plane of the street wall.
 */
#include "content/models/props/houses.h"

#include "content/models/props/facade.h"
#include "content/models/props/plants.h"
#include "content/palette.h"
#include "engine/mesh/kit.h"

#include <array>

namespace Pellbrook::Content::Props {

using namespace Engine;

namespace {

constexpr float FloorHeight = 2.3f;
constexpr float PlinthHeight = 0.5f;
constexpr float Front = HouseDepth / 2;
constexpr Vec2 WindowSize{0.88f, 1.1f};

// The openings and the roof both count on this sum: two floors give 2.3 * 2 + 0.5 = 5.1, and the
// roof starts there.
float wallHeight(const HouseStyle& style) {
    return FloorHeight * static_cast<float>(style.Floors) + PlinthHeight;
}

/// Three courses of tiles on each side of a ridge along Z, over a gable wall; it sits on y = 0.
Model pitchedRoof(float span, float length, float rise, const HouseStyle& style, float overhang = 0.35f) {
    // The half metre on top of the true slope length carries the tiles out past the wall as eaves.
    const float slope = std::hypot(span / 2, rise) + 0.5f;
    Model side;
    for (int course = 0; course < 3; ++course) {
        const float step = static_cast<float>(course);
        // Each course is 0.1 longer than its share of the slope, and the 4 degree tilt lifts its
        // lower end over the upper end of the next, so the courses lap like real tiles.
        side.Add(Extrusion(RoundedRectangle({slope / 3 + 0.1f, 0.22f}, 0.08f, 1), length + 2 * overhang))
            .At({slope * (step + 0.5f) / 3, 0.03f, 0})
            .Turned({0, 0, 4})
            .Painted(Palette::Darker(style.Roof, step * 0.04f));
    }
    Model roof;
    // The side was laid out from x = 0 outwards, so turning it about its origin pivots it on the
    // ridge. The mirror copy makes the other slope.
    roof.Add(std::move(side)).At({0, rise, 0}).Turned({0, 0, -Degrees(std::atan2(rise, span / 2))}).MirroredX();
    roof.Add(Extrusion(Circle(0.18f, 8), length + 2 * overhang + 0.1f))
        .At({0, rise + 0.05f, 0})
        .Painted(Palette::Darker(style.Roof, 0.12f));
    // The gable reaches 0.12 down into the walls and stops 0.08 short of the ridge, which hides
    // its edges. It has no overhang, so it ends flush with the house.
    roof.Add(Extrusion({{-span / 2, -0.12f}, {span / 2, -0.12f}, {0, rise - 0.08f}}, length))
        .Painted(style.Walls)
        .Shaded(0);
    return roof;
}

Model chimney() {
    Model stack;
    stack.Add(Box({0.6f, 1.5f, 0.6f})).Painted(Palette::Cream);
    stack.Add(Box({0.78f, 0.16f, 0.78f})).At({0, 0.75f, 0}).Painted(Palette::White);
    return stack;
}

/// A roof that slopes on all four sides, from `eaves` up to `ridge`.
Shape hippedRoof(Vec2 eaves, Vec2 ridge, float rise) {
    // The third ring is 45% of the way in but only 36% of the way up, so the roof is shallow at
    // the eaves and steeper above. Eaves of 6.9 by 5.9 and a ridge of 2.4 by 0.4 put it at 4.875
    // by 3.425.
    const auto ring = [](Vec2 size, float y) { return Flat(RoundedRectangle(size, 0.14f, 1), y); };
    return Loft(
        {ring(eaves, -0.1f), ring(eaves, 0.1f), ring(Lerp(eaves, ridge, 0.45f), rise * 0.36f), ring(ridge, rise)}, 35);
}

Model gabledTop(const HouseStyle& style) {
    const float rise = style.Width * 0.38f;
    Model top = pitchedRoof(style.Width, HouseDepth, rise, style);
    // The stack is centred on its own origin, so half of it hangs below this point. At a width of
    // 4.8 its foot is at 0.71, under the slope's 0.91 there, and no gap shows.
    top.Add(chimney()).At({style.Width * 0.25f, rise * 0.8f, -0.8f});
    top.Add(RoundWindow(0.3f)).At({0, rise * 0.33f, Front});
    return top;
}

Model cottageTop(const HouseStyle& style) {
    Model top;
    // Span and length are swapped and the roof is turned a quarter, so its ridge runs along X and
    // the eaves face the street.
    top.Add(pitchedRoof(HouseDepth, style.Width, 2, style)).Turned({0, 90, 0});
    // The dormer's walls end at z = 2.15, where its window is set. Its back and foot are buried in
    // the main roof, so moving it forward or up can open a gap.
    top.Add(Box({1.4f, 1.1f, 1.6f})).At({0, 0.75f, 1.35f}).Painted(style.Walls);
    top.Add(pitchedRoof(1.4f, 1.9f, 0.5f, style, 0.15f)).At({0, 1.35f, 1.2f});
    top.Add(Window({0.6f, 0.5f})).At({0, 0.95f, 2.15f});
    top.Add(chimney()).At({-style.Width * 0.33f, 1.9f, -0.4f});
    return top;
}

Model hippedTop(const HouseStyle& style) {
    Model top;
    // The ridge is 3.6 shorter than the house, so Width must stay above 3.6; 6 leaves a ridge of
    // 2.4.
    top.Add(hippedRoof({style.Width + 0.9f, HouseDepth + 0.9f}, {style.Width - 3.6f, 0.4f}, 1.8f)).Painted(style.Roof);
    top.Add(chimney()).At({style.Width * 0.24f, 1.3f, 0.3f});
    return top;
}

Model flatTop(const HouseStyle& style) {
    Model top;
    top.Add(RoundedBox({style.Width + 0.45f, 0.45f, HouseDepth + 0.45f}, 0.12f))
        .At({0, 0.1f, 0})
        .Painted(Palette::White);
    // The white slab's top is at 0.325, so the roof surface lies 0.02 above it and leaves the
    // slab's border visible as a parapet.
    top.Add(FlatPolygon(RoundedRectangle({style.Width - 0.3f, HouseDepth - 0.3f}, 0.2f, 2)))
        .At({0, 0.345f, 0})
        .Painted(Palette::Lighter(style.Roof, 0.25f));
    top.Add(AirConditioner()).At({style.Width * 0.2f, 0.33f, -0.6f});
    top.Add(Bush(0.55f, Palette::LeafDark)).At({-style.Width * 0.27f, 0.33f, 1});
    return top;
}

Model steppedTop(const HouseStyle& style) {
    constexpr int Steps = 3;
    const float rise = style.Width * 0.42f;
    Model top;
    // The lower, shorter roof ends at z = 2.3, inside the 0.4 thick gable wall that spans 2.1 to
    // 2.5.
    top.Add(pitchedRoof(style.Width - 0.7f, HouseDepth - 0.5f, rise - 0.3f, style, 0.05f));
    for (int i = 0; i < Steps; ++i) {
        const float share = static_cast<float>(i) / Steps;
        // For a width of 4.8 the steps are 4.8, 3.12 and 1.44 wide. Each box starts at y = -0.1,
        // so the narrow ones rise from behind the wide ones.
        const float width = style.Width * (1 - share * 1.05f);
        const float height = rise * (share + 0.42f);
        top.Add(Box({width, height, 0.4f})).At({0, height / 2 - 0.1f, Front - 0.2f}).Painted(style.Walls).Shaded(0);
        // A cap reaches 0.855 in from its step's edge, just past the 0.84 tread at a width of 4.8.
        // On the top step the two mirrored caps meet in the middle.
        top.Add(Box({0.95f, 0.14f, 0.56f}))
            .At({width / 2 - 0.38f, height - 0.04f, Front - 0.2f})
            .MirroredX()
            .Painted(Palette::White);
    }
    top.Add(RoundWindow(0.3f)).At({0, rise * 0.42f, Front});
    return top;
}

Model towerTop(const HouseStyle& style) {
    constexpr float Side = 2.4f;
    Model clock;
    clock.Add(Panel({0.1f, 0.55f}, Palette::Navy)).At({0, 0.22f, 0.1f});
    clock.Add(Panel({0.42f, 0.1f}, Palette::Navy)).At({-0.16f, 0, 0.1f});
    clock.Add(Extrusion(Circle(0.72f, 18), 0.16f)).Painted(Palette::White).Glowing(0.3f);
    Model top;
    top.Add(hippedRoof({style.Width + 0.7f, HouseDepth + 0.7f}, Vec2(Side), 1)).Painted(style.Roof);
    top.Add(RoundedBox({Side, 3, Side}, 0.1f)).At({0, 1.8f, 0}).Painted(style.Walls);
    // The clock is pushed out to the tower's wall before Around copies it about the Y axis, so one
    // face lands on each of the four sides.
    top.Add(std::move(clock)).At({0, 2.15f, Side / 2}).Around(4);
    top.Add(hippedRoof(Vec2(Side + 0.7f), Vec2(0.3f), 2.4f)).At({0, 3.3f, 0}).Painted(style.Roof);
    top.Add(Sphere(0.22f)).At({0, 5.85f, 0}).Painted(Palette::Gold).Glossy();
    return top;
}

Model roofOf(const HouseStyle& style) {
    switch (style.Kind) {
    case HouseKind::Cottage:
        return cottageTop(style);
    case HouseKind::Hipped:
        return hippedTop(style);
    case HouseKind::Shopfront:
        return flatTop(style);
    case HouseKind::Stepped:
        return steppedTop(style);
    case HouseKind::Tower:
        return towerTop(style);
    default:
        return gabledTop(style);
    }
}

Model frontWindow(const HouseStyle& style, int floor) {
    Model window = Window(WindowSize);
    if (style.Kind == HouseKind::Hipped) {
        // Shutters start at x = 0.58, just outside the window frame's edge at 0.56, so a wider
        // WindowSize needs them moved.
        window.Add(Panel({0.24f, 1.25f}, style.Roof)).At({0.7f, 0, 0.03f}).MirroredX();
    } else if (floor > 0 && style.Kind != HouseKind::Shopfront) {
        window.Add(Box({1.05f, 0.2f, 0.26f})).At({0, -0.52f, 0.2f}).Painted(Palette::LeafDark);
        window.Add(Panel({0.15f, 0.15f}, Palette::Pink)).At({-0.33f, -0.46f, 0.35f}).Repeated(3, {0.33f, 0, 0});
    }
    return window;
}

void addOpenings(Model& house, const HouseStyle& style) {
    const int columns = style.Width > 5.4f ? 3 : 2;
    // Columns count from the left: 1 is the middle of three or the right of two, and a shopfront
    // has its door at the left end.
    const int doorColumn = style.Kind == HouseKind::Shopfront ? 0 : 1;
    for (int floor = 0; floor < style.Floors; ++floor) {
        const float y = 1.55f + FloorHeight * static_cast<float>(floor);
        for (int column = 0; column < columns; ++column) {
            // Centres the columns on the wall. A width of 6 with three columns gives a step of 6 /
            // 3.15 = 1.9, so x is -1.9, 0 and 1.9.
            const float x = (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * style.Width /
                            (static_cast<float>(columns) + 0.15f);
            if (floor == 0 && column == doorColumn) {
                house.Add(Door(Palette::Darker(style.Roof, 0.12f))).At({x, 0, Front});
            } else {
                house.Add(frontWindow(style, floor)).At({x, y, Front});
            }
        }
        house.Add(Window(WindowSize)).Turned({0, 90, 0}).At({style.Width / 2, y, 0}).MirroredX();
        // Back windows are bare panes, 0.02 clear of the wall so that the two do not flicker.
        house.Add(GlassPane(WindowSize)).Turned({0, 180, 0}).At({1.2f, y, -Front - 0.02f}).MirroredX();
    }
}

} // namespace

Model House(const HouseStyle& style) {
    const float height = wallHeight(style);
    Model house;
    house.Add(roofOf(style)).At({0, height, 0});
    addOpenings(house, style);
    if (style.Kind == HouseKind::Shopfront) {
        house.Add(Awning(style.Width - 0.5f, 0.9f, style.Roof)).At({0, 2.75f, Front});
    }
    house.Add(RoundedBox({style.Width, height, HouseDepth}, 0.12f))
        .At({0, height / 2, 0})
        .Painted({style.Walls, 0.05f, 0.1f, 0.22f});
    house.Add(Box({style.Width + 0.14f, 0.5f, HouseDepth + 0.14f}))
        .At({0, 0.15f, 0})
        .Painted(Palette::Darker(style.Walls, 0.22f));
    return house;
}

HouseStyle HouseAt(int number, int mostFloors) {
    using enum HouseKind;
    // The lists' lengths share no factor, so a street runs long before a house repeats.
    constexpr std::array Kinds{Gabled, Shopfront, Cottage, Stepped, Hipped, Gabled, Cottage, Shopfront};
    constexpr std::array Walls{Palette::WallPeach, Palette::WallLemon, Palette::WallSky,    Palette::WallRose,
                               Palette::Cream,     Palette::WallMint,  Color::Hex(0xD9CCFA)};
    constexpr std::array Roofs{Palette::RoofRed, Palette::RoofBlue, Palette::RoofOrange, Palette::RoofViolet,
                               Color::Hex(0x2FB0A6)};
    // The lists hold 8, 7 and 5 entries, so the full combination returns after 280 houses. A
    // negative number would wrap to a huge index and break the sequence at 0.
    const auto pick = [number](const auto& list) { return list[static_cast<std::size_t>(number) % list.size()]; };
    const HouseKind kind = pick(Kinds);
    const bool isNarrow = kind == Gabled || kind == Stepped;
    // The list of kinds has an even length, so its first Gabled always falls on even numbers and
    // its second on odd ones. Only the second loses a floor: with mostFloors 2, house 0 has two
    // and house 5 has one.
    const bool isLow = kind == Cottage || (kind == Gabled && number % 2 == 1);
    return {.Kind = kind,
            .Width = isNarrow ? 4.8f : 6.0f,
            .Floors = std::max(1, mostFloors - (isLow ? 1 : 0)),
            .Walls = pick(Walls),
            .Roof = pick(Roofs)};
}

Scenery Terrace(int count, int firstNumber, int mostFloors) {
    constexpr float PlotWidth = 7.2f;
    constexpr std::array Trees{TreeKind::Poplar, TreeKind::Round, TreeKind::Pine, TreeKind::Blossom, TreeKind::Oak};
    Scenery terrace;
    for (int i = 0; i < count; ++i) {
        const int number = firstNumber + i;
        const HouseStyle style = HouseAt(number, mostFloors);
        // Plots are centred on 0, so three lie at -7.2, 0 and 7.2. The widest house is 6, which
        // leaves a gap of at least 1.2 for the tree.
        const Vec3 plot((static_cast<float>(i) - static_cast<float>(count - 1) / 2) * PlotWidth, 0, -Scatter(number));
        terrace.Place(House(style), plot, 0, {style.Width, HouseDepth});
        // A shopfront's door is in the left column, where this bush would stand across its edge.
        if (style.Kind != HouseKind::Shopfront) {
            terrace.Solid.Add(Bush(0.55f, Palette::LeafDark)).At(plot + Vec3(-style.Width / 2 + 0.2f, 0, Front + 0.6f));
        }
        terrace.Solid.Add(DistantTree(Trees[static_cast<std::size_t>(number) % Trees.size()]))
            .At(plot + Vec3(PlotWidth / 2, 0, -4.2f))
            .Scaled(1.1f + 0.35f * Scatter(number * 3));
    }
    return terrace;
}

Model DistantBlock(Vec3 size, Color walls) {
    const Vec2i windows(size.x / 1.9f, size.y / 2.4f);
    // The extra 0.4 of a step is the margin, 0.2 at each end. The first window's centre is thus
    // 0.2 + 0.5 = 0.7 of a step in, and the grid comes out symmetrical.
    const Vec2 step = Vec2(size) / (Vec2(windows) + 0.4f);
    Model face;
    face.Add(Panel({0.95f, 1.2f}, Palette::DistantGlass))
        .At({step.x * 0.7f - size.x / 2, step.y * 0.7f, size.z / 2 + 0.08f})
        .Repeated(windows.x, {step.x, 0, 0})
        .Repeated(windows.y, {0, step.y, 0});
    face.Add(Panel({size.x, 0.18f}, Palette::White))
        .At({0, step.y * 0.7f - 0.7f, size.z / 2 + 0.08f})
        .Repeated(windows.y, {0, step.y, 0});
    Model block;
    block.Add(std::move(face)).Glowing(0.3f);
    block.Add(Box(size)).At({0, size.y / 2, 0}).Painted(walls);
    block.Add(Box({size.x + 0.5f, 0.5f, size.z + 0.5f})).At({0, size.y, 0}).Painted(Palette::Lighter(walls, 0.6f));
    // Sits 0.05 above the parapet box and is half a metre smaller on each side, so the box shows
    // as a pale rim.
    block.Add(FlatPolygon(RoundedRectangle({size.x - 0.5f, size.z - 0.5f}, 0)))
        .At({0, size.y + 0.3f, 0})
        .Painted(Palette::Darker(walls, 0.15f));
    block.Add(Box({1.8f, 1, 1.6f})).At({size.x * 0.2f, size.y + 0.7f, 0}).Painted(Palette::White);
    return block;
}

} // namespace Pellbrook::Content::Props
