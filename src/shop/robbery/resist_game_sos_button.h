#pragma once

#include "core/game.h"

namespace Engine {
class MeshRenderer;
class PointerTrigger;
struct PointerEvent;
} // namespace Engine

namespace Pellbrook::Robbery {

struct ResistGameSosButtonFields {
    float _pushDownY = 0.05f; ///< Metres that the cap sinks, in its parent's space.
    ObjectRef _pushTarget;
    Ref<MeshRenderer> _meshRenderer;
    Ref<PointerTrigger> _eventTrigger;
};

/// An alarm button in the shop. It can be pushed once; then it stays down and grey.
class ResistGameSosButton : public Authored<ResistGameSosButtonFields> {
public:
    static constexpr float PushSeconds = 0.25f;
    /// The tint of a pushed button.
    static constexpr Color PushedTint{0.5f, 0.5f, 0.5f, 1};

    /// Set a frame step after the tap that pushes it, so that every listener of that tap still sees it unpushed.
    bool IsPushed() const { return _isPushed; }

    /// The taps that reach it while it is live and not yet pushed.
    Observable<PointerEvent> OnClickAsObservable();

private:
    void OnFirstFrame() override;

    Task<> waitForPushAsync();
    void greyOut();

    bool _isPushed = false;
};

} // namespace Pellbrook::Robbery
