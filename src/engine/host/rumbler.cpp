/*
 * Searches SDL's haptic devices for the first that can play a simple rumble and holds it open;
 * with none, playing does nothing.
 */
#include "engine/host/rumbler.h"

#include "engine/math/scalar.h"

#include <SDL.h>

namespace Engine {

struct Rumbler::Device {
    std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> Motor;
};

Rumbler::Rumbler() {
    const int count = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 ? SDL_NumHaptics() : 0;
    for (int index = 0; index < count && !_device; ++index) {
        // A device that opens but cannot rumble is closed again when `device` leaves scope.
        Device device{{SDL_HapticOpen(index), SDL_HapticClose}};
        if (device.Motor && SDL_HapticRumbleInit(device.Motor.get()) == 0) {
            _device = std::make_unique<Device>(std::move(device));
        }
    }
}

Rumbler::~Rumbler() = default;

bool Rumbler::IsPresent() const {
    return _device != nullptr;
}

void Rumbler::Play(float strength, float seconds) const {
    if (_device && seconds > 0) {
        // SDL counts in milliseconds, so 0.25 seconds becomes 250.
        SDL_HapticRumblePlay(_device->Motor.get(), Clamp01(strength), static_cast<Uint32>(seconds * 1000));
    }
}

} // namespace Engine
