#pragma once

#include "app/game_start.h"
#include "core/save/player_data.h"
#include "engine/base/files.h"
#include "engine/scene/scene.h"
#include "sdk/local/event_journal.h"
#include "services/tuning/remote_config_manager.h"
#include "support/game_test.h"
#include "support/puppet_level.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace Pellbrook::Playtest {

/// The whole game on days of the test's own. It has the level records "Puppet", and "Quick" and "Painting", which are
/// won at once.
class DayTest : public GameTest {
protected:
    using Json = nlohmann::json;
    using Lines = std::vector<std::string>;

    DayTest() {
        for (const auto& entry : std::filesystem::directory_iterator(DefaultContentDirectory())) {
            const std::string name = entry.path().filename();
            if (name != "Days" && name != "Levels" && !name.starts_with("GameData_")) {
                std::filesystem::create_symlink(entry.path(), _content.Path() / name);
            }
        }
        AddLevel("Quick", {{"WinsAtOnce", true}});
        AddLevel("Puppet");
        AddLevel("Painting", {{"WinsAtOnce", true}});
        write("Days/Signboard.json", DayOf({}, "Painting"));
    }

    // The game goes before its content.
    ~DayTest() override { Game.reset(); }

    /// Adds a record, which is a puppet's unless `fields` say otherwise.
    void AddLevel(const std::string& name, const Json& fields = Json::object()) {
        Json record{{"Type", "PuppetData"}, {"LevelControllerPrefab", "Levels/Puppet"}};
        record.update(fields);
        write("Levels/" + name + ".json", record);
    }

    /// A day of one level, with these further fields.
    static Json DayOf(Json fields = {}, const std::string& level = "Quick") {
        fields["DayLevels"].push_back({{"LevelData", level}});
        return fields;
    }

    static Json VisitorIn(const std::string& car, bool isHandedOn = true) {
        return {{"LevelControllerPrefab", "Levels/Visitor"},
                {"RegisterCustomerCarToGlobalObject", isHandedOn},
                {"Emoji", "Gasoline"},
                {"CarSkinId", car},
                {"CustomerSkinId", "Male03"}};
    }

    /// Starts the game on `firstDay` of a list of these days, which repeats, and runs until that day has begun.
    void StartDays(const std::vector<Json>& days, int firstDay = 1, std::function<void(PlayerData&)> prepare = {}) {
        std::string list;
        for (std::size_t index = 0; index < days.size(); ++index) {
            write(fmt::format("Days/Day{}.json", index), days[index]);
            list += fmt::format("Day{}\n", index);
        }
        WriteFileAtomically(_content.Path() / "GameData_4.txt", list);
        _hasStarted = false;
        Options options = Launch;
        options.ContentDirectory = _content.Path();
        Start(std::move(options), [=, this] {
            PuppetLevel::Register();
            RemoteConfigManager::Override(Tuning);
            if (!std::exchange(_hasStarted, true)) {
                PlayerData::Data().CurrentDay = firstDay;
                if (prepare) {
                    prepare(PlayerData::Data());
                }
            }
        });
        ASSERT_TRUE(Game->WaitUntil([] { return !Spectator::DayState().empty(); }));
    }

    /// Without input, until the day controller is in that state.
    bool WaitFor(const std::string& state) {
        return Game->WaitUntil([&] { return Spectator::DayState() == state; });
    }

    bool WaitForButton(const std::string& name) {
        return Game->WaitUntil([&] { return std::ranges::count(ButtonNames(), name) > 0; });
    }

    /// Without input, until a puppet other than `previous` has begun.
    Ref<PuppetLevel> NextPuppet(Ref<PuppetLevel> previous = {}) {
        const auto current = [this] { return Game->Watch().Level().As<PuppetLevel>(); };
        EXPECT_TRUE(Game->WaitUntil([&] { return current() && current() != previous && current()->HasBegun(); }));
        return current();
    }

    /// The analytics events since the last call whose names start so, each as "name value ...".
    Lines TakeEvents(const Lines& prefixes) {
        const std::filesystem::path journal = Game->FilesDirectory() / Sdk::EventJournal::FileName;
        std::istringstream text(ReadFile(journal).value_or(""));
        std::filesystem::remove(journal);
        Lines events;
        for (std::string line; std::getline(text, line);) {
            const auto entry = nlohmann::ordered_json::parse(line);
            std::string event = entry.at("event");
            if (entry.at("sdk") != "event" ||
                std::ranges::none_of(prefixes, [&](const auto& start) { return event.starts_with(start); })) {
                continue;
            }
            for (const char* name : {"day", "level", "use", "reason", "reward_name"}) {
                if (const auto value = entry.at("params").find(name); value != entry.at("params").end()) {
                    event += " " + (value->is_string() ? value->get<std::string>() : value->dump());
                }
            }
            events.push_back(event);
        }
        return events;
    }

    /// For the next start. No review prompt gets in a test's way unless it asks for one.
    RemoteConfigManager::ConfigData Tuning{.ReviewDialogDay = 0};
    /// For the next start, as the window's size and the language; its content is the test's own.
    Options Launch;

private:
    void write(const std::string& path, const Json& record) {
        WriteFileAtomically(_content.Path() / path, record.dump());
    }

    TemporaryDirectory _content;
    bool _hasStarted = false;
};

} // namespace Pellbrook::Playtest
