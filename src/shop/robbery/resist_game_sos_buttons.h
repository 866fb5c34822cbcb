#pragma once

#include "shop/robbery/resist_game_sos_button.h"

namespace Pellbrook::Robbery {

struct ResistGameSosButtonsFields {
    std::vector<Ref<ResistGameSosButton>> _buttons;
};

/// The alarm buttons of the shop, which are switched on and off together.
class ResistGameSosButtons : public Authored<ResistGameSosButtonsFields> {
public:
    bool Enabled() const { return IsEnabled(); }
    /// A button that is off ignores taps.
    void SetEnabled(bool isEnabled);

    bool IsPushedAll() const;

    const Ref<ResistGameSosButton>& operator[](std::size_t index) const { return _buttons.at(index); }
    std::size_t Count() const { return _buttons.size(); }
    auto begin() const { return _buttons.begin(); }
    auto end() const { return _buttons.end(); }
};

} // namespace Pellbrook::Robbery
