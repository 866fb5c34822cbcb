/*
 * Builds what the player sees while aiming the nozzle and after bumping the car. The sight is a
 * world-space canvas that starts switched off, and a component added separately tints and enlarges
 * it by asking the game play each frame whether the port is under the mark. The scratch is a
 * template whose decal stays hidden until a ray finds bodywork to put it on. The bump is a plain
 * effect template.
 */
#include "content/levels/nozzle/aim_marks.h"

#include "content/effects/effects.h"
#include "content/palette.h"
#include "content/ui/sprite_cache.h"
#include "content/ui/ui_kit.h"
#include "engine/mesh/mesh_cache.h"
#include "engine/mesh/model.h"
#include "engine/mesh/sheets.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "forecourt/nozzle/nozzle_game_play.h"

namespace Pellbrook::Content {
namespace {

using Nozzle::NozzleGamePlay;

const Vec3 FacingCarSide{0, 90, 0};
constexpr float MarkUnits = 256;
constexpr float MarkMetres = 0.2f;
constexpr float RingRadius = 84;

SpritePtr sight() {
    return SharedSprite("Sight", {.Size = Vec2(MarkUnits)}, [](Painter& painter) {
        FlatShape lines = FlatShape::Circle({0, 0}, RingRadius).Stroked(14) | FlatShape::Circle({0, 0}, 11);
        for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
            // Each tick runs from 58 to 110 units out, so it straddles the ring at 84.
            lines = lines | FlatShape::Capsule({RingRadius - 26, 0}, {RingRadius + 26, 0}, 8).Turned(angle);
        }
        painter.FillOutlined(lines, Colors::White, 7, UiColors::Ink);
    });
}

struct FillerLightFields {
    Ref<NozzleGamePlay> _play;
    Ref<Image> _sight;
};

class FillerLight : public Authored<FillerLightFields> {
    static constexpr float LockedScale = 1.25f;
    static constexpr float ChangeSeconds = 0.1f;

    void OnLateUpdate() override {
        // Eases between 0 and 1 so that the sight does not flicker when the aim crosses the port's
        // edge. A full change takes 0.1 s: a frame of 0.02 s moves the lock by 0.2.
        _lock = MoveTowards(_lock, _play->PortUnderMark() ? 1 : 0, Time::Delta() / ChangeSeconds);
        _sight->SetTint(Lerp(Colors::White, Hues::Green.Top, _lock));
        _sight->Object()->SetLocalScale(Lerp(1.0f, LockedScale, _lock));
    }

    float _lock = 0;
};

struct SettlesOnBodyFields {
    ObjectRef _decal;
};

class SettlesOnBody : public Authored<SettlesOnBodyFields> {
    static constexpr float Reach = 0.3f;
    /// The colliders are coarser than the paint.
    static constexpr float Lift = 0.008f;

    void OnFirstFrame() override {
        // With no collider within 0.3 m ahead, the decal stays inactive and no scratch is seen.
        if (const auto hit = Physics::Raycast({Object()->Position(), Object()->Forward()}, Reach)) {
            _decal->SetPosition(hit->Point + hit->Normal * Lift);
            // The decal's forward points into the body, against the surface normal, while its up
            // stays as near as it can to the object's own.
            _decal->SetRotation(LookRotation(-hit->Normal, Object()->Up()));
            _decal->SetActive(true);
        }
    }
};

/// A chip in the paint, and the cracks that run from it.
Model chip() {
    constexpr std::array CrackLengths{0.05f, 0.032f, 0.058f, 0.036f, 0.046f, 0.03f, 0.054f};
    constexpr float ChipRadius = 0.013f;
    Outline cracks;
    float angle = 0;
    for (const float length : CrackLengths) {
        // Each crack gives two points, its tip and then a notch at the chip's radius, which makes
        // a star. Seven cracks give 14 points, a seventh of Pi apart, so the outline closes after
        // exactly one turn.
        for (const float radius : {length, ChipRadius}) {
            cracks.push_back(Vec2(std::cos(angle), std::sin(angle)) * radius);
            angle += Pi / CrackLengths.size();
        }
    }
    Model model;
    model.Add(Polygon(cracks)).Painted({Palette::Ink, 0, 0, 0});
    // The bare metal lies 1 mm in front of the dark shape, on the side away from the bodywork, so
    // that the two do not fight for the same depth.
    model.Add(Polygon(cracks)).Scaled(0.6f).At({0, 0, -0.001f}).Painted({Palette::Chrome, 0.6f, 0.3f, 0});
    return model;
}

} // namespace

Builder TargetMark(Builder level) {
    const Builder mark = level.Child("TargetMark").Turned(FacingCarSide).Inactive();
    const UiBuilder canvas = WorldCanvas(mark, Vec2(MarkUnits), MarkMetres);
    canvas.Get<Canvas>()->_showsThrough = true;

    // The mark hovers before the bodywork, but is drawn on it, where it tells the truth from any angle.
    const UiBuilder face = canvas.Child("Face").Place({0, 0}, Vec2(MarkUnits));
    // Converts metres to canvas units: 256 units over 0.2 m is 1280 to the metre, so a hover of
    // 0.01 m would be 12.8 units.
    face->SetLocalPosition(Axis::Forward * (NozzleGamePlay::MarkHover * MarkUnits / MarkMetres));
    face.Child("Glass").Place({0, 0}, Vec2(2 * RingRadius)).Shows(Sprites::Disc());
    face.Child("Sight").Shows(sight());
    return mark;
}

void LightUpOverFiller(Builder mark, Ref<NozzleGamePlay> play) {
    // The image is found by name, so `mark` must be what `TargetMark` returned, and the child
    // there must go on being called "Sight".
    mark.Add<FillerLight>({._play = play, ._sight = mark->FindDescendant("Sight")->Get<Image>()});
}

ObjectTemplate Scratch() {
    return {"Scratch", [](Builder root) {
                const MeshPtr mesh = CachedMesh("Fuelling/Scratch", [] { return chip().Build(); });
                const Builder decal = root.Child("Decal").Inactive().Shows(mesh).CastsNoShadow();
                root.Turned(FacingCarSide).Inactive().Add<SettlesOnBody>({._decal = decal});
            }};
}

ObjectTemplate BumpEffect() {
    return {"Bump", [](Builder root) { Effects::Bump(root.Inactive(), {.Scale = 0.36f}); }};
}

} // namespace Pellbrook::Content
