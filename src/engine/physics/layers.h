#pragma once

#include <cstdint>

namespace Engine {

/// Casts pass through objects on this layer unless their mask asks for it.
inline constexpr int UncastLayer = 2;

/// A set of the object layers 0 to 31.
struct LayerMask {
    std::uint32_t Bits = ~(1U << UncastLayer);

    static constexpr LayerMask All() { return {~0U}; }
    static constexpr LayerMask Only(int layer) { return {1U << layer}; }

    constexpr LayerMask Without(int layer) const { return {Bits & ~(1U << layer)}; }
    constexpr bool Has(int layer) const { return ((Bits >> layer) & 1U) != 0; }
};

} // namespace Engine
