/*
 * Builds two picture pop-ups, a face that leaps up on an overlay canvas and a speech balloon in
 * the world. Each builder makes the objects first and then adds the component that will drive
 * them, handing it references to the parts. The pictures start out empty, and the particle effects
 * start switched off. The balloon is painted from shapes whose origin is the middle of its sprite,
 * and its layout leans on the same size and tail height.
 */
#include "content/ui/feedback.h"

#include "content/effects/effects.h"
#include "content/ui/icons.h"
#include "content/ui/sprite_cache.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/ui_builder.h"

namespace Pellbrook::Content {
namespace {

constexpr float EmoteTime = 1.2f;
constexpr float EmoteSide = 260;
constexpr float EmoteEffectScale = 290;
const Vec2 EmoteHome(0, 420);

const Vec2 BalloonSize(300, 340);
constexpr float TailHeight = 60;
// This square fits the rounded body, which is 300 by 280: its corner lies about 70 from the centre
// of the body's corner arc, well within the radius of 92.
constexpr float PictureSide = 204;

/// Leaps up stretched, lands squashed, rocks from side to side, and takes a breath before it vanishes.
ClipPtr emoteClip() {
    ClipBuilder clip("Emote", EmoteTime);
    // The three tracks find their target by the name "Icon", so the child made in EmoteOverlay
    // must keep that name. The scale is 0 at both ends, so the face is invisible before and after
    // the clip.
    clip.Scale("Icon", {{0, {0, 0, 1}},
                        {0.14f, {1.05f, 1.3f, 1}, Ease::OutQuad},
                        {0.26f, {1.14f, 0.9f, 1}},
                        {0.38f, {0.97f, 1.04f, 1}},
                        {0.5f, {1, 1, 1}},
                        {0.96f, {1, 1, 1}},
                        {1.06f, {1.12f, 1.12f, 1}},
                        {EmoteTime, {0, 0, 1}, Ease::InQuad}});
    clip.Offset("Icon",
                {{0, {0, -70, 0}}, {0.15f, {0, 26, 0}, Ease::OutQuad}, {0.28f, {0, 0, 0}}, {EmoteTime, {0, 22, 0}}});
    clip.Rotation("Icon",
                  {{0, {0, 0, -16}}, {0.3f, {0, 0, 9}}, {0.55f, {0, 0, -7}}, {0.8f, {0, 0, 4}}, {1, {0, 0, 0}}});
    return clip.Build();
}

Ref<ParticleSystem> behindFace(Ref<ParticleSystem> effect) {
    effect->_isBehindCanvas = true;
    // Switched off here, so that an effect does not show until its object is switched on.
    effect->Object()->SetActive(false);
    return effect;
}

void paintBalloon(Painter& painter) {
    constexpr float CornerRadius = 92;
    constexpr float BalloonRim = 9;
    constexpr float TailHalfWidth = 34;
    constexpr float ShadowDrop = 9;
    const Vec2 half = BalloonSize / 2.0f;
    // The bottom of the body: 60 - 170 = -110, which leaves the lowest 60 units to the tail.
    const float floor = TailHeight - half.y;
    const FlatShape body = FlatShape::RoundedBox({{-half.x, floor}, half}, CornerRadius);
    // The tail starts 10 above the floor, so that it overlaps the body and joins it without a gap.
    // Its tip is at -154; growing by 6 and the rim of 9 bring it to about -169, just inside the
    // bottom edge at -170.
    const FlatShape tail =
        FlatShape::Polygon({{-TailHalfWidth, floor + 10}, {0, 16 - half.y}, {TailHalfWidth, floor + 10}});
    const FlatShape balloon = body.Melted(tail.Grown(6), 14);
    painter.Fill(balloon.Grown(BalloonRim).Moved({0, -ShadowDrop}), UiColors::Shadow, 4);
    painter.FillOutlined(balloon, VerticalGradient(-half.y, Color::Hex(0xDCE5FA), 0, Colors::White), BalloonRim,
                         UiColors::Ink);
}

SpritePtr balloonSprite() {
    return SharedSprite("MessageBalloon", {.Size = BalloonSize, .Overhang = Insets::All(22)}, paintBalloon);
}

} // namespace

Ref<Emotion> EmoteOverlay(Builder parent) {
    const UiBuilder canvas = OverlayCanvas(parent.Child("Emote"), CanvasOrder::Emote);
    const UiBuilder contents = canvas.Child("Contents").Place(EmoteHome, Vec2(EmoteSide));
    const Builder effects = contents;
    const Effects::Options onScreen{.Scale = EmoteEffectScale, .IsOnScreen = true};
    EmotionFields fields{._canvasRectTransform = canvas,
                         ._clipPlayer = contents.Add<ClipPlayer>(),
                         ._emote = emoteClip(),
                         ._contents = contents,
                         ._icon = contents.Child("Icon").ShowsIcon(nullptr),
                         ._particles = {behindFace(Effects::Stars(effects.Child("Stars"), onScreen)),
                                        behindFace(Effects::Anger(effects.Child("Anger"), onScreen)),
                                        behindFace(Effects::Hearts(effects.Child("Hearts"), onScreen))}};
    // Keyed by the name that Emotion::IconName gives. Icons::Emote draws from a file named after
    // the type, so a new emotion needs a drawing as well.
    for (const EmotionType type : EnumValues<EmotionType>()) {
        fields._atlas[Emotion::IconName(type)] = Icons::Emote(type);
    }
    return canvas.Add<Emotion>(std::move(fields));
}

Ref<CustomerMessage> MessageBubble(Builder parent, float width) {
    const Builder message = parent.Child("Message");
    const UiBuilder canvas = WorldCanvas(message.Child("Canvas"), BalloonSize, width, CanvasSpace::FacingCamera);
    canvas.Get<Canvas>()->_showsThrough = true;
    // The pivot is at the bottom, where the tail ends, so scaling the balloon makes it grow out of
    // the tip.
    const UiBuilder balloon =
        canvas.Child("Balloon").Pivot(Anchor::Bottom).Place({0, 0}, BalloonSize).Shows(balloonSprite());
    // Raised by 30 to the middle of the body, which reaches from -110 to 170.
    const UiBuilder picture = balloon.Child("Picture").Place({0, TailHeight / 2}, Vec2(PictureSide)).ShowsIcon(nullptr);
    return message.Add<CustomerMessage>({._emojiImage = picture, ._scaleTransform = balloon});
}

} // namespace Pellbrook::Content
