#pragma once

#include "engine/runtime/host.h"
#include "engine/scene/owner.h"

#include <filesystem>
#include <optional>

namespace Engine {

struct ApplicationSettings {
    std::filesystem::path FilesDirectory;   ///< Where the run keeps what it writes.
    std::filesystem::path ContentDirectory; ///< The data that ships with the game.
    std::uint64_t Seed = 1;
    std::string Version = "1.0.0";
};

/// One run of the program. All state hangs off it, so a process can end one run and begin another.
class Application : public Owner {
public:
    Application(Host& host, ApplicationSettings settings);
    ~Application() override;

    static bool IsRunning();
    static Application& Current();

    Host& GetHost() const { return _host; }
    const ApplicationSettings& Settings() const { return _settings; }

    /// Everything of one frame but the drawing. `seconds` is the real time since the last one.
    void RunFrame(float seconds);

    /// The application has gone to the background, or come back. See `Frame::OnPauseChanged`.
    void SetPaused(bool isPaused);
    bool IsPaused() const { return _isPaused; }

    /// Logs why the run cannot go on. No further frame runs, and the host ends with a failure.
    void Abort(const std::string& reason);
    const std::optional<std::string>& AbortReason() const { return _abortReason; }

private:
    template <class T>
    friend T& Service();

    using ServiceFactory = std::shared_ptr<void> (*)();

    static std::size_t newServiceIndex();
    void* service(std::size_t index, ServiceFactory create);

    Host& _host;
    ApplicationSettings _settings;
    bool _isPaused = false;
    std::optional<std::string> _abortReason;
    std::vector<void*> _servicesByIndex;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> _servicesByAge;
};

/// This run's one `T`, made on first use. Services are destroyed after the scene, newest first.
template <class T>
T& Service() {
    static const std::size_t index = Application::newServiceIndex();
    const auto create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    return *static_cast<T*>(Application::Current().service(index, create));
}

/// The folder of the running program.
std::filesystem::path ProgramDirectory();

} // namespace Engine
