#pragma once

#include "core/game.h"

#include <array>

namespace Pellbrook {

/// The moods of a figure that waits at home. The station has no such figure, so playing them changes nothing.
class HomePlayer : public Component {
public:
    enum class AnimationType {
        Idle,
        Hungry1,
        Hungry2,
        Hungry3,
        Sleepy,
        Bored,
        LyingDown,
        Pushups,
        Sad,
        StandingUp1,
        StandingUp2,
        Stretching1,
        Stretching2,
        Fanning,
        Confused,
        Swatting,
        Kneeling,
        Looking1,
        Looking2,
        Sweating,
        Waving,
        Boxing,
        JumpingJacks,
        WarmingUp
    };

    static constexpr std::array PartnerAnimationCandidates{AnimationType::Hungry1,     AnimationType::Bored,
                                                           AnimationType::Sleepy,      AnimationType::Sad,
                                                           AnimationType::Stretching1, AnimationType::Boxing};

    void PlayAnimation(AnimationType /*type*/) {}
    void PlayPartnerRandomAnimation() {}
    void Refresh() {}
};

} // namespace Pellbrook
