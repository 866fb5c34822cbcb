/*
 * Sets a rectangle moving by itself: each builder hands a start function to an `OwnMotion`
 * component, which calls it on every enable and kills the tween on disable. The scales to come
 * back to are read when the builder is called, so set the rectangle's scale first. The clips at
 * the end are apart from this and run in an animator.
 */
#include "content/ui/motions.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace Pellbrook::Content {

namespace {

constexpr float PopInTime = 0.35f;
constexpr float PopOutTime = 0.22f;
constexpr float FadeTime = 0.25f;
constexpr float PulseTime = 0.55f;
constexpr float SwayTime = 0.9f;

struct OwnMotionFields {
    /// Puts the object into its first pose and sets it going.
    std::function<Tween(ObjectRef)> _start;
};

/// Runs a tween from its start whenever its object is shown.
class OwnMotion : public Authored<OwnMotionFields> {
protected:
    void OnEnable() override { _tween = _start(Object()); }
    // The endless loops have no other end, and a tween left running would fight the one that the
    // next enable starts.
    void OnDisable() override { _tween.Kill(); }

private:
    Tween _tween;
};

UiBuilder moving(UiBuilder rect, std::function<Tween(ObjectRef)> start) {
    return rect.With<OwnMotion>({std::move(start)});
}

Tween turn(ObjectRef object, float fromDegrees, float toDegrees, float seconds) {
    return Tween::Value(object, fromDegrees, toDegrees, seconds,
                        [object](float degrees) { object->SetLocalEuler({0, 0, degrees}); });
}

} // namespace

UiBuilder PopsIn(UiBuilder rect, float delay) {
    return moving(rect, [delay, fullScale = rect->LocalScale()](ObjectRef object) {
        // Zero at once, since the tween may wait for `delay` and the object would stand there at
        // full size. The full scale dates from the build, so an object hidden half-grown still
        // springs to its true size.
        object->SetLocalScale(0);
        return Tween::Scale(object, fullScale, PopInTime).Eased(Ease::OutBack).Delayed(delay);
    });
}

UiBuilder FadesIn(UiBuilder rect, float delay) {
    if (!rect->Get<CanvasGroup>()) {
        rect.Add<CanvasGroup>();
    }
    return moving(rect, [delay](ObjectRef object) {
        const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
        group->SetAlpha(0);
        return UiTween::Fade(group, 1, FadeTime).Delayed(delay);
    });
}

UiBuilder Pulses(UiBuilder rect, float swell) {
    return moving(rect, [swell, restScale = rect->LocalScale()](ObjectRef object) {
        // A pulse that was cut off leaves the object swollen, so it goes back to rest first. A
        // swell of 0.06 then runs between 1 and 1.06 times that.
        object->SetLocalScale(restScale);
        return Tween::Scale(object, restScale * (1 + swell), PulseTime)
            .Eased(Ease::InOutSine)
            .Loops(Tween::Forever, LoopMode::BackAndForth);
    });
}

UiBuilder Sways(UiBuilder rect, float degrees) {
    return moving(rect, [degrees](ObjectRef object) {
        return turn(object, -degrees, degrees, SwayTime)
            .Eased(Ease::InOutSine)
            .Loops(Tween::Forever, LoopMode::BackAndForth);
    });
}

UiBuilder Spins(UiBuilder rect, float secondsPerTurn) {
    return moving(rect, [secondsPerTurn](ObjectRef object) {
        // 0 and -360 are the same pose, so the loop joins without a jump, and the even pace hides
        // the join.
        return turn(object, 0, -360, secondsPerTurn).Eased(Ease::Linear).Loops(Tween::Forever);
    });
}

ClipPtr PopInClip(const std::string& target) {
    return ClipBuilder("PopIn", PopInTime).UniformScale(target, {{0, 0}, {PopInTime, 1, Ease::OutBack}}).Build();
}

ClipPtr PopOutClip(const std::string& target) {
    return ClipBuilder("PopOut", PopOutTime).UniformScale(target, {{0, 1}, {PopOutTime, 0, Ease::InBack}}).Build();
}

} // namespace Pellbrook::Content
