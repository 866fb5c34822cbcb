#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/tween/ease.h"

#include <initializer_list>
#include <optional>
#include <type_traits>
#include <vector>

namespace Engine {

/// A value at a time.
template <class T>
struct Key {
    float Time = 0;
    T Value{};
    /// How the value gets here from the key before. Without one it flows smoothly through the keys, never
    /// overshoots one, and sets off and arrives gently.
    std::optional<Ease> Easing = std::nullopt;
};

template <class T>
using Keys = std::vector<Key<T>>;

/// A flag, number, vector or colour as four numbers.
template <class T>
Vec4 Pack(const T& value) {
    if constexpr (std::is_same_v<T, Color>) {
        return {value.r, value.g, value.b, value.a};
    } else if constexpr (std::is_arithmetic_v<T>) {
        return {static_cast<float>(value), 0, 0, 0};
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return {value, 0, 0};
    } else if constexpr (std::is_same_v<T, Vec4>) {
        return value;
    } else {
        return {value, 0};
    }
}

template <class T>
T Unpack(Vec4 packed) {
    if constexpr (std::is_same_v<T, Color>) {
        return {packed.x, packed.y, packed.z, packed.w};
    } else if constexpr (std::is_same_v<T, bool>) {
        return packed.x >= 0.5f;
    } else if constexpr (std::is_same_v<T, float>) {
        return packed.x;
    } else {
        return T(packed);
    }
}

/// A value that changes over time. It holds still before its first key and after its last; without keys it is 0.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Key<float>> keys) : Curve(Keys<float>(keys)) {}

    /// Raises when the keys are not in the order of their times.
    template <class T>
    explicit Curve(const Keys<T>& keys) {
        for (const Key<T>& key : keys) {
            add({key.Time, Pack(key.Value), key.Easing});
        }
        computeTangents();
    }

    bool IsEmpty() const { return _keys.empty(); }
    /// Every key holds the same value, which the curve keeps at every time.
    bool IsConstant() const;
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().Time; }

    float Evaluate(float time) const { return Sample(time).x; }

    /// All four numbers. A cyclic curve flows from its last key into its first without slowing down.
    Vec4 Sample(float time, bool cyclic = false) const;
    /// The same, for a caller that samples one curve over and over at times close together: `hint` remembers where the
    /// last sample fell, and spares the search when the next falls there too or just after.
    Vec4 Sample(float time, bool cyclic, std::size_t& hint) const;

    bool operator==(const Curve& other) const;

private:
    void add(const Key<Vec4>& key);
    /// Every frame samples the figures' clips, so the tangents are worked out once, when the keys are set.
    void computeTangents();
    /// The first key after that time, as an index; the number of keys when there is none.
    std::size_t keyAfter(float time, std::size_t& hint) const;
    Vec4 slopeAfter(std::size_t index) const;
    Vec4 tangentAt(std::size_t index, bool cyclic) const;

    Keys<Vec4> _keys;
    std::vector<Vec4> _innerTangents; ///< At each key; zero at the two ends.
    Vec4 _cyclicEndTangent{0};        ///< At both ends of a curve that flows from its last key into its first.
};

} // namespace Engine
