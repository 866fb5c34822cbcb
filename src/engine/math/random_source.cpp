/*
 * Derives every number from one 64-bit state that each draw advances, so the order and number of
 * calls decide what follows.
 */
#include "engine/math/random_source.h"

namespace Engine {

// The SplitMix64 generator: any seed is a good one, neighbouring seeds included.
std::uint64_t RandomSource::Bits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float RandomSource::Value() {
    constexpr int MantissaBits = 24;
    // A float holds 24 bits exactly, so nothing rounds up to 1.
    return static_cast<float>(Bits() >> (64 - MantissaBits)) / (1 << MantissaBits);
}

int RandomSource::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, as the span of two ints can overflow an int. Range(3, 6) has count 3 and
    // gives 3, 4 or 5.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

Vec2 RandomSource::InsideUnitCircle() {
    while (true) {
        // Points in the square's corners are drawn again, which keeps the spread even but makes
        // the number of draws vary.
        if (const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)}; glm::length(point) <= 1) {
            return point;
        }
    }
}

Vec3 RandomSource::InsideUnitSphere() {
    while (true) {
        if (const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)}; glm::length(point) <= 1) {
            return point;
        }
    }
}

} // namespace Engine
