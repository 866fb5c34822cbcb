/*
 * Runs the one application a process may have at a time and owns its services. A service is made
 * on first request and kept twice: in a table by index for quick lookup, and in a list by age that
 * owns it and sets the order of destruction. Frames go to the Frame service until Abort has stored
 * a reason.
 */
#include "engine/runtime/application.h"

#include "engine/base/error.h"
#include "engine/base/heap.h"
#include "engine/base/log.h"
#include "engine/runtime/frame.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

Application* running = nullptr;

} // namespace

Application::Application(Host& host, ApplicationSettings settings) : _host(host), _settings(std::move(settings)) {
    if (running) {
        Raise("Only one application can run at a time");
    }
    // Must precede the first use of a service, which finds the application through this pointer.
    running = this;
    ShareOneHeap();
    Service<Frame>();
    Service<Scene>();
}

Application::~Application() {
    // Objects go while the services they may use still exist.
    Service<Scene>().DestroyEverything();
    EndLifetime();
    while (!_servicesByAge.empty()) {
        auto [index, service] = std::move(_servicesByAge.back());
        _servicesByAge.pop_back();
        // The entry has left the list but its table slot is still filled, so a lookup from the
        // destructor finds the same service. One made anew at this point joins the list, and the
        // loop destroys it as well.
        service.reset();
        _servicesByIndex[index] = nullptr;
    }
    running = nullptr;
}

bool Application::IsRunning() {
    return running && !running->HasEnded();
}

Application& Application::Current() {
    if (!running) {
        Raise("No application is running");
    }
    return *running;
}

void Application::RunFrame(float seconds) {
    if (!_abortReason) {
        Service<Frame>().run(seconds);
    }
}

void Application::SetPaused(bool isPaused) {
    // Repeating the current state emits nothing, and listeners already see the new state.
    if (std::exchange(_isPaused, isPaused) != isPaused) {
        Service<Frame>()._pauseChanged.Emit(isPaused);
    }
}

void Application::Abort(const std::string& reason) {
    // The first reason stays; later ones are neither stored nor logged.
    if (!_abortReason) {
        _abortReason = reason;
        Log::Error("{}", reason);
    }
}

std::size_t Application::newServiceIndex() {
    // Counts for the whole process, so a type keeps its index from one run to the next.
    static std::size_t count = 0;
    return count++;
}

void* Application::service(std::size_t index, ServiceFactory create) {
    if (index >= _servicesByIndex.size()) {
        _servicesByIndex.resize(index + 1);
    }
    if (!_servicesByIndex[index]) {
        // What a service starts while it is made must not end with whoever happened to ask first.
        const OwnerScope scope(this);
        // Making a service may request others, which can resize the table, so the slot is looked
        // up again afterwards. Those others enter the list first and therefore outlive this one.
        std::shared_ptr<void> made = create();
        _servicesByIndex[index] = made.get();
        _servicesByAge.emplace_back(index, std::move(made));
    }
    return _servicesByIndex[index];
}

std::filesystem::path ProgramDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace Engine
