#pragma once

#include "engine/math/vector.h"

#include <cstdint>

namespace Engine {

/// A stream of random numbers that is the same for the same seed on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Bits();

    /// In [0, 1).
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From `min` up to, but without, `max`; `min` when there is no such number.
    int Range(int min, int max);
    bool Chance(float probability) { return Value() < probability; }

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t _state;
};

} // namespace Engine
