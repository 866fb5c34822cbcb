/*
 * Runs the game on a headless host and drives it by direct touches, random ones or the autoplayer.
 * Frames advance through Step, which turns an abort of the application into a ContentError. Waits
 * and direct touches stop the autoplayer first, so that its finger does not mix with theirs.
 * PlayUntil instead ticks the autoplayer before each step and watches for progress; the other Play
 * methods differ only in the condition they give it.
 */
#include "playtest/game_run.h"

#include "app/game_start.h"
#include "day/home/home_controller.h"
#include "day/upgrade/ui_upgrade.h"
#include "engine/input/pointer.h"
#include "engine/runtime/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_queries.h"
#include "playtest/autoplayer.h"
#include "playtest/monkey.h"

namespace Pellbrook::Playtest {
namespace {

constexpr int TapFrames = 3;
constexpr float RestingPixelsPerFrame = 3;

void stopAutoplayer() {
    Service<Autoplayer>().Stop();
}

std::optional<Vec2> findButton(std::string_view name) {
    for (const ReachableButton& button : ReachableButtons()) {
        if (button.Target->Object()->Name == name) {
            return button.ScreenPoint;
        }
    }
    return std::nullopt;
}

} // namespace

GameRun::GameRun(Options options, std::function<void()> prepare)
    : _options(std::move(options)),
      _prepare(std::move(prepare)),
      _host({.FramesPerSecond = _options.FramesPerSecond, .Locale = _options.Locale}) {
    // The temporary directory belongs to the run and not to the application, so what the game
    // saved there is still present after Restart.
    if (_options.FilesDirectory.empty()) {
        _options.FilesDirectory = _temporaryFiles.emplace().Path();
    }
    if (_options.ContentDirectory.empty()) {
        _options.ContentDirectory = DefaultContentDirectory();
    }
    Restart();
}

void GameRun::Restart() {
    // The old application ends before the new one opens the same files.
    _application.reset();
    _application.emplace(_host, ApplicationSettings{_options.FilesDirectory, _options.ContentDirectory, _options.Seed});
    Screen::SetWindowSize(_options.WindowSize);
    Service<Spectator>();
    if (_prepare) {
        _prepare();
    }
    _options.Level.empty() ? StartGame() : StartLevelHarness(_options.Level);
    // An abort during the start is raised here, before a first frame is run.
    raiseIfAborted();
}

void GameRun::Step() {
    _host.Step();
    raiseIfAborted();
}

void GameRun::Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool GameRun::WaitUntil(const std::function<bool()>& condition, float seconds) {
    stopAutoplayer();
    // The condition is tested before each frame and once more at the end, so it should have no
    // side effects. At 60 frames a second, 30 s allow up to 1800 frames; 0 s runs none.
    for (int frames = framesIn(seconds); frames > 0 && !condition(); --frames) {
        Step();
    }
    return condition();
}

void GameRun::Down(Vec2 point) {
    stopAutoplayer();
    Pointer::Push({Touch::Kind::Down, point});
    Step();
}

void GameRun::Move(Vec2 point) {
    stopAutoplayer();
    Pointer::Push({Touch::Kind::Move, point});
    Step();
}

void GameRun::Up() {
    stopAutoplayer();
    Pointer::Lift();
    Step();
}

void GameRun::Tap(Vec2 point) {
    Down(point);
    // Down has already run one frame, so the finger rests for four frames before Up sends the lift
    // and runs a fifth.
    for (int frame = 0; frame < TapFrames; ++frame) {
        Step();
    }
    Up();
}

bool GameRun::TapButton(std::string_view name, float seconds) {
    // One that is still flying in would be gone from under the finger before it lifts.
    for (int frames = framesIn(seconds); frames >= 0; --frames) {
        // Looks, runs one frame and looks again. A button that moved 2 pixels counts as resting;
        // one that moved 5, or was missing in either look, gets another round. Even 0 s allows one
        // round.
        const std::optional<Vec2> before = findButton(name);
        stopAutoplayer();
        Step();
        if (const std::optional<Vec2> now = findButton(name);
            before && now && glm::distance(*before, *now) < RestingPixelsPerFrame) {
            Tap(*now);
            return true;
        }
    }
    return false;
}

void GameRun::Monkey(float seconds) {
    stopAutoplayer();
    // The task is kept so that it can be cancelled; it advances with the frames that Wait runs.
    const Task<> monkey = MonkeyAsync();
    Wait(seconds);
    monkey.Cancel();
    // The cancelled gesture may have been in the middle of a press, which would leave the finger
    // down.
    Up();
}

bool GameRun::PlayUntil(const std::function<bool()>& isDone) {
    // Either a completed level or a new day counts as progress and restarts the patience.
    const auto progress = [this] { return std::pair(Watch().Completed().size(), Spectator::Day()); };
    auto lastProgress = progress();
    double lastProgressAt = Time::UnscaledNow();
    while (!isDone()) {
        // Stores the new progress while comparing with the old, so one change restarts the clock
        // once.
        if (std::exchange(lastProgress, progress()) != lastProgress) {
            lastProgressAt = Time::UnscaledNow();
        } else if (Time::UnscaledNow() - lastProgressAt > PatienceSeconds) {
            return false;
        }
        TickAutoplayer();
        Step();
    }
    return true;
}

bool GameRun::Play(float seconds) {
    // The end is fixed as a frame number when the call is made: from frame 100, 2 s at 60 frames a
    // second end at frame 220.
    return PlayUntil([end = Time::FrameCount() + framesIn(seconds)] { return Time::FrameCount() >= end; });
}

bool GameRun::PlayLevel() {
    return PlayUntil([this, before = Watch().Completed().size()] { return Watch().Completed().size() > before; });
}

bool GameRun::PlayDays(int days) {
    // Days count from the current one: on day 3, two days end at day 5. The sum is made in 64 bits
    // so that it cannot overflow.
    return PlayUntil([goal = std::int64_t{Spectator::Day()} + days] { return Spectator::Day() >= goal; });
}

bool GameRun::PlayUntilState(const std::string& state) {
    return PlayUntil([&] { return Spectator::DayState() == state && takesInput(state); });
}

void GameRun::TickAutoplayer() {
    Service<Autoplayer>().Tick();
}

// The state's name can be right before its screen is ready, so some states have a further test;
// for the rest the name is enough.
bool GameRun::takesInput(const std::string& state) const {
    const std::optional<Attention> urgent = Service<Autoplayer>().MostUrgent();
    if (state == "DayFlow") {
        // With nothing asking for attention, urgent is empty and equals no value, so the answer is
        // false.
        return urgent == Attention::Level && Watch().Level() && Watch().Level()->HasBegun();
    }
    if (state == "Home") {
        return Scene::FindFirst<Day::HomeController>()->TakesInput();
    }
    if (state == "UpgradeDay") {
        const Ref<UIUpgrade> screen = Scene::FindFirst<UIUpgrade>();
        return urgent == Attention::Screen && screen && !screen->IsBusy() && !screen->CanClose;
    }
    if (state == "DayCompleted") {
        return urgent == Attention::Screen && !ReachableButtons().empty();
    }
    return true;
}

int GameRun::framesIn(float seconds) const {
    // Rounds to the nearest frame: at 60 frames a second 0.01 s is 0.6 and gives one, while 0.005
    // s gives none.
    return static_cast<int>(std::lround(seconds * static_cast<float>(_options.FramesPerSecond)));
}

void GameRun::raiseIfAborted() const {
    if (const auto& reason = _application->AbortReason()) {
        throw ContentError(*reason);
    }
}

} // namespace Pellbrook::Playtest
