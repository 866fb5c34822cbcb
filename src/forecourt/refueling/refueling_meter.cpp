/*
 * Turns the time the player holds into a fill, a needle angle and a verdict. Play and Stop only
 * switch IsPlay; OnUpdate advances the current Filling while it is set and writes GaugeFill, whose
 * subscription draws the gauge. GetResult compares that same fill with the band images that Init
 * has set. Reposition must have run before Show, since it fetches the transform that slides.
 */
#include "forecourt/refueling/refueling_meter.h"

#include "engine/runtime/time.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "forecourt/refueling/refueling_data.h"
#include "services/device/haptics.h"

namespace Pellbrook::Refueling {
namespace {

/// Its anchored height while it waits above the screen.
constexpr float WaitingY = 120;
constexpr float SlideSeconds = 0.4f;
// Comes 0.1 seconds before the slide ends, so Play may be called while IsPreparing still holds,
// and then does nothing.
constexpr float CallbackSeconds = 0.3f;

} // namespace

void RefuelingMeter::Init(const RefuelingData& data) {
    AnimTime = data.MeterFullTime;
    VibrateInterval = data.VibrateInterval;
    _badRange->SetFillAmount(data.BadRange);
    _goodRange->SetFillAmount(data.GoodRange);
    _greatRange->SetFillAmount(data.GreatRange);
}

void RefuelingMeter::Reposition() {
    SelfTransform = Object()->Get<RectTransform>();
    SelfTransform->SetAnchoredPosition({0, WaitingY});
}

void RefuelingMeter::ResetMeter() {
    // Dropping the earlier subscription keeps a second reset from drawing each fill twice and
    // emitting OnGaugeGreat twice.
    _display.Dispose();
    _display = GaugeFill.Subscribe(this, [this](float fill) { SetGaugeAmount(fill); });
    GaugeFill.Set(StartFill);
    IsPlay = false;
    MeterAnim.reset();
}

Task<> RefuelingMeter::Show(std::function<void(Ref<RefuelingMeter>)> callback) {
    // For example, a gauge 100 high comes to rest at 120 - 2 x 100 = -80.
    UiTween::AnchoredMoveY(SelfTransform, WaitingY - 2 * SelfTransform->SizeDelta().y, SlideSeconds)
        .OnComplete(this, [this] { IsPreparing = false; });
    co_await Delay(CallbackSeconds);
    callback(this);
}

void RefuelingMeter::Play() {
    if (!IsPreparing) {
        IsPlay = true;
    }
}

// With bands at 0.4, 0.7 and 0.9, a fill of 0.4 gives Smile, 0.55 Angly, 0.8 Star and 0.95 Angly
// again.
EmotionType RefuelingMeter::GetResult() const {
    const float fill = GaugeFill.Value();
    if (isGreat(fill)) {
        return EmotionType::Star;
    }
    return fill > _badRange->FillAmount() ? EmotionType::Angly : EmotionType::Smile;
}

void RefuelingMeter::OnFirstFrame() {
    Reposition();
    ResetMeter();
}

void RefuelingMeter::OnUpdate() {
    if (!IsPlay) {
        return;
    }
    if (MeterAnim) {
        advance(*MeterAnim);
    } else {
        // The filling advances from the next frame on. Stop keeps it, so a pause loses no
        // progress; ResetMeter discards it.
        MeterAnim = Filling{};
    }
}

void RefuelingMeter::advance(Filling& filling) {
    if (!std::exchange(filling.HasBegun, true)) {
        Haptics::Play(HapticPattern::MediumImpact);
    }
    // Sets exactly 1, which IsOverflow tests for, and returns before the ticks, so a full gauge no
    // longer vibrates.
    if (filling.Seconds >= AnimTime) {
        GaugeFill.Set(1);
        return;
    }
    if (filling.SecondsSinceTick > VibrateInterval) {
        Haptics::Play(HapticPattern::MediumImpact);
        filling.SecondsSinceTick = 0;
    }
    // With 2.5 seconds to full, 1.25 seconds of holding give 0.1 + 0.9 x 0.5 = 0.55.
    GaugeFill.Set(Lerp(StartFill, 1.0f, filling.Seconds / AnimTime));
    filling.Seconds += Time::Delta();
    filling.SecondsSinceTick += Time::Delta();
}

// A fill of 0.1 turns the needle to 90 - 180 x 0.1 = 72 degrees.
void RefuelingMeter::SetGaugeAmount(float fill) {
    _gauge->SetFillAmount(fill);
    // The needle stops at the ends of the half circle, whatever it is given.
    _arrow->Object()->SetLocalEuler({0, 0, Lerp(ArrowDegreeMin, ArrowDegreeMax, std::clamp(fill, 0.0f, 1.0f))});
    if (isGreat(fill)) {
        OnGaugeGreat.Emit();
    }
}

bool RefuelingMeter::isGreat(float fill) const {
    return fill > _goodRange->FillAmount() && fill <= _greatRange->FillAmount();
}

} // namespace Pellbrook::Refueling
