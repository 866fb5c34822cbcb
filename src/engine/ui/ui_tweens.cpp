/*
 * Builds tweens and clip properties from the getters and setters of UI components. Most tweens
 * pass one such pair to a shared helper, while the single-axis moves and the shake need closures
 * of their own. The clip properties wrap the same accessors for use by object instead of by
 * component handle.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/runtime/random.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Engine {

namespace {

template <class Target, class T>
Tween tweenOf(Ref<Target> target, T (Target::*get)() const, void (Target::*set)(T), T to, float seconds) {
    return Tween::Property<T>(
        target, [=] { return (*target.*get)(); }, [=](T value) { (*target.*set)(value); }, to, seconds);
}

// The accessors are template arguments, so the lambdas capture nothing and the result can be a
// compile-time constant. Values travel as a `Vec4`, which gives properties of different types one
// common form; the object must have a `Target` when either lambda runs.
template <class Target, class T, T (Target::*Get)() const, void (Target::*Set)(T)>
constexpr ClipProperty<T> propertyOf() {
    return {{[](SceneObject& object) { return Pack((*object.Get<Target>().*Get)()); },
             [](SceneObject& object, Vec4 value) { (*object.Get<Target>().*Set)(Unpack<T>(value)); }}};
}

/// Offsets over the times 0..1, from none to none.
Curve jolts(int count, float strength, float randomness) {
    Keys<Vec2> keys{{0, {}}};
    float angle = Random().Range(0.0f, 360.0f);
    for (int jolt = 1; jolt < count; ++jolt) {
        const Vec2 direction(std::cos(Radians(angle)), std::sin(Radians(angle)));
        keys.push_back({static_cast<float>(jolt) / static_cast<float>(count), direction * strength});
        // Half a turn sends the next jolt to the opposite side; a randomness of 90 spreads that to
        // between 90 and 270 degrees.
        angle += 180 + Random().Range(-randomness, randomness);
    }
    keys.push_back({1, {}});
    return Curve(keys);
}

} // namespace

Tween UiTween::AnchoredMove(Ref<RectTransform> rect, Vec2 to, float seconds) {
    return tweenOf(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds);
}

Tween UiTween::AnchoredMoveX(Ref<RectTransform> rect, float to, float seconds) {
    return Tween::Property<float>(
        rect, [rect] { return rect->AnchoredPosition().x; },
        [rect](float x) { rect->SetAnchoredPosition({x, rect->AnchoredPosition().y}); }, to, seconds);
}

Tween UiTween::AnchoredMoveY(Ref<RectTransform> rect, float to, float seconds) {
    return Tween::Property<float>(
        rect, [rect] { return rect->AnchoredPosition().y; },
        [rect](float y) { rect->SetAnchoredPosition({rect->AnchoredPosition().x, y}); }, to, seconds);
}

Tween UiTween::Tint(Ref<Graphic> graphic, Color to, float seconds) {
    return tweenOf(graphic, &Graphic::Tint, &Graphic::SetTint, to, seconds);
}

Tween UiTween::Fade(Ref<Graphic> graphic, float alpha, float seconds) {
    return tweenOf(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween UiTween::Fade(Ref<CanvasGroup> group, float alpha, float seconds) {
    return tweenOf(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween UiTween::Fill(Ref<Image> image, float amount, float seconds) {
    return tweenOf(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween UiTween::Shake(Ref<RectTransform> rect, float seconds, float strength, int vibrato, float randomness) {
    // Half a second at a vibrato of 10 gives 5 steps, hence 4 jolts. The floor of 2 leaves at
    // least one jolt when the product is tiny.
    const int count = std::max(static_cast<int>(seconds * static_cast<float>(vibrato)), 2);
    // The offsets are drawn once, when the tween is made, but the resting place is read when the
    // start function runs, so earlier movement is respected. Offsets are added to that fixed place
    // and not to the current one, so they cannot pile up.
    const auto start = [rect, offsets = jolts(count, strength, randomness)](bool) -> Tween::Stepper {
        const Vec2 place = rect->AnchoredPosition();
        return [rect, offsets, place](float t) { rect->SetAnchoredPosition(place + Vec2(offsets.Sample(t))); };
    };
    // Linear easing keeps the jolts evenly spaced in time.
    return Tween::Custom(rect, seconds, start).Eased(Ease::Linear);
}

namespace UiProperty {

constinit const ClipProperty<Vec2> AnchoredPosition =
    propertyOf<RectTransform, Vec2, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>();
constinit const ClipProperty<Color> Tint = propertyOf<Graphic, Color, &Graphic::Tint, &Graphic::SetTint>();
constinit const ClipProperty<float> Alpha = propertyOf<Graphic, float, &Graphic::Alpha, &Graphic::SetAlpha>();
constinit const ClipProperty<float> GroupAlpha =
    propertyOf<CanvasGroup, float, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha>();
constinit const ClipProperty<float> FillAmount = propertyOf<Image, float, &Image::FillAmount, &Image::SetFillAmount>();

} // namespace UiProperty

} // namespace Engine
