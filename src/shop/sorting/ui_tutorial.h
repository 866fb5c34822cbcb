#pragma once

#include "core/game.h"
#include "engine/tween/tween.h"
#include "shop/sorting/sorting_settings.h"

namespace Engine {
class RectTransform;
}

namespace Pellbrook::Sorting {

struct UITutorialFields {
    ObjectRef _text;
    /// Holds the hand; placed at the stage's base position.
    Ref<RectTransform> _container;
    Ref<RectTransform> _hand;
};

/// The sorting level's hint: a line of text, and a hand that shows the move.
class UITutorial : public Authored<UITutorialFields> {
public:
    /// One movement of the hand, in seconds.
    static constexpr float Duration = 1.4f;
    static constexpr Vec2 HandGoal{0, 100};

    void Initialize(const UITutorialSettings& settings);
    void ShowText();
    void HideText();
    void ShowHand();
    void HideHand();

    bool IsHandShown() const;
    bool IsTextShown() const;

private:
    UITutorialSettings _settings;
    std::optional<Tween> _handTween;
};

} // namespace Pellbrook::Sorting
