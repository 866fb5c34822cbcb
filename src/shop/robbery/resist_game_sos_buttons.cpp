/*
 * Switches a set of alarm buttons together and tells whether the whole set is pushed.
 */
#include "shop/robbery/resist_game_sos_buttons.h"

namespace Pellbrook::Robbery {

void ResistGameSosButtons::SetEnabled(bool isEnabled) {
    Component::SetEnabled(isEnabled);
    for (const Ref<ResistGameSosButton>& button : _buttons) {
        button->SetEnabled(isEnabled);
    }
}

bool ResistGameSosButtons::IsPushedAll() const {
    // An empty list counts as all pushed, which would end the resist game after its first unseen
    // tap or catch.
    return std::ranges::all_of(_buttons, [](const Ref<ResistGameSosButton>& button) { return button->IsPushed(); });
}

} // namespace Pellbrook::Robbery
