#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace Engine {

struct ButtonFields {
    bool _isInteractable = true;
};

/// Makes its rectangle a button. What is drawn on and below it sinks under the finger and springs back, and turns
/// grey while it is not interactable; neither touches the object's own scale or tints.
class Button : public Authored<ButtonFields>, public PointerHandler {
public:
    Subject<> OnClick;

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    /// Live and interactable, and so is every group above it.
    bool TakesClicks() const;

    /// 0 at rest and 1 under the finger; it swings a little beyond both.
    float PressDepth() const { return _pressDepth; }

protected:
    void OnDisable() override;

private:
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    bool _isPressed = false;
    float _pressDepth = 0;
    float _pressSpeed = 0;
};

} // namespace Engine
