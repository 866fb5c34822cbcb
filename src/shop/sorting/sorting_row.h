#pragma once

#include "core/game.h"

namespace Pellbrook::Sorting {

class SortingPosition;

struct SortingRowFields {
    /// Between neighbouring positions.
    float _spacing = 0.5f;
    /// Position 0 at the lowest local X.
    std::vector<Ref<SortingPosition>> _positions;
};

/// A shelf board's row. It is sorted when it is empty, or full of one kind.
class SortingRow : public Authored<SortingRowFields> {
public:
    static constexpr float HopDepth = 0.6f;
    static constexpr float HopOutSeconds = 0.15f;
    static constexpr float HopBackSeconds = 0.1f;
    static constexpr float HopStagger = 0.05f;

    const std::vector<Ref<SortingPosition>>& Positions() const { return _positions; }
    bool IsSorted() const;

    /// The items hop towards the camera one after another, the first time the row is sorted with items in it.
    Task<> PlaySortedEffectTask(CancellationToken ct);

    /// Spaces the positions evenly about the row's middle.
    void LayOutPositions();

private:
    bool _isPlayedEffect = false;
};

} // namespace Pellbrook::Sorting
