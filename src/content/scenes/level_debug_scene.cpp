/*
 * Registers a scene that holds the station and a single level, without the home or the day's
 * controller. A settings component applies the level's decorations, light and sky to the station,
 * and a debug component receives the level's controller and data.
 */
#include "content/scenes/level_debug_scene.h"

#include "content/station/station.h"
#include "day/day_camera.h"
#include "day/decorations/decoration_system.h"
#include "day/level_debug.h"
#include "engine/render/atmosphere.h"

namespace Pellbrook::Content {
namespace {

struct LevelSettingsFields {
    StationParts _station;
    LevelDataPtr _level;
};

/// Sets the station up as a day's level switcher would have left it.
class LevelSettings : public Authored<LevelSettingsFields> {
    void OnCreate() override {
        _station.Camera->Object()->SetActive(false);
        // Refresh comes first, so that the level's own lists have the last word. A type in both
        // lists ends up inactive, since that loop runs second.
        _station.Decorations->Refresh();
        for (const auto type : _level->ActiveEquipmentDecorations) {
            _station.Decorations->SetEquipmentActive(type, true);
        }
        for (const auto type : _level->DeactiveEquipmentDecorations) {
            _station.Decorations->SetEquipmentActive(type, false);
        }
        _station.Light->SetEuler({0, _level->LightAngleY, 0});
        // One flag governs both: a level that disables them loses the sky object and the fog
        // together.
        _station.Sky->SetActive(!_level->DisableSkyAndFog);
        Service<Atmosphere>().IsFogOn = !_level->DisableSkyAndFog;
    }
};

} // namespace

std::string RegisterLevelDebugScene(LevelDataPtr level) {
    const std::string name = "LevelDebug";
    RegisterTemplate("Scenes/" + name, [level](Builder root) {
        root.Add<LevelSettings>({._station = BuildStation(root), ._level = level});
        const ObjectRef instance = level->LevelControllerPrefab.Instantiate(root);
        root.Add<LevelDebug>({._levelController = instance->Get<LevelControllerBase>(), ._levelData = level});
    });
    return name;
}

} // namespace Pellbrook::Content
