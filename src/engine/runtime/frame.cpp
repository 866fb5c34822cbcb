/*
 * Drives a frame by emitting its phases in enum order. The fixed-step pair repeats as often as the
 * clock asks, and the queued calls run between Tasks and DelayedValues.
 */
#include "engine/runtime/frame.h"

namespace Engine {

const Observable<>& Frame::On(FramePhase phase) {
    return Service<Frame>()._phases[static_cast<std::size_t>(phase)];
}

const Observable<bool>& Frame::OnPauseChanged() {
    return Service<Frame>()._pauseChanged;
}

void Frame::CallNext(std::function<void()> call) {
    Service<Frame>()._nextCalls.push_back(std::move(call));
}

void Detail::CallNextFrame(std::function<void()> call) {
    Frame::CallNext(std::move(call));
}

void Frame::run(float seconds) {
    Time& time = Service<Time>();
    time.beginFrame(seconds);
    // Taken before any phase runs, so whatever is queued during this frame, even by one of these
    // calls, waits for the next.
    const auto dueCalls = std::exchange(_nextCalls, {});

    runPhases(FramePhase::Input, FramePhase::FirstFrame);
    while (time.nextFixedStep()) {
        runPhases(FramePhase::FixedStep, FramePhase::Physics);
    }
    runPhases(FramePhase::Tasks, FramePhase::Tasks);
    for (const auto& call : dueCalls) {
        Guarded(call);
    }
    runPhases(FramePhase::DelayedValues, FramePhase::Destruction);
}

void Frame::runPhases(FramePhase first, FramePhase last) const {
    // Both ends are included, and the enum's order alone decides what lies between them.
    for (auto phase = static_cast<std::size_t>(first); phase <= static_cast<std::size_t>(last); ++phase) {
        _phases[phase].Emit();
    }
}

} // namespace Engine
