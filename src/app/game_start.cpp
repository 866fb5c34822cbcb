/*
 * Starts the game, or one level alone, inside an application that is already running. Both ways
 * register the catalogue, check the content and start the services before they load a scene, and
 * do all of it inside Guarded.
 */
#include "app/game_start.h"

#include "app/content_check.h"
#include "content/catalogue.h"
#include "content/scenes/level_debug_scene.h"
#include "core/level/level_catalogue.h"
#include "day/screens/auto_initializer.h"
#include "engine/scene/scene.h"
#include "services/start_services.h"
#include "services/startup/scene_names.h"

namespace Pellbrook {
namespace {

void prepare() {
    Content::RegisterCatalogue();
    // An error thrown by this check leaves the services unstarted.
    CheckContent();
    StartServices();
}

void loadFirstScene(const std::string& name) {
    Scene::LoadNow(name);
    AutoInitializer::OnLoad();
}

} // namespace

std::filesystem::path DefaultContentDirectory() {
    const std::filesystem::path beside = ProgramDirectory() / "data";
    // The folder beside the program wins if both exist.
    return std::filesystem::exists(beside) ? beside : ProgramDirectory().parent_path() / "share/pellbrook";
}

void StartGame() {
    Guarded([] {
        prepare();
        loadFirstScene(SceneNames::StartUp);
    });
}

void StartLevelHarness(const std::string& record) {
    Guarded([&] {
        prepare();
        const LevelDataPtr level = LevelCatalogue::Find(record);
        if (!level) {
            throw ContentError(fmt::format("There is no level record Levels/{}.json", record));
        }
        loadFirstScene(Content::RegisterLevelDebugScene(level));
    });
}

} // namespace Pellbrook
