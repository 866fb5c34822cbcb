/*
 * Holds a lower and an upper bound, and tests or limits values against them.
 */
#pragma once

#include "core/game.h"

namespace Pellbrook {

/// An interval of numbers.
class RangeFloat {
public:
    enum class Boundary { Include, NotInclude };

    RangeFloat() = default;
    RangeFloat(float min, float max) : _min(min), _max(max) {
        if (max < min) {
            Raise("The argument \"max\" is out of range: {} is below {}", max, min);
        }
    }

    float min() const { return _min; }
    float max() const { return _max; }
    float mid() const { return (_min + _max) * 0.5f; }
    float length() const { return _max - _min; }

    // For 0 to 1, the value 1 is inside by default and outside when `maxBoundary` is `NotInclude`.
    bool Contains(float value, Boundary minBoundary = Boundary::Include,
                  Boundary maxBoundary = Boundary::Include) const {
        return (minBoundary == Boundary::Include ? value >= _min : value > _min) &&
               (maxBoundary == Boundary::Include ? value <= _max : value < _max);
    }

    // `std::clamp` needs bounds in order, which the constructor's check and the zero defaults
    // provide.
    float Clamp(float value) const { return std::clamp(value, _min, _max); }

private:
    float _min = 0;
    float _max = 0;
};

} // namespace Pellbrook
