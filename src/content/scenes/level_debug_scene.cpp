#include "content/scenes/level_debug_scene.h"

#include "day/level_debug.h"

namespace Pellbrook::Content {

std::string RegisterLevelDebugScene(LevelDataPtr level) {
    const std::string name = "LevelDebug";
    RegisterTemplate("Scenes/" + name, [level](Builder root) {
        const ObjectRef instance = level->LevelControllerPrefab.Instantiate(root);
        root.Add<LevelDebug>({._levelController = instance->Get<LevelControllerBase>(), ._levelData = level});
    });
    return name;
}

} // namespace Pellbrook::Content
