#pragma once

#include "engine/animation/clip.h"
#include "engine/tween/tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

/// Tweens of the UI. Each ends with the component that it changes.
namespace UiTween {

Tween AnchoredMove(Ref<RectTransform> rect, Vec2 to, float seconds);
Tween AnchoredMoveX(Ref<RectTransform> rect, float to, float seconds);
Tween AnchoredMoveY(Ref<RectTransform> rect, float to, float seconds);
Tween Tint(Ref<Graphic> graphic, Color to, float seconds);
Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds);
Tween Fill(Ref<Image> image, float amount, float seconds);

/// Jolts it `strength` units from its place, `vibrato` times a second, and ends where it began. Each jolt goes against
/// the last, give or take `randomness` degrees.
Tween Shake(Ref<RectTransform> rect, float seconds, float strength, int vibrato, float randomness = 90);

} // namespace UiTween

/// What a clip can key on the UI: `clip.Property("Tick", UiProperty::GroupAlpha, {{0, 0}, {0.3f, 1}})`.
namespace UiProperty {

extern const ClipProperty<Vec2> AnchoredPosition;
extern const ClipProperty<Color> Tint;
extern const ClipProperty<float> Alpha;
extern const ClipProperty<float> GroupAlpha;
extern const ClipProperty<float> FillAmount;

} // namespace UiProperty

} // namespace Engine
