#pragma once

#include "core/game.h"

#include <unordered_map>

namespace Pellbrook::Content {

class FoamDab;

/// The marks of foam that show their bubbles on one part of the car's bodywork, filed by where they lie on it, so that
/// a mark that lands finds its neighbours without going through all of them. It is added to the part by the first
/// mark that lands there.
class FoamHeaps : public Component {
public:
    /// The side of a square of the filing, in the part's own units.
    static constexpr float CellSize = 0.1f;

    void File(const Ref<FoamDab>& mark);
    /// Whether a mark filed here other than `asking`, landed and showing its bubbles, lies within `reach` of
    /// `worldPoint`.
    bool HasHeapWithin(Vec3 worldPoint, float reach, const FoamDab* asking) const;

private:
    using Cell = std::int64_t;

    static Cell cellOf(Vec3i square);
    static Vec3i squareOf(Vec3 localPoint);

    std::unordered_map<Cell, std::vector<Ref<FoamDab>>> _cells;
};

} // namespace Pellbrook::Content
