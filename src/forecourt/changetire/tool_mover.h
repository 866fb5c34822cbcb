#pragma once

#include "engine/tween/tween.h"
#include "forecourt/changetire/tool_touch_area.h"

namespace Pellbrook::ChangeTire {

class Nut;

struct ToolMoverFields {
    Ref<ToolTouchArea> _touchArea;
};

/// Carries the wrench after the finger, within a box about where it starts, and works one nut at a time.
class ToolMover : public Authored<ToolMoverFields> {
public:
    /// Offsets from the start, in the parent's units.
    static constexpr float MaxXRange = 0.1f;
    static constexpr float MinXRange = -0.1f;
    static constexpr float MaxYRange = 0.18f;
    static constexpr float MinYRange = -0.05f;

    /// Where the wrench stands on a nut, from the nut. Its tip then rests on the nut's face.
    static constexpr Vec3 OnNutOffset{-0.01f, -0.105f, 0.16f};
    static constexpr float FlySeconds = 0.15f;
    static constexpr float TurnSeconds = 0.35f;
    static constexpr float PullSeconds = 0.25f;
    /// How far the wrench pushes a nut in, from its start depth.
    static constexpr float PushDepth = 0.035f;

    /// After every clamped step of a drag.
    Subject<> OnDragging;
    Subject<> OnDragEnd;

    bool CanTouch = false;
    ObjectRef SelfTransform;
    Vec3 StartLocalPosition{};
    /// The nut being worked.
    Ref<Nut> Target;

    void SetStartPosition() { SelfTransform->SetLocalPosition(StartLocalPosition); }
    /// Each does nothing while another nut is being worked.
    void TakeOffNut(Ref<Nut> nut, std::function<void()> callback);
    void PutOnNut(Ref<Nut> nut, std::function<void()> callback);
    Tween MoveToNut(Vec3 nutPos, std::function<void()> callback);

private:
    void OnCreate() override;
    void DoDragStart(Vec3 delta);
    void DoDragging(Vec3 delta);
    void DoDragEnd(Vec3 delta);

    Task<> takeOffAsync(std::function<void()> callback);
    Task<> putOnAsync(std::function<void()> callback);
    Task<> flyOnto(Ref<Nut> nut);
};

} // namespace Pellbrook::ChangeTire
