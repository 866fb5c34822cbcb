/*
 * Reads commands from standard input and prints one line of JSON for each that is not blank. The
 * options are parsed first, and then a single GameRun serves all commands until the input ends.
 * The exit status tells a failed command from a run that could not start or go on.
 */
#include "engine/base/strings.h"
#include "playtest/commands.h"
#include "playtest/game_run.h"

#include <iostream>
#include <nlohmann/json.hpp>

namespace {

using namespace Pellbrook;

enum ExitStatus { AllOk = 0, CommandFailed = 1, CannotRun = 2 };

constexpr const char* Usage =
    "Usage: pellbrook-playtest [--data DIR] [--content DIR] [--seed N] [--fps N] [--size WxH] "
    "[--lang LOCALE] [--level RECORD] < commands";

ExitStatus answerCommands(Playtest::GameRun& run) {
    ExitStatus status = AllOk;
    for (std::string line; std::getline(std::cin, line);) {
        if (Trim(line).empty()) {
            continue;
        }
        const nlohmann::ordered_json reply = Playtest::Execute(run, line);
        // Invalid UTF-8 is replaced, where the default would throw. endl flushes, so a driver that
        // waits for the reply gets it.
        std::cout << reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
        // One failure sticks: later successes keep the status as it is.
        status = reply["ok"] ? status : CommandFailed;
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    Playtest::Options options;
    try {
        options = Playtest::Options::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n' << Usage << '\n';
        return CannotRun;
    }
    try {
        Playtest::GameRun run(options);
        return answerCommands(run);
    } catch (const ContentError&) {
        // The application has logged why it aborted.
        return CannotRun;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return CannotRun;
    }
}
