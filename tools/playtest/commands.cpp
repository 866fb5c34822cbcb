/*
 * Turns one line of text into actions on a game run and a JSON reply. Execute trims the line and
 * hands it to carryOut, which picks a command by its first word and argument count and returns the
 * fields it adds. Afterwards, whether or not the command worked, Execute waits for pending writes
 * and merges in a state report. Ordinary exceptions become an error text in the reply, while a
 * ContentError goes on to the caller.
 */
#include "playtest/commands.h"

#include "core/level/level_catalogue.h"
#include "core/save/data_serializer.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/runtime/screen.h"
#include "playtest/bench.h"
#include "playtest/game_run.h"
#include "playtest/parse_number.h"
#include "playtest/state_report.h"

#include <nlohmann/json.hpp>

namespace Pellbrook::Playtest {
namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string_view>;

// Bounds seconds, counts and coordinates alike. A million seconds at 1000 frames a second is a
// billion frames, which still fits an int.
constexpr int LargestNumber = 1'000'000;

float seconds(std::string_view word) {
    return ParseNumber<float>(word, 0, LargestNumber);
}

int count(std::string_view word) {
    return ParseNumber(word, 1, LargestNumber);
}

// Reads words 1 and 2, so the caller must have checked that both are there.
Vec2 point(const Words& words) {
    const auto coordinate = [](std::string_view word) {
        return ParseNumber<float>(word, -LargestNumber, LargestNumber);
    };
    return Screen::FromWindow({coordinate(words[1]), coordinate(words[2])});
}

Json listLevels() {
    Json levels = Json::array();
    for (const std::string& name : LevelCatalogue::RecordNames()) {
        levels.push_back(
            {{"record", name}, {"controller", LevelCatalogue::ControllerNameOf(*LevelCatalogue::Find(name))}});
    }
    return levels;
}

// False means that the autoplayer gave up; a form that fits none of these raises instead.
bool play(GameRun& run, const Words& words) {
    if (words.size() == 2) {
        return words[1] == "level" ? run.PlayLevel() : run.Play(seconds(words[1]));
    }
    if (words.size() == 3 && words[1] == "days") {
        return run.PlayDays(count(words[2]));
    }
    if (words.size() == 3 && words[1] == "until") {
        return run.PlayUntilState(std::string(words[2]));
    }
    Raise("play takes seconds, \"level\", \"days N\" or \"until STATE\"");
}

void writeShot(GameRun& run, std::string_view file) {
    const auto png = run.Machine().Screenshot().EncodePng();
    WriteFileAtomically(std::filesystem::absolute(file), std::string(png.begin(), png.end()));
}

/// Gives the fields that the command adds to the reply.
Json carryOut(GameRun& run, std::string_view line) {
    // Repeated spaces leave empty words, which must go before the arguments are counted.
    Words words = Split(line, ' ');
    std::erase(words, "");
    const auto is = [&](std::string_view name, std::size_t arguments) {
        return words.size() == arguments + 1 && words[0] == name;
    };

    if (is("wait", 1)) {
        run.Wait(seconds(words[1]));
    } else if (is("down", 2)) {
        run.Down(point(words));
    } else if (is("move", 2)) {
        run.Move(point(words));
    } else if (is("up", 0)) {
        run.Up();
    } else if (is("tap", 2)) {
        run.Tap(point(words));
    } else if (is("press", 1)) {
        if (!run.TapButton(words[1])) {
            Raise("No button \"{}\" turned up", words[1]);
        }
    } else if (line.starts_with("play ")) {
        // Only the prefix has been tested, because play takes one or two arguments. A bare "play"
        // has no space after trimming and ends as an unknown command.
        if (!play(run, words)) {
            Raise("No level or day was completed for {} s", GameRun::PatienceSeconds);
        }
    } else if (is("monkey", 1)) {
        run.Monkey(seconds(words[1]));
    } else if (is("background", 0) || is("foreground", 0)) {
        Application::Current().SetPaused(words[0] == "background");
    } else if (line.starts_with("shot ")) {
        // The file name is the rest of the line and not words[1], so it may contain spaces: "shot
        // my run.png" writes "my run.png".
        writeShot(run, Trim(line.substr(words[0].size())));
    } else if (is("bench", 1) || (is("bench", 2) && words[2] == "idle")) {
        return Bench(run, count(words[1]), words.size() == 2 ? Hands::Playing : Hands::Idle);
    } else if (is("levels", 0)) {
        return {{"levels", listLevels()}};
    } else if (!is("state", 0)) {
        // "state" itself has nothing to do here, since Execute adds the state to every reply it
        // returns.
        Raise("Unknown command \"{}\"", line);
    }
    return Json::object();
}

} // namespace

Json Execute(GameRun& run, const std::string& line) {
    Json reply{{"ok", true}};
    try {
        reply.update(carryOut(run, Trim(line)));
    } catch (const ContentError&) {
        // Passed on so that an aborted game ends the run and does not look like one failed
        // command.
        throw;
    } catch (const std::exception& failure) {
        reply["ok"] = false;
        reply["error"] = failure.what();
    }
    // What the reply reports is on the disk: a day it calls finished survives a kill that follows the reply.
    DataSerializer::Instance().WaitForWrites();
    try {
        reply.update(StateReport(run));
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& failure) {
        // The game may be fine and only its state unreadable, so this is a failed reply, not the end of the run.
        const std::string earlier = reply.value("error", "");
        // A command error is kept in front of this one, joined by "; ", so neither hides the
        // other.
        reply["ok"] = false;
        reply["error"] = (earlier.empty() ? "" : earlier + "; ") + "The state cannot be reported: " + failure.what();
    }
    return reply;
}

} // namespace Pellbrook::Playtest
