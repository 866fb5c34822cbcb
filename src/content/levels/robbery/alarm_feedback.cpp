/*
 * Polls the alarm buttons on every update, to show or hide the tap hint and to play a button's
 * burst the first time it is found pushed.
 */
#include "content/levels/robbery/alarm_feedback.h"

namespace Pellbrook::Content {

void AlarmHint::OnUpdate() {
    const bool isShown = _hint->Object()->IsActive();
    if (_buttons->Enabled() && !_wasShown) {
        _wasShown = true;
        _hint->Show();
    } else if (isShown && (!_buttons->Enabled() || anyPushed())) {
        _hint->Hide();
    }
}

bool AlarmHint::anyPushed() const {
    return std::ranges::any_of(*_buttons, [](const auto& button) { return button->IsPushed(); });
}

void AlarmCheer::OnUpdate() {
    // Resizing to the same size later keeps the marks already set; new ones start false.
    _cheered.resize(_buttons.size());
    for (std::size_t index = 0; index < _buttons.size(); ++index) {
        if (_buttons[index]->IsPushed() && !_cheered[index]) {
            _cheered[index] = true;
            _bursts.at(index)->Play();
        }
    }
}

} // namespace Pellbrook::Content
