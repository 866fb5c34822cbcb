#pragma once

#include "engine/reactive/subject.h"
#include "engine/runtime/application.h"

#include <array>

namespace Engine {

/// The steps of one frame, in order.
enum class FramePhase {
    Input,         ///< The pointer is latched.
    PointerEvents, ///< The UI and the colliders hear it.
    OutsideEvents, ///< The outside services raise their events.
    FirstFrame,
    FixedStep, ///< With `Physics`: once for every 1/50 s that has passed.
    Physics,
    Tasks,
    DelayedValues,
    Update,
    Routines,
    Tweens,
    Clips,
    Timelines,
    Particles,
    EndOfUpdate,
    LateUpdate,
    Constraints,
    CameraBrains,
    Presentation, ///< What follows the camera, and layout.
    Destruction,  ///< Destroyed objects go, then a requested scene loads.
};

/// The frame loop. Each system of the engine subscribes to its phase when it is first used.
class Frame {
public:
    static const Observable<>& On(FramePhase phase);

    /// True when the application goes to the background, false when it comes back.
    static const Observable<bool>& OnPauseChanged();

    /// Calls `call` with the delayed values of the next frame. It has no owner: it must check its own handles.
    static void CallNext(std::function<void()> call);

private:
    friend class Application;

    static constexpr std::size_t PhaseCount = static_cast<std::size_t>(FramePhase::Destruction) + 1;

    void run(float seconds);
    void runPhases(FramePhase first, FramePhase last) const;

    std::array<Subject<>, PhaseCount> _phases;
    Subject<bool> _pauseChanged;
    std::vector<std::function<void()>> _nextCalls;
};

} // namespace Engine
