/*
 * Builds both arms and both legs of a figure, with hands and shoes, and hangs each piece on the
 * joint that moves it. `AddLimbs` takes one side at a time; the arm and leg functions choose sizes
 * and cloth from the `Appearance` and pass them to a `LimbDresser`, which turns them into tapered
 * shapes at the skeleton's joint positions. Joints and offsets are written for the left side and
 * go through `OnSide`, so a change to one hand changes both. The skeleton in the `FigureModel`
 * must have its final positions before this runs, since lengths and places are read from it.
 */
#include "content/models/people/body.h"

#include "content/models/people/pose_solver.h"

namespace Pellbrook::Content::People {
namespace {

/// The radii of a limb at its top, its middle joint and its end.
struct Girths {
    float Top;
    float Middle;
    float End;
};

/// A tapering length of limb that hangs from a ball. Where two meet, the ball of the lower lies exactly in the round
/// end of the upper, so the joint shows no seam however it bends.
Shape limbShape(float length, float topRadius, float endRadius, bool isEndRound, bool isCloseUp) {
    const int steps = isCloseUp ? 4 : 1;
    // A round end is a quarter circle about the next joint. A flat one, for a hem or a wrist,
    // merely turns in to 0.8 of its radius over the last 0.01.
    const Outline end = isEndRound ? Arc({0, -length}, endRadius, 0, -90, steps)
                                   : Outline{{endRadius, -length + 0.01f}, {endRadius * 0.8f, -length}};
    const Shape turned = Lathe(Joined({Arc(Vec2(0), topRadius, 90, 0, isCloseUp ? 4 : 2), end}), 100, 16);
    const float lowestCentre = isEndRound ? -length : -length + 0.02f;
    return {[=](float detail) {
        Mesh mesh = turned.Tessellate(detail);
        // Normals that point straight away from the bone are the same on both sides of a joint.
        for (Vertex& vertex : mesh.Vertices) {
            // The centre is the nearest point on the bone, so the taper does not tilt the normal.
            // With a round end, a vertex at y = -0.1 on a limb 0.25 long is measured from (0,
            // -0.1, 0) and points level; one at y = 0.03, on the ball, is measured from the joint
            // itself.
            vertex.Normal = Normalized(vertex.Position - Axis::Up * std::clamp(vertex.Position.y, lowestCentre, 0.0f));
        }
        return mesh;
    }};
}

/// Dresses the two bones of one limb.
class LimbDresser {
public:
    LimbDresser(FigureModel& figure, Joint upper, Joint lower, float lowerLength, float girth)
        : _figure(figure), _upper(upper), _lower(lower), _lowerLength(lowerLength), _girth(girth) {}

    // `radii.Middle` goes to the end of the upper shape and to the top of the lower one; different
    // values there would open a step at the elbow or knee. `shortBy` is taken off the lower shape
    // alone, so that a sleeve can stop before the wrist.
    void Whole(const Girths& radii, const Finish& finish, float shortBy = 0) {
        const float upperLength = glm::distance(at(_upper), at(_lower));
        add(_upper, limbShape(upperLength, radii.Top * _girth, radii.Middle * _girth, true, _figure.IsCloseUp()),
            finish);
        add(_lower,
            limbShape(_lowerLength - shortBy, radii.Middle * _girth, radii.End * _girth, false, _figure.IsCloseUp()),
            finish);
    }

    /// A short sleeve, or one leg of a pair of shorts.
    void Stub(float length, float radius, Color color) {
        add(_upper, limbShape(length, radius * _girth * 0.9f, radius * _girth, false, _figure.IsCloseUp()),
            ClothFinish(color));
    }

    /// A cuff, a sock or a stripe, `down` from its joint.
    void Ring(Joint joint, float down, float radius, float height, Color color) {
        add(joint, Cylinder(radius * _girth, height), ClothFinish(color)).At(at(joint) - Axis::Up * down).CloseUpOnly();
    }

private:
    Vec3 at(Joint joint) const { return _figure.Bones.Positions[joint]; }

    Piece& add(Joint joint, Shape shape, const Finish& finish) {
        return _figure.On(joint).Add(std::move(shape)).At(at(joint)).Painted(finish);
    }

    FigureModel& _figure;
    Joint _upper;
    Joint _lower;
    // Given by the caller, as `Whole` measures just the upper bone from the skeleton.
    float _lowerLength;
    // Multiplies radii, never lengths, so a stouter limb still ends at its joints.
    float _girth;
};

void addHand(FigureModel& figure, Side side, const Finish& finish) {
    const auto joint = [side](Joint left) { return OnSide(side, left); };
    const auto at = [&](Joint left, Vec3 offset) { return figure.Bones.Positions[joint(left)] + OnSide(side, offset); };
    Model& palm = figure.On(joint(Joint::LeftWrist));
    palm.Add(Superellipsoid({0.034f, 0.058f, 0.055f}, 2.5f)).At(at(Joint::LeftWrist, {0, -0.046f, 0})).Painted(finish);
    // The plain version puts all fingers into one ellipsoid and leaves the index and thumb joints
    // without a piece from here.
    if (!figure.IsCloseUp()) {
        figure.On(joint(Joint::LeftFingers))
            .Add(Ellipsoid({0.028f, 0.048f, 0.05f}))
            .At(at(Joint::LeftFingers, {0, -0.014f, 0.016f}))
            .Painted(finish);
        return;
    }

    // `z` is the finger's place across the palm and `fan` how far its tip strays from there. The
    // index, 0.056 long with a fan of 0.007, passes through y = -0.0336, z = 0.0042 and ends at y
    // = -0.056, z = 0.007, its tip also moved by 0.012 in x.
    const auto finger = [&](Joint left, float z, float length, float fan) {
        const Path line{at(left, {0, 0, z}), at(left, {0, -length * 0.6f, z + fan * 0.6f}),
                        at(left, {-0.012f, -length, z + fan})};
        figure.On(joint(left)).Add(Tube(line, 0.0205f, 0.018f)).Painted(finish);
    };
    finger(Joint::LeftIndex, 0, 0.056f, 0.007f);
    // These two share a joint and so bend as one.
    finger(Joint::LeftFingers, 0.016f, 0.06f, 0);
    finger(Joint::LeftFingers, -0.017f, 0.048f, -0.007f);
    figure.On(joint(Joint::LeftThumb))
        .Add(Tube({at(Joint::LeftThumb, Vec3(0)), at(Joint::LeftThumb, ModelledThumb * 0.06f)}, 0.025f, 0.019f))
        .Painted(finish);
}

void addArm(FigureModel& figure, Side side, const Appearance& who, float girth) {
    const Joint upper = OnSide(side, Joint::LeftArm);
    const Joint lower = OnSide(side, Joint::LeftForearm);
    LimbDresser arm(figure, upper, lower, Measure::Forearm + 0.012f, girth);

    const LayerStyle layer = who.Layer.Style;
    // These layers have sleeves of their own, which hide the shirt's, whatever its length. With
    // any other layer the shirt's sleeves show.
    const bool isCoat = layer == LayerStyle::Jacket || layer == LayerStyle::Cardigan || layer == LayerStyle::Hoodie;
    const Color sleeve = isCoat ? who.Layer.Tint : who.Shirt.Tint;
    const bool isLong = isCoat || who.Shirt.Sleeves == Sleeves::Long;
    if (isLong) {
        arm.Whole({0.059f, 0.058f, 0.054f}, ClothFinish(sleeve), 0.034f);
        // Under a jacket it is the shirt that peeks out at the wrist; otherwise the cuff is a
        // darker band of the sleeve's own cloth. At 0.045 it is narrower than the sleeve's end of
        // 0.054.
        const Color cuff = layer == LayerStyle::Jacket ? who.Shirt.Tint : Palette::Darker(sleeve, 0.14f);
        arm.Ring(lower, Measure::Forearm - 0.014f, 0.045f, 0.04f, cuff);
    } else {
        arm.Whole({0.051f, 0.049f, 0.04f}, SkinFinish(who.Skin));
        arm.Stub(0.115f, 0.065f, sleeve);
    }
    // The rings are slightly wider than the sleeve where they sit, 0.061 over at most 0.059 on the
    // upper arm, or the cloth would swallow them.
    if (!isCoat && isLong && who.Shirt.Print == Print::Stripes) {
        arm.Ring(upper, 0.03f, 0.061f, 0.044f, who.Shirt.Ink);
        arm.Ring(upper, 0.12f, 0.061f, 0.044f, who.Shirt.Ink);
        arm.Ring(lower, 0.075f, 0.058f, 0.044f, who.Shirt.Ink);
    }
    addHand(figure, side, who.Gloves ? ClothFinish(*who.Gloves) : SkinFinish(who.Skin));
}

Model shoe(Color color) {
    Model model;
    // A white shoe gets a tan sole, as cream would hardly stand out against it.
    const Color sole = color == Palette::White ? Color::Hex(0xD9C7B0) : Palette::Cream;
    model.Add(Superellipsoid({0.066f, 0.056f, 0.118f}, 2.5f)).At({0, 0.058f, 0.038f}).Painted(color).Glossy(0.3f);
    model.Add(RoundedBox({0.138f, 0.032f, 0.244f}, 0.012f, 0.064f)).At({0, 0.016f, 0.038f}).Painted(sole).CloseUpOnly();
    return model;
}

void addLeg(FigureModel& figure, Side side, const Appearance& who, float girth) {
    const Joint shin = OnSide(side, Joint::LeftShin);
    // The root softens the build's effect on the legs: a girth of 1.2 makes arms 20% thicker but
    // legs only about 10%.
    LimbDresser leg(figure, OnSide(side, Joint::LeftThigh), shin, Measure::Shin + 0.012f, std::sqrt(girth));
    if (who.Legs.Style == LegStyle::Trousers) {
        leg.Whole({0.088f, 0.073f, 0.063f}, ClothFinish(who.Legs.Tint));
    } else {
        leg.Whole({0.07f, 0.057f, 0.044f}, SkinFinish(who.Skin));
        // Under a skirt this is what drapes the lap when its wearer sits.
        leg.Stub(0.17f, 0.09f, who.Legs.Tint);
    }
    if (who.Legs.Style == LegStyle::Shorts) {
        leg.Ring(shin, Measure::Shin - 0.03f, 0.053f, 0.07f, Palette::White);
    }
    const Vec3 knee = figure.Bones.Positions[shin];
    // The shoe is modelled with its heights counted from the ground, so it takes x from the knee
    // but stays at y = 0.
    figure.On(OnSide(side, Joint::LeftFoot)).Add(shoe(who.Legs.Shoes)).At({knee.x, 0, 0});
}

} // namespace

void AddLimbs(FigureModel& figure, const Appearance& who, float girth) {
    for (const Side side : BothSides) {
        addArm(figure, side, who, girth);
        addLeg(figure, side, who, girth);
    }
}

} // namespace Pellbrook::Content::People
