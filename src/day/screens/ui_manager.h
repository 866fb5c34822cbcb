#pragma once

#include "day/screens/ui_complete_common_controller.h"
#include "day/screens/ui_confetti.h"
#include "day/screens/ui_in_game_controller.h"
#include "day/screens/ui_level_failed_controller.h"
#include "day/screens/ui_roadmap.h"

namespace Pellbrook {

/// The screens that the day loop shares. Each is made at the root of the scene when it is first asked for, and again
/// when it has been destroyed.
class UIManager {
public:
    static constexpr const char* ResultKey = "UICompleteCommon";
    static constexpr const char* LevelFailedKey = "UILevelFailed";
    static constexpr const char* InGameKey = "UIInGame";
    static constexpr const char* ConfettiKey = "UIConfetti";
    static constexpr const char* RoadmapKey = "UIRoadmap";

    /// Sets up the heads-up display: `GetInGameBuilder().SetDay(5).Show()`. All builders share one display, and the
    /// day stays with the builder.
    class UIInGameBuilder {
    public:
        UIInGameBuilder& SetDay(int day);
        int Day() const { return _day; }
        void Show() const;
        void Hide() const;

    private:
        int _day = 1;
    };

    /// Loads the templates, once. Raises when one is missing.
    static void Initialize();
    /// Forgets the builder and the result screen, and destroys nothing.
    static void Reset();

    static Ref<Pellbrook::UICompleteCommonController> UICompleteCommonController();
    static Ref<Pellbrook::UILevelFailedController> UILevelFailedController();
    static Ref<UIConfetti> GetUIConfetti();
    static Ref<UIRoadmap> GetUIRoadmap();
    static UIInGameBuilder& GetInGameBuilder();
};

} // namespace Pellbrook
