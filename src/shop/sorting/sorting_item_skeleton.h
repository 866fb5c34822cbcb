#pragma once

#include "core/game.h"
#include "engine/tween/tween.h"

namespace Pellbrook::Sorting {

/// The outline on an empty position while an item is held. It swells when the held item hovers over it.
class SortingItemSkeleton : public Component {
public:
    static constexpr float EmphasisSeconds = 0.25f;
    static constexpr float EmphasisScale = 0.8f;

    void Show();
    void Hide();
    void Select();
    void Deselect();

private:
    void OnCreate() override;

    std::optional<Tween> _emphasisTween;
};

} // namespace Pellbrook::Sorting
