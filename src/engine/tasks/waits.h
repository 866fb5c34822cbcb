#pragma once

#include "engine/tasks/task.h"

namespace Engine {

// Every wait belongs to the current owner, and is dropped when nobody holds its task. One whose token is cancelled
// ends with `Cancelled` at its next turn.

/// Waits in game time, which the time scale stretches. Even 0 s waits for the next frame.
Task<> Delay(float seconds, CancellationToken ct = {});
Task<> DelayUnscaled(float seconds, CancellationToken ct = {});

/// Resumes with the waiting tasks of a later frame, before the per-frame callbacks.
Task<> NextFrame(CancellationToken ct = {});
Task<> DelayFrames(int frames, CancellationToken ct = {});

/// One step of a frame-stepped routine: resumes in the next frame, after the per-frame callbacks.
Task<> NextStep(CancellationToken ct = {});

/// Resumes when tweens, clips and timelines have next advanced, which may be in this frame.
Task<> EndOfUpdate(CancellationToken ct = {});

/// Tests once a frame, first in the next frame. For a test at once, write `while (!done) co_await NextStep();`.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken ct = {});
Task<> WaitWhile(std::function<bool()> condition, CancellationToken ct = {});

/// A timer: calls `action` after `seconds` of game time, unless `owner` has ended. Cancelling the task stops it.
Task<> CallAfter(Ref<Owner> owner, float seconds, std::function<void()> action);

/// Runs `work` on another thread and resumes on the main one. `work` must own what it touches, and touch no handle.
Task<> RunOnWorker(std::function<void()> work, CancellationToken ct = {});

} // namespace Engine
