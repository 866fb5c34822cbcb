/*
 * Plays coins in two stages: an animation spreads them out at the departure point, then a tween
 * carries each one to the destination. Helpers for a counting text and for haptic pulses go with
 * it.
 */
#include "day/screens/ui_acquired.h"

#include "engine/animation/animator.h"
#include "engine/runtime/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/device/haptics.h"

namespace Pellbrook {
namespace {

constexpr float LongestHesitation = 0.4f;
constexpr float FlightTime = 0.5f;
constexpr int PulseCount = 3;
constexpr float PulseInterval = 0.1f;

Task<> pulseAsync(CancellationToken ct) {
    for (int pulse = 0; pulse < PulseCount; ++pulse) {
        Haptics::Play(HapticPattern::MediumImpact);
        co_await Delay(PulseInterval, ct);
    }
}

} // namespace

Task<> UIAcquired::PlayAsync(Vec3 departure, Vec3 destination, CancellationToken ct) {
    Object()->SetActive(true);
    _animator->Object()->SetPosition(departure);
    _animator->SetEnabled(true);
    _animator->Play("Play");
    co_await Delay(BurstTime, ct);
    // Switched off before the flights, so that animation and tweens do not both move the parts.
    _animator->SetEnabled(false);

    std::vector<Task<>> flights;
    for (const Ref<Image>& part : _parts) {
        flights.push_back(flyAsync(part->Object(), destination, ct));
    }
    // Waits for the slowest coin, at most 0.4 + 0.5 seconds after the burst.
    co_await WhenAll(flights);
    Object()->SetActive(false);
}

Task<> UIAcquired::PlayCountUpAsync(Ref<Text> text, int before, int after, float duration, CancellationToken ct) {
    const auto show = [text](int count) { text->SetText(std::to_string(count)); };
    return Tween::Value(text, before, after, duration, show).AsTask(ct);
}

void UIAcquired::PlayHaptic(CancellationToken ct) {
    // The caller does not wait for the pulses, which start at about 0, 0.1 and 0.2 seconds.
    pulseAsync(ct).Forget();
}

void UIAcquired::OnCreate() {
    Object()->SetActive(false);
}

Task<> UIAcquired::flyAsync(ObjectRef part, Vec3 destination, CancellationToken ct) {
    // A random wait for each coin keeps them from flying as one block.
    co_await Delay(Random().Range(0.0f, LongestHesitation), ct);
    co_await Tween::Move(part, destination, FlightTime).AsTask(ct);
    part->SetActive(false);
}

} // namespace Pellbrook
