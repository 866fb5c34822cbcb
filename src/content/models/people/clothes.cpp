/*
 * Dresses the trunk in a shirt, an optional layer over it, and either trousers' seat or a skirt.
 * Most pieces are cut from the trunk's own surface, by azimuth in degrees and by height, and
 * lifted a little off it, so they fit whatever build the trunk has. AddTrunk leads: it lets a
 * Tailor gather shirt, neckwear and layer in one model and then puts that on the spine, while
 * neck, seat and skirt go to joints of their own. The lifts decide what covers what, so they must
 * be kept in order.
 */
#include "content/models/people/body.h"

namespace Pellbrook::Content::People {
namespace {

constexpr float ShirtLift = 0.004f;
// Has to stay above the shirt's prints, which reach a lift of 0.008, or they would show through a
// jacket.
constexpr float LayerLift = 0.018f;

Trunk::Seam straight(float azimuth) {
    return [=](float) { return azimuth; };
}

/// Closed below `height`, and opening to `azimuth` at the shoulders.
Trunk::Seam vee(float height, float closed, float azimuth) {
    // With vee(0.72f, 0, 52), height 0.86 is halfway from 0.72 to 1, so the edge lies at azimuth
    // 26.
    return [=](float at) { return Lerp(closed, azimuth, InverseLerp(height, 1, at)); };
}

// Keeps references to the model and the trunk, so both must outlive it.
class Tailor {
public:
    Tailor(Model& model, const Trunk& trunk) : _model(model), _trunk(trunk) {}

    void Shirt(const People::Shirt& shirt) {
        // Tucked in below the hem, so that no gap opens when the trunk bends.
        const auto tuck = [&](float u, float v) {
            // As v runs from 0 to 1 the cloth drops 0.02 below the hem and goes from 0.004 outside
            // the trunk to 0.046 inside it.
            return _trunk.At({u * 360 - 180, Trunk::Hem - 0.02f * v}, ShirtLift - 0.05f * v);
        };
        cloth(Patch(tuck, 24, 1, {0, Trunk::Top, 0}), Palette::Darker(shirt.Tint, 0.15f));
        if (shirt.Print == Print::Stripes) {
            stripes(shirt);
        } else {
            band(Trunk::Hem, Trunk::Top, ShirtLift, shirt.Tint);
            print(shirt);
        }
    }

    void Layer(const People::Layer& layer) {
        using enum LayerStyle;
        switch (layer.Style) {
        case None:
            return;
        case Jacket:
            return jacket(layer.Tint);
        case Cardigan:
            return cardigan(layer.Tint);
        case Waistcoat:
            return waistcoat(layer.Tint);
        case SafetyVest:
            return safetyVest(layer.Tint);
        case Hoodie:
            return hoodie(layer.Tint);
        case Overalls:
            return overalls(layer.Tint);
        case Apron:
            return apron(layer.Tint);
        case DutyBelt:
            return dutyBelt(layer.Tint);
        }
    }

private:
    Piece& cloth(Shape shape, Color color) { return _model.Add(std::move(shape)).Painted(ClothFinish(color)); }
    Piece& band(float bottom, float top, float lift, Color color) {
        return cloth(_trunk.Band(bottom, top, lift), color);
    }

    /// Something small and flat, pinned on.
    Piece& pin(Shape shape, Vec2 place, float lift, Color color) {
        // The shape is modelled about the origin; this moves it onto the trunk and turns it to
        // face outwards there.
        return cloth(std::move(shape), color).At(_trunk.At(place, lift)).Rotated(_trunk.Facing(place)).CloseUpOnly();
    }

    void buttons(float azimuth, std::initializer_list<float> heights, Color color) {
        for (const float height : heights) {
            pin(Ellipsoid({0.014f, 0.014f, 0.008f}), {azimuth, height}, LayerLift, color).Glossy(0.6f);
        }
    }

    void stripes(const People::Shirt& shirt) {
        constexpr int Count = 7;
        constexpr float Height = 0.048f;
        for (int i = 0; i < Count; ++i) {
            const float bottom = Trunk::Hem + Height * static_cast<float>(i);
            // The last stripe runs on to the top, so rounding or a longer trunk leaves no bare
            // strip. Seven is odd, so the first and the last stripe both have the shirt's tint.
            band(bottom, i + 1 < Count ? bottom + Height : Trunk::Top, ShirtLift, i % 2 == 0 ? shirt.Tint : shirt.Ink);
        }
    }

    void dots(Color color) {
        for (int row = 0; row < 4; ++row) {
            for (int i = 0; i < 9; ++i) {
                // Nine dots 40 degrees apart go once around; each row is shifted by 20, half a
                // gap, so the rows are staggered.
                const Vec2 place{40 * i + 20 * row, 0.67f + 0.082f * static_cast<float>(row)};
                pin(TwoSided(Polygon(Circle(0.019f, 8))), place, ShirtLift + 0.002f, color);
            }
        }
    }

    void print(const People::Shirt& shirt) {
        const float over = ShirtLift + 0.004f;
        const Vec2 chest{0, 0.82f};
        if (shirt.Print == Print::Dots) {
            dots(shirt.Ink);
        } else if (shirt.Print == Print::Band) {
            band(0.79f, 0.855f, over, shirt.Ink);
        } else if (shirt.Print == Print::Star) {
            pin(Extrusion(Star(0.075f, 0.038f), 0.03f, 0.004f), chest, -0.002f, shirt.Ink);
        } else if (shirt.Print == Print::Heart) {
            pin(Extrusion(Heart(0.13f), 0.03f, 0.004f), chest, -0.002f, shirt.Ink);
        } else if (shirt.Print == Print::Livery) {
            band(0.7f, 0.76f, over, shirt.Ink);
            // Can share its lift with the band below, because the two meet at 0.76 and do not
            // overlap.
            band(0.76f, 0.785f, over, Palette::Yellow);
            pin(Plate({0.075f, 0.042f}, 0.012f, 0.014f), {-32, 0.865f}, over, Palette::White);
        }
    }

    void coat(float bottom, Color color, const Trunk::Seam& opening) {
        cloth(_trunk.OpenBand(bottom, Trunk::Top - 0.012f, LayerLift, opening), color);
    }

    void jacket(Color color) {
        // Closed in front up to 0.72, which is why both buttons sit below that height.
        coat(0.575f, color, vee(0.72f, 0, 52));
        const Outline lapel{{-0.002f, -0.125f}, {0.075f, 0.035f}, {0.052f, 0.06f}, {0.06f, 0.095f}, {0.024f, 0.11f}};
        pin(Extrusion(lapel, 0.018f, 0.005f), {16, 0.85f}, LayerLift + 0.004f, Palette::Darker(color, 0.16f))
            .MirroredX();
        pin(Plate({0.07f, 0.02f}, 0.008f, 0.016f), {44, 0.68f}, LayerLift, Palette::Darker(color, 0.16f)).MirroredX();
        buttons(10, {0.65f, 0.71f}, Palette::Gold);
    }

    void cardigan(Color color) {
        coat(0.58f, color, vee(0.58f, 16, 44));
        // The trim follows the opening by hand: at height 0.8 the edge lies at 16 + 28 * 0.22 /
        // 0.42 = 30.7 degrees and the cord at 29. Change the two together.
        cloth(_trunk.Cord({{17, 0.59f}, {29, 0.8f}, {42, 0.96f}, {66, 1.005f}}, 0.014f, LayerLift - 0.006f),
              Palette::Lighter(color, 0.25f))
            .MirroredX()
            .CloseUpOnly();
        buttons(37, {0.66f, 0.73f}, Palette::Cream);
    }

    void waistcoat(Color color) {
        coat(0.6f, color, vee(0.79f, 0, 48));
        buttons(0, {0.65f, 0.705f, 0.76f}, Palette::Gold);
        pin(Extrusion(Star(0.036f, 0.019f), 0.012f, 0.003f), {-42, 0.84f}, LayerLift + 0.003f, Palette::Gold)
            .Glowing(0.3f);
    }

    void safetyVest(Color color) {
        coat(0.6f, color, vee(0.76f, 4, 50));
        // Starts at 6 degrees, just behind the vest's own edge, which is at 4 up to height 0.76.
        cloth(_trunk.OpenBand(0.68f, 0.735f, LayerLift + 0.005f, straight(6)), Palette::Cream).Glowing(0.4f);
        cloth(_trunk.Cord({{38, 0.74f}, {44, 0.88f}, {66, 0.985f}}, 0.017f, LayerLift - 0.006f), Palette::Cream)
            .MirroredX()
            .Glowing(0.4f)
            .CloseUpOnly();
    }

    void hoodie(Color color) {
        // Goes all the way round up to the top, since AddTrunk puts no shirt beneath a hoodie.
        band(0.6f, Trunk::Top, LayerLift, color);
        band(0.575f, 0.61f, LayerLift - 0.006f, Palette::Darker(color, 0.14f));
        // The pocket narrows upwards from 40 degrees to about 26. The -14 belongs to height 1 and
        // merely sets the slope, as the panel ends at 0.75.
        cloth(_trunk.Panel(0.64f, 0.75f, LayerLift + 0.006f, vee(0.66f, 40, -14)), Palette::Darker(color, 0.12f))
            .CloseUpOnly();
        cloth(_trunk.Cord({{0, 0.95f}, {55, 0.985f}, {120, 0.99f}, {180, 0.97f}}, 0.04f, LayerLift + 0.01f),
              Palette::Lighter(color, 0.14f))
            .MirroredX();
        cloth(Ellipsoid({0.135f, 0.095f, 0.06f}), color).At(_trunk.At({180, 0.92f}, 0.035f)).CloseUpOnly();
        cloth(_trunk.Cord({{15, 0.93f}, {16, 0.82f}}, 0.008f, LayerLift + 0.008f), Palette::White)
            .MirroredX()
            .CloseUpOnly();
    }

    void straps(Color color) {
        // Runs from the chest over the shoulder and down the back; overalls and apron share it, so
        // their bibs must reach up to about 0.86.
        cloth(_trunk.Cord({{27, 0.86f}, {40, 0.97f}, {90, 1.0f}, {140, 0.97f}, {160, 0.72f}}, 0.017f, 0.008f), color)
            .MirroredX();
    }

    void overalls(Color color) {
        band(0.6f, 0.73f, 0.01f, color);
        cloth(_trunk.Panel(0.72f, 0.88f, 0.014f, straight(35)), color);
        pin(Plate({0.09f, 0.065f}, 0.018f, 0.016f), {0, 0.785f}, 0.014f, Palette::Lighter(color, 0.25f));
        straps(color);
        buttons(27, {0.862f}, Palette::Gold);
        buttons(-27, {0.862f}, Palette::Gold);
    }

    void apron(Color color) {
        // The edge stays at 62 degrees up to height 0.7 and draws in to 33 at 0.82, which makes a
        // wide skirt below a narrow bib.
        cloth(_trunk.Panel(0.56f, 0.89f, 0.016f,
                           [](float height) { return Lerp(62.0f, 33.0f, SmoothStep(0.7f, 0.82f, height)); }),
              color);
        // Lies lower than the panel's 0.016, so the tie disappears beneath it in front.
        band(0.7f, 0.725f, 0.01f, color);
        pin(Plate({0.12f, 0.07f}, 0.022f, 0.02f), {0, 0.66f}, 0.014f, Palette::Darker(color, 0.14f));
        straps(color);
    }

    void dutyBelt(Color color) {
        band(0.6f, 0.66f, 0.012f, color);
        pin(Plate({0.07f, 0.058f}, 0.012f, 0.02f), {0, 0.63f}, 0.014f, Palette::Gold).Glossy();
        pin(RoundedBox({0.065f, 0.08f, 0.04f}, 0.014f), {50, 0.62f}, 0.022f, color).MirroredX();
        pin(Extrusion(Star(0.042f, 0.023f), 0.014f, 0.003f), {-36, 0.85f}, 0.01f, Palette::Gold).Glowing(0.35f);
        pin(Plate({0.07f, 0.022f}, 0.008f, 0.016f), {36, 0.85f}, 0.008f, Palette::Navy);
    }

    Model& _model;
    const Trunk& _trunk;
};

void addSkirt(FigureModel& figure, const Trunk& trunk, Color color) {
    constexpr float Waist = 0.65f;
    constexpr float Widest = 0.59f;
    constexpr float Hem = 0.37f;
    const auto point = [&](float u, float v) {
        const float azimuth = u * 360 - 180;
        const float height = Lerp(Waist, Hem, v);
        // The root makes the skirt spread quickly below the waist. It starts 0.008 inside the
        // trunk and ends 0.067 outside it, give or take 0.007 for eight folds; 32 columns leave
        // four to a fold.
        const float flare = -0.008f + std::sqrt(v) * (0.075f + 0.007f * std::cos(Radians(azimuth * 8)));
        // Below the widest place the outline is no longer taken from the trunk at that height, so
        // the cloth hangs straight down from the hips instead of following them inwards.
        const Vec3 around = trunk.At({azimuth, std::max(height, Widest)}, flare);
        return Vec3(around.x, height, around.z);
    };
    Model& skirt = figure.On(Joint::Skirt);
    skirt.Add(Patch(point, 32, 6, {0, Widest, 0})).Painted(ClothFinish(color)).Shaded(0.14f);
    // Closes the skirt from below, from the hem up to a point on the axis at 0.45, so that one
    // can't look up into a hollow shell.
    const auto lining = [&](float u, float v) { return Lerp(point(u, 1), Vec3(0, Hem + 0.08f, 0), v); };
    skirt.Add(Patch(lining, 32, 1, {0, Waist, 0})).Painted(ClothFinish(Palette::Darker(color, 0.3f))).CloseUpOnly();
}

} // namespace

void AddTrunk(FigureModel& figure, const Trunk& trunk, const Appearance& who) {
    figure.On(Joint::Neck)
        .Add(Cylinder(0.068f, 0.14f))
        .At(figure.Bones.Positions[Joint::Neck] + Axis::Up * 0.04f)
        .Painted(SkinFinish(who.Skin));

    Model model;
    Tailor tailor(model, trunk);
    if (who.Legs.Style == LegStyle::Skirt) {
        addSkirt(figure, trunk, who.Legs.Tint);
    } else {
        figure.On(Joint::Hips).Add(trunk.Seat()).Painted(ClothFinish(who.Legs.Tint));
    }
    // A hoodie covers the whole trunk, so shirt and neckwear are left out beneath it.
    if (who.Layer.Style != LayerStyle::Hoodie) {
        tailor.Shirt(who.Shirt);
        AddNeckwear(model, trunk, who);
    }
    tailor.Layer(who.Layer);
    figure.Occluded(Joint::Spine).Add(model);
}

} // namespace Pellbrook::Content::People
