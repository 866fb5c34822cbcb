#pragma once

#include "core/game.h"
#include "day/decorations/decoration_object.h"
#include "engine/animation/clip_player.h"

namespace Pellbrook {

/// The clips that all staff figures share, each named after a `StaffAnimation`.
struct StaffData {
    std::vector<ClipPtr> Animations;
};

namespace Day {

enum class StaffAnimation {
    ArmsHipHop,
    BlowKiss,
    Cheer,
    HipHop,
    KneelPointRight,
    PointBehind,
    PointLeft,
    RumbaDance,
    ShowRight,
    ShuffleDance,
    SillyDance,
    SwingLeft,
    Thankful,
    WaveSlow,
    Waving
};

struct StaffControllerFields {
    StaffAnimation _animationClip = StaffAnimation::Waving;
    Ref<ClipPlayer> _clipPlayer;
    std::shared_ptr<const StaffData> _staffData;
};

/// A member of staff who stands in one place and performs one clip.
class StaffController : public Authored<StaffControllerFields>, public IDecorationObject {
public:
    using StaffAnimation = Day::StaffAnimation;

    /// Plays the clip named after its animation, or else the first one.
    void Show() override;
    void Hide() override { Object()->SetActive(false); }
    Vec3 GetPosition() const override { return Object()->Position(); }
};

} // namespace Day
} // namespace Pellbrook
