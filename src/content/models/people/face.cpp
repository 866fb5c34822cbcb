/*
 * Paints eyes, brows and mouths as thin coats on the skull, at places given in degrees. AddFace
 * sets the eyes' joints, runs one FacePainter for each side and then adds the mouths, which lie
 * across the middle. Different expressions go to different joints, so a pose can swap them without
 * a new mesh. What overlaps is kept apart by its lift, counted in coats above a base. Outlines are
 * worked out for the right side and mirrored last.
 */
#include "content/models/people/face.h"

namespace Pellbrook::Content::People {
namespace {

constexpr Finish Lash{Color::Hex(0x33202E), 0, 0, 0};
constexpr Finish EyeWhite{Colors::White, 0, 0.6f, 0};
constexpr Finish Glint{Colors::White, 0, 1, 0};
constexpr Finish Throat{Color::Hex(0x7E2233), 0, 0.1f, 0};
constexpr Finish Tongue{Color::Hex(0xFF7C84), 0, 0.25f, 0};

/// The gap between two coats of paint, in metres.
constexpr float Coat = 0.0016f;
constexpr float MouthElevation = -29;

/// Degrees on the skull.
struct EyeCut {
    Vec2 Radii;
    float Lid;   ///< The upper lid cuts the eye off at this height.
    float Slant; ///< How the lid climbs towards the temple.
};

EyeCut cutOf(EyeShape shape) {
    switch (shape) {
    case EyeShape::Almond:
        return {{12.4f, 12}, 10, 0.13f};
    case EyeShape::Narrow:
        return {{11.8f, 10}, 8.2f, 0.03f};
    case EyeShape::Sleepy:
        return {{11.8f, 12}, 6.4f, -0.1f};
    case EyeShape::Bead:
    // Twinkling eyes are drawn as arcs, so of this cut they use just the lid, which sets the
    // height of the brow.
    case EyeShape::Twinkling:
        return {{5.6f, 8}, 8, 0};
    case EyeShape::Round:
        break;
    }
    // The lid is as high as the eye, so it cuts nothing off at the middle.
    return {{11.8f, 12.8f}, 12.8f, 0};
}

/// Paints one side of a face; places and outlines are given for the right side.
class FacePainter {
public:
    // A mask raises the base from 0.002 to 0.011, so that the paint lies over the mask rather than
    // under it.
    FacePainter(FigureModel& figure, const Skull& skull, const Appearance& who, Side side)
        : _figure(figure),
          _skull(skull),
          _who(who),
          _side(side),
          _cut(cutOf(who.Face.Eyes)),
          _base(who.Face.Eyewear == Eyewear::Mask ? 0.011f : 0.002f) {}

    void Eye() {
        happyEye(Joint::HappyEyes);
        if (_who.Face.Eyes == EyeShape::Twinkling) {
            happyEye(Joint::Eyes);
        } else if (_who.Face.Eyes == EyeShape::Bead || (!_figure.IsCloseUp() && !isMasked())) {
            beadEye();
        } else {
            eyeball();
            lid();
        }
    }

    void Brow() {
        const BrowShape shape = _who.Face.Brows;
        const float radius = shape == BrowShape::Fine ? 0.0085f : shape == BrowShape::Plain ? 0.013f : 0.02f;
        const float arch = shape == BrowShape::Fine ? 2.4f : 1.5f;
        // The brow follows half the lid's height: 20.9 degrees above the eye's middle for a round
        // eye, 17.7 for a sleepy one.
        const Vec2 middle = EyePlace + Vec2(0, isMasked() ? 22 : _cut.Lid * 0.5f + 14.5f);
        const Joint joint = OnSide(_side, Joint::LeftBrow);
        const Vec3 at = _skull.At(sided(middle));
        // Keeps the depth of the skull's middle, so that turning the joint slides the brow over
        // the forehead.
        _figure.Bones.Positions[joint] = {at.x, at.y, _skull.Center().z};
        stroke(joint, middle, {{-7.5f, -0.3f}, {0, arch}, {8.5f, -1.4f}}, radius, radius * 0.65f, _base + 0.003f)
            .Painted(Finish{Palette::Darker(_who.Hair.Tint, 0.22f), 0, 0, 0});
    }

private:
    bool isMasked() const { return _who.Face.Eyewear == Eyewear::Mask; }
    Vec2 sided(Vec2 place) const { return {place.x * Outward(_side), place.y}; }

    // Takes the outline by value because it rewrites the places; the caller's stays unmirrored.
    Piece& stroke(Joint joint, Vec2 middle, Outline line, float startRadius, float endRadius, float lift) {
        for (Vec2& place : line) {
            place = sided(middle + place);
        }
        return _figure.On(joint).Add(_skull.Stroke(line, startRadius, endRadius, lift));
    }

    /// Brings a place, measured from the eye's middle, inside the eye and under its lid.
    Vec2 withinEye(Vec2 place) const {
        // A place outside the ellipse is drawn back to its rim, and one inside stays put.
        place /= std::max(1.0f, glm::length(place / _cut.Radii));
        // The square term bends the lid down at both ends. For an almond eye it is 10 + 1.3 - 1.2
        // = 10.1 at x = 10, but 7.5 at x = -10.
        return {place.x, std::min(place.y, _cut.Lid + _cut.Slant * place.x - 0.012f * place.x * place.x)};
    }

    Piece& eyeSpot(Joint joint, Vec2 offset, Vec2 radii, int coat) {
        Outline outline = Ellipse(radii, radii.x > 5 ? 16 : 10);
        for (Vec2& place : outline) {
            // The clipping works from the eye's middle while the outline is measured from the
            // spot's own, so the offset is added first and taken off again.
            place = sided(withinEye(offset + place) - offset);
        }
        const float lift = _base + Coat * static_cast<float>(coat);
        return _figure.On(joint).Add(_skull.Spot(sided(EyePlace + offset), outline, lift));
    }

    /// The light comes from one side for both eyes.
    void glint(Joint joint, Vec2 offset, float radius) {
        // eyeSpot mirrors x by the same sign, which cancels this one: the shift comes out as
        // -radius on both sides.
        eyeSpot(joint, {offset.x - radius * Outward(_side), offset.y}, Vec2(radius), 4).Painted(Glint).CloseUpOnly();
    }

    void beadEye() {
        // The spots below are clipped to _cut, so it must shrink first. The lid keeps its height,
        // because Brow reads it afterwards.
        _cut = _who.Face.Eyes == EyeShape::Bead ? _cut : EyeCut{_cut.Radii * Vec2(0.66f, 0.85f), _cut.Lid, 0};
        eyeSpot(Joint::Eyes, Vec2(0), _cut.Radii, 2).Painted(Lash);
        glint(Joint::Eyes, {0, 3}, 2);
    }

    void eyeball() {
        const Vec2 iris{-1.7f, 0.6f};
        const float size = isMasked() ? 0.7f : 1;
        eyeSpot(Joint::Eyes, Vec2(0), _cut.Radii, 0).Painted(EyeWhite);
        // Pupils have their own joint, apart from the white, so that the gaze can move. Coats rise
        // from 0 for the white to 4 for the glint.
        eyeSpot(Joint::Pupils, iris, Vec2(8.8f, 11.2f) * size, 1).Painted(Lash);
        eyeSpot(Joint::Pupils, iris - Vec2(0, 2), Vec2(7, 7.8f) * size, 2)
            .Painted(Finish{_who.Face.Iris, 0, 0.45f, 0})
            .CloseUpOnly();
        eyeSpot(Joint::Pupils, iris + Vec2(0, 0.8f), Vec2(5.6f, 7) * size, 3).Painted(Lash).CloseUpOnly();
        // A low lid pushes the glint down: for a sleepy eye it sits at 6.4 - 3.8 = 2.6 and, with
        // its radius of 2.8, ends at 5.4, below the lid.
        glint(Joint::Pupils, {iris.x, std::min(4.0f, _cut.Lid - 3.8f) * size}, 2.8f * size);
    }

    void lid() {
        Outline line;
        for (const float degrees : {172.0f, 135.0f, 90.0f, 45.0f, 8.0f}) {
            line.push_back(withinEye(_cut.Radii * Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees)))));
        }
        const float lift = _base + Coat * 2;
        const bool hasLashes = _who.Face.HasLashes;
        stroke(Joint::Eyes, EyePlace, line, 0.0045f, hasLashes ? 0.009f : 0.006f, lift).Painted(Lash).CloseUpOnly();
        if (hasLashes) {
            // Picks the last two places, next to the temple, so it depends on the five angles
            // above and their order.
            const Vec2 corner = Lerp(line[3], line[4], 0.55f);
            stroke(Joint::Eyes, EyePlace + corner, {{0, 0}, {4.6f, 3}}, 0.008f, 0.0035f, lift).Painted(Lash);
        }
    }

    void happyEye(Joint joint) {
        const Outline arc = _figure.IsCloseUp() ? Arc({0, -3.5f}, 8.4f, 165, 15, 4) : Arc({0, -3.5f}, 8.4f, 165, 15, 2);
        stroke(joint, EyePlace, arc, 0.01f, 0.01f, _base).Painted(isMasked() ? EyeWhite : Lash);
    }

    FigureModel& _figure;
    const Skull& _skull;
    const Appearance& _who;
    Side _side;
    EyeCut _cut;
    float _base;
};

/// A bowl: nearly level on top, with its corners turned up.
Outline bowl(float halfWidth, float depth) {
    Outline outline = Circle(1, 20);
    for (Vec2& place : outline) {
        // The upper half is flattened to zero, then the corners rise by 0.16 of the half width:
        // 2.4 degrees for a width of 15.
        place = {place.x * halfWidth, std::min(place.y, 0.0f) * depth + place.x * place.x * halfWidth * 0.16f};
    }
    return outline;
}

void addMouths(FigureModel& figure, const Skull& skull, const Appearance& who) {
    // Relies on the order of Beard, where whatever follows Stubble counts as covering the lip.
    const bool hasMoustache = who.Face.Beard > Beard::Stubble;
    const Vec2 mouth{0, MouthElevation - (hasMoustache ? 4 : 0)};
    for (const Joint joint : {Joint::Smile, Joint::Frown, Joint::Laugh, Joint::Gasp}) {
        figure.Bones.Positions[joint] = skull.At(mouth, 0.003f);
        figure.Bones.Rotations[joint] = skull.Facing(mouth);
    }

    const Color plainLips = Lerp(Color::Hex(0x6E2228), who.Skin, 0.14f);
    const Finish lips{who.Face.HasLipstick ? Lerp(Color::Hex(0xC4203F), who.Skin, 0.08f) : plainLips, 0.1f, 0.1f, 0};
    const float radius = who.Face.HasLipstick ? 0.009f : 0.008f;
    const auto line = [&](Joint joint, float halfWidth, float corners, float middle) {
        const Outline places{{-halfWidth, corners},
                             {-halfWidth / 2, middle + (corners - middle) / 4},
                             {0, middle},
                             {halfWidth / 2, middle + (corners - middle) / 4},
                             {halfWidth, corners}};
        figure.On(joint).Add(skull.Stroke(Shifted(places, mouth), radius, radius)).Painted(lips);
    };
    line(Joint::Smile, 14, 2.6f, -3.6f);
    line(Joint::Frown, 10, -4.6f, 0);

    const auto spot = [&](Joint joint, float drop, const Outline& outline, float coat) -> Piece& {
        return figure.On(joint).Add(skull.Spot(mouth - Vec2(0, drop), outline, 0.003f + Coat * coat));
    };
    if (who.Face.HasLipstick) {
        // Wider than the throat painted over it, 16.8 against 15, so the lipstick remains as a
        // rim.
        spot(Joint::Laugh, 3, Shifted(bowl(16.8f, 16.6f), {0, 6.2f}), 0).Painted(lips).CloseUpOnly();
    }
    spot(Joint::Laugh, 3, Shifted(bowl(15, 14), {0, 5}), 1).Painted(Throat);
    spot(Joint::Laugh, 8.2f, Ellipse({8, 3.3f}, 12), 2).Painted(Tongue).CloseUpOnly();
    spot(Joint::Laugh, -0.4f, Shifted(bowl(11.5f, 3.8f), {0, 1.3f}), 2).Painted(EyeWhite).CloseUpOnly();
    spot(Joint::Gasp, 4, Ellipse({7.5f, 7.5f}, 16), 1).Painted(Throat);
    spot(Joint::Gasp, 8, Ellipse({4.6f, 2.6f}, 10), 2).Painted(Tongue).CloseUpOnly();
}

} // namespace

void AddFace(FigureModel& figure, const Skull& skull, const Appearance& who) {
    // The eyes' joints lie in the middle of the head, so that turning one slides the pupils over the face.
    const Vec3 behindEyes{0, skull.At(EyePlace).y, skull.Center().z};
    for (const Joint joint : {Joint::Eyes, Joint::Pupils, Joint::HappyEyes}) {
        figure.Bones.Positions[joint] = behindEyes;
    }
    for (const Side side : BothSides) {
        // A fresh painter for each side, since beadEye changes the cut it holds.
        FacePainter painter(figure, skull, who, side);
        // Shades cover the eyes, so none are painted, but the brows still are.
        if (who.Face.Eyewear != Eyewear::Shades) {
            painter.Eye();
        }
        painter.Brow();
    }
    addMouths(figure, skull, who);
}

} // namespace Pellbrook::Content::People
