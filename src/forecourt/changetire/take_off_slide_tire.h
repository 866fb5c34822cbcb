#pragma once

#include "core/game.h"
#include "engine/render/material.h"

namespace Engine {
class Collider;
}

namespace Pellbrook::ChangeTire {

class Nut;

struct TakeOffSlideTireFields {
    ObjectRef _model;
    /// Only its x counts: where the slide off the hub ends. It lies below 0.
    Vec3 _movePosition1;
    /// Where the wheel goes once it is off.
    Vec3 _movePosition2;
    std::vector<Ref<Nut>> _nuts;
    MaterialPtr _nutMat;
    Ref<Collider> _collider;
};

/// A loose wheel that the finger slides off its hub, along its local -x.
class TakeOffSlideTire : public Authored<TakeOffSlideTireFields> {
public:
    /// Between pulses while it slides.
    static constexpr float HapticTime = 0.025f;
    /// The whole slide, when the finger has not begun it.
    static constexpr float AutoSlideSeconds = 0.35f;
    static constexpr float SideSeconds = 0.85f;

    bool IsSlideFrontEnd = false;
    float HapticTimer = 0;

    /// Only the drag's y moves it.
    void SlideToFront(Vec2 drag);
    /// Finishes the slide.
    Task<> SlideToFrontAuto();
    Task<> SlideToSide();
    void PlayHaptic();

private:
    void OnCreate() override;
};

} // namespace Pellbrook::ChangeTire
