#pragma once

#include "engine/base/temporary_directory.h"
#include "engine/runtime/application.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

namespace Engine {

/// A machine whose answers a test sets.
struct FakeHost : Host {
    std::string Locale = "en";
    WallTime Now = std::chrono::sys_days(std::chrono::year(2026) / 1 / 1);
    std::vector<float> Rumbles;
    std::vector<std::string> OpenedUrls;

    std::string SystemLocale() const override { return Locale; }
    WallTime WallClock() const override { return Now; }
    std::string DeviceId() const override { return "test-device"; }
    bool SupportsRumble() const override { return true; }
    void Rumble(float strength, float) override { Rumbles.push_back(strength); }
    void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }
};

/// An application with an empty scene, an empty files directory and the game's data, at 60 frames a second.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    EngineTest() { Restart(); }

    /// Ends the run and begins another on the same files.
    void Restart() {
        App.reset();
        App.emplace(Machine, Settings);
    }

    void RunFrames(int count = 1) {
        for (int frame = 0; frame < count; ++frame) {
            App->RunFrame(FrameTime);
        }
    }

    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / FrameTime))); }

    LogCapture Logged;
    TemporaryDirectory Files;
    FakeHost Machine;
    ApplicationSettings Settings{.FilesDirectory = Files.Path(), .ContentDirectory = ProgramDirectory() / "data"};
    std::optional<Application> App;
};

} // namespace Engine
