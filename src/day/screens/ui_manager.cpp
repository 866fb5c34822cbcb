/*
 * Keeps the template and the current instance of each shared screen in one Registry service.
 * Initialize loads the templates, so it has to come before the getters and the in-game builder,
 * which reach their screens through ScreenSlot::Live. Live makes an instance at first use and
 * hands out the same one until it is destroyed or forgotten.
 */
#include "day/screens/ui_manager.h"

#include "engine/assets/assets.h"

namespace Pellbrook {
namespace {

/// A template, and its one instance.
template <class Screen>
class ScreenSlot {
public:
    void Load(const char* key) {
        const AssetHandle<ObjectTemplate> recipe = Assets::Load<ObjectTemplate>(key);
        if (!recipe) {
            Raise("No screen template has the key \"{}\"", key);
        }
        _prefab = *recipe;
    }

    Ref<Screen> Live() {
        // A screen whose destruction has begun can still be referenced here, so it is replaced as
        // if it were gone.
        if (!_instance || _instance->Object()->IsBeingDestroyed()) {
            _instance = instantiate();
        }
        return _instance;
    }

    // Drops the reference only. The old object stays in the scene, and the next Live makes another
    // beside it.
    void Forget() { _instance = nullptr; }

private:
    Ref<Screen> instantiate() const {
        const ObjectRef root = _prefab.Instantiate();
        const Ref<Screen> screen = root->Get<Screen>();
        if (!screen) {
            // Raising alone would leave the useless new object in the scene.
            root->Destroy();
            Raise("The template \"{}\" does not hold its screen", _prefab.Name());
        }
        return screen;
    }

    ObjectTemplate _prefab;
    Ref<Screen> _instance;
};

struct Registry {
    ScreenSlot<UICompleteCommonController> Result;
    ScreenSlot<UILevelFailedController> LevelFailed;
    ScreenSlot<UIInGameController> InGame;
    ScreenSlot<UIConfetti> Confetti;
    ScreenSlot<UIRoadmap> Roadmap;
    UIManager::UIInGameBuilder InGameBuilder;
    bool IsInitialized = false;
};

Registry& registry() {
    return Service<Registry>();
}

} // namespace

UIManager::UIInGameBuilder& UIManager::UIInGameBuilder::SetDay(int day) {
    _day = day;
    return *this;
}

void UIManager::UIInGameBuilder::Show() const {
    registry().InGame.Live()->Show();
}

void UIManager::UIInGameBuilder::Hide() const {
    registry().InGame.Live()->Hide();
}

void UIManager::Initialize() {
    Registry& screens = registry();
    if (screens.IsInitialized) {
        return;
    }
    screens.Result.Load(ResultKey);
    screens.LevelFailed.Load(LevelFailedKey);
    screens.InGame.Load(InGameKey);
    screens.Confetti.Load(ConfettiKey);
    screens.Roadmap.Load(RoadmapKey);
    // Set last, so that a Load that raises leaves it false and a later call tries again.
    screens.IsInitialized = true;
}

void UIManager::Reset() {
    // The builder's day goes back to 1. The other screens keep their instances.
    registry().InGameBuilder = {};
    registry().Result.Forget();
}

Ref<UICompleteCommonController> UIManager::UICompleteCommonController() {
    return registry().Result.Live();
}

Ref<UILevelFailedController> UIManager::UILevelFailedController() {
    return registry().LevelFailed.Live();
}

Ref<UIConfetti> UIManager::GetUIConfetti() {
    return registry().Confetti.Live();
}

Ref<UIRoadmap> UIManager::GetUIRoadmap() {
    return registry().Roadmap.Live();
}

UIManager::UIInGameBuilder& UIManager::GetInGameBuilder() {
    return registry().InGameBuilder;
}

} // namespace Pellbrook
