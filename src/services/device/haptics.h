#pragma once

namespace Pellbrook {

enum class HapticPattern { Selection, LightImpact, MediumImpact, Success, Failure };

/// Pulses of the device's rumble motor.
class Haptics {
public:
    struct Pulse {
        float Strength = 0; ///< In 0..1, and different for each pattern.
        float Seconds = 0;
    };

    /// Does nothing while haptics are switched off, or on a device without them.
    static void Play(HapticPattern pattern);
    static Pulse PulseOf(HapticPattern pattern);

    static bool IsSupported();

    /// The switch for the whole game, on at first. The saved choice is `DataManager::IsHapticOn`.
    static bool IsEnabled();
    static void SetEnabled(bool isEnabled);

private:
    bool _isEnabled = true;
};

} // namespace Pellbrook
