#pragma once

#include "day/screens/ui_tutorial_controller_v2.h"
#include "engine/particles/particle_system.h"
#include "shop/robbery/resist_game_sos_buttons.h"

// What the player sees of the alarm buttons beyond their own push: the hint, and a burst for each.

namespace Pellbrook::Content {

struct AlarmHintFields {
    Ref<Robbery::ResistGameSosButtons> _buttons;
    Ref<UITutorialControllerV2> _hint;
};

/// Shows the hint when the alarm buttons first take taps, until the first of them is pushed.
class AlarmHint : public Authored<AlarmHintFields> {
    void OnUpdate() override;

    bool anyPushed() const;

    bool _wasShown = false;
};

struct AlarmCheerFields {
    std::vector<Ref<Robbery::ResistGameSosButton>> _buttons;
    std::vector<Ref<ParticleSystem>> _bursts; ///< One for each button.
};

/// Twinkles over each alarm button as it goes down.
class AlarmCheer : public Authored<AlarmCheerFields> {
    void OnUpdate() override;

    std::vector<bool> _cheered;
};

} // namespace Pellbrook::Content
