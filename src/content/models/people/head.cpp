/*
 * Builds the head's skin, nose, ears and beard in AddHead, and marks, eyewear and earrings in
 * AddFaceTrim. Pieces are placed on the skull by azimuth, elevation and lift; most paired ones are
 * modelled on the positive side and mirrored. Both entry points ask showsEars, so earrings appear
 * only with ears. Stubble is no geometry but a tint on the skull, and so is the blush of the
 * cheeks.
 */
#include "content/models/people/head.h"

#include "content/models/people/face.h"

namespace Pellbrook::Content::People {
namespace {

// Shared by the ears and the earrings, which therefore move together.
const Vec2 EarPlace{88, -9};
constexpr Color Stubble = Color::Hex(0x4A4A80);
constexpr Color Flush = Color::Hex(0xF2645A);

void addNose(Model& head, const Skull& skull, const Appearance& who) {
    Vec3 radii{0.03f, 0.024f, 0.028f};
    float elevation = -16;
    if (who.Face.Nose == NoseShape::Round) {
        radii = {0.047f, 0.041f, 0.048f};
    } else if (who.Face.Nose == NoseShape::Broad) {
        radii = {0.052f, 0.029f, 0.036f};
    } else if (who.Face.Nose == NoseShape::Long) {
        radii = {0.029f, 0.056f, 0.04f};
        // The long nose is 0.056 in half height, so its centre moves up 5 degrees and it grows
        // towards the brows as well as the mouth.
        elevation = -11;
    }
    head.Add(Ellipsoid(radii))
        .At(skull.At({0, elevation}, 0.003f))
        .Turned({-22, 0, 0})
        .Painted(SkinFinish(Lerp(who.Skin, Flush, 0.16f)));
}

// The headscarf and the three styles that hang over the sides hide the ears. The hair counts even
// under a hat, as these styles still hang down there.
bool showsEars(const Appearance& who) {
    const HairStyle hair = who.Hair.Style;
    return who.Hat.Style != HatStyle::Headscarf && hair != HairStyle::Bob && hair != HairStyle::Long &&
           hair != HairStyle::Waves;
}

void addEars(Model& head, const Skull& skull, const Appearance& who) {
    Model ear;
    ear.Add(Ellipsoid({0.044f, 0.056f, 0.028f})).Painted(SkinFinish(who.Skin));
    // The inner ear reaches 0.02 + 0.01 = 0.03 forward, barely past the outer ear's 0.028, so it
    // shows as a flat patch of warmer colour.
    ear.Add(Ellipsoid({0.02f, 0.03f, 0.01f}))
        .At({0.009f, 0, 0.02f})
        .Painted(SkinFinish(Lerp(who.Skin, Flush, 0.25f)))
        .CloseUpOnly();
    head.Add(ear).At(skull.At(EarPlace, 0.008f)).Turned({0, 22, -8}).MirroredX();
}

/// The elevation below which a beard grows: up to the ears at the sides, and clear of the mouth.
float beardLine(float azimuth) {
    const float aside = std::abs(azimuth);
    // Gives -47 below the mouth, -47 + 23 = -24 between 34 and 48, and -24 + 26 = 2 from 80 on, at
    // the ears.
    return -47 + 23 * SmoothStep(14, 34, aside) + 26 * SmoothStep(48, 80, aside);
}

// Lays a patch over the jaw: u runs from ear to ear and v from the beard line down to elevation
// -88. `length` pulls the front out beyond the skull.
void addJawBeard(Model& head, const Skull& skull, const Finish& finish, float length) {
    const auto point = [&](float u, float v) {
        const float azimuth = (u * 2 - 1) * 86;
        // Squaring v packs the rows near the beard line, where the thickness changes fastest.
        const float elevation = LerpUnclamped(beardLine(azimuth), -88.0f, v * v);
        const float fullness = SmoothStep(0, 0.4f, v) * SmoothStep(87, 66, std::abs(azimuth));
        // Zero at the beard line and under the chin, greatest where v * v is 0.5, so the added
        // length bulges in between and leaves both edges on the skull.
        const float front = SmoothStep(75, 0, std::abs(azimuth)) * std::sin(v * v * Pi);
        const float tufts = 0.004f * std::cos(Radians(azimuth * 15));
        // Where fullness is 0, the surface lies 0.004 inside the skin, so the beard's border has
        // no visible rim. At full thickness it stands 0.032 to 0.04 above it.
        return skull.At({azimuth, elevation}, (0.04f + tufts) * fullness - 0.004f) +
               Vec3(0, -1, 0.75f) * length * front;
    };
    head.Add(Patch(point, 28, 8, skull.Center())).Painted(finish).Glossy(0.08f);
}

void addBeard(Model& head, const Skull& skull, const Appearance& who) {
    const Beard beard = who.Face.Beard;
    // Stubble is painted onto the skin by AddHead and needs no pieces.
    if (beard == Beard::None || beard == Beard::Stubble) {
        return;
    }
    const Finish finish = HairFinish(who.Hair.Tint);
    const float bulk = beard == Beard::Goatee ? 0.016f : 0.027f;
    // Half a moustache, which every beard modelled here has. It starts at azimuth -1, across the
    // middle, so that the mirrored halves overlap.
    head.Add(skull.Lock({{-1, -22, 0.012f}, {12, -23.5f, 0.014f}, {27, -24, 0.008f}}, bulk, bulk * 0.8f))
        .Painted(finish)
        .MirroredX();
    if (beard == Beard::Goatee) {
        head.Add(skull.Lock({{0, -46, 0}, {0, -55, 0.008f}, {0, -64, 0.03f}}, 0.06f, 0.024f)).Painted(finish);
    } else if (beard != Beard::Moustache) {
        addJawBeard(head, skull, finish, beard == Beard::Long ? 0.09f : 0.025f);
    }
}

void addMask(Model& head, const Skull& skull, Color color) {
    const auto point = [&](float u, float v) {
        const float azimuth = u * 360 - 180;
        const float fromEye = (std::abs(azimuth) - 26) / 24;
        // The band is widest over the eyes: 5.5 + 11.5 = 17 at azimuth 26, about 9 over the nose
        // and 5.5 at the back. The abs in fromEye gives both eyes the same bulge.
        const float halfHeight = 5.5f + 11.5f * std::exp(-fromEye * fromEye);
        return skull.At({azimuth, EyePlace.y + (v * 2 - 1) * halfHeight}, 0.008f);
    };
    head.Add(Patch(point, 64, 4, skull.Center())).Painted(ClothFinish(color));
    // Two loose ends of the knot, both to one side of the back, so they aren't mirrored.
    for (const float droop : {-16.0f, -38.0f}) {
        head.Add(skull.Lock({{178, -3, 0.01f}, {168, droop / 2, 0.06f}, {156, droop, 0.1f}}, 0.035f, 0.012f))
            .Painted(ClothFinish(color));
    }
}

void addGlasses(Model& head, const Skull& skull, const Features& face) {
    const bool isRound = face.Eyewear == Eyewear::Round;
    const Outline rim = isRound ? Circle(0.076f, 16) : RoundedRectangle({0.158f, 0.124f}, 0.04f, 3);
    const float wire = isRound ? 0.008f : 0.0105f;
    // Rim, bridge, arm and dark lens all hang on this point and the turn below, so the glasses
    // move as a whole.
    const Vec3 lensAt = skull.At(EyePlace + Vec2(0.5f, 0), 0.026f);
    const Quat lensTurn = AngleAxis(13, Axis::Up);
    const Vec3 toHinge = lensTurn * Vec3(0.078f, 0, 0);

    Model half;
    half.Add(Hoop(Upright(rim), wire)).At(lensAt).Rotated(lensTurn);
    // The bridge ends at x = 0, where its mirrored half meets it.
    half.Add(Tube({lensAt - toHinge + Vec3(0, 0.012f, 0), {0, lensAt.y + 0.02f, lensAt.z + 0.02f}}, wire));
    half.Add(Tube({lensAt + toHinge + Vec3(0, 0.015f, 0), skull.At({56, 1}, 0.014f), skull.At({86, 2}, 0.008f)}, wire))
        .CloseUpOnly();
    if (face.Eyewear == Eyewear::Shades) {
        Model lens;
        lens.Add(Extrusion(rim, 0.008f)).Painted(Finish{Color::Hex(0x3A3F78), 0.9f, 0.1f, 0.6f});
        lens.Add(Box({0.016f, 0.075f, 0.002f}))
            .At({-0.022f, 0.008f, 0.005f})
            .Turned({0, 0, -28})
            .Painted(Finish{Color::Hex(0x9FB4F0), 0, 0.6f, 0})
            .CloseUpOnly();
        // The lens gets the same place and turn as the rim, whose outline it shares, so it fills
        // the rim exactly.
        half.Add(lens).At(lensAt).Rotated(lensTurn);
    }
    head.Add(half).Painted(Finish{face.Frames, 0.5f, 0.05f, 0}).MirroredX();
}

// The colour is mixed from the skin's own, so marks keep their contrast on light and dark skin.
// Freckles and wrinkles are mirrored, but the mole sits on one side only.
void addMarks(Model& head, const Skull& skull, const Appearance& who) {
    const Finish mark = SkinFinish(Lerp(who.Skin, Color::Hex(0x8A4028), 0.38f));
    if (who.Face.Marks == Marks::Freckles) {
        for (const Vec2& place : {Vec2(15, -18.5f), Vec2(21, -21), Vec2(26, -18.5f)}) {
            head.Add(skull.Spot(place, Circle(1.2f, 6), 0.004f)).Painted(mark).MirroredX().CloseUpOnly();
        }
    } else if (who.Face.Marks == Marks::Mole) {
        head.Add(skull.Spot({22, -26}, Circle(1.5f, 8), 0.004f)).Painted(Palette::HairDark).CloseUpOnly();
    } else if (who.Face.Marks == Marks::Wrinkles) {
        const Outline lines[] = {{{38, -1}, {44, 1.5f}}, {{38, -6}, {44, -8}}, {{16, -19}, {21, -24}, {22.5f, -31}}};
        for (const Outline& line : lines) {
            head.Add(skull.Stroke(line, 0.004f, 0.0025f, 0)).Painted(mark).MirroredX().CloseUpOnly();
        }
    }
}

} // namespace

void AddHead(Model& head, const Skull& skull, const Appearance& who) {
    const Vec3 cheek = skull.At({38, -21});
    const Vec3 center = skull.Center();
    const float blush = who.Face.HasLashes ? 0.5f : 0.32f;
    const float stubble = who.Face.Beard == Beard::Stubble ? 0.17f : 0;
    // The retouch copies the values it needs, so it doesn't depend on this call's locals.
    head.Add(skull.Whole()).Painted(SkinFinish(who.Skin)).Retouched([=](Vertex& vertex) {
        // With x made positive, one cheek point serves both sides.
        const Vec3 place{std::abs(vertex.Position.x), vertex.Position.y, vertex.Position.z};
        vertex.Tint = Lerp(vertex.Tint, Flush, blush * SmoothStep(0.085f, 0.01f, glm::distance(place, cheek)));
        // Fades in from 0.1 to 0.135 below the skull's centre. For other beards the strength is 0
        // and the tint stays as it was.
        vertex.Tint = Lerp(vertex.Tint, Stubble, stubble * SmoothStep(-0.1f, -0.135f, place.y - center.y));
    });
    addNose(head, skull, who);
    if (showsEars(who)) {
        addEars(head, skull, who);
    }
    addBeard(head, skull, who);
}

void AddFaceTrim(Model& head, const Skull& skull, const Appearance& who) {
    addMarks(head, skull, who);
    if (who.Face.Eyewear == Eyewear::Mask) {
        addMask(head, skull, who.Face.Frames);
    } else if (who.Face.Eyewear != Eyewear::None) {
        addGlasses(head, skull, who.Face);
    }
    if (who.Face.HasEarrings && showsEars(who)) {
        head.Add(Torus(0.028f, 0.008f))
            .At(skull.At(EarPlace, 0.02f) + Vec3(0, -0.072f, 0.012f))
            .Turned({90, 30, 0})
            .Painted(Finish{Palette::Gold, 0.9f, 0.3f, 0})
            .MirroredX()
            .CloseUpOnly();
    }
}

} // namespace Pellbrook::Content::People
