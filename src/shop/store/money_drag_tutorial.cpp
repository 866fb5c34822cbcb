/*
 * Shows one bill's figure at a time and, with IsAutoClose on, hides it again once a touch has been
 * seen and the lock time is over.
 */
#include "shop/store/money_drag_tutorial.h"

#include "engine/input/pointer.h"
#include "engine/ui/text.h"

namespace Pellbrook::ConvenienceStore {

void MoneyDragTutorial::Show(int index) {
    if (_isShow) {
        return;
    }
    _isShow = true;
    if (!_text.empty()) {
        _tutorialText->SetText(_text);
    }
    // Valid indices are 0 to 4; at() throws on others.
    _figures.at(static_cast<std::size_t>(index))->SetActive(true);
    _lockTimer = 0;
    _canClose = false;
    Object()->SetActive(true);
}

void MoneyDragTutorial::Hide() {
    _isShow = false;
    for (const ObjectRef& figure : _figures) {
        figure->SetActive(false);
    }
    Object()->SetActive(false);
}

void MoneyDragTutorial::OnUpdate() {
    if (!IsAutoClose) {
        return;
    }
    // A touch is remembered: with a lock time of 1 second, a tap at 0.3 closes the hint at 1, and
    // a first tap at 2 closes it at once.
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

} // namespace Pellbrook::ConvenienceStore
