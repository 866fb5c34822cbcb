#pragma once

#include "core/game.h"
#include "engine/animation/playback.h"

namespace Engine {
class ClipPlayer;
}

namespace Pellbrook {

struct PushButtonArmFields {
    Ref<ClipPlayer> _clipPlayer;
    ClipPtr _idle;
    ClipPtr _push;
    /// Local positions in front of the buttons.
    Vec3 _posNo87;
    Vec3 _posNo89;
    Vec3 _posNo91;
    Vec3 _posGetAway;
};

/// A robot arm that goes to a grade button, presses it and comes back. It is hidden until its first press.
class PushButtonArm : public Authored<PushButtonArmFields> {
public:
    using Callback = std::function<void()>;

    /// `pressed` is called as it touches the button, and `callback` when it is back.
    void PressNo87(Callback pressed, Callback callback) { _PressButton(_posNo87, pressed, callback).Forget(); }
    void PressNo89(Callback pressed, Callback callback) { _PressButton(_posNo89, pressed, callback).Forget(); }
    void PressNo91(Callback pressed, Callback callback) { _PressButton(_posNo91, pressed, callback).Forget(); }
    void PressGetAway(Callback pressed, Callback callback) { _PressButton(_posGetAway, pressed, callback).Forget(); }

private:
    void OnFirstFrame() override;
    Task<> _PressButton(Vec3 target, Callback pressed, Callback callback);

    Vec3 StartPos;
};

} // namespace Pellbrook
