#pragma once

#include "core/game.h"
#include "engine/animation/clip.h"
#include "engine/physics/listeners.h"
#include "engine/reactive/subject.h"

namespace Engine {
class ClipPlayer;
}

namespace Pellbrook::RepairShop {

struct ProngControllerFields {
    Ref<ClipPlayer> _clipPlayer;
    ClipPtr _openClip;
    ClipPtr _closeClip;
};

/// A jump lead's clamp, which the finger slides over the battery at its own height.
class ProngController : public Authored<ProngControllerFields>, public TriggerListener {
public:
    /// The fragment that names every see-through clamp target.
    static constexpr std::string_view TargetNamePart = "ProngTransparent";

    /// Raised with the see-through target that the clamp has touched.
    Subject<ObjectRef> OnProngEnter;

    /// The jaws open.
    void SetSelected();
    /// The jaws close, and the clamp goes back to where it started.
    void Reset();
    /// Follows the finger: to `position`, but at the clamp's own height.
    void MoveTo(Vec3 position);
    /// Rests on its post, and can no longer be picked up.
    void SetWinPosition(Vec3 position);

    Vec3 StartLocalPosition() const { return _startLocalPos; }

private:
    void OnCreate() override;
    void OnOverlapBegin(Ref<Collider> other) override;

    Vec3 _startLocalPos{0};
};

} // namespace Pellbrook::RepairShop
