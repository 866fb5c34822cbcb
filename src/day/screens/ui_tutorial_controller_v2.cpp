/*
 * Shows a tutorial that closes itself once its lock time has passed and the pointer has been
 * pressed.
 */
#include "day/screens/ui_tutorial_controller_v2.h"

#include "engine/input/pointer.h"
#include "engine/ui/text.h"

namespace Pellbrook {

void UITutorialControllerV2::Show() {
    if (!_text.empty()) {
        _tutorialText->SetText(_text);
    }
    _figure->SetActive(true);
    _lockTimer = 0;
    _canClose = false;
    Object()->SetActive(true);
}

void UITutorialControllerV2::Hide() {
    Object()->SetActive(false);
}

void UITutorialControllerV2::OnUpdate() {
    // A press during the lock is remembered and closes the tutorial when the lock ends. The timer
    // ignores time scaling.
    _canClose = _canClose || Pointer::WentDown() || Pointer::IsHeld();
    _lockTimer += Time::UnscaledDelta();
    if (_lockTimer < _lockTime || !_canClose) {
        return;
    }
    // A copy, because the callback may set another.
    if (const std::function<void()> callback = _onCloseCallback) {
        callback();
    }
    Hide();
}

} // namespace Pellbrook
