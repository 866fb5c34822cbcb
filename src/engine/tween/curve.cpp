/*
 * Samples a curve through keys of four channels. Keys must be added in order of time, and
 * `computeTangents` must run after the last of them, because sampling reads stored tangents. A
 * sample finds the first key after its time, trying the caller's hint before a binary search, and
 * then either eases towards that key or follows a cubic. Outside the keys the nearest end's value
 * holds.
 */
#include "engine/tween/curve.h"

#include "engine/base/error.h"
#include "engine/math/scalar.h"

#include <algorithm>

namespace Engine {
namespace {

/// The harmonic mean of two slopes, which keeps a cubic between its keys; flat where the value turns round.
Vec4 meetSlopes(Vec4 before, Vec4 after) {
    Vec4 tangent(0);
    for (int channel = 0; channel < 4; ++channel) {
        const float product = before[channel] * after[channel];
        // Slopes 1 and 3 meet at 1.5, slopes 1 and -3 at 0. A positive product also rules out a
        // sum of 0 in the division.
        if (product > 0) {
            tangent[channel] = 2 * product / (before[channel] + after[channel]);
        }
    }
    return tangent;
}

Vec4 hermite(Vec4 from, Vec4 fromTangent, Vec4 to, Vec4 toTangent, float t) {
    const float rest = 1 - t;
    // The tangent part vanishes at t = 0 and t = 1, so both keys are met exactly. Tangents count
    // per span here, which is why the caller multiplies them by its length.
    return LerpUnclamped(from, to, SmoothStep(0, 1, t)) + (fromTangent * rest - toTangent * t) * (t * rest);
}

} // namespace

Vec4 Curve::Sample(float time, bool cyclic) const {
    std::size_t hint = 0;
    return Sample(time, cyclic, hint);
}

Vec4 Curve::Sample(float time, bool cyclic, std::size_t& hint) const {
    if (_keys.empty()) {
        return Vec4(0);
    }
    const std::size_t index = keyAfter(time, hint);
    if (index == 0) {
        return _keys.front().Value;
    }
    if (index == _keys.size()) {
        return _keys.back().Value;
    }
    const Key<Vec4>& from = _keys[index - 1];
    const Key<Vec4>& next = _keys[index];
    // Above 0 even among keys that share a time, since the first key is not after `time` and the
    // second is.
    const float span = next.Time - from.Time;
    const float t = (time - from.Time) / span;
    // The easing belongs to the key being approached, not the one being left.
    if (const std::optional<Ease> easing = next.Easing) {
        return LerpUnclamped(from.Value, next.Value, EaseValue(*easing, t));
    }
    return hermite(from.Value, tangentAt(index - 1, cyclic) * span, next.Value, tangentAt(index, cyclic) * span, t);
}

// A key is the first after `time` when the key before it is not: the hint is taken only when that holds, so the
// answer is always the search's.
std::size_t Curve::keyAfter(float time, std::size_t& hint) const {
    const auto isFirstAfter = [&](std::size_t index) {
        return index > 0 && index < _keys.size() && _keys[index - 1].Time <= time && _keys[index].Time > time;
    };
    if (isFirstAfter(hint)) {
        return hint;
    }
    // Time that moves forwards in small steps stays in its span or enters the next, so both are
    // tried before searching.
    if (isFirstAfter(hint + 1)) {
        return ++hint;
    }
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key<Vec4>::Time);
    hint = static_cast<std::size_t>(next - _keys.begin());
    return hint;
}

bool Curve::IsConstant() const {
    // An empty curve counts as constant, and `front` is not reached for it.
    return std::ranges::all_of(_keys, [this](const Key<Vec4>& key) { return key.Value == _keys.front().Value; });
}

bool Curve::operator==(const Curve& other) const {
    return std::ranges::equal(_keys, other._keys, [](const Key<Vec4>& a, const Key<Vec4>& b) {
        return a.Time == b.Time && a.Value == b.Value && a.Easing == b.Easing;
    });
}

void Curve::add(const Key<Vec4>& key) {
    // Equal times are allowed and make a jump, at which sampling gives the later key's value.
    if (!_keys.empty() && key.Time < EndTime()) {
        Raise("A curve's key at {} follows its key at {}", key.Time, EndTime());
    }
    _keys.push_back(key);
}

Vec4 Curve::slopeAfter(std::size_t index) const {
    const float span = _keys[index + 1].Time - _keys[index].Time;
    // A jump has no finite slope and counts as flat.
    return span > 0 ? (_keys[index + 1].Value - _keys[index].Value) / span : Vec4(0);
}

void Curve::computeTangents() {
    _innerTangents.assign(_keys.size(), Vec4(0));
    if (_keys.size() < 2) {
        return;
    }
    const std::size_t last = _keys.size() - 1;
    for (std::size_t index = 1; index < last; ++index) {
        _innerTangents[index] = meetSlopes(slopeAfter(index - 1), slopeAfter(index));
    }
    // In a cycle the last key leads into the first, so the slope arriving at the end meets the one
    // leaving the start, and both ends share the result.
    _cyclicEndTangent = meetSlopes(slopeAfter(last - 1), slopeAfter(0));
}

Vec4 Curve::tangentAt(std::size_t index, bool cyclic) const {
    const std::size_t last = _keys.size() - 1;
    if (index > 0 && index < last) {
        return _innerTangents[index];
    }
    return cyclic ? _cyclicEndTangent : Vec4(0);
}

} // namespace Engine
