#pragma once

#include "core/game.h"
#include "engine/tween/tween.h"

namespace Engine {
class RectTransform;
}

namespace Pellbrook::GasDelivery {

struct GuideArrowFields {
    std::vector<Ref<RectTransform>> _arrows;
};

/// A row of arrows that marches along its canvas's +x, one step a second, to show the tanker the way. The front arrow
/// shrinks away and comes back at the rear.
class GuideArrow : public Authored<GuideArrowFields> {
public:
    static constexpr float StepSeconds = 1;
    static constexpr std::array<float, 3> StepX{150, 0, -150}; ///< Where the second, third and fourth arrow go.
    static inline const Vec2 RearPosition{-300, 0};
    static constexpr float RearScale = 1.5f;

    /// The index of the arrow that leaves next.
    int Head = 0;

private:
    void OnFirstFrame() override;
    void OnDisable() override;

    Task<> Move();
    void killTweens();

    std::optional<Task<>> _move;
    std::optional<Sequence> _sequence;
    std::array<Tween, 4> _arrowTweens;
};

} // namespace Pellbrook::GasDelivery
