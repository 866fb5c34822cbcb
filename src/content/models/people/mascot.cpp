/*
 * Models a drop-shaped figure with a person's joints, so that its limbs and face can come from the
 * same functions as a person's. One surface, `onDrop`, gives the body its skin, the bow its place
 * and the face its ground, so a change to the outline moves all three together. The skeleton gets
 * its shoulders, face bearer and hand size before the `FigureModel` is made from it, because the
 * limbs are placed by that skeleton.
 */
#include "content/models/people/figures.h"

#include "content/models/people/body.h"
#include "content/models/people/face.h"
#include "engine/tween/curve.h"

namespace Pellbrook::Content::People {
namespace {

constexpr Color LimbColor = Color::Hex(0xFFB020);
// Goes into the skeleton's `HandSize`, by which `assemble` scales the wrists; the hands themselves
// are modelled at their usual size.
constexpr float GloveSize = 1.55f;
constexpr float BellyHeight = 0.78f;
constexpr float BellyRadius = 0.47f;
constexpr float TipHeight = 1.72f;
constexpr float Depth = 0.88f;
constexpr float FaceHeight = 0.95f;
constexpr float ShoulderHeight = 0.86f;

/// The drop's radius: a ball below its belly, drawn out to a point above.
float radiusAt(float height) {
    static const Curve upper{{BellyHeight, BellyRadius}, {1.02f, 0.415f},           {1.3f, 0.235f}, {1.55f, 0.085f},
                             {TipHeight, 0.012f},        {TipHeight + 0.1f, -0.03f}};
    const float below = BellyHeight - height;
    // Below the belly this is a circle: at height 0.53 it is sqrt(0.47² - 0.25²), about 0.40. The
    // `max` keeps rounding at the lowest point from putting a negative number under the root.
    return below > 0 ? std::sqrt(std::max(0.0f, BellyRadius * BellyRadius - below * below)) : upper.Evaluate(height);
}

Vec3 onDrop(float azimuth, float height) {
    const float radius = radiusAt(height);
    // Above 1.25 the drop leans towards +X by the square of the extra height, which comes to about
    // 0.13 at the tip.
    const float curl = std::max(0.0f, height - 1.25f);
    return {radius * std::sin(Radians(azimuth)) + curl * curl * 0.6f, height,
            radius * Depth * std::cos(Radians(azimuth))};
}

void addDrop(Model& body) {
    // `u` starts and ends at the back, which keeps the join out of sight. The middle row, v = 0.5,
    // lies at a height of about 0.74, still under the belly.
    const auto point = [](float u, float v) {
        // Rows crowd together at the round bottom.
        return onDrop(u * 360 - 180, Lerp(BellyHeight - BellyRadius, TipHeight, std::pow(v, 1.7f)));
    };
    body.Add(Patch(point, 32, 24, {0, BellyHeight, 0})).Painted(Finish{Palette::Amber, 0.7f, 0.3f, 0.2f});

    Model bow;
    bow.Add(Extrusion(RoundCorners({{0, 0}, {0.17f, -0.09f}, {0.17f, 0.09f}}, 0.04f, 2), 0.06f, 0.018f)).MirroredX();
    bow.Add(Sphere(0.044f)).At({0, 0, 0.012f});
    // Tilted to face a little downwards, as the surface does below the belly.
    body.Add(bow).At(onDrop(0, 0.53f) + Vec3(0, 0, 0.02f)).Turned({28, 0, 0}).Painted(Palette::Teal);
}

} // namespace

Figure ModelMascot(DetailLevel detail) {
    const Appearance mascot{.Skin = Palette::Amber,
                            .Hair{.Tint = Color::Hex(0xC8640F)},
                            .Shirt{LimbColor, Sleeves::Long},
                            .Legs{LegStyle::Trousers, LimbColor, Palette::Red},
                            .Gloves = Palette::White};
    // The arms start just outside the widest part of the belly, and the second argument moves the
    // shoulders from a person's height to the drop's.
    Skeleton skeleton = BodySkeleton(BellyRadius + 0.01f, ShoulderHeight - Measure::ShoulderHeight);
    skeleton.FaceBearer = Joint::Chest;
    skeleton.HandSize = GloveSize;
    FigureModel figure(skeleton, detail);
    addDrop(figure.On(Joint::Spine));
    AddLimbs(figure, mascot, 0.9f);
    for (const Side side : BothSides) {

        const Joint foot = OnSide(side, Joint::LeftFoot);
        // `AddLimbs` has already put an ordinary shoe on this joint; this larger one goes over it.
        figure.On(foot)
            .Add(Superellipsoid({0.098f, 0.085f, 0.165f}, 2.5f))
            .At(OnSide(side, {0.105f, 0.083f, 0.05f}))
            .Painted(Palette::Red)
            .Glossy(0.6f);
    }

    // Turns face places into drop places: one unit of y is 0.0072 of height. The blush at (38,
    // -21) thus lands at an azimuth of about 37 degrees and a height of 0.80.
    const Skull face([](Vec2 place) { return onDrop(place.x * 0.98f, FaceHeight + place.y * 0.0072f); },
                     {0, FaceHeight, 0});
    AddFace(figure, face, mascot);
    figure.On(Joint::Spine)
        .Add(face.Spot({38, -21}, Ellipse({7.5f, 4.5f}, 12), 0.003f))
        .Painted(Finish{Color::Hex(0xFF9440), 0.3f, 0.3f, 0})
        .MirroredX();
    return figure.Build();
}

} // namespace Pellbrook::Content::People
