/*
 * Builds the parts of the cabin from one list of panes. wallOf settles which panes hold glass and
 * in what order, and wallSkin joins their frames and the blank panes to the four corner posts. The
 * shell, lining, seals and windows are made from these, so they line up. Some shapes are
 * tessellated later and keep the recipe's address, so the recipe must live until the model is
 * built.
 */
#include "content/models/vehicles/cabin.h"

#include "content/models/vehicles/cabin_surface.h"
#include "content/models/vehicles/finishes.h"

namespace Pellbrook::Content::Vehicles {
namespace {

constexpr float WallThickness = 0.035f;

struct Wall {
    std::vector<Pane> Glazed; ///< The windshield first, then the driver's window.
    std::vector<Pane> Blank;
};

Wall wallOf(const CarRecipe& car) {
    Wall wall{.Glazed = {Windshield(car)}};
    // ClearWindows picks panes by place, so this order matters. The left side comes first, front
    // to back: with one pillar and a glazed rear, 0 is the windshield, 1 and 2 the left, 3 and 4
    // the right, 5 the rear window. A panelled rear needs a pillar, or the driver's window would
    // be the pane taken off here.
    for (const float side : {-1.0f, 1.0f}) {
        std::vector<Pane> panes = SidePanes(car, side);
        if (car.Cabin.PanelledRear) {
            wall.Blank.push_back(panes.back());
            panes.pop_back();
        }
        wall.Glazed.insert(wall.Glazed.end(), panes.begin(), panes.end());
    }
    wall.Glazed.push_back(RearWindow(car));
    return wall;
}

Mesh post(const CarRecipe& car, bool front, float detail) {
    constexpr float Step = 0.01f;
    const CabinSurface cabin(car);
    const int steps = SegmentCount(5, detail, 2);
    Mesh mesh;
    // The panes are cut at the same rises, which keeps the seam between post and frame closed.
    for (const float rise : cabin.Rises()) {
        for (int step = 0; step <= steps; ++step) {
            const float turn = static_cast<float>(step) / static_cast<float>(steps);
            const Vec3 round = cabin.OnPost(front, turn + Step, rise) - cabin.OnPost(front, turn - Step, rise);
            const Vec3 up = cabin.OnPost(front, turn, rise + Step) - cabin.OnPost(front, turn, rise - Step);
            // From side to end, the turn runs one way round at the front and the other way at the
            // rear, so the cross product points inwards at the rear and is turned over.
            const Vec3 normal = Normalized(glm::cross(up, round)) * (front ? 1.0f : -1.0f);
            mesh.Vertices.push_back({.Position = cabin.OnPost(front, turn, rise), .Normal = normal});
        }
    }
    StitchRows(mesh, 0, cabin.Rises().size(), steps + 1, false);
    WindToNormals(mesh);
    return mesh;
}

Mesh wallSkin(const CarRecipe& car, float detail) {
    Mesh mesh;
    for (const bool front : {true, false}) {
        const Mesh right = post(car, front, detail);
        Append(mesh, right);
        Append(mesh, right, ComposeMatrix(Vec3(0), {}, {-1, 1, 1}));
    }
    const Wall wall = wallOf(car);
    for (const Pane& pane : wall.Glazed) {
        Append(mesh, pane.Frame(detail));
    }
    for (const Pane& pane : wall.Blank) {
        Append(mesh, pane.Blank());
    }
    return mesh;
}

/// A dome with a small gutter.
Shape roof(const CarRecipe& car) {
    return {[car = &car](float detail) {
        const Rect plan = CabinSurface(*car).PlanAt(1);
        const float rise = car->Cabin.RoofRise;
        // As (inset, share of the rise).
        const Outline fine{{0.03f, -0.06f}, {-0.016f, -0.06f}, {-0.024f, 0.08f}, {-0.008f, 0.3f},
                           {0.035f, 0.56f}, {0.11f, 0.77f},    {0.24f, 0.92f},   {0.42f, 1}};
        const Outline coarse{{-0.02f, -0.06f}, {0, 0.4f}, {0.11f, 0.8f}, {0.42f, 1}};
        std::vector<Path> rings;
        for (const Vec2& step : detail < 0.75f ? coarse : fine) {
            const float radius = car->Cabin.CornerRadius + std::abs(step.x) * 0.3f;
            // The inset counts on both sides: the last, 0.42, takes off 0.84, so the plan must be
            // wider and longer than that. A negative one overhangs the eaves.
            const Outline ring = RoundedRectangle(plan.Size() - 2 * step.x, radius, SegmentCount(5, detail, 2));
            rings.push_back(Flat(Shifted(ring, plan.Center()), car->Cabin.EavesHeight + rise * step.y));
        }
        return Loft(std::move(rings), 60).Tessellate(detail);
    }};
}

void addClearPane(Model& model, const Pane& pane, bool dirty) {
    const Finish clear{.Tint = Palette::Glass.WithAlpha(0.2f), .Gloss = 0.6f, .SelfLight = 0.9f, .Shade = 0};
    const Finish dusty{.Tint = Color::Hex(0xC9A877, 0.28f), .Gloss = 0.1f, .SelfLight = 0.4f, .Shade = 0.4f};
    const Finish glint{.Tint = Colors::White.WithAlpha(0.24f), .Gloss = 0, .SelfLight = 0.8f, .Shade = 0};
    model.Add(FixedShape(pane.Glass(1))).Painted(dirty ? dusty : clear);
    if (!dirty) {
        model.Add(FixedShape(pane.Streak(0.14f, 0.1f))).Painted(glint);
        model.Add(FixedShape(pane.Streak(0.28f, 0.03f))).Painted(glint);
    }
}

} // namespace

Model CabinShell(const CarLook& look) {
    const CarRecipe& car = look.Recipe();
    Color posts = look.Body == CarBody::Van ? look.Accent : look.Paint;
    Color top = look.Body == CarBody::Muscle || look.Body == CarBody::Ambulance ? look.Paint : look.Accent;
    // Comes last because it overrules both choices above, whatever the look's colors.
    if (look.Body == CarBody::Police) {
        posts = top = Palette::VehicleWhite;
    }
    Model model;
    // Keeps the recipe's address and not the look, which may be a temporary.
    model.Add(Shape{[car = &car](float detail) { return wallSkin(*car, detail); }})
        .Painted(Finishes::Paint(posts, 0.04f));
    model.Add(roof(car)).Painted(Finishes::Paint(top, 0.08f));
    return model;
}

Model WindowSeals(const CarRecipe& car) {
    Model model;
    for (const Pane& pane : wallOf(car).Glazed) {
        // Copies the pane, because the list it comes from is gone after the loop.
        model.Add(Shape{[pane](float detail) { return pane.Seal(detail); }}).Painted(Finishes::Rubber).Glossy(0.4f);
    }
    return model;
}

Model CabinLining(const CarRecipe& car) {
    const Finish cloth = Finishes::Upholstery(Color::Hex(0x7F96D6));
    Mesh lining = wallSkin(car, 1);
    FlipFaces(lining);
    for (Vertex& vertex : lining.Vertices) {
        // The lining has to move into the cabin, so this relies on FlipFaces having turned the
        // normals inwards too.
        vertex.Position += vertex.Normal * WallThickness;
    }
    const Rect eaves = CabinSurface(car).PlanAt(1);
    Model model;
    model.Add(FixedShape(std::move(lining))).Painted(cloth);
    // The ceiling, 0.01 in from the eaves on each side and 0.014 below them, closes the lining at
    // the top.
    model.Add(Polygon(RoundedRectangle(eaves.Size() - 0.02f, car.Cabin.CornerRadius)))
        .Turned({-90, 0, 0})
        .At({0, car.Cabin.EavesHeight - 0.014f, eaves.Center().y})
        .Painted(cloth);
    return model;
}

Model ClearWindows(const CarLook& look, bool withWindshield, bool driverWindowOpen) {
    const std::vector<Pane> panes = wallOf(look.Recipe()).Glazed;
    Model model;
    for (std::size_t i = 0; i < panes.size(); ++i) {
        // Places 0 and 1 are the windshield and the driver's window in wallOf's order; the other
        // panes are kept whatever the options.
        if ((i != 0 || withWindshield) && (i != 1 || !driverWindowOpen)) {
            addClearPane(model, panes[i], look.Dirty);
        }
    }
    return model;
}

Model ClearWindshield(const CarLook& look) {
    Model model;
    addClearPane(model, Windshield(look.Recipe()), look.Dirty);
    return model;
}

Model OpaqueWindows(const CarRecipe& car) {
    Model model;
    for (const Pane& pane : wallOf(car).Glazed) {
        model.Add(Shape{[pane](float detail) { return pane.Glass(detail); }})
            .Painted({.Tint = Palette::DistantGlass, .Gloss = 0.6f, .SelfLight = 0.15f, .Shade = 0.65f});
        // The streak sits 0.006 in front of the glass, so the two don't fight for the same depth.
        model.Add(FixedShape(pane.Streak(0.2f, 0.12f)))
            .Painted(Palette::Lighter(Palette::DistantGlass, 0.45f))
            .Shaded(0.5f);
    }
    return model;
}

} // namespace Pellbrook::Content::Vehicles
