/*
 * Turns a named pattern into one rumble of the host device, given by strength and duration. `Play`
 * does nothing if the player's switch is off or the host cannot rumble.
 */
#include "services/device/haptics.h"

#include "core/game.h"

namespace Pellbrook {

void Haptics::Play(HapticPattern pattern) {
    if (IsEnabled() && IsSupported()) {
        const Pulse pulse = PulseOf(pattern);
        Application::Current().GetHost().Rumble(pulse.Strength, pulse.Seconds);
    }
}

Haptics::Pulse Haptics::PulseOf(HapticPattern pattern) {
    switch (pattern) {
    case HapticPattern::Selection:
        // The patterns grow in both strength and length, from this brief tick up to `Failure` at
        // full strength for 0.35 seconds.
        return {.Strength = 0.2f, .Seconds = 0.02f};
    case HapticPattern::LightImpact:
        return {.Strength = 0.3f, .Seconds = 0.04f};
    case HapticPattern::MediumImpact:
        return {.Strength = 0.55f, .Seconds = 0.07f};
    case HapticPattern::Success:
        return {.Strength = 0.7f, .Seconds = 0.18f};
    case HapticPattern::Failure:
        return {.Strength = 1, .Seconds = 0.35f};
    }
    // Reached only by a value that has no case above.
    return {};
}

bool Haptics::IsSupported() {
    return Application::Current().GetHost().SupportsRumble();
}

bool Haptics::IsEnabled() {
    // The switch lives in the shared service object, so these static calls all see the same one.
    return Service<Haptics>()._isEnabled;
}

void Haptics::SetEnabled(bool isEnabled) {
    Service<Haptics>()._isEnabled = isEnabled;
}

} // namespace Pellbrook
