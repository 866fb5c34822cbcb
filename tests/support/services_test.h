#pragma once

#include "content/scenes/loading_scene.h"
#include "content/screens/sdk_dialogs.h"
#include "core/game.h"
#include "engine/base/files.h"
#include "engine/input/pointer.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_queries.h"
#include "sdk/local/ad_conditions.h"
#include "sdk/local/event_journal.h"
#include "services/start_services.h"
#include "support/engine_test.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace Pellbrook {

/// The services with their local SDKs and dialogs, and an empty day scene.
class ServicesTest : public EngineTest {
protected:
    using Lines = std::vector<std::string>;

    static Sdk::AdConditions& Network() { return Service<Sdk::AdConditions>(); }

    static void Start() {
        Content::RegisterSdkDialogs();
        Content::RegisterLoadingScene();
        RegisterTemplate("Scenes/Day", [](Builder) {});
        StartServices();
    }

    /// Until the SDKs are up and an ad is loaded.
    void StartAndSettle() {
        Start();
        RunSeconds(1);
        TakeEvents();
    }

    /// A new run, whose publisher settings are the game's own with `changes` merged in.
    void RestartWithSettings(const char* changes) {
        const std::filesystem::path shipped = ProgramDirectory() / "data";
        const std::filesystem::path changed = Files.Path() / "content";
        auto settings = nlohmann::json::parse(ReadFile(shipped / "publisher_settings.json").value());
        settings.merge_patch(nlohmann::json::parse(changes));
        std::filesystem::remove_all(changed);
        WriteFileAtomically(changed / "publisher_settings.json", settings.dump());
        for (const char* shared : {"Localization", "fonts.json"}) {
            std::filesystem::create_symlink(shipped / shared, changed / shared);
        }
        Settings.ContentDirectory = changed;
        Restart();
    }

    /// The journal's entries since the last call, each as "sdk event name=value ..." with its values in JSON.
    Lines TakeEvents() {
        const std::filesystem::path journal = Files.Path() / Sdk::EventJournal::FileName;
        std::istringstream text(ReadFile(journal).value_or(""));
        std::filesystem::remove(journal);
        Lines events;
        for (std::string line; std::getline(text, line);) {
            const auto entry = nlohmann::ordered_json::parse(line);
            events.push_back(entry.at("sdk").get<std::string>() + " " + entry.at("event").get<std::string>());
            for (const auto& parameter : entry.at("params").items()) {
                events.back() += " " + parameter.key() + "=" + parameter.value().dump();
            }
        }
        return events;
    }

    void Tap(Vec2 point) {
        Pointer::Push({Touch::Kind::Down, point});
        RunFrames();
        Pointer::Lift();
        RunFrames(2);
    }

    /// False when no tap would reach a button of that name now.
    bool TapButton(std::string_view name) {
        for (const ReachableButton& button : ReachableButtons()) {
            if (button.Target->Object()->Name == name) {
                Tap(button.ScreenPoint);
                return true;
            }
        }
        return false;
    }
};

} // namespace Pellbrook
