/*
 * Shows and hides the hint's text and its looping hand, each on its own. Initialize comes first:
 * it stores the settings that ShowHand reads and starts with both hidden.
 */
#include "shop/sorting/ui_tutorial.h"

#include "engine/ui/rect_transform.h"

namespace Pellbrook::Sorting {

void UITutorial::Initialize(const UITutorialSettings& settings) {
    _settings = settings;
    _container->SetAnchoredPosition(settings.BasePosition());
    HideText();
    HideHand();
}

void UITutorial::ShowText() {
    _text->SetActive(true);
}

void UITutorial::HideText() {
    _text->SetActive(false);
}

void UITutorial::ShowHand() {
    if (!_settings.EnabledHand()) {
        return;
    }
    if (!_handTween) {
        // The curve in force now stays with the hand for good.
        const Ref<RectTransform> hand = _hand;
        _handTween = Tween::Property<Vec2>(
                         Object(), [hand] { return hand->AnchoredPosition(); },
                         [hand](Vec2 at) { hand->SetAnchoredPosition(at); }, HandGoal, Duration)
                         .Eased(_settings.AnimationCurve())
                         .Loops(Tween::Forever, LoopMode::Restart);
    }
    _container->Object()->SetActive(true);
    // Each showing starts the movement from its beginning, not from where HideHand paused it.
    _handTween->Rewind();
    _handTween->Play();
}

void UITutorial::HideHand() {
    _container->Object()->SetActive(false);
    // No tween exists until the hand is first shown, and Initialize already calls this before
    // then.
    if (_handTween) {
        _handTween->Pause();
    }
}

bool UITutorial::IsHandShown() const {
    return _container->Object()->IsActive();
}

bool UITutorial::IsTextShown() const {
    return _text->IsActive();
}

} // namespace Pellbrook::Sorting
