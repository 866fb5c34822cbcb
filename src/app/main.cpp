/*
 * Opens the window, builds the application on it, starts the game and hands control to the host
 * until its loop returns the exit code.
 */
#include "app/game_start.h"
#include "engine/base/log.h"
#include "engine/host/desktop.h"
#include "engine/host/window_host.h"
#include "services/debug/debug_panel.h"

#include <random>

int main() {
    using namespace Engine;
    try {
        WindowHost host("Pellbrook");
        // Built on the host, so it is declared second and destroyed first.
        Application application(host, {.FilesDirectory = Desktop::DataDirectory("pellbrook"),
                                       .ContentDirectory = Pellbrook::DefaultContentDirectory(),
                                       .Seed = std::random_device()()});
        Pellbrook::StartGame();
        return host.Run(Pellbrook::MakeDebugPanel().get());
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
