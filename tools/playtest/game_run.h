#pragma once

#include "engine/base/temporary_directory.h"
#include "engine/host/headless_host.h"
#include "playtest/options.h"
#include "playtest/spectator.h"

namespace Pellbrook::Playtest {

/// The game with no window, on a fixed frame step, and the ways to play it. Points are screen pixels.
class GameRun {
public:
    /// After so much game time without a completed level or a new day, the autoplayer gives up.
    static constexpr double PatienceSeconds = 300;

    /// Raises a `ContentError` when the content does not load. `prepare` runs in each new application, before the game.
    explicit GameRun(Options options, std::function<void()> prepare = {});

    /// Ends the application as a player who quits does, and starts it again on the same files.
    void Restart();

    HeadlessHost& Machine() { return _host; }
    const std::filesystem::path& FilesDirectory() const { return _options.FilesDirectory; }
    const Spectator& Watch() const { return Service<Spectator>(); }

    /// One frame. Raises a `ContentError` when it has aborted the run.
    void Step();
    void Wait(float seconds);
    /// Runs frames without input; false when `condition` has not come true within `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = 30);

    /// One pointer event, and one frame.
    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up();
    void Tap(Vec2 point);
    /// Waits until a tap would reach a button of that name that has come to rest, and taps it; false when none turns
    /// up.
    bool TapButton(std::string_view name, float seconds = 30);

    void Monkey(float seconds);

    /// The autoplayer plays. Each is false when it has given up. It goes on where it was unless another hand came
    /// between.
    bool PlayUntil(const std::function<bool()>& isDone);
    bool Play(float seconds);
    bool PlayLevel();
    bool PlayDays(int days);
    /// Until the day controller is in that state, and its screen takes input.
    bool PlayUntilState(const std::string& state);

    /// The autoplayer's look at the game, which belongs between two frames.
    void TickAutoplayer();

private:
    int framesIn(float seconds) const;
    void raiseIfAborted() const;
    bool takesInput(const std::string& state) const;

    std::optional<TemporaryDirectory> _temporaryFiles;
    Options _options;
    std::function<void()> _prepare;
    HeadlessHost _host;
    std::optional<Application> _application;
};

} // namespace Pellbrook::Playtest
