/*
 * Shows the mascot by switching its object on and starting its one clip, and hides it by switching
 * the object off.
 */
#pragma once

#include "core/game.h"
#include "day/decorations/decoration_object.h"
#include "engine/animation/clip_player.h"

namespace Pellbrook::Day {

struct MascotControllerFields {
    ClipPtr _clip;
    Ref<ClipPlayer> _clipPlayer;
};

class MascotController : public Authored<MascotControllerFields>, public IDecorationObject {
public:
    void Show() override {
        Object()->SetActive(true);
        // Called on every `Show`, also when the mascot is already visible.
        _clipPlayer->Play(_clip);
    }

    void Hide() override { Object()->SetActive(false); }
    Vec3 GetPosition() const override { return Object()->Position(); }
};

} // namespace Pellbrook::Day
